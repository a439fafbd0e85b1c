// The test seams belong to the engine state: a fresh state, as every run and every test makes,
// starts without the fixtures an earlier state installed, so that a fixture left behind never
// answers in the next run or test.
#include <gtest/gtest.h>

#include "frame/bridge.hpp"
#include "frame/engine_state.hpp"
#include "materials/prop.hpp"
#include "report/report_blocks.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

TEST(EngineStateTest, AFreshStateStartsWithoutTheSeamsOfTheLast) {
  int propAnswers = 0;
  int blocks = 0;
  int clockReads = 0;
  {
    ScopedEngineState earlier;
    setPropFixture([&](I64, Real, Real&, Real, Real) { ++propAnswers; });
    setBlockWriterFixture(
        [&](const char*, const char*, std::span<const char>, std::span<const char>, std::span<char>) { ++blocks; });
    setProcessClockFixture([&] {
      ++clockReads;
      return std::int64_t{5000};
    });
    // Left in place on purpose.
  }
  test::QuietHost quiet;
  ScopedEngineState fresh;
  EngineState& st = fresh.state();

  // PROP answers itself: material 100 is no material, product class 100.
  Real temperature = 100.0f;
  PROP(PropertyCode::kHeader, 100.0f, temperature, 0.0f, 0.0f);
  EXPECT_EQ(st.matprop.value(4), 100.0f);
  // The block writer and the process clock are the engine's own.
  Text<2000> values;
  Text<80> text;
  Text<1> status;
  WriteReportBlock("DL ", "K_AC0001", values.span(), text.span(), status.span());
  Text<8> date;
  Text<8> time;
  I64 elapsed = -1;
  DATTIM(date.span(), time.span(), elapsed);

  EXPECT_EQ(propAnswers, 0);
  EXPECT_EQ(blocks, 0);
  EXPECT_EQ(clockReads, 0);
}

}  // namespace
}  // namespace durno
