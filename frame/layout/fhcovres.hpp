// FHCOVRES: the floating-head record, 80 words and a second block of ten, carrying cover,
// flange and backing-ring values between the floating-head design, the split-ring design, the
// driver of configurations 5 and 9 and the flange report.
//
// Kept storage of the run state: zero at the start of every run and never cleared within it,
// so the report pass reads what the calculation pass stored. Words 1-3, 40, 43-50 are read by
// override rules but never written: they stay 0.
#pragma once

#include <cstddef>

#include "frame/engine_state.hpp"
#include "frame/records.hpp"

namespace durno {

struct FloatingHeadCoverRecord {
  static constexpr std::size_t kWords = 80;
  static constexpr std::size_t kBlock2Words = 10;
  Words<kWords> words;
  Words<kBlock2Words> block2;
  Real& operator()(std::size_t k) { return words(k); }
  Real operator()(std::size_t k) const { return words(k); }
};

inline FloatingHeadCoverRecord& fhcovres() { return engine().kept<FloatingHeadCoverRecord>(); }

// Words of the first block.
namespace fhcov {
inline constexpr std::size_t kRingOutsideEntered = 1;      // FHRGODE (never written)
inline constexpr std::size_t kRingOutsideEnteredCorroded = 2;  // FHRGODC (never written)
inline constexpr std::size_t kRingInsideEntered = 3;       // FHRGIDE (never written)
inline constexpr std::size_t kRingInsideCorroded = 4;      // FHRGIDC: flange ID as built + 2 ring inner allowance
inline constexpr std::size_t kRingBoltLoad = 5;            // FHRGW
inline constexpr std::size_t kRingCaseOutside = 6;         // FHRGA: governing ring case, outside diameter
inline constexpr std::size_t kRingCaseInside = 7;          // FHRGB: governing ring case, inside diameter
inline constexpr std::size_t kBoltCircle = 8;              // FHBC: C
inline constexpr std::size_t kTubesheetOutside = 9;        // FHTSOD: D_ts
inline constexpr std::size_t kRingStress = 10;             // FHRGS: S_ro
inline constexpr std::size_t kType = 11;                   // FHTYPE: floating-head type code
inline constexpr std::size_t kRingBendingThickness = 12;   // FHRGT: t = sqrt(f W h Y/(B S))
inline constexpr std::size_t kRingBendingThickness2 = 13;  // FHRGT2: the same, held twice
inline constexpr std::size_t kRingShearRounded = 14;       // FHRGTSR: shear thickness rounded up
inline constexpr std::size_t kRingArm = 15;                // FHRGH: h = (C - B)/2
inline constexpr std::size_t kRingFactorY = 16;            // FHRGY
inline constexpr std::size_t kRingMomentFactor = 17;       // FHRGF: f
inline constexpr std::size_t kRingShearStress = 18;        // FHRGSS: 0.8 S
inline constexpr std::size_t kRingShearThickness = 19;     // FHRGTS: W/(pi D Ss)
inline constexpr std::size_t kRingShearGoverning = 20;     // FHRGTSM: at least the minimum
inline constexpr std::size_t kAngle = 21;                  // FHANGLE: ring angle of type codes 3 and 4
inline constexpr std::size_t kRingInside34 = 22;           // FHRGB34: ring ID of type codes 3 and 4
inline constexpr std::size_t kRingInsideUsed = 23;         // FHRGBU
inline constexpr std::size_t kRingOutsideUsed = 24;        // FHRGAU
inline constexpr std::size_t kRingInnerAllowance = 25;     // FHRGCI
inline constexpr std::size_t kRingInsideCorroded2 = 26;    // FHRGIDC2: copy of word 4
inline constexpr std::size_t kRingGasketDiameter = 27;     // FHRGG: G_r
inline constexpr std::size_t kRingGasketWidth = 28;        // FHRGGB: b
inline constexpr std::size_t kRingGasketFactor = 29;       // FHRGGM: m
inline constexpr std::size_t kRingMawp = 30;               // FHRGMAWP
inline constexpr std::size_t kRingOuterAllowance = 31;     // FHRGCO
inline constexpr std::size_t kRingOutsideRounded = 32;     // FHRGOD
inline constexpr std::size_t kRingSplitFactor = 34;        // FHRGSPLIT: 2.0, or 0.75 for two rings
inline constexpr std::size_t kRingCase = 35;               // FHRGCASE: 1 corroded, 2 new, 0 before the ring
inline constexpr std::size_t kRingShearMaterialStress = 36;  // FHRGSTS
inline constexpr std::size_t kRingShearScaled = 37;        // FHRGTB
inline constexpr std::size_t kRingStressRatio = 38;        // FHRGRAT: S/S2
inline constexpr std::size_t kRingScaledGoverning = 39;    // FHRGTBM
inline constexpr std::size_t kRingAllowance = 40;          // FHRGCA (never written)
inline constexpr std::size_t kFlangeOutsideCorroded = 41;  // FHFLODC: flange OD less 2 c_o
inline constexpr std::size_t kEdgeDistance = 42;           // FHEDGE: bolt circle to the flange's outside edge
inline constexpr std::size_t kOverrideC2 = 43;             // FHXCAT (never written)
inline constexpr std::size_t kOverrideC1 = 44;             // FHXCAS (never written)
inline constexpr std::size_t kOverrideCo = 46;             // FHXCAO (never written)
inline constexpr std::size_t kOverrideCi = 47;             // FHXCAI (never written)
inline constexpr std::size_t kOverrideFlange = 48;         // FHXCAF (never written)
inline constexpr std::size_t kOverrideRingOuter = 49;      // FHXCARO (never written)
inline constexpr std::size_t kOverrideRingInner = 50;      // FHXCARI (never written)
inline constexpr std::size_t kRingMinimum = 52;            // FHRGTMIN
inline constexpr std::size_t kRingMinimum2 = 53;           // FHRGTMIN2
inline constexpr std::size_t kFlangeAllowance = 54;        // FHFLCA: allowance on the flange thickness
inline constexpr std::size_t kFlangeAllowanceEntered = 55; // FHFLCAI
inline constexpr std::size_t kRingThicknessFlag = 56;      // FHRGTFLAG
inline constexpr std::size_t kRingThicknessEntered = 57;   // FHRGTX
inline constexpr std::size_t kFinalAllowance = 65;         // FHFLCAT: flange allowance at the end of the design
inline constexpr std::size_t kFlangeThickness = 66;        // FHFLTC: flange thickness plus its allowance
inline constexpr std::size_t kDivision2FlangeText = 73;    // four characters of the Division 2 flange report
}  // namespace fhcov

// Words of the second block.
namespace fhcov2 {
inline constexpr std::size_t kMinimumBoltSpacing = 1;  // FHBSMIN
inline constexpr std::size_t kActualBoltSpacing = 2;   // FHBSACT: pi C/n
inline constexpr std::size_t kFullFaceRatio = 3;       // FHFFR: hG/hG'
inline constexpr std::size_t kFullFaceHgPrime = 4;     // FHFF4: hG'
inline constexpr std::size_t kFullFaceHg = 5;          // FHFF5: hG
inline constexpr std::size_t kFullFaceCombined = 6;    // FHFF6: hG hG'/(hG + hG')
inline constexpr std::size_t kFullFaceSeating = 7;     // FHFF7: HGY'
inline constexpr std::size_t kFullFaceG = 8;           // FHFFG: G = C - 2 hG
inline constexpr std::size_t kFullFaceOutside = 9;     // FHFFA: A
inline constexpr std::size_t kFullFaceInside = 10;     // FHFFB: B
}  // namespace fhcov2

}  // namespace durno
