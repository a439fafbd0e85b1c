// What a whole run must never leave behind, whatever its job file or data files hold: a NaN
// or an infinity in the report or the named results, or a thickness not above 0 printed as a
// design without an error message. Shared by the fuzz harnesses and the suite's replay test.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/durno.h"
#include "platform/host_services.hpp"
#include "platform/profile.hpp"

namespace durno::fuzz {

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void spill(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// True when the text holds "nan" or "inf" as a word of its own (any case): what printf and
// the stream formatters make of a value that is not a finite number.
inline bool holdsNonFinite(const std::string& text) {
  std::string low(text.size(), ' ');
  for (std::size_t i = 0; i < text.size(); ++i)
    low[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  for (const char* word : {"nan", "inf"}) {
    for (std::size_t at = low.find(word); at != std::string::npos; at = low.find(word, at + 1)) {
      const bool before = at > 0 && std::isalpha(static_cast<unsigned char>(low[at - 1]));
      const std::size_t end = at + 3;
      const bool after = end < low.size() && std::isalpha(static_cast<unsigned char>(low[end]));
      if (!before && !after) return true;
    }
  }
  return false;
}

// Empty when the outputs are sound, else what is wrong with them.
inline std::string unsoundOutputs(const std::string& report, const std::string& results) {
  if (holdsNonFinite(report)) return "the report holds a value that is not a finite number";
  if (holdsNonFinite(results)) return "the named results hold a value that is not a finite number";
  const bool anError = results.find("Message,Error") != std::string::npos;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find("Thickness used t ...");
    if (at == std::string::npos) continue;
    const std::size_t dots = line.find_first_not_of('.', line.find("...", at));
    const double t = std::strtod(line.c_str() + dots, nullptr);
    if (!(t > 0) && !anError) return "a thickness not above 0 is printed as a design: " + line.substr(0, 80);
  }
  return {};
}

// One whole run of the job text in `folder` (job JOB.QVT, prefix FZ, results JOB.results) with
// the program folder `prog` (ending in its separator), through the standard host stand-ins
// kept quiet. Empty when the run's outputs are sound, else the reason.
inline std::string runJobChecked(const std::string& folder, const std::string& prog, const std::string& job) {
  auto& host = platform::standardHostServices();
  host.progressStream = nullptr;
  host.consoleStream = nullptr;
  platform::standardMessageSink().stream = nullptr;
  const std::string jobPath = folder + "/JOB.QVT";
  const std::string results = folder + "/JOB.results";
  const std::string report = folder + "/FZ.QVO";
  spill(jobPath, job);
  std::remove(results.c_str());
  std::remove(report.c_str());
  platform::setProfileFolder(folder);
  DURNO(nullptr, prog.c_str(), jobPath.c_str(), "", "FZ", results.c_str());
  platform::setProfileFolder("");
  return unsoundOutputs(slurp(report), slurp(results));
}

}  // namespace durno::fuzz
