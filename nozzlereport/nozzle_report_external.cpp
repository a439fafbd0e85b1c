// The external-pressure area pages of the nozzle report, UG-37(d): A1 and A2 with the
// thicknesses required for external pressure, the shared areas A3 to A5 and the required area
// Ae = 0.5 (d tre F + 2 tn tre F (1 - fr1)). A radial nozzle gets K_AC0092 and, for a large
// opening, the two-thirds check K_AC0141; a nozzle set off the axis (a flat plate included)
// gets the two planes of K_AC0097 and, for a large opening, K_AC0144.
#include "frame/vocabulary.hpp"
#include "nozzlereport/nozzle_report.hpp"
#include "nozzles/nozzle_results.hpp"
#include "report/block_line.hpp"

namespace durno::nozrpt {

namespace {

using namespace areapages;

namespace area = nozzle::area;

constexpr std::size_t kExternalA2Formula = 29;  // FT29
// F in the off-centre plane for external pressure.
constexpr Real kExternalPlaneFactor = 1.0f;

void shortfallMark(BlockLine& line, bool shortfall) {
  if (shortfall)
    line.text("W00L79", kvosLine(kNotes, kShortfallMark));
  else
    line.blank();
}

bool largeOpening() { return recordWord(rr::kLargeOpening) > 0.0f; }

// The area available within the two-thirds limits: the external-pressure area without A5 and
// A5 within the limits.
Real twoThirdsAvailable() {
  NozzleReportState& s = reportState();
  s.twoThirdsAvailable = areaWord(area::kExtTwoThirdsAvailable) + recordWord(rr::kTwoThirdsA5);
  return s.twoThirdsAvailable;
}

// K_AC0092: the areas of a radial nozzle for external pressure.
void radialPage(std::string_view mode) {
  const NozzleReportState& s = reportState();
  const bool flatRule = recordWord(rr::kFlatHeadRule) == 1.0f;
  BlockLine line;
  areaValue(line, areaWord(area::kExtA1First));
  areaValue(line, areaWord(area::kExtA1Second));
  areaValue(line, areaWord(area::kExtA1));
  areaValue(line, areaWord(area::kExtA2First));
  line.text("W00L30", s.fields.ft[kExternalA2Formula].view());
  areaValue(line, areaWord(area::kExtA2Second));
  areaValue(line, areaWord(area::kExtA2));
  areaValue(line, areaWord(area::kA3First));
  areaValue(line, areaWord(area::kA3Second));
  areaValue(line, areaWord(area::kA3Third));
  // The smallest of the three printed above: 0 when they are.
  areaValue(line, areaWord(area::kA3));
  areaValue(line, areaWord(area::kA41));
  areaValue(line, areaWord(area::kA42));
  areaOrDash(line, areaWord(area::kA43));
  areaValue(line, areaWord(area::kA4));
  areaOrDash(line, recordWord(rr::kA5));
  areaValue(line, recordWord(rr::kExtAvailable));
  if (formattedReport())
    line.text("W00L14", flatRule ? "EQUATION00306" : "EQUATION00307");
  else if (flatRule)
    line.text("W00L09", "0.5*d*tre");
  else
    line.text("W00L32", "0.5*(d*tre*F+2*tn*tre*F*(1-fr1))");
  areaValue(line, recordWord(rr::kExtRequired));
  line.hand(mode, "K_AC0092");
}

// K_AC0141: the two-thirds check of a radial large opening under external pressure.
void radialTwoThirdsPage(std::string_view mode) {
  const bool flatRule = recordWord(rr::kFlatHeadRule) == 1.0f;
  const Real available = twoThirdsAvailable();
  BlockLine line;
  length(line, areaWord(area::kPadDiameterTwoThirds));
  areaValue(line, recordWord(rr::kTwoThirdsA5));
  areaValue(line, areaWord(area::kExtTwoThirdsA1));
  areaValue(line, areaWord(area::kExtA1Second));
  areaValue(line, available);
  // The texts carry the internal-pressure symbols, as the internal-pressure check prints them.
  if (formattedReport())
    line.text("W00L14", "EQUATION00309");
  else if (flatRule)
    line.text("W00L28", "(2/3)*(0.5*d*t+t*tn*(1-fr1))");
  else
    line.text("W00L34", "(2/3)*((d*tr*F)+2*tn*tr*F*(1-fr1))");
  areaValue(line, areaWord(area::kExtTwoThirdsRequired));
  shortfallMark(line, available < areaWord(area::kExtTwoThirdsRequired));
  line.text("W00L79", kvosLine(kNotes, kTwoThirdsNoteFirst));
  line.text("W00L79", kvosLine(kNotes, kTwoThirdsNoteSecond));
  if (recordWord(rr::kExempt) > 0.0f)
    line.text("W00L79", kvosLine(kNotes, kExemptNote));
  else
    line.blank();
  line.blank();
  line.hand(mode, "K_AC0141");
}

// K_AC0097: both planes of an offset opening under external pressure.
void offsetPage(std::string_view mode) {
  NozzleReportState& s = reportState();
  const bool head = s.parentPartType == kEllipsoidal || s.parentPartType == kTorispherical;
  BlockLine line(BlockLine::Deferred{});
  line.start("W00L30", s.fields.ft[kExternalA2Formula].view());
  line.text("W00L20", kvosLine(kCaptions, kPlaneCaptionFirst));
  line.text("W00L20", kvosLine(kCaptions, head ? kPlaneCaptionHead : kPlaneCaptionSecond));
  line.text("W00L20", kvosLine(kCaptions, head ? kPlaneCaptionSecond : kPlaneCaptionCylinder));
  length(line, recordWord(rr::kOffCentreOpening));
  length(line, recordWord(rr::kOpening));
  s.externalPlaneFactor = kExternalPlaneFactor;
  line.number("E00L8200", s.externalPlaneFactor);
  line.number("E00L8200", areaWord(area::kCorrectionFactor));
  areaValue(line, areaWord(area::kExtOffCentreA1));
  areaValue(line, areaWord(area::kExtA1));
  areaValue(line, areaWord(area::kExtOffCentreA2));
  areaValue(line, areaWord(area::kExtA2));
  areaValue(line, areaWord(area::kOffCentreA5));
  areaValue(line, recordWord(rr::kA5));
  areaValue(line, recordWord(rr::kExtOffCentreAvailable));
  areaValue(line, recordWord(rr::kExtAvailable));
  areaValue(line, recordWord(rr::kExtOffCentreRequired));
  areaValue(line, recordWord(rr::kExtRequired));
  shortfallMark(line, recordWord(rr::kExtOffCentreAvailable) < recordWord(rr::kExtOffCentreRequired) ||
                          recordWord(rr::kExtAvailable) < recordWord(rr::kExtRequired));
  line.hand(mode, "K_AC0097");
}

// K_AC0144: the two-thirds check of both planes of an offset large opening.
void offsetTwoThirdsPage(std::string_view mode) {
  const Real available = twoThirdsAvailable();
  BlockLine line;
  length(line, areaWord(area::kOffCentrePadThreeQuarter));
  length(line, areaWord(area::kPadDiameterTwoThirds));
  length(line, areaWord(area::kOffCentreTwoThirdsLength));
  length(line, areaWord(area::kTwoThirdsLimitLength));
  areaValue(line, areaWord(area::kExtOffCentreTwoThirdsA1));
  areaValue(line, areaWord(area::kExtTwoThirdsA1));
  areaValue(line, areaWord(area::kOffCentreA5ThreeQuarter));
  areaValue(line, recordWord(rr::kA5));
  areaValue(line, areaWord(area::kExtTwoThirdsWithin));
  areaValue(line, available);
  areaValue(line, areaWord(area::kExtTwoThirdsOffCentreRequired));
  areaValue(line, areaWord(area::kExtTwoThirdsRequired));
  shortfallMark(line, areaWord(area::kExtTwoThirdsWithin) < areaWord(area::kExtTwoThirdsOffCentreRequired) ||
                          available < areaWord(area::kExtTwoThirdsRequired));
  line.hand(mode, "K_AC0144");
}

}  // namespace

// The frame reaches this step with an external design pressure in the print record and no
// Division 2 method flag, after its page heading. Unlike the internal-pressure pages there is
// no flat-part test: an offset nozzle in a flat plate takes the offset pages.
void externalPressurePages(std::string_view, std::string_view mode) {
  const NozzleReportState& s = reportState();
  if (!(recordWord(rr::kOffset) > 0.0f)) {
    radialPage(mode);
    if (largeOpening() && s.div2CheckFlag != kFlag) radialTwoThirdsPage(mode);
  } else {
    offsetPage(mode);
    if (largeOpening() && !(areaWord(ra::kCompanionGate) > 0.0f)) offsetTwoThirdsPage(mode);
  }
}

}  // namespace durno::nozrpt
