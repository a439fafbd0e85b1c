// libFuzzer harness of the job input reader: any bytes as a job file must end in a failure
// flag of 0 or 1 with every input item finite, and never in a crash, an exception or a read
// or write past a record (run it under AddressSanitizer and UBSan).
//
// Build with clang (the engine library compiled with -fsanitize=fuzzer-no-link):
//   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DDURNO_BUILD_TESTS=OFF \
//         -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"
//   cmake --build build-fuzz --target durno_engine -j4
//   clang++ -std=c++20 -g -fsanitize=fuzzer,address,undefined -I. \
//         tests/jobs/fuzz/job_input_fuzzer.cc build-fuzz/libdurno_engine.a -o build-fuzz/job_input_fuzzer
//   build-fuzz/job_input_fuzzer -max_total_time=300 -dict=tests/jobs/fuzz/qvt.dict examples
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/run/job_input.hpp"
#include "frame/layout/inpval.hpp"
#include "platform/host_services.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace durno;
  auto& host = platform::standardHostServices();
  host.progressStream = nullptr;
  host.consoleStream = nullptr;
  ScopedEngineState scoped;

  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t at = 0;
  LineSource source = [&](std::string& line) {
    if (at >= text.size()) return Io::End;
    std::size_t nl = text.find('\n', at);
    if (nl == std::string::npos) nl = text.size();
    line.assign(text, at, nl - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at = nl + 1;
    return Io::Ok;
  };
  I64 flag = -1;
  readJobInput(source, "KOVAL", flag);
  if (flag != 0 && flag != 1) std::abort();
  for (std::size_t k = Inpval::kFirstItem; k <= Inpval::kItemCount; ++k)
    if (!std::isfinite(scoped.state().inpval(k))) std::abort();
  for (const auto& line : host.consoleLines)
    if (line.size() > 80) std::abort();
  host.clearRecord();
  return 0;
}
