#include "frame/platform_link.hpp"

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

}  // namespace

void linkPlatformToEngine() {
  platform::EngineLink link;
  link.traceLine = &traceLine;
  link.programFolder = &programFolderOfRun;
  link.existingFile = &existingFile;
  platform::setEngineLink(link);
}

}  // namespace durno
