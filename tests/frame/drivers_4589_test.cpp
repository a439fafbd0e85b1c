// The drivers of the tube bundle (code 4), the inside floating head (codes 5 and 9) and the
// nozzle (code 8): the parts they design and in which order, the records they fill, the
// defaults and limits they work out, the messages they raise, what each report part is
// printed from and under which title, and the paging passes.
//
// Several routines the drivers call are stand-ins today. The tests see the drivers' own work
// through the driver probe (the JOBCTL component number, the print record and the composed title
// as each routine finds them) and stand in for the routines' results in the probes' "after" calls;
// arguments that only a routine's entry shows are read from the stand-ins' call log.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "extpressure/ext_pressure.hpp"
#include "floatinghead/floating_head.hpp"
#include "frame/run/driver_paging.hpp"
#include "frame/run/driver_support.hpp"
#include "frame/run/drivers.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/vocabulary.hpp"
#include "material_fake.hpp"
#include "report/messages.hpp"
#include "test_support.hpp"
#include "shells/shell_design.hpp"
#include "driver_fixture.hpp"

namespace durno {
namespace {

using test::Log;
using test::numbered;
using Outputs = std::span<const std::span<Real>>;

// The print-record areas the drivers fill, first and last words.
constexpr std::size_t kRecordFirst = Calcwork::kComponentRecordFirst;
constexpr std::size_t kRecordLast = Calcwork::kComponentRecordFirst + Calcwork::kComponentRecordWords - 1;
constexpr std::size_t kExtPressFirst = Calcwork::kExtPressFirst;
constexpr std::size_t kExtPressLast = Calcwork::kExtPressFirst + extpress::kRecordWords - 1;
constexpr std::size_t kFloatingHeadFirst = Calcwork::FloatingHead::kValuesFirst;
constexpr std::size_t kFloatingHeadLast =
    Calcwork::FloatingHead::kValuesFirst + Calcwork::FloatingHead::kValuesWords - 1;

std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

bool isReportWriter(std::string_view routine) {
  return routine == "K_IPREP" || routine == "K_EPREP" || routine == "K_FLOUT" || routine == "K_REINFR";
}

// The events: before each call "routine@JC10", report writers with the title they get. Part
// titles "TITLE n", short labels "LABEL n", component titles "COMP n". Every material answers
// with the header words 4 and 7 and the stress a test gives it.
struct Fixture : test::DriverFixture {
  // Stand-ins for results the driver holds itself: (call number of the routine, outputs).
  std::map<std::string, std::function<void(int, Outputs)>, std::less<>> outputs, outputsBefore;
  std::map<std::string, int, std::less<>> outputCalls;  // calls so far, by routine
  test::MaterialFake materials;

  Fixture() {
    setPartDesignCallNotes(true);  // the shell and head designs note what the driver hands them
    const VocabularyEntry& kvos = kVocabularyTable[kKvosEntry];
    std::span<char> area = vocabularyAreas().kvos.span();
    auto put = [&](int section, int line, const std::string& text) {
      const auto at = static_cast<std::size_t>(kvos.linePosition(section, line) - 1);
      assignText(area.subspan(at, static_cast<std::size_t>(kvos.lineLength(section))), text);
    };
    for (int n = 1; n <= 50; ++n) put(3, n, "TITLE " + std::to_string(n));
    for (int n = 1; n <= 60; ++n) put(4, n, "LABEL " + std::to_string(n));
    for (int n = 1; n <= 210; ++n) put(6, n, "COMP " + std::to_string(n));

    setDriverOutputProbe([this](std::string_view routine, ProbePoint point, Outputs out) {
      const std::string name(routine);
      if (point == ProbePoint::kBefore) {
        ++outputCalls[name];
        if (auto it = outputsBefore.find(routine); it != outputsBefore.end()) it->second(outputCalls[name], out);
      } else if (auto it = outputs.find(routine); it != outputs.end()) {
        it->second(outputCalls[name], out);
      }
    });
    materials.others.emplace().designStress = 17500.0f;
    // A lookup that changes its temperature must not reach SETBLK.
    materials.onCall = [](const test::PropCall&, Real& temperature) { temperature = -999.0f; };
    st().jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kNone);
    st().inpval(Inpval::kDesignCode) = 1.0f;
  }

  test::FakeMaterial& material() { return *materials.others; }
  // The material lookups: "code:material@temperature@JC10".
  Log lookups() const {
    Log out;
    for (const test::PropCall& c : materials.calls)
      out.push_back(std::to_string(c.code) + ":" + num(c.material) + "@" + num(c.temperature) + "@" + num(c.component));
    return out;
  }

  // The call log without the material lookups (the fixture records those itself).
  Log log() { return DriverFixture::calls(); }
  Log entries(std::string_view routine) {
    Log out;
    for (const std::string& e : log())
      if (e.rfind(std::string(routine) + "(", 0) == 0) out.push_back(e);
    return out;
  }
  std::vector<std::string> args(std::string_view routine, std::size_t n = 0) {
    const Log e = entries(routine);
    return n < e.size() ? test::callArguments(e[n]) : std::vector<std::string>{};
  }
  void clearLogs() {
    st().callLog.clear();
    events.clear();
    materials.calls.clear();
  }
  // The driver's messages, as "number/kind/component/value".
  Log messages() const {
    static const std::set<I64> kDriverMessages = {242, 268, 291, 292, 293, 294};
    Log out;
    for (const RaisedMessage& m : raisedMessages())
      if (kDriverMessages.count(m.number))
        out.push_back(std::to_string(m.number) + "/" + std::to_string(m.kind) + "/" + std::to_string(m.component) +
                      "/" + num(m.first));
    return out;
  }

 protected:
  void calling(std::string_view routine) override {
    std::string e = test::calledAt(routine, st().jobctl(Jobctl::kComponentNumber));
    if (isReportWriter(routine)) e += " " + std::string(trimRight(st().rptblock.scratchLine.sub(1, 24)));
    events.push_back(e);
  }
};

// =============================================================================================
// Configuration code 4
// =============================================================================================

TEST(Driver4Test, PartsDesignedForTheEndCodes) {
  struct Case {
    const char* name;
    Real front, rear;
    Log events;  // calculation pass
    Log heads;   // the head designs: component, pressure, temperature, material, head kind
  };
  const std::vector<Case> cases = {
      {"ellipsoidal front, torispherical rear", 23, 24,
       {"K_BCYLX@1", "K_BCOVX@5", "K_BCOVX@6", "STEM@6"},
       {"K_BCOVX(0,150,300,185,2)", "K_BCOVX(0,150,300,286,3)"}},
      {"torispherical front, ellipsoidal rear", 24, 23,
       {"K_BCYLX@1", "K_BCOVX@5", "K_BCOVX@6", "STEM@6"},
       {"K_BCOVX(0,150,300,185,3)", "K_BCOVX(0,150,300,286,2)"}},
      {"cylinders at both ends", 1, 22, {"K_BCYLX@2", "K_BCYLX@1", "K_BCYLX@3", "STEM@3"}, {}},
      {"the last cylinder codes", 39, 25.7f, {"K_BCYLX@2", "K_BCYLX@1", "K_BCYLX@3", "STEM@3"}, {}},
      {"codes from 40 on select no part", 40, 56, {"K_BCYLX@1", "STEM@1"}, {}},
      {"codes below 1 in a fresh run select nothing", 0, -3, {"K_BCYLX@1", "STEM@1"}, {}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.sb(Setblk::kFrontEndCode) = c.front;
    f.sb(Setblk::kRearEndCode) = c.rear;
    f.sb(Setblk::kMainDesignPressure) = 150.0f;
    f.sb(Setblk::kMainDesignTemperature) = 300.0f;
    f.sb(Setblk::kMainMaterial) = 185.0f;
    f.sb(Setblk::kRearEndMaterial) = 286.0f;
    DRIVER4(1);
    EXPECT_EQ(f.events, c.events) << c.name;
    EXPECT_EQ(f.entries("K_BCOVX"), c.heads) << c.name;
    EXPECT_EQ(f.entries("STEM").size(), 1u) << c.name;
  }

  // A code below 1 keeps the kind held from the calculation before.
  Fixture f;
  f.sb(Setblk::kFrontEndCode) = 24.0f;
  f.sb(Setblk::kRearEndCode) = 1.0f;
  DRIVER4(1);
  f.sb(Setblk::kFrontEndCode) = 0.0f;
  f.sb(Setblk::kRearEndCode) = -1.0f;
  f.clearLogs();
  DRIVER4(1);
  EXPECT_EQ(f.events, (Log{"K_BCYLX@1", "K_BCOVX@5", "K_BCYLX@3", "STEM@3"}));
}

TEST(Driver4Test, BundleLayoutArguments) {
  Fixture f;
  // The words STEM takes hold their own numbers.
  const std::size_t passed[] = {Setblk::kConfigCode,
                                Setblk::kBundleRingValue,
                                Setblk::kMainDesignPressure,
                                Setblk::kMainDesignTemperature,
                                Setblk::kMainJointCode,
                                Setblk::kMainCorrosionAllowance,
                                Setblk::kSecondDesignPressure,
                                Setblk::kSecondDesignTemperature,
                                Setblk::kSecondJointCode,
                                Setblk::kSecondCorrosionAllowance,
                                Setblk::kTemaClass,
                                Setblk::kBundleClearanceSwitch,
                                Setblk::kBundleHeadThickness,
                                Setblk::kBundleBoltSize,
                                Setblk::kEnteredBundleDiameter,
                                232};
  for (const std::size_t k : passed) f.sb(k) = static_cast<Real>(k);
  const auto word = [](std::size_t k) { return std::to_string(k); };
  f.sb(Setblk::kFrontEndCode) = 1.0f;   // front cylinder
  f.sb(Setblk::kRearEndCode) = 45.0f;  // a construction without a rear part
  // Front: 0.5 thick, 30 outside; component 1: 0.4375 thick, 24 outside.
  f.outputs["K_BCYLX"] = [&f](int, Outputs out) {
    const bool front = f.st().jobctl(Jobctl::kComponentNumber) == 2.0f;
    out[0][rec::kThickness - 1] = front ? 0.5f : 0.4375f;
    out[0][rec::kOutsideDiameter - 1] = front ? 30.0f : 24.0f;
  };
  f.before["STEM"] = [&f] {
    for (std::size_t k = 1; k <= Calcwork::Bundle::kResultsWords; ++k) f.cw(k) = 1000.0f + static_cast<Real>(k);
  };
  DRIVER4(1);
  const std::vector<std::string> a = f.args("STEM");
  ASSERT_EQ(a.size(), 53u);
  const std::map<std::size_t, std::string> expected = {
      {1, "0.4375"},
      {2, "0.5"},
      {3, "24"},
      {4, "30"},
      {5, "0"},
      {6, word(Setblk::kConfigCode)},
      {7, "45"},
      {8, word(Setblk::kBundleRingValue)},
      {9, word(Setblk::kMainDesignPressure)},
      {10, word(Setblk::kMainDesignTemperature)},
      {11, word(Setblk::kMainJointCode)},
      {12, word(Setblk::kMainCorrosionAllowance)},
      {13, word(Setblk::kSecondDesignPressure)},
      {14, word(Setblk::kSecondDesignTemperature)},
      {15, word(Setblk::kSecondJointCode)},
      {16, word(Setblk::kSecondCorrosionAllowance)},
      {17, word(Setblk::kTemaClass)},
      {18, word(Setblk::kBundleClearanceSwitch)},
      {19, word(Setblk::kBundleHeadThickness)},
      {20, word(Setblk::kBundleBoltSize)},
      {21, word(Setblk::kEnteredBundleDiameter)},
      {22, "0"},
      {50, "0"},
      {51, "1"},
      {52, "232"},
  };
  for (const auto& [n, v] : expected) EXPECT_EQ(a[n], v) << "STEM argument " << n;
  for (std::size_t n = 23; n <= 49; ++n) EXPECT_EQ(a[n], num(1000 + static_cast<double>(n) - 22)) << n;

  // The thicker end counts: a rear head thicker than the front cylinder.
  Fixture g;
  g.sb(Setblk::kFrontEndCode) = 1.0f;
  g.sb(Setblk::kRearEndCode) = 23.0f;
  g.outputs["K_BCYLX"] = [&g](int, Outputs out) {
    out[0][rec::kThickness - 1] = g.st().jobctl(Jobctl::kComponentNumber) == 2.0f ? 0.5f : 0.375f;
  };
  g.outputs["K_BCOVX"] = [](int, Outputs out) { out[0][rec::kThickness - 1] = 0.5625f; };
  DRIVER4(1);
  EXPECT_EQ(g.args("STEM")[2], "0.5625");
}

TEST(Driver4Test, EnteredBundleDiameter) {
  struct Case {
    Real entered;
    Log messages;
    Real diameter;  // CW 19 after the pass
  };
  // STEM finds 28 as the largest bundle diameter (CW 19).
  const Case cases[] = {
      {30, {"242/0/1/28"}, 30},  // above it: warned of, and taken
      {28, {}, 28},
      {26, {}, 26},              // below it: taken
      {0, {}, 28},
      {-1, {}, 28},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.sb(Setblk::kEnteredBundleDiameter) = c.entered;
    f.after["STEM"] = [&f] { f.cw(Calcwork::Bundle::kBundleDiameter) = 28.0f; };
    DRIVER4(1);
    EXPECT_EQ(f.messages(), c.messages) << c.entered;
    EXPECT_EQ(f.cw(Calcwork::Bundle::kBundleDiameter), c.diameter) << c.entered;
  }
}

TEST(Driver4Test, ReportOfTheBundleAndTheParts) {
  Fixture f;
  for (std::size_t k = 1; k <= 50; ++k) {
    f.cr(k) = 100.0f + static_cast<Real>(k);        // component 1
    f.cr(50 + k) = 200.0f + static_cast<Real>(k);   // front
    f.cr(100 + k) = 300.0f + static_cast<Real>(k);  // rear
  }
  for (std::size_t k = 1; k <= Calcwork::Bundle::kResultsWords; ++k) f.cw(k) = 0.5f * static_cast<Real>(k);
  std::vector<std::pair<Real, Real>> printed;
  f.before["K_IPREP"] = [&f, &printed] { printed.emplace_back(f.pr(kRecordFirst), f.pr(kRecordLast)); };
  DRIVER4(4);
  EXPECT_EQ(f.log(), (Log{"K_STEMRP('DO',6,6.5,5,13.5,11,8.5,7.5,10,8,10.5,9.5)",
                          "K_IPREP('DO',5,1,3,'TITLE 30')", "K_IPREP('DO',1,2,3,'TITLE 29')",
                          "K_IPREP('DO',6,3,3,'TITLE 31')"}));
  EXPECT_EQ(f.events, (Log{"K_PAGEHD@-1", "K_STEMRP@-1", "K_IPREP@-1 TITLE 30", "K_IPREP@-1 TITLE 29",
                           "K_IPREP@-1 TITLE 31"}));
  EXPECT_EQ(printed, (std::vector<std::pair<Real, Real>>{{201, 250}, {101, 150}, {301, 350}}));
}

// =============================================================================================
// Configuration codes 5 and 9
// =============================================================================================

TEST(Driver59Test, FloatingHeadInputRecord) {
  Fixture f;
  f.numberSetblk();
  f.sb(Setblk::kConfigCode) = 5.0f;
  f.sb(Setblk::kGasketFacingColumn) = 0.0f;  // the gasket defaults go into the record
  f.sb(Setblk::kGasketFacingSketch) = -1.0f;
  f.st().jobctl(Jobctl::kDesignCode) = 1.0f;
  for (std::size_t k = 1; k <= 90; ++k) f.cr(k) = -9.0f;  // the driver clears words 1-80
  f.outputs["K_BCYLX"] = [](int n, Outputs out) {
    if (n == 1) {  // component 1: 0.625 thick, 40.5 outside
      out[0][rec::kThickness - 1] = 0.625f;
      out[0][rec::kOutsideDiameter - 1] = 40.5f;
    }
  };
  std::vector<Real> record;
  f.before["K_SIFHF"] = [&f, &record] {
    for (std::size_t k = 1; k <= 90; ++k) record.push_back(f.cr(k));
  };
  DRIVER59(1);
  ASSERT_EQ(record.size(), 90u);

  const std::map<std::size_t, Real> expected = {
      {1, numbered(Setblk::kSecondDesignPressure)}, {2, numbered(Setblk::kMainDesignPressure)},
      {3, numbered(Setblk::kSecondDesignTemperature)}, {4, numbered(Setblk::kMainDesignTemperature)},
      {5, numbered(Setblk::kFloatingHeadGasketSeatingStress)}, {6, numbered(Setblk::kFloatingHeadGasketFactor)},
      {7, numbered(Setblk::kFloatingHeadBoltMaterial)}, {8, numbered(Setblk::kFloatingHeadFlangeMaterial)},
      {9, numbered(Setblk::kBackingRingMaterial)}, {10, 40.5f}, {11, 0.625f},
      {12, numbered(Setblk::kFloatingHeadGasketMaterial)}, {13, numbered(Setblk::kTemaClass)},
      {14, numbered(Setblk::kTubePasses)}, {15, numbered(Setblk::kFloatingHeadFlangeEnteredStress)},
      {16, numbered(Setblk::kFloatingHeadFlangeEnteredStressAmbient)},
      {17, numbered(Setblk::kBackingRingEnteredStress)}, {18, numbered(Setblk::kBackingRingEnteredStressAmbient)},
      {19, numbered(Setblk::kFloatingHeadBoltEnteredStress)},
      {20, numbered(Setblk::kFloatingHeadBoltEnteredStressAmbient)}, {21, numbered(Setblk::kFloatingHeadType)},
      {22, numbered(Setblk::kFloatingHeadPartitionRib)}, {23, numbered(Setblk::kFloatingHeadGasketEffectiveWidth)},
      {24, numbered(Setblk::kFloatingHeadFlangeOutsideDiameter)},
      {25, numbered(Setblk::kFloatingHeadBoltCircleDiameter)}, {26, numbered(Setblk::kFloatingHeadBoltCount)},
      {27, numbered(Setblk::kFloatingHeadBoltDiameter)}, {28, numbered(Setblk::kFloatingHeadGasketOutsideDiameter)},
      {29, numbered(Setblk::kFloatingHeadGasketWidth)}, {30, 5}, {31, numbered(Setblk::kBackingRingKind)},
      {32, numbered(Setblk::kFloatingCoverDishRadius)}, {33, numbered(Setblk::kFloatingCoverMaterial)},
      {34, numbered(Setblk::kFloatingCoverEnteredStress)}, {35, numbered(Setblk::kSecondCorrosionAllowance)},
      {36, numbered(Setblk::kMainCorrosionAllowance)}, {37, numbered(Setblk::kFloatingCoverCrownRadius)},
      {38, numbered(Setblk::kFloatingCoverKnuckleRadius)}, {39, numbered(Setblk::kFloatingCoverShapeValue)},
      {40, numbered(Setblk::kSecondJointCode)}, {41, numbered(Setblk::kMainJointCode)},
      {42, numbered(Setblk::kFloatingCoverThickness)}, {43, numbered(Setblk::kFloatingTubesheetClearance)},
      {44, numbered(Setblk::kFloatingCoverWeldKind)}, {45, numbered(Setblk::kFloatingCoverDishOffset)},
      {46, numbered(Setblk::kFloatingHeadFlangeInsideDiameter)},
      {47, numbered(Setblk::kFloatingCoverSecondAllowance)}, {48, numbered(Setblk::kGasketThickness)}, {49, 2},
      {50, 1}, {51, numbered(Setblk::kGasketFaceWidth)}, {55, numbered(Setblk::kMinimumBoltDiameter)}, {56, 1},
      {59, numbered(Setblk::kDiv2RadiographyClass)}, {60, numbered(Setblk::kFloatingHeadAmbientStress)},
  };
  for (std::size_t k = 1; k <= 80; ++k) {
    const auto it = expected.find(k);
    EXPECT_EQ(record[k - 1], it == expected.end() ? 0.0f : it->second) << "record word " << k;
  }
  for (std::size_t k = 81; k <= 90; ++k) EXPECT_EQ(record[k - 1], -9.0f) << k;
  // The gasket defaults are written back.
  EXPECT_EQ(f.sb(Setblk::kGasketFacingColumn), 2.0f);
  EXPECT_EQ(f.sb(Setblk::kGasketFacingSketch), 1.0f);
}

TEST(Driver59Test, AmbientAllowableOfTheFlange) {
  struct Case {
    Real unitSystem, designCode, entered;
    std::vector<std::string> lookups;  // lookups of the flange material 1175
    Real word60;
  };
  // 70 F; (70 - 32) / 1.8 = 21.1111 C in SI and metric jobs; 20 under design codes 2 and 3.
  const Case cases[] = {
      {1, 1, 0, {"5:1175@70@2"}, 17500},
      {2, 1, 0, {"5:1175@21.1111@2"}, 17500},
      {3, 1, 0, {"5:1175@21.1111@2"}, 17500},
      {1, 2, 0, {"5:1175@20@2"}, 17500},
      {2, 3, 0, {"5:1175@20@2"}, 17500},
      {1, 1, 16000, {}, 16000},  // entered: no lookup
  };
  for (const Case& c : cases) {
    Fixture f;
    f.st().jobctl(Jobctl::kFactorUnitSystem) = c.unitSystem;
    f.st().jobctl(Jobctl::kDesignCode) = c.designCode;
    f.sb(Setblk::kFloatingHeadFlangeMaterial) = 1175.0f;
    f.sb(Setblk::kFloatingHeadAmbientStress) = c.entered;
    Real word60 = 0.0f;
    f.before["K_SIFHF"] = [&f, &word60] { word60 = f.cr(60); };
    DRIVER59(1);
    std::vector<std::string> flangeLookups;
    for (const std::string& l : f.lookups())
      if (l.find(":1175@") != std::string::npos) flangeLookups.push_back(l);
    EXPECT_EQ(flangeLookups, c.lookups) << c.unitSystem << " " << c.designCode;
    EXPECT_EQ(word60, c.word60);
  }
}

TEST(Driver59Test, CoverTypeAndAngle) {
  struct Case {
    Real type, angle, expectedAngle;
  };
  const Case cases[] = {
      {3, 0, 30}, {3, -5, 30}, {4, 0, 45}, {3, 12, 12}, {4, 50, 50}, {2, 0, 0}, {5, 0, 0}, {0, 0, 0},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.sb(Setblk::kFloatingHeadFlangeEnteredStress) = 1.0f;  // a floating head
    f.st().inpval(Inpval::kFloatingHeadCoverType) = c.type;
    f.st().inpval(Inpval::kFloatingHeadCoverAngle) = c.angle;
    f.st().cmptab(Component::kFloatingHeadFlange, Cmptab::kFloatingHeadFlangeThickness) = -1.0f;
    f.outputs["K_SIFHF"] = [](int, Outputs) {
      fhcovres()(fhcov::kFinalAllowance) = 0.0625f;
      fhcovres()(fhcov::kFlangeThickness) = 1.5f;
    };
    DRIVER59(1);
    ASSERT_FALSE(f.entries("K_SIFHF").empty());
    EXPECT_EQ(f.entries("K_SIFHF")[0], "K_SIFHF(" + num(c.type) + "," + num(c.expectedAngle) + ")")
        << c.type << " " << c.angle;
    // Two of the design's results passed on: the flange thickness to CMPTAB, its allowance.
    EXPECT_EQ(f.st().cmptab(Component::kFloatingHeadFlange, Cmptab::kFloatingHeadFlangeThickness), 1.5f);
    EXPECT_EQ(fhcovres()(fhcov::kFlangeAllowance), 0.0625f);
  }
}

TEST(Driver59Test, RearShellInsideDiameter) {
  struct Case {
    const char* name;
    Real lengthFactor, d, entered, clearance;
    Real expected;
    Log messages;
  };
  // D is the floating-head outside diameter; 1/4 in is the least room, 1.24 in the default.
  // The floating-head design leaves its own component current (here 18: with the fixture's
  // materials it stops at the bolting; 0 after a whole design), and message 268 goes there.
  const std::vector<Case> cases = {
      {"entered, less than D + 1/4 in", 1, 30.5f, 30.6f, 0, 30.6f, {"268/0/18/30.5"}},
      {"entered, just D + 1/4 in", 1, 30.5f, 30.75f, 0, 30.75f, {}},
      {"from the clearance: D + 2 x 0.375", 1, 30.5f, 0, 0.375f, 31.25f, {}},
      {"default: whole part of 30.5 + 1.24 = 31.74", 1, 30.5f, 0, 0, 31, {}},
      {"SI default: whole part of 762 + 31.496 = 793.496", 25.4f, 762, 0, 0, 793, {}},
      {"SI, entered, less than 762 + 6.35", 25.4f, 762, 765, 0, 765, {"268/0/18/762"}},
      {"SI, entered, above 768.35", 25.4f, 762, 770, 3, 770, {}},
      {"negative entry left alone", 1, 30.5f, -2, 0.375f, -2, {}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.st().jobctl(Jobctl::kLengthFactor) = c.lengthFactor;
    f.sb(Setblk::kFloatingHeadFlangeMaterial) = 1175.0f;
    f.sb(Setblk::kRearShellInsideDiameter) = c.entered;
    f.sb(Setblk::kFloatingHeadClearance) = c.clearance;
    f.outputs["K_SIFHF"] = [&c](int, Outputs out) { out[0][0] = c.d; };
    DRIVER59(1);
    EXPECT_FLOAT_EQ(f.sb(Setblk::kRearShellInsideDiameter), c.expected) << c.name;
    EXPECT_EQ(f.messages(), c.messages) << c.name;
  }
}

TEST(Driver59Test, CalculationOrderAndTheKeptFlangeResults) {
  struct Case {
    const char* name;
    Real floatingHead, rearShell, rearHead;
    Log events;
  };
  const std::vector<Case> cases = {
      {"every part", 1175, 1177, 1178, {"K_BCYLX@1", "K_SIFHF@6", "K_BCYLX@4", "K_BCOVX@7"}},
      {"floating head only", 1175, 0, 0, {"K_BCYLX@1", "K_SIFHF@6"}},
      {"no inputs of the optional parts", 0, 0, 0, {"K_BCYLX@1"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.sb(Setblk::kFloatingHeadFlangeMaterial) = c.floatingHead;
    f.sb(Setblk::kRearShellMaterial) = c.rearShell;
    f.sb(Setblk::kRearHeadMaterial) = c.rearHead;
    f.sb(Setblk::kSecondDesignPressure) = 120.0f;
    f.sb(Setblk::kSecondDesignTemperature) = 250.0f;
    f.sb(Setblk::kRearHeadKindCode) = 1.0f;  // rear head kind 2
    f.sb(Setblk::kRearShellInsideDiameter) = 36.0f;
    // The floating-head design leaves CW k = k; the rear shell design then writes over part of it.
    f.after["K_SIFHF"] = [&f] {
      for (std::size_t k = 1; k <= Calcwork::kResultWords; ++k) f.cw(k) = static_cast<Real>(k);
    };
    // A designed cover: the floating head prints its pages.
    f.outputs["K_SIFHF"] = [](int, Outputs out) { out[1][rec::kPartType - 1] = 6.0f; };
    f.after["K_BCYLX"] = [&f] {
      for (std::size_t k = Calcwork::Neck::kNeckValue; k <= Calcwork::Neck::kOtherLoadingsPlusCorrosion; ++k) {
        f.cw(k) = -1.0f;
      }
    };
    DRIVER59(1);
    EXPECT_EQ(f.events, c.events) << c.name;
    EXPECT_EQ(f.st().jobctl(Jobctl::kComponentNumber), 18.0f) << c.name;
    if (c.floatingHead > 0.0f) {
      // CALCWORK holds the floating head's results again, and the snapshots hold them.
      for (std::size_t k = 1; k <= Calcwork::kResultWords; ++k) {
        ASSERT_EQ(f.cw(k), static_cast<Real>(k)) << c.name << " " << k;
      }
      DRIVER59(4);
      ASSERT_FALSE(f.entries("K_FLOUT").empty()) << c.name;
      EXPECT_EQ(f.entries("K_FLOUT")[0], "K_FLOUT(1,1,1,261,101,361,'TITLE 35','DO')") << c.name;
    }
    if (c.rearHead > 0.0f) {
      // The rear head on the rear shell's inputs: the second side's pressure and temperature,
      // its own material and the kind code + 1.
      EXPECT_EQ(f.entries("K_BCOVX"), (Log{"K_BCOVX(0,120,250,1178,2)"}));
    }
  }
}

TEST(Driver59Test, ReportOfCodes5And9) {
  struct Case {
    Real code;
    Log events;
    Log calls;
    std::vector<Real> printed;  // PR 1 at each internal- and external-pressure report
  };
  // The flange report's third piece starts with CALCWORK word 261, the flange material the
  // floating-head design stores (1175).
  const std::vector<Case> cases = {
      {5,
       {"K_FLOUT@18 TITLE 35", "K_IPREP@18 COMP 1", "K_IPREP@18 COMP 4", "K_IPREP@18 COMP 7", "K_IPREP@18 COMP 6",
        "K_EPREP@18 COMP 6"},
       {"K_FLOUT(1,1,0,1175,0,0,'TITLE 35','DO')", "K_IPREP('DO',1,1,5,'COMP 1')", "K_IPREP('DO',4,2,5,'COMP 4')",
        "K_IPREP('DO',7,3,5,'COMP 7')", "K_IPREP('DO',6,4,5,'COMP 6')", "K_EPREP('DO',0,5,5,'COMP 6')"},
       {1, 4, 7, 6, 6}},
      {9,
       {"K_FLOUT@18 TITLE 35", "K_IPREP@18 COMP 1", "K_IPREP@18 COMP 6", "K_EPREP@18 COMP 6"},
       {"K_FLOUT(1,1,0,1175,0,0,'TITLE 35','DO')", "K_IPREP('DO',1,1,3,'COMP 1')", "K_IPREP('DO',6,2,3,'COMP 6')",
        "K_EPREP('DO',0,3,3,'COMP 6')"},
       {1, 6, 6}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.sb(Setblk::kConfigCode) = c.code;
    f.sb(Setblk::kFloatingHeadFlangeMaterial) = 1175.0f;
    f.sb(Setblk::kRearShellMaterial) = 1177.0f;
    f.sb(Setblk::kRearHeadMaterial) = 1178.0f;
    // Each record's word 1 is its component number; the cover's external-pressure record
    // words are 600 + k.
    const auto markComponent = [&f](int, Outputs out) {
      out[0][kRecordFirst - 1] = f.st().jobctl(Jobctl::kComponentNumber);
    };
    f.outputs["K_BCYLX"] = markComponent;
    f.outputs["K_BCOVX"] = markComponent;
    f.outputs["K_SIFHF"] = [](int, Outputs out) {
      out[1][kRecordFirst - 1] = 6.0f;
      out[1][rec::kPartType - 1] = 6.0f;  // a designed cover: the floating head prints its pages
      for (std::size_t k = 0; k < 70; ++k) out[2][k] = 601.0f + static_cast<Real>(k);
    };
    DRIVER59(1);
    for (std::size_t k = kFloatingHeadFirst; k <= kFloatingHeadLast; ++k) f.cw(k) = static_cast<Real>(k) + 0.5f;
    for (std::size_t k = 1; k <= Calcwork::kWords; ++k) f.pr(k) = -1.0f;
    f.clearLogs();
    std::vector<Real> printed;
    std::vector<Real> rigidity, external;
    f.before["K_FLOUT"] = [&] {
      for (std::size_t k = kFloatingHeadFirst - 1; k <= kFloatingHeadLast + 1; ++k) rigidity.push_back(f.pr(k));
    };
    f.before["K_IPREP"] = [&] { printed.push_back(f.pr(kRecordFirst)); };
    f.before["K_EPREP"] = [&] {
      printed.push_back(f.pr(kRecordFirst));
      for (std::size_t k = kExtPressFirst; k <= kExtPressLast + 1; ++k) external.push_back(f.pr(k));
    };
    DRIVER59(4);
    EXPECT_EQ(f.events, c.events) << c.code;
    EXPECT_EQ(f.log(), c.calls) << c.code;
    EXPECT_EQ(printed, c.printed) << c.code;
    // PR 301-324 from CW 301-324 before the flange report; words around them untouched.
    ASSERT_EQ(rigidity.size(), 26u);
    EXPECT_EQ(rigidity.front(), -1.0f);
    EXPECT_EQ(rigidity.back(), -1.0f);
    for (std::size_t k = kFloatingHeadFirst; k <= kFloatingHeadLast; ++k) {
      EXPECT_EQ(rigidity[k - kFloatingHeadFirst + 1], static_cast<Real>(k) + 0.5f) << k;
    }
    // The cover's external-pressure record in PR 51-120 under the cover record.
    ASSERT_EQ(external.size(), 71u);
    for (std::size_t k = kExtPressFirst; k <= kExtPressLast; ++k) {
      EXPECT_EQ(external[k - kExtPressFirst], 550.0f + static_cast<Real>(k)) << k;
    }
    EXPECT_EQ(external.back(), -1.0f);
  }
}

TEST(Driver59Test, EachCylinderPrintsItsOwnUg16Minimum) {
  // Component 1 and the rear shell 4 each leave their UG-16 minimum in CALCWORK word 207 (here
  // 0.1 x the component number); the rear head's design writes over it afterwards. Each
  // cylinder's page gets its own value, never the last part's or 0.
  Fixture f;
  f.sb(Setblk::kConfigCode) = 5.0f;
  f.sb(Setblk::kRearShellMaterial) = 1177.0f;
  f.sb(Setblk::kRearHeadMaterial) = 1178.0f;
  f.sb(Setblk::kRearShellInsideDiameter) = 36.0f;
  f.after["K_BCYLX"] = [&f] {
    f.cw(Calcwork::Neck::kUg16Minimum) = 0.1f * f.st().jobctl(Jobctl::kComponentNumber);
  };
  f.after["K_BCOVX"] = [&f] { f.cw(Calcwork::Neck::kUg16Minimum) = 9.0f; };
  DRIVER59(1);
  std::vector<Real> printed;
  f.before["K_IPREP"] = [&] { printed.push_back(f.pr(Calcwork::Neck::kUg16Minimum)); };
  DRIVER59(4);
  ASSERT_GE(printed.size(), 2u);
  EXPECT_FLOAT_EQ(printed[0], 0.1f);  // component 1
  EXPECT_FLOAT_EQ(printed[1], 0.4f);  // the rear shell, component 4
}

// =============================================================================================
// Configuration code 8
// =============================================================================================

TEST(Driver8Test, PadMaterialAndItsMessage) {
  struct Case {
    const char* name;
    Real entered, headerClass, headerWord7, padStress;
    Real pad;
    Log lookups;
    Log messages;
  };
  // The shell material is 1185 at 300 F.
  const std::vector<Case> cases = {
      {"entered", 1186, 0, 1190, 0, 1186, {}, {}},
      {"the shell material's default pad material", 0, 0, 1190, 0, 1190, {"1:1185@300@-1"}, {}},
      {"graphite: the shell material itself", 0, 51, 1190, 0, 1185, {"1:1185@300@-1"}, {}},
      {"a plain material number", 100, 0, 0, 0, 100, {}, {"292/2/-1/100"}},
      {"just above the plain numbers", 100.5f, 0, 0, 0, 100.5f, {}, {}},
      {"a plain number with an entered pad allowable", 64, 0, 0, 15000, 64, {}, {}},
      {"no pad material at all", 0, 0, 0, 0, 0, {"1:1185@300@-1"}, {"292/2/-1/0"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.sb(Setblk::kMainPartKind) = 4.0f;  // a given shell: no shell design, no lookups of its own
    f.sb(Setblk::kMainThickness) = 0.5f;
    f.sb(Setblk::kShellRequiredThickness) = 0.25f;
    f.sb(Setblk::kMainEnteredStress) = 17500.0f;
    f.sb(Setblk::kMainMaterial) = 1185.0f;
    f.sb(Setblk::kMainDesignTemperature) = 300.0f;
    f.sb(Setblk::kPadMaterial) = c.entered;
    f.sb(Setblk::kPadEnteredStress) = c.padStress;
    f.material().productClass = c.headerClass;
    f.material().alternative = c.headerWord7;
    DRIVER8(1);
    EXPECT_EQ(f.args("K_REINF")[10], num(c.pad)) << c.name;
    Log shellLookups;
    for (const std::string& l : f.lookups())
      if (l.find(":1185@") != std::string::npos) shellLookups.push_back(l);
    EXPECT_EQ(shellLookups, c.lookups) << c.name;
    EXPECT_EQ(f.messages(), c.messages) << c.name;
    // The lookup leaves the design temperature alone.
    EXPECT_EQ(f.sb(Setblk::kMainDesignTemperature), 300.0f) << c.name;
  }
}

TEST(Driver8Test, ShellKinds) {
  struct Case {
    const char* name;
    Real kind;
    Log events;
    Log heads;
    Log messages;
    Log report;
  };
  // The shell and the neck are reported under the shell's number: the shell cylinder (1) or
  // the head the nozzle sits in (5).
  const Log cylinderReport = {"K_REINFR('TITLE 17','DO')", "K_IPREP('DO',1,1,2,'LABEL 43')",
                              "K_IPREP('DO',1,2,2,'TITLE 17')"};
  const Log headReport = {"K_REINFR('TITLE 17','DO')", "K_IPREP('DO',5,1,2,'LABEL 43')",
                          "K_IPREP('DO',5,2,2,'TITLE 17')"};
  // The input checks run after the reinforcement calculation and leave the component word.
  const std::vector<Case> cases = {
      {"cylinder", 1, {"K_BCYLX@-1", "K_BCYLX@-1", "K_REINF@-1", "K_NOZORI@-1"}, {}, {}, cylinderReport},
      {"ellipsoidal head", 2, {"K_BCOVX@-1", "K_BCYLX@-1", "K_REINF@-1", "K_NOZORI@-1"}, {"K_BCOVX(0,150,300,1185,2)"}, {},
       headReport},
      {"torispherical head", 3.5f, {"K_BCOVX@-1", "K_BCYLX@-1", "K_REINF@-1", "K_NOZORI@-1"}, {"K_BCOVX(0,150,300,1185,3)"}, {},
       headReport},
      {"a given shell: only the neck is printed", 4, {"K_BCYLX@-1", "K_REINF@-1", "K_NOZORI@-1"}, {}, {},
       {"K_REINFR('TITLE 17','DO')", "K_IPREP('DO',1,2,2,'TITLE 17')"}},
      {"kind 5: message 291 and a cylinder", 5, {"K_BCYLX@-1", "K_BCYLX@-1", "K_REINF@-1", "K_NOZORI@-1"}, {}, {"291/2/-1/0"},
       cylinderReport},
      {"kind 0: message 291 and a cylinder", 0, {"K_BCYLX@-1", "K_BCYLX@-1", "K_REINF@-1", "K_NOZORI@-1"}, {}, {"291/2/-1/0"},
       cylinderReport},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.sb(Setblk::kMainPartKind) = c.kind;
    f.sb(Setblk::kMainDesignPressure) = 150.0f;
    f.sb(Setblk::kMainDesignTemperature) = 300.0f;
    f.sb(Setblk::kMainMaterial) = 1185.0f;
    f.sb(Setblk::kPadMaterial) = 1186.0f;
    f.sb(Setblk::kMainThickness) = 0.5f;
    f.sb(Setblk::kShellRequiredThickness) = 0.25f;
    DRIVER8(1);
    EXPECT_EQ(f.events, c.events) << c.name;
    EXPECT_EQ(f.entries("K_BCOVX"), c.heads) << c.name;
    EXPECT_EQ(f.messages(), c.messages) << c.name;
    f.clearLogs();
    DRIVER8(4);
    EXPECT_EQ(f.log(), c.report) << c.name;
  }
}

TEST(Driver8Test, GivenShellRecord) {
  struct Case {
    const char* name;
    Real thickness, required, entered;
    Log messages;
    Real stress;
  };
  const std::vector<Case> cases = {
      {"all given", 0.5f, 0.25f, 16000, {}, 16000},
      {"stress from the material at the design temperature", 0.5f, 0.25f, 0, {}, 17500},
      {"no thickness", 0, 0.25f, 16000, {"293/2/-1/0"}, 16000},
      {"no required thickness", 0.5f, -1, 16000, {"294/2/-1/-1"}, 16000},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.sb(Setblk::kMainPartKind) = 4.0f;
    f.sb(Setblk::kPadMaterial) = 1186.0f;
    f.sb(Setblk::kMainMaterial) = 1185.0f;
    f.sb(Setblk::kOutsideDiameter) = 48.0f;
    f.sb(Setblk::kMainDesignTemperature) = 300.0f;
    f.sb(Setblk::kMainJointCode) = 3.0f;
    f.sb(Setblk::kMainCorrosionAllowance) = 0.125f;
    f.sb(Setblk::kMainThickness) = c.thickness;
    f.sb(Setblk::kShellRequiredThickness) = c.required;
    f.sb(Setblk::kMainEnteredStress) = c.entered;
    std::vector<Real> shell;
    f.outputsBefore["K_REINF"] = [&shell](int, Outputs out) { shell.assign(out[0].begin(), out[0].end()); };
    DRIVER8(1);
    EXPECT_EQ(f.messages(), c.messages) << c.name;
    if (c.entered <= 0.0f) {
      Log stressLookups;
      for (const std::string& l : f.lookups())
        if (l.rfind("5:1185@", 0) == 0) stressLookups.push_back(l);
      EXPECT_EQ(stressLookups, (Log{"5:1185@300@-1"})) << c.name;
    }
    ASSERT_EQ(shell.size(), ComponentRecord::size());
    // The corroded inside and the outside diameter both the given diameter, the efficiency 1,
    // the thickness, both stresses, the required thickness (the entered one only when above 0), the
    // joint, the corrosion, the material and the kind.
    std::map<std::size_t, Real> expected = {
        {rec::kCorrodedInsideDiameter, 48}, {rec::kJointEfficiency, 1},     {rec::kThickness, c.thickness},
        {rec::kOutsideDiameter, 48},        {rec::kAllowableStress, c.stress}, {rec::kAllowableStress2, c.stress},
        {rec::kRequiredWithE2, c.required}, {rec::kRadiographyCode, 3},     {rec::kCorrosionAllowance, 0.125f},
        {rec::kMaterial, 1185},             {rec::kPartType, 4}};
    for (std::size_t k = 1; k <= ComponentRecord::size(); ++k) {
      const auto it = expected.find(k);
      EXPECT_EQ(shell[k - 1], it == expected.end() ? 0.0f : it->second) << c.name << " word " << k;
    }
  }
}

TEST(Driver8Test, LimitsOfReinforcement) {
  struct Case {
    Real d, shellThickness, shellCorrosion, neckThickness, neckCorrosion;
    std::string limit1, limit2;
  };
  // R = d/2 + (ts - cs) + (tn - cn); limit 1 = max(d, R); limit 2 = max(0.75 d, R).
  const Case cases[] = {
      // R = 5 + 0.375 + 0.25 = 5.625: limit 1 = d = 10, limit 2 = 0.75 x 10 = 7.5
      {10, 0.5f, 0.125f, 0.375f, 0.125f, "10", "7.5"},
      // R = 2 + 1 + 0.4375 = 3.4375: limit 1 = d = 4, limit 2 = R (above 3)
      {4, 1.0f, 0, 0.5f, 0.0625f, "4", "3.4375"},
      // R = 1 + 1.5 + 0.25 = 2.75: both limits R
      {2, 1.5f, 0, 0.25f, 0, "2.75", "2.75"},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.sb(Setblk::kMainPartKind) = 4.0f;  // the shell record from the inputs
    f.sb(Setblk::kPadMaterial) = 1186.0f;
    f.sb(Setblk::kMainThickness) = c.shellThickness;
    f.sb(Setblk::kMainCorrosionAllowance) = c.shellCorrosion;
    f.sb(Setblk::kShellRequiredThickness) = 0.25f;
    f.outputs["K_BCYLX"] = [&c](int, Outputs out) {
      out[0][rec::kCorrodedInsideDiameter - 1] = c.d;
      out[0][rec::kThickness - 1] = c.neckThickness;
      out[0][rec::kCorrosionAllowance - 1] = c.neckCorrosion;
    };
    DRIVER8(1);
    const std::vector<std::string> a = f.args("K_REINF");
    EXPECT_EQ(a[28], c.limit1) << c.d;
    EXPECT_EQ(a[31], c.limit2) << c.d;
  }
}

TEST(Driver8Test, ReinforcementInputs) {
  Fixture f;
  for (const std::size_t k : {Setblk::kMainDesignPressure, Setblk::kMainDesignTemperature, Setblk::kTemaClass,
                              Setblk::kParallelLimit, Setblk::kNormalLimit, Setblk::kPadThickness,
                              Setblk::kPadOutsideDiameter, Setblk::kConfigCode, Setblk::kSecondNormalLimit,
                              Setblk::kNozzleInwardProjection, Setblk::kPadEnteredStress, Setblk::kOuterWeldLeg,
                              Setblk::kReinforcementOptionsFirst, Setblk::kNozzleAttachmentCode})
    f.sb(k) = static_cast<Real>(k);
  f.sb(Setblk::kMainPartKind) = 2.0f;  // ellipsoidal head
  f.sb(Setblk::kEllipsoidalTrOption) = 1.0f;
  f.sb(Setblk::kTorisphericalTrOption) = 1.0f;  // a torispherical flag, which an ellipsoidal head does not take
  f.sb(Setblk::kPadMaterial) = 1186.0f;
  f.sb(Setblk::kDesignCodeAsEntered) = 1.0f;
  f.sb(Setblk::kOpeningJointEfficiency) = 0.85f;
  f.sb(Setblk::kNozzleSecondJointEfficiency) = 0.0f;
  f.sb(Setblk::kShellRequiredThickness) = 0.3125f;
  f.sb(Setblk::kNozzleRequiredThickness) = 0.1875f;
  // The weld legs the job gives: outer nozzle, nozzle-to-pad, outer pad and inner (a negative
  // entry is none).
  f.st().inpval(Inpval::kOuterNozzleWeldLeg) = 0.4375f;
  f.st().inpval(Inpval::kNozzlePadWeldLeg) = 0.3125f;
  f.st().inpval(Inpval::kOuterPadWeldLeg) = -0.25f;
  f.st().inpval(Inpval::kInnerWeldLeg) = 0.5f;
  std::vector<Real> neckBefore;
  f.outputsBefore["K_BCYLX"] = [&neckBefore](int, Outputs out) {
    neckBefore = {out[0][rec::kJointEfficiency - 1], out[0][rec::kSecondJointEfficiency - 1]};
  };
  f.outputs["K_BCYLX"] = [](int, Outputs out) { out[0][rec::kTemaMinimum - 1] = 0.4f; };
  f.outputs["K_BCOVX"] = [](int, Outputs out) { out[0][rec::kRequiredWithE2 - 1] = 0.28f; };
  std::vector<Real> shell, neck, result;
  f.outputsBefore["K_REINF"] = [&](int, Outputs out) {
    shell.assign(out[0].begin(), out[0].end());
    neck.assign(out[1].begin(), out[1].end());
    result.assign(out[2].begin(), out[2].end());
  };
  DRIVER8(1);
  const std::vector<std::string> a = f.args("K_REINF");
  ASSERT_EQ(a.size(), 32u);
  const auto word = [](std::size_t k) { return std::to_string(k); };
  const std::map<std::size_t, std::string> expected = {
      {3, word(Setblk::kPadEnteredStress)},
      {4, word(Setblk::kSecondNormalLimit)},
      {5, word(Setblk::kNozzleInwardProjection)},
      {6, word(Setblk::kParallelLimit)},
      {7, word(Setblk::kNormalLimit)},
      {8, word(Setblk::kPadThickness)},
      {9, word(Setblk::kPadOutsideDiameter)},
      {10, "1186"},
      {11, word(Setblk::kMainDesignTemperature)},
      {12, "0"},
      {13, word(Setblk::kOuterWeldLeg)},
      {14, "1"},
      {15, "0"},
      {16, word(Setblk::kConfigCode)},
      {17, word(Setblk::kTemaClass)},
      {18, "1"},
      {19, word(Setblk::kMainDesignPressure)},
      {20, word(Setblk::kReinforcementOptionsFirst)},
      {21, "0"},
      {22, "0"},
      {23, word(Setblk::kNozzleAttachmentCode)},
      {24, "0.85"},
      {25, "0"},
      {26, "0.3125"},  // the result record, logged by its word 1: the given nozzle-to-pad leg
      {27, word(Setblk::kParallelLimit)},
      {29, "0"},
      {30, "0"},
  };
  for (const auto& [n, v] : expected) EXPECT_EQ(a[n], v) << "K_REINF argument " << n;
  // The neck's efficiencies before its design: the one at the opening, and the neck's second or 1.
  EXPECT_EQ(neckBefore, (std::vector<Real>{0.85f, 1.0f}));
  // Entered required thicknesses replace word 10 of the records; the neck's word 23 is 0.
  ASSERT_EQ(shell.size(), ComponentRecord::size());
  ASSERT_EQ(neck.size(), ComponentRecord::size());
  EXPECT_EQ(shell[rec::kRequiredWithE2 - 1], 0.3125f);
  EXPECT_EQ(neck[rec::kRequiredWithE2 - 1], 0.1875f);
  EXPECT_EQ(neck[rec::kTemaMinimum - 1], 0.0f);
  // A cleared result record with the given weld legs in words 3, 1, 2 and 74; item 248 (the
  // largest leg that may be suggested, argument 13) is no entered leg.
  ASSERT_EQ(result.size(), 80u);
  for (std::size_t k = 1; k <= 80; ++k) {
    const Real leg = k == 3 ? 0.4375f : k == 1 ? 0.3125f : k == 74 ? 0.5f : 0.0f;
    EXPECT_EQ(result[k - 1], leg) << k;
  }
  // The calculation gets no nozzle component number: a trace line says so.
  bool traced = false;
  for (const std::string& t : f.st().traceLog) traced |= t.find("K_REINF without a nozzle component") != std::string::npos;
  EXPECT_TRUE(traced);

  // The head flags: 1.0 for an ellipsoidal head with its option 1, for a torispherical head
  // with its option 1.
  struct FlagCase {
    Real kind, ellipsoidalOption, torisphericalOption;
    std::string flag14, flag15;
  };
  const FlagCase flags[] = {
      {2, 1, 0, "1", "0"}, {2, 0, 1, "0", "0"}, {3, 0, 1, "0", "1"}, {3, 1, 0, "0", "0"}, {1, 1, 1, "0", "0"},
  };
  for (const FlagCase& c : flags) {
    Fixture g;
    g.sb(Setblk::kMainPartKind) = c.kind;
    g.sb(Setblk::kPadMaterial) = 1186.0f;
    g.sb(Setblk::kEllipsoidalTrOption) = c.ellipsoidalOption;
    g.sb(Setblk::kTorisphericalTrOption) = c.torisphericalOption;
    DRIVER8(1);
    const std::vector<std::string> b = g.args("K_REINF");
    EXPECT_EQ(b[14], c.flag14) << c.kind << " " << c.ellipsoidalOption << " " << c.torisphericalOption;
    EXPECT_EQ(b[15], c.flag15) << c.kind << " " << c.ellipsoidalOption << " " << c.torisphericalOption;
  }
}

TEST(Driver8Test, NozzlePrintRecord) {
  // The neck's UG-45 values the driver keeps, the calculation's result area, and the last word
  // the neck's internal-pressure report receives.
  constexpr std::size_t kNeckFirst = Calcwork::Neck::kPrintedFirst;
  constexpr std::size_t kNeckLast = Calcwork::Neck::kPrintedFirst + Calcwork::Neck::kPrintedWords - 1;
  constexpr std::size_t kAreaFirst = Calcwork::Nozzle::kResultAreaFirst;
  constexpr std::size_t kAreaLast = Calcwork::Nozzle::kResultAreaLast;
  constexpr std::size_t kNeckReportLast = Calcwork::Nozzle::kResultAreaFirst + Calcwork::Nozzle::kNeckReportWords - 1;
  Fixture f;
  f.sb(Setblk::kMainPartKind) = 1.0f;
  f.sb(Setblk::kPadMaterial) = 1186.0f;
  // The shell's record 100 + k, the neck's 200 + k with its UG-45 values 900 + k in CW 201-210;
  // the reinforcement's result record 500 + k and its results CW k = 1000 + k (k = 201-504).
  f.outputs["K_BCYLX"] = [&f](int n, Outputs out) {
    for (std::size_t k = 1; k <= ComponentRecord::size(); ++k) {
      out[0][k - 1] = (n == 1 ? 100.0f : 200.0f) + static_cast<Real>(k);
    }
    if (n == 2) {
      for (std::size_t k = kNeckFirst; k <= kNeckLast; ++k) f.cw(k) = 700.0f + static_cast<Real>(k);
    }
  };
  f.outputs["K_REINF"] = [&f](int, Outputs out) {
    for (std::size_t k = 1; k <= 80; ++k) out[2][k - 1] = 500.0f + static_cast<Real>(k);
    for (std::size_t k = kAreaFirst; k <= kAreaLast; ++k) f.cw(k) = 1000.0f + static_cast<Real>(k);
  };
  DRIVER8(1);
  for (std::size_t k = 1; k <= Calcwork::kWords; ++k) f.pr(k) = -1.0f;
  f.clearLogs();

  std::vector<Real> reportRecord, shellPrint, neckPrint;
  f.before["K_REINFR"] = [&] {
    for (std::size_t k = 1; k <= Calcwork::kWords; ++k) reportRecord.push_back(f.pr(k));
  };
  // The nozzle report may use CALCWORK: the neck's report still gets the kept results.
  f.after["K_REINFR"] = [&] {
    for (std::size_t k = kAreaFirst; k <= kAreaLast; ++k) f.cw(k) = -5.0f;
  };
  f.before["K_IPREP"] = [&] {
    std::vector<Real>& into = shellPrint.empty() ? shellPrint : neckPrint;
    for (std::size_t k = 1; k <= kNeckReportLast; ++k) into.push_back(f.pr(k));
  };
  DRIVER8(4);

  using namespace Calcwork::NozzlePrint;
  const std::size_t areaLast = kResultArea + (kAreaLast - kAreaFirst);
  ASSERT_EQ(reportRecord.size(), Calcwork::kWords);
  for (std::size_t k = 1; k <= Calcwork::kWords; ++k) {
    Real expected = -1.0f;  // words beyond the record are left alone
    if (k < kZeroFirst) expected = 100.0f + static_cast<Real>(k);
    else if (k < kNozzle) expected = 0.0f;
    else if (k == kNozzle - 1 + rec::kTemaMinimum) expected = 0.0f;  // the neck's, cleared for the reinforcement
    else if (k < kResultRecord) expected = 200.0f + static_cast<Real>(k - (kNozzle - 1));
    else if (k < kResultArea) expected = 500.0f + static_cast<Real>(k - (kResultRecord - 1));
    else if (k <= areaLast) expected = 1000.0f + static_cast<Real>(k - kResultArea + kAreaFirst);  // CW 201-504
    ASSERT_EQ(reportRecord[k - 1], expected) << "PRTREC word " << k;
  }
  // The shell's report: its record, and word 201 cleared (the reinforcement's results are no
  // neck values of the shell).
  ASSERT_EQ(shellPrint.size(), kNeckReportLast);
  EXPECT_EQ(shellPrint[kRecordFirst - 1], 101.0f);
  EXPECT_EQ(shellPrint[kRecordLast - 1], 150.0f);
  EXPECT_EQ(shellPrint[Calcwork::Neck::kNeckValue - 1], 0.0f);
  // The neck's report: its record, its own UG-45 values in 201-210, the results in 211-250.
  ASSERT_EQ(neckPrint.size(), kNeckReportLast);
  EXPECT_EQ(neckPrint[kRecordFirst - 1], 201.0f);
  EXPECT_EQ(neckPrint[kRecordLast - 1], 250.0f);
  for (std::size_t k = kNeckFirst; k <= kNeckLast; ++k) EXPECT_EQ(neckPrint[k - 1], 700.0f + static_cast<Real>(k)) << k;
  for (std::size_t k = kNeckLast + 1; k <= kNeckReportLast; ++k) {
    EXPECT_EQ(neckPrint[k - 1], 1000.0f + static_cast<Real>(k)) << k;
  }
  EXPECT_EQ(f.events, (Log{"K_REINFR@-1 TITLE 17", "K_IPREP@-1 LABEL 43", "K_IPREP@-1 TITLE 17"}));
}

// =============================================================================================
// Pass values and the paging passes
// =============================================================================================

TEST(Drivers4589Test, PassValues) {
  struct Case {
    const char* name;
    std::function<void(I64)> driver;
    Real code;
    I64 pass;
    std::string statuses;  // left by the report writers after each part
    Log calls;
  };
  const auto d4 = [](I64 p) { DRIVER4(p); };
  const auto d59 = [](I64 p) { DRIVER59(p); };
  const auto d8 = [](I64 p) { DRIVER8(p); };
  const I64 high = I64{1} << 32;
  const std::vector<Case> cases = {
      {"code 4, pass 2: the bundle report only", d4, 4, 2, "", {"K_STEMRP('PFU',0,0,0,0,0,0,0,0,0,0,0)"}},
      {"code 4, pass 3: paging, the last part again on '8'", d4, 4, 3, "  88 ",
       {"K_IPREP('PFU',5,1,3,'TITLE 30')", "K_IPREP('PFU',1,2,3,'TITLE 29')", "K_IPREP('PFU',6,3,3,'TITLE 31')",
        "K_IPREP('PFU',6,3,3,'TITLE 31')", "K_IPREP('PFU',6,3,3,'TITLE 31')"}},
      {"code 4, pass 3: back from the second part, then end", d4, 4, 3, " 73",
       {"K_IPREP('PFU',5,1,3,'TITLE 30')", "K_IPREP('PFU',1,2,3,'TITLE 29')", "K_IPREP('PFU',5,1,3,'TITLE 30')"}},
      {"code 4, only the low 32 bits count", d4, 4, high + 2, "", {"K_STEMRP('PFU',0,0,0,0,0,0,0,0,0,0,0)"}},
      {"code 5, pass 2: the flange report only", d59, 5, 2, "", {"K_FLOUT(1,1,0,0,0,0,'TITLE 35','PFU')"}},
      {"code 9, pass 3: paging, the last part again", d59, 9, 3, "  ' 3",
       {"K_IPREP('PFU',1,1,3,'COMP 1')", "K_IPREP('PFU',6,2,3,'COMP 6')", "K_EPREP('PFU',0,3,3,'COMP 6')",
        "K_EPREP('PFU',0,3,3,'COMP 6')", "K_EPREP('PFU',0,3,3,'COMP 6')"}},
      {"code 5, pass 3: ended at the fourth part", d59, 5, 3, "   3",
       {"K_IPREP('PFU',1,1,5,'COMP 1')", "K_IPREP('PFU',4,2,5,'COMP 4')", "K_IPREP('PFU',7,3,5,'COMP 7')",
        "K_IPREP('PFU',6,4,5,'COMP 6')"}},
      {"code 8, pass 2: nothing", d8, 8, 2, "", {}},
      {"code 8, pass 3: nothing", d8, 8, 3, "", {}},
      {"code 8, only the low 32 bits count", d8, 8, high + 4, "",
       {"K_REINFR('TITLE 17','DO')", "K_IPREP('DO',1,1,2,'LABEL 43')", "K_IPREP('DO',1,2,2,'TITLE 17')"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.sb(Setblk::kConfigCode) = c.code;
    std::size_t next = 0;
    auto leaveStatus = [&] { f.st().rptblock.status.at(1) = next < c.statuses.size() ? c.statuses[next++] : '3'; };
    f.after["K_IPREP"] = leaveStatus;
    f.after["K_EPREP"] = leaveStatus;
    c.driver(c.pass);
    EXPECT_EQ(f.log(), c.calls) << c.name;
  }

  // Any other pass value runs the calculation pass.
  for (const I64 pass : {I64{0}, I64{5}, I64{-1}, high + 1}) {
    Fixture f;
    DRIVER4(pass);
    EXPECT_EQ(f.entries("STEM").size(), 1u) << pass;
    Fixture g;
    DRIVER59(pass);
    EXPECT_EQ(g.events, (Log{"K_BCYLX@1"})) << pass;
    Fixture h;
    h.sb(Setblk::kPadMaterial) = 1186.0f;
    DRIVER8(pass);
    EXPECT_EQ(h.entries("K_REINF").size(), 1u) << pass;
  }
}

TEST(Drivers4589Test, ComponentTitlesAndShortLabels) {
  Fixture f;
  EXPECT_EQ(composeComponentTitle(1), "COMP 1");
  EXPECT_EQ(composeComponentTitle(210), "COMP 210");
  // A label of 12 characters: the rest of the 24-character title is blank.
  const VocabularyEntry& kvos = kVocabularyTable[kKvosEntry];
  std::span<char> area = vocabularyAreas().kvos.span();
  assignText(area.subspan(static_cast<std::size_t>(kvos.linePosition(4, 43) - 1), 12), "VESSEL WALL!");
  assignText(area.subspan(static_cast<std::size_t>(kvos.linePosition(4, 44) - 1), 12), "NEXT LABEL");
  assignText(area.subspan(static_cast<std::size_t>(kvos.linePosition(6, 5) - 1), 24), "ABCDEFGHIJKLMNOPQRSTUVWX");
  EXPECT_EQ(composeComponentTitle(5), "ABCDEFGHIJKLMNOPQRSTUVWX");
  EXPECT_EQ(composeShortLabel(43), "VESSEL WALL!");
  EXPECT_EQ(f.st().rptblock.scratchLine.sub(1, 24), "VESSEL WALL!            ");
  for (const I64 n : {I64{0}, I64{211}}) {
    EXPECT_EQ(composeComponentTitle(n), "") << n;
    EXPECT_NE(f.st().traceLog.back().find("no component title " + std::to_string(n)), std::string::npos);
  }
  EXPECT_EQ(composeShortLabel(61), "");
  EXPECT_NE(f.st().traceLog.back().find("no short label 61"), std::string::npos);
}

}  // namespace
}  // namespace durno
