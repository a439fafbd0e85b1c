// The word-record compiler of the standard data files, and the files the build stages.
#include "tools/word_record.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "test_support.hpp"

namespace durno {
namespace {

using tools::compileWordRecord;

TEST(WordRecordTest, WordsRangesAndGroupColumns) {
  const auto r = compileWordRecord(
      "# a record of ten words\n"
      "record 10   # ten words\n"
      "groups 2    # two groups\n"
      "column 1 at 3  # first column\n"
      "column 2 at 7  # second column\n"
      "1 = 1.5     # word 1, test value\n"
      "9-10 = -2e3 # words 9 and 10, test value\n"
      "group 1-2 column 1 = 0.0625  # both groups, test value\n"
      "group 2 column 2 = 7  # group 2 only, test value\n");
  ASSERT_TRUE(r.ok()) << r.errors[0];
  const std::vector<float> expected = {1.5f, 0, 0.0625f, 0.0625f, 0, 0, 0, 7.0f, -2000.0f, -2000.0f};
  EXPECT_EQ(r.words, expected);

  // Little-endian single precision: 1.5 is 0x3FC00000.
  const std::string bytes = tools::recordBytes(r.words);
  ASSERT_EQ(bytes.size(), 40u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x00\xC0\x3F", 4));
}

TEST(WordRecordTest, RefusesMalformedSources) {
  const std::string head = "record 10  # ten words\ngroups 2  # two groups\ncolumn 1 at 1  # c1\n";
  struct Case {
    std::string source;
    const char* error;  // the first error
  };
  const Case cases[] = {
      {"5 = 1  # x\n", "line 1: the first line must give the record length (record N)"},
      {"record 0  # none\n", "line 1: a record length of 1 to 1000000 words is expected"},
      {"# nothing\n", "line 0: the source gives no record length"},
      {head + "record 5  # again\n", "line 4: the record length is given twice"},
      {head + "3 = 1  # x\n3 = 2  # y\n", "line 5: word 3 is already given on line 4"},
      {head + "3-6 = 1  # x\n5 = 2  # y\n", "line 5: word 5 is already given on line 4"},
      {head + "group 1 column 1 = 1  # x\n1 = 2  # y\n", "line 5: word 1 is already given on line 4"},
      {head + "11 = 1  # x\n", "line 4: word 11 is outside the record of 10 words"},
      {head + "9-12 = 1  # x\n", "line 4: words 9-12 are outside the record of 10 words"},
      {head + "3 = 1\n", "line 4: a value needs a comment that says what it is and where it comes from"},
      {head + "3 = 1  #\n", "line 4: a value needs a comment that says what it is and where it comes from"},
      {head + "3 = 1e39  # x\n", "line 4: '1e39' is not a finite single-precision number"},
      {head + "3 = nan  # x\n", "line 4: 'nan' is not a finite single-precision number"},
      {head + "3 = 1/16  # x\n", "line 4: '1/16' is not a finite single-precision number"},
      {head + "3 == 1  # x\n", "line 4: expected: word = value"},
      {head + "3 = 1 2  # x\n", "line 4: expected: word = value"},
      {head + "4-3 = 1  # x\n", "line 4: '4-3' is not a word or a range of words"},
      {head + "column 2 at 2  # overlaps\n", "line 4: column 2 overlaps column 1"},
      {head + "column 2 at 10  # leaves\n", "line 4: column 2 leaves the record"},
      {head + "column 1 at 5  # again\n", "line 4: column 1 is declared twice"},
      {"record 10  # ten\ncolumn 1 at 1  # c1\n", "line 2: the group count (groups N) must come before the columns"},
      {head + "group 3 column 1 = 1  # x\n", "line 4: groups 1 to 2 are expected"},
      {head + "group 1 column 4 = 1  # x\n", "line 4: column 4 is not declared"},
  };
  for (const Case& c : cases) {
    const auto r = compileWordRecord(c.source);
    ASSERT_FALSE(r.ok()) << c.source;
    EXPECT_EQ(r.errors[0], c.error) << c.source;
    EXPECT_TRUE(r.words.empty());
  }
}

// The standard data files as the build stages them: their record lengths, and the words
// whose place other subsystems rely on.
std::vector<float> stagedWords(const std::string& name) {
  const std::string bytes = test::readFile(test::progDir() + "DAT/PDA/" + name + ".PDA");
  std::vector<float> w(bytes.size() / 4);
  std::memcpy(w.data(), bytes.data(), w.size() * 4);
  return w;
}

TEST(WordRecordTest, StagedStandardData) {
  const auto opr = stagedWords("N_STDOPR");
  const auto lab = stagedWords("N_STDLAB");
  const auto mtl = stagedWords("N_STDMTL");
  ASSERT_EQ(opr.size(), 1000u);
  ASSERT_EQ(lab.size(), 200u);
  ASSERT_EQ(mtl.size(), 2000u);

  // Machining efficiencies (turning, drilling) lie within (0, 1].
  for (int w : {255, 305}) {
    EXPECT_GT(opr[w - 1], 0.0f) << w;
    EXPECT_LE(opr[w - 1], 1.0f) << w;
  }
  // Standard labels: the standard data are in US units, prices in US dollars, the inch
  // bolt series, the 2:1 ellipsoidal and the 100 %/6 % torispherical head defaults.
  EXPECT_EQ(lab[1 - 1], 1.0f);
  EXPECT_EQ(lab[2 - 1], 1.0f);
  EXPECT_EQ(lab[67 - 1], 0.0f);
  EXPECT_EQ(lab[64 - 1], 2.0f);
  EXPECT_EQ(lab[65 - 1], 100.0f);
  EXPECT_EQ(lab[66 - 1], 6.0f);

  // Standard materials: column c of group g at the word the column map gives. Groups 1-10
  // carry plate increments that grow with the thickness, in inches and millimetres.
  const int columnStart[16] = {0, 1, 81, 501, 521, 541, 561, 581, 601, 621, 641, 661, 721, 741, 21, 41};
  auto column = [&](int c, int g) { return mtl[static_cast<std::size_t>(columnStart[c] + g - 2)]; };
  for (int g = 1; g <= 10; ++g) {
    EXPECT_LT(column(3, g), column(4, g)) << g;  // breakpoints
    EXPECT_EQ(column(5, g), 0.0625f) << g;
    EXPECT_LT(column(5, g), column(6, g)) << g;
    EXPECT_LT(column(6, g), column(7, g)) << g;
    EXPECT_EQ(column(8, g), 1.0f) << g;
    EXPECT_LT(column(8, g), column(9, g)) << g;
    EXPECT_LT(column(9, g), column(10, g)) << g;
    EXPECT_GT(column(1, g), 0.0f) << g;   // turning speed
    EXPECT_GT(column(14, g), 0.0f) << g;  // drilling speed
    // Largest plate sizes along (181-190) and around (201-210): none is 0 ("no plate").
    EXPECT_GT(mtl[static_cast<std::size_t>(180 + g - 1)], 0.0f) << g;
    EXPECT_GT(mtl[static_cast<std::size_t>(200 + g - 1)], 0.0f) << g;
  }
}

}  // namespace
}  // namespace durno
