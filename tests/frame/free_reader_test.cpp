// The free-field reader: items of a caller's line and of a file channel, repeat counts, the
// missing-value mark, bad entries with their echo on the standard output, the modes that
// read whole lines, and hostile lines that must never make it read past the line.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/free_reader.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using test::StdoutCapture;

std::string pad80(std::string_view s) {
  std::string l(80, ' ');
  l.replace(0, std::min<std::size_t>(s.size(), 80), s.substr(0, 80));
  return l;
}

// The echo of a bad entry: the line, the marker line, and the invalid-entry line unless the
// code is 0. Each of the first two is a blank followed by the 80 columns.
std::string echo(std::string_view line, I64 markerColumn, I64 code) {
  std::string marker(80, ' ');
  if (markerColumn >= 1 && markerColumn <= 80) marker[static_cast<std::size_t>(markerColumn - 1)] = '*';
  std::string out = " " + pad80(line) + "\n " + marker + "\n";
  if (code != 0) out += " Invalid entry - reenter.\n";
  return out;
}

// One call and what it must give.
struct Want {
  I64 mode;
  I64 kind;
  double real;         // kind 1
  std::int64_t whole;  // kinds 2 and 7, and mode 97
  std::string text;    // kind 3: the first characters of the text area
  I64 marker;          // a bad item: the column marked
  I64 kindIn;          // the kind argument before the call
};

Want real(I64 mode, double v) { return {mode, kKindReal, v, 0, "", 0, -99}; }
Want none(I64 mode) { return {mode, kKindNone, 0, 0, "", 0, -99}; }
Want whole(I64 mode, I64 kind, std::int64_t v) { return {mode, kind, 0, v, "", 0, -99}; }
Want text(I64 mode, std::string t) { return {mode, kKindText, 0, 0, std::move(t), 0, -99}; }
Want bad(I64 mode, I64 kind, I64 marker, I64 kindIn = -99) { return {mode, kind, 0, 0, "", marker, kindIn}; }
Want kindOnly(I64 mode, I64 kind) { return {mode, kind, 0, 0, "", 0, -99}; }
// The kind argument goes in and comes back as it was (mode 97 also gives a count).
Want keeps(I64 mode, I64 kindIn, std::int64_t count = 0) { return {mode, kindIn, 0, count, "", 0, kindIn}; }

struct Case {
  std::string line;  // taken on channel 0 with mode 5
  std::vector<Want> calls;
};

void checkCall(const std::string& where, std::string_view line, const Want& w, StdoutCapture& out) {
  I64 kind = w.kindIn;
  ValueCell cell;
  cell.setInt32(0x5A5A5A5A);
  std::string text(80, '#');
  FREERD(0, w.mode, kind, cell, text);
  const std::string shown = out.take();
  SCOPED_TRACE(where + " mode " + std::to_string(w.mode));
  EXPECT_EQ(kind, w.kind);
  if (w.mode == kFreeCount || w.mode == 197) {
    EXPECT_EQ(cell.int32(), w.whole);
  } else if (w.kind == kKindReal) {
    EXPECT_EQ(cell.real(), static_cast<Real>(w.real));
  } else if (w.kind == kKindInteger || w.kind == kKindMoney) {
    EXPECT_EQ(cell.int32(), w.whole);
  } else if (w.kind == kKindText) {
    EXPECT_EQ(text.substr(0, w.text.size()), w.text);
  } else {
    EXPECT_EQ(cell.int32(), 0x5A5A5A5A) << "the value cell is written only with a value";
  }
  // A bad item is shown, and so is every item mode 98 reports, unless the mode is negative.
  if (w.mode >= 0 && (w.kind < 0 || w.mode % 100 == kFreeReportBad)) {
    EXPECT_EQ(shown, echo(line, w.marker, w.kind));
  } else {
    EXPECT_EQ(shown, "");
  }
}

void runCase(const Case& c) {
  ScopedEngineState fresh;
  StdoutCapture out;
  std::string line = pad80(c.line);
  I64 kind = 0;
  ValueCell cell;
  FREERD(0, kFreeTakeLine, kind, cell, line);
  ASSERT_EQ(kind, kKindLineTaken) << c.line;
  for (const Want& w : c.calls) checkCall("line <" + c.line + ">", c.line, w, out);
}

TEST(FreeReaderTest, ItemsOfACallersLine) {
  // Money (mode 7) is worked in single precision as the reader does it:
  //   1.004:  1.004f + 0.005f = 1.00899995, x 100 = 100.899995  -> 100
  //   2.345:  2.345f + 0.005f = 2.35000014, x 100 = 235.00002   -> 235, signed -235
  //   2.344:  2.344f + 0.005f = 2.34900010, x 100 = 234.90001   -> 234, signed -234
  //   0.5:    0.5f + 0.005f = 0.505, x 100 = 50.5               -> 50, signed -50
  const Case cases[] = {
      {"12.5, 7", {real(1, 12.5), real(1, 7.0), none(1)}},
      {"3*2.5", {real(1, 2.5), real(1, 2.5), real(1, 2.5), none(1)}},
      {"-3*2", {real(1, 2.0), real(1, 2.0), real(1, 2.0), none(1)}},  // the sign before a count is dropped
      {"-.5", {real(1, -0.5)}},
      {"- 5", {real(1, -5.0)}},
      {"--5, -+5, +5", {real(1, -5.0), real(1, -5.0), real(1, 5.0)}},  // signs repeat, never toggle
      {".", {real(1, 0.0)}},
      {"0.1=3", {real(1, 0.1), real(1, 3.0)}},  // "=" separates like a comma
      {"1 2", {bad(1, -3, 2), none(1)}},        // marker under the blank; the line is dropped
      {"3 *2", {bad(1, -3, 2)}},
      {"1-2", {bad(1, -3, 2)}},
      {"1e5", {bad(1, -3, 2)}},
      {",,", {bad(1, -5, 1)}},
      {"1,,2", {real(1, 1.0), bad(1, -5, 3)}},
      {"-, 4", {bad(1, -5, 2)}},
      {"ABCDEF, 1", {text(0, "ABCD#"), real(0, 1.0)}},
      {"ABCDEF, 1", {bad(1, -3, 1)}},
      {"AB", {text(0, "AB  #")}},  // positions 1-4 are blanked, the rest is kept
      {"-AB", {text(0, "AB  #")}},
      {"12A", {bad(0, -3, 3)}},
      {"2*XYZ", {text(0, "XYZ "), text(0, "XYZ "), none(0)}},
      {"12.7", {whole(2, 2, 12)}},
      {"-12.7", {whole(2, 2, -12)}},
      {".7", {real(2, 0.7)}},
      {"2147483647, -2147483648", {whole(2, 2, 2147483647), whole(2, 2, -2147483648LL)}},
      {"2147483648", {bad(2, -3, 1)}},  // beyond a 32-bit integer
      {"1.004", {whole(7, 7, 100)}},
      {"-2.345", {whole(7, 7, -235)}},
      {"-2.344", {whole(7, 7, -234)}},
      {"-.5", {whole(7, 7, -50)}},
      {"*", {real(1, -10000.0)}},
      {"-*", {real(1, -10000.0)}},  // no sign on the mark
      {"# , ?", {real(1, -10000.0), real(7, -10000.0)}},
      {"3* *", {real(2, -10000.0), real(2, -10000.0), real(2, -10000.0), none(2)}},
      {"*5", {bad(1, -1, 1)}},
      {"*=", {bad(1, -1, 1)}},
      {"* 5", {bad(1, -3, 2)}},
      {"1.5*2", {bad(1, -1, 4)}},
      {"0*5", {bad(1, -1, 2)}},  // a count of 0 hands nothing out
      {"1.2.3", {bad(1, -4, 4)}},
      {"9999999999", {real(1, 1.0e10)}},        // ten digits
      {"12345678901", {bad(1, -3, 11)}},        // eleven digits: refused, not read as 0
      {"1.12345678901", {bad(1, -3, 13)}},
      {"1.2345678901", {real(1, 1.2345678901)}},
      {"  AB C ,D", {text(3, "AB C #"), text(3, "D   #")}},
      {"-1.5*2", {text(3, "-1.5*2#")}},  // text modes take signs, digits and marks as text
      {".5 in", {text(3, ".5 in#")}},
      {"AB, C=D", {text(8, "AB, C=D#")}},
      {"a=1, b", {keeps(97, 99, 3), text(0, "a   "), keeps(97, 99, 2)}},
      {"1, 2,", {keeps(97, 0, 2), real(1, 1.0), real(1, 2.0), keeps(97, 0, 0)}},
      // Mode 98 marks the column before the current one; code 0 shows no invalid-entry line.
      {"1, 2", {real(1, 1.0), bad(98, 0, 1, 0), none(1)}},
      {"1, 2", {real(1, 1.0), bad(98, -7, 1, 7)}},
      {"1, 2", {bad(98, -6, 0, -6)}},  // before any item: no column to mark
      // A negative mode shows nothing and keeps the kind; 103 re-reads the item as text.
      {"ABC, 4", {keeps(-1, 42), text(103, "ABC "), real(1, 4.0)}},
      {"ABC", {keeps(-98, 5), none(1)}},
      // 102 re-reads the last item as an integer.
      {"12.5, 7", {real(1, 12.5), whole(102, 2, 12), real(1, 7.0)}},
      // 103 cancels a pending repeat; another mode of 100 or more leaves it pending.
      {"2*AB, 9", {text(0, "AB  "), text(103, "2*AB"), real(1, 9.0)}},
      {"3*2.5", {real(1, 2.5), real(101, 2.5), real(1, 2.5), real(1, 2.5), none(1)}},
      // A count of the items left neither replays nor spends a pending repeat.
      {"2*4, 6", {real(1, 4.0), keeps(97, 0, 1), real(1, 4.0), real(1, 6.0), none(1)}},
      // Whole-line modes need a new line: channel 0 has none to give.
      {"5", {kindOnly(9, 0), none(1)}},
      {"5", {kindOnly(6, 0), none(1)}},
      {"5", {kindOnly(4, 4), none(1)}},
      {"2*5, 6", {real(1, 5.0), kindOnly(4, 4), none(1)}},  // a collection drops a pending repeat
      {"5", {keeps(99, 0), keeps(50, 0), real(1, 5.0)}},  // not reader modes: nothing happens
      // Items in column 80: nothing is looked at beyond the line.
      {std::string(79, ' ') + "*", {real(1, -10000.0), none(1)}},
      {std::string(78, ' ') + "3*", {none(1), none(1)}},
      {std::string(79, ' ') + "A", {text(3, "A   "), none(3)}},
      {std::string(78, ' ') + "1.", {real(1, 1.0), keeps(97, 0, 0)}},
      {std::string(79, ' ') + ",", {keeps(97, 0, 1), bad(1, -5, 80)}},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(FreeReaderTest, ANewLineEndsAPendingRepeat) {
  // Without this, the next answer of a prompt would be ignored and the old value handed out.
  ScopedEngineState fresh;
  Real v = 0.0f;
  EXPECT_EQ(freeReadReal("3*5", v), kKindReal);
  EXPECT_EQ(v, 5.0f);
  EXPECT_EQ(freeReadReal("8", v), kKindReal);
  EXPECT_EQ(v, 8.0f);
  EXPECT_EQ(freeReadNextReal(v), kKindNone);
  // A repeat count with nothing after it on channel 0 leaves nothing pending.
  EXPECT_EQ(freeReadReal("3*", v), kKindNone);
  EXPECT_EQ(freeReadReal("7", v), kKindReal);
  EXPECT_EQ(v, 7.0f);
  EXPECT_EQ(freeReadNextReal(v), kKindNone);
}

TEST(FreeReaderTest, PromptAnswersThroughTheConvenience) {
  ScopedEngineState fresh;
  StdoutCapture out;
  Real v = -1.0f;
  EXPECT_EQ(freeReadReal("  25.5", v), kKindReal);
  EXPECT_EQ(v, 25.5f);
  v = -1.0f;
  EXPECT_EQ(freeReadReal("", v), kKindNone);
  EXPECT_EQ(v, -1.0f);
  EXPECT_EQ(freeReadReal("abc", v), kKindBadCharacter);
  EXPECT_EQ(v, -1.0f);
  EXPECT_EQ(out.take(), echo("abc", 1, -3));
  EXPECT_EQ(freeReadReal("1, 2, 3", v), kKindReal);
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(freeReadNextReal(v), kKindReal);
  EXPECT_EQ(v, 2.0f);
  EXPECT_EQ(freeReadNextReal(v), kKindReal);
  EXPECT_EQ(v, 3.0f);
  EXPECT_EQ(freeReadNextReal(v), kKindNone);
  // An answer longer than 80 columns is read as its first 80.
  EXPECT_EQ(freeReadReal(std::string(79, ' ') + "12", v), kKindReal);
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(out.take(), "");
}

TEST(FreeReaderTest, EachRunStartsWithAnEmptyReader) {
  Real v = 0.0f;
  {
    ScopedEngineState first;
    EXPECT_EQ(freeReadReal("3*5, 6", v), kKindReal);
  }
  ScopedEngineState second;
  EXPECT_EQ(freeReadNextReal(v), kKindNone);  // neither the line nor the repeat carries over
}

TEST(FreeReaderTest, TextAreasAreNeverOverrun) {
  // Every text area is allocated to its exact size, so a write past it is caught.
  ScopedEngineState fresh;
  std::string line = pad80("ABCDEFGH, LONG TEXT ITEM");
  I64 kind = 0;
  ValueCell cell;
  FREERD(0, kFreeTakeLine, kind, cell, line);
  std::vector<char> two(2, '#');
  FREERD(0, kFreeItem, kind, cell, two);
  EXPECT_EQ(kind, kKindText);
  EXPECT_EQ(std::string(two.begin(), two.end()), "AB");
  std::vector<char> five(5, '#');
  FREERD(0, kFreeText, kind, cell, five);
  EXPECT_EQ(kind, kKindText);
  EXPECT_EQ(std::string(five.begin(), five.end()), "LONG ");
  // A short caller's line is blank beyond its end.
  std::vector<char> shortLine{'4', ',', '5'};
  FREERD(0, kFreeTakeLine, kind, cell, shortLine);
  FREERD(0, kFreeReal, kind, cell, two);
  FREERD(0, kFreeReal, kind, cell, two);
  EXPECT_EQ(kind, kKindReal);
  EXPECT_EQ(cell.real(), 5.0f);
}

TEST(FreeReaderTest, ChannelsKeepTheirOwnLines) {
  // Channels 0 and below take their lines from the caller; slot 5 is taken over by a sixth
  // channel, which starts with nothing rather than the previous owner's line.
  ScopedEngineState fresh;
  auto take = [](I64 ch, std::string_view text) {
    std::string l = pad80(text);
    I64 kind = 0;
    ValueCell cell;
    FREERD(ch, kFreeTakeLine, kind, cell, l);
  };
  auto next = [](I64 ch, I64& kind) {
    ValueCell cell;
    std::string t(80, ' ');
    FREERD(ch, kFreeReal, kind, cell, t);
    return cell.real();
  };
  take(0, "1, 2");
  take(-1, "10, 20");
  take(-2, "100, 200");
  take(-3, "3*1000");
  I64 kind = 0;
  EXPECT_EQ(next(0, kind), 1.0f);
  EXPECT_EQ(next(-1, kind), 10.0f);
  EXPECT_EQ(next(-3, kind), 1000.0f);
  EXPECT_EQ(next(-2, kind), 100.0f);
  next(-4, kind);
  EXPECT_EQ(kind, kKindNone);
  EXPECT_EQ(next(0, kind), 2.0f);
  EXPECT_EQ(next(-1, kind), 20.0f);
  EXPECT_EQ(next(-2, kind), 200.0f);
  next(-3, kind);  // the channel lost its slot: its line and its repeat are gone
  EXPECT_EQ(kind, kKindNone);
}

class FreeReaderFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineState& e = scoped.state();
    e.runenv.tempFolder.assign(root.str());
    e.runenv.prefix.assign("FRD");
  }
  void TearDown() override { closeAllUnits(); }

  void openInput(I64 unit, const std::string& content) {
    test::writeFile(root.str() + "FRD" + std::to_string(unit) + ".TMP", content);
    I64 status = 0;
    OPENCL(1, unit, "INPUT", "TMP", 3, 80, 0, "DFSEORZZ", status);
    ASSERT_TRUE(unitIsOpen(unit));
  }

  test::QuietHost quiet;
  ScopedEngineState scoped;
  test::TempDir root;
};

constexpr I64 kInput = 60;

TEST_F(FreeReaderFileTest, ItemsRunOnOverLines) {
  openInput(kInput,
            "12.5, 7\n"
            ",,\n"
            "  -\n"
            "5\n"
            "3*\n"
            "9\r\n"
            ", 4\n"
            "\n"
            "ABC\n"
            "XY\n"
            "HELLO\n");
  StdoutCapture out;
  struct Step {
    I64 mode;
    I64 kind;
    double real;
    std::string text;
    I64 kindIn;
  };
  const Step steps[] = {
      {1, 1, 12.5, "", 0},
      {1, 1, 7.0, "", 0},
      {1, -5, 0, "", 0},    // the first comma of a new line is skipped, the second is an empty item
      {1, 1, -5.0, "", 0},  // a "-" at the end of a line signs the first number of the next
      {1, 1, 9.0, "", 0},   // a repeat count at the end of a line applies to the next line's item
      {1, 1, 9.0, "", 0},
      {1, 1, 9.0, "", 0},
      {1, 1, 4.0, "", 0},
      {1, 0, 0, "", 0},     // the empty line
      {9, 2, 0, "AB#", 2},  // the kind gives the count and stays
      {6, 6, 0, std::string("X   Y   ") + std::string(312, ' ') + "#", 0},
      {5, 5, 0, pad80("HELLO") + "#", 0},
      {0, 3, 0, "HELL#", 0},
      {1, 0, 0, "", 0},     // the end of the input
  };
  for (const Step& s : steps) {
    SCOPED_TRACE("mode " + std::to_string(s.mode) + " kind " + std::to_string(s.kind));
    I64 kind = s.kindIn;
    ValueCell cell;
    std::string text(321, '#');
    FREERD(kInput, s.mode, kind, cell, text);
    EXPECT_EQ(kind, s.kind);
    if (s.kind == kKindReal) {
      EXPECT_EQ(cell.real(), static_cast<Real>(s.real));
    }
    if (!s.text.empty()) {
      EXPECT_EQ(text.substr(0, s.text.size()), s.text);
    }
  }
  EXPECT_EQ(out.take(), echo(",,", 2, -5));
}

TEST_F(FreeReaderFileTest, TwoChannelsReadAlternately) {
  openInput(kInput, "1, 2\n3\n");
  std::string answer = pad80("10, 20");
  I64 kind = 0;
  ValueCell cell;
  std::string t(80, ' ');
  FREERD(0, kFreeTakeLine, kind, cell, answer);
  const std::pair<I64, Real> order[] = {{kInput, 1.0f}, {0, 10.0f}, {kInput, 2.0f}, {0, 20.0f}, {kInput, 3.0f}};
  for (const auto& [channel, want] : order) {
    FREERD(channel, kFreeReal, kind, cell, t);
    EXPECT_EQ(kind, kKindReal);
    EXPECT_EQ(cell.real(), want) << "channel " << channel;
  }
}

TEST_F(FreeReaderFileTest, LinesAreCollectedFiveAtMost) {
  openInput(kInput,
            "A1\nB2\n  ,C3\n"  // a comma in column 3 stops the collection and stays current
            "L1\nL2\nL3\nL4\nL5\nL6\n\n");
  std::string text(401, '#');
  I64 kind = 0;
  ValueCell cell;
  FREERD(kInput, kFreeCollect, kind, cell, text);
  EXPECT_EQ(kind, kKindCollected);
  EXPECT_EQ(text.substr(0, 161), pad80("A1") + pad80("B2") + "#");
  FREERD(kInput, kFreeRestOfLine, kind, cell, text);
  EXPECT_EQ(kind, kKindText);
  EXPECT_EQ(text.substr(0, 4), ",C3 ");
  // The next collection stores from the top again, five lines at most, up to the empty line.
  text.assign(401, '#');
  FREERD(kInput, kFreeCollect, kind, cell, text);
  EXPECT_EQ(kind, kKindCollected);
  EXPECT_EQ(text, pad80("L1") + pad80("L2") + pad80("L3") + pad80("L4") + pad80("L5") + "#");
  FREERD(kInput, kFreeCollect, kind, cell, text);
  EXPECT_EQ(kind, kKindNone);  // the end of the input: no line examined
}

TEST_F(FreeReaderFileTest, HostileFilesNeverCrashOrReadPastTheLine) {
  std::mt19937 rng(7u);
  const std::string alphabet = "0123456789.+-*#?,= ,ABxy\t";
  std::string content;
  // Empty lines now and then, so that a line collection (mode 4) stops before the end.
  for (int k = 0; k < 3000; ++k) {
    if (rng() % 8 == 0) {
      content += "\n";
      continue;
    }
    std::string l(rng() % 3 == 0 ? rng() % 80 : 0, ' ');
    const std::size_t n = rng() % 100;  // lines longer than 80 columns too
    for (std::size_t i = 0; i < n; ++i) l += alphabet[rng() % alphabet.size()];
    content += l + (rng() % 2 ? "\n" : "\r\n");
  }
  openInput(kInput, content);
  StdoutCapture out;
  const I64 modes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 97, 98, -1, -2, -9, 101, 103, 104, 106, 108, 109, 198};
  for (int call = 0; call < 4000; ++call) {
    const I64 mode = modes[rng() % std::size(modes)];
    const I64 channel = rng() % 5 == 0 ? 0 : kInput;
    std::vector<char> area(rng() % 6 == 0 ? rng() % 5 : 80 + rng() % 400, '#');
    I64 kind = static_cast<I64>(rng() % 120) - 20;
    ValueCell cell;
    ASSERT_NO_THROW(FREERD(channel, mode, kind, cell, area)) << "call " << call << " mode " << mode;
  }
  std::istringstream shown(out.take());
  for (std::string l; std::getline(shown, l);)
    EXPECT_TRUE(l.size() == 81 || l == " Invalid entry - reenter.") << "<" << l << ">";
}

TEST(FreeReaderNumberTest, NumparFields) {
  struct Row {
    const char* field;
    I64 first, last;
    I64 integer;
    Real real;
    I64 error;
    const char* after;  // the field after the blanks were squeezed out
  };
  const Row rows[] = {
      {" 1 2 3", 1, 6, 123, 123.0f, 0, "123   "},
      {"-12.5", 1, 5, -12, -12.5f, 0, "-12.5"},
      {"-.25", 1, 4, 0, -0.25f, 0, "-.25"},
      {"+", 1, 1, 0, 0.0f, 0, "+"},
      {".", 1, 1, 0, 0.0f, 0, "."},
      {"   ", 1, 3, 0, 0.0f, 1, "   "},
      {"1a", 1, 2, 0, 0.0f, 1, "1a"},
      {"1.5x", 1, 4, 0, 0.0f, 1, "1.5x"},
      {"1.2.3", 1, 5, 0, 0.0f, 1, "1.2.3"},
      {"12345678901", 1, 11, 0, 0.0f, 1, "12345678901"},
      {"1234567890", 1, 10, 1234567890, 1234567890.0f, 0, "1234567890"},
      {"1.12345678901", 1, 13, 0, 0.0f, 1, "1.12345678901"},
      {"xx4 2 yy", 3, 6, 42, 42.0f, 0, "xx42  yy"},
      {"42", 0, 2, 0, 0.0f, 1, "42"},  // a field outside the text is refused
      {"42", 1, 3, 0, 0.0f, 1, "42"},
  };
  ScopedEngineState fresh;
  for (const Row& r : rows) {
    std::string field = r.field;
    I64 integer = -1, error = -1;
    Real real = -1.0f;
    NUMPAR(field, r.first, r.last, integer, real, error);
    EXPECT_EQ(integer, r.integer) << r.field;
    EXPECT_EQ(real, r.real) << r.field;
    EXPECT_EQ(error, r.error) << r.field;
    EXPECT_EQ(field, r.after) << r.field;
  }
}

TEST(FreeReaderFuzzTest, HostileLinesNeverCrashOrReadPastTheLine) {
  ScopedEngineState fresh;
  StdoutCapture out;
  std::mt19937 rng(20240611u);
  const std::string alphabet = "0123456789.+-*#?,= =,AZaz\t*.";
  const I64 modes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 97, 98, -1, -3, -98, 101, 102, 103, 107, 197, 198, 10, 205};
  const std::vector<std::string> seeds = {"12.5, 7", "3*2.5", "1 2", ",,", "ABCDEF, 1", "1.2.3", "*5", "a=1, b",
                                          "-2.345", std::string(80, '9'), std::string(80, '*'), std::string(80, ','),
                                          std::string(79, ' ') + "*", std::string(78, ' ') + "3*",
                                          std::string(77, ' ') + "-.5", std::string(79, ',') + "="};
  auto mutate = [&](std::string s) {
    // Items pushed toward column 80, where a scan that looks one column ahead can overrun.
    if (rng() % 3 == 0) s.insert(0, rng() % 80, ' ');
    const int edits = static_cast<int>(rng() % 6);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
      const char ch = alphabet[rng() % alphabet.size()];
      switch (rng() % 3) {
        case 0: s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), ch); break;
        case 1: if (at < s.size()) s[at] = ch; break;
        default: if (at < s.size()) s.erase(at, 1); break;
      }
    }
    return s;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string answer = mutate(seeds[rng() % seeds.size()]);
    // The caller's text at its exact size: a read past it is caught by the sanitizer.
    std::vector<char> given(answer.begin(), answer.end());
    I64 kind = 0;
    ValueCell cell;
    const I64 channel = (rng() % 4 == 0) ? -1 : 0;
    ASSERT_NO_THROW(FREERD(channel, kFreeTakeLine, kind, cell, given)) << answer;
    for (int call = 0; call < 6; ++call) {
      const I64 mode = modes[rng() % std::size(modes)];
      std::vector<char> area(rng() % 6 == 0 ? rng() % 5 : 80 + rng() % 400, '#');
      kind = static_cast<I64>(rng() % 100) - 20;
      ASSERT_NO_THROW(FREERD(channel, mode, kind, cell, area)) << "<" << answer << "> mode " << mode;
    }
  }
  // Every echoed line is the blank and the 80 columns, or the invalid-entry line.
  std::istringstream shown(out.take());
  for (std::string l; std::getline(shown, l);)
    EXPECT_TRUE(l.size() == 81 || l == " Invalid entry - reenter.") << "<" << l << ">";
}

}  // namespace
}  // namespace durno
