// The companion-check pages and the Division 2 pages of the nozzle report, on example E4 (the
// E1 nozzle, NPS 8 Sch 80 in the 48 in shell, t = 0.6875 in, tn = 0.375 in, with Lpr1 = 8 in)
// calculated by K_REINF, and on synthetic print records for the pages E4 cannot reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "nozzle_report_fixture.hpp"
#include "nozzles/nozzle_results.hpp"

namespace durno::test {
namespace {

namespace area = nozzle::area;
namespace rr = nozrpt::rr;
using Seq = std::vector<std::string>;

class NozzleDiv2Pages : public NozzleReport {
 protected:
  NozzleDiv2Pages() {
    setKvosLine(1, 72, "<-- first mark");
    setKvosLine(1, 73, "<-- second mark");
    setKvosLine(1, 85, "<-- pressure above Pmax");
    setKvosLine(1, 88, "<-- PL above Sallow");
  }
  void definedOpening() {
    recordWord(rr::kOpening, 7.875f);
    recordWord(rr::kShellAvailable, 0.6875f);
  }
};

// E4 at 250 psi on the Division 2 check (item 1685 = 2), the companion set:
//   LR1 = 8 t = 5.5 (no pad); LH1 = min(t + 0.78 sqrt(3.9375 x 0.375) = 1.635, Lpr1 + t = 8.688,
//   8 (t + te) = 5.5) = 1.635; lambda1 = (2 x 3.9375 + 0.375)/sqrt((48.25 + 0.6875) 0.6875) = 1.422
//   A1 = t LR1 = 3.781; A2 = tn LH1 = 0.6132; A41 = 0.375^2/2 = 0.07031
//   AT1 = 3.781 + 0.6132 + 0.07031 = 4.465; R = 24.13
//   fN = P Rn (LH1 - t) = 250 x 3.9375 x 0.9476 = 933.0; fS = P R (LR1 + tn) = 250 x 24.125 x 5.875
//   = 35,434; fY = P R Rnc = 250 x 24.125 x 3.9375 = 23,748
//   sigma avg = (933.0 + 35,434 + 23,748)/4.465 = 13,464; sigma circ = 250 x 24.125/0.6875 = 8,773
//   PL = 2 x 13,464 - 8,773 = 18,156 <= Sallow = 1.5 x 17,100 = 25,650
//   Ap = Rn (LH1 - t) + R (LR1 + tn + Rnc) = 3.731 + 236.7 = 240.5
//   Pmax1 = 25,650/(2 x 240.5/4.465 - 24.125/0.6875) = 353.2; Pmax2 = 20,000 x 0.6875/24.125 = 569.95
TEST_F(NozzleDiv2Pages, CompanionCheckOfE4) {
  exampleE4(250, Inpval::kNozzleDiv2AtPassEnd);
  calculate();
  const auto bs = report();
  EXPECT_EQ(sequence(bs), (Seq{"PAGE", "K_AC0014", "K_AC0089", "K_AC0127", "PAGE", "K_AC0128", "K_AC0129"}));
  EXPECT_EQ(state().pageCounter, 1);
  EXPECT_EQ(joinedFields(find(bs, "K_AC0089")->fields),
            "[250 psi][300 F][0.6875 in][0.375 in][0.0 in][0.0 in][8.0 in][0.0 in][0.0 in][0.25 in][0.0 in][0.0 in]"
            "[48.25 in][7.875 in][20000 psi][3.9375 in][0 psi][17100 psi][0.375 in][0.0 in][0.0 in][3.9375 in]"
            "[(c)][0][8*t][5.5 in][(1)][1.6353 in][8.6875 in]");
  EXPECT_EQ(joinedFields(find(bs, "K_AC0127")->fields),
            "[5.5 in][1.6353 in][0.7739 in][0.0 in][5.5 in][0.0 in][1.4223][1.4223][3.7813 in2][tn * LH][0.6132 in2]"
            "[0.0 in2][0.0703 in2][0.0 in2][0.0 in2][0.0 in2][0.0 in2]");
  // Fields 7-10: te against t/2 = 0.3438 and W against 8 (t + te) = 5.5.
  EXPECT_EQ(joinedFields(find(bs, "K_AC0128")->fields),
            "[0.0 in2][4.4648 in2][24.125 in][933 lbf][35434 lbf][23748 lbf][0.0][0.3438][0.0][5.5][0.6875 in]");
  EXPECT_EQ(joinedFields(find(bs, "K_AC0129")->fields),
            "[13464 psi][8773 psi][18156 psi][18156 psi][25650 psi][240.5 in2][353.2 psi][569.9 psi][353.2][ ][250]"
            "[353.2 psi]");

  // The mark of field 10 only for a design pressure strictly above Pmax.
  struct Case {
    Real pmax;
    const char* mark;
  };
  for (const Case& c : {Case{250.0f, " "}, Case{249.9f, "<-- pressure above Pmax"}}) {
    areaWord(area::kCoPmax, c.pmax);
    EXPECT_EQ(field(report(), "K_AC0129", 10), c.mark) << c.pmax;
  }
}

// Without the Division 2 check the companion group is not written.
TEST_F(NozzleDiv2Pages, NoCompanionGroupWithoutTheCheck) {
  exampleE1();
  calculate();
  const Seq pages = sequence(report());
  for (const char* id : {"K_AC0014", "K_AC0089", "K_AC0127", "K_AC0128", "K_AC0129"})
    EXPECT_EQ(std::count(pages.begin(), pages.end(), id), 0) << id;
}

// The last Division 1 group on a synthetic record: item 238 = 2 with result word 387 positive
// gives one heading that leaves the counter as it is, and an advance after each of the first
// two blocks; the marks of K_AC0134 follow words 393/411 and 394/412.
TEST_F(NozzleDiv2Pages, LastDivision1Group) {
  definedOpening();
  fx.state().inpval(Inpval::kNozzleWallThickness) = 2;
  fx.state().inpval(Inpval::kNozzleDiv2Method) = 2;  // no Division 1 pages before the group
  areaWord(387, 1.5f);
  areaWord(393, 2);
  areaWord(411, 1);
  areaWord(394, 2);
  areaWord(412, 2);
  state().pageCounter = 1;
  auto bs = report();
  // Heading (counter stays 1); K_AC0132; advance to 2: heading, 0; K_AC0133; advance to 1; K_AC0134.
  Seq pages = sequence(bs);
  pages.resize(std::min<std::size_t>(pages.size(), 5));
  EXPECT_EQ(pages, (Seq{"PAGE", "K_AC0132", "PAGE", "K_AC0133", "K_AC0134"}));
  const CapturedBlock* b = find(bs, "K_AC0132");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->fields.size(), 22u);
  EXPECT_EQ(b->fields[0], "Nozzle");
  EXPECT_EQ(b->fields[4], "1.5 in");
  EXPECT_EQ(find(bs, "K_AC0133")->fields.size(), 7u);
  EXPECT_EQ(field(bs, "K_AC0134", 5), "<-- first mark");
  EXPECT_EQ(field(bs, "K_AC0134", 6), " ");
  // Neither word 387 nor 388 positive: no group.
  areaWord(387, 0);
  pages = sequence(report());
  EXPECT_EQ(std::count(pages.begin(), pages.end(), "K_AC0132"), 0);
}

}  // namespace
}  // namespace durno::test

namespace durno::test {
namespace {

class NozzleDiv2Group : public NozzleReport {
 protected:
  NozzleDiv2Group() {
    for (int k = 116; k <= 120; ++k) setKvosLine(1, k, "title " + std::to_string(k));
  }
  // The group alone on the print record as it stands, with the settings of a Division 2 nozzle.
  std::vector<CapturedBlock> group(I64 parentPartType) {
    nozrpt::NozzleReportState& s = state();
    s.div2MethodFlag = 2;
    s.parentPartType = parentPartType;
    fx.state().prtrec(rec::kPartType) = static_cast<Real>(parentPartType);
    BlockCapture capture;
    nozrpt::division2Group("Nozzle", "DO ");
    return capture.blocks;
  }
};

// E4 at 250 psi on the Division 2 method (item 1736 = 2), the geometry and area pages:
//   LR = min(sqrt(24.125 x 0.6875) = 4.073, 2 Rn = 7.875) = 4.073 (no pad: the candidates dashed)
//   LH = min(sqrt(3.9375 x 0.375) = 1.215, Lpr1 = 8, 8 x 0.6875 = 5.5) + 0.6875 = 1.903
//   A1 = t LR = 2.800; A2 = tn LH = 0.7135; AT = 2.800 + 0.855 x 0.7135 + 0.07031 = 3.480;
//   Di/t = 48.25/0.6875 = 70.18
TEST_F(NozzleDiv2Group, GeometryAndAreaPagesOfE4) {
  exampleE4(250, Inpval::kNozzleDiv2Method);
  calculate();
  const auto bs = report();
  Seq pages = sequence(bs);
  pages.resize(std::min<std::size_t>(pages.size(), 8));
  EXPECT_EQ(pages, (Seq{"PAGE", "K_NP0022", "K_NP0023", "PAGE", "K_NP0024", "K_NP0025", "PAGE", "K_NP0089"}));
  EXPECT_EQ(joinedFields(find(bs, "K_NP0022")->fields),
            "[title 118][Set-IN Nozzle][48.25 in][0.6875 in][24.125 in][3.9375 in][Chord length        Rnc]"
            "[3.9375 in][0.375 in][-][0.375 in][-][-][8.0 in][0.0 in][0.0 in][0.0 in][20000 psi][17100 psi]"
            "[20000 psi][0.375 in][0.0 in][0.0 in][70][4.5.5.1][0.5*Di][(4.5.3)]");
  EXPECT_EQ(joinedFields(find(bs, "K_NP0023")->fields),
            "[ ][4.0726 in][ (4.5.4)][-][-][-][-]");
  EXPECT_EQ(joinedFields(find(bs, "K_NP0024")->fields),
            "[1.2151 in][8.0 in][5.5 in][min[LH1,LH2,LH3)+t][1.9026 in][(4.5.14)][-][-][-][-]");
  EXPECT_EQ(joinedFields(find(bs, "K_NP0025")->fields),
            "[3.4802 in2][0.855][1][t*LR*max[(Lambda/5)**0.85,1]][2.7999 in2][(4.5.23)][1.422]"
            "[t+((A5*frp)/LR)][0.6875 in][ (4.5.25)]");
  EXPECT_EQ(joinedFields(find(bs, "K_NP0089")->fields),
            "[0.7135 in2][ (4.5.27)][0.375][0.375][1.9026]");
}

// E4 at 250 psi, the force, stress and pressure pages (no pad, no inside projection):
//   fN = P Rxn LH = 250 x 4.1222 x 1.9026 = 1,961; fS = P Rxs (LR + tn) = 250 x 24.467 x 4.4476
//   = 27,205; fY = P Rxs Rnc = 250 x 24.467 x 3.9375 = 24,085
//   sigma avg = (1,961 + 27,205 + 24,085)/3.4803 = 15,301; sigma circ = 250 x 24.467/0.6875 = 8,897
//   PL = 2 x 15,301 - 8,897 = 21,704 <= 25,650; Ap = 53,251/250 = 213.0
//   Pmax1 = 25,650/(2 x 213.0/3.4803 - 24.467/0.6875) = 295.4; Pmax2 = 20,000 x 0.6875/24.467 = 562.0
TEST_F(NozzleDiv2Group, ForceStressAndPressurePagesOfE4) {
  exampleE4(250, Inpval::kNozzleDiv2Method);
  calculate();
  const auto bs = report();
  EXPECT_EQ(sequence(bs), (Seq{"PAGE", "K_NP0022", "K_NP0023", "PAGE", "K_NP0024", "K_NP0025", "PAGE", "K_NP0089",
                               "K_NP0026", "K_NP0094", "PAGE", "K_NP0027", "K_NP0030"}));
  EXPECT_EQ(joinedFields(find(bs, "K_NP0026")->fields),
            "[-][ (4.5.38)][0.0703 in2][ (4.5.39)][-][ (4.5.40)][-][ (4.5.41)][-][ (4.5.42)][LR*te][-]"
            "[ (4.5.43)][-][ (4.5.45)][4.5.5][P*Rxn*LH][1961 lbf][ (4.5.46)][P*Rxs*(LR+tn)][27205 lbf]"
            "[ (4.5.48)][P*Rxs*Rnc][24085 lbf][ (4.5.50)][4.1222 in][ (4.5.51)][24.4671 in][ (4.5.52)]"
            "[4.5.5][15301 psi][ (4.5.53)][P*Rxs/teff][8897 psi][ (4.5.54)]");
  EXPECT_EQ(joinedFields(find(bs, "K_NP0094")->fields),
            "[t+((A5*frp)/LR)][0.6875 in][ (4.5.25)]");
  EXPECT_EQ(joinedFields(find(bs, "K_NP0027")->fields),
            "[4.5.5][21704 psi][ (4.5.55)][4.5.5][ (4.5.56)][25650 psi][21704 psi][25650 psi][ ]");
  EXPECT_EQ(joinedFields(find(bs, "K_NP0030")->fields),
            "[4.5.5][Sallow/((2*AP/AT)-Rxs/teff)][295.4 psi][ (4.5.59)][S*(t/Rxs)][562 psi][ (4.5.60)]"
            "[295.4 psi][ (4.5.61)][213.002 in2][ (4.5.62)][250 psi][295.4 psi][ ]");
}

// The second pressure P2 = 100 psi with S2 = 20,000 psi adds three pages, each after an advance:
//   fN2 = 100 x 4.1222 x 1.9026 = 784.3; fS2 = 10,882; fY2 = 9,634; sigma avg = 21,300/3.4803
//   = 6,120; sigma circ = 3,559; PL = 2 x 6,120 - 3,559 = 8,682 <= 20,000;
//   Pmax1 = 20,000/(2 x 213.0/3.4803 - 35.589) = 230.4 below Pmax2 = 562.0
TEST_F(NozzleDiv2Group, SecondPressurePages) {
  exampleE4(250, Inpval::kNozzleDiv2Method);
  fx.state().jobctl(Jobctl::kExternalPressureShellSide) = -100;
  fx.state().cmptab(Cmptab::kNozzleSecondAllowableElement, Cmptab::kNozzleSecondAllowable) = 20000;
  calculate();
  const auto bs = report();
  Seq pages = sequence(bs);
  EXPECT_EQ(Seq(pages.begin() + 11, pages.end()),
            (Seq{"K_NP0027", "K_NP0030", "PAGE", "K_NP0028", "K_NP0029", "PAGE", "K_NP0031"}));
  EXPECT_EQ(joinedFields(find(bs, "K_NP0028")->fields),
            "[4.5.5][100 psi][P*Rxn*LH][784.3 lbf][ (4.5.46)][P*Rxs*(LR+tn)][10882 lbf][ (4.5.48)]"
            "[P*Rxs*Rnc][9633.9 lbf][ (4.5.50)][4.5.5][6120.3 psi][ (4.5.53)][P*Rxs/teff][3558.9 psi]"
            "[ (4.5.54)][4.5.5][8681.8 psi][ (4.5.55)]");
  EXPECT_EQ(joinedFields(find(bs, "K_NP0029")->fields),
            "[4.5.5][ (4.5.56)][20000 psi][8681.8 psi][20000 psi][ ]");
  EXPECT_EQ(joinedFields(find(bs, "K_NP0031")->fields),
            "[4.5.5][Sallow/((2*AP/AT)-Rxs/teff)][230.4 psi][ (4.5.59)][S*(t/Rxs)][562 psi][ (4.5.60)]"
            "[230.4 psi][ (4.5.61)][100 psi][230.4 psi][ ]");
}

// The marks of the stress and pressure pages: strict comparisons (equal prints the blank).
TEST_F(NozzleDiv2Group, StressAndPressureMarks) {
  setKvosLine(1, 85, "<-- pressure above Pmax");
  setKvosLine(1, 88, "<-- PL above Sallow");
  areaWord(area::kD2Allowable, 25650);
  areaWord(area::kD2Pressure, 600);
  struct Case {
    Real PL, Pmax;
    const char* stressMark;
    const char* pressureMark;
  };
  for (const Case& c : {Case{25650, 600, " ", " "},
                        Case{35576, 432.6f, "<-- PL above Sallow", "<-- pressure above Pmax"},
                        Case{23139, 600.5f, " ", " "}}) {
    areaWord(area::kD2LocalStress, c.PL);
    areaWord(area::kDiv2Pmax, c.Pmax);
    const auto bs = group(0);
    EXPECT_EQ(field(bs, "K_NP0027", 9), c.stressMark) << c.PL;
    EXPECT_EQ(field(bs, "K_NP0030", 14), c.pressureMark) << c.Pmax;
  }
}

// Field rules of the data and limit pages on a cylinder.
TEST_F(NozzleDiv2Group, FieldRules) {
  areaWord(area::kNozzleWall, 0.375f);
  areaWord(area::kD2LimitAlong, 4.0f);
  for (std::size_t k : {area::kD2AlongFirst, area::kD2AlongSecond, area::kD2AlongThird}) areaWord(k, 5.0f);
  state().nozzleAngle = -10;
  auto bs = group(0);
  EXPECT_EQ(field(bs, "K_NP0022", 10), "-10");
  EXPECT_EQ(field(bs, "K_NP0022", 11), "0.375 in");  // tn2 0: tn
  EXPECT_NE(find(bs, "K_NP0089"), nullptr);
  EXPECT_EQ(field(bs, "K_NP0023", 2), "4.0 in");
  // The set-on addition prints with its label only when the nozzle has one.
  EXPECT_EQ(field(bs, "K_NP0023", 1), " ");
  state().fields.ft[21].set("tn");
  bs = group(0);
  EXPECT_EQ(field(bs, "K_NP0023", 1), "Set-on addition ............ tn");
  state().fields.ft[21].set("");
  state().nozzleAngle = 0;
  areaWord(area::kD2PadThickness, 0.25f);  // te with W 0: dashes
  bs = group(0);
  EXPECT_EQ(field(bs, "K_NP0022", 10), "-");
  for (std::size_t n : {2, 4, 5, 6, 7}) EXPECT_EQ(field(bs, "K_NP0023", n), "-") << n;
  areaWord(area::kD2PadWidth, 4.0f);  // a full pad: the candidates and LR
  bs = group(0);
  EXPECT_EQ(field(bs, "K_NP0023", 2), "-");
  EXPECT_EQ(field(bs, "K_NP0023", 4), "5.0 in");
  EXPECT_EQ(field(bs, "K_NP0023", 7), "4.0 in");
  // tn2 positive: the variable-thickness page with its case marks.
  areaWord(area::kD2ThinWall, 0.25f);
  state().fields.mk[2].set("OK");
  bs = group(0);
  EXPECT_EQ(field(bs, "K_NP0022", 11), "0.25 in");
  ASSERT_NE(find(bs, "K_NP0090"), nullptr);
  EXPECT_EQ(find(bs, "K_NP0090")->fields.size(), 27u);
  EXPECT_EQ(field(bs, "K_NP0090", 6), "OK");
}

// The pages by part kind, the Reff texts they copy and the offset pages.
TEST_F(NozzleDiv2Group, PagesByPartKind) {
  nozrpt::FormulaFields& f = state().fields;
  f.ft[2].set("ellipsoidal Reff");
  f.el[3].set("(e)");
  f.ft[10].set("FT10 text");
  auto bs = group(2);
  EXPECT_NE(find(bs, "K_NP0091"), nullptr);
  EXPECT_EQ(find(bs, "K_NP0092")->fields.size(), 20u);
  EXPECT_EQ(field(bs, "K_NP0092", 10), "FT10 text");
  EXPECT_NE(find(bs, "K_NP0093"), nullptr);
  EXPECT_EQ(field(bs, "K_NP0022", 25), "4.5.10.1");
  EXPECT_EQ(field(bs, "K_NP0022", 26), "ellipsoidal Reff");
  // Kind 5 keeps the Reff texts of the kind before it.
  f.ft[2].set("changed");
  bs = group(5);
  EXPECT_NE(find(bs, "K_NP0092"), nullptr);
  EXPECT_EQ(field(bs, "K_NP0022", 26), "ellipsoidal Reff");
  EXPECT_EQ(field(bs, "K_NP0022", 27), "(e)");
  areaWord(area::kD2HeadFactor, 0.75f);
  bs = group(7);
  EXPECT_EQ(find(bs, "K_NP0104")->fields.size(), 12u);
  EXPECT_EQ(field(bs, "K_NP0104", 10), "0.75");
  EXPECT_NE(find(bs, "K_NP0093"), nullptr);
  // A positive offset: a forced heading whatever the counter held, then the page of the kind.
  areaWord(area::kD2OffsetCopy, 16);
  struct Case {
    I64 kind;
    const char* page;
    std::size_t fields;
  };
  for (const Case& c :
       {Case{2, "K_NP0103", 6}, Case{3, "K_NP0103", 6}, Case{7, "K_NP0105", 7}, Case{0, "K_NP0032", 7}}) {
    const int before = fx.pageBreaks();
    bs = group(c.kind);
    ASSERT_FALSE(bs.empty());
    EXPECT_EQ(bs.back().id, c.page);
    EXPECT_EQ(bs.back().fields.size(), c.fields);
    EXPECT_GT(fx.pageBreaks() - before, 0);
    EXPECT_EQ(state().pageCounter, 0) << c.kind;
  }
}

TEST(NozzleDiv2Title, IndexFromEditionAndMethod) {
  struct Case {
    Real edition, method;
    I64 index;
  };
  for (const Case& c : {Case{2.5f, 0, 3}, Case{2.5f, 2, 2}, Case{0, 2, 2}, Case{2.9f, 2, 2}, Case{3.4f, 2, 3},
                        Case{3.4f, 0, 3}, Case{4.0f, 0, 4}, Case{1.5f, 1, 2}}) {
    EXPECT_EQ(nozrpt::div2TitleIndex(c.edition, c.method), c.index) << c.edition << " " << c.method;
  }
}

// A flat plate is outside the Division 2 rules: item 1736 = 2 leaves the Division 1 pages.
TEST_F(NozzleDiv2Group, FlatPlatePrintsTheDivision1Pages) {
  recordWord(rr::kOpening, 7.875f);
  recordWord(rr::kShellAvailable, 0.6875f);
  fx.state().inpval(Inpval::kNozzleDiv2Method) = 2;
  shellWord(rec::kPartType, 4);
  const Seq pages = sequence(report());
  EXPECT_EQ(std::count(pages.begin(), pages.end(), "K_NP0022"), 0);
  EXPECT_EQ(std::count(pages.begin(), pages.end(), "K_AC0090"), 1);
}

// E4 at 300 psi: the check fails without a pad and the design adds one, so the limit along the
// wall prints its three candidates, the smallest being LR (te = 0.1875 in, W = 0.5 in):
//   sqrt(24.125 x 0.6875) + W = 4.073 + 0.5 = 4.573; sqrt((24.125 + 0.6875)(0.6875 + 0.1875)) = 4.660;
//   2 Rn = 7.875
TEST_F(NozzleDiv2Group, PaddedE4At300) {
  exampleE4(300, Inpval::kNozzleDiv2Method);
  calculate();
  const auto bs = report();
  EXPECT_EQ(joinedFields(find(bs, "K_NP0023")->fields),
            "[ ][-][ (4.5.4)][4.5726 in][4.6595 in][7.875 in][4.5726 in]");
  EXPECT_EQ(joinedFields(find(bs, "K_NP0027")->fields),
            "[4.5.5][23139 psi][ (4.5.55)][4.5.5][ (4.5.56)][25650 psi][23139 psi][25650 psi][ ]");
}

}  // namespace
}  // namespace durno::test
