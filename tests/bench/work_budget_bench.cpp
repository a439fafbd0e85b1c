// Time of a whole run whose loop nest ends at the work budget: the sample fixed-tubesheet
// exchanger with a 30 in shell wall (target well under a second a run on a quiet machine). Not
// a test: run build/tests/bench_jobs --benchmark_filter=workBudget by hand.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "frame/durno.h"
#include "job_run.hpp"
#include "platform/host_services.hpp"
#include "platform/profile.hpp"
#include "test_support.hpp"

namespace {

void workBudgetThickShell(benchmark::State& state) {
  auto& host = durno::platform::standardHostServices();
  host.progressStream = nullptr;
  host.consoleStream = nullptr;
  durno::platform::standardMessageSink().stream = nullptr;
  durno::test::TempDir dir;
  durno::test::ScopedTmpDir tmpdir(dir.path().string());
  durno::platform::setProfileFolder(dir.path().string());
  const std::string sample = durno::test::readFile(durno::test::sourceDir() + "examples/TSFIX1.QVT");
  const std::string job = dir.file("JOB.QVT");
  durno::test::writeFile(job, durno::test::sampleJobWith(sample, {{"'','ShellThickness','','1',112,0.75",
                                                                  "'','ShellThickness','','1',112,30"}}));
  const std::string results = dir.file("JOB.results");
  for (auto _ : state) {
    std::remove(dir.file("BENCH.QVO").c_str());
    std::remove(results.c_str());
    DURNO(nullptr, durno::test::progDir().c_str(), job.c_str(), "", "BENCH", results.c_str());
    host.progressLines.clear();
  }
  durno::platform::setProfileFolder("");
}
BENCHMARK(workBudgetThickShell)->Unit(benchmark::kMillisecond);

}  // namespace
