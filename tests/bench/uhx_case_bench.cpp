// Time of one loading case of the UHX-13 plate solution on the worked exchanger: the effective
// pressure, the 50-point radial search with the tubesheet bending and shear, and the tube
// stresses and buckling of the first trial (target: 25 us a case). Not a test: run
// build/tests/bench_jobs --benchmark_filter=uhx/case by hand.
#include <benchmark/benchmark.h>

#include "frame/engine_state.hpp"
#include "uhx/uhx_frame.hpp"
#include "../uhx/uhx_worked_case.hpp"

namespace {

using namespace durno;

void uhxOneCase(benchmark::State& state) {
  ScopedEngineState scoped;
  UhxFrame f;
  test::setWorkedExchangerWords(f);
  const UhxLoadCase n = static_cast<UhxLoadCase>(state.range(0));
  for (auto _ : state) {
    UhxCaseState cs = test::workedCase(n);
    uhxEffectivePressure(f, cs);
    if (uhxTubesheetStresses(f, cs) == UhxTrialEnd::kGoOn) uhxTubeStresses(f, cs);
    benchmark::DoNotOptimize(engine().calcwork(UhxCaseRecord::kBendingStress));
  }
}
BENCHMARK(uhxOneCase)->Name("uhx/case_first_trial")->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace
