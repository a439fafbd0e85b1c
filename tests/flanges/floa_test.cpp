// The Appendix 2 flange design core against a weld-neck flange worked by hand, in US and SI
// units: loads, arms, moments, factors, the thickness loop, the bolt spacing correction, the
// routes of optional and loose flanges, the MAWP search, the ring-torsion moment and the trace
// dump.
//
// The worked flange (type 41, attachment code 3): P 150 psi, B 24, g0 0.5, g1 1.0 (hub OD 26),
// h 2.0, A 32, C 29.5, 24 bolts of 1 in, G 26.0, Hp 18,378.4, H 79,639.6, Wm1 98,017.9,
// Wm2 204,203.5 lb, Ab 13.224 in2, W = (8.1681 + 13.224)/2 x 25,000 = 267,401.8 lb,
// Sfo = Sfa = VESSTO = VESSTA = 20,000, Sb = Sa = 25,000 psi, m 3.0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flange_test_job.hpp"
#include "flanges/floa.hpp"
#include "flanges/flange_services.hpp"
#include "frame/file_units.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/flange_results.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "report/message_catalogue.hpp"
#include "message_checks.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace cw = Calcwork::Floa;
using test::close;
using test::FlangeJob;
using test::FlangeUnits;
using test::fourFigures;

// The 62 arguments as the body flange joint passes them.
struct FloaArgsForTest {
  Real HGPXI = 18378.4f, GMX = 26.0f, SIDX = 24.0f, DPRES = 150.0f, SODX = 25.0f, AVAN = 3.0f;
  Real XSTFOP = 20000.0f, WELODX = 26.0f, TKNM = 0.0f, HYDXI = 79639.6f;
  I64 IFLG = 0;
  Real XSTFAT = 20000.0f, XMFAC = 3.0f, HVALX = 2.0f, TKAS = 0.0f, OTKAS = 0.0f, HGYXI = 204203.5f,
       WOPX = 98017.9f, GIFX = 0.0f, ATKZ = 0.0f, FDZ = 32.0f, BCZ = 29.5f, XNDBZ = 1.0f, XNOBZ = 24.0f,
       CTPSIG = 0.0f, XSTBOP = 25000.0f, XSTBAT = 25000.0f, TDTEMP = 300.0f, SDPSIG = 0.0f, SDTEMP = 300.0f,
       TKSF = 0.0f, ARBRQ = 8.1681f, THACT = 0.0f, HUBLG = 0.0f, TKGES = 0.0f, ZZ169 = 0.0f, CFL = 0.0f,
       FLAG = 1.0f, BPSIG = 0.0f, VESSTO = 20000.0f, VESSTA = 20000.0f, TFLTY = 41.0f, DMAWP = 0.0f,
       XMAWP = 0.0f, EMODDES = 27.7e6f, EMODRMTEMP = 29.4e6f, HO = 0.0f, CA = 0.0f, VACPRES = 0.0f,
       VACHYD = 0.0f, boltRule = 0.0f, rigidityOption = 0.0f, altG = 0.0f;
  Real ff[8] = {7, 7, 7, 7, 7, 7, 7, 7};
  Real ringBending = 5.0f;
  Real W = 267401.8f, Ab = 13.224f;

  // The worked flange in SI units: lengths x 25.4, forces x 4.448222, stresses and pressures
  // x 0.006894757, increment 1 mm.
  void toSI() {
    const Real L = 25.4f, F = 4.448222f, S = 0.006894757f;
    for (Real* v : {&GMX, &SIDX, &SODX, &WELODX, &HVALX, &FDZ, &BCZ, &XNDBZ}) *v *= L;
    for (Real* v : {&HGPXI, &HYDXI, &HGYXI, &WOPX, &W}) *v *= F;
    for (Real* v : {&DPRES, &XSTFOP, &XSTFAT, &XSTBOP, &XSTBAT, &VESSTO, &VESSTA, &EMODDES, &EMODRMTEMP}) *v *= S;
    ARBRQ *= L * L;
    Ab *= L * L;
    TDTEMP = SDTEMP = 149.0f;
  }

  void call(EngineState& st) {
    st.calcwork(cw::kActualBoltArea) = Ab;
    st.calcwork(cw::kSeatingBoltLoad) = W;
    FLOA(HGPXI, GMX, SIDX, DPRES, SODX, AVAN, XSTFOP, WELODX, TKNM, HYDXI, IFLG, XSTFAT, XMFAC, HVALX, TKAS, OTKAS,
         HGYXI, WOPX, GIFX, ATKZ, FDZ, BCZ, XNDBZ, XNOBZ, CTPSIG, XSTBOP, XSTBAT, TDTEMP, SDPSIG, SDTEMP, TKSF, ARBRQ,
         THACT, HUBLG, TKGES, ZZ169, CFL, FLAG, BPSIG, VESSTO, VESSTA, TFLTY, DMAWP, XMAWP, EMODDES, EMODRMTEMP, HO,
         CA, VACPRES, VACHYD, boltRule, rigidityOption, altG, ff[0], ff[1], ff[2], ff[3], ff[4], ff[5], ff[6], ff[7],
         ringBending);
  }
};

class FloaJob : public FlangeJob {
 public:
  explicit FloaJob(FlangeUnits u = FlangeUnits::US) : FlangeJob(u) {
    st.jobctl(Jobctl::kDesignCode) = 1.0f;
    st.cmptab(124, Cmptab::kUnitSystem) = u == FlangeUnits::SI ? 2.0f : 1.0f;
    host.host.progressLines.clear();
  }
  Real cw(std::size_t word) const { return st.calcwork(word); }
  FlangePositionResults& pos() { return st.kept<FlangePositionResults>(); }
  test::QuietHost host;
};

TEST(FloaWorkedFlange, LoadsMomentsFactorsThicknessAndRigidityInUsUnits) {
  FloaJob job;
  FloaArgsForTest a;
  a.call(job.st);

  // HD = 0.7854 x 24^2 x 150 = 67,858.6; HT = H - HD = 11,781.0; HG = Wm1 - H = 18,378.3.
  EXPECT_TRUE(fourFigures(job.cw(cw::kHD), 67858.6));
  EXPECT_TRUE(fourFigures(job.cw(cw::kHT), 11781.0));
  EXPECT_TRUE(fourFigures(job.cw(cw::kHG), 18378.3));
  // R = (29.5 - 26)/2 = 1.75; hD = R + g1/2 = 2.25; hG = (29.5 - 26)/2 = 1.75; hT = (R + g1 + hG)/2 = 2.25.
  EXPECT_FLOAT_EQ(job.cw(cw::kArmD), 2.25f);
  EXPECT_FLOAT_EQ(job.cw(cw::kArmT), 2.25f);
  EXPECT_FLOAT_EQ(job.cw(cw::kArmG), 1.75f);
  EXPECT_FLOAT_EQ(a.ATKZ, 0.5f);  // g0 default (SODX - B)/2
  EXPECT_FLOAT_EQ(a.GIFX, 1.0f);  // g1 = (WELODX - B)/2
  // Mo = 67,858.6 x 2.25 + 11,781.0 x 2.25 + 18,378.3 x 1.75 = 211,351; Mg = W hG = 467,953.
  EXPECT_TRUE(fourFigures(job.cw(cw::kMo), 211351.0));
  EXPECT_TRUE(fourFigures(job.cw(cw::kMg), 467953.0));
  EXPECT_TRUE(fourFigures(job.cw(cw::kM), 467953.0));
  // K = 32/24; T, U, Y, Z of K; h0 = sqrt(24 x 0.5); h/h0 = 2/3.4641.
  EXPECT_TRUE(fourFigures(job.cw(cw::kK), 1.333333));
  EXPECT_TRUE(fourFigures(job.cw(cw::kT), 1.7831));
  EXPECT_TRUE(fourFigures(job.cw(cw::kU), 7.5859));
  EXPECT_TRUE(fourFigures(job.cw(cw::kY), 6.9031));
  EXPECT_TRUE(fourFigures(job.cw(cw::kZ), 3.5714));
  EXPECT_TRUE(fourFigures(job.cw(cw::kH0), 3.4641));
  EXPECT_TRUE(fourFigures(a.HO, 3.4641));
  EXPECT_TRUE(fourFigures(job.cw(cw::kHOverH0), 0.57735));
  EXPECT_TRUE(fourFigures(job.cw(cw::kF), 0.8090));
  EXPECT_TRUE(fourFigures(job.cw(cw::kV), 0.2082));
  EXPECT_FLOAT_EQ(job.cw(cw::kSmallF), 1.0f);
  // e = F/h0 = 0.23355; d = U/V h0 g0^2 = 7.5859/0.20821 x 3.4641 x 0.25 = 31.552.
  EXPECT_TRUE(fourFigures(job.cw(cw::kE), 0.23355));
  EXPECT_TRUE(fourFigures(job.cw(cw::kD), 31.552));

  // Start sqrt(19,498 x 6.9031/20,000) = 2.594, truncated to 2.5625; passes down to 1.4375;
  // 1.375 fails on (SH + SR)/2 = 20,785; back to 1.4375.
  EXPECT_FLOAT_EQ(a.THACT, 1.4375f);
  EXPECT_FLOAT_EQ(a.TKAS, 1.4375f);
  EXPECT_FLOAT_EQ(a.TKSF, 0.0f);
  // At 1.4375: L = (te + 1)/T + t^3/d = 1.33573/1.7831 + 2.97046/31.552 = 0.8432;
  // SH = 19,498/(0.8432 x 1) = 23,123; SR = (1.33 te + 1) M/(L t^2 B) with the published 1.33:
  // 1.33 x 0.33573 + 1 = 1.44652, SR = 1.44652 x 19,498/(0.8432 x 2.06641) = 16,186;
  // ST = 6.9031 x 19,498/2.06641 - 3.5714 SR = 65,135 - 57,807 = 7,329.
  EXPECT_TRUE(fourFigures(job.cw(cw::kL), 0.8432));
  EXPECT_TRUE(fourFigures(job.cw(cw::kSH), 23123.0));
  EXPECT_TRUE(fourFigures(job.cw(cw::kTe133Plus1), 1.44652));
  EXPECT_TRUE(fourFigures(job.cw(cw::kSR), 16186.0));
  EXPECT_TRUE(close(job.cw(cw::kST), 7329.0, 2e-3));
  EXPECT_TRUE(fourFigures(job.cw(cw::kSHSRAverage), 19654.0));
  EXPECT_TRUE(fourFigures(job.cw(cw::kSHSTAverage), 15226.0));
  EXPECT_FLOAT_EQ(job.cw(cw::kSHLimit), 30000.0f);  // min(1.5 Sfo, 2.5 VESSTO, 1.5 Sfa)

  // Bolt spacing 3.1416 x 29.5/24 = 3.8615 below 2 + 6 x 1.4375/3.5 = 4.4643: Cf 1, raw
  // sqrt(3.8615/4.4643) = 0.9300.
  EXPECT_FLOAT_EQ(a.CFL, 1.0f);
  EXPECT_TRUE(fourFigures(job.pos().boltSpacing(1), 3.8615));
  EXPECT_TRUE(fourFigures(job.pos().temaSpacing1(1), 4.4643));
  EXPECT_TRUE(fourFigures(job.pos().temaSpacing3(1), 4.4643));
  EXPECT_TRUE(fourFigures(job.pos().cfRaw(1), 0.9300));
  EXPECT_FLOAT_EQ(job.pos().cfApplied(1), 1.0f);
  EXPECT_FLOAT_EQ(job.pos().allowableSfo(1), 20000.0f);

  // J seating = 52.14 x 0.20821 x 467,953/(0.8432 x 29.4e6 x 0.25 x 3.4641 x 0.3) = 0.7887;
  // J operating with Mo and 27.7e6 = 0.3781.
  EXPECT_TRUE(fourFigures(job.cw(cw::kJSeating), 0.7887));
  EXPECT_TRUE(fourFigures(job.cw(cw::kJOperating), 0.3781));
  EXPECT_TRUE(fourFigures(job.pos().JSeating(1), 0.7887));
  EXPECT_FLOAT_EQ(a.rigidityOption, 2.0f);
  EXPECT_FLOAT_EQ(a.HUBLG, 0.0f);  // 24 is above 20 g1
  EXPECT_FLOAT_EQ(job.cw(cw::kBoltHoleDiameter), 1.125f);
  EXPECT_FLOAT_EQ(job.cw(cw::kBoreSide03), 24.0f);
  // No full-face option: arguments 54-61 keep their values, argument 62 is 0.
  EXPECT_FLOAT_EQ(a.ff[0], 7.0f);
  EXPECT_FLOAT_EQ(a.ringBending, 0.0f);
  EXPECT_TRUE(job.messageNumbers().empty());

  ASSERT_EQ(job.host.host.progressLines.size(), 1u);
  const std::string& line = job.host.host.progressLines[0];
  EXPECT_EQ(line.substr(0, 2), "2 ");
  EXPECT_EQ(line.substr(2), std::string(" K_FLLOAD - Calculating flange loads - component:    17") +
                                std::string(80 - 55, ' '));
}

TEST(FloaWorkedFlange, SameFlangeInSiUnits) {
  {
    FloaJob job(FlangeUnits::SI);
    FloaArgsForTest a;
    a.toSI();
    a.call(job.st);
    EXPECT_FLOAT_EQ(a.THACT, 37.0f);
    // J seating at 37 mm (L larger than at 36.5125 mm): 0.7828.
    EXPECT_TRUE(fourFigures(job.cw(cw::kJSeating), 0.7828));
    // The stresses at 37 mm, worked in SI: e = 0.8090/87.988 = 0.0091945 /mm, d = 7.5859/0.20821
    // x 87.988 x 12.7^2 = 517,056 mm3, M/B = 467,953 x 4.448222 x 25.4/609.6 = 86,732 N;
    // te = 0.34019; L = 1.34019/1.7831 + 37^3/517,056 = 0.75161 + 0.09797 = 0.84958;
    // SR = (1.33 x 0.34019 + 1) x 86,732/(0.84958 x 37^2) = 1.45246 x 74.572 = 108.31 N/mm2;
    // ST = 6.9031 x 86,732/37^2 - 3.5714 x 108.31 = 437.34 - 386.82 = 50.51 N/mm2.
    EXPECT_TRUE(close(job.cw(cw::kSR), 108.31, 5e-4));
    EXPECT_TRUE(close(job.cw(cw::kST), 50.51, 2e-3));
    EXPECT_TRUE(job.messageNumbers().empty());
  }
  {
    // 36 mm given (1.41732 in): L = 0.83670, SH = 19,498/L = 23,303.6 psi, SR = (1.33 x 0.33101
    // + 1) x 19,498/(L x 2.00880) = 16,707.9 psi; (SH + SR)/2 = 20,005.8 psi = 137.935 N/mm2,
    // above Sfo = 20,000 x 0.006894757 = 137.895 N/mm2.
    FloaJob job(FlangeUnits::SI);
    FloaArgsForTest a;
    a.toSI();
    a.TKSF = 36.0f;
    a.call(job.st);
    EXPECT_TRUE(close(job.cw(cw::kSHSRAverage), 137.935, 2e-4));
    EXPECT_TRUE(test::wasRaised(msg::kFlangeThicknessFails.number));
    EXPECT_FLOAT_EQ(a.TKSF, 36.0f);
    EXPECT_FLOAT_EQ(a.THACT, 36.0f);
  }
}

TEST(FloaThicknessLoop, StepsUpFromAFailingStartAndReportsAFailingGivenThickness) {
  {
    FloaJob job;
    FloaArgsForTest a;
    a.TKGES = 1.0f;  // fails; steps up by 1/16 until 1.4375 passes
    a.call(job.st);
    EXPECT_FLOAT_EQ(a.THACT, 1.4375f);
  }
  {
    // 1.375 given with FLAG 0: no sizing, message 264 all the same, the failure mark of c + 14.
    FloaJob job;
    FloaArgsForTest a;
    a.TKSF = 1.375f;
    a.FLAG = 0.0f;
    a.call(job.st);
    EXPECT_FLOAT_EQ(a.THACT, 1.375f);
    EXPECT_FLOAT_EQ(a.TKSF, 1.375f);
    EXPECT_TRUE(fourFigures(job.cw(cw::kSHSRAverage), 20785.0));
    EXPECT_EQ(test::raisedCount(msg::kFlangeThicknessFails.number), 1);
    EXPECT_FLOAT_EQ(job.st.cmptab.get(31, Cmptab::kFlangeFailureMark), 1.0f);
  }
  {
    // 1.4375 given passes: nothing raised; a refused geometry (g0 negative) raises 746 with
    // the failure mark and leaves no NaN behind.
    FloaJob job;
    FloaArgsForTest a;
    a.TKSF = 1.4375f;
    a.call(job.st);
    EXPECT_TRUE(job.messageNumbers().empty());
    FloaArgsForTest b;
    b.ATKZ = -0.1f;
    b.call(job.st);
    EXPECT_TRUE(test::wasRaised(msg::kHubThicknessNegative.number));
    EXPECT_FLOAT_EQ(job.st.cmptab.get(31, Cmptab::kFlangeFailureMark), 1.0f);
    for (Real v : job.st.calcwork.all()) EXPECT_TRUE(std::isfinite(v));
  }
}

TEST(FloaRigidityStep, RaisesTheThicknessAndStopsAfter200Increments) {
  {
    // J seating 0.7887 x 29.4/20 = 1.159 at 1.4375 with E ambient 20e6: raised by 1/16 per
    // cycle until J is at most 1 (L grows with t^3/d).
    FloaJob job;
    FloaArgsForTest a;
    a.EMODRMTEMP = 20.0e6f;
    a.call(job.st);
    EXPECT_GT(a.THACT, 1.4375f);
    EXPECT_FLOAT_EQ(a.TKGES, a.THACT);
    EXPECT_LE(job.cw(cw::kJSeating), 1.0f);
    EXPECT_TRUE(job.messageNumbers().empty());
  }
  {
    // A modulus of 1 psi never gives J at most 1: the cycles end after 200 increments
    // (1.4375 + 200/16 = 13.9375 in) with message 264 and the failure mark.
    FloaJob job;
    FloaArgsForTest a;
    a.EMODRMTEMP = 1.0f;
    a.call(job.st);
    EXPECT_FLOAT_EQ(a.THACT, 13.9375f);
    EXPECT_TRUE(test::wasRaised(msg::kFlangeThicknessFails.number));
    EXPECT_FLOAT_EQ(job.st.cmptab.get(31, Cmptab::kFlangeFailureMark), 1.0f);
  }
}

TEST(FloaRoutes, AttachmentAndTypeCodes) {
  FloaArgsForTest base;
  Real baseThickness = 0;
  {
    FloaJob job;
    base.call(job.st);
    baseThickness = base.THACT;
  }
  // Code 9 is code 3 with the forced-integral flag (F, V, f are kept for reduced code 3); a
  // type outside the table is integral with neither flag.
  for (auto [avan, type] : {std::pair{9.0f, 41.0f}, std::pair{3.0f, 99.0f}}) {
    FloaJob job;
    FloaArgsForTest a;
    a.AVAN = avan;
    a.TFLTY = type;
    a.call(job.st);
    EXPECT_FLOAT_EQ(a.THACT, baseThickness) << avan << " " << type;
    EXPECT_FLOAT_EQ(job.cw(cw::kTwoWayFlag), 0.0f);
    EXPECT_FLOAT_EQ(job.cw(cw::kLooseRingFlag), 0.0f);
  }
}

TEST(FloaRoutes, OptionalFlangeTakesBothRoutesOnlyWithinTheLimits) {
  // Type 11, attachment code 1 (undecided): g0 0.5 <= 0.626, (25 + 0.125)/0.5 = 50.25 <= 300.01,
  // 300 F <= 700.01 F, 150 psi <= 300.01: both thicknesses. Loose: B' = 25 + 0.125, K' = 1.27363,
  // Y' = 8.1651, M' = max(|Mo'|, Mg) = 467,953, t' = sqrt(18,625 x 8.1651/20,000) = 2.7576 -> 2.8125.
  {
    FloaJob job;
    FloaArgsForTest a;
    a.TFLTY = 11.0f;
    a.AVAN = 1.0f;
    a.call(job.st);
    EXPECT_FLOAT_EQ(a.OTKAS, 2.8125f);
    EXPECT_GT(a.TKAS, 0.0f);
    EXPECT_FLOAT_EQ(job.cw(cw::kTwoWayFlag), 1.0f);
    EXPECT_TRUE(fourFigures(job.cw(cw::kLooseY), 8.1651));
  }
  // Above 300 psi the loose route is shut: the integral thickness only.
  {
    FloaJob job;
    FloaArgsForTest a;
    a.TFLTY = 11.0f;
    a.AVAN = 1.0f;
    a.DPRES = 320.0f;
    a.call(job.st);
    EXPECT_FLOAT_EQ(a.OTKAS, 0.0f);
    EXPECT_FLOAT_EQ(a.THACT, a.TKAS);
    EXPECT_FLOAT_EQ(job.cw(cw::kLooseRingFlag), 0.0f);
  }
  // In SI the limit is 0.626 x 25.4 = 15.9 mm: g0 12.7 mm takes the loose route, 20 mm does not.
  {
    FloaJob job(FlangeUnits::SI);
    FloaArgsForTest a;
    a.toSI();
    a.TFLTY = 11.0f;
    a.AVAN = 1.0f;
    a.call(job.st);
    EXPECT_GT(a.OTKAS, 0.0f);
  }
  {
    FloaJob job(FlangeUnits::SI);
    FloaArgsForTest a;
    a.toSI();
    a.TFLTY = 11.0f;
    a.AVAN = 1.0f;
    a.ATKZ = 20.0f;
    a.call(job.st);
    EXPECT_FLOAT_EQ(a.OTKAS, 0.0f);
  }
}

TEST(FloaRoutes, IntegralFailureThatWouldPassLooseRaisesNote745) {
  // Type 11 at the given 3.3125 in with the shell allowable at 2,000 psi: SH limit
  // min(30,000, 1.5 x 2,000) = 3,000 fails the integral route. Loose: S' = 18,625 x 8.1651/3.3125^2
  // = 13,860 < 20,000; J seating = 109.4 x 467,953/(29.4e6 x 36.347 x ln 1.27363 x 0.2) = 0.990.
  FloaJob job;
  FloaArgsForTest a;
  a.TFLTY = 11.0f;
  a.AVAN = 1.0f;
  a.VESSTO = a.VESSTA = 2000.0f;
  a.TKSF = 3.3125f;
  a.call(job.st);
  EXPECT_TRUE(test::wasRaised(msg::kFlangeThicknessFails.number));
  EXPECT_TRUE(fourFigures(job.cw(cw::kLooseTangentialStress), 13860.0));
  EXPECT_TRUE(test::wasRaised(msg::kLooseWouldPass.number));
  EXPECT_FLOAT_EQ(job.st.cmptab.get(17, Cmptab::kLooseWouldPass), 1.0f);
}

TEST(FloaRoutes, LooseRingUsesTheLooseMomentAndLeavesG0Zero) {
  // Type 16 (loose ring, sketch 3a) under code 1: bore SODX + 1/8 = 25.125 for both B and B';
  // the loose rigidity form with Mo': J = 109.4 M/(E t^3 ln K KL).
  FloaJob job;
  FloaArgsForTest a;
  a.TFLTY = 16.0f;
  a.AVAN = 1.0f;
  a.call(job.st);
  EXPECT_FLOAT_EQ(a.ATKZ, 0.0f);
  EXPECT_FLOAT_EQ(job.cw(cw::kBore), 25.125f);
  EXPECT_FLOAT_EQ(job.cw(cw::kLooseRingFlag), 1.0f);
  const double t = a.THACT, lnK = std::log(32.0 / 25.125);
  EXPECT_TRUE(fourFigures(job.cw(cw::kRigidMo), job.cw(cw::kLooseMo)));
  EXPECT_TRUE(fourFigures(job.cw(cw::kJSeating), 109.4 * job.cw(cw::kMg) / (29.4e6 * t * t * t * lnK * 0.2)));
  EXPECT_LE(job.cw(cw::kJSeating), 1.0f);
}

// The arms of Table 2-6 by the flange types of Fig. 2-4, on the worked flange (C 29.5, G 26,
// hub OD 26, g1 1.0) under attachment code 1: hG = (C - G)/2 = 1.75 for all.
//   integral (type 15, sketch (7)): hD = R + g1/2 = (29.5 - 26)/2 + 0.5 = 2.25,
//     hT = (R + g1 + hG)/2 = (1.75 + 1 + 1.75)/2 = 2.25; integral method.
//   loose except lap joint (types 16, 17, 24: sketches (3a), (4a), (4b)): bore SODX + 1/8 =
//     25.125, hD = (C - B)/2 = (29.5 - 25.125)/2 = 2.1875, hT = (hD + hG)/2 = 1.96875; loose.
//   lap type (types 31, 32: sketches (1a), (1)): hD = 2.1875 as the loose ring (bore 25 + 1/8),
//     hT = hG = 1.75; loose.
TEST(FloaRoutes, EveryFlangeTypeTakesTheArmsAndMethodOfItsFigure) {
  struct Case {
    Real type;
    bool loose;
    double hD, hT;
  };
  for (const Case& c : {Case{15, false, 2.25, 2.25}, Case{16, true, 2.1875, 1.96875}, Case{17, true, 2.1875, 1.96875},
                        Case{24, true, 2.1875, 1.96875}, Case{31, true, 2.1875, 1.75}, Case{32, true, 2.1875, 1.75}}) {
    FloaJob job;
    FloaArgsForTest a;
    a.TFLTY = c.type;
    a.AVAN = 1.0f;
    a.call(job.st);
    EXPECT_FLOAT_EQ(job.cw(cw::kLooseRingFlag), c.loose ? 1.0f : 0.0f) << c.type;
    EXPECT_FLOAT_EQ(job.cw(cw::kArmG), 1.75f) << c.type;
    if (c.loose) {
      EXPECT_FLOAT_EQ(job.cw(cw::kLooseBore), 25.125f) << c.type;
      EXPECT_TRUE(fourFigures(job.cw(cw::kLooseArmD), c.hD)) << c.type;
      EXPECT_TRUE(fourFigures(job.cw(cw::kLooseArmT), c.hT)) << c.type;
      if (c.type < 30.0f) {
        EXPECT_FLOAT_EQ(a.ATKZ, 0.0f) << c.type;  // a ring without hub, as type 16
      }
    } else {
      EXPECT_TRUE(fourFigures(job.cw(cw::kArmD), c.hD)) << c.type;
      EXPECT_TRUE(fourFigures(job.cw(cw::kArmT), c.hT)) << c.type;
    }
  }
}

TEST(FloaBoltSpacing, AlternativeRuleAndTheConflictMessage) {
  struct Case {
    Real item291, item131;
    bool alternative, message860;
  };
  for (const Case c : {Case{2, 0, true, false}, Case{0, 2, true, false}, Case{1, 2, false, true}}) {
    FloaJob job;
    job.st.inpval(Inpval::kSpacingRule) = c.item291;
    job.st.inpval(Inpval::kSpacingRuleDefault) = c.item131;
    FloaArgsForTest a;
    a.TKSF = 1.4375f;
    a.call(job.st);
    SCOPED_TRACE(testing::Message() << c.item291 << " " << c.item131);
    EXPECT_EQ(job.st.cmptab.get(26, Cmptab::kAlternativeSpacingRule), c.alternative ? 1.0f : 0.0f);
    EXPECT_EQ(test::wasRaised(msg::kSpacingRuleConflict.number), c.message860);
    // 2 dB + t = 3.4375 below 3.8615: Cf = sqrt(3.8615/3.4375) = 1.0599; the TEMA rule gives 1.
    EXPECT_TRUE(fourFigures(a.CFL, c.alternative ? 1.0599 : 1.0));
  }
}

TEST(FloaMawp, SearchAtTheGivenThicknessFindsTheStressBound) {
  // The bracket is 2 x 150 psi; ln(300/0.01)/0.69314 = 14.87: 15 halving steps. Above
  // 312 psi Wm1/Sb exceeds Wm2/Sa and the seating moment grows with P; (SH + SR)/2 reaches
  // 20,000 at M = 467,953 x 20,000/19,654.3 = 476,184, W = M/hG = 272,105, Am = 2 W/Sa - Ab
  // = 8.5444, Wm1 = Am Sb = 213,610 lb, P = 213,610/98,017.9 x 150 = 326.89 psi.
  Real dmawp = 0;
  {
    FloaJob job;
    FloaArgsForTest a;
    a.TKSF = 1.4375f;
    a.XMAWP = 1.0f;
    a.call(job.st);
    dmawp = a.DMAWP;
    EXPECT_TRUE(close(dmawp, 326.89, 5e-4));
    EXPECT_FLOAT_EQ(a.THACT, 1.4375f);
    EXPECT_FLOAT_EQ(a.TKSF, 1.4375f);
    EXPECT_FLOAT_EQ(a.OTKAS, 0.0f);
    EXPECT_FLOAT_EQ(job.pos().boltSpacing(1), 0.0f);  // no FLPOSRES in MAWP mode
  }
  // The flange designed at that pressure (loads scaled as the search scales them) passes at
  // the given thickness; 0.03 psi more fails (the search ends 0.01 psi below its last
  // bisection trial, whose step is 600/2^16 = 0.009 psi in the doubled bracket).
  for (const auto& [P, fails] : {std::pair{dmawp, false}, std::pair{dmawp + 0.03f, true}}) {
    FloaJob job;
    FloaArgsForTest a;
    a.TKSF = 1.4375f;
    a.DPRES = P;
    a.HGPXI = 18378.4f * P / 150.0f;
    a.HYDXI = 79639.6f * P / 150.0f;
    a.WOPX = a.HGPXI + a.HYDXI;
    const Real Am = std::max(a.WOPX / 25000.0f, a.HGYXI / 25000.0f);
    a.W = (Am + a.Ab) / 2.0f * 25000.0f;
    a.call(job.st);
    EXPECT_EQ(test::wasRaised(msg::kFlangeThicknessFails.number), fails) << P;
  }
}

TEST(FloaMawp, AFlangeThatPassesEverywhereDoublesTheBracketTo16Times) {
  // A 10 in ring passes at every trial: the bracket doubles 300, 600, 1200, 2400 psi and the
  // search ends near the top, 16 x 150 = 2,400 psi. The seating load is made small so that the
  // bolt load follows the pressure at every trial.
  FloaJob job;
  FloaArgsForTest a;
  a.TKSF = 10.0f;
  a.XMAWP = 1.0f;
  a.HGYXI = 1000.0f;
  a.ARBRQ = 0.0f;
  job.st.inpval(Inpval::kRigidityOption) = 1.0f;
  a.call(job.st);
  EXPECT_GT(a.DMAWP, 2399.0f);
  EXPECT_LE(a.DMAWP, 2400.0f);
}

TEST(FloaMawp, ARigidityFailureCountsAsAPassUpToTheDesignPressure) {
  // Loose ring type 16 at 2.8125 in: the seating moment m = 18,625 is within t^2 Sfo/Y' =
  // 7.9102 x 20,000/8.1651 = 19,376, but the seating index 109.4 x 467,953/(29.4e6 x 22.247 x
  // 0.24188 x 0.2) = 1.62 is above 1 at every trial, so trials up to 150 psi pass and those
  // above fail: the search ends just below the design pressure.
  FloaJob job;
  FloaArgsForTest a;
  a.TFLTY = 16.0f;
  a.AVAN = 1.0f;
  a.TKSF = 2.8125f;
  a.XMAWP = 1.0f;
  a.call(job.st);
  EXPECT_LE(a.DMAWP, 150.0f);
  EXPECT_GT(a.DMAWP, 149.97f);
  EXPECT_FLOAT_EQ(a.OTKAS, 2.8125f);  // the loose method's thickness
}

TEST(FloaMawp, NegativeMawpWordDesignsButWritesTheMawpAndNoPositionRecord) {
  FloaJob job;
  FloaArgsForTest a;
  a.XMAWP = -1.0f;
  a.call(job.st);
  EXPECT_FLOAT_EQ(a.THACT, 1.4375f);
  EXPECT_FLOAT_EQ(a.DMAWP, 150.0f);
  EXPECT_FLOAT_EQ(job.pos().boltSpacing(1), 0.0f);
  EXPECT_FLOAT_EQ(job.pos().JSeating(1), 0.0f);
}

TEST(RingTorsion, WorkedFlangeWithAndWithoutAGivenThickness) {
  FloaJob job;
  job.st.calcwork(cw::kExternalMoment) = 100000.0f;
  const Real L = 0.8432f, h0 = 3.4641f, V = 0.20821f;
  // s = 0 < gav = 0.75: rectangles (h + s, gav) = (2.0, 0.75), (b - gav, s) = (3.25, 0).
  // J1 = 2 x 0.421875 x (1/3 - 0.21 x 0.375 x (1 - 0.375^4/12)) = 0.21491; J2 = 0;
  // Kh = 0.0874 x 0.8432 x 0.25 x 3.4641 x 24/0.20821 = 7.357;
  // Mx = 4 x 100,000 x 7.357/(0.3846 x 0.21491 + 7.357) x 2.25/(29.5 - 4.5) = 35,600.
  Real Mx = RINGTOR(0.0f, 32.0f, 24.0f, 0.5f, 1.0f, 2.0f, L, h0, V, 2.25f, 29.5f, 17);
  FlangeTorsionResults& r = job.st.kept<FlangeTorsionResults>();
  EXPECT_FLOAT_EQ(r.l1(1), 2.0f);
  EXPECT_FLOAT_EQ(r.s1(1), 0.75f);
  EXPECT_FLOAT_EQ(r.l2(1), 3.25f);
  EXPECT_FLOAT_EQ(r.s2(1), 0.0f);
  EXPECT_TRUE(fourFigures(r.J1(1), 0.21491));
  EXPECT_FLOAT_EQ(r.J2(1), 0.0f);
  EXPECT_TRUE(fourFigures(r.Kh(1), 7.357));
  EXPECT_TRUE(fourFigures(Mx, 35600.0));
  // s = 1.4375: (b, s) = (4.0, 1.4375), (h, gav) = (2.0, 0.75); J1 = 4 x 2.97046 x
  // (1/3 - 0.21 x 0.359375 x (1 - 0.359375^4/12)) = 3.065, J2 = 0.21491 by the same constant;
  // Mx = 4e5 x 7.357/(0.3846 x 3.2799 + 7.357) x 0.09 = 30,731.
  Mx = RINGTOR(1.4375f, 32.0f, 24.0f, 0.5f, 1.0f, 2.0f, L, h0, V, 2.25f, 29.5f, 17);
  EXPECT_TRUE(fourFigures(r.J1(1), 3.065));
  EXPECT_TRUE(fourFigures(r.J2(1), 0.21491));
  EXPECT_TRUE(fourFigures(Mx, 30731.0));
  EXPECT_TRUE(fourFigures(r.Mx(1), 30731.0));
}

TEST(RingTorsion, AddedOncePerThicknessStepUnderDivision2) {
  // At a given 1.4375 the operating moment is Mo of the loads plus one Mx, whatever the steps
  // before; the seating moment still governs M.
  FloaJob job;
  job.st.inpval(Inpval::kDivisionRules) = 2.0f;
  job.st.calcwork(cw::kExternalMoment) = 100000.0f;
  FloaArgsForTest a;
  a.TKSF = 1.4375f;
  a.call(job.st);
  const FlangeTorsionResults& r = job.st.kept<FlangeTorsionResults>();
  EXPECT_TRUE(close(job.cw(cw::kMo), 211351.0 + r.Mx(1), 1e-5));
  EXPECT_GT(r.Mx(1), 0.0f);
  EXPECT_TRUE(fourFigures(job.cw(cw::kM), 467953.0));
}

TEST(FloaTraceDump, EnteringThenExitingGroupsReplacedAtEachCall) {
  test::TempDir dir;
  FloaJob job;
  job.st.runenv.tempFolder.assign(dir.str());
  job.st.trcwrd[0].assign("FLOA");
  // The body joint's trace held open on its own unit is not cut by the dump.
  I64 status = 0;
  OPENCL(1, 15, "SPFL", "TXT", 1, 0, 0, "DFSUNZZZ", status);
  ASSERT_TRUE(unitIsOpen(15));
  for (int k = 0; k < 2; ++k) {
    FloaArgsForTest a;
    a.call(job.st);
  }
  EXPECT_TRUE(unitIsOpen(15));
  closeUnit(15, true);
  const std::vector<std::string> lines = test::crLfLines(test::readFile(dir.file("FLOA.TMP")), "FLOA.TMP");
  ASSERT_EQ(lines.size(), 2u * 53u);  // two groups of a header, BEGEND, 50 members and the end
  EXPECT_EQ(lines[1], "BEGEND = Entering:");
  EXPECT_EQ(lines[2], "HGPXI = 18378.4");
  EXPECT_EQ(lines[4], "SIDX = 24");
  EXPECT_EQ(lines[51], "VACHYD = 0");
  EXPECT_EQ(lines[54], "BEGEND = Exiting: ");
  EXPECT_EQ(lines[53 + 2 + 32], "THACT = 1.4375");
}

TEST(FloaTraceDump, OnlyTheFirstWordSwitchesItOn) {
  test::TempDir dir;
  FloaJob job;
  job.st.runenv.tempFolder.assign(dir.str());
  job.trace("FLOA", {2});
  FloaArgsForTest a;
  a.call(job.st);
  EXPECT_FALSE(std::filesystem::exists(dir.file("FLOA.TMP")));
}

}  // namespace
}  // namespace durno
