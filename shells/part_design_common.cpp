#include "shells/part_design_common.hpp"

#include <cmath>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "shells/component_record.hpp"
#include "shells/shell_support.hpp"

namespace durno::shells {

namespace {
constexpr Real kNoRadiographyLimit = 9999.0f;
constexpr Real kAmbientFahrenheit = 70.0f;
constexpr Real kAmbientOtherCodes = 20.0f;
constexpr std::size_t kProgressLength = 80;
constexpr double kAbsoluteZeroF = -459.67;
constexpr double kAbsoluteZeroC = -273.15;
constexpr Real kMaterialDefaultAllowance = -1.0f;  // asks CORO for the material's allowance
}  // namespace

MaterialHeader readMaterialHeader(Real material, Real temperature) {
  Real t = temperature;
  PROP(PropertyCode::kHeader, material, t, 0.0f, 0.0f);
  const Words<30>& w = engine().matprop.value;
  MaterialHeader h;
  h.productClass = wholePart(w(Matprop::kProductClass));
  h.group = wholePart(w(Matprop::kMaterialGroup));
  h.alternative = w(Matprop::kCompanionMaterial);
  h.fullRadiographyThickness = w(Matprop::kLimitThickness) > 0 ? w(Matprop::kLimitThickness) : kNoRadiographyLimit;
  return h;
}

bool isPipeClass(I64 productClass) {
  return productClass == product_class::kPipe || productClass == product_class::kTube ||
         productClass == product_class::kForgedPipe;
}

Real allowableStressAt(Real material, Real temperature) {
  Real t = temperature;
  PROP(PropertyCode::kAllowableStress, material, t, 0.0f, 0.0f);
  return engine().matprop.value(Matprop::kValue);
}

bool aboveStressTable(Real material, Real temperature) {
  engine().matprop.value(Matprop::kTopTemperature) = 0.0f;  // only an answer of this call counts
  if (allowableStressAt(material, temperature) > 0) return false;
  const Real top = engine().matprop.value(Matprop::kTopTemperature);
  return top > 0 && temperature > top;
}

Real defaultAmbientTemperature(I64 designCode) {
  Real t = kAmbientFahrenheit;
  if (engine().jobctl(Jobctl::kFactorUnitSystem) >= 2.0f) t = TEMPCVT(kAmbientFahrenheit, 1.0f);
  if (designCode >= 2) t = kAmbientOtherCodes;
  return t;
}

void markNotDesigned(ComponentRecord& record) {
  for (std::size_t word : {rec::kRequiredWithAllowances, rec::kThickness, rec::kMawpHotCorroded, rec::kRequiredWithE2,
                           rec::kRequiredThickness, rec::kRequiredWithAllowancesAsDesigned, rec::kMapNewCold,
                           rec::kRequiredLongitudinal}) {
    record(word) = 0.0f;
  }
  record(rec::kPartType) = rec::kNotDesignedMark;
}

bool inputsInRange(Real efficiency, Real temperature, Real corrosion) {
  bool ok = true;
  if (efficiency > 1.0f) {
    MSGREG(msg::kEfficiencyAboveOne, 0, 0, 0, efficiency, 0.0f, 0.0f, 0.0f);
    ok = false;
  }
  const bool celsius = engine().jobctl(Jobctl::kFactorUnitSystem) >= 2.0f;
  if (temperature < (celsius ? kAbsoluteZeroC : kAbsoluteZeroF)) {
    MSGREG(msg::kBelowAbsoluteZero, 0, 0, 0, temperature, 0.0f, 0.0f, 0.0f);
    ok = false;
  }
  if (corrosion < 0 && corrosion != kMaterialDefaultAllowance) {
    MSGREG(msg::kNegativeCorrosion, 0, 0, 0, corrosion, 0.0f, 0.0f, 0.0f);
    ok = false;
  }
  return ok;
}

bool thicknessInRange(double required, double allowances, Real P, std::string_view formula) {
  if (!(P > 0)) return true;
  const double net = required - allowances;
  if (std::isfinite(net) && net > 0) return true;
  const Real shown = std::isfinite(net) ? static_cast<Real>(net) : 0.0f;
  std::string pressure = fixedField(P, 16, 2);
  pressure.erase(0, pressure.find_first_not_of(' '));
  MSGREG(msg::kFormulaOutOfRange, 0, 0, 0, P, shown, 0.0f, 0.0f);
  std::string line = "KOVAL - P = " + pressure + " is beyond " + std::string(formula) + " (component " +
                     std::to_string(wholePart(engine().jobctl(Jobctl::kComponentNumber))) + ")";
  HostConsoleLine(line.c_str());
  return false;
}

void sendProgressLine(I64 kind, std::string_view text) {
  Text<kProgressLength> line(text);
  HostProgress(kind, line.view());
}

}  // namespace durno::shells
