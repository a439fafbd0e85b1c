// The material values of the UHX-13 analysis: Poisson ratios, moduli, allowable stresses, yield
// strengths and expansion coefficients of the tubesheet, tubes, shell, shell band and channel,
// each at the temperature UHX-13 names, with the job's entered values in their place; the
// design and operating property sets the loading cases choose between; the tubesheet-to-tube
// yield ratio of the tube joints and the pass constants of the tube buckling check.
#include "uhx/uhx_materials.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fixed_tubesheet_block.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/material_notes.hpp"
#include "materials/material_record.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "tubesheets/tube_joints.hpp"
#include "uhx/lane_and_extension.hpp"
#include "uhx/uhx_analysis.hpp"
#include "uhx/uhx_frame.hpp"

namespace durno {

UhxSideInput& uhxSideInput() { return engine().kept<UhxSideInput>(); }

namespace {

namespace W = UhxCaseRecord;

constexpr Real kPerMillion = 1.0e6f;
constexpr Real kWeldFactor = 0.85f;           // tabulated stresses of a welded product hold it
constexpr Real kGroup11TubeFactor = 0.13333334f;
constexpr Real kGroup11SheetFactor = 0.8f / 6.0f;
constexpr Real kGroup11 = 11.0f;
constexpr Real kDefaultPoisson = 0.3f;
constexpr Real kTubeComponent = static_cast<Real>(Component::kTubes);
constexpr Real kShellComponent = static_cast<Real>(Component::kShell);
constexpr Real kShearFactor = 0.8f;           // tau max = 0.8 S
constexpr Real kShearYieldFactor = 0.533f;    // ... or 0.533 Sy when that is smaller
constexpr Real kLowYieldRatio = 0.6f;
constexpr Real kYieldTemperatureStep = 0.1f;  // the operating shell yield is read at Ts,m cut to 0.1 degree

Real& cw(std::size_t k) { return engine().calcwork(k); }
Real item(std::size_t k) { return engine().inpval(k); }
Real& component() { return engine().jobctl(Jobctl::kComponentNumber); }

enum class Mat { Tubesheet, Tube, Shell, Band, Channel };
enum class Temp { T, Tm, Ta, TPrime, TsPrime, TcPrime, Ttd, Tsd, Tcd, Ttm, Tsm, Tcop };
enum class Set { Design, Operating, Both, None };
enum class Comp { Keep, Tube, Shell, Channel };

// Factors of a row.
constexpr unsigned kModulus = 1u;      // table value times 10^6, entered value times the modulus scale
constexpr unsigned kExpansion = 2u;    // table and entered value divided by 10^6
constexpr unsigned kWeld = 4u;         // divided by 0.85 with the material's note flag 1
constexpr unsigned kTubeGroup = 8u;    // times ft (standard group 11 tubes)
constexpr unsigned kBandOnly = 16u;    // only when a band material is given
constexpr unsigned kTubeYieldFallback = 32u;  // CMPTAB's entered tube yield when the table has none

// One lookup of the sequence: the value, the property set it belongs to (or none: a work word
// only), the material and its temperature, the entered item that replaces it (item11 for
// tubesheet 11, item12 for 12; 0 none), the factors, and the component number it runs under.
struct Row {
  PropertyCode code;
  Set set;
  Real UhxPropertySet::*field;
  std::size_t word;  // CALCWORK word written (0: none)
  Mat mat;
  Temp temp;
  std::size_t item11, item12;
  unsigned factors;
  Comp comp;
};

using P = PropertyCode;
using S = UhxPropertySet;

// Moduli.
constexpr Row kModuli[] = {
    {P::kModulus, Set::None, nullptr, W::kTubeModulusAtDesign, Mat::Tube, Temp::T, Inpval::kUhxTubeModulusAtT, Inpval::kUhxTubeModulusAtT, kModulus, Comp::Keep},
    {P::kModulus, Set::Design, &S::tubeModulus, W::kTubeModulusDesign, Mat::Tube, Temp::Ttd, Inpval::kUhxTubeModulus, Inpval::kUhxTubeModulus, kModulus, Comp::Keep},
    {P::kModulus, Set::Operating, &S::tubeModulus, 0, Mat::Tube, Temp::Ttm, Inpval::kUhxTubeModulus, Inpval::kUhxTubeModulus, kModulus, Comp::Keep},
    {P::kModulus, Set::Design, &S::tubesheetModulus, 0, Mat::Tubesheet, Temp::T, Inpval::kUhxTubesheetModulus, Inpval::kUhxTubesheetModulus, kModulus, Comp::Keep},
    {P::kModulus, Set::Operating, &S::tubesheetModulus, 0, Mat::Tubesheet, Temp::Tm, 0, 0, kModulus, Comp::Keep},
    {P::kModulus, Set::Design, &S::shellModulus, 0, Mat::Shell, Temp::Tsd, Inpval::kUhxShellModulus, Inpval::kUhxShellModulus, kModulus, Comp::Keep},
    {P::kModulus, Set::Operating, &S::shellModulus, 0, Mat::Shell, Temp::Tsm, 0, 0, kModulus, Comp::Keep},
    {P::kModulus, Set::Design, &S::bandModulus, 0, Mat::Band, Temp::Tsd, Inpval::kUhxBandModulus, Inpval::kUhxBandModulus, kModulus, Comp::Keep},
    {P::kModulus, Set::Operating, &S::bandModulus, 0, Mat::Band, Temp::Tsm, 0, 0, kModulus, Comp::Keep},
    {P::kModulus, Set::Design, &S::channelModulus, 0, Mat::Channel, Temp::Tcd, Inpval::kUhxChannelModulus, Inpval::kUhxChannelModulusRear, kModulus, Comp::Channel},
    {P::kModulus, Set::Operating, &S::channelModulus, 0, Mat::Channel, Temp::Tcop, 0, 0, kModulus, Comp::Keep},
};

// Tube allowables.
constexpr Row kTubeAllowables[] = {
    {P::kAllowableStress, Set::Design, &S::tubeAllowableAtT, 0, Mat::Tube, Temp::T, Inpval::kUhxTubeAllowableAtT, Inpval::kUhxTubeAllowableAtT, kWeld | kTubeGroup, Comp::Tube},
    {P::kAllowableStress, Set::Operating, &S::tubeAllowableAtT, 0, Mat::Tube, Temp::Tm, 0, 0, kWeld | kTubeGroup, Comp::Tube},
    {P::kAllowableStress, Set::Design, &S::tubeAllowable, 0, Mat::Tube, Temp::Ttd, Inpval::kUhxTubeAllowable, Inpval::kUhxTubeAllowable, kWeld | kTubeGroup, Comp::Keep},
    {P::kAllowableStress, Set::Operating, &S::tubeAllowable, 0, Mat::Tube, Temp::Ttm, 0, 0, kWeld | kTubeGroup, Comp::Tube},
};

// Shell, band and channel allowables.
constexpr Row kOtherAllowables[] = {
    {P::kAllowableStress, Set::Design, &S::shellAllowable, 0, Mat::Shell, Temp::Tsd, Inpval::kUhxShellAllowable, Inpval::kUhxShellAllowable, kWeld, Comp::Keep},
    {P::kAllowableStress, Set::Operating, &S::shellAllowable, 0, Mat::Shell, Temp::Tsm, 0, 0, kWeld, Comp::Keep},
    {P::kAllowableStress, Set::Design, &S::bandAllowable, 0, Mat::Band, Temp::Tsd, Inpval::kUhxBandAllowable, Inpval::kUhxBandAllowable, kWeld, Comp::Keep},
    {P::kAllowableStress, Set::Operating, &S::bandAllowable, 0, Mat::Band, Temp::Tsm, 0, 0, kWeld, Comp::Keep},
    {P::kAllowableStress, Set::Design, nullptr, W::kChannelAllowable, Mat::Channel, Temp::Tcd, Inpval::kUhxChannelAllowable, Inpval::kUhxChannelAllowableRear, kWeld, Comp::Keep},
    {P::kAllowableStress, Set::Operating, &S::channelAllowable, 0, Mat::Channel, Temp::Tcop, 0, 0, kWeld, Comp::Keep},
};

// Expansion coefficients (the channel rows take their component number in code: only when
// no value is entered).
constexpr Row kExpansions[] = {
    {P::kThermalExpansion, Set::None, nullptr, W::kTubesheetExpansion, Mat::Tubesheet, Temp::T, Inpval::kUhxTubesheetExpansion, Inpval::kUhxTubesheetExpansion, kExpansion, Comp::Keep},
    {P::kThermalExpansion, Set::None, nullptr, W::kAlphaPrime, Mat::Tubesheet, Temp::TPrime, Inpval::kUhxTubesheetExpansion, Inpval::kUhxTubesheetExpansion, kExpansion, Comp::Keep},
    {P::kThermalExpansion, Set::None, nullptr, W::kChannelExpansion, Mat::Channel, Temp::Tcd, Inpval::kUhxChannelExpansion, Inpval::kUhxChannelExpansionRear, kExpansion, Comp::Keep},
    {P::kThermalExpansion, Set::None, nullptr, W::kAlphaPrimeChannel, Mat::Channel, Temp::TcPrime, Inpval::kUhxChannelExpansion, Inpval::kUhxChannelExpansionRear, kExpansion, Comp::Keep},
    {P::kThermalExpansion, Set::None, nullptr, W::kShellExpansionAtJunction, Mat::Shell, Temp::TsPrime, 0, 0, kExpansion, Comp::Keep},
    {P::kThermalExpansion, Set::None, nullptr, W::kBandExpansionAtJunction, Mat::Band, Temp::TsPrime, 0, 0, kExpansion | kBandOnly, Comp::Keep},
    {P::kThermalExpansion, Set::None, nullptr, W::kBandExpansion, Mat::Band, Temp::Tsm, Inpval::kUhxBandExpansion, Inpval::kUhxBandExpansion, kExpansion, Comp::Keep},
};

// Yields of shell, band, channel and tubes (the operating shell yield is read in code at its
// cut temperature).
constexpr Row kYields[] = {
    {P::kYieldStrength, Set::Design, &S::shellYield, 0, Mat::Shell, Temp::Tsd, Inpval::kUhxShellYield, Inpval::kUhxShellYield, 0, Comp::Shell},
    {P::kYieldStrength, Set::None, nullptr, W::kBandYield, Mat::Band, Temp::Tsd, Inpval::kUhxBandYield, Inpval::kUhxBandYield, kBandOnly, Comp::Keep},
    {P::kYieldStrength, Set::None, nullptr, W::kChannelYield, Mat::Channel, Temp::Tcd, Inpval::kUhxChannelYield, Inpval::kUhxChannelYield, 0, Comp::Channel},
    {P::kYieldStrength, Set::None, nullptr, W::kTubeYield, Mat::Tube, Temp::Ttd, Inpval::kUhxTubeYield, Inpval::kUhxTubeYield, kTubeYieldFallback, Comp::Tube},
};

// The lookup context of one pass at entry D.
struct Lookups {
  UhxFrame& f;
  Real noteFlag[5] = {};  // per material: the MATNOTE note flag
  Real tubeGroup = 0.0f;

  Real material(Mat m) const {
    switch (m) {
      case Mat::Tubesheet: return f.a.tubesheetMaterial;
      case Mat::Tube: return f.a.tubeMaterial;
      case Mat::Shell: return f.a.shellMaterial;
      case Mat::Band: return cw(W::kBandMaterial);
      case Mat::Channel: return f.a.channelMaterial;
    }
    return 0.0f;
  }
  Real temperature(Temp t) const {
    switch (t) {
      case Temp::T: return f.a.tubesheetTemperature;
      case Temp::Tm: return cw(W::kTubesheetMetalTemperature);
      case Temp::Ta: return cw(W::kAmbientTemperature);
      case Temp::TPrime: return cw(W::kTubesheetFaceTemperature);
      case Temp::TsPrime: return cw(W::kShellJunctionTemperature);
      case Temp::TcPrime: return cw(W::kChannelJunctionTemperature);
      case Temp::Ttd: return cw(W::kTubeDesignTemperature);
      case Temp::Tsd: return f.a.shellTemperature;
      case Temp::Tcd: return f.a.channelTemperature;
      case Temp::Ttm: return cw(W::kTubeMetalTemperature);
      case Temp::Tsm: return cw(W::kShellMetalTemperature);
      case Temp::Tcop: return cw(W::kChannelOperatingTemperature);
    }
    return 0.0f;
  }
  Real channelComponent() const {
    return static_cast<Real>(f.side == 1 ? Component::kChannel : Component::kRearChannel);
  }

  // A table value through PROP: word 1 of the answer.
  static Real table(PropertyCode code, Real material, Real temperature) {
    return propWord(code, material, temperature, 0.0f, 0.0f, 1);
  }

  // One row: the value it finds, also stored where the row says.
  Real run(const Row& r) {
    const Real mat = material(r.mat);
    if ((r.factors & kBandOnly) != 0u && !(mat > 0.0f)) return 0.0f;
    const std::size_t itemNumber = f.side == 1 ? r.item11 : r.item12;
    const Real entered = itemNumber != 0 ? item(itemNumber) : 0.0f;
    Real value = 0.0f;
    if (entered > 0.0f) {
      value = entered;
      if ((r.factors & kModulus) != 0u) value *= f.modulusScale;
      if ((r.factors & kExpansion) != 0u) value /= kPerMillion;
    } else {
      const Real before = component();
      if (r.comp == Comp::Tube) component() = kTubeComponent;
      if (r.comp == Comp::Shell) component() = kShellComponent;
      if (r.comp == Comp::Channel) component() = channelComponent();
      value = table(r.code, mat, temperature(r.temp));
      if (r.comp == Comp::Tube && (r.factors & kTubeYieldFallback) != 0u && !(value > 0.0f))
        value = engine().cmptab(Component::kTubes, Cmptab::kTubeYieldStrength);
      if (r.comp == Comp::Tube) component() = before;
      if ((r.factors & kModulus) != 0u) value *= kPerMillion;
      if ((r.factors & kExpansion) != 0u) value /= kPerMillion;
      if ((r.factors & kWeld) != 0u && noteFlag[static_cast<int>(r.mat)] == 1.0f) value /= kWeldFactor;
      if ((r.factors & kTubeGroup) != 0u && tubeGroup == kGroup11) value *= kGroup11TubeFactor;
    }
    store(r, value);
    return value;
  }
  void store(const Row& r, Real value) {
    if (r.word != 0) cw(r.word) = value;
    if (r.field == nullptr) return;
    if (r.set == Set::Design || r.set == Set::Both) f.mv.sets[0].*r.field = value;
    if (r.set == Set::Operating || r.set == Set::Both) f.mv.sets[1].*r.field = value;
  }
  void runAll(std::span<const Row> rows) {
    for (const Row& r : rows) run(r);
  }

  // A Poisson ratio: the entered one when positive, else the table's, else 0.3.
  Real poisson(Mat m, Temp t, std::size_t entered) {
    if (entered != 0 && item(entered) > 0.0f) return item(entered);
    const Real v = propWord(PropertyCode::kHeader, material(m), temperature(t), 0.0f, 0.0f, material_file::kPoisson);
    return v > 0.0f ? v : kDefaultPoisson;
  }

  // MATNOTE of one material: the note limit, the result for the value, and the note flag.
  Real note(Mat m, Real value, Real designTemperature, Real& limit) {
    std::array<char, 3> text{' ', ' ', ' '};
    Real result = 0.0f, flag = 0.0f;
    limit = 0.0f;
    const Real mat = material(m);
    if (mat > 0.0f) MATNOTE(mat, text, limit, value, designTemperature, result, flag);
    noteFlag[static_cast<int>(m)] = flag;
    return result;
  }
};

// Message 108 for the component whose allowable is missing; the lookups end.
void missingAllowable(Real componentNumber, Real material, Real restore) {
  component() = componentNumber;
  MSGREG(msg::kMaterialNotFound, 0, 0, 0, material, 0.0f, 0.0f, 0.0f);
  component() = restore;
}

// The tubesheet shear allowable of a set.
Real shearAllowable(const UhxFrame& f, Real s) {
  const Real enteredYield = uhxSideInput().enteredTubesheetYield.at(f.side - 1);
  const Real tau = kShearFactor * s;
  return enteredYield > 0.0f ? std::min(tau, kShearYieldFactor * enteredYield) : tau;
}

// The working words of one property set.
void copySet(UhxFrame& f, const UhxPropertySet& p) {
  f.tubeModulusCase = p.tubeModulus;
  cw(W::kTubeModulusCase) = p.tubeModulus;
  cw(W::kTubesheetModulus) = p.tubesheetModulus;
  cw(W::kShellMaterialModulus) = p.shellModulus;
  cw(W::kShellModulus) = p.bandModulus > 0.0f ? p.bandModulus : p.shellModulus;
  cw(W::kBandModulus) = p.bandModulus;
  cw(W::kChannelModulus) = p.channelModulus;
  cw(W::kTubeAllowable) = p.tubeAllowable;
  cw(W::kTubesheetAllowable) = p.tubesheetAllowable;
  cw(W::kShellMaterialAllowable) = p.shellAllowable;
  cw(W::kShellAllowable) = p.bandAllowable > 0.0f ? p.bandAllowable : p.shellAllowable;
  cw(W::kBandAllowable) = p.bandAllowable;
  cw(W::kChannelAllowable) = p.channelAllowable;
  cw(W::kTubeAllowableAtDesign) = p.tubeAllowableAtT;
  f.mv.tubesheetYield = p.tubesheetYield;
  cw(W::kMaterialNoteLimit) = p.tubesheetNoteResult;
  cw(W::kShellYield) = p.shellYield;
  f.mv.shellNoteResult = p.shellNoteResult;
  cw(W::kShearAllowable) = shearAllowable(f, p.tubesheetAllowable);
}

}  // namespace

bool uhxMaterialValues(UhxFrame& f) {
  EngineState& st = engine();
  Lookups l{f};
  UhxMaterialValues& mv = f.mv;
  mv = UhxMaterialValues{};
  const Real own = f.a.component;
  const Real T = f.a.tubesheetTemperature;

  // Poisson ratios (the tubes keep their table value: an entered one has no effect).
  cw(W::kShellPoisson) = l.poisson(Mat::Shell, Temp::Tsd, Inpval::kUhxShellPoisson);
  cw(W::kChannelPoisson) =
      l.poisson(Mat::Channel, Temp::Tcd, f.side == 1 ? Inpval::kUhxChannelPoisson : Inpval::kUhxChannelPoissonRear);
  cw(W::kTubePoisson) = l.poisson(Mat::Tube, Temp::Ttd, 0);
  cw(W::kTubesheetPoisson) = l.poisson(Mat::Tubesheet, Temp::T, Inpval::kUhxTubesheetPoisson);

  // Moduli.
  l.runAll(kModuli);
  f.tubeModulusAtDesign = cw(W::kTubeModulusAtDesign);

  // Tube allowables: standard group 11 and the weld note of the tube material.
  l.tubeGroup = propWord(PropertyCode::kHeader, f.a.tubeMaterial, cw(W::kTubeDesignTemperature), 0.0f, 0.0f,
                         material_file::kGroup);
  Real unusedLimit = 0.0f;
  l.note(Mat::Tube, 0.0f, cw(W::kTubeDesignTemperature), unusedLimit);
  l.runAll(kTubeAllowables);
  if (!(mv.sets[0].tubeAllowable > 0.0f) && !(mv.sets[0].tubeAllowableAtT > 0.0f)) {
    missingAllowable(kTubeComponent, f.a.tubeMaterial, own);
    return false;
  }

  // The tubesheet allowable at T, the entered one of the tubesheet record in its place.
  const Real sheetGroup =
      propWord(PropertyCode::kHeader, f.a.tubesheetMaterial, T, 0.0f, 0.0f, material_file::kGroup);
  Real sAtT = Lookups::table(PropertyCode::kAllowableStress, f.a.tubesheetMaterial, T);
  if (sheetGroup == kGroup11) sAtT *= kGroup11SheetFactor;
  const Real enteredSheet = st.cmprec(FixedTubesheetBlock::kTubesheetAllowable);
  if (enteredSheet > 0.0f) sAtT = enteredSheet;
  cw(W::kAllowableAtDesign) = sAtT;
  mv.sets[0].tubesheetAllowable = sAtT;
  cw(W::kTubesheetAllowable) = sAtT;
  // The allowable of the part named in CMPTAB for the side.
  const I64 slot = uhxResultCell(f.side);
  const Real partMaterial = st.cmptab(slot, Cmptab::kMaterial);
  if (partMaterial > 0.0f) cw(W::kTubesheetPartAllowable) = Lookups::table(PropertyCode::kAllowableStress, partMaterial, T);
  if (!(sAtT > 0.0f)) {
    missingAllowable(own, f.a.tubesheetMaterial, own);
    return false;
  }
  st.cmptab(slot, Cmptab::kUhxPartAllowable) = sAtT;
  st.cmptab(slot, Cmptab::kUhxPartAllowableTemperature) = T;
  st.cmptab(f.side == 1 ? Component::kUhxFrontRatioCell : Component::kUhxRearRatioCell, Cmptab::kUhxAllowableRatio) = std::min(cw(W::kTubesheetPartAllowable) / sAtT, 1.0f);

  // Tubesheet yields and notes.
  const Real enteredYield = item(Inpval::kUhxTubesheetYield);
  mv.sets[0].tubesheetYield =
      enteredYield > 0.0f ? enteredYield : Lookups::table(PropertyCode::kYieldStrength, f.a.tubesheetMaterial, T);
  mv.sets[0].tubesheetNoteResult = l.note(Mat::Tubesheet, mv.sets[0].tubesheetYield, T, mv.tubesheetNoteLimit);
  if (mv.tubesheetNoteLimit > 0.0f && !(mv.tubesheetNoteLimit > T)) {
    mv.notesBarPlasticity = true;
    MSGREG(msg::kUhxTubesheetNoteLimit, 0, 0, 0, mv.tubesheetNoteLimit, T, 0.0f, 0.0f);
  }

  // The tubesheet at Tm and at Ta.
  const Real tm = cw(W::kTubesheetMetalTemperature);
  Real sAtTm = Lookups::table(PropertyCode::kAllowableStress, f.a.tubesheetMaterial, tm);
  if (sheetGroup == kGroup11) sAtTm *= kGroup11SheetFactor;
  mv.sets[1].tubesheetAllowable = sAtTm;
  mv.sets[1].tubesheetYield =
      enteredYield > 0.0f ? enteredYield : Lookups::table(PropertyCode::kYieldStrength, f.a.tubesheetMaterial, tm);
  Real operatingLimit = 0.0f;
  mv.sets[1].tubesheetNoteResult = l.note(Mat::Tubesheet, mv.sets[1].tubesheetYield, T, operatingLimit);
  const Real ta = cw(W::kAmbientTemperature);
  cw(W::kAllowableAtAmbient) = Lookups::table(PropertyCode::kAllowableStress, f.a.tubesheetMaterial, ta);

  // The flanged extension of the side takes the tubesheet's allowables.
  if (f.a.configuration != 1.0f) {
    FlangedExtensionBlock& b = flangedExtensionBlock();
    const std::size_t e = f.side - 1;
    b.operatingAllowable.at(e) = sAtT;
    b.seatingAllowable.at(e) = cw(W::kAllowableAtAmbient);
    b.operatingAllowableTemperature.at(e) = T;
    b.seatingAllowableTemperature.at(e) = ta;
    if (item(Inpval::kUhxExtensionOption) != 1.0f) UHXEXTT(static_cast<I64>(f.side));
  }

  // Shell, band and channel: note flags and limits, then the allowables.
  l.note(Mat::Shell, 0.0f, f.a.shellTemperature, mv.shellNoteLimit);
  l.note(Mat::Band, 0.0f, f.a.shellTemperature, mv.bandNoteLimit);
  l.note(Mat::Channel, 0.0f, f.a.channelTemperature, mv.channelNoteLimit);
  l.runAll(kOtherAllowables);
  mv.sets[0].channelAllowable = cw(W::kChannelAllowable);
  // A tubesheet integral with its channel carries the channel's edge rigidity and stress: without
  // an allowable stress or a modulus of the channel the analysis would run on zeros.
  // Both property sets count: the operating set has no entered values to fall back on.
  for (const UhxPropertySet& p : mv.sets) {
    if (f.a.configuration != 1.0f || (p.channelAllowable > 0.0f && p.channelModulus > 0.0f)) continue;
    component() = own;
    MSGREG(msg::kUhxChannelNoProperty, 0, 0, 0, p.channelAllowable, p.channelModulus, 0.0f, 0.0f);
    return false;
  }

  // Expansion coefficients: the channel's under its own component number unless entered.
  const std::size_t channelItem = f.side == 1 ? Inpval::kUhxChannelExpansion : Inpval::kUhxChannelExpansionRear;
  const std::span<const Row> expansions(kExpansions);
  l.runAll(expansions.first(2));
  if (!(item(channelItem) > 0.0f)) component() = l.channelComponent();
  l.runAll(expansions.subspan(2));
  // alpha's: the band's value when a band material is given; an entered shell value replaces it.
  cw(W::kAlphaPrimeShell) = cw(W::kBandMaterial) > 0.0f ? cw(W::kBandExpansionAtJunction) : cw(W::kShellExpansionAtJunction);
  if (item(Inpval::kUhxShellExpansion) > 0.0f) cw(W::kAlphaPrimeShell) = item(Inpval::kUhxShellExpansion) / kPerMillion;
  cw(W::kShellExpansion) = item(Inpval::kUhxShellExpansion) > 0.0f ? item(Inpval::kUhxShellExpansion) / kPerMillion
                                                                   : f.a.shellExpansion / kPerMillion;
  cw(W::kTubeExpansion) = item(Inpval::kUhxTubeExpansion) > 0.0f ? item(Inpval::kUhxTubeExpansion) / kPerMillion
                                                                 : f.a.tubeExpansion / kPerMillion;

  // Yields: shell (design, then operating at Ts,m cut down to 0.1 degree), band, channel, tubes.
  l.runAll(kYields);
  const Real enteredShellYield = item(Inpval::kUhxShellYield);
  if (enteredShellYield > 0.0f) {
    mv.sets[1].shellYield = enteredShellYield;
  } else {
    component() = kShellComponent;
    const Real cut = ROUNDUP(cw(W::kShellMetalTemperature), -1.0f, kYieldTemperatureStep);
    mv.sets[1].shellYield = Lookups::table(PropertyCode::kYieldStrength, f.a.shellMaterial, cut);
  }
  // The note results of shell, band and channel, for their yields.
  Real limit = 0.0f;
  mv.sets[0].shellNoteResult = l.note(Mat::Shell, mv.sets[0].shellYield, f.a.shellTemperature, limit);
  mv.sets[1].shellNoteResult = l.note(Mat::Shell, mv.sets[1].shellYield, f.a.shellTemperature, limit);
  mv.bandNoteResult = l.note(Mat::Band, cw(W::kBandYield), f.a.shellTemperature, limit);
  mv.channelNoteResult = l.note(Mat::Channel, cw(W::kChannelYield), f.a.channelTemperature, limit);
  // The tube yield at T: with an entered tube yield the entered one stands in for it.
  Real tubeYieldAtT = item(Inpval::kUhxTubeYield);
  if (!(tubeYieldAtT > 0.0f)) {
    const Real before = component();
    component() = kTubeComponent;
    tubeYieldAtT = Lookups::table(PropertyCode::kYieldStrength, f.a.tubeMaterial, T);
    if (!(tubeYieldAtT > 0.0f)) tubeYieldAtT = st.cmptab(Component::kTubes, Cmptab::kTubeYieldStrength);
    component() = before;
  }

  // The yield ratio of the tube joints.
  if (tubeYieldAtT > 0.0f) {
    const Real fy = mv.sets[0].tubesheetYield / tubeYieldAtT;
    mv.yieldRatio = fy;
    tubjnt().YieldRatio = fy;
    const I64 joint = wholePart(st.cmptab(Component::kTubes, Cmptab::kTemaTubeJointKind));
    if (fy < kLowYieldRatio && joint != 4 && joint != 5 && joint != 9)
      MSGREG(msg::kUhxLowYieldRatio, 1, 0, 0, fy, 0.0f, 0.0f, 0.0f);
    tubjnt().YieldRatioLimited = std::min(fy, 1.0f);
  }

  // The pass constants.
  Real rise = tm - ta;
  if (!(rise > 0.0f)) rise = std::max(f.a.shellTemperatureDifference, f.a.tubeTemperatureDifference);
  cw(W::kMeanTemperatureRise) = rise;
  cw(W::kArgument40Copy) = f.a.tubeTemperatureDifference;
  const Real p = f.a.tubePitch, dt = f.a.tubeOutsideDiameter, tt = f.a.tubeWall;
  cw(W::kLigamentEfficiency) = (p - dt) / p;
  const Real tubeYield = cw(W::kTubeYield);
  cw(W::kTubeCt) = tubeYield > 0.0f ? std::sqrt(2.0f * units::kPiReal * units::kPiReal * mv.sets[0].tubeModulus / tubeYield) : 0.0f;
  const Real rt = std::sqrt(dt * dt + (dt - 2.0f * tt) * (dt - 2.0f * tt)) / 4.0f;
  cw(W::kTubeGyrationRadius) = rt;
  cw(W::kSlendernessFt) = rt > 0.0f ? cw(W::kBucklingLength) / rt : 0.0f;

  // The working words take the design set until the first case chooses its own.
  copySet(f, mv.sets[0]);
  component() = own;
  return true;
}

void uhxBracketingAtEntryD(UhxFrame& f) {
  if (f.bracketingMode != 2) return;
  uhxKept().bracketingState = 1;
  f.bracketingStep = item(Inpval::kUnitSystem) <= 1.0f ? 0.001f : 0.025f;
}

void uhxCasePropertySet(UhxFrame& f, UhxCaseState& cs) { copySet(f, f.mv.sets[cs.operatingSet ? 1 : 0]); }

}  // namespace durno
