// The shell expansion joint of the TEMA fixed-tubesheet calculation: the joint's defaults and
// limits, the joint design of the with-joint design cases (a bellows by Appendix 26, or a thick
// flanged-and-flued or flanged-only joint), the joint factor J from the joint's spring rate,
// the entered J, the redesign of a thick joint whose checks fail (outside diameter, then
// thickness, then configuration) and the joint's messages.
#include <algorithm>
#include <cmath>

#include "expjoints/expansion_joints.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fixed_tubesheet_block.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/tsoper_view.hpp"
#include "frame/routine_support.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"
#include "materials/material_record.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"
#include "tubesheets/tema_record.hpp"
#include "tubesheets/tema_work.hpp"
#include "tubesheets/tsoper.hpp"

namespace durno {

namespace {

namespace R = TemaRec;
namespace Ftb = FixedTubesheetBlock;

constexpr Real kMega = 1.0e6f;
constexpr I64 kThickJointsOnlyCode = 3;    // design code under which every joint is a thick joint
constexpr Real kGroupOneJointMaterial = 1109.0f;   // joint material of shells of standard group 1
constexpr Real kOtherGroupJointMaterial = 1123.0f; // of shells of any other group
constexpr std::size_t kJointCases = 4;     // operating cases that carry J
constexpr int kConfigurations = 5;
constexpr std::size_t kFlagWords = 6;

// The fixed-tubesheet input block, by its absolute CMPREC word.
Real& block(std::size_t w) { return engine().cmprec(w); }
Real& cw(std::size_t w) { return engine().calcwork(w); }
Real& jobctl(std::size_t w) { return engine().jobctl(w); }

bool bellowsType(Real type) {
  const I64 t = wholePart(type);
  return t == 3 || t == 4 || t == 6 || t == 7;
}

// The joint goes to the bellows design: a bellows type outside design code 3.
bool bellowsDesign(const TemaWork& w) {
  return bellowsType(block(Ftb::kJointType)) && w.designCode != kThickJointsOnlyCode;
}

// Shell outside diameter and thickness as the input block gives them.
Real shellOutsideDiameter() {
  return block(Ftb::kShellInsideDiameter) > 0.0f ? block(Ftb::kShellInsideDiameter) + 2.0f * block(Ftb::kShellThickness)
                                                 : block(Ftb::kShellOutsideDiameter);
}

// The third joint dimension from its entry: above 0 entered, -1 or less none, else the shell's.
Real thirdDimension() {
  const Real entry = block(Ftb::kJointOuterCylinderThickness);
  if (entry > 0.0f) return entry;
  if (entry <= -1.0f) return 0.0f;
  return block(Ftb::kShellThickness);
}

// The default joint materials by the shell material's standard group.
void defaultMaterials() {
  if (jobctl(Jobctl::kRunPhase) != 2.0f || block(Ftb::kJointMaterial) > 0.0f) return;
  Real group = 0.0f;
  {
    ComponentScope shell(block(Ftb::kShellComponent));
    group = propWord(PropertyCode::kHeader, block(Ftb::kShellMaterial), block(Ftb::kShellSideTemperature), 0.0f, 0.0f,
                     material_file::kGroup);
  }
  const Real material = group == 1.0f ? kGroupOneJointMaterial : kOtherGroupJointMaterial;
  block(Ftb::kJointMaterial) = material;
  block(Ftb::kJointOuterCylinderMaterial) = material;
}

void bellows(TemaWork& w) {
  EngineState& st = engine();
  TemaBellowsCall call;
  block(Ftb::kBellowsJointType) = block(Ftb::kJointType);
  call.type = block(Ftb::kBellowsJointType);
  call.enteredSpringRate = block(Ftb::kJointSpringRate);
  call.enteredSpringRateCorroded = block(Ftb::kJointSpringRateCorroded);
  call.differentialExpansion = cw(R::kDifferentialExpansion);
  const TemaSeams& seams = st.kept<TemaSeams>();
  if (seams.bellows) {
    seams.bellows(call);
  } else {
    const Real radius = wholePart(block(Ftb::kJointType)) == 6
                            ? block(Ftb::kJointInnerKnuckleRadius)
                            : std::max(block(Ftb::kJointInnerKnuckleRadius), block(Ftb::kJointOuterKnuckleRadius));
    K_BELLEJ(
        block(Ftb::kShellSideTemperature), block(Ftb::kJointMaterial), block(Ftb::kBellowsReinforcingMaterial),
        cw(R::kShellOutsideDiameter), block(Ftb::kShellThickness), block(Ftb::kJointThickness),
        block(Ftb::kShellSidePressure), st.inpval(Inpval::kBellowsEnteredHeight), block(Ftb::kConvolutionPitch), radius,
        w.bellowsWork, call.differentialExpansion, block(Ftb::kBellowsPlies), call.springRate, call.springRateCorroded,
        call.enteredSpringRate, call.enteredSpringRateCorroded, block(Ftb::kBellowsConvolutions), call.type,
        call.insideDiameter, call.radialHeight, block(Ftb::kJointOutsideDiameter), block(Ftb::kJointEnteredAllowable),
        block(Ftb::kBellowsCrestRadius), block(Ftb::kBellowsRootRadius), block(Ftb::kBellowsTangentLength),
        block(Ftb::kBellowsCollarThickness), block(Ftb::kBellowsCollarLength), block(Ftb::kBellowsMaterialCondition),
        block(Ftb::kBellowsCollarMaterial), block(Ftb::kBellowsTorusRadius), block(Ftb::kBellowsToroidalTangentLength),
        block(Ftb::kBellowsMeanDiameter), block(Ftb::kBellowsInsideDiameter), block(Ftb::kBellowsMeanRadius),
        block(Ftb::kShellCorrosionAllowance), block(Ftb::kBellowsEndLength));
  }
  block(Ftb::kBellowsJointType) = call.type;
  cw(R::kJointRadialHeight) = call.radialHeight;
  cw(R::kJointInsideDiameter) = call.insideDiameter;
  cw(R::kJointInsideDiameterCorroded) = call.insideDiameter;
  const TsoperView op;
  op(Tsoper::kExjdiaFirst + 2) = call.insideDiameter;
  op(Tsoper::kExjdiaFirst + 3) = call.insideDiameter;
  w.springRates = {call.springRate, call.springRateCorroded};
  cw(R::kSpringRate) = call.springRate;
  cw(R::kSpringRateCorroded) = call.springRateCorroded;
  if (w.member == 0) block(Ftb::kJointType) = block(Ftb::kBellowsJointType);  // the design may have changed the type
}

// The thick joint of the case. False when its first check failed and the pass is given up.
bool thickJoint(TemaWork& w) {
  EngineState& st = engine();
  TemaThickJointCall call;
  call.caseIndex = w.k;
  call.pass = w.p;
  call.configuration = w.configuration;
  call.diameter = w.jointDiameter;
  call.diameterLimit = w.jointDiameterLimit;
  call.thickness = w.jointThickness;
  call.third = w.jointThird;
  call.shellPressure = block(Ftb::kShellSidePressure);
  call.tubePressure = w.member == 0 ? block(Ftb::kTubeSidePressure) : cw(R::kTubePressure);
  call.differentialExpansion = cw(R::kDifferentialExpansion);
  // Each case index answers its own diameter and spring rate; the other keeps its last value.
  call.insideDiameter = w.designDiameters[0];
  call.insideDiameterCorroded = w.designDiameters[1];
  call.springRate = w.designRates[0];
  call.springRateCorroded = w.designRates[1];
  const TemaSeams& seams = st.kept<TemaSeams>();
  if (seams.thickJoint) {
    seams.thickJoint(call);
  } else {
    // The design's own entries take D, tj and the third dimension; its joint count takes the
    // configuration number (it designs one joint of the configuration).
    EXJDES_New(
        0, block(Ftb::kShellSideTemperature), block(Ftb::kJointMaterial), block(Ftb::kJointOuterCylinderMaterial),
        block(Ftb::kShellMaterial), cw(R::kShellOutsideDiameter), block(Ftb::kShellThickness), call.diameter,
        call.thickness, call.third, block(Ftb::kJointInnerKnuckleRadius), block(Ftb::kJointOuterKnuckleRadius),
        block(Ftb::kJointInnerStraightLength), block(Ftb::kJointOuterStraightLength), block(Ftb::kJointShellLength),
        block(Ftb::kJointOuterCylinderHalfLength), cw(R::kShellModulus), block(Ftb::kJointModulus),
        block(Ftb::kJointOuterCylinderModulus), call.configuration, call.shellPressure, call.tubePressure,
        cw(R::kPd + 1), cw(R::kPsEffective + 1), cw(R::kPtEffective + 1), cw(R::kPd + 3), cw(R::kPsEffective + 3),
        cw(R::kPtEffective + 3), block(Ftb::kShellCorrosionAllowance), block(Ftb::kJointCorrosionAllowance),
        block(Ftb::kJointOuterCylinderCorrosionAllowance), block(Ftb::kJointOuterCylinderEnteredAllowable),
        block(Ftb::kJointEnteredAllowable), block(Ftb::kJointRequiredCycles), block(Ftb::kJointFatigueFactor),
        block(Ftb::kJointType), call.insideDiameter, call.insideDiameterCorroded, call.springRate,
        call.springRateCorroded, call.jointLength, call.flags2, call.flags4, call.radialHeight, w.k);
  }
  // Each design case keeps the flags of its own calls.
  if (w.k == 2) {
    w.checkFlags[0] = call.flags2;
  } else {
    w.checkFlags[1] = call.flags4;
  }
  w.redesign = false;
  for (const auto& set : w.checkFlags) {
    for (I64 f : set) w.redesign = w.redesign || f > 0;
  }
  w.configurationReached = static_cast<int>(call.configuration);
  w.designRates = {call.springRate, call.springRateCorroded};
  w.designDiameters = {call.insideDiameter, call.insideDiameterCorroded};
  w.springRates = w.designRates;
  cw(R::kSpringRate) = call.springRate;
  cw(R::kSpringRateCorroded) = call.springRateCorroded;
  cw(R::kJointRoutineValue) = call.jointLength;
  cw(R::kJointRadialHeight) = call.radialHeight;
  if (!w.external && (w.checkFlags[0][0] == 1 || w.checkFlags[1][0] == 1)) {
    w.abandoned = true;
    return false;
  }
  cw(R::kJointInsideDiameter) = call.insideDiameter;
  cw(R::kJointInsideDiameterCorroded) = call.insideDiameterCorroded;
  return true;
}

// J of the case from the spring rate Sj.
void jointFactor(TemaWork& w, Real sj) {
  const TsoperView op;
  const std::size_t i = static_cast<std::size_t>(w.i);
  const std::size_t k = static_cast<std::size_t>(w.k);
  const Real lk = cw(R::kTubeLength + k - 1);
  const Real od = cw(R::kShellOutsideDiameter), ts = cw(R::kShellThickness + i - 1), es = cw(R::kShellModulus);
  w.lastSpringRate = sj;
  if (!(sj > 0.0f) || !(lk > 0.0f)) {
    cw(R::kJ + k - 1) = 0.0f;
    for (std::size_t c = 1; c <= kJointCases; ++c) op(Tsoper::triple(Tsoper::kJ, i, k, c)) = 0.0f;
    return;
  }
  const Real stiffness = sj * lk;
  const Real shell = (od - ts) * ts;
  cw(R::kJ + k - 1) = stiffness / (stiffness + units::kPiFourDigitsReal * shell * es * kMega);
  for (std::size_t c = 1; c <= kJointCases; ++c) {
    const Real esc = op(Tsoper::kShellModulus + c - 1), etc = op(Tsoper::kTubeModulus + c - 1);
    // An operating case without temperatures has no moduli: no J of its own.
    op(Tsoper::triple(Tsoper::kJ, i, k, c)) =
        (esc > 0.0f && etc > 0.0f) ? stiffness / (stiffness + units::kPiReal * shell * esc * kMega) : 0.0f;
  }
  cw(R::kReferenceStiffness + k - 1) = shell * es * kMega / (10.0f * lk);
}

}  // namespace

void temaJointDefaults(TemaWork& w) {
  EngineState& st = engine();
  const Real inch = jobctl(Jobctl::kLengthFactor) > 0.0f ? jobctl(Jobctl::kLengthFactor) : 1.0f;
  const Real od = shellOutsideDiameter(), ts = block(Ftb::kShellThickness);
  const Real odInches = od / inch, tsInches = ts / inch;

  Real fd = jobctl(Jobctl::kJointDiameterFactorLabel) > 1.0f ? jobctl(Jobctl::kJointDiameterFactorLabel) : 2.0f;
  if (odInches < 24.0f) {
    fd = jobctl(Jobctl::kSmallShellDiameterFactorLabel) > 1.0f ? jobctl(Jobctl::kSmallShellDiameterFactorLabel)
                                                               : 3.0f;
  }
  if (st.inpval(Inpval::kJointDiameterFactor) > 1.0f) fd = st.inpval(Inpval::kJointDiameterFactor);

  Real ft = jobctl(Jobctl::kJointThicknessFactorLabel) > 0.0f ? jobctl(Jobctl::kJointThicknessFactorLabel) : 0.0f;
  if (st.inpval(Inpval::kJointThicknessFactor) > 1.0f) ft = st.inpval(Inpval::kJointThicknessFactor);
  if (ft <= 0.0f) ft = tsInches <= 0.25f ? 4.0f : (tsInches <= 0.5f ? 3.0f : 2.0f);

  w.jointThicknessLimit = ft * ts;
  w.jointDiameterStep = jobctl(Jobctl::kTwoInchDimension) / 2.0f;
  Real count = 6.0f;
  if (odInches > 36.0f) {
    count = tsInches > 0.625f ? 12.0f : 10.0f;
  } else if (odInches > 30.0f) {
    count = 8.0f;
  }
  w.jointDiameterStart = od + count * w.jointDiameterStep;

  if (bellowsDesign(w)) {
    const Real third = block(Ftb::kJointOuterCylinderThickness) > 0.0f ? block(Ftb::kJointOuterCylinderThickness)
                                                                       : block(Ftb::kJointThickness);
    cw(R::kJointInsideDiameter) = block(Ftb::kJointOutsideDiameter) - 2.0f * third;
    cw(R::kJointInsideDiameterCorroded) =
        cw(R::kJointInsideDiameter) + 2.0f * block(Ftb::kJointOuterCylinderCorrosionAllowance);
    return;
  }
  w.configuration = block(Ftb::kJointConfiguration) > 0.0f ? wholePart(block(Ftb::kJointConfiguration)) : 1;
  w.jointThickness = block(Ftb::kJointThickness) > 0.0f ? block(Ftb::kJointThickness)
                                                        : ROUNDUP(ts, -1.0f, jobctl(Jobctl::kThicknessIncrement));
  if (block(Ftb::kJointOutsideDiameter) > 0.0f) {
    w.jointDiameter = block(Ftb::kJointOutsideDiameter);
    st.cmptab(Component::kExpansionJoint, Cmptab::kThickJointDiameterLimit) = block(Ftb::kJointOutsideDiameter);
  } else {
    w.jointDiameterLimit = fd * od - w.jointDiameterStep;
    w.jointDiameter = w.jointDiameterStart;
  }
  w.jointThird = thirdDimension();
}

void temaExpansionJoint(TemaWork& w) {
  const std::size_t k = static_cast<std::size_t>(w.k);
  if (block(Ftb::kJointCode) >= 0.0f && w.member != 1) {
    block(Ftb::kJointShellLength) = cw(R::kTubeLength + k - 1);
    defaultMaterials();
    if (bellowsDesign(w)) {
      bellows(w);
    } else if (!thickJoint(w)) {
      return;
    }
    // Entered spring rates: the corroded one defaults to the uncorroded one.
    if (block(Ftb::kJointSpringRate) > 0.0f) {
      w.springRates[0] = block(Ftb::kJointSpringRate);
      if (block(Ftb::kJointSpringRateCorroded) <= 0.0f)
        block(Ftb::kJointSpringRateCorroded) = block(Ftb::kJointSpringRate);
    }
    if (block(Ftb::kJointSpringRateCorroded) > 0.0f) w.springRates[1] = block(Ftb::kJointSpringRateCorroded);
    // The two-member construction keeps the design's own rates in the record.
    if (w.member == 0) {
      cw(R::kSpringRate) = w.springRates[0];
      cw(R::kSpringRateCorroded) = w.springRates[1];
    }
  }
  const Real sj = w.member == 2 ? w.springRates[k == 2 ? 0 : 1] : cw(k == 2 ? R::kSpringRate : R::kSpringRateCorroded);
  jointFactor(w, sj);
}

void temaJointOverrides(TemaWork&) {
  if (block(Ftb::kJointFactorCase2) > 0.0f) cw(R::kJ + 1) = block(Ftb::kJointFactorCase2);
  if (block(Ftb::kJointFactorCase4) == 0.0f) block(Ftb::kJointFactorCase4) = block(Ftb::kJointFactorCase2);
  if (block(Ftb::kJointFactorCase4) > 0.0f) cw(R::kJ + 3) = block(Ftb::kJointFactorCase4);
}

bool temaJointRedesign(TemaWork& w) {
  EngineState& st = engine();
  const bool diameterGiven = block(Ftb::kJointOutsideDiameter) > 0.0f,
             thicknessGiven = block(Ftb::kJointThickness) > 0.0f;
  // Outside diameter.
  if (diameterGiven) {
    w.jointDiameter = block(Ftb::kJointOutsideDiameter);
    st.cmptab(Component::kExpansionJoint, Cmptab::kThickJointDiameterLimit) = block(Ftb::kJointOutsideDiameter);
  } else if (w.jointDiameter <= w.jointDiameterLimit) {
    w.jointDiameter += w.jointDiameterStep;
    return true;
  }
  // Thickness.
  if (thicknessGiven) {
    w.jointThickness = block(Ftb::kJointThickness);
  } else if (w.jointThickness <= w.jointThicknessLimit) {
    if (!diameterGiven) w.jointDiameter = w.jointDiameterStart;
    w.jointThickness += jobctl(Jobctl::kThicknessIncrement);
    return true;
  }
  w.jointThird = thirdDimension();
  // Configuration.
  if (block(Ftb::kJointConfiguration) > 0.0f) {
    w.configuration = wholePart(block(Ftb::kJointConfiguration));
    return false;
  }
  ++w.configuration;
  if (w.configuration > kConfigurations) {
    block(Ftb::kJointConfiguration) = 1.0f;
    w.configuration = 1;
  }
  if (!diameterGiven) w.jointDiameter = w.jointDiameterStart;
  if (!thicknessGiven)
    w.jointThickness = ROUNDUP(block(Ftb::kShellThickness), 1.0f, jobctl(Jobctl::kThicknessIncrement));
  return true;
}

void temaJointMessages(TemaWork& w) {
  const Message* messages[kFlagWords] = {nullptr, &msg::kThickJointPlateStress, &msg::kThickJointFatigue,
                                         &msg::kThickJointCheckFour, &msg::kThickJointCheckFive,
                                         &msg::kThickJointCheckSix};
  ComponentScope scope(static_cast<Real>(Component::kExpansionJoint));
  for (std::size_t n = 1; n < kFlagWords; ++n) {
    if (w.checkFlags[0][n] != 1 && w.checkFlags[1][n] != 1) continue;
    if (n == kFlagWords - 1 && w.designCode == kThickJointsOnlyCode) continue;
    MSGREG(*messages[n], 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  }
}

}  // namespace durno
