// UHXELEM, the record of the three-part shell element of a fixed-tubesheet exchanger: written
// by the element's stiffness routine and the junction check of the UHX-13 analysis, read by the
// analysis's case steps and by the UHX report (which copies the rows of the pass it prints
// back into it).
#pragma once

#include <cstddef>

namespace durno {

// UHXELEM: engine().uhxelem words 1-40 (reals), word 41 an 8-byte integer over words 41 and 42,
// then the junction scalars J1-J6 (words 43-48; uhxelem:: of the junction check names J1-J4).
namespace UhxElem {
inline constexpr std::size_t kConeLength = 1;            // La
inline constexpr std::size_t kMiddleLength = 2;          // Lb used
inline constexpr std::size_t kEndLength = 3;             // Lc = Lc0 + ca
inline constexpr std::size_t kConeStiffness = 4;         // Ka, one cone
inline constexpr std::size_t kMiddleStiffness = 5;       // Kb
inline constexpr std::size_t kEndStiffness = 6;          // Kc, one end cylinder
inline constexpr std::size_t kStiffness = 7;             // K of the element
inline constexpr std::size_t kTubeLengthCopy = 8;        // copy of word 12
inline constexpr std::size_t kTubeTemperature = 9;       // Tt
inline constexpr std::size_t kReferenceTemperature = 10; // Ta
inline constexpr std::size_t kShellTemperature = 11;     // Ts
inline constexpr std::size_t kTubeLength = 12;           // L (the junction check reuses this word)
inline constexpr std::size_t kMiddleModulus = 13;        // Eb
inline constexpr std::size_t kConeModulus = 14;          // Ea
inline constexpr std::size_t kConeLengthCopy = 15;
inline constexpr std::size_t kMiddleLengthCopy = 16;
inline constexpr std::size_t kEndLengthCopy = 17;
inline constexpr std::size_t kConeAngle = 18;            // half-angle, degrees
inline constexpr std::size_t kConeExpansion = 19;        // alpha a, per degree
inline constexpr std::size_t kMiddleExpansion = 20;      // alpha b
inline constexpr std::size_t kEndExpansion = 21;         // alpha c
inline constexpr std::size_t kAllowance = 22;            // ca as used
inline constexpr std::size_t kConeThickness = 23;        // ta
inline constexpr std::size_t kConeOutsideDiameter = 24;  // OD of component 126
inline constexpr std::size_t kConeLargeDiameter = 25;    // Da1
inline constexpr std::size_t kConeSmallDiameter = 26;    // Da2
inline constexpr std::size_t kMiddleDiameter = 27;       // Db
inline constexpr std::size_t kMiddleThickness = 28;      // tb
inline constexpr std::size_t kGamma = 29;                // gamma of tubes and element
inline constexpr std::size_t kEndDiameter = 30;          // Dc
inline constexpr std::size_t kEndThickness = 31;         // tc
inline constexpr std::size_t kEndModulus = 32;           // Ec
inline constexpr std::size_t kEndQ = 33;                 // Qc = Dc (Dc + tc)
inline constexpr std::size_t kMiddleQ = 34;              // Qb = Db (Db + tb)
inline constexpr std::size_t kConeDelta = 35;            // Da1 - Da2
inline constexpr std::size_t kPoisson = 36;              // nu*
inline constexpr std::size_t kMiddlePoisson = 37;        // nu b
inline constexpr std::size_t kConePoisson = 38;          // nu a
inline constexpr std::size_t kMiddleFurther = 39;        // Rb
inline constexpr std::size_t kConeFurther = 40;          // Ra
inline constexpr std::size_t kStatus = 41;               // 8-byte: 1 within the limits, 0 a limit exceeded
inline constexpr std::size_t kJ1 = 43;
inline constexpr std::size_t kJ2 = 44;
inline constexpr std::size_t kJ3 = 45;
inline constexpr std::size_t kJ4 = 46;
inline constexpr std::size_t kJ5 = 47;
inline constexpr std::size_t kJ6 = 48;
}  // namespace UhxElem

}  // namespace durno
