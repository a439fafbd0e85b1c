// DURNO, the start-up module and the run environment it fills.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/durno.h"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/startup.hpp"
#include "report/results_file.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::QuietHost;
using test::TempDir;

struct SplitCase {
  const char* path;
  const char* folder;
  const char* name;
};

TEST(StartupTest, JobPathSplit) {
  const SplitCase cases[] = {
      {"D:\\A\\B\\JOB1.QVT", "D:\\A\\B\\", "JOB1"},
      {"JOB1.QVT", "", "JOB1"},
      {"D:\\A\\JOB1", "D:\\A\\", "JOB1"},
      {"PUMP.A.QVT", "", "PUMP.A"},
      {"C:\\JOBS\\PUMP.A.QVT", "C:\\JOBS\\", "PUMP.A"},
      {"/home/eng/jobs/JOB1.QVT", "/home/eng/jobs/", "JOB1"},
      {"/home/eng/jobs/PUMP.A.QVT", "/home/eng/jobs/", "PUMP.A"},
      {"jobs\\sub/JOB2.QVT", "jobs\\sub/", "JOB2"},
      {"A:B.QVT", "", "A:B"},  // a colon is an ordinary character on this system
  };
  for (const auto& c : cases) {
    const JobPathSplit s = splitJobPath(c.path);
    EXPECT_EQ(s.folder, c.folder) << c.path;
    EXPECT_EQ(s.name, c.name) << c.path;
  }
}

TEST(StartupTest, TemporaryFolderRule) {
  TempDir tmp;
  const std::string base = tmp.path().string();
  // Without a REDEREZE sub-folder: the system temporary folder itself, with its separator.
  EXPECT_EQ(runTempFolder(base, "JOBDIR/"), base + "/");
  EXPECT_EQ(runTempFolder(base + "/", "JOBDIR/"), base + "/");
  // With it: the sub-folder, ending in its separator.
  std::filesystem::create_directory(tmp.path() / "REDEREZE");
  EXPECT_EQ(runTempFolder(base, "JOBDIR/"), base + "/REDEREZE\\");
  // No system temporary folder: the job folder.
  EXPECT_EQ(runTempFolder("", "JOBDIR/"), "JOBDIR/");
}

TEST(StartupTest, RunEnvironmentFromInit) {
  QuietHost quiet;
  quiet.host.databaseFolderSetting = "/data/db";
  ScopedEngineState scoped;
  TempDir tmp;
  test::ScopedTmpDir tmpdir(tmp.path().string());
  InitRunEnvironment("/opt/prog", "/jobs/PUMP.A.QVT", "4", "/BR", "ABCDEFGH");
  const RunEnvironment& re = scoped.state().runenv;
  EXPECT_EQ(re.prefix.view(), "ABCDEF");     // RUNENV keeps the first six
  EXPECT_STREQ(GetTempPrefix(), "ABCDEFGH"); // the start-up buffer keeps all
  EXPECT_EQ(re.runCode.view(), "4 ");
  EXPECT_EQ(re.programFolder.trimmed(), "/opt/prog/");
  EXPECT_EQ(re.jobFolder.trimmed(), "/jobs/");
  EXPECT_EQ(re.jobName.trimmed(), "PUMP.A");
  EXPECT_EQ(re.runOptions.trimmed(), "/BR");
  EXPECT_EQ(re.tempFolder.trimmed(), tmp.str());
  EXPECT_EQ(re.databaseFolder.trimmed(), "/data/db/");
  EXPECT_STREQ(GetJobFolder(), "/jobs/");
  EXPECT_STREQ(GetJobName(), "PUMP.A");
}

TEST(StartupTest, DatabaseFolderCountZeroLeavesFieldBlank) {
  QuietHost quiet;
  ScopedEngineState scoped;
  scoped.state().runenv.databaseFolder.assign("stale text");
  SETENV("/p/", "/t/", "/j/", "4", "JOB", "", "AB");
  EXPECT_EQ(scoped.state().runenv.databaseFolder.trimmed(), "");
}

// A sink that notes whether the results file was open when each message came.
class CheckingSink : public platform::MessageSink {
 public:
  std::vector<std::string> messages;
  std::vector<bool> resultsOpen;
  void writeMessage(const char* text) override {
    messages.emplace_back(text);
    resultsOpen.push_back(resultsFileOpen());
  }
};

TEST(DurnoTest, MessagesInOrderAndResultsFileAppended) {
  QuietHost quiet;
  CheckingSink sink;
  platform::setMessageSink(&sink);
  TempDir tmp;
  test::ScopedTmpDir tmpdir(tmp.path().string());
  const std::string results = tmp.file("RESULTS.TXT");
  test::writeFile(results, "earlier line\r\n");
  test::writeFile(tmp.file("JOB.QVT"), "");
  DURNO(nullptr, tmp.str().c_str(), tmp.file("JOB.QVT").c_str(), "", "AB", results.c_str());
  platform::setMessageSink(nullptr);
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(sink.messages[0], "KOVAL -> Starting the DURNO calculation...");
  EXPECT_EQ(sink.messages[1], "KOVAL -> ASME calculation is done.");
  EXPECT_TRUE(sink.resultsOpen[0]);
  EXPECT_TRUE(sink.resultsOpen[1]);
  EXPECT_FALSE(resultsFileOpen());  // closed last
  EXPECT_EQ(test::readFile(results).rfind("earlier line\r\n", 0), 0u);
}

TEST(DurnoTest, RefusedArgumentAbortsButStillEnds) {
  QuietHost quiet;
  TempDir tmp;
  test::ScopedTmpDir tmpdir(tmp.path().string());
  const std::string results = tmp.file("R.TXT");
  DURNO(nullptr, tmp.str().c_str(), tmp.file("JOB.QVT").c_str(), "", "PREFIX-OF-MORE-THAN-15", results.c_str());
  ASSERT_EQ(quiet.sink.messages.size(), 2u);
  EXPECT_EQ(quiet.sink.messages[1], "KOVAL -> ASME calculation is done.");
  EXPECT_TRUE(quiet.host.abortRequested);
  ASSERT_EQ(quiet.host.consoleLines.size(), 1u);
  EXPECT_EQ(quiet.host.consoleLines[0].rfind("KOVAL - The temporary-name prefix", 0), 0u);
  EXPECT_EQ(quiet.host.endRunCount, 0);  // the main sequence never ran
  EXPECT_FALSE(resultsFileOpen());
}

TEST(DurnoTest, JobPathTooLongForTheEngineIsRefused) {
  // A folder of 240 characters and a name of 20 fit their buffers apart; with ".QVO" the
  // path is 264 characters, more than the 255 a path can hold.
  QuietHost quiet;
  TempDir tmp;
  test::ScopedTmpDir tmpdir(tmp.path().string());
  const std::string folder = std::string(239, 'j') + "/";
  DURNO(nullptr, tmp.str().c_str(), (folder + std::string(20, 'n') + ".QVT").c_str(), "", "AB", "");
  EXPECT_TRUE(quiet.host.abortRequested);
  ASSERT_EQ(quiet.host.consoleLines.size(), 1u);
  EXPECT_EQ(quiet.host.consoleLines[0], "KOVAL - The job path is longer than 255 characters");
  EXPECT_EQ(quiet.host.endRunCount, 0);
}

TEST(DurnoTest, NullArgumentsAreEmptyTexts) {
  QuietHost quiet;
  TempDir tmp;
  test::ScopedTmpDir tmpdir(tmp.path().string());
  DURNO(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(quiet.sink.messages.size(), 2u);
  EXPECT_EQ(quiet.sink.messages[1], "KOVAL -> ASME calculation is done.");
}

TEST(DurnoTest, EachRunStartsFromAFreshState) {
  QuietHost quiet;
  TempDir tmp;
  test::ScopedTmpDir tmpdir(tmp.path().string());
  DURNO(nullptr, tmp.str().c_str(), tmp.file("JOB.QVT").c_str(), "", "AB", "");
  engine().inpval(Inpval::kItemCount) = 5.0f;
  engine().cmptab(3, Cmptab::kThickness) = 9.0f;
  DURNO(nullptr, tmp.str().c_str(), tmp.file("JOB.QVT").c_str(), "", "AB", "");
  EXPECT_EQ(engine().inpval(Inpval::kItemCount), 0.0f);
  EXPECT_EQ(engine().cmptab(3, Cmptab::kThickness), 0.0f);
}

TEST(DurnoTest, SharedLibraryExportsDurno) {
  void* lib = dlopen(DURNO_SHARED_LIB, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  using Fn = void (*)(void*, const char*, const char*, const char*, const char*, const char*);
  auto fn = reinterpret_cast<Fn>(dlsym(lib, "DURNO"));
  ASSERT_NE(fn, nullptr);
  // Nothing but DURNO is visible.
  EXPECT_EQ(dlsym(lib, "ENGMAIN"), nullptr);
  EXPECT_EQ(dlsym(lib, "_ZN5durno7ENGMAINEv"), nullptr);
  TempDir tmp;
  test::ScopedTmpDir tmpdir(tmp.path().string());
  const std::string results = tmp.file("R.TXT");
  test::writeFile(results, "kept\r\n");
  fn(nullptr, tmp.str().c_str(), tmp.file("JOB.QVT").c_str(), "", "AB", results.c_str());
  EXPECT_EQ(test::readFile(results).rfind("kept\r\n", 0), 0u);
  dlclose(lib);
}

}  // namespace
}  // namespace durno
