// libFuzzer harness of a whole run: the bytes are a job file, run through DURNO with the built
// program folder in a private folder. A crash, a sanitizer report, a NaN or an infinity in an
// output, or a thickness not above 0 printed as a design without an error message ends the
// search (abort), so that libFuzzer keeps the input.
//
// Configure a clang tree with -DDURNO_FUZZERS=ON (see README), then:
//   build-fuzz/tests/whole_run_fuzzer -max_total_time=600 -dict=tests/jobs/fuzz/qvt.dict \
//       -seed_inputs=examples/CYL1.QVT,examples/SADDLE1.QVT tests/jobs/fuzz/corpus
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "run_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = [] {
    char name[] = "/tmp/durno-fuzz-run-XXXXXX";
    const char* made = mkdtemp(name);
    return std::string(made ? made : "/tmp");
  }();
  setenv("TMPDIR", folder.c_str(), 1);
  const std::string job(reinterpret_cast<const char*>(data), size);
  const std::string why = durno::fuzz::runJobChecked(folder, DURNO_PROG_DIR, job);
  if (!why.empty()) {
    std::fprintf(stderr, "unsound run: %s\n", why.c_str());
    std::abort();
  }
  return 0;
}
