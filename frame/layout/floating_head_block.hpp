// The floating-head input block: the 80 CMPREC words (1-80) that the driver of configurations
// 5 and 9 fills from SETBLK and the shell's record, and that the inside floating-head design
// (K_SIFHF and its phases) reads as its FloatingHeadRecord. Lengths, stresses and pressures
// in the job's units. Words not named here are not written by the driver and read 0.
//
// The only place where a word number of this block is written: the driver and the design
// name the word.
#pragma once

#include <cstddef>

namespace durno::FloatingHeadBlock {

inline constexpr std::size_t kWords = 80;                  // CMPREC words 1-80
inline constexpr std::size_t kFirst = 1;                   // CMPREC word of block word 1

inline constexpr std::size_t kShellSidePressure = 1;       // P_s, external to the cover
inline constexpr std::size_t kTubeSidePressure = 2;        // P, inside the cover
inline constexpr std::size_t kTemperature1 = 3;            // the design temperature is the larger of 3, 4
inline constexpr std::size_t kTemperature2 = 4;
inline constexpr std::size_t kGasketSeatingStress = 5;     // y (0: from the gasket material)
inline constexpr std::size_t kGasketFactor = 6;            // m (0: from the gasket material)
inline constexpr std::size_t kBoltMaterial = 7;            // 0: material 1159
inline constexpr std::size_t kFlangeMaterial = 8;
inline constexpr std::size_t kRingMaterial = 9;
inline constexpr std::size_t kShellOutsideDiameter = 10;  // the shell's (component 1's) outside diameter
inline constexpr std::size_t kShellThickness = 11;        // and its thickness
inline constexpr std::size_t kGasketCode = 12;
inline constexpr std::size_t kTemaClass = 13;
inline constexpr std::size_t kTubePasses = 14;
inline constexpr std::size_t kFlangeStress = 15;           // S_fo entered (0: from the material)
inline constexpr std::size_t kFlangeStressAmbient = 16;    // S_fa entered
inline constexpr std::size_t kRingStress = 17;             // S_ro entered
inline constexpr std::size_t kRingStressAmbient = 18;      // S_ra entered
inline constexpr std::size_t kBoltStress = 19;             // S_b entered
inline constexpr std::size_t kBoltStressAmbient = 20;      // S_a entered
inline constexpr std::size_t kFloatingHeadType = 21;       // 1 the dish-only cover, else a formed cover
inline constexpr std::size_t kRibLength = 22;              // pass-partition rib length (0: computed)
inline constexpr std::size_t kSeatingWidth = 23;           // effective gasket seating width b (0: computed)
inline constexpr std::size_t kFlangeOutsideDiameter = 24;  // positive: the joint geometry 24-29 is entered
inline constexpr std::size_t kBoltCircle = 25;
inline constexpr std::size_t kBoltCount = 26;
inline constexpr std::size_t kBoltDiameter = 27;
inline constexpr std::size_t kGasketOutsideDiameter = 28;
inline constexpr std::size_t kGasketWidth = 29;            // N
inline constexpr std::size_t kConfigCode = 30;             // 5 or 9
inline constexpr std::size_t kRingKind = 31;               // 2: a pair of split rings
inline constexpr std::size_t kCrownPercent = 32;           // dish-only cover: crown radius in % of D (0: 80 %)
inline constexpr std::size_t kCoverMaterial = 33;
inline constexpr std::size_t kCoverStress = 34;            // S_cv entered
inline constexpr std::size_t kShellSideAllowance = 35;
inline constexpr std::size_t kTubeSideAllowance = 36;
inline constexpr std::size_t kCoverDimension1 = 37;        // words 37-39: the formed cover's head dimensions
inline constexpr std::size_t kCoverDimension2 = 38;
inline constexpr std::size_t kCoverDimension3 = 39;
inline constexpr std::size_t kRadiography1 = 40;
inline constexpr std::size_t kRadiography2 = 41;
inline constexpr std::size_t kCoverThickness = 42;         // entered cover thickness (0: designed)
inline constexpr std::size_t kTubesheetClearance = 43;     // diametral clearance (0: by rule)
inline constexpr std::size_t kWeldKind = 44;               // cover-to-flange weld kind; 15: w_f = t_cn / 4
inline constexpr std::size_t kDishOffset = 45;             // entered dish offset (0: found by bisection)
inline constexpr std::size_t kFlangeInsideDiameter = 46;   // entered Bn
inline constexpr std::size_t kSecondCoverAllowance = 47;   // c_2 when positive
inline constexpr std::size_t kGasketThickness = 48;        // 0: from the gasket material
inline constexpr std::size_t kFacingColumn = 49;           // gasket facing column of the facing table
inline constexpr std::size_t kFacingSketch = 50;
inline constexpr std::size_t kFaceWidth = 51;              // w
inline constexpr std::size_t kFlangeThickness = 52;        // entered flange thickness
inline constexpr std::size_t kRestartFirst = 53;           // words 53-79 are taken again at every restart
inline constexpr std::size_t kRestartLast = 79;
inline constexpr std::size_t kPreferredBoltSize = 55;      // the entered least bolt diameter (0: by rule)
inline constexpr std::size_t kDesignCode = 56;             // the job's design code (JOBCTL)
inline constexpr std::size_t kCoverCategory = 59;          // the design-code-2 radiography class, passed to the
                                                           // formed cover's head design
inline constexpr std::size_t kVesselStressAmbient = 60;    // the flange material's allowable stress at ambient
                                                           // temperature (entered, else looked up by the driver)
inline constexpr std::size_t kRibGasketY = 78;             // the rib gasket's own y and m (0 here)
inline constexpr std::size_t kRibGasketM = 79;
}  // namespace durno::FloatingHeadBlock
