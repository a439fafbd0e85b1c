// The entry phase of the body flange joint design: inputs, materials, allowable stresses, the
// UG-27 check of the shell under an integral hub, and the default dimensions the sizing loop
// starts from.
#include <algorithm>
#include <cmath>
#include <string>

#include "flanges/dimension_defaults.hpp"
#include "flanges/flange_pair.hpp"
#include "flanges/flange_pair_view.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_paths.hpp"
#include "frame/file_units.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "shells/component_record.hpp"
#include "shells/pressure_formulas.hpp"

namespace durno {
namespace {

namespace V = FlangePairView;
namespace J = BoltedJoint;
namespace I = JointItems;
namespace C = JointCells;

// Stands in for an entered pressure of exactly zero in passServiceWords, so the view's design
// pressures are nonzero there. A negative entry is not zero and is kept with its sign.
constexpr Real kZeroPressure = 0.0001f;
constexpr Real kGasketClearance = 0.499f;     // in, between gasket and bolts
constexpr Real kHalfInch = 0.5f;
constexpr Real kEighth = 0.125f;
constexpr Real kQuarter = 0.25f;
constexpr Real kMillFraction = 0.25f;         // both walls' under-tolerance on the bore
constexpr Real kWeldThroat = 0.707f;
// Taken on the net shell thickness and then divided by kWeldThroat: a net shell of 0.5 in gives
// 0.7 * 0.5 / 0.707 = 0.495 in of loose-ring leg before rounding.
constexpr Real kLooseLegFraction = 0.7f;
constexpr Real kMinimumWeldLeg = 0.354f;      // in
constexpr Real kHubLengthDefault = 0.75f;     // in
constexpr Real kHubLengthFactor = 1.5f;       // times the shell thickness
// Subtracted before the minimum hub length is rounded up, so a product sitting on a step, give or
// take float noise, is not pushed to the next one.
constexpr Real kHubLengthTolerance = 0.00001f;
constexpr Real kHubSlopeLimit = 1.0f / 3.0f;
// Lies just under kHubSlopeLimit, so a slope filled in by default does not raise the one-third
// message.
constexpr Real kHubSlopeDefault = 0.325f;
constexpr Real kAmbientF = 70.0f;
constexpr Real kAmbientDc23 = 20.0f;
constexpr Real kMega = 1.0e6f;
constexpr Real kBoltYieldFraction = 0.9f;
constexpr Real kGasketPressureLimit = 300.0f;  // psi
constexpr Real kMomentFactorUs = 12.0f;
constexpr Real kMomentFactorMetric = 1000.0f;
// Upper bound on following a chain of size replacements, so that materials which name each other
// in a circle cannot loop for ever.
constexpr I64 kSizeReplacementPasses = 25;
// Indexed with designCode - 1, which needs a code of 1 to 3; spcflEntry turns other codes into 1
// before the lookup runs.
constexpr Real kDefaultBolt[] = {1159.0f, 2600.0f, 3703.0f};  // by DesignCode 1, 2, 3
constexpr Real kRingGaskets[] = {1383, 1384, 1388, 1389, 1390, 1391};
// Overlaps kRingGaskets in 1389 to 1391, so one gasket can set both flags of its side. The
// inner-ring flag raises the gasket inside limit in gasketInsideLimits.
constexpr Real kInnerRingGaskets[] = {1389, 1390, 1391, 1665, 1666, 1667};
constexpr std::size_t kProgressLength = 30;

// N_STDLAB words.
constexpr std::size_t kLabelHubLength = 4;
constexpr std::size_t kLabelWeldRule = 18;
constexpr std::size_t kLabelWeldWidth = 19;  // least weld width, standard length
constexpr std::size_t kLabelLapWidth = 23;
constexpr std::size_t kLabelNoRibs = 63;
constexpr std::size_t kLabelBoltLoad = 140;
constexpr std::size_t kLabelCircleStep = 145;
constexpr std::size_t kLabelGasketStep = 148;
constexpr std::size_t kLabelAreaRatio = 153;

// Word numbers count from 1, hence the - 1: word 1 is the cell at kStandardLabelsFirst itself.
Real label(const EngineState& st, std::size_t k) { return st.jobctl(Jobctl::kStandardLabelsFirst + k - 1); }

// Exact comparison of reals holds here because the codes are small whole numbers, which a float
// represents exactly.
bool inList(Real code, const Real* first, const Real* last) { return std::find(first, last, code) != last; }

// Groups flange types into the classes that the later steps branch on. The fraction of the type is
// dropped first. An unlisted type, such as 40, gives 0, which on side 2 means there is no flange
// to design. Classes 3 and 4 are the integral hubs whose shell is checked on side 2, and classes
// from 3 upward get a hub length and slope.
Real flangeClass(Real type) {
  const I64 t = wholePart(type);
  if ((t >= 11 && t <= 17) || (t >= 21 && t <= 24)) return 1;
  if (t >= 30 && t <= 32) return 2;
  if ((t >= 18 && t <= 20) || (t >= 25 && t <= 27) || t == 41) return 3;
  if (t == 42) return 4;
  if (t == 51 || t == 52) return 7;
  if (t == 53) return 8;
  if (t == 54) return 9;
  return 0;
}

Real propValue(PropertyCode code, Real material, Real temperature, Real thickness = 0, Real diameter = 0,
               std::size_t word = 1) {
  // The result block is shared and is cleared before the lookup, so a word that PROP leaves unset
  // does not carry over from the previous material. Callers also read further words from the block
  // after this returns, and must do so before the next propValue call clears them.
  EngineState& st = engine();
  st.matprop.value.clear();
  Real t = temperature;
  PROP(code, material, t, thickness, diameter);
  return st.matprop.value(word);
}

// A step or value that is zero or negative returns the value unchanged, so an unset increment
// switches rounding off and a zero dimension stays zero.
Real roundUp(Real v, Real step) { return step > 0.0f && v > 0.0f ? ROUNDUP(v, 1.0f, step) : v; }

// Ambient temperature of the allowable and modulus lookups: 70 F (21.1 C), 20 C under design
// codes 2 and 3.
Real ambientTemperature(const SpcflScratch& s) {
  const Real unitSystem = engine().jobctl(Jobctl::kUnitSystem);
  Real ambient = kAmbientF;
  if (unitSystem == 2.0f || unitSystem == 3.0f) ambient = TEMPCVT(kAmbientF, 1.0f);
  // Tested last, so design codes 2 and 3 get 20 whatever the unit system has chosen above.
  if (s.designCode == 2 || s.designCode == 3) ambient = kAmbientDc23;
  return ambient;
}

}  // namespace

// Handed out by reference, so spcflStoreMaterials writes into the table the engine holds and not
// into a copy.
ComponentMaterials& cmpmatl() { return engine().kept<ComponentMaterials>(); }

// Files the materials of both flanges and the bolting under their component numbers. The flange
// materials come from the view and not the input, so a size replacement must already have been
// written there.
void spcflStoreMaterials(const SpcflScratch& s) {
  EngineState& st = engine();
  auto store = [&](Real component, Real material) {
    const I64 c = wholePart(component);
    // A component number outside 1 to 200 is passed over without a message, which covers a joint
    // part that has no number.
    if (c >= 1 && c <= 200) cmpmatl().material(static_cast<std::size_t>(c)) = material;
  };
  store(st.cmprec(J::kFlangeComponent1), st.calcwork(V::kFlangeMaterial1));
  store(st.cmprec(J::kFlangeComponent2), st.calcwork(V::kFlangeMaterial2));
  store(st.cmprec(J::kBoltingComponent), s.boltMaterial);
}

// Settles the bolt material and its two allowables. Entered stresses win; otherwise the material
// is replaced for the bolt diameter and its properties are looked up, with the last result cached
// in the scratch. The result goes to the input, the scratch and the view. allComponents extends
// the yield cells to the further bolting components.
void spcflBoltLookup(SpcflScratch& s, Real diameter, bool allComponents) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  // A reference into the job control words: the assignments below change the component number for
  // the whole job, so the previous one is saved and put back at the end.
  Real& current = st.jobctl(Jobctl::kComponentNumber);
  const Real previous = current;
  const Real T1 = cw(V::kDesignTemperature1), T2 = cw(V::kDesignTemperature2);
  const Real ambient = ambientTemperature(s);
  const Real boltComp = in(J::kBoltingComponent);
  current = boltComp;
  Real bolt = in(J::kBoltMaterial);
  // The default is written back to the input, so later reads of the bolt material see the same
  // choice.
  if (bolt == 0.0f) {
    bolt = kDefaultBolt[s.designCode - 1];
    in(J::kBoltMaterial) = bolt;
  }
  // Bolts are taken at the hotter of the two sides, unless the test below finds that side 1 alone
  // has a flange.
  s.boltTemperature = std::max(T1, T2);
  // True when the first flange of the joint has a material and its partner has none. Bolting
  // components other than the two tested here give false and keep the higher temperature.
  const bool side1Only = [&] {
    if (boltComp == componentWord(Component::kBodyJointBolting)) {
      return st.cmptab(Component::kBodyFlangeSide1, Cmptab::kMaterial) > 0.0f &&
             !(st.cmptab(Component::kBodyFlangeSide2, Cmptab::kMaterial) > 0.0f);
    }
    if (boltComp == componentWord(Component::kSecondJointBolting)) {
      return st.cmptab(Component::kFloatingHeadFlange, Cmptab::kMaterial) > 0.0f &&
             !(st.cmptab(Component::kSecondJointFlange, Cmptab::kMaterial) > 0.0f);
    }
    return false;
  }();
  if (side1Only) s.boltTemperature = T1;
  Real Sb = in(J::kBoltStressDesign), Sa = in(J::kBoltStressAmbient);
  // With both stresses entered the whole lookup is skipped, size replacement and yield cells
  // included. With one entered, the lookup runs but fills just the missing one at the end of the
  // block.
  if (!(Sb > 0.0f) || !(Sa > 0.0f)) {
    // A replacement may itself be replaced for the same diameter, so the chain is followed until
    // there is no answer, the material returns itself, or the pass limit is reached.
    for (I64 pass = 0; pass < kSizeReplacementPasses; ++pass) {
      const Real other = propValue(PropertyCode::kSizeReplacement, bolt, s.boltTemperature, 0, diameter);
      if (!(other > 0.0f) || other == bolt) break;
      bolt = other;
    }
    // The key is the material alone. spcflEntry's reset of the scratch drops the cached values
    // when a new joint starts.
    if (bolt != s.cachedBoltMaterial) {
      s.cachedBoltMaterial = bolt;
      s.cachedBoltDesign = propValue(PropertyCode::kAllowableStress, bolt, s.boltTemperature);
      // These companion words belong to the lookup just made and must be copied before the ambient
      // lookup below clears the block.
      if (s.designCode == 2) {
        for (std::size_t k = 0; k < Matprop::kDesignCode2CompanionCount; ++k) {
          cw(V::kBoltAllowDesignLookup + k) = st.matprop.value(Matprop::kDesignCode2CompanionFirst + k);
        }
      }
      s.cachedBoltAmbient = propValue(PropertyCode::kAllowableStress, bolt, ambient);
      cw(V::kBoltAllowAmbientLookup) = st.matprop.value(Matprop::kDesignCode2Companion4);
      const Real sy = propValue(PropertyCode::kHeader, bolt, s.boltTemperature, 0, 0, Matprop::kRoomYield);
      const I64 bc = wholePart(boltComp);
      Real f = kBoltYieldFraction;
      // The entry is a percentage and is capped at the full yield: 80 gives 0.8, while 120 gives
      // 1.0. Without an entry the fraction is 0.9.
      if (st.inpval(I::kBoltYieldFraction) > 0.0f) f = std::min(1.0f, st.inpval(I::kBoltYieldFraction) / 100.0f);
      // Yield cells are written just for component numbers inside the bolting ranges, so another
      // number does not have its table row overwritten.
      if ((bc >= Component::kBodyJointBolting && bc <= Component::kLastJointBolting) ||
          (allComponents && bc >= Component::kFirstFurtherBolting && bc <= Component::kLastFurtherBolting)) {
        st.cmptab(bc, C::kBoltYield) = sy;
        st.cmptab(bc, C::kBoltYieldLimit) = f * sy;
      }
      s.sy07 = 0.7f * sy;
      s.sy04 = 0.4f * sy;
    }
    // The allowables found are kept with the material and reused while it stays the same.
    if (!(Sb > 0.0f)) Sb = s.cachedBoltDesign;
    if (!(Sa > 0.0f)) Sa = s.cachedBoltAmbient;
  }
  // The replaced material goes back into the input, so a repeated pass starts from it and not from
  // the one first entered.
  in(J::kBoltMaterial) = bolt;
  s.boltMaterial = bolt;
  cw(V::kBoltMaterial) = bolt;
  cw(V::kBoltStressDesign) = Sb;
  cw(V::kBoltStressAmbient) = Sa;
  current = previous;
}

// Runs once at the start of a joint. It resets the scratch, clears the view, settles loads,
// options and shell dimensions, saves the values that a repeated pass must start from, and then
// returns the result of the first spcflPass.
SpcflStage spcflEntry(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  Real& current = st.jobctl(Jobctl::kComponentNumber);
  // A missing or negative factor becomes 1, because inch and psi constants are multiplied by these
  // factors further on and would otherwise vanish.
  const Real L = st.jobctl(Jobctl::kLengthFactor) > 0.0f ? st.jobctl(Jobctl::kLengthFactor) : 1.0f;
  const Real psi = st.jobctl(Jobctl::kStressFactor) > 0.0f ? st.jobctl(Jobctl::kStressFactor) : 1.0f;
  const Real unitSystem = st.jobctl(Jobctl::kUnitSystem);
  const Real step1 = st.jobctl(Jobctl::kThicknessIncrement);

  std::string line = " K_SPCFL - Calculating flanges";
  // Brings the progress text to exactly 30 characters, padding with blanks or cutting.
  line.resize(kProgressLength, ' ');
  HostProgress(1, line);

  SpcflTrace& trace = st.kept<SpcflTrace>();
  // The open flag lives in the engine state and not in the scratch, so the reset below does not
  // lose it and a later joint does not open the trace unit again.
  if (st.trcwrd[1].trimmed() == "SPFL" && !trace.open) {
    // A formatted sequential file named as it is, in the temporary folder.
    trace.open = openUnitAtPath(kSpcflTraceUnit, dataFilePath("SPFL", "TMP", 2), "DFSUNZZZ", 0, false);
  }

  // Must come before any scratch field is set, since it returns the whole structure to its
  // defaults, the bolt cache included.
  s = SpcflScratch{};
  s.inch = L;
  s.psi = psi;
  s.entryComponent = current;
  // The joint's own code goes before the job's. Anything outside 1 to 3 is read as 1, which keeps
  // the index into kDefaultBolt in range.
  s.designCode = wholePart(in(J::kDesignCode) > 0.0f ? in(J::kDesignCode) : st.jobctl(Jobctl::kDesignCode));
  if (s.designCode < 1 || s.designCode > 3) s.designCode = 1;

  // Required bolt-area ratio, clear the view, the moment factor.
  s.requiredAreaRatio = label(st, kLabelAreaRatio);
  // An entry of 1 or less is ignored and leaves the standard value. The next line has the last
  // word: option 2, or a ratio that is still not positive, gives 1.0.
  if (st.inpval(I::kRequiredAreaRatio) > 1.0f) s.requiredAreaRatio = st.inpval(I::kRequiredAreaRatio);
  if (!(s.requiredAreaRatio > 0.0f) || st.inpval(I::kRaiseBoltStress) == 2.0f) s.requiredAreaRatio = 1.0f;
  // View words count from 1. The clearing has to precede the writes below; words that a later step
  // skips, such as side 2 of a one-flange joint, then read as zero.
  for (std::size_t w = 1; w <= V::kWords; ++w) cw(w) = 0.0f;
  s.momentFactor = unitSystem <= 1.0f ? kMomentFactorUs : kMomentFactorMetric;

  // External loads.
  const Real source = st.inpval(I::kLoadSource);
  Real F = 0.0f, M = 0.0f;
  // Source 1 takes the larger force and the larger moment independently, so they may come from
  // different columns. Forces 100 and 200 with moments 5 and 3 in US units give F = 200 and M = 5
  // * 12 = 60. Sources 3 and 4 take column A or B; any other source leaves both at zero.
  if (source == 1.0f) {
    F = std::max(st.cmptab(Component::kExternalForceCell, C::kExternalForceA),
                 st.cmptab(Component::kExternalForceCell, C::kExternalForceB));
    M = std::max(st.cmptab(Component::kExternalMomentCell, C::kExternalMomentA),
                 st.cmptab(Component::kExternalMomentCell, C::kExternalMomentB)) *
        s.momentFactor;
  } else if (source == 3.0f) {
    F = st.cmptab(Component::kExternalForceCell, C::kExternalForceA);
    M = st.cmptab(Component::kExternalMomentCell, C::kExternalMomentA) * s.momentFactor;
  } else if (source == 4.0f) {
    F = st.cmptab(Component::kExternalForceCell, C::kExternalForceB);
    M = st.cmptab(Component::kExternalMomentCell, C::kExternalMomentB) * s.momentFactor;
  }
  if (st.inpval(I::kEnteredForce) > 0.0f) F = st.inpval(I::kEnteredForce);
  // An entered moment replaces the one found above as it stands: the moment factor is applied to
  // table moments, not to this entry.
  if (st.inpval(I::kEnteredMoment) > 0.0f) M = st.inpval(I::kEnteredMoment);
  cw(V::kExternalForce) = F;
  cw(V::kExternalMoment) = M;

  // Rounding steps and the bolt-load option.
  s.circleStep = label(st, kLabelCircleStep) == 2.0f ? st.jobctl(Jobctl::kSmallestBarWidth) : step1;
  s.gasketStep = label(st, kLabelGasketStep) != 0.0f ? label(st, kLabelGasketStep) : step1;
  // Either the standard label or the job input can switch option 2 on. The next line lets an input
  // of 1 switch it off again, even against the label.
  s.boltLoadOption = (label(st, kLabelBoltLoad) == 2.0f || st.inpval(Inpval::kBoltLoadOption) == 2.0f) ? 2.0f : 0.0f;
  if (st.inpval(Inpval::kBoltLoadOption) == 1.0f) s.boltLoadOption = 0.0f;

  // Types, materials, gaskets.
  const Real type1 = in(J::kFlangeType1), type2 = in(J::kFlangeType2);
  cw(V::kFlangeType1) = type1;
  cw(V::kFlangeType2) = type2;
  cw(V::kFlangeMaterial1) = in(J::kFlangeMaterial1);
  cw(V::kFlangeMaterial2) = in(J::kFlangeMaterial2);
  cw(V::kEntryComponent) = s.entryComponent;
  // Done before the gasket words are copied to the view and the scratch, so this front end carries
  // side 1's gasket on side 2 wherever none was entered.
  if (st.inpval(Inpval::kFrontEndType) == 3.0f) {
    if (!(in(J::kGasketMaterial2) > 0.0f)) in(J::kGasketMaterial2) = in(J::kGasketMaterial1);
    if (!(in(J::kGasketOd2) > 0.0f)) in(J::kGasketOd2) = in(J::kGasketOd1);
  }
  Real gasket2 = in(J::kGasketMaterial2);
  // This fallback reaches the view but not the input, which is why spcflPass takes the side-2
  // gasket from the view.
  if (gasket2 == 0.0f && st.cmptab(Component::kTubeSide, Cmptab::kLayoutCode) == 5.0f) {
    gasket2 = in(J::kGasketMaterial1);
  }
  cw(V::kGasketMaterial1) = in(J::kGasketMaterial1);
  cw(V::kGasketMaterial2) = gasket2;
  for (int k = 0; k < 2; ++k) {
    const Real code = k == 0 ? in(J::kGasketMaterial1) : gasket2;
    s.ringGasket[k] = inList(code, std::begin(kRingGaskets), std::end(kRingGaskets));
    s.innerRingGasket[k] = inList(code, std::begin(kInnerRingGaskets), std::end(kInnerRingGaskets));
  }
  // A side-2 type that flangeClass does not know counts as no flange, and the side-2 allowables
  // and gasket factors are then skipped.
  s.side2 = flangeClass(type2) > 0.0f && type2 > 0.0f;
  s.stubFlag = st.cmptab(Component::kLapStubCell, C::kLapStubFlag) > 0.0f;

  // Shells under the flanges: side 1 on component 2, side 2 on component 1.
  Real net[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    const std::size_t r = k == 0 ? J::kFrontPartRecord : J::kShellRecord;
    auto shell = [&](std::size_t w) { return in(r + w); };
    // Without a material the bore, outside diameter and net thickness of that side remain zero,
    // while its corrosion allowance is still copied below.
    const Real mat = shell(rec::kMaterial);
    const Real type = k == 0 ? type1 : type2;
    if (mat > 0.0f) {
      const Real productClass =
          propValue(PropertyCode::kHeader, mat, cw(V::kDesignTemperature1), 0, 0, Matprop::kProductClass);
      // A quarter of the wall is added to the bore, an eighth for each wall: a 0.5 in wall gives
      // mill = 0.125 and an allowance of 0.0625 per wall. Product classes outside the test, and
      // types 41 and 42, get none.
      Real mill = (productClass <= 50.0f || productClass == 102.0f) ? kMillFraction * shell(rec::kThickness) : 0.0f;
      if (type == 41.0f || type == 42.0f) mill = 0.0f;
      s.sidx[k] = shell(rec::kCorrodedInsideDiameter) + mill;
      s.thicknessAllowance[k] = mill / 2.0f;
      s.sodx[k] = shell(rec::kOutsideDiameter);
      net[k] = (shell(rec::kOutsideDiameter) - shell(rec::kCorrodedInsideDiameter)) / 2.0f;
      const I64 comp = k == 0 ? Component::kFrontPart : Component::kShell;
      const Real tc = st.cmptab(comp, Cmptab::kCladThickness);
      // Cladding that counts toward strength replaces the net thickness with base metal plus clad
      // times its ratio. A 1.0 in wall with 0.125 in of clad and a ratio of 0.8 gives 0.875 + 0.1
      // = 0.975. A credit code of 2 leaves the net from the diameters.
      if (tc > 0.0f && st.cmptab(Component::kCladCreditCell, Cmptab::kCladCredit) != 2.0f) {
        net[k] = (shell(rec::kThickness) - tc) + tc * st.cmptab(comp + Component::kCladRatioOffset, Cmptab::kCladRatio);
      }
    }
    cw(k == 0 ? V::kCorrosion1 : V::kCorrosion2) = shell(rec::kCorrosionAllowance);
  }
  // An entered side-2 thickness goes before the weld shell thickness, and both go before the shell
  // record. The corrosion word was filled by the loop above. With an inside diameter of 40, a
  // thickness of 0.5 and corrosion of 0.125, the net is 0.375 and the outside diameter 41.
  if (st.inpval(Inpval::kSideTwoShellThickness) > 0.0f) {
    net[1] = st.inpval(Inpval::kSideTwoShellThickness) - cw(V::kCorrosion2);
    s.sodx[1] = st.cmptab(Component::kShell, Cmptab::kInsideDiameter) + 2.0f * st.inpval(Inpval::kSideTwoShellThickness);
  } else if (st.cmptab(Component::kShell, Cmptab::kWeldShellThickness) > 0.0f) {
    net[1] = st.cmptab(Component::kShell, Cmptab::kWeldShellThickness) - cw(V::kCorrosion2);
    s.sodx[1] = st.cmptab(Component::kShell, Cmptab::kInsideDiameter) +
                2.0f * st.cmptab(Component::kShell, Cmptab::kWeldShellThickness);
  }
  cw(V::kNetShell1) = net[0];
  cw(V::kNetShell2) = net[1];
  s.netShell2 = net[1];
  // Comes after the loop because the loop fills this word. The net thickness found above is not
  // changed by it.
  if (type1 == 31.0f || type1 == 32.0f) cw(V::kCorrosion1) = 0.0f;
  s.configCode = wholePart(in(J::kConfigCode));
  if (s.configCode == 3) {
    if (!(in(J::kGasketOd1) > 0.0f)) in(J::kGasketOd1) = in(J::kGasketOd2);
    if (!(in(J::kGasketOd2) > 0.0f)) in(J::kGasketOd2) = in(J::kGasketOd1);
    // Under configuration 3 a flange of type 40 or 41 without its own hub length or slope takes
    // the other side's. With neither entered, both remain zero and the defaults apply later.
    for (auto [a, b] : {std::pair{J::kHubLength1, J::kHubLength2}, std::pair{J::kHubSlope1, J::kHubSlope2}}) {
      if ((type1 == 40.0f || type1 == 41.0f) && !(in(a) > 0.0f)) in(a) = in(b);
      if ((type2 == 40.0f || type2 == 41.0f) && !(in(b) > 0.0f)) in(b) = in(a);
    }
  }
  s.enteredGasketOdMax = std::max(in(J::kGasketOd1), in(J::kGasketOd2));
  s.looseRing = in(J::kLooseRingMaterial) > 0.0f || in(J::kLooseRingStress) > 0.0f;
  // Allowables without a material count as a cover when both are given; one alone does not.
  s.cover = in(J::kCoverMaterial) > 0.0f || (in(J::kCoverStressDesign) > 0.0f && in(J::kCoverStressAmbient) > 0.0f);
  // The cover material stays in the work area: the flange report prints the cover pages by it.
  cw(V::kCoverInput) = in(J::kCoverMaterial);

  // What the per-pass phase starts again from after a material replacement.
  s.sodxBase[0] = s.sodx[0];
  s.sodxBase[1] = s.sodx[1];
  s.netEntry[0] = cw(V::kNetShell1);
  s.netEntry[1] = s.netShell2;
  return spcflPass(s);
}

namespace {

// The values of one pass that its phases hand on.
struct PassValues {
  Real L = 1.0f, psi = 1.0f;        // job length of 1 in, job stress of 1 psi
  Real step1 = 0.0f, step2 = 0.0f;  // thickness and dimension rounding steps
  Real type1 = 0.0f, type2 = 0.0f;  // flange types
  Real gasket2 = 0.0f;              // side-2 gasket material
  Real class1 = 0.0f, class2 = 0.0f;  // flange classes (side 2: 0 without a side-2 flange)
  Real T1 = 0.0f, T2 = 0.0f;        // design temperatures
  Real ambient = 0.0f;              // ambient temperature of the lookups
  Real mat1 = 0.0f, S1 = 0.0f;      // side-1 flange material and allowable at design temperature
  Real netUsed[2] = {0.0f, 0.0f};   // net shell thicknesses the welds and hubs are sized from
};

// The pass's pressures, temperatures and gasket words, the flange classes and the lap width.
void passServiceWords(SpcflScratch& s, PassValues& p) {
  // The input words are copied again on every pass. This returns the view to the entered values
  // where the previous pass had filled gasket factors, widths or columns from a material.
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real L = p.L;
  const Real type1 = p.type1;
  const Real type2 = p.type2;
  cw(V::kDesignPressure2) = in(J::kPressure2) != 0.0f ? in(J::kPressure2) : kZeroPressure;
  cw(V::kDesignPressure1) = in(J::kPressure1) != 0.0f ? in(J::kPressure1) : kZeroPressure;
  cw(V::kDesignTemperature2) = in(J::kTemperature2);
  cw(V::kDesignTemperature1) = in(J::kTemperature1);
  cw(V::kExternalEntered1) = in(J::kExternal1);
  cw(V::kExternalEntered2) = in(J::kExternal2);
  // The magnitude goes here, while kExternalEntered1 and kExternalEntered2 keep the sign as
  // entered.
  cw(V::kExternal2) = std::fabs(in(J::kExternal2));
  cw(V::kExternal1) = std::fabs(in(J::kExternal1));
  cw(V::kTemaClass) = in(J::kTemaClass);
  s.spacingPressure = in(J::kPressureCase) > 1.0f ? std::max(cw(V::kDesignPressure1), cw(V::kDesignPressure2))
                                                  : cw(V::kDesignPressure1);
  cw(V::kFacingSketch1) = in(J::kSketch1);
  cw(V::kFacingSketch2) = in(J::kSketch2);
  cw(V::kGasketThickness1) = in(J::kGasketThickness1);
  cw(V::kGasketThickness2) = in(J::kGasketThickness2);
  cw(V::kGasketM1) = in(J::kGasketM1);
  cw(V::kGasketY1) = in(J::kGasketY1);
  cw(V::kGasketM2) = in(J::kGasketM2);
  cw(V::kGasketY2) = in(J::kGasketY2);
  cw(V::kFacingColumn1) = in(J::kFacingColumn1);
  cw(V::kFacingColumn2) = in(J::kFacingColumn2);
  cw(V::kFacingWidth1) = in(J::kFacingWidth1);
  cw(V::kFacingWidth2) = in(J::kFacingWidth2);
  cw(V::kGasketOd1) = in(J::kGasketOd1);
  cw(V::kGasketWidth1) = in(J::kGasketWidth1);
  cw(V::kGasketOd2) = in(J::kGasketOd2);
  cw(V::kGasketWidth2) = in(J::kGasketWidth2);
  // A second set of m and y for the rib loads, taken before any default is filled in.
  // gasketsFromMaterials later completes both sets, each where it is zero.
  s.ribM[0] = cw(V::kGasketM1);
  s.ribY[0] = cw(V::kGasketY1);
  s.ribM[1] = cw(V::kGasketM2);
  s.ribY[1] = cw(V::kGasketY2);
  s.clearance = kGasketClearance * L;
  // The view shows configuration 4 as 3, but the scratch keeps 4. Tests on s.configCode == 3 in
  // this phase therefore do not apply to configuration 4.
  cw(V::kConfigCode) = s.configCode == 4 ? 3.0f : static_cast<Real>(s.configCode);
  p.class1 = flangeClass(type1);
  // Class 0 is the sign for no side-2 flange on which side2Allowables skips all its work.
  p.class2 = s.side2 ? flangeClass(type2) : 0.0f;
  cw(V::kFlangeClass1) = p.class1;
  cw(V::kFlangeClass2) = p.class2;
  // From here the view says type 11, while p.type1 remains 19 and the class, already taken above,
  // remains 3. The flag marks the exceptions for the weld leg, facing width and gasket limit.
  if (type1 == 19.0f) {
    cw(V::kFlangeType1) = 11.0f;
    s.type19 = true;
  }
  cw(V::kPasses) = in(J::kPasses);
  cw(V::kBoltCircleRule) = in(J::kBoltCircleRule);
  s.lapWidth = st.jobctl(Jobctl::kRunPhase) == 1.0f
                   ? label(st, kLabelLapWidth) * st.jobctl(Jobctl::kStandardLengthFactor)
                   : 0.0f;
  if (!(s.lapWidth > 0.0f)) s.lapWidth = kHalfInch * L;
}

// The side-1 flange material (a size replacement for an entered thickness), its class, the
// bolt-torque flange limit and the allowable at design temperature. False when the flange has no
// allowable: the materials are stored and the joint ends.
bool side1Allowables(SpcflScratch& s, PassValues& p) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  Real& current = st.jobctl(Jobctl::kComponentNumber);
  const Real class1 = p.class1;
  p.T1 = cw(V::kDesignTemperature1);
  p.T2 = cw(V::kDesignTemperature2);
  const Real T1 = p.T1;
  // The component number stays on the flange when this returns true; spcflPass restores it after
  // the bolting. The failing path below restores it itself.
  current = in(J::kFlangeComponent1);
  Real& mat1 = p.mat1;
  mat1 = in(J::kFlangeMaterial1);
  Real& S1 = p.S1;
  S1 = in(J::kFlangeStressDesign1);
  if (S1 == 0.0f) {
    if (mat1 > 0.0f && in(J::kFlangeThickness1) > 0.0f) {
      // For the integral-hub classes 3 and 4 the size includes the hub: a 2 in flange with a 1.5
      // in hub is looked up at 3.5 in.
      const Real size = in(J::kFlangeThickness1) + (class1 == 3.0f || class1 == 4.0f ? in(J::kHubLength1) : 0.0f);
      const Real other = propValue(PropertyCode::kSizeReplacement, mat1, T1, size, 0);
      if (other > 0.0f && other != mat1) {
        // Input and view both take the replacement, so a repeated pass and spcflStoreMaterials see
        // the same material. It is made once per pass and not followed as a chain, unlike the bolt
        // material.
        mat1 = other;
        in(J::kFlangeMaterial1) = mat1;
        cw(V::kFlangeMaterial1) = mat1;
      }
    }
    if (mat1 > 0.0f) {
      s.materialClass[0] = propValue(PropertyCode::kHeader, mat1, T1, 0, 0, Matprop::kMaterialGroup);
      // Read straight from the block left by the header lookup in the line above; the allowable
      // lookup that follows clears it.
      s.flangeLimit[0] = 2.0f * st.matprop.value(Matprop::kRoomYield);
      S1 = propValue(PropertyCode::kAllowableStress, mat1, T1);
      if (s.designCode == 2) {
        for (std::size_t k = 0; k < Matprop::kDesignCode2CompanionCount; ++k) {
          cw(V::kAllowDesignLookup1 + k) = st.matprop.value(Matprop::kDesignCode2CompanionFirst + k);
        }
      }
    }
    // A flange without allowable stress cannot be designed: the joint ends here.
    if (!(S1 > 0.0f)) {
      MSGREG(msg::kFlangeWithoutAllowable, 0, 0, 0, mat1, 0.0f, 0.0f, 0.0f);
      // The materials are stored and the entry component restored before leaving, because the
      // caller returns at once on false.
      spcflStoreMaterials(s);
      current = s.entryComponent;
      return false;
    }
  } else if (mat1 > 0.0f) {
    // An entered allowable needs no stress lookup, but the material group still selects the hub
    // criterion row and the yield still sets the bolt-torque limit.
    s.materialClass[0] = propValue(PropertyCode::kHeader, mat1, T1, 0, 0, Matprop::kMaterialGroup);
    s.flangeLimit[0] = 2.0f * st.matprop.value(Matprop::kRoomYield);
  }
  cw(V::kFlangeStressDesign1) = S1;
  return true;
}

// The UG-27 check of the shell under an integral hub of side k+1 (flange component comp): the
// required thickness, the net and total shell thickness cells of the flange component (an entered
// hub-end thickness replaces the net thickness) and the check's inputs in the view.
void integralHubShell(SpcflScratch& s, const PassValues& p, int k, Real S, Real comp, Real radiography,
                      Real efficiencyOverride) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  const Real T1 = p.T1;
  const Real T2 = p.T2;
  const Real zdimf = st.cmptab(wholePart(comp), C::kHubShellAllowance);
  // A hub shell allowance given for the flange takes the place of the corrosion allowance, so the
  // two are never both deducted.
  const Real corrosion = zdimf > 0.0f ? 0.0f : cw(k == 0 ? V::kCorrosion1 : V::kCorrosion2);
  const Real P = cw(k == 0 ? V::kDesignPressure1 : V::kDesignPressure2) + cw(k == 0 ? V::kPe1 : V::kPe2);
  const Real R = s.sidx[k] / 2.0f;
  // Radiography code 3 or more gives 1.0, code 2 gives 0.85 and the rest 0.70. An entered
  // efficiency overrides the code.
  Real E = radiography >= 3.0f ? 1.0f : (radiography == 2.0f ? 0.85f : 0.70f);
  if (efficiencyOverride > 0.0f) E = efficiencyOverride;
  Real Sused = S;
  Real first = 0, second = 0;
  MATPAIR(cw(k == 0 ? V::kFlangeMaterial1 : V::kFlangeMaterial2), first, second);
  // Where MATPAIR gives a different second material, the shell is checked with that material's
  // allowable. If the lookup finds none, the flange allowable S stands and the flag is not set.
  if (second > 0.0f && second != cw(k == 0 ? V::kFlangeMaterial1 : V::kFlangeMaterial2)) {
    const Real paired = propValue(PropertyCode::kAllowableStress, second, k == 0 ? T1 : T2);
    if (paired > 0.0f) {
      Sused = paired;
      cw(V::kPairedMaterialUsed) = 1.0f;
    }
  }
  // The outside radius is passed as zero and the inside radius as R, half of the bore that already
  // includes the mill tolerance. The view words at the end record these arguments.
  const Real tr = CYLTHK(P, 0.0f, R, Sused, E, corrosion, s.thicknessAllowance[k]);
  const I64 c = wholePart(comp);
  cw(k == 0 ? V::kShellRequired1 : V::kShellRequired2) = tr;
  cw(k == 0 ? V::kShellRequiredTwice1 : V::kShellRequiredTwice2) = tr;
  st.cmptab(c + Component::kHubShellOffset, C::kHubShellRequired) = tr;
  // Side 1 keeps its working net thickness in the view, side 2 in the scratch. Writing through
  // this reference is what passes an entered hub-end thickness on to weldLegsAndHubDiameters.
  Real& netWord = k == 0 ? cw(V::kNetShell1) : s.netShell2;
  const Real entered = st.cmptab(c, C::kHubShellEntered);
  // What separates the total thickness from the net: an entered 0.75 with corrosion 0.125 and a
  // wall allowance of 0.0625 leaves a net of 0.5625.
  const Real deduct = (zdimf > 0.0f ? zdimf : corrosion) + s.thicknessAllowance[k];
  if (!(entered > 0.0f)) {
    st.cmptab(c, C::kHubShellNet) = netWord;
    st.cmptab(c, C::kHubShellTotal) =
        zdimf > 0.0f ? netWord + zdimf : netWord + corrosion + s.thicknessAllowance[k];
  } else {
    const Real newNet = entered - deduct;
    // Must be taken before netWord is overwritten. A net that goes from 0.5 to 0.5625 gives a
    // growth of 0.0625 and later widens the hub by 0.125; an entry thinner than the shell gives a
    // negative growth.
    s.hubGrowth[k] = newNet - netWord;
    netWord = newNet;
    st.cmptab(c, C::kHubShellNet) = newNet;
    st.cmptab(c, C::kHubShellTotal) = entered;
    // This is a message and no more: the design goes on with the entered thickness.
    if (entered < tr) MSGREG(msg::kHubShellBelowRequired, 0, 0, 0, entered, tr, 0.0f, 0.0f);
  }
  // The table cell ends up with the larger of required and total thickness, whereas the view words
  // set above keep the calculated requirement.
  if (st.cmptab(c + Component::kHubShellOffset, C::kHubShellRequired) < st.cmptab(c, C::kHubShellTotal)) {
    st.cmptab(c + Component::kHubShellOffset, C::kHubShellRequired) = st.cmptab(c, C::kHubShellTotal);
  }
  if (k == 0) {
    cw(V::kShellPressure1) = P;
    cw(V::kShellOutsideRadius1) = 0.0f;
    cw(V::kShellInsideRadius1) = R;
    cw(V::kShellStress1) = Sused;
    cw(V::kShellEfficiency1) = E;
    cw(V::kShellCorrosion1) = corrosion;
    cw(V::kShellAllowance1) = s.thicknessAllowance[0];
    cw(V::kShellZdimf1) = zdimf;
  } else {
    cw(V::kShellPressure2) = P;
    cw(V::kShellInsideRadius2) = R;
    cw(V::kShellStress2) = Sused;
    cw(V::kShellEfficiency2) = E;
    cw(V::kShellZdimf2) = zdimf;
  }
}

// The shell check under an integral side-1 hub (types 41, 42), the side-1 moduli at design and
// ambient temperature and the side-1 allowable at ambient temperature.
void side1HubShellAndModuli(SpcflScratch& s, PassValues& p) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real type1 = p.type1;
  const Real T1 = p.T1;
  const Real mat1 = p.mat1;
  const Real S1 = p.S1;
  if (type1 == 41.0f || type1 == 42.0f) {
    // The front part supplies the entered efficiency when it has a material; otherwise the front
    // head does.
    const I64 part = st.cmptab(Component::kFrontPart, Cmptab::kMaterial) > 0.0f ? Component::kFrontPart
                                                                                : Component::kFrontHead;
    const Real override1 = st.cmptab(part + Component::kEntryOffset, C::kEnteredEfficiency);
    integralHubShell(s, p, 0, S1, in(J::kFlangeComponent1),
                     st.cmptab(Component::kTubeSide, Cmptab::kSideRadiographyCode), override1);
  }

  // Kept in the pass values because side2Allowables and gasketsFromMaterials look up at the same
  // temperature, so this step has to run before them.
  p.ambient = ambientTemperature(s);
  const Real ambient = p.ambient;
  if (mat1 > 0.0f) {
    s.emodDesign[0] = propValue(PropertyCode::kModulus, mat1, T1) * kMega;
    s.emodAmbient[0] = propValue(PropertyCode::kModulus, mat1, ambient) * kMega;
  }
  // In run phase 2 entered side-1 moduli, given in millions, replace the looked-up ones. Each is
  // replaced on its own, so one may be entered and the other come from the material.
  if (st.jobctl(Jobctl::kRunPhase) == 2.0f) {
    if (st.inpval(I::kModulusDesign) > 0.0f) s.emodDesign[0] = st.inpval(I::kModulusDesign) * kMega;
    if (st.inpval(I::kModulusAmbient) > 0.0f) s.emodAmbient[0] = st.inpval(I::kModulusAmbient) * kMega;
  }
  Real Sa1 = in(J::kFlangeStressAmbient1);
  if (!(Sa1 > 0.0f)) {
    if (mat1 > 0.0f) {
      Sa1 = propValue(PropertyCode::kAllowableStress, mat1, ambient);
      if (s.designCode == 2) {
        cw(V::kAllowAmbientLookup1) = st.matprop.value(Matprop::kDesignCode2Companion4);
        cw(V::kAllowAmbientLookup1 + 1) = st.matprop.value(Matprop::kDesignCode2Companion5);
      }
    } else {
      // Unlike a missing design allowable, which ends the joint in side1Allowables, a missing
      // ambient one is reported and the pass continues.
      MSGREG(msg::kFlangeWithoutAllowable, 0, 0, 0, mat1, 0.0f, 0.0f, 0.0f);
    }
  }
  cw(V::kFlangeStressAmbient1) = Sa1;
}

// The side-2 flange: material class, allowables, the shell check under an integral hub, moduli.
void side2Allowables(SpcflScratch& s, const PassValues& p) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  Real& current = st.jobctl(Jobctl::kComponentNumber);
  const Real class2 = p.class2;
  const Real T1 = p.T1;
  const Real T2 = p.T2;
  const Real ambient = p.ambient;
  if (class2 > 0.0f) {
    current = in(J::kFlangeComponent2);
    Real mat2 = in(J::kFlangeMaterial2);
    Real S2 = in(J::kFlangeStressDesign2);
    if (mat2 > 0.0f) {
      s.materialClass[1] = propValue(PropertyCode::kHeader, mat2, T1, 0, 0, Matprop::kMaterialGroup);
      s.flangeLimit[1] = 2.0f * st.matprop.value(Matprop::kRoomYield);
    }
    // The side-2 allowable is looked up at side 2's own temperature. When there is neither a
    // stress nor a material, the message is given but the joint does not end, as it would for side
    // 1.
    if (S2 == 0.0f) {
      if (mat2 > 0.0f) {
        S2 = propValue(PropertyCode::kAllowableStress, mat2, T2);
        if (s.designCode == 2) {
          for (std::size_t k = 0; k < Matprop::kDesignCode2CompanionCount; ++k) {
            cw(V::kAllowDesignLookup2 + k) = st.matprop.value(Matprop::kDesignCode2CompanionFirst + k);
          }
        }
      } else {
        MSGREG(msg::kFlangeWithoutAllowable, 0, 0, 0, mat2, 0.0f, 0.0f, 0.0f);
      }
    }
    cw(V::kFlangeStressDesign2) = S2;
    if (st.cmptab(Component::kBodyFlangeSide2, Cmptab::kMaterial) > 0.0f && (class2 == 3.0f || class2 == 4.0f)) {
      const Real zdimf = st.cmptab(Component::kBodyFlangeSide2, C::kHubShellAllowance);
      if (zdimf > 0.0f) {
        const Real t = in(J::kShellRecord + rec::kThickness);
        // Rebuilds the bore from the outside diameter with the hub allowance taken off the wall.
        // OD 24, wall 0.5, zdimf 0.125 and wall allowance 0.0625 give 24 - 0.75 + 0.125 = 23.375.
        // It must precede integralHubShell, which takes its radius from this bore.
        s.sidx[1] = s.sodx[1] - 2.0f * (t - zdimf) + 2.0f * s.thicknessAllowance[1];
      }
      st.cmptab(Component::kBodyFlangeSide2, C::kFlangeAllowance) = s.thicknessAllowance[1];
      integralHubShell(s, p, 1, S2, componentWord(Component::kBodyFlangeSide2),
                       st.cmptab(Component::kShellSide, Cmptab::kSideRadiographyCode),
                       st.cmptab(Component::kShell + Component::kEntryOffset, C::kEnteredEfficiency));
    }
    if (mat2 > 0.0f) {
      s.emodDesign[1] = propValue(PropertyCode::kModulus, mat2, T2) * kMega;
      s.emodAmbient[1] = propValue(PropertyCode::kModulus, mat2, ambient) * kMega;
    }
    Real Sa2 = in(J::kFlangeStressAmbient2);
    if (!(Sa2 > 0.0f) && mat2 > 0.0f) {
      Sa2 = propValue(PropertyCode::kAllowableStress, mat2, ambient);
      if (s.designCode == 2) {
        cw(V::kAllowAmbientLookup2) = st.matprop.value(Matprop::kDesignCode2Companion4);
        cw(V::kAllowAmbientLookup2 + 1) = st.matprop.value(Matprop::kDesignCode2Companion5);
      }
    }
    cw(V::kFlangeStressAmbient2) = Sa2;
  }
}

// The loose-ring weld legs, the flange-to-shell weld of the side-2 flange, the hub weld legs and
// the hub outside diameters.
void weldLegsAndHubDiameters(SpcflScratch& s, PassValues& p) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real L = p.L;
  const Real step1 = p.step1;
  const Real type1 = p.type1;
  const Real type2 = p.type2;
  const Real class1 = p.class1;
  const Real class2 = p.class2;
  // Read after the shell checks, so an entered hub-end thickness is already in these values.
  // hubLengthsAndSlopes uses the same pair.
  p.netUsed[0] = cw(V::kNetShell1);
  p.netUsed[1] = s.netShell2;
  const Real (&netUsed)[2] = p.netUsed;
  for (int k = 0; k < 2; ++k) s.looseLeg[k] = roundUp(kLooseLegFraction * netUsed[k] / kWeldThroat, step1);

  // Flange-to-shell weld of the side-2 (or loose-ring front-end) flange: WELDDEF sizes the
  // side-2 loose-ring leg from the shell thickness under it.
  const bool frontLoose = st.inpval(Inpval::kFrontEndType) == 3.0f;
  // WELDDEF runs for a loose-ring front end in any case. Otherwise it needs pressure case 1, a
  // known side-2 shell and either the standard label or the input asking for weld defaults.
  if ((in(J::kPressureCase) == 1.0f && s.netShell2 > 0.0f &&
       (label(st, kLabelWeldRule) == 2.0f || st.inpval(I::kWeldDefaults) == 1.0f)) ||
      frontLoose) {
    const std::size_t r = frontLoose ? J::kFrontPartRecord : J::kShellRecord;
    Real ts = 0.0f;
    if (frontLoose) {
      ts = st.cmptab(Component::kFrontPart, Cmptab::kThickness) - in(J::kFrontPartRecord + rec::kCorrosionAllowance);
    } else if (st.inpval(Inpval::kSideTwoShellThickness) > 0.0f) {
      ts = st.inpval(Inpval::kSideTwoShellThickness) - cw(V::kCorrosion2);
    } else {
      ts = in(J::kShellRecord + rec::kThickness) - cw(V::kCorrosion2);
    }
    const Real tr = in(r + rec::kToleranceOrExtraAllowance) + in(r + rec::kNetRequired);
    // The standard width applies unless the input gives one that is also flagged as entered. If
    // neither is positive, the smallest bar width is used.
    Real width = label(st, kLabelWeldWidth) * st.jobctl(Jobctl::kStandardLengthFactor);
    if (st.inpval(I::kWeldWidth) > 0.0f && st.inpflg(I::kWeldWidth) != 0.0f) width = st.inpval(I::kWeldWidth);
    if (!(width > 0.0f)) width = st.jobctl(Jobctl::kSmallestBarWidth);
    Real a = 0.0f, c = 0.0f;
    WELDDEF(s.looseLeg[1], ts, tr, a, width, c, in(J::kWeldFlag));
  }
  cw(V::kNetShellRounded1) = roundUp(netUsed[0], step1);
  cw(V::kNetShellRounded2) = roundUp(netUsed[1], step1);
  for (int k = 0; k < 2; ++k) {
    const Real type = k == 0 ? type1 : type2;
    const Real cls = k == 0 ? class1 : class2;
    // Starting rule: the net shell over the weld throat, at least 0.354 in. A net of 0.5 gives
    // 0.707, while 0.2 gives 0.283 and is raised to 0.354. The lines below replace it for
    // particular types and classes, so their order matters.
    Real leg = std::max(netUsed[k] / kWeldThroat, kMinimumWeldLeg * L);
    if (type == 16.0f || type == 17.0f || type == 24.0f) leg = s.looseLeg[k];
    if (k == 0 && s.type19) leg = kHubLengthFactor * netUsed[k];
    // Has the last word for class 1: a quarter of the net thickness, at least 0.25 in. A net of
    // 1.5 gives 0.375 and a net of 0.5 gives 0.25.
    if (cls == 1.0f && !(k == 0 && s.type19)) leg = std::max(netUsed[k] / 4.0f, kQuarter * L);
    leg = roundUp(leg, step1);
    // With neither a flange nor a cover on side 2, weld rule 3 means no weld there, so both legs
    // are cleared before the diameter is formed.
    if (k == 1 && !s.side2 && !s.cover && label(st, kLabelWeldRule) == 3.0f) {
      leg = 0.0f;
      s.looseLeg[1] = 0.0f;
    }
    // One leg on each side of the shell: OD 24 with a leg of 0.75 gives 25.5. Side 2 of
    // configuration 2 uses the loose-ring leg. Class 1 other than type 15 returns to the plain
    // leg, and class 4 has no weld and keeps the shell diameter.
    Real od = s.sodx[k] + 2.0f * (s.configCode == 2 && k == 1 ? s.looseLeg[1] : leg);
    if (cls == 1.0f && type != 15.0f && !(k == 0 && s.type19)) od = s.sodx[k] + 2.0f * leg;
    if (cls == 4.0f) od = s.sodx[k];
    cw(k == 0 ? V::kWeldLeg1 : V::kWeldLeg2) = leg;
    // Added for every class, so thickening the hub end by an entered value moves the outside and
    // not the bore.
    cw(k == 0 ? V::kHubOd1 : V::kHubOd2) = od + 2.0f * s.hubGrowth[k];
  }
  // Placed after the loop, so the hub diameters above still used the legs; the gasket limits that
  // follow see zero.
  if (type1 == 32.0f || s.stubFlag) s.looseLeg[0] = s.looseLeg[1] = 0.0f;
}

// The lower limits of the gasket inside diameters.
void gasketInsideLimits(SpcflScratch& s, const PassValues& p) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real L = p.L;
  const Real step2 = p.step2;
  const Real type1 = p.type1;
  const Real type2 = p.type2;
  const Real class1 = p.class1;
  const Real class2 = p.class2;
  // Gives the diameter that the gasket must clear on one side, before ring and rounding. It is the
  // bore, or the shell outside diameter plus 1/8 in, or for class 2 also the loose-ring welds.
  // With a shell OD of 24, a leg of 0.5 and no entered flange bore, side 1 gives 24.125 + 1.0 =
  // 25.125.
  auto limitOf = [&](int k) -> Real {
    const Real type = k == 0 ? type1 : type2;
    const Real cls = k == 0 ? class1 : class2;
    const I64 t = wholePart(type);
    if (k == 0) {
      // Zero means no limit for type 19; the rounding and inner-ring steps pass a zero through
      // unchanged.
      if (s.type19) return 0.0f;
      if (t == 11 || t == 16 || t == 21 || t == 24) return s.sodx[0] + kEighth * L;
      if (cls == 2.0f || s.stubFlag) {
        const Real D = in(J::kFlangeInside1) > 0.0f ? in(J::kFlangeInside1) : s.sodx[0] + kEighth * L;
        return D + 2.0f * s.looseLeg[0];
      }
      return s.sidx[0];
    }
    if (t == 16 || t == 24) return s.sodx[1] + kEighth * L;
    if (cls == 2.0f) return s.sodx[1] + 2.0f * s.looseLeg[1] + kEighth * L;
    return s.sidx[1];
  };
  auto roundLimit = [&](Real v) {
    if (!(v > 0.0f)) return v;
    // Under these unit systems the value goes to the nearest tenth before it is rounded up. 610.04
    // becomes 610.0, so a few hundredths above a step do not cost a whole further step.
    if (st.cmptab(Component::kShellSide, Cmptab::kUnitSystem) > 1.0f) {
      const Real tenths = v * 10.0f;
      const Real frac = tenths - std::floor(tenths);
      v = (frac >= 0.5f ? std::ceil(tenths) : std::floor(tenths)) / 10.0f;
    }
    return roundUp(v, step2);
  };
  // A gasket with an inner ring: the ring sits inside the gasket, so the limit grows by the
  // ring on each side (IRINGW keeps the ring width and the raised diameter in words 380-383).
  auto withInnerRing = [&](int k, Real v) {
    if (!s.innerRingGasket[k] || !(v > 0.0f)) return v;
    Real w2 = 0.0f, g2 = 0.0f, raised = v;
    IRINGW(v, cw(k == 0 ? V::kInnerRingWidth1 : V::kInnerRingWidth2),
           cw(k == 0 ? V::kGasketIdLimit1 : V::kGasketIdLimit2), 0, w2, g2, raised);
    return raised;
  };
  // The ring is added before rounding, so the final limit still falls on a dimension step.
  Real lim1 = roundLimit(withInnerRing(0, limitOf(0)));
  Real lim2 = s.configCode == 3 ? roundLimit(withInnerRing(1, limitOf(1))) : 0.0f;
  // Both gaskets of configuration 3 share the larger limit: 25.125 and 25.5 give 25.5 on both
  // sides. In other configurations the side-2 limit is zero.
  if (s.configCode == 3) lim1 = lim2 = std::max(lim1, lim2);
  // Written after the IRINGW calls, which are handed these same words, so the rounded limits are
  // what remains in the view.
  cw(V::kGasketIdLimit1) = lim1;
  cw(V::kGasketIdLimit2) = lim2;
}

// The partition-rib counts of the front and rear ends and the rib factor of the gasket loads.
void partitionRibs(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real n = in(J::kPasses);
  const Real code = in(J::kRibLength);
  Real front = 0, rear = 0;
  // The counts follow from the number of passes n and are not rounded. With n = 8, code -1 gives
  // 2.5 front and 3 rear, code -2 gives 4 and 3, and code -3 gives 4 and 3. Other codes leave both
  // at zero.
  if (code == -1.0f) {
    front = (n - 2.0f) / 4.0f + 1.0f;
    rear = (n - 2.0f) / 2.0f;
  } else if (code == -2.0f) {
    front = n / 2.0f;
    rear = n / 4.0f + 1.0f;
  } else if (code == -3.0f) {
    front = n / 2.0f;
    rear = (n - 2.0f) / 2.0f;
  }
  cw(V::kRibFront) = front;
  cw(V::kRibRear) = rear;
  // Rear end type 7 counts the front ribs alone; otherwise the end with more ribs governs.
  s.ribFactor = st.inpval(Inpval::kRearEndType) == 7.0f ? front : std::max(front, rear);
  // Used when no layout code gave a count: 2 passes give 1.0 and 4 passes give 1.5. The lines
  // after it override in order, so a single pass gives zero, 3 passes give 0.8, and the no-ribs
  // options win over all of them.
  if (s.ribFactor == 0.0f) s.ribFactor = (n + 2.0f) / 4.0f;
  if (n <= 1.0f) s.ribFactor = 0.0f;
  if (n == 3.0f) s.ribFactor = 0.8f;
  if (label(st, kLabelNoRibs) == 1.0f || st.inpval(I::kNoRibs) == 2.0f) s.ribFactor = 0.0f;
}

// The gasket factors, seating stresses, thicknesses, facing columns and kinds from the gasket
// materials (entered values stand); side 2 without a gasket material takes side 1's.
void gasketsFromMaterials(SpcflScratch& s, const PassValues& p) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real psi = p.psi;
  const Real gasket2 = p.gasket2;
  const Real ambient = p.ambient;
  s.gasketPressureLimit = kGasketPressureLimit * psi;
  const Real tema = in(J::kTemaClass);
  auto gasketFromMaterial = [&](int k, Real material, Real pressure) {
    const std::size_t m = k == 0 ? V::kGasketM1 : V::kGasketM2, y = k == 0 ? V::kGasketY1 : V::kGasketY2;
    const std::size_t t = k == 0 ? V::kGasketThickness1 : V::kGasketThickness2;
    const std::size_t col = k == 0 ? V::kFacingColumn1 : V::kFacingColumn2;
    // Called for the block it fills, not for its return value. g refers to that shared block, so
    // another lookup before the last read of g would change the values.
    propValue(PropertyCode::kSecondBlock, material, ambient);
    const Words<30>& g = st.matprop.value;
    // Zero means not entered here, so an entered factor of 0 is also replaced by the material's.
    // The view words must already hold the entered values from passServiceWords.
    if (cw(m) == 0.0f) cw(m) = g(Matprop::kGasketFactor);
    if (cw(y) == 0.0f) cw(y) = g(Matprop::kGasketSeatingStress);
    if (s.ribM[k] == 0.0f) s.ribM[k] = g(Matprop::kGasketFactor);
    if (s.ribY[k] == 0.0f) s.ribY[k] = g(Matprop::kGasketSeatingStress);
    if (!(cw(t) > 0.0f)) cw(t) = g(Matprop::kGasketThickness);
    if (!(cw(col) > 0.0f)) cw(col) = g(Matprop::kGasketFacingColumn);
    s.gasketKind[k] = g(Matprop::kGasketKind);
    // For TEMA classes up to 2, a gasket of kind 1 above 300 psi in job units gets a message; the
    // gasket itself is left as chosen.
    if (s.gasketKind[k] == 1.0f && tema != 4.0f && tema <= 2.0f && pressure > s.gasketPressureLimit) {
      MSGREG(msg::kGasketKindAbovePressure, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
  };
  if (in(J::kGasketMaterial1) > 0.0f) {
    gasketFromMaterial(0, in(J::kGasketMaterial1), cw(V::kDesignPressure1) + cw(V::kPe1));
  }
  if (s.side2) {
    if (gasket2 > 0.0f) {
      gasketFromMaterial(1, gasket2, cw(V::kDesignPressure2));
    } else {
      // Relies on side 1 having been completed just above: its words now hold entered values or
      // material defaults, and side 2 receives them as they are.
      cw(V::kGasketM2) = cw(V::kGasketM1);
      cw(V::kGasketY2) = cw(V::kGasketY1);
      cw(V::kGasketThickness2) = cw(V::kGasketThickness1);
      cw(V::kFacingColumn2) = cw(V::kFacingColumn1);
      s.ribM[1] = s.ribM[0];
      s.ribY[1] = s.ribY[0];
      s.gasketKind[1] = s.gasketKind[0];
    }
  }
}

// The hub length and slope of each hub flange, and the best hubs cleared.
void hubLengthsAndSlopes(SpcflScratch& s, const PassValues& p) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real L = p.L;
  const Real step1 = p.step1;
  const Real class1 = p.class1;
  const Real class2 = p.class2;
  const Real (&netUsed)[2] = p.netUsed;
  for (int k = 0; k < 2; ++k) {
    const Real cls = k == 0 ? class1 : class2;
    // Flanges without a hub are passed over and their hub words are not written here.
    if (cls < 3.0f) continue;
    const std::size_t r = k == 0 ? J::kFrontPartRecord : J::kShellRecord;
    const Real shellT = in(r + rec::kThickness);
    const Real corrosion = cw(k == 0 ? V::kCorrosion1 : V::kCorrosion2);
    Real basis = shellT;
    // The shell record can be thinner than the net used, for instance after a thicker hub end was
    // entered. With a record of 0.5, corrosion 0.125, no wall allowance and a net of 0.625, the
    // basis becomes 0.75 and the minimum hub about 1.125.
    if (shellT - corrosion - s.thicknessAllowance[k] < netUsed[k]) basis = netUsed[k] + corrosion;
    const Real minimum = roundUp(kHubLengthFactor * basis - kHubLengthTolerance * L, step1);
    Real h = label(st, kLabelHubLength) > 0.0f ? label(st, kLabelHubLength) * st.jobctl(Jobctl::kStandardLengthFactor)
                                                : kHubLengthDefault * L;
    h = roundUp(h, step1);
    const Real entered = in(k == 0 ? J::kHubLength1 : J::kHubLength2);
    // The minimum applies to the default length. An entered length is taken as it stands, neither
    // raised to the minimum nor rounded.
    if (!(entered > 0.0f)) h = std::max(h, minimum);
    else h = entered;
    cw(k == 0 ? V::kHubLength1 : V::kHubLength2) = h;

    Real slope = in(k == 0 ? J::kHubSlope1 : J::kHubSlope2);
    // With no flange outside diameter entered, a slope above one third is dropped and the default
    // takes its place. With one entered the slope is kept, and the message below reports it unless
    // the input has silenced it.
    if (!(in(J::kFlangeOutside) > 0.0f) && slope > kHubSlopeLimit) slope = 0.0f;
    if (slope > kHubSlopeLimit && st.inpval(k == 0 ? I::kHubSlopeMessage1 : I::kHubSlopeMessage2) != 2.0f) {
      MSGREG(msg::kRatioAboveThird, 0, 0, 0, kHubSlopeLimit, slope, 0.0f, 0.0f);
    }
    if (!(slope > 0.0f)) slope = kHubSlopeDefault;
    // Comes after the default, which would otherwise give class 4 a taper.
    if (cls == 4.0f) slope = 0.0f;
    cw(k == 0 ? V::kHubSlope1 : V::kHubSlope2) = slope;
  }
  // Forgets the best hubs of an earlier pass, which belonged to the previous material.
  for (auto& side : s.bestHub) side[0] = side[1] = side[2] = 0.0f;
  s.bestHubSet[0] = s.bestHubSet[1] = false;
}

// The hub criterion code of each side and the default gasket widths.
void hubCriteriaAndGasketWidths(SpcflScratch& s, const PassValues& p) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  const Real L = p.L;
  // Hub criterion code of each side from the standard material data, in the row of the flange
  // material's class (below 1 read as 1; a class past the last row reads the last row).
  for (int k = 0; k < 2; ++k) {
    const I64 cls = std::clamp<I64>(wholePart(s.materialClass[k]), 1, Jobctl::kStandardMaterialGroups);
    s.hubCriterion[k] =
        st.jobctl(Jobctl::standardMaterialWord(Jobctl::kMaterialHubCriterionColumn, static_cast<std::size_t>(cls)));
  }

  // Default gasket width.
  {
    const Real shellOd = std::max(s.sodx[0], s.sodx[1]);
    // The comparison is strict: a shell OD of exactly 24 in keeps 0.375 in, and anything larger
    // gets 0.5 in.
    Real width = (shellOd > 24.0f * L ? 0.5f : 0.375f) * L;
    if (st.inpval(I::kWideGasketRule) == 1.0f) {
      const Real bore = std::max(s.sidx[0], s.sidx[1]);
      if (st.cmptab(Component::kShellSide, Cmptab::kUnitSystem) > 1.0f) {
        // These limits and widths are absolute and are not multiplied by L, unlike the US row
        // below. The first limit includes its own value and the others do not: a bore of 1500
        // gives 38, 900 gives 25 and 600 gives 10.
        width = bore >= 1500.0f ? 38.0f : bore > 900.0f ? 32.0f : bore > 600.0f ? 25.0f : 10.0f;
      } else {
        width = (bore >= 60.0f * L ? 1.5f : bore > 36.0f * L ? 1.25f : bore > 24.0f * L ? 1.0f : 0.375f) * L;
      }
    }
    // Kept in the scratch even when a width was entered; the view word changes just when it is
    // empty.
    s.defaultGasketWidth = width;
    if (!(cw(V::kGasketWidth1) > 0.0f)) cw(V::kGasketWidth1) = width;
  }
  // Starts from the input and not from the view word, so repeated passes do not add the 1/8 in
  // again and again.
  if (s.type19) cw(V::kFacingWidth1) = in(J::kFacingWidth1) + kEighth * L;
  // Must follow the side-1 default, so that side 2 copies a width that is already settled.
  if (s.side2 && !(cw(V::kGasketWidth2) > 0.0f)) cw(V::kGasketWidth2) = cw(V::kGasketWidth1);
}

}  // namespace

// One complete pass from the input to the start of the sizing loop, which can be run again after a
// material replacement. It returns kEnded when side 1 has no allowable stress and kCycleStart
// otherwise. The steps run in a fixed order, each reading what the earlier ones left in the view,
// the scratch and the pass values.
SpcflStage spcflPass(SpcflScratch& s) {
  EngineState& st = engine();
  Words<600>& cw = st.calcwork;
  Words<512>& in = st.cmprec;
  Real& current = st.jobctl(Jobctl::kComponentNumber);
  PassValues p;
  p.L = s.inch;
  p.psi = s.psi;
  p.step1 = st.jobctl(Jobctl::kThicknessIncrement);
  p.step2 = st.jobctl(Jobctl::kDimensionIncrement);
  p.type1 = in(J::kFlangeType1);
  p.type2 = in(J::kFlangeType2);
  p.gasket2 = cw(V::kGasketMaterial2);
  // Undoes what an earlier pass changed through an entered hub-end thickness. Without it the
  // second pass would compare the entered thickness with itself, find a growth of zero and lose
  // the wider hub diameter.
  cw(V::kNetShell1) = s.netEntry[0];
  cw(V::kNetShell2) = s.netEntry[1];
  s.netShell2 = s.netEntry[1];
  s.sodx[0] = s.sodxBase[0];
  s.sodx[1] = s.sodxBase[1];
  s.hubGrowth[0] = s.hubGrowth[1] = 0.0f;
  // passServiceWords sets this flag but never clears it, so it is reset here first.
  s.type19 = false;
  s.hubCycle = 0;
  s.lastCycle = false;

  passServiceWords(s, p);
  if (!side1Allowables(s, p)) return SpcflStage::kEnded;
  side1HubShellAndModuli(s, p);
  side2Allowables(s, p);

  // Bolting.
  spcflBoltLookup(s, in(J::kBoltDiameter), true);
  current = s.entryComponent;

  // The loose-ring legs set here enter the gasket limits of the next step, so these two calls
  // cannot be swapped.
  weldLegsAndHubDiameters(s, p);
  gasketInsideLimits(s, p);
  partitionRibs(s);
  gasketsFromMaterials(s, p);
  hubLengthsAndSlopes(s, p);
  hubCriteriaAndGasketWidths(s, p);
  // An entered flange outside diameter marks the joint as rated; hubLengthsAndSlopes uses the same
  // test to decide whether a steep slope may stay.
  s.rated = in(J::kFlangeOutside) > 0.0f;
  s.currentFlange = 0.0f;
  return SpcflStage::kCycleStart;
}

}  // namespace durno
