// The folder rules that turn a short name, an extension and a kind into a path.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/file_paths.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

struct PathFixture {
  test::QuietHost quiet;
  ScopedEngineState scoped;
  test::TempDir root;
  std::string db;

  PathFixture() {
    db = root.str() + "db/";
    fs::create_directory(db);
    RunEnvironment& re = scoped.state().runenv;
    // The engine keeps the folders as the host gave them; these stand for Windows-style ones.
    re.programFolder.assign("P:\\PROG\\");
    re.tempFolder.assign("T:\\TEMP\\");
    re.jobFolder.assign("J:\\JOBS\\");
    re.databaseFolder.assign(db);
    re.jobName.assign("PUMP.A");
  }
  std::string path(std::string_view name, std::string_view ext, I64 kind) {
    Text<256> out;
    out.assign("stale");
    EXPECT_TRUE(FILPATH(out.span(), name, ext, kind)) << name << "." << ext;
    return out.str();
  }
};

TEST(FilePathsTest, FolderByExtensionAndKind) {
  PathFixture f;
  test::writeFile(f.db + "N_STDLAB.PDA", "x");
  struct Case {
    const char* name;
    const char* ext;
    I64 kind;
    std::string expected;
  };
  const Case cases[] = {
      {"FORT53", "TMP", 3, "T:\\TEMP\\FORT53.TMP"},
      {"AB  CD  ", "TMP", 1, "T:\\TEMP\\AB  CD.TMP"},  // trailing blanks go, inner ones stay
      {"TABLE", "RPD", 1, "P:\\PROG\\XEQ\\TABLE.RPD"},
      {"K_KVOC  ", "LAN", 1, "P:\\PROG\\DAT\\LAN\\K_KVOC.LAN"},
      {"K_KVOC", "ENG", 1, "P:\\PROG\\DAT\\LAN\\K_KVOC.ENG"},
      {"K_KVOC", "GER", 2, "P:\\PROG\\DAT\\LAN\\K_KVOC.GER"},
      {"K_KVOC", "FRE", 1, "P:\\PROG\\DAT\\LAN\\K_KVOC.FRE"},
      {"K_KVOC", "ITA", 1, "P:\\PROG\\DAT\\LAN\\K_KVOC.ITA"},
      {"K_KVOC", "SPA", 1, "P:\\PROG\\DAT\\LAN\\K_KVOC.SPA"},
      {"K_KVOC", "CHI", 1, "P:\\PROG\\DAT\\LAN\\K_KVOC.CHI"},
      {"K_KVOC", "JPN", 1, "P:\\PROG\\DAT\\LAN\\K_KVOC.JPN"},
      // A named database present in the database folder is taken from there, whatever the kind.
      {"N_STDLAB", "PDA", 4, f.db + "N_STDLAB.PDA"},
      {"N_STDLAB", "PDA", 1, f.db + "N_STDLAB.PDA"},
      // A named database not there, and any other name: kind 1 the program's data folder,
      // any other kind the job folder.
      {"N_STDOPR", "PDA", 1, "P:\\PROG\\DAT\\PDA\\N_STDOPR.PDA"},
      {"N_STDOPR", "PDA", 4, "J:\\JOBS\\N_STDOPR.PDA"},
      {"K_EXPCHR", "PDA", 1, "P:\\PROG\\DAT\\PDA\\K_EXPCHR.PDA"},
      {"K_EXPCHR", "PDA", 2, "J:\\JOBS\\K_EXPCHR.PDA"},
      // Everything else, a lower-case extension too, lives in the job folder.
      {"PUMP.A", "QVT", 2, "J:\\JOBS\\PUMP.A.QVT"},
      {"N_STDLAB", "pda", 4, "J:\\JOBS\\N_STDLAB.pda"},
      {"K_KVOC", "eng", 1, "J:\\JOBS\\K_KVOC.eng"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.path(c.name, c.ext, c.kind), c.expected) << c.name << "." << c.ext;
}

TEST(FilePathsTest, NamedDatabasesAreExactAndFoundWhateverTheirCase) {
  PathFixture f;
  test::writeFile(f.db + "N_CORVAI.PDA", "x");   // the engine says "N_CorvaI"
  test::writeFile(f.db + "K_EXPCHR.PDA", "x");   // not a named database: never sought there
  // The rule's spelling is kept in the path; the open then finds the file as it is stored.
  EXPECT_EQ(f.path("N_CorvaI", "PDA", 1), f.db + "N_CorvaI.PDA");
  EXPECT_EQ(f.path("K_EXPCHR", "PDA", 1), "P:\\PROG\\DAT\\PDA\\K_EXPCHR.PDA");
  // The list compares names exactly: "N_CORVAI" is not one of them.
  EXPECT_EQ(f.path("N_CORVAI", "PDA", 2), "J:\\JOBS\\N_CORVAI.PDA");
}

TEST(FilePathsTest, BlankFoldersAndOverlongPaths) {
  PathFixture f;
  RunEnvironment& re = f.scoped.state().runenv;
  re.databaseFolder.blank();
  re.jobFolder.blank();
  // A blank database folder: the candidate is sought in the current folder, and the trace says so.
  EXPECT_EQ(f.path("N_STDLAB", "PDA", 4), "N_STDLAB.PDA");
  const auto& log = f.scoped.state().traceLog;
  EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                          [](const std::string& l) { return l.find("current folder") != std::string::npos; }));

  // 241 characters of folder + "DAT\LAN\" (8) = 249; "K_K.ENG" (7) makes 256, which fits
  // the text exactly, and "K_KV.ENG" (8) makes 257, which is refused rather than cut.
  const std::string prog = std::string(240, 'p') + "\\";
  re.programFolder.assign(prog);
  Text<256> out;
  EXPECT_TRUE(FILPATH(out.span(), "K_K", "ENG", 1));
  EXPECT_EQ(out.view(), prog + "DAT\\LAN\\K_K.ENG");
  out.assign("stale");
  EXPECT_FALSE(FILPATH(out.span(), "K_KV", "ENG", 1));
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(f.scoped.state().traceLog.back().find("257 characters refused"), std::string::npos);
}

TEST(FilePathsTest, FolderFunctions) {
  PathFixture f;
  EXPECT_EQ(PRGDIR().str(), "P:\\PROG\\");
  EXPECT_EQ(JOBPTH().str(), "J:\\JOBS\\PUMP.A");
  // No alternative folder from the host: the job folder.
  EXPECT_EQ(ALTDIR().str(), "J:\\JOBS\\");
  f.quiet.host.altFolderSetting = "A:\\ALT\\";
  EXPECT_EQ(ALTDIR().str(), "A:\\ALT\\");
  // A job path longer than its text is refused (blank), not cut.
  f.scoped.state().runenv.jobFolder.assign(std::string(250, 'j'));
  f.scoped.state().runenv.jobName.assign("1234567");
  EXPECT_EQ(JOBPTH().str(), "");
  f.scoped.state().runenv.jobName.assign("123456");
  EXPECT_EQ(JOBPTH().str(), std::string(250, 'j') + "123456");
}

}  // namespace
}  // namespace durno
