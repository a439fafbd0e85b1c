// The drivers of configurations 10 and 11 (local loads, allowable nozzle loads), 12 (external
// pressure with stiffening rings) and 17 (saddles): the calls of each pass, the records they
// fill, the defaults they write back, the repeat of the external-pressure design and its
// bound, the head depths, and the report order.
//
// The routines the drivers call are partly stand-ins today. The tests see the drivers' own
// work through the driver probe and stand in for the routines' results in its "after" call.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frame/run/drivers.hpp"
#include "frame/run/drivers_misc.hpp"
#include "frame/component_records.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/setblk.hpp"
#include "localloads/local_loads.hpp"
#include "material_fake.hpp"
#include "message_checks.hpp"
#include "report/messages.hpp"
#include "saddles/saddle_layout.hpp"
#include "shells/component_record.hpp"
#include "shells/shell_design.hpp"
#include "test_support.hpp"
#include "driver_fixture.hpp"

namespace durno {
namespace {

using test::Log;
using test::numbered;


// The events are the calls in order: each routine's call-log entries, or "NAME@JC10" for a
// routine that logs nothing; what the routines call in turn left out. Part titles are
// "TITLE n"; every material is of standard group 1 unless a test names its group.
struct DriversFixture : test::DriverFixture {
  test::MaterialFake materials;

  DriversFixture() {
    numberPartTitles();
    setPartDesignCallNotes(true);  // the shell and head designs and their report note their calls
    setLocalStressCallNotes(true);  // and so does the local-stress calculation
    materials.others.emplace().group = 1;
  }

  // The arguments of the last logged call of a routine, 1-based.
  std::vector<std::string> arguments(const std::string& routine) { return test::lastArguments(events, routine); }
  std::size_t count(const std::string& routine) const {
    std::size_t n = 0;
    for (const std::string& e : events) n += e.rfind(routine, 0) == 0 ? 1 : 0;
    return n;
  }

 protected:
  void calling(std::string_view) override {}
  void called(std::string_view routine) override {
    // What the routine itself logs; what it calls in turn is left out.
    const bool logged = eventsFromLog([routine](const std::string& e) { return e.rfind(routine, 0) == 0; });
    if (!logged) events.push_back(test::calledAt(routine, st().jobctl(Jobctl::kComponentNumber)));
  }
};

// The kinds of the messages of a number raised so far.
std::vector<I64> messages(I64 number) {
  std::vector<I64> out;
  for (const RaisedMessage& m : test::raisedOf(number)) out.push_back(m.kind);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Configuration 10: local loads.

TEST(Driver1011Test, LocalStressCallArguments) {
  DriversFixture f;
  f.numberSetblk();
  f.sb(Setblk::kUnitSystem) = 1.0f;
  f.sb(Setblk::kConfigCode) = 10.0f;
  DRIVER1011(1);
  // The 52 arguments in order: the unit system, the shell and attachment words, the
  // allowance (as entered), the pressures, temperature, efficiency, allowable, material and
  // loads, the label switch 0, the 18 coefficients, the attachment index 0, the status and
  // the lookup component 0.
  const std::size_t label = 0;  // in place of the words: the driver's own zeros
  const std::vector<std::size_t> words = {
      Setblk::kWrcUnreadEntry,          Setblk::kWrcShellKind,
      Setblk::kWrcAttachmentKind,       Setblk::kLocalShellInsideDiameter,
      Setblk::kLocalShellOutsideDiameter, Setblk::kLocalShellThickness,
      Setblk::kLocalShellCorrosionAllowance, Setblk::kWrcNozzleOutsideDiameter,
      Setblk::kLocalAddedThickness,     Setblk::kWrcAttachmentInsideDiameter,
      Setblk::kAttachmentOutsideDiameter, Setblk::kWrcHalfWidthCircumferential,
      Setblk::kWrcHalfWidthLongitudinal, Setblk::kWrcAttachmentThickness,
      Setblk::kLocalDesignPressure,     Setblk::kSecondCasePressure,
      Setblk::kLocalDesignTemperature,  Setblk::kLocalJointEfficiency,
      Setblk::kLocalAllowableStress,    Setblk::kLocalShellMaterial,
      Setblk::kRadialLoad,              Setblk::kCircumferentialShear,
      Setblk::kLongitudinalShear,       Setblk::kCircumferentialMoment,
      Setblk::kLongitudinalMoment,      Setblk::kTorsionalMoment,
      Setblk::kMembraneStressFactor,    Setblk::kBendingStressFactor,
      Setblk::kWrcMode,                 label,
      Setblk::kWrcScc1, Setblk::kWrcScc2, Setblk::kWrcScc3, Setblk::kWrcScc4, Setblk::kWrcScc5, Setblk::kWrcScc6,
      Setblk::kWrcSc13, Setblk::kWrcSc14, Setblk::kWrcSc15,
      Setblk::kWrcScc7, Setblk::kWrcScc8, Setblk::kWrcScc9, Setblk::kWrcSc10, Setblk::kWrcSc11, Setblk::kWrcSc12,
      Setblk::kWrcSc16, Setblk::kWrcSc17, Setblk::kWrcSc18,
      label, label, label};
  std::string expected = "K_WRC107(1";
  for (const std::size_t w : words) expected += "," + std::to_string(w);
  EXPECT_EQ(f.events, (Log{expected + ")"}));
}

TEST(Driver1011Test, ShellCorrosionAllowanceDefault) {
  // An allowance of -1 or 0 takes CORO's default for the shell material: 1/16 in, 1/8 in for
  // TEMA class code 3, none for an alloy (group 3); any other value stands.
  struct Case {
    Real entered, temaClass, group;
    const char* allowance;
  };
  const Case cases[] = {{0, 1, 1, "0.0625"}, {-1, 3, 1, "0.125"}, {0, 1, 3, "0"},
                        {0.25f, 3, 1, "0.25"}, {-2, 1, 1, "-2"}};
  for (const Case& c : cases) {
    for (const Real code : {10.0f, 11.0f}) {
      DriversFixture f;
      f.sb(Setblk::kConfigCode) = code;
      f.sb(Setblk::kLocalShellCorrosionAllowance) = c.entered;
      f.sb(Setblk::kTemaClass) = c.temaClass;
      f.sb(Setblk::kLocalShellMaterial) = 1101.0f;
      f.materials[1101.0f].group = c.group;
      DRIVER1011(1);
      if (code == 10.0f) {
        EXPECT_EQ(f.arguments("K_WRC107")[8], c.allowance) << c.entered << " " << c.temaClass;
      } else {
        EXPECT_EQ(f.cr(5), std::stof(c.allowance)) << c.entered << " " << c.temaClass;
      }
    }
  }
}

TEST(Driver1011Test, SecondLoadCaseReportedOnlyWhenItHasInput) {
  // The calculation leaves load case 1 in PRTREC and the last case it evaluated in CALCWORK;
  // word 273 of that record is the case's pressure, 0 when the job has no second load case.
  // Word 266 (the VL load) says nothing about the case.
  struct Case {
    Real word273, word266;
    std::vector<Real> printed;  // CMPREC word 1 at each report: 1 = load case 1, 2 = case 2
  };
  const Case cases[] = {{0, 0, {1}}, {0, 5, {1}}, {150, 0, {1, 2}}, {150, 5, {1, 2}}, {-10, 0, {1, 2}}};
  for (const Case& c : cases) {
    DriversFixture f;
    f.sb(Setblk::kConfigCode) = 10.0f;
    f.after["K_WRC107"] = [&] {
      for (std::size_t k = 1; k <= Calcwork::kResultWords; ++k) {
        f.pr(k) = 0.0f;
        f.cw(k) = 0.0f;
      }
      f.pr(Calcwork::kResultFirst) = 1.0f;
      f.cw(Calcwork::kResultFirst) = 2.0f;
      f.cw(Calcwork::LocalStress::kCasePressure) = c.word273;
      f.cw(Calcwork::LocalStress::kLoadVL) = c.word266;
      f.pr(Calcwork::LocalStress::kLoadVL) = 7.0f;
    };
    DRIVER1011(1);
    std::vector<Real> printed;
    f.before["K_WRCREP"] = [&] { printed.push_back(f.cr(1)); };
    f.events.clear();
    DRIVER1011(4);
    EXPECT_EQ(printed, c.printed) << c.word273 << " " << c.word266;
    EXPECT_EQ(f.count("K_WRCREP('DO')"), c.printed.size());
    // The record copied whole: word 500 of the last copy.
    EXPECT_EQ(f.cr(273), c.word273);
  }
}

TEST(Driver1011Test, LocalLoadPagingPasses) {
  struct Case {
    I64 pass;
    Real word273;
    std::vector<Real> printed;
  };
  // Pass 2 shows load case 1, pass 3 load case 2 when there is one, both in the paging mode.
  const Case cases[] = {{2, 150, {1}}, {3, 150, {2}}, {3, 0, {}}, {2, 0, {1}}};
  for (const Case& c : cases) {
    DriversFixture f;
    f.sb(Setblk::kConfigCode) = 10.0f;
    f.pr(Calcwork::kResultFirst) = 1.0f;
    f.cw(Calcwork::kResultFirst) = 2.0f;
    f.cw(Calcwork::LocalStress::kCasePressure) = c.word273;
    std::vector<Real> printed;
    f.before["K_WRCREP"] = [&] { printed.push_back(f.cr(1)); };
    DRIVER1011(c.pass);
    EXPECT_EQ(printed, c.printed) << c.pass << " " << c.word273;
    EXPECT_EQ(f.count("K_WRCREP('PFU')"), c.printed.size());
    EXPECT_EQ(f.count("K_WRC107"), 0u);
  }
}

// ---------------------------------------------------------------------------------------------
// Configuration 11: allowable nozzle loads.

TEST(Driver1011Test, NozzleLoadInputRecord) {
  DriversFixture f;
  f.numberSetblk();
  f.sb(Setblk::kConfigCode) = 11.0f;
  for (std::size_t k = 1; k <= 30; ++k) f.cr(k) = -9.0f;
  std::vector<Real> input;
  f.before["K_NZLOAD"] = [&] {
    for (std::size_t k = 1; k <= 21; ++k) input.push_back(f.cr(k));
  };
  DRIVER1011(1);
  EXPECT_EQ(f.events, (Log{"K_NZLOAD()"}));
  EXPECT_EQ(input, (std::vector<Real>{numbered(Setblk::kUnitSystem),
                                      numbered(Setblk::kLocalShellInsideDiameter),
                                      numbered(Setblk::kLocalShellOutsideDiameter),
                                      numbered(Setblk::kLocalShellThickness),
                                      numbered(Setblk::kLocalShellCorrosionAllowance),
                                      numbered(Setblk::kLocalAddedThickness),
                                      numbered(Setblk::kAttachmentOutsideDiameter),
                                      numbered(Setblk::kLocalDesignPressure),
                                      numbered(Setblk::kLocalDesignTemperature),
                                      numbered(Setblk::kLocalJointEfficiency),
                                      numbered(Setblk::kLocalAllowableStress),
                                      numbered(Setblk::kLocalShellMaterial),
                                      numbered(Setblk::kRadialLoad),
                                      numbered(Setblk::kNozzleMoment1),
                                      numbered(Setblk::kNozzleMoment2),
                                      numbered(Setblk::kNozzleChartA),
                                      numbered(Setblk::kNozzleChartB),
                                      numbered(Setblk::kNozzleChartC),
                                      numbered(Setblk::kShellYieldStrength),
                                      0,
                                      -9}));
}

TEST(Driver1011Test, NozzleLoadReport) {
  for (const I64 pass : {I64{4}, I64{2}, I64{3}}) {
    DriversFixture f;
    f.sb(Setblk::kConfigCode) = 11.0f;
    for (std::size_t k = 1; k <= Calcwork::kWords; ++k) {
      f.cw(k) = static_cast<Real>(k);
      f.pr(k) = -1.0f;
    }
    using namespace Calcwork::NozzleLoads;
    const std::size_t printLast = kPrintFirst + kRecordWords - 1;
    std::vector<Real> seen;
    f.before["K_NZLREP"] = [&] { seen = {f.pr(kPrintFirst), f.pr(printLast), f.pr(printLast + 1)}; };
    DRIVER1011(pass);
    if (pass == 3) {
      EXPECT_TRUE(f.events.empty());
      continue;
    }
    const std::string mode = pass == 4 ? "DO" : "PFU";
    EXPECT_EQ(f.events, (Log{"K_NZLREP('" + mode + "','TITLE 17','TITLE 13')"})) << pass;
    EXPECT_EQ(seen, (std::vector<Real>{81, 120, -1})) << pass;  // CW 81-120 into PR 1-40
  }
}

// ---------------------------------------------------------------------------------------------
// Configuration 12: external pressure with stiffening rings.

TEST(Driver12Test, InputWordsSetByEveryCall) {
  for (const I64 pass : {I64{1}, I64{3}, I64{4}}) {
    DriversFixture f;
    f.sb(Setblk::kExternalPartType) = 3.0f;
    f.sb(Setblk::kExternalOutsideDiameter) = 48.0f;
    f.sb(Setblk::kExternalShellLength) = 240.0f;
    f.sb(Setblk::kExternalDesignPressure) = 15.0f;  // the external pressure as the setup scaled it
    f.item(Inpval::kRingsExternalPressure) = 150.0f;
    f.item(Inpval::kRingsShellThickness) = 0.5f;
    f.item(Inpval::kStiffeningRingBarHeight) = 1115.0f;
    f.item(Inpval::kStiffeningRingCount) = 3.0f;
    f.item(Inpval::kStiffeningRingBarWidth) = 0.625f;
    f.item(Inpval::kStiffeningRingMaterial) = 1116.0f;
    f.item(Inpval::kRingsInsideCorrosion) = 0.125f;
    f.item(Inpval::kDesignTemperature) = 500.0f;
    f.item(Inpval::kStiffeningRingSpacing) = 60.0f;
    f.cw(Calcwork::Ring::kEnteredBarWidth) = -1.0f;
    using namespace Calcwork;
    // The words as the external-pressure design receives them (it may write some of them).
    std::vector<Real> words;
    auto read = [&] {
      if (!words.empty()) return;
      words = {f.cw(rec::kPartType),          f.cw(rec::kOutsideDiameter),    f.cw(rec::kThickness),
               f.cw(Ring::kEnteredBarHeight), f.cw(ExtPress::kRingCount),     f.cw(Ring::kEnteredBarWidth),
               f.cw(Ring::kRingMaterial),     f.cw(rec::kCorrosionAllowance), f.cw(rec::kDesignTemperature),
               f.cw(ExtPress::kTotalLength),  f.cw(Ring::kEnteredSpacing),    f.cw(ExtPress::kDesignLength)};
    };
    f.before["K_EPCAL"] = read;
    DRIVER12(pass);
    read();
    EXPECT_EQ(words, (std::vector<Real>{3, 48, 0.5f, 1115, 3, 0.625f, 1116, 0.125f, 500, 240, 60, 60})) << pass;
    EXPECT_EQ(f.st().jobctl(Jobctl::kExternalPressureShellSide), 15.0f) << pass;
  }
  // A part type not above 1 leaves CW 15 at 0; item 520 not above 0 leaves CW 151 alone.
  DriversFixture f;
  f.sb(Setblk::kExternalPartType) = 1.0f;
  f.cw(rec::kPartType) = -1.0f;
  f.cw(Calcwork::Ring::kEnteredBarWidth) = -1.0f;
  DRIVER12(4);
  EXPECT_EQ(f.cw(rec::kPartType), 0.0f);
  EXPECT_EQ(f.cw(Calcwork::Ring::kEnteredBarWidth), -1.0f);
}

TEST(Driver12Test, RingCountFromSpacing) {
  // With a spacing and no count: trunc(total length / spacing - 1), at least 1.
  struct Case {
    Real length, spacing, count;
    Real rings;
  };
  const Case cases[] = {{120, 24, 0, 4}, {100, 30, 0, 2}, {30, 24, 0, 1}, {120, 24, 2, 2},
                        {120, 0, 0, 0},  {0, 24, 0, 0},   {120, 24, 0.5f, 4}};
  for (const Case& c : cases) {
    DriversFixture f;
    f.sb(Setblk::kExternalShellLength) = c.length;
    f.item(Inpval::kStiffeningRingSpacing) = c.spacing;
    f.item(Inpval::kStiffeningRingCount) = c.count;
    std::vector<Real> seen;
    f.before["K_EPCAL"] = [&] { seen.push_back(f.cw(Calcwork::ExtPress::kRingCount)); };
    DRIVER12(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], c.rings) << c.length << " " << c.spacing << " " << c.count;
  }
}

TEST(Driver12Test, DesignRepeatedUntilTheLimitCodeSettles) {
  struct Case {
    const char* name;
    std::vector<Real> returned;  // CW 109 after each call; the last repeats
    std::size_t calls;
    Real limitCode;
  };
  const std::vector<Case> cases = {
      {"settled at once", {1}, 1, 1},
      {"two changes", {2, 3, 3}, 3, 3},
  };
  for (const Case& c : cases) {
    DriversFixture f;
    f.sb(Setblk::kExternalThicknessLimitCode) = 1.0f;
    std::size_t n = 0;
    f.after["K_EPCAL"] = [&] {
      f.cw(Calcwork::ExtPress::kThicknessLimitCode) = c.returned[std::min(n, c.returned.size() - 1)];
      ++n;
    };
    DRIVER12(1);
    EXPECT_EQ(f.count("K_EPCAL"), c.calls) << c.name;
    EXPECT_EQ(f.sb(Setblk::kExternalThicknessLimitCode), c.limitCode) << c.name;
    EXPECT_EQ(messages(174), std::vector<I64>(c.calls - 1, 0)) << c.name;
  }

  // A design that never settles ends after 25 passes, each raising message 174, with a trace
  // line; the last code stands.
  DriversFixture f;
  f.after["K_EPCAL"] = [&] {
    f.cw(Calcwork::ExtPress::kThicknessLimitCode) = f.sb(Setblk::kExternalThicknessLimitCode) + 1.0f;
  };
  DRIVER12(1);
  EXPECT_EQ(f.count("K_EPCAL"), 25u);
  EXPECT_EQ(f.sb(Setblk::kExternalThicknessLimitCode), 25.0f);
  EXPECT_EQ(messages(174).size(), 25u);
  ASSERT_FALSE(f.st().traceLog.empty());
  EXPECT_NE(f.st().traceLog.back().find("after 25 passes"), std::string::npos);
}

TEST(Driver12Test, CalculationArgumentsAndRings) {
  constexpr std::size_t kPrintedLast = 300;
  struct Case {
    Real ringCount, ringsDesigned;
    std::size_t stfrng;
    I64 partCount;
  };
  const Case cases[] = {{0, 0, 0, 1}, {3, 0, 1, 1}, {3, 2, 1, 2}};
  for (const Case& c : cases) {
    DriversFixture f;
    f.sb(Setblk::kUnitSystem) = 1.0f;
    f.sb(Setblk::kExternalPartType) = 1.0f;
    f.sb(Setblk::kExternalThickness) = 0.5f;
    f.sb(Setblk::kExternalDesignPressure) = 15.0f;
    f.sb(Setblk::kExternalMaterial) = 0.0f;  // no material: -1
    f.sb(Setblk::kExternalThicknessLimitCode) = 2.0f;
    f.item(Inpval::kStiffeningRingCount) = c.ringCount;
    f.after["K_EPCAL"] = [&] {
      for (std::size_t k = 1; k <= kPrintedLast + 1; ++k)
        if (k != Calcwork::ExtPress::kRingCount) f.cw(k) = static_cast<Real>(k);  // the ring count stays the driver's
      f.cw(Calcwork::ExtPress::kThicknessLimitCode) = 2.0f;
    };
    f.after["K_STFRNG"] = [&] { f.cw(Calcwork::Ring::kRingsDesigned) = c.ringsDesigned; };
    DRIVER12(1);
    EXPECT_EQ(f.events.front(), "K_EPCAL@0");  // the design itself keeps no call log
    EXPECT_EQ(f.sb(Setblk::kExternalMaterial), -1.0f);
    EXPECT_EQ(f.count("K_STFRNG@0"), c.stfrng);  // the ring design itself keeps no call log
    // The print record: PR 1-300 = CW 1-300, the Division 2 buckling values of words 248-291
    // included; word 301 is not the driver's.
    for (std::size_t k = 1; k <= kPrintedLast; ++k) ASSERT_EQ(f.pr(k), f.cw(k)) << k;
    EXPECT_EQ(f.pr(kPrintedLast + 1), 0.0f);
    f.events.clear();
    DRIVER12(4);
    EXPECT_EQ(f.events, (Log{"K_EPREP('DO',1,1," + std::to_string(c.partCount) + ",'TITLE 13')"}));
  }
  // A head (part type above 1) takes title 14.
  DriversFixture f;
  f.sb(Setblk::kExternalPartType) = 2.0f;
  DRIVER12(4);
  EXPECT_EQ(f.events, (Log{"K_EPREP('DO',1,1,1,'TITLE 14')"}));
}

TEST(Driver12Test, PagingPassShowsTheReportUntilTheEndStatus) {
  DriversFixture f;
  std::size_t n = 0;
  f.after["K_EPREP"] = [&] { f.st().rptblock.status.assign(++n == 3 ? "3" : "1"); };
  DRIVER12(2);
  EXPECT_EQ(f.events, (Log(3, "K_EPREP('PFU',1,1,1,'TITLE 13')")));

  DriversFixture g;  // never the end status: bounded, with a trace line
  DRIVER12(2);
  EXPECT_EQ(g.count("K_EPREP('PFU'"), 1000u);
  ASSERT_FALSE(g.st().traceLog.empty());
  EXPECT_EQ(g.count("K_EPCAL"), 0u);

  DriversFixture h;  // pass 3: nothing
  DRIVER12(3);
  EXPECT_TRUE(h.events.empty());
}

// ---------------------------------------------------------------------------------------------
// Configuration 17: saddles.

TEST(Driver17Test, PartsDesignedByHeadKind) {
  // The shell (component 1, designed with component argument 0) takes the second side's
  // pressure, temperature and material; the heads, components 5 and 6, the front head's (the
  // main side's) pressure and temperature, the rear head its own material; head
  // part types 2 (ellipsoidal) and 3 (torispherical) from the kinds + 1.
  struct Case {
    Real front, rear;  // the head codes: 0 none, 1 ellipsoidal, 2 torispherical
    Log events;
    std::vector<Real> components;
  };
  const std::string shell = "K_BCYLX(0,150,400,1102)";
  const Case cases[] = {
      {1, 2, {shell, "K_BCOVX(5,120,350,1101,2)", "K_BCOVX(6,120,350,1103,3)"}, {1, 5, 6}},
      {0, 1, {shell, "K_BCOVX(6,120,350,1103,2)"}, {1, 6}},
      {2, 0, {shell, "K_BCOVX(5,120,350,1101,3)"}, {1, 5}},
      {3, 3, {shell}, {1}},  // hemispherical: no formed-head design
  };
  for (const Case& c : cases) {
    DriversFixture f;
    f.sb(Setblk::kFrontHeadCode) = c.front;
    f.sb(Setblk::kRearHeadCode) = c.rear;
    f.sb(Setblk::kSecondDesignPressure) = 150.0f;
    f.sb(Setblk::kSecondDesignTemperature) = 400.0f;
    f.sb(Setblk::kSecondMaterial) = 1102.0f;
    f.sb(Setblk::kMainDesignPressure) = 120.0f;
    f.sb(Setblk::kMainDesignTemperature) = 350.0f;
    f.sb(Setblk::kMainMaterial) = 1101.0f;
    f.sb(Setblk::kRearEndMaterial) = 1103.0f;
    std::vector<Real> componentWord;  // the JOBCTL component number as each design starts
    f.before["K_BCYLX"] = [&] { componentWord.push_back(f.st().jobctl(Jobctl::kComponentNumber)); };
    f.before["K_BCOVX"] = [&] { componentWord.push_back(f.st().jobctl(Jobctl::kComponentNumber)); };
    DRIVER17(1);
    EXPECT_EQ(componentWord, c.components) << c.front << " " << c.rear;
    Log events = f.events;
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().rfind("K_ZICCAL(", 0), 0u);
    events.pop_back();
    EXPECT_EQ(events, c.events) << c.front << " " << c.rear;
  }
}

TEST(Driver17Test, HeadDepths) {
  // Straight flange a = 2 in, or 50 mm. Ellipsoidal D/4 + a: 60/4 + 2 = 17; SI 1500/4 + 50 =
  // 425. Torispherical L - sqrt((L - r)^2 - (D/2 - r)^2) + a with L = 60, r = 3.6, D = 60:
  // sqrt(56.4^2 - 26.4^2) = sqrt(2484) = 49.8397, 60 - 49.8397 + 2 = 12.1603. Hemispherical
  // D/2 = 30, no allowance.
  struct Case {
    Real unitSystem, kind, d, l, r;
    const char* depth;
  };
  const Case cases[] = {
      {1, 1, 60, 0, 0, "17"},      {2, 1, 1500, 0, 0, "425"}, {1, 2, 60, 60, 3.6f, "12.1603"},
      {1, 3, 60, 0, 0, "30"},      {1, 0, 60, 0, 0, "0"},     {1, 2, 60, 0, 0, "0"},  // no radii: no depth
  };
  for (const Case& c : cases) {
    for (const bool rear : {false, true}) {
      DriversFixture f;
      f.st().jobctl(Jobctl::kFactorUnitSystem) = c.unitSystem;
      f.sb(rear ? Setblk::kRearHeadCode : Setblk::kFrontHeadCode) = c.kind;
      const std::size_t at = rear ? 100 : 50;
      auto record = [&f, &c, at] {
        f.cr(at + 1) = c.d;
        f.cr(at + 18) = c.l;
        f.cr(at + 19) = c.r;
      };
      record();                      // a head the driver does not design keeps its record
      f.after["K_BCOVX"] = record;   // what the head design leaves
      DRIVER17(1);
      const auto args = f.arguments("K_ZICCAL");
      ASSERT_EQ(args.size(), 20u);
      EXPECT_EQ(args[rear ? 15 : 14], c.depth) << c.kind << " " << c.d << (rear ? " rear" : " front");
      EXPECT_EQ(args[rear ? 14 : 15], "0");
    }
  }
}

TEST(Driver17Test, SaddleInputsAndDefaults) {
  struct Case {
    Real unitSystem, width;
    Real expected;
  };
  const Case cases[] = {{1, 0, 6}, {2, 0, 150}, {3, -1, 150}, {2, 200, 200}, {1, 8, 8}};
  for (const Case& c : cases) {
    DriversFixture f;
    f.st().jobctl(Jobctl::kFactorUnitSystem) = c.unitSystem;
    f.sb(Setblk::kSaddleWidth) = c.width;
    f.sb(Setblk::kSaddleTotalLoad) = 5000.0f;  // the total load, half on each saddle without saddle loads
    f.sb(Setblk::kSaddle1Load) = 0.0f;
    f.sb(Setblk::kSaddle2Load) = 3000.0f;
    f.sb(Setblk::kSecondDesignPressure) = 150.0f;
    f.sb(Setblk::kSecondDesignTemperature) = 400.0f;
    f.sb(Setblk::kSaddleVesselLength) = 240.0f;
    f.sb(Setblk::kSaddleContactAngle) = 120.0f;
    f.sb(Setblk::kWearPlateThickness) = 0.25f;
    f.sb(Setblk::kSaddle1Position) = 30.0f;
    f.sb(Setblk::kSaddle2Position) = 36.0f;
    f.sb(Setblk::kShellYieldStrength) = 38000.0f;
    f.sb(Setblk::kSecondEnteredStress) = 20000.0f;
    DRIVER17(1);
    EXPECT_EQ(f.sb(Setblk::kSaddleWidth), c.expected) << c.unitSystem << " " << c.width;  // written back
    EXPECT_EQ(f.sb(Setblk::kSaddle1Load), 0.0f);                                           // the load is not
    // P, T, L, angle, width, wear plate, A1, A2, Q1, Q2, 0, Sy, S, depths, kinds, status.
    char expected[160];
    std::snprintf(expected, sizeof expected, "K_ZICCAL(150,400,240,120,%g,0.25,30,36,2500,3000,0,38000,20000,0,0,0,0,0,0)",
                  static_cast<double>(c.expected));
    EXPECT_EQ(f.events.back(), expected);
  }
}

TEST(Driver17Test, RelocatedSaddlesRaiseMessage335) {
  struct Case {
    I64 status1, status2;
    std::vector<Real> saddles;
  };
  const Case cases[] = {{0, 0, {}}, {1, 0, {1}}, {0, 2, {2}}, {1, 2, {1, 2}}};
  for (const Case& c : cases) {
    DriversFixture f;
    f.after["K_ZICCAL"] = [&] { saddleStatusWords() = {c.status1, c.status2}; };
    DRIVER17(1);
    std::vector<Real> saddles;
    for (const RaisedMessage& m : raisedMessages()) {
      if (m.number != 335) continue;
      EXPECT_EQ(m.kind, 0);
      saddles.push_back(m.first);
    }
    // The register reports a number once per component: the second saddle's message is
    // raised all the same.
    EXPECT_EQ(saddles, c.saddles) << c.status1 << " " << c.status2;
  }
}

TEST(Driver17Test, SecondEvaluationRefusesWhatItCannotEvaluate) {
  // The saddle calculation carried a weight; the second evaluation then needs the shell's
  // modulus (error 1660) and inputs on which its formulas are defined (error 1661: the saddle
  // distances are 0 here). Neither saves a detail record for the report.
  for (const Real modulus : {0.0f, 29.0f}) {
    DriversFixture f;
    f.materials.others->modulus = modulus;
    f.after["K_ZICCAL"] = [&f] { f.st().calcwork(Sadrec::kTotalWeight) = 10000.0f; };
    DRIVER17(1);
    EXPECT_EQ(messages(1660), modulus > 0.0f ? std::vector<I64>{} : std::vector<I64>{2}) << modulus;
    EXPECT_EQ(messages(1661), modulus > 0.0f ? std::vector<I64>{2} : std::vector<I64>{}) << modulus;
    I64 status = 0;
    DSKIO(1, 0, 0, Component::kSaddleDetailSlot, status);
    EXPECT_NE(status, 0) << modulus;
  }
}

TEST(Driver17Test, ReportPrintsPartsWithAMaterial) {
  struct Case {
    Real front, shell, rear;  // word 14 of each record
    Log report;
  };
  const std::string saddle = "K_ZICREP@0", front = "K_IPREP('DO',5,1,3,'TITLE 30')",
                    shell = "K_IPREP('DO',1,2,3,'TITLE 29')", rear = "K_IPREP('DO',6,3,3,'TITLE 31')";
  const Case cases[] = {
      {1101, 1102, 1103, {saddle, front, shell, rear}},
      {1101, 1102, 0, {saddle, front, shell}},
      {0, 1102, -1, {saddle, shell}},
      {0, 0, 0, {saddle}},
  };
  for (const Case& c : cases) {
    DriversFixture f;
    for (std::size_t k = 1; k <= 150; ++k) f.cr(k) = static_cast<Real>(k);
    f.cr(rec::kMaterial) = c.shell;
    f.cr(50 + rec::kMaterial) = c.front;
    f.cr(100 + rec::kMaterial) = c.rear;
    for (std::size_t k = 1; k <= Calcwork::kResultWords; ++k) f.cw(k) = 1000.0f + static_cast<Real>(k);
    std::vector<Real> saddleRecord, partRecords;
    f.before["K_ZICREP"] = [&] { saddleRecord = {f.pr(Calcwork::kResultFirst), f.pr(Calcwork::kResultWords)}; };
    f.before["K_IPREP"] = [&] { partRecords.push_back(f.pr(Calcwork::kComponentRecordFirst)); };
    DRIVER17(4);
    EXPECT_EQ(f.events, c.report) << c.front << " " << c.shell << " " << c.rear;
    EXPECT_EQ(saddleRecord, (std::vector<Real>{1001, 1500}));  // CW 1-500 into PR 1-500
    // Each part's record into PR 1-50: front head CMPREC 51-100, shell 1-50, rear 101-150.
    std::vector<Real> expected;
    if (c.front > 0) expected.push_back(51);
    if (c.shell > 0) expected.push_back(1);
    if (c.rear > 0) expected.push_back(101);
    EXPECT_EQ(partRecords, expected);
  }
}

TEST(Driver17Test, PagingPasses) {
  DriversFixture f;
  DRIVER17(2);
  EXPECT_EQ(f.events, (Log{"K_ZICREP@0"}));

  // Pass 3: the three parts in turn; '7' goes back, '3' ends; past the last part the last
  // part is shown again.
  DriversFixture g;
  g.cr(14) = g.cr(64) = g.cr(114) = 1101.0f;
  const std::string statuses = "1711113";
  std::size_t n = 0;
  g.after["K_IPREP"] = [&] { g.st().rptblock.status.assign(std::string(1, statuses[n++])); };
  DRIVER17(3);
  Log parts;
  for (const std::string& e : g.events) parts.push_back(e.substr(0, 17));
  EXPECT_EQ(parts, (Log{"K_IPREP('PFU',5,1", "K_IPREP('PFU',1,2", "K_IPREP('PFU',5,1", "K_IPREP('PFU',1,2",
                        "K_IPREP('PFU',6,3", "K_IPREP('PFU',6,3", "K_IPREP('PFU',6,3"}));
}

}  // namespace
}  // namespace durno
