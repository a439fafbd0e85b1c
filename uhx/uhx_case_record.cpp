// The end of every calculated loading case: the end-of-case series of the quantity arrays, the
// thickness handed back to the caller, the echo of the arguments and case values into the
// case's work words, and the copy of the 500 words into the saved record of the case.
#include "frame/engine_state.hpp"
#include "frame/text_utils.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

namespace {
namespace W = UhxCaseRecord;
namespace K = UhxEnd;
Real& cw(std::size_t k) { return engine().calcwork(k); }
}  // namespace

void uhxEndOfCase(UhxFrame& f, UhxCaseState& cs) {
  UhxQuantities& qty = uhxQuantities();
  const UhxPass p = cs.pass;
  const UhxLoadCase n = cs.loadCase;
  const std::size_t s = cs.side;
  const UhxCondition c = cs.condition;
  auto end = [&](std::size_t k) -> Real& { return qty.end(k, p, n, s, c); };
  auto q = [&](std::size_t k) -> Real& { return qty.at(k, p, n, s, c); };

  // gamma as the effective pressure used it: gamma* with a shell band.
  const Real gamma = cw(W::kBandThickness) > 0.0f ? cw(W::kBandGamma) : cw(W::kGamma);
  end(K::kTubePressure) = cs.pt;
  end(K::kShellPressure) = cs.ps;
  end(K::kGamma) = gamma;
  end(K::kBendingStressFirst) = q(UhxQty::kBendingStressFirst);
  end(K::kBendingAllowable) = cw(W::kBendingAllowable);
  end(K::kShearStress) = cw(W::kShearStress);
  end(K::kShearAllowable) = cw(W::kShearAllowable);
  end(K::kTubeStressOuterFirst) = q(UhxQty::kTubeStressOuterFirst);
  end(K::kTubeAllowable) = cw(W::kTubeAllowableApplied);
  end(K::kThickness) = cs.h;
  end(K::kShellStress) = cw(W::kShellStress);
  end(K::kShellAllowable) = cw(W::kShellAllowableApplied);
  end(K::kChannelStress) = cw(W::kChannelStress);
  end(K::kChannelAllowable) = cw(W::kChannelAllowableApplied);
  end(K::kShellFactor) = cw(W::kShellFactor);
  end(K::kChannelFactor) = cw(W::kChannelFactor);
  end(K::kCaseFailed) = cs.caseFailed;
  end(K::kRequiredBending) = q(UhxQty::kRequiredBending);
  end(K::kRequiredShear) = q(UhxQty::kRequiredShear);
  end(K::kBucklingAllowable) = cw(W::kBucklingAllowable);
  q(UhxQty::kTubePressure) = cs.pt;
  q(UhxQty::kShellPressure) = cs.ps;
  q(UhxQty::kGamma) = gamma;

  f.lastCaseThickness = cs.h;
  ++f.casesEnded;

  const UhxArguments& a = f.a;
  cw(W::kTubePitch) = a.tubePitch;
  cw(W::kChannelGasketDiameter) = a.channelGasketDiameter;
  cw(W::kChannelGasketEcho) = a.channelGasketDiameter;
  cw(W::kTubeDiameter) = a.tubeOutsideDiameter;
  cw(W::kTubeWall) = a.tubeWall;
  cw(W::kArgument34) = a.calcworkWord14;
  cw(W::kJointSpringRate) = cs.jointRate;
  cw(W::kTubeCount) = a.tubeCount;
  cw(W::kTubeSidePressure) = cs.pt;
  cw(W::kShellSidePressure) = cs.ps;
  cw(W::kBoltCircle) = a.boltCircle;
  cw(W::kShellTemperatureRise) = a.shellTemperatureDifference;
  cw(W::kTubeTemperatureRise) = a.tubeTemperatureDifference;
  cw(W::kTubesheetMaterial) = a.tubesheetMaterial;
  cw(W::kTubeMaterial) = a.tubeMaterial;
  cw(W::kShellMaterial) = a.shellMaterial;
  cw(W::kChannelMaterial) = a.channelMaterial;
  cw(W::kTubesheetTemperature) = a.tubesheetTemperature;
  cw(W::kShellDesignTemperature) = a.shellTemperature;
  cw(W::kChannelDesignTemperature) = a.channelTemperature;
  cw(W::kPatternCode) = qty.lane.patternCode;
  cw(W::kConfigurationEcho) = a.configuration;
  cw(W::kBoltLoad) = cs.boltLoad;
  cw(W::kThickness) = cs.h;
  cw(W::kShellOutsideDiameter) = cw(W::kShellDiameter) + 2.0f * cw(W::kShellThickness);
  cw(W::kTubeLengthCopy) = cw(W::kTubeLength);
  cw(W::kTubeModulusCase) = f.tubeModulusCase;
  cw(W::kTubeModulusAtDesign) = f.tubeModulusAtDesign;
}

void uhxStoreCase(const UhxCaseState& cs) {
  MOVEW(static_cast<I64>(Uhx::kRecordBytes), engine().calcwork.words(UhxCaseRecord::kFirstWord, Uhx::kRecordWords), 0,
        uhxCases().record(cs.pass, cs.side, cs.condition, cs.loadCase), 0);
}

}  // namespace durno
