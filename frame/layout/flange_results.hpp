// The results the Appendix 2 flange design core (FLOA) and the rigidity routines leave: the
// CALCWORK words of one flange, the per-position record FLPOSRES and the Division 2 ring-torsion
// record FLTORRES. The body flange joint, the floating head and the flange reports read the
// same words through these names.
//
// The only place where these word numbers are written. Lengths, forces, moments, pressures and
// stresses are in the job's units.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/records.hpp"

namespace durno {

namespace Calcwork::Floa {
// Bolt loads.
inline constexpr std::size_t kRequiredBoltArea = 104;        // Am = max(Wm1/Sb, Wm2/Sa) (MAWP mode)
inline constexpr std::size_t kSeatingLoad = 107;             // Wm2 from the caller
inline constexpr std::size_t kGasketLoad = 108;              // Hp
inline constexpr std::size_t kEndForce = 109;                // H
inline constexpr std::size_t kRequiredBoltAreaCopy = 110;    // Am again
inline constexpr std::size_t kActualBoltArea = 111;          // Ab, set by the caller
inline constexpr std::size_t kSeatingBoltLoad = 112;         // W of the seating moment
inline constexpr std::size_t kOperatingLoad = 113;           // Wm1
inline constexpr std::size_t kTwentyG1 = 114;                // 20 g1
// Loads, arms and moments.
inline constexpr std::size_t kHD = 115;
inline constexpr std::size_t kHG = 116;
inline constexpr std::size_t kHT = 117;
inline constexpr std::size_t kArmD = 118;                    // hD
inline constexpr std::size_t kArmG = 119;                    // hG
inline constexpr std::size_t kArmT = 120;                    // hT
inline constexpr std::size_t kMD = 121;
inline constexpr std::size_t kMG = 122;
inline constexpr std::size_t kMT = 123;
inline constexpr std::size_t kMo = 124;                      // operating moment (with the ring-torsion moment)
inline constexpr std::size_t kMg = 125;                      // seating moment W hG
inline constexpr std::size_t kM = 126;                       // governing moment
inline constexpr std::size_t kMgScaled = 127;                // Mg Sfo/Sfa
inline constexpr std::size_t kMoverB = 128;                  // M/B
// Factors.
inline constexpr std::size_t kCf = 129;                      // bolt spacing correction factor
inline constexpr std::size_t kK = 130;                       // A/B
inline constexpr std::size_t kT = 131;
inline constexpr std::size_t kZ = 132;
inline constexpr std::size_t kY = 133;
inline constexpr std::size_t kU = 134;
inline constexpr std::size_t kG1OverG0 = 135;
inline constexpr std::size_t kD = 136;                       // d = U/V h0 g0^2
inline constexpr std::size_t kH0 = 137;
inline constexpr std::size_t kHOverH0 = 138;
inline constexpr std::size_t kF = 139;
inline constexpr std::size_t kV = 140;
inline constexpr std::size_t kSmallF = 141;                  // f
inline constexpr std::size_t kE = 142;                       // e = F/h0
inline constexpr std::size_t kTePlus1 = 143;
inline constexpr std::size_t kTe133Plus1 = 144;              // 1.33 te + 1
inline constexpr std::size_t kTeOverT = 145;                 // (te + 1)/T
inline constexpr std::size_t kT3OverD = 146;                 // t^3/d
inline constexpr std::size_t kL = 147;
// Stresses.
inline constexpr std::size_t kSH = 148;
inline constexpr std::size_t kSR = 149;
inline constexpr std::size_t kST = 150;
inline constexpr std::size_t kSHSRAverage = 151;
inline constexpr std::size_t kSHSTAverage = 152;
// The loose-bore set.
inline constexpr std::size_t kLooseHD = 153;
inline constexpr std::size_t kLooseHT = 154;
inline constexpr std::size_t kLooseArmD = 155;
inline constexpr std::size_t kLooseArmT = 156;
inline constexpr std::size_t kLooseMD = 157;
inline constexpr std::size_t kLooseMT = 158;
inline constexpr std::size_t kLooseMo = 159;                 // Mo'
inline constexpr std::size_t kLooseM = 160;                  // M'
inline constexpr std::size_t kLooseMoverB = 161;             // M'/B'
inline constexpr std::size_t kLooseY = 162;                  // Y'
inline constexpr std::size_t kLooseK = 163;                  // K' = A/B'
// Hub and bore.
inline constexpr std::size_t kG0 = 164;
inline constexpr std::size_t kG1 = 165;
inline constexpr std::size_t kR = 166;                       // (C - hub outside diameter)/2
inline constexpr std::size_t kBoreSide12 = 167;              // B of a flange with IFLG 1 or 2
inline constexpr std::size_t kBoreSide03 = 168;              // B of a flange with IFLG 0 or 3
inline constexpr std::size_t kLooseRawThickness = 171;       // loose thickness before rounding
inline constexpr std::size_t kBore = 172;                    // B (read: a positive value is the bore)
inline constexpr std::size_t kLooseBore = 173;               // B'
inline constexpr std::size_t kHubLengthShown = 174;          // hub length of the report
inline constexpr std::size_t kMawpSeatingMoment = 175;       // W hG Sfo/Sfa of MAWP mode
inline constexpr std::size_t kSHLimit = 176;
inline constexpr std::size_t kB1 = 177;
inline constexpr std::size_t kLooseTangentialStress = 178;   // S' of the loose method
inline constexpr std::size_t kLooseThickness = 179;          // copy of OTKAS
inline constexpr std::size_t kOutsideDiameterUsed = 180;     // A
// Second-pressure copies (IFLG 3).
inline constexpr std::size_t kSecondH = 189;
inline constexpr std::size_t kSecondHD = 195;
inline constexpr std::size_t kSecondHT = 197;
inline constexpr std::size_t kSecondMo = 204;
inline constexpr std::size_t kSecondMomentD = 221;           // HD2 (hD - hG)
inline constexpr std::size_t kSecondMomentT = 222;           // HT2 (hT - hG)
inline constexpr std::size_t kSecondLooseHD = 233;
inline constexpr std::size_t kSecondLooseHT = 234;
inline constexpr std::size_t kSecondLooseMo = 239;
// Rigidity (written by FLRIGID).
inline constexpr std::size_t kRigidMo = 309;
inline constexpr std::size_t kRigidMg = 310;
inline constexpr std::size_t kRigidV = 311;
inline constexpr std::size_t kRigidL = 312;
inline constexpr std::size_t kRigidEDesign = 313;
inline constexpr std::size_t kRigidEAmbient = 314;
inline constexpr std::size_t kRigidG0 = 315;
inline constexpr std::size_t kRigidH0 = 316;
inline constexpr std::size_t kRigidFlangeType = 317;
inline constexpr std::size_t kRigidThickness = 318;
inline constexpr std::size_t kRigidK = 319;
inline constexpr std::size_t kJSeating = 320;                // J of the seating moment
inline constexpr std::size_t kJOperating = 321;              // J of the operating moment
inline constexpr std::size_t kRigidKL = 322;
inline constexpr std::size_t kRigidKI = 323;
inline constexpr std::size_t kRigidCorrosion = 324;
inline constexpr std::size_t kRigidFirst = 309;
inline constexpr std::size_t kRigidWords = 16;
// From the caller.
inline constexpr std::size_t kSecondEndForce = 363;          // used by the full-face load when positive
// Vacuum case.
inline constexpr std::size_t kVacuumHD = 365;
inline constexpr std::size_t kVacuumLooseHD = 366;
inline constexpr std::size_t kVacuumHT = 367;
inline constexpr std::size_t kVacuumMg = 368;
inline constexpr std::size_t kVacuumMoment = 369;
inline constexpr std::size_t kVacuumLooseHT = 371;
inline constexpr std::size_t kVacuumLooseMoment = 372;
// External loads of the Division 2 ring-torsion moment, set by the caller.
inline constexpr std::size_t kExternalMoment = 407;          // w1
inline constexpr std::size_t kExternalForce = 408;           // w2
inline constexpr std::size_t kTwoWayFlag = 411;
inline constexpr std::size_t kLooseRingFlag = 412;           // then 0 integral, 1 loose for two-way types
inline constexpr std::size_t kCallerWord429 = 429;           // copied to FLPOSRES field 25
inline constexpr std::size_t kBoltHoleDiameter = 430;        // dB + the second rounding step
}  // namespace Calcwork::Floa

// FLPOSRES: results by flange position. Four-slot arrays by the rigidity position (components
// 17, 21, 22, 23 are slots 1-4), seven-slot arrays by component number - 16 (components 17-23).
// Slots count from 1.
struct FlangePositionResults {
  static constexpr std::size_t kRigiditySlots = 4;
  static constexpr std::size_t kComponentSlots = 7;
  // Written by FLRIGID (fields 1-15 and 18).
  Words<kRigiditySlots> rigidityMo, V, L, EDesign, EAmbient, g0, h0, flangeType, thickness, K, JSeating,
      JOperating, KL, KI, corrosionAllowance;
  // Written by FLOA (fields 16 and 17).
  Words<kRigiditySlots> looseTangentialStress, allowableSfo;
  Words<kRigiditySlots> rigidityMg;  // field 18, FLRIGID
  // Written by FLOA (fields 19-25).
  Words<kComponentSlots> boltSpacing;                       // pi C/n
  Words<kComponentSlots> temaSpacing1, temaSpacing2, temaSpacing3;  // 2 dB + 6 t/(m + 0.5)
  Words<kComponentSlots> cfApplied;
  Words<kComponentSlots> cfRaw;                             // before the lower limit of 1
  Words<kComponentSlots> callerWord429;
};

// FLTORRES: the Division 2 ring-torsion moment by component number - 16 (components 17-23).
struct FlangeTorsionResults {
  static constexpr std::size_t kSlots = 7;
  Words<kSlots> h0, L, V, w1, w2, hD, b, gav, l1, s1, l2, s2, J1, J2, Kh, JT, Mx;
};

// MAWPGSK: the gasket of the joint whose MAWP is searched, set by the caller (b effective
// seating width, m gasket factor, rib length and width, y seating stress); all 0 keeps the
// caller's loads, scaled with the pressure.
struct MawpGasket {
  Real b = 0.0f;
  Real m = 0.0f;
  Real ribLength = 0.0f;
  Real ribWidth = 0.0f;
  Real y = 0.0f;
};

}  // namespace durno
