// The material property service on the compiled material files of the program folder: the
// values a calculation receives, in US customary and SI jobs, from the sources in
// data/materials through the compiler, the record fetch and the property rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "materials/prop.hpp"
#include "platform/input_prompt.hpp"
#include "report/messages.hpp"
#include "message_checks.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

class StarterSetProp : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::standardInputPrompt().reset();
    EngineState& st = state.state();
    test::setRunFolders(st, test::progDir(), dir.str());
    st.jobctl(Jobctl::kComponentNumber) = 1.0f;
    st.jobctl(Jobctl::kDesignCode) = 1.0f;
    st.jobctl(Jobctl::kCurrencyCode) = 1.0f;
  }
  void units(Real u) {
    state.state().jobctl(Jobctl::kUnitSystem) = u;
    state.state().jobctl(Jobctl::kLengthFactor) = u > 1.0f ? 25.4f : 1.0f;
  }
  Real prop(I64 code, Real material, Real t, Real thickness = 0.0f, Real diameter = 0.0f, std::size_t word = 1) {
    PROP(static_cast<PropertyCode>(code), material, t, thickness, diameter);
    return engine().matprop.value(word);
  }
  std::vector<RaisedMessage> raised(I64 number) const { return test::raisedOf(number); }

  test::QuietHost quiet;
  test::TempDir dir;
  ScopedEngineState state;
};

TEST_F(StarterSetProp, ValuesInTheJobsUnits) {
  struct Case {
    const char* what;
    Real units;
    I64 code;
    Real material;
    Real t;
    Real diameter;
    std::size_t word;
    double expected;  // worked by hand from the cited table and the unit factors
  };
  const Case cases[] = {
      // SA-516 70, Table 1A: 20.0 ksi at 300 F; 300 F = 148.8889 C, 20.0 x 6.894757.
      {"allowable, US", 1, 5, 1109, 300, 0, 1, 20000.0},
      {"allowable, SI", 2, 5, 1109, 148.8889f, 0, 1, 137.89514},
      // SA-285 C: 15.7 ksi at 300 F.
      {"allowable SA-285 C", 1, 5, 1101, 300, 0, 1, 15700.0},
      // SB-163 N08800 tube, Table 1B: 16.5 ksi at 300 F; SB-443 N06625 plate: 31.4 ksi at 300 F.
      {"allowable SB-163 N08800", 1, 5, 1211, 300, 0, 1, 16500.0},
      {"allowable SB-443 N06625", 1, 5, 1212, 300, 0, 1, 31400.0},
      // TM-4: N06625 28.4e6 psi at 400 F.
      {"modulus SB-443 N06625", 1, 8, 1212, 400, 0, 1, 28.4},
      // TE-1 Group 1: 6.9e-6 per F at 300 F, times 1e6; per C: 6.9 x 1.8 = 12.42.
      {"expansion, US", 1, 7, 1109, 300, 0, 1, 6.9},
      {"expansion, SI", 2, 7, 1109, 148.8889f, 0, 1, 12.42},
      // TM-1 carbon steels (C <= 0.30 %): -100 F 30.2, 70 F 29.4, 200 F 28.8 (1e6 psi). The
      // grid of 0, 100, 200 F ... holds 30.2 - 0.8 x 100/170 = 29.729412 at 0 F and 29.4 - 0.6 x
      // 30/130 = 29.261538 at 100 F, so 70 F reads 29.729412 - 0.467874 x 0.7 = 29.401900 (TM-1's
      // 29.4 within 0.01 %) and 200 F the tabulated 28.8.
      {"modulus CS at 70 F", 1, 8, 1109, 70, 0, 1, 29.401900},
      {"modulus CS at 100 F", 1, 8, 1109, 100, 0, 1, 29.261538},
      {"modulus CS at 200 F", 1, 8, 1109, 200, 0, 1, 28.8},
      // TM-1 austenitic: 26.5e6 psi at 400 F; 400 F = 204.4444 C: 26.5 x 0.006894757.
      {"modulus, US", 1, 8, 1123, 400, 0, 1, 26.5},
      {"modulus, SI", 2, 8, 1123, 204.4444f, 0, 1, 0.18271106},
      // Spiral-wound gasket, Table 2-5.1: m 3.00, y 10000 psi = 10 x 6.894757 MPa, 0.175 in
      // = 4.445 mm, column II, metallic kind.
      {"gasket m", 1, 2, 1309, 0, 0, 1, 3.0},
      {"gasket y, US", 1, 2, 1309, 0, 0, 2, 10000.0},
      {"gasket y, SI", 2, 2, 1309, 0, 0, 2, 68.94757},
      {"gasket thickness, SI", 2, 2, 1309, 0, 0, 3, 4.445},
      {"gasket column", 1, 2, 1309, 0, 0, 4, 2.0},
      {"gasket kind", 1, 2, 1309, 0, 0, 5, 2.0},
      // Header of SA-516 70: P-No. 1 (100) Gr 2, chart CS-2 (102), full RT above 1.25 in
      // = 31.75 mm.
      {"P-number", 1, 1, 1109, 0, 0, 16, 100.0},
      {"P-group", 1, 1, 1109, 0, 0, 17, 2.0},
      {"chart code", 1, 1, 1109, 0, 0, 18, 102.0},
      {"RT thickness, SI", 2, 1, 1109, 0, 0, 24, 31.75},
      // SA-193 B7 by diameter: up to 2.5 in (63.5 mm) 1159, above it 1160; 3 in = 76.2 mm.
      {"bolt 3 in", 1, 11, 1159, 0, 3.0f, 1, 1160.0},
      {"bolt 76.2 mm", 2, 11, 1159, 0, 76.2f, 1, 1160.0},
      {"bolt 50 mm", 2, 11, 1159, 0, 50.0f, 1, 1159.0},
      // 1160 covers 2.5-4 in: a 2 in bolt (50.8 mm) goes back to 1159.
      {"bolt 50.8 mm on 1160", 2, 11, 1160, 0, 50.8f, 1, 1159.0},
  };
  for (const Case& c : cases) {
    units(c.units);
    const double v = prop(c.code, c.material, c.t, 0.0f, c.diameter, c.word);
    EXPECT_NEAR(v, c.expected, 2e-6 * c.expected + 1e-9) << c.what;
  }
  // The chart name stands at the start of the chart text.
  units(1);
  prop(14, 1109.0f, 0.0f);
  EXPECT_EQ(engine().matprop.description.view().substr(0, 6), "CS-2  ");
  EXPECT_TRUE(raisedMessages().empty());
  EXPECT_TRUE(platform::standardInputPrompt().shown.empty());
}

TEST_F(StarterSetProp, AllowableFromTheRoomTemperatureYieldSparesTheBolting) {
  // Item 1105 = 2 with item 1106 = 80: 0.8 x Sy at 70 F; SA-516 70: 0.8 x 38000 = 30400 psi.
  // The two boltings keep their tabulated stress at 300 F: SA-193 B7 25.0 ksi, SA-193 B8
  // Cl 1 14.9 ksi (Table 3).
  EngineState& st = state.state();
  units(1);
  st.inpval(Inpval::kYieldBasedAllowable) = 2.0f;
  st.inpval(Inpval::kYieldPercent) = 80.0f;
  EXPECT_FLOAT_EQ(prop(5, 1109.0f, 300.0f), 30400.0f);
  EXPECT_FLOAT_EQ(prop(5, 1159.0f, 300.0f), 25000.0f);
  EXPECT_FLOAT_EQ(prop(5, 1287.0f, 300.0f), 14900.0f);
}

TEST_F(StarterSetProp, AboveTheTopOfTheTablesNoStressAndNoFallBack) {
  // SA-285 C is tabulated to 900 F: at 950 F no allowable stress, message 757 with 950 and
  // 900, no question. SA-36 stops at 650 F, in SI (650 - 32) / 1.8 = 343.3333 C.
  units(1);
  EXPECT_EQ(prop(5, 1101.0f, 950.0f), 0.0f);
  units(2);
  EXPECT_EQ(prop(5, 1103.0f, 400.0f), 0.0f);
  const std::vector<RaisedMessage> m = raised(757);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].first, 950.0f);
  EXPECT_EQ(m[0].second, 900.0f);
  EXPECT_EQ(m[1].first, 400.0f);
  EXPECT_NEAR(m[1].second, 343.3333, 1e-3);
  EXPECT_TRUE(platform::standardInputPrompt().shown.empty());
  EXPECT_EQ(engine().prmtoff, 0.0f);
  // SA-193 B7 over 4 to 7 in has no larger size: an 8 in bolt (203.2 mm) gets no material
  // and message 778 with the upper limit, 7 in = 177.8 mm.
  EXPECT_EQ(prop(11, 1161.0f, 0.0f, 0.0f, 203.2f), 0.0f);
  ASSERT_EQ(raised(778).size(), 1u);
  EXPECT_NEAR(raised(778)[0].first, 177.8, 1e-3);
}

}  // namespace
}  // namespace durno
