// The 50-word record of a shell or head part (ComponentRecord), filled by the cylinder and
// the head and cover design, copied by the drivers to the start of PRTREC for the report.
// Word numbers count from 1. Head words (20, 33-40, 42, 44-45, 48-50) are named with the head
// design.
#pragma once

#include "frame/records.hpp"

namespace durno {

using ComponentRecord = Words<50>;

namespace rec {
constexpr std::size_t kCorrodedInsideDiameter = 1;
constexpr std::size_t kJointEfficiency = 2;       // E used
constexpr std::size_t kRequiredPlusTolerance = 3; // word 16 + word 21
constexpr std::size_t kThickness = 4;
constexpr std::size_t kOutsideDiameter = 5;
constexpr std::size_t kAllowableStress = 6;       // S at design temperature
constexpr std::size_t kMawpHotCorroded = 7;
constexpr std::size_t kSecondJointEfficiency = 8; // E2
constexpr std::size_t kAllowableStress2 = 9;      // S at design temperature (as word 6)
constexpr std::size_t kRequiredWithE2 = 10;
constexpr std::size_t kUg45StandardWallMinimum = 11;
constexpr std::size_t kRadiographyCode = 12;      // 1 none, 2 spot, 3 full
constexpr std::size_t kCorrosionAllowance = 13;
constexpr std::size_t kMaterial = 14;
constexpr std::size_t kPartType = 15;
constexpr std::size_t kRequiredThickness = 16;
constexpr std::size_t kDesignPressure = 17;
constexpr std::size_t kDesignTemperature = 18;
constexpr std::size_t kInsideDiameterDeduction = 19;
constexpr std::size_t kPipeUnderTolerance = 21;
constexpr std::size_t kThicknessLessClad = 22;
constexpr std::size_t kTemaMinimum = 23;
constexpr std::size_t kRequiredPlusTolerance2 = 24;  // same value as word 3
constexpr std::size_t kMapNewCold = 25;
constexpr std::size_t kEffectiveThickness = 26;
constexpr std::size_t kStressOver085 = 27;
constexpr std::size_t kDesignCode2Word28 = 28;
constexpr std::size_t kRequiredWithStressOver085 = 29;
constexpr std::size_t kRequiredLongitudinal = 30;
constexpr std::size_t kJointEfficiencyLongitudinal = 31;
constexpr std::size_t kAllowableStressLongitudinal = 32;
constexpr std::size_t kAllowableStressAmbient = 41;
constexpr std::size_t kToleranceOrExtraAllowance = 43;
constexpr std::size_t kNozzleCorrosionCode = 46;
constexpr std::size_t kDimensionBasis = 47;       // 1 outside diameter given, 2 inside
}  // namespace rec

// The UG-45 values of a nozzle neck in CALCWORK (NeckRecord): words 201-211 and 238-247.
// Words 201-210 are what the nozzle driver copies to the print record.
namespace neck {
constexpr std::size_t kNeckValue = 201;
constexpr std::size_t kUg45b1 = 202;
constexpr std::size_t kUg45b4 = 203;
constexpr std::size_t kTa = 204;
constexpr std::size_t kGoverning = 205;
constexpr std::size_t kArgument13Allowed = 206;
constexpr std::size_t kUg16Minimum = 207;
constexpr std::size_t kUg45b2 = 208;
constexpr std::size_t kTb = 209;
constexpr std::size_t kLargestB = 210;
constexpr std::size_t kCladAllowableStress = 211;  // clad shells, not a neck value
constexpr std::size_t kLargerOfCheckAndStandard = 238;  // larger of 239 and 240
constexpr std::size_t kLargerOfRequiredAndOther = 239;  // larger of 246 and 247
constexpr std::size_t kSmallerOfShellAndStandard = 240; // smaller of 243 and 244
constexpr std::size_t kNeckValuePlusCorrosion = 241;
constexpr std::size_t kParentExternalThickness = 242;
constexpr std::size_t kLargerOfShellValues = 243;       // larger of 241 and 242
constexpr std::size_t kStandardWallPlusAllowances = 244;
constexpr std::size_t kStandardWallTable = 245;         // standard wall x 0.875 (UG-45 table)
constexpr std::size_t kRequiredNeckThickness = 246;
constexpr std::size_t kOtherLoadingsPlusCorrosion = 247;
}  // namespace neck

}  // namespace durno
