// The weld-leg page and the internal-pressure area pages of the nozzle report: K_AC0093 (the
// weld legs with the strength reduction factors fr1 to fr4 and the weld sum of the two-weld
// sketches), K_AC0090 (A1, A2 and A3 of a radial nozzle), K_AC0091/K_AC0118 (A4, A5, the
// totals and A, with the two-thirds check of a large opening), K_AC0119 (the nozzle's table
// values), K_AC0096 and K_AC0130 (the two planes of an offset opening) and K_AC0098 (the
// opening needs no reinforcement calculation by UG-36(c)(3)).
#include <algorithm>

#include "frame/layout/cmptab.hpp"
#include "frame/vocabulary.hpp"
#include "nozzlereport/nozzle_report.hpp"
#include "nozzles/nozzle_results.hpp"
#include "report/block_line.hpp"

namespace durno::nozrpt {

namespace {

using namespace areapages;

namespace area = nozzle::area;

// Both ends count: 61 and 70 print, 60 and 71 do not. The component number itself is tested,
// although the values are read from cells at a shifted element.
constexpr I64 kTableFirst = 61;  // the nozzles whose table values K_AC0119 prints
constexpr I64 kTableLast = 70;


// K_AC0091 and, for a large opening, K_AC0118 with the two-thirds check.
void totalsPage(std::string_view mode) {
  // The state is taken as writable because a large opening stores its two-thirds sum there. The
  // calls below set the field order of the block, so a value added, dropped or moved here has to
  // be matched in the block's layout.
  NozzleReportState& s = reportState();
  // The flat-head rule changes the printed formula text alone; the required area beside it comes
  // ready from the result record in both cases.
  const bool flatRule = recordWord(rr::kFlatHeadRule) == 1.0f;
  const bool rtf = formattedReport();
  const bool large = recordWord(rr::kLargeOpening) > 0.0f;
  BlockLine line;
  areaValue(line, areaWord(area::kA41));
  areaValue(line, areaWord(area::kA42));
  areaValue(line, areaWord(area::kA43));
  areaValue(line, areaWord(area::kA4));
  line.number("E00L2200", areaWord(area::kPadFactor));
  areaValue(line, recordWord(rr::kA5));
  areaValue(line, recordWord(rr::kAvailable));
  // A formatted report gets the name of an equation, a plain one the formula spelled out. In the
  // plain texts the number after L is the character count, 22 and 26 here, so a changed text needs
  // a changed code.
  if (rtf)
    line.text("W00L14", flatRule ? "EQUATION00302" : "EQUATION00303");
  else if (flatRule)
    line.text("W00L22", "0.5*d*t + t*tn*(1-fr1)");
  else
    line.text("W00L26", "(d*tr*F)+2*tn*tr*F*(1-fr1)");
  areaValue(line, recordWord(rr::kRequiredArea));
  if (large) {
    // The sum is formed here because the record holds its two parts apart: 6.0 without A5 and 1.5
    // of A5 give 7.5, which is then both printed and compared with the two-thirds requirement.
    s.twoThirdsAvailable = recordWord(rr::kTwoThirdsWithoutA5) + recordWord(rr::kTwoThirdsA5);
    length(line, areaWord(area::kPadDiameterTwoThirds));
    areaValue(line, recordWord(rr::kTwoThirdsA5));
    areaValue(line, areaWord(area::kTwoThirdsA1));
    areaValue(line, areaWord(area::kA1Second));
    areaValue(line, s.twoThirdsAvailable);
    if (rtf)
      line.text("W00L14", flatRule ? "EQUATION00304" : "EQUATION00305");
    else if (flatRule)
      line.text("W00L28", "(2/3)*(0.5*d*t+t*tn*(1-fr1))");
    else
      line.text("W00L34", "(2/3)*((d*tr*F)+2*tn*tr*F*(1-fr1))");
    areaValue(line, recordWord(rr::kTwoThirdsRequired));
    // Equality passes: 7.5 available against 8.0 required prints the shortfall mark, 8.0 against
    // 8.0 a blank. The blank holds the place of the mark so that the notes after it stay in their
    // fields.
    if (s.twoThirdsAvailable < recordWord(rr::kTwoThirdsRequired))
      line.text("W00L79", kvosLine(kNotes, kShortfallMark));
    else
      line.blank();
    line.text("W00L79", kvosLine(kNotes, kTwoThirdsNoteFirst));
    line.text("W00L79", kvosLine(kNotes, kTwoThirdsNoteSecond));
    if (recordWord(rr::kExempt) > 0.0f)
      line.text("W00L79", kvosLine(kNotes, kExemptNote));
    else
      line.blank();
    line.blank();
  }
  // The block must agree with the fields queued above: 9 for K_AC0091, and 12 more, 21 in total,
  // for K_AC0118. Both choices hang on the same flag.
  line.hand(mode, large ? "K_AC0118" : "K_AC0091");
}

// K_AC0119: the nozzle's table values, for the nozzles 61 to 70 that have them.
void tablePage(std::string_view mode) {
  NozzleReportState& s = reportState();
  // A shifted element outside CMPTAB reads as 0, which the test below treats like an empty cell:
  // no page.
  const Real first = reportCell(Cmptab::kNozzleShiftMinus10, Cmptab::kNozzleReportCell16);
  const Real second = reportCell(Cmptab::kNozzleShiftMinus10, Cmptab::kNozzleReportCell17);
  // This return comes before the three kept cell values are assigned, so for a nozzle without the
  // page they still hold what an earlier nozzle left.
  if (s.componentNo < kTableFirst || s.componentNo > kTableLast || !(first > 0.0f) || !(second > 0.0f)) return;
  // With a first value of 0.5 the page shows 1.0 here and 0.625 on the next line.
  s.nozzleCellDouble = 2.0f * first;
  s.nozzleCellPlusQuarter = 1.25f * first;
  const Real factor = reportCell(Cmptab::kNozzleShiftMinus10, Cmptab::kNozzleReportCell19);
  // The factor has a floor of 1: a cell of 0 or 0.8 prints 1.0, while 1.3 prints as it is.
  s.nozzleCellFactor = factor < 1.0f ? 1.0f : factor;
  BlockLine line;
  length(line, first);
  length(line, second);
  length(line, s.nozzleCellDouble);
  length(line, s.nozzleCellPlusQuarter);
  line.number("E00L4400", reportCell(Cmptab::kNozzleShiftMinus10, Cmptab::kNozzleReportCell18));
  line.number("E00L4400", s.nozzleCellFactor);
  line.hand(mode, "K_AC0119");
}

// K_AC0096: the areas of both planes of an offset (hillside) opening.
void offsetPage(std::string_view mode) {
  const NozzleReportState& s = reportState();
  const bool head = s.parentPartType == kEllipsoidal || s.parentPartType == kTorispherical;
  BlockLine line(BlockLine::Deferred{});
  line.start();
  length(line, recordWord(rr::kOffset));
  // FT28 is only read here. It belongs to the kept state, so it has to be set before the area
  // pages or it shows the text of an earlier nozzle.
  line.text("W00L30", s.fields.ft[28].view());
  // A3 and the three weld areas print a dash when not above 0; the areas further down print their
  // number even when it is 0.
  areaOrDash(line, areaWord(area::kA3));
  areaOrDash(line, areaWord(area::kA41));
  areaOrDash(line, areaWord(area::kA42));
  areaOrDash(line, areaWord(area::kA43));
  line.text("W00L20", kvosLine(kCaptions, kPlaneCaptionFirst));
  // After caption 51 an ellipsoidal or torispherical head gets 54 and then 52, other parts 52 and
  // then 53. The order matters as much as the choice.
  line.text("W00L20", kvosLine(kCaptions, head ? kPlaneCaptionHead : kPlaneCaptionSecond));
  line.text("W00L20", kvosLine(kCaptions, head ? kPlaneCaptionSecond : kPlaneCaptionCylinder));
  // From here on the values come in pairs, the off-centre plane first and its counterpart second.
  // The pad factor is the exception, printed once for both planes.
  length(line, recordWord(rr::kOffCentreOpening));
  length(line, recordWord(rr::kOpening));
  line.number("E00L8200", areaWord(area::kOffCentreFactor));
  line.number("E00L8200", areaWord(area::kCorrectionFactor));
  line.number("E00L2200", areaWord(area::kPadFactor));
  length(line, areaWord(area::kOffCentrePadDimension));
  length(line, recordWord(rr::kPadDiameter));
  length(line, areaWord(area::kOffCentreShellLength));
  length(line, areaWord(area::kShellLengthCopy));
  areaValue(line, areaWord(area::kOffCentreA1));
  areaValue(line, areaWord(area::kA1));
  areaValue(line, areaWord(area::kOffCentreA2));
  areaValue(line, areaWord(area::kA2));
  areaValue(line, areaWord(area::kOffCentreA5));
  areaValue(line, recordWord(rr::kA5));
  areaValue(line, recordWord(rr::kOffCentreAvailable));
  areaValue(line, recordWord(rr::kLongitudinalAvailable));
  areaValue(line, areaWord(area::kOffCentreRequiredArea));
  areaValue(line, areaWord(area::kRequiredArea));
  line.hand(mode, "K_AC0096");
}

// K_AC0130: the two-thirds check of both planes of an offset large opening.
void offsetTwoThirdsPage(std::string_view mode) {
  NozzleReportState& s = reportState();
  // Computed again because totalsPage, which also sets this sum, does not run for an offset
  // opening.
  s.twoThirdsAvailable = recordWord(rr::kTwoThirdsWithoutA5) + recordWord(rr::kTwoThirdsA5);
  BlockLine line;
  length(line, areaWord(area::kOffCentrePadThreeQuarter));
  length(line, areaWord(area::kPadDiameterTwoThirds));
  length(line, areaWord(area::kOffCentreTwoThirdsLength));
  length(line, areaWord(area::kTwoThirdsLimitLength));
  length(line, areaWord(area::kOffCentreShellLength));
  length(line, areaWord(area::kShellLengthCopy));
  areaValue(line, areaWord(area::kOffCentreTwoThirdsA1));
  areaValue(line, areaWord(area::kTwoThirdsA1));
  areaValue(line, areaWord(area::kOffCentreA5ThreeQuarter));
  areaValue(line, recordWord(rr::kA5));
  areaValue(line, areaWord(area::kTwoThirdsOffCentreAvailable));
  areaValue(line, s.twoThirdsAvailable);
  areaValue(line, areaWord(area::kTwoThirdsOffCentreArea));
  areaValue(line, recordWord(rr::kTwoThirdsRequired));
  line.hand(mode, "K_AC0130");
}

}  // namespace

void weldLegPage(std::string_view title, std::string_view mode) {
  const NozzleReportState& s = reportState();
  BlockLine line(BlockLine::Deferred{});
  line.start("W00L24", title);
  // The pad diameter decides which leg is shown: above 0 the leg required with a pad, otherwise
  // the leg without one. The two are separate record words.
  length(line, recordWord(rr::kPadDiameter) > 0.0f ? recordWord(rr::kNozzlePadLeg) : recordWord(rr::kOuterNozzleLeg));
  line.number("E00L8800", recordWord(rr::kFr1));
  length(line, recordWord(rr::kOuterPadLeg));
  line.number("E00L8800", recordWord(rr::kFr2));
  length(line, recordWord(rr::kInnerLeg));
  line.number("E00L8800", recordWord(rr::kFr3));
  length(line, areaWord(area::kInnerWeldSize));
  line.number("E00L8800", recordWord(rr::kFr4));
  length(line, recordWord(rr::kInnerWall));
  // The two-weld sketches fill four more fields: a formula text, the sum, the sign and the
  // required value.
  if (s.sketchGroupIJK == 1) {
    line.text("W00L23", s.fields.ft[27].view());
    length(line, areaWord(area::kTwoWeldSum));
    line.text("W00L01", ">");
    length(line, areaWord(area::kTwoWeldRequired));
  } else {
    // Four blanks stand in for those four fields, so K_AC0093 receives the same number of fields
    // for any sketch.
    for (int k = 0; k < 4; ++k) line.blank();
  }
  line.hand(mode, "K_AC0093");
}

void radialAreaPage(std::string_view mode) {
  const NozzleReportState& s = reportState();
  BlockLine line;
  length(line, areaWord(area::kOpeningCopy));
  length(line, areaWord(area::kShellLengthCounted));
  line.number("E00L8200", areaWord(area::kCorrectionFactor));
  // For a part that is not flat this offset is not above 0, since such an opening would have gone
  // to offsetPage. A flat plate or cover can show a positive offset here.
  length(line, recordWord(rr::kOffset));
  areaValue(line, areaWord(area::kA1First));
  areaValue(line, areaWord(area::kA1Second));
  areaValue(line, areaWord(area::kA1));
  areaValue(line, areaWord(area::kA2First));
  line.text("W00L30", s.fields.ft[28].view());
  // This second form of A2 is taken from the report state, not from the result area, so an earlier
  // step must have computed it for the current nozzle.
  areaValue(line, s.areaValue);
  areaValue(line, areaWord(area::kA2));
  areaValue(line, areaWord(area::kA3First));
  areaValue(line, areaWord(area::kA3Second));
  areaValue(line, areaWord(area::kA3Third));
  // The smallest of the three printed above: 0 when they are.
  areaValue(line, areaWord(area::kA3));
  line.hand(mode, "K_AC0090");
}

void internalPressureAreaPages(std::string_view mode) {
  const NozzleReportState& s = reportState();
  // The test stands before the page heading, so a nozzle with either Division 2 flag set does not
  // get a heading with no pages under it.
  if (s.div2CheckFlag == kFlag || s.div2MethodFlag == kFlag) return;
  // One page heading opens the area pages (the group's second heading).
  pageHeading();
  const bool flat = s.parentPartType == kFlatPlate || s.parentPartType == kFlatCover;
  // An offset of 3.0 on a cylinder takes the two-plane pages, the same offset on a flat cover the
  // radial ones. An offset of 0 takes the radial pages on any part.
  if (!(recordWord(rr::kOffset) > 0.0f) || flat) {
    radialAreaPage(mode);
    totalsPage(mode);
    // Called without a condition here because tablePage itself drops nozzles outside 61 to 70 or
    // without table values.
    tablePage(mode);
  } else {
    offsetPage(mode);
    // K_REINFR enters the internal-pressure group only when the companion gate is not above 0, so
    // the gate test here matters only to another caller.
    if (recordWord(rr::kLargeOpening) > 0.0f && !(areaWord(ra::kCompanionGate) > 0.0f)) offsetTwoThirdsPage(mode);
  }
  // K_REINFR tests the same two values for its early exit, together with a standard label. An
  // exempt opening that arrives here did not have that label selected, so the statement follows
  // its area pages instead of replacing them.
  if (recordWord(rr::kExempt) > 0.0f && reportCell(Cmptab::kNozzleShiftPlus30, Cmptab::kNozzleAdequateMark) > 0.0f) {
    BlockLine line;
    line.hand(mode, "K_AC0098");
  }
}

}  // namespace durno::nozrpt
