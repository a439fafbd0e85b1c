// The force, stress and pressure pages of the Division 2 group of the nozzle report: the areas
// beside A1 and A2, the forces, the effective radii and the stresses at the design pressure
// (K_NP0026, K_NP0094), the local membrane stress against its allowable (K_NP0027), the
// maximum allowable pressure (K_NP0030), the same checks at the second pressure (K_NP0028,
// K_NP0029, K_NP0031) and the geometry of an offset nozzle (K_NP0103 on an ellipsoidal or
// torispherical head, K_NP0105 on a hemispherical head, K_NP0032).
#include "frame/vocabulary.hpp"
#include "nozzlereport/nozzle_report.hpp"
#include "nozzles/nozzle_results.hpp"
#include "report/block_line.hpp"
#include "report/field_codes.hpp"

namespace durno::nozrpt {

namespace {

namespace area = nozzle::area;

// Compared with div2PartKind, which partKindTexts takes from the integer part of the shell's
// part-type word before these pages run.
constexpr I64 kHemispherical = 7;

// K_KVOS section 1: the marks of a pressure above its maximum and a stress above its allowable.
constexpr int kNotes = 1;
// Both numbers are line numbers within section 1 of K_KVOS. mark passes them to kvosLine, so they
// must move with the notes if that section is renumbered.
constexpr int kPressureAboveMaximum = 85;
constexpr int kStressAboveAllowable = 88;

// length and length2 differ only in the field code they pass. The choice at each call sets how
// that value is edited, so the two are not interchangeable.
void length(BlockLine& line, Real x) { line.value("E00A8100", x, unitCode<quantity::kLength>); }
void length2(BlockLine& line, Real x) { line.value("E00A8200", x, unitCode<quantity::kLength>); }
// K_NP0029 also sends S2 and PL2 through this helper, so a change to its field code or unit
// reaches stresses as well as pressures.
void pressure(BlockLine& line, Real x) { line.value("E00A1300", x, unitCode<quantity::kPressure>); }
void label(BlockLine& line, const TextField& f) { line.text("W00L09", f.view()); }
// Puts out the paragraph reference from el[6], read at the time of the call, so one field serves
// the force, stress and pressure blocks alike.
void paragraph(BlockLine& line) { line.text("W00L06", reportState().fields.el[6].view()); }
void areaOrDash(BlockLine& line, Real x) {
  // Zero, a negative area and NaN all fail this test and give a dash. The slot is filled either
  // way, which keeps the later values and labels of the block in their places.
  if (x > 0.0f)
    line.value("E00A8200", x, unitCode<quantity::kArea>);
  else
    line.dash();
}
void mark(BlockLine& line, bool above, int note) {
  // Both branches put out one entry, so the block has the same number of entries with or without
  // the note. The callers compare with a strict >, so a value equal to its limit gets the blank:
  // 20000 against 20000 is unmarked, 20001 against 20000 is marked.
  if (above)
    line.text("W00L79", kvosLine(kNotes, note));
  else
    line.blank();
}

// K_NP0026 and K_NP0094: the areas of AT after A1 and A2, the forces, radii and stresses.
void forcePages(std::string_view mode) {
  const FormulaFields& f = reportState().fields;
  {
    // The inner scope ends the K_NP0026 line before K_NP0094 starts its own. The page counter is
    // not advanced between the two, so both blocks fall under the single advance made before
    // forcePages.
    BlockLine line;
    areaOrDash(line, areaWord(area::kD2A3));
    label(line, f.el[9]);
    areaOrDash(line, areaWord(area::kD2A41));
    label(line, f.el[10]);
    areaOrDash(line, areaWord(area::kD2A42));
    label(line, f.el[11]);
    areaOrDash(line, areaWord(area::kD2A43));
    label(line, f.el[12]);
    areaOrDash(line, areaWord(area::kD2PadAreaWidth));
    label(line, f.el[13]);
    line.text("W00L14", f.ft[20].view());
    areaOrDash(line, areaWord(area::kD2PadAreaLimit));
    label(line, f.el[31]);
    areaOrDash(line, areaWord(area::kD2A5));
    label(line, f.el[14]);
    paragraph(line);
    line.text("W00L14", f.ft[15].view());
    line.value("E00A0300", areaWord(area::kD2ForceNozzle), unitCode<quantity::kForceConverted>);
    label(line, f.el[32]);
    line.text("W00L39", f.ft[16].view());
    line.value("E00A0300", areaWord(area::kD2ForceShell), unitCode<quantity::kForceConverted>);
    label(line, f.el[28]);
    line.text("W00L14", f.ft[6].view());
    line.value("E00A0300", areaWord(area::kD2ForceY), unitCode<quantity::kForceConverted>);
    label(line, f.el[7]);
    length2(line, areaWord(area::kD2NozzleMeanRadius));
    label(line, f.el[15]);
    length2(line, areaWord(area::kD2ShellMeanRadius));
    label(line, f.el[16]);
    paragraph(line);
    line.value("E00A0200", areaWord(area::kD2AverageStress), unitCode<quantity::kStress>);
    label(line, f.el[17]);
    line.text("W00L14", f.ft[9].view());
    line.value("E00A0200", areaWord(area::kD2HoopStress), unitCode<quantity::kStress>);
    label(line, f.el[18]);
    line.hand(mode, "K_NP0026");
  }
  // These three entries also close K_NP0025. On a formed head totalAreaPage returns after K_NP0093
  // without them, so there this block is where the effective thickness first appears.
  BlockLine line;
  line.text("W00L20", f.ft[14].view());
  length2(line, areaWord(area::kD2EffectiveThickness));
  label(line, f.el[33]);
  line.hand(mode, "K_NP0094");
}

// K_NP0027: PL against Sallow.
void localStressPage(std::string_view mode) {
  const FormulaFields& f = reportState().fields;
  const Real PL = areaWord(area::kD2LocalStress), Sallow = areaWord(area::kD2Allowable);
  BlockLine line;
  paragraph(line);
  line.value("E00A0200", PL, unitCode<quantity::kPressure>);
  label(line, f.el[19]);
  paragraph(line);
  label(line, f.el[20]);
  // Sallow goes out twice: first by itself, then after PL as the pair that the mark below
  // compares.
  line.value("E00A0200", Sallow, unitCode<quantity::kPressure>);
  line.value("E00A0200", PL, unitCode<quantity::kPressure>);
  line.value("E00A0200", Sallow, unitCode<quantity::kPressure>);
  mark(line, PL > Sallow, kStressAboveAllowable);
  line.hand(mode, "K_NP0027");
}

// K_NP0030: Pmax1, Pmax2 and Pmax against the design pressure.
void pressurePage(std::string_view mode) {
  const FormulaFields& f = reportState().fields;
  // Pmax is read as a finished result, not formed here from the Pmax1 and Pmax2 printed below. The
  // same two locals feed both the printed pair and the mark, so the note cannot disagree with the
  // figures.
  const Real Pmax = areaWord(area::kDiv2Pmax), P = areaWord(area::kD2Pressure);
  BlockLine line;
  paragraph(line);
  line.text("W00L33", f.ft[7].view());
  pressure(line, areaWord(area::kD2Pmax1));
  label(line, f.el[21]);
  line.text("W00L14", f.ft[8].view());
  pressure(line, areaWord(area::kD2Pmax2));
  label(line, f.el[22]);
  pressure(line, Pmax);
  label(line, f.el[23]);
  line.value("E00A3100", areaWord(area::kD2PressureArea), unitCode<quantity::kArea>);
  label(line, f.el[24]);
  pressure(line, P);
  pressure(line, Pmax);
  mark(line, P > Pmax, kPressureAboveMaximum);
  line.hand(mode, "K_NP0030");
}

// K_NP0028, K_NP0029 and K_NP0031: the checks at the second pressure P2.
void secondPressurePages(std::string_view mode) {
  const FormulaFields& f = reportState().fields;
  const Real P2 = areaWord(area::kSecondPressure);
  const Real PL2 = areaWord(area::kD2SecondLocalStress), S2 = areaWord(area::kD2SecondAllowable);
  // The advance sits here and not in the caller because these blocks are conditional: without a
  // second pressure the counter must not move.
  advancePageCounter();
  {
    BlockLine line;
    paragraph(line);
    pressure(line, P2);
    // The formula and label fields are those of the design-pressure blocks, so a changed field
    // text shows up at both pressures. Only the result words differ.
    line.text("W00L14", f.ft[15].view());
    line.value("E00A1300", areaWord(area::kD2SecondForceNozzle), unitCode<quantity::kForceConverted>);
    label(line, f.el[32]);
    line.text("W00L39", f.ft[16].view());
    line.value("E00A1300", areaWord(area::kD2SecondForceShell), unitCode<quantity::kForceConverted>);
    label(line, f.el[28]);
    line.text("W00L14", f.ft[6].view());
    line.value("E00A1300", areaWord(area::kD2SecondForceY), unitCode<quantity::kForceConverted>);
    label(line, f.el[7]);
    paragraph(line);
    line.value("E00A1300", areaWord(area::kD2SecondAverageStress), unitCode<quantity::kStress>);
    label(line, f.el[17]);
    line.text("W00L14", f.ft[9].view());
    line.value("E00A1300", areaWord(area::kD2SecondHoopStress), unitCode<quantity::kStress>);
    label(line, f.el[18]);
    paragraph(line);
    // PL2 is printed with the forces here, whereas PL waits for K_NP0027. K_NP0029 is left with
    // the comparison alone.
    line.value("E00A1300", PL2, unitCode<quantity::kStress>);
    label(line, f.el[19]);
    line.hand(mode, "K_NP0028");
  }
  advancePageCounter();
  {
    BlockLine line;
    paragraph(line);
    label(line, f.el[20]);
    pressure(line, S2);
    pressure(line, PL2);
    pressure(line, S2);
    mark(line, PL2 > S2, kStressAboveAllowable);
    line.hand(mode, "K_NP0029");
  }
  advancePageCounter();
  const Real Pmax2nd = areaWord(area::kD2SecondPmax);
  BlockLine line;
  paragraph(line);
  line.text("W00L33", f.ft[7].view());
  pressure(line, areaWord(area::kD2SecondPmax1));
  label(line, f.el[21]);
  line.text("W00L14", f.ft[8].view());
  // The same result word as on K_NP0030; Pmax1 and Pmax are the ones read from separate words for
  // the second pressure.
  pressure(line, areaWord(area::kD2Pmax2));
  label(line, f.el[22]);
  pressure(line, Pmax2nd);
  label(line, f.el[23]);
  pressure(line, P2);
  pressure(line, Pmax2nd);
  mark(line, P2 > Pmax2nd, kPressureAboveMaximum);
  line.hand(mode, "K_NP0031");
}

// K_NP0103 / K_NP0105 / K_NP0032: the geometry of an offset nozzle, after a forced heading.
void offsetPage(std::string_view mode) {
  NozzleReportState& s = reportState();
  // This overwrites the running count in the shared report state, so the count reached by the
  // earlier pages is lost. The assignment must come before the advance.
  s.pageCounter = 1;
  advancePageCounter();
  BlockLine line;
  if (s.div2PartKind == kEllipsoidal || s.div2PartKind == kTorispherical) {
    for (std::size_t k : {area::kD2NozzleRadius, area::kD2Offset, area::kD2Radius, area::kD2HeadDepth,
                          area::kD2OffsetRnc})
      length(line, areaWord(k));
    line.number("E00L4400", areaWord(area::kD2HeadAngle));
    line.hand(mode, "K_NP0103");
    return;
  }
  // A hemispherical head and the remaining kinds, a cylinder among them, share this list of
  // lengths and the two angles; only the block name chosen at the end differs.
  for (std::size_t k : {area::kD2ShellRadius, area::kD2NozzleRadius, area::kD2OffsetCopy, area::kD2OffsetRnc,
                        area::kD2OffsetArc})
    length(line, areaWord(k));
  line.number("E00L4400", areaWord(area::kD2OffsetAngleFirst));
  line.number("E00L4400", areaWord(area::kD2OffsetAngleSecond));
  line.hand(mode, s.div2PartKind == kHemispherical ? "K_NP0105" : "K_NP0032");
}

}  // namespace

void division2StressPages(std::string_view mode) {
  // division2Group does not advance after the nozzle area page, so the first step here has to.
  advancePageCounter();
  forcePages(mode);
  advancePageCounter();
  localStressPage(mode);
  advancePageCounter();
  pressurePage(mode);
  // secondPressurePages makes its own three advances: a report without a second pressure advances
  // three times in this function, one with it six times. Zero, negative and NaN pressures skip the
  // blocks.
  if (areaWord(area::kSecondPressure) > 0.0f) secondPressurePages(mode);
  // Must stay last, since offsetPage restarts the page counter. It needs no advance here because
  // it makes its own.
  if (areaWord(area::kD2OffsetCopy) > 0.0f) offsetPage(mode);
}

}  // namespace durno::nozrpt
