// durno: the command-line host. Runs one job through DURNO with the built program folder,
// shows the progress and console lines, and says where the report and the results are.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "frame/durno.h"
#include "frame/startup.hpp"
#include "platform/host_services.hpp"
#include "platform/profile.hpp"

#ifndef DURNO_DEFAULT_PROG_DIR
#define DURNO_DEFAULT_PROG_DIR ""
#endif

namespace {

void usage(std::ostream& os) {
  os << "usage: durno [options] JOB.QVT\n"
        "  --program-folder DIR   the engine's program folder (default: the build's prog/)\n"
        "  --options TEXT         run options (BATCH, /BR, /BD, /BS, /AS, /AO, /AD, CONTRAN)\n"
        "  --prefix NAME          temporary-name prefix, at most six characters (default DURNO)\n"
        "  --results FILE         named-results file (default: JOB.results beside the job)\n"
        "  --fresh-results        empty the named-results file before the run\n"
        "  --db-folder DIR        the host's database folder (standard data looked for first)\n"
        "  --material-library N   1: use the ASME material library (not present here); default 0\n"
        "  --profile-dir DIR      folder of the profile file VUVIREVA.INI (default: the program folder)\n"
        "  --quiet                do not show progress lines\n";
}

std::string withSeparator(std::string s) {
  if (!s.empty() && s.back() != '/') s += '/';
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  std::string programFolder = DURNO_DEFAULT_PROG_DIR;
  std::string options;
  std::string prefix = "DURNO";
  std::string results;
  std::string dbFolder;
  std::string profileDir;
  std::string job;
  bool freshResults = false;
  bool quiet = false;
  long materialLibrary = 0;

  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        std::cerr << "durno: " << a << " needs a value\n";
        return false;
      }
      into = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      usage(std::cout);
      return 0;
    } else if (a == "--program-folder") {
      if (!value(programFolder)) return 1;
    } else if (a == "--options") {
      if (!value(options)) return 1;
    } else if (a == "--prefix") {
      if (!value(prefix)) return 1;
    } else if (a == "--results") {
      if (!value(results)) return 1;
    } else if (a == "--db-folder") {
      if (!value(dbFolder)) return 1;
    } else if (a == "--profile-dir") {
      if (!value(profileDir)) return 1;
    } else if (a == "--material-library") {
      std::string v;
      if (!value(v)) return 1;
      materialLibrary = std::strtol(v.c_str(), nullptr, 10);
    } else if (a == "--fresh-results") {
      freshResults = true;
    } else if (a == "--quiet") {
      quiet = true;
    } else if (!a.empty() && a[0] == '-') {
      std::cerr << "durno: unknown option " << a << "\n";
      usage(std::cerr);
      return 1;
    } else if (job.empty()) {
      job = a;
    } else {
      std::cerr << "durno: one job at a time\n";
      return 1;
    }
  }
  if (job.empty()) {
    usage(std::cerr);
    return 1;
  }
  if (prefix.size() > 6) {
    std::cerr << "durno: the prefix has at most six characters\n";
    return 1;
  }
  {
    std::ifstream probe(job, std::ios::binary);
    if (!probe) {
      std::cerr << "durno: cannot read the job file " << job << "\n";
      return 1;
    }
  }

  namespace fs = std::filesystem;
  const durno::JobPathSplit split = durno::splitJobPath(job);
  if (results.empty()) results = split.folder + split.name + ".results";
  if (freshResults) std::ofstream(results, std::ios::trunc | std::ios::binary);
  // The engine appends every page to the report file, so a fresh run starts from no file.
  const std::string report = split.folder + (prefix.empty() ? std::string("OUTPUT") : prefix) + ".QVO";
  std::error_code removeError;
  fs::remove(report, removeError);

  auto& host = durno::platform::standardHostServices();
  host.progressStream = quiet ? nullptr : &std::cerr;
  host.consoleStream = &std::cout;
  host.databaseFolderSetting = withSeparator(dbFolder);
  host.materialLibrarySetting = materialLibrary;
  durno::platform::setProfileFolder(profileDir);
  auto& sink = durno::platform::standardMessageSink();
  sink.stream = quiet ? nullptr : &std::cerr;

  DURNO(nullptr, withSeparator(programFolder).c_str(), job.c_str(), options.c_str(), prefix.c_str(),
        results.c_str());

  std::cout << "report:        " << report << (fs::exists(report) ? "" : " (not written)") << "\n";
  std::cout << "named results: " << results << "\n";
  if (host.abortRequested) {
    std::cout << "the run was aborted\n";
    return 2;
  }
  return 0;
}
