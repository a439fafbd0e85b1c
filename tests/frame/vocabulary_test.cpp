// Vocabularies: the table's layout, the packing of file lines into an area, the compiler of
// vocabulary sources and the English vocabularies the build stages.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/vocabulary.hpp"
#include "test_support.hpp"
#include "tools/vocab_source.hpp"

namespace durno {
namespace {

const VocabularyEntry& entryOf(std::string_view name) {
  const VocabularyEntry* e = findVocabulary(name);
  if (!e) throw std::runtime_error("no vocabulary " + std::string(name));
  return *e;
}

TEST(VocabularyTest, TableLayout) {
  struct Case {
    const char* name;
    int lines;
    I64 characters;
  };
  // Totals as the table states them; the section counts must add up to them.
  const Case cases[] = {{"A_VOCAB", 700, 33000}, {"K_KVCOMP", 140, 11200}, {"K_KVOC", 395, 13020},
                        {"K_KVOD", 755, 33400},  {"K_KVOS", 635, 24360},   {"K_KVOW", 1000, 80000},
                        {"C_VOCAB", 300, 18000}, {"Y_YVOW", 1000, 80000},  {"Y_VOCAB", 265, 7800},
                        {"N_VOCAB", 225, 11600}, {"P_VOCAB", 350, 17600},  {"Q_VOCAB", 250, 11600},
                        {"R_VOCAB", 330, 8800},  {"V_VOCAB", 200, 7600},   {"J_VOCAB", 360, 12000}};
  for (const Case& c : cases) {
    const VocabularyEntry& e = entryOf(c.name);
    EXPECT_EQ(e.totalLines, c.lines) << c.name;
    EXPECT_EQ(e.totalCharacters(), c.characters) << c.name;
    int sum = 0;
    for (int k = 1; k <= e.sectionCount(); ++k) {
      sum += e.sections[static_cast<std::size_t>(k - 1)].lines;
      EXPECT_EQ(e.lineLength(k) % 4, 0) << c.name << " section " << k;
    }
    EXPECT_EQ(sum, c.lines) << c.name;
  }

  const std::vector<I64> kvoc = {1, 5601, 6801, 7521, 7881, 7981};
  const std::vector<I64> kvos = {1, 13201, 17201, 18401, 19121, 19321};
  const std::vector<I64> kvod = {1, 10801, 31601, 32801};
  auto starts = [](const VocabularyEntry& e) {
    std::vector<I64> s;
    for (int k = 1; k <= e.sectionCount(); ++k) s.push_back(e.sectionStart(k));
    return s;
  };
  EXPECT_EQ(starts(entryOf("K_KVOC  ")), kvoc);
  EXPECT_EQ(starts(entryOf("K_KVOS  ")), kvos);
  EXPECT_EQ(starts(entryOf("K_KVOD  ")), kvod);

  EXPECT_EQ(findVocabulary("K_KVOX  "), nullptr);
  EXPECT_EQ(findVocabulary(" K_KVOC "), nullptr);
  EXPECT_EQ(findVocabulary("K_KVCOMPX"), nullptr);
}

// Lines handed out one by one, counting how many were asked for.
struct LineSource {
  std::vector<std::string> lines;
  std::size_t next = 0;
  bool operator()(std::string& line) {
    if (next >= lines.size()) return false;
    line = lines[next++];
    return true;
  }
};

TEST(VocabularyTest, PackingIntoSectionSlots) {
  const VocabularyEntry& kvoc = entryOf("K_KVOC");
  LineSource src;
  for (int i = 1; i <= 400; ++i) src.lines.push_back("L" + std::to_string(i) + std::string(100, '#'));
  src.lines[0] = "SHORT";                         // shorter than its 80 characters
  src.lines[70] = std::string(40, 'a') + "TAIL";  // line 71: section 2, 40 characters kept
  std::string area(13100, '*');
  const I64 placed = packVocabulary(kvoc, std::ref(src), std::span<char>(area.data(), area.size()));
  EXPECT_EQ(placed, 395);
  EXPECT_EQ(src.next, 395u);  // lines 396 and later are not read
  EXPECT_EQ(area.substr(0, 80), "SHORT" + std::string(75, ' '));
  EXPECT_EQ(area.substr(5600, 40), std::string(40, 'a'));
  EXPECT_EQ(area.substr(5640, 3), "L72");
  // Section 5 (4 characters): line 70+30+30+30+1 = 161 at 7881.
  EXPECT_EQ(area.substr(7880, 4), "L161");
  EXPECT_EQ(area.substr(7884, 4), "L162");
  // Section 6 (24 characters), its last line 395 ending at 13020.
  EXPECT_EQ(area.substr(7980, 4), "L186");
  EXPECT_EQ(area.substr(13020 - 24, 4), "L395");
  EXPECT_EQ(area.substr(13020), std::string(80, '*'));  // nothing past the vocabulary's characters
}

TEST(VocabularyTest, KvosFourCharacterSection) {
  const VocabularyEntry& kvos = entryOf("K_KVOS");
  LineSource src;
  for (int i = 1; i <= 635; ++i) src.lines.push_back(std::to_string(1000 + i));
  std::string area(24360, '*');
  EXPECT_EQ(packVocabulary(kvos, std::ref(src), std::span<char>(area.data(), area.size())), 635);
  // Section 5 is file lines 376-425, at 19121-19320.
  EXPECT_EQ(area.substr(19120 - 12, 12), "1375        ");
  EXPECT_EQ(area.substr(19120, 4), "1376");
  EXPECT_EQ(area.substr(19320 - 4, 4), "1425");
  EXPECT_EQ(area.substr(19320, 24), "1426" + std::string(20, ' '));
  EXPECT_EQ(vocabularyLine(area, kvos, 5, 1), "1376");
  EXPECT_EQ(vocabularyLine(area, kvos, 6, 210), "1635" + std::string(20, ' '));
}

TEST(VocabularyTest, ShortFileAndShortArea) {
  const VocabularyEntry& kvod = entryOf("K_KVOD");
  LineSource src{{"ONE", "TWO"}};
  std::string area(33400, '*');
  EXPECT_EQ(packVocabulary(kvod, std::ref(src), std::span<char>(area.data(), area.size())), 2);
  EXPECT_EQ(area.substr(80, 3), "TWO");
  EXPECT_EQ(std::count(area.begin() + 160, area.end(), ' '), 33400 - 160);  // the rest blank, not stale

  LineSource none{{"X"}};
  std::string small(100, '*');
  EXPECT_EQ(packVocabulary(kvod, std::ref(none), std::span<char>(small.data(), small.size())), 0);
  EXPECT_EQ(small, std::string(100, '*'));
  EXPECT_EQ(none.next, 0u);
}

TEST(VocabularyTest, LineLookupRefusesWhatIsNotThere) {
  ScopedEngineState scoped;
  const VocabularyEntry& kvos = entryOf("K_KVOS");
  const std::string area(24360, ' ');
  EXPECT_EQ(vocabularyLine(area, kvos, 3, 51), "");
  EXPECT_EQ(vocabularyLine(area, kvos, 7, 1), "");
  EXPECT_EQ(vocabularyLine(area, kvos, 3, 0), "");
  EXPECT_EQ(vocabularyLine(std::string_view(area).substr(0, 100), kvos, 3, 1), "");
  EXPECT_EQ(scoped.state().traceLog.size(), 4u);
  EXPECT_EQ(vocabularyLine(area, kvos, 3, 50).size(), 24u);
}

TEST(VocabularyTest, CompilerEmitsEveryLine) {
  const VocabularyEntry& kvos = entryOf("K_KVOS");
  const std::string src =
      "# comment\n"
      "\n"
      "3.13: Cylindrical shell\r\n"
      "4.43: \"  Wall\"\n"
      "1.1:" + std::string(80, 'x') + "\n"
      "6.210:   Last component   \n";
  const vocab::CompileResult r = vocab::compileVocabulary(kvos, src, "t.vocab");
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  ASSERT_EQ(r.lines.size(), 635u);
  EXPECT_EQ(r.lines[0], std::string(80, 'x'));
  EXPECT_EQ(r.lines[165 + 100 + 13 - 1], "Cylindrical shell");
  EXPECT_EQ(r.lines[165 + 100 + 50 + 43 - 1], "  Wall");
  EXPECT_EQ(r.lines[634], "Last component");
  EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), std::string()), 631);
}

TEST(VocabularyTest, CompilerRefusesMalformedSources) {
  const VocabularyEntry& kvos = entryOf("K_KVOS");
  const char* bad[] = {
      "3.13: A title of 25 characters!",  // 25 characters in a 24-character section
      "4.1: Thirteen chars",           // 13 in 12
      "3.51: Title",                   // section 3 has 50 lines
      "3.0: Title",
      "7.1: Title",                    // 6 sections
      "3: Title",
      "3.13 Title",
      "x.13: Title",
      "3.13: \"Open quote",
      "3.13: Temperature \xc2\xb0" "F",  // a multi-byte character
  };
  for (const char* line : bad) {
    const vocab::CompileResult r = vocab::compileVocabulary(kvos, std::string(line) + "\n", "t.vocab");
    EXPECT_EQ(r.errors.size(), 1u) << line;
    if (!r.errors.empty()) {
      EXPECT_EQ(r.errors[0].rfind("t.vocab:1: ", 0), 0u) << r.errors[0];
    }
  }
  const vocab::CompileResult dup = vocab::compileVocabulary(kvos, "3.13: One\n3.13: Two\n", "t.vocab");
  ASSERT_EQ(dup.errors.size(), 1u);
  EXPECT_NE(dup.errors[0].find("t.vocab:2: "), std::string::npos);
}

std::vector<std::string> fileLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The staged English vocabularies have exactly their lines and hold every title the
// configuration drivers name.
TEST(VocabularyTest, StagedEnglishVocabularies) {
  for (const char* name : {"K_KVOC", "K_KVOS", "K_KVOD"}) {
    const auto lines = fileLines(test::progDir() + "DAT/LAN/" + name + ".ENG");
    EXPECT_EQ(static_cast<int>(lines.size()), entryOf(name).totalLines) << name;
  }
  const VocabularyEntry& kvos = entryOf("K_KVOS");
  LineSource src{fileLines(test::progDir() + "DAT/LAN/K_KVOS.ENG")};
  std::string area(24360, '*');
  ASSERT_EQ(packVocabulary(kvos, std::ref(src), std::span<char>(area.data(), area.size())), 635);
  struct Title {
    int section, line;
  };
  const Title named[] = {{3, 13}, {3, 14}, {3, 15}, {3, 16}, {3, 17}, {3, 29}, {3, 30}, {3, 31},
                         {3, 35}, {3, 37}, {4, 43}, {6, 1},  {6, 4},  {6, 6},  {6, 7}};
  for (const Title& t : named) {
    EXPECT_NE(trimRight(vocabularyLine(area, kvos, t.section, t.line)), "")
        << "K_KVOS " << t.section << "." << t.line;
  }
}

}  // namespace
}  // namespace durno
