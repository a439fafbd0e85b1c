// The loose ring flange (Appendix 2 thickness, Appendix 2-14 rigidity) and the bolted flat
// cover (UG-34 with the TEMA deflection limit) against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>

#include "flange_test_job.hpp"
#include "frame/layout/bolted_joint_block.hpp"
#include "flanges/joint_parts.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/inpval.hpp"
#include "material_fake.hpp"
#include "report/message_catalogue.hpp"

namespace durno {
namespace {

using test::close;
using test::FlangeJob;
using test::FlangeUnits;
using test::fourFigures;
using test::MaterialFake;
namespace W = Calcwork::LooseRing;

bool hasMessage(const FlangeJob& job, I64 number) {
  for (I64 n : job.messageNumbers())
    if (n == number) return true;
  return false;
}

bool traced(const FlangeJob& job, const std::string& text) {
  for (const auto& line : job.traceLog())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// ---- Loose ring --------------------------------------------------------------------------

// The ring of the worked example: Ds 25.0, leg 0.3125, Dg 26.5, A 32, C 29.5 in, Wop 98,018
// lb; the flange design core left Mg Sfo/Sfa = 467,953 in-lb, hG 1.75 in and Cf 1; ring
// material 1109 with S 20,000 psi and E 29.4e6 psi.
struct RingJob : FlangeJob {
  explicit RingJob(FlangeUnits u = FlangeUnits::US) : FlangeJob(u) {
    st.jobctl(Jobctl::kComponentNumber) = 24;
    st.calcwork(W::kSeatingMomentRatio) = 467953;
    st.calcwork(W::kGasketMomentArm) = 1.75f;
    st.calcwork(W::kBoltSpacingFactor) = 1;
    fake[1109].designStress = 20000;
    fake[1109].modulus = 29.4f;
  }
  void run() { LRINGT(150, 300, 25.0f, t, 26.5f, 32, 29.5f, Wop, S, arm, MB, 0.3125f, Su, mat, kopt, traw, Sa, 0); }
  MaterialFake fake;
  Real t = 0, Wop = 98018, S = 0, arm = 0, MB = 0, Su = 0, mat = 1109, kopt = 0, traw = 0, Sa = 0;
};

TEST(LooseRing, WorkedRingIsSizedAndRaisedForRigidity) {
  RingJob job;
  job.run();
  // B1 = 25.125; Dr = (26.5 + 25.125 + 0.625)/2 = 26.125; arm = (29.5 - 26.125)/2 = 1.6875.
  EXPECT_FLOAT_EQ(job.st.calcwork(W::kRingBore), 25.125f);
  EXPECT_FLOAT_EQ(job.st.calcwork(W::kReactionDiameter), 26.125f);
  EXPECT_FLOAT_EQ(job.arm, 1.6875f);
  // W = max(98,018, 467,953/1.75 = 267,401.7); M = 267,401.7 x 1.6875 = 451,240;
  // M/B1 = 17,959.8; K = 32/25.125 = 1.27363; Y = (1/0.27363)(0.66845 + 5.7169 K^2 log10 K /
  // (K^2 - 1)) = 8.1651; t = sqrt(17,959.8 x 8.1651 / 20,000) = 2.7078 -> 2.75 in.
  EXPECT_TRUE(fourFigures(job.st.calcwork(W::kGoverningLoad), 267401.7));
  EXPECT_TRUE(fourFigures(job.MB, 17959.8));
  EXPECT_TRUE(fourFigures(job.st.calcwork(W::kDiameterRatio), 1.27363));
  EXPECT_TRUE(fourFigures(job.st.calcwork(W::kShapeFactorY), 8.1651));
  EXPECT_TRUE(fourFigures(job.traw, 2.7078));
  // J = 109.4 M / (E t^3 ln K KL): 1.669 at 2.75, 1.011 at 3.25, 0.955 at 3.3125 in.
  EXPECT_FLOAT_EQ(job.t, 3.3125f);
  const LooseFlangeRigidityRecord& r = lfrigres();
  EXPECT_TRUE(fourFigures(r.RJJ[0], 0.95498));
  EXPECT_TRUE(fourFigures(r.RJK[0], 1.27363));
  EXPECT_FLOAT_EQ(r.RJKL[0], 0.2f);
  EXPECT_TRUE(fourFigures(r.RJE[0], 29.4e6));
  EXPECT_TRUE(fourFigures(r.RJMOM[0], 451240.4));
  EXPECT_EQ(r.RJJ[1], 0.0f);
  EXPECT_FLOAT_EQ(job.S, 20000);
  EXPECT_FLOAT_EQ(job.Wop, 98018);  // a designed ring leaves the load as given
  EXPECT_FLOAT_EQ(job.st.calcwork(W::kRingMaterial), 1109);
  EXPECT_FALSE(hasMessage(job, msg::kLooseRingTooFlexible.number));
}

TEST(LooseRing, EvaluateOnlyModeAndEnteredRingThickness) {
  {
    RingJob job;
    job.st.inpval(Inpval::kFlangeTestOption) = 2;  // mode 2
    job.run();
    EXPECT_FLOAT_EQ(job.t, 2.75f);
    EXPECT_TRUE(fourFigures(lfrigres().RJJ[0], 1.66903));
    EXPECT_FALSE(hasMessage(job, msg::kLooseRingTooFlexible.number));
  }
  {
    RingJob job;
    job.st.cmptab(24, Cmptab::kEnteredRingThickness) = 2.5f;  // below the designed 2.75
    job.run();
    // J at 2.5 in = 1.669 x (2.75/2.5)^3 = 2.2215, no raise; t stays 2.75.
    EXPECT_TRUE(fourFigures(lfrigres().RJJ[0], 2.22147));
    EXPECT_FLOAT_EQ(job.t, 2.75f);
    EXPECT_TRUE(hasMessage(job, msg::kLooseRingTooFlexible.number));
  }
}

TEST(LooseRing, RigidityRaiseIsBounded) {
  RingJob job;
  job.fake[1109].modulus = 1.0e-6f;  // E = 1 psi: no thickness within reach is rigid
  job.run();
  // The raise stops after 1000 steps of 1/16 in above 2.75 in, with a trace line, and the
  // ring is still too flexible.
  EXPECT_FLOAT_EQ(job.t, 2.75f + 1000 * 0.0625f);
  EXPECT_TRUE(traced(job, "rigidity raise stopped"));
  EXPECT_TRUE(hasMessage(job, msg::kLooseRingTooFlexible.number));
  EXPECT_TRUE(std::isfinite(lfrigres().RJJ[0]));
}

TEST(LooseRing, EnteredThicknessReturnsWhatItAllows) {
  RingJob job;
  job.t = 3.0f;
  job.Su = 20000;
  job.st.inpval(Inpval::kFlangeTestOption) = 2;
  job.run();
  // M/B1 = 3^2 x 20,000 / 8.1651 = 22,045; Wop = 22,045 x 25.125 / (1 x 1.6875) = 328,225 lb.
  EXPECT_TRUE(fourFigures(job.MB, 22045.0));
  EXPECT_TRUE(fourFigures(job.Wop, 328225.5));
  EXPECT_FLOAT_EQ(job.t, 3.0f);
  EXPECT_TRUE(job.fake.callsOf(11).empty());  // no material replacement
}

TEST(LooseRing, BoltCircleRatioOption) {
  RingJob job;
  job.kopt = 1;
  job.st.inpval(Inpval::kFlangeTestOption) = 2;
  job.run();
  // K = 29.5/25.125 = 1.17413; Y = 12.1736; t = sqrt(17,959.8 x 12.1736 / 20,000) = 3.3063
  // -> 3.3125 in.
  EXPECT_TRUE(fourFigures(job.st.calcwork(W::kDiameterRatio), 1.17413));
  EXPECT_TRUE(fourFigures(job.st.calcwork(W::kShapeFactorY), 12.1736));
  EXPECT_FLOAT_EQ(job.t, 3.3125f);
}

TEST(LooseRing, MaterialOfTheThicknessRepeatsThePassOnce) {
  RingJob job;
  job.fake[1109].sizeReplacement = 1110;
  job.fake[1110].designStress = 18000;
  job.fake[1110].modulus = 29.4f;
  job.st.inpval(Inpval::kFlangeTestOption) = 2;
  job.run();
  // The pass with 1110 keeps t = 2.75 and returns what it allows at 18,000 psi:
  // M/B1 = 2.75^2 x 18,000 / 8.1651 = 16,671.5; Wop = 16,671.5 x 25.125 / 1.6875 = 248,220.5.
  EXPECT_FLOAT_EQ(job.t, 2.75f);
  EXPECT_FLOAT_EQ(job.S, 18000);
  EXPECT_TRUE(fourFigures(job.MB, 16671.5));
  EXPECT_TRUE(fourFigures(job.Wop, 248220.5));
  EXPECT_FLOAT_EQ(job.mat, 1109);  // a same-range material is not written back
  EXPECT_FLOAT_EQ(job.st.calcwork(W::kRingMaterial), 1110);
}

TEST(LooseRing, NoMaterialNorStressWarnsAndLeavesNoNaN) {
  RingJob job;
  job.mat = 0;
  job.run();
  EXPECT_TRUE(hasMessage(job, msg::kLooseRingNoStressNoMaterial.number));
  // Material 0 gives no stress: nothing is sized and the values are 0.
  EXPECT_TRUE(traced(job, "LRINGT"));
  EXPECT_EQ(job.MB, 0.0f);
  EXPECT_EQ(lfrigres().RJJ[0], 0.0f);
  for (std::size_t w = 284; w <= 293; ++w) EXPECT_TRUE(std::isfinite(job.st.calcwork(w)));
}

// ---- Bolted flat cover -------------------------------------------------------------------

// The cover of the worked example: d = G = 26 in, P 150 psi, Wo 98,018 and Ws 267,402 lb,
// hG 1.75 in, S = Sa = 20,000 psi entered, Ab 13.224 in2, Sb 25,000 psi, E 27.7e6 psi.
struct CoverJob : FlangeJob {
  explicit CoverJob(FlangeUnits u = FlangeUnits::US) : FlangeJob(u) {
    st.jobctl(Jobctl::kComponentNumber) = 8;
    st.cmptab(1, Cmptab::kInsideDiameter) = 24;
  }
  void run() {
    BCOVT(P, 300, E, to, ts, tdf, treq, d, Wo, Ws, 2.75f, hG, 1, Ab, S, Sa, cmat, Su, Sau, Eu, fmat, rib, tema, Cin,
          s2, s3, s4, s5, Sb, 0, y, ylim, tdx, 0, 0, 0, C, Ej, f, tcl, 0, Pmax);
  }
  MaterialFake fake;
  Real P = 150, d = 26, Wo = 98018, Ws = 267402, hG = 1.75f, Ab = 13.224f, Sb = 25000;
  Real Su = 20000, Sau = 20000, Eu = 27.7f, cmat = 1109, fmat = 0, rib = 0, tema = 1, Cin = 0;
  Real E = -1, to = 0, ts = 0, tdf = -1, treq = 0, S = 0, Sa = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0;
  Real y = -1, ylim = -1, tdx = -1, C = 0, Ej = 0, f = 1, tcl = 0, Pmax = -1;
};

TEST(BoltedCover, WorkedCoverThicknesses) {
  CoverJob job;
  job.run();
  // to = 26 sqrt(0.3 x 150/20,000 + 1.9 x 98,018 x 1.75/(20,000 x 26^3)) = 1.4655 in;
  // ts = 26 sqrt(1.9 x 267,402 x 1.75/(20,000 x 26^3)) = 1.3076 in.
  EXPECT_TRUE(fourFigures(job.to, 1.46552));
  EXPECT_TRUE(fourFigures(job.ts, 1.30760));
  EXPECT_FLOAT_EQ(job.treq, job.to);
  EXPECT_FLOAT_EQ(job.C, 0.3f);
  EXPECT_FLOAT_EQ(job.Ej, 1.0f);
  // No pass partitions: no deflection check, its outputs untouched; no entered thickness.
  for (Real v : {job.E, job.tdf, job.y, job.ylim, job.tdx, job.Pmax}) EXPECT_EQ(v, -1.0f);
}

TEST(BoltedCover, PassPartitionsCheckTheDeflection) {
  {
    CoverJob job;
    job.rib = 1;
    job.run();
    // y = 26/(27.7e6 x 1.4655^3) x (0.0435 x 26^3 x 150 + 0.5 x 25,000 x 13.224 x 1.75)
    //   = 0.12046 in > 0.03 in; tdf = (0.12046/0.03)^(1/3) x 1.4655 = 2.3294 in = treq.
    EXPECT_TRUE(fourFigures(job.y, 0.120463));
    EXPECT_FLOAT_EQ(job.ylim, 0.03f);
    EXPECT_TRUE(fourFigures(job.tdf, 2.32936));
    EXPECT_FLOAT_EQ(job.tdx, job.tdf);
    EXPECT_FLOAT_EQ(job.treq, job.tdf);
    EXPECT_TRUE(fourFigures(job.E, 27.7e6));
  }
  {
    CoverJob job;
    job.rib = 1;
    job.st.cmptab(1, Cmptab::kInsideDiameter) = 24.1f;  // above 24 in: D/800
    job.run();
    EXPECT_FLOAT_EQ(job.ylim, 24.1f / 800.0f);
    EXPECT_TRUE(fourFigures(job.tdf, 2.32613));
  }
  Real atLimit = 0;
  {
    CoverJob job;
    job.rib = 1;
    job.run();
    atLimit = job.y;
  }
  {
    CoverJob job;
    job.rib = 1;
    job.st.inpval(Inpval::kCoverDeflectionLimit) = atLimit;  // y exactly at the limit
    job.run();
    EXPECT_EQ(job.tdx, 0.0f);
    EXPECT_FLOAT_EQ(job.treq, job.to);
  }
}

TEST(BoltedCover, CasesWithoutDeflectionCheck) {
  struct Case {
    Real tema;
    Real testOption;
  };
  for (const Case c : {Case{4, 0}, Case{1, 2}}) {
    CoverJob job;
    job.rib = 1;
    job.tema = c.tema;
    job.st.inpval(Inpval::kFlangeTestOption) = c.testOption;
    job.run();
    for (Real v : {job.tdf, job.y, job.ylim, job.tdx}) EXPECT_EQ(v, -1.0f);
    EXPECT_FLOAT_EQ(job.treq, job.to);
  }
}

TEST(BoltedCover, CoverMultiplierIsKeptBetweenOneAndTwo) {
  CoverJob job;
  job.f = 3;
  job.run();
  EXPECT_FLOAT_EQ(job.f, 2.0f);
  EXPECT_TRUE(fourFigures(job.to, 1.46552 * std::sqrt(2.0)));  // 2.0726 in
  CoverJob none;
  none.f = 0;
  none.run();
  EXPECT_FLOAT_EQ(none.f, 1.0f);
  EXPECT_TRUE(fourFigures(none.to, 1.46552));
}

TEST(BoltedCover, MaximumPressureOfAnEnteredCoverTakesItsOwnFactor) {
  {
    CoverJob job;
    job.st.cmprec(BoltedJoint::kEnteredCoverThickness) = 3.0f;
    job.run();
    // Pmax = 20,000 x (3/26)^2 / (0.3 + 1.9 x (98,018/150) x 1.75/26^3) = 628.6 psi.
    EXPECT_TRUE(fourFigures(job.Pmax, 628.565));
  }
  {
    CoverJob job;
    job.st.cmprec(BoltedJoint::kEnteredCoverThickness) = 3.0f;
    job.Cin = 0.25f;
    job.run();
    // With C = 0.25: 20,000 x 0.013314 / (0.25 + 0.12362) = 712.7 psi.
    EXPECT_TRUE(fourFigures(job.Pmax, 712.683));
  }
}

TEST(BoltedCover, NoCoverMaterialTakesTheFlangeMaterial) {
  CoverJob job;
  job.cmat = 0;
  job.fmat = 1109;
  job.Su = 0;
  job.fake[1109].designStress = 20000;
  job.run();
  EXPECT_TRUE(hasMessage(job, msg::kCoverNoMaterial.number));
  ASSERT_FALSE(job.fake.callsOf(5).empty());
  EXPECT_EQ(job.fake.callsOf(5)[0].material, 1109);
  EXPECT_FLOAT_EQ(job.S, 20000);
  EXPECT_TRUE(fourFigures(job.to, 1.46552));
}

TEST(BoltedCover, ReplacementBackToATriedMaterialEndsTheLoop) {
  CoverJob job;
  job.Su = 0;
  job.Sau = 0;
  job.fake[1109].designStress = 20000;
  job.fake[1109].sizeReplacement = 1110;
  job.fake[1110].designStress = 18000;
  job.fake[1110].sizeReplacement = 1109;  // and back again
  job.run();
  // The cover stays in 1110: to = 26 sqrt(0.3 x 150/18,000 + 1.9 x 98,018 x 1.75/(18,000 x
  // 26^3)) = 1.4655 x sqrt(20/18) = 1.5448 in.
  EXPECT_FLOAT_EQ(job.S, 18000);
  EXPECT_TRUE(fourFigures(job.to, 1.46552 * std::sqrt(20.0 / 18.0)));
  EXPECT_TRUE(traced(job, "already tried"));
}

TEST(BoltedCover, SiDeflectionInMillimetres) {
  CoverJob job(FlangeUnits::SI);
  const double L = 25.4, Fs = 0.006894757, lbf = 4.4482216;
  job.d = static_cast<Real>(26 * L);
  job.P = static_cast<Real>(150 * Fs);
  job.Wo = static_cast<Real>(98018 * lbf);
  job.Ws = static_cast<Real>(267402 * lbf);
  job.hG = static_cast<Real>(1.75 * L);
  job.Ab = static_cast<Real>(13.224 * L * L);
  job.Sb = static_cast<Real>(25000 * Fs);
  job.Su = job.Sau = static_cast<Real>(20000 * Fs);
  job.Eu = static_cast<Real>(27.7 * Fs);
  job.rib = 1;
  job.st.cmptab(1, Cmptab::kInsideDiameter) = 609.6f;
  job.run();
  // The worked cover in SI: to = 1.4655 x 25.4 = 37.224 mm; y = 0.12046 x 25.4 = 3.0598 mm;
  // the limit 0.03 x 25.4 = 0.762 mm up to a 609.6 mm shell.
  EXPECT_TRUE(fourFigures(job.to, 37.2242));
  EXPECT_TRUE(fourFigures(job.y, 3.05977));
  EXPECT_FLOAT_EQ(job.ylim, 0.762f);
}

TEST(BoltedCover, NoDiameterLeavesZerosAndATrace) {
  CoverJob job;
  job.d = 0;
  job.rib = 1;
  job.run();
  for (Real v : {job.to, job.ts, job.treq, job.tdf, job.tdx}) EXPECT_EQ(v, 0.0f);
  EXPECT_TRUE(traced(job, "BCOVT"));
}

}  // namespace
}  // namespace durno
