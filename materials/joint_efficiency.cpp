#include "materials/joint_efficiency.hpp"

#include <array>
#include <cmath>
#include <initializer_list>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/units.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

void raise(const Message& message) { MSGREG(message, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f); }

I64 partType(I64 c) { return wholePart(engine().cmptab.get(c, Cmptab::kPartType)); }
bool hasMaterial(I64 c) { return engine().cmptab.get(c, Cmptab::kMaterial) > 0.0f; }

// The two sides of the exchanger.
bool onShellSide(I64 c) {
  return oneOf(c, {Component::kShell, Component::kRearShell, Component::kShellCover, Component::kCone,
                   Component::kLargeShell});
}
bool onTubeSide(I64 c) {
  return oneOf(c, {Component::kChannel, Component::kRearChannel, Component::kFrontHead, Component::kRearHead});
}

// The element of the side's raised radiography code in CMPTAB: 124 (shell side) or 125 (tube
// side); 0 for a component on neither side.
I64 sideRadiographyElement(I64 c) {
  if (onShellSide(c)) return Component::kShellSide;
  if (onTubeSide(c)) return Component::kTubeSide;
  return 0;
}

// The radiography designation the job gives the component's side: the side's input item when
// above 0, else the standard default (labels word 152) when 1 or more, else 0. Under layout
// code 5 the tube side takes the shell side's. A component on neither side has none.
I64 sideDesignation(I64 c, I64 layout) {
  const EngineState& st = engine();
  bool shell = onShellSide(c);
  if (!shell && !onTubeSide(c)) return 0;
  if (layout == 5) shell = true;
  const Real item =
      st.inpval(shell ? Inpval::kRadiographyDesignationShellSide : Inpval::kRadiographyDesignationTubeSide);
  if (item > 0.0f) return wholePart(item);
  if (st.jobctl(Jobctl::kDefaultRadiographyDesignation) >= 1.0f)
    return wholePart(st.jobctl(Jobctl::kDefaultRadiographyDesignation));
  return 0;
}

// Thicknesses above which full radiography is mandatory unless E is already 1 (UW-11(a),
// UCS-57, UHA-33, UNF-57 and the like): by P-number, or by the full P-number code (100 x P-No.
// + letter index), with the groups they cover.
struct ThicknessLimit {
  bool byFullCode;
  I64 code;
  std::array<I64, 3> groups;  // 0 = no further group
  Real us;                    // in
  Real si;                    // mm
};
constexpr std::array<ThicknessLimit, 9> kThicknessLimits = {{
    {false, 1, {1, 2, 3}, 1.25f, 32.0f},
    {false, 3, {1, 2, 3}, 0.75f, 19.0f},
    {false, 4, {1, 2, 0}, 0.625f, 16.0f},
    {true, 901, {1, 0, 0}, 0.625f, 16.0f},
    {true, 902, {1, 0, 0}, 0.625f, 16.0f},
    {true, 1001, {1, 0, 0}, 0.75f, 19.0f},
    {true, 1002, {2, 0, 0}, 0.625f, 16.0f},
    {true, 1003, {1, 0, 0}, 0.625f, 16.0f},
    {true, 1006, {6, 0, 0}, 0.75f, 19.0f},
}};

}  // namespace

void JNTELIM(I64 standardGroup, I64 productClass, I64& result) {
  const EngineState& st = engine();
  result = 0;
  // Standard data lengths in the job's length unit.
  const double f = st.jobctl(Jobctl::kStandardLengthFactor);
  double along = 0.0;   // largest plate size along the part
  double around = 0.0;  // largest plate size around it
  if (standardGroup >= 1 && standardGroup <= 10) {
    along = st.jointEffLimits(static_cast<std::size_t>(standardGroup)) * f;
    around = st.jointEffLimits(static_cast<std::size_t>(10 + standardGroup)) * f;
  }
  const double seamlessLength = st.jobctl(Jobctl::kLongestSeamlessLength) * f;

  // The shell length.
  double length = 0.0;
  if (st.inpval(Inpval::kShellLength) > 0.0f) length = st.inpval(Inpval::kShellLength);
  else if (st.cmptab.get(Component::kShell, Cmptab::kShellLength) != 0.0f)
    length = st.cmptab.get(Component::kShell, Cmptab::kShellLength);
  else length = 0.95 * st.cmptab.get(Component::kTubes, Cmptab::kTubeLength);

  if (productClass == 1 || productClass == 25) {
    if (length > seamlessLength) result = 1;
  } else if (productClass == 51) {
    // Mean circumference of the shell; pieces = trunc(size / plate size + 0.99), a seam when
    // more than one. A plate size of 0 sets no limit.
    const double od = st.cmptab.get(Component::kShell, Cmptab::kOutsideDiameter);
    const double t = st.cmptab.get(Component::kShell, Cmptab::kThickness);
    const double id = st.cmptab.get(Component::kShell, Cmptab::kInsideDiameter);
    double circumference = units::kPiFourDigits * (od - t);
    if (!(circumference > 0.0)) circumference = units::kPiFourDigits * (id + t);
    const bool piecesAround = around > 0.0 && circumference / around + 0.99 >= 2.0;
    const bool piecesAlong = along > 0.0 && length / along + 0.99 >= 2.0;
    if (piecesAround || piecesAlong) result = 1;
  }
  if (result == 1 && wholePart(st.jobctl(Jobctl::kComponentNumber)) == Component::kShell) raise(msg::kShellNeedsSeam);
}

namespace {

// The values of one JNTE call that its phases share: the part, the efficiencies and
// radiography being worked out, the job's options and the material's classification.
struct JointCall {
  JointCall(EngineState& state, I64 component, Real& efficiency, Real& secondEfficiency, Real& radiography,
            I64& fullRadiographyFlag)
      : st(state), c(component), E(efficiency), E2(secondEfficiency), rt(radiography),
        fullRadiography(fullRadiographyFlag) {}

  EngineState& st;
  I64 c;
  Real& E;
  Real& E2;
  Real& rt;
  I64& fullRadiography;

  I64 jointCode = 0;
  Real fullEfficiency = 0.0f;
  bool fullFlag = false;
  bool nozzle = false;
  Real shellOption = 0.0f;  // the shell radiography option
  bool special = false;     // the special shell of the limit action and the expansion-joint kind
  I64 layout = 0;
  I64 ruleSet = 0;
  I64 designation = 0;

  // The material: product class, standard group, P-number and group.
  I64 productClass = 0;
  I64 standardGroup = 0;
  I64 pNumber = 0;
  I64 pCode = 0;
  I64 pGroup = 0;
  bool pipeHead = false;

  bool rtIs(I64 v) const { return wholePart(rt) == v; }
  bool rtAtLeast(I64 v) const { return wholePart(rt) >= v; }
  I64 seamNeeded() const {
    I64 r = 0;
    JNTELIM(standardGroup, productClass, r);
    return r;
  }
};

// The material's product class (a head from pipe counts as a seamless product), its standard
// group, P-number, full P-number code and group.
void classifyMaterial(JointCall& j, I64 material) {
  EngineState& st = j.st;
  const I64 c = j.c;
  Real temperature = 0.0f;
  PROP(PropertyCode::kHeader, static_cast<Real>(material), temperature, 0.0f, 0.0f);
  const auto& w = st.matprop.value;
  j.productClass = wholePart(w(Matprop::kProductClass));
  if (c >= Component::kFrontHead && c <= Component::kShellCover &&
      st.cmptab.get(c + 43, Cmptab::kMadeFromPipe) == 1.0f) {
    j.productClass = 1;  // a head made from pipe
    j.pipeHead = true;
  }
  if (j.ruleSet == 4 && c != Component::kTubes) {
    if (j.productClass == 2) j.productClass = 1;
    else if (j.productClass == 26) j.productClass = 25;
  }
  const double w16 = w(Matprop::kPNumber);
  if (st.cmptab.get(Component::kMaterialLibraryCell, Cmptab::kMaterialLibrary) > 0.0f && w16 > 10000.0) {
    j.pNumber = wholePart(static_cast<Real>(w16 / 10000.0));
    j.pCode = wholePart(static_cast<Real>(w16 / 100.0));
  } else {
    j.pNumber = wholePart(static_cast<Real>(w16 / 100.0));
    j.pCode = wholePart(static_cast<Real>(w16));
  }
  j.pGroup = wholePart(w(Matprop::kPGroup));
  j.standardGroup = wholePart(w(Matprop::kMaterialGroup));
  j.E2 = 0.0f;
}

// The rule the efficiency follows.
enum class JointBasis { ByJointCode, Welded, Seamless };

// E by the joint code; a part without material, or a cylinder (code 0) that is not a seamless
// product, goes to the welded-joint rule, a seamless cylinder to the seamless rule.
JointBasis efficiencyByJointCode(JointCall& j, I64 material) {
  if (material <= 0) return JointBasis::Welded;
  Real& E = j.E;
  if (j.jointCode == 7) {
    E = 0.70f;
    if (j.rtIs(2)) E = 0.85f;
    if (j.rtAtLeast(3)) E = 1.0f;
    if (j.fullFlag) E = 1.0f;
  } else if (j.jointCode == 6) {
    E = 0.70f;
    if (j.rtIs(2)) E = 0.85f;
    if (j.rtAtLeast(3)) E = 1.0f;
    if (j.productClass <= 25) {
      E = 0.85f;
      if (j.rtAtLeast(2)) E = 1.0f;
      if (j.fullFlag) E = 1.0f;
    }
  } else if (j.jointCode == 0) {
    if (j.productClass == 1 || j.productClass == 25) return JointBasis::Seamless;
    return JointBasis::Welded;
  } else {
    E = 0.85f;
    if (j.rtIs(3)) E = 1.0f;
  }
  return JointBasis::ByJointCode;
}

// Welded joint by the radiography (UW-12): 0.70 none, 0.85 spot, 1.0 full. A clad part is spot
// radiographed at least.
void weldedJointEfficiency(JointCall& j) {
  EngineState& st = j.st;
  const I64 c = j.c;
  Real& E = j.E;
  E = 0.70f;
  if (j.rtIs(2)) E = 0.85f;
  if (j.rtAtLeast(3)) E = 1.0f;
  j.E2 = E;
  const I64 cladSpec = wholePart(st.cmptab.get(Component::kCladSpecificationCell, Cmptab::kCladSpecification));
  if (st.cmptab.get(c, Cmptab::kCladMaterial) > 0.0f && cladSpec >= 1 && cladSpec <= 3 &&
      wholePart(st.cmptab.get(Component::kCladCreditCell, Cmptab::kCladCredit)) != 2 && E < 0.85f) {
    E = 0.85f;
    j.rt = 2.0f;
    if (const I64 element = sideRadiographyElement(c)) st.cmptab(element, Cmptab::kSideRadiographyCode) = 2.0f;
    raise(msg::kCladRadiographySpot);
  }
}

// A seamless pipe or tube product: E and E2 by the radiography, the part and the parts joined
// to it.
void seamlessProductEfficiency(JointCall& j) {
  EngineState& st = j.st;
  const I64 c = j.c;
  Real& E = j.E;
  Real& E2 = j.E2;
  const I64 designation = j.designation;
  E = 0.85f;
  if (c == Component::kShell && (st.inpval(Inpval::kRearEndType) == 7.0f || j.layout == 5)) {
    if (j.rtIs(1)) {
      E = 0.85f;
      E2 = 0.70f;
      if (partType(Component::kShellCover) == 4 && j.seamNeeded() == 0) E = E2 = 1.0f;
    } else if (j.rtIs(2)) {
      E = designation == 2 ? 0.85f : 1.0f;
      E2 = 0.85f;
      if (partType(Component::kShellCover) == 4) E = E2 = 1.0f;
    } else if (j.rtIs(3)) {
      E = E2 = 1.0f;
    }
    return;
  }
  const bool channel = c == Component::kChannel || c == Component::kRearChannel;
  if (j.rtAtLeast(2)) {
    E = 1.0f;
    if (c == Component::kShell && (j.shellOption == 2.0f || j.special)) {
      if (designation == 2) E = 0.85f;
      E2 = j.rtIs(3) ? 1.0f : 0.85f;
    } else if (channel && j.rtIs(2)) {
      // Cylinder c with its parts c + 15, c + 17 and its head c + 3.
      if ((hasMaterial(c) && (partType(c + 15) == 41 || partType(c + 17) == 41)) ||
          (hasMaterial(c) && hasMaterial(c + 3)))
        E2 = 0.85f;
      if (partType(c + 3) == 4) E = E2 = 1.0f;
    } else if (c == Component::kRearShell && j.rtIs(2)) {
      if (hasMaterial(Component::kRearShell) && hasMaterial(Component::kShellCover)) E2 = 0.85f;
    }
    if (j.pipeHead) E2 = 0.85f;
  } else if (j.rtIs(1)) {
    if (channel) {
      if (hasMaterial(c) && (partType(c + 15) == 41 || partType(c + 17) == 41 || partType(c) == 21)) E2 = 0.70f;
      if (partType(c + 3) == 4) E = E2 = 1.0f;
    } else if (c == Component::kRearShell) {
      if (hasMaterial(Component::kRearShell) && hasMaterial(Component::kShellCover)) E2 = 0.70f;
    }
    if (j.pipeHead) E2 = 0.70f;
  }
  if (j.fullFlag && j.seamNeeded() == 0) E = 1.0f;
  else if ((j.productClass == 1 || j.productClass == 25) && j.rtIs(1)) E = 0.85f;
}

// The side's radiography designation: 1 gives E = 1.0, E2 = 0.85; 2 gives 0.85 for both.
void applySideDesignation(JointCall& j) {
  const I64 designation = j.designation;
  if (!(designation > 0)) return;
  Real& E = j.E;
  if (designation == 1) {
    E = 1.0f;
    j.E2 = 0.85f;
  } else if (designation == 2) {
    E = 0.85f;
    j.E2 = 0.85f;
    if (j.productClass == 1 && j.c == Component::kShell) {
      if (j.shellOption == 2.0f || j.special) E = 0.85f;
      if (j.shellOption <= 1.0f && j.layout == 1) E = 1.0f;
    }
  }
  if (oneOf(j.jointCode, {2, 3, 5}) && j.fullEfficiency == 0.0f) E = designation == 2 ? 0.85f : 1.0f;
}

// The shell options of layout 1: E2 by the radiography, or the reduced efficiencies of
// option 3.
void applyLayout1ShellOptions(JointCall& j) {
  if (!(j.layout == 1 && j.c == Component::kShell)) return;
  Real& E = j.E;
  Real& E2 = j.E2;
  if (j.shellOption <= 2.0f || j.special) {
    if (j.rtIs(1)) E2 = 0.70f;
    else if (j.rtIs(2)) E2 = 0.85f;
    else if (j.rtIs(3)) E2 = 1.0f;
    if (j.shellOption <= 1.0f && !j.special && j.seamNeeded() == 0) E2 = 1.0f;
  } else if (j.shellOption == 3.0f) {
    if (j.rtIs(1)) {
      E = E2 = 0.65f;
    } else if (j.rtIs(2)) {
      E = E2 = 0.80f;
      if (j.designation == 1) E = 0.90f;
    } else if (j.rtIs(3)) {
      E = E2 = 0.90f;
    }
  }
}

// Mandatory full radiography by thickness and material (UW-11(a), UCS-57 and the like); a flat
// head or cover has no joint efficiency of its own. A forged nozzle neck is exempt.
void applyMandatoryFullRadiography(JointCall& j, Real thickness) {
  EngineState& st = j.st;
  const I64 c = j.c;
  Real& E = j.E;
  bool exemptNozzle = false;
  if (j.ruleSet <= 1) {
    if (j.nozzle && j.productClass == 101 && j.rtIs(1) && j.fullFlag) {
      E = 1.0f;  // a forged nozzle neck
      exemptNozzle = true;
    } else {
      auto force = [&j]() {
        j.E = 1.0f;
        j.rt = 3.0f;
        j.E2 = 1.0f;
        j.fullRadiography = 1;
      };
      const I64 pNumber = j.pNumber;
      const I64 pGroup = j.pGroup;
      const bool si = st.cmptab.get(Component::kShellSide, Cmptab::kUnitSystem) > 1.0f;
      if (thickness > (si ? 38.0f : 1.5f) && E <= 1.0f) force();
      if (pNumber == 5 && (pGroup == 1 || pGroup == 2) && E < 1.0f) force();
      for (const ThicknessLimit& lim : kThicknessLimits) {
        const I64 code = lim.byFullCode ? j.pCode : pNumber;
        const bool inGroup = pGroup > 0 && (pGroup == lim.groups[0] || pGroup == lim.groups[1] ||
                                            pGroup == lim.groups[2]);
        if (code == lim.code && inGroup && thickness > (si ? lim.si : lim.us) && E < 1.0f) force();
      }
      if ((j.standardGroup == 5 || j.standardGroup == 8) && partType(c) != 4 && E < 1.0f) force();
    }
  }
  if (!exemptNozzle) {
    if (j.designation > 0 && c < 8 && j.fullRadiography == 1)
      st.cmptab(c + 39, Cmptab::kRadiographyDesignation) = 3.0f;
    if (partType(c) == 4) {
      E = 1.0f;  // a flat head or cover has no joint efficiency of its own
      j.fullRadiography = 0;
    }
  }
}

// An entered efficiency replaces the rules' one; an entered E2 of the cylinders replaces the
// second one; the side's radiography code is raised to full where full radiography became
// mandatory.
void applyEnteredEfficiency(JointCall& j, Real entered) {
  EngineState& st = j.st;
  const I64 c = j.c;
  Real& E = j.E;
  Real& E2 = j.E2;
  if (entered > 0.0f) {
    if (j.fullRadiography == 1 && !j.nozzle) {
      if (entered < E) raise(msg::kEnteredEfficiencyBelowFull);
      raise(msg::kEnteredEfficiencyReplacesFull);
    }
    E = entered;
    if (st.jobctl(Jobctl::kRunPhase) == 2.0f) E2 = entered;
  }
  if (oneOf(c, {Component::kShell, Component::kChannel, Component::kRearChannel, Component::kRearShell,
                Component::kLargeShell}) &&
      st.cmptab.get(c, Cmptab::kSecondJointEfficiency) > 0.0f)
    E2 = st.cmptab.get(c, Cmptab::kSecondJointEfficiency);
  if (!(E2 > 0.0f)) E2 = E;

  if (j.fullRadiography == 1) {
    if (c == Component::kShell) st.cmptab(Component::kShellSide, Cmptab::kSideRadiographyCode) = 3.0f;
    if (c == Component::kChannel) st.cmptab(Component::kTubeSide, Cmptab::kSideRadiographyCode) = 3.0f;
  }
}

}  // namespace

void JNTE(I64 material, Real& efficiency, Real& radiography, I64 jointCode, Real unused, Real fullEfficiency,
          Real entered, I64 component, Real thickness, Real& secondEfficiency, I64& fullRadiography) {
  (void)unused;
  EngineState& st = engine();
  JointCall j(st, component, efficiency, secondEfficiency, radiography, fullRadiography);
  const I64 c = component;
  j.jointCode = jointCode;
  j.fullEfficiency = fullEfficiency;
  j.fullFlag = fullEfficiency == 1.0f;
  j.nozzle = c >= 61 && c <= 70;

  // Shell options: the shell radiography option and the special shell of the limit action and
  // the expansion-joint kind.
  j.shellOption = st.inpval(Inpval::kShellRadiographyOption);
  j.special = c == Component::kShell && st.inpval(Inpval::kLimitAction) == 2.0f &&
              st.inpval(Inpval::kExpansionJointKind) == 1.0f;
  j.layout = wholePart(st.cmptab.get(Component::kTubeSide, Cmptab::kLayoutCode));
  j.ruleSet = wholePart(st.cmptab.get(Component::kJobCodes, Cmptab::kRuleSetOption));

  j.designation = sideDesignation(c, j.layout);
  if (j.designation > 0 && c < 8) st.cmptab(c + 39, Cmptab::kRadiographyDesignation) = static_cast<Real>(j.designation);

  RoutineTag tag("JNTE");

  if (material > 0) classifyMaterial(j, material);

  const JointBasis basis = efficiencyByJointCode(j, material);
  if (basis == JointBasis::Welded) weldedJointEfficiency(j);
  if (basis == JointBasis::Seamless) seamlessProductEfficiency(j);

  applySideDesignation(j);
  applyLayout1ShellOptions(j);
  applyMandatoryFullRadiography(j, thickness);
  applyEnteredEfficiency(j, entered);
}

}  // namespace durno
