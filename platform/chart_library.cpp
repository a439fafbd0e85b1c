#include "platform/chart_library.hpp"

namespace durno::platform {

namespace {
StandardChartLibrary& standardLibrary() {
  static StandardChartLibrary library;
  return library;
}
ChartLibrary* installed = nullptr;
}  // namespace

void StandardChartLibrary::epug0(float&, float&, float&) {}

void StandardChartLibrary::epchr(std::int64_t&, float&, float&, float&, float&, float&, std::span<float, 3>,
                                 float&, std::int64_t& resultCode) {
  resultCode = 0;
}

ChartLibrary& chartLibrary() { return installed ? *installed : standardLibrary(); }
void setChartLibrary(ChartLibrary* library) { installed = library; }

}  // namespace durno::platform

namespace durno {

void BRIXTAL_EPUG0(float& doOverT, float& lOverDo, float& factorA) {
  platform::chartLibrary().epug0(doOverT, lOverDo, factorA);
}

void BRIXTAL_EPCHR(std::int64_t& material, float& temperature, float& yieldStrength, float& factorA,
                   float& factorB, float& modulus, std::span<float, 3> chartId, float& chartCodeOverride,
                   std::int64_t& resultCode) {
  platform::chartLibrary().epchr(material, temperature, yieldStrength, factorA, factorB, modulus, chartId,
                                 chartCodeOverride, resultCode);
}

}  // namespace durno
