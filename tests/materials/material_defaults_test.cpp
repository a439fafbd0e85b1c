// Material defaults setup: family codes of the setup block and of the flange-factor
// materials replaced by the material defaults table of the job's design code, and the table
// of the program folder checked against the material files.
#include "frame/layout/cmptab.hpp"
#include "materials/material_defaults.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/setblk.hpp"
#include "materials/material_fetch.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

constexpr std::size_t kWords = 2500;

// A table whose word k holds base + k (so a result names the word it came from), with the
// diameter limit of every family (column 1) at 24 in.
std::vector<Real> numberedTable(Real base) {
  std::vector<Real> t(kWords);
  for (std::size_t k = 1; k <= kWords; ++k) t[k - 1] = base + static_cast<Real>(k);
  for (std::size_t f = 1; f <= 100; ++f) t[(f - 1) * 25] = 24.0f;
  return t;
}

void writeTable(const std::string& path, const std::vector<Real>& t, std::size_t bytes = kWords * 4) {
  std::string s(bytes, '\0');
  std::memcpy(s.data(), t.data(), std::min(bytes, t.size() * 4));
  test::writeFile(path, s);
}

// A run state whose job folder holds the tables of design codes 1, 2 and 3 (word k =
// 10000 + k, 20000 + k, 30000 + k), and whose program folder is empty.
class MaterialDefaults : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(prog.path() / "DAT" / "PDA");
    EngineState& st = state.state();
    test::setRunFolders(st, prog.str(), job.str());
    writeTable(job.file("N_MTLDEF.PDA"), numberedTable(10000));
    writeTable(job.file("N_MTLCDP.PDA"), numberedTable(20000));
    writeTable(job.file("N_MTLDIN.PDA"), numberedTable(30000));
    st.inpval(Inpval::kUnitSystem) = 1.0f;
    st.inpval(Inpval::kDesignCode) = 1.0f;
  }
  EngineState& st() { return state.state(); }
  Real& sb(std::size_t w) { return st().setblk(w); }

  test::QuietHost quiet;
  test::TempDir job;
  test::TempDir prog;
  ScopedEngineState state;
};

TEST(MaterialIndex, WordOfAFamilyAndAColumn) {
  ScopedEngineState scoped;
  EXPECT_EQ(MTLIDX(3.0f, 2), 52);
  EXPECT_EQ(MTLIDX(2.0f, 12), 37);
  EXPECT_EQ(MTLIDX(1.0f, 1), 1);
  EXPECT_EQ(MTLIDX(100.0f, 25), 2500);
  // The family code counts by its whole part: 2.5 is family 2 (truncating 1.5 x 25 + 14
  // instead would give word 51, a word of family 3).
  EXPECT_EQ(MTLIDX(2.5f, 14), 39);
  // Outside the table: refused.
  EXPECT_EQ(MTLIDX(0.5f, 2), 0);
  EXPECT_EQ(MTLIDX(101.0f, 2), 0);
  EXPECT_EQ(MTLIDX(3.0f, 26), 0);
  EXPECT_FALSE(scoped.state().traceLog.empty());
}

TEST_F(MaterialDefaults, ShellsTakePipeUpToTheDiameterLimitAndPlateAbove) {
  struct Case {
    const char* what;
    Real units;
    Real od, id;
    Real expected;
  };
  const Case cases[] = {
      {"US 20 in", 1, 20, 0, 10052},
      {"US 30 in", 1, 30, 0, 10053},
      {"US at the limit, 24 in", 1, 24, 0, 10052},
      {"US outside diameter 0: the inside diameter decides", 1, 0, 30, 10053},
      {"US outside diameter negative: the inside diameter decides", 1, -5, 20, 10052},
      // 24 x 25.4 = 609.6 mm
      {"SI 600 mm", 2, 600, 0, 10052},
      {"SI 609.6 mm", 2, 609.6f, 0, 10052},
      {"SI 610 mm", 2, 610, 0, 10053},
      {"metric 610 mm", 3, 610, 0, 10053},
  };
  for (const Case& c : cases) {
    st().setblk.clear();
    st().inpval(Inpval::kUnitSystem) = c.units;
    sb(Setblk::kMainMaterial) = 3.0f;
    sb(Setblk::kSecondMaterial) = 3.0f;
    sb(Setblk::kOutsideDiameter) = c.od;
    sb(Setblk::kInsideDiameter) = c.id;
    MTLSETUP();
    EXPECT_EQ(sb(Setblk::kMainMaterial), c.expected) << c.what;
    EXPECT_EQ(sb(Setblk::kSecondMaterial), c.expected) << c.what;
  }
}

TEST_F(MaterialDefaults, ShellWordsWithTheirOwnDiameters) {
  // Word 62 by words 63/64; the local-load shell by its outside diameter, else its inside one.
  sb(Setblk::kNozzleMaterial) = 2.0f;
  sb(Setblk::kNozzleOutsideDiameter) = 30.0f;
  sb(Setblk::kNozzleInsideDiameter) = 10.0f;
  sb(Setblk::kLocalShellMaterial) = 2.0f;
  sb(Setblk::kLocalShellOutsideDiameter) = 0.0f;
  sb(Setblk::kLocalShellInsideDiameter) = 30.0f;
  MTLSETUP();
  EXPECT_EQ(sb(Setblk::kNozzleMaterial), 10028.0f);   // family 2, column 3: word 28
  EXPECT_EQ(sb(Setblk::kLocalShellMaterial), 10028.0f);
  st().setblk.clear();
  sb(Setblk::kLocalShellMaterial) = 2.0f;
  sb(Setblk::kLocalShellOutsideDiameter) = 10.0f;
  sb(Setblk::kLocalShellInsideDiameter) = 30.0f;
  MTLSETUP();
  EXPECT_EQ(sb(Setblk::kLocalShellMaterial), 10027.0f);  // the outside diameter decides: pipe
}

TEST_F(MaterialDefaults, EachWordTakesTheColumnOfItsPartKind) {
  // Family 4: row words 76-100; the column of word w is result - 10075.
  const std::size_t general[] = {Setblk::kFlange1Material,       Setblk::kFlange2Material,
                                 Setblk::kCoverMaterial,         Setblk::kLooseRingMaterial,
                                 Setblk::kPadMaterial,           Setblk::kRearEndMaterial,
                                 Setblk::kFloatingHeadFlangeMaterial, Setblk::kBackingRingMaterial,
                                 Setblk::kRearShellMaterial,     Setblk::kRearHeadMaterial,
                                 Setblk::kFloatingCoverMaterial, Setblk::kExternalMaterial};
  struct Expect {
    std::size_t word;
    I64 column;
  };
  std::vector<Expect> expected;
  for (std::size_t w : general) expected.push_back({w, 6});
  for (std::size_t w : {Setblk::kGasketMaterial, Setblk::kFloatingHeadGasketMaterial}) expected.push_back({w, 7});
  for (std::size_t w : {Setblk::kBoltMaterial, Setblk::kFloatingHeadBoltMaterial}) expected.push_back({w, 13});
  for (std::size_t w : {Setblk::kJointMaterial, Setblk::kJointOuterCylinderMaterial}) expected.push_back({w, 14});
  expected.push_back({Setblk::kTubesheetMaterial, 5});
  expected.push_back({Setblk::kTubeMaterial, 8});
  for (const Expect& e : expected) sb(e.word) = 4.0f;
  MTLSETUP();
  for (const Expect& e : expected) EXPECT_EQ(sb(e.word), 10075.0f + static_cast<Real>(e.column)) << "word " << e.word;
  // The tubesheet and tube materials also become the materials of components 11 and 38.
  EXPECT_EQ(st().cmptab(11, Cmptab::kMaterial), 10080.0f);
  EXPECT_EQ(st().cmptab(38, Cmptab::kMaterial), 10083.0f);
}

TEST_F(MaterialDefaults, ExchangerTypesFiveAndSixTakeColumn12) {
  struct Case {
    Real item101, item135, item134;
    Real flange1, flange2;
  };
  const Case cases[] = {
      {5, 0, 0, 10037, 10031},  // family 2: column 12 is word 37, column 6 word 31
      {6, 0, 0, 10037, 10031},
      {0, 5, 0, 10037, 10031},
      {0, 0, 6, 10031, 10037},
      {4, 7, 5.5f, 10031, 10031},
  };
  for (const Case& c : cases) {
    st().setblk.clear();
    st().inpval(Inpval::kFlangeKind) = c.item101;
    st().inpval(Inpval::kFlangeKindTubeSide) = c.item135;
    st().inpval(Inpval::kFlangeKindShellSide) = c.item134;
    sb(Setblk::kFlange1Material) = 2.0f;
    sb(Setblk::kFlange2Material) = 2.0f;
    MTLSETUP();
    EXPECT_EQ(sb(Setblk::kFlange1Material), c.flange1) << c.item101 << " " << c.item135;
    EXPECT_EQ(sb(Setblk::kFlange2Material), c.flange2) << c.item134;
  }
}

TEST_F(MaterialDefaults, OnlyFamilyCodesChange) {
  const Real kept[] = {0.0f, -3.0f, 50.5f, 51.0f, 101.0f, 1001.0f, 1109.0f};
  for (Real v : kept) {
    st().setblk.clear();
    sb(Setblk::kMainMaterial) = v;
    sb(Setblk::kOutsideDiameter) = 20.0f;
    sb(Setblk::kCoverMaterial) = v;
    sb(Setblk::kTubesheetMaterial) = v;
    st().cmptab(11, Cmptab::kMaterial) = 7.0f;
    MTLSETUP();
    EXPECT_EQ(sb(Setblk::kMainMaterial), v);
    EXPECT_EQ(sb(Setblk::kCoverMaterial), v);
    EXPECT_EQ(sb(Setblk::kTubesheetMaterial), v);
    EXPECT_EQ(st().cmptab(11, Cmptab::kMaterial), 7.0f) << "no replacement, no copy";
  }
  // 50 is the last family code, 0.5 names no row (left as it is, with a trace line).
  st().setblk.clear();
  sb(Setblk::kCoverMaterial) = 50.0f;
  sb(Setblk::kLooseRingMaterial) = 0.5f;
  MTLSETUP();
  EXPECT_EQ(sb(Setblk::kCoverMaterial), 11231.0f);  // 25 x 49 + 6 = 1231
  EXPECT_EQ(sb(Setblk::kLooseRingMaterial), 0.5f);
}

TEST_F(MaterialDefaults, FlangeFactorMaterialsAreReplacedInTheirCopies) {
  st().inpval(Inpval::kBoltMaterial) = 1.0f;   // bolting: column 13
  st().inpval(Inpval::kGasketMaterial) = 1.0f;   // gasket: column 7
  st().inpval(Inpval::kFlangeMaterial) = 1.0f;   // flange: column 12
  st().inpval(Inpval::kMaterial) = 1109.0f;  // a material number stays
  MTLSETUP();
  const FlangeFactorMaterials& ff = flangeFactorMaterials();
  EXPECT_EQ(ff.bolting(), 10013.0f);
  EXPECT_EQ(ff.gasket(), 10007.0f);
  EXPECT_EQ(ff.flange(), 10012.0f);
  EXPECT_EQ(ff.shell(), 1109.0f);
  EXPECT_EQ(st().inpval(Inpval::kBoltMaterial), 1.0f);  // the input items themselves stay
}

TEST_F(MaterialDefaults, DesignCodeChoosesTheFileAndAnotherCodeReadsAgain) {
  sb(Setblk::kCoverMaterial) = 1.0f;
  st().inpval(Inpval::kDesignCode) = 2.0f;
  MTLSETUP();
  EXPECT_EQ(sb(Setblk::kCoverMaterial), 20006.0f);
  sb(Setblk::kCoverMaterial) = 1.0f;
  st().inpval(Inpval::kDesignCode) = 3.0f;
  MTLSETUP();
  EXPECT_EQ(sb(Setblk::kCoverMaterial), 30006.0f);
  // Back to design code 1, and once it is held the file is not read again.
  sb(Setblk::kCoverMaterial) = 1.0f;
  st().inpval(Inpval::kDesignCode) = 1.0f;
  MTLSETUP();
  EXPECT_EQ(sb(Setblk::kCoverMaterial), 10006.0f);
  std::filesystem::remove(job.file("N_MTLDEF.PDA"));
  sb(Setblk::kCoverMaterial) = 1.0f;
  MTLSETUP();
  EXPECT_EQ(sb(Setblk::kCoverMaterial), 10006.0f);
  EXPECT_TRUE(quiet.host.openFailures.empty());
}

TEST_F(MaterialDefaults, MissingOrShortTableGivesNoMaterialAndIsTriedAgain) {
  std::filesystem::remove(job.file("N_MTLDEF.PDA"));
  sb(Setblk::kCoverMaterial) = 1.0f;
  MTLSETUP();
  EXPECT_EQ(sb(Setblk::kCoverMaterial), 0.0f);
  EXPECT_FALSE(quiet.host.openFailures.empty());
  // A file cut short is no table either.
  writeTable(job.file("N_MTLDEF.PDA"), numberedTable(10000), 5000);
  sb(Setblk::kCoverMaterial) = 1.0f;
  MTLSETUP();
  EXPECT_EQ(sb(Setblk::kCoverMaterial), 0.0f);
  // Once a whole file is there, the next call reads it.
  writeTable(job.file("N_MTLDEF.PDA"), numberedTable(10000));
  sb(Setblk::kCoverMaterial) = 1.0f;
  MTLSETUP();
  EXPECT_EQ(sb(Setblk::kCoverMaterial), 10006.0f);
}

TEST_F(MaterialDefaults, DamagedTableWordGivesNoMaterialAndNamesTheFile) {
  // A NaN, an infinity or an absurd number anywhere in the table (here in a row the part does
  // not use) is a damaged file: no family code takes a material from it.
  for (const Real bad : {std::nanf(""), std::numeric_limits<Real>::infinity(), -1.0e35f}) {
    SCOPED_TRACE(bad);
    std::vector<Real> t = numberedTable(10000);
    t[2000] = bad;
    writeTable(job.file("N_MTLDEF.PDA"), t);
    quiet.host.consoleLines.clear();
    sb(Setblk::kCoverMaterial) = 1.0f;
    MTLSETUP();
    EXPECT_EQ(sb(Setblk::kCoverMaterial), 0.0f);
    ASSERT_EQ(quiet.host.consoleLines.size(), 1u);
    EXPECT_EQ(quiet.host.consoleLines[0], "KOVAL - N_MTLDEF.PDA: word 2001 is not a number the file can hold");
  }
}

TEST_F(MaterialDefaults, FreshRunReadsTheTableOfItsOwnJob) {
  sb(Setblk::kCoverMaterial) = 1.0f;
  MTLSETUP();
  EXPECT_EQ(sb(Setblk::kCoverMaterial), 10006.0f);
  // The next run's job folder holds another table.
  test::TempDir nextJob;
  std::vector<Real> other = numberedTable(40000);
  writeTable(nextJob.file("N_MTLDEF.PDA"), other);
  ScopedEngineState next;
  next.state().runenv.jobFolder.assign(nextJob.str());
  next.state().runenv.programFolder.assign(prog.str());
  next.state().setblk(Setblk::kCoverMaterial) = 1.0f;
  MTLSETUP();
  EXPECT_EQ(next.state().setblk(Setblk::kCoverMaterial), 40006.0f);
}

// The table of the program folder names materials that the material files hold, each of the
// product class its column asks for.
TEST(MaterialDefaultsData, ProgramFolderTableNamesMaterialsOfTheRightClass) {
  test::QuietHost quiet;
  test::TempDir dir;
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  test::setRunFolders(st, test::progDir(), dir.str());
  const std::string bytes = test::readFile(test::progDir() + "DAT/PDA/N_MTLDEF.PDA");
  ASSERT_EQ(bytes.size(), 10000u);
  std::vector<Real> table(kWords);
  std::memcpy(table.data(), bytes.data(), bytes.size());
  struct Column {
    I64 column;
    std::vector<Real> classes;  // the product classes allowed (header word 4)
  };
  const Column columns[] = {
      {2, {1, 2}}, {3, {51}}, {5, {51, 101}}, {6, {51}}, {7, {0}}, {8, {25, 26}}, {12, {101}}, {13, {165}}, {14, {101}},
  };
  int families = 0;
  for (I64 f = 1; f <= 100; ++f) {
    const Real limit = table[static_cast<std::size_t>(MTLIDX(static_cast<Real>(f), 1) - 1)];
    if (limit == 0.0f) continue;
    ++families;
    EXPECT_EQ(limit, 24.0f) << "family " << f;
    for (const Column& c : columns) {
      const Real m = table[static_cast<std::size_t>(MTLIDX(static_cast<Real>(f), c.column) - 1)];
      std::array<Real, 30> v{};
      std::array<char, 80> text{};
      I64 status = -1;
      PRP(1, 0, 1, 0, 1, static_cast<I64>(m), 0, v, status, text);
      EXPECT_EQ(status, 0) << "family " << f << " column " << c.column << " material " << m;
      EXPECT_NE(std::find(c.classes.begin(), c.classes.end(), v[3]), c.classes.end())
          << "family " << f << " column " << c.column << " material " << m << " class " << v[3];
    }
  }
  EXPECT_EQ(families, 8);
  // The tables of design codes 2 and 3 hold no family yet.
  for (const char* name : {"N_MTLCDP.PDA", "N_MTLDIN.PDA"}) {
    const std::string other = test::readFile(test::progDir() + "DAT/PDA/" + name);
    EXPECT_EQ(other, std::string(10000, '\0')) << name;
  }
}

}  // namespace
}  // namespace durno
