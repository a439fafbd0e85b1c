#include "shells/part_design_common.hpp"

#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/jobctl.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "shells/component_record.hpp"
#include "shells/shell_support.hpp"

namespace durno::shells {

namespace {
constexpr Real kNoRadiographyLimit = 9999.0f;
constexpr Real kAmbientFahrenheit = 70.0f;
constexpr Real kAmbientOtherCodes = 20.0f;
constexpr std::size_t kProgressLength = 80;
}  // namespace

MaterialHeader readMaterialHeader(Real material, Real temperature) {
  Real t = temperature;
  PROP(PropertyCode::kHeader, material, t, 0.0f, 0.0f);
  const Words<30>& w = engine().matprop.value;
  MaterialHeader h;
  h.productClass = wholePart(w(4));
  h.group = wholePart(w(5));
  h.alternative = w(7);
  h.fullRadiographyThickness = w(24) > 0 ? w(24) : kNoRadiographyLimit;
  return h;
}

bool isPipeClass(I64 productClass) {
  return productClass == product_class::kPipe || productClass == product_class::kTube ||
         productClass == product_class::kForgedPipe;
}

Real allowableStressAt(Real material, Real temperature) {
  Real t = temperature;
  PROP(PropertyCode::kAllowableStress, material, t, 0.0f, 0.0f);
  return engine().matprop.value(1);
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

void sendProgressLine(I64 kind, std::string_view text) {
  Text<kProgressLength> line(text);
  HostProgress(kind, line.view());
}

}  // namespace durno::shells
