// Whole runs of fixed-tubesheet exchangers with an expansion joint in the shell: the sample's
// two-ply reinforced bellows with its Appendix 26 stresses worked by hand, its ply thickness
// checked as entered, the bellows of the TEMA sample without a warning against a temperature
// limit of 0, and the SI sample's flanged-and-flued joint.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

const std::string kSample = "examples/TSBEL2.QVT";

// Whether the named results carry message `number` ("Message,Warning; 684;117;..."): the
// number is the field after the kind, right-aligned in four columns.
bool hasMessage(const test::JobRunResult& r, const std::string& number) {
  for (const std::string& l : r.resultLines) {
    if (l.rfind("Message,", 0) != 0) continue;
    const std::size_t from = l.find(';');
    const std::size_t to = from == std::string::npos ? from : l.find(';', from + 1);
    if (to == std::string::npos) continue;
    std::string field = l.substr(from + 1, to - from - 1);
    field.erase(0, field.find_first_not_of(' '));
    if (field == number) return true;
  }
  return false;
}

std::string sampleWith(const std::string& find, const std::string& replace) {
  return test::sampleJobWith(test::readFile(test::sourceDir() + kSample), {{find, replace}});
}

// The sample's reinforced U-shaped bellows by ASME VIII-1 Appendix 26, 26-7, with n = 2 plies
// of t = 0.048 in (entered, so the design is evaluated at it). P = 150 psi at 150 F; Db =
// shell OD - 2 ts = 31.5 - 1.5 = 30 in; w = 1.5 in, q = 1.25 in, N = 4, Lt = 1 in; collar
// tc = 0.25 in x Lc = 1.5 in of SA-516 70; rings of SA-105. Moduli at 150 F (II-D TM-1, as the
// material data interpolate them): Eb = 27.869231e6 (Type 304), Ec = Er = 29.030769e6 psi.
// The movement is the TEMA differential expansion 6.5e-6 x (200 - 150) x 144 = 0.0468 in, so
// e = 0.0468 / 4 = 0.0117 in.
//   Dm = Db + w + n t = 30 + 1.5 + 0.096 = 31.596 in; tp = t sqrt(Db/Dm) = 0.048 x
//   sqrt(30/31.596) = 0.046772 in; rm = q/4 = 0.3125 in.
//   A = (2 pi rm + 2 sqrt((q/2 - 2 rm)^2 + (w - 2 rm)^2)) n tp = (1.963495 + 2 x 0.875) x 2 x
//   0.046772 = 0.347375 in2.
//   Bar radius (q - 2t)/4 = 0.2885 in, Ar = pi 0.2885^2 = 0.261482 in2; R = A Eb / (Ar Er) =
//   0.347375 x 27.869231 / (0.261482 x 29.030769) = 1.275333.
//   Dc = Db + 2 n t + tc = 30.442 in; Atc = tc Lc = 0.375 in2; L' = Lt + q/2 = 1.625 in.
//   S1 = 0.5 P (Db + n t)^2 L' Eb / ((n t Lt + 0.5 A)(Db + n t) Eb + Atc Dc Ec)
//      = 0.5 x 150 x 30.096^2 x 1.625 x 27.869231e6 / ((0.096 + 0.173688) x 30.096 x
//        27.869231e6 + 0.375 x 30.442 x 29.030769e6) = 3.07650e12 / 5.57609e8 = 5517 psi.
//   S1' = 0.5 P Dc^2 L' Ec / (the same) = 3.27883e12 / 5.57609e8 = 5880 psi.
//   S2 = (P Dm q / 2A) R/(R + 1) = (5924.25 / 0.694750) x 0.560504 = 4780 psi.
//   S2' = (P Dm q / 2Ar) / (R + 1) = (5924.25 / 0.522964) x 0.439496 = 4979 psi.
//   Cr = 0.3 - (100 / (0.6 x 150^1.5 + 320))^2 = 0.3 - (100 / 1422.27)^2 = 0.295056;
//   hr = w - Cr q = 1.5 - 0.368821 = 1.131179 in.
//   C1 = 2 rm / w = 0.416667; C2 = 1.82 rm / sqrt(Dm tp) = 0.56875 / 1.215656 = 0.467856.
//   Between the C2 rows 0.4 and 0.6 of the Appendix 26 polynomials at C1: Cp 0.709862 and
//   0.686984 -> 0.702100; Cf 1.603032 and 1.527840 -> 1.577520; Cd 1.588172 and 1.647667 ->
//   1.608358.
//   S3 = 0.85 P hr / (2 n tp) = 144.2253 / 0.187088 = 771 psi.
//   S4 = (0.85 P / 2n)(hr/tp)^2 Cp = 31.875 x 24.18496^2 x 0.702100 = 13090 psi.
//   S5 = 0.5 Eb tp^2 e / (hr^3 Cf) = 356.66 / (1.447420 x 1.577520) = 156 psi.
//   S6 = (5/3) Eb tp e / (hr^2 Cd) = 25418.2 / (1.279567 x 1.608358) = 12351 psi.
//   Kb = (pi / (2 (1 - nu^2))) (n/N) Eb Dm (tp/hr)^3 / Cf = 1.726149 x 0.5 x 27.869231e6 x
//   31.596 x 7.0691e-5 / 1.577520 = 34056 lbf/in.
TEST(BellowsRunTest, TwoPlyReinforcedBellowsStressesByAppendix26) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::readFile(test::sourceDir() + kSample));
  ASSERT_FALSE(r.aborted);
  for (const char* piece : {"Bellows condition ........ as-formed",
                            "Bellows material ......... SA-240 Type 304 plate, austenitic stainless steel",
                            "Reinforcing members ...... SA-105 forging, carbon steel",
                            "Collar material .......... SA-516 Gr 70 plate, carbon steel",
                            "Ply thickness, t ........ 0.048 in        Number of plies, n .. 2",
                            "Convolutions, N ......... 4               Movement/conv., e ... 0.0117 in",
                            "End tangent length, Lt .. 1.0 in          Collar length, Lc ... 1.5 in",
                            "Mean diameter, Dm = Db + w + n*t         = 31.596 in",
                            "Metal area of one convolution, A ......... 0.3474 in2",
                            "S1 = 5517 psi", "S1' = 5880 psi", "Ratio R = A Eb / (Ar Er) ................. 1.275",
                            "S2 = 4780 psi", "Meridional membrane stress, S3 ........... 771 psi",
                            "Meridional bending stress, S4 ............ 13090 psi", "S2' = 4979 psi",
                            "Meridional membrane stress due to deflection, S5 . 156 psi",
                            "Meridional bending stress due to deflection, S6 .. 12351 psi",
                            "Theoretical axial stiffness, Kb .......... 34056 lbf/in",
                            "Required number of cycles ........................ 1000"}) {
    EXPECT_TRUE(test::reportHas(r, piece)) << piece;
  }
  // Every limit met, SA-240 304 held to its limit of 800 F: no bellows message at all.
  for (const char* number : {"182", "183", "184", "190", "329", "684", "943", "946", "947", "1630"})
    EXPECT_FALSE(hasMessage(r, number)) << number;
  EXPECT_EQ(r.report.find("***"), std::string::npos) << "a value too wide for its field";
}

// An entered ply thickness is checked as entered: a ply of 0.010 in is evaluated at 0.010 in
// (not stepped up to one that passes), and the acceptance checks report what it fails. At t =
// 0.010 in: tp = 0.010 sqrt(30/31.52) = 0.0097559 in and hr = 1.131179 in, so S4 = (0.85 P /
// 2n)(hr/tp)^2 Cp = 31.875 x 115.95^2 x Cp, some 2.4e5 psi, far above Cm Sab (184, and the
// failure note 946), and Psc falls below P (684).
TEST(BellowsRunTest, EnteredPlyThicknessIsCheckedAsEntered) {
  test::TempDir dir;
  const test::JobRunResult r =
      test::runJobText(dir, sampleWith("'JointThickness','','1',401,0.048", "'JointThickness','','1',401,0.01"));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(test::reportHas(r, "Ply thickness, t ........ 0.01 in")) << "evaluated at the entered ply";
  for (const char* number : {"184", "684", "946"}) EXPECT_TRUE(hasMessage(r, number)) << number;

  // Without an entry the design steps from 0.005 in to a ply that passes.
  test::TempDir dir2;
  const test::JobRunResult searched =
      test::runJobText(dir2, sampleWith("'','JointThickness','','1',401,0.048\n", ""));
  ASSERT_FALSE(searched.aborted);
  EXPECT_FALSE(hasMessage(searched, "946"));
  EXPECT_TRUE(test::reportHas(searched, "Ply thickness, t ........ 0.025 in"));
}

// The TEMA sample with an unreinforced bellows: its SA-516 70 bellows is listed by the limit
// table (an SA material, 800 F), so no warning 943 is raised at 150 F.
TEST(BellowsRunTest, NoTemperatureWarningAgainstALimitOfZero) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(
      dir, test::sampleJobWith(test::readFile(test::sourceDir() + "examples/TSFIX1.QVT"),
                               {{"'','TubeEndFactor'", "'','ExpansionJointType','','1',394,3\n'','TubeEndFactor'"}}));
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(test::reportHas(r, "U-SHAPED BELLOWS EXPANSION JOINT"));
  EXPECT_FALSE(hasMessage(r, "943"));
  EXPECT_FALSE(hasMessage(r, "1630"));
}

// The number that follows `label` on its report line, read up to its first blank.
double numberAfter(const test::JobRunResult& r, const std::string& label) {
  for (const std::string& l : r.reportText) {
    const std::size_t at = l.find(label);
    if (at == std::string::npos) continue;
    const char* start = l.c_str() + at + label.size();
    while (*start == ' ' || *start == '.') ++start;
    return std::strtod(start, nullptr);
  }
  return 0.0;
}

// The SI sample's flanged-and-flued joint: both records (as built and corroded) printed with
// stresses in N/mm2 and every field in its room, no message beyond the allowance notes, and the
// spring rate as its block states it: Kf = |2 pi a Dp F / (k1 h1 + k2 h2 + h3)| with the
// printed a = 390.50 mm, Dp = 1.2576e8 N mm, F = 2.4592, k1 = -65.1544, h1 = 202713, k2 =
// 48.2936, h2 = -249535, h3 = 25779500: 7.5882e11 / 520912.6 = 1 456 708 N/mm (the printed
// 1 456 658 within the rounding of Dp), and Kj = Kf / (2 n) with n = 1.
TEST(ExpansionJointRunTest, FlangedAndFluedJointInSiUnits) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::readFile(test::sourceDir() + "examples/TSEJSI.QVT"));
  ASSERT_FALSE(r.aborted);
  for (const char* piece : {"THICK EXPANSION JOINT New  : GEOMETRY AND ANALYSIS CONSTANTS",
                            "THICK EXPANSION JOINT Corr : GEOMETRY AND ANALYSIS CONSTANTS",
                            "FLANGE PLATE STRESSES  (N/mm2", "Maximum stress (N/mm2",
                            "Inner knuckle radius, ri .. 57.00 mm    Outer knuckle radius, ro .. 57.00 mm",
                            "Required cycles ............2000"}) {
    EXPECT_TRUE(test::reportHas(r, piece)) << piece;
  }
  EXPECT_EQ(r.report.find("***"), std::string::npos) << "a value too wide for its field";
  for (const std::string& l : r.resultLines) {
    if (l.rfind("Message,", 0) == 0) {
      EXPECT_NE(l.find(";1410;"), std::string::npos) << l;
    }
  }
  const double kf = numberAfter(r, "Kf = |2 pi a Dp F / (k1 h1 + k2 h2 + h3)|");
  EXPECT_NEAR(kf, 1456708.0, 1456708.0 * 1e-4);
  EXPECT_NEAR(numberAfter(r, "Joint spring rate, Kj = Kf / (2 n)"), kf / 2.0, 1.0);
}

}  // namespace
}  // namespace durno
