// K_NOZORI: the input consistency checks of an exchanger job. Every comparison is strict but the
// TEMA class test (at most 3) and the equalities; a value that is not a number fails every test
// but two: it counts as an existing nozzle material, and as a bolt-assembly switch that is not 1.
#include "nozzles/nozzle_input_checks.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "expjoints/expansion_joints.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "report/message_catalogue.hpp"
#include "report/results_file.hpp"

namespace durno {

namespace {

constexpr I64 kCylinders = 4;
constexpr Real kHighestTemaClass = 3.0f;
constexpr Real kFloatingHeadRearEnd = 5.0f;  // rear-end type of the diameter checks
constexpr I64 kFirstShellSideLocation = 3;
constexpr I64 kLastShellSideLocation = 7;
constexpr Real kThreePartShell = 1.0f;
constexpr Real kKettleShellType = 60.0f;
constexpr I64 kJunctionComponents[] = {Component::kConeLargeEndJunction, Component::kConeSmallEndJunction};
constexpr Real kNozzleConfiguration = 8.0f;
constexpr Real kSwitchOn = 2.0f;
constexpr Real kSwitchOff = 1.0f;
constexpr Real kBellowsTypes[] = {93.0f, 193.0f, 96.0f, 97.0f};
constexpr I64 kSkipBellowsChecks = 3;
constexpr std::string_view kShellSideName = "NozOrientationSS";
constexpr std::string_view kTubeSideName = "NozOrientationTS";

// What the routine keeps from one call to the next: the two lists and their fill counts. Both
// lists start cleared on every call, so a list never carries a code of an earlier call beyond
// its own count.
struct NozzleOrientationLists {
  static constexpr std::size_t kEntries = 3;
  std::array<I64, kEntries> shellSide{};
  std::array<I64, kEntries> tubeSide{};
  I64 shellSideCount = 0;  // nozzles counted, the fourth and later not stored
  I64 tubeSideCount = 0;
};

constexpr Message kBelowTemaMinimum[kCylinders] = {msg::kShellBelowTemaMinimum, msg::kChannelBelowTemaMinimum,
                                                   msg::kCylinder3BelowTemaMinimum, msg::kCylinder4BelowTemaMinimum};

Real zt(I64 component, I64 column) { return engine().cmptab(component, column); }

void raiseFor(I64 component, const Message& m) {
  engine().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(component);
  MSGREG(m, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

// The orientation code of a nozzle angle in degrees, truncated to whole degrees.
I64 orientationCode(Real angle) {
  if (std::isnan(angle)) return 0;
  switch (wholePart(angle)) {
    case 0: return 1;
    case 90: return 2;
    case 180: return 3;
    case 270: return 4;
    default: return 0;
  }
}

// The entered thickness of cylinder n. In a nozzle job cylinder 1 is the shell carrying the
// opening, whose entered thickness is the job's own thickness item when the cylinder item is
// not given.
Real enteredThickness(I64 n) {
  const EngineState& st = engine();
  const Real entered =
      st.inpval(Inpval::kCylinder1EnteredThickness + static_cast<std::size_t>(n - 1) * Inpval::kCylinderThicknessStride);
  if (n == 1 && !(entered > 0.0f) && st.jobctl(Jobctl::kConfigCode) == kNozzleConfiguration)
    return st.inpval(Inpval::kThickness);
  return entered;
}

void cylinderThicknesses() {
  EngineState& st = engine();
  if (!(st.inpval(Inpval::kTemaClass) <= kHighestTemaClass)) return;
  for (I64 n = 1; n <= kCylinders; ++n) {
    if (!(zt(n, Cmptab::kMaterial) > 0.0f)) continue;
    const Real entered = enteredThickness(n);
    if (entered > 0.0f && entered + zt(n, Cmptab::kCladThickness) < zt(n, Cmptab::kTemaMinimumThickness))
      raiseFor(n, kBelowTemaMinimum[n - 1]);
  }
}

void floatingHeadDiameters() {
  EngineState& st = engine();
  if (!(st.inpval(Inpval::kRearEndType) == kFloatingHeadRearEnd)) return;
  if (zt(Component::kFloatingHeadFlange, Cmptab::kMaterial) > 0.0f &&
      zt(Component::kBackingRing, Cmptab::kMaterial) > 0.0f &&
      std::fabs(zt(Component::kFloatingHeadFlange, Cmptab::kOutsideDiameter) -
                zt(Component::kBackingRing, Cmptab::kOutsideDiameter)) > st.jobctl(Jobctl::kDimensionIncrement))
    raiseFor(Component::kBackingRing, msg::kFloatingHeadDiametersDiffer);
  if (zt(Component::kFloatingTubesheet, Cmptab::kMaterial) > 0.0f &&
      zt(Component::kFloatingTubesheet, Cmptab::kOutsideDiameter) > zt(Component::kShell, Cmptab::kInsideDiameter))
    raiseFor(Component::kFloatingTubesheet, msg::kComponent12AboveShellBore);
}

void orientationLists() {
  EngineState& st = engine();
  NozzleOrientationLists& lists = st.kept<NozzleOrientationLists>();
  lists = NozzleOrientationLists{};
  for (I64 c = Component::kFirstNozzle; c <= Component::kLastNozzle; ++c) {
    const Real material = zt(c, Cmptab::kMaterial);
    if (!(material > 0.0f || std::isnan(material))) continue;
    const I64 code = orientationCode(zt(c, Cmptab::kNozzleOrientation));
    if (zt(c, Cmptab::kNozzleLocation) <= 0.0f) st.cmptab(c, Cmptab::kNozzleLocation) = 0.0f;
    const I64 location = wholePart(zt(c, Cmptab::kNozzleLocation));
    const bool shellSide = location >= kFirstShellSideLocation && location <= kLastShellSideLocation;
    auto& list = shellSide ? lists.shellSide : lists.tubeSide;
    I64& count = shellSide ? lists.shellSideCount : lists.tubeSideCount;
    ++count;
    if (count <= static_cast<I64>(NozzleOrientationLists::kEntries)) list[static_cast<std::size_t>(count - 1)] = code;
  }
  constexpr I64 kWritten = NozzleOrientationLists::kEntries;
  WriteNamedIntegerList(kShellSideName, static_cast<I64>(kShellSideName.size()), lists.shellSide, kWritten);
  WriteNamedIntegerList(kTubeSideName, static_cast<I64>(kTubeSideName.size()), lists.tubeSide, kWritten);
}

void threePartShellNote() {
  if (!(zt(Component::kJobLayoutCell, Cmptab::kThreePartShellMark) == kThreePartShell &&
        zt(Component::kShell, Cmptab::kPartType) == kKettleShellType))
    return;
  for (const I64 c : kJunctionComponents)
    if (zt(c, Cmptab::kJunctionCheckDimension) > 0.0f) raiseFor(c, msg::kThreePartShellJunction);
}

void boltAssemblyChecks() {
  EngineState& st = engine();
  const Real sw = st.inpval(Inpval::kBoltAssemblySwitch);
  const bool on = sw == kSwitchOn || (st.inpval(Inpval::kBoltAssemblyOption) == kSwitchOn && !(sw == kSwitchOff));
  if (!on) return;
  const BoltTorqueRecord& bt = bolttorq();
  for (I64 n = BoltTorqueRecord::kFirstJoint; n <= BoltTorqueRecord::kLastJoint; ++n) {
    const auto s = static_cast<std::size_t>(n - BoltTorqueRecord::kFirstJoint + 1);
    if (!(bt(Bolttorq::kBoltRootArea, s) > 0.0f)) continue;
    if (bt(Bolttorq::kSeatingFlag, s) == Bolttorq::kFail) raiseFor(n, msg::kBoltAssemblySeatingFails);
    if (bt(Bolttorq::kOperatingFlag, s) == Bolttorq::kFail) raiseFor(n, msg::kBoltAssemblyOperatingFails);
    if (bt(Bolttorq::kGasketCrushFlag, s) == Bolttorq::kFail) raiseFor(n, msg::kBoltAssemblyGasketCrushFails);
    if (bt(Bolttorq::kRotationFlag, s) == Bolttorq::kFail) raiseFor(n, msg::kBoltAssemblyFlangeFails);
  }
}

void bellowsChecks() {
  const Real type = zt(Component::kExpansionJoint, Cmptab::kBellowsPartType);
  bool bellows = false;
  for (const Real t : kBellowsTypes) bellows = bellows || type == t;
  const Real option = zt(Component::kJobCodes, Cmptab::kBellowsCheckOption);
  if (!bellows || std::isnan(option) || wholePart(option) == kSkipBellowsChecks) return;
  // The checks run under the expansion joint, and the routine leaves that component current.
  engine().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kExpansionJoint);
  K_BELCHK();
}

}  // namespace

void K_NOZORI() {
  cylinderThicknesses();
  floatingHeadDiameters();
  orientationLists();
  threePartShellNote();
  boltAssemblyChecks();
  bellowsChecks();
}

}  // namespace durno
