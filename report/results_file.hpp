// The named-results file: one named value or numbered message per line, for the host.
#pragma once

namespace durno {

// Opens the file for appending; when it cannot be opened the run goes on without results.
void OpenResultsFile(const char* path);
void CloseResultsFile();
bool resultsFileOpen();

}  // namespace durno
