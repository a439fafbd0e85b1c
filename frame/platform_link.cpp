#include "frame/platform_link.hpp"

#include <atomic>
#include <cstdint>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/native_path.hpp"
#include "frame/trace.hpp"
#include "platform/engine_link.hpp"

namespace durno {

namespace {

// The program folder of the run in progress, as a native path; none outside a run.
std::string programFolderOfRun() {
  if (!hasEngine()) return {};
  return nativePath(engine().startup.programFolder);
}

// The run's number: given from one counter of the process on the first call in a run.
struct RunSerial {
  std::uint64_t value = 0;
};

std::uint64_t serialOfRun() {
  if (!hasEngine()) return 0;
  static std::atomic<std::uint64_t> last{0};
  RunSerial& serial = engine().kept<RunSerial>();
  if (serial.value == 0) serial.value = ++last;
  return serial.value;
}

}  // namespace

void linkPlatformToEngine() {
  platform::EngineLink link;
  link.traceLine = &traceLine;
  link.programFolder = &programFolderOfRun;
  link.existingFile = [](const std::string& native) { return existingFile(native); };
  link.runSerial = &serialOfRun;
  platform::setEngineLink(link);
}

}  // namespace durno
