// The first pages of the nozzle report's internal-pressure group: the attachment sketch pages
// of the formatted report (the Figure UW-16.1 sketch of the nozzle), the page of the part that
// carries the opening (K_AC0012, or K_AC0142 under the flat-head area rule) and the page of the
// nozzle with its pad and the weld sizes of UW-16 (K_AC0013).
#include <string>

#include "frame/trace.hpp"
#include "materials/prop.hpp"
#include "nozzlereport/nozzle_report.hpp"
#include "nozzles/nozzle_results.hpp"
#include "report/block_line.hpp"
#include "shells/component_record.hpp"
#include "report/field_codes.hpp"

namespace durno::nozrpt {

namespace {

namespace area = nozzle::area;

constexpr Real kOutsideGiven = 1.0f;  // record word 47: the outside diameter was given
constexpr Real kHalf = 0.5f;

// The material description of PROP (its first 56 characters print).
std::string materialDescription(Real material) {
  Real temperature = 0.0f;
  PROP(PropertyCode::kDescription, material, temperature, 0.0f, 0.0f);
  return std::string(engine().matprop.description.trimmed());
}

// Whether the shell carries an external pressure: the pressure word of the external-pressure
// block of the print record.
bool shellExternal() { return engine().prtrec(kExternalPressureWord) != 0.0f; }

// A labelled value that prints only with an external pressure: the label and the value, or
// two blanks, so that the row or its half stays empty without one.
void externalValue(BlockLine& line, bool shown, std::string_view labelCode, std::string_view label,
                   std::string_view code, Real x, std::string_view unit) {
  if (!shown) {
    line.blank();
    line.blank();
    return;
  }
  line.text(labelCode, label);
  line.value(code, x, unit);
}

// The first fields of the sketch pages and of the carrying part's page: title, P, the
// external-pressure word, T and the sketch text. The carrying part's page labels the external
// pressure itself and prints it only when there is one.
void designLine(BlockLine& line, std::string_view title, bool labelled) {
  const NozzleReportState& s = reportState();
  line.start("W00L24", title);
  line.value("E00A0300", neckWord(rec::kDesignPressure), unitCode<quantity::kPressure>);
  if (labelled) {
    externalValue(line, shellExternal(), "W00L24", "External pressure .....", "E00A0300",
                  engine().prtrec(kExternalPressureWord), unitCode<quantity::kPressure>);
  } else {
    line.value("E00A0300", engine().prtrec(kExternalPressureWord), unitCode<quantity::kPressure>);
  }
  line.value("E00A1100", neckWord(rec::kDesignTemperature), unitCode<quantity::kTemperature>);
  line.text("W00L08", s.sketchText.trimmed());
}

// FT32 and the radius value of a part: OR and half the outside diameter when the outside
// diameter was given, otherwise IR and half the corroded inside diameter.
void radiusOf(Real dimensionBasis, Real outside, Real inside, std::string_view outsideId, std::string_view insideId) {
  NozzleReportState& s = reportState();
  const bool fromOutside = dimensionBasis == kOutsideGiven;
  const bool rtf = formattedReport();
  s.fields.ft[32].set(fromOutside ? (rtf ? outsideId : "OR") : (rtf ? insideId : "IR"));
  s.radius = (fromOutside ? outside : inside) * kHalf;
}

void length(BlockLine& line, Real x) { line.value("E00A8200", x, unitCode<quantity::kLength>); }
void stress(BlockLine& line, Real x) { line.value("E00A0200", x, unitCode<quantity::kPressure>); }

// The allowable stress of a part record: word 27 when positive, else word 6.
Real allowable(Real alternative, Real design) { return alternative > 0.0f ? alternative : design; }

}  // namespace

void sketchPages(std::string_view title, std::string_view mode) {
  const NozzleReportState& s = reportState();
  BlockLine line(BlockLine::Deferred{});
  designLine(line, title, false);
  line.hand(mode, recordWord(rr::kFlatHeadRule) == 1.0f ? "K_IM0048" : "K_IM0047");
  // The sketch of the attachment. Code 6, "(a-1)(c)", has no sketch of its own, and a code
  // outside the table has none either: no sketch page rather than a stale or empty block id.
  if (s.attachmentCodeValue == 6 || s.sketchBlock.trimmed().empty()) {
    traceLine("K_REINFR: no sketch page for attachment code " + std::to_string(s.attachmentCodeValue));
    return;
  }
  designLine(line, title, false);
  line.hand(mode, s.sketchBlock.trimmed());
}

void carryingPartPage(std::string_view title, std::string_view mode) {
  NozzleReportState& s = reportState();
  BlockLine line(BlockLine::Deferred{});
  designLine(line, title, true);
  radiusOf(shellWord(rec::kDimensionBasis), shellWord(rec::kOutsideDiameter), shellWord(rec::kCorrodedInsideDiameter),
           "EQUATION00298", "EQUATION00299");
  line.text("W00L56", materialDescription(shellWord(rec::kMaterial)));
  length(line, shellWord(rec::kCorrosionAllowance));
  length(line, shellWord(rec::kFurtherAllowance));
  stress(line, allowable(shellWord(rec::kStressOver085), shellWord(rec::kAllowableStress)));
  line.number("E00L2200", shellWord(rec::kSecondJointEfficiency));
  length(line, shellWord(rec::kOutsideDiameter));
  line.text("W00L14", s.fields.ft[32].trimmed());
  length(line, s.radius);
  length(line, shellWord(rec::kThickness));
  length(line, recordWord(rr::kParallelLimit));
  length(line, recordWord(rr::kShellRequired));
  externalValue(line, shellExternal(), "W00L56", "Required thickness tr, external pressure ............",
                "E00A8200", recordWord(rr::kShellExternalRequired), unitCode<quantity::kLength>);
  length(line, recordWord(rr::kShellAvailable));
  line.number("E00L8800", recordWord(rr::kE1));
  line.hand(mode, recordWord(rr::kFlatHeadRule) == 1.0f ? "K_AC0142" : "K_AC0012");
}

void nozzlePage(std::string_view title, std::string_view mode) {
  NozzleReportState& s = reportState();
  const FormulaFields& f = s.fields;
  radiusOf(neckWord(rec::kDimensionBasis), neckWord(rec::kOutsideDiameter), neckWord(rec::kCorrodedInsideDiameter),
           "EQUATION00300", "EQUATION00301");
  BlockLine line(BlockLine::Deferred{});
  line.start("W00L24", title);
  line.text("W00L56", materialDescription(neckWord(rec::kMaterial)));
  length(line, neckWord(rec::kCorrosionAllowance));
  length(line, neckWord(rec::kFurtherAllowance));
  stress(line, allowable(neckWord(rec::kStressOver085), neckWord(rec::kAllowableStress)));
  line.number("E00L2200", neckWord(rec::kSecondJointEfficiency));
  length(line, neckWord(rec::kOutsideDiameter));
  line.text("W00L14", f.ft[32].trimmed());
  length(line, s.radius);
  length(line, neckWord(rec::kThickness));
  length(line, recordWord(rr::kNormalLimit));
  length(line, recordWord(rr::kNozzleRequired));
  externalValue(line, shellExternal() || neckWord(rec::kExternalNetThickness) > 0.0f, "W00L24",
                "trn, external ........", "E00A8200", neckWord(rec::kExternalNetThickness),
                unitCode<quantity::kLength>);
  length(line, recordWord(rr::kNozzleAvailable));
  length(line, recordWord(rr::kInwardProjection));
  length(line, recordWord(rr::kInwardUsed));
  line.text("W00L56", materialDescription(recordWord(rr::kPadMaterial)));
  length(line, recordWord(rr::kPadDiameter));
  length(line, recordWord(rr::kPadThickness));
  length(line, recordWord(rr::kPadDiameterEntered));
  stress(line, recordWord(rr::kPadStress));
  length(line, s.minimumThickness);
  length(line, areaWord(area::kPadWeldLegUsed));
  length(line, areaWord(area::kWeldPadThroat));
  length(line, areaWord(area::kPadWeldThroat));
  line.text("W00L14", f.ft[25].view());
  length(line, s.weld[1]);
  line.text("W00L14", f.ft[25].view());
  length(line, s.weld[2]);
  line.text("W00L14", f.ft[26].view());
  // Sketch (h) without an inward projection has no inner weld: weld values 4 to 6 are 0.
  if (isSketch("(h)") && !(recordWord(rr::kInwardProjection) > 0.0f) && !(recordWord(rr::kInwardUsed) > 0.0f)) {
    s.weld[4] = s.weld[5] = s.weld[6] = 0.0f;
  }
  length(line, s.weld[4]);
  line.text("W00L14", f.ft[26].view());
  length(line, s.weld[5]);
  if (s.sketchGroupIJK == 1)
    line.text("W00L14", f.ft[25].view());
  else
    line.text("W00L01", " ");
  if (isSketch("(s)") && s.weld[2] == 0.0f) s.weld[3] = 0.0f;
  length(line, areaWord(area::kWeldQuarterInch));
  line.text("W00L14", f.ft[25].view());
  length(line, s.weld[3]);
  line.text("W00L14", f.ft[26].view());
  line.text("W00L14", f.ft[26].view());
  length(line, s.weld[6]);
  line.hand(mode, "K_AC0013");
}

}  // namespace durno::nozrpt
