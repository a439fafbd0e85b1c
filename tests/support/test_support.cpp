#include "test_support.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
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

std::vector<std::string> crLfLines(const std::string& text, const std::string& what) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (std::size_t e; (e = text.find("\r\n", at)) != std::string::npos; at = e + 2) {
    out.push_back(text.substr(at, e - at));
    EXPECT_EQ(out.back().find('\n'), std::string::npos) << "a line of " << what << " holds a bare LF";
  }
  EXPECT_EQ(at, text.size()) << "every line of " << what << " ends with CR LF";
  return out;
}

void setRunFolders(EngineState& st, const std::string& programFolder, const std::string& folder) {
  st.runenv.programFolder.assign(programFolder);
  st.runenv.jobFolder.assign(folder);
  st.runenv.tempFolder.assign(folder);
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

StdoutCapture::StdoutCapture() : old_(std::cout.rdbuf(buf_.rdbuf())) {}
StdoutCapture::~StdoutCapture() { std::cout.rdbuf(old_); }
std::string StdoutCapture::text() const { return buf_.str(); }
std::string StdoutCapture::take() {
  std::string t = buf_.str();
  buf_.str("");
  return t;
}

std::string progDir() { return DURNO_PROG_DIR; }
std::string sourceDir() { return DURNO_SOURCE_DIR; }

std::vector<std::filesystem::path> sampleJobs() {
  std::vector<std::filesystem::path> jobs;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(DURNO_SOURCE_DIR) / "examples"))
    if (e.path().extension() == ".QVT") jobs.push_back(e.path());
  std::sort(jobs.begin(), jobs.end());
  return jobs;
}

double residentKiB() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return 0;
  char line[256];
  double kib = 0;
  while (std::fgets(line, sizeof line, f) != nullptr)
    if (std::sscanf(line, "VmRSS: %lf", &kib) == 1) break;
  std::fclose(f);
  return kib;
}

}  // namespace durno::test
