#include "materials/radiography.hpp"

#include <cmath>
#include <initializer_list>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

Real partTypeValue(I64 c) { return engine().cmptab.get(c, Cmptab::kPartType); }
I64 partType(I64 c) { return wholePart(partTypeValue(c)); }
bool hasMaterial(I64 c) { return engine().cmptab.get(c, Cmptab::kMaterial) > 0.0f; }
// Part types 41, 42 and 54 exclude a radiography flag.
bool excluding(I64 c) { return oneOf(partType(c), {41, 42, 54}); }

// The shell's own test: a further shell dimension (the CMPTAB shell test dimension) of 0 sets the
// flag, a positive one clears it; a flag left at 0 or less is warned of (message 66).
void shellTest(Real& flag) {
  const Real d = engine().cmptab.get(Component::kShell, Cmptab::kShellTestDimension);
  if (d == 0.0f) flag = 1.0f;
  else if (d > 0.0f) flag = 0.0f;
  if (!(flag > 0.0f)) MSGREG(msg::kShellNotRadiographed, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

// Main shell of a pipe or tube material, by the job's layout code.
void mainShell(Real& flag) {
  const EngineState& st = engine();
  const I64 layout = wholePart(st.cmptab.get(Component::kTubeSide, Cmptab::kLayoutCode));
  if (layout == 1) {
    if (st.jobctl(Jobctl::kMainShellRadiographyOption) == 3.0f) return;
    for (I64 c = Component::kFirstJointCylinder; c <= Component::kLastJointCylinder; ++c) {
      const Real t = partTypeValue(c);
      if (t > 0.0f && t < 100.0f) return;
    }
    if (partType(Component::kShell) == 60) return;
    shellTest(flag);
    return;
  }
  if (layout == 5) {
    const bool clear = (!hasMaterial(Component::kChannel) && partType(Component::kChannelFarEndPart) == 41) ||
                       oneOf(partType(Component::kChannelFarEndPart), {42, 54}) ||
                       (!hasMaterial(Component::kRearChannel) && partType(Component::kRearChannelFarEndPart) == 41) ||
                       oneOf(partType(Component::kRearChannelFarEndPart), {42, 54}) ||
                       (!hasMaterial(Component::kChannelFarEndPart) && !hasMaterial(Component::kShellFrontFlange)) ||
                       (!hasMaterial(Component::kRearChannelFarEndPart) && !hasMaterial(Component::kShellRearFlange)) ||
                       excluding(Component::kShellFrontFlange) || excluding(Component::kShellRearFlange);
    if (!clear) shellTest(flag);
    return;
  }
  if (hasMaterial(Component::kShellFrontFlange) && excluding(Component::kShellFrontFlange)) return;
  if (!hasMaterial(Component::kShellRearFlange)) {
    if (partType(Component::kShellCover) != 4) return;
    flag = 1.0f;
  }
  if (excluding(Component::kShellRearFlange) || hasMaterial(Component::kLargeShell) || hasMaterial(Component::kFirstJointCylinder)) return;
  shellTest(flag);
}

// The radiography flag of component c.
Real componentFlag(I64 c) {
  EngineState& st = engine();
  const bool jointCylinder = c >= Component::kFirstJointCylinder && c <= Component::kLastJointCylinder;
  const bool secondNozzleNeck = c >= Component::kFirstSecondNozzleNeck && c <= Component::kLastSecondNozzleNeck;
  if (st.cmptab.get(Component::kJobCodes, Cmptab::kRuleSetOption) > 1.0f ||
      oneOf(c, {Component::kRearShell, Component::kCone, Component::kLargeShell}) || jointCylinder || secondNozzleNeck)
    return 0.0f;
  Real flag = 0.0f;
  if (c >= Component::kFrontHead && c <= Component::kShellCover) {
    // Heads: a head that closes a cylinder without material takes its flag from the part
    // joined to it (the flange joint position of the head).
    I64 joined = Component::kLastFlangePosition;
    if (c == Component::kFrontHead) joined = Component::kFirstFlangePosition;
    if (c == Component::kRearHead) joined = Component::kFloatingHeadFlange;
    if (!oneOf(partType(c), {4, 6}) && !hasMaterial(c - 3) && hasMaterial(joined) && !excluding(joined))
      flag = 1.0f;
    return flag;
  }
  Real temperature = 0.0f;
  PROP(PropertyCode::kHeader, st.cmptab.get(c, Cmptab::kMaterial), temperature, 0.0f, 0.0f);
  const Real productClass = st.matprop.value(Matprop::kProductClass);
  if (productClass < 50.0f && c == Component::kShell) {
    mainShell(flag);
  } else if (productClass < 50.0f && (c == Component::kChannel || c == Component::kRearChannel)) {
    // Tube-side cylinders: flagged unless the head or the parts joined to them rule it out.
    const I64 head = c + 3;
    if (!oneOf(partType(head), {2, 3, 5, 6, 7}) && (partType(head) == 4 || !excluding(c + 17)) &&
        !excluding(c + 15))
      flag = 1.0f;
  } else if (c >= 61 && c <= 70) {
    // Nozzles, of any product class: flagged unless their attachment (component c + 20)
    // rules it out.
    if (!excluding(c + 20)) flag = 1.0f;
  }
  return flag;
}

}  // namespace

void FULLEFF(I64 partCode, Real material, Real typeCode, Real& flag) {
  (void)material;
  const EngineState& st = engine();
  flag = 0.0f;
  const I64 config = wholePart(st.jobctl(Jobctl::kConfigCode));
  const I64 designCode = wholePart(st.jobctl(Jobctl::kDesignCode));
  const I64 type = wholePart(typeCode);
  if (config == 17 || designCode > 1 || type == 3 || type == 4 || partCode == 4) return;
  if (partCode == 1 && (config == 4 || config == 8)) return;
  if (partCode == 1) flag = 1.0f;
}

void RADFLAG(I64 component, Real& flag) {
  flag = componentFlag(component);
  if (component == Component::kShell) engine().jobctl(Jobctl::kShellRadiographyFlag) = flag;
}

}  // namespace durno
