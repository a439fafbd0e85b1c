// Many runs in one process hold no more memory than one: the program counts the blocks that
// operator new hands out and has not had back, and runs the sample job through DURNO with the
// standard host stand-ins, as a host that runs job after job does.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "frame/durno.h"
#include "platform/host_services.hpp"
#include "platform/profile.hpp"
#include "test_support.hpp"

namespace {
std::atomic<long> g_liveBlocks{0};
}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
  return p;
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  g_liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  std::free(p);
}
void operator delete[](void* p) noexcept { ::operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { ::operator delete(p); }

namespace durno {
namespace {

TEST(ManyRunsTest, LiveBlocksStayFlatOverManyRuns) {
  test::TempDir dir;
  test::ScopedTmpDir tmpdir(dir.path().string());
  platform::setProfileFolder(dir.path().string());
  const std::string job = dir.file("CYL1.QVT");
  test::writeFile(job, test::readFile(test::sourceDir() + "examples/CYL1.QVT"));
  const std::string results = dir.file("CYL1.results");
  auto& host = platform::standardHostServices();
  host.progressStream = nullptr;
  host.consoleStream = nullptr;
  platform::standardMessageSink().stream = nullptr;
  auto run = [&] {
    DURNO(nullptr, test::progDir().c_str(), job.c_str(), "", "CYL1", results.c_str());
    std::remove(dir.file("CYL1.QVO").c_str());
  };
  // The first runs may fill what stays for the process (the standard instances themselves).
  for (int i = 0; i < 3; ++i) run();
  ASSERT_FALSE(host.progressLines.empty());  // the stand-in did record this run
  const long before = g_liveBlocks.load();
  for (int i = 0; i < 200; ++i) run();
  const long after = g_liveBlocks.load();
  EXPECT_LE(after, before) << "blocks still held after 200 more runs: " << (after - before);
  platform::setProfileFolder("");
}

}  // namespace
}  // namespace durno
