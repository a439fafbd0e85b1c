// libFuzzer harness of the program-folder data files: a copy of the built program folder has
// one file patched by the input (byte 0 picks the file, bytes 1-4 the offset, the rest the
// bytes written there), and then every sample job runs with it. A crash, a sanitizer report, a
// NaN or an infinity in an output, or a thickness not above 0 printed as a design without an
// error message aborts, so that libFuzzer keeps the input.
//
//   build-fuzz/tests/data_file_fuzzer -max_total_time=600
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
  static std::vector<std::string> samples;
  if (samples.empty()) {
    for (const auto& e : fs::directory_iterator(DURNO_SOURCE_DIR "examples"))
      if (e.path().extension() == ".QVT") samples.push_back(durno::fuzz::slurp(e.path().string()));
  }
  if (size < 5) return 0;
  const std::string path = folder + "/prog/DAT/PDA/" + files[data[0] % files.size()];
  const std::string original = durno::fuzz::slurp(path);
  std::uint32_t offset = 0;
  std::memcpy(&offset, data + 1, 4);
  std::string damaged = original;
  const std::size_t at = damaged.empty() ? 0 : offset % damaged.size();
  const std::size_t n = size - 5;
  if (damaged.size() < at + n) damaged.resize(at + n);
  std::memcpy(damaged.data() + at, data + 5, n);
  durno::fuzz::spill(path, damaged);
  setenv("TMPDIR", folder.c_str(), 1);
  for (const std::string& job : samples) {
    const std::string why = durno::fuzz::runJobChecked(folder, folder + "/prog/", job);
    if (!why.empty()) {
      std::fprintf(stderr, "unsound run with %s damaged: %s\n", path.c_str(), why.c_str());
      std::abort();
    }
  }
  durno::fuzz::spill(path, original);
  return 0;
}
