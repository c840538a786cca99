// Citation texts of the model codes that zozu uses, for its result report.
#pragma once

// The citation text of a model code, or nullptr for a code without one (26,
// the codes zozu does not use, and anything outside 0 to 68).
const char* EoS_Citation(int EoS);

// Writes the citation text of EoS to the open result file zozu::stream,
// with nothing before or after it and no line end; nothing for a code
// without a text or when no result file is open.
void Print_EoS(int EoS);
