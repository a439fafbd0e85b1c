// The engine main sequence: its steps in order and the driver table over configuration codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/dc2blk.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/run/engmain.hpp"
#include "frame/file_units.hpp"
#include "frame/call_log.hpp"
#include "frame/run/job_loading.hpp"
#include "frame/layout/inpval.hpp"
#include "report/report_file.hpp"
#include "report_fixture.hpp"
#include "report/messages.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using Log = std::vector<std::string>;

// The routines a pass called; qvo, when given, receives the report file's lines.
Log passCalls(I64 code, int pass, Real item261 = 1.0f, std::vector<std::string>* qvo = nullptr) {
  test::ReportFixture fx;
  fx.state().inpval(Inpval::kInputType) = item261;
  fx.state().pressureFactor = 1.0f;
  runConfigurationPass(code, pass);
  if (qvo) *qvo = std::filesystem::exists(fx.qvoPath()) ? fx.qvoLines() : std::vector<std::string>{};
  return fx.state().callLog;
}

// The driver of codes 1-3 in a fresh state (the configuration code is 0 here, so it runs its
// code-1 sequence; its own tests cover codes 2 and 3): the calculation pass looks up the
// allowable stress at 70 F (through the material property service, which logs no call) and
// designs the flanges; the report pass prints the flange and the front part (its
// internal-pressure report starts the part's page with a page break).
const Log kDriver13Calc = {"K_SPCFL()"};
const Log kDriver13Report = {"K_FLOUT(1,1,0,0,0,0,'','DO')"};

// The drivers of codes 4, 5/9 and 8 in a fresh state: nothing selects the ends, the floating
// head or the shell kind, so the calculation pass designs component 1 (or the shell and the
// neck) and calls its layout or reinforcement routine; the report pass prints the parts. The
// configuration code is 0, so the floating-head driver reports with its code-5 parts for code 9 too. The
// internal-pressure report of the parts logs no call of its own (its material lookups are left
// out below); the drivers' own tests see its calls through the part-design call notes.
const Log kDriver4Calc = {};    // the tube-bundle defaults log no call of their own
const Log kDriver4Report = {};  // nor does their report
// The external-pressure report of the floating-head cover logs no call of its own either.
const Log kDriver59Report = {"K_FLOUT(1,1,0,0,0,0,'','DO')"};
const Log kDriver8Calc = {"K_REINF(0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0)"};
const Log kDriver8Report = {"K_REINFR('','DO')"};

// Material lookups are the business of the routines that make them (the shell designs look
// up their materials themselves); the table compares the calls without them.
Log withoutLookups(const Log& log) {
  Log out;
  for (const std::string& e : log)
    if (e.rfind("PROP(", 0) != 0) out.push_back(e);
  return out;
}

// The driver of code 6 in a fresh state: the TEMA calculation and the UHX analysis of the
// front tubesheet (both built, so not in the log of stand-ins; the empty job has no tubes, so
// the UHX analysis refuses it at its set-up); the TEMA and the UHX report are built and log
// nothing either (the refused analysis saved no UHX record, so its report prints nothing).
const Log kDriver6Calc = {};
const Log kDriver6Report = {};

// The drivers of codes 10/11, 12 and 17 in a fresh state. The configuration code is 0, so the driver
// of codes 10 and 11 runs its local-load sequence for code 11 too: the local-stress calculation
// (no call of its own in the log; it refuses the empty job) and its report (no call of its own
// either; the refused job leaves no finished case to print). Code 12: one external-pressure
// design (no material: -1), settled at once, and its report (no call of its own). Code 17: the
// shell design, the saddle calculation and the saddle report (no calls of their own in the log;
// no part has a material).
const Log kDriver1011Calc = {};  // the local-stress calculation logs no call of its own
const Log kDriver1011Report = {};  // the local-stress report logs no call of its own
const Log kDriver12Calc = {};  // the external-pressure design (no call of its own in the log)
const Log kDriver12Report = {};  // the external-pressure report logs no call of its own
const Log kDriver17Calc = {};
const Log kDriver17Report = {};  // the saddle report logs no call of its own

Log joined(Log a, const Log& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(EngmainTest, DriverTable) {
  struct Case {
    I64 code;
    Log calc;
    Log report;
  };
  const std::vector<Case> cases = {
      {1, kDriver13Calc, kDriver13Report},
      {2, kDriver13Calc, kDriver13Report},
      {3, kDriver13Calc, kDriver13Report},
      {4, kDriver4Calc, kDriver4Report},
      {5, {}, kDriver59Report},
      {6, kDriver6Calc, kDriver6Report},
      {7, {}, {}},
      {8, kDriver8Calc, kDriver8Report},
      {9, {}, kDriver59Report},
      {10, kDriver1011Calc, kDriver1011Report},
      {11, kDriver1011Calc, kDriver1011Report},
      {12, kDriver12Calc, kDriver12Report},
      {13, {}, {}},
      {17, kDriver17Calc, kDriver17Report},
      {18, {}, {}},  // the reverse flange design and its report (no calls of their own in the log)
      {0, {}, {}},
      {19, {}, {}},
      {-1, {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(withoutLookups(passCalls(c.code, 1)), withoutLookups(c.calc)) << "code " << c.code;
    EXPECT_EQ(withoutLookups(passCalls(c.code, 2)), withoutLookups(c.report)) << "code " << c.code;
  }
}

TEST(EngmainTest, Division2FlangeSupplementForInputType12) {
  std::vector<std::string> qvo;
  EXPECT_EQ(passCalls(1, 1, 12.0f, &qvo), joined(kDriver13Calc, {"K_FL416()"}));
  EXPECT_TRUE(qvo.empty());
  // The report pass puts a component break between the two reports. The job gives the front
  // part no diameter, so that part is not designed and has no page (and no page break); nor
  // has the flange, which was not designed.
  EXPECT_EQ(passCalls(1, 2, 12.0f, &qvo), joined(kDriver13Report, {"K_FL416R()"}));
  EXPECT_EQ(qvo, (std::vector<std::string>{std::string(kComponentBreakLine)}));
}

}  // namespace
}  // namespace durno

namespace durno {
namespace {

// The run's folders, and a job loading stand-in that leaves what the setup reads back: the
// working file FORT69 with the job control record as it stands.
void standInJobLoading(EngineState& st, bool logIt) {
  setJobLoadingStandIn([&st, logIt] {
    if (logIt) logStubCall("KMAIN");
    I64 status = 0;
    OPENCL(1, 69, "FORT69", "TMP", 3, 2416, 0, "DUSVNWZZ", status);
    writeNextRecord(69, st.jobctl.bytes());
    OPENCL(2, 69, "FORT69", "TMP", 3, 2416, 0, "DUSVNWZZ", status);
  });
}

struct MainRun {
  Log log;
  Real designCode = 0;
  Real designCodeAsEntered = 0;
  bool endRun = false;
};

TEST(EngmainTest, StepsInOrder) {
  // The program's own block files print the note pages; the run's temporary folder holds the
  // two note lines of FORT51.
  test::ReportFixture fx("AB", test::progDir());
  fx.quiet.host.materialLibrarySetting = 1;
  EngineState& st = fx.state();
  standInJobLoading(st, true);  // the job loading has tests of its own
  // A fixed-tubesheet job: the setup puts the tube values (outside diameter, wall, count, pitch
  // and length) into SETBLK, from where the main sequence copies them into component 38.
  st.inpval(Inpval::kInputType) = 7.0f;
  st.inpval(Inpval::kDesignPressureTubeSide) = 150.0f;  // a design pressure, so that the input checks raise nothing
  st.inpval(Inpval::kDesignCode) = 2.0f;
  st.inpval(Inpval::kTubeOutsideDiameter) = 0.75f;
  st.inpval(Inpval::kTubeWallThickness) = 0.065f;
  st.inpval(Inpval::kTubeCount) = 300.0f;
  st.inpval(Inpval::kTubePitch) = 1.0f;
  st.inpval(Inpval::kTubeLength) = 2.0f;
  st.job.rec1.headln[0].assign("FFGA JOB");
  st.jobctl(Jobctl::kNoteLineCount) = 2.0f;
  std::string notes = "FIRST NOTE";
  notes.resize(80, ' ');
  notes += "SECOND NOTE";
  notes.resize(160, ' ');
  test::writeFile(fx.tmp.file("AB51.TMP"), notes);
  ENGMAIN();
  const Log expected = {
      "KMAIN()",  // the TEMA calculation and its report are built and log nothing
  };
  EXPECT_EQ(st.callLog, expected);
  // Step 14: the empty message that starts the register, with the component JOBCTL holds
  // then (0 in a fresh run, before step 17 sets -1).
  // The job gives no shell diameter: the TEMA calculation refuses it with error 1502.
  ASSERT_EQ(raisedMessages().size(), 2u);
  EXPECT_EQ(raisedMessages()[1].number, 1502);
  EXPECT_EQ(raisedMessages()[0].number, 0);
  EXPECT_EQ(raisedMessages()[0].component, 0);
  EXPECT_EQ(st.rtfsw, 0);
  EXPECT_EQ(st.cmptab(8, Cmptab::kMaterialLibrary), 1.0f);
  EXPECT_EQ(st.cmptab(123, Cmptab::kRuleSetOption), 1.0f);
  EXPECT_EQ(st.jobctl(Jobctl::kRunPhase), 2.0f);
  EXPECT_EQ(st.inpval(Inpval::kFullFaceGasketOption), 1.0f);
  EXPECT_EQ(st.unitno.consoleOnly, 1);
  EXPECT_EQ(st.unitno.filled, 1);  // the channel start-up ran
  // The first-page word is set to 1 after the job loading, and the setup then reads the whole
  // record back from FORT69, which the job loading wrote before that.
  EXPECT_EQ(st.jobctl(Jobctl::kFirstPage), 0.0f);
  EXPECT_EQ(st.jobctl(Jobctl::kComponentNumber), -1.0f);
  EXPECT_EQ(st.jobctl(Jobctl::kDesignCode), 2.0f);
  EXPECT_EQ(st.cmptab(38, Cmptab::kOutsideDiameter), 0.75f);
  EXPECT_EQ(st.cmptab(38, Cmptab::kThickness), 0.065f);
  EXPECT_EQ(st.cmptab(38, Cmptab::kCount), 300.0f);
  EXPECT_EQ(st.cmptab(38, Cmptab::kTubePitch), 1.0f);
  EXPECT_EQ(st.cmptab(38, Cmptab::kTubeLength), 2.0f);
  EXPECT_EQ(st.bolttab.count, 29);  // BOLTSER: no series given, the inch table
  EXPECT_EQ(st.dc2blk(Dc2blk::kClassSelector), 1.0f);    // SETDC2 ran for design code 2
  EXPECT_EQ(fx.quiet.host.endRunCount, 1);
  // Steps 24-27 in the report file: the section, the opening heading after its page break
  // with its sheet-heading line, the note page, the component break, the report pass (nothing:
  // the TEMA calculation refused the job, which gives no shell diameter), the section's end.
  const auto lines = fx.qvoLines();
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ(lines[0], "[Section Start] DetailOutput");
  EXPECT_EQ(lines[1], kPageBreakLine);
  EXPECT_EQ(lines[2].substr(0, 20), "  CALCULATION REPORT");
  std::size_t h = 0;
  while (h < lines.size() && lines[h].rfind("[Sheet Heading] ", 0) != 0) ++h;
  ASSERT_LT(h + 5, lines.size());
  EXPECT_EQ(lines[h - 1].substr(0, 8), "FFGA JOB");  // the first heading line closes the heading
  EXPECT_EQ(lines[h + 1].substr(0, 10), "  NOTES OF");
  EXPECT_EQ(lines[h + 3].substr(0, 12), "FIRST NOTE  ");
  EXPECT_EQ(lines[h + 4].substr(0, 12), "SECOND NOTE ");
  EXPECT_EQ(lines[h + 5], kComponentBreakLine);
  EXPECT_EQ(lines.size(), h + 7);  // nothing between the component break and the end
  EXPECT_EQ(lines.back(), "[Section End]");
}

TEST(EngmainTest, DesignCodeWord) {
  struct Case {
    Real item2;
    Real expected;
    bool dc2;
  };
  const Case cases[] = {{0.0f, 1.0f, false}, {-1.0f, 1.0f, false}, {4.0f, 1.0f, false},
                        {2.5f, 2.5f, false}, {2.0f, 2.0f, true},   {3.0f, 3.0f, false}};
  for (const auto& c : cases) {
    test::ReportFixture fx;
    EngineState& st = fx.state();
    standInJobLoading(st, false);
    st.inpval(Inpval::kDesignCode) = c.item2;
    st.inpval(Inpval::kDesignCode2ClassSelector) = 3.0f;  // SETDC2 makes the class selector DC2BLK word 2 of it: 2
    st.job.rec1.headln[0].assign("TRACE=4");
    ENGMAIN();
    EXPECT_EQ(st.setblk(Setblk::kDesignCodeAsEntered), c.expected) << c.item2;
    EXPECT_EQ(st.jobctl(Jobctl::kDesignCode), c.expected) << c.item2;
    EXPECT_EQ(st.dc2blk(Dc2blk::kClassSelector), c.dc2 ? 2.0f : 0.0f) << c.item2;
    EXPECT_EQ(st.inpval(Inpval::kFullFaceGasketOption), 0.0f);
    // No notes: the report section holds the opening heading alone (this fixture has no block
    // file, so only its page break and sheet-heading line show), and the front part, which the
    // job gives no diameter, is not designed and has no page; nor has the flange, which was not
    // designed.
    const auto lines = fx.qvoLines();
    ASSERT_EQ(lines.size(), 4u) << c.item2;
    EXPECT_EQ(lines[0], "[Section Start] DetailOutput");
    EXPECT_EQ(lines[1], kPageBreakLine);
    EXPECT_EQ(lines[2].rfind("[Sheet Heading] \t", 0), 0u) << lines[2];
    EXPECT_EQ(lines[2].substr(lines[2].size() - 8), "\tTRACE=4");
    EXPECT_EQ(lines[3], "[Section End]");
  }
}

}  // namespace
}  // namespace durno
