// Time of one UHX-13 analysis of the worked exchanger (30 in shell, 800 tubes of 3/4 in, Do =
// 28 in, Ps = 150 psi, Pt = 300 psi) with the material fake: with the entered thickness 1.5 in
// (3 sweeps of 26 loading cases: target 3 ms a call) and sized from 0.5 in (10 sweeps once the
// per-case steps give their stresses: target 10 ms a call). Not a test: run
// build/tests/bench_jobs --benchmark_filter=uhx/K_UHXTS by hand.
#include <benchmark/benchmark.h>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "tests/support/material_fake.hpp"
#include "tests/support/test_support.hpp"
#include "uhx/uhx_analysis.hpp"

namespace {

using namespace durno;

void workedJob(EngineState& s) {
  s.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
  s.jobctl(Jobctl::kDefaultStartThickness) = 0.5f;
  s.jobctl(Jobctl::kDesignCode) = 1.0f;
  s.jobctl(Jobctl::kFactorUnitSystem) = 1.0f;
  s.jobctl(Jobctl::kDesignPressureShellSide) = 150.0f;
  s.jobctl(Jobctl::kDesignPressureTubeSide) = 300.0f;
  s.inpval(Inpval::kUnitSystem) = 1.0f;
  s.cmptab(124, Cmptab::kUnitSystem) = 1.0f;
  s.cmptab(124, Cmptab::kSideMetalTemperature) = 150.0f;
  s.cmptab(125, Cmptab::kSideMetalTemperature) = 200.0f;
  s.cmptab(38, Cmptab::kOutsideDiameter) = 0.75f;
}

void analysis(benchmark::State& state) {
  const Real entered = state.range(0) == 0 ? 0.0f : 1.5f;
  const test::TempDir tmp;  // the saved records' file of the run goes here
  for (auto _ : state) {
    state.PauseTiming();
    ScopedEngineState scoped;
    test::MaterialFake fake;
    test::FakeMaterial m;
    m.designStress = 20000.0f;
    m.yield = 30000.0f;
    m.modulus = 28.0f;
    fake.others = m;
    workedJob(scoped.state());
    scoped.state().runenv.tempFolder.assign(tmp.str());
    state.ResumeTiming();
    Real u = 0.0f, channel = 0.75f, tema = 1.2f, temaClass = 1.0f, last = 0.0f;
    I64 zero = 0, cleared = 0;
    K_UHXTS(30.0f, 0.75f, 1001.0f, 30.0f, channel, 1004.0f, 31.0f, 1.0f, 0.75f, 0.065f, 300.0f, 150.0f, 0.9375f,
            800.0f, 1002.0f, 1003.0f, 0.0f, 0.0f, 1.0f, 250.0f, 150.0f, 200.0f, 1.0f, temaClass, 1.0f, entered, u, u,
            u, u, u, 28.0f, u, u, 0.0f, 144.0f, 6.5f, 6.5f, 80.0f, 130.0f, u, tema, last, 0.0f, 11.0f, zero, cleared,
            200.0f, u, u);
    benchmark::DoNotOptimize(last);
  }
}
BENCHMARK(analysis)->Name("uhx/K_UHXTS")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
