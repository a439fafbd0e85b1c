// The fixed-tubesheet input block in CMPREC words 1-500 (filled by the fixed-tubesheet
// driver): the words the preparation of the UHX-13 analysis reads. Absolute CMPREC word
// numbers; the block is laid out as records of 50 words (record r word k is word 50 (r - 1) + k).
#pragma once

#include <cstddef>

namespace durno::FixedTubesheetBlock {

inline constexpr std::size_t kTemaClass = 10;              // TEMA class code
inline constexpr std::size_t kChannelAllowance = 11;       // corrosion allowance of the channel (tube side)
inline constexpr std::size_t kShellAllowance = 13;         // corrosion allowance of the shell
inline constexpr std::size_t kShellMetalTemperature = 15;  // the shell's mean metal temperature; the analysis takes
                                                           // it for T's when no junction temperature is given
inline constexpr std::size_t kFrontTubesheetDiameter = 56;   // the flanged-extension diameter when entered, else the
                                                             // shell outside diameter: A of tubesheet 11
inline constexpr std::size_t kRearTubesheetDiameter = 86;    // the flanged-extension diameter: A of tubesheet 12
inline constexpr std::size_t kExpansionDepthRatio = 109;     // the entered ratio of expanded depth to thickness, rho
inline constexpr std::size_t kBandMaterial = 110;            // material of the shell band
inline constexpr std::size_t kBandThickness = 111;           // entered shell-band thickness (0: no band)
inline constexpr std::size_t kBandLength = 112;              // entered shell-band length
inline constexpr std::size_t kEnteredTubesheetAllowable = 122;  // the entered tubesheet allowable stress (0: from
                                                                // the material)

}  // namespace durno::FixedTubesheetBlock
