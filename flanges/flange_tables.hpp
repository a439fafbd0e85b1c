// Fixed tables of the gasket and flange dimension defaults: the gasket code lists of the bolt
// assembly defaults and of the ring-type gaskets, the step tables of ring widths and bolt
// radial distances, and the table of paired flange materials.
//
// Gasket codes are material numbers of the engine's material data (gaskets 1301-1667). Every
// value here is an engineering default of the engine, not a value of a code table: the
// default stresses are the gasket-family values that the bolt assembly procedure (ASME PCC-1
// Appendix O method) starts from when the job enters none; the ring widths are the centering
// and inner ring widths of spiral-wound gaskets, stepped by diameter; the bolt radial
// distances are the least distances from the shell to the bolt circle of the flange sizing,
// stepped by bolt size; the material pairs join the flange materials the sizing may swap.
#pragma once

#include <array>
#include <cstdint>

#include "frame/records.hpp"

namespace durno::flange_tables {

// One list of GasketDefaults: its codes and the four stresses in psi (SgT, Sgmin-S, Sgmin-O,
// Sgmax), with a second row for gaskets thinner than 1/8 in where the list has one.
struct GasketStressRow {
  Real target, minimumSeating, minimumOperating, maximum;
};
struct GasketList {
  const Real* codes;
  std::size_t count;
  GasketStressRow thick;  // gasket thickness of 1/8 in and above (every gasket of a one-row list)
  GasketStressRow thin;   // gasket thickness below 1/8 in
  bool byThickness;
};

// The six lists of GSKDEFS, searched in order 1 to 6 (82 codes, none in two lists).
const std::array<GasketList, 6>& gasketDefaultLists();

// The twelve ring-type (spiral-wound) gasket codes of the bearing stress deduction.
inline constexpr std::array<Real, 12> kRingTypeGaskets{1303, 1304, 1318, 1383, 1384, 1388,
                                                       1389, 1390, 1391, 1665, 1666, 1667};
// The ring-type gaskets that carry an outer centering ring.
inline constexpr std::array<Real, 6> kCenteringRingGaskets{1383, 1384, 1388, 1389, 1390, 1391};
// The ring-type gaskets that carry an inner ring.
inline constexpr std::array<Real, 6> kInnerRingGaskets{1389, 1390, 1391, 1665, 1666, 1667};

// A step of a table by diameter or size, in inches: the value applies above (or from) the limit.
struct Step {
  Real limit;
  Real value;
};
// Outer centering ring width by gasket diameter (limits exclusive; the first row from 0).
inline constexpr std::array<Step, 5> kOuterRingWidth{{{0, 0.375f}, {10, 0.4375f}, {24, 0.5f}, {50, 0.625f}, {70, 0.75f}}};
// Inner ring width by diameter (limits exclusive; the steps at 24 and 70 in keep the width).
inline constexpr std::array<Step, 5> kInnerRingWidth{{{0, 0.25f}, {10, 0.375f}, {24, 0.375f}, {50, 0.5f}, {70, 0.5f}}};
// Least radial distance from the shell to the bolt circle by bolt diameter (limits inclusive).
inline constexpr std::array<Step, 6> kBoltRadialDistance{
    {{0, 1.5f}, {1.125f, 2.0f}, {1.5f, 2.5f}, {1.875f, 3.0625f}, {2.5f, 3.5f}, {3.0f, 4.75f}}};

// PAIRTAB: 100 slots of (first material, second material) of paired flange materials (the
// plate and forging of one grade, or the grade and its companion), slots 1-86 filled and the
// rest 0. The first column is held as reals, the second as whole numbers.
struct MaterialPair {
  Real first;
  std::int64_t second;
};
inline constexpr std::size_t kPairSlots = 100;
inline constexpr std::size_t kPairsFilled = 86;
const std::array<MaterialPair, kPairSlots>& pairTable();

}  // namespace durno::flange_tables
