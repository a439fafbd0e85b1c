#include "frame/run/driver_support.hpp"

#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"

#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/trace.hpp"
#include "frame/vocabulary.hpp"
#include "materials/design_data.hpp"
#include "report/composer.hpp"

namespace durno {

namespace {

constexpr Real kAmbientF = 70.0f;
constexpr Real kAmbientDesignCodes23 = 20.0f;  // deg C

constexpr int kShortLabelSection = 4;
constexpr int kComponentTitleSection = 6;
constexpr std::size_t kTitleLength = 24;

// Composes entry n of a K_KVOS section into the scratch line with the given text field.
Text<24> composeEntry(int section, I64 n, I64 entries, std::string_view fieldCode, const char* what) {
  Text<24> title;
  if (n < 1 || n > entries) {
    traceLine(std::string("compose title: no ") + what + " " + std::to_string(n));
    return title;
  }
  const VocabularyEntry& kvos = kVocabularyTable[kKvosEntry];
  const std::span<char> area = vocabularyAreas().kvos.span();
  const I64 position = kvos.linePosition(section, static_cast<int>(n));
  const std::size_t at = static_cast<std::size_t>(position - 1);
  if (position < 1 || at + static_cast<std::size_t>(kvos.lineLength(section)) > area.size()) {
    traceLine(std::string("compose title: the vocabulary area holds no ") + what + " " + std::to_string(n));
    return title;
  }
  ReportBlockArea& rb = engine().rptblock;
  RLINE3(0, "5", 0, rb.scratchLine, fieldCode, std::string_view(area.data() + at, area.size() - at));
  title.assign(rb.scratchLine.sub(1, kTitleLength));
  return title;
}

struct OutputProbeState {
  DriverOutputProbe probe;
};

}  // namespace

I64 integerPart(Real v) { return wholePart(v); }

Real ambientTemperature() {
  const EngineState& st = engine();
  const I64 designCode = integerPart(st.jobctl(Jobctl::kDesignCode));
  const I64 unitSystem = integerPart(st.jobctl(Jobctl::kFactorUnitSystem));
  if (designCode == 2 || designCode == 3) return kAmbientDesignCodes23;
  if (unitSystem == 2 || unitSystem == 3) return TEMPCVT(kAmbientF, 1.0f);
  return kAmbientF;
}

Text<24> composeComponentTitle(I64 titleNumber) {
  return composeEntry(kComponentTitleSection, titleNumber, kComponentTitles, "W01L24", "component title");
}

Text<24> composeShortLabel(I64 labelNumber) {
  return composeEntry(kShortLabelSection, labelNumber, kShortLabels, "W01L12", "short label");
}

void setDriverOutputProbe(DriverOutputProbe probe) { engine().kept<OutputProbeState>().probe = std::move(probe); }

void driverOutputProbe(std::string_view routine, ProbePoint point, std::initializer_list<std::span<Real>> outputs) {
  driverProbe(routine, point);
  const DriverOutputProbe& probe = engine().kept<OutputProbeState>().probe;
  if (probe) probe(routine, point, std::span<const std::span<Real>>(outputs.begin(), outputs.size()));
}

}  // namespace durno
