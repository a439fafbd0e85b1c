// Word maps of the per-type setup routines.
//
// Each routine is a table with one row per SETBLK word, in the order of the routine, saying
// which input item the word takes and how:
//
//   item(w, n)                 word w = item n
//   pressure(w, n)             item n times the pressure factor f
//   itemOr(w, n, m)            item n, or item m when item n is not positive
//   pressureOr(w, n, m)        n x f, or m x f when n x f is not positive
//   itemOrConst(w, n, c)       item n, or the constant c when item n is not positive
//   itemOrNonzero(w, n, m)     item n; when item n is not positive and item m is nonzero,
//                              item m (a zero item m leaves the non-positive item n)
//   translated(w, n, {a,b}..)  item n with value a turned into b ..., any other value kept
//   translatedOr(w, n, {..}, c) the same, then c when the result is not positive
//   atMost(w, n, c)            item n, at most c
//   zeroWhenAtMost(w, n, c)    item n, 0 when it is at most c
//   zeroWhenEquals(w, n, c)    item n, 0 when it equals c
//   oneWhenEquals(w, n, c)     1 when item n equals c, else 0
//   constant(w, c)             the constant c (the configuration code)
//   derived(w, n, fn)          computed by fn after every other row, so that it sees the
//                              words the other rows wrote
//
// A routine that clears first sets the array words of the block (Setblk::kArrayFirst on) to 0;
// the single values before them keep what they held unless a row assigns them.
#include "frame/run/setup_types.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/setblk.hpp"

namespace durno {

namespace {

// A row matches an entry against from with exact floating-point equality. That suits the small
// whole-number codes and angles the tables list, which floating point holds exactly; an entry such
// as 2.5 matches no pair and is kept.
struct ValuePair {
  Real from;
  Real to;
};

// A value translation of up to five pairs; values not listed are kept.
struct Translation {
  // A fixed array rather than a growing container lets a Translation sit inside the constexpr word
  // maps. Slots from count on stay {0, 0} and are never compared, because apply stops at count.
  std::array<ValuePair, 5> pairs{};
  int count = 0;

  constexpr Translation() = default;
  // Fills the slots in list order and advances count with each stored pair. The list order matters
  // only if two pairs share the same from value, since apply takes the first match.
  constexpr Translation(std::initializer_list<ValuePair> list) {
    for (const ValuePair& p : list) {
      // A pair past the fifth is dropped without any diagnostic. The row for kExternalPartType in
      // kSetcf12 already uses all five slots, so a longer list needs a larger array first.
      if (count < static_cast<int>(pairs.size())) pairs[static_cast<std::size_t>(count++)] = p;
    }
  }
  // Makes a single pass and returns at the first match, so a result is never translated again.
  // With {3, 2}, {4, 3}, {8, 1}, an entry of 4 gives 3 and stops there; it does not go on to 2.
  // The renumbering lists whose from and to values overlap depend on this.
  Real apply(Real v) const {
    for (int k = 0; k < count; ++k) {
      if (v == pairs[static_cast<std::size_t>(k)].from) return pairs[static_cast<std::size_t>(k)].to;
    }
    // Reached for an unlisted value and for an empty translation, both of which hand the entry
    // back unchanged. Zero therefore stays zero unless a pair names it or the row is a
    // TranslatedOr.
    return v;
  }
};

// Selects the case in evaluate. A new kind of row needs an enumerator here, a builder function
// below and a case there; an enumerator without a case would store 0. Derived is the one kind
// applyWordMap also looks at, because those rows wait for the second pass.
enum class Rule : unsigned char {
  Item,
  Pressure,
  ItemOr,
  PressureOr,
  ItemOrConst,
  // Used for the second side's temperature and corrosion allowance. The fallback counts when it is
  // nonzero, not just when it is positive, so a negative common temperature can still stand in for
  // a missing shell-side one.
  ItemOrNonzero,
  Translated,
  TranslatedOr,
  AtMost,
  ZeroWhenAtMost,
  ZeroWhenEquals,
  // Differs from a yes/no translation in that unlisted values do not survive: an entry of 3
  // compared with 2 gives 0, while kNoYes would keep the 3.
  OneWhenEquals,
  Constant,
  // The one kind whose result may depend on other SETBLK words. The other kinds read items and the
  // constants of their own row only.
  Derived,
};

// An INPVAL item number; kNoItem for a row that reads no item.
using Item = std::size_t;
// evaluate tests for this number before it reads row.item, so a constant row or a derived row
// without an item never asks INPVAL for item 0. The alt field has no such test, so a rule that
// reads alt must be given a real item.
constexpr Item kNoItem = 0;

// A derived word: computed from the state (items and the words written so far), given the
// row's item number and the pressure factor.
using DerivedFn = Real (*)(const EngineState& st, Item item, Real f);

// A SETBLK word number.
using Word = std::size_t;

// One row of a word map. The builder functions below fill it by position, so the order of these
// fields and the order of the values in each builder must change together.
struct WordRule {
  Word word = 0;
  Rule rule = Rule::Item;
  Item item = kNoItem;
  // Read for ItemOr, PressureOr and ItemOrNonzero alone; the other builders leave it at 0.
  Item alt = kNoItem;
  // Its role follows the rule: the fallback for ItemOrConst and TranslatedOr, the cap for AtMost,
  // the limit for ZeroWhenAtMost, the value compared with for ZeroWhenEquals and OneWhenEquals,
  // and the result itself for Constant.
  Real c = 0.0f;
  Translation tr{};
  // Must be set on a Derived row, because evaluate calls it without testing for null. It stays
  // null on rows of the other kinds.
  DerivedFn fn = nullptr;
};

// Copies the entry with no test at all, so a zero or negative entry reaches the word as it is. Use
// one of the fallback builders when the word needs a default.
constexpr WordRule item(Word w, Item n) { return {w, Rule::Item, n, 0, 0.0f, {}, nullptr}; }
// The entry is scaled here once, so the word already holds the pressure in the unit the factor
// leads to: 16 bar with f = 0.1 is stored as 1.6 MPa. Code that reads the word must not apply the
// factor again.
constexpr WordRule pressure(Word w, Item n) { return {w, Rule::Pressure, n, 0, 0.0f, {}, nullptr}; }
// The second item is taken as it stands, even when it is zero or negative too, so the word is not
// guaranteed to be positive.
constexpr WordRule itemOr(Word w, Item n, Item m) { return {w, Rule::ItemOr, n, m, 0.0f, {}, nullptr}; }
constexpr WordRule pressureOr(Word w, Item n, Item m) { return {w, Rule::PressureOr, n, m, 0.0f, {}, nullptr}; }
constexpr WordRule itemOrConst(Word w, Item n, Real c) { return {w, Rule::ItemOrConst, n, 0, c, {}, nullptr}; }
constexpr WordRule itemOrNonzero(Word w, Item n, Item m) { return {w, Rule::ItemOrNonzero, n, m, 0.0f, {}, nullptr}; }
constexpr WordRule translated(Word w, Item n, Translation t) { return {w, Rule::Translated, n, 0, 0.0f, t, nullptr}; }
// The default is tested against the translated value, not the entry, so a pair that maps a code to
// 0 would also end in the default.
constexpr WordRule translatedOr(Word w, Item n, Translation t, Real c) {
  return {w, Rule::TranslatedOr, n, 0, c, t, nullptr};
}
constexpr WordRule atMost(Word w, Item n, Real c) { return {w, Rule::AtMost, n, 0, c, {}, nullptr}; }
constexpr WordRule zeroWhenAtMost(Word w, Item n, Real c) { return {w, Rule::ZeroWhenAtMost, n, 0, c, {}, nullptr}; }
constexpr WordRule zeroWhenEquals(Word w, Item n, Real c) { return {w, Rule::ZeroWhenEquals, n, 0, c, {}, nullptr}; }
constexpr WordRule oneWhenEquals(Word w, Item n, Real c) { return {w, Rule::OneWhenEquals, n, 0, c, {}, nullptr}; }
constexpr WordRule constant(Word w, Real c) { return {w, Rule::Constant, 0, 0, c, {}, nullptr}; }
// The function is also handed the pressure factor, but the ones defined here leave that parameter
// unnamed and return unscaled values. A derived pressure would have to multiply by f itself.
constexpr WordRule derived(Word w, Item n, DerivedFn fn) { return {w, Rule::Derived, n, 0, 0.0f, {}, fn}; }

// The common code translation of a yes/no selector: 1 (no) becomes 0, 2 (yes) becomes 1.
constexpr Translation kNoYes{{1, 0}, {2, 1}};

// ---- derived words ----

// Configuration 1: item minus 1, not below 0.
Real minusOneNotBelowZero(const EngineState& st, Item n, Real) {
  // An entry of 1 gives 0, 2 gives 1 and 3 gives 2. An entry of 0 would give -1 and is raised to
  // 0, so a missing entry and an entry of 1 end up alike. Configurations 2 and 3 store the same
  // item without this shift.
  const Real v = st.inpval(n) - 1.0f;
  return v < 0.0f ? 0.0f : v;
}

// Configuration 3: the joint's pressure-case code from the second part's kind, 2 when still not
// positive.
// Item values without a code leave the word as it was.
Real pressureCaseCode(const EngineState& st, Item n, Real) {
  // Reads the item after SETCF3 has had the chance to fill it from the rear head kind, so the kind
  // seen here may be the rear head's.
  const Real v = st.inpval(n);
  // The word's present content is the starting value, which is what a kind without a code falls
  // back on. kSetcf3 has no other row for this word, so the content is whatever the clearing step
  // or an earlier run left there.
  Real w = st.setblk(Setblk::kPressureCaseCode);
  if (v == 4.0f || v == 8.0f) {
    w = 4.0f;
  } else if (v == 5.0f || v == 6.0f) {
    w = 3.0f;
  } else if (v == 7.0f) {
    w = 2.0f;
  }
  // Written as a negated test so that a zero, a negative value and a NaN all end as 2. A kind of 6
  // gives 3 and never gets here with a non-positive code; a kind of 1 with the word at 0 gives 2,
  // but with the word at 3 it keeps 3.
  if (!(w > 0.0f)) w = 2.0f;
  return w;
}

// Configuration 6, the tubesheet design temperature: as entered, or the larger of the two design
// temperatures when the entry is zero.
Real tubesheetTemperature(const EngineState& st, Item n, Real) {
  const Real v = st.inpval(n);
  // Tests for exactly zero, not for a non-positive value, because a temperature below zero is a
  // real entry: -20 is returned as -20. A tubesheet really designed at 0 degrees cannot be told
  // from a missing entry and takes the larger side temperature.
  if (v == 0.0f) {
    // Both words come from ordinary rows of kSetcf6 and are complete by the second pass, the
    // second side's fallback on the common temperature included. With 200 on the second side and
    // 350 on the main side, a zero entry gives 350.
    return std::max(st.setblk(Setblk::kSecondDesignTemperature), st.setblk(Setblk::kMainDesignTemperature));
  }
  return v;
}

// Configuration 6, the tube pitch: as entered, or 1.25 x the tube outside diameter when the entry
// is not positive.
Real tubePitch(const EngineState& st, Item n, Real) {
  const Real v = st.inpval(n);
  if (v > 0.0f) return v;
  // The row that writes the tube outside diameter stands below the pitch row in kSetcf6, so this
  // works only because derived rows wait for the second pass. A diameter of 20 gives a pitch of
  // 25; a diameter of 0 leaves the pitch at 0.
  return 1.25f * st.setblk(Setblk::kTubeOutsideDiameter);
}

// Configuration 6, the front end-type code from the tubesheet end type, its subtype and flag.
Real endTypeCode(const EngineState& st, Item, Real) {
  // The three selectors are read straight from the items, and the item number in the row is
  // ignored. Changing that number in kSetcf6 would therefore not change the result.
  const Real kind = st.inpval(Inpval::kTubesheetEndType);
  const Real sub = st.inpval(Inpval::kTubesheetEndSubtype);
  // Only an entry of exactly 1 sets the flag; 0, 2 and other values count as not set. The flag
  // matters for subtypes 3 and 4 of kind 2 alone.
  const bool flag = st.inpval(Inpval::kTubesheetEndFlag) == 1.0f;
  // The code for every combination not picked out below, such as kind 1, kind 0, or kind 2 with
  // subtype 1.
  Real code = 11.0f;
  if (kind == 2.0f) {
    if (sub == 2.0f) {
      code = 28.0f;
    } else if (sub == 3.0f) {
      // Subtypes 3 and 4 form two pairs in which the flag adds 2 to the code: 21 becomes 23 here,
      // and 22 becomes 24 in the next branch.
      code = flag ? 23.0f : 21.0f;
    } else if (sub == 4.0f) {
      code = flag ? 24.0f : 22.0f;
    }
  } else if (kind == 3.0f) {
    // Kind 3 ignores both the subtype and the flag.
    code = 32.0f;
  }
  return code;
}

// Configuration 6, the rear end-type code = the front one.
Real sameAsFrontEndCode(const EngineState& st, Item, Real) { return st.setblk(Setblk::kFrontEndCode); }

// Configuration 12, the outside crown radius: as entered when positive, else 0.8 x the outside
// diameter when the part kind is 8 (a spherically dished cover), else 0.
Real externalCrownRadius(const EngineState& st, Item n, Real) {
  const Real v = st.inpval(n);
  // An entered radius wins for every part kind, so the kind is looked at only when the entry is
  // zero or negative.
  if (v > 0.0f) return v;
  // Compares the kind as entered. The kExternalPartType word cannot be used for this test, because
  // its row turns 8 into 5 and 9 into 8. With an outside diameter of 1000 and no entered radius,
  // kind 8 gives 800.
  if (st.inpval(Inpval::kRingsPartKind) == 8.0f) return 0.8f * st.inpval(Inpval::kOutsideDiameter);
  return 0.0f;
}

// Configuration 17, the front and rear head codes: values up to 2 turned into 0, 3 into 1,
// 4 into 2, any other value kept.
Real saddleHeadCode(const EngineState& st, Item n, Real) {
  const Real v = st.inpval(n);
  // Takes in zero and negative entries as well as 1 and 2, so a head kind that was not given
  // becomes 0. A Translation matches single values and could not express this range.
  if (v <= 2.0f) return 0.0f;
  if (v == 3.0f) return 1.0f;
  if (v == 4.0f) return 2.0f;
  // Values above 2 other than 3 and 4 arrive here, so 5 stays 5 and is not shifted down like its
  // neighbours.
  return v;
}

// ---- the word maps ----

constexpr WordRule kSetcf1[] = {
    item(Setblk::kMainMaterial, Inpval::kMaterial),
    item(Setblk::kFlange1Material, Inpval::kFlangeMaterial),
    item(Setblk::kOutsideDiameter, Inpval::kOutsideDiameter),
    item(Setblk::kInsideDiameter, Inpval::kInsideDiameter),
    pressure(Setblk::kMainDesignPressure, Inpval::kDesignPressure),
    item(Setblk::kMainDesignTemperature, Inpval::kDesignTemperature),
    item(Setblk::kGasketMaterial, Inpval::kGasketMaterial),
    item(Setblk::kCoverMaterial, Inpval::kCoverMaterial),
    item(Setblk::kCoverEnteredStress, Inpval::kCoverAllowableStress),
    item(Setblk::kCoverEnteredStressAmbient, Inpval::kCoverAmbientAllowableStress),
    item(Setblk::kCoverEnteredModulus, Inpval::kCoverModulus),
    itemOrConst(Setblk::kMainPartKind, Inpval::kFrontPartKind, 1),
    item(Setblk::kTemaClass, Inpval::kTemaClass),
    item(Setblk::kMainJointCode, Inpval::kJointCode),
    item(Setblk::kFlange1Kind, Inpval::kFlangeKind),
    item(Setblk::kTubePasses, Inpval::kTubePassCount),
    item(Setblk::kMainEnteredStress, Inpval::kAllowableStress),
    item(Setblk::kFlange1EnteredStress, Inpval::kFlangeAllowableStress),
    item(Setblk::kFlange1EnteredStressAmbient, Inpval::kFlangeAmbientAllowableStress),
    item(Setblk::kMainJointEfficiency, Inpval::kJointEfficiency),
    item(Setblk::kHeadCrownRadius, Inpval::kHeadCrownRadius),
    item(Setblk::kHeadKnuckleRadius, Inpval::kHeadKnuckleRadius),
    item(Setblk::kHeadShapeValue, Inpval::kHeadShapeValue),
    item(Setblk::kMainThickness, Inpval::kThickness),
    item(Setblk::kMainCorrosionAllowance, Inpval::kCorrosionAllowance),
    item(Setblk::kBoltEnteredStress, Inpval::kBoltAllowableStress),
    item(Setblk::kBoltMaterial, Inpval::kBoltMaterial),
    item(Setblk::kBoltEnteredStressAmbient, Inpval::kBoltAmbientAllowableStress),
    item(Setblk::kGasketSeatingStress, Inpval::kGasketSeatingStress),
    item(Setblk::kGasketFactor, Inpval::kGasketFactor),
    item(Setblk::kGasketWidth, Inpval::kGasketWidth),
    item(Setblk::kGasketOutsideDiameter, Inpval::kGasketOutsideDiameter),
    item(Setblk::kFlangeOutsideDiameter, Inpval::kFlangeOutsideDiameter),
    item(Setblk::kBoltCircleDiameter, Inpval::kBoltCircleDiameter),
    item(Setblk::kBoltCount, Inpval::kBoltCount),
    item(Setblk::kBoltDiameter, Inpval::kBoltDiameter),
    item(Setblk::kFlange1HubLength, Inpval::kHubLength),
    item(Setblk::kFlange1HubSlope, Inpval::kHubSlope),
    item(Setblk::kPartitionRib, Inpval::kPartitionRibLength),
    item(Setblk::kFlangeThickness, Inpval::kFlangeThickness),
    item(Setblk::kMinimumBoltRootArea, Inpval::kMinimumBoltRootArea),
    item(Setblk::kGasketEffectiveWidth, Inpval::kGasketSeatingWidth),
    item(Setblk::kMinimumBoltLoad, Inpval::kMinimumBoltLoad),
    item(Setblk::kUnitSystem, Inpval::kUnitSystem),
    item(Setblk::kMinimumBoltDiameter, Inpval::kMinimumBoltDiameter),
    constant(Setblk::kConfigCode, 1),
    translated(Setblk::kBoltCircleRule, Inpval::kBoltCircleRule, kNoYes),
    derived(Setblk::kFlangeCostOption, Inpval::kFlangeCostInput, minusOneNotBelowZero),
    translated(Setblk::kFlangeOutsideAtBoltCircle, Inpval::kFlangeOutsideDiameterOption, kNoYes),
    item(Setblk::kGasketThickness, Inpval::kGasketThickness),
    item(Setblk::kGasketFacingColumn, Inpval::kFacingColumn),
    item(Setblk::kGasketFacingSketch, Inpval::kFacingSketch),
    item(Setblk::kGasketFaceWidth, Inpval::kFacingWidth),
    item(Setblk::kDesignCodeAsEntered, Inpval::kDesignCode),
    pressure(Setblk::kJointExternalPressure, Inpval::kExternalDesignPressure),
    item(Setblk::kMainEnteredStressAmbient, Inpval::kFrontPartAmbientAllowableStress),
    item(Setblk::kFlange1HubRise, Inpval::kHubRise),
};

// The main words take the tube-side and front-part entries as they are, while several second-side
// words fall back on the common entries. With a shell-side pressure of 0, a common pressure of 16
// and f = 0.1, the second pressure word holds 1.6; a tube-side pressure of 0 stays 0. Only the
// rows built with pressure or pressureOr are scaled, so stresses, loads and lengths keep the
// numbers entered.
constexpr WordRule kSetcf2[] = {
    item(Setblk::kMainMaterial, Inpval::kFrontPartMaterial),
    item(Setblk::kFlange1Material, Inpval::kFlangeMaterial),
    itemOr(Setblk::kOutsideDiameter, Inpval::kShellOutsideDiameter, Inpval::kOutsideDiameter),
    itemOr(Setblk::kInsideDiameter, Inpval::kShellInsideDiameter, Inpval::kInsideDiameter),
    pressure(Setblk::kMainDesignPressure, Inpval::kDesignPressureTubeSide),
    item(Setblk::kMainDesignTemperature, Inpval::kDesignTemperatureTubeSide),
    item(Setblk::kGasketMaterial, Inpval::kGasketMaterial),
    pressureOr(Setblk::kSecondDesignPressure, Inpval::kDesignPressureShellSide, Inpval::kDesignPressure),
    itemOrNonzero(Setblk::kSecondDesignTemperature, Inpval::kDesignTemperatureShellSide, Inpval::kDesignTemperature),
    itemOr(Setblk::kSecondMaterial, Inpval::kShellMaterial, Inpval::kMaterial),
    item(Setblk::kCoverMaterial, Inpval::kCoverMaterial),
    item(Setblk::kCoverEnteredStress, Inpval::kCoverAllowableStress),
    item(Setblk::kCoverEnteredStressAmbient, Inpval::kCoverAmbientAllowableStress),
    item(Setblk::kCoverEnteredModulus, Inpval::kCoverModulus),
    itemOrConst(Setblk::kMainPartKind, Inpval::kFrontPartKind, 1),
    item(Setblk::kTemaClass, Inpval::kTemaClass),
    item(Setblk::kMainJointCode, Inpval::kJointCodeTubeSide),
    item(Setblk::kFlange1Kind, Inpval::kFlangeKind),
    translated(Setblk::kSecondSideYesNo, Inpval::kSecondSideYesNo, kNoYes),
    item(Setblk::kLooseRingMaterial, Inpval::kRingMaterial),
    item(Setblk::kTubePasses, Inpval::kTubePassCount),
    item(Setblk::kMainEnteredStress, Inpval::kFrontPartAllowableStress),
    item(Setblk::kFlange1EnteredStress, Inpval::kFlangeAllowableStress),
    item(Setblk::kFlange1EnteredStressAmbient, Inpval::kFlangeAmbientAllowableStress),
    item(Setblk::kLooseRingEnteredStress, Inpval::kFlangeAllowableStressShellSide),
    item(Setblk::kMainJointEfficiency, Inpval::kFrontPartJointEfficiency),
    item(Setblk::kHeadCrownRadius, Inpval::kFrontHeadCrownRadius),
    item(Setblk::kHeadKnuckleRadius, Inpval::kFrontHeadKnuckleRadius),
    item(Setblk::kHeadShapeValue, Inpval::kFrontHeadShapeValue),
    item(Setblk::kMainThickness, Inpval::kFrontPartThickness),
    item(Setblk::kMainCorrosionAllowance, Inpval::kCorrosionAllowanceTubeSide),
    item(Setblk::kSecondEnteredStress, Inpval::kShellAllowableStress),
    item(Setblk::kSecondJointEfficiency, Inpval::kShellJointEfficiency),
    itemOr(Setblk::kSecondThickness, Inpval::kShellThickness, Inpval::kThickness),
    itemOrNonzero(Setblk::kSecondCorrosionAllowance, Inpval::kCorrosionAllowanceShellSide, Inpval::kCorrosionAllowance),
    item(Setblk::kSecondJointCode, Inpval::kJointCodeShellSide),
    item(Setblk::kBoltEnteredStress, Inpval::kBoltAllowableStress),
    item(Setblk::kBoltMaterial, Inpval::kBoltMaterial),
    item(Setblk::kBoltEnteredStressAmbient, Inpval::kBoltAmbientAllowableStress),
    item(Setblk::kGasketSeatingStress, Inpval::kGasketSeatingStress),
    item(Setblk::kGasketFactor, Inpval::kGasketFactor),
    item(Setblk::kGasketWidth, Inpval::kGasketWidth),
    item(Setblk::kGasketOutsideDiameter, Inpval::kGasketOutsideDiameter),
    item(Setblk::kFlangeOutsideDiameter, Inpval::kFlangeOutsideDiameter),
    item(Setblk::kBoltCircleDiameter, Inpval::kBoltCircleDiameter),
    item(Setblk::kBoltCount, Inpval::kBoltCount),
    item(Setblk::kBoltDiameter, Inpval::kBoltDiameter),
    item(Setblk::kFlange1HubLength, Inpval::kHubLength),
    item(Setblk::kFlange1HubSlope, Inpval::kHubSlope),
    item(Setblk::kPartitionRib, Inpval::kPartitionRibLength),
    item(Setblk::kFlangeThickness, Inpval::kFlangeThickness),
    item(Setblk::kMinimumBoltRootArea, Inpval::kMinimumBoltRootArea),
    item(Setblk::kGasketEffectiveWidth, Inpval::kGasketSeatingWidth),
    item(Setblk::kMinimumBoltLoad, Inpval::kMinimumBoltLoad),
    item(Setblk::kUnitSystem, Inpval::kUnitSystem),
    item(Setblk::kMinimumBoltDiameter, Inpval::kMinimumBoltDiameter),
    constant(Setblk::kConfigCode, 2),
    translated(Setblk::kBoltCircleRule, Inpval::kBoltCircleRule, kNoYes),
    item(Setblk::kFlangeCostOption, Inpval::kFlangeCostInput),
    oneWhenEquals(Setblk::kFlangeOutsideAtBoltCircle, Inpval::kFlangeOutsideDiameterOption, 2),
    item(Setblk::kGasketThickness, Inpval::kGasketThickness),
    item(Setblk::kGasketFacingColumn, Inpval::kFacingColumn),
    item(Setblk::kGasketFacingSketch, Inpval::kFacingSketch),
    item(Setblk::kGasketFaceWidth, Inpval::kFacingWidth),
    item(Setblk::kDesignCodeAsEntered, Inpval::kDesignCode),
    pressure(Setblk::kJointExternalPressure, Inpval::kExternalDesignPressure),
    item(Setblk::kMainEnteredStressAmbient, Inpval::kFrontPartAmbientAllowableStress),
    item(Setblk::kFlange1HubRise, Inpval::kHubRise),
};

// Carries two flanges. Flange 1 reads the tube-side items without a fallback. Flange 2 falls back
// on the common entries for its kind, hub length and hub slope, but not for its material or
// stresses, and its hub rise comes from the common item. The derived pressure-case row needs
// kSecondPartKind to be settled first, which SETCF3 does before it applies this map.
// kFlangeThickness has no row here, unlike in kSetcf2.
constexpr WordRule kSetcf3[] = {
    item(Setblk::kMainMaterial, Inpval::kFrontPartMaterial),
    item(Setblk::kFlange1Material, Inpval::kFlangeMaterialTubeSide),
    itemOr(Setblk::kOutsideDiameter, Inpval::kShellOutsideDiameter, Inpval::kOutsideDiameter),
    itemOr(Setblk::kInsideDiameter, Inpval::kShellInsideDiameter, Inpval::kInsideDiameter),
    pressure(Setblk::kMainDesignPressure, Inpval::kDesignPressureTubeSide),
    item(Setblk::kMainDesignTemperature, Inpval::kDesignTemperatureTubeSide),
    item(Setblk::kGasketMaterial, Inpval::kGasketMaterial),
    pressureOr(Setblk::kSecondDesignPressure, Inpval::kDesignPressureShellSide, Inpval::kDesignPressure),
    itemOrNonzero(Setblk::kSecondDesignTemperature, Inpval::kDesignTemperatureShellSide, Inpval::kDesignTemperature),
    itemOr(Setblk::kFlange2Kind, Inpval::kFlangeKindShellSide, Inpval::kFlangeKind),
    derived(Setblk::kPressureCaseCode, Inpval::kSecondPartKind, pressureCaseCode),
    itemOr(Setblk::kSecondMaterial, Inpval::kShellMaterial, Inpval::kMaterial),
    item(Setblk::kFlange2Material, Inpval::kFlangeMaterialShellSide),
    itemOrConst(Setblk::kMainPartKind, Inpval::kPairedFrontPartKind, 1),
    item(Setblk::kTemaClass, Inpval::kTemaClass),
    item(Setblk::kMainJointCode, Inpval::kJointCodeTubeSide),
    item(Setblk::kFlange1Kind, Inpval::kFlangeKindTubeSide),
    item(Setblk::kTubePasses, Inpval::kTubePassCount),
    item(Setblk::kMainEnteredStress, Inpval::kFrontPartAllowableStress),
    item(Setblk::kFlange1EnteredStress, Inpval::kFlangeAllowableStressTubeSide),
    item(Setblk::kFlange1EnteredStressAmbient, Inpval::kFlangeAmbientAllowableStressTubeSide),
    item(Setblk::kMainJointEfficiency, Inpval::kFrontPartJointEfficiency),
    item(Setblk::kHeadCrownRadius, Inpval::kFrontHeadCrownRadius),
    item(Setblk::kHeadKnuckleRadius, Inpval::kFrontHeadKnuckleRadius),
    item(Setblk::kHeadShapeValue, Inpval::kFrontHeadShapeValue),
    item(Setblk::kMainThickness, Inpval::kFrontPartThickness),
    item(Setblk::kMainCorrosionAllowance, Inpval::kCorrosionAllowanceTubeSide),
    item(Setblk::kSecondEnteredStress, Inpval::kShellAllowableStress),
    item(Setblk::kFlange2EnteredStress, Inpval::kFlangeAllowableStressShellSide),
    item(Setblk::kFlange2EnteredStressAmbient, Inpval::kFlangeAmbientAllowableStressShellSide),
    item(Setblk::kSecondJointEfficiency, Inpval::kShellJointEfficiency),
    itemOr(Setblk::kSecondThickness, Inpval::kShellThickness, Inpval::kThickness),
    itemOrNonzero(Setblk::kSecondCorrosionAllowance, Inpval::kCorrosionAllowanceShellSide, Inpval::kCorrosionAllowance),
    item(Setblk::kSecondJointCode, Inpval::kJointCodeShellSide),
    item(Setblk::kBoltEnteredStress, Inpval::kBoltAllowableStress),
    item(Setblk::kBoltMaterial, Inpval::kBoltMaterial),
    item(Setblk::kBoltEnteredStressAmbient, Inpval::kBoltAmbientAllowableStress),
    item(Setblk::kGasketSeatingStress, Inpval::kGasketSeatingStress),
    item(Setblk::kGasketFactor, Inpval::kGasketFactor),
    item(Setblk::kGasketWidth, Inpval::kGasketWidth),
    item(Setblk::kGasketOutsideDiameter, Inpval::kGasketOutsideDiameter),
    item(Setblk::kFlangeOutsideDiameter, Inpval::kFlangeOutsideDiameter),
    item(Setblk::kBoltCircleDiameter, Inpval::kBoltCircleDiameter),
    item(Setblk::kBoltCount, Inpval::kBoltCount),
    item(Setblk::kBoltDiameter, Inpval::kBoltDiameter),
    item(Setblk::kFlange1HubLength, Inpval::kHubLengthTubeSide),
    item(Setblk::kFlange1HubSlope, Inpval::kHubSlopeTubeSide),
    itemOr(Setblk::kFlange2HubLength, Inpval::kHubLengthShellSide, Inpval::kHubLength),
    itemOr(Setblk::kFlange2HubSlope, Inpval::kHubSlopeShellSide, Inpval::kHubSlope),
    item(Setblk::kPartitionRib, Inpval::kPartitionRibLength),
    item(Setblk::kMinimumBoltRootArea, Inpval::kMinimumBoltRootArea),
    item(Setblk::kGasketEffectiveWidth, Inpval::kGasketSeatingWidth),
    item(Setblk::kMinimumBoltLoad, Inpval::kMinimumBoltLoad),
    item(Setblk::kUnitSystem, Inpval::kUnitSystem),
    item(Setblk::kMinimumBoltDiameter, Inpval::kMinimumBoltDiameter),
    constant(Setblk::kConfigCode, 3),
    translated(Setblk::kBoltCircleRule, Inpval::kBoltCircleRule, kNoYes),
    item(Setblk::kFlangeCostOption, Inpval::kFlangeCostInput),
    oneWhenEquals(Setblk::kFlangeOutsideAtBoltCircle, Inpval::kFlangeOutsideDiameterOption, 2),
    item(Setblk::kGasketThickness, Inpval::kGasketThickness),
    item(Setblk::kGasketFacingColumn, Inpval::kFacingColumn),
    item(Setblk::kGasketFacingSketch, Inpval::kFacingSketch),
    item(Setblk::kGasketFaceWidth, Inpval::kFacingWidth),
    item(Setblk::kDesignCodeAsEntered, Inpval::kDesignCode),
    pressure(Setblk::kJointExternalPressure, Inpval::kExternalDesignPressure),
    item(Setblk::kMainEnteredStressAmbient, Inpval::kPairedFrontPartAmbientAllowableStress),
    item(Setblk::kSecondEnteredStressAmbient, Inpval::kPairedShellAmbientAllowableStress),
    item(Setblk::kFlange1HubRise, Inpval::kHubRiseTubeSide),
    item(Setblk::kFlange2HubRise, Inpval::kHubRise),
};

// Gasket, bolt and flange entries that the earlier maps put in the main flange words go to the
// floating-head words here. The main corrosion allowance comes from the floating head's own item.
// Missing tube passes count as 2. For the floating-head type, 3 gives 2, 4 gives 3, 8 gives 1, an
// entry of 0 gives 1, and an unlisted positive entry such as 5 is kept.
constexpr WordRule kSetcf5[] = {
    itemOr(Setblk::kOutsideDiameter, Inpval::kShellOutsideDiameter, Inpval::kOutsideDiameter),
    itemOr(Setblk::kInsideDiameter, Inpval::kShellInsideDiameter, Inpval::kInsideDiameter),
    pressure(Setblk::kMainDesignPressure, Inpval::kDesignPressureTubeSide),
    item(Setblk::kMainDesignTemperature, Inpval::kDesignTemperatureTubeSide),
    pressureOr(Setblk::kSecondDesignPressure, Inpval::kDesignPressureShellSide, Inpval::kDesignPressure),
    itemOrNonzero(Setblk::kSecondDesignTemperature, Inpval::kDesignTemperatureShellSide, Inpval::kDesignTemperature),
    itemOr(Setblk::kSecondMaterial, Inpval::kShellMaterial, Inpval::kMaterial),
    item(Setblk::kTemaClass, Inpval::kTemaClass),
    item(Setblk::kMainJointCode, Inpval::kJointCodeTubeSide),
    itemOrConst(Setblk::kTubePasses, Inpval::kTubePassCount, 2),
    item(Setblk::kMainCorrosionAllowance, Inpval::kFloatingHeadCorrosionAllowance),
    itemOr(Setblk::kSecondThickness, Inpval::kShellThickness, Inpval::kThickness),
    itemOrNonzero(Setblk::kSecondCorrosionAllowance, Inpval::kCorrosionAllowanceShellSide, Inpval::kCorrosionAllowance),
    item(Setblk::kSecondJointCode, Inpval::kJointCodeShellSide),
    item(Setblk::kUnitSystem, Inpval::kUnitSystem),
    constant(Setblk::kConfigCode, 5),
    item(Setblk::kBackingRingKind, Inpval::kBackingRingKind),
    translatedOr(Setblk::kRearHeadKindCode, Inpval::kShellCoverKind, {{3, 1}, {4, 2}}, 1),
    translatedOr(Setblk::kFloatingHeadType, Inpval::kFloatingHeadType, {{3, 2}, {4, 3}, {8, 1}}, 1),
    item(Setblk::kFloatingHeadFlangeMaterial, Inpval::kFloatingHeadFlangeMaterial),
    item(Setblk::kBackingRingMaterial, Inpval::kRingMaterial),
    item(Setblk::kRearShellMaterial, Inpval::kRearShellMaterial),
    item(Setblk::kRearHeadMaterial, Inpval::kShellCoverMaterial),
    item(Setblk::kFloatingHeadClearance, Inpval::kRearShellClearance),
    item(Setblk::kRearShellInsideDiameter, Inpval::kRearShellInsideDiameter),
    item(Setblk::kFloatingHeadGasketMaterial, Inpval::kGasketMaterial),
    item(Setblk::kFloatingHeadBoltMaterial, Inpval::kBoltMaterial),
    item(Setblk::kRearShellThickness, Inpval::kRearShellThickness),
    item(Setblk::kRearHeadThickness, Inpval::kShellCoverThickness),
    item(Setblk::kFloatingHeadFlangeOutsideDiameter, Inpval::kFlangeOutsideDiameter),
    item(Setblk::kFloatingHeadBoltCircleDiameter, Inpval::kBoltCircleDiameter),
    item(Setblk::kFloatingHeadBoltCount, Inpval::kBoltCount),
    item(Setblk::kFloatingHeadBoltDiameter, Inpval::kBoltDiameter),
    item(Setblk::kFloatingHeadGasketOutsideDiameter, Inpval::kGasketOutsideDiameter),
    item(Setblk::kFloatingHeadGasketWidth, Inpval::kGasketWidth),
    item(Setblk::kFloatingCoverDishRadius, Inpval::kDishOnlyCoverCrownRadius),
    item(Setblk::kFloatingCoverCrownRadius, Inpval::kFloatingCoverCrownRadius),
    item(Setblk::kFloatingCoverKnuckleRadius, Inpval::kFloatingCoverKnuckleRadius),
    item(Setblk::kFloatingCoverShapeValue, Inpval::kFloatingCoverShapeValue),
    item(Setblk::kRearHeadCrownRadius, Inpval::kShellCoverCrownRadius),
    item(Setblk::kRearHeadKnuckleRadius, Inpval::kShellCoverKnuckleRadius),
    item(Setblk::kRearHeadShapeValue, Inpval::kShellCoverShapeValue),
    item(Setblk::kFloatingHeadGasketEffectiveWidth, Inpval::kFloatingHeadSeatingWidth),
    item(Setblk::kFloatingHeadPartitionRib, Inpval::kPartitionRibLength),
    item(Setblk::kRearJointEfficiency, Inpval::kRearShellJointEfficiency),
    item(Setblk::kRearShellEnteredStress, Inpval::kRearShellAllowableStress),
    item(Setblk::kRearHeadEnteredStress, Inpval::kShellCoverAllowableStress),
    item(Setblk::kFloatingHeadFlangeEnteredStress, Inpval::kFloatingHeadFlangeAllowableStress),
    item(Setblk::kFloatingHeadFlangeEnteredStressAmbient, Inpval::kFloatingHeadFlangeAmbientAllowableStress),
    item(Setblk::kBackingRingEnteredStress, Inpval::kBackingRingAllowableStress),
    item(Setblk::kBackingRingEnteredStressAmbient, Inpval::kBackingRingAmbientAllowableStress),
    item(Setblk::kFloatingHeadBoltEnteredStress, Inpval::kBoltAllowableStress),
    item(Setblk::kFloatingHeadBoltEnteredStressAmbient, Inpval::kBoltAmbientAllowableStress),
    item(Setblk::kFloatingHeadGasketSeatingStress, Inpval::kGasketSeatingStress),
    item(Setblk::kFloatingHeadGasketFactor, Inpval::kGasketFactor),
    item(Setblk::kFloatingCoverMaterial, Inpval::kFloatingCoverMaterial),
    item(Setblk::kFloatingCoverEnteredStress, Inpval::kFloatingCoverAllowableStress),
    item(Setblk::kFloatingCoverThickness, Inpval::kFloatingCoverThickness),
    item(Setblk::kFloatingTubesheetClearance, Inpval::kFloatingTubesheetClearance),
    item(Setblk::kFloatingCoverDishOffset, Inpval::kFloatingCoverDishOffset),
    translated(Setblk::kFloatingCoverWeldKind, Inpval::kFloatingCoverWeldKind, {{5, 1}, {7, 2}}),
    item(Setblk::kFloatingHeadFlangeInsideDiameter, Inpval::kFloatingHeadFlangeInsideDiameter),
    item(Setblk::kFloatingCoverSecondAllowance, Inpval::kSecondCoverAllowance),
    item(Setblk::kGasketThickness, Inpval::kGasketThickness),
    item(Setblk::kGasketFacingColumn, Inpval::kFacingColumn),
    item(Setblk::kGasketFacingSketch, Inpval::kFacingSketch),
    item(Setblk::kGasketFaceWidth, Inpval::kFacingWidth),
    item(Setblk::kDesignCodeAsEntered, Inpval::kDesignCode),
    item(Setblk::kFloatingHeadAmbientStress, Inpval::kFloatingHeadFlangeRoomTemperatureStress),
};

// Repeats the rows of kSetcf5 without those for the backing ring, the rear shell, the rear head
// and kFloatingHeadClearance. Apart from the configuration code, the shared rows differ in one
// place: the main corrosion allowance is the tube side's here. The two tables are written out
// separately, so a change meant for both floating-head configurations has to be made twice.
constexpr WordRule kSetcf9[] = {
    itemOr(Setblk::kOutsideDiameter, Inpval::kShellOutsideDiameter, Inpval::kOutsideDiameter),
    itemOr(Setblk::kInsideDiameter, Inpval::kShellInsideDiameter, Inpval::kInsideDiameter),
    pressure(Setblk::kMainDesignPressure, Inpval::kDesignPressureTubeSide),
    item(Setblk::kMainDesignTemperature, Inpval::kDesignTemperatureTubeSide),
    pressureOr(Setblk::kSecondDesignPressure, Inpval::kDesignPressureShellSide, Inpval::kDesignPressure),
    itemOrNonzero(Setblk::kSecondDesignTemperature, Inpval::kDesignTemperatureShellSide, Inpval::kDesignTemperature),
    itemOr(Setblk::kSecondMaterial, Inpval::kShellMaterial, Inpval::kMaterial),
    item(Setblk::kTemaClass, Inpval::kTemaClass),
    item(Setblk::kMainJointCode, Inpval::kJointCodeTubeSide),
    itemOrConst(Setblk::kTubePasses, Inpval::kTubePassCount, 2),
    item(Setblk::kMainCorrosionAllowance, Inpval::kCorrosionAllowanceTubeSide),
    itemOr(Setblk::kSecondThickness, Inpval::kShellThickness, Inpval::kThickness),
    itemOrNonzero(Setblk::kSecondCorrosionAllowance, Inpval::kCorrosionAllowanceShellSide, Inpval::kCorrosionAllowance),
    item(Setblk::kSecondJointCode, Inpval::kJointCodeShellSide),
    item(Setblk::kUnitSystem, Inpval::kUnitSystem),
    constant(Setblk::kConfigCode, 9),
    translatedOr(Setblk::kFloatingHeadType, Inpval::kFloatingHeadType, {{3, 2}, {4, 3}, {8, 1}}, 1),
    item(Setblk::kFloatingHeadFlangeMaterial, Inpval::kFloatingHeadFlangeMaterial),
    item(Setblk::kFloatingHeadGasketMaterial, Inpval::kGasketMaterial),
    item(Setblk::kFloatingHeadBoltMaterial, Inpval::kBoltMaterial),
    item(Setblk::kFloatingHeadFlangeOutsideDiameter, Inpval::kFlangeOutsideDiameter),
    item(Setblk::kFloatingHeadBoltCircleDiameter, Inpval::kBoltCircleDiameter),
    item(Setblk::kFloatingHeadBoltCount, Inpval::kBoltCount),
    item(Setblk::kFloatingHeadBoltDiameter, Inpval::kBoltDiameter),
    item(Setblk::kFloatingHeadGasketOutsideDiameter, Inpval::kGasketOutsideDiameter),
    item(Setblk::kFloatingHeadGasketWidth, Inpval::kGasketWidth),
    item(Setblk::kFloatingCoverDishRadius, Inpval::kDishOnlyCoverCrownRadius),
    item(Setblk::kFloatingCoverCrownRadius, Inpval::kFloatingCoverCrownRadius),
    item(Setblk::kFloatingCoverKnuckleRadius, Inpval::kFloatingCoverKnuckleRadius),
    item(Setblk::kFloatingCoverShapeValue, Inpval::kFloatingCoverShapeValue),
    item(Setblk::kFloatingHeadGasketEffectiveWidth, Inpval::kFloatingHeadSeatingWidth),
    item(Setblk::kFloatingHeadPartitionRib, Inpval::kPartitionRibLength),
    item(Setblk::kFloatingHeadFlangeEnteredStress, Inpval::kFloatingHeadFlangeAllowableStress),
    item(Setblk::kFloatingHeadFlangeEnteredStressAmbient, Inpval::kFloatingHeadFlangeAmbientAllowableStress),
    item(Setblk::kFloatingHeadBoltEnteredStress, Inpval::kBoltAllowableStress),
    item(Setblk::kFloatingHeadBoltEnteredStressAmbient, Inpval::kBoltAmbientAllowableStress),
    item(Setblk::kFloatingHeadGasketSeatingStress, Inpval::kGasketSeatingStress),
    item(Setblk::kFloatingHeadGasketFactor, Inpval::kGasketFactor),
    item(Setblk::kFloatingCoverMaterial, Inpval::kFloatingCoverMaterial),
    item(Setblk::kFloatingCoverEnteredStress, Inpval::kFloatingCoverAllowableStress),
    item(Setblk::kFloatingCoverThickness, Inpval::kFloatingCoverThickness),
    item(Setblk::kFloatingTubesheetClearance, Inpval::kFloatingTubesheetClearance),
    item(Setblk::kFloatingCoverDishOffset, Inpval::kFloatingCoverDishOffset),
    translated(Setblk::kFloatingCoverWeldKind, Inpval::kFloatingCoverWeldKind, {{5, 1}, {7, 2}}),
    item(Setblk::kFloatingHeadFlangeInsideDiameter, Inpval::kFloatingHeadFlangeInsideDiameter),
    item(Setblk::kFloatingCoverSecondAllowance, Inpval::kSecondCoverAllowance),
    item(Setblk::kGasketThickness, Inpval::kGasketThickness),
    item(Setblk::kGasketFacingColumn, Inpval::kFacingColumn),
    item(Setblk::kGasketFacingSketch, Inpval::kFacingSketch),
    item(Setblk::kGasketFaceWidth, Inpval::kFacingWidth),
    item(Setblk::kDesignCodeAsEntered, Inpval::kDesignCode),
    item(Setblk::kFloatingHeadAmbientStress, Inpval::kFloatingHeadFlangeRoomTemperatureStress),
};

// Fills the kExternal words rather than the main-side ones. The part kind is renumbered: 5 gives
// 7, 8 gives 5, 9 gives 8, and 2 and 3 both end as 2; kinds 1, 6 and 7 keep their number. The two
// corrosion allowances are held at 0 or above, so an entry of -1 is stored as 0. The crown radius
// is derived from the raw entries and does not depend on the renumbered kind.
constexpr WordRule kSetcf12[] = {
    item(Setblk::kUnitSystem, Inpval::kUnitSystem),
    constant(Setblk::kConfigCode, 12),
    item(Setblk::kDesignCodeAsEntered, Inpval::kDesignCode),
    translated(Setblk::kExternalPartType, Inpval::kRingsPartKind, {{3, 2}, {4, 3}, {5, 7}, {8, 5}, {9, 8}}),
    item(Setblk::kExternalThickness, Inpval::kRingsShellThickness),
    item(Setblk::kExternalOutsideDiameter, Inpval::kOutsideDiameter),
    item(Setblk::kExternalSmallEndDiameter, Inpval::kRingsConeSmallDiameter),
    item(Setblk::kExternalLargeEndDiameter, Inpval::kRingsConeLargeDiameter),
    item(Setblk::kExternalShellLength, Inpval::kRingsStiffenedLength),
    pressure(Setblk::kExternalDesignPressure, Inpval::kRingsExternalPressure),
    item(Setblk::kExternalDesignTemperature, Inpval::kDesignTemperature),
    item(Setblk::kExternalMaterial, Inpval::kRingsShellMaterial),
    zeroWhenAtMost(Setblk::kExternalInsideCorrosion, Inpval::kRingsInsideCorrosion, 0),
    zeroWhenAtMost(Setblk::kExternalOutsideCorrosion, Inpval::kRingsOutsideCorrosion, 0),
    item(Setblk::kExternalConeAngle, Inpval::kRingsConeHalfAngle),
    item(Setblk::kExternalEllipseRatio, Inpval::kFrontHeadShapeValue),
    derived(Setblk::kExternalCrownRadius, Inpval::kRingsCrownRadius, externalCrownRadius),
    item(Setblk::kExternalKnuckleRadius, Inpval::kRingsKnuckleRadius),
    item(Setblk::kExternalEnteredStress, Inpval::kRingsAllowableStress),
    item(Setblk::kExternalYieldStrength, Inpval::kRingsYieldStrength),
    item(Setblk::kExternalChartCode, Inpval::kRingsChartCode),
};

// SETCF8 applies this map without clearing, so a word with no row here keeps its earlier value, in
// the array part too. A word that must start from zero needs a row of its own. The shell kind is
// renumbered 2 to 4, 3 to 2 and 4 to 3, with 1 for an entry that is not positive. The TEMA class
// is capped at 4 but has no lower limit, so 6 gives 4 and 0 stays 0.
constexpr WordRule kSetcf8[] = {
    item(Setblk::kMainMaterial, Inpval::kMaterial),
    item(Setblk::kOutsideDiameter, Inpval::kOutsideDiameter),
    item(Setblk::kInsideDiameter, Inpval::kInsideDiameter),
    pressure(Setblk::kMainDesignPressure, Inpval::kDesignPressure),
    item(Setblk::kMainDesignTemperature, Inpval::kDesignTemperature),
    translatedOr(Setblk::kMainPartKind, Inpval::kNozzleShellKind, {{2, 4}, {3, 2}, {4, 3}}, 1),
    atMost(Setblk::kTemaClass, Inpval::kTemaClass, 4),
    item(Setblk::kMainJointCode, Inpval::kJointCode),
    item(Setblk::kMainEnteredStress, Inpval::kAllowableStress),
    item(Setblk::kMainJointEfficiency, Inpval::kJointEfficiency),
    item(Setblk::kHeadCrownRadius, Inpval::kFrontHeadCrownRadius),
    item(Setblk::kHeadKnuckleRadius, Inpval::kFrontHeadKnuckleRadius),
    item(Setblk::kHeadShapeValue, Inpval::kFrontHeadShapeValue),
    item(Setblk::kMainThickness, Inpval::kThickness),
    item(Setblk::kMainCorrosionAllowance, Inpval::kCorrosionAllowance),
    item(Setblk::kNozzleMaterial, Inpval::kNozzleMaterial),
    item(Setblk::kNozzleOutsideDiameter, Inpval::kNozzleOutsideDiameter),
    item(Setblk::kNozzleInsideDiameter, Inpval::kNozzleInsideDiameter),
    item(Setblk::kPadMaterial, Inpval::kPadMaterial),
    item(Setblk::kParallelLimit, Inpval::kParallelLimit),
    item(Setblk::kNormalLimit, Inpval::kFirstNormalLimit),
    item(Setblk::kPadThickness, Inpval::kPadThickness),
    item(Setblk::kPadOutsideDiameter, Inpval::kPadOutsideDiameter),
    item(Setblk::kOpeningJointEfficiency, Inpval::kOpeningJointEfficiency),
    item(Setblk::kNozzleThickness, Inpval::kNozzleWallThickness),
    item(Setblk::kNozzleEnteredStress, Inpval::kNozzleAllowableStress),
    item(Setblk::kShellSecondJointEfficiency, Inpval::kShellSecondJointEfficiency),
    item(Setblk::kUnitSystem, Inpval::kUnitSystem),
    constant(Setblk::kConfigCode, 8),
    translated(Setblk::kTorisphericalTrOption, Inpval::kTorisphericalHeadFlag, kNoYes),
    translated(Setblk::kEllipsoidalTrOption, Inpval::kEllipsoidalHeadFlag, kNoYes),
    item(Setblk::kSecondNormalLimit, Inpval::kSecondNormalLimit),
    item(Setblk::kNozzleInwardProjection, Inpval::kInwardProjection),
    item(Setblk::kPadEnteredStress, Inpval::kPadAllowableStress),
    item(Setblk::kShellRequiredThickness, Inpval::kShellRequiredThickness),
    item(Setblk::kNozzleRequiredThickness, Inpval::kNozzleRequiredThickness),
    item(Setblk::kOuterWeldLeg, Inpval::kOuterWeldLegLimit),
    translated(Setblk::kNeckUg45Off, Inpval::kNoNeckValue, kNoYes),
    item(Setblk::kDesignCodeAsEntered, Inpval::kDesignCode),
    item(Setblk::kNozzleSecondJointEfficiency, Inpval::kNozzleSecondJointEfficiency),
};

// The derived rows lean on other rows. The tubesheet temperature needs both design temperatures,
// and the pitch needs the tube outside diameter; those are ordinary rows and may stand anywhere.
// The rear end code copies the front one and is derived itself, so its row must stay below the
// front code's row. The layout angle becomes a code, 30 to 1, 60 to 2, 90 to 3 and 45 to 4, and
// another angle is stored unchanged.
constexpr WordRule kSetcf6[] = {
    item(Setblk::kMainMaterial, Inpval::kChannelMaterial),
    itemOr(Setblk::kOutsideDiameter, Inpval::kShellOutsideDiameter, Inpval::kOutsideDiameter),
    itemOr(Setblk::kInsideDiameter, Inpval::kShellInsideDiameter, Inpval::kInsideDiameter),
    pressure(Setblk::kMainDesignPressure, Inpval::kDesignPressureTubeSide),
    item(Setblk::kMainDesignTemperature, Inpval::kDesignTemperatureTubeSide),
    pressureOr(Setblk::kSecondDesignPressure, Inpval::kDesignPressureShellSide, Inpval::kDesignPressure),
    itemOrNonzero(Setblk::kSecondDesignTemperature, Inpval::kDesignTemperatureShellSide, Inpval::kDesignTemperature),
    itemOr(Setblk::kSecondMaterial, Inpval::kShellMaterial, Inpval::kMaterial),
    item(Setblk::kTemaClass, Inpval::kTemaClass),
    item(Setblk::kTubePasses, Inpval::kTubePassCount),
    item(Setblk::kMainThickness, Inpval::kFrontPartThickness),
    item(Setblk::kMainCorrosionAllowance, Inpval::kCorrosionAllowanceTubeSide),
    item(Setblk::kSecondEnteredStress, Inpval::kShellAllowableStress),
    itemOr(Setblk::kSecondThickness, Inpval::kShellThickness, Inpval::kThickness),
    itemOrNonzero(Setblk::kSecondCorrosionAllowance, Inpval::kCorrosionAllowanceShellSide, Inpval::kCorrosionAllowance),
    item(Setblk::kBoltCircleDiameter, Inpval::kTubesheetBoltCircle),
    item(Setblk::kTubesheetMaterial, Inpval::kTubesheetMaterial),
    item(Setblk::kTubeMaterial, Inpval::kTubeMaterial),
    item(Setblk::kUnitSystem, Inpval::kUnitSystem),
    item(Setblk::kShellModulus, Inpval::kShellModulus),
    item(Setblk::kTubeModulus, Inpval::kTubeModulus),
    item(Setblk::kTubesheetModulus, Inpval::kTubesheetModulus),
    item(Setblk::kJointSpringRate, Inpval::kJointSpringRate),
    translated(Setblk::kDifferentialPressureOption, Inpval::kDifferentialPressureSwitch, kNoYes),
    item(Setblk::kJointOuterStraightLength, Inpval::kOuterFlangeLength),
    item(Setblk::kJointCorrosionAllowance, Inpval::kJointCorrosionAllowance),
    item(Setblk::kJointSpringRateCorroded, Inpval::kJointSpringRateCorroded),
    item(Setblk::kShellCompressiveAllowable, Inpval::kShellCompressiveStress),
    item(Setblk::kTubeYieldStress, Inpval::kTubeYieldStress),
    item(Setblk::kJointFactorCase4, Inpval::kJointFactorCase4),
    item(Setblk::kJointModulus, Inpval::kJointModulus),
    item(Setblk::kJointEnteredStress, Inpval::kJointAllowableStress),
    item(Setblk::kTubeEnteredStress, Inpval::kTubeAllowableStress),
    item(Setblk::kUnreadTubesheetEntry, Inpval::kUnreadTubesheetEntry),
    item(Setblk::kShellExpansionCoefficient, Inpval::kShellExpansion),
    item(Setblk::kTubeExpansionCoefficient, Inpval::kTubeExpansion),
    item(Setblk::kTubeLimitEquivalentDiameter, Inpval::kOuterTubeLimitDl),
    item(Setblk::kUnsupportedTubeSpan, Inpval::kTubeSpan),
    item(Setblk::kTubeSideBoltingMoment, Inpval::kTubeSideBoltingMoment),
    item(Setblk::kShellSideBoltingMoment, Inpval::kShellSideBoltingMoment),
    derived(Setblk::kTubesheetDesignTemperature, Inpval::kTubesheetDesignTemperature, tubesheetTemperature),
    item(Setblk::kChannelGasketDiameter, Inpval::kChannelGasketDiameter),
    item(Setblk::kTubesheetThickness, Inpval::kTubesheetThickness),
    item(Setblk::kJointFactorCase2, Inpval::kJointFactorCase2),
    item(Setblk::kTubesheetMeanTemperature, Inpval::kTubesheetMeanTemperature),
    item(Setblk::kTubeCount, Inpval::kTubeCount),
    item(Setblk::kShellMetalTemperature, Inpval::kShellMetalTemperature),
    item(Setblk::kTubeMetalTemperature, Inpval::kTubeMetalTemperature),
    item(Setblk::kJointOutsideDiameter, Inpval::kJointOutsideDiameter),
    item(Setblk::kTubeWallThickness, Inpval::kTubeWallThickness),
    constant(Setblk::kConfigCode, 6),
    item(Setblk::kTubeLength, Inpval::kTubeLength),
    derived(Setblk::kTubePitch, Inpval::kTubePitch, tubePitch),
    derived(Setblk::kFrontEndCode, Inpval::kTubesheetEndType, endTypeCode),
    derived(Setblk::kRearEndCode, kNoItem, sameAsFrontEndCode),
    item(Setblk::kJointMaterial, Inpval::kJointMaterial),
    item(Setblk::kJointInnerKnuckleRadius, Inpval::kInnerKnuckleRadius),
    item(Setblk::kJointOuterKnuckleRadius, Inpval::kOuterKnuckleRadius),
    item(Setblk::kJointThickness, Inpval::kJointThickness),
    item(Setblk::kFlangedExtensionDiameter, Inpval::kFlangedExtensionDiameter),
    item(Setblk::kTubeOutsideDiameter, Inpval::kTubeOutsideDiameter),
    item(Setblk::kBellowsConvolutions, Inpval::kConvolutionCount),
    item(Setblk::kBellowsType, Inpval::kExpansionJointType),
    item(Setblk::kOuterTubeLimitDiameter, Inpval::kOuterTubeLimitDiameter),
    item(Setblk::kTubesheetCorrosionTubeSide, Inpval::kTubesheetCorrosionTubeSide),
    item(Setblk::kTubesheetCorrosionShellSide, Inpval::kTubesheetCorrosionShellSide),
    item(Setblk::kJointOuterCylinderCorrosionAllowance, Inpval::kOuterCylinderCorrosion),
    translated(Setblk::kTubesheetFlangedExtension, Inpval::kFlangedExtensionSwitch, kNoYes),
    translated(Setblk::kMinimumThicknessReduction, Inpval::kThinnerTubesheetSwitch, kNoYes),
    translated(Setblk::kTubeLayoutCode, Inpval::kTubeLayoutAngle, {{30, 1}, {60, 2}, {90, 3}, {45, 4}}),
    item(Setblk::kJointOuterCylinderThickness, Inpval::kOuterCylinderThickness),
    item(Setblk::kJointInnerStraightLength, Inpval::kInnerFlueLength),
    item(Setblk::kJointShellLength, Inpval::kJointShellLength),
    item(Setblk::kJointOuterCylinderHalfLength, Inpval::kOuterCylinderHalfLength),
    item(Setblk::kJointOuterCylinderEnteredStress, Inpval::kOuterCylinderAllowableStress),
    item(Setblk::kJointOuterCylinderModulus, Inpval::kOuterCylinderModulus),
    item(Setblk::kFurtherJointEntriesFirst, Inpval::kFurtherJointEntriesFirst),
    item(Setblk::kFurtherJointEntriesFirst + 1, Inpval::kFurtherJointEntriesFirst + 1),
    item(Setblk::kFurtherJointEntriesFirst + 2, Inpval::kFurtherJointEntriesFirst + 2),
    item(Setblk::kJointRequiredCycles, Inpval::kJointCycles),
    item(Setblk::kJointFatigueFactor, Inpval::kJointFatigueFactor),
    item(Setblk::kUntubedLaneArea, Inpval::kUntubedLaneArea),
    item(Setblk::kConeJointEfficiency, Inpval::kConeJointEfficiency),
    item(Setblk::kJointOuterCylinderMaterial, Inpval::kOuterCylinderMaterial),
};

// The eighteen coefficients sit in consecutive items, coefficient k in item kWrcCoefficientsFirst
// + k - 1, so the tenth reads offset 9. Their rows are split in two groups, 1 to 12 and 13 to 18,
// with other words between them. Both load-case pressures are multiplied by f, while the forces
// and moments are stored as entered. A corrosion allowance of exactly -1 becomes 0; other values
// are kept.
constexpr WordRule kSetcf10[] = {
    item(Setblk::kUnitSystem, Inpval::kUnitSystem),
    constant(Setblk::kConfigCode, 10),
    item(Setblk::kDesignCodeAsEntered, Inpval::kDesignCode),
    item(Setblk::kWrcUnreadEntry, Inpval::kWrcUnreadEntry),
    item(Setblk::kWrcShellKind, Inpval::kWrcShellKind),
    item(Setblk::kWrcAttachmentKind, Inpval::kWrcAttachmentKind),
    item(Setblk::kLocalShellInsideDiameter, Inpval::kInsideDiameter),
    item(Setblk::kLocalShellOutsideDiameter, Inpval::kOutsideDiameter),
    item(Setblk::kLocalShellThickness, Inpval::kThickness),
    zeroWhenEquals(Setblk::kLocalShellCorrosionAllowance, Inpval::kCorrosionAllowance, -1),
    item(Setblk::kWrcNozzleOutsideDiameter, Inpval::kLoadNozzleOutsideDiameter),
    item(Setblk::kLocalAddedThickness, Inpval::kAddedThickness),
    item(Setblk::kWrcAttachmentInsideDiameter, Inpval::kAttachmentInsideDiameter),
    item(Setblk::kAttachmentOutsideDiameter, Inpval::kAttachmentOutsideDiameter),
    item(Setblk::kWrcAttachmentThickness, Inpval::kAttachmentWallThickness),
    pressure(Setblk::kLocalDesignPressure, Inpval::kDesignPressure),
    item(Setblk::kLocalDesignTemperature, Inpval::kDesignTemperature),
    item(Setblk::kLocalJointEfficiency, Inpval::kJointEfficiency),
    item(Setblk::kLocalAllowableStress, Inpval::kAllowableStress),
    item(Setblk::kLocalShellMaterial, Inpval::kMaterial),
    item(Setblk::kRadialLoad, Inpval::kRadialLoad),
    item(Setblk::kCircumferentialShear, Inpval::kCircumferentialShear),
    item(Setblk::kLongitudinalShear, Inpval::kLongitudinalShear),
    item(Setblk::kCircumferentialMoment, Inpval::kCircumferentialMoment),
    item(Setblk::kLongitudinalMoment, Inpval::kLongitudinalMoment),
    item(Setblk::kTorsionalMoment, Inpval::kTorsionalMoment),
    item(Setblk::kMembraneStressFactor, Inpval::kMembraneConcentration),
    item(Setblk::kBendingStressFactor, Inpval::kBendingConcentration),
    item(Setblk::kWrcMode, Inpval::kWrcMode),
    item(Setblk::kWrcScc1, Inpval::kWrcCoefficientsFirst),
    item(Setblk::kWrcScc2, Inpval::kWrcCoefficientsFirst + 1),
    item(Setblk::kWrcScc3, Inpval::kWrcCoefficientsFirst + 2),
    item(Setblk::kWrcScc4, Inpval::kWrcCoefficientsFirst + 3),
    item(Setblk::kWrcScc5, Inpval::kWrcCoefficientsFirst + 4),
    item(Setblk::kWrcScc6, Inpval::kWrcCoefficientsFirst + 5),
    item(Setblk::kWrcScc7, Inpval::kWrcCoefficientsFirst + 6),
    item(Setblk::kWrcScc8, Inpval::kWrcCoefficientsFirst + 7),
    item(Setblk::kWrcScc9, Inpval::kWrcCoefficientsFirst + 8),
    item(Setblk::kWrcSc10, Inpval::kWrcCoefficientsFirst + 9),
    item(Setblk::kWrcSc11, Inpval::kWrcCoefficientsFirst + 10),
    item(Setblk::kWrcSc12, Inpval::kWrcCoefficientsFirst + 11),
    pressure(Setblk::kSecondCasePressure, Inpval::kSecondLoadCasePressure),
    item(Setblk::kWrcHalfWidthCircumferential, Inpval::kAttachmentHalfWidth),
    item(Setblk::kWrcHalfWidthLongitudinal, Inpval::kAttachmentHalfLength),
    item(Setblk::kWrcSc13, Inpval::kWrcCoefficientsFirst + 12),
    item(Setblk::kWrcSc14, Inpval::kWrcCoefficientsFirst + 13),
    item(Setblk::kWrcSc15, Inpval::kWrcCoefficientsFirst + 14),
    item(Setblk::kWrcSc16, Inpval::kWrcCoefficientsFirst + 15),
    item(Setblk::kWrcSc17, Inpval::kWrcCoefficientsFirst + 16),
    item(Setblk::kWrcSc18, Inpval::kWrcCoefficientsFirst + 17),
};

// Shares the kLocal words and the radial load word with kSetcf10 but fills some of them
// differently. The load nozzle's outside diameter goes to kAttachmentOutsideDiameter here, where
// kSetcf10 puts it in kWrcNozzleOutsideDiameter. The radial load has its own item, and the
// corrosion allowance is copied without the special case for -1.
constexpr WordRule kSetcf11[] = {
    item(Setblk::kTemaClass, Inpval::kTemaClass),
    item(Setblk::kUnitSystem, Inpval::kUnitSystem),
    constant(Setblk::kConfigCode, 11),
    item(Setblk::kDesignCodeAsEntered, Inpval::kDesignCode),
    item(Setblk::kLocalShellInsideDiameter, Inpval::kInsideDiameter),
    item(Setblk::kLocalShellOutsideDiameter, Inpval::kOutsideDiameter),
    item(Setblk::kLocalShellThickness, Inpval::kThickness),
    item(Setblk::kLocalShellCorrosionAllowance, Inpval::kCorrosionAllowance),
    item(Setblk::kLocalAddedThickness, Inpval::kAddedThickness),
    item(Setblk::kAttachmentOutsideDiameter, Inpval::kLoadNozzleOutsideDiameter),
    pressure(Setblk::kLocalDesignPressure, Inpval::kDesignPressure),
    item(Setblk::kLocalDesignTemperature, Inpval::kDesignTemperature),
    item(Setblk::kLocalJointEfficiency, Inpval::kJointEfficiency),
    item(Setblk::kLocalAllowableStress, Inpval::kAllowableStress),
    item(Setblk::kLocalShellMaterial, Inpval::kMaterial),
    item(Setblk::kRadialLoad, Inpval::kNozzleLoadRadialLoad),
    item(Setblk::kNozzleMoment1, Inpval::kNozzleLoadMoment1),
    item(Setblk::kNozzleMoment2, Inpval::kNozzleLoadMoment2),
    item(Setblk::kNozzleChartA, Inpval::kNozzleLoadChartA),
    item(Setblk::kNozzleChartB, Inpval::kNozzleLoadChartB),
    item(Setblk::kNozzleChartC, Inpval::kNozzleLoadChartC),
    item(Setblk::kShellYieldStrength, Inpval::kNozzleLoadYieldStrength),
};

// The saddle set carries the vessel's design pressure and temperature in the second side's
// words (the shell) and also in the main side's, where the head design of the front and rear
// heads takes them: without them the heads would be designed for no pressure at all.
constexpr WordRule kSetcf17[] = {
    item(Setblk::kMainMaterial, Inpval::kFrontHeadMaterial),
    item(Setblk::kOutsideDiameter, Inpval::kShellOutsideDiameter),
    item(Setblk::kInsideDiameter, Inpval::kShellInsideDiameter),
    pressure(Setblk::kMainDesignPressure, Inpval::kDesignPressure),
    item(Setblk::kMainDesignTemperature, Inpval::kDesignTemperature),
    pressure(Setblk::kSecondDesignPressure, Inpval::kDesignPressure),
    item(Setblk::kSecondDesignTemperature, Inpval::kDesignTemperature),
    itemOr(Setblk::kSecondMaterial, Inpval::kShellMaterial, Inpval::kMaterial),
    item(Setblk::kTemaClass, Inpval::kTemaClass),
    item(Setblk::kMainEnteredStress, Inpval::kFrontHeadAllowableStress),
    item(Setblk::kMainJointEfficiency, Inpval::kFrontHeadJointEfficiency),
    item(Setblk::kHeadCrownRadius, Inpval::kSaddleFrontCrownRadius),
    item(Setblk::kHeadKnuckleRadius, Inpval::kSaddleFrontKnuckleRadius),
    item(Setblk::kHeadShapeValue, Inpval::kSaddleFrontShapeValue),
    item(Setblk::kMainThickness, Inpval::kFrontHeadThickness),
    item(Setblk::kSecondEnteredStress, Inpval::kShellAllowableStress),
    item(Setblk::kSecondJointEfficiency, Inpval::kSaddleShellJointEfficiency),
    item(Setblk::kSecondThickness, Inpval::kSaddleShellThickness),
    item(Setblk::kSecondCorrosionAllowance, Inpval::kCorrosionAllowance),
    item(Setblk::kUnitSystem, Inpval::kUnitSystem),
    item(Setblk::kRearEndMaterial, Inpval::kRearHeadMaterial),
    item(Setblk::kRearEndThickness, Inpval::kRearHeadThickness),
    item(Setblk::kRearEndEnteredStress, Inpval::kRearHeadAllowableStress),
    item(Setblk::kRearEndJointEfficiency, Inpval::kRearHeadJointEfficiency),
    item(Setblk::kSaddleShapeValueCopy, Inpval::kSaddleFrontShapeValue),
    item(Setblk::kSaddleRearCrownRadius, Inpval::kSaddleRearCrownRadius),
    constant(Setblk::kConfigCode, 17),
    derived(Setblk::kFrontHeadCode, Inpval::kFrontHeadKind, saddleHeadCode),
    derived(Setblk::kRearHeadCode, Inpval::kRearHeadKind, saddleHeadCode),
    item(Setblk::kSaddleRearShapeValue, Inpval::kSaddleRearShapeValue),
    item(Setblk::kDesignCodeAsEntered, Inpval::kDesignCode),
    item(Setblk::kShellYieldStrength, Inpval::kShellYieldStrength),
    item(Setblk::kSaddleVesselLength, Inpval::kVesselLength),
    itemOrConst(Setblk::kSaddleContactAngle, Inpval::kSaddleAngle, 120),
    item(Setblk::kSaddleWidth, Inpval::kSaddleWidth),
    item(Setblk::kSaddle1Position, Inpval::kSaddle1Distance),
    item(Setblk::kSaddle2Position, Inpval::kSaddle2Distance),
    item(Setblk::kSaddleTotalLoad, Inpval::kTotalLoad),
    item(Setblk::kWearPlateThickness, Inpval::kWearPlateThickness),
    item(Setblk::kSaddle1Load, Inpval::kSaddle1Load),
    item(Setblk::kSaddle2Load, Inpval::kSaddle2Load),
};

Real itemValue(const EngineState& st, Item n) { return st.inpval(n); }

// Works out the value of one row and leaves the storing to applyWordMap. Except for Derived, the
// result depends only on the items, the row and f, so the ordinary rows of a map could be
// reordered freely as long as no word appears twice.
Real evaluate(const EngineState& st, const WordRule& r, Real f) {
  // Rows that read no item get 0 here, and INPVAL is not touched for them. The value is read once
  // up front, since most of the cases start from it.
  const Real v = r.item != kNoItem ? itemValue(st, r.item) : 0.0f;
  switch (r.rule) {
    case Rule::Item:
      return v;
    case Rule::Pressure:
      return v * f;
    case Rule::ItemOr:
      // The test is "greater than zero", so a negative entry is treated like a missing one. The
      // same holds for the other fallback cases below.
      return v > 0.0f ? v : itemValue(st, r.alt);
    case Rule::PressureOr: {
      // The scaled value is tested, so a factor of 0 would also send the row to its fallback. With
      // the positive factors pressureFactorOf returns, this comes to the same as testing the
      // entry.
      const Real p = v * f;
      // The fallback is an entered pressure as well and needs the same scaling; without it the
      // word would hold 16 instead of 1.6 for a common entry of 16 bar.
      return p > 0.0f ? p : itemValue(st, r.alt) * f;
    }
    case Rule::ItemOrConst:
      return v > 0.0f ? v : r.c;
    case Rule::ItemOrNonzero: {
      const Real m = itemValue(st, r.alt);
      // Three outcomes: v = 0 with m = 200 gives 200, v = -10 with m = 0 keeps -10, and v = -10
      // with m = 150 gives 150. A positive v is kept whatever m holds.
      return (!(v > 0.0f) && m != 0.0f) ? m : v;
    }
    case Rule::Translated:
      return r.tr.apply(v);
    case Rule::TranslatedOr: {
      const Real t = r.tr.apply(v);
      // The default comes after the translation, so an unlisted positive entry survives and only a
      // result of zero or below is replaced. With the floating-head pairs, 8 gives 1 through the
      // list and 0 gives 1 through the default.
      return t > 0.0f ? t : r.c;
    }
    case Rule::AtMost:
      // A value equal to the cap is unchanged, and there is no lower limit, so negative entries
      // pass.
      return v > r.c ? r.c : v;
    case Rule::ZeroWhenAtMost:
      // With the limit 0 used in kSetcf12, this removes negative entries and leaves positive ones
      // alone.
      return v <= r.c ? 0.0f : v;
    case Rule::ZeroWhenEquals:
      // Only the one listed value is cleared. With -1 as that value, -2 is still stored as -2.
      return v == r.c ? 0.0f : v;
    case Rule::OneWhenEquals:
      return v == r.c ? 1.0f : 0.0f;
    case Rule::Constant:
      return r.c;
    case Rule::Derived:
      // The function sees the words already stored by the first pass and by earlier derived rows,
      // because applyWordMap hands over the live state and not a copy.
      return r.fn(st, r.item, f);
  }
  // Every enumerator returns inside the switch, so this line serves only a rule value that has no
  // case.
  return 0.0f;
}

// Applies a word map: the array words cleared first when the routine clears, then every row in
// order, the derived rows after all the others.
void applyWordMap(std::span<const WordRule> rules, bool clearArray, Real f) {
  EngineState& st = engine();
  // Clearing must come before the first row is stored, since the cleared range would otherwise
  // wipe words the rows had just written. It also keeps words that have no row in this map from
  // carrying over the values of an earlier job.
  if (clearArray) {
    // The span refers to the block's own storage, so the fill below changes SETBLK in place.
    const std::span<Real> array = st.setblk.words(Setblk::kArrayFirst, Setblk::kArrayCount);
    std::fill(array.begin(), array.end(), 0.0f);
  }
  // First pass: the rows that depend on items alone. If a word had two such rows, the lower one
  // would win.
  for (const WordRule& r : rules) {
    if (r.rule != Rule::Derived) st.setblk(r.word) = evaluate(st, r, f);
  }
  // Second pass: derived rows, still in table order, each stored before the next is computed. That
  // is how the rear end code of configuration 6 can read the front code written just before it. A
  // derived row that needs another derived word must therefore stand below it.
  for (const WordRule& r : rules) {
    if (r.rule == Rule::Derived) st.setblk(r.word) = evaluate(st, r, f);
  }
}

}  // namespace

// Reached for input type 1, for types without a case of their own in dispatch, and for types 2 and
// 3 when the design code is 3, since SETUP turns those into type 1 beforehand. The configuration
// code is then 1 whatever type was entered.
void SETCF1(Real f) { applyWordMap(kSetcf1, true, f); }

// Runs for input type 2 unless the design code is 3. The factor f is the one SETUP has just
// computed, so the pressures are scaled during this call and not later.
void SETCF2(Real f) { applyWordMap(kSetcf2, true, f); }

// Settles one input item before the map is applied, because pressureCaseCode reads that item in
// the second pass. Done afterwards, the fallback would come too late to affect the case code.
void SETCF3(Real f) {
  // The second part's kind falls back on the rear head kind when it is not given.
  EngineState& st = engine();
  // Bound as a reference on purpose: the fallback is written back into INPVAL, so code that reads
  // the second part's kind later in the run sees the filled value as well.
  Real& secondPartKind = st.inpval(Inpval::kSecondPartKind);
  const Real rearHeadKind = st.inpval(Inpval::kRearHeadKind);
  // With the kind at 0 and a rear head kind of 5, the item becomes 5 and the pressure-case code 3.
  // When neither is positive the item is left alone and pressureCaseCode supplies its default.
  // Repeating the call changes nothing, since the item is positive by then.
  if (!(secondPartKind > 0.0f) && rearHeadKind > 0.0f) secondPartKind = rearHeadKind;
  applyWordMap(kSetcf3, true, f);
}

// Used for input type 4 with a floating-head variant up to 5, which includes a variant of 0, that
// is, one that was not given.
void SETCF5(Real f) { applyWordMap(kSetcf5, true, f); }

// Used for input type 4 with a floating-head variant of exactly 6. It clears the array words as
// SETCF5 does, so nothing from a run of that routine remains in them.
void SETCF9(Real f) { applyWordMap(kSetcf9, true, f); }

// The number in a routine's name is the configuration code its map stores, not the input type:
// type 5 leads here and stores 12, type 6 stores 8, type 7 stores 6, type 8 stores 10, type 9
// stores 11 and type 10 stores 17.
void SETCF12(Real f) { applyWordMap(kSetcf12, true, f); }

// The only routine that passes false and so leaves the array words in place. Passing true here
// would zero each array word that kSetcf8 does not assign.
void SETCF8(Real f) { applyWordMap(kSetcf8, false, f); }

// Besides the setup block it fills CMPTAB entries, some of them from words of that block, so the
// map has to be applied first.
void SETCF6(Real f) {
  applyWordMap(kSetcf6, true, f);
  // Job-level values of the tubesheet configuration.
  EngineState& st = engine();
  // Taken from the block and not from the item, because the block's word already includes the
  // fallback on the common material when no shell material was entered. The next two materials
  // have no fallback and are read from their items directly. SETUP calls MTLSETUP after this
  // routine, so the values are stored here as entered.
  st.cmptab(Component::kShell, Cmptab::kMaterial) = st.setblk(Setblk::kSecondMaterial);
  st.cmptab(Component::kFrontTubesheet, Cmptab::kMaterial) = st.inpval(Inpval::kTubesheetMaterial);
  st.cmptab(Component::kTubes, Cmptab::kMaterial) = st.inpval(Inpval::kTubeMaterial);
  // Uses the metal temperatures of the shell and the tubes, not the design temperatures that
  // tubesheetTemperature compares. Both are plain copies of their items.
  const Real hotter = std::max(st.setblk(Setblk::kShellMetalTemperature), st.setblk(Setblk::kTubeMetalTemperature));
  const Real meanTemperature = st.inpval(Inpval::kTubesheetMeanTemperature);
  // Zero alone counts as missing, so a mean temperature of -5 is kept. With the shell at 180 and
  // the tubes at 240, an entry of 0 gives 240. The kTubesheetMeanTemperature word of the block
  // still holds the 0, so the default exists only in this CMPTAB entry.
  st.cmptab(Component::kFixedTubesheetJobValues, Cmptab::kDefaultMeanMetalTemperature) = meanTemperature == 0.0f ? hotter : meanTemperature;
  // Takes the tubesheet's own tube-side allowance, not the general tube-side allowance that goes
  // to kMainCorrosionAllowance.
  st.cmptab(Component::kFixedTubesheetJobValues, Cmptab::kSideCorrosionAllowance) = st.inpval(Inpval::kTubesheetCorrosionTubeSide);
}

// Runs for input type 8, the one type for which design code 3 does not change the pressure factor:
// an SI job keeps 0.1, so both load-case pressures are still turned from bar into MPa.
void SETCF10(Real f) { applyWordMap(kSetcf10, true, f); }

// Runs for input type 9. Because it clears first, the kWrc words in the array part hold no values
// from an earlier SETCF10 run, although the two routines share several words.
void SETCF11(Real f) { applyWordMap(kSetcf11, true, f); }

// Runs for input type 10. The design pressure and temperature are written to both sides by the
// map, and the two materials that have no SETBLK word in it are added to CMPTAB afterwards.
void SETCF17(Real f) {
  applyWordMap(kSetcf17, true, f);
  // The saddle and wear-plate materials, which the saddle report names and the second saddle
  // evaluation takes the plate's allowable from.
  EngineState& st = engine();
  // Both materials are filed under the first saddle's component, so a reader working on the second
  // saddle has to look them up there too. They are copied without a fallback; a zero entry is
  // stored as zero.
  st.cmptab(Component::kSaddle1, Cmptab::kSaddleMaterial) = st.inpval(Inpval::kSaddleMaterial);
  st.cmptab(Component::kSaddle1, Cmptab::kWearPlateMaterial) = st.inpval(Inpval::kWearPlateMaterial);
}

}  // namespace durno
