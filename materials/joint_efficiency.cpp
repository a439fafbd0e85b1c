#include "materials/joint_efficiency.hpp"

#include <array>
#include <cmath>
#include <initializer_list>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "materials/prop.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

void raise(const Message& message) { MSGREG(message, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f); }

I64 partType(I64 c) { return wholePart(engine().cmptab.get(c, Cmptab::kPartType)); }
bool hasMaterial(I64 c) { return engine().cmptab.get(c, Cmptab::kMaterial) > 0.0f; }

// The two sides of the exchanger.
bool onShellSide(I64 c) { return oneOf(c, {1, 4, 7, 126, 127}); }
bool onTubeSide(I64 c) { return oneOf(c, {2, 3, 5, 6}); }

// The element of the side's raised radiography code in CMPTAB: 124 (shell side) or 125 (tube
// side); 0 for a component on neither side.
I64 sideRadiographyElement(I64 c) {
  if (onShellSide(c)) return 124;
  if (onTubeSide(c)) return 125;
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
  else if (st.cmptab.get(1, Cmptab::kShellLength) != 0.0f) length = st.cmptab.get(1, Cmptab::kShellLength);
  else length = 0.95 * st.cmptab.get(38, Cmptab::kTubeLength);

  if (productClass == 1 || productClass == 25) {
    if (length > seamlessLength) result = 1;
  } else if (productClass == 51) {
    // Mean circumference of the shell; pieces = trunc(size / plate size + 0.99), a seam when
    // more than one. A plate size of 0 sets no limit.
    const double od = st.cmptab.get(1, Cmptab::kOutsideDiameter);
    const double t = st.cmptab.get(1, Cmptab::kThickness);
    const double id = st.cmptab.get(1, Cmptab::kInsideDiameter);
    double circumference = 3.1416 * (od - t);
    if (!(circumference > 0.0)) circumference = 3.1416 * (id + t);
    const bool piecesAround = around > 0.0 && circumference / around + 0.99 >= 2.0;
    const bool piecesAlong = along > 0.0 && length / along + 0.99 >= 2.0;
    if (piecesAround || piecesAlong) result = 1;
  }
  if (result == 1 && wholePart(st.jobctl(Jobctl::kComponentNumber)) == 1) raise(msg::kShellNeedsSeam);
}

void JNTE(I64 material, Real& efficiency, Real& radiography, I64 jointCode, Real unused, Real fullEfficiency,
          Real entered, I64 component, Real thickness, Real& secondEfficiency, I64& fullRadiography) {
  (void)unused;
  EngineState& st = engine();
  const I64 c = component;
  Real& E = efficiency;
  Real& E2 = secondEfficiency;
  Real& rt = radiography;
  auto rtIs = [&rt](I64 v) { return wholePart(rt) == v; };
  auto rtAtLeast = [&rt](I64 v) { return wholePart(rt) >= v; };
  const bool fullFlag = fullEfficiency == 1.0f;
  const bool nozzle = c >= 61 && c <= 70;

  // Shell options: the shell radiography option and the special shell of the limit action and
  // the expansion-joint kind.
  const Real shellOption = st.inpval(Inpval::kShellRadiographyOption);
  const bool special =
      c == 1 && st.inpval(Inpval::kLimitAction) == 2.0f && st.inpval(Inpval::kExpansionJointKind) == 1.0f;
  const I64 layout = wholePart(st.cmptab.get(125, Cmptab::kLayoutCode));
  const I64 ruleSet = wholePart(st.cmptab.get(123, Cmptab::kRuleSetOption));

  const I64 designation = sideDesignation(c, layout);
  if (designation > 0 && c < 8) st.cmptab(c + 39, Cmptab::kRadiographyDesignation) = static_cast<Real>(designation);

  RoutineTag tag("JNTE");

  // The material: product class, standard group, P-number and group.
  I64 productClass = 0;
  I64 standardGroup = 0;
  I64 pNumber = 0;
  I64 pCode = 0;
  I64 pGroup = 0;
  bool pipeHead = false;
  if (material > 0) {
    Real temperature = 0.0f;
    PROP(PropertyCode::kHeader, static_cast<Real>(material), temperature, 0.0f, 0.0f);
    const auto& w = st.matprop.value;
    productClass = wholePart(w(4));
    if (c >= 5 && c <= 7 && st.cmptab.get(c + 43, Cmptab::kMadeFromPipe) == 1.0f) {
      productClass = 1;  // a head made from pipe
      pipeHead = true;
    }
    if (ruleSet == 4 && c != 38) {
      if (productClass == 2) productClass = 1;
      else if (productClass == 26) productClass = 25;
    }
    const double w16 = w(16);
    if (st.cmptab.get(8, Cmptab::kMaterialLibrary) > 0.0f && w16 > 10000.0) {
      pNumber = wholePart(static_cast<Real>(w16 / 10000.0));
      pCode = wholePart(static_cast<Real>(w16 / 100.0));
    } else {
      pNumber = wholePart(static_cast<Real>(w16 / 100.0));
      pCode = wholePart(static_cast<Real>(w16));
    }
    pGroup = wholePart(w(17));
    standardGroup = wholePart(w(5));
    E2 = 0.0f;
  }
  auto seamNeeded = [&]() {
    I64 r = 0;
    JNTELIM(standardGroup, productClass, r);
    return r;
  };

  // By joint code.
  bool defaultRule = material <= 0;
  bool seamless = false;
  if (!defaultRule) {
    if (jointCode == 7) {
      E = 0.70f;
      if (rtIs(2)) E = 0.85f;
      if (rtAtLeast(3)) E = 1.0f;
      if (fullFlag) E = 1.0f;
    } else if (jointCode == 6) {
      E = 0.70f;
      if (rtIs(2)) E = 0.85f;
      if (rtAtLeast(3)) E = 1.0f;
      if (productClass <= 25) {
        E = 0.85f;
        if (rtAtLeast(2)) E = 1.0f;
        if (fullFlag) E = 1.0f;
      }
    } else if (jointCode == 0) {
      if (productClass == 1 || productClass == 25) seamless = true;
      else defaultRule = true;
    } else {
      E = 0.85f;
      if (rtIs(3)) E = 1.0f;
    }
  }

  if (defaultRule) {
    // Welded joint by the radiography (UW-12): 0.70 none, 0.85 spot, 1.0 full.
    E = 0.70f;
    if (rtIs(2)) E = 0.85f;
    if (rtAtLeast(3)) E = 1.0f;
    E2 = E;
    // A clad part is spot radiographed at least.
    const I64 cladSpec = wholePart(st.cmptab.get(9, Cmptab::kCladSpecification));
    if (st.cmptab.get(c, Cmptab::kCladMaterial) > 0.0f && cladSpec >= 1 && cladSpec <= 3 &&
        wholePart(st.cmptab.get(8, Cmptab::kCladCredit)) != 2 && E < 0.85f) {
      E = 0.85f;
      rt = 2.0f;
      if (const I64 element = sideRadiographyElement(c)) st.cmptab(element, Cmptab::kSideRadiographyCode) = 2.0f;
      raise(msg::kCladRadiographySpot);
    }
  }

  if (seamless) {
    // Seamless pipe or tube product.
    E = 0.85f;
    if (c == 1 && (st.inpval(Inpval::kRearEndType) == 7.0f || layout == 5)) {
      if (rtIs(1)) {
        E = 0.85f;
        E2 = 0.70f;
        if (partType(7) == 4 && seamNeeded() == 0) E = E2 = 1.0f;
      } else if (rtIs(2)) {
        E = designation == 2 ? 0.85f : 1.0f;
        E2 = 0.85f;
        if (partType(7) == 4) E = E2 = 1.0f;
      } else if (rtIs(3)) {
        E = E2 = 1.0f;
      }
    } else {
      if (rtAtLeast(2)) {
        E = 1.0f;
        if (c == 1 && (shellOption == 2.0f || special)) {
          if (designation == 2) E = 0.85f;
          E2 = rtIs(3) ? 1.0f : 0.85f;
        } else if ((c == 2 || c == 3) && rtIs(2)) {
          // Cylinder c with its parts c + 15, c + 17 and its head c + 3.
          if ((hasMaterial(c) && (partType(c + 15) == 41 || partType(c + 17) == 41)) ||
              (hasMaterial(c) && hasMaterial(c + 3)))
            E2 = 0.85f;
          if (partType(c + 3) == 4) E = E2 = 1.0f;
        } else if (c == 4 && rtIs(2)) {
          if (hasMaterial(4) && hasMaterial(7)) E2 = 0.85f;
        }
        if (pipeHead) E2 = 0.85f;
      } else if (rtIs(1)) {
        if (c == 2 || c == 3) {
          if (hasMaterial(c) && (partType(c + 15) == 41 || partType(c + 17) == 41 || partType(c) == 21))
            E2 = 0.70f;
          if (partType(c + 3) == 4) E = E2 = 1.0f;
        } else if (c == 4) {
          if (hasMaterial(4) && hasMaterial(7)) E2 = 0.70f;
        }
        if (pipeHead) E2 = 0.70f;
      }
      if (fullFlag && seamNeeded() == 0) E = 1.0f;
      else if ((productClass == 1 || productClass == 25) && rtIs(1)) E = 0.85f;
    }
  }

  // The side's radiography designation.
  if (designation > 0) {
    if (designation == 1) {
      E = 1.0f;
      E2 = 0.85f;
    } else if (designation == 2) {
      E = 0.85f;
      E2 = 0.85f;
      if (productClass == 1 && c == 1) {
        if (shellOption == 2.0f || special) E = 0.85f;
        if (shellOption <= 1.0f && layout == 1) E = 1.0f;
      }
    }
    if (oneOf(jointCode, {2, 3, 5}) && fullEfficiency == 0.0f) E = designation == 2 ? 0.85f : 1.0f;
  }

  // Shell options of layout 1.
  if (layout == 1 && c == 1) {
    if (shellOption <= 2.0f || special) {
      if (rtIs(1)) E2 = 0.70f;
      else if (rtIs(2)) E2 = 0.85f;
      else if (rtIs(3)) E2 = 1.0f;
      if (shellOption <= 1.0f && !special && seamNeeded() == 0) E2 = 1.0f;
    } else if (shellOption == 3.0f) {
      if (rtIs(1)) {
        E = E2 = 0.65f;
      } else if (rtIs(2)) {
        E = E2 = 0.80f;
        if (designation == 1) E = 0.90f;
      } else if (rtIs(3)) {
        E = E2 = 0.90f;
      }
    }
  }

  // Mandatory full radiography.
  bool exemptNozzle = false;
  if (ruleSet <= 1) {
    if (nozzle && productClass == 101 && rtIs(1) && fullFlag) {
      E = 1.0f;  // a forged nozzle neck
      exemptNozzle = true;
    } else {
      auto force = [&]() {
        E = 1.0f;
        rt = 3.0f;
        E2 = 1.0f;
        fullRadiography = 1;
      };
      const bool si = st.cmptab.get(124, Cmptab::kUnitSystem) > 1.0f;
      if (thickness > (si ? 38.0f : 1.5f) && E <= 1.0f) force();
      if (pNumber == 5 && (pGroup == 1 || pGroup == 2) && E < 1.0f) force();
      for (const ThicknessLimit& lim : kThicknessLimits) {
        const I64 code = lim.byFullCode ? pCode : pNumber;
        const bool inGroup = pGroup > 0 && (pGroup == lim.groups[0] || pGroup == lim.groups[1] ||
                                            pGroup == lim.groups[2]);
        if (code == lim.code && inGroup && thickness > (si ? lim.si : lim.us) && E < 1.0f) force();
      }
      if ((standardGroup == 5 || standardGroup == 8) && partType(c) != 4 && E < 1.0f) force();
    }
  }
  if (!exemptNozzle) {
    if (designation > 0 && c < 8 && fullRadiography == 1) st.cmptab(c + 39, Cmptab::kRadiographyDesignation) = 3.0f;
    if (partType(c) == 4) {
      E = 1.0f;  // a flat head or cover has no joint efficiency of its own
      fullRadiography = 0;
    }
  }

  // An entered efficiency replaces the rules' one.
  if (entered > 0.0f) {
    if (fullRadiography == 1 && !nozzle) {
      if (entered < E) raise(msg::kEnteredEfficiencyBelowFull);
      raise(msg::kEnteredEfficiencyReplacesFull);
    }
    E = entered;
    if (st.jobctl(Jobctl::kRunPhase) == 2.0f) E2 = entered;
  }
  if (oneOf(c, {1, 2, 3, 4, 127}) && st.cmptab.get(c, Cmptab::kSecondJointEfficiency) > 0.0f)
    E2 = st.cmptab.get(c, Cmptab::kSecondJointEfficiency);
  if (!(E2 > 0.0f)) E2 = E;

  if (fullRadiography == 1) {
    if (c == 1) st.cmptab(124, Cmptab::kSideRadiographyCode) = 3.0f;
    if (c == 2) st.cmptab(125, Cmptab::kSideRadiographyCode) = 3.0f;
  }
}

}  // namespace durno
