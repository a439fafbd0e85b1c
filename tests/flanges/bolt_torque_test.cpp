// Bolt assembly stress and tightening torque (ASME PCC-1 Appendix O steps) against hand-worked
// values, with the per-joint entered values and the BOLTTORQ slots.
#include <gtest/gtest.h>

#include <cmath>

#include "flange_test_job.hpp"
#include "flanges/flange_services.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/inpval.hpp"

namespace durno {
namespace {

using test::close;
using test::FlangeJob;
using test::FlangeUnits;
using test::fourFigures;
namespace B = Bolttorq;

constexpr Real kPi = 3.141593f;
constexpr Real kList1Gasket = 1382;  // SgT 25,000, Sgmin-S 20,000, Sgmin-O 14,000, Sgmax 40,000 psi

// The joint of the worked example: G 26, N 0.5 (Ag 40.841 in2), 24 bolts of 1 in (Ab1 0.551,
// Abt 13.224 in2), bolt Sy 105,000 (Sbmax 0.7 Sy, Sbmin 0.4 Sy), Sfmax 2 x 36,000, P 150 psi,
// gasket inside diameter 25.5 in.
struct Joint {
  Real Sbmax = 73500, Sbmin = 42000, Sfmax = 72000;
  Real Abt = 13.224f, Ag = 40.841f, d = 1, Ab1 = 0.551f, n = 24, code = kList1Gasket, tg = 0.125f, G = 25.5f,
       P = 150;
  void run(Real joint) { K_BOLTRQ(kPi, Sbmax, Sbmin, Abt, Ag, d, Ab1, n, joint, code, Sfmax, tg, G, P); }
};

TEST(BoltAssembly, WorkedJointSelectsTheFlangeLimitAndPassesEveryCheck) {
  FlangeJob job;
  Joint j;
  j.run(17);
  const BoltTorqueRecord& r = bolttorq();
  // SbT = 25,000 x 40.841 / 13.224 = 77,210; min(77,210, 73,500) = 73,500; max(., 42,000) =
  // 73,500; min(., 72,000) = 72,000.
  EXPECT_TRUE(fourFigures(r(B::kTargetBoltStress, 1), 77210.0));
  EXPECT_FLOAT_EQ(r(B::kAfterMaximum, 1), 73500);
  EXPECT_FLOAT_EQ(r(B::kAfterMinimum, 1), 73500);
  EXPECT_FLOAT_EQ(r(B::kAfterFlangeLimit, 1), 72000);
  EXPECT_FLOAT_EQ(r(B::kSelectedBoltStress, 1), 72000);
  // Torque = 72,000 x 0.2 x 0.551 x 1 / 12 = 661.2 ft-lb.
  EXPECT_TRUE(fourFigures(r(B::kTorque, 1), 661.2));
  // Checks: 20,000 x 40.841 / 13.224 = 61,768; (14,000 x 40.841 + pi/4 x 150 x 25.5^2) /
  // (0.7 x 13.224) = 70,044; 40,000 x 40.841 / 13.224 = 123,536.
  EXPECT_TRUE(fourFigures(r(B::kSeatingCheck, 1), 61768.0));
  EXPECT_TRUE(fourFigures(r(B::kOperatingCheck, 1), 70043.6));
  EXPECT_TRUE(fourFigures(r(B::kGasketCrushCheck, 1), 123536.0));
  EXPECT_EQ(r(B::kSeatingFlag, 1), B::kPass);
  EXPECT_EQ(r(B::kOperatingFlag, 1), B::kPass);
  EXPECT_EQ(r(B::kGasketCrushFlag, 1), B::kPass);
  EXPECT_EQ(r(B::kRotationFlag, 1), B::kNotChecked);
  EXPECT_FLOAT_EQ(r(B::kTargetGasketStress, 1), 25000);
  EXPECT_FLOAT_EQ(r(B::kRelaxationFactor, 1), 0.7f);
  EXPECT_FLOAT_EQ(r(B::kPressureDiameter, 1), 25.5f);
  EXPECT_EQ(r.boltCount[0], 24);
  // No other slot is touched.
  for (std::size_t s = 2; s <= BoltTorqueRecord::kSlots; ++s) EXPECT_EQ(r(B::kTorque, s), 0.0f);
}

TEST(BoltAssembly, EnteredNutFactorAndSelectedStressOfJoint19) {
  FlangeJob job;
  // Joint 19 is index 0 of the per-joint items.
  job.st.inpval(Inpval::kNutFactorFirst) = 0.16f;
  job.st.inpval(Inpval::kSelectedBoltStressFirst) = 40000;
  Joint j;
  j.run(19);
  // Torque = 40,000 x 0.16 x 0.551 x 1 / 12 = 293.9 ft-lb, in slot 19 - 16 = 3.
  EXPECT_TRUE(fourFigures(bolttorq()(B::kTorque, 3), 293.9));
  EXPECT_FLOAT_EQ(bolttorq()(B::kSelectedBoltStress, 3), 40000);
}

TEST(BoltAssembly, SiStressesAreRoundedUpAndTorqueIsInNewtonMetres) {
  FlangeJob job(FlangeUnits::SI);
  Joint j;
  // The same joint in N/mm2 and mm: Sb limits from psi x 0.006895.
  j.Sbmax = 506.8f, j.Sbmin = 289.6f, j.Sfmax = 496.4f;
  j.Abt = 8531.6f, j.Ag = 26349.0f, j.d = 25.4f, j.Ab1 = 355.48f, j.G = 647.7f, j.P = 1.034f;
  j.tg = 3.175f;
  j.run(17);
  // 25,000 x 0.006895 = 172.375 N/mm2, rounded up to 1 N/mm2: 173.
  EXPECT_FLOAT_EQ(bolttorq()(B::kTargetGasketStress, 1), 173);
  // SbT = 173 x 26,349 / 8,531.6 = 534.3 > Sbmax; Sbsel = min(506.8, 496.4) = 496.4.
  EXPECT_FLOAT_EQ(bolttorq()(B::kSelectedBoltStress, 1), 496.4f);
  // Torque = 496.4 x 0.2 x 355.48 x 25.4 / 1000 = 896.4 N-m.
  EXPECT_TRUE(fourFigures(bolttorq()(B::kTorque, 1), 496.4 * 0.2 * 355.48 * 25.4 / 1000));
}

TEST(BoltAssembly, FlangeLimitIsAppliedLastAndAnEnteredStressIsUsedUnchanged) {
  {
    FlangeJob job;
    Joint j;
    j.code = 1325;     // list 4, t 1/8 in: SgT 6,000 -> SbT = 6,000 x 40.841 / 13.224 = 18,531
    j.Sfmax = 30000;   // below Sbmin
    j.run(17);
    // min(18,531, 73,500) = 18,531; max(., 42,000) = 42,000; min(., 30,000) = 30,000.
    EXPECT_FLOAT_EQ(bolttorq()(B::kAfterMinimum, 1), 42000);
    EXPECT_FLOAT_EQ(bolttorq()(B::kSelectedBoltStress, 1), 30000);
  }
  {
    FlangeJob job;
    job.st.inpval(Inpval::kSelectedBoltStressFirst + 1) = 130000;  // joint 17 is index 1
    job.st.inpval(Inpval::kGasketRotationFirst + 1) = 0.5f;
    job.st.inpval(Inpval::kFlangeRotationFirst + 1) = 0.4f;
    Joint j;
    j.run(17);
    EXPECT_FLOAT_EQ(bolttorq()(B::kSelectedBoltStress, 1), 130000);
    EXPECT_EQ(bolttorq()(B::kGasketCrushFlag, 1), B::kFail);  // above 123,536
    // Rotation check = 72,000 x 0.5 / 0.4 = 90,000 < 130,000: fail.
    EXPECT_FLOAT_EQ(bolttorq()(B::kRotationCheck, 1), 90000);
    EXPECT_EQ(bolttorq()(B::kRotationFlag, 1), B::kFail);
  }
  {
    FlangeJob job;
    job.st.inpval(Inpval::kGasketRotationFirst + 1) = 0.5f;  // only one rotation value
    Joint j;
    j.run(17);
    EXPECT_EQ(bolttorq()(B::kRotationFlag, 1), B::kNotChecked);
  }
}

TEST(BoltAssembly, EnteredLimitsReplaceTheCallersValues) {
  FlangeJob job;
  job.st.inpval(Inpval::kMaximumBoltStressFirst + 1) = 60000;
  job.st.inpval(Inpval::kFlangeLimitStressFirst + 1) = 65000;
  Joint j;
  j.run(17);
  EXPECT_FLOAT_EQ(j.Sbmax, 60000);
  EXPECT_FLOAT_EQ(j.Sfmax, 65000);
  EXPECT_FLOAT_EQ(j.Sbmin, 42000);
  EXPECT_FLOAT_EQ(bolttorq()(B::kSelectedBoltStress, 1), 60000);
}

TEST(BoltAssembly, Joint22TakesJoint23ValuesAndFillsItsSlot) {
  FlangeJob job;
  // Item 2982 (index 4, joint 23) given, item 2981 (index 3, joint 22) not.
  job.st.inpval(Inpval::kSelectedBoltStressFirst + 4) = 50000;
  job.st.inpval(Inpval::kNutFactorFirst + 4) = 0.15f;
  job.st.inpval(Inpval::kNutFactorFirst + 3) = 0.3f;  // joint 22's own, not taken
  job.st.cmptab(23, Cmptab::kMaterial) = 1109;
  Joint j;
  j.run(22);
  // Torque = 50,000 x 0.15 x 0.551 / 12 = 344.4 ft-lb in slot 6 and in slot 7.
  EXPECT_TRUE(fourFigures(bolttorq()(B::kTorque, 6), 344.375));
  EXPECT_FLOAT_EQ(bolttorq()(B::kTorque, 7), bolttorq()(B::kTorque, 6));
  EXPECT_EQ(bolttorq().boltCount[6], 24);
}

TEST(BoltAssembly, UnknownGasketCodeHasNoDefaultsButTakesEnteredValues) {
  FlangeJob job;
  {
    Joint first;  // an earlier joint with list-1 defaults must not leak into the next
    first.run(17);
  }
  job.st.inpval(Inpval::kTargetGasketStressFirst + 2) = 20000;  // joint 21 is index 2
  Joint j;
  j.code = 1450;
  j.run(21);
  const BoltTorqueRecord& r = bolttorq();
  EXPECT_FLOAT_EQ(r(B::kTargetGasketStress, 5), 20000);
  EXPECT_EQ(r(B::kMinimumSeatingStress, 5), 0.0f);
  EXPECT_EQ(r(B::kMinimumOperatingStress, 5), 0.0f);
  EXPECT_EQ(r(B::kMaximumGasketStress, 5), 0.0f);
  // SbT = 20,000 x 40.841 / 13.224 = 61,768.
  EXPECT_TRUE(fourFigures(r(B::kTargetBoltStress, 5), 61768.0));
}

TEST(BoltAssembly, NoBoltsStoreZerosAndTrace) {
  FlangeJob job;
  Joint j;
  j.n = 0;
  j.run(18);
  for (std::size_t f = 1; f <= BoltTorqueRecord::kRealFields; ++f) {
    EXPECT_EQ(bolttorq()(f, 2), 0.0f) << "field " << f;
  }
  ASSERT_FALSE(job.traceLog().empty());
  EXPECT_NE(job.traceLog().back().find("K_BOLTRQ"), std::string::npos);
}

TEST(BoltAssembly, RecordStartsEmptyInEveryRun) {
  {
    FlangeJob job;
    Joint j;
    j.run(17);
    ASSERT_GT(bolttorq()(B::kTorque, 1), 0.0f);
  }
  FlangeJob next;
  EXPECT_EQ(bolttorq()(B::kTorque, 1), 0.0f);
  EXPECT_EQ(lfrigres().RJJ[0], 0.0f);
}

}  // namespace
}  // namespace durno
