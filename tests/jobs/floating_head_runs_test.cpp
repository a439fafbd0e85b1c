// Whole runs of an inside floating head (input type 4, configuration 5) through DURNO: the
// worked job with an entered joint geometry, its bolting as the run leaves it, the message
// lines of the entered-geometry checks, and the flange report's view of the floating-head
// flange (side 1.0 of form 5).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "flangereport/flange_report.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/fhcovres.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// The worked job: tube side 300 psi, shell side 100 psi, both at 300 F; component 1 32.75 in
// OD, 0.375 in entered, so D_i = 32.0, and a 0.5 in clearance gives D_ts = 31.5. Flange, ring
// and cover SA-516 70 (1109) with entered allowables, SA-193 B7 bolts at 25 000 psi, gasket
// 1310 with m = 3.0 entered, facing sketch 1, 0.125 in allowances on both sides; entered joint
// A 36.25, C 34.0, 32 bolts of 7/8 in, G_o 31.5, N 0.5, flange bore 29.75.
const std::map<int, double> kWorkedJob = {
    {2, 1},       {3, 1},       {261, 4},     {355, 5},     {5, 300},     {6, 300},     {8, 100},
    {9, 300},     {104, 32.75}, {112, 0.375}, {116, 1109},  {17, 0.125},  {328, 0.125}, {325, 1109},
    {326, 18000}, {327, 20000}, {127, 1109},  {330, 17500}, {331, 20000}, {336, 1109},  {337, 18000},
    {123, 1159},  {306, 25000}, {307, 25000}, {216, 1310},  {310, 3.0},   {314, 1},     {145, 36.25},
    {148, 34.0},  {150, 32},    {152, 0.875}, {155, 31.5},  {158, 0.5},   {352, 29.75}, {351, 0.5},
    {125, 2},     {4984, 1},
};

std::string jobText(std::map<int, double> items, const std::map<int, double>& changes = {}) {
  for (const auto& [k, v] : changes) items[k] = v;
  std::ostringstream out;
  out << "'KOVAL job input - inside floating head, worked job'\n'Morvadine/Q-VAN'\n"
      << "'[BeginApplication]','KOVAL','','',0,1\n'[Input-Scalar]','','','',0,0\n";
  for (const auto& [k, v] : items) out << "'','Item" << k << "','','1'," << k << "," << v << "\n";
  out << "'[Input-Array]','','','',0,0\n'','Heading','','',13001,1\n'FLOATING HEAD','',0\n"
      << "'[Results-Scalar]','','','',0,0\n";
  return out.str();
}

// The message lines of the run by number: the first value of each.
std::map<int, double> messageLines(const test::JobRunResult& r) {
  std::map<int, double> out;
  for (const std::string& l : r.resultLines) {
    if (l.rfind("Message,", 0) != 0) continue;
    std::vector<std::string> f;
    std::stringstream ss(l);
    for (std::string part; std::getline(ss, part, ';');) f.push_back(part);
    if (f.size() < 4) continue;
    out[std::stoi(f[1])] = std::stod(f[3]);
  }
  return out;
}

bool hasLine(const test::JobRunResult& r, const std::string& start) {
  for (const std::string& l : r.resultLines)
    if (l.rfind(start, 0) == 0) return true;
  return false;
}

bool recordsFinite() {
  const EngineState& st = engine();
  for (std::size_t k = 1; k <= 600; ++k)
    if (!std::isfinite(st.calcwork(k))) return false;
  const FloatingHeadCoverRecord& fc = fhcovres();
  for (std::size_t k = 1; k <= FloatingHeadCoverRecord::kWords; ++k)
    if (!std::isfinite(fc(k))) return false;
  for (std::size_t k = 1; k <= FloatingHeadCoverRecord::kBlock2Words; ++k)
    if (!std::isfinite(fc.block2(k))) return false;
  const BoltTorqueRecord& bt = bolttorq();
  for (std::size_t f = 1; f <= BoltTorqueRecord::kRealFields; ++f)
    for (std::size_t s = 1; s <= BoltTorqueRecord::kSlots; ++s)
      if (!std::isfinite(bt(f, s))) return false;
  return true;
}

// Entered-geometry checks of the flange (component 18) that the worked job passes.
const int kGeometryMessages[] = {167, 211, 214, 219, 220, 221, 265, 266, 366, 730, 766, 848};

TEST(FloatingHeadRunTest, WorkedJob) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, jobText(kWorkedJob));
  ASSERT_FALSE(r.aborted);
  bool progress = false;
  for (const std::string& l : r.progressLines)
    if (l.find(" K_SIFHF - Calculating the inside floating head") != std::string::npos) progress = true;
  EXPECT_TRUE(progress);
  const std::map<int, double> m = messageLines(r);
  for (int number : kGeometryMessages) EXPECT_EQ(m.count(number), 0u) << number;
  // The dish-only cover's reported offset after the rigidity restart to t_f = 3.625:
  // 3.625/2 + 0.7637 - 0.125/cos 38.10 - 0.4765/2 + 0.125 tan 38.10 = 2.277.
  EXPECT_TRUE(hasLine(r, "IFHDishOffset,2.27"));
  // The dish-only cover (component 6): 5 x 300 x 24.125 / (6 x 18 000) + 0.125 + 0.125 = 0.5851,
  // plate 0.625, on its internal-pressure page; the rigidity restart designs it twice.
  int coverLines = 0;
  for (const std::string& l : r.progressLines)
    if (l.find(" K_DSHFH - Calculating dish-only heads    6") != std::string::npos) ++coverLines;
  EXPECT_EQ(coverLines, 2);
  bool coverPage = false, used = false, required = false;
  for (const std::string& l : r.reportText) {
    if (l.find("SPHERICALLY DISHED COVER") != std::string::npos) coverPage = true;
    if (coverPage && l.find("Required t ........ 0.5851 in") != std::string::npos) required = true;
    if (coverPage && l.find("Thickness used t ........... 0.625 in") != std::string::npos) used = true;
  }
  EXPECT_TRUE(coverPage && required && used);
  EXPECT_EQ(m.count(491), 0u);

  const EngineState& st = engine();
  // Bolt yield of B7 and p_b = 0.9; W = (10.8102 + 13.408)/2 x 25 000 = 302 728.
  EXPECT_FLOAT_EQ(st.cmptab.get(102, Cmptab::kFhBoltYield), 105000);
  EXPECT_FLOAT_EQ(st.cmptab.get(102, Cmptab::kFhBoltYieldLimit), 94500);
  EXPECT_NEAR(st.cmptab.get(18, Cmptab::kFhDesignBoltLoad), 302728, 60);
  // BOLTTORQ element 2 (position code 18): 7/8 in bolts, 0.419 sq in each, 32 of them.
  const BoltTorqueRecord& bt = bolttorq();
  EXPECT_FLOAT_EQ(bt(Bolttorq::kBoltDiameter, 2), 0.875f);
  EXPECT_FLOAT_EQ(bt(Bolttorq::kBoltRootArea, 2), 0.419f);
  EXPECT_FLOAT_EQ(bt(Bolttorq::kMaximumBoltStress, 2), 73500);
  EXPECT_FLOAT_EQ(bt(Bolttorq::kMinimumBoltStress, 2), 42000);

  // The report view of the floating-head flange: side 1.0 of form 5, from the snapshot pieces.
  const Words<600>& cw = st.calcwork;
  EXPECT_EQ(cw(FlView::kForm), static_cast<Real>(FlForm::kFloatingHead5));
  EXPECT_FLOAT_EQ(cw(FlView::kBoltCircle), 34.0f);
  EXPECT_FLOAT_EQ(cw(FlView::kFlangeMaterial), 1109);
  EXPECT_FLOAT_EQ(cw(FlView::kDesignPressure), 300);
  EXPECT_FLOAT_EQ(cw(FlView::kStressDesign), 18000);
  EXPECT_FLOAT_EQ(cw(FlView::kStressAmbient), 20000);
  EXPECT_FLOAT_EQ(cw(FlView::kFacingSketch), 1);
  EXPECT_FLOAT_EQ(cw(FlView::kFacingColumn), 2);

  // The backing ring. Case 1 (36.0 / 30.0: K 1.2, Y 10.7496, G_r 30.75, hD 2.0, hG 1.625)
  // governs with the operating moment M2 = 212 058 x 2 + 10 735.4 x 1.625 + 43 471.9 x 1.625 =
  // 512 202.9: t = sqrt(2 x 512 202.9 x 10.7496 / (30 x 17 500)) = 4.580 -> 4.625 (case 2: 4.5625).
  // The ring by bending, t_b = sqrt(2 x 302 728.1 x 2.0 x 10.7496 / (30 x 17 500)) = 4.979;
  // W_a = 30 x 17 500 x 4.625^2 / (2 x 2 x 10.7496) = 261 174, over pi/4 30.75^2 +
  // 2 x 0.25 x pi x 30.75 x 3 = 887.55: 294.26. Its rigidity at ROUNDUP(4.979) = 5.0:
  // J = 109.4 x 1 024 405.8 / (28.3e6 x 125 x ln 1.2 x 0.2) = 0.8688, no raise.
  EXPECT_FLOAT_EQ(st.cmptab.get(25, Cmptab::kFhRingThickness), 4.625f);
  const FloatingHeadCoverRecord& fc = fhcovres();
  EXPECT_FLOAT_EQ(fc(fhcov::kRingCase), 1.0f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingCaseOutside), 36.0f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingCaseInside), 30.0f);
  EXPECT_NEAR(fc(fhcov::kRingBoltLoad), 302728.1, 60);
  EXPECT_NEAR(fc(fhcov::kRingBendingThickness), 4.97935, 2e-3);
  EXPECT_NEAR(fc(fhcov::kRingMawp), 294.26, 0.1);
  EXPECT_FLOAT_EQ(lfrigres().RJTHK[1], 5.0f);
  EXPECT_NEAR(lfrigres().RJJ[1], 0.8688, 5e-4);
  EXPECT_EQ(lfrigres().RJTRAISE[1], 0.0f);
  EXPECT_FLOAT_EQ(st.cmptab.get(25, Cmptab::kFhRingEnteredThickness), 5.0f);
  EXPECT_EQ(m.count(752), 0u);
  EXPECT_TRUE(recordsFinite());
}

TEST(FloatingHeadRunTest, WorkedJobFlangeReportPages) {
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, jobText(kWorkedJob));
  ASSERT_FALSE(r.aborted);
  // The floating-head flange and its split backing ring: loads, arms, moments, the Appendix 1-6
  // cases, the ring's data, loads, arms, moments, thickness, rigidity and its own page.
  for (const char* heading : {"FLOATING-HEAD FLANGE LOADS", "MOMENT ARMS", "FLANGE THICKNESS, APPENDIX 1-6",
                              "SPLIT BACKING RING", "BACKING RING LOADS", "BACKING RING THICKNESS",
                              "RING RIGIDITY, Division 1", "SPLIT BACKING RING, TYPE"})
    EXPECT_TRUE(test::reportHas(r, heading)) << heading;
  // The ring's operating bolt load 43 472 + 222 793 and the ring by bending.
  EXPECT_TRUE(test::reportHas(r, "266265 lbf"));
  // The ring's moments about the gasket reaction and its thickness by bending on its own page.
  EXPECT_TRUE(test::reportHas(r, "Mo, operating ............................. 512203 lbf*in"));
  EXPECT_TRUE(test::reportHas(r, "Bending t = sqrt(f*W*h*Y/(B*S)) ........... 4.9794 in"));
  for (const std::string& l : r.reportText) {
    EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    EXPECT_EQ(l.find("***"), std::string::npos) << l;
  }
  const std::string trace = test::readFile(dir.file("RUN56.TMP"));
  EXPECT_EQ(trace.find("field markers"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("is not in"), std::string::npos) << trace;
}

TEST(FloatingHeadRunTest, WorkedJobSi) {
  // The worked job in SI units (mm, bar, deg C, N/mm2): tube side 20.684 bar and shell side
  // 6.895 bar at 148.9 C, lengths by 25.4, stresses by 0.006894757.
  std::map<int, double> si = {
      {2, 1},        {3, 1},        {261, 4},      {355, 5},      {5, 148.9},    {6, 148.9},
      {8, 6.895},    {9, 20.684},   {104, 831.85}, {112, 9.525},  {116, 1109},   {17, 3.175},
      {328, 3.175},  {325, 1109},   {326, 124.11}, {327, 137.9},  {127, 1109},   {330, 120.66},
      {331, 137.9},  {336, 1109},   {337, 124.11}, {123, 1159},   {306, 172.37}, {307, 172.37},
      {216, 1310},   {310, 3.0},    {314, 1},      {145, 920.75}, {148, 863.6},  {150, 32},
      {152, 22.225}, {155, 800.1},  {158, 12.7},   {352, 755.65}, {351, 12.7},   {125, 2},
      {4984, 1},
  };
  std::string text = jobText(si);
  const std::string us = "'[BeginApplication]','KOVAL','','',0,1";
  text.replace(text.find(us), us.size(), "'[BeginApplication]','KOVAL','','',0,2");
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, text);
  ASSERT_FALSE(r.aborted);
  const std::map<int, double> m = messageLines(r);
  for (int number : kGeometryMessages) EXPECT_EQ(m.count(number), 0u) << number;
  EXPECT_EQ(m.count(491), 0u);
  // The offset: 2.277 in = 57.84 mm; the flange thickness rounded to whole millimetres moves it
  // by at most half a millimetre.
  double offset = -1;
  for (const std::string& l : r.resultLines)
    if (l.rfind("IFHDishOffset,", 0) == 0) offset = std::stod(l.substr(14));
  EXPECT_NEAR(offset, 57.84, 0.5) << r.results;
  // The cover: L = trunc(0.8 x 762) = 609, R = 612.175 mm;
  // t = 5 x 2.0684 x 612.175 / (6 x 124.11) + 3.175 + 3.175 = 8.503 + 6.35 = 14.85 mm.
  bool coverPage = false, required = false;
  for (const std::string& l : r.reportText) {
    if (l.find("SPHERICALLY DISHED COVER") != std::string::npos) coverPage = true;
    if (coverPage && l.find("Required t ........ 14.85 mm") != std::string::npos) required = true;
  }
  EXPECT_TRUE(coverPage && required);
  // The backing ring in millimetres: case 1 governs with t = 4.580 in = 116.33 mm -> 117 mm;
  // t_b = 4.97935 in = 126.48 mm, so its rigidity starts from 127 mm (5.0 in): J 0.8688. The
  // allowable pressure grows with t^2: 294.26 psi (2.0289 N/mm2) x (117 / 117.475)^2 = 2.0125 N/mm2.
  const FloatingHeadCoverRecord& fc = fhcovres();
  EXPECT_FLOAT_EQ(engine().cmptab.get(25, Cmptab::kFhRingThickness), 117.0f);
  EXPECT_FLOAT_EQ(fc(fhcov::kRingCase), 1.0f);
  EXPECT_NEAR(fc(fhcov::kRingBendingThickness), 126.475, 0.1);
  EXPECT_NEAR(fc(fhcov::kRingMawp), 2.0125, 0.005);
  EXPECT_FLOAT_EQ(lfrigres().RJTHK[1], 127.0f);
  EXPECT_NEAR(lfrigres().RJJ[1], 0.8688, 2e-3);
  EXPECT_TRUE(recordsFinite());
}

TEST(FloatingHeadRunTest, EnteredGeometryMessageLines) {
  struct Case {
    const char* name;
    std::map<int, double> changes;
    int number;
    double first;
  };
  const Case cases[] = {
      {"A 35.5", {{145, 35.5}}, 220, 35.874},   // 34 + 2 x 0.9375 - 0.001
      {"C 32.5", {{148, 32.5}}, 219, 32.875},   // 31.5 + 0.5 + 0.875
      {"N 3.25", {{158, 3.25}}, 266, 3.25},
      {"52 bolts", {{150, 52}}, 211, 2.054},    // 3.1416 x 34 / 52
      {"24 bolts", {{150, 24}}, 366, 10.056},   // 24 x 0.419
      {"24 bolts raised", {{150, 24}, {1105, 2}}, 730, 26875},  // 270 256 / 10.056
      {"N 0.2", {{158, 0.2}}, 214, 0.2243},
      {"ratio 1.3", {{1779, 1.3}}, 848, 1.2403},
      {"stress 5000", {{1683, 5000}}, 766, 6883.7},
      {"soft gasket", {{216, 1301}, {310, 0}}, 265, 0},
      {"bore 30.75", {{352, 30.75}}, 167, 30.75},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, jobText(kWorkedJob, c.changes));
    ASSERT_FALSE(r.aborted) << c.name;
    const std::map<int, double> m = messageLines(r);
    ASSERT_EQ(m.count(c.number), 1u) << c.name;
    EXPECT_NEAR(m.at(c.number), c.first, std::fabs(c.first) * 5e-4 + 1e-6) << c.name;
    if (c.number == 730) {
      EXPECT_EQ(m.count(366), 0u);
    }
    EXPECT_TRUE(recordsFinite()) << c.name;
  }
}

TEST(FloatingHeadRunTest, ConfigurationNineDesignsItsJoint) {
  // The worked job bolted through to the tubesheet (item 355 = 6) with the joint designed: 5/8 in
  // bolts first, C = D_ts - 2E - 2 c_i = 31.5 - 1.5 - 0.25 = 29.75, A = D_ts = 31.5.
  std::map<int, double> items = kWorkedJob;
  for (int k : {145, 148, 150, 152, 155, 158, 352}) items.erase(k);
  items[355] = 6;
  items[18] = 0.125;  // the tube-side allowance of configuration 9
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, jobText(items));
  ASSERT_FALSE(r.aborted);
  const Words<600>& cw = engine().calcwork;
  EXPECT_FLOAT_EQ(cw(FlView::kBoltCircle), 29.75f);
  for (std::size_t k : {fhcov::kBoltCircle, fhcov::kTubesheetOutside, fhcov::kRingGasketDiameter})
    EXPECT_EQ(fhcovres()(k), 0.0f) << k;
  EXPECT_GT(bolttorq()(Bolttorq::kBoltRootArea, 2), 0.0f);
  EXPECT_TRUE(recordsFinite());
}

TEST(FloatingHeadRunTest, ConfigurationNineFormedCoverBoreFit) {
  // Configuration 9 with a torispherical cover of 0.5 in: C - 2E - 2 w_f - 2 t_cv + 2 c_i =
  // 29.75 - 1.5 - 0.714 - 1.0 + 0.25 = 26.79 in lies inside the bore, so the bore shrinks to
  // G_i - delta and the cover is designed again, at most five times in all.
  std::map<int, double> items = kWorkedJob;
  for (int k : {145, 148, 150, 152, 155, 158, 352}) items.erase(k);
  items[355] = 6;
  items[18] = 0.125;
  items[324] = 3;
  items[340] = 0.5;
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, jobText(items));
  ASSERT_FALSE(r.aborted);
  int forfh = 0;
  for (const std::string& l : r.progressLines)
    if (l.find(" K_FORFH - Calculating tori or hemi heads -     component:     6") != std::string::npos) ++forfh;
  EXPECT_GE(forfh, 2);
  EXPECT_LE(forfh, 5);
  EXPECT_TRUE(recordsFinite());
}

TEST(FloatingHeadRunTest, FormedCoverRadiographyRaisedByExternalCheck) {
  // A torispherical cover of 1.5 in entered: SA-516 70 is radiographed above 1.25 in (UCS-57),
  // so the external-pressure check raises the radiography code, the cover loop runs again with
  // it, and the floating head closes with warning 531 under the cover (component 6). The
  // 0.5 in cover stays below the limit: no 531.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, jobText(kWorkedJob, {{324, 3}, {340, 1.5}}));
  ASSERT_FALSE(r.aborted);
  int forfh = 0;
  for (const std::string& l : r.progressLines)
    if (l.find(" K_FORFH - Calculating tori or hemi heads -     component:     6") != std::string::npos) ++forfh;
  EXPECT_GE(forfh, 1);
  EXPECT_EQ(messageLines(r).count(531), 1u) << r.results;
  bool under6 = false;
  for (const std::string& l : r.resultLines)
    if (l.rfind("Message,", 0) == 0 && l.find("; 531;") != std::string::npos)
      under6 = l.find("; 531; 6;") != std::string::npos;
  EXPECT_TRUE(under6) << r.results;
  EXPECT_TRUE(recordsFinite());
  test::TempDir dir2;
  const test::JobRunResult thin = test::runJobText(dir2, jobText(kWorkedJob, {{324, 3}, {340, 0.5}}));
  EXPECT_EQ(messageLines(thin).count(531), 0u);
}

TEST(FloatingHeadRunTest, FlangeWithoutAllowableIsNotDesigned) {
  // An entered design allowable but neither an ambient one nor a flange material: error 235 of
  // the flange (component 18) and no design.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, jobText(kWorkedJob, {{327, 0}, {325, 0}}));
  ASSERT_FALSE(r.aborted);
  const std::map<int, double> m = messageLines(r);
  EXPECT_EQ(m.count(235), 1u);
  EXPECT_EQ(fhcovres()(fhcov::kFinalAllowance), 0.0f);
  EXPECT_EQ(bolttorq()(Bolttorq::kBoltRootArea, 2), 0.0f);
  EXPECT_TRUE(recordsFinite());
}

TEST(FloatingHeadRunTest, FormedCoverThatPassesExternalPressure) {
  // A torispherical cover (item 324 = 3) of 0.5 in entered: the head routine designs it and
  // once more at the final thickness, the external-pressure design checks it once and rates it
  // twice; no dish offset is reported for a formed cover.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, jobText(kWorkedJob, {{324, 3}, {340, 0.5}}));
  ASSERT_FALSE(r.aborted);
  int forfh = 0, bcovx = 0, epcal = 0;
  for (const std::string& l : r.progressLines) {
    if (l.find(" K_FORFH - Calculating tori or hemi heads -     component:     6") != std::string::npos) ++forfh;
    if (l.find(" K_BCOVX - Head/cover calculations - component:") != std::string::npos &&
        l.find(" 6") != std::string::npos)
      ++bcovx;
    if (l.find(" K_EPCAL - External pressure - component:     6") != std::string::npos) ++epcal;
  }
  EXPECT_EQ(forfh, 1);
  EXPECT_EQ(bcovx, 2);
  EXPECT_EQ(epcal, 3);
  EXPECT_FALSE(hasLine(r, "IFHDishOffset"));
  EXPECT_TRUE(recordsFinite());
}

TEST(FloatingHeadRunTest, FormedCoverTooThinForExternalPressure) {
  // An entered 0.25 in torispherical cover under 100 psi on its convex side: the external-pressure
  // design needs more, so warning 731 (entered thickness, required) and the entered 0.25 stays.
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, jobText(kWorkedJob, {{324, 3}, {340, 0.25}}));
  ASSERT_FALSE(r.aborted);
  const std::map<int, double> m = messageLines(r);
  ASSERT_EQ(m.count(731), 1u) << r.results;
  EXPECT_FLOAT_EQ(m.at(731), 0.25);
  EXPECT_TRUE(recordsFinite());
}

}  // namespace
}  // namespace durno
