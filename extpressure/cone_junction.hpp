// The cone-to-cylinder junction check (K_CONJUN, declared in ext_pressure.hpp) and its ring bar
// sizing (RINGBAR): the words of the junction's result block (CONJRES, the engine's conejn
// block), of its junction record (CONJREC) and of the UHX shell element (UHXELEM) that they
// read and write. Word numbers count from 1. A pair {large, small} names the word of each end:
// the large end is junction component 183 (the cone at cylinder 127), the small end 184 (the
// cone at the shell, component 1).
#pragma once

#include <cstddef>

#include "frame/records.hpp"

namespace durno {

struct EndWord {
  std::size_t large;
  std::size_t small;
  constexpr std::size_t at(bool largeEnd) const { return largeEnd ? large : small; }
};

namespace conjres {
// Appendix 1-5 (internal pressure). Words 9 and 81 are left by the cone's head design
// (conejn::kSmallEndThickness and conejn::kSmallEndInsideDiameter).
inline constexpr EndWord kRootRtn{4, 1};               // sqrt(R tn)
inline constexpr EndWord kQuarterRootRtn{5, 2};        // 0.25 sqrt(R tn)
inline constexpr EndWord kNominalNet{6, 3};            // tn = t - c
inline constexpr EndWord kStressRatio{8, 7};           // Ss Es / (Sr Er) before its lower limit 1
inline constexpr std::size_t kEffectiveThickness = 10; // ts = t - c - as
inline constexpr EndWord kConeNet{11, 12};             // tc
inline constexpr EndWord kCylinderRequired{13, 14};    // t, the cylinder's required thickness used
inline constexpr EndWord kConeRequired{15, 16};        // tr, the cone's required thickness used
inline constexpr EndWord kReinforcementLength{18, 17}; // m sqrt(R tn)
inline constexpr std::size_t kExternalPressure = 59;   // |JOBCTL external pressure|
inline constexpr std::size_t kTemperature = 60;
inline constexpr std::size_t kRingArea = 62;           // the ring area As (external: of the last iteration)
inline constexpr std::size_t kCopiedFirst = 1;         // words 1-16: copied into the junction record
inline constexpr EndWord kRingHeight{84, 82};
inline constexpr EndWord kRingWidth{85, 83};
inline constexpr EndWord kRingDiameter{86, 87};        // Dr, 0 when the call sets no ring
inline constexpr EndWord kRadius{97, 96};              // R, half the corroded inside diameter
inline constexpr EndWord kAxialForce{99, 98};          // entered axial force of the end
inline constexpr EndWord kBendingMoment{101, 100};     // entered bending moment of the end
inline constexpr EndWord kShortMark{110, 111};         // -1 when the cylinder is short, else 0
inline constexpr EndWord kShortLimit{112, 113};        // -1 when short; external check: see below
inline constexpr EndWord kLineLoad{129, 130};          // f1, f2
inline constexpr EndWord kLengthFactor{131, 132};      // m = 2.0, 1.4
inline constexpr EndWord kShortLength{133, 134};       // m sqrt(R tn); external check, large end: 2 sqrt(RL tse)

// Appendix 1-8 (external pressure).
inline constexpr EndWord kEndDiameter{19, 39};         // DL, Ds
inline constexpr EndWord kEndRadius{20, 40};           // RL, Rs
inline constexpr EndWord kTotalArea{21, 41};           // ATL, ATs
inline constexpr EndWord kExternalRequired{22, 42};    // ArL, Ars
inline constexpr EndWord kExternalAvailable{23, 43};   // AeL, Aes
inline constexpr EndWord kArm{24, 44};                 // M, N
inline constexpr EndWord kFactorB{25, 45};
inline constexpr EndWord kFactorA{26, 46};
inline constexpr EndWord kRingInertiaRequired{27, 47};      // Is
inline constexpr EndWord kCombinedInertiaRequired{28, 48};  // I's
inline constexpr EndWord kConeStrip{29, 49};           // wc = 0.55 sqrt(D tce)
inline constexpr EndWord kShellStrip{30, 50};          // ws = 0.55 sqrt(D tse)
inline constexpr EndWord kConeStripRadial{31, 51};     // rc = wc cos(90 - alpha)
inline constexpr EndWord kNeutralAxis{32, 52};         // y-bar
inline constexpr EndWord kConeArm{33, 53};             // dc
inline constexpr EndWord kConeI1{34, 54};              // wc^3 tce / 12
inline constexpr EndWord kConeI2{35, 55};              // tce^3 wc / 12
inline constexpr EndWord kConeInertia{36, 56};         // Ic
inline constexpr EndWord kAvailableInertia{37, 57};    // I'
inline constexpr EndWord kCylinderLength{38, 58};      // LL, Ls
inline constexpr std::size_t kSlantLength = 61;        // Lc
inline constexpr std::size_t kCylinderStress = 63;     // Ss
inline constexpr std::size_t kJointEfficiency = 64;    // E1
inline constexpr std::size_t kExternalRatio = 65;      // xe = Pe/(Ss E1)
inline constexpr std::size_t kExternalDelta = 66;      // Delta_e
inline constexpr EndWord kEndLoad{67, 70};             // FL, Fs
inline constexpr EndWord kModulus{68, 69};             // Ex
inline constexpr EndWord kIterationArea{71, 72};
inline constexpr EndWord kIterationWidth{73, 75};
inline constexpr EndWord kIterationHeight{74, 76};
inline constexpr EndWord kIterationRoot{77, 79};       // sqrt(R tse)
inline constexpr EndWord kIterationQuarterRoot{78, 80};
inline constexpr EndWord kShellWithAllowance{88, 92};  // tse + c
inline constexpr EndWord kConeWithAllowance{89, 93};   // tce + c
inline constexpr EndWord kExternalNet{90, 94};         // te
inline constexpr EndWord kExternalConeRequired{91, 95};  // tre
inline constexpr std::size_t kLargeExternalRatio = 107;  // xe, 0 when the large end is short
inline constexpr std::size_t kLargeExternalDelta = 108;  // Delta_e, 0 when the large end is short
inline constexpr std::size_t kSmallShortFirst = 105;     // 0 when the small end is short
inline constexpr std::size_t kSmallShortSecond = 109;    // 0 when the small end is short
inline constexpr std::size_t kCorrosion = 114;           // c
inline constexpr EndWord kUnreinforcedArea{116, 115};    // the last iteration without a ring
inline constexpr EndWord kUnreinforcedB{118, 117};
inline constexpr EndWord kUnreinforcedA{120, 119};
inline constexpr EndWord kUnreinforcedCombined{122, 121};  // I's
inline constexpr EndWord kUnreinforcedAvailable{124, 123}; // I'
inline constexpr EndWord kUnreinforcedModulus{126, 125};
inline constexpr EndWord kEndQ{127, 128};              // QL, Qs
}  // namespace conjres

// The junction record (JunctionRecord, argument 15 of K_CONJUN).
namespace conjrec {
inline constexpr std::size_t kPressure = 1;
inline constexpr std::size_t kTemperature = 2;
inline constexpr std::size_t kCorrosion = 3;
inline constexpr EndWord kEndFirst{5, 26};  // word of offset 1 of the end's 21-word block
// Offsets in the end's block.
inline constexpr std::size_t kCylinderMaterial = 1;
inline constexpr std::size_t kCylinderStress = 2;
inline constexpr std::size_t kCylinderModulus = 3;
inline constexpr std::size_t kCylinderEfficiency = 4;
inline constexpr std::size_t kConeMaterial = 5;
inline constexpr std::size_t kConeStress = 6;
inline constexpr std::size_t kConeModulus = 7;
inline constexpr std::size_t kConeEfficiency = 8;
inline constexpr std::size_t kHalfAngle = 9;
inline constexpr std::size_t kRingMaterial = 10;
inline constexpr std::size_t kRingStress = 11;
inline constexpr std::size_t kRingModulus = 12;
inline constexpr std::size_t kLineLoad = 13;
inline constexpr std::size_t kRadius = 14;
inline constexpr std::size_t kLoadQ = 15;
inline constexpr std::size_t kPressureRatio = 16;  // P/(Ss E1), 0 for a short cylinder
inline constexpr std::size_t kDelta = 17;          // 0 for a short cylinder
inline constexpr std::size_t kStiffness = 18;      // y = Ss Es
inline constexpr std::size_t kFactorK = 19;
inline constexpr std::size_t kRequiredArea = 20;   // Ar
inline constexpr std::size_t kAvailableArea = 21;  // Ae
inline constexpr std::size_t kEndWords = 21;
inline constexpr std::size_t kResultCopyFirst = 50;  // words 50-65: CONJRES words 1-16
inline constexpr std::size_t kResultCopyWords = 16;
}  // namespace conjrec

// UHXELEM: the UHX three-part shell element (words 1-40, word 41 an 8-byte status) and the six
// junction scalars J1-J6 that follow it (words 43-48).
namespace uhxelem {
inline constexpr std::size_t kWords = 48;
inline constexpr std::size_t kConeAxialLength = 12;   // written by the junction check
inline constexpr EndWord kCaseLineLoad{43, 44};       // J1, J2: the axial line loads of the UHX case
inline constexpr EndWord kJunctionLineLoad{45, 46};   // J3, J4: the junction's own line loads
}  // namespace uhxelem

// CMPREC as the junction's caller fills it: the cylinder's saved results (its ComponentRecord
// and, from word 51, its ExtPressRecord) in words 1-120 and the cone's in words 121-240, so
// that word k of the cone's saved results is CMPREC word kConeFirst - 1 + k.
namespace junctionrec {
inline constexpr std::size_t kCylinderFirst = 1;
inline constexpr std::size_t kConeFirst = 121;
inline constexpr std::size_t kWords = 120;
}  // namespace junctionrec

// RINGBAR: the rectangular bar ring of one junction for one iteration of the junction's sizing
// loop, or the ring as entered, recorded in CMPTAB under the junction component. The width b
// lies along the axis, the height h radially; h is the entered height, else 6 b. The width
// grows by the JOBCTL rounding step until the external- and internal-pressure area needs are
// met, and by one step more (with h = 6 b) when I' falls below I's.
//  1 the junction component, 2 the ring material, 3 R, 4 ts (not used), 5 the entered height
//  (0: none), 6 the entered width (0: none), 7 the external-pressure area need, 8 out: the ring
//  outside diameter Dr = Do + 2 h, 9 out: Do, 10 Do, the cylinder's outside diameter, 11 out: the
//  ring area As, 12 the thickness t of the root values, 13 and 14 out: sqrt(R t) and
//  0.25 sqrt(R t), 15 the width b (in/out), 16 out: the height h, 17 the internal-pressure area
//  need, 18 I' and 19 I's of the last check.
void RINGBAR(I64 component, Real ringMaterial, Real radius, Real shellThickness, Real enteredHeight,
             Real enteredWidth, Real externalNeed, Real& ringDiameter, Real& cylinderDiameterOut,
             Real cylinderDiameter, Real& ringArea, Real thickness, Real& rootRt, Real& quarterRootRt, Real& width,
             Real& height, Real internalNeed, Real availableInertia, Real requiredInertia);

}  // namespace durno
