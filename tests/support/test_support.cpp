#include "test_support.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace durno::test {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  const auto base = std::filesystem::path("/tmp");
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto p = base / ("durno-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                     std::to_string(rd() % 100000));
    std::error_code ec;
    if (std::filesystem::create_directory(p, ec)) {
      path_ = p;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary test folder");
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

QuietHost::QuietHost() : host(platform::standardHostServices()), sink(platform::standardMessageSink()) {
  platform::setHostServices(nullptr);
  platform::setMessageSink(nullptr);
  host.progressStream = nullptr;
  host.consoleStream = nullptr;
  host.databaseFolderSetting.clear();
  host.altFolderSetting.clear();
  host.materialLibrarySetting = 0;
  host.clearRecord();
  sink.stream = nullptr;
  sink.messages.clear();
}

QuietHost::~QuietHost() { host.clearRecord(); }

ScopedTmpDir::ScopedTmpDir(const std::string& dir) {
  const char* prev = std::getenv("TMPDIR");
  had_ = prev != nullptr;
  if (prev) previous_ = prev;
  ::setenv("TMPDIR", dir.c_str(), 1);
}

ScopedTmpDir::~ScopedTmpDir() {
  if (had_)
    ::setenv("TMPDIR", previous_.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
}

std::string progDir() { return DURNO_PROG_DIR; }
std::string sourceDir() { return DURNO_SOURCE_DIR; }

}  // namespace durno::test
