// The allowable nozzle loads: the input words the driver leaves in CMPREC and the record the
// calculation leaves in CALCWORK words 81-117 (the report reads the copy in PRTREC, word w at
// PRTREC word w - 80).
#pragma once

#include <cstddef>

#include "frame/layout/nozzle_load_input.hpp"

namespace durno::nzl {

// NozzleLoadInput: CMPREC words 1-20, as the driver writes them.
namespace in = ::durno::NozzleLoadInput;

// NozzleLoadRecord: CALCWORK words.
inline constexpr std::size_t kRadialLoad = 81;        // applied P
inline constexpr std::size_t kShellDiameter = 82;     // written only into the report's copy
inline constexpr std::size_t kMoment1 = 83;
inline constexpr std::size_t kWallThickness = 84;     // t (0.875 t for pipe)
inline constexpr std::size_t kMoment2 = 85;
inline constexpr std::size_t kCorrosionAllowance = 86;
inline constexpr std::size_t kAddedThickness = 87;
inline constexpr std::size_t kNozzleOutsideDiameter = 88;
inline constexpr std::size_t kDesignPressure = 89;
inline constexpr std::size_t kMeanRadius = 90;        // Rm
inline constexpr std::size_t kDesignTemperature = 91;
inline constexpr std::size_t kThickness = 92;         // T = t - c + added thickness
inline constexpr std::size_t kJointEfficiency = 93;
inline constexpr std::size_t kNozzleRadius = 94;      // ro
inline constexpr std::size_t kAllowableStress = 95;   // S
inline constexpr std::size_t kGamma = 96;             // Rm/T
inline constexpr std::size_t kYieldStrength = 97;     // Sy
inline constexpr std::size_t kBeta = 98;              // 0.875 ro/Rm
inline constexpr std::size_t kChartA = 99;            // 99-101: chart A, B, C
inline constexpr std::size_t kMomentFactor = 102;
inline constexpr std::size_t kMaterial = 103;
inline constexpr std::size_t kPressureStress = 104;   // sp = 2 p (Rm - T/2) / T
inline constexpr std::size_t kPressureStressLimited = 105;
inline constexpr std::size_t kLoadFromA = 106;        // Rm^2 (Sy - sp) / A
inline constexpr std::size_t kMomentFromB = 107;      // Rm^2 ro Sy / B
inline constexpr std::size_t kMomentFromC = 108;      // Rm^2 ro (Sy - sp) / C
inline constexpr std::size_t kAllowableLoad = 109;    // Pa
inline constexpr std::size_t kAllowableMoment = 110;  // Ma
inline constexpr std::size_t kShellInsideDiameter = 111;
inline constexpr std::size_t kShellOutsideDiameter = 112;
inline constexpr std::size_t kUnused = 114;
inline constexpr std::size_t kMomentWithLoad = 115;   // (Pa - P) / (Pa/Ma)
inline constexpr std::size_t kLoadWithMoment1 = 116;  // Pa - (Pa/Ma) M1
inline constexpr std::size_t kLoadWithMoment2 = 117;  // Pa - (Pa/Ma) M2

}  // namespace durno::nzl
