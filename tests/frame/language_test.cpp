// The report language: the profile file VUVIREVA.INI, the language table, the presence files,
// and the profile reader and writer beneath them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/bridge.hpp"
#include "frame/engine_state.hpp"
#include "frame/language.hpp"
#include "platform/profile.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

// A program folder with the presence files named, a fresh run state whose program folder it
// is, and the profile folder left at its default (the program folder).
class LanguageFixture {
 public:
  explicit LanguageFixture(std::initializer_list<std::string> presenceFiles = {}) {
    fs::create_directories(prog.path() / "DAT" / "PDA");
    for (const auto& f : presenceFiles) test::writeFile((prog.path() / "DAT" / "PDA" / f).string(), "");
    scoped.state().startup.programFolder = prog.str();
    platform::setProfileFolder("");
  }
  ~LanguageFixture() { platform::setProfileFolder(""); }
  std::string ini() const { return prog.file("VUVIREVA.INI"); }
  void writeIni(const std::string& content) const { test::writeFile(ini(), content); }
  std::string readIni() const { return test::readFile(ini()); }

  test::TempDir prog;
  ScopedEngineState scoped;
};

TEST(LanguageTest, ProfileValueGivesCodeAndIndex) {
  struct Case {
    const char* ini;  // nullptr: no profile file
    std::string code;
    std::int32_t index;
  };
  const Case cases[] = {
      {nullptr, "ENG", 1},
      {"[Setting]\r\nLanguage=french\r\n", "FRE", 2},
      {"[setting]\nLANGUAGE = German\n", "GER", 3},  // names match without regard to case
      {"[Setting]\r\nLanguage=S\r\n", "SPA", 4},       // the first letter decides
      {"[Setting]\r\nLanguage=\"ITALIAN\"\r\n", "ITA", 5},
      {"[Setting]\r\nLanguage=chinese", "CHI", 6},    // last line without a line end
      {"[Setting]\r\nLanguage=Default\r\n", "ENG", 1},
      {"[Setting]\r\nLanguage=\r\n", "ENG", 1},
      {"[Setting]\r\nLanguage=Dutch\r\n", "ENG", 1},  // no such language: English
      {"[Print Format]\r\nLanguage=FRENCH\r\n[Setting]\r\nOther=1\r\n", "ENG", 1},
      {"[Setting]\r\nOther=GERMAN\r\n[Setting]\r\nLanguage=FRENCH\r\n", "ENG", 1},  // first section holds
  };
  for (const auto& c : cases) {
    LanguageFixture fx;
    if (c.ini) fx.writeIni(c.ini);
    char code[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(GetLanguageSetting(code), c.index) << (c.ini ? c.ini : "no file");
    EXPECT_EQ(std::string(code, 8), c.code + "xxxxx") << (c.ini ? c.ini : "no file");

    Text<8> langcd("????????");
    LANGCD(langcd.span());
    EXPECT_EQ(langcd.view(), c.code + "     ");
    LANGRF();
    EXPECT_EQ(fx.scoped.state().languageCode, c.code);
  }
}

TEST(LanguageTest, ProfileFileFoundUnderAnotherCaseAndInTheSetFolder) {
  LanguageFixture fx;
  test::writeFile(fx.prog.file("vuvireva.ini"), "[Setting]\r\nLanguage=GERMAN\r\n");
  Text<3> code;
  LANGCD(code.span());
  EXPECT_EQ(code, "GER");

  test::TempDir profiles;
  test::writeFile(profiles.file("VUVIREVA.INI"), "[Setting]\r\nLanguage=ITALIAN\r\n");
  platform::setProfileFolder(profiles.path().string());  // without its separator
  LANGCD(code.span());
  EXPECT_EQ(code, "ITA");
}

TEST(LanguageTest, SetLanguageNeedsItsPresenceFile) {
  LanguageFixture fx({"G_SPANIS.PDA", "g_french.pda"});
  EngineState& st = fx.scoped.state();

  // Spanish, in mixed case, is installed: the profile gets the table's name, every code SPA.
  EXPECT_EQ(SetLanguage("Spanish"), 1);
  EXPECT_EQ(fx.readIni(), "[Setting]\r\nLanguage=SPANISH\r\n");
  EXPECT_EQ(blockLanguageCode(), "SPA");
  EXPECT_EQ(currentLanguageCode(), "SPA");
  EXPECT_EQ(st.languageCode, "SPA");

  // German is not: nothing changes, not the profile, not a code.
  EXPECT_EQ(SetLanguage("GERMAN"), 0);
  EXPECT_EQ(fx.readIni(), "[Setting]\r\nLanguage=SPANISH\r\n");
  EXPECT_EQ(blockLanguageCode(), "SPA");
  EXPECT_EQ(st.languageCode, "SPA");

  // A name of no language, and an empty name, set nothing.
  EXPECT_EQ(SetLanguage("Klingon"), 0);
  EXPECT_EQ(SetLanguage(""), 0);
  EXPECT_EQ(currentLanguageCode(), "SPA");

  // A block of mode S carries the code; the presence file matches without regard to case.
  EXPECT_EQ(SetLanguage("FRE"), 1);
  EXPECT_EQ(fx.readIni(), "[Setting]\r\nLanguage=FRENCH\r\n");
  EXPECT_EQ(st.languageCode, "FRE");
}

TEST(LanguageTest, SetLanguageKeepsTheRestOfTheProfile) {
  struct Case {
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      // The key's line is replaced where it stands, its spelling kept.
      {"; user settings\r\n[Print Format]\r\nOutput=2\r\n[SETTING]\r\nLANGUAGE = english\r\nOther=1\r\n",
       "; user settings\r\n[Print Format]\r\nOutput=2\r\n[SETTING]\r\nLANGUAGE=FRENCH\r\nOther=1\r\n"},
      // A missing key goes at the end of its section, before the blank line.
      {"[Setting]\r\nOther=1\r\n\r\n[Print Format]\r\nOutput=2\r\n",
       "[Setting]\r\nOther=1\r\nLanguage=FRENCH\r\n\r\n[Print Format]\r\nOutput=2\r\n"},
      // A missing section goes at the end, in the file's own line ends.
      {"[Print Format]\nOutput=2", "[Print Format]\nOutput=2\n[Setting]\nLanguage=FRENCH\n"},
  };
  for (const auto& c : cases) {
    LanguageFixture fx({"G_FRENCH.PDA"});
    fx.writeIni(c.before);
    EXPECT_EQ(SetLanguage("french"), 1);
    EXPECT_EQ(fx.readIni(), c.after) << c.before;
    EXPECT_EQ(platform::readProfileString("VUVIREVA.INI", "Print Format", "output", "none"), "2");
  }
}

TEST(LanguageTest, UnwritableProfileStillSetsTheLanguageOfTheRun) {
  LanguageFixture fx({"G_GERMAN.PDA"});
  platform::setProfileFolder(fx.prog.file("no-such-folder"));
  EXPECT_EQ(SetLanguage("GERMAN"), 1);
  EXPECT_EQ(blockLanguageCode(), "GER");
  EXPECT_EQ(fx.scoped.state().languageCode, "GER");
  EXPECT_FALSE(fs::exists(fx.prog.file("no-such-folder")));
  EXPECT_FALSE(fx.scoped.state().traceLog.empty());
}

TEST(LanguageTest, SetLanguageByIndex) {
  LanguageFixture fx({"G_GERMAN.PDA", "G_FRENCH.PDA"});
  currentLanguageCode().assign("GER");
  SetLanguageByIndex(3);  // already German
  SetLanguageByIndex(7);
  SetLanguageByIndex(0);
  EXPECT_FALSE(fs::exists(fx.ini()));
  EXPECT_EQ(currentLanguageCode(), "GER");

  SetLanguageByIndex(2);
  EXPECT_EQ(fx.readIni(), "[Setting]\r\nLanguage=FRENCH\r\n");
  EXPECT_EQ(currentLanguageCode(), "FRE");
}

TEST(LanguageTest, BuiltProgramFolderHoldsTheEnglishPresenceFile) {
  test::TempDir profiles;
  ScopedEngineState scoped;
  scoped.state().startup.programFolder = test::progDir();
  platform::setProfileFolder(profiles.path().string());
  EXPECT_EQ(SetLanguage("ENGLISH"), 1);
  EXPECT_EQ(test::readFile(profiles.file("VUVIREVA.INI")), "[Setting]\r\nLanguage=ENGLISH\r\n");
  EXPECT_EQ(SetLanguage("CHINESE"), 0);  // not installed
  platform::setProfileFolder("");
}

TEST(LanguageTest, FileExistsAndQviExtension) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "SUB");
  test::writeFile(dir.file("SUB/K_MB.ENG"), "x");
  ScopedEngineState scoped;
  struct Exists {
    std::string path;
    std::int32_t result;
  };
  const Exists exists[] = {
      {dir.file("SUB/K_MB.ENG"), 1},
      {dir.file("SUB/k_mb.eng"), 1},  // the name matches without regard to case
      {dir.file("SUB"), 1},           // a folder counts
      {dir.str() + "SUB\\K_MB.ENG", 1},  // the engine's separator
      {dir.file("SUB/K_MB.ENG") + std::string("\0junk", 5), 1},  // ends at its zero byte
      {dir.file("SUB/K_MB.FRE"), 0},
      {dir.file("NONE/K_MB.ENG"), 0},
      {"", 0},
  };
  for (const auto& e : exists) EXPECT_EQ(FileExists(e.path), e.result) << e.path;

  struct Qvi {
    const char* path;
    std::int32_t result;
  };
  const Qvi qvi[] = {{"JOB.QVI", 1}, {"job.qVi", 1}, {"JOB.QVT", 0}, {"JOB", 0}, {"JOB.QV", 0}, {"A.B.QVI", 0}};
  for (const auto& q : qvi) EXPECT_EQ(HasQviExtension(q.path), q.result) << q.path;
}

TEST(ProfileFileTest, RefusesTextsThatWouldBreakItsLines) {
  test::TempDir dir;
  ScopedEngineState scoped;
  platform::setProfileFolder(dir.path().string());
  test::writeFile(dir.file("P.INI"), "[A]\r\nk=1\r\n");
  EXPECT_FALSE(platform::writeProfileString("P.INI", "A", "k", "2\r\n[B]"));
  EXPECT_FALSE(platform::writeProfileString("P.INI", "A]x", "k", "2"));
  EXPECT_FALSE(platform::writeProfileString("P.INI", "A", "k=j", "2"));
  EXPECT_FALSE(platform::writeProfileString("P.INI", "A", " ", "2"));
  EXPECT_EQ(test::readFile(dir.file("P.INI")), "[A]\r\nk=1\r\n");

  // A new file gets CR LF line ends; nothing is left beside it.
  EXPECT_TRUE(platform::writeProfileString("Q.INI", "Print Format", "Output", "4"));
  EXPECT_EQ(test::readFile(dir.file("Q.INI")), "[Print Format]\r\nOutput=4\r\n");
  EXPECT_EQ(platform::readProfileString("Q.INI", "print format", "OUTPUT", "?"), "4");
  EXPECT_FALSE(fs::exists(dir.file("Q.INI.new")));
  platform::setProfileFolder("");
}

TEST(ProfileFileTest, ARunReadsEachFileOnceAndSeesWhatItWrites) {
  test::TempDir dir;
  platform::setProfileFolder(dir.path().string());
  test::writeFile(dir.file("P.INI"), "[A]\r\nk=1\r\n");
  {
    ScopedEngineState run;
    EXPECT_EQ(platform::readProfileString("P.INI", "A", "k", "?"), "1");
    // Changed under the run: the run keeps the file as it read it.
    test::writeFile(dir.file("P.INI"), "[A]\r\nk=5\r\nj=6\r\n");
    EXPECT_EQ(platform::readProfileString("P.INI", "A", "j", "?"), "?");
    // A write takes the file as it now stands, and the run reads what it wrote.
    EXPECT_TRUE(platform::writeProfileString("P.INI", "A", "k", "2"));
    EXPECT_EQ(test::readFile(dir.file("P.INI")), "[A]\r\nk=2\r\nj=6\r\n");
    EXPECT_EQ(platform::readProfileString("P.INI", "A", "k", "?"), "2");
    EXPECT_EQ(platform::readProfileString("P.INI", "A", "j", "?"), "6");
    // A file the run has not read yet is read when it is first asked for.
    test::writeFile(dir.file("R.INI"), "[B]\r\nx=3\r\n");
    EXPECT_EQ(platform::readProfileString("R.INI", "B", "x", "?"), "3");
  }
  // The next run reads the file afresh.
  test::writeFile(dir.file("P.INI"), "[A]\r\nk=7\r\n");
  {
    ScopedEngineState run;
    EXPECT_EQ(platform::readProfileString("P.INI", "A", "k", "?"), "7");
  }
  platform::setProfileFolder("");
}

TEST(ProfileFileTest, KeepsEachLineEndAsItStood) {
  test::TempDir dir;
  ScopedEngineState scoped;
  platform::setProfileFolder(dir.path().string());
  // Mixed LF and CR LF ends, empty lines of both kinds, and a last line with no end.
  test::writeFile(dir.file("M.INI"), "[A]\nk=1\r\n\r\n\n[B]\r\nz=3");
  EXPECT_TRUE(platform::writeProfileString("M.INI", "A", "k", "2"));
  EXPECT_EQ(test::readFile(dir.file("M.INI")), "[A]\nk=2\r\n\r\n\n[B]\r\nz=3");
  // A key added after the unended last line: both take the first line's end.
  EXPECT_TRUE(platform::writeProfileString("M.INI", "B", "y", "4"));
  EXPECT_EQ(test::readFile(dir.file("M.INI")), "[A]\nk=2\r\n\r\n\n[B]\r\nz=3\ny=4\n");
  platform::setProfileFolder("");
}

}  // namespace
}  // namespace durno
