// The UG-41 weld-strength pages of the nozzle report and the material page of the companion
// check: K_AC0131 for the attachment sketches that need no weld-strength calculation; else the
// loads (K_AC0018), the allowable unit stresses with the element and path strengths (K_AC0094)
// and the verdict of each failure path (K_AC0095); and K_AC0014, the materials.
#include <algorithm>
#include <string>

#include "materials/prop.hpp"
#include "nozzlereport/nozzle_report.hpp"
#include "nozzles/nozzle_results.hpp"
#include "report/block_line.hpp"
#include "shells/component_record.hpp"
#include "report/field_codes.hpp"

namespace durno::nozrpt {

namespace {

namespace area = nozzle::area;

constexpr I64 kHeadingAt = 2;

void force(BlockLine& line, Real x) { line.value("E00A0000", x, unitCode<quantity::kForce>); }
void forceOrDash(BlockLine& line, Real x) {
  if (x > 0.0f)
    force(line, x);
  else
    line.dash();
}
void stressOrDash(BlockLine& line, Real x) {
  if (x > 0.0f)
    line.value("E00A0200", x, unitCode<quantity::kPressure>);
  else
    line.dash();
}

// The load a path is held against: the smaller of W and the path's own load when both count.
Real pathLoad(Real W, Real own, bool ownMustCount) {
  if (!(W > 0.0f)) return own;
  if (ownMustCount && !(own > 0.0f)) return W;
  return std::min(W, own);
}

// "OK " when a path with a strength and a load is stronger than its load, "***" when not;
// blanks when either is not positive.
void setVerdict(Real strength, Real load) {
  Text<3>& v = reportState().pathVerdict;
  v.blank();
  if (strength > 0.0f && load > 0.0f) v.assign(strength > load ? "OK " : "***");
}

std::string description(Real material) {
  Real temperature = 0.0f;
  PROP(PropertyCode::kDescription, material, temperature, 0.0f, 0.0f);
  return std::string(engine().matprop.description.trimmed());
}

void loadsPage(std::string_view mode) {
  const FormulaFields& f = reportState().fields;
  BlockLine line;
  line.dash();
  line.text("W00L30", f.ft[22].view());
  forceOrDash(line, recordWord(rr::kWeldLoad));
  force(line, areaWord(area::kUg41Load11));
  line.text("W00L30", f.ft[23].view());
  force(line, areaWord(area::kUg41Load22));
  line.text("W00L36", f.ft[24].view());
  forceOrDash(line, areaWord(area::kUg41Load33));
  forceOrDash(line, recordWord(rr::kPadLoad));
  line.hand(mode, "K_AC0018");
}

void strengthPage(std::string_view mode) {
  const Real groove = recordWord(rr::kGrooveStrength);
  const Real grooveSum = groove + recordWord(rr::kPadGrooveStrength);
  const bool aOneC = isSketch("(a-1)(c)");
  BlockLine line;
  line.value("E00A0200", recordWord(rr::kFilletStress), unitCode<quantity::kPressure>);
  stressOrDash(line, recordWord(rr::kPadFilletStress));
  stressOrDash(line, recordWord(rr::kGrooveStress));
  stressOrDash(line, recordWord(rr::kShearStress));
  line.value("E00A0200", recordWord(rr::kWallStress), unitCode<quantity::kPressure>);
  force(line, recordWord(rr::kFilletStrength));
  force(line, recordWord(rr::kWallStrength));
  if (groove > 0.0f)
    force(line, aOneC ? grooveSum : groove);
  else
    line.dash();
  forceOrDash(line, recordWord(rr::kPadFilletStrength));
  line.number("E00L0000", recordWord(rr::kWallStrength));
  line.number("E00L0000", withPad() ? recordWord(rr::kPadFilletStrength) : recordWord(rr::kFilletStrength));
  force(line, recordWord(rr::kPath11));
  line.number("E00L0000", recordWord(rr::kFilletStrength));
  Real second = groove;
  if (isSketch("(q)"))
    second = 2.0f * groove;
  else if (isSketch("(i)"))
    second = recordWord(rr::kFilletStrength);
  else if (aOneC)
    second = grooveSum;
  line.number("E00L0000", second);
  force(line, recordWord(rr::kPath22));
  if (withPad()) {
    line.number("E00L0000", groove);
    line.number("E00L0000", recordWord(rr::kPadFilletStrength));
    force(line, recordWord(rr::kPath33));
  } else {
    for (int k = 0; k < 3; ++k) line.dash();
  }
  line.hand(mode, "K_AC0094");
}

void verdictPage(std::string_view mode) {
  NozzleReportState& s = reportState();
  const Real W = recordWord(rr::kWeldLoad);
  s.pathLoad11 = pathLoad(W, areaWord(area::kUg41Load11), false);
  s.pathLoad22 = pathLoad(W, areaWord(area::kUg41Load22), false);
  s.pathLoad33 = pathLoad(W, areaWord(area::kUg41Load33), true);
  BlockLine line;
  force(line, recordWord(rr::kPath11));
  force(line, s.pathLoad11);
  setVerdict(recordWord(rr::kPath11), s.pathLoad11);
  line.text("W00L03", s.pathVerdict.view());
  force(line, recordWord(rr::kPath22));
  force(line, s.pathLoad22);
  setVerdict(recordWord(rr::kPath22), s.pathLoad22);
  line.text("W00L03", s.pathVerdict.view());
  if (withPad()) {
    force(line, recordWord(rr::kPath33));
    force(line, s.pathLoad33);
    setVerdict(recordWord(rr::kPath33), s.pathLoad33);
    line.text("W00L03", s.pathVerdict.view());
  } else {
    line.dash();
    line.dash();
    line.blank();
  }
  line.hand(mode, "K_AC0095");
}

}  // namespace

void weldStrengthGroup(std::string_view mode) {
  const NozzleReportState& s = reportState();
  if (s.div2CheckFlag == kFlag || s.div2MethodFlag == kFlag) return;
  if (s.plainSketchFlag == 1) {
    BlockLine line;
    line.hand(mode, "K_AC0131");
    return;
  }
  pageHeading();
  loadsPage(mode);
  strengthPage(mode);
  verdictPage(mode);
}

void materialPage(std::string_view title, std::string_view mode) {
  NozzleReportState& s = reportState();
  // A forced page heading: the counter set to its threshold writes one and starts again.
  s.pageCounter = kHeadingAt;
  if (s.pageCounter >= kHeadingAt) {
    pageHeading();
    s.pageCounter = 0;
  }
  BlockLine line(BlockLine::Deferred{});
  line.start("W00L24", title);
  line.text("W00L56", description(shellWord(rec::kMaterial)));
  line.text("W00L56", description(neckWord(rec::kMaterial)));
  if (recordWord(rr::kPadMaterial) > 0.0f)
    line.text("W00L56", description(recordWord(rr::kPadMaterial)));
  else
    line.dash();
  line.hand(mode, "K_AC0014");
}

}  // namespace durno::nozrpt
