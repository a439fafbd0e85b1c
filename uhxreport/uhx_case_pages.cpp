// The case tables of the UHX report after the first tables: the expansion-joint table, the
// shell-band pages, the elastic-plastic factors, the pressures and the terms of Pe, the moments
// and tubesheet stresses, the tube stresses, the three-part shell element, the shell and
// channel stresses, the intermediate quantities of cases 1-4 and the condition-2 table. A row
// of these blocks holds all values of one loading case.
#include <cmath>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "report/block_line.hpp"
#include "report/page_heading.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_layout.hpp"
#include "uhxreport/uhx_report_state.hpp"
#include "report/field_codes.hpp"

namespace durno::uhxreport {

namespace {

namespace W = UhxCaseRecord;
namespace Q = UhxQty;

constexpr Cell kJointCount{117, 14};           // convolutions of the expansion joint
constexpr Cell kConditionTwoSwitch{119, 16};   // 2: the condition-2 table
constexpr Real kNoJoint = 1.0e20f;
constexpr Real kMillion = 1.0e6f;
constexpr std::size_t kFirstCases = 4;
constexpr UhxCondition kConditionTwo = 2;

Real word(std::size_t w) { return engine().prtrec(w); }

std::size_t tableCases(const UhxReportState& s) {
  return s.tableCaseCount > 0 && s.tableCaseCount <= static_cast<I64>(Uhx::kLoadCases)
             ? static_cast<std::size_t>(s.tableCaseCount)
             : Uhx::kLoadCases;
}

void units(BlockLine& line, std::string_view unit, int count) {
  for (int k = 0; k < count; ++k) line.code(unit);
}

I64 jointType(const UhxReportState& s) {
  return std::isfinite(s.jointKindItem) ? static_cast<I64>(s.jointKindItem) : 0;
}

void jointTable(std::string_view mode, const UhxReportState& s, const CaseValues& v) {
  EngineState& st = engine();
  if (st.cmptab.get(Component::kShell, Cmptab::kPartType) == kUhxShellElementPartType) return;
  const I64 type = jointType(s);
  Real count = st.cmptab.get(kJointCount.component, kJointCount.column);
  if (count == 0.0f && type != 0) count = 1.0f;
  BlockLine line;
  if (count > 0.0f) {
    line.number("E00L0000", count);
  } else {
    line.dash();
  }
  line.value("E00A4200", word(W::kShellArea), unitCode<quantity::kArea>);
  const Real kj = word(W::kJointSpringRate);
  if (!std::isfinite(kj) || kj >= kNoJoint) {
    line.dash();
  } else {
    line.value("E00A0000", kj, unitCode<quantity::kForcePerLength>);
  }
  line.value("E00A8200", word(W::kShellAwayThickness), unitCode<quantity::kLength>);
  if (word(W::kBandThickness) > 0.0f) {
    line.value("E00A8200", word(W::kBandThickness), unitCode<quantity::kLength>);
  } else {
    line.dash();
  }
  units(line, unitCode<quantity::kPressure>, 3);
  line.code(unitCode<quantity::kLength>);
  for (std::size_t n = 1; n <= tableCases(s); ++n) {
    line.number("E00L1200", v.at(Q::kShellPressure, n));
    line.number("E00L1200", v.at(Q::kTubePressure, n));
    line.number("E00L0200", v.at(Q::kAwayMembrane, n));
    line.number("E00L6600", v.at(Q::kJointDisplacement, n));
  }
  line.hand(mode, type > 2 && type != 8 && type != 9 ? "K_TE0005" : "K_TE0008");
}

void bandPages(std::string_view mode, UhxReportState& s) {
  s.shellBandMark = ' ';
  if (!(word(W::kBandThickness) > 0.0f)) return;
  s.shellBandMark = '*';
  cadenceStep(s);
  {
    BlockLine line;
    line.text("W00L40", s.bandMat);
    line.text("W00L40", s.shellMat);
    for (std::size_t w : {W::kShellMetalTemperature, W::kTubeMetalTemperature, W::kAmbientTemperature})
      line.value("E00A1100", word(w), unitCode<quantity::kTemperature>);
    line.value("E00A0000", word(W::kBandModulus), unitCode<quantity::kStress>);
    line.value("E00A0000", word(W::kShellMaterialModulus), unitCode<quantity::kStress>);
    for (std::size_t w : {W::kBandExpansion, W::kShellExpansion, W::kTubeExpansion})
      line.number("E00L2200", word(w) * kMillion);
    for (std::size_t w : {W::kBandThickness, W::kShellAwayThickness, W::kTubeLengthCopy, W::kBandDecayLength,
                          W::kBandLength})
      line.value("E00A8200", word(w), unitCode<quantity::kLength>);
    line.value("E00A00100", word(W::kBandShellStiffness), unitCode<quantity::kForcePerLength>);
    line.hand(mode, "K_MB0077");
  }
  cadenceStep(s);
  BlockLine line;
  line.text("W00L24", s.title);
  line.number("E00L8800", word(W::kBandGamma));
  for (std::size_t w : {W::kShellYield, W::kChannelYield, W::kShellMaterialAllowable, W::kChannelAllowable,
                        W::kShellLimitDesign, W::kChannelLimit})
    line.value("E00A1100", word(w), unitCode<quantity::kStress>);
  line.hand(mode, "K_MB0078");
}

// The elastic-plastic factors as computed; a factor that is not a number is not 1.
void factorPage(std::string_view mode, UhxReportState& s) {
  const Real fs = word(W::kShellFactor), fc = word(W::kChannelFactor);
  if (fs == 1.0f && fc == 1.0f) return;
  cadenceStep(s);
  BlockLine line;
  line.number("E00L1100", s.printedNumberB);
  line.value("E00A1100", word(W::kBandYield) > 0.0f ? word(W::kBandYield) : word(W::kShellYield), unitCode<quantity::kStress>);
  line.value("E00A1100", word(W::kChannelYield), unitCode<quantity::kStress>);
  line.value("E00A1100", word(W::kBandAllowable) > 0.0f ? word(W::kBandAllowable) : word(W::kShellMaterialAllowable),
             unitCode<quantity::kStress>);
  for (std::size_t w : {W::kChannelAllowable, W::kShellLimitDesign, W::kChannelLimit, W::kShellYieldLimit,
                        W::kChannelYieldLimit})
    line.value("E00A1100", word(w), unitCode<quantity::kStress>);
  line.number("E00L8800", fs);
  line.number("E00L8800", fs < 1.0f ? fs : 1.0f);
  line.number("E00L8800", fc);
  line.number("E00L8800", fc < 1.0f ? fc : 1.0f);
  line.value("E00A0000", word(W::kShellModulusStar), unitCode<quantity::kStress>);
  line.value("E00A0000", word(W::kChannelModulusStar), unitCode<quantity::kStress>);
  line.hand(mode, "K_MB0092");
}

void pressurePages(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  const std::size_t cases = tableCases(s);
  const auto side = static_cast<std::size_t>(s.side);
  cadenceStep(s);
  {
    BlockLine line;
    line.text("W00L01", std::string(1, s.shellBandMark));
    for (std::string_view unit : {unitCode<quantity::kPressure>, unitCode<quantity::kPressure>, unitCode<quantity::kLength>, unitCode<quantity::kPressure>, unitCode<quantity::kPressure>, unitCode<quantity::kForceConverted>}) line.code(unit);
    for (std::size_t n = 1; n <= cases; ++n) {
      line.number("E00L1200", v.at(Q::kShellPressure, n));
      line.number("E00L1200", v.at(Q::kTubePressure, n));
      line.number("E00L4400", v.at(Q::kGamma, n));
      line.number("E00L1200", v.at(Q::kPStarShell, n));
      line.number("E00L1200", v.at(Q::kPStarChannel, n));
      line.number("E00L0000", uhxBoltLoads().at(n, side));
    }
    line.hand(mode, "K_MB0093");
  }
  cadenceStepTwo(s);
  BlockLine line;
  units(line, unitCode<quantity::kPressure>, 7);
  for (std::size_t n = 1; n <= cases; ++n)
    for (std::size_t quantity : {Q::kPsPrime, Q::kPtPrime, Q::kPGamma, Q::kRadialTerm, Q::kPWFirst, Q::kPrimFirst,
                                 Q::kPeFirst})
      line.number("E00L1200", v.at(quantity, n));
  line.hand(mode, "K_MB0094");
}

void momentPage(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  const bool plain = engine().inpval(Inpval::kUhxPlainShear) == 1.0f;
  cadenceStepTwo(s);
  BlockLine line;
  units(line, unitCode<quantity::kPressure>, 4);
  for (std::size_t n = 1; n <= tableCases(s); ++n) {
    line.number("E00L1100", v.at(Q::kQ2First, n));
    line.number(plain ? "E00L3300" : "E00L4400", v.at(Q::kQ3First, n));
    line.number("E00L4400", v.at(Q::kFmFirst, n));
    line.number("E00L0100", v.at(Q::kBendingStressFirst, n));
    line.number("E00L0100", v.at(Q::kBendingAllowable, n));
    if (!plain) line.number("E00L4400", v.at(Q::kFQFirst, n));
    line.number("E00L0100", v.at(Q::kShearStressFirst, n));
    line.number("E00L0100", v.at(Q::kShearAllowable, n));
  }
  line.hand(mode, plain ? "K_MA0043" : "K_MB0051");
}

void tubePage(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  cadenceStepTwo(s);
  BlockLine line;
  units(line, unitCode<quantity::kPressure>, 4);
  for (std::size_t n = 1; n <= tableCases(s); ++n) {
    const Real fs = v.at(Q::kBucklingSafetyFactorFirst, n);
    if (fs > 0.0f) {
      line.number("E00L4400", fs);
    } else {
      line.dash();
    }
    line.number("E00L3300", v.at(Q::kTubeForceMin, n));
    line.number("E00L3300", v.at(Q::kTubeForceMax, n));
    line.number("E00L0200", v.at(Q::kTubeStressMin, n));
    line.number("E00L0200", v.at(Q::kTubeStressMax, n));
    line.number("E00L0200", v.at(Q::kTubeAllowable, n));
    const Real stb = v.at(Q::kBucklingAllowableFirst, n);
    if (stb > 0.0f) {
      line.number("E00L0200", stb);
    } else {
      line.dash();
    }
  }
  line.hand(mode, "K_MA0044");
}

void elementPage(std::string_view mode, UhxReportState& s) {
  if (s.threePart != 1) return;
  cadenceStepTwo(s);
  const UhxQuantities& q = uhxQuantities();
  BlockLine line;
  units(line, unitCode<quantity::kPressure>, 4);
  for (std::size_t n = 1; n <= tableCases(s); ++n) {
    const std::size_t first = uhxElement(static_cast<UhxPass>(s.reportPass), n, static_cast<std::size_t>(s.side), 1);
    for (std::size_t k = 0; k < 4; ++k) line.number("E00L0100", q.elementStress.at(first + k));
  }
  line.hand(mode, "K_MB0158");
}

void shellChannelPage(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  cadenceStepTwo(s);
  BlockLine line;
  units(line, unitCode<quantity::kPressure>, 8);
  for (std::size_t n = 1; n <= tableCases(s); ++n) {
    for (std::size_t quantity : {Q::kShellMembrane, Q::kShellBending, Q::kShellStress, Q::kShellAllowable})
      line.number("E00L0100", v.at(quantity, n));
    for (std::size_t quantity : {Q::kChannelMembrane, Q::kChannelBending, Q::kChannelStress, Q::kChannelAllowable}) {
      if (s.rimFlagBCD == 1) {
        line.dash();
      } else {
        line.number("E00L0100", v.at(quantity, n));
      }
    }
  }
  line.hand(mode, "K_MB0097");
}

void intermediatePage(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  if (s.elasticPlastic != 1) return;
  cadenceStepTwo(s);
  BlockLine line;
  units(line, unitCode<quantity::kPressure>, 2);
  for (std::size_t n = 1; n <= kFirstCases; ++n) {
    line.number("E00L2200", v.at(Q::kShellFactor, n));
    line.number("E00L2200", v.at(Q::kChannelFactor, n));
    line.number("E00L0100", v.at(Q::kShellModulusStar, n));
    line.number("E00L0100", v.at(Q::kChannelModulusStar, n));
    for (std::size_t quantity : {Q::kShellEdgeK, Q::kChannelEdgeK, Q::kShellLambda})
      line.number("E00L0000", v.at(quantity, n));
  }
  for (std::size_t n = 1; n <= kFirstCases; ++n) {
    line.number("E00L0000", v.at(Q::kChannelLambda, n));
    for (std::size_t quantity : {Q::kF, Q::kPhi, Q::kQ1, Q::kQZ1, Q::kQZ2, Q::kU})
      line.number("E00L4400", v.at(quantity, n));
  }
  units(line, unitCode<quantity::kPressure>, 4);
  for (std::size_t n = 1; n <= kFirstCases; ++n) {
    for (std::size_t quantity : {Q::kPW, Q::kPrim, Q::kPe}) line.number("E00L1200", v.at(quantity, n));
    line.number("E00L0000", v.at(Q::kQ2, n));
    line.number("E00L3300", v.at(Q::kQ3, n));
    line.number("E00L4400", v.at(Q::kFm, n));
    line.number("E00L0100", v.at(Q::kBendingStress, n));
  }
  line.hand(mode, "K_MA0045");
}

// The condition-2 table reads condition 2 for its own fields; the call's governing condition
// stays as it was, so the pages after it still report the governing condition.
void conditionTwoPage(std::string_view mode, UhxReportState& s, const CaseValues& v) {
  EngineState& st = engine();
  if (st.cmptab.get(kConditionTwoSwitch.component, kConditionTwoSwitch.column) != 2.0f) return;
  cadenceStepTwo(s);
  const UhxQuantities& q = uhxQuantities();
  const auto side = static_cast<std::size_t>(s.side);
  const auto pass = static_cast<UhxPass>(s.reportPass);
  const auto at = [&](std::size_t quantity, std::size_t n) { return v.at(quantity, n, kConditionTwo); };
  BlockLine line;
  line.code(unitCode<quantity::kPressure>);
  for (std::size_t n = 1; n <= kFirstCases; ++n) {
    line.number("E00L1200", q.specialPe.at(uhxElement(pass, n, side, kConditionTwo)));
    for (std::size_t quantity : {Q::kBendingStress, Q::kBendingAllowable, Q::kShearStress, Q::kShearAllowable})
      line.number("E00L0200", at(quantity, n));
  }
  for (std::size_t n = 1; n <= kFirstCases; ++n)
    for (std::size_t quantity : {Q::kTubeStressMin, Q::kTubeStressMax, Q::kTubeAllowable, Q::kBucklingAllowableFirst,
                                 Q::kShellStress, Q::kShellAllowable})
      line.number("E00L0200", at(quantity, n));
  for (std::size_t n = 1; n <= kFirstCases; ++n) {
    if (s.rimFlagBCD == 1) {
      line.dash();
      line.dash();
    } else {
      line.number("E00L0200", at(Q::kChannelStress, n));
      line.number("E00L0200", at(Q::kChannelAllowable, n));
    }
    line.number("E00L0200", at(Q::kAwayMembrane, n));
    line.number("E00L0200", at(Q::kAwayAllowable, n));
    line.number("E00L0200", -at(Q::kShellCompressiveAllowable, n));
  }
  line.hand(mode, "K_MA0149");
}

}  // namespace

void cadenceStepTwo(UhxReportState& s) {
  const I64 before = s.headingCounter;
  ++s.headingCounter;
  if (before == 2) {
    K_PAGEHD(1, -2);
    s.headingCounter = 0;
  }
}

void uhxCaseTables(std::string_view mode, UhxReportState& s) {
  const CaseValues v{s};
  jointTable(mode, s, v);
  bandPages(mode, s);
  factorPage(mode, s);
  pressurePages(mode, s, v);
  momentPage(mode, s, v);
  tubePage(mode, s, v);
  elementPage(mode, s);
  shellChannelPage(mode, s, v);
  intermediatePage(mode, s, v);
  conditionTwoPage(mode, s, v);
}

}  // namespace durno::uhxreport
