// DURNO: the engine's one entry point.
#include <mutex>
#include <string>
#include <string_view>

#include "frame/durno.h"
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/run/engmain.hpp"
#include "frame/run_control.hpp"
#include "frame/startup.hpp"
#include "platform/host_services.hpp"
#include "report/message_catalogue.hpp"
#include "report/messages.hpp"
#include "report/report_file.hpp"
#include "report/results_file.hpp"

namespace durno {

namespace {

std::mutex g_runMutex;

const char* orEmpty(const char* s) { return s ? s : ""; }

// The temporary-name prefix is a name: the report, the named results and the working files
// are made by putting it in front of a folder, so a separator or a ".." would place them
// outside the run's folders. Letters, digits, underscore and hyphen, at most six (blanks around
// it, as a fixed-length buffer holds them, are not part of it); an empty prefix is left to the
// run's own rules.
constexpr std::size_t kPrefixLength = 6;

bool prefixIsAName(std::string_view prefix) {
  const std::size_t first = prefix.find_first_not_of(' ');
  if (first == std::string_view::npos) return true;
  const std::string_view name = prefix.substr(first, prefix.find_last_not_of(' ') - first + 1);
  if (name.size() > kPrefixLength) return false;
  for (char c : name) {
    const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '_' && c != '-') return false;
  }
  return true;
}

// The numbered errors that name why a run stopped; a run that stops without one of them gets
// the general one, so that a caller reading only the named results still learns of it.
constexpr const Message* kStopMessages[] = {&msg::kPrefixNotAName,         &msg::kJobFileCutShort,
                                           &msg::kJobFileUnreadable,      &msg::kJobFileUnknownSection,
                                           &msg::kJobInsufficientData};

void nameTheStop() {
  for (const RaisedMessage& r : raisedMessages())
    for (const Message* m : kStopMessages)
      if (r.number == m->number) return;
  MSGREG(msg::kRunAborted, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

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
    platform::clearStandInRecords();
    KeepHostWindow(hostWindow);
    const bool prefixOk = prefixIsAName(orEmpty(tempPrefix));
    // The named-results file is the caller's own path, not one made from the prefix: it is
    // opened even for a refused prefix, so that the refusal reaches it as a numbered error.
    OpenResultsFile(orEmpty(resultsPath));
    platform::messageSink().writeMessage("KOVAL -> Starting the DURNO calculation...");
    bool stopped = false;
    try {
      if (!prefixOk) {
        // Refused before any file made from the prefix is opened or deleted.
        platform::hostServices().consoleLine(
            "KOVAL - The temporary-name prefix must be at most six letters, digits, _ or -");
        MSGREG(msg::kPrefixNotAName, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        platform::hostServices().abortRun();
        stopRun("the temporary-name prefix is not a name");
      }
      InitRunEnvironment(orEmpty(programFolder), orEmpty(jobFilePath), "4", orEmpty(runOptions),
                         orEmpty(tempPrefix));
      ENGMAIN();
    } catch (const RunAborted&) {
      // The reason has already reached the host's console.
      stopped = true;
    } catch (const std::exception& e) {
      reportInternalFailure(e.what());
      stopped = true;
    } catch (...) {
      reportInternalFailure(nullptr);
      stopped = true;
    }
    if (stopped) {
      try {
        nameTheStop();
      } catch (...) {
      }
    }
    // Every unit the run left open is closed, and the report file written out, on the normal
    // and the abort path alike.
    try {
      FinishReportFile();
      closeAllUnits();
    } catch (...) {
    }
    platform::messageSink().writeMessage("KOVAL -> ASME calculation is done.");
    CloseResultsFile();
  } catch (...) {
    // Nothing crosses the C boundary.
  }
}
