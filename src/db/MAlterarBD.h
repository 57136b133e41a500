#pragma once
// Brings a database of an earlier version up to the current tables, columns and indexes.
// Each step inspects the schema and adds only what is missing; a real failure (locked or read-only
// file, disk full) is raised to the caller's error trap. Each leaves the connection closed.
void AlterarBD();
void AlterarBDIgreja();
void AlterarBDSiglaPresbiterio();
// TBRelCaixa.Data becomes a date column.
void AlterarColunaDataRelCaixa();
