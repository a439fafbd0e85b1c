// Shared fixtures of the tests: temporary folders, quiet recording host stand-ins, and paths
// of the build (program folder, source tree, shared library).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "platform/host_services.hpp"

namespace durno::test {

// A fresh folder under the system temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string() + "/"; }  // with its separator
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

// The lines of a text the host reads (a report file, a named-results file), without their
// CR LF; a text whose lines do not all end with CR LF fails the test (`what` names it).
std::vector<std::string> crLfLines(const std::string& text, const std::string& what = "the text");

// Points the run's folders of a state: the program folder, and the job and the temporary
// folder both at `folder` (each with its separator).
void setRunFolders(EngineState& st, const std::string& programFolder, const std::string& folder);

// The standard host stand-ins made quiet and cleared; restored by the destructor.
class QuietHost {
 public:
  QuietHost();
  ~QuietHost();
  platform::StandardHostServices& host;
  platform::StandardMessageSink& sink;
};

// Points the system temporary folder (TMPDIR) at a folder for the life of the object, so
// that the run's temporary files of parallel tests never meet.
class ScopedTmpDir {
 public:
  explicit ScopedTmpDir(const std::string& dir);
  ~ScopedTmpDir();

 private:
  std::string previous_;
  bool had_;
};

// Captures what is written to the standard output (unit 6) for the life of the object. While
// it lives, a failing assertion's text goes into the capture too: read it before asserting
// where that matters.
class StdoutCapture {
 public:
  StdoutCapture();
  ~StdoutCapture();
  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;
  std::string text() const;  // everything so far
  std::string take();        // everything since the last take, which it clears

 private:
  std::ostringstream buf_;
  std::streambuf* old_;
};

std::string progDir();    // the program folder made by the build, with its separator
std::string sourceDir();  // the source tree, with its separator

// The sample jobs of examples/ (their .QVT files), sorted by name.
std::vector<std::filesystem::path> sampleJobs();

// Resident memory of the process now, in KiB (VmRSS of /proc/self/status); 0 when unknown.
double residentKiB();

}  // namespace durno::test
