// The geometry of a UHX-13 pass: the tubesheet corrosion allowances, the shell band, the flange
// loads of the call, the tube span and the tubesheet metal temperature of each thickness
// attempt, the shell and channel dimensions of each side, and the untubed lane width and area
// of each thickness.
#include <algorithm>
#include <cmath>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fixed_tubesheet_block.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/units.hpp"
#include "materials/material_record.hpp"
#include "materials/prop.hpp"
#include "uhx/lane_and_extension.hpp"
#include "uhx/tube_span.hpp"
#include "uhx/tubesheet_temperature.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"
#include "uhx/uhx_materials.hpp"

namespace durno {

namespace {

namespace W = UhxCaseRecord;

constexpr Real kDefaultLimitFactor = 10.0f;
constexpr Real kFactor202 = 1.5f;
constexpr Real kDefaultSpsFactor = 3.0f;
constexpr Real kLaneOverPitchTriangular = 0.866f;
constexpr Real kLaneInches = 0.625f;        // pass lane width less dt
constexpr Real kLaneInchesClass3 = 0.75f;   // TEMA class 3
constexpr Real kTemaClass3 = 3.0f;
constexpr Real kLaneAreaPitches = 4.0f;     // UHX-11.5.1: the lane area counts up to 4 Do p
constexpr I64 kBandWithoutEntry = 2;        // item 147 = 2: a band only when entered
constexpr Real kBandShareGroup = 2.0f;      // groups up to 2 take the shell's allowance for the band
constexpr I64 kThicknessOptionBand = 2;

// Returns a reference into the shared work record, so an assignment through cw() changes the word
// that later steps read. A word not assigned here keeps the value it already had.
Real& cw(std::size_t k) { return engine().calcwork(k); }
Real item(std::size_t k) { return engine().inpval(k); }

// rt, the tube span for h and Ft = k l / rt.
void tubeSpan(UhxFrame& f) {
  const Real dt = f.a.tubeOutsideDiameter, tt = f.a.tubeWall;
  // Radius of gyration of a ring from its outside and inside diameters. With dt = 1 and tt = 0.1
  // the inside is 0.8 and rt = sqrt(1 + 0.64) / 4, about 0.32.
  const Real rt = std::sqrt(dt * dt + (dt - 2.0f * tt) * (dt - 2.0f * tt)) / 4.0f;
  cw(W::kTubeGyrationRadius) = rt;
  Real ell = 0.0f, k = 0.0f, kell = 0.0f;
  // The span depends on the trial thickness f.h, so both callers repeat this for the thickness
  // they work on.
  UHXSPAN(ell, k, kell, f.h);
  f.geo.spanLength = ell;
  f.geo.spanFactor = k;
  cw(W::kBucklingLength) = kell;
  // A zero radius gives a slenderness of 0 instead of a division by zero.
  cw(W::kSlendernessFt) = rt > 0.0f ? kell / rt : 0.0f;
}

}  // namespace

// Settles the operating and seating flange loads by precedence, where a value of 0 counts as not
// entered. With source 1, each load is its own entry or else the bolt load of the call. With
// another source, the flanged extension's loads for this side apply unless the common load is
// entered.
void uhxFlangeLoadsAndPattern(UhxFrame& f) {
  UhxGeometry& g = f.geo;
  const Real both = item(Inpval::kUhxFlangeLoad);
  const Real seating = item(Inpval::kUhxSeatingFlangeLoad);
  g.operatingFlangeLoad = both > 0.0f ? both : f.a.boltLoad;
  g.seatingFlangeLoad = seating > 0.0f ? seating : f.a.boltLoad;
  if (item(Inpval::kUhxFlangeLoadSource) != 1.0f) {
    const FlangedExtensionBlock& b = flangedExtensionBlock();
    g.operatingFlangeLoad = b.operatingBoltLoad.at(f.side - 1);
    g.seatingFlangeLoad = b.seatingBoltLoad.at(f.side - 1);
    // The common entry replaces both calculated loads, and a seating entry then refines the
    // second. An entry of 1000 alone gives 1000 and 1000; with a seating entry of 1200 it gives
    // 1000 and 1200.
    if (both > 0.0f) {
      g.operatingFlangeLoad = g.seatingFlangeLoad = both;
      if (seating > 0.0f) g.seatingFlangeLoad = seating;
    }
  }
}

// Fills the record words and f.geo values that the later steps build on. It must run before
// uhxPassGeometry, which reads the shell and channel allowances and the band thickness, and before
// uhxThicknessStart, which reads the lane candidate and the TEMA class.
void uhxSetupDimensions(UhxFrame& f) {
  EngineState& st = engine();
  UhxGeometry& g = f.geo;
  const bool front = f.side == 1;

  // Tubesheet corrosion allowances, tube side and shell side.
  const I64 column = front ? Cmptab::kUhxSheetAllowanceFront : Cmptab::kUhxSheetAllowanceRear;
  cw(W::kTubeSideAllowance) = st.cmptab(Component::kUhxTubeSideSheetCell, column);
  cw(W::kShellSideAllowance) = st.cmptab(Component::kUhxShellSideSheetCell, column);
  // A positive entered allowance overrides the front or rear value. An entry of 0 cannot force a
  // zero allowance, because it reads as no entry.
  if (st.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kUhxSheetAllowanceEntered) > 0.0f)
    cw(W::kTubeSideAllowance) = st.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kUhxSheetAllowanceEntered);
  if (st.cmptab(Component::kUhxShellSideSheetCell, Cmptab::kUhxSheetAllowanceEntered) > 0.0f)
    cw(W::kShellSideAllowance) = st.cmptab(Component::kUhxShellSideSheetCell, Cmptab::kUhxSheetAllowanceEntered);

  // Fixed factors and the entered thickness.
  const Real limit = st.jobctl(Jobctl::kUhxThicknessLimitFactor);
  cw(W::kThicknessLimitFactor) = limit > 0.0f ? limit : kDefaultLimitFactor;
  cw(W::kFactor202) = kFactor202;
  const Real sps = st.jobctl(Jobctl::kUhxSpsFactor);
  cw(W::kSpsFactor) = sps > 0.0f ? sps : kDefaultSpsFactor;
  cw(W::kOneWord123) = 1.0f;
  if (f.a.enteredThickness > 0.0f) cw(W::kEnteredThickness) = f.a.enteredThickness;

  // The lane width the bundle layout gives.
  g.laneCandidate = 0.0f;
  // The candidate stays 0 when the layout has no lane base, which sends uhxThicknessStart to its
  // next source for the width.
  if (st.cmptab(Component::kUhxLaneBaseCell, Cmptab::kUhxLaneBase) > 0.0f)
    g.laneCandidate = st.cmptab(Component::kUhxLaneBaseCell, Cmptab::kUhxLaneBase) + f.a.tubeOutsideDiameter;

  // The component record's class, allowances and band.
  f.a.temaClass = st.cmprec(FixedTubesheetBlock::kTemaClass);
  cw(W::kChannelAllowance) = st.cmprec(FixedTubesheetBlock::kChannelCorrosionAllowance);
  cw(W::kShellAllowance) = st.cmprec(FixedTubesheetBlock::kShellCorrosionAllowance);
  cw(W::kEnteredExpansionRatio) = st.cmprec(FixedTubesheetBlock::kExpansionDepthRatio);
  cw(W::kBandMaterial) = st.cmprec(FixedTubesheetBlock::kBandMaterial);
  g.enteredBandThickness = st.cmprec(FixedTubesheetBlock::kBandThickness);
  cw(W::kBandThicknessEntered) = g.enteredBandThickness;

  // The shell band.
  Real net = st.cmptab(front ? Component::kFrontTubesheet : Component::kRearTubesheet, Cmptab::kUhxBandOuterThickness) - st.cmptab(Component::kShell, Cmptab::kUhxShellAllowanceForBand);
  if (wholePart(item(Inpval::kUhxSizingOption)) == kBandWithoutEntry && !(g.enteredBandThickness > 0.0f)) net = 0.0f;
  // Without a band the difference is the shell allowance alone, negated: no band, not a
  // negative one.
  net = std::max(net, 0.0f);
  cw(W::kBandThicknessNet) = net;
  cw(W::kBandThickness) = net;
  g.bandAllowance = 0.0f;
  // A band exists if its thickness was entered or if the table difference is positive. An entered
  // band without a material takes the shell's.
  if (g.enteredBandThickness > 0.0f || net > 0.0f) {
    if (!(cw(W::kBandMaterial) > 0.0f)) cw(W::kBandMaterial) = f.a.shellMaterial;
    const Real band = cw(W::kBandMaterial);
    if (band > 0.0f) st.cmptab(Component::kShellSide, Cmptab::kUhxBandMaterial) = band;
    const Real group = propWord(PropertyCode::kHeader, band, f.a.shellTemperature, 0.0f, 0.0f, material_file::kGroup);
    g.bandAllowance = group <= kBandShareGroup ? cw(W::kShellAllowance) : 0.0f;
    // An entered allowance wins over the one chosen by material group.
    if (item(Inpval::kUhxBandAllowance) > 0.0f) g.bandAllowance = item(Inpval::kUhxBandAllowance);
    // The entered thickness is used only when the table gave no net thickness, so the allowance is
    // not taken off twice. An entry of 0.5 with an allowance of 0.125 gives 0.375; an entry of 0.1
    // is clamped to 0 and counts as no band.
    if (!(cw(W::kBandThickness) > 0.0f)) {
      cw(W::kBandThickness) = std::max(g.enteredBandThickness - g.bandAllowance, 0.0f);
      cw(W::kBandThicknessNet) = cw(W::kBandThickness);
    }
  }

  // The thickness option as reported: a band turns option 1 into 2.
  g.thicknessOption = wholePart(item(Inpval::kUhxSizingOption));
  // This test needs the final band thickness, so it has to follow the band block.
  if (g.thicknessOption == 1 && cw(W::kBandThickness) > 0.0f) g.thicknessOption = kThicknessOptionBand;

  g.bandLength = st.cmprec(FixedTubesheetBlock::kBandLength);
  if (g.bandLength > 0.0f) st.cmptab(Component::kShellSide, Cmptab::kUhxBandLength) = g.bandLength;
}

// Refreshes the values that change with the trial thickness f.h: the tube span, then the tubesheet
// metal temperature.
void uhxThicknessAttempt(UhxFrame& f) {
  EngineState& st = engine();
  tubeSpan(f);

  // The tubesheet metal temperature, from the last case calculated.
  UhxKept& kept = uhxKept();
  Real n = static_cast<Real>(kept.lastCase);
  // Loading cases from 5 up are operating cases and pass on their own tube and shell metal
  // temperatures; the design cases pass 0.
  const bool operatingCase = kept.lastCase >= 5;
  Real tface = 0.0f, tmean = 0.0f;
  UHXTEMP(f.h, tface, tmean, operatingCase ? kept.lastTubeTemperature : 0.0f,
          operatingCase ? kept.lastShellTemperature : 0.0f, n);
  Real tm = st.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kTubesheetMetalTemperature);
  // The later assignment wins: the table value gives way to a nonzero calculated mean, and that
  // gives way to an entered temperature that is nonzero and flagged as entered.
  if (tmean != 0.0f) tm = tmean;
  const Real entered = item(Inpval::kEnteredTubesheetMetalTemperature);
  if (entered != 0.0f && st.inpflg(Inpval::kEnteredTubesheetMetalTemperature) != 0.0f) tm = entered;
  cw(W::kTubesheetMetalTemperature) = tm;
  kept.tubesheetMetalTemperature = tm;
  const Real face = item(Inpval::kUhxFaceTemperature);
  cw(W::kTubesheetFaceTemperature) = face != 0.0f ? face : st.cmptab(Component::kUhxTubeSideSheetCell, Cmptab::kTubesheetMetalTemperature);

  cw(W::kTubesheetDiameter) =
      st.cmprec(f.side == 1 ? FixedTubesheetBlock::kFrontExtensionDiameter : FixedTubesheetBlock::kRearExtensionDiameter);
}

// Clears the results of the previous pass, then sets the shell and channel dimensions for this
// side. The allowances and the band thickness must already be in the record.
void uhxPassGeometry(UhxFrame& f) {
  EngineState& st = engine();
  UhxGeometry& g = f.geo;
  cw(W::kGoverningCase) = 0.0f;
  f.lastCaseThickness = 0.0f;
  f.buckledThickness = 0.0f;
  g.bucklingThicknessAtCaseEnd = 0.0f;
  g.bucklingTubeStress = 0.0f;
  cw(W::kConfiguration) = f.a.configuration;
  const I64 config = wholePart(f.a.configuration);
  // Maps 1 to 4 onto 'a' to 'd', so 3 gives 'c'; other values give a blank.
  g.configurationLetter = config >= 1 && config <= 4 ? static_cast<char>('a' + (config - 1)) : ' ';

  // Configuration d: the shell gasket diameter.
  if (config == 4 && st.cmptab(f.side == 1 ? Component::kUhxFrontGasketCell : Component::kUhxRearGasketCell, Cmptab::kUhxGasketPresent) > 0.0f)
    cw(W::kShellGasketDiameter) = st.cmptab(Component::kUhxShellGasketCell, Cmptab::kUhxShellGasketDiameter);

  g.enteredChannelThickness = st.cmptab(f.side == 1 ? Component::kChannel : Component::kRearChannel, Cmptab::kUhxEnteredChannelThickness);
  if (f.pass == 1) {
    // The corroded shell and channel of pass 1 (pass 2 holds the new-condition values).
    const Real ds = f.a.shellInsideDiameter + 2.0f * cw(W::kShellAllowance);
    const Real dc = f.a.channelInsideDiameter + 2.0f * cw(W::kChannelAllowance);
    cw(W::kShellDiameter) = ds;
    cw(W::kChannelDiameter) = dc;
    cw(W::kChannelThickness) = f.a.channelThickness;
    cw(W::kShellThickness) = f.a.shellThickness;
    cw(W::kShellAwayThickness) = f.a.shellThickness;
    const Real ts = f.a.shellThickness;
    // Metal area of the shell ring, outer circle less inner. With ds = 24 and ts = 0.5 it is pi
    // (12.5² - 12²), about 38.5. It uses the shell's own thickness even when there is a band.
    cw(W::kShellArea) = units::kPiReal * (((ds + 2.0f * ts) / 2.0f) * ((ds + 2.0f * ts) / 2.0f) - (ds / 2.0f) * (ds / 2.0f));
    cw(W::kShellDiameterPass) = ds;
    cw(W::kChannelDiameterPass) = dc;
  }
  // Must follow the pass 1 block, which would otherwise overwrite the band with the plain shell
  // thickness. The thickness away from the tubesheet keeps the shell's value.
  if (cw(W::kBandThickness) > 0.0f) cw(W::kShellThickness) = cw(W::kBandThickness);
}

// Sets the span, lane width and lane area for a starting thickness. The width comes from the
// layout candidate, then the table, then a default.
void uhxThicknessStart(UhxFrame& f) {
  EngineState& st = engine();
  tubeSpan(f);

  // The untubed lane width.
  const Real p = f.a.tubePitch, dt = f.a.tubeOutsideDiameter;
  Real ul = st.cmptab(Component::kTubes, Cmptab::kUhxLaneWidth);
  if (f.geo.laneCandidate > 0.0f) ul = f.geo.laneCandidate;
  if (!(ul > 0.0f)) {
    ul = uhxQuantities().lane.patternCode <= 2.0f ? kLaneOverPitchTriangular * p : p;
    if (f.a.tubePasses > 1.0f) {
      const Real lengthUnit = st.jobctl(Jobctl::kLengthFactor);
      // The allowance is in inches, so the length factor converts it before dt is added. With a
      // factor of 1 and dt = 0.75 the width is 1.375, or 1.5 for class 3.
      ul = (f.a.temaClass == kTemaClass3 ? kLaneInchesClass3 : kLaneInches) * lengthUnit + dt;
    }
  }
  // Caps the width at four pitches, whichever source supplied it.
  ul = std::min(ul, kLaneAreaPitches * p);
  // A single-pass bundle has no pass lane, so even a width from the layout or the table is
  // dropped.
  if (!(f.a.tubePasses > 1.0f)) ul = 0.0f;
  cw(W::kLaneWidth) = ul;

  // The lane area.
  Real lim = 0.0f, al = 0.0f, alu = 0.0f;
  UHXLANE(lim, al, alu);
  cw(W::kLaneAreaCalculated) = lim;
  cw(W::kLaneAreaEntered) = al;
  cw(W::kLaneAreaUsed) = alu;
  // In run phase 2 these values replace all three UHXLANE results. With Do = 20 and p = 1 the
  // limit is 80, so an entered area of 100 is used as 80 and one of 50 stays 50.
  if (st.jobctl(Jobctl::kRunPhase) == 2.0f) {
    const Real limit = kLaneAreaPitches * f.a.outerTubeLimit * p;
    cw(W::kLaneAreaCalculated) = limit;
    cw(W::kLaneAreaEntered) = item(Inpval::kUntubedLaneArea);
    cw(W::kLaneAreaUsed) = std::min(limit, cw(W::kLaneAreaEntered));
  }
}

}  // namespace durno
