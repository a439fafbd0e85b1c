// The thickness loop of one formed head, cover or cone (KETTCMP): the head design under internal
// pressure, the part's axial extent (cone length, head depth with its straight flange), the
// external-pressure check (UG-33, UG-28 for the cone) and the redesign with the thickness that
// external pressure requires, then the results in CMPTAB and the saved record.
#include <cmath>
#include <string>

#include "extpressure/ext_pressure.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "kettle/kettle.hpp"
#include "kettle/kettle_layout.hpp"
#include "materials/design_data.hpp"
#include "materials/radiography.hpp"
#include "report/message_catalogue.hpp"
#include "shells/component_record.hpp"
#include "shells/head_record.hpp"
#include "shells/head_thickness.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace {

namespace L = KettleLoop;
namespace Cm = Cmptab;
namespace Cp = Component;

constexpr double kDegreesPerRadian = 57.2966;  // as the cone lengths take it
constexpr double kRadiansPerDegree = units::kPiFourteenDecimals / 180.0;
constexpr double kRedesignTolerance = 1e-7;
constexpr Real kCylinderType = 1.0f, kEllipsoidal = 2.0f, kTorispherical = 3.0f, kFlat = 4.0f, kDished = 5.0f,
               kConeType = 6.0f, kHemispherical = 7.0f, kSecondConeType = 8.0f;
constexpr I64 kCone = Cp::kKettleCone;
constexpr I64 kFrontHead = Cp::kFrontHead;
constexpr I64 kRearHead = Cp::kRearHead;
constexpr I64 kClosingHead = Cp::kShellCover;
constexpr I64 kKettleShell = Cp::kKettleShell;
constexpr I64 kFirstPart = Cp::kKettleFirstFormedPart;
constexpr I64 kLastPart = Cp::kKettleLastFormedPart;
constexpr Real kSiReduction = 0.1f, kMetricReduction = 0.01f;
constexpr Real kPrefersSecondRule = 2.0f;   // VariantOption 2
constexpr Real kPlainUnitsRule = 3.0f;      // VariantOption 3: no reduction factor
constexpr Real kReducedPressureSwitch = 2.0f;
constexpr Real kNoStandardFlange = -1.0f;
constexpr I64 kDc2ConeEfficiency = 5;       // design-code-2 block element 5 + s
constexpr std::size_t kLabelStraightFlange = Jobctl::kStandardLabelsFirst + 92;  // label 93: standard straight flange
constexpr std::size_t kHeadOutside = 1, kHeadThickness = 3, kHeadAllowance = 8;  // head input record words

// The subtype-14 depth table: nominal size (in), depth for a wall over 0.5 in, depth for a
// wall up to 0.5 in (in).
struct DepthRow {
  Real nominal, overHalf, upToHalf;
};
constexpr DepthRow kDepthTable[] = {
    {6, 4.0f, 3.5f},    {8, 5.0f, 4.0f},    {10, 6.0f, 5.0f},  {12, 7.0f, 6.0f},
    {14, 7.5f, 6.5f},   {16, 8.0f, 7.0f},   {18, 9.0f, 8.0f},  {20, 10.0f, 9.0f},
    {22, 10.0f, 10.0f}, {24, 12.0f, 10.5f}, {26, 0.0f, 10.5f}, {30, 0.0f, 10.5f},
};

bool between(I64 c, I64 lo, I64 hi) { return c >= lo && c <= hi; }

Real finite(double v, const char* what) {
  if (std::isfinite(v)) return static_cast<Real>(v);
  traceLine(std::string("KETTCMP: ") + what + " is undefined and is taken as 0");
  return 0.0f;
}

// Up to the next plate step; a length of 0 (no depth in the table, no cone) stays 0 rather than
// coming back as the small negative value the rounding leaves there.
Real roundedUp(Real v, Real increment) { return v > 0.0f ? ROUNDUP(v, 1.0f, increment) : 0.0f; }

// The head design's inputs of one cycle (steps 6-15), some of which the design hands back.
struct HeadInputs {
  Real di = 0, rf = 0, t0 = 0, e = 0, tema = 0, joint = 0, stress = 0, p = 0, material = 0, designCode = 0;
};

// One call of the thickness loop for component c on side s.
class KettleLoopDesign {
 public:
  KettleLoopDesign(I64 c, I64 s)
      : st_(engine()), seams_(kettleLoopSeams()), c_(c), s_(s), side_(static_cast<std::size_t>(s)) {}

  void run() {
    // Step 1: the rule option and the reduction factor of the pressure-reduction rule.
    option_ = static_cast<Real>(wholePart(cm(Cp::kJobCodes, Cm::kVariantOption)));
    if (option_ != kPlainUnitsRule) {
      if (st_.inpval(Inpval::kUnitSystem) == 2.0f) reduction_ = kSiReduction;
      if (st_.inpval(Inpval::kUnitSystem) == 3.0f) reduction_ = kMetricReduction;
    }
    jc(Jobctl::kComponentNumber) = static_cast<Real>(c_);
    type_ = cm(c_, Cm::kPartType);

    if (type_ != kCylinderType && type_ != kSecondConeType) {
      e1_ = Cp::kShellSide + s_;
      e2_ = Cp::kKettleSideSecondCell + s_;
      tA_ = cm(e2_, Cm::kSideMinimumThickness);
      for (std::size_t i = 0; i < L::kWordsKept; ++i) kept_[i] = cw(L::kWordKeptFirst + i);
      typeFive_ = cm(Cp::kTubeSide, Cm::kLayoutCode) == L::kTypeCodeFive;
      geometry_ = type_;
      if (!designCycles()) return;
      const Real sf = straightFlangeAfterDesign();
      headDepth(sf);
      requiredThicknessAndSave();
    }
    // Step 26.
    if (c_ == kCone) cm(kCone, Cm::kConeExternalLength) = cw(L::kWordEpLengthOut);
  }

 private:
  Real& cm(I64 e, I64 col) { return st_.cmptab(e, col); }
  Real& cw(std::size_t k) { return st_.calcwork(k); }
  Real& jc(std::size_t k) { return st_.jobctl(k); }

  // Steps 5 to 20, until the design meets the external-pressure thickness. False when the
  // design left neither a thickness nor a diameter (nothing more is stored).
  bool designCycles() {
    int cycles = 0;
    for (;;) {
      // Step 5: a fresh record for the cycle.
      FILLW(st_.calcwork.words(Calcwork::kResultFirst, Calcwork::kResultWords),
            static_cast<std::int32_t>(Calcwork::kResultWords), 0.0f);
      for (std::size_t i = 0; i < L::kWordsKept; ++i) cw(L::kWordKeptFirst + i) = kept_[i];
      HeadInputs in = headInputs();
      designHead(in);
      if (type_ == kConeType) coneLengths();
      if (cm(e2_, Cm::kSideExternalSwitch) != 0.0f && !externalPressure()) return false;
      // Step 19: the cone length record.
      if (type_ == kConeType) {
        if (!(cw(L::kWordEpLength) > 0.0f)) cw(L::kWordEpLength) = cw(L::kWordLength);
        if (between(c_, kFrontHead, kClosingHead)) cm(c_ + 3, Cm::kConeDesignLength) = cw(L::kWordEpLength);
        if (between(c_, kFirstPart, kLastPart)) cm(c_, Cm::kConeDesignLength) = cw(L::kWordLength);
      }
      // Step 20: a designed thickness below the external-pressure thickness is designed again.
      if (!(cm(c_, Cm::kThickness) > 0.0f)) {
        if (cw(L::kWordExternal) - cw(rec::kThickness) > kRedesignTolerance) {
          if (++cycles < L::kCycleLimit) {
            tA_ = cw(L::kWordExternal);
            continue;
          }
          traceLine("KETTCMP: component " + std::to_string(c_) + ": " + std::to_string(L::kCycleLimit) +
                    " design cycles without meeting the external-pressure thickness; the last design stands");
        }
        cm(c_, Cm::kThickness) = cw(rec::kThickness);
      }
      return true;
    }
  }

  // Steps 6-15: the head design's inputs.
  HeadInputs headInputs() {
    const I64 c = c_;
    HeadInputs in;
    in.di = c == kCone ? cm(kCone, Cm::kConeLargeEndInside) : cm(c + 3, Cm::kHeadInsideDiameter);
    if (type_ == kConeType && !(cm(c, Cm::kShapeValue) > 0.0f) &&
        cm(Cp::kKettleConeAngleCell, Cm::kDefaultConeAngle) > 0.0f) {
      cm(c, Cm::kShapeValue) = cm(Cp::kKettleConeAngleCell, Cm::kDefaultConeAngle);
    }
    d3_ = cm(c, Cm::kShapeValue);
    if (cm(Cp::kChannel, Cm::kPartType) == L::kFlatFactorType && type_ == kFlat) d3_ = 0.3f;
    if (between(c, kFirstPart, kLastPart)) d3_ = 0.0f;
    RADFLAG(c, in.rf);
    in.t0 = cm(c, Cm::kThickness);
    cw(L::kWordEnteredThickness) = in.t0;
    if (typeFive_ && (c == kFrontHead || c == kRearHead)) {
      const I64 src = c == kFrontHead ? Cp::kTypeFiveFrontSource : Cp::kTypeFiveRearSource;
      if (!(cm(src, Cm::kTypeFiveSourceSwitch) > 0.0f)) in.t0 = cm(src, Cm::kTypeFiveThickness);
    }
    if (option_ == kPrefersSecondRule && type_ == kConeType) {
      in.e = st_.dc2blk(static_cast<std::size_t>(kDc2ConeEfficiency) + side_);
      if (typeFive_) in.e = st_.dc2blk(static_cast<std::size_t>(kDc2ConeEfficiency));
    }
    if (cm(Cp::kChannel, Cm::kPartType) == L::kFlatFactorType) in.e = 1.0f;
    if (between(c, kFrontHead, kClosingHead) && cm(c + 100, Cm::kEnteredEfficiency) > 0.0f)
      in.e = cm(c + 100, Cm::kEnteredEfficiency);
    if (c == kCone && cm(kCone, Cm::kConeEnteredEfficiency) > 0.0f) in.e = cm(kCone, Cm::kConeEnteredEfficiency);
    in.tema = between(c, kFirstPart, kLastPart) ? 4.0f : cm(Cp::kJobCodes, Cm::kTemaClassCode);
    cw(L::kWordAllowance43) = cm(Cp::kKettleAllowanceCellB, Cm::kSideExtraAllowance);
    if (typeFive_ || c == kClosingHead || c == kCone || c == kKettleShell)
      cw(L::kWordAllowance43) = cm(Cp::kKettleAllowanceCellA, Cm::kSideExtraAllowance);
    in.joint = cm(e1_, Cm::kSideRadiographyCode);
    ca_ = cm(e1_, Cm::kSideCorrosionAllowance);
    if (cm(c, Cm::kCladMaterial) > 0.0f) {
      const Real cladAllowance = (c == kClosingHead || c == kCone) ? st_.inpval(Inpval::kCladCorrosionAllowanceShellSide)
                                 : (c == kFrontHead || c == kRearHead) ? st_.inpval(Inpval::kCladCorrosionAllowanceTubeSide)
                                                                       : ca_;
      if (c == kClosingHead || c == kCone || c == kFrontHead || c == kRearHead)
        ca_ = cladAllowance > 0.0f ? cladAllowance : 0.0f;
    }
    in.stress = c == kFrontHead     ? st_.inpval(Inpval::kHead5EnteredStress)
                : c == kRearHead    ? st_.inpval(Inpval::kHead6EnteredStress)
                : c == kClosingHead ? st_.inpval(Inpval::kHead7EnteredStress)
                                    : 0.0f;
    in.p = jc(Jobctl::kDesignPressureShellSide + side_);
    if (typeFive_ && cm(Cp::kJobCodes, Cm::kPressureReductionSwitch) == kReducedPressureSwitch && c == kFrontHead) {
      in.p = jc(Jobctl::kDesignPressureShellSide + side_) -
             cm(Cp::kKettleHeadReductionCell, Cm::kHeadPressureReduction) * reduction_;
    }
    return in;
  }

  // Step 16: the head design, its record into CALCWORK and the corroded radii into CMPTAB.
  void designHead(HeadInputs& in) {
    const I64 c = c_;
    ComponentRecord record{};
    in.material = cm(c, Cm::kMaterial);
    in.designCode = cm(Cp::kJobCodes, Cm::kVariantOption);  // handed as the design-code argument, kept unchanged here
    if (seams_.headDesign) {
      seams_.headDesign({c, in.p, cm(e1_, Cm::kSideDesignTemperature), in.t0, in.di, cm(c, Cm::kOutsideDiameter), type_, d3_, tA_, in.e, ca_},
                        record);
    } else {
      K_BCOVX(c, in.stress, in.p, cm(e1_, Cm::kSideDesignTemperature), in.joint, ca_, in.e, in.material, in.t0, in.di,
              cm(c, Cm::kOutsideDiameter), type_, cm(c, Cm::kCrownPercent), cm(c, Cm::kKnucklePercent), d3_, in.tema, 0.0f, 0.0f, 0.0f, tA_,
              in.designCode, cm(e2_, Cm::kDc2SideCategory), in.rf, 0.0f, record);
    }
    for (std::size_t k = 1; k <= Calcwork::kComponentRecordWords; ++k) cw(k) = record(k);
    if (!(cm(c, Cm::kCorrosionUsed) > 0.0f)) cm(c, Cm::kCorrosionUsed) = cw(rec::kCorrosionAllowance);
    if (type_ == kTorispherical) {
      cm(c, Cm::kCorrodedCrownRadius) = cw(rec::head::kCorrodedCrownRadius);
      cm(c, Cm::kCorrodedKnuckleRadius) = cw(rec::head::kCorrodedKnuckleRadius);
    }
    if (jc(Jobctl::kDesignCode) == 1.0f) cm(e1_, Cm::kSideRadiographyCode) = in.joint;
    geometry_ = type_;
    cw(L::kWordLength) = 0.0f;
  }

  // Step 17: the cone's lengths.
  void coneLengths() {
    const I64 c = c_;
    const double alpha = cw(rec::head::kShapeValue);
    const double di0 = cw(rec::kCorrodedInsideDiameter) - 2.0 * cw(rec::kCorrosionAllowance);
    const double ds0 = cm(c, Cm::kConeSmallEndOutside) - 2.0 * cm(c, Cm::kThickness);
    double length = 0, slant = 0;
    if (alpha > 0.0 && alpha < 90.0) {
      length = 0.5 * (di0 - ds0) / std::tan(alpha / kDegreesPerRadian);
      slant = 0.5 * (di0 - ds0) / std::sin(alpha / kDegreesPerRadian);
      if (c == kCone) {
        const Real large = cm(kCone, Cm::kConeLargeEndInside), small = cm(kCone, Cm::kConeSmallEndInside);
        const double dd = large > 0.0f && small > 0.0f ? large - small : cm(kCone, Cm::kOutsideDiameter) - cm(kCone, Cm::kConeSmallEndOutside);
        length = dd / std::tan(alpha * kRadiansPerDegree);
      }
    } else {
      traceLine("KETTCMP: cone half-apex angle not between 0 and 90 degrees; no cone length");
    }
    if (c == kCone) geometry_ = kSecondConeType;
    const Real inc = jc(Jobctl::kThicknessIncrement);
    cw(L::kWordLength) = roundedUp(finite(length, "the cone length"), inc);
    const Real ls = roundedUp(finite(slant, "the slant length"), inc);
    if (c == kFrontHead || c == kRearHead) {
      cm(c + 113, Cm::kHeadConeLargeInside) = static_cast<Real>(di0);
      cm(c + 113, Cm::kHeadConeSmallInside) = static_cast<Real>(ds0);
      cm(c + 113, Cm::kHeadConeAxialLength) = cw(L::kWordLength);
      cm(c + 113, Cm::kHeadConeSlantLength) = ls;
      cm(c + 113, Cm::kHeadConeAllowance) = ca_;
    }
  }

  // Step 18: external pressure. False when the design left neither a thickness nor a diameter.
  bool externalPressure() {
    const I64 c = c_;
    Real ellipse = type_ == kEllipsoidal ? cw(rec::head::kShapeValue) : 0.0f;
    cw(L::kWordAllowance114) = cm(Cp::kKettleAllowanceCellB, Cm::kSideExtraAllowance);
    if (type_ == kEllipsoidal || type_ == kTorispherical || type_ == kHemispherical) {
      cw(L::kWordEpAllowance) = 0.0f;
      Real ta = 0;
      THINALW(cw(rec::kThickness), ta);
      cw(L::kWordEpAllowance) = ta;
    }
    Real tx = cm(e1_, Cm::kSideDesignTemperature);
    if (cm(e1_, Cm::kSideExternalTemperature) > 0.0f) tx = cm(e1_, Cm::kSideExternalTemperature);
    if (cw(rec::kThickness) == 0.0f && cw(rec::kOutsideDiameter) == 0.0f) return false;
    Real mat = cm(c, Cm::kMaterial), epCa = ca_;
    if (seams_.externalDesign) {
      seams_.externalDesign({geometry_, cw(rec::kThickness), cw(rec::kOutsideDiameter), cm(c, Cm::kConeSmallEndOutside),
                             cw(L::kWordLength), jc(Jobctl::kExternalPressureShellSide + side_), tx, d3_},
                            st_.calcwork.words(Calcwork::kExtPressFirst, extpress::kRecordWords));
    } else {
      K_EPCAL(cm(Cp::kShellSide, Cm::kUnitSystem), geometry_, cw(rec::kThickness), cw(rec::kOutsideDiameter),
              cm(c, Cm::kConeSmallEndOutside), cw(rec::kOutsideDiameter), cw(L::kWordLength),
              jc(Jobctl::kExternalPressureShellSide + side_), tx, mat, epCa, 0.0f, cm(e1_, Cm::kSideRadiographyCode), d3_, ellipse,
              cw(rec::head::kCrownRadius), cw(rec::head::kKnuckleRadius), 0.0f, 0.0f, 0.0f, 0.0f, c,
              st_.calcwork.words(Calcwork::kExtPressFirst, extpress::kRecordWords));
    }
    cw(L::kWordExternal) = cw(L::kWordEpThickness);
    cm(c, Cm::kLoopExternalThickness) = cw(L::kWordExternal);
    return true;
  }

  // Steps 21-23: the designed diameter and thickness into CMPTAB and the head inputs, warning
  // 720, and the straight flange the depth takes.
  Real straightFlangeAfterDesign() {
    const I64 c = c_;
    // Step 21.
    cm(c, Cm::kOutsideDiameter) = cw(rec::kOutsideDiameter);
    if (between(c, kFrontHead, kClosingHead)) {
      Words<58>& in = st_.headinp[static_cast<std::size_t>(c - kFrontHead)];
      in(kHeadOutside) = cm(c, Cm::kOutsideDiameter);
      in(kHeadThickness) = cm(c, Cm::kThickness);
      in(kHeadAllowance) = cm(c, Cm::kCorrosionUsed);
    }
    // Step 22.
    if (cw(L::kWordExternal) > 0.0f && cw(L::kWordExternal) > cw(rec::kThickness)) {
      MSGREG(msg::kBelowExternalThickness, 0, 0, 0, cw(rec::kThickness), cw(L::kWordExternal), 0.0f, 0.0f);
    }
    // Step 23: the straight flange.
    Real sf = jc(Jobctl::kTwoInchDimension);
    const Real label = jc(kLabelStraightFlange);
    if (label > 0.0f) sf = label * jc(Jobctl::kStandardLengthFactor);
    if (label == kNoStandardFlange) sf = 0.0f;
    if (type_ == kCylinderType || type_ == kFlat || type_ == kConeType) sf = 0.0f;
    if (!(cm(c, Cm::kStraightFlange) > 0.0f)) {
      cm(c, Cm::kStraightFlange) = sf;
    } else if (!between(c, kFirstPart - 1, kLastPart)) {
      sf = cm(c, Cm::kStraightFlange);
    }
    if (between(c, kFirstPart, kLastPart - 1) && (type_ == kEllipsoidal || type_ == kTorispherical))
      cm(c, Cm::kPartStraightFlange) = sf;
    return sf;
  }

  // Step 24: the depth.
  void headDepth(Real sf) {
    const I64 c = c_;
    const double od = cw(rec::kOutsideDiameter), t = cw(rec::kThickness);
    const double crown = cw(rec::head::kCrownRadius), knuckle = cw(rec::head::kKnuckleRadius);
    const Real lf = jc(Jobctl::kLengthFactor);
    double depth = cw(L::kWordLength);
    if (type_ == kEllipsoidal) {
      const double ratio = cw(rec::head::kShapeValue);
      depth = ratio != 0.0 ? 0.5 * (od - 2.0 * t) / ratio + t + sf : 0.0;
      if (ratio == 0.0) traceLine("KETTCMP: ellipsoidal head without D/2h; its depth is taken as 0");
      if (cm(c, Cm::kHeadSubtype) == L::kDepthTableSubtype) {
        const I64 n = wholePart(cm(c, Cm::kOutsideDiameter));
        for (const DepthRow& row : kDepthTable) {
          if (wholePart(row.nominal * lf) >= n - 1) {
            depth = (cm(c, Cm::kThickness) > 0.5f * lf ? row.overHalf : row.upToHalf) * lf;
            break;
          }
        }
      }
      if (option_ != kPrefersSecondRule) {
        cw(L::kWordDepthCheck) = finite(depth - t + cw(rec::kCorrosionAllowance) - cm(c, Cm::kStraightFlange), "the depth");
      }
    } else if (type_ == kTorispherical) {
      depth = 0.0;
      if (crown > 0.5 * od) {
        const double q = (crown - knuckle) * (crown - knuckle) - (0.5 * od - knuckle) * (0.5 * od - knuckle);
        if (q >= 0.0) {
          depth = crown - std::sqrt(q) + sf;
        } else {
          traceLine("KETTCMP: torispherical head whose knuckle does not meet its crown; depth 0");
        }
      }
      if (option_ != kPrefersSecondRule) cw(L::kWordDepthCheck) = static_cast<Real>(crown + cw(rec::kCorrosionAllowance));
    } else if (type_ == kDished) {
      const double q = crown * crown - 0.25 * od * od;
      depth = q >= 0.0 ? crown - std::sqrt(q) + t : 0.0;
      if (q < 0.0) traceLine("KETTCMP: dished cover whose crown radius is below half its diameter; depth 0");
    } else if (type_ == kHemispherical) {
      depth = 0.5 * od;
      cm(c, Cm::kStraightFlange) = 0.0f;
    }
    cw(L::kWordLength) = roundedUp(finite(depth, "the depth"), jc(Jobctl::kThicknessIncrement));
    cm(c, between(c, kFirstPart, kLastPart) ? Cm::kPartDepth : Cm::kFormedDepth) = cw(L::kWordLength);
  }

  // Step 25: the required thickness and the save.
  void requiredThicknessAndSave() {
    const I64 c = c_;
    Real tr = cw(rec::kRequiredWithAllowances);
    if (cw(rec::kEffectiveThickness) > 0.0f && cw(rec::kEffectiveThickness) < tr) tr = cw(rec::kEffectiveThickness);
    cw(L::kWordNetRequired) = tr - cw(rec::head::kFormingAllowance) - cw(L::kWordAllowance43) - cw(rec::kCorrosionAllowance);
    if (option_ == kPrefersSecondRule) {
      const bool shellCodes = typeFive_ || c == Cp::kShell || c == Cp::kRearShell ||
                              c == kClosingHead ||
                              between(c, Cp::kFirstJointCylinder, Cp::kLastJointCylinder) || c == kCone ||
                              c == kKettleShell;
      cw(L::kWordRequiredJoint) =
          shellCodes ? cm(Cp::kShellSide, Cm::kSideRadiographyCode) : cm(Cp::kTubeSide, Cm::kSideRadiographyCode);
    }
    I64 status = 0;
    DSKIO(2, kFromCalcwork, static_cast<I64>(L::kSavedRecords), c, status);
  }

  EngineState& st_;
  const KettleLoopSeams& seams_;
  const I64 c_;
  const I64 s_;
  const std::size_t side_;
  Real option_ = 0.0f;
  Real reduction_ = 1.0f;
  Real type_ = 0.0f;
  I64 e1_ = 0, e2_ = 0;
  Real tA_ = 0.0f;
  Real kept_[L::kWordsKept]{};
  bool typeFive_ = false;
  Real geometry_ = 0.0f;
  Real ca_ = 0.0f;
  Real d3_ = 0.0f;
};

}  // namespace

KettleLoopSeams& kettleLoopSeams() { return engine().kept<KettleLoopSeams>(); }

void KETTCMP(I64 c, I64 s) {
  if (c < 1 || c > ComponentTable::kComponents || (s != 0 && s != 1)) {
    traceLine("KETTCMP: component " + std::to_string(c) + " side " + std::to_string(s) +
              " is outside the components 1-200 and the sides 0 and 1; nothing is designed");
    return;
  }
  KettleLoopDesign(c, s).run();
}

}  // namespace durno
