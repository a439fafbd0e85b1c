// The field tables of the effective pressure, bending and shear pages of the governing case
// (the rigidity page of the three-part shell element, Pe, Q2 and Q3, the bending stress and
// the shear stress), one a block, each entry one field of the value line in marker order.
#pragma once

#include <array>

#include "uhx/uhx_layout.hpp"
#include "uhxreport/uhx_report_state.hpp"

namespace durno::uhxreport::tables {

// K_TE0011, rigidity terms of the three-part shell element (UHXELEM words 33-36). The
// coefficient closes the line, so it is a number alone: a joined ("A") value with no unit
// after it would run into the end of the line and be lost.
namespace te0011 {
enum V : std::size_t { kD1, kD2, kDifference, kCoefficient };
}  // namespace te0011
inline constexpr std::array<Field, 4> kTE0011 = {{
    value(te0011::kD1, "E00A2300", kArea), value(te0011::kD2, "E00A2300", kArea),
    value(te0011::kDifference, "E00A2300", kLength), value(te0011::kCoefficient, "E00L4400"),
}};

// K_MA0029, the effective pressure Pe and its terms.
namespace ma0029 {
enum T : std::size_t { kLetter, kFormula };
}  // namespace ma0029
inline constexpr std::array<Field, 9> kMA0029 = {{
    text(ma0029::kLetter, "W00L01"), word(UhxCaseRecord::kGoverningCase, "E00L0000"),
    word(UhxCaseRecord::kPsPrime, "E00A2300", kPressure), word(UhxCaseRecord::kPtPrime, "E00A2300", kPressure),
    word(UhxCaseRecord::kPGamma, "E00A2300", kPressure), word(UhxCaseRecord::kPW, "E00A2300", kPressure),
    word(UhxCaseRecord::kPrim, "E00A2300", kPressure), text(ma0029::kFormula, "W00L40"),
    word(UhxCaseRecord::kEffectivePressure, "E00A2300", kPressure),
}};

// K_MA0030, the moment terms Q2 and Q3 and the radial search.
namespace ma0030 {
enum V : std::size_t { kPoints };
}  // namespace ma0030
inline constexpr std::array<Field, 4> kMA0030 = {{
    word(UhxCaseRecord::kQ2, "E00L8800"), word(UhxCaseRecord::kQ3, "E00L8800"), value(ma0030::kPoints, "E00L0000"),
    word(UhxCaseRecord::kFmRadius, "E00L3300"),
}};

// K_MA0031, the tubesheet bending stress and the data of the shear check.
namespace ma0031 {
enum T : std::size_t { kFail, kAllowText };
enum V : std::size_t { kSigmaMagnitude, kLayoutArea, kLayoutPerimeter, kLayoutDiameter, kPeMagnitude,
                       kShearDiameter };
}  // namespace ma0031
inline constexpr std::array<Field, 16> kMA0031 = {{
    word(UhxCaseRecord::kFmSigned, "E00L8800"), word(UhxCaseRecord::kFm, "E00L8800"),
    word(UhxCaseRecord::kBendingStress, "E00A0200", kStress), text(ma0031::kFail, "W00L79", Dash::kBlankFill),
    text(ma0031::kAllowText, "W00L14"), value(ma0031::kSigmaMagnitude, "E00A0200", kStress),
    word(UhxCaseRecord::kBendingAllowable, "E00A0200", kStress), value(ma0031::kLayoutArea, "E00A2200", kArea),
    value(ma0031::kLayoutPerimeter, "E00A8200", kLength), value(ma0031::kLayoutDiameter, "E00A8200", kLength),
    value(ma0031::kPeMagnitude, "E00L2300"), word(UhxCaseRecord::kOuterTubeLimit, "E00A8200", kLength),
    word(UhxCaseRecord::kShearLimitPressure, "E00L2300"), value(ma0031::kShearDiameter, "E00A8200", kLength),
    word(UhxCaseRecord::kLigamentEfficiency, "E00L8200"), word(UhxCaseRecord::kFQRadius, "E00L3300"),
}};

// K_MA0032, the tubesheet shear stress.
namespace ma0032 {
enum T : std::size_t { kDiameterNote, kFail };
enum V : std::size_t { kYield, kTauMagnitude };
}  // namespace ma0032
inline constexpr std::array<Field, 11> kMA0032 = {{
    word(UhxCaseRecord::kFQSigned, "E00L8800"), word(UhxCaseRecord::kFQ, "E00L8800"),
    text(ma0032::kDiameterNote, "W00L24", Dash::kBlankFill), word(UhxCaseRecord::kPlainShear, "E00A0200", kStress),
    word(UhxCaseRecord::kShearStress, "E00A0200", kStress), word(UhxCaseRecord::kTubesheetAllowable, "E00A0200", kStress),
    value(ma0032::kYield, "E00A0200", kStress, Dash::kNotPositive), word(UhxCaseRecord::kShearAllowable, "E00A0200", kStress),
    text(ma0032::kFail, "W00L79", Dash::kBlankFill), value(ma0032::kTauMagnitude, "E00A0200", kStress),
    word(UhxCaseRecord::kShearAllowable, "E00A0200", kStress),
}};

}  // namespace durno::uhxreport::tables
