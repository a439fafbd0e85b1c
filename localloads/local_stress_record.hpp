// The local-stress record: words 1-323 of CALCWORK as the WRC 107 calculation leaves them (the
// same layout in the print-record copy and in the CMPREC copy the report reads). Words marked
// I8 hold an 8-byte integer over two words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "frame/records.hpp"

namespace durno::wrc {

inline constexpr std::size_t kThickness = 1;        // T: corroded wall plus added thickness
inline constexpr std::size_t kGamma = 2;            // cylinder Rm/T; sphere rm/tn of the nozzle
inline constexpr std::size_t kBeta = 3;             // cylinder beta; sphere rho = T/tn
inline constexpr std::size_t kSphereU = 4;          // sphere U
inline constexpr std::size_t kNozzleWall = 5;       // sphere tn less the allowance
inline constexpr std::size_t kOutsideRadius = 6;    // ro of the attachment
inline constexpr std::size_t kNozzleMeanRadius = 7; // sphere rm
inline constexpr std::size_t kFillet = 8;           // fillet ratio times T
// Stress block b (1-15): the eight point values from word 10b-1, base A at 10b+7, base C at 10b+8.
inline constexpr std::size_t kBlockCount = 15;
inline constexpr std::size_t blockPoint(std::size_t b, std::size_t point) { return 10 * b - 1 + (point - 1); }
inline constexpr std::size_t blockBaseA(std::size_t b) { return 10 * b + 7; }
inline constexpr std::size_t blockBaseC(std::size_t b) { return 10 * b + 8; }
inline constexpr std::size_t kPressureStress1 = 159;
inline constexpr std::size_t kPressureStress2 = 160;
inline constexpr std::size_t kMembrane1 = 161;       // 8 words each from here
inline constexpr std::size_t kBending1 = 169;
inline constexpr std::size_t kTotal1 = 177;
inline constexpr std::size_t kMembrane2 = 185;
inline constexpr std::size_t kBending2 = 193;
inline constexpr std::size_t kTotal2 = 201;
inline constexpr std::size_t kShear = 209;
inline constexpr std::size_t kIntensity = 217;
inline constexpr std::size_t kCoefficients = 225;    // 18 words
inline constexpr std::size_t kCoefficientCount = 18;
// The coefficients one by one (words 225-242), each with its WRC 107 figure and quantity; the
// A and B columns serve points A and B, the C columns points C and D of a cylinder.
inline constexpr std::size_t kCoefSCC1 = 225;  // 4C   N-phi/(P/Rm)
inline constexpr std::size_t kCoefSCC2 = 226;  // 2C-1 M-phi/P
inline constexpr std::size_t kCoefSCC7 = 227;  // 3C   Nx/(P/Rm)
inline constexpr std::size_t kCoefSCC8 = 228;  // 1C-1 Mx/P
inline constexpr std::size_t kCoefSCC3 = 229;  // 3A   N-phi/(Mc/(Rm^2 beta))
inline constexpr std::size_t kCoefSCC4 = 230;  // 1A   M-phi/(Mc/(Rm beta))
inline constexpr std::size_t kCoefSCC5 = 231;  // 3B   N-phi/(ML/(Rm^2 beta))
inline constexpr std::size_t kCoefSCC6 = 232;  // 1B   M-phi/(ML/(Rm beta))
inline constexpr std::size_t kCoefSCC9 = 233;  // 4A   Nx/(Mc/(Rm^2 beta))
inline constexpr std::size_t kCoefSC10 = 234;  // 2A   Mx/(Mc/(Rm beta))
inline constexpr std::size_t kCoefSC11 = 235;  // 4B   Nx/(ML/(Rm^2 beta))
inline constexpr std::size_t kCoefSC12 = 236;  // 2B   Mx/(ML/(Rm beta))
inline constexpr std::size_t kCoefSC13 = 237;  // 3C   N-phi/(P/Rm), C column
inline constexpr std::size_t kCoefSC14 = 238;  // 1C   M-phi/P, C column
inline constexpr std::size_t kCoefSC16 = 239;  // 4C   Nx/(P/Rm), C column
inline constexpr std::size_t kCoefSC17 = 240;  // 2C   Mx/P, C column
inline constexpr std::size_t kCoefSC15 = 241;  // 1B-1 M-phi/(ML/(Rm beta)), C column
inline constexpr std::size_t kCoefSC18 = 242;  // 2B-1 Mx/(ML/(Rm beta)), C column
inline constexpr std::size_t kLoadP = 243;
inline constexpr std::size_t kShellDiameterLabel = 244;  // I8
inline constexpr std::size_t kShellDiameterGiven = 246;
inline constexpr std::size_t kLabel247 = 247;            // I8
inline constexpr std::size_t kLoadMc = 249;
inline constexpr std::size_t kShellWall = 250;
inline constexpr std::size_t kLabel251 = 251;            // I8
inline constexpr std::size_t kLoadML = 253;
inline constexpr std::size_t kCorrosion = 254;
inline constexpr std::size_t kAttachmentKind = 255;
inline constexpr std::size_t kLoadMt = 256;
inline constexpr std::size_t kAttachmentDiameterLabel = 257;  // I8
inline constexpr std::size_t kAttachmentDiameterGiven = 259;
inline constexpr std::size_t kLabel260 = 260;            // I8
inline constexpr std::size_t kLoadVc = 262;
inline constexpr std::size_t kNozzleWallEntered = 263;
inline constexpr std::size_t kLabel264 = 264;            // I8
inline constexpr std::size_t kLoadVL = 266;
inline constexpr std::size_t kCopiedArgument9 = 267;
inline constexpr std::size_t kAddedThickness = 268;
inline constexpr std::size_t kHalfWidth1 = 269;
inline constexpr std::size_t kHalfWidth2 = 270;
inline constexpr std::size_t kLoadCase = 271;            // I8: 1 or 2 while a case runs, 3 at the end, 0 unfinished
inline constexpr std::size_t kCasePressure = 273;
inline constexpr std::size_t kMeanRadius = 274;
inline constexpr std::size_t kTemperature = 275;
inline constexpr std::size_t kShellKind = 276;
inline constexpr std::size_t kAllowable = 277;
inline constexpr std::size_t kJointEfficiency = 278;
inline constexpr std::size_t kBeta1 = 279;
inline constexpr std::size_t kBeta2 = 280;
inline constexpr std::size_t kKn = 281;
inline constexpr std::size_t kKb = 282;
inline constexpr std::size_t kMaterial = 283;
inline constexpr std::size_t kBetaTable = 284;           // 12 words
inline constexpr std::size_t kBetaPositions = 12;
inline constexpr std::size_t kLoadLabelCode = 296;       // I8
inline constexpr std::size_t kLoadLabels = 298;          // 6 words
inline constexpr std::size_t kLabel304 = 304;            // I8
inline constexpr std::size_t kLabel308 = 308;            // I8
inline constexpr std::size_t kOverstress = 310;          // 8 words
inline constexpr std::size_t kLabel318 = 318;            // I8
inline constexpr std::size_t kShellInsideDiameter = 320;
inline constexpr std::size_t kShellOutsideDiameter = 321;
inline constexpr std::size_t kAllowableFactor = 322;
inline constexpr std::size_t kMaterialAllowable = 323;
inline constexpr std::size_t kRecordWords = 500;         // words copied to the print record

inline constexpr std::size_t kPoints = 8;
// The point labels, two characters each: Au Al Bu Bl Cu Cl Du Dl.
inline constexpr const char* kPointLabels = "AuAlBuBlCuClDuDl";

// An 8-byte integer over words k and k+1 (from 1) of a record.
inline void storeI64(std::span<Real> record, std::size_t k, I64 v) {
  if (k < 1 || k + 1 > record.size()) recordBoundsFailure("I8 word", k, record.size());
  std::memcpy(record.data() + (k - 1), &v, sizeof v);
}
inline I64 loadI64(std::span<const Real> record, std::size_t k) {
  if (k < 1 || k + 1 > record.size()) recordBoundsFailure("I8 word", k, record.size());
  I64 v = 0;
  std::memcpy(&v, record.data() + (k - 1), sizeof v);
  return v;
}

}  // namespace durno::wrc
