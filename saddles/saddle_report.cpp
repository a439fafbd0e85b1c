// K_ZICREP: the report of the saddle calculation, from the SaddleRecord the driver copies into
// PRTREC. The vessel and load data, the longitudinal and shear stresses, then on a second page
// either the shear, horn and bottom stresses with the head stresses, or, for saddles on
// stiffening rings, the ring section and the ring stresses. Every stress stands beside its
// allowable. The record holds its lengths, loads and stresses in inches, pounds and psi; the
// report converts them to the job's units itself, the words already in job units as they are.
//
// After the Zick pages come the saddle detail pages, from component record slot 47: the saddle
// record with the results of the second evaluation of the saddles in its words 146-260, five or
// six blocks on three pages, in the job's units as the record holds them. In job phase 1 the
// report reloads that record before the Zick pages too, and prints nothing without it.
#include <cmath>
#include <string>
#include <string_view>

#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "frame/vocabulary.hpp"
#include "materials/prop.hpp"
#include "report/block_line.hpp"
#include "report/field_codes.hpp"
#include "report/page_heading.hpp"
#include "saddles/saddle_layout.hpp"
#include "saddles/saddles.hpp"

namespace durno {

namespace {

namespace W = Sadrec;
namespace Cm = Cmptab;
namespace Cp = Component;

// A value that does not apply prints "-", as everywhere in the report.
constexpr std::string_view kNone = "-";
constexpr std::string_view kNoMaterial = "-";
constexpr std::string_view kPlaceholder = "C00L03";

// Force and stress factors from pounds and psi, by the job's unit system.
struct Factors {
  double force = 1.0;
  double stress = 1.0;
  double length = 1.0;    // JOBCTL word 100
  double pressure = 1.0;  // JOBCTL word 99
  bool us = true;
};

Factors factors(EngineState& st) {
  Factors f;
  const I64 system = wholePart(st.jobctl(Jobctl::kFactorUnitSystem));
  if (system == 2) {
    f.force = units::kNewtonsPerPoundForceRounded;
    f.stress = units::kMegapascalsPerPsiFourFigures;
  } else if (system == 3) {
    f.force = units::kKilogramsPerPoundForceRounded;
    f.stress = units::kKgfPerSquareMillimetrePerPsi;
  }
  f.us = system <= 1;
  f.length = st.jobctl(Jobctl::kLengthFactor);
  f.pressure = st.jobctl(Jobctl::kPressureFactor);
  return f;
}

class SaddlePages {
 public:
  SaddlePages(std::string_view mode) : st_(engine()), mode_(mode), f_(factors(st_)) {}

  Real w(std::size_t k) const { return st_.prtrec(k); }
  Real ct(std::int64_t component, std::int64_t column) const { return st_.cmptab.get(component, column); }
  static Real x(double v, double factor) { return static_cast<Real>(static_cast<double>(v) * factor); }
  Real L(Real v) const { return x(v, f_.length); }
  Real F(Real v) const { return x(v, f_.force); }
  Real S(Real v) const { return x(v, f_.stress); }

  // The material's description; "-" when the job names no material the libraries know.
  std::string description(Real material) {
    Real temperature = 0.0f;
    PROP(PropertyCode::kDescription, material, temperature, 0.0f, 0.0f);
    const std::string_view d = st_.matprop.description.view();
    return d.find_first_not_of(' ') == std::string_view::npos ? std::string(kNoMaterial) : std::string(d);
  }

  void vesselData() {
    BlockLine line;
    line.text("W00L75", description(ct(Cp::kSaddle1, Cm::kSaddleMaterial)));
    const bool plate = w(W::kWearPlateThickness) > 0.0f;
    if (plate)
      line.text("W00L75", description(ct(Cp::kSaddle1, Cm::kWearPlateMaterial)));
    else
      line.text(kPlaceholder, kNoMaterial);
    line.value("E00A4100", L(w(W::kMeanRadius)), unitCode<quantity::kLength>);
    line.value("E00A0000", F(w(W::kSaddleLoad) + w(W::kSaddleLoad + 1)), unitCode<quantity::kForceConverted>);
    line.value("E00A0000", F(ct(Cp::kSaddleLoads, Cm::kSaddleLoadSum)), unitCode<quantity::kForceConverted>);
    line.value("E00A0000", F(ct(Cp::kSaddleLoads, Cm::kSaddleAdditionalLoadUsed)), unitCode<quantity::kForceConverted>);
    line.value("E00A4100", w(W::kLength), unitCode<quantity::kLength>);
    line.number("E00L4400", w(W::kAlpha));
    line.number("E00L1100", w(W::kHornAngle));
    line.number("E00L4400", w(W::kDelta));
    line.value("E00A8100", w(W::kShellThickness), unitCode<quantity::kLength>);
    lengthOrNone(line, plate, L(w(W::kWearPlateThickness)));
    line.value("E00A8100", L(w(W::kCorrosionAllowance)), unitCode<quantity::kLength>);
    line.value("E00A8100", L(w(W::kHornThickness)), unitCode<quantity::kLength>);
    line.value("E00A8100", w(W::kCarriedLength), unitCode<quantity::kLength>);
    line.value("E00A8100", ct(Cp::kSaddle2, Cm::kBearingBandWidth), unitCode<quantity::kLength>);
    lengthOrNone(line, w(W::kWearPlateWidth) > 0.0f, w(W::kWearPlateWidth));
    line.number("E00L1100", w(W::kContactAngle));
    const bool tenths = wholePart(ct(Cp::kSaddleVariant, Cm::kVariantOption)) == 3;
    line.value("E00A2300", tenths ? w(W::kDesignPressure) * 0.1f : w(W::kDesignPressure), unitCode<quantity::kPressure>);
    line.value("E00A8100", L(w(W::kInsideDiameter)), unitCode<quantity::kLength>);
    line.number("E00L2200", w(W::kJointEfficiency));
    line.number("E00L2200", w(W::kRearEfficiency));
    line.value("E00A8100", L(w(W::kHeadThickness)), unitCode<quantity::kLength>);
    line.value("E00A8100", L(w(W::kHeadThickness + 1)), unitCode<quantity::kLength>);
    if (w(W::kRearDiameterTerm) > 0.0f)
      line.value("E00A8200", L(w(W::kRearDiameterTerm)), unitCode<quantity::kLength>);
    else
      line.text(kPlaceholder, kNone);
    line.value("E00A8100", L(w(W::kRearCorrosion)), unitCode<quantity::kLength>);
    line.number("E00L0000", F(w(W::kSaddleLoad)));
    line.number("E00L0000", F(w(W::kSaddleLoad + 1)));
    line.code(unitCode<quantity::kForceConverted>);
    line.number("E00L4000", L(w(W::kDistance)));
    line.number("E00L4000", L(w(W::kDistance + 1)));
    line.code(unitCode<quantity::kLength>);
    if (w(W::kHeadDepth) > 0.0f || w(W::kHeadDepth + 1) > 0.0f) {
      line.number("E00L4000", L(w(W::kHeadDepth)));
      line.number("E00L4000", L(w(W::kHeadDepth + 1)));
    } else {
      line.text(kPlaceholder, kNone);
      line.text(kPlaceholder, kNone);
    }
    line.code(unitCode<quantity::kLength>);
    // A/R; a record without a radius prints 0 rather than a quotient without meaning.
    const Real r = w(W::kMeanRadius);
    line.number("E00L4400", r != 0.0f ? w(W::kDistance) / r : 0.0f);
    line.number("E00L4400", r != 0.0f ? w(W::kDistance + 1) / r : 0.0f);
    line.number("E00L4400", w(W::kHornCoefficient));
    line.number("E00L4400", w(W::kHornCoefficient + 1));
    line.hand(mode_, "K_MB0032");
  }

  void longitudinal(bool rings) {
    BlockLine line;
    line.value("E00A0200", x(w(W::kPressureStress), f_.pressure), unitCode<quantity::kPressure>);
    for (std::size_t head = 0; head < 2; ++head) {
      if (w(W::kHeadPressureStress + head) > 0.0f)
        line.value("E00A0200", S(w(W::kHeadPressureStress + head)), unitCode<quantity::kPressure>);
      else
        line.text(kPlaceholder, kNone);
    }
    line.code(unitCode<quantity::kPressure>);
    pairWithLimit(line, W::kBendingAtSaddleTotal, w(W::kLongitudinalLimit));
    pairWithLimit(line, W::kBendingAtMidspanTotal, w(W::kLongitudinalLimit));
    const std::size_t shear = rings ? W::kRingShear : W::kShellShear;
    if (w(shear) > 0.0f || w(shear + 1) > 0.0f)
      pairWithLimit(line, shear, w(W::kShearLimit));
    else if (!rings)
      nones(line, 3);
    line.hand(mode_, rings ? "K_MB0134" : "K_MB0033");
  }

  void ringSection() {
    const Words<RingTerms::kWords>& terms = saddleCommon().ringTerms;
    const double l2 = f_.length * f_.length, l4 = l2 * l2;
    BlockLine line;
    line.text("W00L75", description(w(W::kRingMaterial)));
    line.value("E00A8100", L(w(W::kRingShellWidth)), unitCode<quantity::kLength>);
    line.value("E00A8100", L(w(W::kRingBarThickness)), unitCode<quantity::kLength>);
    line.value("E00A8100", L(w(W::kRingBarHeight)), unitCode<quantity::kLength>);
    line.value("E00A8100", ct(Cp::kShell, Cm::kThickness) - ct(Cp::kShell, Cm::kCorrosionUsed), unitCode<quantity::kLength>);
    line.value("E00A8100", w(W::kCarriedRingLength), unitCode<quantity::kLength>);
    line.value("E00A8100", L(w(W::kRingMeanRadius)), unitCode<quantity::kLength>);
    line.value("E00A8100", w(W::kRingC1), unitCode<quantity::kLength>);
    line.value("E00A8100", w(W::kRingC2), unitCode<quantity::kLength>);
    line.number("E00L3300", w(W::kRingKd));
    line.number("E00L3300", w(W::kRingKb));
    line.value("E00A0200", w(W::kShellYield), unitCode<quantity::kPressure>);
    line.value("E00A0200", w(W::kRingYield), unitCode<quantity::kPressure>);
    line.value("E00A3000", x(terms(RingTerms::kShellArea), l2), unitCode<quantity::kArea>);
    line.value("E00A3000", x(terms(RingTerms::kBarArea), l2), unitCode<quantity::kArea>);
    line.number("E00L2000", x(terms(RingTerms::kTransferSum), l4));
    line.number("E00L2000", x(terms(RingTerms::kOwnInertia), l4));
    line.text("C00L05", f_.us ? "in**4" : "mm**4");
    line.number("E00L2000", x(w(W::kRingInertia), l4));
    line.value("E00A2000", x(w(W::kRingArea), l2), unitCode<quantity::kArea>);
    line.value("E00A0200", S(w(W::kRingPressure)), unitCode<quantity::kPressure>);
    line.hand(mode_, "K_MB0135");
  }

  void ringStresses() {
    BlockLine line;
    line.code(unitCode<quantity::kPressure>);
    pairWithLimit(line, W::kRingShellSide, w(W::kRingShellSideLimit));
    pairWithLimit(line, W::kRingTip, -w(W::kRingTipLimit));
    pairWithLimit(line, W::kBottomCompression, w(W::kCompressionLimit));
    pairWithLimit(line, W::kRingShellCombined, w(W::kRingCombinedLimit));
    pairWithLimit(line, W::kRingTipCombined, -w(W::kRingTipCombinedLimit));
    line.hand(mode_, "K_MB0136");
  }

  void hornAndBottom() {
    // The shear formula by the vessel's proportions (L at least 8 R: the short form), the
    // horn width by the wear plate.
    const double lengthInches = f_.length != 0.0 ? w(W::kLength) / f_.length : 0.0;
    const bool longVessel = lengthInches >= 8.0 * static_cast<double>(w(W::kMeanRadius));
    const bool plate = w(W::kWearPlateWidth) > 0.0f;
    const std::string s71 = padded(longVessel ? "S71 = 3 * Q * K7 / (2 * tsw**2)" : "S71 = 12 * Q * K7 * R/(L *tsw**2)");
    const std::string s72 = padded(plate ? "S72 = 4 * tsw * b1" : "S72 = 4*tsw*(b+1.56*(R*tsw)**0.5)");
    const std::string_view id71 = longVessel ? "EQUATION00232" : "EQUATION00233";
    const std::string_view id72 = plate ? "EQUATION00234" : "EQUATION00235";

    BlockLine line;
    if (w(W::kShellShearNear) > 0.0f || w(W::kShellShearNear + 1) > 0.0f)
      pairWithLimit(line, W::kShellShearNear, w(W::kShearLimit));
    else
      nones(line, 3);
    line.code(unitCode<quantity::kPressure>);
    if (st_.rtfsw > 0) {
      line.text("C00L1300", id72);
      line.text("C00L1300", id71);
    } else {
      line.text("C00L3900", s71);
      line.text("C00L3900", s72);
    }
    pairWithLimit(line, W::kHorn, w(W::kHornLimit));
    line.code(unitCode<quantity::kPressure>);
    pairWithLimit(line, W::kBottomCompression, w(W::kCompressionLimit));
    line.hand(mode_, "K_MB0034");
  }

  void heads() {
    BlockLine line;
    line.code(unitCode<quantity::kPressure>);
    if (w(W::kHeadShear) > 0.0f || w(W::kHeadShear + 1) > 0.0f)
      pairWithLimit(line, W::kHeadShear, w(W::kShearLimit));
    else
      nones(line, 3);
    line.code(unitCode<quantity::kPressure>);
    if (w(W::kHeadStiffener) > 0.0f || w(W::kHeadStiffener + 1) > 0.0f) {
      line.number("E00L0200", S(w(W::kHeadStiffener)));
      line.number("E00L0200", S(w(W::kHeadStiffener + 1)));
      line.code(unitCode<quantity::kPressure>);
      pairWithLimit(line, W::kHeadTotal, w(W::kHeadLimit));
    } else {
      nones(line, 2);
      line.code(unitCode<quantity::kPressure>);
      nones(line, 3);
    }
    line.hand(mode_, "K_MB0035");
  }

 private:
  // The values of saddles 1 and 2 from `first`, in stress units, and their allowable as held.
  void pairWithLimit(BlockLine& line, std::size_t first, Real limit) {
    line.number("E00L0200", S(w(first)));
    line.number("E00L0200", S(w(first + 1)));
    line.number("E00L0200", limit);
  }
  void lengthOrNone(BlockLine& line, bool present, Real v) {
    if (present)
      line.value("E00A8100", v, unitCode<quantity::kLength>);
    else
      line.text(kPlaceholder, kNone);
  }
  static void nones(BlockLine& line, int n) {
    for (int i = 0; i < n; ++i) line.text(kPlaceholder, kNone);
  }
  static std::string padded(std::string_view text) {
    std::string t(text);
    t.resize(39, ' ');
    return t;
  }

  EngineState& st_;
  std::string_view mode_;
  Factors f_;
};

constexpr Real kJobPhasePreparing = 1.0f;  // JobPhase 1: the detail pages' phase
constexpr I64 kVariantNoDetails = 2;       // VariantOption from which the detail pages are left out
constexpr I64 kDskioRead = 1;
constexpr I64 kBlocksPerPage = 2;
constexpr std::size_t kSlotLength = 40;                 // K_KVOS addressed in 40-character slots
constexpr std::size_t kDetailStressCaptionSlot = 229;   // line 1.115, first half
constexpr std::size_t kDetailTextSlots = 330;           // slot 330 + k: line k of section 2
constexpr I64 kDetailTextOffset = 41;
constexpr I64 kSectionTwoLines = 100;
constexpr I64 kMoreRibsFrom = 1;                        // K_AC0068 when the rib count is above this

// The rib caption by the rib count, and its equation id for the formatted report.
struct RibCaption {
  std::string_view text, id;
};
RibCaption ribCaption(I64 ribs) {
  switch (ribs) {
    case 2: return {"2*G", "EQUATION00226"};
    case 3: return {"(G-tw)+2*G", "EQUATION00227"};
    case 4: return {"2*(G-tw)+2*G", "EQUATION00228"};
    case 5: return {"3*(G-tw)+2*G", "EQUATION00229"};
    case 6: return {"3*(G-tw)+3*G", "EQUATION00230"};
    default: return {"n*(G-tw)", "EQUATION00231"};
  }
}

// A 40-character slot of the loaded K_KVOS vocabulary, counted from 1.
std::string_view kvosSlot(std::size_t slot) {
  const auto& area = vocabularyAreas().kvos;
  return area.sub((slot - 1) * kSlotLength + 1, kSlotLength);
}

// How one field of a detail block prints its word: the field code and unit label, and a rule.
enum class Rule {
  kPlain,           // the value, with the unit label when one is given
  kDashUnlessAbove, // the value when above 0, else the placeholder "-"
  kDashUnlessNonzero,
  kText,            // the K_KVOS text the word selects
  kCaption,         // the rib caption
  kUnitsAround,     // the value and the two labels unitCode<quantity::kForceConverted> unitCode<quantity::kLength> in the order of the report kind
  kMaterial,        // the material description
  kCaptioned,       // with input item 1057 above 0: the K_KVOS caption and the value, else two blanks
};
struct Field {
  std::string_view code, unit;
  Rule rule = Rule::kPlain;
};
constexpr Field kL{"E00A8100", unitCode<quantity::kLength>}, kF{"E00A0000", unitCode<quantity::kForceConverted>}, kS{"E00A0200", unitCode<quantity::kPressure>};
constexpr Field kLd{"E00A8100", unitCode<quantity::kLength>, Rule::kDashUnlessAbove};
constexpr Field kFd{"E00A0000", unitCode<quantity::kForceConverted>, Rule::kDashUnlessAbove};
constexpr Field kN4{"E00L4400", ""}, kN0{"E00L0000", ""}, kN2{"E00L2200", ""}, kN1{"E00L1100", ""};
constexpr Field kA20{"E00A2000", unitCode<quantity::kArea>}, kF22{"E00A2200", unitCode<quantity::kForceConverted>}, kM0{"E00A0000", unitCode<quantity::kMomentSmall>};

constexpr std::array<Field, 27> kGeometryFields{kL, kL, kL, kL, kL, kL, kL, kL, kN0, kL, kN4, kN4, kN4, kL,
                                                kS, kL, kL, kF, Field{"E00L3300", ""},
                                                Field{"W00L28", "", Rule::kText}, kF, kF, kFd, kF, kN4, kF, kA20};
constexpr std::array<Field, 14> kSectionFields{kS, kS, kL, Field{"E00A0200", unitCode<quantity::kMomentSmall>}, kL, Field{"E00A2200", unitCode<quantity::kSecondMoment>},
                                               kS, kS, Field{"E00A2200", unitCode<quantity::kArea>}, kS, Field{"E00A0200", unitCode<quantity::kMomentSmall>},
                                               Field{"E00A2200", unitCode<quantity::kVolume>}, kS, kS};
constexpr std::array<Field, 16> kRibFields{kL, kL, kL, Field{"W00L14", "", Rule::kCaption}, kL, kL,
                                           Field{"E00L2200", "", Rule::kUnitsAround}, kL, kL,
                                           Field{"E00A2200", unitCode<quantity::kPressure>}, kF, kS, kS, kS, kLd, kLd};
constexpr std::array<Field, 22> kBaseFields{
    kLd, kLd, kLd, kLd, Field{"W00L75", "", Rule::kMaterial}, kF, kF, kL, Field{"E00A8100", unitCode<quantity::kArea>},
    Field{"E00A8100", unitCode<quantity::kPressure>}, kN0, Field{"E00A8100", unitCode<quantity::kPressure>}, kN2,
    Field{"E00A8100", unitCode<quantity::kPressure>, Rule::kCaptioned}, Field{"E00A0200", unitCode<quantity::kForceConverted>, Rule::kDashUnlessAbove}, kF, kF, kF,
    kM0, kLd, kLd, Field{"E00A0000", unitCode<quantity::kForceConverted>, Rule::kDashUnlessNonzero}};
// The ring bar, its strip of shell and its moment of inertia print "-" for a shell without rings.
constexpr std::array<Field, 18> kWebFields{kLd, kLd, kA20, kF, kA20, kS,
                                           Field{"E00A2000", unitCode<quantity::kSecondMoment>, Rule::kDashUnlessAbove}, kL, kL, kN1,
                                           kF22, kM0, kL, kS, kS, kS, kN2, kN2};
constexpr std::array<Field, 13> kMoreRibFields{kA20, kF, kA20, kS, kL, kN1, kF22, kM0, kL, kS, kS, kS, kN2};

// The saddle detail pages: PRTREC words as they stand, no factor.
class DetailPages {
 public:
  DetailPages(std::string_view mode, SaddlePages& pages, std::string caption)
      : st_(engine()), mode_(mode), pages_(pages), caption_(std::move(caption)),
        printing_(mode.substr(0, 2) == "DO") {}

  void print() {
    block(Sadetail::kGeometry, kGeometryFields, "K_AC0047");
    block(Sadetail::kSection, kSectionFields, "K_AC0048");
    block(Sadetail::kRibs, kRibFields, "K_AC0049");
    block(Sadetail::kBase, kBaseFields, "K_AC0050");
    block(Sadetail::kWeb, kWebFields, "K_AC0051");
    if (wholePart(w(Sadetail::kRibCount)) > kMoreRibsFrom) block(Sadetail::kMoreRibs, kMoreRibFields, "K_AC0068");
  }

 private:
  Real w(std::size_t k) const { return st_.prtrec(k); }

  template <std::size_t N>
  void block(const std::array<std::size_t, N>& words, const std::array<Field, N>& fields, std::string_view id) {
    BlockLine l;
    for (std::size_t j = 0; j < N; ++j) field(l, fields[j], words[j]);
    // The page rule: a heading before the first block of each pair.
    if (counter_ == kBlocksPerPage) {
      if (printing_) K_PAGEHD(1, -2);
      counter_ = 0;
    }
    l.hand(mode_, id);
    ++counter_;
  }

  void plain(BlockLine& l, const Field& f, std::size_t word) {
    if (f.unit.empty())
      l.number(f.code, w(word));
    else
      l.value(f.code, w(word), f.unit);
  }

  void field(BlockLine& l, const Field& f, std::size_t word) {
    switch (f.rule) {
      case Rule::kPlain: plain(l, f, word); break;
      case Rule::kDashUnlessAbove:
        if (w(word) > 0.0f) plain(l, f, word);
        else l.text(kDash, "-");
        break;
      case Rule::kDashUnlessNonzero:
        if (w(word) != 0.0f) plain(l, f, word);
        else l.text(kDash, "-");
        break;
      case Rule::kText: l.text(f.code, detailText(word)); break;
      case Rule::kCaption: l.text(f.code, caption_); break;
      case Rule::kUnitsAround:
        if (st_.rtfsw > 0) {
          l.number(f.code, w(word));
          l.code(unitCode<quantity::kForceConverted>), l.code(unitCode<quantity::kLength>);
        } else {
          l.code(unitCode<quantity::kForceConverted>), l.code(unitCode<quantity::kLength>);
          l.number(f.code, w(word));
        }
        break;
      case Rule::kMaterial: l.text(f.code, pages_.description(w(word))); break;
      case Rule::kCaptioned:
        if (st_.inpval(ZaltItems::kDetailAllowable) > 0.0f) {
          l.text("W00L25", kvosSlot(kDetailStressCaptionSlot));
          plain(l, Field{f.code, f.unit}, word);
        } else {
          l.text(kDash, " ");
          l.text(kDash, " ");
        }
        break;
    }
  }

  // The K_KVOS text that the word selects: line word + 41 of section 2. A word that points
  // outside the section prints nothing.
  std::string_view detailText(std::size_t word) {
    const I64 k = wholePart(static_cast<double>(w(word)) + kDetailTextOffset);
    if (k < 1 || k > kSectionTwoLines) {
      traceLine("K_ZICREP: detail word " + std::to_string(word) + " selects text " + std::to_string(k) +
                ", outside the 100 texts of the list; the field is left blank");
      return {};
    }
    return kvosSlot(kDetailTextSlots + static_cast<std::size_t>(k));
  }

  static constexpr std::string_view kDash = "W00L01";

  EngineState& st_;
  std::string_view mode_;
  SaddlePages& pages_;
  std::string caption_;
  bool printing_;
  I64 counter_ = kBlocksPerPage;
};

// The detail pages from the detail record in PRTREC, with the rib caption of its word 153.
void printDetails(std::string_view mode, SaddlePages& pages) {
  EngineState& st = engine();
  const RibCaption rib = ribCaption(wholePart(st.prtrec(Sadetail::kRibCount)));
  DetailPages details(mode, pages, std::string(st.rtfsw > 0 ? rib.id : rib.text));
  details.print();
}

}  // namespace

void K_ZICREP(std::string_view mode) {
  EngineState& st = engine();
  const Real phase = st.jobctl(Jobctl::kRunPhase);
  // Job phase 1: the saddle record comes back from its slot; a slot never written ends the
  // report before anything is composed.
  if (phase == kJobPhasePreparing) {
    I64 status = 0;
    DSKIO(kDskioRead, 0, 0, Component::kSaddleDetailSlot, status);
    if (status != 0) return;
  }
  SaddlePages pages(mode);
  // "PFU" composes every block and prints nothing, page headings included.
  const bool printing = mode.substr(0, 2) == "DO";
  // The Zick pages print whenever the calculation found a weight to carry, under either
  // division: a saddle design that fails must show in the report.
  if (pages.w(W::kTotalWeight) > 0.0f) {
    const bool rings = wholePart(st.inpval(SaddleItems::kRingOption)) == 2;
    if (printing) K_PAGEHD(1, -2);
    pages.vesselData();
    pages.longitudinal(rings);
    if (printing) K_PAGEHD(1, -2);
    if (rings) {
      pages.ringSection();
      pages.ringStresses();
    } else {
      pages.hornAndBottom();
      pages.heads();
    }
  }
  if (wholePart(st.cmptab.get(Cp::kSaddleVariant, Cm::kVariantOption)) >= kVariantNoDetails) return;
  // In a run the detail pages print from the detail record the calculation pass saved with the
  // second evaluation of the saddles; without that record (the evaluation did not run) there
  // are none. The Zick pages above printed from the record the driver copied, and PRTREC is
  // left as the driver filled it.
  if (phase != kJobPhasePreparing) {
    const auto driverRecord = st.prtrec;
    I64 status = 0;
    DSKIO(kDskioRead, 0, 0, Component::kSaddleDetailSlot, status);
    if (status == 0) printDetails(mode, pages);
    st.prtrec = driverRecord;
    return;
  }
  printDetails(mode, pages);
}

}  // namespace durno
