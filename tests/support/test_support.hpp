// Shared fixtures of the tests: temporary folders, quiet recording host stand-ins, and paths
// of the build (program folder, source tree, shared library).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

std::string progDir();    // the program folder made by the build, with its separator
std::string sourceDir();  // the source tree, with its separator

}  // namespace durno::test
