// JOBCTL, the job control record: 604 reals (2416 bytes), words counted from 1.
//
// The only place where a word number of this record is written: engine code and tests name
// the word. A word that holds different things for different components or configurations
// has one name for each meaning, with the number repeated.
//
// The job loading fills the standard labels and the standard material table from the standard
// data files and writes the record to FORT69; K_STSET reads it back and sets the rounding
// increments, standard dimensions and unit factors; the main sequence, the drivers and the
// calculation routines keep the run's current values in the rest.
#pragma once

#include <cstddef>

namespace durno::Jobctl {

inline constexpr std::size_t kWords = 604;  // length of the record in reals

// Rounding increments (words 1-5) and the run phase.
inline constexpr std::size_t kThicknessIncrement = 1;  // plate thickness rounding step: 1/16 in, or 1 mm
inline constexpr std::size_t kDimensionIncrement = 2;  // general dimension increment: 1/8 in, or 3 mm
inline constexpr std::size_t kSpareIncrement = 3;      // an increment slot K_STSET holds at 0
inline constexpr std::size_t kRunPhase = 4;            // 1 while K_STSET prepares the job, 2 in the run
inline constexpr std::size_t kFineIncrement = 5;       // fine increment: 1/32 in, or 1 mm

// The run's current state.
inline constexpr std::size_t kComponentNumber = 10;  // current component; -1 outside a component
inline constexpr std::size_t kUnitSystem = 11;       // copy of SETBLK's unit system: 1 US, 2 SI, 3 metric
inline constexpr std::size_t kStopFlag = 12;         // 1 ends the driver's pass after the current part

// Standard dimensions that K_STSET sets by unit system.
inline constexpr std::size_t kTwoInchDimension = 14;        // 2 in, or 50 mm
inline constexpr std::size_t kHalfInchDimension = 16;       // 1/2 in, or 10 mm
inline constexpr std::size_t kConfigCode = 17;              // copy of SETBLK's configuration code
inline constexpr std::size_t kSmallestBarWidth = 19;        // 3/16 in, or 5 mm
inline constexpr std::size_t kConstructionIncrement = 20;   // 1/4 in, or 6 mm
inline constexpr std::size_t kDefaultStartThickness = 21;   // 1/2 in, or 12 mm
inline constexpr std::size_t kLoadingMark = 22;             // set to 0 by the job loading before FORT69 is written

inline constexpr std::size_t kDesignCode = 24;   // DesignCode 1-3
inline constexpr std::size_t kTextSet = 28;      // text set (1 or 2) of the material texts
inline constexpr std::size_t kPageCounter = 29;  // report page counter (design code 3 headings)

// Factors from the units of the standard data (label word 1) to the job's units.
inline constexpr std::size_t kStandardFactorsFirst = 31;
inline constexpr std::size_t kStandardFactorsCount = 6;
inline constexpr std::size_t kStandardLengthFactor = 31;   // 25.4 (in to mm), 0.03937008 (mm to in) or 1
inline constexpr std::size_t kStandardMassFactor = 32;     // lb to kg (0.4535924), kg to lb (2.2046225) or 1
inline constexpr std::size_t kStandardDensityFactor = 33;  // lb/in3 to kg/mm3 (2.768e-5) or 1
inline constexpr std::size_t kSiMassFactor = 34;           // mass factor of SI and metric jobs
inline constexpr std::size_t kSiLengthFactor = 35;         // length factor of SI and metric jobs

inline constexpr std::size_t kShellElementEndLength = 38;  // length deducted twice from L for the shell element

inline constexpr std::size_t kNoteLineCount = 40;  // note lines the local-load routines wrote to FORT51
inline constexpr std::size_t kFirstPage = 41;      // first-page word: page letter A-Z of the heading

// Design pressures of the two sides, in the job's pressure unit.
inline constexpr std::size_t kDesignPressureShellSide = 70;
inline constexpr std::size_t kDesignPressureTubeSide = 71;
inline constexpr std::size_t kExternalPressureShellSide = 74;  // external (minimum) pressure, read as a magnitude
inline constexpr std::size_t kExternalPressureTubeSide = 75;   // external (minimum) pressure, read as a magnitude

inline constexpr std::size_t kPipeUnderToleranceOption = 91;  // 0 or less: pipe walls carry 12.5 % under-tolerance
inline constexpr std::size_t kShellRadiographyFlag = 92;      // radiography flag of component 1

// Unit system and factors from US customary units (words 95-100).
inline constexpr std::size_t kUnitFactorsFirst = 95;
inline constexpr std::size_t kUnitFactorsCount = 6;
inline constexpr std::size_t kFactorUnitSystem = 95;  // unit system of the factors below (1 US customary)
inline constexpr std::size_t kMassFactor = 96;        // kilograms per pound (0.4536) or 1
inline constexpr std::size_t kTemperatureFactor = 97; // Fahrenheit degrees per Celsius degree (1.8) or 1
inline constexpr std::size_t kStressFactor = 98;      // psi to N/mm2 (SI) or kgf/mm2 (metric), or 1
inline constexpr std::size_t kPressureFactor = 99;    // psi to N/mm2 (SI) or kgf/mm2 (metric), or 1
inline constexpr std::size_t kLengthFactor = 100;     // millimetres per inch (25.4) or 1 in US jobs

// The standard labels: label k of N_STDLAB in word 100 + k.
inline constexpr std::size_t kStandardLabelsFirst = 101;
inline constexpr std::size_t kStandardLabelsCount = 200;
// The part of the record from the standard labels to its end, as BOLTSER is handed it.
inline constexpr std::size_t kFromStandardLabelsCount = kWords - kStandardLabelsFirst + 1;
inline constexpr std::size_t kStandardLabelsUnitSystem = 101;   // unit system of the standard data
inline constexpr std::size_t kStandardLabelBoltLoad = 240;     // label 140: 2 for the flange bolt load W = Ab Sa
inline constexpr std::size_t kCurrencyCode = 102;               // CurrencyCode of prices
inline constexpr std::size_t kMachiningLabourRate = 134;        // labour rate of flange machining, per hour
inline constexpr std::size_t kMainShellRadiographyOption = 118; // 3: no radiography flag for a layout-1 shell
inline constexpr std::size_t kChartFailureMode = 235;              // external-pressure chart miss: 0 no value, 1 ask, 2 elastic
inline constexpr std::size_t kLongestSeamlessLength = 129;      // largest length of a seamless product
inline constexpr std::size_t kRigidityOptionDefault = 141;      // flange rigidity option: 1 evaluate only
inline constexpr std::size_t kDefaultHeadRatio = 164;           // D/2h of ellipsoidal heads
inline constexpr std::size_t kDefaultCrownPercent = 165;        // crown radius of torispherical heads, % of D
inline constexpr std::size_t kDefaultKnucklePercent = 166;      // knuckle radius of torispherical heads, % of D
inline constexpr std::size_t kDefaultBoltSeries = 167;          // bolt series when the job gives none
inline constexpr std::size_t kAlloyMinimumSchedule = 169;       // minimum-schedule option of alloy pipe
inline constexpr std::size_t kMinimumFormingAllowance = 172;    // least forming allowance (standard data's length)
inline constexpr std::size_t kFormingPercent = 173;             // forming allowance, % of the thickness
inline constexpr std::size_t kCarbonMinimumSchedule = 180;      // minimum-schedule option of carbon-steel pipe
inline constexpr std::size_t kDefaultRadiographyDesignation = 252;  // radiography designation of both sides
inline constexpr std::size_t kMetricTemaSizeOption = 260;       // 2: metric shells near a TEMA size take the next row
// Stress multipliers of the thick expansion joint (labels 118 and 119): the plate allowable is
// the multiplier times S when positive, else the stress-range limit.
inline constexpr std::size_t kThickJointMultiplierLow = 218;    // material groups up to 2
inline constexpr std::size_t kThickJointMultiplierHigh = 219;   // material groups above 2
// Shell expansion-joint limits of the fixed-tubesheet calculation (labels 136-138).
inline constexpr std::size_t kJointThicknessFactorLabel = 236;      // joint thickness limit / shell thickness
inline constexpr std::size_t kSmallShellDiameterFactorLabel = 237;  // joint diameter limit / shell OD below 24 in
inline constexpr std::size_t kJointDiameterFactorLabel = 238;       // joint diameter limit / shell OD

// The standard material table: 15 blocks of 20 values, one for each standard material group
// (column c of group g in word kStandardMaterialsFirst + 20 (c - 1) + g - 1).
inline constexpr std::size_t kStandardMaterialsFirst = 301;
inline constexpr std::size_t kStandardMaterialsCount = 300;
inline constexpr std::size_t kStandardMaterialGroups = 20;  // values in one block
// Columns of the table (column c is block c).
inline constexpr std::size_t kMaterialFirstBreakColumn = 3;   // first thickness breakpoint (standard data's length)
inline constexpr std::size_t kMaterialSecondBreakColumn = 4;  // second thickness breakpoint
inline constexpr std::size_t kMaterialUsIncrementColumn = 5;  // US plate increments, columns 5-7 (in)
inline constexpr std::size_t kMaterialSiIncrementColumn = 8;  // SI and metric plate increments, columns 8-10 (mm)
inline constexpr std::size_t kMaterialMinimumColumn = 11;     // least plate thickness (standard data's length)
inline constexpr std::size_t kMaterialHubCriterionColumn = 11;  // hub criterion code of the body flange hub cycles
inline constexpr std::size_t kMaterialTurningRateColumn = 1;   // turning rate (standard data's length per minute)
inline constexpr std::size_t kMaterialProductFormColumn = 2;   // product form of a flange's rough piece
inline constexpr std::size_t kMaterialPriceFactorColumn = 13;  // price multiplier of product form 4
inline constexpr std::size_t kMaterialDrillSpeed1Column = 14;  // cutting speed of the first drilling operation
inline constexpr std::size_t kMaterialDrillSpeed2Column = 15;  // cutting speed of the second drilling operation
// The word of column c (1-15) of standard material group g (1-20).
inline constexpr std::size_t standardMaterialWord(std::size_t column, std::size_t group) {
  return kStandardMaterialsFirst + kStandardMaterialGroups * (column - 1) + group - 1;
}

// Shop efficiencies of the standard operations data (N_STDOPR words 305 and 255).
inline constexpr std::size_t kTurningEfficiency = 601;
inline constexpr std::size_t kDrillingEfficiency = 602;

// Standard labels of the nozzle reinforcement (label k in word 100 + k).
inline constexpr std::size_t kLabelStandardPadThickness = 114;  // label 14, standard data's length
inline constexpr std::size_t kLabelPadThicknessRule = 152;      // label 52: 1 pad as thick as the shell
inline constexpr std::size_t kLabelNoShellArea = 178;           // label 78: 1 credits no area A1
inline constexpr std::size_t kLabelAreaPercent = 189;           // label 89: % added to every required area
inline constexpr std::size_t kLabelSketchAFamily = 190;         // label 90: 1 sketch "(a)" family for code 0
inline constexpr std::size_t kLabelWeldLegStep = 211;           // label 111: weld-leg rounding step
inline constexpr std::size_t kLabelWallCapFactor = 246;         // label 146: factor of the nozzle-wall cap
inline constexpr std::size_t kLabelPadEdgeRule = 247;           // label 147: pad-edge rule

// The UHX-13 tubesheet analysis (standard labels 133 and 134).
inline constexpr std::size_t kUhxThicknessLimitFactor = 233;  // times the TEMA thickness (0: 10)
inline constexpr std::size_t kUhxSpsFactor = 234;             // the SPS factor (0: 3)
// The nozzle report (standard label 156).
inline constexpr std::size_t kNozzleReportExemptExit = 256;  // 2: an exempt opening prints its exemption page alone

}  // namespace durno::Jobctl
