// The spherical-shell coefficient routines in their entered-values form: their chart look-ups
// are not built yet, so each answers with the user's entries above 1e-4 and reports status 1
// (with the missing coefficients 0) when any coefficient it would take from a chart is missing.
// The cylindrical-shell routine is in wrc_cylinder.cpp.
#include "localloads/wrc_coefficients.hpp"

#include "frame/engine_state.hpp"

namespace durno {

namespace {

// Copies the entries above the tolerance; true when every position in `charted` had one.
template <std::size_t N>
bool enteredOnly(const WrcCoefficients& entries, WrcCoefficients& coefficients, const std::array<int, N>& charted) {
  coefficients.fill(0.0f);
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (entries[k] > kWrcEntryTolerance) coefficients[k] = entries[k];
  bool all = true;
  for (int k : charted) all = all && entries[static_cast<std::size_t>(k - 1)] > kWrcEntryTolerance;
  return all;
}

// The sphere charts give outputs 1-6 and 10-15; outputs 7-9 and 16-18 are 1.
constexpr std::array<int, 12> kSphereCharted = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15};
constexpr std::array<int, 6> kSphereUnit = {7, 8, 9, 16, 17, 18};

void sphereAnswer(I64& status, WrcCoefficients& entries, WrcCoefficients& coefficients) {
  const bool all = enteredOnly(entries, coefficients, kSphereCharted);
  for (int k : kSphereUnit) coefficients[static_cast<std::size_t>(k - 1)] = 1.0f;
  status = all ? 0 : 1;
}

}  // namespace

WrcFitTable& wrcFitTable() { return engine().kept<WrcFitTable>(); }

void WRCSPHR(Real u, I64& status, WrcCoefficients& entries, WrcCoefficients& coefficients) {
  (void)u;
  sphereAnswer(status, entries, coefficients);
}

void WRCSPHH(Real gamma, Real u, Real rho, I64& status, WrcCoefficients& entries, WrcCoefficients& coefficients) {
  (void)gamma, (void)u, (void)rho;
  sphereAnswer(status, entries, coefficients);
}

}  // namespace durno
