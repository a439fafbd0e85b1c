#include "materials/prop.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/free_reader.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "frame/vocabulary.hpp"
#include "materials/allowable_stress.hpp"
#include "materials/declined_value.hpp"
#include "materials/fallback_materials.hpp"
#include "materials/material_fetch.hpp"
#include "platform/input_prompt.hpp"
#include "report/composer.hpp"
#include "report/message_catalogue.hpp"
#include "report/report_blocks.hpp"
#include "report/field_codes.hpp"

namespace durno {

// The user-entered materials 480-499: fill MATPROP for the code as PROP would and ask their
// own questions (materials/user_materials_pending.cpp until that family is built).
void K_PROPDM(I64 code, Real material, Real temperature, Real unitSystem);

namespace {

// The test seam and the entered-yield reader belong to the run's state, so that neither
// outlives the run (or the test) that installed it.
struct PropSeams {
  PropFixture fixture;
  EnteredYieldReader enteredYieldReader;
};

PropSeams& seams() { return engine().kept<PropSeams>(); }

// The yield strength entered in the component's own input record; no reader, no value.
Real enteredYield(I64 component) {
  const EnteredYieldReader& r = seams().enteredYieldReader;
  return r ? r(component) : 0.0f;
}

// Record selectors of the material fetch by property code (1-17; 0: no fetch).
constexpr std::array<Real, 18> kSelector = {0,   1,   31,  61,  81,  146, 181, 206, 231,
                                            0,   281, 1,   1,   91,  111, 112, 121, 114};

// The property codes by name, in this file.
using enum PropertyCode;

// A code outside 1-17 is answered as the header.
PropertyCode answered(PropertyCode code) {
  const I64 n = static_cast<I64>(code);
  return n >= 1 && n <= 17 ? code : kHeader;
}

bool isTextCode(PropertyCode code) {
  return code == kDescription || code == kShortName || code == kSecondDescription || code == kChartText ||
         code == kNotes || code == kFurtherText;
}

// Property kinds of the answer memory and of the question: codes 5, 6, 7, 8 and 10; 0 for
// the codes that are never asked.
I64 kindOf(PropertyCode code) {
  switch (code) {
    case kAllowableStress: return 4;
    case kYieldStrength: return 5;
    case kThermalExpansion: return 6;
    case kModulus: return 7;
    case kTensileStrength: return 8;
    default: return 0;
  }
}

constexpr Real kGraphite = 1668.0f;
constexpr Real kNoMaterialClass = 100.0f;
constexpr Real kNoMaterialThickness = 1.25f;  // inches, times the job's length factor

// A temperature this close above the top of the stress table still counts as within it.
constexpr Real kTopTolerance = 0.00015f;

// The question: four lines of 80 characters at the start of the value line.
constexpr std::size_t kLineChars = 80;
constexpr I64 kQuestionLines = 4;
// However the user answers, a value is asked at most this often in one call; then the
// question counts as declined.
constexpr int kMaxShowings = 100;

// Character positions of the question's texts in the loaded K_KVOC vocabulary.
constexpr std::size_t kPropertyLabels = 5561;   // + 40 x kind, 40 characters
constexpr std::size_t kIsMissingText = 6161;    // 40 characters
constexpr std::size_t kAtText = 7893;           // 4 characters
constexpr std::size_t kEnterValueText = 481;    // 80 characters
constexpr std::size_t kComponentNames = 7957;   // + 24 x component, 24 characters
constexpr I64 kLastNamedComponent = 210;
constexpr I64 kDefaultNamedComponent = 127;

// Components whose entered yield strength is noted when it stands in for the material's.
constexpr std::array<I64, 21> kNotedYieldComponents = {1,  2,  3,  8,   9,   10,  11,  12,  38,  47, 48,
                                                       49, 50, 101, 102, 103, 104, 105, 106, 117, 127};

constexpr std::size_t kMemoryEntries = 20;
constexpr std::size_t kOverTemperatureEntries = 20;

// One remembered answer: material number, property kind, temperature and value.
struct RememberedAnswer {
  Real material = 0.0f;
  Real kind = 0.0f;
  Real temperature = 0.0f;
  Real value = 0.0f;
};

// What PROP keeps for the run: the answers given (20 entries, the counter choosing the entry
// to replace once all are taken) and the materials that already had message 757.
struct PropState {
  std::array<RememberedAnswer, kMemoryEntries> memory{};
  std::size_t replaceCounter = 0;  // 0 before the first replacement, then 1-20
  std::array<I64, kOverTemperatureEntries> overTemperature{};
};

I64 integerPart(Real v) {
  if (!std::isfinite(v) || std::fabs(v) > 1.0e15f) return 0;
  return static_cast<I64>(std::trunc(static_cast<double>(v)));
}

bool within(I64 n, I64 low, I64 high) { return n >= low && n <= high; }
bool within(Real v, Real low, Real high) { return v >= low && v <= high; }

// ---- trace ------------------------------------------------------------------------------

// Tracing is on when the heading's switch word reads "TRAC" and "PROP" stands anywhere in
// the first heading line.
bool tracing() {
  const EngineState& st = engine();
  if (!(st.trcwrd[0] == "TRAC")) return false;
  std::string line;
  for (std::size_t k = 0; k < 20; ++k) line.append(st.trcwrd[k].view());
  I64 at = 0;
  SRCHSTR(line, 1, 80, "PROP", 4, 1, at);
  return at > 0;
}

std::string entryLine(I64 code, Real material, Real temperature, Real thickness, Real diameter,
                      std::string_view tag) {
  return " EN PROP " + intField(code, 3) + "  " + fixedField(material, 5, 0) +
         fixedField(engine().jobctl(Jobctl::kComponentNumber), 5, 0) + fixedField(temperature, 9, 2) +
         fixedField(thickness, 9, 2) + fixedField(diameter, 9, 2) + std::string(21, ' ') + std::string(tag);
}

std::string exitLine(I64 code, I64 material, Real temperature, std::string_view tag) {
  const EngineState& st = engine();
  std::string s = " EX PROP " + intField(code, 3) + "  " + intField(material, 5) +
                  fixedField(st.jobctl(Jobctl::kComponentNumber), 5, 0) + fixedField(temperature, 9, 2);
  for (std::size_t k = 1; k <= 4; ++k) s += fixedField(st.matprop.value(k), 9, 2);
  return s + fixedField(st.matprop.value(Matprop::kMaterialGroup), 6, 0) + " " + std::string(tag);
}

template <class F>
struct OnExit {
  F f;
  ~OnExit() { f(); }
};
template <class F>
OnExit(F) -> OnExit<F>;

// ---- one call ---------------------------------------------------------------------------

class Call {
 public:
  Call(PropertyCode code, Real material, Real& temperature, Real thickness, Real diameter)
      : st_(engine()),
        asked_(code),
        code_(answered(code)),
        argument_(material),
        temperature_(temperature),
        thickness_(thickness),
        diameter_(diameter) {
    if (!std::isfinite(material) || std::fabs(material) > 1.0e9f) {
      traceLine(" PROP: material number " + fixedField(material, 12, 1) + " refused; no material");
      m_ = 0;
    } else {
      m_ = integerPart(material);
    }
  }

  I64 material() const { return m_; }
  void run();

 private:
  Real& w(std::size_t k) { return st_.matprop.value(k); }
  I64 component() const { return integerPart(st_.jobctl(Jobctl::kComponentNumber)); }
  Real unitSystem() const { return st_.jobctl(Jobctl::kUnitSystem); }

  // One fetch from the material data in the job's unit system, text set and currency.
  // (No setup writes the text-set word, so it reads 0 and the text selectors keep their own
  // characters: 111 reads characters 201-240, where the chart name stands.)
  void fetch(Real selector, I64 material, Real temperature, std::span<Real> values, I64& status,
             std::span<char> text) {
    PRP(selector, 0.0f, unitSystem(), st_.jobctl(Jobctl::kTextSet), st_.jobctl(Jobctl::kCurrencyCode), material,
        temperature, values, status, text);
  }

  void noMaterial();
  void allowableRules();
  void sizeRules();
  void graphite();
  void missingValue();
  bool componentYield();
  bool remembered(I64 kind);
  void remember(I64 kind);
  void composeQuestion(I64 kind);
  void questionLines(I64 kind);
  bool overTemperature();
  void fallBack();
  std::array<Real, 30> sallow();

  EngineState& st_;
  PropertyCode asked_;  // the code as the caller gave it
  PropertyCode code_;   // the code answered (the header for codes outside 1-17)
  Real argument_;  // the material argument as given
  I64 m_ = 0;      // the material number
  Real& temperature_;
  Real thickness_;
  Real diameter_;
  I64 status_ = 0;  // the status of the code's fetch
  std::array<char, kLineChars> scratch_{};
};

void Call::run() {
  FILLW(st_.matprop.value.all(), 30, 0.0f);
  if (code_ == kDescription || code_ == kShortName || code_ == kSecondDescription) st_.matprop.description.blank();

  if (m_ <= 479 || within(m_, 500, 1000)) {
    noMaterial();
    return;
  }
  if (within(m_, 480, 499)) {
    K_PROPDM(static_cast<I64>(asked_), static_cast<Real>(m_), temperature_, unitSystem());
    return;
  }

  scratch_.fill(' ');
  if (code_ != kNothing) {
    const std::span<char> text = isTextCode(code_) ? st_.matprop.description.span() : std::span<char>(scratch_);
    fetch(kSelector[static_cast<std::size_t>(code_)], m_, temperature_, st_.matprop.value.all(), status_, text);
    // A material that no file holds answers a text code with blanks, never with the text the
    // previous call left (code 14 would otherwise name another material's chart).
    if (status_ == 2 && isTextCode(code_)) {
      const std::size_t chars = code_ == kChartText ? 40 : kLineChars;
      std::fill_n(text.begin(), std::min(chars, text.size()), ' ');
      // The description a report prints on the part's material line says the material is
      // missing: a blank line would read as a material that needs no name (error 108 is raised
      // for it, and the part is designed on the fall-back values).
      if (code_ == kDescription) st_.matprop.description.assign(std::to_string(m_) + " (in no material file)");
    }
  }
  if (code_ == kThermalExpansion) w(Matprop::kValue) = w(Matprop::kValue) * 1.0e6f;
  if (code_ == kAllowableStress) allowableRules();
  if (code_ == kSizeReplacement || code_ == kUpperSizeReplacement) sizeRules();

  if (argument_ == kGraphite) {
    graphite();
    return;
  }
  missingValue();
}

// No material: product class 100 and the default thickness limit (1.25 in), all else 0.
void Call::noMaterial() {
  w(Matprop::kProductClass) = kNoMaterialClass;
  w(Matprop::kLimitThickness) = units::inches(kNoMaterialThickness);
}

// The allowable stress by design code, after the tabulated value is in word 1.
void Call::allowableRules() {
  const I64 dc = integerPart(st_.jobctl(Jobctl::kDesignCode));
  const bool graphite = argument_ == kGraphite;  // graphite's own value follows; nothing is asked for it

  // Rule A: a fraction of the room-temperature yield strength.
  if (st_.inpval(Inpval::kYieldBasedAllowable) == 2.0f && dc == 1) {
    Real f = 0.9f;
    const Real percent = st_.inpval(Inpval::kYieldPercent);
    if (percent > 0.0f) {
      f = std::min(percent / 100.0f, 1.0f);
      if (!(f > 0.0f)) f = 0.9f;
    }
    temperature_ = unitSystem() > 1.0f ? 20.0f : 70.0f;
    const I64 c = component();
    if (m_ == 1159 || m_ == 1287 || within(c, 101, 106)) return;
    std::array<Real, 30> yield{};
    I64 status = 0;
    std::array<char, kLineChars> text{};
    text.fill(' ');
    fetch(181.0f, m_, temperature_, yield, status, text);
    w(Matprop::kValue) = f * yield[0];
    return;
  }

  // Rule B: the first case that applies decides.
  if (dc == 1 && (within(m_, 1001, 1999) || within(m_, 4001, 8999))) return;
  if (dc == 3 && within(m_, 3000, 3999)) return;
  if (within(m_, 13000, 13999)) return;
  if (dc == 1 && within(m_, 3000, 3999)) {
    if (!graphite) w(Matprop::kValue) = sallow()[0];
    return;
  }
  if (dc == 2) {
    if (graphite) return;
    const std::array<Real, 30> s = sallow();
    for (std::size_t k = 1; k <= 5; ++k) w(k) = s[k - 1];
    return;
  }
  if (dc == 3) {
    if (within(argument_, 1101.0f, 1664.0f) || within(argument_, 4001.0f, 7999.0f)) {
      I64 status = 0;
      fetch(181.0f, m_, temperature_, st_.matprop.value.all(), status, scratch_);
    }
    if (!within(m_, 24000, 27000)) return;
  }
  if (w(Matprop::kValue) > 0.0f || graphite) return;
  w(Matprop::kValue) = sallow()[0];
}

std::array<Real, 30> Call::sallow() {
  std::array<Real, 30> values{};
  SALLOW(unitSystem(), st_.jobctl(Jobctl::kCurrencyCode), m_, temperature_,
         static_cast<Real>(integerPart(st_.jobctl(Jobctl::kDesignCode))), values);
  return values;
}

// Codes 11 and 12: the material to use for the thickness or diameter, from the header's
// size limits and replacement materials.
void Call::sizeRules() {
  const I64 dc = integerPart(st_.jobctl(Jobctl::kDesignCode));
  if (code_ == kSizeReplacement) {
    const Real cls = w(Matprop::kProductClass);
    const bool byThickness = (cls > 50.0f && cls < 165.0f) || dc == 3;
    const Real size = byThickness ? thickness_ : diameter_;
    const Real upper = byThickness ? w(Matprop::kUpperThicknessLimit) : w(Matprop::kUpperDiameterLimit);
    const Real lower = byThickness ? w(Matprop::kLowerThicknessLimit) : w(Matprop::kLowerDiameterLimit);
    if (!(size > 0.0f)) return;
    if (size > upper && upper > 0.0f) {
      w(Matprop::kValue) = w(Matprop::kUpperLimitReplacement);
    } else if (size >= lower || !(lower > 0.0f)) {
      // within the limits: the material itself
    } else {
      w(Matprop::kValue) = w(Matprop::kLowerLimitReplacement);
      if (dc == 3) temperature_ = 9999.0f;
    }
    return;
  }
  if (within(argument_, 24000.0f, 25000.0f) && w(Matprop::kProductClass) != 165.0f) w(Matprop::kProductClass) = 51.0f;
  const Real cls = w(Matprop::kProductClass);
  const bool byThickness = cls > 50.0f && cls < 165.0f;
  const Real size = byThickness ? thickness_ : diameter_;
  const Real upper = byThickness ? w(Matprop::kUpperThicknessLimit) : w(Matprop::kUpperDiameterLimit);
  if (size > 0.0f && size > upper && upper > 0.0f) {
    const Real replacement = w(Matprop::kUpperLimitReplacement);
    w(Matprop::kValue) = replacement > 0.0f ? replacement : static_cast<Real>(m_);
  }
}

// Built-in values of graphite, by code and unit system (1 or less US customary, 2 SI,
// 3 metric; any other unit system keeps what was fetched).
void Call::graphite() {
  const Real us = unitSystem();
  const int sys = us <= 1.0f ? 1 : (us == 2.0f ? 2 : (us == 3.0f ? 3 : 0));
  const auto pick = [&](Real usValue, Real siValue, Real metricValue) {
    if (sys == 1) w(Matprop::kValue) = usValue;
    else if (sys == 2) w(Matprop::kValue) = siValue;
    else if (sys == 3) w(Matprop::kValue) = metricValue;
  };
  switch (code_) {
    case kHeader:
      w(Matprop::kMaterialNumber) = 1168.0f;
      w(Matprop::kProductClass) = 51.0f;
      w(Matprop::kMaterialGroup) = 1.0f;
      w(Matprop::kPoissonsRatio) = 0.15f;
      if (sys == 1) {
        w(Matprop::kPrice) = 10.0f;
        w(Matprop::kDensity) = 0.0642361f;
      } else if (sys == 2 || sys == 3) {
        w(Matprop::kPrice) = 22.045856f;
        w(Matprop::kDensity) = 1.7780555e-06f;
      }
      break;
    case kDescription:
    case kShortName:
      st_.matprop.description.assign("Graphite");
      break;
    case kAllowableStress: pick(500.0f, 3.4475f, 0.35153502f); break;
    case kYieldStrength: pick(10000.0f, 68.950005f, 7.0307f); break;
    case kThermalExpansion:
      if (sys == 1) w(Matprop::kValue) = 3.7f;
      else if (us > 1.0f) w(Matprop::kValue) = 6.66f;
      break;
    case kModulus: pick(2.0f, 0.01379f, 0.00140614f); break;
    case kConductivity: pick(70.0f, 121.149f, 104.3f); break;
    default: break;
  }
}

// ---- a missing value --------------------------------------------------------------------

// Code 6: a yield strength entered for the component stands in for the material's.
bool Call::componentYield() {
  const I64 c = component();
  if (within(c, 1, 4) && st_.cmptab.get(c, Cmptab::kEnteredYieldStrength) > 0.0f)
    w(Matprop::kValue) = st_.cmptab.get(c, Cmptab::kEnteredYieldStrength);
  if (c == Component::kTubes) {
    if (st_.cmptab.get(Component::kTubes, Cmptab::kTubeYieldStrength) > 0.0f)
      w(Matprop::kValue) = st_.cmptab.get(Component::kTubes, Cmptab::kTubeYieldStrength);
    if (st_.inpval(Inpval::kTubeYieldOverride) > 0.0f) w(Matprop::kValue) = st_.inpval(Inpval::kTubeYieldOverride);
  }
  if (w(Matprop::kValue) > 0.0f) return true;
  if (c < 1) return false;
  const Real entered = enteredYield(c);
  if (!(entered > 0.0f)) return false;
  w(Matprop::kValue) = entered;
  for (I64 n : kNotedYieldComponents) {
    if (n == c) {
      MSGREG(msg::kEnteredYield, 0, 0, 0, temperature_, 0.0f, 0.0f, 0.0f);
      break;
    }
  }
  return true;
}

bool Call::remembered(I64 kind) {
  const PropState& ps = st_.kept<PropState>();
  for (const RememberedAnswer& e : ps.memory) {
    if (e.material == static_cast<Real>(m_) && e.kind == static_cast<Real>(kind) && e.temperature == temperature_) {
      w(Matprop::kValue) = e.value;
      return true;
    }
  }
  return false;
}

void Call::remember(I64 kind) {
  PropState& ps = st_.kept<PropState>();
  RememberedAnswer* slot = nullptr;
  for (RememberedAnswer& e : ps.memory) {
    if (e.material == 0.0f) {
      slot = &e;
      break;
    }
  }
  if (slot == nullptr) {
    ps.replaceCounter = ps.replaceCounter % kMemoryEntries + 1;
    slot = &ps.memory[ps.replaceCounter - 1];
  }
  *slot = {static_cast<Real>(m_), static_cast<Real>(kind), temperature_, w(Matprop::kValue)};
}

std::string_view vocabularyText(std::size_t position, std::size_t length) {
  const std::string_view voc = vocabularyAreas().kvoc.view();
  if (position < 1 || position - 1 >= voc.size()) return {};
  return voc.substr(position - 1, length);
}

std::span<char> questionLine(int k) {
  return engine().rptblock.valueLine.span().subspan(static_cast<std::size_t>(k - 1) * kLineChars, kLineChars);
}

// The four question lines: what is missing, of which material at which temperature, the
// request with the unit, and the component.
void Call::questionLines(I64 kind) {
  const std::string_view description = st_.matprop.description.view();
  RLINE6(99, "5", 0, questionLine(1), "W01L40", vocabularyText(kPropertyLabels + 40 * static_cast<std::size_t>(kind), 40),
         "B01", "W00L40", vocabularyText(kIsMissingText, 40));
  RLINE9(99, "5", 0, questionLine(2), "W01L60", description, "B01", "W00L04", vocabularyText(kAtText, 4), "B01",
         {"E00L2200", temperature_}, unitCode<quantity::kTemperature>);
  const std::string_view enter = vocabularyText(kEnterValueText, 80);
  if (code_ == kThermalExpansion) {
    RLINE7(99, "5", 0, questionLine(3), "W01L80", enter, "B01", "C00L05", "10-6/", unitCode<quantity::kTemperature>);
  } else if (code_ == kModulus) {
    RLINE7(99, "5", 0, questionLine(3), "W01L80", enter, "B01", "C00L06", unitSystem() >= 2.0f ? "10**+3" : "10**+6",
           unitCode<quantity::kPressure>);
  } else {
    RLINE5(99, "5", 0, questionLine(3), "W01L80", enter, "B01", unitCode<quantity::kPressure>);
  }
  I64 c = component();
  if (c <= 0) c = kDefaultNamedComponent;
  if (c > kLastNamedComponent) {
    traceLine(" PROP: component " + std::to_string(c) + " has no name; the default name is shown");
    c = kDefaultNamedComponent;
  }
  RLINE3(99, "5", 0, questionLine(4), "W01L24",
         vocabularyText(kComponentNames + 24 * static_cast<std::size_t>(c), 24));
}

// The description the question names (the material number when the material has none),
// the hand-over of the question block, and the lines.
void Call::composeQuestion(I64 kind) {
  // Blanked first: a material the files do not hold must not be named by the text the
  // previous call left.
  st_.matprop.description.blank();
  {
    std::array<Real, 30> values{};
    I64 status = 0;
    fetch(61.0f, m_, temperature_, values, status, st_.matprop.description.span());
  }
  if (st_.matprop.description.trimmed().empty()) {
    const int width = m_ < 10000 ? 4 : (m_ < 100000 ? 5 : 6);
    st_.matprop.description.assign(intField(m_, width));
  }
  std::array<char, 1> recordEnd = {INTCHR(25)};
  REPBLK("PFU", "G_MA0023", recordEnd, st_.rptblock.textLine.span(), st_.rptblock.status.span());
  questionLines(kind);
}

// Code 5: a design above the top temperature of the stress table has no allowable stress
// (message 757, once per material) and a design within it has the tabulated value, found
// or not; neither is asked. True when PROP is done.
bool Call::overTemperature() {
  if (code_ != kAllowableStress) return false;
  const Real tmax = w(Matprop::kTopTemperature);
  const Real t = temperature_;
  const Real excess = std::fabs(t) - std::fabs(tmax);
  if (t > tmax && tmax > 0.0f && excess > kTopTolerance) {
    w(Matprop::kValue) = 0.0f;
    PropState& ps = st_.kept<PropState>();
    bool listed = false;
    for (I64 n : ps.overTemperature) listed = listed || n == m_;
    if (!listed) {
      MSGREG(msg::kOverTemperature, 0, 0, 0, t, tmax, 0.0f, 0.0f);
      for (I64& n : ps.overTemperature) {
        if (n == 0) {
          n = m_;
          break;
        }
      }
    }
    return true;
  }
  return excess < kTopTolerance;
}

// A declined question: the fall-back material's value, the caller's other words and
// description kept. The fall-back material itself gives 0.
void Call::fallBack() {
  if (m_ == kFallbackMaterialNumber) {
    w(Matprop::kValue) = 0.0f;
    return;
  }
  const Words<30> keptWords = st_.matprop.value;
  const Text<80> keptDescription = st_.matprop.description;
  PROP(asked_, kFallbackMaterial, temperature_, thickness_, diameter_);
  const Real value = w(Matprop::kValue);
  st_.matprop.value = keptWords;
  st_.matprop.description = keptDescription;
  w(Matprop::kValue) = value;
}

void Call::missingValue() {
  int showings = 0;
  for (;;) {
    if (status_ == 2) materialNotFound(static_cast<Real>(m_));
    if (w(Matprop::kValue) > 0.0f) return;
    if (code_ == kYieldStrength && componentYield()) return;

    const I64 kind = kindOf(code_);
    if (kind == 0) {
      if (code_ == kSizeReplacement && w(Matprop::kProductClass) == 165.0f &&
          diameter_ > w(Matprop::kUpperThicknessLimit))
        MSGREG(msg::kNoSizeReplacement, 0, 0, 0, w(Matprop::kUpperThicknessLimit), 0.0f, 0.0f, 0.0f);
      return;
    }
    if (remembered(kind)) return;
    composeQuestion(kind);
    if (overTemperature()) return;

    // Ask until an answer, a declined question, or an entry that sends the handling back
    // to its start.
    bool restart = false;
    bool declined = false;
    while (!restart && !declined) {
      if (++showings > kMaxShowings) {
        traceLine(" PROP: no usable answer after " + std::to_string(kMaxShowings) +
                  " questions; the question counts as declined");
        declined = true;
        break;
      }
      I64 answer = -1;
      if (st_.prmtoff == 0.0f) {
        I64 lines = kQuestionLines;
        answer = GrenloPrompt(st_.rptblock.valueLine.span().first(kQuestionLines * kLineChars),
                              static_cast<I64>(kLineChars), lines, st_.rptblock.scratchLine.span(),
                              static_cast<I64>(kLineChars));
      }
      if (answer == -1) {
        declined = true;
      } else if (answer == 0) {
        Real typed = 0.0f;
        const I64 kindRead = freeReadReal(st_.rptblock.scratchLine.view(), typed);
        if (kindRead < 0) {
          restart = true;
        } else {
          w(Matprop::kValue) = kindRead > 0 ? typed : 0.0f;
          if (w(Matprop::kValue) > 0.0f) {
            remember(kind);
            return;
          }
          restart = true;
        }
      } else {
        questionLines(kind);
      }
    }
    if (declined) {
      declineMissingValue(static_cast<Real>(m_), temperature_, status_ != 2);
      fallBack();
      remember(kind);
      return;
    }
  }
}

}  // namespace

void setPropFixture(PropFixture f) { seams().fixture = std::move(f); }

void setEnteredYieldReader(EnteredYieldReader reader) { seams().enteredYieldReader = std::move(reader); }

void PROP(PropertyCode code, Real material, Real& temperature, Real thickness, Real diameter) {
  const I64 number = static_cast<I64>(code);
  if (const PropFixture& fixture = seams().fixture) {
    fixture(number, material, temperature, thickness, diameter);
    return;
  }
  EngineState& st = engine();
  const bool trace = tracing();
  const Text<4> caller = st.rtntag;
  Call call(code, material, temperature, thickness, diameter);
  const auto writeExit = [&] {
    if (trace) traceLine(exitLine(number, call.material(), temperature, caller.view()));
  };

  // The notes text comes only from the host's material library; with it off nothing changes.
  if (code == kNotes && integerPart(st.cmptab.get(Component::kMaterialLibraryCell, Cmptab::kMaterialLibrary)) == 0) {
    writeExit();
    return;
  }
  OnExit restoreTag{[&] { engine().rtntag = caller; }};
  st.rtntag.assign("PROP");
  OnExit exitTrace{writeExit};
  if (trace) traceLine(entryLine(number, material, temperature, thickness, diameter, caller.view()));
  call.run();
}

Real propWord(PropertyCode code, Real material, Real temperature, Real thickness, Real diameter, std::size_t word) {
  EngineState& st = engine();
  st.matprop.value.clear();
  Real t = temperature;
  PROP(code, material, t, thickness, diameter);
  return st.matprop.value(word);
}

}  // namespace durno
