#pragma once
// The three registers of the people who serve the church and are paid by it.
namespace registers {

enum class StaffKind { Pastor, Evangelista, Funcionario };

} // namespace registers
