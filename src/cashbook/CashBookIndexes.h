#pragma once
// Indexes that keep the cash book's sums and lists fast on many years of entries and tithes.
class Connection;

// Creates the ones the database lacks (the delivered database holds them already; an older one gets
// them at the cash book's first opening) and returns how many; an existing index is left alone.
int ensureCashBookIndexes(Connection &db);
