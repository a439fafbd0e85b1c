// MATPROP, the material property result area: the 30 words that PROP fills (engine().matprop
// .value) and the 80-character description. Every call clears the 30 words first.
//
// The only place where a word number of this record is written: engine code names the word.
// What a word holds depends on the PropertyCode of the call: a value code (allowable stress,
// yield and tensile strength, modulus, expansion, conductivity) and the size-replacement codes
// answer in word 1; the header code answers the material's 30 header words; the second-block
// code the flange routines' further words (words 31-60 of the material record, as words 1-30).
#pragma once

#include <cstddef>

namespace durno::Matprop {

inline constexpr std::size_t kWords = 30;

// --- The answer of a value code or a size-replacement code ---
inline constexpr std::size_t kValue = 1;             // the value asked for, or the material number chosen
// Design code 2, allowable stress: words 1-5 hold the allowable and its companions.
inline constexpr std::size_t kDesignCode2StressFirst = 1;
inline constexpr std::size_t kDesignCode2StressCount = 5;

// --- The 30 header words (PropertyCode::kHeader), in the job's units ---
inline constexpr std::size_t kMaterialNumber = 1;    // the material number of the record
inline constexpr std::size_t kRecordUnitSystem = 2;  // 1 US customary, 2 SI
inline constexpr std::size_t kCurrency = 3;          // currency code of the price
inline constexpr std::size_t kProductClass = 4;      // product class (2 and 26 priced per length; 51 graphite ...)
inline constexpr std::size_t kMaterialGroup = 5;     // standard material group 1-20
inline constexpr std::size_t kCompanionMaterial = 7; // default material of an attached part
inline constexpr std::size_t kPrice = 10;
inline constexpr std::size_t kDensity = 11;          // lb/in3, kg/m3
inline constexpr std::size_t kLowerThicknessLimit = 12;
inline constexpr std::size_t kUpperThicknessLimit = 13;
inline constexpr std::size_t kLowerLimitReplacement = 14;  // material below the lower thickness limit
inline constexpr std::size_t kUpperLimitReplacement = 15;  // material above the upper limit
inline constexpr std::size_t kPNumber = 16;          // P-number code
inline constexpr std::size_t kPGroup = 17;           // group number within the P-number
inline constexpr std::size_t kChartCode = 18;        // external-pressure chart code
inline constexpr std::size_t kPriceReference = 19;   // reference material of the price
inline constexpr std::size_t kRoomYield = 20;        // yield strength at room temperature
inline constexpr std::size_t kRoomTensile = 21;      // tensile strength at room temperature
inline constexpr std::size_t kSecondRoomYield = 22;  // the second room-temperature yield strength
inline constexpr std::size_t kLimitThickness = 24;   // a thickness of the record
inline constexpr std::size_t kPoissonsRatio = 25;
inline constexpr std::size_t kLowerDiameterLimit = 26;
inline constexpr std::size_t kUpperDiameterLimit = 27;
inline constexpr std::size_t kTemperatureNoteClass = 29;
inline constexpr std::size_t kTopTemperature = 30;   // highest temperature of use (the stress table's top
                                                     // temperature, converted, from the engine's own files)

// --- The second header block (PropertyCode::kSecondBlock): words 31-60 of the record ---
inline constexpr std::size_t kBlockFirst = 1;        // record word 31
inline constexpr std::size_t kBlockStress = 2;       // record word 32, converted as a stress
inline constexpr std::size_t kBlockLength = 3;       // record word 33, converted as a length

// --- Further words named by the routines that read them (each area below) ---

// Materials: the second-block answer of a user material (PropertyCode::kSecondBlock).
inline constexpr std::size_t kBlockGasketFactor = 1;      // gasket factor m
inline constexpr std::size_t kBlockSeatingStress = 2;     // gasket seating stress y
inline constexpr std::size_t kBlockGasketThickness = 3;   // gasket thickness
inline constexpr std::size_t kBlockFacingColumn = 4;      // facing column of the gasket
inline constexpr std::size_t kBlockDesignCode3First = 7;  // design code 3: six further words, 7-12
inline constexpr std::size_t kBlockDesignCode3Count = 6;
// Bolted joints and flanges.
// Design code 2, allowable stress: the companion words 2-5 that follow the allowable in word 1
// (the flange, bolt and cover designs keep them with the allowables they look up), and the
// two of them (words 4 and 5) kept with an allowable at the ambient temperature.
inline constexpr std::size_t kDesignCode2CompanionFirst = 2;
inline constexpr std::size_t kDesignCode2CompanionCount = 4;
inline constexpr std::size_t kDesignCode2Companion2 = 2;
inline constexpr std::size_t kDesignCode2Companion3 = 3;
inline constexpr std::size_t kDesignCode2Companion4 = 4;
inline constexpr std::size_t kDesignCode2Companion5 = 5;
// The second header block of a gasket material (PropertyCode::kSecondBlock).
inline constexpr std::size_t kGasketFactor = 1;          // gasket factor m
inline constexpr std::size_t kGasketSeatingStress = 2;   // seating stress y
inline constexpr std::size_t kGasketThickness = 3;       // gasket thickness
inline constexpr std::size_t kGasketFacingColumn = 4;    // facing column 1 or 2
inline constexpr std::size_t kGasketKind = 5;            // gasket kind (1: the kind of the pressure limit
                                                         // of TEMA classes 1 and 2)
// Floating head, tube bundle, nozzles: words 2-5 of an allowable-stress answer, which the
// floating-head covers keep in their records (rec::head::kMaterialHeaderFirst): the header
// words 2-5 of the material (unit system, currency, product class, group) as the stress
// lookup fetches them.
inline constexpr std::size_t kStressHeaderWordsFirst = 2;
inline constexpr std::size_t kStressHeaderWordsCount = 4;
// The second block of a gasket material (PropertyCode::kSecondBlock), as the floating-head
// bolting reads it.
inline constexpr std::size_t kGasketBlockFactor = 1;         // m
inline constexpr std::size_t kGasketBlockSeatingStress = 2;  // y
inline constexpr std::size_t kGasketBlockThickness = 3;      // T_g
inline constexpr std::size_t kGasketBlockFacingColumn = 4;   // the column of the facing table
inline constexpr std::size_t kGasketBlockKind = 5;

}  // namespace durno::Matprop
