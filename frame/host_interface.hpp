// The engine's calls of the host services library, by the names the engine uses.
// Every call goes to the installed platform::HostServices.
#pragma once

#include <span>
#include <string_view>

#include "frame/records.hpp"

namespace durno {

void HostSetTraceLevel(I64 level);
// kind 1, 2 or 3; the host uses the length, not a terminator.
void HostProgress(I64 kind, std::string_view text);
// Asks the host to abort the run, then stops the run (RunAborted): an abort ends the run.
[[noreturn]] void HostAbortRun();
void HostReportOpenFailure(std::string_view path);
void HostEndRun();
// Writes the folder into the buffer and returns the count of characters written.
I64 HostGetDatabaseFolder(std::span<char> buffer);
I64 HostGetAltFolder(std::span<char> buffer);
I64 HostUseMaterialLibrary();
// A zero-terminated line of at most 80 characters.
void HostConsoleLine(const char* line);

}  // namespace durno
