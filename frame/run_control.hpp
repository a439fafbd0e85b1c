// Stopping a run. A run that must stop (a fatal input error, an unreadable working file, an
// abort) unwinds through RunAborted, which only DURNO catches; DURNO then still sends its
// closing message and closes the named-results file.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace durno {

class RunAborted : public std::runtime_error {
 public:
  explicit RunAborted(const std::string& why) : std::runtime_error(why) {}
};

// Ends the run now (the abort request, if any, has already gone to the host).
[[noreturn]] void stopRun(std::string_view why);

}  // namespace durno
