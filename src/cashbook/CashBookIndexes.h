#pragma once
// Indexes that keep the cash book's sums and lists fast on many years of entries and tithes.
class Connection;

// Creates the ones the database lacks; an existing index is left alone.
void ensureCashBookIndexes(Connection &db);
