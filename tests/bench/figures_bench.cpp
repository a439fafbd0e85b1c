// The speed and footprint figures of the engine, measured side by side in one run (not a
// test: build/tests/bench_jobs --benchmark_filter=figures). CPU time throughout (user and
// system), the median of several repetitions, so that a loaded machine shifts the figures as
// little as it can:
//   figures/in_process          TSUHX1 and CYL1 a job through the engine in this process, the
//                               host's start-up (`durno --version`, a process of its own) and
//                               their ratio;
//   figures/pdf_added           `durno --pdf` on TSUHX1 less `durno` on TSUHX1, two processes;
//   figures/round_robin_1000    1000 jobs round-robin over every sample through one loaded
//                               libdurno.so: each output byte-identical (run dates and times
//                               aside) to the sample's run by the host in a process of its own,
//                               and the resident memory after the first round and after the
//                               last.
// Each prints its figures with their targets.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "frame/durno.h"
#include "platform/host_services.hpp"
#include "platform/profile.hpp"
#include "job_run.hpp"
#include "test_support.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using durno::test::TempDir;

constexpr double kJobTargetMs = 1.5;       // TSUHX1 a job
constexpr double kStartupShare = 0.6;      // of the host's start-up
constexpr double kCylinderTargetMs = 0.4;  // CYL1 a job
constexpr double kPdfTargetMs = 10.0;      // added by --pdf on TSUHX1

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double rusageMs(const rusage& ru) {
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(ru.ru_utime) + ms(ru.ru_stime);
}

// Runs a program (its output to /dev/null) and returns the CPU time it took, in ms; -1 when it
// could not be started or did not end with status 0 or 3 (a finished run).
double childCpuMs(const std::vector<std::string>& args) {
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1.0;
  int status = 0;
  rusage ru{};
  if (wait4(pid, &status, 0, &ru) != pid || !WIFEXITED(status)) return -1.0;
  const int code = WEXITSTATUS(status);
  return code == 0 || code == 3 ? rusageMs(ru) : -1.0;
}

std::string sampleFile(const std::string& name) {
  return (fs::path(durno::test::sourceDir()) / "examples" / (name + ".QVT")).string();
}

std::vector<std::string> sampleNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(fs::path(durno::test::sourceDir()) / "examples"))
    if (e.path().extension() == ".QVT") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A sample job run again and again through the engine linked into this program, quietly, in
// folders of its own.
class InProcessJob {
 public:
  explicit InProcessJob(const std::string& name) : tmpdir_(dir_.path().string()) {
    auto& host = durno::platform::standardHostServices();
    host.progressStream = nullptr;
    host.consoleStream = nullptr;
    durno::platform::standardMessageSink().stream = nullptr;
    durno::platform::setProfileFolder(dir_.path().string());
    job_ = dir_.file("JOB.QVT");
    fs::copy_file(sampleFile(name), job_);
    results_ = dir_.file("JOB.results");
    report_ = dir_.file("BENCH.QVO");
  }
  ~InProcessJob() { durno::platform::setProfileFolder(""); }
  void run() {
    std::remove(report_.c_str());
    std::remove(results_.c_str());
    DURNO(nullptr, durno::test::progDir().c_str(), job_.c_str(), "", "BENCH", results_.c_str());
  }
  // The median CPU time of a job, over `batches` batches of `perBatch` jobs (after one job
  // that warms the caches).
  double medianMs(int batches, int perBatch) {
    run();
    std::vector<double> each;
    for (int b = 0; b < batches; ++b) {
      const double start = threadCpuMs();
      for (int i = 0; i < perBatch; ++i) run();
      each.push_back((threadCpuMs() - start) / perBatch);
    }
    return median(each);
  }

 private:
  TempDir dir_;
  durno::test::ScopedTmpDir tmpdir_;
  std::string job_, results_, report_;
};

const char* verdict(bool met) { return met ? "met" : "NOT MET"; }

void inProcessFigures(benchmark::State& state) {
  for (auto _ : state) {
    const double heavy = InProcessJob("TSUHX1").medianMs(7, 40);
    const double cylinder = InProcessJob("CYL1").medianMs(7, 100);
    std::vector<double> startups;
    for (int i = 0; i < 31; ++i) startups.push_back(childCpuMs({DURNO_HOST_EXE, "--version"}));
    const double startup = median(startups);
    state.counters["TSUHX1_ms"] = heavy;
    state.counters["CYL1_ms"] = cylinder;
    state.counters["startup_ms"] = startup;
    state.counters["TSUHX1_per_startup"] = startup > 0 ? heavy / startup : 0.0;
    std::printf("TSUHX1 in-process      %7.3f ms CPU a job (target %.1f ms: %s)\n", heavy, kJobTargetMs,
                verdict(heavy <= kJobTargetMs));
    std::printf("durno --version        %7.3f ms CPU a process\n", startup);
    std::printf("TSUHX1 / start-up      %7.3f (target %.1f: %s)\n", startup > 0 ? heavy / startup : 0.0, kStartupShare,
                verdict(startup > 0 && heavy <= kStartupShare * startup));
    std::printf("CYL1 in-process        %7.3f ms CPU a job (target %.1f ms: %s)\n", cylinder, kCylinderTargetMs,
                verdict(cylinder <= kCylinderTargetMs));
  }
}

void pdfAdded(benchmark::State& state) {
  for (auto _ : state) {
    TempDir dir;
    const std::string job = dir.file("TSUHX1.QVT");
    fs::copy_file(sampleFile("TSUHX1"), job);
    const std::string profiles = dir.str();
    std::vector<double> plain, withPdf;
    for (int i = 0; i < 15; ++i) {
      plain.push_back(childCpuMs({DURNO_HOST_EXE, "--quiet", "--profile-dir", profiles, job}));
      withPdf.push_back(childCpuMs({DURNO_HOST_EXE, "--quiet", "--pdf", "--profile-dir", profiles, job}));
    }
    const double run = median(plain);
    const double added = median(withPdf) - run;
    state.counters["run_ms"] = run;
    state.counters["pdf_added_ms"] = added;
    std::printf("durno TSUHX1           %7.3f ms CPU a process\n", run);
    std::printf("--pdf adds             %7.3f ms CPU (target %.1f ms: %s)\n", added, kPdfTargetMs,
                verdict(run > 0 && added <= kPdfTargetMs));
  }
}


// Standard output and error sent to /dev/null for the life of the object (the loaded
// library's host stand-ins print progress and console lines).
class Silenced {
 public:
  Silenced() : out_(dup(1)), err_(dup(2)) {
    std::fflush(stdout);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    close(null);
  }
  ~Silenced() {
    std::fflush(stdout);
    dup2(out_, 1);
    dup2(err_, 2);
    close(out_);
    close(err_);
  }
  Silenced(const Silenced&) = delete;
  Silenced& operator=(const Silenced&) = delete;

 private:
  int out_, err_;
};

void roundRobin(benchmark::State& state) {
  using Entry = void (*)(void*, const char*, const char*, const char*, const char*, const char*);
  for (auto _ : state) {
    TempDir dir;
    durno::test::ScopedTmpDir tmpdir(dir.path().string());
    // The program folder copied, so that the profile file the runs read and write is theirs.
    const std::string prog = dir.str() + "prog/";
    fs::copy(durno::test::progDir(), prog, fs::copy_options::recursive);
    fs::remove(prog + "VUVIREVA.INI");
    // An installed program folder's files are long unchanged; the engine holds a data or
    // language file from run to run only once it has been unchanged for a few seconds. The
    // copy is given that time, so that the first round holds what every later round does.
    const auto copied = std::chrono::steady_clock::now();
    const std::vector<std::string> names = sampleNames();
    for (const std::string& n : names) fs::copy_file(sampleFile(n), dir.file(n + ".QVT"));
    const auto outputs = [&](const std::string& n) {
      return durno::test::withoutRunTime(durno::test::readFile(dir.file("BENCH.QVO"))) + "\n=== results ===\n" +
             durno::test::withoutRunTime(durno::test::readFile(dir.file(n + ".results")));
    };

    // Each sample in a process of its own, through the host (which calls DURNO as below).
    std::map<std::string, std::string> alone;
    int withoutReport = 0;  // samples whose own run wrote no report (the comparison says less)
    for (const std::string& n : names) {
      childCpuMs({DURNO_HOST_EXE, "--quiet", "--program-folder", prog, "--profile-dir", prog, "--prefix", "BENCH",
                  "--results", dir.file(n + ".results"), dir.file(n + ".QVT")});
      alone[n] = outputs(n);
      if (!fs::exists(dir.file("BENCH.QVO")) || fs::file_size(dir.file("BENCH.QVO")) == 0) ++withoutReport;
    }

    std::this_thread::sleep_until(copied + std::chrono::milliseconds(3500));
    void* lib = dlopen(DURNO_SHARED_LIB, RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) {
      state.SkipWithError("libdurno.so cannot be loaded");
      return;
    }
    auto run = reinterpret_cast<Entry>(dlsym(lib, "DURNO"));
    int differing = 0;
    std::string firstDifference;
    double afterFirstRound = 0.0;
    double afterHalf = 0.0;
    double afterLast = 0.0;
    constexpr int kJobs = 1000;
    {
      Silenced quiet;
      for (int k = 0; k < kJobs; ++k) {
        const std::string& n = names[static_cast<std::size_t>(k) % names.size()];
        std::remove(dir.file("BENCH.QVO").c_str());
        std::remove(dir.file(n + ".results").c_str());
        run(nullptr, prog.c_str(), dir.file(n + ".QVT").c_str(), "", "BENCH", dir.file(n + ".results").c_str());
        if (outputs(n) != alone[n]) {
          if (differing++ == 0) firstDifference = n + " (job " + std::to_string(k + 1) + ")";
        }
        if (k + 1 == static_cast<int>(names.size())) afterFirstRound = durno::test::residentKiB();
        if (k + 1 == kJobs / 2) afterHalf = durno::test::residentKiB();
      }
      afterLast = durno::test::residentKiB();
    }
    dlclose(lib);
    state.counters["jobs"] = kJobs;
    state.counters["differing"] = differing;
    state.counters["samples_without_report"] = withoutReport;
    state.counters["rss_first_round_KiB"] = afterFirstRound;
    state.counters["rss_last_KiB"] = afterLast;
    std::printf("1000 jobs round-robin over %zu samples in one libdurno.so: %d differ from their own process%s%s\n",
                names.size(), differing, differing ? "; first: " : "", firstDifference.c_str());
    std::printf("samples whose own process wrote no report: %d\n", withoutReport);
    std::printf("resident memory after the first round %.0f KiB, after job 500 %.0f KiB, after job 1000 %.0f KiB\n",
                afterFirstRound, afterHalf, afterLast);
  }
}

BENCHMARK(inProcessFigures)->Name("figures/in_process")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(pdfAdded)->Name("figures/pdf_added")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(roundRobin)->Name("figures/round_robin_1000")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
