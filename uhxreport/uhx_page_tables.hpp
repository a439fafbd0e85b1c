// The field tables of the UHX report pages of the governing case, one a block, each entry one
// field of the block's value line in marker order. Indexes of the page's own values (V) and
// texts (T) are named beside each table.
#pragma once

#include <array>

#include "uhx/uhx_layout.hpp"
#include "uhxreport/uhx_report_state.hpp"
#include "report/field_codes.hpp"

namespace durno::uhxreport::tables {

namespace W = UhxCaseRecord;

// K_MB0048, materials and temperatures of the case.
namespace mb0048 {
// The texts are numbered in the order their entries stand in kMB0048, so the caller's span must be
// built in this order. An index past its end reads as an empty text, with no error.
enum T : std::size_t { kTitle, kLetter, kTubesheetMat, kNote, kShellMat, kTubeMat, kChannelMat };
// Index 0 is the case number, so the four temperatures start at 1. A value missing from the
// caller's span counts as 0.
enum V : std::size_t { kCase, kTubesheetTemp, kShellTemp, kTubeTemp, kChannelTemp };
}  // namespace mb0048
// Fields reach the line by position alone, so dropping or moving an entry puts later fields at the
// wrong markers. word() entries read the record as it stands when the page is written. scaled()
// entries print the word times a million: an expansion of 6.5e-6 appears as 6.5. Only the note has
// a rule, so a blank note becomes a blank field while a zero stress still prints as a number.
inline constexpr std::array<Field, 34> kMB0048 = {{
    text(mb0048::kTitle, "W00L24"), text(mb0048::kLetter, "W00L01"), value(mb0048::kCase, "E00L0000"),
    text(mb0048::kTubesheetMat, "W00L60"), value(mb0048::kTubesheetTemp, "E00A1100", kTemperature),
    word(W::kTubesheetFaceTemperature, "E00A1100", kTemperature), word(W::kTubesheetAllowable, "E00A0200", kStress),
    scaled(W::kTubesheetExpansion, "E00L8800"), word(W::kTubesheetModulus, "E00A0000", kStress),
    scaled(W::kAlphaPrime, "E00L8800"), word(W::kTubesheetPoisson, "E00L2200"),
    text(mb0048::kNote, "W00L46", Dash::kBlankFill),
    text(mb0048::kShellMat, "W00L60"), value(mb0048::kShellTemp, "E00A1100", kTemperature),
    word(W::kShellJunctionTemperature, "E00A1100", kTemperature), word(W::kShellMaterialAllowable, "E00A0200", kStress),
    scaled(W::kShellExpansionAtJunction, "E00L8800"), word(W::kShellMaterialModulus, "E00A0000", kStress),
    word(W::kShellMetalTemperature, "E00A1100", kTemperature), word(W::kShellPoisson, "E00L2200"),
    scaled(W::kShellExpansion, "E00L8800"),
    text(mb0048::kTubeMat, "W00L60"), value(mb0048::kTubeTemp, "E00A1100", kTemperature),
    word(W::kTubeMetalTemperature, "E00A1100", kTemperature), word(W::kTubeAllowable, "E00A0200", kStress),
    word(W::kTubeAllowableAtDesign, "E00A0200", kStress), word(W::kTubeModulusCase, "E00A0000", kStress),
    word(W::kTubeModulusAtDesign, "E00A0000", kStress), word(W::kTubePoisson, "E00L2200"),
    scaled(W::kTubeExpansion, "E00L8800"), word(W::kTubeYield, "E00A0200", kStress),
    text(mb0048::kChannelMat, "W00L60"), value(mb0048::kChannelTemp, "E00A1100", kTemperature),
    word(W::kChannelJunctionTemperature, "E00A1100", kTemperature),
}};

// K_MB0103, the cladding.
namespace mb0103 {
// Texts are counted apart from numbers: kCredit is text 2 although it is the ninth entry of the
// line.
enum T : std::size_t { kTubesheetMat, kCladMat, kCredit };
// Numbered in line order, so kColumn25 comes last. The caller's array must follow this order, not
// that of the numbers in the names.
enum V : std::size_t { kColumn26, kThickness, kRatio, kColumn27, kColumn25 };
}  // namespace mb0103
inline constexpr std::array<Field, 10> kMB0103 = {{
    text(mb0103::kTubesheetMat, "W00L60"), text(mb0103::kCladMat, "W00L60"),
    word(W::kTubesheetAllowable, "E00A0200", kStress), value(mb0103::kColumn26, "E00A8200", kLength),
    word(W::kTubesheetPartAllowable, "E00A0200", kStress), value(mb0103::kThickness, "E00A8200", kLength),
    value(mb0103::kRatio, "E00L4400"), value(mb0103::kColumn27, "E00A8200", kLength),
    text(mb0103::kCredit, "W00L03"), value(mb0103::kColumn25, "E00A8200", kLength),
}};

// K_MB0053 (single pass) and K_MB0049 (both passes): channel and shell band.
namespace band {
enum T : std::size_t { kBandMat };
}  // namespace band
// On a text, kNotPositive tests for blanks, so an empty band material prints "-", as does a band
// allowable of 0 or less. The two band expansions have no rule and print as numbers even then.
inline constexpr std::array<Field, 8> kMB0053 = {{
    word(W::kChannelAllowable, "E00A1100", kStress), scaled(W::kAlphaPrimeChannel, "E00L8800"),
    word(W::kChannelModulus, "E00A0000", kStress), word(W::kChannelPoisson, "E00L2200"),
    text(band::kBandMat, "W00L60", Dash::kNotPositive), word(W::kBandAllowable, "E00A1100", kStress, Dash::kNotPositive),
    scaled(W::kBandExpansionAtJunction, "E00L8800"), scaled(W::kBandExpansion, "E00L8800"),
}};
// The same fields in the same order as kMB0053; only the number codes of the two allowables
// differ. Both tables take the band material from band::kBandMat.
inline constexpr std::array<Field, 8> kMB0049 = {{
    word(W::kChannelAllowable, "E00A0200", kStress), scaled(W::kAlphaPrimeChannel, "E00L8800"),
    word(W::kChannelModulus, "E00A0000", kStress), word(W::kChannelPoisson, "E00L2200"),
    text(band::kBandMat, "W00L60", Dash::kNotPositive), word(W::kBandAllowable, "E00A0200", kStress, Dash::kNotPositive),
    scaled(W::kBandExpansionAtJunction, "E00L8800"), scaled(W::kBandExpansion, "E00L8800"),
}};

// K_MB0153, the two materials of the three-part shell element (middle cylinder, then cones).
namespace mb0153 {
enum T : std::size_t { kMiddleMat, kConeMat };
// kShellTemp serves both materials. The four properties after it come once for the middle cylinder
// (1-4) and once for the cones (5-8).
enum V : std::size_t { kShellTemp, kMiddleStress, kMiddleExpansion, kMiddleModulus, kMiddlePoisson,
                       kConeStress, kConeExpansion, kConeModulus, kConePoisson };
}  // namespace mb0153
// Two halves of seven fields each, and both read kShellTemp and the shell metal temperature. The
// expansions are value() entries, which the writer does not multiply by a million as it does
// scaled() words, so the caller must pass them in the size to be printed, such as 6.5 and not
// 6.5e-6.
inline constexpr std::array<Field, 14> kMB0153 = {{
    text(mb0153::kMiddleMat, "W00L60"), value(mb0153::kShellTemp, "E00A1100", kTemperature),
    word(W::kShellMetalTemperature, "E00A1100", kTemperature), value(mb0153::kMiddleStress, "E00A0200", kStress),
    value(mb0153::kMiddleExpansion, "E00L8800"), value(mb0153::kMiddleModulus, "E00A0000", kStress),
    value(mb0153::kMiddlePoisson, "E00L2200"),
    text(mb0153::kConeMat, "W00L60"), value(mb0153::kShellTemp, "E00A1100", kTemperature),
    word(W::kShellMetalTemperature, "E00A1100", kTemperature), value(mb0153::kConeStress, "E00A0200", kStress),
    value(mb0153::kConeExpansion, "E00L8800"), value(mb0153::kConeModulus, "E00A0000", kStress),
    value(mb0153::kConePoisson, "E00L2200"),
}};

// K_MB0105 (single pass) and K_MB0104 (both passes): the geometry.
namespace geometry {
enum T : std::size_t { kCaption };
// Both geometry tables read kEntered, but only kMB0104 reads kDiameterA, so a page using kMB0105
// may leave index 1 out.
enum V : std::size_t { kEntered, kDiameterA };
}  // namespace geometry
inline constexpr std::array<Field, 14> kMB0105 = {{
    word(W::kThickness, "E00A8200", kLength), value(geometry::kEntered, "E00A8200", kLength, Dash::kNotPositive),
    word(W::kShellAllowance, "E00A8200", kLength), word(W::kChannelAllowance, "E00A8200", kLength),
    word(W::kShellSideAllowance, "E00A8200", kLength), word(W::kTubeSideAllowance, "E00A8200", kLength),
    text(geometry::kCaption, "W00L70"), word(W::kShellDiameter, "E00A8200", kLength),
    word(W::kChannelDiameter, "E00A8200", kLength), word(W::kShellAwayThickness, "E00A8200", kLength),
    word(W::kChannelThickness, "E00A8200", kLength), word(W::kBandThickness, "E00A8200", kLength),
    word(W::kTubesheetDiameter, "E00A8200", kLength), word(W::kBoltCircle, "E00A8200", kLength, Dash::kNotPositive),
}};
// The first six entries are those of kMB0105; the figures by pass then come from record words of
// their own. The blank() entry holds the 21st place: without it the caption, kDiameterA and the
// bolt circle would each move up one marker.
inline constexpr std::array<Field, 24> kMB0104 = {{
    word(W::kThickness, "E00A8200", kLength), value(geometry::kEntered, "E00A8200", kLength, Dash::kNotPositive),
    word(W::kShellAllowance, "E00A8200", kLength), word(W::kChannelAllowance, "E00A8200", kLength),
    word(W::kShellSideAllowance, "E00A8200", kLength), word(W::kTubeSideAllowance, "E00A8200", kLength),
    word(W::kShellDiameterPass, "E00A8200", kLength), word(W::kArgument1Echo, "E00A8200", kLength),
    word(W::kChannelDiameterPass, "E00A8200", kLength), word(W::kArgument4Echo, "E00A8200", kLength),
    word(W::kArgument2Echo, "E00A8200", kLength), word(W::kShellThicknessNew, "E00A8200", kLength),
    word(W::kBandThicknessNet, "E00A8200", kLength), word(W::kBandThicknessEntered, "E00A8200", kLength),
    word(W::kArgument5Echo, "E00A8200", kLength), word(W::kChannelThicknessNew, "E00A8200", kLength),
    word(W::kRequiredPass1, "E00A8200", kLength), word(W::kRequiredPass2, "E00A8200", kLength),
    word(W::kAdoptedPass1, "E00A8200", kLength), word(W::kAdoptedPass2, "E00A8200", kLength),
    blank(), text(geometry::kCaption, "W00L70"), value(geometry::kDiameterA, "E00A8200", kLength),
    word(W::kBoltCircle, "E00A8200", kLength, Dash::kNotPositive),
}};
// The tubesheet diameter is an entry of kMB0105 but not of kMB0104; this table prints it as a line
// of its own.
inline constexpr std::array<Field, 1> kMB0154 = {{word(W::kTubesheetDiameter, "E00A8200", kLength)}};

// K_MB0152, the three-part shell element by pass.
namespace mb0152 {
// This is marker order, not sorted order: kDa21 and kDa22 come before kDa11 and kDa12, and kLc
// before kLb and kLa. An array filled in sorted order would compile and print the wrong figures.
enum V : std::size_t { kDb1, kDb2, kDa21, kDa22, kDa11, kDa12, kTb1, kTb2, kTa1, kTa2, kLc, kLb, kLa, kAngle };
}  // namespace mb0152
// Entry n reads value n throughout, so enum and table must change together. Nothing comes from the
// record; a caller's span that is too short prints zeros at the end of the line.
inline constexpr std::array<Field, 14> kMB0152 = {{
    value(mb0152::kDb1, "E00A8100", kLength), value(mb0152::kDb2, "E00A8100", kLength),
    value(mb0152::kDa21, "E00A8100", kLength), value(mb0152::kDa22, "E00A8100", kLength),
    value(mb0152::kDa11, "E00A8100", kLength), value(mb0152::kDa12, "E00A8100", kLength),
    value(mb0152::kTb1, "E00A8100", kLength), value(mb0152::kTb2, "E00A8100", kLength),
    value(mb0152::kTa1, "E00A8100", kLength), value(mb0152::kTa2, "E00A8100", kLength),
    value(mb0152::kLc, "E00A8100", kLength), value(mb0152::kLb, "E00A8100", kLength),
    value(mb0152::kLa, "E00A8100", kLength), value(mb0152::kAngle, "E00L1100"),
}};

// K_MB0050, dimensions and pressures.
namespace mb0050 {
// kProjection prints without a unit while kProjectionB and kProjectionC are lengths, so they
// cannot trade places. The pressures come in pairs, shell before tube.
enum V : std::size_t { kTubeAllowanceItem, kProjection, kProjectionB, kProjectionC, kShellDesign, kTubeDesign,
                       kShellCase, kTubeCase };
}  // namespace mb0050
// The dash rules differ by what a number can mean. The minimum pressures use kZero, so a vacuum of
// -15 still prints and only 0 becomes "-"; kNotPositive would hide the vacuum. The joint spring
// rate uses kHuge and prints "-" from 1e20 upward. The gasket and joint diameters, kG1 and the
// tube allowance use kNotPositive, so 0 or less gives "-".
inline constexpr std::array<Field, 32> kMB0050 = {{
    word(W::kShellGasketDiameter, "E00A8200", kLength, Dash::kNotPositive),
    word(W::kChannelGasketEcho, "E00A8200", kLength, Dash::kNotPositive),
    word(W::kChannelGasketDiameter, "E00A8200", kLength, Dash::kNotPositive),
    word(W::kG1, "E00A8200", kLength, Dash::kNotPositive),
    word(W::kTubeCount, "E00L0000"), word(W::kBoltLoad, "E00A00000", kForce),
    word(W::kGrooveDepth, "E00A8200", kLength), word(W::kGrooveDepthUsed, "E00A8200", kLength),
    word(W::kTubeDiameter, "E00A8200", kLength), word(W::kTubeWall, "E00A8200", kLength),
    word(W::kTubePitch, "E00A8200", kLength), word(W::kLaneWidth, "E00A8200", kLength),
    word(W::kTubeEndLength, "E00A8200", kLength),
    value(mb0050::kTubeAllowanceItem, "E00A8200", kLength, Dash::kNotPositive),
    word(W::kTubeLengthCopy, "E00A8200", kLength), word(W::kTubeLengthBetween, "E00A8200", kLength),
    word(W::kExpandedLength, "E00A8200", kLength), word(W::kExpansionRatio, "E00L4400"),
    value(mb0050::kProjection, "E00L2200"), value(mb0050::kProjectionB, "E00A8200", kLength),
    word(W::kOuterTubeRadius, "E00A8200", kLength), value(mb0050::kProjectionC, "E00A8200", kLength),
    word(W::kShellRadius, "E00A8200", kLength), word(W::kChannelRadius, "E00A8200", kLength),
    word(W::kJointSpringRate, "E00A0000", kStiffness, Dash::kHuge),
    word(W::kJointDiameter, "E00A8200", kLength, Dash::kNotPositive),
    value(mb0050::kShellDesign, "E00A13000", kPressure), value(mb0050::kTubeDesign, "E00A13000", kPressure),
    word(W::kShellMinimumPressure, "E00A13000", kPressure, Dash::kZero),
    word(W::kTubeMinimumPressure, "E00A13000", kPressure, Dash::kZero),
    value(mb0050::kShellCase, "E00A13000", kPressure), value(mb0050::kTubeCase, "E00A13000", kPressure),
}};

// K_MB0145, the tube-to-tubesheet attachment sketch and its dimensions.
namespace mb0145 {
enum T : std::size_t { kSketch };
enum V : std::size_t { kWeldA, kWeldB, kWeldC, kLeg };
}  // namespace mb0145
// No entry has a dash rule, so a weld size of 0 prints as a zero length with its unit.
inline constexpr std::array<Field, 5> kMB0145 = {{
    text(mb0145::kSketch, "C00L04"), value(mb0145::kWeldA, "E00A8200", kLength),
    value(mb0145::kWeldB, "E00A8200", kLength), value(mb0145::kWeldC, "E00A8200", kLength),
    value(mb0145::kLeg, "E00A8200", kLength),
}};

// K_MA0156, the alternative values of a type-25 channel.
namespace ma0156 {
// The line takes A, C, B, D. A caller that fills its array alphabetically would swap the second
// and third fields.
enum V : std::size_t { kA, kC, kB, kD };
}  // namespace ma0156
inline constexpr std::array<Field, 4> kMA0156 = {{
    value(ma0156::kA, "E00L2200"), value(ma0156::kC, "E00A8200", kLength), value(ma0156::kB, "E00A8200", kLength),
    value(ma0156::kD, "E00A8200", kLength),
}};

// K_MA0152, applicability of the three-part shell element.
namespace ma0152 {
enum T : std::size_t { kVerdict, kUse };
// Index names repeat between blocks with other numbers: kAngle is 0 here and 13 in mb0152, so the
// namespace prefix matters.
enum V : std::size_t { kAngle, kRatio, kLargeEnd, kLimit };
}  // namespace ma0152
inline constexpr std::array<Field, 6> kMA0152 = {{
    value(ma0152::kAngle, "E00L8800"), value(ma0152::kRatio, "E00L8800"),
    value(ma0152::kLargeEnd, "E00A8100", kLength), value(ma0152::kLimit, "E00A8100", kLength),
    text(ma0152::kVerdict, "W00L45"), text(ma0152::kUse, "W00L15"),
}};

// K_MA0008, UHX-13 steps 1 and 2.
namespace ma0008 {
enum T : std::size_t { kHgPrime };
}  // namespace ma0008
// The lane area stands twice, calculated and then entered, each from its own record word. The
// caller supplies only the kHgPrime text, so its values may stay empty.
inline constexpr std::array<Field, 14> kMA0008 = {{
    word(W::kOuterTubeLimit, "E00A8200", kLength), word(W::kLigamentEfficiency, "E00L4400"),
    word(W::kEffectiveHoleDiameter, "E00A8200", kLength), word(W::kLaneAreaCalculated, "E00A2200", kArea),
    word(W::kLaneAreaEntered, "E00A2200", kArea), word(W::kEffectivePitch, "E00A8200", kLength),
    word(W::kEffectiveEfficiency, "E00L4400"), text(ma0008::kHgPrime, "W00L18"),
    word(W::kGrooveDepthUsed, "E00A8200", kLength), word(W::kTubedRadius, "E00A8200", kLength),
    word(W::kShellRadiusRatio, "E00L8800"), word(W::kChannelRadiusRatio, "E00L8800"),
    word(W::kShellTubeRatio, "E00L8800"), word(W::kTubeRatio, "E00L8800"),
}};

// K_TE0010, axial rigidities of the three-part shell element.
namespace te0010 {
// The fifth field of kTE0010 is a record word, so it has no index here.
enum V : std::size_t { kKa, kKb, kKc, kK };
}  // namespace te0010
inline constexpr std::array<Field, 5> kTE0010 = {{
    value(te0010::kKa, "E00A0100", kStiffness), value(te0010::kKb, "E00A0100", kStiffness),
    value(te0010::kKc, "E00A0100", kStiffness), value(te0010::kK, "E00A0100", kStiffness),
    // Ks,t = Ks/(Nt Kt) is a ratio: printed without a unit, as on the shell-coefficient page.
    word(W::kStiffnessRatio, "E00L4400"),
}};

// K_MA0016, shell coefficients; K_MA0154 / K_MA0155, channel coefficients.
namespace coeff {
enum T : std::size_t { kDelta };
}  // namespace coeff
// The shell stiffness has the only kFlag rule among these tables: it prints "-" when the page sets
// its flag, whatever number is stored, while the band stiffness goes by its own value. The closing
// delta makes two fields from one entry, the number and then a unit text chosen by the unit
// system.
inline constexpr std::array<Field, 10> kMA0016 = {{
    word(W::kShellAxialStiffness, "E00A0100", kStiffness, Dash::kFlag),
    word(W::kBandShellStiffness, "E00A0100", kStiffness, Dash::kNotPositive),
    word(W::kTubeStiffness, "E00A0100", kStiffness), word(W::kStiffnessRatio, "E00L44000"),
    word(W::kJointRatio, "E00L8800"), word(W::kShellBeta, "E00A4400", unitCode<quantity::kPerLength>),
    word(W::kShellEdgeK, "E00A0000", unitCode<quantity::kForce>), word(W::kShellLambda, "E00A0000", kPressure),
    text(coeff::kDelta, "W00L26"), word(W::kShellDelta, "E00A7700", kFlexibility),
}};
// The closing delta again adds a unit text, so five entries give six fields.
inline constexpr std::array<Field, 5> kMA0154 = {{
    word(W::kChannelBeta, "E00A4400", unitCode<quantity::kPerLength>), word(W::kChannelEdgeK, "E00A0000", unitCode<quantity::kForce>),
    word(W::kChannelLambda, "E00A0000", kPressure), text(coeff::kDelta, "W00L26"),
    word(W::kChannelDelta, "E00A7700", kFlexibility),
}};
// The fields of kMA0154 without the formula text, so the caller passes neither texts nor values.
inline constexpr std::array<Field, 4> kMA0155 = {{
    word(W::kChannelBeta, "E00A4400", unitCode<quantity::kPerLength>), word(W::kChannelEdgeK, "E00A0000", unitCode<quantity::kForce>),
    word(W::kChannelLambda, "E00A0000", kPressure), word(W::kChannelDelta, "E00A7700", kFlexibility),
}};

// K_MA0020, effective elastic constants and plate factors.
namespace ma0020 {
enum T : std::size_t { kPattern };
}  // namespace ma0020
// The effective efficiency is the same record word as in kMA0008, printed here with another number
// code.
inline constexpr std::array<Field, 10> kMA0020 = {{
    text(ma0020::kPattern, "W00L24"), word(W::kThickness, "E00A8200", kLength),
    word(W::kEffectiveModulusRatio, "E00L8800"), word(W::kEffectivePoisson, "E00L8800"),
    word(W::kThicknessOverPitch, "E00L8800"), word(W::kEffectiveEfficiency, "E00L8200"),
    word(W::kEffectiveModulus, "E00A0000", kStress), word(W::kXa, "F00L3300"), word(W::kDiameterRatio, "F00L3300"),
    word(W::kCoefficientF, "F00L3300"),
}};

// K_MA0021, the Kelvin-function terms.
inline constexpr std::array<Field, 12> kMA0021 = {{
    word(W::kPsi1, "E00L8800"), word(W::kPsi2, "E00L8800"), word(W::kZa, "E00L8800"), word(W::kZd, "E00L8800"),
    word(W::kZv, "E00L8800"), word(W::kZw, "E00L8800"), word(W::kZm, "E00L8800"), word(W::kPhi, "E00L8800"),
    word(W::kQ1, "E00L8800"), word(W::kQZ1, "E00L8800"), word(W::kQZ2, "E00L8800"), word(W::kCoefficientU, "E00L8800"),
}};

// K_MA0026, differential expansion and shell terms.
namespace ma0026 {
enum T : std::size_t { kGammaA, kGammaB };
// An index that shares its name with the length unit. In the table below, ma0026::kLength is the
// index and the plain kLength at the end of the same entry is the unit.
enum V : std::size_t { kLength };
}  // namespace ma0026
inline constexpr std::array<Field, 5> kMA0026 = {{
    text(ma0026::kGammaA, "W00L41"), value(ma0026::kLength, "E00A8200", kLength), text(ma0026::kGammaB, "W00L46"),
    word(W::kOmegaS, "F00A2200", kArea), word(W::kOmegaStarS, "F00A2200", kArea),
}};

// K_MA0159 / K_MA0160, channel terms and gamma b.
namespace ma0159 {
enum T : std::size_t { kGammaB };
// Read only by kMA0160; a page using kMA0159 may leave its values empty.
enum V : std::size_t { kAllowance };
}  // namespace ma0159
inline constexpr std::array<Field, 4> kMA0159 = {{
    word(W::kOmegaC, "F00A2200", kArea), word(W::kOmegaStarC, "F00A2200", kArea), text(ma0159::kGammaB, "W00L14"),
    word(W::kGammaB, "F00L8800"),
}};
// The fields of kMA0159 with one more number in front, so each shared field sits one marker later
// and the two tables cannot stand in for each other.
inline constexpr std::array<Field, 5> kMA0160 = {{
    value(ma0159::kAllowance, "E00L7700"), word(W::kOmegaC, "F00A2200", kArea),
    word(W::kOmegaStarC, "F00A2200", kArea), text(ma0159::kGammaB, "W00L14"), word(W::kGammaB, "F00L8800"),
}};

// K_MA0027, rim temperatures and the pressure terms of the radial-expansion formulation.
namespace ma0027 {
enum T : std::size_t { kRimText };
}  // namespace ma0027
// Only the rim text comes from the caller; the three temperatures and three pressure terms are
// record words. None has a dash rule, so a zero term prints as a number.
inline constexpr std::array<Field, 7> kMA0027 = {{
    text(ma0027::kRimText, "W00L24"), word(W::kTemperatureStar, "E00A1100", kTemperature),
    word(W::kShellTemperatureStar, "E00A1100", kTemperature),
    word(W::kChannelTemperatureStar, "E00A1100", kTemperature),
    word(W::kPressureStarShell, "E00A2300", kPressure), word(W::kPressureStarChannel, "E00A2300", kPressure),
    word(W::kRadialTerm, "E00A2300", kPressure),
}};

}  // namespace durno::uhxreport::tables
