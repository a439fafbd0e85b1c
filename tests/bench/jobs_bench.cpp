// Time per job and peak memory of the sample jobs, run one after the other through one loaded
// engine (not a test: run build/tests/bench_jobs by hand).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/durno.h"
#include "platform/host_services.hpp"
#include "platform/profile.hpp"
#include "test_support.hpp"

namespace {

using durno::test::TempDir;

struct SampleJob {
  std::string name;
  std::string path;
};

std::vector<SampleJob> sampleJobs() {
  std::vector<SampleJob> jobs;
  const std::filesystem::path dir = std::filesystem::path(durno::test::sourceDir()) / "examples";
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".QVT") jobs.push_back({e.path().stem().string(), e.path().string()});
  return jobs;
}

void runJob(benchmark::State& state, const SampleJob& job) {
  auto& host = durno::platform::standardHostServices();
  host.progressStream = nullptr;
  host.consoleStream = nullptr;
  durno::platform::standardMessageSink().stream = nullptr;
  TempDir dir;
  durno::test::ScopedTmpDir tmpdir(dir.path().string());
  durno::platform::setProfileFolder(dir.path().string());
  const std::string jobFile = dir.file("JOB.QVT");
  std::filesystem::copy_file(job.path, jobFile);
  const std::string results = dir.file("JOB.results");
  for (auto _ : state) {
    std::remove(dir.file("BENCH.QVO").c_str());
    std::remove(results.c_str());
    DURNO(nullptr, durno::test::progDir().c_str(), jobFile.c_str(), "", "BENCH", results.c_str());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  durno::platform::setProfileFolder("");
}


// 10,000 runs of the sample cylinder in one process, as a host that runs job after job: the
// resident memory after the first 100 runs and after the last, which must not grow.
void manyRuns(benchmark::State& state) {
  auto& host = durno::platform::standardHostServices();
  host.progressStream = nullptr;
  host.consoleStream = nullptr;
  durno::platform::standardMessageSink().stream = nullptr;
  TempDir dir;
  durno::test::ScopedTmpDir tmpdir(dir.path().string());
  durno::platform::setProfileFolder(dir.path().string());
  const std::string jobFile = dir.file("JOB.QVT");
  std::filesystem::copy_file(std::filesystem::path(durno::test::sourceDir()) / "examples" / "CYL1.QVT", jobFile);
  const std::string results = dir.file("JOB.results");
  auto run = [&] {
    std::remove(dir.file("BENCH.QVO").c_str());
    DURNO(nullptr, durno::test::progDir().c_str(), jobFile.c_str(), "", "BENCH", results.c_str());
  };
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) run();
    const double before = durno::test::residentKiB();
    for (int i = 100; i < 10000; ++i) run();
    const double after = durno::test::residentKiB();
    state.counters["rss_before_KiB"] = before;
    state.counters["rss_after_KiB"] = after;
    std::printf("resident memory after 100 runs: %.0f KiB, after 10,000 runs: %.0f KiB\n", before, after);
  }
  durno::platform::setProfileFolder("");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("jobs/10000_runs_memory", manyRuns)->Iterations(1)->Unit(benchmark::kSecond);
  for (const SampleJob& job : sampleJobs())
    benchmark::RegisterBenchmark(("job/" + job.name).c_str(), [job](benchmark::State& s) { runJob(s, job); })
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
