// Job loading: presence marks, input repairs, the sufficiency test, the standard data files
// and the working files written for the host.
#include "frame/run/job_loading.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/dc2blk.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/run_control.hpp"
#include "frame/startup.hpp"
#include "test_support.hpp"
#include "working_files.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

const char* const kJobHead =
    "'KOVAL job input - loading test'\n"
    "'Morvadine/Q-VAN'\n"
    "'[BeginApplication]','KOVAL','','',0,1\n"
    "'[Input-Scalar]','','','',0,0\n";
// The scalar section ends where the array section begins; a job without it is cut short.
// The array section of a job with no arrays, closed by [Results-Scalar].
const char* const kArrayHead = "'[Input-Array]','','','',0,0\n'[Results-Scalar]','','','',0,0\n";

// A scalar record of the job file.
std::string item(std::size_t key, const std::string& value, const char* flag = "1") {
  return "'','X','','" + std::string(flag) + "'," + std::to_string(key) + "," + value + "\n";
}

// A job with the sufficiency mark, its array section holding the given lines.
std::string sufficientJob(const std::string& scalars = "", const std::string& arrays = "") {
  return kJobHead + scalars + item(Inpval::kSufficiencyMark, "1") + "'[Input-Array]','','','',0,0\n" + arrays +
         "'[Results-Scalar]','','','',0,0\n";
}

// A standard data file whose word k holds k, so that every copy shows where it came from.
void writeNumberedRecord(const std::string& path, int words) {
  std::string bytes(static_cast<std::size_t>(words) * 4, '\0');
  for (int k = 1; k <= words; ++k) {
    const float v = static_cast<float>(k);
    std::memcpy(&bytes[static_cast<std::size_t>(k - 1) * 4], &v, 4);
  }
  test::writeFile(path, bytes);
}

using test::sequentialRecords;
using test::wordOf;

// A job folder with its temporary folder, and the run environment of a run started by the
// host (run code 4). The standard data come from the built program folder unless a test
// puts its own in the database folder.
class Loading {
 public:
  Loading() {
    fs::create_directory(dir.path() / "tmp");
    fs::create_directory(dir.path() / "db");
  }

  void job(const std::string& text) { test::writeFile(dir.file("JOB.QVT"), text); }
  void numberedStandardData() {
    writeNumberedRecord(dir.file("db/N_STDOPR.PDA"), 1000);
    writeNumberedRecord(dir.file("db/N_STDLAB.PDA"), 200);
    writeNumberedRecord(dir.file("db/N_STDMTL.PDA"), 2000);
  }
  std::string temp(const std::string& name) const { return dir.file("tmp/" + name); }

  // Runs the job loading as the main sequence does; false when it aborted the run. A run
  // started by DURNO has run code 4.
  bool load(const std::string& programFolder = test::progDir(), std::string_view runCode = "4") {
    quiet.host.databaseFolderSetting = dir.str() + "db/";
    SETENV(programFolder, dir.str() + "tmp/", dir.str(), runCode, "JOB", "", "LDT");
    st().jobctl(Jobctl::kRunPhase) = 2.0f;
    try {
      KMAIN();
      return true;
    } catch (const RunAborted&) {
      return false;
    }
  }

  EngineState& st() { return scoped.state(); }
  const std::vector<std::string>& console() const { return quiet.host.consoleLines; }

  test::TempDir dir;
  test::QuietHost quiet;
  ScopedEngineState scoped;
};

TEST(JobLoadingTest, PresenceMarks) {
  // While loading (phase word 2): items 17, 18, 19, 379 and 380.
  {
    Loading l;
    l.job(sufficientJob(item(Inpval::kCorrosionAllowanceShellSide, "0") + item(Inpval::kCorrosionAllowance, "2.5") +
                        item(Inpval::kTubesheetCorrosionTubeSide, "-32000")));
    ASSERT_TRUE(l.load());
    EXPECT_EQ(l.st().inpval(Inpval::kCorrosionAllowanceShellSide), -1.0f);  // given as 0
    EXPECT_EQ(l.st().inpval(Inpval::kCorrosionAllowanceTubeSide), 0.0f);    // not given
    EXPECT_EQ(l.st().inpval(Inpval::kCorrosionAllowance), 2.5f);            // given
    EXPECT_EQ(l.st().inpval(Inpval::kTubesheetCorrosionShellSide), 0.0f);
    EXPECT_EQ(l.st().inpval(Inpval::kTubesheetCorrosionTubeSide), 0.0f);  // the mark itself reads as not given
  }
  // Under any other phase word: the other 37 items; the shell-side corrosion allowance is not
  // among them.
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  st.jobctl(Jobctl::kRunPhase) = 1.0f;
  st.inpval(Inpval::kCorrosionAllowanceShellSide) = 0.0f;
  st.inpval(Inpval::kPresenceItemsOther.back()) = 7.0f;
  PRESMK(0);
  for (const std::size_t k : Inpval::kPresenceItemsOther) EXPECT_EQ(st.inpval(k), -32000.0f) << "item " << k;
  EXPECT_EQ(st.inpval(Inpval::kCorrosionAllowanceShellSide), 0.0f);
  st.inpval(Inpval::kCladCorrosionAllowanceTubeSide) = 0.0f;
  st.inpval(Inpval::kBellowsTangentLength) = 4.0f;
  PRESMK(1);
  EXPECT_EQ(st.inpval(Inpval::kCladCorrosionAllowanceShellSide), 0.0f);
  EXPECT_EQ(st.inpval(Inpval::kCladCorrosionAllowanceTubeSide), -1.0f);
  EXPECT_EQ(st.inpval(Inpval::kBellowsTangentLength), 4.0f);
  EXPECT_EQ(st.inpval(Inpval::kCorrosionAllowanceShellSide), 0.0f);
}

TEST(JobLoadingTest, Repairs) {
  struct Case {
    const char* name;
    std::string scalars;
    std::vector<std::pair<std::size_t, float>> items;  // item, value after loading
    std::vector<std::pair<std::size_t, float>> flags;  // item, flag after loading
  };
  const std::vector<Case> cases = {
      {"item 23 of 2 clears items 201-203 before repairs 4 and 5 look at them",
       item(Inpval::kSecondSideOption, "2") + item(Inpval::kFrontEndType, "3") + item(Inpval::kRearEndType, "5") +
           item(Inpval::kShellType, "6") + item(Inpval::kMinimumBoltSize, "0.75", "0") +
           item(Inpval::kBaffleKind, "8") + item(Inpval::kCrossBaffleValue, "2"),
       {{Inpval::kFrontEndType, 0},
        {Inpval::kRearEndType, 0},
        {Inpval::kShellType, 0},
        {Inpval::kMinimumBoltSize, 0.75f},
        {Inpval::kBaffleKind, 8},
        {Inpval::kSupportPlateValue, 0}},
       {}},
      {"repairs 4 and 5 without item 23",
       item(Inpval::kRearEndType, "5") + item(Inpval::kShellType, "6") + item(Inpval::kMinimumBoltSize, "0.75", "0") +
           item(Inpval::kBaffleKind, "8") + item(Inpval::kCrossBaffleValue, "2"),
       {{Inpval::kMinimumBoltSize, 0}, {Inpval::kBaffleKind, 4}, {Inpval::kSupportPlateValue, 2}},
       {}},
      {"repair 4 keeps an entered item 157, repair 5 leaves 1228 without item 1225",
       item(Inpval::kRearEndType, "6") + item(Inpval::kShellType, "7") + item(Inpval::kMinimumBoltSize, "0.75", "1") +
           item(Inpval::kBaffleKind, "4"),
       {{Inpval::kMinimumBoltSize, 0.75f}, {Inpval::kBaffleKind, 4}, {Inpval::kSupportPlateValue, 0}},
       {}},
      {"a flagged 0 of items 1007 and 1008 becomes 1e-7, an unflagged one stays 0",
       item(Inpval::kZeroKeptItems[0], "0", "1") + item(Inpval::kZeroKeptItems[1], "0", "0"),
       {{Inpval::kZeroKeptItems[0], 1.0e-7f}, {Inpval::kZeroKeptItems[1], 0}},
       {{Inpval::kZeroKeptItems[0], 1}, {Inpval::kZeroKeptItems[1], 0}}},
      {"an item of value 0 is not entered, whatever its flag",
       item(Inpval::kKiFactorOverride, "0", "1") + item(Inpval::kKlFactorOverride, "2", "1") +
           item(Inpval::kFlaggedItemCount, "0", "2"),
       {},
       {{Inpval::kKiFactorOverride, 0}, {Inpval::kKlFactorOverride, 1}, {Inpval::kFlaggedItemCount, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loading l;
    l.job(sufficientJob(c.scalars));
    ASSERT_TRUE(l.load());
    for (const auto& [k, v] : c.items) EXPECT_EQ(l.st().inpval(k), v) << "item " << k;
    for (const auto& [k, v] : c.flags) EXPECT_EQ(l.st().inpflg(k), v) << "flag " << k;
  }
}

TEST(JobLoadingTest, RuleSetSwitchFromItem1998) {
  // Item 1998 rounded half away from zero: 2, 3 or 4 give item 1109 = 2, anything else 1.
  const std::pair<const char*, float> cases[] = {{"2.5", 2},  {"4.49", 2}, {"4.5", 1}, {"0", 1}, {"1.5", 2},
                                                 {"1.49", 1}, {"3", 2},    {"-2", 1},  {"1", 1}};
  for (const auto& [value, expected] : cases) {
    Loading l;
    l.job(sufficientJob(item(Inpval::kDivision2Edition, value) + item(Inpval::kDivisionRules, "7")));
    ASSERT_TRUE(l.load());
    EXPECT_EQ(l.st().inpval(Inpval::kDivisionRules), expected) << value;
  }
}

TEST(JobLoadingTest, StandardDataIntoJobControl) {
  Loading l;
  l.numberedStandardData();
  l.job(sufficientJob());
  l.st().prmtoff = 1.0f;
  ASSERT_TRUE(l.load());
  const EngineState& st = l.st();
  // N_STDLAB word k in JOBCTL word 100 + k.
  EXPECT_EQ(st.jobctl(Jobctl::kStandardLabelsUnitSystem), 1.0f);
  EXPECT_EQ(st.jobctl(Jobctl::kDefaultBoltSeries), 67.0f);
  EXPECT_EQ(st.jobctl(Jobctl::kStandardLabelsFirst + Jobctl::kStandardLabelsCount - 1), 200.0f);
  // The 15 standard-material blocks: JOBCTL first word <- N_STDMTL first word.
  constexpr std::size_t m = Jobctl::kStandardMaterialsFirst;
  const std::pair<std::size_t, float> blocks[] = {
      {m, 1},         {m + 19, 20},   {m + 20, 81},   {m + 40, 501},  {m + 60, 521},  {m + 80, 541},
      {m + 100, 561}, {m + 120, 581}, {m + 140, 601}, {m + 160, 621}, {m + 180, 641}, {m + 200, 661},
      {m + 219, 680}, {m + 220, 721}, {m + 240, 741}, {m + 260, 21},  {m + 280, 41},  {m + 299, 60}};
  for (const auto& [w, v] : blocks) EXPECT_EQ(st.jobctl(w), v) << "JOBCTL " << w;
  // The machining efficiencies of N_STDOPR.
  EXPECT_EQ(st.jobctl(Jobctl::kTurningEfficiency), 305.0f);
  EXPECT_EQ(st.jobctl(Jobctl::kDrillingEfficiency), 255.0f);
  // The joint-efficiency limits: N_STDMTL 181-190, then 201-210.
  EXPECT_EQ(st.jointEffLimits(1), 181.0f);
  EXPECT_EQ(st.jointEffLimits(10), 190.0f);
  EXPECT_EQ(st.jointEffLimits(11), 201.0f);
  EXPECT_EQ(st.jointEffLimits(20), 210.0f);
  // Host mode 1, its CMPTAB mark, and the prompts on again.
  EXPECT_EQ(st.hostMode, 1);
  EXPECT_EQ(st.cmptab.get(134, Cmptab::kHostModeMark), 1.0f);
  EXPECT_EQ(st.prmtoff, 0.0f);
}

TEST(JobLoadingTest, WorkingFiles) {
  Loading l;
  l.job(sufficientJob(item(Inpval::kDesignCode, "1") + item(Inpval::kDesignTemperature, "300"),
                      "'','H','','',13001,1\n'SAMPLE HEADING','',0\n"
                      "'','B','','',18001,1\n'EIGHTEEN','',0\n'','A','','',15001,1\n'LIST A ONE','',0\n"
                      "'','T','','',16001,1\n'TABLE ONE','',0\n"));
  l.st().jobctl(Jobctl::kLoadingMark) = 5.0f;
  ASSERT_TRUE(l.load());

  // FORT63: three records of 21440, 3140 and 800 bytes, laid out as the input records lie.
  const auto fort63 = sequentialRecords(l.temp("LDT63.TMP"));
  ASSERT_EQ(fort63.size(), 3u);
  EXPECT_EQ(fort63[0].size(), 21440u);
  EXPECT_EQ(fort63[1].size(), 3140u);
  EXPECT_EQ(fort63[2].size(), 800u);
  EXPECT_EQ(wordOf(fort63[0], 1), 1.0f);    // item 1, the unit system
  EXPECT_EQ(wordOf(fort63[0], 7), 300.0f);  // item 7
  EXPECT_EQ(wordOf(fort63[0], 4984), 1.0f);
  EXPECT_EQ(fort63[0].substr(20000, 80), (std::string("EIGHTEEN") + std::string(72, ' ')));
  EXPECT_EQ(fort63[1].substr(0, 80), (std::string("SAMPLE HEADING") + std::string(66, ' ')));
  EXPECT_EQ(fort63[1].substr(640, 40), (std::string("LIST A ONE") + std::string(30, ' ')));
  EXPECT_EQ(fort63[2].substr(0, 40), (std::string("TABLE ONE") + std::string(31, ' ')));

  // FORT69: the whole JOBCTL, 2416 bytes, with the loading mark cleared and the phase word 2.
  const auto fort69 = sequentialRecords(l.temp("LDT69.TMP"));
  ASSERT_EQ(fort69.size(), 1u);
  ASSERT_EQ(fort69[0].size(), 2416u);
  EXPECT_EQ(wordOf(fort69[0], Jobctl::kLoadingMark), 0.0f);
  EXPECT_EQ(wordOf(fort69[0], Jobctl::kRunPhase), 2.0f);
  EXPECT_EQ(wordOf(fort69[0], Jobctl::kStandardLabelsUnitSystem), 1.0f);  // the standard data are in US units
  EXPECT_EQ(std::memcmp(fort69[0].data(), l.st().jobctl.bytes().data(), 2416), 0);

  // No design-code block for design code 1; no FORT61 in host mode 1.
  EXPECT_FALSE(fs::exists(l.temp("LDT67.TMP")));
  EXPECT_FALSE(fs::exists(l.temp("LDT68.TMP")));
  EXPECT_FALSE(fs::exists(l.temp("LDT61.TMP")));
  EXPECT_TRUE(l.console().empty());
}

TEST(JobLoadingTest, DesignCodeBlocks) {
  struct Case {
    const char* item2;
    bool fort67;
    bool fort68;
  };
  const Case cases[] = {
      {"2", true, false}, {"2.9", true, false}, {"3", false, true}, {"1", false, false}, {"0", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item2);
    Loading l;
    l.job(sufficientJob(item(Inpval::kDesignCode, c.item2)));
    l.st().dc2blk(Dc2blk::kSide1JointCoefficient) = 0.85f;  // the block as it stands is written
    ASSERT_TRUE(l.load());
    EXPECT_EQ(fs::exists(l.temp("LDT67.TMP")), c.fort67);
    EXPECT_EQ(fs::exists(l.temp("LDT68.TMP")), c.fort68);
    if (c.fort67) {
      const auto r = sequentialRecords(l.temp("LDT67.TMP"));
      ASSERT_EQ(r.size(), 1u);
      ASSERT_EQ(r[0].size(), 160u);
      EXPECT_EQ(wordOf(r[0], 5), 0.85f);
    }
    if (c.fort68) {
      const auto r = sequentialRecords(l.temp("LDT68.TMP"));
      ASSERT_EQ(r.size(), 1u);
      EXPECT_EQ(r[0], std::string(120, '\0'));
    }
  }
}

TEST(JobLoadingTest, RunCodeChoosesHostModeSufficiencyAndWorkingFile) {
  // Run code 2 (host mode 3) tests items 4982 and 4983 instead of 4984 and writes FORT61 in
  // place of FORT63, after the thermal-program defaults when item 21 is 9. Any run code but 2
  // and 4 passes the test and, with no host mode, reads no standard data and writes nothing.
  struct Case {
    const char* name;
    const char* runCode;
    std::string scalars;
    bool loads;
    I64 hostMode;
    const char* workingFile;  // nullptr: none
    bool thermalDefaults;
  };
  const Case cases[] = {
      {"run code 2 without items 4982 and 4983", "2", item(Inpval::kSufficiencyMark, "1"), false, 3, nullptr, false},
      {"run code 2 with item 4983", "2", item(Inpval::kSufficiencyMarkRunCode2Other, "1"), true, 3, "LDT61.TMP", false},
      {"run code 2 with item 4982 and item 21 of 9", "2",
       item(Inpval::kSufficiencyMarkRunCode2, "1") + item(Inpval::kThermalDefaultsCode, "9"), true, 3, "LDT61.TMP",
       true},
      {"run code 2 with item 4982 and item 21 of 8", "2",
       item(Inpval::kSufficiencyMarkRunCode2, "1") + item(Inpval::kThermalDefaultsCode, "8"), true, 3, "LDT61.TMP",
       false},
      {"run code 4 with item 21 of 9", "4",
       item(Inpval::kSufficiencyMark, "1") + item(Inpval::kThermalDefaultsCode, "9"), true, 1, "LDT63.TMP", false},
      {"run code 7", "7", "", true, 0, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loading l;
    l.job(kJobHead + c.scalars + kArrayHead);
    EXPECT_EQ(l.load(test::progDir(), c.runCode), c.loads);
    EXPECT_EQ(l.st().hostMode, c.hostMode);
    if (!c.loads) {
      EXPECT_EQ(l.console(), (std::vector<std::string>{"KOVAL - Does not contain sufficient data to execute"}));
    } else {
      EXPECT_TRUE(l.console().empty());
    }
    for (const char* name : {"LDT61.TMP", "LDT63.TMP", "LDT69.TMP"}) {
      const bool expected = c.workingFile != nullptr && (std::string(name) == c.workingFile || std::string(name) == "LDT69.TMP");
      EXPECT_EQ(fs::exists(l.temp(name)), expected) << name;
    }
    if (c.workingFile) {
      const auto records = sequentialRecords(l.temp(c.workingFile));
      ASSERT_EQ(records.size(), 3u);
      EXPECT_EQ(records[0].size(), 21440u);
      EXPECT_EQ(records[1].size(), 3140u);
      EXPECT_EQ(records[2].size(), 800u);
      // Standard data were read: N_STDLAB word 1 (US units) in JOBCTL.
      EXPECT_EQ(l.st().jobctl(Jobctl::kStandardLabelsUnitSystem), 1.0f);
    } else if (c.loads) {
      EXPECT_EQ(l.st().jobctl(Jobctl::kStandardLabelsUnitSystem), 0.0f);
      EXPECT_EQ(l.st().cmptab.get(134, Cmptab::kHostModeMark), 0.0f);
    }
    // The thermal-program defaults completed the job (4 tube passes when none are given) before
    // the working file took the items: item k is word k of its first record.
    EXPECT_EQ(l.st().inpval(Inpval::kThermalTubePassCount), c.thermalDefaults ? 4.0f : 0.0f);
    if (c.workingFile) {
      const auto records = sequentialRecords(l.temp(c.workingFile));
      float passes = 0;
      std::memcpy(&passes, records[0].data() + (Inpval::kThermalTubePassCount - 1) * sizeof(float), sizeof passes);
      EXPECT_EQ(passes, c.thermalDefaults ? 4.0f : 0.0f);
    }
  }
}

TEST(JobLoadingTest, InsufficientDataAborts) {
  Loading l;
  l.job(kJobHead + item(Inpval::kDesignPressure, "150") + kArrayHead);  // no item 4984
  EXPECT_FALSE(l.load());
  EXPECT_EQ(l.console(), (std::vector<std::string>{"KOVAL - Does not contain sufficient data to execute"}));
  EXPECT_TRUE(l.quiet.host.abortRequested);
  EXPECT_FALSE(fs::exists(l.temp("LDT63.TMP")));
  EXPECT_FALSE(fs::exists(l.temp("LDT69.TMP")));
  EXPECT_EQ(l.st().inpval(Inpval::kDesignPressure), 150.0f);  // the job was read; the test failed
}

TEST(JobLoadingTest, MissingStandardFileAborts) {
  // A program folder with N_STDOPR and N_STDLAB but no N_STDMTL, and no database copy.
  Loading l;
  fs::create_directories(l.dir.path() / "prog/DAT/PDA");
  writeNumberedRecord(l.dir.file("prog/DAT/PDA/N_STDOPR.PDA"), 1000);
  writeNumberedRecord(l.dir.file("prog/DAT/PDA/N_STDLAB.PDA"), 200);
  l.job(sufficientJob());
  EXPECT_FALSE(l.load(l.dir.str() + "prog/"));
  // The path of the file that could not be read, then the loading's own line.
  ASSERT_EQ(l.console().size(), 2u);
  EXPECT_EQ(l.console()[0].rfind("KOVAL - Cannot read ", 0), 0u);
  EXPECT_NE(l.console()[0].find("N_STDMTL.PDA"), std::string::npos) << l.console()[0];
  EXPECT_EQ(l.console()[1], "KOVAL - Problem reading a file in KMAIN");
  EXPECT_TRUE(l.quiet.host.abortRequested);
  ASSERT_EQ(l.quiet.host.openFailures.size(), 1u);
  EXPECT_NE(l.quiet.host.openFailures[0].find("N_STDMTL.PDA"), std::string::npos);
  EXPECT_EQ(l.st().jobctl(Jobctl::kDefaultBoltSeries), 67.0f);  // N_STDLAB was read before
  EXPECT_FALSE(fs::exists(l.temp("LDT63.TMP")));
  EXPECT_FALSE(fs::exists(l.temp("LDT69.TMP")));
}

TEST(JobLoadingTest, WorkingFileThatCannotBeWrittenAborts) {
  Loading l;
  l.job(sufficientJob());
  fs::remove(l.dir.path() / "tmp");  // the temporary folder is gone: FORT63 cannot be made
  EXPECT_FALSE(l.load());
  EXPECT_EQ(l.console(), (std::vector<std::string>{"KOVAL - Problem writing a file in KMAIN"}));
  EXPECT_TRUE(l.quiet.host.abortRequested);
}

TEST(JobLoadingTest, JobFileThatCannotBeReadToItsEndAborts) {
  // Item 4984 is given, but a later record cannot be read: the job is not run on what was
  // read before it.
  Loading l;
  l.job(kJobHead + item(Inpval::kSufficiencyMark, "1") + item(Inpval::kDesignPressure, "15O") + kArrayHead);
  EXPECT_FALSE(l.load());
  EXPECT_EQ(l.console(),
            (std::vector<std::string>{"KOVAL - Job file line 6: record cannot be read, a number was expected",
                                      "KOVAL - Problem reading a file in KMAIN"}));
  EXPECT_TRUE(l.quiet.host.abortRequested);
  EXPECT_FALSE(fs::exists(l.temp("LDT69.TMP")));
}

TEST(JobLoadingTest, MissingJobFile) {
  Loading l;
  EXPECT_FALSE(l.load());
  ASSERT_EQ(l.quiet.host.openFailures.size(), 1u);
  EXPECT_NE(l.quiet.host.openFailures[0].find("JOB.QVT"), std::string::npos);
  EXPECT_EQ(l.console(),
            (std::vector<std::string>{"KOVAL - Job file: the identification cannot be read, the file cannot be read",
                                      "KOVAL - Problem reading a file in KMAIN"}));
}

}  // namespace
}  // namespace durno
