#include "platform/engine_link.hpp"

#include <sys/stat.h>

namespace durno::platform {

namespace {

EngineLink& installed() {
  static EngineLink link;
  return link;
}

}  // namespace

void setEngineLink(const EngineLink& link) { installed() = link; }

void traceToEngine(std::string_view line) {
  if (installed().traceLine) installed().traceLine(line);
}

std::string runProgramFolder() { return installed().programFolder ? installed().programFolder() : std::string(); }

std::string findExistingFile(const std::string& native) {
  if (installed().existingFile) return installed().existingFile(native);
  struct stat st {};
  return !native.empty() && ::stat(native.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) ? native : std::string();
}

std::uint64_t runSerial() { return installed().runSerial ? installed().runSerial() : 0; }

}  // namespace durno::platform
