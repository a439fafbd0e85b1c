// The kettle shell: the kettle shell's length and diameter where they are not given, the kettle
// shell and port cylinder through the cylinder design, the cone through the kettle thickness
// loop, the two cone-to-cylinder junctions (Appendix 1-5 / 1-8) and, under Division 2, the
// junction stress analysis.
#include <algorithm>
#include <cmath>
#include <string>

#include "extpressure/ext_pressure.hpp"
#include "extpressure/shell_cylinder.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "kettle/cone_junction_stress.hpp"
#include "kettle/kettle.hpp"
#include "kettle/kettle_layout.hpp"
#include "materials/design_data.hpp"
#include "report/message_catalogue.hpp"
#include "report/messages.hpp"

namespace durno {

namespace {

namespace L = KettleLoop;
namespace Cm = Cmptab;
namespace Cp = Component;
namespace K = KettleShell;
constexpr I64 kCone = Cp::kKettleCone;
constexpr I64 kKettleShell = Cp::kKettleShell;
constexpr I64 kPortShell = Cp::kKettlePortShell;

constexpr double kDegreesPerRadian = 57.2966;  // as the cone lengths take it
constexpr Real kDefaultHalfAngle = 30.0f;
constexpr Real kTypeCodeOne = 1.0f;
constexpr Real kNoSecondDesignCode = 3.0f;   // DesignCode 3: no junction check
constexpr Real kDivisionTwo = 2.0f;          // input item 1109
constexpr Real kDiameterAllowance = 1.2f;    // kettle diameter over the port cylinder's
constexpr Real kLengthOverReference = 1.1f;  // kettle length over the reference length
constexpr Real kHeadFraction = 0.333f;       // share of the head depth beyond the straight flange
constexpr Real kShallowConeFraction = 0.4f;  // the same in VariantOption 4 below 30 degrees
constexpr Real kShallowConeAngle = 30.0f;
constexpr Real kPortLengthFlanges = 3.0f;    // port cylinder length: three straight flanges
constexpr Real kShortestLength = 6.0f;       // inches, times the length factor
constexpr I64 kThicknessFeedbackRule = 2;    // VariantOption 2: junctions thicken the cylinders
constexpr I64 kMatchingRule = 4;             // VariantOption 4: thickness matching
constexpr I64 kMatchAlways = 2;              // sub-switch of option 4
constexpr std::size_t kMovedBytes = K::kSavedWords * 4;
constexpr std::size_t kRecordBytes = K::kJunctionWords * 4;
constexpr std::size_t kResultBytes = K::kJunctionResultWords * 4;
constexpr I64 kDskioRead = 1;
constexpr I64 kDskioWrite = 2;

bool isHeadOfLength(Real type) { return type == 2.0f || type == 3.0f || type == 7.0f; }

// Values that carry from the cone length estimate into the cone cycle and from one call to the
// next of the same run.
struct KettleKept {
  double deltaOutside = 0.0;
  double deltaInside = 0.0;
};

// d / tan(alpha) for a half-apex angle in degrees; not formed (0, trace line) for an angle not
// strictly between 0 and 90 degrees.
double coneLength(double d, double alphaDegrees, const char* what) {
  if (!(alphaDegrees > 0.0 && alphaDegrees < 90.0)) {
    traceLine(std::string("KETT: the ") + what + " is not formed for a half-apex angle of " +
              std::to_string(alphaDegrees) + " degrees; it is taken as 0");
    return 0.0;
  }
  const double l = d / std::tan(alphaDegrees / kDegreesPerRadian);
  return std::isfinite(l) ? l : 0.0;
}

// One call of the kettle shell design: the values its steps share.
class KettleShellDesign {
 public:
  KettleShellDesign()
      : st_(engine()), kept_(st_.kept<KettleKept>()), seams_(kettleShellSeams()),
        increment_(jc(Jobctl::kThicknessIncrement)) {}

  void run() {
    startValues();
    coneLengthEstimate();
    typeOneDefaults();
    shortest_ = kShortestLength * jc(Jobctl::kLengthFactor);
    mJ_ = option_ == kThicknessFeedbackRule ? 0.0f : 1.0f;
    designAndCheck();
    junctionStressAnalysis();
  }

 private:
  enum class Next { Shell, Cone, Analysis };
  // What a junction check asks for: go on, design a part again, or stop the cycles.
  enum class Outcome { Continue, Again, Stop };

  Real& cm(I64 e, I64 col) { return st_.cmptab(e, col); }
  Real& jc(std::size_t k) { return st_.jobctl(k); }
  Real inp(std::size_t k) { return st_.inpval(k); }
  void cylinder(I64 c) {
    if (seams_.cylinder) seams_.cylinder(c);
    else K_CYLNDR(c, 0, 0.0f);
  }
  void setComponent(I64 c) { jc(Jobctl::kComponentNumber) = static_cast<Real>(c); }
  void raise(const Message& m, I64 c) {
    setComponent(c);
    MSGREG(m, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }
  Real roundUp(double v) { return ROUNDUP(static_cast<Real>(v), 1.0f, increment_); }
  void defaultAngle() {
    Real& alpha = cm(kCone, Cm::kConeHalfApexAngle);
    if (!(alpha > 0.0f)) alpha = cm(Cp::kKettleConeAngleCell, Cm::kDefaultConeAngle);
    if (!(alpha > 0.0f)) alpha = kDefaultHalfAngle;
  }

  // Step 2: start values.
  void startValues() {
    option_ = wholePart(cm(Cp::kJobCodes, Cm::kVariantOption));
    defaultAngle();
    setComponent(kKettleShell);
    typeOne_ = cm(Cp::kTubeSide, Cm::kLayoutCode) == kTypeCodeOne;
  }

  // Step 3: the cone length estimate of the type-code-1 length rule.
  void coneLengthEstimate() {
    if (cm(kCone, Cm::kMaterial) > 0.0f) {
      const Real dL = cm(kCone, Cm::kOutsideDiameter) != 0.0f ? cm(kCone, Cm::kOutsideDiameter)
                                                              : cm(kKettleShell, Cm::kOutsideDiameter);
      const Real dS = cm(kCone, Cm::kConeSmallEndOutside) != 0.0f ? cm(kCone, Cm::kConeSmallEndOutside)
                                                                  : cm(kPortShell, Cm::kOutsideDiameter);
      const Real diL = cm(kCone, Cm::kConeLargeEndInside) != 0.0f ? cm(kCone, Cm::kConeLargeEndInside)
                                                                  : cm(kKettleShell, Cm::kLargeShellInsideDiameter);
      const Real diS = cm(kCone, Cm::kConeSmallEndInside) != 0.0f ? cm(kCone, Cm::kConeSmallEndInside)
                                                                  : cm(kPortShell, Cm::kInsideDiameter);
      // A difference is kept only from two given diameters: one missing diameter would make the
      // other the whole difference.
      const double alpha = cm(kCone, Cm::kConeHalfApexAngle);
      if (dL > 0.0f && dS > 0.0f) {
        kept_.deltaOutside = static_cast<double>(dL) - dS;
        lc_ = coneLength(kept_.deltaOutside, alpha, "cone length estimate");
      }
      if (diL > 0.0f && diS > 0.0f) {
        kept_.deltaInside = static_cast<double>(diL) - diS;
        lc_ = coneLength(kept_.deltaInside, alpha, "cone length estimate");
      }
    }
    if (lc_ == 0.0 && cm(kKettleShell, Cm::kMaterial) > 0.0f) {
      const Real dk = cm(kKettleShell, Cm::kOutsideDiameter) > 0.0f ? cm(kKettleShell, Cm::kOutsideDiameter)
                                                                    : cm(kKettleShell, Cm::kLargeShellInsideDiameter);
      const Real dp = cm(kPortShell, Cm::kOutsideDiameter) > 0.0f ? cm(kPortShell, Cm::kOutsideDiameter)
                                                                  : cm(kPortShell, Cm::kInsideDiameter);
      const Real theta = cm(Cp::kKettleConeAngleCell, Cm::kDefaultConeAngle);
      if (theta > 0.0f) {
        lc_ = coneLength(0.5 * (static_cast<double>(dk) - dp), theta, "concentric cone length estimate");
      } else {
        traceLine("KETT: no default cone angle (element 130) for the concentric cone length estimate; it is taken as 0");
      }
    }
  }

  // Step 4: the defaults of type code 1.
  void typeOneDefaults() {
    if (!typeOne_) return;
    Real& portLength = cm(kPortShell, Cm::kShellLength);
    if (!(portLength > 0.0f)) portLength = kPortLengthFlanges * jc(Jobctl::kTwoInchDimension);
    if (inp(Inpval::kShellLength) > 0.0f) portLength = inp(Inpval::kShellLength);
    const Real dd =
        roundUp(kDiameterAllowance * std::max(cm(kPortShell, Cm::kOutsideDiameter), cm(kPortShell, Cm::kInsideDiameter)));
    if (!(cm(kKettleShell, Cm::kOutsideDiameter) > 0.0f) && !(cm(kKettleShell, Cm::kLargeShellInsideDiameter) > 0.0f)) {
      cm(kKettleShell, Cm::kOutsideDiameter) = dd;
      raise(msg::kKettleDiameterDefault, kKettleShell);
    }
  }

  // The two junction checks, with the cylinder's saved words in CMPREC 1-120 and the cone's in
  // 121-240.
  void placeSaved(I64 cylinderSlot) {
    I64 status = 0;
    DSKIO(kDskioRead, 0, 0, cylinderSlot, status);
    MOVEW(kMovedBytes, st_.prtrec.words(K::kSavedFirst, K::kSavedWords), 1,
          st_.cmprec.words(K::kSavedFirst, K::kSavedWords), 1);
    DSKIO(kDskioRead, 0, 0, kCone, status);
    MOVEW(kMovedBytes, st_.prtrec.words(K::kSavedFirst, K::kSavedWords), 1,
          st_.cmprec.words(K::kConeWordsInCmprec, K::kSavedWords), 1);
  }
  void junction(Real end, I64 ring) {
    Real ringOutside = cm(ring, Cm::kRingOutsideDiameter);
    if (seams_.junction) {
      seams_.junction(mJ_, end, jc(Jobctl::kDesignPressureShellSide), cm(Cp::kShellSide, Cm::kSideDesignTemperature),
                      cm(Cp::kKettleConeAngleCell, Cm::kDefaultConeAngle), cm(ring, Cm::kJunctionRingType), cm(ring, Cm::kMaterial), ringOutside,
                      cm(ring, Cm::kRingBarWidth), cm(ring, Cm::kRingBarHeight), cm(ring, Cm::kUhxJunctionAreaNeeded), tJ_, cm(ring, Cm::kUhxJunctionAngleLimit),
                      cm(ring, Cm::kRingShellDiameter), record_, static_cast<Real>(ring));
    } else {
      K_CONJUN(mJ_, end, jc(Jobctl::kDesignPressureShellSide), cm(Cp::kShellSide, Cm::kSideDesignTemperature),
               cm(Cp::kKettleConeAngleCell, Cm::kDefaultConeAngle), cm(ring, Cm::kJunctionRingType), cm(ring, Cm::kMaterial), ringOutside,
               cm(ring, Cm::kRingBarWidth), cm(ring, Cm::kRingBarHeight), cm(ring, Cm::kUhxJunctionAreaNeeded), tJ_, cm(ring, Cm::kUhxJunctionAngleLimit),
               cm(ring, Cm::kRingShellDiameter), record_, static_cast<Real>(ring));
    }
    if (cm(ring, Cm::kUhxJunctionAreaNeeded) > 0.0f) raise(msg::kThreePartShellJunction, ring);
  }
  // The junction's slot: the JunctionRecord in words 1-100 and CONJRES in 101-300.
  void saveJunction(I64 ring) {
    MOVEW(kRecordBytes, std::span<const Real>(record_.w), 1, st_.calcwork.words(K::kJunctionFirst, K::kJunctionWords),
          1);
    MOVEW(kResultBytes, st_.conejn.words(K::kConejnFirst, K::kJunctionResultWords), 1,
          st_.calcwork.words(K::kJunctionResultFirst, K::kJunctionResultWords), 1);
    I64 status = 0;
    DSKIO(kDskioWrite, kFromCalcwork, K::kJunctionRecords, ring, status);
  }
  // A rewrite of a saved slot: CALCWORK starts from the slot as read, so that the words the
  // rewrite does not name keep their values.
  void startRewrite(I64 slot) {
    I64 status = 0;
    DSKIO(kDskioRead, 0, 0, slot, status);
    std::copy(st_.prtrec.w.begin(), st_.prtrec.w.end(), st_.calcwork.w.begin());
  }
  void rewriteCone() {
    startRewrite(kCone);
    MOVEW(kMovedBytes, st_.cmprec.words(K::kConeWordsInCmprec, K::kSavedWords), 1,
          st_.calcwork.words(K::kSavedFirst, K::kSavedWords), 1);
    MOVEW(kRecordBytes, std::span<const Real>(record_.w), 1,
          st_.calcwork.words(K::kConeJunctionFirst, K::kJunctionWords), 1);
    I64 status = 0;
    DSKIO(kDskioWrite, kFromCalcwork, K::kJunctionRecords, kCone, status);
    traceLine("KETT: the junction record gives no required cone or cylinder thickness; only the cylinder "
              "thickness of the junction check is fed back");
  }
  // Each return follows a thickness increase; past the bound the last designs stand.
  bool mayReturn() {
    if (returns_ < K::kReturnLimit) {
      ++returns_;
      return true;
    }
    traceLine("KETT: the kettle-shell and cone cycles reached " + std::to_string(K::kReturnLimit) +
              " returns; the last designs stand");
    return false;
  }

  // Steps 5 to 12: the kettle shell, the cone and the two junctions, again after each
  // thickness increase the junctions feed back.
  void designAndCheck() {
    Next next = Next::Shell;
    while (next != Next::Analysis) {
      if (next == Next::Shell) {
        designKettleShell();
        next = Next::Cone;
      }
      designCone();

      // Step 9: the junction preconditions.
      setComponent(kCone);
      if (!(cm(kCone, Cm::kMaterial) > 0.0f) || jc(Jobctl::kDesignCode) == kNoSecondDesignCode || typeOne_) break;

      Outcome outcome = largeEndJunction();
      if (outcome == Outcome::Stop) break;
      if (outcome == Outcome::Again) {
        next = Next::Shell;
        continue;
      }
      outcome = smallEndJunction();
      if (outcome == Outcome::Stop) break;
      if (outcome == Outcome::Again) {
        next = Next::Cone;
        continue;
      }
      next = Next::Analysis;
    }
  }

  // Step 5: the kettle shell's length where it is not given, and its design.
  void kettleShellLengthAndDesign() {
    if (!(cm(kKettleShell, Cm::kMaterial) > 0.0f)) return;
    Real& length = cm(kKettleShell, Cm::kComponentLength);
    const Real entered = cm(kKettleShell, Cm::kLargeShellEnteredLength);
    const Real reference = cm(Cp::kTubes, Cm::kTubeLength);
    if (!typeOne_) {
      if (entered > 0.0f && !(length > 0.0f)) {
        length = entered;
      } else if (!(length > 0.0f)) {
        double derived = static_cast<double>(kLengthOverReference) * reference;
        if (!(cm(Cp::kKettleHeadAllowanceCell, Cm::kNoHeadAllowanceSwitch) > 0.0f) &&
            isHeadOfLength(cm(Cp::kKettleClosingHead, Cm::kPartType))) {
          Real a = kHeadFraction;
          if (option_ == kMatchingRule)
            a = cm(Cp::kTubeSide, Cm::kTubeSideAngleWord) < kShallowConeAngle ? kShallowConeFraction : 0.0f;
          const double flange = cm(Cp::kKettleClosingHead, Cm::kStraightFlange);
          derived += flange + a * (cm(Cp::kKettleClosingHead, Cm::kFormedDepth) - flange);
        }
        length = static_cast<Real>(derived);
      }
      if (length < 0.0f) length = shortest_;
      length = roundUp(length);
    } else {
      if (entered > 0.0f && !(length > 0.0f)) length = entered;
      if (!(length > 0.0f)) {
        if (!(cm(Cp::kKettleLargeEndRing, Cm::kKettleLengthRule) > 1.0f)) {
          length = reference;
        } else {
          length = roundUp(static_cast<double>(reference) - 2.0 * cm(kPortShell, Cm::kShellLength) - 2.0 * lc_);
        }
      }
    }
    if (length < 0.0f) length = shortest_;
    cylinder(kKettleShell);
  }

  // Steps 5 to 7: the kettle shell, the thickness matching of option 4 and the kettle shell's
  // outside diameter.
  void designKettleShell() {
    kettleShellLengthAndDesign();
    // Step 6: the thickness matching of option 4.
    if (option_ == kMatchingRule) {
      const I64 sub = wholePart(cm(Cp::kKettleMatchCell, Cm::kThicknessMatchSwitch));
      const Real shellT = cm(kKettleShell, Cm::kThickness);
      if (cm(kCone, Cm::kConeHalfApexAngle) < kShallowConeAngle || sub == kMatchAlways) {
        Real& coneT = cm(kCone, Cm::kThickness);
        if (!(coneT > 0.0f)) coneT = shellT;
        else if (coneT < shellT) raise(msg::kKettleThinnerThanShell, kCone);
        if (!(inp(Inpval::kCylinder1EnteredThickness) > 0.0f)) {
          cm(kPortShell, Cm::kThickness) = shellT;
          if (cm(Cp::kJobCodes, Cm::kInsideDiameterRule) > 0.0f) cm(kPortShell, Cm::kOutsideDiameter) = 0.0f;
          cylinder(kPortShell);
        } else if (cm(kPortShell, Cm::kThickness) < shellT) {
          raise(msg::kKettleThinnerThanShell, kPortShell);
        }
      }
    }
    // Step 7: the kettle shell's outside diameter.
    if (!(cm(kKettleShell, Cm::kOutsideDiameter) > 0.0f))
      cm(kKettleShell, Cm::kOutsideDiameter) =
          cm(kKettleShell, Cm::kLargeShellInsideDiameter) + 2.0f * cm(kKettleShell, Cm::kThickness);
  }

  // Step 8: the cone through the thickness loop, and its length.
  void designCone() {
    setComponent(kCone);
    if (!(cm(kCone, Cm::kMaterial) > 0.0f)) return;
    if (cm(kCone, Cm::kConeSmallEndOutside) == 0.0f)
      cm(kCone, Cm::kConeSmallEndOutside) = cm(kPortShell, Cm::kOutsideDiameter);
    if (!(cm(kCone, Cm::kOutsideDiameter) > 0.0f)) cm(kCone, Cm::kOutsideDiameter) = cm(kKettleShell, Cm::kOutsideDiameter);
    defaultAngle();
    if (seams_.cone) seams_.cone(kCone);
    else KETTCMP(kCone, 0);
    if (cm(kCone, Cm::kOutsideDiameter) > 0.0f && cm(kCone, Cm::kConeSmallEndOutside) > 0.0f)
      kept_.deltaOutside = static_cast<double>(cm(kCone, Cm::kOutsideDiameter)) - cm(kCone, Cm::kConeSmallEndOutside);
    if (cm(kCone, Cm::kConeLargeEndInside) > 0.0f && cm(kCone, Cm::kConeSmallEndInside) > 0.0f)
      kept_.deltaInside = static_cast<double>(cm(kCone, Cm::kConeLargeEndInside)) - cm(kCone, Cm::kConeSmallEndInside);
    const double d = kept_.deltaInside > 0.0 ? kept_.deltaInside : kept_.deltaOutside;
    const double length = coneLength(d, cm(kCone, Cm::kConeHalfApexAngle), "cone length");
    cm(kCone, Cm::kConeAxialLength) = length > 0.0 ? roundUp(length) : static_cast<Real>(length);
  }

  // Step 10: the large-end junction (cone to kettle shell); under option 2 a thicker kettle
  // shell is designed again.
  Outcome largeEndJunction() {
    placeSaved(kKettleShell);
    if (inp(Inpval::kLargeShellRingBarWidth) > 0.0f)
      cm(Cp::kKettleLargeEndRing, Cm::kRingBarWidth) = inp(Inpval::kLargeShellRingBarWidth);
    if (inp(Inpval::kLargeShellRingBarHeight) > 0.0f)
      cm(Cp::kKettleLargeEndRing, Cm::kRingBarHeight) = inp(Inpval::kLargeShellRingBarHeight);
    junction(1.0f, Cp::kKettleLargeEndRing);
    saveJunction(Cp::kKettleLargeEndRing);
    if (option_ == kThicknessFeedbackRule) {
      rewriteCone();
      if (tJ_ > 0.0f) {
        if (!mayReturn()) return Outcome::Stop;
        cm(kKettleShell, Cm::kThickness) = tJ_;
        if (cm(kKettleShell, Cm::kLargeShellInsideDiameter) > 0.0f) {
          cm(kKettleShell, Cm::kOutsideDiameter) = 0.0f;
          cm(kCone, Cm::kOutsideDiameter) = 0.0f;
        }
        return Outcome::Again;
      }
    }
    return Outcome::Continue;
  }

  // Steps 11 and 12: the small-end junction (cone to port cylinder); under option 2 a thicker
  // port cylinder, and the cone designed again.
  Outcome smallEndJunction() {
    placeSaved(kPortShell);
    setComponent(kCone);
    if (inp(Inpval::kShellRingBarWidth) > 0.0f)
      cm(Cp::kKettleSmallEndRing, Cm::kRingBarWidth) = inp(Inpval::kShellRingBarWidth);
    if (inp(Inpval::kShellRingBarHeight) > 0.0f)
      cm(Cp::kKettleSmallEndRing, Cm::kRingBarHeight) = inp(Inpval::kShellRingBarHeight);
    junction(0.0f, Cp::kKettleSmallEndRing);
    if (option_ != kMatchingRule) saveJunction(Cp::kKettleSmallEndRing);

    if (option_ == kThicknessFeedbackRule) {
      rewriteCone();
      if (tJ_ > 0.0f) {
        if (!mayReturn()) return Outcome::Stop;
        cm(kPortShell, Cm::kThickness) = tJ_;
        if (cm(Cp::kJobCodes, Cm::kInsideDiameterRule) > 0.0f) cm(kPortShell, Cm::kOutsideDiameter) = 0.0f;
        cylinder(kPortShell);
        startRewrite(kPortShell);
        st_.calcwork(K::kRequiredWord) = tJ_;
        I64 status = 0;
        DSKIO(kDskioWrite, kFromCalcwork, K::kJunctionRecords, kPortShell, status);
        if (cm(kKettleShell, Cm::kLargeShellInsideDiameter) > 0.0f) cm(kCone, Cm::kOutsideDiameter) = 0.0f;
        return Outcome::Again;
      }
    }
    return Outcome::Continue;
  }

  // Step 13: the Division 2 junction stress analysis.
  void junctionStressAnalysis() {
    setComponent(kPortShell);
    if (inp(Inpval::kDivisionRules) != kDivisionTwo) return;
    const I64 pass = 1;
    constexpr std::string_view kPassCode = "   ";
    constexpr std::string_view kTitle = "                        ";
    if (seams_.junctionStress) seams_.junctionStress(kPassCode, kTitle, pass);
    else KETTLDS(kPassCode, kTitle, pass);
  }

  EngineState& st_;
  KettleKept& kept_;
  const KettleShellSeams& seams_;
  const Real increment_;
  I64 option_ = 0;
  bool typeOne_ = false;
  double lc_ = 0.0;
  Real tJ_ = 0.0f;
  Real shortest_ = 0.0f;
  Real mJ_ = 0.0f;
  int returns_ = 0;
  JunctionRecord record_{};
};

}  // namespace

KettleShellSeams& kettleShellSeams() { return engine().kept<KettleShellSeams>(); }

void KETT() {
  EngineState& st = engine();
  const RoutineTag tag("KETT");
  // Step 1: the debug dump when the heading words ask for it.
  if (st.trcwrd[1] == "DBUG") MADUMP();
  KettleShellDesign().run();
}

}  // namespace durno
