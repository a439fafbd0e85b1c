// The materials the engine takes in place of one the input or the user does not give: the
// fall-back of a declined material question, and the defaults by design code (1, 2, 3 at
// index 0, 1, 2) for a part's alternative material, the gasket and the bolting.
#pragma once

#include <array>

#include "frame/records.hpp"

namespace durno {

// A missing value the user declines to enter is taken from this material.
inline constexpr Real kFallbackMaterial = 1107.0f;
inline constexpr I64 kFallbackMaterialNumber = static_cast<I64>(kFallbackMaterial);

// The alternative material of a part whose material header names none (taken when no pipe
// schedule is thick enough).
inline constexpr std::array<Real, 3> kDefaultAlternativeMaterial = {1109.0f, 2203.0f, 3021.0f};

// The gasket material when neither a gasket material nor the gasket values are entered, and
// the one for a design pressure above 300 psi.
inline constexpr std::array<Real, 3> kDefaultGasket = {1301.0f, 2302.0f, 3301.0f};
inline constexpr std::array<Real, 3> kDefaultGasketHighPressure = {1309.0f, 2309.0f, 3319.0f};

// The bolting material when none is entered.
inline constexpr std::array<Real, 3> kDefaultBolting = {1159.0f, 2600.0f, 3703.0f};

}  // namespace durno
