/*
 * Passes the engine's host calls on to the installed platform::HostServices, looked up afresh at
 * each call so that nothing is stored here, and ends a run by throwing RunAborted.
 */
#include "frame/host_interface.hpp"

#include "frame/run_control.hpp"
#include "platform/host_services.hpp"

namespace durno {

void stopRun(std::string_view why) { throw RunAborted(std::string(why)); }

void HostSetTraceLevel(I64 level) { platform::hostServices().setTraceLevel(level); }
void HostProgress(I64 kind, std::string_view text) { platform::hostServices().progress(kind, text); }
void HostAbortRun() {
  // The host is told first because stopRun throws: nothing placed after it would run, and the
  // throw keeps the function from returning even when abortRun does.
  platform::hostServices().abortRun();
  stopRun("abort requested");
}
void HostReportOpenFailure(std::string_view path) { platform::hostServices().reportOpenFailure(path); }
void HostEndRun() { platform::hostServices().endRun(); }
I64 HostGetDatabaseFolder(std::span<char> buffer) { return platform::hostServices().databaseFolder(buffer); }
I64 HostGetAltFolder(std::span<char> buffer) { return platform::hostServices().altFolder(buffer); }
I64 HostUseMaterialLibrary() { return platform::hostServices().useMaterialLibrary(); }
void HostConsoleLine(const char* line) { platform::hostServices().consoleLine(line); }

}  // namespace durno
