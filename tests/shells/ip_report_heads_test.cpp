// The internal-pressure report of heads, covers and cones, checked on the value lines the
// block writer receives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "ip_report_support.hpp"
#include "shells/component_record.hpp"
#include "shells/ip_report_fields.hpp"

namespace durno {
namespace {

using test::IpReportJob;
using test::kBaseMaterial;
using test::kCladMaterial;
using Fields = std::vector<std::string>;
using Ids = std::vector<std::string>;

Fields slice(const Fields& f, std::size_t from, std::size_t count) {
  if (from + count > f.size()) return {"(short line)"};
  return Fields(f.begin() + static_cast<long>(from), f.begin() + static_cast<long>(from + count));
}

// Words every head record of these tests shares: P = 150 psi at 300 F, S = 17,500 psi, E = 1,
// no radiography (item 20), c = 0.125 in, UG-16 minimum 1/16 + 0.125 = 0.1875 in.
void loadHeadCommon(EngineState& st, Real partType) {
  auto& pr = st.prtrec;
  pr(rec::kJointEfficiency) = 1.0f;
  pr(rec::kAllowableStress) = 17500.0f;
  pr(rec::kSecondJointEfficiency) = 1.0f;
  pr(rec::kRadiographyCode) = 1.0f;
  pr(rec::kCorrosionAllowance) = 0.125f;
  pr(rec::kMaterial) = kBaseMaterial;
  pr(rec::kPartType) = partType;
  pr(rec::head::kUg16Minimum) = 0.1875f;
  pr(rec::head::kDesignPressure) = 150.0f;
  pr(rec::head::kDesignTemperature) = 300.0f;
  pr(rec::kDimensionBasis) = 2.0f;
}

// The 2:1 ellipsoidal head of the worked example, inside basis, ID 36 in. By hand:
//   K = (2 + 2^2)/6 = 1; D = 36.25 corroded;
//   tr = 150(36.25)(1)/(2(17,500)(1) - 0.2(150)) + 0.125 = 5437.5/34,970 + 0.125 = 0.280490 in;
//   td = 0.3125 in; word 10 = tE1 - c = 0.155490; equivalent sphere (K1 = 0.90) word 16 =
//   150(32.625)/34,970 + 0.125 = 0.264941; L = K1 D = 32.625, t/L = 0.1875/32.625 = 0.005747;
//   net required thickness = word 16 - c = 0.139941.
void loadEllipsoidal(EngineState& st) {
  loadHeadCommon(st, 2.0f);
  auto& pr = st.prtrec;
  pr(rec::kCorrodedInsideDiameter) = 36.25f;
  pr(rec::kRequiredWithAllowances) = 0.280490f;
  pr(rec::kThickness) = 0.3125f;
  pr(rec::kOutsideDiameter) = 36.625f;
  pr(rec::kRequiredWithE2) = 0.155490f;
  pr(rec::head::kSphereThickness) = 0.264941f;
  pr(rec::head::kFactorK) = 1.0f;
  pr(rec::head::kShapeValue) = 2.0f;
  pr(rec::kRequiredWithAllowancesAsDesigned) = 0.280490f;
  pr(Calcwork::Head::kCheckCrownRadius) = 32.625f;
  pr(Calcwork::Head::kCheckThickness) = 0.155490f;
  pr(Calcwork::Head::kThicknessRatio) = 0.005747f;
  pr(Calcwork::Head::kNetThickness) = 0.1875f;
  st.cmptab(128, Cmptab::kUg16MinimumHead) = 0.1875f;  // the head's UG-16 minimum that the driver keeps (word 237)
}

const std::string kSlot9 = "t = (P*ID*K / (2*S*E-0.2*P))+cai+cao+tol";

TEST(IpReportHeadTest, EllipsoidalHeadOfTheWorkedExample) {
  IpReportJob job;
  loadEllipsoidal(job.st);
  job.report(0, 1);
  ASSERT_EQ(job.ids(), Ids{"K_AC0003"});
  const Fields want = {"TEST PART", "SA-516 70 plate", "150 psi",   "300 F",     "0 psi",     "-",         "NONE",
                       "1",         "17500 psi",       "0.0 in",    "0.1875 in", "0.125 in",  "0.0 in",    "2.0",
                       "0.0 in",    "0.1555 in",       "32.625 in", "0.1875 in", "0.00575",   "1.0",       " ",
                       " ",         "0.0 in",          "36.625 in", "ID",        "36.25 in",  kSlot9,      "0.2805 in",
                       "0.3125 in", " ",               " ",         "1",         "0.1555 in", "0.1399 in"};
  // Net required t = word 24 less c: 0.280490 - 0.125 = 0.1555 in; t/L 0.00575: no knuckle
  // check, so its line (the two blank fields after K) drops out of the page.
  EXPECT_EQ(job.blocks[0].fields, want);
  EXPECT_EQ(job.st.prtrec(Calcwork::Head::kUg16Minimum), 0.1875f);

  // Outside basis: "OD", the outside diameter and slot 3; under the formatted report the
  // formula field carries the slot's id.
  IpReportJob od;
  od.st.rtfsw = 1;
  loadEllipsoidal(od.st);
  od.st.prtrec(rec::kDimensionBasis) = 1.0f;
  od.report();
  EXPECT_EQ(slice(od.only().fields, 24, 3), (Fields{"OD", "36.625 in", "EQUATION00003"}));
  IpReportJob id;
  id.st.rtfsw = 1;
  loadEllipsoidal(id.st);
  id.report();
  EXPECT_EQ(id.only().fields[26], "EQUATION00009");
}

TEST(IpReportHeadTest, FloatingHeadCoverOfLayoutThreeTakesTheKeptCheckValues) {
  // Component 6 of layout 3: check values the record lacks come from the head design's copies
  // (CONEJN 201-205: words 214, 212, 219, 236, 237); values the record holds stay.
  IpReportJob job;
  loadEllipsoidal(job.st);
  auto& pr = job.st.prtrec;
  pr(Calcwork::Head::kCheckCrownRadius) = 0.0f;
  pr(Calcwork::Head::kThicknessRatio) = 0.0f;
  pr(Calcwork::Head::kNetThickness) = -1.0f;
  job.st.cmptab(128, Cmptab::kUg16MinimumHead) = 0.0f;
  auto& cj = job.st.conejn;
  cj(201) = 0.5f;      // 214: the record's 0.15549 stays
  cj(202) = 100.0f;    // 212
  cj(203) = 0.0015f;   // 219: thin enough for the Appendix 1-4(f) blocks
  cj(204) = 0.15f;     // 236
  cj(205) = 0.1875f;   // 237
  job.st.cmptab(125, Cmptab::kLayoutCode) = 3.0f;
  job.report(6);
  EXPECT_EQ(job.ids(), (Ids{"K_AC0003", "K_AC0116", "K_AC0117"}));
  // The knuckle check ran: its thickness (word 214) prints on its own labelled line.
  EXPECT_EQ(slice(job.blocks[0].fields, 20, 2), (Fields{"Knuckle t, App. 1-4(f), net", "0.1555 in"}));
  using namespace Calcwork::Head;
  EXPECT_EQ((std::vector<Real>{pr(kCheckThickness), pr(kCheckCrownRadius), pr(kThicknessRatio), pr(kNetThickness),
                               pr(kUg16Minimum)}),
            (std::vector<Real>{0.155490f, 100.0f, 0.0015f, 0.15f, 0.1875f}));

  // Another layout, or another component, leaves the record as it is.
  IpReportJob other;
  loadEllipsoidal(other.st);
  other.st.prtrec(Calcwork::Head::kThicknessRatio) = 0.0f;
  other.st.conejn(203) = 0.0015f;
  other.st.cmptab(125, Cmptab::kLayoutCode) = 3.0f;
  other.report(5);
  EXPECT_EQ(other.ids(), Ids{"K_AC0003"});
  EXPECT_EQ(other.st.prtrec(Calcwork::Head::kThicknessRatio), 0.0f);
}

TEST(IpReportHeadTest, EllipsoidalThicknessMarks) {
  struct Case {
    Real w4, w24, w237, w23, suppression;
    Fields marks;
  };
  const Case cases[] = {
      {0.3125f, 0.3125f, 0.3125f, 0.0f, 0.0f, {" ", " "}},     // equal to both: no mark
      {0.3115f, 0.3125f, 0.1875f, 0.0f, 0.0f, {"LINE32", " "}}, // 0.001 below the required thickness
      {0.3115f, 0.2805f, 0.3125f, 0.0f, 0.0f, {"LINE32", " "}}, // 0.001 below word 237
      {0.3125f, 0.2805f, 0.1875f, 0.375f, 0.0f, {" ", "LINE41"}},
      {0.3125f, 0.2805f, 0.1875f, 0.375f, 9.0f, {" ", " "}},     // suppressed: blank, in its place
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w4 << " " << c.w24 << " " << c.w237 << " " << c.w23);
    IpReportJob job;
    loadEllipsoidal(job.st);
    auto& pr = job.st.prtrec;
    pr(rec::kThickness) = c.w4;
    pr(rec::kRequiredWithAllowancesAsDesigned) = c.w24;
    pr(rec::kTemaMinimum) = c.w23;
    job.st.cmptab(128, Cmptab::kUg16MinimumHead) = c.w237;
    job.st.cmptab(123, Cmptab::kTemaClassCode) = c.suppression;
    job.report();
    const Fields& f = job.only().fields;
    ASSERT_EQ(f.size(), 32u + c.marks.size());
    EXPECT_EQ(slice(f, 29, c.marks.size()), c.marks);
  }
}

// The Division 2 check values of the worked torispherical check: D = 36, L = 36, r = 2.16,
// t = 0.25 in, Sy = 38,000 psi, Ey = 28.3e6 psi, S = 20,000 psi. By hand: L/D = 1.0,
// r/D = 0.06, L/t = 144, beta = 1.083674, phi = 1.388889, Re = D/2 = 18, C1 = 0.4726,
// C2 = 1.25, Pe = 5431.52, Py = 133.333, G = 40.736, Pck = 268.278, Pak = Pck/1.5 = 178.852,
// Pac = 2(20,000)/(144 + 0.5) = 276.817 psi, Pa = min(Pak, Pac) = 178.852 psi.
void loadDiv2Check(EngineState& st) {
  auto& pr = st.prtrec;
  pr(Calcwork::Head::kDiv2D) = 36.0f;
  pr(Calcwork::Head::kDiv2r) = 2.16f;
  pr(Calcwork::Head::kDiv2LoverD) = 1.0f;
  pr(Calcwork::Head::kDiv2RoverD) = 0.06f;
  pr(Calcwork::Head::kDiv2LoverT) = 144.0f;
  pr(Calcwork::Head::kDiv2Beta) = 1.083674f;
  pr(Calcwork::Head::kDiv2Phi) = 1.388889f;
  pr(Calcwork::Head::kDiv2Re) = 18.0f;
  pr(Calcwork::Head::kDiv2C1) = 0.4726f;
  pr(Calcwork::Head::kDiv2C2) = 1.25f;
  pr(Calcwork::Head::kDiv2Sy) = 38000.0f;
  pr(Calcwork::Head::kDiv2Pe) = 5431.52f;
  pr(Calcwork::Head::kDiv2Py) = 133.333f;
  pr(Calcwork::Head::kDiv2G) = 40.736f;
  pr(Calcwork::Head::kDiv2Pck) = 268.278f;
  pr(Calcwork::Head::kDiv2Pak) = 178.852f;
  pr(Calcwork::Head::kDiv2Pac) = 276.817f;
  pr(Calcwork::Head::kDiv2Pa) = 178.852f;
  pr(Calcwork::Head::kDiv2Ey) = 28.3e6f;
}

TEST(IpReportHeadTest, EllipsoidalHeadUnderDivisionTwoAddsTheHeadBlocks) {
  IpReportJob job;
  loadEllipsoidal(job.st);
  loadDiv2Check(job.st);
  job.st.inpval(Inpval::kDivisionRules) = 2.0f;
  job.st.inpval(Inpval::kDivision2Edition) = 2.0f;
  job.report();
  ASSERT_EQ(job.ids(), (Ids{"K_NP0042", "K_NP0038", "K_NP0039", "K_NP0040", "K_NP0041"}));
  const Fields& f = job.blocks[0].fields;
  ASSERT_EQ(f.size(), 23u);
  EXPECT_EQ(f[1], "LINE118");     // the edition line after the title
  EXPECT_EQ(f[11], "0.3125 in");  // word 4 after the TEMA minimum
  EXPECT_EQ(slice(f, 19, 4), (Fields{"36.0 in", "2.16 in", "28300000 psi", "38000 psi"}));
  EXPECT_EQ(job.blocks[1].fields, (Fields{"1", "0.06", "144", "1.0837", "1.3889", "18.0 in"}));
  EXPECT_EQ(job.blocks[2].fields, (Fields{"0.4726", "1.25", "5431.52 psi", "133.33 psi"}));
  EXPECT_EQ(job.blocks[3].fields, (Fields{"40.736", "268.28 psi", "178.85 psi"}));
  EXPECT_EQ(job.blocks[4].fields, (Fields{"276.82 psi", "178.85 psi", " "}));

  // An allowable pressure below the design pressure is marked.
  IpReportJob low;
  loadEllipsoidal(low.st);
  loadDiv2Check(low.st);
  low.st.inpval(Inpval::kDivisionRules) = 2.0f;
  low.st.inpval(Inpval::kDivision2Edition) = 2.0f;
  low.st.prtrec(rec::head::kDesignPressure) = 200.0f;
  low.report();
  ASSERT_EQ(low.blocks.size(), 5u);
  EXPECT_EQ(low.blocks[4].fields[2], "LINE54");
}

// The torispherical head of the worked example, TEMA class 4, inside basis, defaults 100 %/6 %:
// td = 0.5 in, L = 37.0, r = 2.25, M = (3 + sqrt(37.125/2.375))/4 = 1.73842; tr = 0.401832;
// word 10 = 0.400875 - 0.125 = 0.275875; word 16 (M = 1) = 0.282742; L + c = 37.125,
// r + c = 2.375, L + t = 37.5; net thickness 0.5 - 0.125 = 0.375, t/L = 0.375/37.125 = 0.010101;
// L/r = 37.125/2.375 = 15.631579; net required thickness = 0.282742 - 0.125 = 0.157742.
void loadTorispherical(EngineState& st) {
  loadHeadCommon(st, 3.0f);
  auto& pr = st.prtrec;
  pr(rec::kCorrodedInsideDiameter) = 36.25f;
  pr(rec::kRequiredWithAllowances) = 0.401832f;
  pr(rec::kThickness) = 0.5f;
  pr(rec::kOutsideDiameter) = 37.0f;
  pr(rec::kRequiredWithE2) = 0.275875f;
  pr(rec::head::kSphereThickness) = 0.282742f;
  pr(rec::head::kCrownRadius) = 37.0f;
  pr(rec::head::kKnuckleRadius) = 2.25f;
  pr(rec::head::kFactorM) = 1.73842f;
  pr(rec::kRequiredWithAllowancesAsDesigned) = 0.401832f;
  pr(rec::head::kCorrodedCrownRadius) = 37.125f;
  pr(rec::head::kCorrodedKnuckleRadius) = 2.375f;
  pr(rec::head::kOuterCrownRadius) = 37.5f;
  pr(Calcwork::Head::kCheckCrownRadius) = 37.125f;
  pr(Calcwork::Head::kCheckThickness) = 0.276832f;
  pr(Calcwork::Head::kThicknessRatio) = 0.010101f;
  pr(Calcwork::Head::kNetThickness) = 0.375f;
}

TEST(IpReportHeadTest, TorisphericalHeadOfTheWorkedExample) {
  IpReportJob job;
  loadTorispherical(job.st);
  job.report();
  ASSERT_EQ(job.ids(), Ids{"K_AC0005"});
  const Fields want = {"TEST PART", "SA-516 70 plate", "150 psi",   "300 F",     "0 psi",     "-",
                       "NONE",      "1",               "17500 psi", "0.0 in",    "0.125 in",  "0.0 in",
                       "0 in",      "0.0 in",          "37.0 in",   "37.5 in",   "37.125 in", "2.375 in",
                       "0.2768 in", "0.1875 in",       " ",         " ",         "0.375 in",  "0.0101",
                       "15.6316",   "1.738",           "t = (P*L*M / (2*S*E-0.2*P))+cai+cao+tol",     "0.4018 in",
                       "0.5 in",    "1",               "0.2759 in", "0.1577 in"};
  // Net required t = word 24 less c: 0.401832 - 0.125 = 0.2768 in; no knuckle check (t/L
  // 0.0101), so its line is left blank and drops out of the page.
  EXPECT_EQ(job.blocks[0].fields, want);

  // A thin head (t/L = 0.0015) went through the Appendix 1-4(f) check, which left its own
  // thickness 0.3102 in in CALCWORK word 214: that prints on the knuckle check's line, and the
  // net required thickness stays 0.2768 in on its own.
  IpReportJob thin;
  loadTorispherical(thin.st);
  thin.st.prtrec(Calcwork::Head::kThicknessRatio) = 0.0015f;
  thin.st.prtrec(Calcwork::Head::kCheckThickness) = 0.3102f;
  thin.report();
  ASSERT_FALSE(thin.blocks.empty());
  EXPECT_EQ(thin.blocks[0].id, "K_AC0005");
  EXPECT_EQ(slice(thin.blocks[0].fields, 18, 4),
            (Fields{"0.2768 in", "0.1875 in", "Knuckle t, App. 1-4(f), net", "0.3102 in"}));

  // The clad page of the same thin head labels the two thicknesses the same way.
  IpReportJob clad;
  loadTorispherical(clad.st);
  clad.st.prtrec(Calcwork::Head::kThicknessRatio) = 0.0015f;
  clad.st.prtrec(Calcwork::Head::kCheckThickness) = 0.3102f;
  clad.st.cmptab(5, Cmptab::kCladMaterial) = kCladMaterial;
  clad.st.cmptab(5, Cmptab::kCladAllowableStress) = 16700.0f;
  clad.st.cmptab(5, Cmptab::kCladThickness) = 0.125f;
  clad.report(5);
  ASSERT_FALSE(clad.blocks.empty());
  EXPECT_EQ(clad.blocks[0].id, "K_AC0103");
  EXPECT_EQ(slice(clad.blocks[0].fields, 23, 4),
            (Fields{"0.2768 in", "0.0015", "Knuckle t, App. 1-4(f), net", "0.3102 in"}));

  // Outside basis: slot 15. A record without a knuckle radius prints no ratio.
  IpReportJob od;
  loadTorispherical(od.st);
  od.st.prtrec(rec::kDimensionBasis) = 1.0f;
  od.st.prtrec(rec::head::kCorrodedKnuckleRadius) = 0.0f;
  od.report();
  ASSERT_EQ(od.only().fields.size(), 32u);
  EXPECT_EQ(od.only().fields[24], "0.0");
  EXPECT_EQ(od.only().fields[26], "t = (P*LO*M / (2*S*E+P*(M-0.2))+cai+cao+tol");

  // Division 2: D, Sy and Et, then the four head blocks.
  IpReportJob div2;
  loadTorispherical(div2.st);
  loadDiv2Check(div2.st);
  div2.st.inpval(Inpval::kDivisionRules) = 2.0f;
  div2.st.inpval(Inpval::kDivision2Edition) = 4.0f;
  div2.report();
  ASSERT_EQ(div2.ids(), (Ids{"K_NP0037", "K_NP0038", "K_NP0039", "K_NP0040", "K_NP0041"}));
  const Fields& f = div2.blocks[0].fields;
  ASSERT_EQ(f.size(), 24u);
  EXPECT_EQ(f[1], "LINE120");
  EXPECT_EQ(slice(f, 21, 3), (Fields{"36.0 in", "38000 psi", "28300000 psi"}));
}

// The 30 degree cone of the worked example, inside basis, D = 36.25 corroded, cos 30 = 0.8660254:
// t = 150(36.25)/(2(0.8660254)(17,500 - 0.6(150))) + 0.125 = 0.305318 in; td = 0.3125 in.
void loadCone(EngineState& st, Real partType) {
  loadHeadCommon(st, partType);
  auto& pr = st.prtrec;
  pr(rec::kCorrodedInsideDiameter) = 36.25f;
  pr(rec::kRequiredWithAllowances) = 0.305318f;
  pr(rec::kThickness) = 0.3125f;
  pr(rec::kOutsideDiameter) = 36.625f;
  pr(rec::head::kShapeValue) = 30.0f;
  pr(rec::kRequiredWithAllowancesAsDesigned) = 0.305318f;
}

TEST(IpReportHeadTest, ConesOfBothCodesPrintAlike) {
  IpReportJob six;
  loadCone(six.st, 6.0f);
  six.report();
  IpReportJob eight;
  loadCone(eight.st, 8.0f);
  eight.report();
  ASSERT_EQ(six.ids(), Ids{"K_AC0007"});
  EXPECT_EQ(eight.ids(), Ids{"K_AC0007"});
  EXPECT_EQ(six.blocks[0].fields, eight.blocks[0].fields);
  const Fields want = {"TEST PART", "SA-516 70 plate", "150 psi",   "300 F",     "0 psi",    "-",
                       "NONE",      "1",               "17500 psi", "0.0 in",    "0.125 in", "0.0 in",
                       "0 in",      "36.625 in",       "36.25 in",  "0.0 in",    "30.0 Deg",
                       "t = (P*ID/(2*COS(Alpha)*(S*E-0.6*P))+cai+cao+tol",     "0.3053 in", "0.3125 in",
                       " ",         " "};
  EXPECT_EQ(six.blocks[0].fields, want);
}

TEST(IpReportHeadTest, ConeUnderDivisionTwoKeepsBothMarksAndDropsTheFormula) {
  for (const Real suppression : {0.0f, 9.0f}) {
    SCOPED_TRACE(suppression);
    IpReportJob job;
    loadCone(job.st, 6.0f);
    job.st.inpval(Inpval::kDivisionRules) = 2.0f;
    job.st.inpval(Inpval::kDivision2Edition) = 3.0f;
    job.st.prtrec(rec::kThickness) = 0.25f;   // below the required thickness
    job.st.prtrec(rec::kTemaMinimum) = 0.375f; // and below the TEMA minimum
    job.st.cmptab(123, Cmptab::kTemaClassCode) = suppression;
    job.report();
    ASSERT_EQ(job.ids(), Ids{"K_NP0046"});
    const Fields& f = job.blocks[0].fields;
    ASSERT_EQ(f.size(), 22u);
    EXPECT_EQ(f[1], "LINE119");
    EXPECT_EQ(slice(f, 17, 5), (Fields{"30.0 Deg", "0.3053 in", "0.25 in", "LINE32",
                                       suppression == 0.0f ? "LINE41" : " "}));
  }
}

// The hemispherical head, outside basis, OD 36.5 in: t = 150(18.25)/(2(17,500) + 0.8(150))
// + 0.125 = 0.202947 in; td = 0.25 in.
TEST(IpReportHeadTest, HemisphericalHeadEndsWithThePartCounterAndCount) {
  IpReportJob job;
  loadHeadCommon(job.st, 7.0f);
  auto& pr = job.st.prtrec;
  pr(rec::kCorrodedInsideDiameter) = 36.25f;
  pr(rec::kThickness) = 0.25f;
  pr(rec::kOutsideDiameter) = 36.5f;
  pr(rec::kRequiredWithE2) = 0.077947f;
  pr(rec::kRequiredWithAllowancesAsDesigned) = 0.202947f;
  pr(rec::kDimensionBasis) = 1.0f;
  job.report(0, 3, 3);
  ASSERT_EQ(job.ids(), Ids{"K_AC0010"});
  const Fields want = {"TEST PART", "SA-516 70 plate", "150 psi",  "300 F",   "NONE",      "1",       "17500 psi",
                       "0.0 in",    "0.1875 in",       "0.125 in", "0.0 in",  "0 in",      "0.0 in",  "36.5 in",
                       "OR",        "18.25 in",        "t = (P*RO / (2*S*E+0.8*P))+cai+cao+tol",      "0.2029 in",
                       "APP.1-1(a)", "0.25 in",        "1",        "0.0779 in", "3",         "3"};
  EXPECT_EQ(job.blocks[0].fields, want);

  // Inside basis under Division 2: "IR", half the corroded ID, then 2 x 18.125, word 24, word 4.
  IpReportJob div2;
  loadHeadCommon(div2.st, 7.0f);
  div2.st.prtrec(rec::kCorrodedInsideDiameter) = 36.25f;
  div2.st.prtrec(rec::kThickness) = 0.25f;
  div2.st.prtrec(rec::kRequiredWithAllowancesAsDesigned) = 0.202745f;
  div2.st.inpval(Inpval::kDivisionRules) = 2.0f;
  div2.st.inpval(Inpval::kDivision2Edition) = 2.0f;
  div2.report();
  ASSERT_EQ(div2.ids(), Ids{"K_NP0045"});
  const Fields& f = div2.blocks[0].fields;
  ASSERT_EQ(f.size(), 20u);
  EXPECT_EQ(slice(f, 15, 5), (Fields{"IR", "18.125 in", "36.25 in", "0.2027 in", "0.25 in"}));
}

// The spherically dished cover of the floating head: crown radius L = 36 in, word 22 = L + c =
// 36.125; t = 5(150)(36)/(6(17,500)) + 0.125 = 0.382143 in; td = 0.4375 in.
void loadDishedCover(EngineState& st) {
  loadHeadCommon(st, 5.0f);
  auto& pr = st.prtrec;
  pr(rec::kThickness) = 0.4375f;
  pr(rec::kOutsideDiameter) = 36.875f;
  pr(rec::head::kSphereThickness) = 0.382143f;
  pr(rec::head::kDishedCrownRadius) = 36.125f;
  pr(rec::kRequiredWithAllowancesAsDesigned) = 0.382143f;
}

TEST(IpReportHeadTest, DishedCoverOfTheFloatingHead) {
  IpReportJob job;
  loadDishedCover(job.st);
  job.report();
  ASSERT_EQ(job.ids(), Ids{"K_AC0036"});
  // Net required thickness 0.382143 - 0.125 = 0.257143.
  const Fields want = {"TEST PART", " ",         "SA-516 70 plate", "150 psi",   "300 F",     "0 psi",
                       "-",         "NONE",      "1",               "17500 psi", "0.0 in",    "0.1875 in",
                       "0.125 in",  "0.0 in",    "0.0 in",          "0.0 in",    "36.875 in", "36.125 in",
                       "0.3821 in", "APP.1-6",   "0.4375 in",       " ",         " ",         "1",
                       "0.2571 in"};
  EXPECT_EQ(job.blocks[0].fields, want);

  // No joint efficiency: "-" twice; item 101 = 2 prints vocabulary line 75; a suppressed
  // second mark prints blank.
  IpReportJob other;
  loadDishedCover(other.st);
  other.st.prtrec(rec::kJointEfficiency) = 0.0f;
  other.st.prtrec(rec::kThickness) = 0.375f;
  other.st.inpval(Inpval::kDifferentialPressureOption) = 2.0f;
  other.st.cmptab(123, Cmptab::kTemaClassCode) = 9.0f;
  other.report();
  const Fields& f = other.only().fields;
  ASSERT_EQ(f.size(), 25u);
  EXPECT_EQ(f[1], "LINE75");
  EXPECT_EQ(slice(f, 7, 2), (Fields{"-", "-"}));
  EXPECT_EQ(slice(f, 20, 3), (Fields{"0.375 in", "LINE32", " "}));

  IpReportJob div2;
  loadDishedCover(div2.st);
  div2.st.inpval(Inpval::kDivisionRules) = 2.0f;
  div2.st.inpval(Inpval::kDivision2Edition) = 2.0f;
  div2.report();
  ASSERT_EQ(div2.ids(), Ids{"K_NP0095"});  // and no Division 2 head blocks
  EXPECT_EQ(slice(div2.blocks[0].fields, 18, 3), (Fields{"36.125 in", "0.3821 in", "0.4375 in"}));
}

// A UG-34 flat head: C = 0.33, d = 24 + 2 x 0.125 = 24.25 in corroded (word 5, as the head
// design records the span it used), t = 24.25 sqrt(0.33(150)/17,500) + 0.125 = 1.414720 in
// (word 3); td = 1.4375 in.
void loadFlatHead(EngineState& st) {
  loadHeadCommon(st, 4.0f);
  auto& pr = st.prtrec;
  pr(rec::kRequiredWithAllowances) = 1.414720f;
  pr(rec::kThickness) = 1.4375f;
  pr(rec::kOutsideDiameter) = 24.25f;
  pr(rec::head::kShapeValue) = 0.33f;
  pr(rec::kRequiredWithAllowancesAsDesigned) = 1.414720f;
}

TEST(IpReportHeadTest, FlatHeadStandardBlock) {
  IpReportJob job;
  loadFlatHead(job.st);
  job.st.prtrec(rec::kRadiographyCode) = 3.0f;  // the standard block names item 20 whatever the code
  job.report();
  ASSERT_EQ(job.ids(), Ids{"K_AC0009"});
  const Fields want = {"TEST PART", "e",         "SA-516 70 plate", "150 psi",  "300 F",  "0 psi",  "-",
                       "NONE",      "1",         "17500 psi",       "0 in",     "0.125 in", "0.0 in", "0.0",
                       "0.0",       "24.25 in",  "0.33",            "1.4147 in", "1.4375 in", " ", " ",
                       "1",         "0.0 in"};
  EXPECT_EQ(job.blocks[0].fields, want);

  struct Sketch {
    Real word123;
    const char* letter;
  };
  for (const Sketch s : {Sketch{0.0f, "e"}, Sketch{2.0f, "f"}, Sketch{3.0f, "h"}, Sketch{4.9f, "i"},
                         Sketch{5.0f, " "}}) {
    SCOPED_TRACE(s.word123);
    IpReportJob sketch;
    loadFlatHead(sketch.st);
    sketch.st.prtrec(Calcwork::Head::kFlatHeadSketch) = s.word123;
    sketch.report();
    EXPECT_EQ(sketch.only().fields[1], s.letter);
  }
}

TEST(IpReportHeadTest, FlatHeadOfAHeadComponent) {
  // Component 5: the UG-39 factor of CMPTAB (8, 20), the column-29 block and the sketch block.
  IpReportJob job;
  loadFlatHead(job.st);
  job.st.cmptab(8, Cmptab::kFlatHeadMultiplier) = 0.7071f;
  job.report(5);
  ASSERT_EQ(job.ids(), Ids{"K_AC0009"});
  EXPECT_EQ(slice(job.blocks[0].fields, 19, 2), (Fields{"UG-39(e)(2) h = SQRT(0.5/e) =", "0.7071"}));

  IpReportJob col29;
  loadFlatHead(col29.st);
  col29.st.cmptab(5, Cmptab::kFlatHeadFactor) = 0.2f;
  col29.st.prtrec(rec::kCorrosionAllowance) = 0.125f;
  col29.report(5);
  ASSERT_EQ(col29.ids(), Ids{"K_AC0114"});
  const Fields& f = col29.blocks[0].fields;
  ASSERT_EQ(f.size(), 22u);
  // The span d is the designed one, word 5 = 24.25 (not 24.25 + 2 x 0.125 = 24.5 with the
  // corrosion counted twice).
  EXPECT_EQ(slice(f, 15, 3), (Fields{"24.25 in", "0.33", "0.2"}));

  struct Case {
    Real itemA, itemB, sketchCode;
    Ids ids;
    const char* text;
  };
  const Case cases[] = {
      {2.0f, 3.0f, 5.0f, {"K_AC0009", "K_MB0145"}, "e-1)"},
      {2.0f, 3.0f, 0.0f, {"K_AC0009", "K_MB0145"}, "c)"},
      {2.0f, 3.0f, 8.0f, {"K_AC0009", "K_MB0145"}, "g)"},
      {2.0f, 3.0f, 9.0f, {"K_AC0009", "K_MB0145"}, ""},  // no sketch text yet: blanks
      {2.0f, 2.9f, 5.0f, {"K_AC0009"}, nullptr},
      {1.0f, 3.0f, 5.0f, {"K_AC0009"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.itemA << " " << c.itemB << " " << c.sketchCode);
    IpReportJob sk;
    loadFlatHead(sk.st);
    sk.st.inpval(Inpval::kFlatHeadSketchChoiceHead5) = c.itemA;
    sk.st.inpval(Inpval::kFrontHeadKind) = c.itemB;
    sk.st.inpval(Inpval::kFlatHeadSketchCodeHead5) = c.sketchCode;
    sk.report(5);
    ASSERT_EQ(sk.ids(), c.ids);
    if (c.text) {
      // A C field keeps its full width of four characters.
      EXPECT_EQ(sk.blocks[1].fields, (Fields{test::pad(c.text, 4), "0.0 in", "0.0 in", "-", "0.0 in"}));
    }
  }
}

TEST(IpReportHeadTest, CladBlocksOfTheHeadKinds) {
  struct Case {
    Real partType;
    Real creditCode;  // CMPTAB (10, 24) of the tube-side heads
    const char* id;
    std::size_t fields;
    std::size_t cladDescriptionAt;
    std::size_t formulaAt;
    std::string formula;
    std::size_t creditAt;  // the clad-credit item
  };
  const Case cases[] = {
      {2.0f, 0.0f, "K_AC0102", 35, 2, 27, "t = (P*ID*K/(2*S*E-0.2*P))+cai+cao+tol+tc*(1-Sc/Sb)", 31},
      {2.0f, 2.0f, "K_AC0102", 35, 2, 27, "t = (P*ID*K/(2*S*E-0.2*P))+cai+cao+tol+tc", 31},
      {3.0f, 0.0f, "K_AC0103", 37, 2, 29, "t = (P*L*M/(2*S*E-0.2*P))+cai+cao+tol+tc*(1-Sc/Sb)", 33},
      {4.0f, 2.0f, "K_AC0104", 28, 3, 22, "t = d*Sqrt(CF*P/S*E)+cai+cao+tol+tc", 25},
      {5.0f, 0.0f, "K_AC0106", 29, 2, 23, "t = 5*P*L/(6*S)+cai+cao+tol+tc*(1-Sc/Sb)", 26},
      {6.0f, 0.0f, "K_AC0105", 26, 2, 22, "t = (P*D/(2*COS(Alpha)*(S*E-0.6*P))+cai+cao+tol+tc*(1-Sc/Sb)", 25},
      {8.0f, 2.0f, "K_AC0105", 26, 2, 22, "t = (P*D/(2*COS(Alpha)*(S*E-0.6*P))+cai+cao+tol+tc", 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.partType << " credit " << c.creditCode);
    IpReportJob job;
    loadEllipsoidal(job.st);
    job.st.prtrec(rec::kPartType) = c.partType;
    auto& ct = job.st.cmptab;
    ct(5, Cmptab::kCladMaterial) = kCladMaterial;
    ct(5, Cmptab::kCladAllowableStress) = 16700.0f;
    ct(5, Cmptab::kCladThickness) = 0.125f;
    ct(10, Cmptab::kTubeSideCladCredit) = c.creditCode;
    job.report(5);
    ASSERT_EQ(job.ids(), Ids{c.id});
    const Fields& f = job.blocks[0].fields;
    ASSERT_EQ(f.size(), c.fields);
    EXPECT_EQ(f[c.cladDescriptionAt], "SA-240 304L cladding");
    EXPECT_EQ(f[c.formulaAt], c.formula);
    EXPECT_EQ(f[c.creditAt], c.creditCode == 2.0f ? "ADD" : "CRD");
    EXPECT_EQ(job.st.prtrec(Calcwork::kCladAllowableStress), 16700.0f);
  }
  // The hemispherical head has no clad block.
  IpReportJob hemi;
  loadEllipsoidal(hemi.st);
  hemi.st.prtrec(rec::kPartType) = 7.0f;
  hemi.st.cmptab(5, Cmptab::kCladMaterial) = kCladMaterial;
  hemi.report(5);
  EXPECT_EQ(hemi.ids(), Ids{"K_AC0010"});
}

}  // namespace
}  // namespace durno
