// The field writer of the UHX report pages: each page is a constant table of fields (the
// record word, a scaled word, a value or text of the page, or a blank) with its "-" rule.
#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "report/block_line.hpp"
#include "report/composer.hpp"
#include "report/field_codes.hpp"
#include "uhxreport/uhx_report_state.hpp"

namespace durno::uhxreport {

namespace {

constexpr Real kMillion = 1.0e6f;
constexpr Real kNoJoint = 1.0e20f;

// Any system other than SI and metric gets the inch unit.
std::string_view flexibilityUnit(I64 unitSystem) {
  if (unitSystem == kUnitsSI) return "mm/MPa";
  if (unitSystem == kUnitsMetric) return "mm3/kgf";
  return "in/psi";
}

bool isBlank(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

bool dashed(Real v, Dash d, bool flag) {
  switch (d) {
    case Dash::kFlag: return flag;
    case Dash::kBlankFill: break;
    case Dash::kNotPositive: return !(v > 0.0f);
    case Dash::kZero: return v == 0.0f;
    case Dash::kHuge: return v >= kNoJoint;
    case Dash::kNone: break;
  }
  return false;
}

void addField(BlockLine& line, const Field& f, const PageInputs& in) {
  EngineState& st = engine();
  if (f.src == Src::kBlank) {
    line.blank();
    return;
  }
  if (f.src == Src::kText) {
    // An index past the caller's span gives an empty text, which then follows the same rules as a
    // text of spaces.
    const std::string_view t = f.index < in.texts.size() ? in.texts[f.index] : std::string_view();
    if (f.dash == Dash::kNotPositive && isBlank(t)) {
      line.dash();
    } else if (f.dash == Dash::kBlankFill && isBlank(t)) {
      line.blank();
    } else {
      line.text(f.code, t);
    }
    return;
  }
  Real v = 0.0f;
  if (f.src == Src::kWord || f.src == Src::kScaled) {
    // Record words count from 1, so index 0 or one past the record gives 0 instead of a read
    // outside it.
    v = f.index >= 1 && f.index <= Uhx::kRecordWords ? st.prtrec(f.index) : 0.0f;
    if (f.src == Src::kScaled) v *= kMillion;
  } else if (f.index < in.values.size()) {
    v = in.values[f.index];
  }
  // Must come before the dash test: a NaN turned into 0 prints "-" under kNotPositive or kZero,
  // and 0 where there is no rule.
  if (!std::isfinite(v)) v = 0.0f;
  if (dashed(v, f.dash, in.flag)) {
    line.dash();
  } else if (f.unit.empty()) {
    line.number(f.code, v);
  } else if (f.unit == kFlexibility) {
    // One table entry makes two fields here, so the entries after it move one field further along
    // the line.
    line.number(f.code, v);
    line.text("W00L07", flexibilityUnit(composerUnitSystem()));
  } else {
    line.value(f.code, v, f.unit);
  }
}

}  // namespace

void composePage(std::span<const Field> fields, const PageInputs& in) {
  BlockLine line;
  for (const Field& f : fields) addField(line, f, in);
}

// The line is built whole, in table order, before it is handed over under its block name. The
// record must already hold the pass to be printed.
void writePage(std::string_view mode, std::string_view block, std::span<const Field> fields, const PageInputs& in) {
  BlockLine line;
  for (const Field& f : fields) addField(line, f, in);
  line.hand(mode, block);
}

}  // namespace durno::uhxreport
