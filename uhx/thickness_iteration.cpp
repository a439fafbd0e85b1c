// The closing stage of a UHX-13 sweep, its deciding part: the sizing scan that raises the
// tubesheet, the shell band or the channel by one rounding increment when checks fail, the gamma
// bracketing that steps the axial differential expansion up and then down until a check fails,
// and the pass decision between pass 1 (corroded) and pass 2 (new).
#include <algorithm>
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "uhx/tube_span.hpp"
#include "uhx/tubesheet_temperature.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_closing.hpp"
#include "uhx/uhx_materials.hpp"

namespace durno {

namespace {

namespace W = UhxCaseRecord;

constexpr Real kPerMillion = 1.0e6f;
constexpr Real kShearShare = 0.8f;       // tau allowable = 0.8 S
constexpr Real kShearYieldShare = 0.533f;  // or 0.533 Sy when lower
constexpr I64 kOptionBending = 0;        // sizes on tubesheet bending and shear only
constexpr I64 kOptionAll = 1;            // sizes on all checks (bounded by the thickness limit)
constexpr I64 kOptionBand = 2;           // a failing shell raises the shell band
constexpr I64 kOptionChannel = 3;        // a failing channel raises the channel
constexpr Real kDesignPropertySet = 2.0f;  // input item 156

Real& cw(std::size_t k) { return engine().calcwork(k); }
Real item(std::size_t k) { return engine().inpval(k); }
Real increment() { return engine().jobctl(Jobctl::kThicknessIncrement); }
Real roundUp(Real x) { return ROUNDUP(x, 1.0f, increment()); }

Real shellArea(Real ds, Real ts) {
  const Real r = ds / 2.0f;
  return units::kPiReal * ((r + ts) * (r + ts) - r * r);
}

// A sizing raise; false (with warning 786) once the pass has had its bound of them.
bool countRaise(UhxFrame& f, I64 option) {
  ++f.sizingSweeps;
  if (option == kOptionAll || f.sizingSweeps <= kUhxSizingSweepBound) return true;
  traceLine(" K_UHXTS: sizing sweeps of the pass stopped at their bound");
  MSGREG(msg::kUhxThicknessLimit, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  engine().cmptab(Component::kUhxLimitCell, Cmptab::kUhxLimitReached) = 1.0f;
  return false;
}

// One increment more on the shell band, which takes the shell's material when it has none.
UhxNext raiseBand(UhxFrame& f) {
  if (cw(W::kBandThickness) < f.a.shellThickness) cw(W::kBandThickness) = roundUp(f.a.shellThickness);
  cw(W::kBandThickness) += increment();
  if (!(cw(W::kBandMaterial) > 0.0f)) {
    cw(W::kBandMaterial) = f.a.shellMaterial;
    f.geo.bandAllowance = cw(W::kShellAllowance);
  }
  if (!(f.a.enteredThickness > 0.0f)) {
    EngineState& st = engine();
    f.h = st.jobctl(Jobctl::kDefaultStartThickness);
    if (f.h < 0.5f * st.cmptab(Component::kTubes, Cmptab::kOutsideDiameter)) f.h *= 2.0f;
  }
  f.bracketingSteps = 0;  // entry D starts a bracketing afresh
  return UhxNext::kEntryC;
}

// One increment more on the channel: the caller's channel thickness changes with it.
UhxNext raiseChannel(UhxFrame& f) {
  f.a.channelThickness = roundUp(f.a.channelThickness + increment());
  // The channel allowance is in force in pass 2 (the new condition) only.
  cw(W::kChannelThickness) = f.a.channelThickness + (f.pass == 2 ? cw(W::kChannelAllowance) : 0.0f);
  f.bracketingSteps = 0;
  return UhxNext::kEntryC;
}

// One increment more on the tubesheet, with the tube span, the metal temperatures and the
// tubesheet allowables of the new thickness; the case loops run again.
UhxNext thicken(UhxFrame& f, UhxLoadCase n) {
  f.h += increment();

  Real ell = 0.0f, k = 0.0f, kell = 0.0f;
  UHXSPAN(ell, k, kell, f.h);
  f.geo.spanLength = ell;
  f.geo.spanFactor = k;
  cw(W::kBucklingLength) = kell;
  const Real rt = cw(W::kTubeGyrationRadius);
  cw(W::kSlendernessFt) = rt > 0.0f ? kell / rt : 0.0f;

  uhxCheckFlags().clear();

  const UhxKept& kept = uhxKept();
  const bool operatingCase = n > 4;
  Real tface = 0.0f, tmean = 0.0f;
  Real caseNumber = static_cast<Real>(n);
  UHXTEMP(f.h, tface, tmean, operatingCase ? kept.lastTubeTemperature : 0.0f,
          operatingCase ? kept.lastShellTemperature : 0.0f, caseNumber);
  const Real material = f.a.tubesheetMaterial;
  if (operatingCase) {
    if (tmean != 0.0f) cw(W::kTubesheetMetalTemperature) = tmean;
    const Real t = cw(W::kTubesheetMetalTemperature);
    Real s = propWord(PropertyCode::kAllowableStress, material, t, 0.0f, 0.0f, 1);
    Real sy = propWord(PropertyCode::kYieldStrength, material, t, 0.0f, 0.0f, 1);
    if (item(Inpval::kUhxPropertySetSwitch) == kDesignPropertySet) {
      s = cw(W::kAllowableAtDesign);
      sy = uhxSideInput().enteredTubesheetYield.at(f.side - 1);
    }
    cw(W::kTubesheetAllowable) = s;
    cw(W::kShearAllowable) = sy > 0.0f ? std::min(kShearShare * s, kShearYieldShare * sy) : kShearShare * s;
  }
  if (tface != 0.0f && item(Inpval::kUhxFaceTemperature) == 0.0f) {
    cw(W::kTubesheetFaceTemperature) = tface;
    const Real entered = item(Inpval::kUhxTubesheetExpansion);
    cw(W::kAlphaPrime) = entered > 0.0f
                             ? entered / kPerMillion
                             : propWord(PropertyCode::kThermalExpansion, material, tface, 0.0f, 0.0f, 1) / kPerMillion;
  }
  return UhxNext::kEntryF;
}

void recordFailures(UhxFrame& f, std::size_t recorded) {
  f.shellFailed.at(recorded) = uhxAnyCheckFailed(UhxCheck::kShell);
  f.channelFailed.at(recorded) = uhxAnyCheckFailed(UhxCheck::kChannel);
}

}  // namespace

// ---- The sizing scan ----------------------------------------------------------------------------

UhxNext uhxSizingScan(UhxFrame& f) {
  const I64 option = wholePart(item(Inpval::kUhxSizingOption));
  const bool sized = !(f.enteredThickness > 0.0f);
  UhxCheckFlags& flags = uhxCheckFlags();
  bool anyFailure = false, bendingOrShear = false;
  for (UhxCondition c = 1; c <= Uhx::kConditions; ++c) {
    for (UhxLoadCase n = 1; n <= Uhx::kLoadCases; ++n) {
      for (std::size_t k = 1; k <= Uhx::kChecks; ++k) {
        const bool failed = flags.at(k, n, c) == 1;
        if (k == UhxCheck::kShell) {
          if (failed && option == kOptionAll) anyFailure = true;
          if (failed && option == kOptionBand && !(f.geo.enteredBandThickness > 0.0f))
            return countRaise(f, option) ? raiseBand(f) : UhxNext::kReturn;
        } else if (k == UhxCheck::kChannel) {
          if (failed && option == kOptionAll) anyFailure = true;
          if (failed && option == kOptionChannel && !(f.geo.enteredChannelThickness > 0.0f))
            return countRaise(f, option) ? raiseChannel(f) : UhxNext::kReturn;
        } else if (failed && sized) {
          anyFailure = true;
        }
        if (flags.at(UhxCheck::kBending, n, c) == 1 || flags.at(UhxCheck::kShear, n, c) == 1) bendingOrShear = true;
        const bool inForce = option == kOptionBending ? bendingOrShear : anyFailure;
        if (inForce && sized) return countRaise(f, option) ? thicken(f, n) : UhxNext::kReturn;
      }
    }
  }
  return UhxNext::kGoOn;
}

// ---- The gamma bracketing -------------------------------------------------------------------------

void UHXBRKT(UhxCheckFlags& flags, I64& state, I64& cases, Real& value, Real& step, UhxPass& pass) {
  if (state < 1 || state > 2) return;
  bool failure = false;
  const I64 last = std::clamp<I64>(cases, 0, static_cast<I64>(Uhx::kLoadCases));
  for (UhxCondition c = 1; c <= Uhx::kConditions && !failure; ++c)
    for (UhxLoadCase n = 1; n <= static_cast<UhxLoadCase>(last) && !failure; ++n)
      for (std::size_t k = 1; k <= Uhx::kChecks; ++k)
        if (flags.at(k, n, c) > 0) failure = true;
  if (!failure) {
    value += state == 1 ? step : -step;
    return;
  }
  EngineState& st = engine();
  const I64 limits = pass == 1 ? Component::kUhxPass1GammaCell : Component::kUhxPass2GammaCell;
  if (state == 1) {
    st.cmptab(limits, Cmptab::kUhxGammaUpperLimit) = value - step;  // the last gamma that passed
    value = 0.0f;
  } else {
    st.cmptab(limits, Cmptab::kUhxGammaLowerLimit) = value + step;
  }
  ++state;
}

UhxNext uhxBracketing(UhxFrame& f) {
  I64& state = uhxKept().bracketingState;
  // Only a raising or lowering bracketing goes on; any other state would repeat the same sweep.
  if (f.bracketingMode != 2 || state < 1 || state > 2) return UhxNext::kGoOn;
  if (++f.bracketingSteps > kUhxBracketingStepBound) {
    // No check failed within the bound: the last gamma that passed is recorded as the limit.
    EngineState& st = engine();
    const I64 limits = f.pass == 1 ? Component::kUhxPass1GammaCell : Component::kUhxPass2GammaCell;
    traceLine(state == 1 ? " K_UHXTS: gamma raised to its step bound; the last value is the upper limit"
                         : " K_UHXTS: gamma lowered to its step bound; the last value is the lower limit");
    if (state == 1) {
      st.cmptab(limits, Cmptab::kUhxGammaUpperLimit) = f.bracketingValue;
      f.bracketingValue = 0.0f;
    } else {
      st.cmptab(limits, Cmptab::kUhxGammaLowerLimit) = f.bracketingValue;
    }
    ++state;
    f.bracketingSteps = 0;
    return UhxNext::kEntryF;
  }
  const I64 before = state;
  I64 cases = static_cast<I64>(Uhx::kLoadCases);
  UHXBRKT(uhxCheckFlags(), state, cases, f.bracketingValue, f.bracketingStep, f.pass);
  if (state != before) f.bracketingSteps = 0;
  return UhxNext::kEntryF;
}

// ---- The pass decision ------------------------------------------------------------------------------

namespace {

// The new (uncorroded) shell, with the thickness ts it takes at the tubesheet, and channel.
void newShellAndChannel(UhxFrame& f, Real ts) {
  cw(W::kShellThickness) = ts;
  const Real tc = f.a.channelThickness + cw(W::kChannelAllowance);
  cw(W::kChannelThickness) = tc;
  cw(W::kChannelThicknessNew) = tc;
  cw(W::kShellDiameter) = f.a.shellInsideDiameter;
  cw(W::kChannelDiameter) = f.a.channelInsideDiameter;
  cw(W::kShellArea) = shellArea(f.a.shellInsideDiameter, ts);
}

}  // namespace

void uhxRecordPassOne(UhxFrame& f) {
  EngineState& st = engine();
  recordFailures(f, 0);
  cw(W::kRequiredPass1) = f.controllingThickness;
  cw(W::kAdoptedPass1) = f.h;
  st.cmptab(uhxResultCell(f.side), Cmptab::kUhxRequiredPass1) = cw(W::kRequiredPass1);

  // Pass 2 starts from the pass-1 thickness with the tubesheet allowances.
  f.h = f.h + cw(W::kShellSideAllowance) + cw(W::kTubeSideAllowance);
  if (f.a.enteredThickness > 0.0f) f.enteredThickness = f.a.enteredThickness;
  cw(W::kAdoptedPass2) = f.h;

  // The new (uncorroded) dimensions.
  Real ts = f.a.shellThickness + cw(W::kShellAllowance);
  cw(W::kShellAwayThickness) = ts;
  cw(W::kShellThicknessNew) = ts;
  if (cw(W::kBandThickness) > 0.0f) {
    cw(W::kBandThicknessNet) = cw(W::kBandThickness);
    cw(W::kBandThickness) += f.geo.bandAllowance;
    ts = cw(W::kBandThickness);
    if (!(cw(W::kBandThicknessEntered) > 0.0f)) {
      f.geo.enteredBandThickness = cw(W::kBandThickness);
      cw(W::kBandThicknessEntered) = cw(W::kBandThickness);
    }
  }
  newShellAndChannel(f, ts);
  f.sizingSweeps = 0;
  f.bracketingSteps = 0;
}

void uhxChooseGoverningPass(UhxFrame& f) {
  EngineState& st = engine();
  cw(W::kRequiredPass2) = f.controllingThickness;
  cw(W::kAdoptedPass2) = std::max(cw(W::kAdoptedPass2), f.h);
  st.cmptab(uhxResultCell(f.side), Cmptab::kUhxRequiredPass2) = cw(W::kRequiredPass2);
  recordFailures(f, 1);

  st.cmptab(uhxResultCell(f.side), Cmptab::kUhxPass2Chosen) = 0.0f;
  const bool passTwo = f.shellFailed[1] || f.channelFailed[1] || cw(W::kRequiredPass2) > cw(W::kRequiredPass1);
  if (passTwo) {
    f.h = roundUp(cw(W::kAdoptedPass2));
    Real ts = f.a.shellThickness + cw(W::kShellAllowance);
    cw(W::kShellAwayThickness) = ts;
    cw(W::kShellThicknessNew) = ts;
    if (cw(W::kBandThickness) > 0.0f) {
      cw(W::kBandThickness) = f.geo.enteredBandThickness;
      ts = cw(W::kBandThickness);
    }
    newShellAndChannel(f, ts);
    st.cmptab(uhxResultCell(f.side), Cmptab::kUhxPass2Chosen) = 1.0f;
    f.pass = 2;
  } else {
    const Real allowances = cw(W::kTubeSideAllowance) + cw(W::kShellSideAllowance);
    f.h = roundUp(cw(W::kAdoptedPass1) + allowances) - allowances;
    if (f.a.enteredThickness > 0.0f) f.enteredThickness = f.a.enteredThickness;
    Real ts = f.a.shellThickness;
    cw(W::kShellAwayThickness) = ts;
    if (cw(W::kBandThickness) > 0.0f) {
      cw(W::kBandThickness) = cw(W::kBandThicknessNet);
      ts = cw(W::kBandThickness);
    }
    cw(W::kShellThickness) = ts;
    cw(W::kChannelThickness) = f.a.channelThickness;
      const Real ds = f.a.shellInsideDiameter + 2.0f * cw(W::kShellAllowance);
    cw(W::kShellDiameter) = ds;
    cw(W::kChannelDiameter) = f.a.channelInsideDiameter + 2.0f * cw(W::kChannelAllowance);
    cw(W::kShellArea) = shellArea(ds, ts);
    f.pass = 1;
  }
  f.sizingSweeps = 0;
}

}  // namespace durno
