// The CALCWORK words of the inside floating-head design of configurations 5 and 9 as K_SIFHF
// and its phases leave them for the driver and the flange report (symbols of the design: A
// flange outside diameter, C bolt circle, G_o gasket outside diameter, N gasket width). Many
// words are reused by the phases of the design: each meaning has its own name.
//
// The only place where a word number of these is written: the design names the word.
#pragma once

#include <cstddef>

namespace durno::Calcwork::FloatingHeadDesign {

inline constexpr std::size_t kFlangeThicknessSeating = 1;  // dish-only cover
inline constexpr std::size_t kRingThickness = 5;           // t_r (configuration 5)
inline constexpr std::size_t kFlangeOutsideDiameter = 6;   // A
inline constexpr std::size_t kBoltCircle = 7;              // C
inline constexpr std::size_t kGasketOutsideDiameter = 8;   // G_o
inline constexpr std::size_t kBoltCount = 9;               // n
inline constexpr std::size_t kBoltDiameter = 10;           // d_b
inline constexpr std::size_t kGasketWidth = 11;            // N
inline constexpr std::size_t kFlangeStress = 13;           // S_fo
inline constexpr std::size_t kFlangeStressAmbient = 15;    // S_fa
inline constexpr std::size_t kRingStress = 16;             // S_ro
inline constexpr std::size_t kBoltStress = 17;             // S_b
inline constexpr std::size_t kBoltStressAmbient = 18;      // S_a
inline constexpr std::size_t kFlangeThickness = 31;        // t_f
inline constexpr std::size_t kRibLength = 32;              // L_rib
inline constexpr std::size_t kRibWidth = 34;               // w_rib
inline constexpr std::size_t kFlangeKind = 38;             // 5; 6 once a formed cover is designed
inline constexpr std::size_t kConfigCode = 40;
inline constexpr std::size_t kTubePasses = 41;
inline constexpr std::size_t kGasketThickness = 48;        // T_g
inline constexpr std::size_t kBasicSeatingWidth = 49;      // b0
inline constexpr std::size_t kBoltRootArea = 50;           // a_b, one bolt
inline constexpr std::size_t kFaceWidth = 51;              // w
inline constexpr std::size_t kFacingSketch = 52;
inline constexpr std::size_t kFacingColumn = 53;
inline constexpr std::size_t kFlangeTypeCode = 64;
inline constexpr std::size_t kAllowablePressure = 69;      // P_ar of the ring
inline constexpr std::size_t kBoltingPressure = 71;        // P Ab S_b / (HP + H)
inline constexpr std::size_t kDishOffset = 72;             // e_r
inline constexpr std::size_t kRingThicknessReport = 81;
inline constexpr std::size_t kOperatingLoadFullFace = 88;  // Wm1 + H r_ff
inline constexpr std::size_t kSeatingLoadFullFace = 90;    // Wm2 + Wm2 r_ff
inline constexpr std::size_t kSeatingWidth = 92;           // b
inline constexpr std::size_t kGasketFactor = 94;           // m
inline constexpr std::size_t kGasketSeatingStress = 96;    // y
inline constexpr std::size_t kMinimumGasketWidth = 98;     // N_min
inline constexpr std::size_t kFlangeStressAmbientCopy = 104;  // S_fa
inline constexpr std::size_t kSeatingLoad = 107;           // Wm2
inline constexpr std::size_t kGasketLoad = 108;            // HP
inline constexpr std::size_t kEndForce = 109;              // H
inline constexpr std::size_t kRequiredBoltArea = 110;      // Am
inline constexpr std::size_t kBoltArea = 111;              // Ab
inline constexpr std::size_t kDesignBoltLoad = 112;        // W
inline constexpr std::size_t kOperatingLoad = 113;         // Wm1
inline constexpr std::size_t kSeatingDesignLoad = 155;     // W_g
inline constexpr std::size_t kSeatingDesignLoad2 = 157;    // W_g
inline constexpr std::size_t kRingGasketInside = 168;      // Br
inline constexpr std::size_t kReactionDiameter = 170;      // G (report copy)
inline constexpr std::size_t kFlangeOutsideCorroded = 180; // A_c (configuration 5: D_rc after the ring)
inline constexpr std::size_t kFlangeMaterial = 261;
inline constexpr std::size_t kTemaClass = 263;
inline constexpr std::size_t kEntryComponent = 264;
inline constexpr std::size_t kTubeSidePressure = 265;      // P
inline constexpr std::size_t kShellSidePressure = 266;     // P_s
inline constexpr std::size_t kShellSidePressure2 = 267;    // P_s
inline constexpr std::size_t kTemperature2 = 269;          // record word 4
inline constexpr std::size_t kTemperature1 = 270;          // record word 3
inline constexpr std::size_t kCoverAllowance1 = 271;       // c_1
inline constexpr std::size_t kCoverAllowance2 = 272;       // c_2
inline constexpr std::size_t kOutsideAllowance = 273;      // c_o
inline constexpr std::size_t kInsideAllowance = 274;       // c_i
inline constexpr std::size_t kGasketCode = 278;
inline constexpr std::size_t kBoltMaterial = 280;
inline constexpr std::size_t kRingReactionDiameter = 290;  // G_r
inline constexpr std::size_t kRingStressAmbient = 298;     // S_ra
inline constexpr std::size_t kRingMaterial = 299;
inline constexpr std::size_t kDesignTemperature = 300;     // T
inline constexpr std::size_t kGasketOuterDiameter = 301;   // G_o with the outer ring of a spiral-wound gasket
inline constexpr std::size_t kOuterRingWidth = 302;        // w_r
inline constexpr std::size_t kBearingStress = 303;         // bolt-up bearing stress
inline constexpr std::size_t kWidthDeduction = 304;
inline constexpr std::size_t kGasketStress = 306;          // Ab S_a / A_g
inline constexpr std::size_t kAreaRatio = 307;             // Ab / Am
// The cover and the flange thickness.
inline constexpr std::size_t kFlangeThicknessShellSide = 2;  // T_s (dish-only cover)
inline constexpr std::size_t kFlangeThicknessOperating = 3;  // T_o (dish-only), the FLOA thickness (formed)
inline constexpr std::size_t kNetCoverThickness = 28;      // t_cn
inline constexpr std::size_t kWeldSize = 30;               // w_f
inline constexpr std::size_t kRoundedNetCover = 56;        // t_cn rounded up
inline constexpr std::size_t kWeldDiameter = 105;          // D_w = B + 2 t_cn + 2 w_f
inline constexpr std::size_t kWeldSizeReport = 106;        // w_f
inline constexpr std::size_t kBoreForce = 115;             // HD
inline constexpr std::size_t kGasketForce = 116;           // HG
inline constexpr std::size_t kDifferenceForce = 117;       // HT
inline constexpr std::size_t kBoreArm = 118;               // hD
inline constexpr std::size_t kGasketArm = 119;             // hG
inline constexpr std::size_t kDifferenceArm = 120;         // hT
inline constexpr std::size_t kOperatingMoment = 124;       // |M_o| at the offset
inline constexpr std::size_t kSeatingMoment = 125;         // M_g
inline constexpr std::size_t kGoverningMoment = 126;       // max(M_g', |M_oe|)
inline constexpr std::size_t kSeatingMomentDesign = 127;   // M_g' = M_g S_fo / S_fa
inline constexpr std::size_t kRatioK = 130;                // A_c / B
inline constexpr std::size_t kFactorF = 134;               // Appendix 1-6 F
inline constexpr std::size_t kOffset = 140;                // e of the bisection
inline constexpr std::size_t kShellMomentBore = 141;       // HD_s (hD - hG)
inline constexpr std::size_t kShellMomentDifference = 142; // HT_s (hT - hG)
inline constexpr std::size_t kRigidityLength = 147;        // the second hub word FLRIGID takes
inline constexpr std::size_t kDishAngle = 162;             // beta_1 x 360 / 6.283
inline constexpr std::size_t kCrownRadius = 294;           // L + c of the dish
inline constexpr std::size_t kGoverningThickness = 305;    // max(T_g, T_max)
// The formed cover's flange design (FLOA) leaves these outputs in CALCWORK.
inline constexpr std::size_t kLooseMethodThickness = 4;    // loose-method thickness (0 when none)
inline constexpr std::size_t kHubThicknessG1 = 26;         // g1 at the back of the flange
inline constexpr std::size_t kHubLengthFlag = 35;          // 1 when B is not above 20 g1
inline constexpr std::size_t kFlangeMawp = 67;             // flange MAWP (written in the MAWP mode only)
inline constexpr std::size_t kRigiditySeating = 320;       // J of the seating moment
inline constexpr std::size_t kRigidityOperating = 321;     // J of the operating moment
// The bolt-hole edge distance and the report copy of the flange words (both configurations).
inline constexpr std::size_t kEdgeDistance = 275;          // (A - C)/2, or (A_c - C)/2 when that is not positive
inline constexpr std::size_t kWeldRadialDistance = 276;    // (C - D_w)/2
inline constexpr std::size_t kArmRadialDistance = 277;     // (C - word 102)/2
inline constexpr std::size_t kFlangeWordsFirst = 101;      // words 101-180 of the flange design ...
inline constexpr std::size_t kFlangeWordsCopy = 181;       // ... kept in words 181-260 for the report
inline constexpr std::size_t kFlangeWordsCount = 80;
// The backing ring (configuration 5): the values of its governing case (case 3).
inline constexpr std::size_t kRingBoreForce = 101;         // HD
inline constexpr std::size_t kRingBoreArm = 102;           // hD
inline constexpr std::size_t kRingSeatingMoment = 105;     // M_1 = W hG
inline constexpr std::size_t kRingSeatingThickness = 106;  // t_1
inline constexpr std::size_t kRingGasketForce = 107;       // HG
inline constexpr std::size_t kRingGasketArm = 108;         // hG
inline constexpr std::size_t kRingStressCopy = 110;        // S_ro
inline constexpr std::size_t kRingOperatingMoment = 111;   // M_2
inline constexpr std::size_t kRingOperatingThickness = 112;  // t_2
inline constexpr std::size_t kRingDifferenceForce = 113;   // HT
inline constexpr std::size_t kRingDifferenceArm = 114;     // hT
inline constexpr std::size_t kRingShellEndForce = 116;     // H of the shell-side pressure
inline constexpr std::size_t kRingStressCopy2 = 118;       // S_ro
inline constexpr std::size_t kRingShellMoment = 119;       // M_3
inline constexpr std::size_t kRingShellThickness = 120;    // t_3
inline constexpr std::size_t kRingShellBoreForce = 121;    // HD of the shell-side pressure
inline constexpr std::size_t kRingShellDifferenceForce = 122;  // HT of the shell-side pressure
inline constexpr std::size_t kRingBoreMoment = 123;        // HD hD
inline constexpr std::size_t kRingOperatingLoad = 125;     // Wm1 = H + HP
inline constexpr std::size_t kRingGasketMoment = 127;      // HG hG
inline constexpr std::size_t kRingMomentPerBore = 128;     // f_s M_r / B
inline constexpr std::size_t kRingDifferenceMoment = 129;  // HT hT
inline constexpr std::size_t kRingRatioK = 130;            // K = A/B
inline constexpr std::size_t kRingEndForce = 131;          // H
inline constexpr std::size_t kRingShellMomentBore = 132;   // HD_s (hD - hG)
inline constexpr std::size_t kRingFactorY = 133;           // Y
inline constexpr std::size_t kRingReactionCopy = 144;      // G_r
inline constexpr std::size_t kRingGasketArmCopy = 145;     // (C - G_r)/2
inline constexpr std::size_t kRingSplitCopy = 146;         // f_s
inline constexpr std::size_t kRingShellMomentDifference = 149;  // HT_s (hT - hG)
inline constexpr std::size_t kRingSeatingMoment2 = 150;    // M_4 = W_g hG
inline constexpr std::size_t kRingSeatingThickness2 = 151; // t_4
inline constexpr std::size_t kRingGasketLoad = 152;        // HP
inline constexpr std::size_t kRingGasketArmSeating = 156;  // hG
inline constexpr std::size_t kRingCaseOutside = 171;       // A of the governing case
inline constexpr std::size_t kRingCaseInside = 172;        // B of the governing case
inline constexpr std::size_t kRingInsideCorroded = 178;    // Brc
inline constexpr std::size_t kRingInsideNew = 179;         // Brn
inline constexpr std::size_t kRingMoment = 259;            // M_r, after the copy
// The dish-only cover flange in the report's words. In the flange design's layout, kept in the
// report copy: its three moments about the bolt circle and its bore.
inline constexpr std::size_t kBoreMoment = 121;            // MD = HD hD
inline constexpr std::size_t kGasketMoment = 122;          // MG = HG hG
inline constexpr std::size_t kDifferenceMoment = 123;      // MT = HT hT
inline constexpr std::size_t kBoreDiameter = 172;          // B, the corroded bore
// Written once the ring is final, in words the ring leaves alone.
inline constexpr std::size_t kShellEndForce = 109;         // Hs = 0.7854 G^2 P_s
inline constexpr std::size_t kShellBoreForce = 115;        // HD_s
inline constexpr std::size_t kShellDifferenceForce = 117;  // HT_s
inline constexpr std::size_t kShellMoment = 124;           // |M_se| at the final offset
inline constexpr std::size_t kShellFactorF = 135;          // F_s
inline constexpr std::size_t kIndexOperating = 136;        // J at the final offset
inline constexpr std::size_t kIndexShell = 137;            // J_s at the final offset
inline constexpr std::size_t kIndexSeating = 138;          // J_g
inline constexpr std::size_t kRadialForce = 139;           // Hr = HD cot beta1
inline constexpr std::size_t kRadialMoment = 143;          // -Hr e
inline constexpr std::size_t kShellRadialForce = 147;      // Hrs = HD_s cot beta1
inline constexpr std::size_t kShellRadialMoment = 148;     // -Hrs e
inline constexpr std::size_t kSeatingMoment2 = 158;        // M_g2 = W_g hG
inline constexpr std::size_t kIndexSeating2 = 160;         // J_g2
inline constexpr std::size_t kThicknessSeating2 = 161;     // T_g2
inline constexpr std::size_t kReportedOffset = 173;        // e_r
// A formed cover: the ring flange's loose-bore HD, HT and moment under the shell-side pressure
// (with kShellEndForce, kShellBoreForce, kShellDifferenceForce, kShellMoment, kShellMomentBore
// and kShellMomentDifference, the ring flange's second-pressure values).
inline constexpr std::size_t kShellLooseBoreForce = 153;
inline constexpr std::size_t kShellLooseDifferenceForce = 154;
inline constexpr std::size_t kShellLooseMoment = 159;

}  // namespace durno::Calcwork::FloatingHeadDesign
