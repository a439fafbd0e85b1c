// libFuzzer harness of the program-folder data files: a copy of the built program folder has
// one file patched by the input (byte 0 picks the file, byte 1 the sample job, bytes 2-5 the
// offset, the rest the bytes written there), and then that one sample job runs with it: one
// run an input, so that the search spends its time on the files' words. A crash, a sanitizer
// report, a NaN or an infinity in an output, or a thickness not above 0 printed as a design
// without an error message aborts, so that libFuzzer keeps the input.
//
// tests/jobs/fuzz/data_seeds/ holds one input a sample job (nothing patched):
//   build-fuzz/tests/data_file_fuzzer -max_total_time=600 tests/jobs/fuzz/data_seeds
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "run_checks.hpp"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = [] {
    char name[] = "/tmp/durno-fuzz-data-XXXXXX";
    const char* made = mkdtemp(name);
    const std::string f = made ? made : "/tmp/durno-fuzz-data";
    std::error_code ec;
    fs::copy(DURNO_PROG_DIR, f + "/prog", fs::copy_options::recursive, ec);
    return f;
  }();
  static const std::vector<std::string> files = {"N_STDLAB.PDA", "N_STDOPR.PDA", "N_STDMTL.PDA", "N_ASMEP.PDA",
                                                 "N_ASMEI.PDA",  "N_MTLDEF.PDA", "K_EXPCHR.PDA"};
  // The sample jobs in the order of their names, so that byte 1 names the same job everywhere.
  static const std::vector<std::pair<std::string, std::string>> samples = [] {
    std::vector<std::pair<std::string, std::string>> s;
    for (const auto& e : fs::directory_iterator(DURNO_SOURCE_DIR "examples"))
      if (e.path().extension() == ".QVT")
        s.emplace_back(e.path().filename().string(), durno::fuzz::slurp(e.path().string()));
    std::sort(s.begin(), s.end());
    return s;
  }();
  constexpr std::size_t kHead = 6;
  if (size < kHead || samples.empty()) return 0;
  const std::string path = folder + "/prog/DAT/PDA/" + files[data[0] % files.size()];
  const auto& [sampleName, job] = samples[data[1] % samples.size()];
  const std::string original = durno::fuzz::slurp(path);
  std::uint32_t offset = 0;
  std::memcpy(&offset, data + 2, 4);
  std::string damaged = original;
  const std::size_t at = damaged.empty() ? 0 : offset % damaged.size();
  const std::size_t n = size - kHead;
  if (damaged.size() < at + n) damaged.resize(at + n);
  if (n > 0) std::memcpy(damaged.data() + at, data + kHead, n);
  durno::fuzz::spill(path, damaged);
  setenv("TMPDIR", folder.c_str(), 1);
  const std::string why = durno::fuzz::runJobChecked(folder, folder + "/prog/", job);
  if (!why.empty()) {
    std::fprintf(stderr, "unsound run of %s with %s damaged: %s\n", sampleName.c_str(), path.c_str(), why.c_str());
    std::abort();
  }
  durno::fuzz::spill(path, original);
  return 0;
}
