// The text step of the nozzle report: the formula texts, equation labels and markers by part
// kind, attachment, angle, pad and limit, with the formatted report off and on; and the
// sketch selection of the attachment codes with the weld values of the nozzle page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/layout/cmptab.hpp"
#include "nozzle_report_fixture.hpp"
#include "nozzles/nozzle_angles.hpp"
#include "nozzles/nozzle_results.hpp"

namespace durno::test {
namespace {

namespace area = nozzle::area;
using nozrpt::rr::kOffset;
using nozrpt::rr::kPadThickness;

class NozzleTexts : public NozzleReport {
 protected:
  std::string ft(std::size_t k) { return std::string(state().fields.ft[k].trimmed()); }
  std::string el(std::size_t k) { return std::string(state().fields.el[k].trimmed()); }
  std::string mk(std::size_t k) { return std::string(state().fields.mk[k].trimmed()); }
  void attachment(Real code, I64 c = 0) {
    component(c);
    fx.state().cmptab(c + Cmptab::kNozzleShiftPlus30, Cmptab::kNozzleAttachmentCodeCell) = code;
  }
  void texts() {
    state().componentNo = nozzle::reinforcementState().component;
    if (nozzle::hasAngleEntry(state().componentNo)) state().nozzleAngle = nozzle::nozzleAngle(state().componentNo);
    nozrpt::formulaTexts();
  }
};

// One case of the text table: the record words it sets and the fields it must give.
struct TextCase {
  std::string name;
  Real partType = 0, setOn = 1, offset = 0, pad = 0, angle = 0, Di = 48, Xo = 0, t = 0.5f, te = 0, W = 0;
  Real varCase = 0, limitFlag = 0, code = 0;
  bool rtf = false;
  std::vector<std::pair<std::string, std::string>> expect;  // "FT16" -> text
};

TEST_F(NozzleTexts, FormulaTextsByCase) {
  const std::vector<TextCase> cases = {
      {.name = "set-in cylinder",
       .expect = {{"FT13", "min[LH1,LH2,LH3)+t"}, {"FT14", "t+((A5*frp)/LR)"}, {"FT15", "P*Rxn*LH"},
                  {"FT16", "P*Rxs*(LR+tn)"}, {"EL28", " (4.5.48)"}, {"EL29", " (4.5.4)"}, {"FT18", "Lpr3+t"},
                  {"FT19", "Lpr4+t"}, {"FT20", "LR*te"}, {"FT21", ""}, {"FT06", "P*Rxs*Rnc"}, {"EL06", "4.5.5"}}},
      {.name = "set-on cylinder",
       .setOn = 2,
       .expect = {{"FT13", "min[LH1,LH2,LH3)"}, {"FT14", "t+((A5*frp)/(LR-tn))"}, {"FT15", "P*Rxn*(LH+t)"},
                  {"FT16", "P*Rxs*LR"}, {"EL28", " (4.5.49)"}, {"FT18", "Lpr3"}, {"FT19", "Lpr4"},
                  {"FT20", "(LR-tn)*te"}, {"FT21", "+tn"}}},
      {.name = "set-on, formatted report",
       .setOn = 2,
       .rtf = true,
       .expect = {{"FT18", "EQUATION00260"}, {"FT19", "EQUATION00261"}, {"FT20", "EQUATION00262"},
                  {"EL34", "(4.5.34)"}}},
      {.name = "set-in, formatted report",
       .rtf = true,
       .expect = {{"FT16", "EQUATION00269"}, {"EL28", " (4.5.48)"}}},
      {.name = "hemispherical head",
       .partType = 7,
       .Xo = 10,
       .expect = {{"FT10", "Cn"}, {"EL25", "(4.5.104)"}, {"FT06", "P*Rxs*Rnc/2"}, {"EL06", "4.5.10"},
                  {"FT16", "P*Rxs*(LR+tn)/2"}, {"FT12", ""}, {"EL26", ""}}},
      // Xo = 0.35 Di = 16.8 in: the smaller of Cn and Cp.
      {.name = "ellipsoidal head, Xo = 0.35 Di",
       .partType = 2,
       .Xo = 16.8f,
       .expect = {{"FT10", "min[Cn,Cp]"}, {"FT11", "for Xo <= 0.35*Di"}, {"EL25", "(4.5.105)"},
                  {"FT12", "exp((0.35*Di-Xo)/(16*t))"}, {"EL26", "(4.5.108)"}}},
      {.name = "torispherical head beyond 0.35 Di",
       .partType = 3,
       .Xo = 20,
       .expect = {{"FT10", "Cn"}, {"FT11", "for Xo > 0.35*Di"}, {"EL25", "(4.5.106)"},
                  {"FT12", "exp((0.35*Di-Xo)/(8*t))"}}},
      {.name = "angled nozzle, offset 0",
       .angle = 30,
       .expect = {{"FT04", "t*(LR+t/(2*tan(Theta)))*max[(Lambda/5)**0.85,1]"}, {"EL05", "(4.5.70)"},
                  {"FT05", "Rnc = Rn/sin(theta)"}, {"FT16", "P*Rxs*(LR+t/tan(theta)+tn/sin(theta))"},
                  {"EL28", " (4.5.68)"}}},
      {.name = "angled nozzle with an offset",
       .offset = 2,
       .angle = 30,
       .expect = {{"FT04", "t*LR*max[(Lambda/5)**0.85,1]"}, {"FT05", "Chord length        Rnc"},
                  {"FT16", "P*Rxs*(LR+t/tan(theta)+tn/sin(theta))"}}},
      {.name = "no pad",
       .expect = {{"FT28", "        | 5*(tn-trn)*fr2*tn  |"}, {"FT29", "        | 5*(tn-trne)*fr2*tn |"},
                  {"FT31", "8*t"}, {"EL36", "(1)"}}},
      // te = 0.4 t < t/2: the 8 t limit numbered (2).
      {.name = "pad te = 0.4 t",
       .pad = 0.2f,
       .te = 0.2f,
       .W = 10,
       .expect = {{"FT28", "| 2*(tn-trn)*(2.5*tn+te)*fr2 |"}, {"FT29", "| 2*(tn-trne)*(2.5*tn+te)*fr2|"},
                  {"FT31", "8*t"}, {"EL36", "(2)"}}},
      // te = t, W = 12 t < 8 (t + te) = 16 t: 10 t.
      {.name = "pad te = t, W = 12 t", .pad = 0.5f, .te = 0.5f, .W = 6, .expect = {{"FT31", "10*t"}, {"EL36", "(3)"}}},
      // W = 20 t: 8 (t + te).
      {.name = "pad te = t, W = 20 t",
       .pad = 0.5f,
       .te = 0.5f,
       .W = 10,
       .expect = {{"FT31", "8*(t+te)"}, {"EL36", "(4)"}}},
      {.name = "limit from the nozzle table", .limitFlag = 1, .expect = {{"FT28", "        | 2* Ln *(tn-trn)*fr2|"}}},
      {.name = "abutting sketch (b)", .code = 4, .expect = {{"FT22", "(A - A1) * Sv"}, {"FT23", "(A2 + A41) * Sv"}, {"FT24", "-"}}},
      {.name = "abutting sketch (b), formatted report", .code = 4, .rtf = true, .expect = {{"FT24", "-"}, {"FT22", "EQUATION00280"}}},
      {.name = "variable-thickness case 2", .varCase = 2, .expect = {{"MK01", ""}, {"MK02", "OK"}, {"MK03", ""}}},
      {.name = "two-weld sketch (j)",
       .code = 12,
       .expect = {{"FT25", "t1"}, {"FT26", "t2"}, {"FT27", "t1 + t2  >  1.25 * tmin"}}},
  };
  for (const TextCase& k : cases) {
    SCOPED_TRACE(k.name);
    fx.state().prtrec.clear();
    fx.state().cmptab = ComponentTable{};
    state() = nozrpt::NozzleReportState{};
    fx.state().rtfsw = k.rtf ? 1 : 0;
    const I64 c = k.angle > 0.0f ? 61 : 0;
    nozzle::setNozzleAngle(61, k.angle);
    attachment(k.code, c);
    shellWord(rec::kPartType, k.partType);
    recordWord(kOffset, k.offset);
    recordWord(kPadThickness, k.pad);
    areaWord(area::kSketchPage, k.setOn);
    areaWord(area::kShellInsideDiameter, k.Di);
    areaWord(nozrpt::ra::kHeadEdgeRadius, k.Xo);
    areaWord(area::kShellAvailable, k.t);
    areaWord(area::kDiv2PadThickness, k.te);
    areaWord(nozrpt::ra::kPadWidthDiv2, k.W);
    areaWord(nozrpt::ra::kVarThickCase, k.varCase);
    areaWord(area::kNormalLimitFromTable, k.limitFlag);
    texts();
    for (const auto& [name, text] : k.expect) {
      const std::size_t n = static_cast<std::size_t>(std::stoi(name.substr(2)));
      const std::string got = name.starts_with("FT") ? ft(n) : name.starts_with("EL") ? el(n) : mk(n);
      EXPECT_EQ(got, text) << name;
    }
  }
}

// The fields keep their length: FT28's candidates are 30 characters with their leading blanks.
TEST_F(NozzleTexts, FieldsAreBlankPaddedToTheirLength) {
  texts();
  EXPECT_EQ(state().fields.ft[28].view(), "        | 5*(tn-trn)*fr2*tn  |");
  EXPECT_EQ(state().fields.ft[25].view(), std::string("tw") + std::string(12, ' '));
  EXPECT_EQ(state().fields.el[36].view(), "(1)");
}

// The sketch table: text, block and the group settings by attachment code and pad.
TEST_F(NozzleTexts, SketchSelection) {
  struct Case {
    Real code, pad;
    std::string text, block;
    I64 plain, ab, ijk;
  };
  const std::vector<Case> cases = {
      {0, 0, "(c)", "K_IM0052", 1, 0, 0},   {1, 0.5f, "(h)", "K_IM0056", 0, 0, 0},
      {3, 0, "(a)", "K_IM0049", 1, 1, 0},   {3, 0.5f, "(a-1)", "K_IM0050", 0, 1, 0},
      {4, 0, "(b)", "K_IM0051", 1, 1, 0},   {8, 0, "(d)", "K_IM0053", 1, 0, 0},
      {11, 0, "(i)", "K_IM0057", 0, 0, 1},  {14, 0, "(q)", "K_IM0060", 0, 0, 0},
      {16, 0, "(g)", "K_IM0055", 1, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    state() = nozrpt::NozzleReportState{};
    attachment(k.code);
    recordWord(kPadThickness, k.pad);
    texts();
    EXPECT_EQ(state().sketchText.trimmed(), k.text);
    EXPECT_EQ(state().sketchBlock.trimmed(), k.block);
    EXPECT_EQ(state().plainSketchFlag, k.plain);
    EXPECT_EQ(state().sketchGroupAB, k.ab);
    EXPECT_EQ(state().sketchGroupIJK, k.ijk);
  }
  // Code 17 is in no row: in a fresh run text and block stay empty; later they keep the
  // previous call's.
  state() = nozrpt::NozzleReportState{};
  attachment(17);
  texts();
  EXPECT_EQ(state().sketchText.trimmed(), "");
  EXPECT_EQ(state().sketchBlock.trimmed(), "");
  attachment(8);
  texts();
  attachment(17);
  texts();
  EXPECT_EQ(state().sketchText.trimmed(), "(d)");
  EXPECT_EQ(state().sketchBlock.trimmed(), "K_IM0053");
}

// Weld values: sketch (i) takes the two-weld words; (a-1) with a pad prints weld value 3 as 0.
TEST_F(NozzleTexts, WeldValuesOfTheTwoWeldAndAbuttingSketches) {
  areaWord(area::kTwoWeldTc, 0.25f);
  areaWord(area::kTwoWeldT1, 0.2625f);
  areaWord(area::kTwoWeldLeg1, 0.375f);
  areaWord(area::kTwoWeldTcCopy, 0.25f);
  areaWord(area::kTwoWeldT2, 0.1375f);
  areaWord(area::kTwoWeldLeg2, 0.375f);
  recordWord(nozrpt::rr::kNozzlePadLeg, 0.4375f);
  attachment(11);
  texts();
  EXPECT_EQ(state().weld[1], 0.25f);
  EXPECT_EQ(state().weld[2], 0.2625f);
  EXPECT_EQ(state().weld[3], 0.375f);
  EXPECT_EQ(state().weld[5], 0.1375f);
  EXPECT_EQ(ft(25), "t1");
  attachment(3);
  recordWord(kPadThickness, 0.5f);
  texts();
  EXPECT_EQ(state().sketchText.trimmed(), "(a-1)");
  EXPECT_EQ(state().weld[3], 0.0f);
  attachment(1);
  texts();
  EXPECT_EQ(state().weld[3], 0.4375f);  // sketch (h) keeps the nozzle-to-pad leg
}

}  // namespace
}  // namespace durno::test
