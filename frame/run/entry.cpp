// DURNO: the engine's one entry point.
#include <mutex>
#include <string>

#include "frame/durno.h"
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/run/engmain.hpp"
#include "frame/run_control.hpp"
#include "frame/startup.hpp"
#include "platform/host_services.hpp"
#include "report/results_file.hpp"

namespace durno {

namespace {

std::mutex g_runMutex;

const char* orEmpty(const char* s) { return s ? s : ""; }

void reportInternalFailure(const char* what) {
  std::string line = std::string("KOVAL - Internal error: ") + (what ? what : "unknown");
  if (line.size() > 80) line.resize(80);
  platform::hostServices().consoleLine(line.c_str());
  platform::hostServices().abortRun();
}

}  // namespace

}  // namespace durno

extern "C" void DURNO(void* hostWindow, const char* programFolder, const char* jobFilePath, const char* runOptions,
                      const char* tempPrefix, const char* resultsPath) {
  using namespace durno;
  try {
    std::unique_lock<std::mutex> lock(g_runMutex, std::try_to_lock);
    if (!lock.owns_lock()) {
      platform::hostServices().consoleLine("KOVAL - A calculation is already running in this process");
      return;
    }
    beginFreshRun();
    KeepHostWindow(hostWindow);
    OpenResultsFile(orEmpty(resultsPath));
    platform::messageSink().writeMessage("KOVAL -> Starting the DURNO calculation...");
    try {
      InitRunEnvironment(orEmpty(programFolder), orEmpty(jobFilePath), "4", orEmpty(runOptions),
                         orEmpty(tempPrefix));
      ENGMAIN();
    } catch (const RunAborted&) {
      // The reason has already reached the host.
    } catch (const std::exception& e) {
      reportInternalFailure(e.what());
    } catch (...) {
      reportInternalFailure(nullptr);
    }
    // Every unit the run left open is closed, on the normal and the abort path alike.
    try {
      closeAllUnits();
    } catch (...) {
    }
    platform::messageSink().writeMessage("KOVAL -> ASME calculation is done.");
    CloseResultsFile();
  } catch (...) {
    // Nothing crosses the C boundary.
  }
}
