// The input consistency checks of an exchanger job: the TEMA minimum of the cylinders, the
// floating-head diameters, the nozzle orientation lists, the three-part shell note, the
// bolt-assembly flags and the bellows checks, each message under its own component.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "expjoints/bellows_record.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "nozzles/nozzle_input_checks.hpp"
#include "report/messages.hpp"
#include "report/results_file.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// A comparison with this value is false, so each case that feeds it shows which way a step falls
// when a switch, angle or material is not a number.
constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();

// Fixture for one call of K_NOZORI: the constructor sets the neutral job and opens the results
// file, a test fills table cells and items through z, item and nozzle, and run returns the
// messages. The table-driven tests build a new one in each pass of the loop, so that no case sees
// the cells or flags of the one before.
struct Checks {
  Checks() {
    st.jobctl(Jobctl::kDimensionIncrement) = 0.125f;
    // The bolt and bellows tests read this cell back: it is still -1 when no step has taken up a
    // component.
    st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kNone);
    st.inpval(Inpval::kTemaClass) = 4.0f;  // no TEMA minimum unless a case asks for it
    OpenResultsFile(results().c_str());
  }
  ~Checks() { CloseResultsFile(); }
  std::string results() const { return fx.job.file("RESULTS.TXT"); }
  // The named-results lines written so far.
  std::vector<std::string> lines() {
    // Closing first puts all written lines on disk before the read. The file is then opened again
    // so that a later run can go on writing; the orientation test counts on the earlier lines
    // still being there after that.
    CloseResultsFile();
    std::vector<std::string> out = test::crLfLines(test::readFile(results()), "the named results");
    OpenResultsFile(results().c_str());
    return out;
  }
  std::vector<RaisedMessage> run() {
    // The message list keeps growing from call to call, so the length before the call marks where
    // this call's messages begin. Only the part after it is copied out.
    const std::size_t before = raisedMessages().size();
    K_NOZORI();
    return {raisedMessages().begin() + static_cast<std::ptrdiff_t>(before), raisedMessages().end()};
  }
  Real& z(I64 c, I64 col) { return st.cmptab(c, col); }
  Real& item(std::size_t k) { return st.inpval(k); }
  void nozzle(I64 c, Real location, Real angle) {
    // A material other than 0 makes the component a nozzle of the job. A test that wants another
    // material must therefore write it after this call, or the 1 replaces it.
    z(c, Cmptab::kMaterial) = 1.0f;
    z(c, Cmptab::kNozzleLocation) = location;
    z(c, Cmptab::kNozzleOrientation) = angle;
  }

  // Must stay declared above st, which is bound to the state this fixture owns; members are
  // initialised in order of declaration.
  test::ReportFixture fx;
  EngineState& st = fx.state();
};

// The parts of a message the tests compare. With the defaulted equality whole vectors can be
// compared, so a missing message, an extra one or a changed order fails the test.
struct Seen {
  I64 number, component, kind;
  bool operator==(const Seen&) const = default;
};
// Reduces the messages to number, component and kind, and checks on the way that both values
// carried by each message are 0, as these messages are expected to have none.
std::vector<Seen> seen(const std::vector<RaisedMessage>& raised) {
  std::vector<Seen> out;
  for (const RaisedMessage& m : raised) {
    EXPECT_EQ(m.first, 0.0f);
    EXPECT_EQ(m.second, 0.0f);
    out.push_back({m.number, m.component, m.kind});
  }
  return out;
}

TEST(NozzleInputChecks, CylindersBelowTheTemaMinimum) {
  struct Case {
    const char* name;
    Real temaClass, entered, clad, minimum;
    bool raised;
  };
  const std::vector<Case> cases = {
      {"0.25 in against 0.375 in", 1, 0.25f, 0, 0.375f, true},
      {"class code 4 skips the step", 4, 0.25f, 0, 0.375f, false},
      {"class code 0 runs, a minimum of 0 never fires", 0, 0.25f, 0, 0.0f, false},
      {"the cladding counts: 0.25 + 0.125 is not below 0.375", 1, 0.25f, 0.125f, 0.375f, false},
      {"0.25 + 0.1 = 0.35 is below 0.375", 1, 0.25f, 0.1f, 0.375f, true},
      {"no entered thickness", 1, 0.0f, 0, 0.375f, false},
      {"a class code that is not a number", kNaN, 0.25f, 0, 0.375f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Checks k;
    k.item(Inpval::kTemaClass) = c.temaClass;
    // All four cylinders get the same data, so a case raises either four messages or none:
    // cylinder n is expected to give number 697 + n under component n, for example 700 for
    // cylinder 3.
    for (I64 n = 1; n <= 4; ++n) {
      k.z(n, Cmptab::kMaterial) = 1.0f;
      k.z(n, Cmptab::kCladThickness) = c.clad;
      k.z(n, Cmptab::kTemaMinimumThickness) = c.minimum;
      // The entered thicknesses lie one stride apart among the input items, unlike the table
      // cells, which go by component: cylinder 3 is at the first item plus two strides.
      k.item(Inpval::kCylinder1EnteredThickness + static_cast<std::size_t>(n - 1) * Inpval::kCylinderThicknessStride) =
          c.entered;
    }
    const std::vector<Seen> want =
        c.raised ? std::vector<Seen>{{698, 1, kWarning}, {699, 2, kWarning}, {700, 3, kWarning}, {701, 4, kWarning}}
                 : std::vector<Seen>{};
    EXPECT_EQ(seen(k.run()), want);
  }
  // A cylinder without a material is not checked.
  Checks k;
  // The thickness is below the minimum, 0.25 against 0.375, with a class that runs the step, so
  // the material left unset is the only reason for silence.
  k.item(Inpval::kTemaClass) = 2.0f;
  k.item(Inpval::kCylinder1EnteredThickness) = 0.25f;
  k.z(1, Cmptab::kTemaMinimumThickness) = 0.375f;
  EXPECT_TRUE(k.run().empty());
}

TEST(NozzleInputChecks, FloatingHeadDiameters) {
  struct Case {
    const char* name;
    Real rearEnd, od18, od25, od12;
    std::vector<Seen> want;
  };
  // Shell (component 1) inside diameter 24 in; the second length step 1/8 in.
  const std::vector<Case> cases = {
      {"30.0 and 30.25 in differ by more than 1/8 in", 5, 30.0f, 30.25f, 0, {{703, 25, kWarning}}},
      {"30.0 and 30.1 in", 5, 30.0f, 30.1f, 0, {}},
      {"component 12 larger than the shell bore", 5, 30.0f, 30.0f, 24.5f, {{705, 12, kWarning}}},
      {"component 12 equal to the shell bore", 5, 30.0f, 30.0f, 24.0f, {}},
      {"only with rear-end type 5", 6, 30.0f, 30.25f, 24.5f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Checks k;
    k.item(Inpval::kRearEndType) = c.rearEnd;
    k.z(1, Cmptab::kInsideDiameter) = 24.0f;
    for (I64 n : {12, 18, 25}) k.z(n, Cmptab::kMaterial) = 1.0f;
    k.z(18, Cmptab::kOutsideDiameter) = c.od18;
    k.z(25, Cmptab::kOutsideDiameter) = c.od25;
    // The cases about components 18 and 25 leave this at 0, which is not above the 24 in bore, so
    // 705 cannot mix with 703.
    k.z(12, Cmptab::kOutsideDiameter) = c.od12;
    EXPECT_EQ(seen(k.run()), c.want);
  }
}

// As the expected lines show, 0, 90, 180 and 270 degrees give codes 1 to 4 and other angles 0.
// Three codes are stored for the shell side, and the heading's count ends at the last one that is
// not 0: here 1, 2, 0 gives a count of 2, although four nozzles lie on that side.
TEST(NozzleInputChecks, OrientationListsBySide) {
  Checks k;
  k.nozzle(61, 4, 0);     // shell side, code 1
  k.nozzle(62, 5, 90);    // shell side, code 2
  k.nozzle(63, 3, 45);    // shell side, code 0 (the third stored)
  k.nozzle(64, 6, 270);   // shell side, counted but not stored
  k.nozzle(65, 1, 180);   // tube side, code 3
  k.nozzle(66, -1, 0);    // tube side, code 1; its location becomes 0
  k.nozzle(67, 7, 90);    // no material: not a nozzle of the job
  k.z(67, Cmptab::kMaterial) = 0.0f;
  EXPECT_TRUE(k.run().empty());
  EXPECT_EQ(k.lines(), (std::vector<std::string>{"NozOrientationSS,0,2", "1, ", "2, ", "NozOrientationTS,0,2", "3, ",
                                                 "1, "}));
  // The location of -1 is rewritten in the table itself, while nozzle 67, without a material,
  // keeps its 7.
  EXPECT_EQ(k.z(66, Cmptab::kNozzleLocation), 0.0f);
  EXPECT_EQ(k.z(67, Cmptab::kNozzleLocation), 7.0f);

  // A second call with only nozzle 61: no code of the first call survives beyond the count.
  for (I64 c = 62; c <= 66; ++c) k.z(c, Cmptab::kMaterial) = 0.0f;
  const std::size_t before = k.lines().size();
  k.run();
  const std::vector<std::string> all = k.lines();
  EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
            (std::vector<std::string>{"NozOrientationSS,0,1", "1, "}));
}

TEST(NozzleInputChecks, OrientationCodesAndValuesThatAreNotNumbers) {
  Checks k;
  k.nozzle(61, 3, 180);   // 3
  k.nozzle(62, 7, 45);    // 0, written as an empty entry before a later code
  k.nozzle(63, 4, 270.9f);  // truncated to 270: 4
  k.nozzle(64, 2, 90);    // tube side: 2
  // Written after the nozzle call, which has just set this cell to 1.
  k.z(64, Cmptab::kMaterial) = kNaN;  // a material that is not a number counts as present
  // Being last on its side, its code 0 is left out of the count, so the tube side lists one entry.
  // The 0 of nozzle 62 has a code behind it and keeps its place.
  k.nozzle(65, 2, kNaN);  // an angle that is not a number gives code 0
  k.run();
  EXPECT_EQ(k.lines(), (std::vector<std::string>{"NozOrientationSS,0,3", "3, ", " , ", "4, ", "NozOrientationTS,0,1",
                                                 "2, "}));
}

TEST(NozzleInputChecks, ThreePartShellNote) {
  struct Case {
    const char* name;
    Real mark, shellType, b183, b184;
    std::vector<Seen> want;
  };
  const std::vector<Case> cases = {
      {"both junctions", 1, 60, 2.0f, 1.0f, {{487, 183, kNote}, {487, 184, kNote}}},
      {"only 184", 1, 60, 0.0f, 1.0f, {{487, 184, kNote}}},
      {"not a three-part shell", 0, 60, 2.0f, 1.0f, {}},
      {"not a kettle shell", 1, 1, 2.0f, 1.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Checks k;
    // The note needs both the mark, held under component 125, and shell type 60, held under
    // component 1. Each junction with a dimension above 0 then raises its own 487.
    k.z(125, Cmptab::kThreePartShellMark) = c.mark;
    k.z(1, Cmptab::kPartType) = c.shellType;
    k.z(183, Cmptab::kJunctionCheckDimension) = c.b183;
    k.z(184, Cmptab::kJunctionCheckDimension) = c.b184;
    EXPECT_EQ(seen(k.run()), c.want);
  }
}

TEST(NozzleInputChecks, BoltAssemblyFlags) {
  namespace Bt = Bolttorq;
  struct Case {
    const char* name;
    Real option, sw, rootArea, f1, f2, f3, flange;
    std::vector<Seen> want;
  };
  // Item 354 decides first: 2 turns the checks on and 1 turns them off. With 0 or a value that is
  // not a number, item 333 = 2 turns them on. A flag of 2 means failed, so a flange flag of 3
  // raises nothing.
  const std::vector<Case> cases = {
      {"item 354 = 2, first flag failed", 0, 2, 0.302f, 2, 1, 1, 3, {{937, 17, kWarning}}},
      {"flange flag 2 adds 940", 0, 2, 0.302f, 2, 1, 1, 2, {{937, 17, kWarning}, {940, 17, kWarning}}},
      {"every flag failed", 0, 2, 0.302f, 2, 2, 2, 2,
       {{937, 17, kWarning}, {938, 17, kWarning}, {939, 17, kWarning}, {940, 17, kWarning}}},
      {"item 333 = 2 with item 354 = 1 leaves the checks off", 2, 1, 0.302f, 2, 2, 2, 2, {}},
      {"item 333 = 2 with item 354 = 0", 2, 0, 0.302f, 1, 2, 1, 1, {{938, 17, kWarning}}},
      {"item 333 = 2 with an item 354 that is not a number", 2, kNaN, 0.302f, 1, 1, 2, 1, {{939, 17, kWarning}}},
      {"no switch", 0, 0, 0.302f, 2, 2, 2, 2, {}},
      {"a root area of 0 skips the position", 0, 2, 0.0f, 2, 2, 2, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Checks k;
    k.item(Inpval::kBoltAssemblyOption) = c.option;
    k.item(Inpval::kBoltAssemblySwitch) = c.sw;
    BoltTorqueRecord& bt = bolttorq();
    bt(Bt::kBoltRootArea, 1) = c.rootArea;
    bt(Bt::kSeatingFlag, 1) = c.f1;
    bt(Bt::kOperatingFlag, 1) = c.f2;
    bt(Bt::kGasketCrushFlag, 1) = c.f3;
    bt(Bt::kRotationFlag, 1) = c.flange;
    EXPECT_EQ(seen(k.run()), c.want);
    // Slot 1 reports under component 17, that is 16 plus the slot. With the checks off or the root
    // area 0 the component number is not touched.
    EXPECT_EQ(k.st.jobctl(Jobctl::kComponentNumber), c.want.empty() ? -1.0f : 17.0f);
  }
  // Position 23 (slot 7) reports under component 23.
  Checks k;
  k.item(Inpval::kBoltAssemblySwitch) = 2.0f;
  bolttorq()(Bt::kBoltRootArea, 7) = 0.5f;
  bolttorq()(Bt::kGasketCrushFlag, 7) = 2.0f;
  EXPECT_EQ(seen(k.run()), (std::vector<Seen>{{939, 23, kWarning}}));
}

TEST(NozzleInputChecks, BellowsChecksOfABellowsJoint) {
  struct Case {
    Real type, option;
    bool called;
  };
  const std::vector<Case> cases = {{93, 0, true}, {193, 0, true}, {96, 1, true},  {97, 3.5f, false},
                                   {96, 3, false}, {94, 0, false}, {95, 0, false}, {kNaN, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.option);
    Checks k;
    // A saved bellows record of six plies: the checks raise 688 under the joint.
    k.st.prtrec(Bellows::kPlyCount) = 6.0f;
    I64 status = 0;
    DSKIO(2, kFromPrtrec, Bellows::kSubRecords, Bellows::kSlot, status);
    // Without the saved record 688 could not be raised, and the cases that expect silence would
    // pass for the wrong reason, so a failed save ends the test here.
    ASSERT_EQ(status, 0);
    k.z(117, Cmptab::kBellowsPartType) = c.type;
    // The option sits under component 123, the part type under 117. For type 96 option 1 runs the
    // checks and 3 does not; types 93 and 193 run them with option 0.
    k.z(123, Cmptab::kBellowsCheckOption) = c.option;
    const std::vector<Seen> want = c.called ? std::vector<Seen>{{688, 117, kWarning}} : std::vector<Seen>{};
    EXPECT_EQ(seen(k.run()), want);
    EXPECT_EQ(k.st.jobctl(Jobctl::kComponentNumber), c.called ? 117.0f : -1.0f);
  }
}

// One fault is planted for each step except the bellows one, so the order of the messages shows
// the order of the steps: cylinders, floating head, shell note, bolts.
TEST(NozzleInputChecks, EveryStepInOneCallKeepsTheLastComponent) {
  Checks k;
  k.item(Inpval::kTemaClass) = 1.0f;
  k.z(2, Cmptab::kMaterial) = 1.0f;
  k.z(2, Cmptab::kTemaMinimumThickness) = 0.375f;
  // One stride past the first item is cylinder 2, the only cylinder with a material here, hence
  // 699 alone.
  k.item(Inpval::kCylinder1EnteredThickness + Inpval::kCylinderThicknessStride) = 0.25f;
  k.item(Inpval::kRearEndType) = 5.0f;
  k.z(12, Cmptab::kMaterial) = 1.0f;
  // Component 1 gets no inside diameter in this test, so 30 in is above it and 705 follows.
  k.z(12, Cmptab::kOutsideDiameter) = 30.0f;
  k.z(125, Cmptab::kThreePartShellMark) = 1.0f;
  k.z(1, Cmptab::kPartType) = 60.0f;
  k.z(183, Cmptab::kJunctionCheckDimension) = 1.0f;
  k.item(Inpval::kBoltAssemblySwitch) = 2.0f;
  bolttorq()(Bolttorq::kBoltRootArea, 3) = 0.302f;
  // Slot 3 is component 19. The other three flags are not set to 2, so 940 comes alone.
  bolttorq()(Bolttorq::kRotationFlag, 3) = 2.0f;
  EXPECT_EQ(seen(k.run()),
            (std::vector<Seen>{{699, 2, kWarning}, {705, 12, kWarning}, {487, 183, kNote}, {940, 19, kWarning}}));
  // The call does not put back the component number it found: the last step that reported leaves
  // its own, and code that runs afterwards sees 19.
  EXPECT_EQ(k.st.jobctl(Jobctl::kComponentNumber), 19.0f);
}

}  // namespace
}  // namespace durno
