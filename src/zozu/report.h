// Lines of the zozu result report written outside the report stage itself.
#pragma once

// Writes to zozu::stream the fraction line of gas `gas` (0 H2O .. 9 CO) in
// phase slot `phase`, only when that Molefraction is greater than 0; nothing
// for a gas or slot outside 0 to 9 or when no result file is open.
void Print_Molefraction(int gas, int phase);
