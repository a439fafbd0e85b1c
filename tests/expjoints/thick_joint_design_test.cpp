// The thick expansion joint design called as the fixed-tubesheet calculation calls it, for
// case index 2 and then 4. The worked joint: shell Dso 24, ts 0.375 in; joint t 0.5 entered,
// knuckle and straight-length entries 0, lc entry 0, tc 0.5 entered; overall length 120,
// one joint, Do not entered; S = Sc = 20 000 psi and Es = Ej = Ec = 28.3e6 psi entered; joint
// type 1; P 150, Pt 200, Wd 50, Wp 30, Wr 20 psi. Materials 5 (joint), 6 (outer cylinder) and
// 7 (shell) are SA-516 70 plate: S 20 000 psi, Sy 38 000 psi, E 28.3e6 psi, group 1, nu 0.3.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "expjoints/expansion_joints.hpp"
#include "expjoints/thick_joint_record.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/exjcom.hpp"
#include "frame/layout/exjdia.hpp"
#include "frame/layout/exjsum.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "report/message_catalogue.hpp"
#include "shells/component_record.hpp"
#include "shells/mawp_table.hpp"
#include "test_support.hpp"
#include "thick_joint_call.hpp"

namespace durno {
namespace {

namespace TJ = ThickJoint;

using test::kJointMaterial;
using test::kOuterMaterial;
using test::kShellMaterial;
using Call = test::ThickJointCall;

void expectNear(double actual, double expected, double relative = 2e-4) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * relative + 1e-6) << "expected " << expected;
}

void prepareJob(EngineState& st, test::MaterialFake& mats, const test::TempDir& dir) {
  test::prepareThickJointJob(st, mats, dir);
}

class ThickJointDesignTest : public ::testing::Test {
 protected:
  void SetUp() override { prepareJob(st, mats, dir); }

  Real rec(std::size_t w) const { return st.prtrec(w); }
  Real& cmp(I64 component, I64 column) { return st.cmptab(component, column); }
  // Slot 118 or 119 read back into PRTREC.
  I64 readBack(I64 slot) {
    I64 status = -1;
    DSKIO(1, 0, 6, slot, status);
    return status;
  }

  test::TempDir dir;
  ScopedEngineState scoped;
  EngineState& st = engine();
  test::MaterialFake mats;
  test::QuietHost host;
  Call call;
};

// Every word the record leaves unwritten.
bool neverWritten(std::size_t w) {
  return w == 94 || w == 95 || w == 208 || w == 209 || (w >= 367 && w <= 416) || (w >= 497 && w <= 500) || w >= 530;
}

TEST_F(ThickJointDesignTest, WorkedJointAsBuilt) {
  st.jobctl(Jobctl::kThickJointMultiplierLow) = 0.0f;
  st.jobctl(Jobctl::kThickJointMultiplierHigh) = 0.0f;
  mats.onCall = [](const test::PropCall& asked, Real&) {
    EXPECT_EQ(asked.component, 117.0f) << "PROP code " << asked.code;
  };
  call.run(2);

  // Progress line: the text with its two blanks, the component as F5.0, line code 2; the
  // component is 117 during the call and the caller's afterwards.
  ASSERT_FALSE(host.host.progressLines.empty());
  EXPECT_EQ(host.host.progressLines.front().substr(0, 61),
            "2  EXJDES_New - TEMA type expansion  joint - component:  117.");
  EXPECT_EQ(st.jobctl(Jobctl::kComponentNumber), 11.0f);
  EXPECT_FALSE(mats.calls.empty());

  // Geometry: ri = ro = 3t = 1.5, li = lo = lc = u = 1; Do = 24 + 2(0.5) + 2(1.5 + 1.5) + 2 = 33;
  // Lj = 2(1 + 1.5 + 0.5 + 1.5 + 1 + 1) = 13; Ls = (120 - 13)/2 = 53.5.
  EXPECT_FLOAT_EQ(rec(TJ::kInnerKnuckleRadius), 1.5f);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterKnuckleRadius), 1.5f);
  EXPECT_FLOAT_EQ(rec(TJ::kInnerFlueLength), 1.0f);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterFlangeLength), 1.0f);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterShellHalfLength), 1.0f);
  EXPECT_FLOAT_EQ(rec(TJ::kJointOutsideDiameter), 33.0f);
  EXPECT_FLOAT_EQ(rec(TJ::kShellHalfLength), 53.5f);
  EXPECT_FLOAT_EQ(call.Lj, 13.0f);
  EXPECT_FLOAT_EQ(rec(TJ::kFatigueFactor), 1.0f);  // K = 1 for type 1
  EXPECT_FLOAT_EQ(call.cycles, 2000.0f);           // required cycles written back
  EXPECT_FLOAT_EQ(rec(TJ::kJointRequiredCycles), 2000.0f);
  EXPECT_FLOAT_EQ(call.li, 0.0f);                  // straight-length entries stay as entered
  EXPECT_FLOAT_EQ(call.lo, 0.0f);

  // Outer cylinder: K_CYLNDR keeps the entered 0.5 in; its required thickness (slot 117) is
  // P Ro / (S E + 0.4 P) = 150 x 16.5 / (20 000 x 1.0 + 60) = 0.12338 in, well below.
  EXPECT_FLOAT_EQ(cmp(117, Cmptab::kThickness), 0.5f);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterShellThickness), 0.5f);
  EXPECT_FLOAT_EQ(cmp(117, Cmptab::kJointCylinderLength), 2.0f);  // 2 lc
  ASSERT_EQ(readBack(117), 0);
  const Real required = st.prtrec(rec::kRequiredWithAllowances);
  expectNear(required, 0.123380);
  ASSERT_EQ(readBack(118), 0);

  // Spring rate (worked in the analysis test): Kf = |6.283 a Dp F / (k1 h1 + k2 h2 + h3)| =
  // 2 890 237 lbf/in, Kj = Kf / 2 = 1 445 119; F = 1.428596 x 1.580 = 2.257182.
  expectNear(call.k2, 1445119, 5e-4);
  expectNear(rec(TJ::kJointSpringRate), 1445119, 5e-4);
  expectNear(cmp(117, Cmptab::kThickJointAsBuiltFactor), 2.257182);
  EXPECT_EQ(call.k4, 0.0f);

  // Allowables with both multipliers 0: A0 = SPS = max(3 x 20 000, 0) = 60 000 for load cases
  // 1, 5, 6, 7 and 1.5 S = 30 000 for 2-4. Cases 3 (-48 111 at a) and 4 (71 982 at b) exceed
  // 30 000: element 2 of the flags is 1.
  for (std::size_t i = 1; i <= 7; ++i)
    for (std::size_t k = 1; k <= 3; ++k)
      EXPECT_FLOAT_EQ(rec(TJ::plateAllowableStress(k, i)), (i >= 2 && i <= 4) ? 30000.0f : 60000.0f) << k << i;
  expectNear(rec(TJ::plateStress(1, 3)), -48111.1, 5e-4);
  expectNear(rec(TJ::plateStress(2, 4)), 71982.4, 5e-4);
  expectNear(rec(TJ::kMaxPlateStress), 71982.4, 5e-4);
  EXPECT_FLOAT_EQ(rec(TJ::kCylAllowableStress), 60000.0f);  // 3 Sc
  EXPECT_FLOAT_EQ(rec(TJ::kJointAllowableStress), 20000.0f);
  EXPECT_EQ(call.flags2, (std::array<I64, 6>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(call.flags4, (std::array<I64, 6>{}));
  // One pass: the entered tc allows no second.
  int analyses = 0;
  for (const std::string& l : host.host.progressLines) analyses += l.find("K_EXJANA") != std::string::npos;
  EXPECT_EQ(analyses, 1);

  // Fatigue, group 1: N = 12.26 exp((ln(K S 3.0e7 / 28.3e6) - 15.18)^2 / 2.317).
  //  plate 71 982.4: x = 76 307, ln x = 11.24255, (-3.93745)^2 / 2.317 = 6.6912, N = 9874;
  //  the inner and outer junction stresses give 11 161 and 8504, the smallest governs.
  expectNear(rec(TJ::kPlateCycles), 9874, 1e-3);
  expectNear(rec(TJ::kInnerJunctionCycles), 11161, 1e-3);
  expectNear(rec(TJ::kOuterJunctionCycles), 8504, 1e-3);
  expectNear(rec(TJ::kAllowableCycles), 8504, 1e-3);
  expectNear(rec(TJ::kMaxStress), 75235.4, 5e-4);
  EXPECT_FLOAT_EQ(rec(TJ::kCyclesLowClass), rec(TJ::kOuterJunctionCycles));  // the last evaluation
  EXPECT_EQ(rec(TJ::kCyclesHighClass), 0.0f);

  // Outputs: Do - 2 tc = 32.0 both ways; radial height (32.0 - 23.25)/2.
  EXPECT_FLOAT_EQ(call.id, 32.0f);
  EXPECT_FLOAT_EQ(call.idCorroded, 32.0f);
  EXPECT_FLOAT_EQ(call.height, 4.375f);
  EXPECT_FLOAT_EQ(exjdia()(Exjdia::kCorrodedShellInsideDiameter), 23.25f);
  EXPECT_FLOAT_EQ(exjdia()(Exjdia::kShellInsideDiameter), 23.25f);
  EXPECT_FLOAT_EQ(exjdia()(Exjdia::kOuterInsideDiameter), 32.0f);
  EXPECT_EQ(exjdia()(Exjdia::kOuterInsideDiameterCorroded), 0.0f);  // the corroded call writes it

  // CMPTAB: radii and straight lengths of 115 and 116, t and tc of 117, and the length of
  // component 120: 2(ro + ri + li + lo + tc) + 2 lc = 2(5.5) + 2 = 13.
  EXPECT_FLOAT_EQ(cmp(115, Cmptab::kThickJointKnuckleRadius), 1.5f);
  EXPECT_FLOAT_EQ(cmp(116, Cmptab::kThickJointKnuckleRadius), 1.5f);
  EXPECT_FLOAT_EQ(cmp(115, Cmptab::kThickJointStraightLength), 1.0f);
  EXPECT_FLOAT_EQ(cmp(116, Cmptab::kThickJointStraightLength), 1.0f);
  EXPECT_FLOAT_EQ(cmp(117, Cmptab::kThickJointThickness), 0.5f);
  EXPECT_FLOAT_EQ(cmp(117, Cmptab::kThickJointOuterThickness), 0.5f);
  EXPECT_FLOAT_EQ(cmp(120, Cmptab::kThickJointLength), 13.0f);

  // MAWP of component 117: T, S and the ambient 70 F with its allowable.
  EXPECT_FLOAT_EQ(MAWPTB().columns[0](117), 300.0f);
  EXPECT_FLOAT_EQ(MAWPTB().columns[1](117), 20000.0f);
  EXPECT_FLOAT_EQ(MAWPTB().columns[3](117), 70.0f);
  EXPECT_FLOAT_EQ(MAWPTB().columns[4](117), 20000.0f);
}

TEST_F(ThickJointDesignTest, BothCaseIndexesSaveSixSubRecordsEach) {
  call.both();
  EXPECT_FLOAT_EQ(exjdia()(Exjdia::kOuterInsideDiameterCorroded), 32.0f);
  EXPECT_FLOAT_EQ(call.height, 4.375f);
  for (const I64 slot : {I64{118}, I64{119}}) {
    SCOPED_TRACE(slot);
    st.prtrec.clear();
    ASSERT_EQ(readBack(slot), 0);
    expectNear(rec(TJ::kSpringRateFactor), 2.257182, 2e-3);  // sub-record 6 came back
    for (std::size_t w = 1; w <= 600; ++w) {
      EXPECT_TRUE(std::isfinite(rec(w))) << w;
      if (neverWritten(w)) {
        EXPECT_EQ(rec(w), 0.0f) << w;
      }
    }
    EXPECT_FLOAT_EQ(rec(TJ::kJointOutsideDiameter), 33.0f);
    EXPECT_GT(rec(TJ::kJointSpringRate), 0.0f);
  }
  // No allowance: the corroded analysis is the as-built one.
  expectNear(call.k4, call.k2, 1e-6);
}

TEST_F(ThickJointDesignTest, CorrodedCallAnalysesTheCorrodedJointAndRecordsItAsBuilt) {
  call.B = call.C = call.D = 0.0625f;
  cmp(130, Cmptab::kJointCylinderCorrosionAllowance) = 0.0625f;  // the outer cylinder's allowance
  call.run(2);
  const Real asBuiltRate = call.k2;
  call.run(4);
  // t4 = 0.5 - 0.0625, tc4 = 0.5 - 0.0625, ts4 = 0.375 - 0.0625, ro4 = 1.5 + 0.0625.
  EXPECT_FLOAT_EQ(cmp(130, Cmptab::kThickJointCorrodedThickness), 0.4375f);
  EXPECT_FLOAT_EQ(cmp(130, Cmptab::kThickJointCorrodedOuterThickness), 0.4375f);
  // The analysis saw them: t1 = t4 (inner knuckle), Di = 24 - 2(0.3125) = 23.375,
  // a = (23.375 + 0.4375)/2 = 11.90625, b = (33 - 0.4375)/2 = 16.28125, eo = 1 + 1.5625 + 0.21875.
  EXPECT_FLOAT_EQ(rec(TJ::kInnerElementThickness), 0.4375f);
  EXPECT_FLOAT_EQ(rec(TJ::kInnerMeanRadius), 11.90625f);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterMeanRadius), 16.28125f);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterKnuckleExtent), 2.78125f);
  // The record keeps t, tc and ro as built; the shell thickness stays corroded.
  ASSERT_EQ(readBack(119), 0);
  EXPECT_FLOAT_EQ(rec(TJ::kJointThickness), 0.5f);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterShellThickness), 0.5f);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterKnuckleRadius), 1.5f);
  EXPECT_FLOAT_EQ(rec(TJ::kShellThickness), 0.3125f);
  EXPECT_FLOAT_EQ(rec(TJ::kJointCorrosion), 0.0625f);
  // Do - 2 tc = 32.0, Do - 2 tc4 = 32.125; Dso - 2(ts - B) = 23.375; (32.125 - 23.375)/2.
  EXPECT_FLOAT_EQ(rec(TJ::kOuterShellInsideDiameter), 32.0f);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterShellInsideDiameterCorroded), 32.125f);
  EXPECT_FLOAT_EQ(exjdia()(Exjdia::kCorrodedShellInsideDiameter), 23.375f);
  EXPECT_FLOAT_EQ(exjdia()(Exjdia::kShellInsideDiameter), 23.25f);
  EXPECT_FLOAT_EQ(exjdia()(Exjdia::kOuterInsideDiameter), 32.0f);
  EXPECT_FLOAT_EQ(exjdia()(Exjdia::kOuterInsideDiameterCorroded), 32.125f);
  EXPECT_FLOAT_EQ(call.height, 4.375f);
  EXPECT_FLOAT_EQ(call.id, 32.0f);
  EXPECT_FLOAT_EQ(call.idCorroded, 32.125f);
  // A thinner joint is softer; its factor goes to column 16, the as-built one stays in 17.
  EXPECT_GT(call.k4, 0.0f);
  EXPECT_LT(call.k4, asBuiltRate);
  EXPECT_FLOAT_EQ(call.k2, asBuiltRate);
  EXPECT_GT(cmp(117, Cmptab::kThickJointCorrodedFactor), 1.0f);
  expectNear(cmp(117, Cmptab::kThickJointAsBuiltFactor), 2.257182);
  EXPECT_EQ(call.flags4[1], 1);  // the thinner plate is overstressed too
  EXPECT_EQ(call.flags2, (std::array<I64, 6>{}));  // each call starts with both arrays clear
  // The as-built record is untouched by the corroded call.
  ASSERT_EQ(readBack(118), 0);
  EXPECT_FLOAT_EQ(rec(TJ::kShellThickness), 0.375f);
  EXPECT_FLOAT_EQ(rec(TJ::kInnerElementThickness), 0.5f);
}

TEST_F(ThickJointDesignTest, ExternalAnalysisInputsAndTheSummary) {
  st.inpval(Inpval::kExternalJointOption) = 2.0f;
  exjcom().listMode = 1;
  exjcom().integerSwitch = 5;
  call.run(2);
  const ExjcomInputs& in = exjcom();
  const struct { std::size_t input; double value; } asBuilt[] = {
      {1, 23.25}, {2, 1.5}, {3, 1.5}, {4, 32.0}, {5, 0.5}, {6, 1.0}, {7, 53.5}, {8, 28.3e6}, {9, 0.3}, {10, 0.5},
      {11, 0.375}, {12, 1.0}, {13, 1.0}, {16, 150.0}, {21, 0.0}};
  for (const auto& e : asBuilt) EXPECT_NEAR(in.real[e.input], e.value, 1e-6 * std::fabs(e.value) + 1e-9) << e.input;
  EXPECT_EQ(in.integerSwitch, 0);
  EXPECT_EQ(in.listMode, 0);

  // The corroded call leaves inputs 1, 3, 4, 5, 10, 11 as the as-built call set them, and sets
  // input 21 to C. The corroded Ls of a corroded call is the same joint's.
  call.B = call.C = call.D = 0.0625f;
  exjcom().listMode = 1;
  exjcom().real[Exjcom::kShellInsideDiameter] = -1.0;
  call.run(4);
  EXPECT_EQ(in.real[Exjcom::kShellInsideDiameter], -1.0);
  EXPECT_NEAR(in.real[Exjcom::kOuterInsideDiameter], 32.0, 1e-6);
  EXPECT_NEAR(in.real[Exjcom::kCorrosionAllowance], 0.0625, 1e-9);
  EXPECT_NEAR(in.real[Exjcom::kShellHalfLength], 53.5, 1e-6);
  EXPECT_EQ(in.listMode, 0);

  // The summary: C, S and the stress-range limit max(3 S, L) = 60 000 that the external
  // analysis check reads, with the joint as built.
  const ThickJointSummary& sum = exjsum();
  EXPECT_FLOAT_EQ(sum.jointCorrosion, 0.0625f);
  EXPECT_FLOAT_EQ(sum.allowableStress, 20000.0f);
  EXPECT_FLOAT_EQ(sum.stressRangeLimit, 60000.0f);
  EXPECT_FLOAT_EQ(sum.outerInsideDiameter, 32.0f);
  EXPECT_FLOAT_EQ(sum.shellModulus, 28.3e6f);
  EXPECT_FLOAT_EQ(sum.poissonRatio, 0.3f);
  EXPECT_EQ(sum.jointMaterial, 5);
  EXPECT_FLOAT_EQ(sum.designTemperature, 300.0f);
  EXPECT_FLOAT_EQ(sum.designPressure, 150.0f);
  EXPECT_FLOAT_EQ(sum.jointThickness, 0.5f);
  EXPECT_FLOAT_EQ(sum.outerThickness, 0.5f);
  EXPECT_FLOAT_EQ(sum.shellThickness, 0.375f);
  EXPECT_FLOAT_EQ(sum.innerKnuckleRadius, 1.5f);
  EXPECT_FLOAT_EQ(sum.outerKnuckleRadius, 1.5f);
  EXPECT_FLOAT_EQ(sum.innerStraightLength, 1.0f);
  EXPECT_FLOAT_EQ(sum.outerStraightLength, 1.0f);
  EXPECT_FLOAT_EQ(sum.outerHalfLength, 1.0f);
  EXPECT_FLOAT_EQ(sum.shellHalfLength, 53.5f);
  EXPECT_FLOAT_EQ(sum.shellInsideDiameter, 23.25f);

  // Without the external analysis option input 19 is left alone.
  st.inpval(Inpval::kExternalJointOption) = 1.0f;
  exjcom().listMode = 1;
  call.run(2);
  EXPECT_EQ(in.listMode, 1);
}

TEST_F(ThickJointDesignTest, OutsideDiameterLimitAndShortShell) {
  // The caller keeps the entered diameter in column 18 and passes it (or 0) as argument 8.
  // Entered 30 in both: Dmin = 24 + 1 + 6 = 31 (no allowance with an entered diameter) is
  // above it: warning 29 with (30, 31). Column 18 alone: Dmin = 33 with the 2 in allowance.
  // Entered 36: above Dmin, used unchanged without warning.
  const struct { Real limit, entered, expected; bool warned; } cases[] = {
      {30, 30, 31, true}, {30, 0, 33, true}, {36, 36, 36, false}, {0, 0, 33, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entered);
    test::TempDir localDir;
    ScopedEngineState fresh;
    test::MaterialFake local;
    prepareJob(engine(), local, localDir);
    Call one;
    one.od = c.entered;
    engine().cmptab(Component::kExpansionJoint, Cmptab::kThickJointDiameterLimit) = c.limit;
    one.run(2);
    EXPECT_FLOAT_EQ(engine().prtrec(TJ::kJointOutsideDiameter), c.expected);
    const auto m29 = test::raisedOf(msg::kJointDiameterAboveLimit.number);
    ASSERT_EQ(m29.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(m29[0].kind, kWarning);
      EXPECT_EQ(m29[0].component, 117);
      EXPECT_FLOAT_EQ(m29[0].first, c.limit);
      EXPECT_FLOAT_EQ(m29[0].second, c.expected);
    }
  }

  // Overall length 10 < n Lj = 13: Ls = u = 1 in and warning 95 without values.
  call.length = 10;
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kShellHalfLength), 1.0f);
  const auto m95 = test::raisedOf(msg::kJointsDoNotFitShell.number);
  ASSERT_EQ(m95.size(), 1u);
  EXPECT_EQ(m95[0].kind, kWarning);
  EXPECT_EQ(m95[0].component, 117);
  EXPECT_EQ(m95[0].first, 0.0f);
}

int progressCount(const test::QuietHost& host, const std::string& routine) {
  int n = 0;
  for (const std::string& l : host.host.progressLines) n += l.find(routine) != std::string::npos;
  return n;
}

TEST_F(ThickJointDesignTest, DefaultedThicknessGrowsWithTheDiameterAndStillFlagsItsChecks) {
  // t 0: td = 0.125 gives Do = 24 + 0.25 + 2(0.375 + 0.375) + 2 = 27.75 > 18, so td = 0.1875,
  // ri = ro = 0.5625 and Do = 24 + 0.375 + 2.25 + 2 = 28.625, below 30: it holds.
  call.t = 0;
  call.cycles = 1.0e6f;
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kJointThickness), 0.1875f);
  EXPECT_FLOAT_EQ(rec(TJ::kInnerKnuckleRadius), 0.5625f);
  EXPECT_FLOAT_EQ(rec(TJ::kJointOutsideDiameter), 28.625f);
  // The thin plate is overstressed and short of a million cycles: the flags say so although
  // the thickness was not entered.
  EXPECT_GT(rec(TJ::kMaxPlateStress), 30000.0f);
  EXPECT_LT(rec(TJ::kAllowableCycles), 1.0e6f);
  EXPECT_EQ(call.flags2, (std::array<I64, 6>{0, 1, 1, 0, 0, 0}));
  // The allowance counts in the default: 0.1875 + 0.0625.
  call.C = 0.0625f;
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kJointThickness), 0.25f);
}

TEST_F(ThickJointDesignTest, ShortFatigueLifeFlagsTheJointAndKeepsTheRecord) {
  call.cycles = 10000;  // above the 8504 cycles of the worked joint
  call.run(2);
  EXPECT_EQ(call.flags2[2], 1);
  EXPECT_FLOAT_EQ(call.cycles, 10000.0f);
  ASSERT_EQ(readBack(118), 0);
  expectNear(rec(TJ::kAllowableCycles), 8504, 1e-3);
  EXPECT_FLOAT_EQ(rec(TJ::kJointRequiredCycles), 10000.0f);
  // An entered fatigue strength factor is used: K = 2 doubles x, so the count drops.
  call.K = 2;
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kFatigueFactor), 2.0f);
  EXPECT_LT(rec(TJ::kAllowableCycles), 8504.0f);
}

TEST_F(ThickJointDesignTest, WithoutOuterCylinderOnePassAndNoOuterValues) {
  // Four ways to a joint without outer cylinder: item 150 = 1, the mode word 4, a negative
  // half-length entry, a negative thickness entry.
  const struct { const char* what; Real item150, mode, lc, tc; } ways[] = {
      {"item 150", 1, 0, 0, 0.5f}, {"mode word", 0, 4, 0, 0.5f}, {"lc entry", 0, 0, -1, 0.5f}, {"tc entry", 0, 0, 0, -1}};
  for (const auto& w : ways) {
    SCOPED_TRACE(w.what);
    test::TempDir localDir;
    ScopedEngineState fresh;
    test::MaterialFake local;
    test::QuietHost quiet;
    prepareJob(engine(), local, localDir);
    EngineState& s = engine();
    s.inpval(Inpval::kJointWithoutOuterCylinder) = w.item150;
    s.cmptab(Component::kJobCodes, Cmptab::kThickJointModeWord) = w.mode;
    Call one;
    one.lc = w.lc;
    one.tc = w.tc;
    one.run(2);
    EXPECT_EQ(progressCount(quiet, "K_CYLNDR"), 0);
    EXPECT_EQ(progressCount(quiet, "K_EXJANA"), 1);
    EXPECT_EQ(one.Ec, 0.0f);  // argument 19 set to 0
    EXPECT_EQ(s.prtrec(TJ::kOuterShellThickness), 0.0f);
    EXPECT_EQ(s.prtrec(TJ::kOuterShellHalfLength), 0.0f);
    EXPECT_EQ(s.prtrec(TJ::kOuterShellModulus), 0.0f);
    EXPECT_EQ(s.prtrec(TJ::kOuterJunctionCycles), 0.0f);
    EXPECT_EQ(s.cmptab(Component::kExpansionJoint, Cmptab::kJointCylinderLength), 0.0f);
    // The outer knuckle closes the joint: Do - 2 t = 33 - 1 = 32; Lj = 2(1 + 1.5 + 0.5 + 1.5 + 1).
    EXPECT_FLOAT_EQ(one.id, 32.0f);
    EXPECT_FLOAT_EQ(one.Lj, 11.0f);
    EXPECT_GT(one.k2, 0.0f);
    for (std::size_t k = 1; k <= 600; ++k) ASSERT_TRUE(std::isfinite(s.prtrec(k))) << k;
  }
}

TEST_F(ThickJointDesignTest, JointWithNothingToCloseItIsRefused) {
  // Types 8 and 9 have no outer knuckle; without the outer cylinder no element closes the
  // joint. The record keeps the geometry with zero stresses and a zero spring rate, and the
  // check fails.
  st.inpval(Inpval::kJointWithoutOuterCylinder) = 1.0f;
  for (const Real type : {8.0f, 9.0f}) {
    SCOPED_TRACE(type);
    host.host.progressLines.clear();
    st.traceLog.clear();
    call.type = type;
    call.k2 = -1;
    call.run(2);
    EXPECT_EQ(progressCount(host, "K_EXJANA"), 0);
    EXPECT_EQ(call.flags2, (std::array<I64, 6>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(call.k2, 0.0f);
    bool traced = false;
    for (const std::string& l : st.traceLog) traced |= l.find("joint type " + std::to_string(static_cast<int>(type))) != std::string::npos;
    EXPECT_TRUE(traced);
    ASSERT_EQ(readBack(118), 0);
    // Type 8: Do = 24 + 1 + 2(1.5) + 2 = 30; type 9: 24 + 1 + 2 = 27.
    EXPECT_FLOAT_EQ(rec(TJ::kJointOutsideDiameter), type == 8.0f ? 30.0f : 27.0f);
    EXPECT_EQ(rec(TJ::kOuterKnuckleRadius), 0.0f);
    EXPECT_FLOAT_EQ(rec(TJ::kJointThickness), 0.5f);
    EXPECT_EQ(rec(TJ::kJointSpringRate), 0.0f);
    for (std::size_t i = 1; i <= 7; ++i) EXPECT_EQ(rec(TJ::plateStress(2, i)), 0.0f);
    for (std::size_t k = 1; k <= 600; ++k) ASSERT_TRUE(std::isfinite(rec(k))) << k;
    // Do - 2 t without outer cylinder: the diameter handed back stays a number.
    EXPECT_FLOAT_EQ(call.id, rec(TJ::kJointOutsideDiameter) - 1.0f);
  }
}

TEST_F(ThickJointDesignTest, KnuckleEntriesAndJointTypes) {
  struct Case {
    const char* what;
    Real type, ri, li;
    Real expectRi, expectLi, expectRo, expectLo, expectDo, expectK;
  };
  // Do = 24 + 2t + 2(ri + ro) + 2; K = 1 for type 1, 4 for the others.
  const Case cases[] = {
      {"inner knuckle -1", 1, -1, 0, 0, 0, 1.5f, 1, 30, 1},   // 24 + 1 + 3 + 2
      {"entered radius 2", 1, 2, 1.25f, 2, 1.25f, 1.5f, 1, 34, 1},  // 24 + 1 + 7 + 2
      {"type 2", 2, 0, 0, 0, 0, 1.5f, 1, 30, 4},
      {"type 8", 8, 0, 0, 1.5f, 1, 0, 0, 30, 4},
      {"type 9", 9, 0, 0, 0, 0, 0, 0, 27, 4},                 // Dso + 2t + the allowance
      {"type 5 as type 1", 5, 0, 0, 1.5f, 1, 1.5f, 1, 33, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Call one;
    one.type = c.type;
    one.ri = c.ri;
    one.li = c.li;
    one.run(2);
    EXPECT_FLOAT_EQ(rec(TJ::kInnerKnuckleRadius), c.expectRi);
    EXPECT_FLOAT_EQ(rec(TJ::kInnerFlueLength), c.expectLi);
    EXPECT_FLOAT_EQ(rec(TJ::kOuterKnuckleRadius), c.expectRo);
    EXPECT_FLOAT_EQ(rec(TJ::kOuterFlangeLength), c.expectLo);
    EXPECT_FLOAT_EQ(rec(TJ::kJointOutsideDiameter), c.expectDo);
    EXPECT_FLOAT_EQ(rec(TJ::kFatigueFactor), c.expectK);
    EXPECT_FLOAT_EQ(one.Lj, 2.0f * (c.expectLi + c.expectRi + 0.5f + c.expectRo + c.expectLo + 1.0f));
    if (c.ri == -1.0f) {
      EXPECT_EQ(one.li, -1.0f);  // argument 13 follows the knuckle entry
    }
    EXPECT_GT(one.k2, 0.0f);
  }
}

TEST_F(ThickJointDesignTest, MetricDefaultsRoundToWholeMillimetres) {
  // Metric job, no outer cylinder: td = 0.125 x 25.4 = 3.175 -> 4 mm; Do = 609.6 + 8 + 4(12)
  // + 50 = 715.6 > 18 u = 457.2, so td = 4.7625 -> 5 mm, ri = ro = 15, Do = 609.6 + 10 + 60 +
  // 50 = 729.6 (below 30 u = 762). li = lo = 25.4 truncated to 25 mm. Ambient 70 F = 21.11 C.
  st.jobctl(Jobctl::kUnitSystem) = 3.0f;
  st.jobctl(Jobctl::kLengthFactor) = 25.4f;
  st.jobctl(Jobctl::kThicknessIncrement) = 1.0f;
  st.jobctl(Jobctl::kDimensionIncrement) = 3.0f;
  st.jobctl(Jobctl::kTwoInchDimension) = 50.0f;
  st.inpval(Inpval::kJointWithoutOuterCylinder) = 1.0f;
  call.Dso = 609.6f;
  call.ts = 9.525f;
  call.t = 0;
  call.tc = 0;
  call.length = 3048;
  call.Es = call.Ej = call.Ec = 0.0199f;  // 10^6 kgf/mm2
  call.S = call.Sc = 14.06f;
  call.P = 1.05f;
  call.Pt = 1.4f;
  call.wd2 = 0.35f, call.wp2 = 0.21f, call.wr2 = 0.14f;
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kJointThickness), 5.0f);
  EXPECT_FLOAT_EQ(rec(TJ::kInnerKnuckleRadius), 15.0f);
  EXPECT_FLOAT_EQ(rec(TJ::kInnerFlueLength), 25.0f);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterFlangeLength), 25.0f);
  EXPECT_NEAR(rec(TJ::kJointOutsideDiameter), 729.6f, 1e-3);
  EXPECT_NEAR(MAWPTB().columns[3](117), 21.111f, 1e-3);
  // The shell modulus item is in 10^3 stress units in metric jobs.
  st.inpval(Inpval::kJointShellModulus) = 20.0f;
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kShellModulus), 20000.0f);
  EXPECT_NEAR(exjcom().real[Exjcom::kShellModulus], 20000.0, 1e-3);
}

TEST_F(ThickJointDesignTest, DesignedOuterCylinderOverstressedGetsOneSecondPass) {
  // tc not entered: the cylinder design gives 1/8 in for its 0.1234 in. Cylinder stress
  // factors of 0.1 (allowables 0.1 S = 2000 psi) overstress it, and one second pass runs with
  // tc = min(0.125, max(ts, Tcyl, t)) raised to t = 0.5. CALCWORK words 1-500 come back as
  // they were.
  call.tc = 0;
  for (I64 column : {24, 25, 26}) cmp(117, column) = 0.1f;
  for (std::size_t k = 1; k <= 600; ++k) st.calcwork(k) = static_cast<Real>(k) * 0.5f;
  call.run(2);
  for (std::size_t k = 1; k <= 500; ++k) ASSERT_EQ(st.calcwork(k), static_cast<Real>(k) * 0.5f) << k;
  EXPECT_EQ(progressCount(host, "K_EXJANA"), 2);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterShellThickness), 0.5f);
  EXPECT_FLOAT_EQ(cmp(117, Cmptab::kThickness), 0.5f);
  EXPECT_FLOAT_EQ(cmp(117, Cmptab::kThickJointOuterThickness), 0.5f);
  EXPECT_FLOAT_EQ(call.id, 32.0f);
  // The corroded call never takes a second pass.
  host.host.progressLines.clear();
  cmp(117, Cmptab::kThickness) = 0;
  call.run(4);
  EXPECT_EQ(progressCount(host, "K_EXJANA"), 1);
}

TEST_F(ThickJointDesignTest, OuterCylinderThicknessRules) {
  // A designed plate cylinder (class 51, above 50) thinner than 1/8 in + D takes the second
  // rounding increment + D: at 30 psi UG-27 asks 30 x 16.5 / (20 000 + 12) = 0.0247 in, and
  // 1/8 + 0 rounded up to 1/16 gives 0.125.
  st.jobctl(Jobctl::kDesignPressureShellSide) = 30.0f;
  call.tc = 0;
  call.P = 30;
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterShellThickness), 0.125f);
  EXPECT_FLOAT_EQ(cmp(117, Cmptab::kThickness), 0.125f);
  // An entered thickness below t is raised to t.
  cmp(117, Cmptab::kThickness) = 0;
  call.tc = 0.25f;
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterShellThickness), 0.5f);
  EXPECT_FLOAT_EQ(cmp(117, Cmptab::kThickness), 0.5f);
  // With item 1391 the cylinder is checked at that thickness and column 4 keeps what it was
  // given; the joint takes it raised to at least t.
  cmp(117, Cmptab::kThickness) = 0;
  call.tc = 0;
  st.inpval(Inpval::kJointShellThickness) = 0.3125f;
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterShellThickness), 0.5f);
  EXPECT_FLOAT_EQ(cmp(117, Cmptab::kThickness), 0.5f);
  cmp(117, Cmptab::kThickness) = 0.625f;
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterShellThickness), 0.625f);
  EXPECT_FLOAT_EQ(call.id, 33.0f - 1.25f);
}

TEST_F(ThickJointDesignTest, AllowablesFromMultipliersFactorsAndMaterialNotes) {
  auto plate = [&](std::size_t i) { return rec(TJ::plateAllowableStress(1, i)); };
  // Multipliers: group 1 takes label 118: A0 = 2.5 x 20 000 = 50 000, Ac = 2.5 Sc = 50 000.
  st.jobctl(Jobctl::kThickJointMultiplierLow) = 2.5f;
  st.jobctl(Jobctl::kThickJointMultiplierHigh) = 3.0f;
  call.run(2);
  EXPECT_FLOAT_EQ(plate(1), 50000.0f);
  EXPECT_FLOAT_EQ(plate(2), 30000.0f);
  EXPECT_FLOAT_EQ(rec(TJ::kCylAllowableStress), 50000.0f);
  EXPECT_FLOAT_EQ(rec(TJ::kStressMultiplierLow), 2.5f);
  EXPECT_FLOAT_EQ(rec(TJ::kStressMultiplierHigh), 3.0f);
  // Group 3 takes label 119: 3.0 x 20 000.
  mats[kJointMaterial].group = 3;
  call.run(2);
  EXPECT_FLOAT_EQ(plate(5), 60000.0f);
  EXPECT_EQ(rec(TJ::kCyclesLowClass), 0.0f);  // the high-group constants now
  EXPECT_GT(rec(TJ::kCyclesHighClass), 0.0f);
  mats[kJointMaterial].group = 1;
  st.jobctl(Jobctl::kThickJointMultiplierLow) = 0.0f;

  // Stress factors of component 117: f21 S for case 2, f22 S for 3-4, f23 S for 1, 5-7; the
  // cylinder's f24-f26 likewise (the last comparison is case 7: f26 S).
  const Real f[] = {1.2f, 2.0f, 2.5f, 1.1f, 1.3f, 1.4f};
  for (I64 k = 0; k < 6; ++k) cmp(117, 21 + k) = f[k];
  call.run(2);
  EXPECT_FLOAT_EQ(plate(2), 24000.0f);
  EXPECT_FLOAT_EQ(plate(3), 40000.0f);
  EXPECT_FLOAT_EQ(plate(4), 40000.0f);
  for (std::size_t i : {1u, 5u, 6u, 7u}) EXPECT_FLOAT_EQ(plate(i), 50000.0f) << i;
  EXPECT_FLOAT_EQ(rec(TJ::kLastCylAllowable), 28000.0f);
  for (I64 k = 0; k < 6; ++k) cmp(117, 21 + k) = 0.0f;

  // Element 119 column 16 = 2: load case 3 keeps the base allowable.
  cmp(119, Cmptab::kThickJointCaseThreeRule) = 2.0f;
  call.run(2);
  EXPECT_FLOAT_EQ(plate(3), 60000.0f);
  EXPECT_FLOAT_EQ(plate(4), 30000.0f);
  cmp(119, Cmptab::kThickJointCaseThreeRule) = 0.0f;

  // A "T1" note (class 1: 700 F) with Sy / Su = 38 000 / 70 000 <= 0.7 below the limit gives
  // L = 2 Sy = 76 000 > 3 S: A0 = 76 000. A "G24" note of the outer-cylinder material (its
  // stress looked up) holds a weld factor: Sc = 20 000 / 0.85, Ac = 3 Sc = 70 588.2.
  test::FakeMaterial& joint = mats[kJointMaterial];
  joint.notes = "T1";
  joint.noteClass = 1;
  joint.tensile = 70000;
  joint.words[20] = 38000;
  test::FakeMaterial& outer = mats[kOuterMaterial];
  outer.notes = "G24";
  outer.noteClass = 1;
  call.Sc = 0;
  call.run(2);
  EXPECT_FLOAT_EQ(plate(1), 76000.0f);
  EXPECT_FLOAT_EQ(plate(2), 30000.0f);
  EXPECT_NEAR(rec(TJ::kCylAllowableStress), 70588.2f, 0.1f);
  call.both();
  EXPECT_FLOAT_EQ(exjsum().stressRangeLimit, 76000.0f);
}

TEST_F(ThickJointDesignTest, ModuliFromTheEntriesTheMaterialsAndTheShellItem) {
  mats[kJointMaterial].modulus = 27.0f;
  mats[kOuterMaterial].modulus = 26.0f;
  mats[kShellMaterial].modulus = 25.0f;
  // Entered moduli are taken as they are (units of 10^6).
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kJointModulus), 28.3e6f);
  EXPECT_FLOAT_EQ(rec(TJ::kShellModulus), 28.3e6f);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterShellModulus), 28.3e6f);
  // Not entered: from the materials.
  call.Ej = call.Ec = call.Es = 0;
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kJointModulus), 27.0e6f);
  EXPECT_FLOAT_EQ(rec(TJ::kOuterShellModulus), 26.0e6f);
  EXPECT_FLOAT_EQ(rec(TJ::kShellModulus), 25.0e6f);
  // A shell of the joint's material takes the material's modulus, not the entered one.
  call.Es = 30.0f;
  call.sm = kJointMaterial;
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kShellModulus), 27.0e6f);
  // Item 1289 overrides it: 29.5 x 10^6 psi.
  st.inpval(Inpval::kJointShellModulus) = 29.5f;
  call.run(2);
  EXPECT_FLOAT_EQ(rec(TJ::kShellModulus), 29.5e6f);
  EXPECT_DOUBLE_EQ(exjcom().real[Exjcom::kShellModulus], static_cast<double>(29.5e6f));
}

TEST_F(ThickJointDesignTest, BadEntriesGetANumberedErrorAndAFailedCheck) {
  // A case index other than 2 or 4: error 1150, nothing designed, the caller's component back.
  call.run(3);
  const auto m1150 = test::raisedOf(msg::kThickJointCaseIndex.number);
  ASSERT_EQ(m1150.size(), 1u);
  EXPECT_EQ(m1150[0].kind, kError);
  EXPECT_EQ(m1150[0].component, 117);
  EXPECT_FLOAT_EQ(m1150[0].first, 3.0f);
  EXPECT_EQ(readBack(118), 1);
  EXPECT_EQ(st.jobctl(Jobctl::kComponentNumber), 11.0f);

  struct Case {
    const char* what;
    Real Dso, ts, t, li, C, B;
    I64 caseIndex;
    const Message& error;
  };
  const Case cases[] = {
      {"no shell diameter", 0, 0.375f, 0.5f, 0, 0, 0, 2, msg::kThickJointGeometry},
      {"shell thicker than its radius", 24, 12, 0.5f, 0, 0, 0, 2, msg::kThickJointGeometry},
      {"negative joint thickness", 24, 0.375f, -0.5f, 0, 0, 0, 2, msg::kThickJointGeometry},
      {"negative straight length", 24, 0.375f, 0.5f, -2, 0, 0, 2, msg::kThickJointGeometry},
      {"negative allowance", 24, 0.375f, 0.5f, 0, -0.0625f, 0, 2, msg::kThickJointAllowance},
      {"allowance eats the joint", 24, 0.375f, 0.5f, 0, 0.5f, 0, 4, msg::kThickJointAllowance},
      {"allowance eats the shell", 24, 0.375f, 0.5f, 0, 0, 0.375f, 4, msg::kThickJointAllowance},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir localDir;
    ScopedEngineState fresh;
    test::MaterialFake local;
    test::QuietHost quiet;
    prepareJob(engine(), local, localDir);
    Call one;
    one.Dso = c.Dso;
    one.ts = c.ts;
    one.t = c.t;
    one.li = c.li;
    one.C = c.C;
    one.B = c.B;
    one.run(c.caseIndex);
    const auto raised = test::raisedOf(c.error.number);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].kind, kError);
    EXPECT_EQ(raised[0].component, 117);
    EXPECT_EQ(progressCount(quiet, "K_EXJANA"), 0);
    const std::array<I64, 6>& flags = c.caseIndex == 2 ? one.flags2 : one.flags4;
    EXPECT_EQ(flags[1], 1);
    EXPECT_EQ(c.caseIndex == 2 ? one.k2 : one.k4, 0.0f);
    I64 status = -1;
    DSKIO(1, 0, 6, c.caseIndex == 2 ? 118 : 119, status);
    EXPECT_EQ(status, 0);
    for (std::size_t k = 1; k <= 600; ++k) ASSERT_TRUE(std::isfinite(engine().prtrec(k))) << k;
    EXPECT_FLOAT_EQ(engine().prtrec(TJ::kJointThickness), c.t);  // the joint as entered, also corroded
    for (const Real v : {one.id, one.idCorroded, one.Lj, one.height}) EXPECT_TRUE(std::isfinite(v));
    for (std::size_t k = 1; k <= Exjcom::kInputs; ++k) EXPECT_TRUE(std::isfinite(exjcom().real[k])) << k;
  }
}
}  // namespace
}  // namespace durno
