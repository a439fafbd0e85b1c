// Stand-in for the external-pressure chart routines of the ASME material library (Brixtal):
// factor A of the geometric chart (EPUG0) and factor B with the modulus (EPCHR).
//
// The engine calls them only while the host's material-library switch is on. The standard
// stand-in holds no chart: EPUG0 leaves A as it finds it, and EPCHR answers result code 0
// ("not mine"), so the call goes on to the engine's own chart file. A test may install a
// library of its own that answers the library's codes 1-4.
#pragma once

#include <cstdint>
#include <span>

namespace durno::platform {

class ChartLibrary {
 public:
  virtual ~ChartLibrary() = default;
  // Factor A for Do/t and L/Do, all by reference.
  virtual void epug0(float& doOverT, float& lOverDo, float& factorA) = 0;
  // The nine arguments of the engine's chart service, by reference.
  virtual void epchr(std::int64_t& material, float& temperature, float& yieldStrength, float& factorA,
                     float& factorB, float& modulus, std::span<float, 3> chartId, float& chartCodeOverride,
                     std::int64_t& resultCode) = 0;
};

class StandardChartLibrary : public ChartLibrary {
 public:
  void epug0(float& doOverT, float& lOverDo, float& factorA) override;
  void epchr(std::int64_t& material, float& temperature, float& yieldStrength, float& factorA, float& factorB,
             float& modulus, std::span<float, 3> chartId, float& chartCodeOverride,
             std::int64_t& resultCode) override;
};

// The library the engine uses now; null restores the standard stand-in.
ChartLibrary& chartLibrary();
void setChartLibrary(ChartLibrary* library);

}  // namespace durno::platform

namespace durno {

void BRIXTAL_EPUG0(float& doOverT, float& lOverDo, float& factorA);
void BRIXTAL_EPCHR(std::int64_t& material, float& temperature, float& yieldStrength, float& factorA,
                   float& factorB, float& modulus, std::span<float, 3> chartId, float& chartCodeOverride,
                   std::int64_t& resultCode);

}  // namespace durno
