// NozzleLoadInput: CMPREC words 1-20 as the configuration-11 driver writes them for the
// allowable nozzle loads (K_NZLOAD reads them).
//
// The only place where a word number of this block is written.
#pragma once

#include <cstddef>

namespace durno::NozzleLoadInput {

inline constexpr std::size_t kUnitSystem = 1;             // the job's unit system
inline constexpr std::size_t kShellInsideDiameter = 2;
inline constexpr std::size_t kShellOutsideDiameter = 3;
inline constexpr std::size_t kWallThickness = 4;          // shell wall t
inline constexpr std::size_t kCorrosionAllowance = 5;     // entered, or the material's default
inline constexpr std::size_t kAddedThickness = 6;
inline constexpr std::size_t kNozzleOutsideDiameter = 7;
inline constexpr std::size_t kDesignPressure = 8;
inline constexpr std::size_t kDesignTemperature = 9;
inline constexpr std::size_t kJointEfficiency = 10;
inline constexpr std::size_t kAllowableStress = 11;       // entered S (0: from the material)
inline constexpr std::size_t kMaterial = 12;
inline constexpr std::size_t kRadialLoad = 13;            // P
inline constexpr std::size_t kMoment1 = 14;
inline constexpr std::size_t kMoment2 = 15;
inline constexpr std::size_t kChartA = 16;                // 16-18: the three chart values entered
inline constexpr std::size_t kChartB = 17;
inline constexpr std::size_t kChartC = 18;
inline constexpr std::size_t kYieldStrength = 19;         // entered Sy (0: from the material)
inline constexpr std::size_t kComponent = 20;             // the component held while the material is read

}  // namespace durno::NozzleLoadInput
