// K_STSET: the job control record read back from FORT69, the unit words it sets, the
// material renumbering, the vocabularies it loads, and the stop on an unreadable FORT69.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/run_control.hpp"
#include "frame/run/setup.hpp"
#include "frame/vocabulary.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// A run state whose temporary folder is a test folder and whose program folder is the
// built one, with the unit table filled as the run environment start-up fills it.
struct UnitsRun {
  test::QuietHost quiet;
  test::TempDir tmp;
  ScopedEngineState scoped;
  EngineState& st = scoped.state();

  UnitsRun() {
    test::setRunFolders(st, test::progDir(), tmp.str());
    st.runenv.prefix.assign("UNITS");
    st.runenv.jobName.assign("PUMP.A.LONGNAME");
    st.languageCode.assign("ENG");
    for (I64 k = 1; k <= 50; ++k) st.unitno.cell(k) = 50 + k;
    st.unitno.filled = 1;
  }

  // Writes FORT69 as the job loading does: one sequential record of JOBCTL.
  void writeJobControl(const Words<604>& jc) {
    I64 status = 0;
    OPENCL(1, 69, "FORT69", "TMP", 3, 2416, 0, "DUSVNWZZ", status);
    ASSERT_EQ(writeNextRecord(69, jc.bytes()), Io::Ok);
    OPENCL(2, 69, "FORT69", "TMP", 3, 2416, 0, "DUSVNWZZ", status);
  }
  std::string fort69Path() const { return tmp.str() + "UNITS69.TMP"; }
};

struct UnitCase {
  Real units;       // item 1 and the SETBLK unit system
  Real labelUnits;  // the standard labels' unit system
  // the increments and standard dimensions, in the order of incWords below
  std::array<Real, 8> increments;
  // the unit system and factors from US customary units
  std::array<Real, 6> factors;
  // the standard-data factors
  std::array<Real, 6> standard;
};

constexpr std::array<Real, 8> kUsIncrements = {0.0625f, 0.125f, 0.03125f, 2, 0.5f, 0.1875f, 0.25f, 0.5f};
constexpr std::array<Real, 8> kMetricIncrements = {1, 3, 1, 50, 10, 5, 6, 12};

// A word of the standard labels that K_STSET does not set.
constexpr std::size_t kSomeLabel = Jobctl::kStandardLabelsFirst + 149;

TEST(SetupUnitsTest, UnitWordsByUnitSystem) {
  const UnitCase cases[] = {
      // US job, US standard data: every factor 1.
      {1, 1, kUsIncrements, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
      // US job, standard data in SI: inches per millimetre and pounds per kilogram.
      {1, 2, kUsIncrements, {1, 1, 1, 1, 1, 1}, {0.03937008f, 2.2046225f, 1, 1, 1, 1}},
      // SI job, US standard data.
      {2, 1, kMetricIncrements, {2, 0.4536f, 1.8f, 0.006894757f, 0.006894757f, 25.4f},
       {25.4f, 0.4535924f, 2.768e-5f, 0.4535924f, 25.4f, 1}},
      // SI job, SI standard data.
      {2, 2, kMetricIncrements, {2, 0.4536f, 1.8f, 0.006894757f, 0.006894757f, 25.4f},
       {1, 1, 2.768e-5f, 0.4535924f, 25.4f, 1}},
      // Metric job: kgf/mm2 per psi; lengths in millimetres as in SI, so millimetre standard
      // data need no length factor and inch standard data take 25.4.
      {3, 2, kMetricIncrements, {3, 0.4536f, 1.8f, 0.00070307f, 0.00070307f, 25.4f},
       {1, 1, 2.768e-5f, 0.4535924f, 25.4f, 1}},
      {3, 1, kMetricIncrements, {3, 0.4536f, 1.8f, 0.00070307f, 0.00070307f, 25.4f},
       {25.4f, 0.4535924f, 2.768e-5f, 0.4535924f, 25.4f, 1}},
      // Standard data written in metric units (word 101 = 3) hold millimetres as SI data do:
      // no length factor for SI and metric jobs, inches per millimetre for a US job.
      {2, 3, kMetricIncrements, {2, 0.4536f, 1.8f, 0.006894757f, 0.006894757f, 25.4f},
       {1, 1, 2.768e-5f, 0.4535924f, 25.4f, 1}},
      {3, 3, kMetricIncrements, {3, 0.4536f, 1.8f, 0.00070307f, 0.00070307f, 25.4f},
       {1, 1, 2.768e-5f, 0.4535924f, 25.4f, 1}},
      {1, 3, kUsIncrements, {1, 1, 1, 1, 1, 1}, {0.03937008f, 2.2046225f, 1, 1, 1, 1}},
      // No unit system: non-US increments, the SI stress factors, inch factors.
      {0, 1, kMetricIncrements, {0, 0.4536f, 1.8f, 0.006894757f, 0.006894757f, 25.4f},
       {0.03937008f, 2.2046225f, 1, 1, 1, 1}},
  };
  for (const UnitCase& c : cases) {
    UnitsRun run;
    EngineState& st = run.st;
    Words<604> file;
    file(Jobctl::kStandardLabelsUnitSystem) = c.labelUnits;
    file(Jobctl::kRunPhase) = 2.0f;
    run.writeJobControl(file);
    st.inpval(Inpval::kUnitSystem) = c.units;
    st.setblk(Setblk::kUnitSystem) = c.units;
    st.setblk(Setblk::kConfigCode) = 6.0f;
    K_STSET();
    const std::size_t incWords[] = {Jobctl::kThicknessIncrement, Jobctl::kDimensionIncrement,
                                    Jobctl::kFineIncrement,      Jobctl::kTwoInchDimension,
                                    Jobctl::kHalfInchDimension,  Jobctl::kSmallestBarWidth,
                                    Jobctl::kConstructionIncrement, Jobctl::kDefaultStartThickness};
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(st.jobctl(incWords[i]), c.increments[i]) << "units " << c.units << " word " << incWords[i];
    }
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(st.jobctl(Jobctl::kUnitFactorsFirst + i), c.factors[i]) << "units " << c.units << " factor " << i;
      EXPECT_EQ(st.jobctl(Jobctl::kStandardFactorsFirst + i), c.standard[i])
          << "units " << c.units << " labels " << c.labelUnits << " factor " << i;
    }
    EXPECT_EQ(st.jobctl(Jobctl::kSpareIncrement), 0.0f);
    EXPECT_EQ(st.jobctl(Jobctl::kRunPhase), 2.0f);
    EXPECT_EQ(st.jobctl(Jobctl::kUnitSystem), c.units);
    EXPECT_EQ(st.jobctl(Jobctl::kConfigCode), 6.0f);
  }
}

TEST(SetupUnitsTest, JobControlComesFromTheWorkingFile) {
  UnitsRun run;
  EngineState& st = run.st;
  Words<604> file;
  file(Jobctl::kStandardLabelsUnitSystem) = 1.0f;
  file(kSomeLabel) = 7.5f;
  file(Jobctl::kDrillingEfficiency) = 0.85f;     // a machining efficiency
  file(Jobctl::kStandardLengthFactor) = 99.0f;  // factors are set afresh whatever the file held
  run.writeJobControl(file);
  st.jobctl(kSomeLabel) = -1.0f;
  st.inpval(Inpval::kUnitSystem) = 1.0f;
  st.setblk(Setblk::kUnitSystem) = 1.0f;
  K_STSET();
  EXPECT_EQ(st.jobctl(kSomeLabel), 7.5f);
  EXPECT_EQ(st.jobctl(Jobctl::kDrillingEfficiency), 0.85f);
  EXPECT_EQ(st.jobctl(Jobctl::kStandardLengthFactor), 1.0f);
  // Run date, time and job name refreshed (the job name cut at 8 characters).
  EXPECT_EQ(st.runid.job, "PUMP.A.L");
  EXPECT_NE(st.runid.date, "        ");
  EXPECT_NE(st.runid.time, "        ");
}

TEST(SetupUnitsTest, EmptyWorkingFileKeepsJobControl) {
  UnitsRun run;
  EngineState& st = run.st;
  test::writeFile(run.fort69Path(), "");
  st.jobctl(kSomeLabel) = 7.5f;
  st.jobctl(Jobctl::kStandardLabelsUnitSystem) = 2.0f;
  st.inpval(Inpval::kUnitSystem) = 2.0f;
  st.setblk(Setblk::kUnitSystem) = 2.0f;
  K_STSET();
  EXPECT_EQ(st.jobctl(kSomeLabel), 7.5f);
  EXPECT_EQ(st.jobctl(Jobctl::kStandardLengthFactor), 1.0f);  // SI job with SI labels kept from memory
  EXPECT_EQ(st.jobctl(Jobctl::kRunPhase), 2.0f);
  EXPECT_TRUE(run.quiet.host.consoleLines.empty());
  EXPECT_FALSE(run.quiet.host.abortRequested);
}

TEST(SetupUnitsTest, UnreadableWorkingFileStopsTheRun) {
  UnitsRun run;
  EngineState& st = run.st;
  // No FORT69 at all: the open fails (and is reported) and the read with it.
  EXPECT_THROW(K_STSET(), RunAborted);
  const std::string line = " FAILED TO READ OR WRITE FILES PROPERLY IN K_STSET ";
  EXPECT_TRUE(run.quiet.host.abortRequested);
  ASSERT_EQ(run.quiet.host.consoleLines.size(), 1u);
  EXPECT_EQ(run.quiet.host.consoleLines[0], line);
  EXPECT_NE(std::find(st.traceLog.begin(), st.traceLog.end(), line), st.traceLog.end());
  EXPECT_FALSE(unitIsOpen(69));
  EXPECT_NE(std::find_if(run.quiet.host.openFailures.begin(), run.quiet.host.openFailures.end(),
                         [](const std::string& p) { return p.find("UNITS69.TMP") != std::string::npos; }),
            run.quiet.host.openFailures.end());
}

TEST(SetupUnitsTest, ShortMaterialNumbersRaisedBy1000) {
  const std::vector<std::size_t> materialWords = {Setblk::kMainMaterial,
                                                  Setblk::kFlange1Material,
                                                  Setblk::kGasketMaterial,
                                                  Setblk::kSecondMaterial,
                                                  Setblk::kFlange2Material,
                                                  Setblk::kCoverMaterial,
                                                  Setblk::kLooseRingMaterial,
                                                  Setblk::kBoltMaterial,
                                                  Setblk::kNozzleMaterial,
                                                  Setblk::kPadMaterial,
                                                  Setblk::kTubesheetMaterial,
                                                  Setblk::kTubeMaterial,
                                                  Setblk::kUnfilledMaterial,
                                                  Setblk::kRearEndMaterial,
                                                  Setblk::kJointMaterial,
                                                  Setblk::kFloatingHeadFlangeMaterial,
                                                  Setblk::kBackingRingMaterial,
                                                  Setblk::kRearShellMaterial,
                                                  Setblk::kRearHeadMaterial,
                                                  Setblk::kFloatingHeadGasketMaterial,
                                                  Setblk::kFloatingHeadBoltMaterial,
                                                  Setblk::kFloatingCoverMaterial,
                                                  Setblk::kLocalShellMaterial,
                                                  Setblk::kExternalMaterial,
                                                  Setblk::kJointOuterCylinderMaterial};
  struct Case {
    Real in, out;
  };
  const Case cases[] = {{100, 100},   {101, 1101},     {479, 1479}, {480, 480}, {1107, 1107},
                        {100.5f, 1100.5f}, {479.5f, 1479.5f}, {0, 0}, {-101, -101}};
  for (const Case& c : cases) {
    UnitsRun run;
    EngineState& st = run.st;
    run.writeJobControl(Words<604>{});
    for (std::size_t w = 1; w <= st.setblk.size(); ++w) st.setblk(w) = c.in;
    K_STSET();
    for (std::size_t w = 1; w <= st.setblk.size(); ++w) {
      const bool material = std::find(materialWords.begin(), materialWords.end(), w) != materialWords.end();
      EXPECT_EQ(st.setblk(w), material ? c.out : c.in) << "value " << c.in << " word " << w;
    }
  }
}

TEST(SetupUnitsTest, LoadsTheThreeVocabularies) {
  UnitsRun run;
  run.writeJobControl(Words<604>{});
  K_STSET();
  const VocabularyAreas& a = vocabularyAreas();
  const VocabularyEntry& kvos = *findVocabulary("K_KVOS");
  EXPECT_EQ(trimRight(vocabularyLine(a.kvos.view(), kvos, 3, 13)), "Cylindrical shell");
  EXPECT_EQ(trimRight(vocabularyLine(a.kvos.view(), kvos, 6, 6)), "Floating head cover");
  EXPECT_TRUE(run.quiet.host.openFailures.empty());
  EXPECT_FALSE(unitIsOpen(51));
}

// VOCLOAD from a program folder of the test's own.
TEST(SetupUnitsTest, VocabularyFromTheLanguageFolder) {
  UnitsRun run;
  EngineState& st = run.st;
  std::filesystem::create_directories(run.tmp.path() / "DAT" / "LAN");
  std::string text;
  for (int i = 1; i <= 395; ++i) text += "line " + std::to_string(i) + "\r\n";
  test::writeFile(run.tmp.file("DAT/LAN/K_KVOC.ENG"), text);
  st.runenv.programFolder.assign(run.tmp.str());
  st.languageCode.assign("GER");  // no German file: the English one serves

  std::string area(13020, '*');
  VOCLOAD("K_KVOC  ", "LAN", std::span<char>(area.data(), area.size()));
  EXPECT_EQ(area.substr(0, 80), "line 1" + std::string(74, ' '));  // no carriage return kept
  EXPECT_EQ(area.substr(5600, 40), "line 71" + std::string(33, ' '));
  EXPECT_EQ(area.substr(13020 - 24, 24), "line 395" + std::string(16, ' '));
  EXPECT_FALSE(unitIsOpen(51));

  // A vocabulary whose file is missing: reported to the host, the area left blank.
  std::string kvod(33400, '*');
  VOCLOAD("K_KVOD  ", "LAN", std::span<char>(kvod.data(), kvod.size()));
  EXPECT_EQ(kvod, std::string(33400, ' '));
  EXPECT_FALSE(run.quiet.host.openFailures.empty());
  EXPECT_FALSE(unitIsOpen(51));

  // A name the table does not know loads nothing.
  std::string other(100, '*');
  VOCLOAD("K_NONE  ", "LAN", std::span<char>(other.data(), other.size()));
  EXPECT_EQ(other, std::string(100, '*'));
}

}  // namespace
}  // namespace durno
