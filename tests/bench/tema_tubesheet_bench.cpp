// Time of one TEMA fixed-tubesheet calculation of the worked exchanger with ten operating
// cases (target 0.5 ms a call) and of the operating cases alone (target 50 us a call), with the
// material fake; the calculation once more with the engine's own material files. Not a test:
// run build/tests/bench_jobs --benchmark_filter=Tema by hand.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/work_budget.hpp"
#include "tubesheets/tema_work.hpp"
#include "tests/tubesheets/tema_fixture.hpp"
#include "tubesheets/tema_tubesheets.hpp"

namespace {

using namespace durno;

// Ten operating cases of shell and tube metal temperatures and pressures.
void tenOperatingCases(EngineState& st) {
  for (std::size_t c = 0; c < 10; ++c) {
    const Real f = static_cast<Real>(c);
    st.inpval(Inpval::kOperatingShellTemperatureFirst + c) = 100.0f + 20.0f * f;
    st.inpval(Inpval::kOperatingTubeTemperatureFirst + c) = 150.0f + 15.0f * f;
    st.inpval(Inpval::kOperatingShellPressureFirst + c) = 50.0f + 10.0f * f;
    st.inpval(Inpval::kOperatingTubePressureFirst + c) = 100.0f + 20.0f * f;
  }
}

void temaFixedFake(benchmark::State& state) {
  test::TemaExchanger x;
  tenOperatingCases(x.st());
  for (auto _ : state) {
    K_TSFIX();
    x.fake.calls.clear();  // the fake's own record of the calls, not part of the calculation
  }
}
BENCHMARK(temaFixedFake)->Unit(benchmark::kMicrosecond);

void temaOperatingCasesFake(benchmark::State& state) {
  test::TemaExchanger x;
  tenOperatingCases(x.st());
  for (auto _ : state) {
    Real ts = 150.0f, tt = 200.0f;
    K_TSDIFX(ts, tt, 70.0f, 144.0f);
    benchmark::DoNotOptimize(ts);
    x.fake.calls.clear();
  }
}
BENCHMARK(temaOperatingCasesFake)->Unit(benchmark::kMicrosecond);

// The same exchanger on SA-516 70 (1109) from the engine's material files.
void temaFixedMaterialFiles(benchmark::State& state) {
  Words<512> block;
  Words<604> control;
  {
    test::TemaExchanger shape;  // the input block and the job control words of the exchanger
    block = shape.st().cmprec;
    control = shape.st().jobctl;
  }
  test::ReportFixture fx("AB", test::progDir());
  EngineState& st = fx.state();
  st.cmprec = block;
  st.jobctl = control;
  st.inpval(1) = 1.0f;
  st.cmptab(124, Cmptab::kUnitSystem) = 1.0f;
  st.cmptab(123, Cmptab::kRuleSetOption) = 1.0f;
  for (std::size_t w : {9u, 27u, 28u, 84u}) st.cmprec(w) = 1109.0f;
  for (I64 c : {1, 38, 11, 12}) st.cmptab(c, Cmptab::kMaterial) = 1109.0f;
  tenOperatingCases(st);
  for (auto _ : state) K_TSFIX();
}
BENCHMARK(temaFixedMaterialFiles)->Unit(benchmark::kMicrosecond);

// The worked exchanger with a thick expansion joint that never passes (a fake design failing
// every check), driven through every stage of the redesign: diameter, thickness and the five
// configurations, then configuration 1 once more (target 50 ms a calculation). Reports the
// calls of the joint design per calculation.
void temaJointRedesignFake(benchmark::State& state) {
  test::TemaExchanger x;
  x.st().jobctl(Jobctl::kTwoInchDimension) = 2.0f;
  x.block(Ftb::kJointCode) = 95.0f;
  x.block(Ftb::kJointType) = 5.0f;
  // The whole redesign every time: a work budget above its thickness steps.
  setWorkBudgetBounds(1000000, kWorkingByteBudget);
  std::int64_t calls = 0;
  x.st().kept<TemaSeams>().thickJoint = [&calls](TemaThickJointCall& c) {
    ++calls;
    c.flags2.fill(1);
    c.flags4.fill(1);
  };
  std::int64_t runs = 0;
  for (auto _ : state) {
    x.block(Ftb::kJointConfiguration) = 0.0f;  // the redesign fixes the configuration it ends with
    K_TSFIX();
    ++runs;
    x.fake.calls.clear();
  }
  state.counters["joint calls"] = runs > 0 ? static_cast<double>(calls) / static_cast<double>(runs) : 0.0;
}
BENCHMARK(temaJointRedesignFake)->Unit(benchmark::kMillisecond);

}  // namespace
