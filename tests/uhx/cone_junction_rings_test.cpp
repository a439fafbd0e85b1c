// The cone-junction rings of the three-part shell element: the two junction checks of a loading
// case with the analysis's work words saved around them, the component records they leave, the
// report row of the case, and the ring data kept from one condition to the next.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "report_fixture.hpp"
#include "uhx/shell_element.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx/uhx_layout.hpp"

namespace durno {
namespace {

namespace E = UhxElem;

// What the fake junction check saw at each call.
struct Seen {
  Real end = 0, pressure = 0, temperature = 0, angle = 0, type = 0, material = 0, diameter = 0, width = 0,
       height = 0, component = 0;
  Real cmprec1 = 0, cmprec121 = 0, calcwork1 = 0, jobctlComponent = 0;
};

struct JunctionFixture {
  test::ReportFixture fx;
  std::vector<Seen> seen;
  JunctionFixture() {
    EngineState& s = st();
    // Saved records of the middle cylinder, the cone and the end cylinder: word k = slot + k/1000.
    for (const I64 slot : {127, 126, 1}) {
      for (std::size_t k = 1; k <= 400; ++k) s.calcwork(k) = static_cast<Real>(slot) + static_cast<Real>(k) / 1000.0f;
      I64 status = 0;
      DSKIO(2, kFromCalcwork, 4, slot, status);
    }
    // The analysis's own words, each different.
    for (std::size_t k = 1; k <= 500; ++k) {
      s.calcwork(k) = 0.5f + static_cast<Real>(k);
      s.cmprec(k) = 1.5f + static_cast<Real>(k);
      s.prtrec(k) = 2.5f + static_cast<Real>(k);
    }
    s.cmptab(Component::kShellSide, Cmptab::kSideDesignTemperature) = 300.0f;
    s.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kUhxElementConeAngle) = 14.37f;
    for (const I64 ring : {183, 184}) {
      s.cmptab(ring, Cmptab::kJunctionRingType) = 1.0f;
      s.cmptab(ring, Cmptab::kMaterial) = 5.0f;
      s.cmptab(ring, Cmptab::kRingOutsideDiameter) = static_cast<Real>(ring) / 4.0f;  // 45.75, 46.0
      s.cmptab(ring, Cmptab::kRingBarWidth) = 2.0f;
      s.cmptab(ring, Cmptab::kRingBarHeight) = 1.0f;
    }
    s.jobctl(Jobctl::kComponentNumber) = 11.0f;
    uhxJunctionSeam().conjun = [this](Real, Real end, Real p, Real t, Real angle, Real& type, Real& material,
                                      Real& diameter, Real& width, Real& height, Real& area, Real& wall, Real& limit,
                                      Real& od, JunctionRecord& res, Real c) {
      EngineState& e = st();
      seen.push_back({end, p, t, angle, type, material, diameter, width, height, c, e.cmprec(1), e.cmprec(121),
                      e.calcwork(1), e.jobctl(Jobctl::kComponentNumber)});
      // The check works in the shared words and sizes the ring.
      for (std::size_t k = 1; k <= 500; ++k) e.calcwork(k) = -1.0f;
      e.prtrec(7) = -2.0f;
      width = 3.0f;
      area = 4.0f;
      diameter = 99.0f;
      wall = 5.0f;
      limit = 30.0f;
      od = 32.0f;
      for (std::size_t k = 1; k <= 100; ++k) res(k) = c * 10.0f + static_cast<Real>(k);
      for (std::size_t k = 1; k <= 200; ++k) e.conejn(k) = c * 100.0f + static_cast<Real>(k);
      e.uhxelem(E::kJ3) = 33.0f;
      e.uhxelem(E::kJ4) = 44.0f;
    };
  }
  EngineState& st() { return fx.state(); }
};

TEST(UhxJunctionRings, TwoRingsWithTheWorkWordsKept) {
  JunctionFixture x;
  EngineState& s = x.st();
  UHXJUNC(150.0f, 2);
  ASSERT_EQ(x.seen.size(), 2u);
  // The large end (183) with the middle cylinder's record in CMPREC 1-120 and the cone's in
  // 121-240; then the small end (184) with the end cylinder's, component 126 current.
  const Seen& a = x.seen[0];
  EXPECT_EQ(a.end, 1.0f);
  EXPECT_EQ(a.component, 183.0f);
  EXPECT_FLOAT_EQ(a.cmprec1, 127.001f);
  EXPECT_FLOAT_EQ(a.cmprec121, 126.001f);
  EXPECT_EQ(a.jobctlComponent, 11.0f);
  const Seen& b = x.seen[1];
  EXPECT_EQ(b.end, 0.0f);
  EXPECT_EQ(b.component, 184.0f);
  EXPECT_FLOAT_EQ(b.cmprec1, 1.001f);
  EXPECT_FLOAT_EQ(b.cmprec121, 126.001f);
  EXPECT_EQ(b.jobctlComponent, 126.0f);
  for (const Seen& c : x.seen) {
    EXPECT_EQ(c.pressure, 150.0f);
    EXPECT_EQ(c.temperature, 300.0f);
    EXPECT_FLOAT_EQ(c.angle, 14.37f);
    EXPECT_EQ(c.type, 1.0f);
    EXPECT_EQ(c.material, 5.0f);
    EXPECT_EQ(c.width, 2.0f);  // no entered sizes: the CMPTAB entries unchanged
    EXPECT_EQ(c.height, 1.0f);
  }
  EXPECT_EQ(a.diameter, 45.0f);  // 45.75 handed over as the whole number 45
  EXPECT_EQ(b.diameter, 46.0f);
  // CALCWORK, CMPREC and PRTREC words 1-500 as they were; JOBCTL word 10 stays 126.
  for (std::size_t k = 1; k <= 500; ++k) {
    ASSERT_EQ(s.calcwork(k), 0.5f + static_cast<Real>(k)) << k;
    ASSERT_EQ(s.cmprec(k), 1.5f + static_cast<Real>(k)) << k;
    ASSERT_EQ(s.prtrec(k), 2.5f + static_cast<Real>(k)) << k;
  }
  EXPECT_EQ(s.jobctl(Jobctl::kComponentNumber), 126.0f);
  // The ring entries the check sized stay; the whole-number diameter and the wall are not kept.
  EXPECT_EQ(s.cmptab(Component::kUhxLargeRing, Cmptab::kRingBarWidth), 3.0f);
  EXPECT_EQ(s.cmptab(Component::kUhxSmallRing, Cmptab::kUhxJunctionAreaNeeded), 4.0f);
  EXPECT_EQ(s.cmptab(Component::kUhxSmallRing, Cmptab::kUhxJunctionAngleLimit), 30.0f);
  EXPECT_EQ(s.cmptab(Component::kUhxSmallRing, Cmptab::kRingShellDiameter), 32.0f);
  EXPECT_EQ(s.cmptab(Component::kUhxLargeRing, Cmptab::kRingOutsideDiameter), 45.75f);
  // Slots 183 and 184: three records, the result area in words 1-100, the junction block in 101-300.
  for (const I64 ring : {183, 184}) {
    I64 status = 1;
    s.prtrec(301) = -9.0f;
    DSKIO(1, 0, 0, ring, status);
    EXPECT_EQ(status, 0);
    const Real c = static_cast<Real>(ring);
    EXPECT_EQ(s.prtrec(1), c * 10.0f + 1.0f);
    EXPECT_EQ(s.prtrec(100), c * 10.0f + 100.0f);
    EXPECT_EQ(s.prtrec(101), c * 100.0f + 1.0f);
    EXPECT_EQ(s.prtrec(300), c * 100.0f + 200.0f);
    EXPECT_EQ(s.prtrec(301), -9.0f);  // three records only: word 301 not read
  }
}

TEST(UhxJunctionRings, EnteredRingSizes) {
  struct Row {
    Real w183, h183, w184, h184;
  };
  for (const Row& r : std::vector<Row>{{2.5f, 0.75f, 1.5f, 0.5f}, {0.0f, 0.75f, 1.5f, 0.0f}}) {
    JunctionFixture x;
    EngineState& s = x.st();
    s.inpval(Inpval::kLargeShellRingBarWidth) = r.w183;
    s.inpval(Inpval::kLargeShellRingBarHeight) = r.h183;
    s.inpval(Inpval::kShellRingBarWidth) = r.w184;
    s.inpval(Inpval::kShellRingBarHeight) = r.h184;
    UHXJUNC(100.0f, 1);
    ASSERT_EQ(x.seen.size(), 2u);
    EXPECT_EQ(x.seen[0].width, r.w183 > 0.0f ? r.w183 : 2.0f);
    EXPECT_EQ(x.seen[0].height, r.h183 > 0.0f ? r.h183 : 1.0f);
    EXPECT_EQ(x.seen[1].width, r.w184 > 0.0f ? r.w184 : 2.0f);
    EXPECT_EQ(x.seen[1].height, r.h184 > 0.0f ? r.h184 : 1.0f);
  }
}

TEST(UhxJunctionRings, CaseRowOfTheReport) {
  // Words 5-39 of the row: J1, J3, res 17, J2, J4, res 38, res 19, res 40, res 22, res 43, rec 7,
  // rec 8, res 24, res 25, res 45, res 46, rec 22, rec 42, rec 24, rec 67, rec 25-28, rec 37, 44,
  // 70, 45-48, 57, CMPTAB array 24 of 183, rec 23, rec 43.
  test::ReportFixture fx;
  EngineState& s = fx.state();
  JunctionRecord res;
  JunctionResults rec;
  for (std::size_t k = 1; k <= 100; ++k) res(k) = 1000.0f + static_cast<Real>(k);
  for (std::size_t k = 1; k <= 300; ++k) rec(k) = 2000.0f + static_cast<Real>(k);
  s.uhxelem(E::kJ1) = 1.0f;
  s.uhxelem(E::kJ2) = 2.0f;
  s.uhxelem(E::kJ3) = 3.0f;
  s.uhxelem(E::kJ4) = 4.0f;
  s.cmptab(Component::kUhxLargeRing, Cmptab::kJunctionInertiaCheck) = 9.0f;
  uhxJcase(3, 40) = -7.0f;
  UHXHDST(res, rec, 3);
  const std::vector<Real> expected = {
      1,    3,    1017, 2,    4,    1038, 1019, 1040, 1022, 1043, 2007, 2008, 1024, 1025, 1045, 1046, 2022, 2042,
      2024, 2067, 2025, 2026, 2027, 2028, 2037, 2044, 2070, 2045, 2046, 2047, 2048, 2057, 9,    2023, 2043};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(uhxJcase(3, 5 + i), expected[i]) << 5 + i;
  EXPECT_EQ(uhxJcase(3, 40), -7.0f);  // word 40 is not written
  for (std::size_t w = 1; w <= 40; ++w) {
    EXPECT_EQ(uhxJcase(2, w), 0.0f);
    EXPECT_EQ(uhxJcase(4, w), 0.0f);
  }
}

TEST(UhxJunctionRings, RingDataKeptAcrossConditions) {
  const std::array<I64, 6> columns = {Cmptab::kMaterial,     Cmptab::kRingOutsideDiameter, Cmptab::kRingBarWidth,
                                      Cmptab::kRingCount,    Cmptab::kRingBarHeight,       Cmptab::kJunctionRingArea};
  {
    test::ReportFixture fx;
    EngineState& s = fx.state();
    for (const I64 ring : {183, 184})
      for (std::size_t i = 0; i < columns.size(); ++i) s.cmptab(ring, columns[i]) = static_cast<Real>(ring + i);
    s.conejn(115) = 8.0f;
    s.conejn(116) = 9.0f;
    UhxFrame f;
    uhxSwapRings(f);  // the first call of the run keeps them
    EXPECT_EQ(s.conejn(115), 8.0f);
    // Condition 1 grows the rings; the start of condition 2 puts the kept values back.
    for (const I64 ring : {183, 184})
      for (const I64 c : columns) s.cmptab(ring, c) = -1.0f;
    s.cmptab(Component::kUhxLargeRing, Cmptab::kRingShellDiameter) = 77.0f;  // not a kept entry
    uhxSwapRings(f);
    for (const I64 ring : {183, 184})
      for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(s.cmptab(ring, columns[i]), static_cast<Real>(ring + i));
    EXPECT_EQ(s.cmptab(Component::kUhxLargeRing, Cmptab::kRingShellDiameter), 77.0f);
    EXPECT_EQ(s.conejn(115), 0.0f);
    EXPECT_EQ(s.conejn(116), 0.0f);
  }
  // A new run keeps its own first values.
  test::ReportFixture fx;
  EngineState& s = fx.state();
  s.cmptab(Component::kUhxLargeRing, Cmptab::kRingBarWidth) = 5.0f;
  UHXSWAP();
  s.cmptab(Component::kUhxLargeRing, Cmptab::kRingBarWidth) = 6.0f;
  UHXSWAP();
  EXPECT_EQ(s.cmptab(Component::kUhxLargeRing, Cmptab::kRingBarWidth), 5.0f);
}

}  // namespace
}  // namespace durno
