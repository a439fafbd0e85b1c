// The field tables of the tube, joint, shell and channel pages of the governing case, one a
// block, each entry one field of the value line in marker order. A fail mark that closes a
// block is added by the page itself (its text, or the blank code).
#pragma once

#include <array>

#include "uhx/uhx_layout.hpp"
#include "uhxreport/uhx_report_state.hpp"
#include "report/field_codes.hpp"

namespace durno::uhxreport::tables {

// K_MA0134, the tube stresses (the mark follows).
namespace ma0134 {
enum V : std::size_t { kPrinted };
}  // namespace ma0134
inline constexpr std::array<Field, 11> kMA0134 = {{
    value(ma0134::kPrinted, "E00L1100"), value(ma0134::kPrinted, "E00L1100"), value(ma0134::kPrinted, "E00L1100"),
    word(UhxCaseRecord::kTubeForceMin, "E00L8800"), word(UhxCaseRecord::kTubeForceMax, "E00L8800"),
    value(ma0134::kPrinted, "E00L1100"), word(UhxCaseRecord::kTubeStressMin, "E00A0200", kStress),
    word(UhxCaseRecord::kTubeStressMax, "E00A0200", kStress), value(ma0134::kPrinted, "E00L1100"),
    word(UhxCaseRecord::kLargerTubeStress, "E00A0200", kStress),
    word(UhxCaseRecord::kTubeAllowableApplied, "E00A0200", kStress),
}};

// K_MA0144, the tube-to-tubesheet joint load against the four allowable loads.
namespace ma0144 {
enum V : std::size_t { kPrinted, kL1, kL2, kL3, kL4, kSmallest };
}  // namespace ma0144
inline constexpr std::string_view kJointLoadUnit = unitCode<quantity::kForce>;
inline constexpr std::array<Field, 9> kMA0144 = {{
    value(ma0144::kPrinted, "E00L1100"), value(ma0144::kPrinted, "E00L1100"),
    word(UhxCaseRecord::kJointLoadCopy, "E00A0000", kJointLoadUnit), value(ma0144::kPrinted, "E00L1100"),
    value(ma0144::kL1, "E00A0000", kJointLoadUnit, Dash::kNotPositive),
    value(ma0144::kL2, "E00A0000", kJointLoadUnit, Dash::kNotPositive),
    value(ma0144::kL3, "E00A0000", kJointLoadUnit, Dash::kNotPositive), value(ma0144::kL4, "E00A0000", kJointLoadUnit),
    value(ma0144::kSmallest, "E00A0000", kJointLoadUnit),
}};

// K_MA0142, the tube buckling data.
namespace ma0142 {
enum V : std::size_t { kSpanFactor, kSpan, kBucklingLength };
}  // namespace ma0142
inline constexpr std::array<Field, 8> kMA0142 = {{
    value(ma0142::kSpanFactor, "E00L2200"), value(ma0142::kSpan, "E00A8200", kLength),
    value(ma0142::kBucklingLength, "E00A8200", kLength), word(UhxCaseRecord::kTubeGyrationRadius, "E00A8200", kLength),
    word(UhxCaseRecord::kSlendernessFt, "E00L8800"), word(UhxCaseRecord::kTubeCt, "E00L8800"),
    word(UhxCaseRecord::kTubeFactor267, "E00L8800"),
    word(UhxCaseRecord::kBucklingSafetyFactor, "E00L8800", {}, Dash::kNotPositive),
}};

// K_MA0143, the tube buckling check (the mark follows).
namespace ma0143 {
enum V : std::size_t { kPrinted, kMagnitude, kLarger };
}  // namespace ma0143
inline constexpr std::array<Field, 7> kMA0143 = {{
    value(ma0143::kPrinted, "E00L1100"),
    word(UhxCaseRecord::kBucklingLongTube, "E00A0200", kStress, Dash::kZero),
    word(UhxCaseRecord::kBucklingShortTube, "E00A0200", kStress, Dash::kZero), value(ma0143::kPrinted, "E00L1100"),
    word(UhxCaseRecord::kSmallerTubeStress, "E00A0200", kStress), value(ma0143::kMagnitude, "E00A0200", kStress),
    value(ma0143::kLarger, "E00A0200", kStress),
}};

// K_MB0141, the reduced shell diameter.
inline constexpr std::array<Field, 2> kMB0141 = {{
    word(UhxCaseRecord::kType96Percentage, "E00L2200"), word(UhxCaseRecord::kType96Diameter, "E00A8200", kLength),
}};

// K_AC0145, the membrane stresses of the parts of the three-part shell element.
inline constexpr std::array<Field, 4> kAC0145 = {{
    word(UhxCaseRecord::kElementEndMembrane, "E00A0200", kStress),
    word(UhxCaseRecord::kElementConeSmallMembrane, "E00A0200", kStress),
    word(UhxCaseRecord::kElementConeLargeMembrane, "E00A0200", kStress),
    word(UhxCaseRecord::kElementMiddleMembrane, "E00A0200", kStress),
}};

// The shell pages without a reduced diameter: its field (the third) is one blank.
template <std::size_t N>
constexpr std::array<Field, N> withoutReducedDiameter(std::array<Field, N> fields) {
  fields[2] = blank();
  return fields;
}

// K_MA0033, the shell membrane stress (fields 2-3 the reduced-diameter pair; the mark follows).
namespace ma0033 {
enum T : std::size_t { kCaption };
enum V : std::size_t { kDiameter, kFactor, kMagnitude, kAwayMagnitude, kAwayAllowable };
}  // namespace ma0033
inline constexpr std::array<Field, 8> kMA0033 = {{
    word(UhxCaseRecord::kShellMembrane, "E00A0200", kStress), text(ma0033::kCaption, "W00L22", Dash::kBlankFill),
    value(ma0033::kDiameter, "E00A8200", kLength), value(ma0033::kFactor, "E00L3300"),
    value(ma0033::kMagnitude, "E00A0200", kStress), word(UhxCaseRecord::kAwayAllowable, "E00A0200", kStress),
    value(ma0033::kAwayMagnitude, "E00A0200", kStress, Dash::kFlag),
    value(ma0033::kAwayAllowable, "E00A0200", kStress, Dash::kFlag),
}};
inline constexpr std::array<Field, 8> kMA0033Plain = withoutReducedDiameter(kMA0033);

// K_MA0150, the shell stresses (the mark follows).
namespace ma0150 {
enum T : std::size_t { kCaption, kPressTerm, kAllowText };
enum V : std::size_t { kDiameter, kAllow };
}  // namespace ma0150
inline constexpr std::array<Field, 9> kMA0150 = {{
    word(UhxCaseRecord::kShellMembrane, "E00A0200", kStress), text(ma0150::kCaption, "W00L22", Dash::kBlankFill),
    value(ma0150::kDiameter, "E00A8200", kLength), text(ma0150::kPressTerm, "W00L56"),
    word(UhxCaseRecord::kShellBending, "E00A0200", kStress), word(UhxCaseRecord::kShellStress, "E00A0200", kStress),
    text(ma0150::kAllowText, "W00L14"), word(UhxCaseRecord::kShellStress, "E00A0200", kStress),
    value(ma0150::kAllow, "E00A0200", kStress),
}};
inline constexpr std::array<Field, 9> kMA0150Plain = withoutReducedDiameter(kMA0150);

// K_MA0157, the five coefficients of a type-25 channel.
inline constexpr std::array<Field, 5> kMA0157 = {{
    value(0, "E00L4400"), value(1, "E00L4400"), value(2, "E00L4400"), value(3, "E00L4400"), value(4, "E00L4400"),
}};

// K_MA0041 / K_MA0161 / K_MA0158 / K_MA0162, the channel stresses (the mark follows).
namespace channel {
enum T : std::size_t { kAllowText };
enum V : std::size_t { kAllow };
}  // namespace channel
inline constexpr std::array<Field, 6> kChannelStresses = {{
    word(UhxCaseRecord::kChannelMembrane, "E00A0200", kStress), word(UhxCaseRecord::kChannelBending, "E00A0200", kStress),
    word(UhxCaseRecord::kChannelStress, "E00A0200", kStress), text(channel::kAllowText, "W00L14"),
    word(UhxCaseRecord::kChannelStress, "E00A0200", kStress), value(channel::kAllow, "E00A0200", kStress),
}};

// K_MB0143, the tubesheet deflection.
namespace mb0143 {
enum T : std::size_t { kLetter };
}  // namespace mb0143
inline constexpr std::array<Field, 13> kMB0143 = {{
    text(mb0143::kLetter, "W00L01"), word(UhxCaseRecord::kGoverningCase, "E00L0000"),
    word(UhxCaseRecord::kQ3, "E00L8800"), word(UhxCaseRecord::kEffectivePressure, "E00A2300", kPressure),
    word(UhxCaseRecord::kXa, "F00L3300"), word(UhxCaseRecord::kTubeForceMin, "E00L8800"),
    word(UhxCaseRecord::kTubeForceMax, "E00L8800"), word(UhxCaseRecord::kTubeStiffnessTerm, "E00L0000"),
    word(UhxCaseRecord::kZwRho, "E00L4400"), word(UhxCaseRecord::kZdRho, "E00L4400"),
    word(UhxCaseRecord::kDisplacementAtMin, "E00A4400", kLength),
    word(UhxCaseRecord::kDisplacementAtMax, "E00A4400", kLength),
    word(UhxCaseRecord::kDisplacementLarger, "E00A4400", kLength),
}};

}  // namespace durno::uhxreport::tables
