// Character and word utilities, case by case.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/text_utils.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::StdoutCapture;

TEST(TextUtilsTest, Lentrm) {
  ScopedEngineState s;
  I64 r = -5;
  std::string blank(80, ' ');
  LENTRM(80, blank, r);
  EXPECT_EQ(r, 0);
  std::string two = "AB" + std::string(78, ' ');
  LENTRM(80, two, r);
  EXPECT_EQ(r, 2);
  LENTRM(0, two, r);
  EXPECT_EQ(r, 0);
  LENTRM(-3, two, r);
  EXPECT_EQ(r, -3);
  LENTRM(1, two, r);
  EXPECT_EQ(r, 1);
}

// Trailing blanks go whatever the length of the padding and wherever the last character
// stands against the eight-blank steps; blanks inside and other characters stay.
TEST(TextUtilsTest, TrimRightEveryPaddingLength) {
  for (std::size_t text = 0; text <= 17; ++text) {
    for (std::size_t pad = 0; pad <= 25; ++pad) {
      std::string body(text, 'x');
      if (text > 2) body[1] = ' ';
      if (text > 0) body[text - 1] = text % 2 ? '\0' : 'y';
      EXPECT_EQ(trimRight(body + std::string(pad, ' ')), body) << text << " + " << pad;
    }
  }
  EXPECT_EQ(trimRight(std::string(8, ' ') + "\t" + std::string(8, ' ')), std::string(8, ' ') + "\t");
}

TEST(TextUtilsTest, Srchstr) {
  ScopedEngineState s;
  struct Case {
    std::string text;
    I64 i1, i2;
    std::string key;
    I64 n, step, expected;
  };
  const std::string prop = std::string(76, ' ') + "PROP";
  const std::string words = "ABCDXPROPROPABCD";  // "PROP" at 6 (not word aligned) and 9
  const Case cases[] = {
      {prop, 1, 80, "PROP", 4, 1, 77},
      {prop, 1, 79, "PROP", 4, 1, 0},    // the window must end at or before I2
      {words, 1, 16, "PROP", 4, 4, 9},   // step 4 finds only word-aligned hits
      {words, 1, 16, "PROP", 4, 1, 6},
      {"A.BC", 1, 4, ".", 1, 1, 2},
      {"XAXA", 4, 4, "A", 1, -1, 4},
      {"XAXB", 3, 4, "A", 1, -1, 2},     // a negative step searches backward
      {"XAXB", 4, 4, "A", 1, -2, 2},
      {"AXXX", 4, 4, "A", 1, -2, 0},     // 4, 2, then 0: the search stops before 1
  };
  for (const auto& c : cases) {
    I64 r = -1;
    SRCHSTR(c.text, c.i1, c.i2, c.key, c.n, c.step, r);
    EXPECT_EQ(r, c.expected) << c.text << " " << c.key << " step " << c.step;
  }
}

TEST(TextUtilsTest, Movew) {
  ScopedEngineState s;
  std::array<Real, 4> src{1, 2, 3, 4};
  std::array<Real, 4> dst{};
  MOVEW(3, src, 1, dst, 1);
  EXPECT_EQ(dst[0], 0.0f);
  MOVEW(7, src, 1, dst, 1);
  EXPECT_EQ(dst[0], 1.0f);
  EXPECT_EQ(dst[1], 0.0f);
  dst.fill(0);
  MOVEW(8, src, 5, dst, 9);  // source word 2 onward into target word 3 onward
  EXPECT_EQ(dst[2], 2.0f);
  EXPECT_EQ(dst[3], 3.0f);
  // A move past the target's end stops at its end.
  dst.fill(0);
  MOVEW(16, src, 1, dst, 9);
  EXPECT_EQ(dst[2], 1.0f);
  EXPECT_EQ(dst[3], 2.0f);
  EXPECT_FALSE(s.state().traceLog.empty());
  // One record, moved up by one word in ascending order, repeats its first word.
  std::array<Real, 4> same{7, 8, 9, 10};
  MOVEW(12, same, 1, same, 5);
  EXPECT_EQ(same[1], 7.0f);
  EXPECT_EQ(same[2], 7.0f);
  EXPECT_EQ(same[3], 7.0f);
  // Moved down by one word: a plain shift, the last word left as it was.
  std::array<Real, 4> down{7, 8, 9, 10};
  MOVEW(12, down, 5, down, 1);
  EXPECT_EQ(down, (std::array<Real, 4>{8, 9, 10, 10}));
  // A move that starts before its record moves nothing and says so.
  s.state().traceLog.clear();
  std::array<Real, 4> kept{1, 2, 3, 4};
  MOVEW(8, src, -5, kept, 1);
  EXPECT_EQ(kept, (std::array<Real, 4>{1, 2, 3, 4}));
  EXPECT_FALSE(s.state().traceLog.empty());
}

TEST(TextUtilsTest, Movec) {
  ScopedEngineState s;
  std::string target = "..........";
  MOVEC(3, std::string_view("ABCDEF"), 2, std::span<char>(target), 5);
  EXPECT_EQ(target, "....BCD...");
  MOVEC(0, std::string_view("ABCDEF"), 2, std::span<char>(target), 1);
  EXPECT_EQ(target, "....BCD...");
  std::string big(2001, 'x');
  std::string into(2001, ' ');
  StdoutCapture cap;
  MOVEC(2001, std::string_view(big), 1, std::span<char>(into), 1);
  EXPECT_EQ(cap.text(), " ERROR IN MOVEC - CONTACT QVAN TECH SUPPORT\n");
  EXPECT_EQ(into, big);  // still moved
}

TEST(TextUtilsTest, MovecWithinOneTextAndPastItsEnd) {
  ScopedEngineState s;
  // Character by character from the first: a target one ahead of its source in the same text
  // repeats the first character; one behind shifts the text down.
  std::string text = "ABCDEF";
  MOVEC(4, std::span<const char>(text), 1, std::span<char>(text), 2);
  EXPECT_EQ(text, "AAAAAF");
  text = "ABCDEF";
  MOVEC(4, std::span<const char>(text), 2, std::span<char>(text), 1);
  EXPECT_EQ(text, "BCDEEF");
  // The characters inside both texts move, the rest do not, and the trace says so.
  std::string target = "....";
  MOVEC(5, std::string_view("ABCDEF"), 3, std::span<char>(target), 2);
  EXPECT_EQ(target, ".CDE");
  ASSERT_FALSE(s.state().traceLog.empty());
  EXPECT_EQ(s.state().traceLog.back(), "MOVEC: move of 5 characters runs past its text");
  target = "....";
  MOVEC(2, std::string_view("ABCDEF"), 0, std::span<char>(target), 1);
  EXPECT_EQ(target, "....");
  MOVEC(2, std::string_view("AB"), 2, std::span<char>(target), 1);
  EXPECT_EQ(target, "B...");
}

TEST(TextUtilsTest, Sscanh) {
  ScopedEngineState s;
  std::array<std::byte, 4000> rec{};
  rec[4] = std::byte{'A'};
  rec[5] = std::byte{'B'};
  const std::array<std::byte, 2> key{std::byte{'A'}, std::byte{'B'}};
  I64 r = -1;
  SSCANH(rec, 1, 4000, key, 2, 2, r);
  EXPECT_EQ(r, 5);
  // Not at a 2-byte boundary of the stride: a hit in bytes 5-6 is found from half 1 in
  // steps of one half only.
  SSCANH(rec, 1, 4000, key, 2, 4, r);
  EXPECT_EQ(r, 5);
  SSCANH(rec, 1, 4, key, 2, 2, r);  // halves 1-2 only
  EXPECT_EQ(r, 0);
  SSCANH(rec, 4000, 4000, key, 2, -2, r);  // backward from the last half
  EXPECT_EQ(r, 0);
  {
    StdoutCapture cap;
    SSCANH(rec, 1, 4000, key, 2, 1, r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(cap.text(), " ERROR IN USING SSCANH, CONTACT QVAN\n");
  }
  {
    StdoutCapture cap;
    SSCANH(rec, 1, 4000, key, 3, 2, r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(cap.text(), " ERROR IN USING SSCANH, CONTACT QVAN\n");
  }
}

TEST(TextUtilsTest, SscanhBackward) {
  ScopedEngineState s;
  std::array<std::byte, 8> rec{};
  rec[2] = std::byte{'Q'};
  rec[3] = std::byte{'R'};
  const std::array<std::byte, 2> key{std::byte{'Q'}, std::byte{'R'}};
  I64 r = -1;
  // First half 8/2+1 = 5 lies outside an 8-byte record: the scan never reads it.
  SSCANH(rec, 8, 2, key, 2, -2, r);
  EXPECT_EQ(r, 0);
  // From half 4 back: tries = (2/2 - 4 + -1) / -1 = 4: halves 4, 3, 2, 1.
  SSCANH(rec, 7, 2, key, 2, -2, r);
  EXPECT_EQ(r, 3);
}

TEST(TextUtilsTest, Fill4AndFillw) {
  ScopedEngineState s;
  std::string line(80, 'x');
  FILL4(std::span<char>(line), 20, "    ");
  EXPECT_EQ(line, std::string(80, ' '));
  std::string t = "xxxxxxxxxx";
  FILL4(std::span<char>(t), 2, "ab");
  EXPECT_EQ(t, "ab  ab  xx");
  FILL4(std::span<char>(t), 0, "zzzz");
  EXPECT_EQ(t, "ab  ab  xx");
  std::array<Real, 5> w{9, 9, 9, 9, 9};
  FILLW(w, 3, 1.5f);
  EXPECT_EQ(w[2], 1.5f);
  EXPECT_EQ(w[3], 9.0f);
  FILLW(w, 0, 0.0f);
  FILLW(w, -2, 0.0f);
  EXPECT_EQ(w[0], 1.5f);
  FILLW(w, 500, 2.0f);  // cut at the record's end
  EXPECT_EQ(w[4], 2.0f);
}

TEST(TextUtilsTest, Sqzblk) {
  ScopedEngineState s;
  std::string t = " 1 2 3";
  t.resize(255, ' ');
  SQZBLK(std::span<char>(t), 1, 6);
  EXPECT_EQ(t.substr(0, 6), "123   ");
  std::string u = "A  B  C   D";
  u.resize(255, ' ');
  SQZBLK(std::span<char>(u), 1, 7);  // D lies after IE and is never touched
  EXPECT_EQ(u.substr(0, 11), "ABC       D");
}

TEST(TextUtilsTest, Shiftc) {
  ScopedEngineState s;
  std::string t = "ABCDEFGH";
  SHIFTC(3, std::span<char>(t), 2, 2);  // BCD moves two right
  EXPECT_EQ(t, "A  BCDGH");
  t = "ABCDEFGH";
  SHIFTC(3, std::span<char>(t), 4, -2);  // DEF moves two left
  EXPECT_EQ(t, "ADEF  GH");
  t = "ABCDEFGH";
  SHIFTC(3, std::span<char>(t), 7, 2);  // would run past the text: refused
  EXPECT_EQ(t, "ABCDEFGH");
}

TEST(TextUtilsTest, Intchr) {
  EXPECT_EQ(INTCHR(25), '\x19');
  EXPECT_EQ(INTCHR(65 + 256), 'A');
}

}  // namespace
}  // namespace durno
