// The Section II Part D chart service of the external-pressure rules: factor A of the
// geometric chart (FACTORA, Subpart 3 Fig. G) and factor B with the modulus from the material
// charts (K_EXPCHR, declared in ext_pressure.hpp, interpolating with EPCU in the chart file).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "extpressure/chart_record.hpp"
#include "frame/records.hpp"

namespace durno {

// Factor A for Do/t and L/Do. On the engine's own table L/Do is held to 0.05-50 in the
// caller's variable; on the material library's road the three go to the library unchanged.
void FACTORA(Real& doOverT, Real& lOverDo, Real& factorA);

// One curve of the geometric chart: its Do/t, point count and (L/Do, A) points.
struct FactorACurve {
  Real doOverT;
  int points;
  std::array<Real, 21> lOverDo;
  std::array<Real, 21> a;
};
// The 24 curves of the geometric chart, Do/t 4 to 1000.
std::span<const FactorACurve, 24> FactorATable();

// Factor B and E at the curve-selection value s from the fields of one chart record (the
// thirteen arguments: A, B, T, E, NC, NP, B0, the interpolation mode along a curve, s, A in,
// B out, E out in psi, and the material number for message 539).
void EPCU(std::span<const Real, chart::kPoints> a, std::span<const Real, chart::kPoints> b,
          std::span<const Real, chart::kCurves> t, std::span<const Real, chart::kCurves> e, const std::int32_t& nc,
          std::span<const std::int32_t, chart::kCurves> np, const Real& b0, const I64& mode, const Real& s,
          const Real& factorA, Real& factorB, Real& modulus, const I64& material);

// Whether the factor B of the last K_EXPCHR call from the chart file was read from a curve
// authored from a stress-strain model (marked so in the chart file), not from the published
// chart. Such a B raises message 1601 once per chart and temperature in a run.
bool lastFactorBAuthored();

// How many times the chart file was read in this run (the record in memory is used again).
I64 chartFileReads();
// The unit, record length and path of the chart file's last opening in this run.
struct ChartFileOpening {
  I64 unit = 0;
  I64 recordLength = 0;
  std::string path;
};
ChartFileOpening chartFileOpening();

}  // namespace durno
