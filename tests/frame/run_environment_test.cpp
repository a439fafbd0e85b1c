// The run environment services: channel start-up and run options, date and time, data
// file existence and deletion, the job name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/run_environment.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

struct EnvFixture {
  test::QuietHost quiet;
  ScopedEngineState scoped;
  EngineState& st() { return scoped.state(); }
};

// A text against a picture in which 9 stands for any digit.
bool matches(std::string_view text, std::string_view picture) {
  if (text.size() != picture.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool ok = picture[i] == '9' ? (text[i] >= '0' && text[i] <= '9') : text[i] == picture[i];
    if (!ok) return false;
  }
  return true;
}

I64 startUp(std::string_view options) {
  EngineState& st = engine();
  st.runenv.runOptions.assign(options);
  st.runenv.runCode.assign("4");
  I64 status = 7, value = 0;
  Text<8> a, b, c;
  ENVSRV(1, status, a.span(), b.span(), c.span(), value);
  EXPECT_EQ(status, 0);
  return value;
}

TEST(RunEnvironmentTest, RunOptionTable) {
  struct Case {
    const char* options;
    const char* after;  // first 8 characters of the options after start-up
    I64 console;        // UNITNO cell 5
    I64 mode, kind, ao1, ao2, ad, trailingS;
  };
  const Case cases[] = {
      {"BATCH", "BATCH", 0, 1, 0, 0, 0, 0, 0},
      {"BATCHS", "BATCHS", 0, 1, 0, 0, 0, 0, 1},
      {"batchs", "BATCHs", 0, 1, 0, 0, 0, 0, 0},  // only a character 4 "s" is upper-cased
      {"/BR", "/BR", 0, 1, 2, 0, 0, 0, 0},
      {"/brs", "/BRS", 0, 1, 2, 0, 0, 0, 1},
      {"/BD", "/BD", 0, 1, 1, 0, 0, 0, 0},
      {"/bdS", "/BDS", 0, 1, 1, 0, 0, 0, 1},
      {"/BS", "/BS", 0, 1, 3, 0, 0, 0, 0},
      {"/AS", "/AS", 0, 2, 3, 0, 0, 0, 0},
      {"/ass", "/ASS", 0, 2, 3, 0, 0, 0, 0},  // "/AS" sets no trailing-S flag
      {"/ao", "/AO", 0, 2, 0, 1, 1, 0, 0},
      {"/AD", "/AD", 55, 0, 0, 0, 0, 1, 0},   // the console channel stays
      {"CONTRAN", "CONTRAN", 0, 3, 0, 0, 0, 0, 0},
      {"contranS", "CONTRANS", 0, 3, 0, 0, 0, 0, 1},
      {"/Br", "/Br", 55, 0, 0, 0, 0, 0, 0},   // mixed case is left alone and matches nothing
      {" /BR", " /BR", 55, 0, 0, 0, 0, 0, 0},  // a leading blank matches nothing
      {"", "", 55, 0, 0, 0, 0, 0, 0},
      {"XYZs", "XYZS", 55, 0, 0, 0, 0, 0, 0},  // character 4 "s" is upper-cased whatever the switch
  };
  for (const auto& c : cases) {
    EnvFixture f;
    EXPECT_EQ(startUp(c.options), 4) << c.options;
    const RunEnvironment& re = f.st().runenv;
    EXPECT_EQ(re.runOptions.sub(1, 8), Text<8>(c.after).view()) << c.options;
    EXPECT_EQ(f.st().unitno.cell(5), c.console) << c.options;
    EXPECT_EQ(re.consoleMode, c.mode) << c.options;
    EXPECT_EQ(re.batchReportKind, c.kind) << c.options;
    EXPECT_EQ(re.firstAoFlag, c.ao1) << c.options;
    EXPECT_EQ(re.secondAoFlag, c.ao2) << c.options;
    EXPECT_EQ(re.adFlag, c.ad) << c.options;
    EXPECT_EQ(re.trailingSFlag, c.trailingS) << c.options;
  }
}

TEST(RunEnvironmentTest, StartUpFillsTheTableAndClosesChannels) {
  EnvFixture f;
  test::TempDir dir;
  RunEnvironment& re = f.st().runenv;
  re.tempFolder.assign(dir.str());
  re.prefix.assign("RUN1");
  I64 status = 0;
  OPENCL(1, 53, "FORT53", "TMP", 3, 400, 300, "DUDFUWZZ", status);
  OPENCL(1, 7, "FORT07", "TMP", 3, 400, 300, "DUDFUWZZ", status);
  ASSERT_TRUE(unitIsOpen(53));

  EXPECT_EQ(startUp("/BR"), 4);
  for (I64 k = 1; k <= 50; ++k) {
    if (k == 5) continue;
    EXPECT_EQ(f.st().unitno.cell(k), 50 + k) << k;
  }
  EXPECT_EQ(f.st().unitno.filled, 1);
  EXPECT_FALSE(unitIsOpen(53));  // channels 51-100 closed
  EXPECT_TRUE(unitIsOpen(7));    // others left alone
  EXPECT_EQ(f.st().languageCode.view(), "ENG");

  // The second start-up of the run restores the console channel; the option words stay.
  EXPECT_EQ(startUp(""), 4);
  EXPECT_EQ(f.st().unitno.cell(5), 55);
  EXPECT_EQ(re.batchReportKind, 2);
  EXPECT_EQ(re.consoleMode, 1);

  // The run code is read as a decimal integer; blanks count for nothing.
  re.runCode.assign(" 2");
  I64 value = 0;
  Text<8> t;
  ENVSRV(100, status, t.span(), t.span(), t.span(), value);
  EXPECT_EQ(value, 2);
}

TEST(RunEnvironmentTest, DateTimeAndJobName) {
  EnvFixture f;
  I64 status = 9, value = 0;
  Text<10> date, time, spare;
  ENVSRV(2, status, date.span(), time.span(), spare.span(), value);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(matches(date.view(), "99/99/99  ")) << date.view();
  EXPECT_TRUE(matches(time.view(), "99:99:99  ")) << time.view();

  // The job name cut at the caller's field; texts 2 and 3 set blank.
  f.st().runenv.jobName.assign("EXCHANGER7");
  Text<8> job8;
  Text<12> job12;
  Text<4> t2("abcd"), t3("efgh");
  status = 9;
  ENVSRV(13, status, job8.span(), t2.span(), t3.span(), value);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(job8.view(), "EXCHANGE");
  EXPECT_EQ(t2.view(), "    ");
  EXPECT_EQ(t3.view(), "    ");
  ENVSRV(13, status, job12.span(), t2.span(), t3.span(), value);
  EXPECT_EQ(job12.view(), "EXCHANGER7  ");

  // Operations without a service do nothing and answer 0.
  for (I64 op : {4, 6, 12, 14, 18, 99}) {
    Text<8> untouched("KEEP");
    status = 9;
    value = 123;
    ENVSRV(op, status, untouched.span(), untouched.span(), untouched.span(), value);
    EXPECT_EQ(status, 0) << op;
    EXPECT_EQ(value, 123) << op;
    EXPECT_EQ(untouched.view(), "KEEP    ") << op;
  }
}

TEST(RunEnvironmentTest, ExistenceAndDeletionOfDataFiles) {
  EnvFixture f;
  test::TempDir dir;
  const std::string prog = dir.str() + "prog/";
  const std::string job = dir.str() + "job/";
  fs::create_directories(prog + "DAT/PDA");
  fs::create_directories(job);
  RunEnvironment& re = f.st().runenv;
  re.programFolder.assign(prog);
  re.jobFolder.assign(job);
  test::writeFile(prog + "DAT/PDA/M_SA516.PDA", "material");
  test::writeFile(job + "M_SA516.PDA", "job copy");

  auto ask = [](I64 op, std::string_view name, std::string_view ext, I64 kind) {
    I64 status = 9;
    Text<8> n(name), e(ext), spare;
    ENVSRV(op, status, n.span(), e.span(), spare.span(), kind);
    return status;
  };
  startUp("");
  EXPECT_EQ(ask(3, "M_SA516", "PDA", 1), 0);
  EXPECT_EQ(ask(3, "M_SA285", "PDA", 1), 1);  // a missing material file
  EXPECT_EQ(ask(3, "M_SA516", "QVT", 2), 1);

  // Deleting a missing file answers 1 and deletes nothing.
  EXPECT_EQ(ask(5, "M_SA285", "PDA", 1), 1);
  EXPECT_TRUE(fs::exists(prog + "DAT/PDA/M_SA516.PDA"));
  EXPECT_TRUE(fs::exists(job + "M_SA516.PDA"));
  // Kind 2 deletes the job folder's copy only, through channel 99, which is closed after.
  EXPECT_EQ(ask(5, "M_SA516", "PDA", 2), 0);
  EXPECT_FALSE(fs::exists(job + "M_SA516.PDA"));
  EXPECT_TRUE(fs::exists(prog + "DAT/PDA/M_SA516.PDA"));
  EXPECT_FALSE(unitIsOpen(99));
  EXPECT_EQ(ask(3, "M_SA516", "PDA", 2), 1);
  EXPECT_TRUE(f.quiet.host.openFailures.empty());
}

}  // namespace
}  // namespace durno
