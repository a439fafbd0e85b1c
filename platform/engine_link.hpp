// What the platform stand-ins use of the engine above them.
//
// The stand-ins are the layer the engine stands on: they call none of its routines. The few
// engine services they need (the trace channel, the program folder of the run, the file
// lookup that tolerates letter case) reach them through this link, which the engine's frame
// installs whenever it makes a run state. Until it is installed a trace line goes nowhere,
// no program folder is known and a lookup takes the path as it is given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace durno::platform {

struct EngineLink {
  // Writes one line to the engine's trace channel.
  void (*traceLine)(std::string_view line) = nullptr;
  // The native path of the program folder of the run in progress; "" when there is none.
  std::string (*programFolder)() = nullptr;
  // The file a native path names, its last component matched without regard to letter
  // case; "" when there is none.
  std::string (*existingFile)(const std::string& native) = nullptr;
  // A number of the run in progress that no other run of the process shares; 0 when there is
  // none. What a stand-in keeps for a run holds while the number stays the same.
  std::uint64_t (*runSerial)() = nullptr;
};

// Installs the link (a member left null keeps the default of that service).
void setEngineLink(const EngineLink& link);

// The linked services.
void traceToEngine(std::string_view line);
std::string runProgramFolder();
std::string findExistingFile(const std::string& native);
std::uint64_t runSerial();

}  // namespace durno::platform
