// The driver of configurations 1-3: its calls in both passes, the joint records it lays out
// in CMPREC, the defaults it writes back, the ambient allowable stresses and the part titles.
//
// The routines the driver calls are partly stand-ins today. The tests see the driver's own
// work through the driver probe (the records as each routine finds them, the JOBCTL component
// number during each call) and stand in for the routines' results in the probe's "after" call.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/run/drivers.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/bolted_joint_block.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/setblk.hpp"
#include "report/report_blocks.hpp"
#include "shells/component_record.hpp"
#include "test_support.hpp"
#include "driver_fixture.hpp"
#include "material_fake.hpp"

namespace durno {
namespace {

using test::Log;
using test::numbered;

// Events "routine@JC10" before each call. Part titles "TITLE n" in section 3 of the vocabulary
// area; the internal-pressure report's blocks noted in the call log.
struct DriverFixture : test::DriverFixture {
  DriverFixture() {
    numberPartTitles();
    // The word before section 3 and the one after it, so a title taken from the wrong place shows.
    assignText(partTitleVocabulary().subspan(static_cast<std::size_t>(kPartTitleSectionStart - 2), 1), "X");
    // The internal-pressure report shows in the log as its blocks, each with its first field
    // (the part's title for the first block of a part).
    setBlockWriterFixture([](const char*, const char* id, std::span<const char> values, std::span<const char>,
                             std::span<char>) {
      const std::string_view v(values.data(), values.size());
      const std::string_view first = v.substr(0, std::min(v.find('\x03'), v.find('\x19')));
      logCall(std::string("BLOCK ") + id + " '" + std::string(first) + "'");
    });
    // Entered ambient allowables: no material lookups unless a test asks.
    sb(Setblk::kMainEnteredStressAmbient) = 15000.0f;
    sb(Setblk::kSecondEnteredStressAmbient) = 15000.0f;
  }

  // Both passes, with the JOBCTL component number set to -7 between them (the engine leaves it
  // alone there) so that the report pass shows where the driver sets it.
  void runBoth(Log& calc, Log& reportLog) {
    DRIVER13(1);
    // The material lookups of the shell design are its own business; the driver's calls are
    // what this log checks (the probe events check the order of the design calls).
    for (const std::string& e : st().callLog)
      if (e.rfind("PROP(", 0) != 0) calc.push_back(e);
    st().callLog.clear();
    st().jobctl(Jobctl::kComponentNumber) = -7.0f;
    DRIVER13(2);
    reportLog = st().callLog;
  }
};

TEST(Driver13Test, CallsOfBothPasses) {
  struct Case {
    const char* name;
    Real code, kind, pressure1;
    Log calc, report, events;
  };
  // Component 2: 150 psi at 300 F of material 185; component 1: 120 psi at 250 F of 186.
  // Each part's internal-pressure report looks up its material's description and writes its
  // block, the part's title first (the stand-in design leaves a cylinder's record).
  // K_FLOUT gets the flange snapshots in the order 1, 3, 2, 4 (their first words 1, 3, 2, 4);
  // its report opens with the flange data page of a flange whose view holds a thickness (the
  // second flange of code 3 here), and prints nothing for one not designed.
  const std::vector<Case> cases = {
      {"code 1, cylinder, no component 1", 1, 1, 0,
       {"K_SPCFL()"},
       {"K_FLOUT(1,1,1,3,2,4,'TITLE 35','DO')", "BLOCK K_AC0001 'TITLE 13'"},
       {"K_BCYLX@2", "K_SPCFL@0", "K_FLOUT@-7", "K_IPREP@-7"}},
      // Component 1 without a design pressure is not designed: its report prints no page.
      {"code 2, component 1 not designed and not printed", 2, 1, 0,
       {"K_SPCFL()"},
       {"K_FLOUT(1,1,1,3,2,4,'TITLE 35','DO')", "BLOCK K_AC0001 'TITLE 15'"},
       {"K_BCYLX@2", "K_SPCFL@0", "K_FLOUT@-7", "K_IPREP@-7", "K_IPREP@-7"}},
      {"code 2, torispherical head", 2, 3, 120,
       {"K_SPCFL()"},
       {"K_FLOUT(1,1,1,3,2,4,'TITLE 35','DO')", "BLOCK K_AC0005 'TITLE 14'", "BLOCK K_AC0116 '0 psi'",
        "BLOCK K_AC0117 '0 psi'", "BLOCK K_AC0001 'TITLE 29'"},
       {"K_BCYLX@1", "K_BCOVX@5", "K_SPCFL@0", "K_FLOUT@-7", "K_IPREP@-7", "K_IPREP@-7"}},
      {"code 3, ellipsoidal head, two flanges", 3, 2, 120,
       {"K_SPCFL()"},
       {"K_FLOUT(1,1,1,3,2,4,'TITLE 16','DO')", "K_FLOUT(2,2,1,3,2,4,'TITLE 37','DO')", "BLOCK K_AC0019 'TITLE 37'",
        "BLOCK K_AC0020 ' '", "BLOCK K_AC0021 'TITLE 37'", "BLOCK K_AC0022 'TITLE 37'", "BLOCK K_AC0023 'TITLE 37'",
        "BLOCK K_AC0024 'TITLE 37'",
        "BLOCK K_AC0003 'TITLE 14'", "BLOCK K_AC0001 'TITLE 29'"},
       {"K_BCYLX@1", "K_BCOVX@5", "K_SPCFL@0", "K_FLOUT@17", "WriteComponentBreak@17", "K_FLOUT@0", "K_IPREP@0",
        "K_IPREP@0"}},
      {"code 3, cylinder and component 1", 3, 1, 120,
       {"K_SPCFL()"},
       {"K_FLOUT(1,1,1,3,2,4,'TITLE 16','DO')", "K_FLOUT(2,2,1,3,2,4,'TITLE 37','DO')", "BLOCK K_AC0019 'TITLE 37'",
        "BLOCK K_AC0020 ' '", "BLOCK K_AC0021 'TITLE 37'", "BLOCK K_AC0022 'TITLE 37'", "BLOCK K_AC0023 'TITLE 37'",
        "BLOCK K_AC0024 'TITLE 37'",
        "BLOCK K_AC0001 'TITLE 15'", "BLOCK K_AC0001 'TITLE 29'"},
       {"K_BCYLX@2", "K_BCYLX@1", "K_SPCFL@0", "K_FLOUT@17", "WriteComponentBreak@17", "K_FLOUT@0", "K_IPREP@0",
        "K_IPREP@0"}},
      {"front kind outside 1-3: nothing designed and no page for it (error 1051)", 1, 4, 0,
       {"K_SPCFL()"},
       {"K_FLOUT(1,1,1,3,2,4,'TITLE 35','DO')"},
       {"K_SPCFL@0", "K_FLOUT@-7"}},
  };
  for (const Case& c : cases) {
    DriverFixture f;
    f.sb(Setblk::kConfigCode) = c.code;
    f.sb(Setblk::kMainPartKind) = c.kind;
    f.sb(Setblk::kMainDesignPressure) = 150.0f;
    f.sb(Setblk::kMainDesignTemperature) = 300.0f;
    f.sb(Setblk::kMainMaterial) = 185.0f;
    f.sb(Setblk::kSecondDesignPressure) = c.pressure1;
    f.sb(Setblk::kSecondDesignTemperature) = 250.0f;
    f.sb(Setblk::kSecondMaterial) = 186.0f;
    // Parts the designs can design (a part without a diameter or a stress is refused and has
    // no page).
    f.sb(Setblk::kInsideDiameter) = 36.0f;
    f.sb(Setblk::kMainEnteredStress) = 17500.0f;
    f.sb(Setblk::kSecondEnteredStress) = 17500.0f;
    f.after["K_SPCFL"] = [&f] {
      f.cw(Calcwork::FlangePair::kPiece1First) = 1.0f;
      f.cw(Calcwork::FlangePair::kPiece2First) = 2.0f;
      f.cw(Calcwork::FlangePair::kPiece3First) = 3.0f;
      f.cw(Calcwork::FlangePair::kPiece4First) = 4.0f;
    };
    Log calc, report;
    f.runBoth(calc, report);
    EXPECT_EQ(calc, c.calc) << c.name;
    EXPECT_EQ(report, c.report) << c.name;
    EXPECT_EQ(f.events, c.events) << c.name;
  }
}

TEST(Driver13Test, JointRecordsLaidOutInCmprec) {
  // Every SETBLK word k holds k, except the words that steer the driver: code 3 (so both
  // gasket records are filled), no front part, flange kinds 14 (side 1) and 11.
  DriverFixture f;
  f.numberSetblk();
  f.sb(Setblk::kConfigCode) = 3.0f;
  f.sb(Setblk::kMainPartKind) = 0.0f;
  f.sb(Setblk::kFlange1Kind) = 14.0f;
  f.st().inpval(Inpval::kFlangeInsideDiameter) = 146.5f;
  f.st().inpval(Inpval::kGasketReactionDiameter) = 197.5f;
  for (std::size_t k = 1; k <= 170; ++k) f.cr(k) = -9.0f;  // the driver clears words 1-170
  DRIVER13(1);

  const std::map<std::size_t, Real> expected = {
      // joint record
      {1, numbered(Setblk::kSecondDesignPressure)}, {2, numbered(Setblk::kMainDesignPressure)},
      {3, numbered(Setblk::kSecondDesignTemperature)}, {4, numbered(Setblk::kMainDesignTemperature)},
      {5, numbered(Setblk::kPressureCaseCode)}, {6, numbered(Setblk::kTemaClass)},
      {7, numbered(Setblk::kTubePasses)}, {8, numbered(Setblk::kMinimumBoltLoad)},
      {9, numbered(Setblk::kMinimumBoltRootArea)}, {10, numbered(Setblk::kMinimumBoltDiameter)}, {11, 3},
      {12, numbered(Setblk::kBoltCircleRule)}, {13, numbered(Setblk::kFlangeCostOption)},
      {14, numbered(Setblk::kFlangeOutsideAtBoltCircle)}, {15, 1},
      {16, numbered(Setblk::kMainEnteredStressAmbient)}, {17, numbered(Setblk::kSecondEnteredStressAmbient)},
      {24, numbered(Setblk::kJointExternalPressure)}, {25, numbered(Setblk::kJointExternalPressure)},
      // flange record, side 1 (kind 14 gives type code 20; its component number 17)
      {51, 20}, {52, numbered(Setblk::kFlange1Material)}, {53, numbered(Setblk::kFlange1EnteredStress)},
      {54, numbered(Setblk::kFlange1EnteredStressAmbient)}, {55, numbered(Setblk::kFlangeOutsideDiameter)},
      {56, numbered(Setblk::kBoltCircleDiameter)}, {57, numbered(Setblk::kFlangeThickness)},
      {58, numbered(Setblk::kFlange1HubLength)}, {59, numbered(Setblk::kFlange1HubSlope)}, {61, 146.5f},
      {62, numbered(Setblk::kFlange1HubRise)}, {70, 17},
      // flange record, side 2 (kind 11 gives type code 14)
      {71, 14}, {72, numbered(Setblk::kFlange2Material)}, {73, numbered(Setblk::kFlange2EnteredStress)},
      {74, numbered(Setblk::kFlange2EnteredStressAmbient)}, {78, numbered(Setblk::kFlange2HubLength)},
      {79, numbered(Setblk::kFlange2HubSlope)}, {90, 21},
      // bolting record
      {92, numbered(Setblk::kBoltMaterial)}, {93, numbered(Setblk::kBoltEnteredStress)},
      {94, numbered(Setblk::kBoltEnteredStressAmbient)}, {95, numbered(Setblk::kBoltDiameter)},
      {96, numbered(Setblk::kBoltCount)}, {110, 101},
      // gasket record, side 1
      {111, numbered(Setblk::kGasketFacingSketch)}, {112, numbered(Setblk::kGasketMaterial)},
      {113, numbered(Setblk::kGasketSeatingStress)}, {114, numbered(Setblk::kGasketFactor)},
      {115, numbered(Setblk::kGasketOutsideDiameter)}, {116, numbered(Setblk::kGasketWidth)},
      {117, numbered(Setblk::kGasketThickness)}, {118, numbered(Setblk::kPartitionRib)},
      {120, numbered(Setblk::kGasketEffectiveWidth)}, {121, numbered(Setblk::kGasketFacingColumn)},
      {122, numbered(Setblk::kGasketFaceWidth)}, {123, 197.5f},
      // gasket record, side 2: side 1's without word 13
      {131, numbered(Setblk::kGasketFacingSketch)}, {132, numbered(Setblk::kGasketMaterial)},
      {133, numbered(Setblk::kGasketSeatingStress)}, {134, numbered(Setblk::kGasketFactor)},
      {135, numbered(Setblk::kGasketOutsideDiameter)}, {136, numbered(Setblk::kGasketWidth)},
      {137, numbered(Setblk::kGasketThickness)}, {138, numbered(Setblk::kPartitionRib)},
      {140, numbered(Setblk::kGasketEffectiveWidth)}, {141, numbered(Setblk::kGasketFacingColumn)},
      {142, numbered(Setblk::kGasketFaceWidth)},
      // joint options record
      {151, numbered(Setblk::kCoverMaterial)}, {152, numbered(Setblk::kCoverEnteredStress)},
      {153, numbered(Setblk::kCoverEnteredStressAmbient)}, {154, numbered(Setblk::kCoverEnteredModulus)},
      {156, numbered(Setblk::kLooseRingMaterial)}, {157, numbered(Setblk::kLooseRingEnteredStress)},
      {159, numbered(Setblk::kUnfilledJointOptionsFirst)},
      {160, numbered(Setblk::kUnfilledJointOptionsFirst + 1)},
  };
  for (std::size_t k = 1; k <= 170; ++k) {
    const auto it = expected.find(k);
    EXPECT_EQ(f.cr(k), it == expected.end() ? 0.0f : it->second) << "CMPREC word " << k;
  }
  EXPECT_EQ(f.cr(228), 1.0f);  // word 8 of component record 2

  // Codes 1 and 2: no allowable of component 1 and an empty second gasket record.
  for (const Real code : {1.0f, 2.0f}) {
    f.sb(Setblk::kConfigCode) = code;
    DRIVER13(1);
    EXPECT_EQ(f.cr(17), 0.0f) << code;
    for (std::size_t k = 131; k <= 150; ++k) EXPECT_EQ(f.cr(k), 0.0f) << "code " << code << " word " << k;
  }
}

TEST(Driver13Test, FlangeTypeCodes) {
  const Real side1[18] = {32, 31, 16, 17, 42, 41, 15, 11, 12, 13, 14, 18, 19, 20, 24, 25, 26, 27};
  for (int kind = 1; kind <= 18; ++kind) {
    EXPECT_EQ(flangeTypeCode(static_cast<Real>(kind), 1), side1[kind - 1]) << kind;
    EXPECT_EQ(flangeTypeCode(static_cast<Real>(kind), 2), kind <= 11 ? side1[kind - 1] : 0.0f) << kind;
  }
  for (const Real kind : {0.0f, -1.0f, 19.0f}) {
    EXPECT_EQ(flangeTypeCode(kind, 1), 0.0f) << kind;
    EXPECT_EQ(flangeTypeCode(kind, 2), 0.0f) << kind;
  }
}

TEST(Driver13Test, DefaultsWrittenBackIntoSetblk) {
  struct Case {
    Real designCode, bolting, facingSketch, facingColumn;
    Real bolting44, facingSketchAfter, facingColumnAfter;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 1159, 1, 2},        // nothing entered
      {2, -1, -1, -3, 2600, 1, 2},     // not above 0
      {3, 0, 0, 0, 3703, 1, 2},
      {2.5f, 0, 0, 0, 2600, 1, 2},     // the design code's integer part
      {1, 1200, 4, 3, 1200, 4, 3},     // entered values stay
  };
  for (const Case& c : cases) {
    DriverFixture f;
    f.sb(Setblk::kConfigCode) = 1.0f;
    f.st().jobctl(Jobctl::kDesignCode) = c.designCode;
    f.sb(Setblk::kBoltMaterial) = c.bolting;
    f.sb(Setblk::kGasketFacingSketch) = c.facingSketch;
    f.sb(Setblk::kGasketFacingColumn) = c.facingColumn;
    DRIVER13(1);
    EXPECT_EQ(f.sb(Setblk::kBoltMaterial), c.bolting44) << c.designCode << " " << c.bolting;
    EXPECT_EQ(f.sb(Setblk::kGasketFacingSketch), c.facingSketchAfter);
    EXPECT_EQ(f.sb(Setblk::kGasketFacingColumn), c.facingColumnAfter);
    // The joint records carry the completed values.
    EXPECT_EQ(f.cr(BoltedJoint::kBoltMaterial), c.bolting44);
    EXPECT_EQ(f.cr(BoltedJoint::kSketch1), c.facingSketchAfter);
    EXPECT_EQ(f.cr(BoltedJoint::kFacingColumn1), c.facingColumnAfter);
  }
}

TEST(Driver13Test, ResultsOfTheFlangeDesignCompleteTheInput) {
  struct Case {
    Real entered5, flangeThickness, mawp, bolting, record7;
    Real expected5;
  };
  // Without an entered design pressure of component 2 and with an entered flange thickness, the
  // design pressure takes the lowest of the joint's MAWP (CW 67), its bolting-governed pressure
  // (CW 71) and the front part's pressure in word 7 of its record.
  const Case cases[] = {
      {0, 1, 210, 190, 230, 190},
      {0, 1, 150, 190, 230, 150},
      {-5, 1, 210, 190, 170, 170},
      {0, 0, 210, 190, 230, 0},    // no flange thickness entered
      {100, 1, 210, 190, 230, 100},  // entered
  };
  for (const Case& c : cases) {
    DriverFixture f;
    f.sb(Setblk::kConfigCode) = 1.0f;
    f.sb(Setblk::kMainPartKind) = 1.0f;
    f.sb(Setblk::kMainDesignPressure) = c.entered5;
    f.sb(Setblk::kFlangeThickness) = c.flangeThickness;
    f.after["K_BCYLX"] = [&f, &c] { f.cr(BoltedJoint::kFrontPartRecord + rec::kMawpHotCorroded) = c.record7; };
    f.after["K_SPCFL"] = [&f, &c] {
      f.cw(Calcwork::FlangePair::kFlangeMawp1) = c.mawp;
      f.cw(Calcwork::FlangePair::kMawpPressureLimit1) = c.bolting;
      f.cw(Calcwork::FlangePair::kGasketOutsideDiameter1) = 0.25f;
      f.cw(Calcwork::FlangePair::kGasketWidth1) = 0.5f;
    };
    DRIVER13(1);
    EXPECT_EQ(f.sb(Setblk::kMainDesignPressure), c.expected5) << c.mawp << " " << c.bolting << " " << c.record7;
    EXPECT_EQ(f.cr(BoltedJoint::kPressure1), c.entered5);  // the joint record keeps what was entered
  }

  // Gasket values from the flange design where none was entered.
  for (const Real entered : {0.0f, -1.0f, 3.0f}) {
    DriverFixture f;
    f.sb(Setblk::kConfigCode) = 1.0f;
    f.sb(Setblk::kGasketOutsideDiameter) = entered;
    f.sb(Setblk::kGasketWidth) = entered;
    f.after["K_SPCFL"] = [&f] {
      f.cw(Calcwork::FlangePair::kGasketOutsideDiameter1) = 0.25f;
      f.cw(Calcwork::FlangePair::kGasketWidth1) = 0.5f;
    };
    DRIVER13(1);
    EXPECT_EQ(f.sb(Setblk::kGasketOutsideDiameter), entered > 0.0f ? entered : 0.25f);
    EXPECT_EQ(f.sb(Setblk::kGasketWidth), entered > 0.0f ? entered : 0.5f);
  }
}

TEST(Driver13Test, AmbientAllowableStresses) {
  struct Case {
    Real unitSystem, designCode, ambient;
  };
  // 70 F; in SI and metric jobs (70 - 32) / 1.8 = 21.111 C; design codes 2 and 3 use 20.
  const Case cases[] = {
      {1, 1, 70.0f}, {2, 1, 21.111111f}, {3, 1, 21.111111f}, {1, 2, 20.0f}, {2, 3, 20.0f},
  };
  for (const Case& c : cases) {
    DriverFixture f;
    f.sb(Setblk::kConfigCode) = 3.0f;
    f.sb(Setblk::kMainEnteredStressAmbient) = 0.0f;
    f.sb(Setblk::kSecondEnteredStressAmbient) = 0.0f;
    f.st().jobctl(Jobctl::kFactorUnitSystem) = c.unitSystem;
    f.st().jobctl(Jobctl::kDesignCode) = c.designCode;
    // The materials as the shell routines leave them in the two component records.
    f.cr(BoltedJoint::kFrontPartRecord + rec::kMaterial) = 185.0f;
    f.cr(BoltedJoint::kShellRecord + rec::kMaterial) = 186.0f;
    // Material 185 allows 17500 at ambient; 186 (and any other) allows 20000, and 186 has the
    // weld-factor note. All are of note class 1.
    std::vector<std::string> lookups;
    {
      test::MaterialFake materials;
      test::FakeMaterial& any = materials.others.emplace();
      any.noteClass = 1;
      any.designStress = 20000.0f;
      materials[185] = any;
      materials[185].designStress = 17500.0f;
      materials[186] = any;
      materials[186].notes = "G24";
      DRIVER13(1);
      for (const test::PropCall& l : materials.callsOf(5)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g@%.4f@%g", static_cast<double>(l.material), static_cast<double>(l.temperature),
                      static_cast<double>(l.component));
        lookups.push_back(buf);
      }
    }

    char t[16];
    std::snprintf(t, sizeof t, "%.4f", static_cast<double>(c.ambient));
    EXPECT_EQ(lookups, (std::vector<std::string>{std::string("185@") + t + "@2", std::string("186@") + t + "@1"}))
        << c.unitSystem << " " << c.designCode;
    EXPECT_EQ(f.cr(BoltedJoint::kShellAmbient1), 17500.0f);
    EXPECT_FLOAT_EQ(f.cr(BoltedJoint::kShellAmbient2), 23529.41f);  // 20000 / 0.85
  }

  // Entered values are taken as they stand; code 1 looks up only the front part.
  DriverFixture f;
  f.sb(Setblk::kConfigCode) = 1.0f;
  f.sb(Setblk::kMainEnteredStressAmbient) = 16000.0f;
  f.sb(Setblk::kSecondEnteredStressAmbient) = 0.0f;
  DRIVER13(1);
  EXPECT_EQ(f.cr(BoltedJoint::kShellAmbient1), 16000.0f);
  EXPECT_EQ(f.cr(BoltedJoint::kShellAmbient2), 0.0f);
  EXPECT_EQ(f.st().callLog, (Log{"K_SPCFL()"}));  // no PROP call
}

TEST(Driver13Test, ResultsKeptForTheReportPass) {
  DriverFixture f;
  f.sb(Setblk::kConfigCode) = 2.0f;
  f.sb(Setblk::kMainPartKind) = 1.0f;
  f.sb(Setblk::kSecondDesignPressure) = 120.0f;
  // What the shell calculations leave: neck values in CW 207 and 237, and the two records.
  f.after["K_BCYLX"] = [&f] {
    const bool component2 = f.st().jobctl(Jobctl::kComponentNumber) == 2.0f;
    for (std::size_t k = 1; k <= ComponentRecord::size(); ++k) {
      f.cr((component2 ? BoltedJoint::kFrontPartRecord : BoltedJoint::kShellRecord) + k) = (component2 ? 2000.0f : 1000.0f) + k;
    }
    f.cw(Calcwork::Neck::kUg16Minimum) = component2 ? 0.125f : 0.1875f;
    f.cw(Calcwork::Head::kUg16Minimum) = component2 ? 0.5f : 0.625f;
  };
  f.after["K_SPCFL"] = [&f] {
    for (std::size_t k = 1; k <= Calcwork::kResultWords; ++k) f.cw(k) = static_cast<Real>(k);
  };
  DRIVER13(1);

  // The last shell calculation's values (component 1's) go to CMPTAB entry 128.
  EXPECT_EQ(f.st().cmptab(128, Cmptab::kUg16MinimumCylinder), 0.1875f);
  EXPECT_EQ(f.st().cmptab(128, Cmptab::kUg16MinimumHead), 0.625f);
  EXPECT_EQ(f.st().jobctl(Jobctl::kComponentNumber), 0.0f);
  EXPECT_EQ(f.cr(BoltedJoint::kShellRecord + rec::kSecondJointEfficiency), 1.0f);
  for (std::size_t k = 1; k <= Calcwork::kResultWords; ++k) ASSERT_EQ(f.st().prtrec(k), static_cast<Real>(k)) << k;

  // The report pass prints from the kept snapshots and records, whatever CALCWORK holds by then.
  for (std::size_t k = 1; k <= Calcwork::kResultWords; ++k) f.cw(k) = -1.0f;
  std::vector<std::vector<Real>> printed;
  f.after.clear();
  f.st().callLog.clear();
  setDriverProbe([&](std::string_view routine, ProbePoint point) {
    if (routine == "K_IPREP" && point == ProbePoint::kBefore) {
      const Words<600>& pr = engine().prtrec;
      constexpr std::size_t kLast = Calcwork::kComponentRecordFirst + Calcwork::kComponentRecordWords - 1;
      constexpr std::size_t kNeck = Calcwork::Neck::kNeckValue;
      printed.push_back({pr(Calcwork::kComponentRecordFirst), pr(kLast), pr(kLast + 1), pr(kNeck - 1), pr(kNeck),
                         pr(kNeck + 1), pr(Calcwork::kResultWords)});
    }
  });
  DRIVER13(2);
  EXPECT_EQ(f.st().callLog[0], "K_FLOUT(1,1,1,261,101,361,'TITLE 35','DO')");
  ASSERT_EQ(printed.size(), 2u);
  // PR 1-50 the part's record, PR 201 cleared (no nozzle-neck values), the rest as kept.
  EXPECT_EQ(printed[0], (std::vector<Real>{2001, 2050, 51, 200, 0, 202, 500}));
  EXPECT_EQ(printed[1], (std::vector<Real>{1001, 1050, 51, 200, 0, 202, 500}));
}

TEST(Driver13Test, PartTitles) {
  DriverFixture f;
  std::span<char> area = partTitleVocabulary();
  ASSERT_EQ(area.size(), 24360u);
  assignText(area.subspan(17200 + 12 * 24, 24), "FRONT SHELL CYLINDER  AB");
  EXPECT_EQ(composePartTitle(13), "FRONT SHELL CYLINDER  AB");
  // The title is composed in the scratch line of RPTBLOCK.
  EXPECT_EQ(f.st().rptblock.scratchLine.sub(1, 24), "FRONT SHELL CYLINDER  AB");
  EXPECT_EQ(composePartTitle(1), "TITLE 1");
  EXPECT_EQ(composePartTitle(50), "TITLE 50");
  for (const I64 n : {I64{0}, I64{51}}) {
    EXPECT_EQ(composePartTitle(n), "") << n;
    ASSERT_FALSE(f.st().traceLog.empty());
    EXPECT_NE(f.st().traceLog.back().find("no part title " + std::to_string(n)), std::string::npos);
  }
}

}  // namespace
}  // namespace durno
