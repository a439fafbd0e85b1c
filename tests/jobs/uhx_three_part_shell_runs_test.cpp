// Whole runs of the sample fixed-tubesheet exchanger with a three-part shell (examples/TSUHX3.QVT)
// through DURNO: the UHX-13 analysis with the element's equivalent axial rigidity, the check of
// its geometry, the cone-junction checks of the pressure cases, and the refusal of a three-part
// shell the job leaves without its geometry.
//
// The exchanger: end cylinders 30 in ID x 0.75 in (OD 31.5 in), Lc = 12 in; cones La = 16 in,
// ta = 0.75 in, half-angle 10.62 deg; middle cylinder 36 in ID x 0.75 in; all SA-516 70; tubes
// 144 in long between outer faces, tubesheets 1.5 in; shell-side allowance 0.0625 in (the TEMA
// default); Ps = 150 psi at 150 F.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"
#include "working_files.hpp"

namespace durno {
namespace {

using Edits = std::vector<std::pair<std::string, std::string>>;

std::string sample() { return test::readFile(test::sourceDir() + "examples/TSUHX3.QVT"); }

// The number printed after a label's dot leader on the first report row that has the label.
double printed(const test::JobRunResult& r, const std::string& label) {
  for (const std::string& row : test::reportRows(r)) {
    const std::size_t at = row.find(label);
    if (at == std::string::npos) continue;
    std::size_t k = at + label.size();
    while (k < row.size() && (row[k] == '.' || row[k] == ' ')) ++k;
    return std::strtod(row.c_str() + k, nullptr);
  }
  ADD_FAILURE() << "no row with " << label;
  return 0.0;
}

// The report prints the element of the new (uncorroded) pass, where ca = 0 and the middle length
// is computed: Lb = Lt - 2h - 2Lc - 2La = 144 - 3 - 24 - 32 = 85 in. Every modulus is that of
// SA-516 70 at Ts = 150 F, TM-1 between 70 F (29.4e6) and 200 F (28.8e6):
// E = 29.4e6 - 0.6e6 x 80/130 = 29.030769e6 psi. With Da2 = OD - 2 ta = 30 in, Db = 36 in and
// Dc = 30 in:
//   Ka = 0.8 pi ta (Da2 + ta) E / La = 0.8 x 3.1415925 x 0.75 x 30.75 x 29.030769e6 / 16 = 1.051683e8
//   Kb = pi tb (Db + tb) E / Lb     = 3.1415925 x 0.75 x 36.75 x 29.030769e6 / 85      = 2.957386e7
//   Kc = pi tc (Dc + tc) E / Lc     = 3.1415925 x 0.75 x 30.75 x 29.030769e6 / 12      = 1.752805e8
//   K  = 1 / (2/Ka + 1/Kb + 2/Kc) = 1 / (1.90172e-8 + 3.38137e-8 + 1.14103e-8)     = 1.556637e7 lbf/in
TEST(ThreePartShellRun, ElementRigidityReplacesThePlainShell) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample());
  ASSERT_FALSE(r.aborted);
  EXPECT_TRUE(test::reportHas(r, "THREE-PART SHELL ELEMENT: AXIAL RIGIDITIES"));
  EXPECT_TRUE(test::reportHas(r, "The element meets the conditions of applicability"));
  EXPECT_NEAR(printed(r, "One cone Ka"), 1.051683e8, 0.0001e8);
  EXPECT_NEAR(printed(r, "Middle cyl. Kb"), 2.957386e7, 30.0);
  EXPECT_NEAR(printed(r, "One end cylinder Kc"), 1.752805e8, 0.0001e8);
  EXPECT_NEAR(printed(r, "Element K"), 1.556637e7, 20.0);
  EXPECT_NEAR(printed(r, "Middle length Lb"), 85.0, 1e-6);
  // The plain shell's Ks is not the rigidity used: it prints "-".
  EXPECT_TRUE(test::reportHas(r, "Shell rigidity Ks ................ -"));
  // Ks,t is a ratio and prints without a unit.
  for (const std::string& row : test::reportRows(r)) {
    if (row.find("Ks,t ....") != std::string::npos) {
      EXPECT_EQ(row.find("lbf/in"), std::string::npos) << row;
    }
  }
  for (int warning : {919, 920, 957, 958, 959, 960}) EXPECT_FALSE(test::hasMessage(r, "Warning", warning)) << warning;
}

// The same exchanger in SI units (mm, N/mm2, C) has the same element: with every length times
// 25.4 and E in N/mm2, K = 1.556637e7 lbf/in x 0.1751268 (N/mm per lbf/in) = 2.726093e6 N/mm.
TEST(ThreePartShellRun, ElementRigidityInSiUnits) {
  Edits edits = test::fixedTubesheetSampleInSi();
  const Edits element = {{"416,1.5", "416,38.1"},     {"4013,6.5", "4013,11.7"},   {"4018,6.5", "4018,11.7"},
                         {"4091,12", "4091,304.8"},   {"4092,16", "4092,406.4"},   {"4093,0.75", "4093,19.05"},
                         {"4096,36", "4096,914.4"},   {"4097,0.75", "4097,19.05"}};
  edits.insert(edits.end(), element.begin(), element.end());
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), edits));
  ASSERT_FALSE(r.aborted);
  EXPECT_NEAR(printed(r, "Element K"), 2.726093e6, 0.0001 * 2.726093e6);
  EXPECT_NEAR(printed(r, "Middle length Lb"), 85.0 * 25.4, 0.01);
}

// The cone-junction checks of the pressure cases save, under the end cylinder's ring, the
// junction block of both ends (three records: the junction record, then CONJRES words 1-100 and
// 101-200). Corroded (pass 1, c = 0.0625 in) at the staged design values P = 150 psi,
// S = 20,000 psi, E = 1:
//   small end: R = (31.5 - 1.5 + 0.125)/2 = 15.0625 in; ts = tc = 0.75 - 0.0625 = 0.6875 in;
//     cylinder t = P R/(S E - 0.6 P) = 150 x 15.0625/19,910 = 0.113479 in;
//     cone tr = P D/(2 cos(alpha)(S E - 0.6 P)) = 150 x 30.125/(2 x 0.982871 x 19,910) = 0.115457 in
//   large end: R = (36 + 0.125)/2 = 18.0625 in; cylinder t = 150 x 18.0625/19,910 = 0.136081 in;
//     cone tr = 150 x 36.125/(2 x 0.982871 x 19,910) = 0.138453 in
TEST(ThreePartShellRun, ConeJunctionsAreCheckedOnTheElementParts) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, sample());
  ASSERT_FALSE(r.aborted);
  const std::string file = dir.file("RUN53.TMP");
  bool found = false;
  for (std::size_t n = 1; !found; ++n) {
    const std::string first = test::directRecord(file, n + 1, 400);
    if (first.empty()) break;
    // CONJRES word w is word w of the record.
    const auto at = [&](std::size_t w) { return static_cast<double>(test::wordOf(first, w)); };
    if (std::fabs(at(96) - 15.0625) > 1e-5 || std::fabs(at(97) - 18.0625) > 1e-5) continue;
    found = true;
    EXPECT_NEAR(at(10), 0.6875, 1e-6);   // ts
    EXPECT_NEAR(at(12), 0.6875, 1e-6);   // tc, small end
    EXPECT_NEAR(at(11), 0.6875, 1e-6);   // tc, large end
    EXPECT_NEAR(at(14), 0.113479, 2e-6); // cylinder t, small end
    EXPECT_NEAR(at(16), 0.115457, 2e-6); // cone tr, small end
    EXPECT_NEAR(at(13), 0.136081, 2e-6); // cylinder t, large end
    EXPECT_NEAR(at(15), 0.138453, 2e-6); // cone tr, large end
  }
  EXPECT_TRUE(found) << "no saved junction block with both radii";
  EXPECT_FALSE(test::hasMessage(r, "Error", 1500));
}

// Under a shell-side vacuum of 15 psi the junctions are held against Appendix 1-8 as well, on the
// outside diameters, lengths and needs staged for them: no refused check (1134), and the ring the
// small end takes is filed under its junction (note 488 for component 184).
TEST(ThreePartShellRun, ShellSideVacuumChecksTheJunctionsUnderExternalPressure) {
  test::TempDir dir;
  const std::string job = test::sampleJobWith(
      sample(), {{"'','Sufficiency'", "'','MinimumPressureShellSide','','1',11,-15\n'','Sufficiency'"}});
  const test::JobRunResult r = test::runJobText(dir, job);
  ASSERT_FALSE(r.aborted);
  EXPECT_FALSE(test::hasMessage(r, "Error", 1134)) << r.results;
  bool ringNote = false;
  for (const std::string& l : r.resultLines) ringNote = ringNote || l.rfind("Message,Note; 488;184;", 0) == 0;
  EXPECT_TRUE(ringNote) << r.results;
  EXPECT_TRUE(test::reportHas(r, "THREE-PART SHELL ELEMENT: AXIAL RIGIDITIES"));
}

// The geometry held against the limits of the cone rules: each exceeded limit raises its warning
// once (the first that fails), and the analysis goes on with the element.
TEST(ThreePartShellRun, GeometryOutsideTheLimitsIsWarned) {
  struct Case {
    const char* what;
    Edits edits;
    int warning;
  };
  const std::vector<Case> cases = {
      // 35 deg above the 30 deg limit; the middle cylinder widened to match it over the 16 in
      // cone: 30 + 2 x 16 tan 35 = 52.41 in.
      {"half-angle 35", {{"4094,10.62", "4094,35"}, {"4096,36", "4096,52.41"}}, 919},
      // La/Ds = 12/30 = 0.4, below 0.5 (Ds = OD - 2 ta = 31.5 - 1.5 = 30 in); its angle
      // atan(3/12) = 14.04 deg.
      {"cone 12 in", {{"4092,16", "4092,12"}, {"4094,10.62", "4094,14.04"}}, 957},
      // DL/Ds = 70/30 = 2.33, above 2.17; over a 40 in cone the angle is atan(20/40) = 26.57 deg.
      {"middle cylinder 70 in", {{"4096,36", "4096,70"}, {"4092,16", "4092,40"}, {"4094,10.62", "4094,26.57"}}, 959},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), c.edits));
    ASSERT_FALSE(r.aborted);
    EXPECT_TRUE(test::hasMessage(r, "Warning", c.warning)) << r.results;
    EXPECT_TRUE(test::reportHas(r, "THREE-PART SHELL ELEMENT: AXIAL RIGIDITIES"));
  }
}

// A three-part shell without a value of its geometry, with end cylinders and cones as long as the
// tubes, with a middle cylinder not wider than its ends or with cones of 90 degrees is refused
// before the analysis: its error, and no UHX page.
TEST(ThreePartShellRun, MissingGeometryIsRefused) {
  struct Case {
    const char* what;
    Edits edits;
    int error;
  };
  const std::vector<Case> cases = {
      {"no end-cylinder length", {{"'','UhxEndCylinderLength','','1',4091,12\n", ""}}, 1670},
      {"no cone half-angle", {{"'','UhxConeHalfAngle','','1',4094,10.62\n", ""}}, 1670},
      {"no middle cylinder thickness", {{"'','UhxMiddleCylinderThickness','','1',4097,0.75\n", ""}}, 1670},
      // 2 x (40 + 32) = 144 in, not shorter than the 144 in tubes (the angle atan(3/32) = 5.36 deg).
      {"parts as long as the tubes", {{"4091,12", "4091,40"}, {"4092,16", "4092,32"}, {"4094,10.62", "4094,5.36"}}, 1671},
      // A middle cylinder of 30 in, not wider than the end cylinders' 31.5 - 2 x 0.75 = 30 in.
      {"middle cylinder as narrow as the ends", {{"4096,36", "4096,30"}}, 1672},
      {"half-angle 90", {{"4094,10.62", "4094,90"}}, 1672},
      // A kind that is neither a plain shell (0) nor a three-part shell (60).
      {"element kind 59", {{"4090,60", "4090,59"}}, 1673},
      // The 16 in cone rises 3 in on its inside diameters (30 to 36 in) and 3 in on its outside
      // diameters (31.5 to 37.5 in): atan(3/16) = 10.62 deg. 30 deg and 11.2 deg are refused;
      // 11.0 deg, within half a degree, is taken (the sample's 10.62 runs).
      {"half-angle 30 on a 10.62 deg cone", {{"4094,10.62", "4094,30"}}, 1674},
      {"half-angle 11.2 on a 10.62 deg cone", {{"4094,10.62", "4094,11.2"}}, 1674},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, test::sampleJobWith(sample(), c.edits));
    ASSERT_FALSE(r.aborted);
    EXPECT_TRUE(test::hasMessage(r, "Error", c.error)) << r.results;
    EXPECT_FALSE(test::reportHas(r, "THREE-PART SHELL ELEMENT"));
    EXPECT_FALSE(test::reportHas(r, "UHX-13 TUBESHEET"));
  }
}

}  // namespace
}  // namespace durno
