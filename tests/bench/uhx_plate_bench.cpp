// Time of the UHX plate functions the per-case analysis calls many times over: the four Kelvin
// functions at x = 5 and x = 20 (targets: the set of four at x = 20 within 1 us) and the
// effective elastic constants (target 0.1 us a call, with no named-results file open). Not a
// test: run build/tests/bench_jobs --benchmark_filter=uhx by hand.
#include <benchmark/benchmark.h>

#include "frame/engine_state.hpp"
#include "uhx/effective_constants.hpp"
#include "uhx/kelvin.hpp"

namespace {

using namespace durno;

void kelvinSet(benchmark::State& state) {
  double x = static_cast<double>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(KBER(x));
    benchmark::DoNotOptimize(KBEI(x));
    benchmark::DoNotOptimize(KBERP(x));
    benchmark::DoNotOptimize(KBEIP(x));
  }
}
BENCHMARK(kelvinSet)->Name("uhx/kelvin_set_of_four")->Arg(5)->Arg(20)->Unit(benchmark::kNanosecond);

template <Real (*F)(double)>
void kelvinOne(benchmark::State& state) {
  double x = static_cast<double>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(F(x));
  }
}
BENCHMARK(kelvinOne<KBER>)->Name("uhx/KBER")->Arg(5)->Arg(20);
BENCHMARK(kelvinOne<KBEI>)->Name("uhx/KBEI")->Arg(5)->Arg(20);
BENCHMARK(kelvinOne<KBERP>)->Name("uhx/KBERP")->Arg(5)->Arg(20);
BENCHMARK(kelvinOne<KBEIP>)->Name("uhx/KBEIP")->Arg(5)->Arg(20);

void effectiveConstants(benchmark::State& state) {
  ScopedEngineState scoped;
  Real mu = 0.288747f, h = 1.5f, p = 0.9375f, pattern = 1.0f;
  Real estar = 0.0f, nustar = 0.0f, hp = 0.0f;
  I64 flag = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mu);
    UHXEFF(mu, h, p, pattern, flag, estar, nustar, hp);
    benchmark::DoNotOptimize(estar);
    benchmark::DoNotOptimize(nustar);
  }
}
BENCHMARK(effectiveConstants)->Name("uhx/UHXEFF");

}  // namespace
