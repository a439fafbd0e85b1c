// The named-results file: each writer's exact line, the CR LF line ends, the limits, and the
// OEM-to-ANSI conversion of texts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "report/code_page.hpp"
#include "report/results_file.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// A results file of its own in a fresh run state.
class ResultsFixture {
 public:
  ResultsFixture() { OpenResultsFile(path().c_str()); }
  ~ResultsFixture() { CloseResultsFile(); }
  std::string path() const { return dir.file("RESULTS.TXT"); }
  std::string contents() {
    CloseResultsFile();
    const std::string s = test::readFile(path());
    OpenResultsFile(path().c_str());
    return s;
  }
  test::TempDir dir;
  ScopedEngineState scoped;
};

// The letters "inin..." to a length of n.
std::string inches(std::size_t n) {
  std::string s;
  while (s.size() < n) s += "in";
  return s.substr(0, n);
}

struct WriterCase {
  const char* what;
  std::function<void()> write;
  std::string expected;
};

void runCases(const std::vector<WriterCase>& cases) {
  for (const auto& c : cases) {
    ResultsFixture fx;
    c.write();
    EXPECT_EQ(fx.contents(), c.expected) << c.what;
  }
}

TEST(ResultsFileTest, NamedReals) {
  runCases({
      // 12.3f is 12.30000019...; six decimals give 12.300000.
      {"value", [] { WriteNamedReal("IFHDishOffset", 13, 12.3f); }, "IFHDishOffset,12.300000,0\r\n"},
      {"zero", [] { WriteNamedReal("A", 1, 0.0f); }, ""},
      {"minus zero", [] { WriteNamedReal("A", 1, -0.0f); }, ""},
      {"negative", [] { WriteNamedReal("A", 1, -2.5f); }, "A,-2.500000,0\r\n"},
      {"fixed notation", [] { WriteNamedReal("A", 1, 1.0e10f); }, "A,10000000000.000000,0\r\n"},
      // 2/3 as a float is 0.666666686534...: rounds to 0.666667.
      {"rounding", [] { WriteNamedReal("A", 1, 2.0f / 3.0f); }, "A,0.666667,0\r\n"},
      {"trailing blanks of the name", [] { WriteNamedReal("Pad  ", 5, 1.5f); }, "Pad  ,1.500000,0\r\n"},
      {"name length", [] { WriteNamedReal("ABCDEF", 3, 1.5f); }, "ABC,1.500000,0\r\n"},
      {"zero byte ends the name", [] { WriteNamedReal(std::string_view("AB\0CD", 5), 5, 1.5f); },
       "AB,1.500000,0\r\n"},
      {"always, also 0", [] { WriteNamedRealAlways("A", 1, 0.0f); }, "A,0.000000,0\r\n"},
  });
}

// Six decimals of the exact binary value, rounded to nearest with ties to even, as "%f" has it.
TEST(ResultsFileTest, NamedRealsRoundAtTheSixthDecimal) {
  runCases({
      // 2^-7 = 0.0078125 exactly: a tie, to the even 0.007812.
      {"tie down to even", [] { WriteNamedReal("A", 1, 0.0078125f); }, "A,0.007812,0\r\n"},
      // 3 * 2^-7 = 0.0234375 exactly: a tie, to the even 0.023438.
      {"tie up to even", [] { WriteNamedReal("A", 1, 0.0234375f); }, "A,0.023438,0\r\n"},
      // 2^-21 = 0.000000476837... is under half a unit of the sixth decimal, 2^-20 over it.
      {"under half a unit", [] { WriteNamedReal("A", 1, 0x1p-21f); }, "A,0.000000,0\r\n"},
      {"over half a unit", [] { WriteNamedReal("A", 1, 0x1p-20f); }, "A,0.000001,0\r\n"},
      // A tiny negative value keeps its sign.
      {"tiny negative", [] { WriteNamedReal("A", 1, -1.0e-30f); }, "A,-0.000000,0\r\n"},
      {"smallest float", [] { WriteNamedReal("A", 1, 0x1p-149f); }, "A,0.000000,0\r\n"},
      // 2^32 - 256, the largest float below 2^32, and 2^32 itself.
      {"below 2^32", [] { WriteNamedReal("A", 1, 4294967040.0f); }, "A,4294967040.000000,0\r\n"},
      {"2^32", [] { WriteNamedReal("A", 1, 4294967296.0f); }, "A,4294967296.000000,0\r\n"},
      {"largest float", [] { WriteNamedReal("A", 1, 3.40282347e38f); },
       "A,340282346638528859811704183484516925440.000000,0\r\n"},
  });
}

TEST(ResultsFileTest, NamedIntegersAreTheirLow32Bits) {
  runCases({
      {"value", [] { WriteNamedInteger("N", 1, 42); }, "N,42,0\r\n"},
      {"negative", [] { WriteNamedInteger("N", 1, -5); }, "N,-5,0\r\n"},
      {"zero", [] { WriteNamedInteger("N", 1, 0); }, ""},
      {"low 32 bits 0", [] { WriteNamedInteger("N", 1, I64{1} << 32); }, ""},
      {"low 32 bits 7", [] { WriteNamedInteger("N", 1, (I64{1} << 32) + 7); }, "N,7,0\r\n"},
      {"all ones in the low half", [] { WriteNamedInteger("N", 1, 0xFFFFFFFFLL); }, "N,-1,0\r\n"},
      {"always, also 0", [] { WriteNamedIntegerAlways("N", 1, 0); }, "N,0,0\r\n"},
  });
}

TEST(ResultsFileTest, NamedTexts) {
  runCases({
      {"one letter", [] { WriteNamedText("T", 1, "a", 1); }, "T,\"a\",0\r\n"},
      {"leading blank", [] { WriteNamedText("T", 1, " a", 2); }, ""},
      {"empty", [] { WriteNamedText("T", 1, "", 0); }, ""},
      {"inch mark", [] { WriteNamedText("Size", 4, "1/2\"", 4); }, "Size,\"1/2in\",0\r\n"},
      {"trailing blanks kept", [] { WriteNamedText("T", 1, "ab  ", 4); }, "T,\"ab  \",0\r\n"},
      {"text length", [] { WriteNamedText("T", 1, "abcdef", 2); }, "T,\"ab\",0\r\n"},
      // OEM e-acute (0x82) reaches the host as ANSI 0xE9, a box line as '-'; the name is
      // not converted.
      {"code page", [] { WriteNamedText("N\x82", 2, "Caf\x82 \xC4", 6); }, "N\x82,\"Caf\xE9 -\",0\r\n"},
      {"text cut at 127", [] { WriteNamedText("T", 1, std::string(200, 'x'), 200); },
       "T,\"" + std::string(127, 'x') + "\",0\r\n"},
      // 100 quotes grow to 200 letters: cut at 127 after the replacement.
      {"grown text cut at 127", [] { WriteNamedText("T", 1, std::string(100, '"'), 100); },
       "T,\"" + inches(127) + "\",0\r\n"},
      {"name cut at 127", [] { WriteNamedText(std::string(200, 'n'), 200, "v", 1); },
       std::string(127, 'n') + ",\"v\",0\r\n"},
  });
}

// The last guard: a value that is not a finite number is written as "-" and raises error 1501
// for the current component (value: its element, 0 for a single value) once the whole result
// is written, so that no message line falls between a list's header and its elements.
TEST(ResultsFileTest, ValuesThatAreNotFiniteAreWrittenAsADashWithAnError) {
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  const Real inf = std::numeric_limits<Real>::infinity();
  const std::vector<Real> list = {1, inf, 0, -inf};
  const std::string error2 = "Message,Error;1501; 0;2.000000; 0;0.000000; 0,0\r\n";
  runCases({
      {"not a number counts as not 0", [nan] { WriteNamedReal("A", 1, nan); },
       "A,-,0\r\nMessage,Error;1501; 0;0.000000; 0;0.000000; 0,0\r\n"},
      {"infinity, always", [inf] { WriteNamedRealAlways("B", 1, -inf); },
       "B,-,0\r\nMessage,Error;1501; 0;0.000000; 0;0.000000; 0,0\r\n"},
      {"list", [&] { WriteNamedRealList("L", 1, list, 4); }, "L,0,4\r\n1.000000, \r\n-, \r\n , \r\n-, \r\n" + error2},
      {"list, flagged", [&] { WriteNamedRealListFlagged("F", 1, list, "ABCD", 2); }, "F,0,2\r\n1.000000,A\r\n-,B\r\n" + error2},
      {"list, all", [&] { WriteNamedRealListAll("L", 1, list, 2); }, "L,0,2\r\n1.000000, \r\n-, \r\n" + error2},
      {"list, flagged all", [&] { WriteNamedRealListFlaggedAll("F", 1, list, "ABCD", 2); },
       "F,0,2\r\n1.000000,A\r\n-,B\r\n" + error2},
      // The values of a message line print "-" without a further message.
      {"message values", [nan, inf] { WriteResultMessage(226, 3, nan, 0, inf, 0, 5); },
       "Message,Error; 226; 5;-; 0;-; 0,0\r\n"},
  });
}

TEST(ResultsFileTest, NamedLists) {
  const std::vector<Real> reals = {1, 0, 2, 0, 0};
  const std::vector<I64> ints = {5, 0, -3, 0, I64{1} << 32};
  const std::vector<std::int32_t> ints32 = {7, 0};
  const std::string flags = "ABCDE";
  runCases({
      {"reals", [&] { WriteNamedRealList("L", 1, reals, 5); }, "L,0,3\r\n1.000000, \r\n , \r\n2.000000, \r\n"},
      {"reals, count 2", [&] { WriteNamedRealList("L", 1, reals, 2); }, "L,0,1\r\n1.000000, \r\n"},
      {"reals all zero", [&] { WriteNamedRealList("L", 1, std::vector<Real>(4, 0.0f), 4); }, ""},
      {"reals count 0", [&] { WriteNamedRealList("L", 1, reals, 0); }, ""},
      {"reals count beyond the array", [&] { WriteNamedRealList("L", 1, reals, 50); },
       "L,0,3\r\n1.000000, \r\n , \r\n2.000000, \r\n"},
      // The last element is nonzero as an 8-byte integer; it prints its low 32 bits.
      {"integers", [&] { WriteNamedIntegerList("I", 1, ints, 5); }, "I,0,5\r\n5, \r\n , \r\n-3, \r\n , \r\n0, \r\n"},
      {"reals flagged", [&] { WriteNamedRealListFlagged("F", 1, reals, flags, 5); },
       "F,0,3\r\n1.000000,A\r\n0.000000,B\r\n2.000000,C\r\n"},
      {"reals all", [&] { WriteNamedRealListAll("A", 1, reals, 3); },
       "A,0,3\r\n1.000000, \r\n0.000000, \r\n2.000000, \r\n"},
      {"reals all, count 0", [&] { WriteNamedRealListAll("A", 1, reals, 0); }, ""},
      {"reals flagged all", [&] { WriteNamedRealListFlaggedAll("A", 1, reals, flags, 2); },
       "A,0,2\r\n1.000000,A\r\n0.000000,B\r\n"},
      {"integers all", [&] { WriteNamedIntegerListAll("A", 1, ints32, 2); }, "A,0,2\r\n7, \r\n0, \r\n"},
      // Elements of 4 characters: the last one that is not blank is the third.
      {"texts", [] { WriteNamedTextList("T", 1, std::string("AB  ") + "    " + "1\"  " + "    ", 4, 4); },
       "T,0,3\r\n\"AB  \", \r\n\"    \", \r\n\"1in  \", \r\n"},
      {"texts all blank", [] { WriteNamedTextList("T", 1, std::string(8, ' '), 4, 2); }, ""},
  });
}

TEST(ResultsFileTest, MessageLines) {
  runCases({
      {"warning", [] { WriteResultMessage(226, 1, 1.5f, 0, 0.0f, 0, 5); },
       "Message,Warning; 226; 5;1.500000; 0;0.000000; 0,0\r\n"},
      {"limit", [] { WriteResultMessage(7, 2, 0.0f, 3, -1.25f, 12, 150); },
       "Message,Limit;   7;150;0.000000; 3;-1.250000;12,0\r\n"},
      {"error outside a component", [] { WriteResultMessage(226, 3, 23.0f, 0, 0.0f, 0, -1); },
       "Message,Error; 226;-1;23.000000; 0;0.000000; 0,0\r\n"},
      {"suggestion", [] { WriteResultMessage(12345, 4, 0.0f, 0, 0.0f, 0, 1); },
       "Message,Suggestion;12345; 1;0.000000; 0;0.000000; 0,0\r\n"},
      {"note", [] { WriteResultMessage(1, 5, 0.0f, 0, 0.0f, 0, 2); },
       "Message,Note;   1; 2;0.000000; 0;0.000000; 0,0\r\n"},
      {"kind 0", [] { WriteResultMessage(1, 0, 0.0f, 0, 0.0f, 0, 2); }, ""},
      {"kind 6", [] { WriteResultMessage(1, 6, 0.0f, 0, 0.0f, 0, 2); }, ""},
  });

  std::string line = "kept";
  FormatResultMessage(line, 226, 1, 1.5f, 0, 0.0f, 0, 5);
  EXPECT_EQ(line, "Message,Warning; 226; 5;1.500000; 0;0.000000; 0,0\n");
  line = "kept";
  FormatResultMessage(line, 226, 9, 1.5f, 0, 0.0f, 0, 5);
  EXPECT_EQ(line, "kept");
}

TEST(ResultsFileTest, AppendsAndWritesNothingWithoutAFile) {
  test::TempDir dir;
  ScopedEngineState scoped;
  const std::string path = dir.file("R.TXT");
  test::writeFile(path, "earlier,1.000000,0\r\n");

  WriteNamedReal("before", 6, 1.0f);  // no file open yet
  OpenResultsFile(path.c_str());
  EXPECT_TRUE(resultsFileOpen());
  WriteNamedInteger("N", 1, 3);
  WriteResultsText("raw text");
  CloseResultsFile();
  EXPECT_FALSE(resultsFileOpen());
  WriteNamedText("after", 5, "x", 1);
  WriteResultMessage(1, 1, 0.0f, 0, 0.0f, 0, 1);
  EXPECT_EQ(test::readFile(path), "earlier,1.000000,0\r\nN,3,0\r\nraw text");

  // A file that cannot be opened: the run goes on without named results.
  OpenResultsFile(dir.file("no/such/folder/R.TXT").c_str());
  EXPECT_FALSE(resultsFileOpen());
  WriteNamedReal("x", 1, 1.0f);
  OpenResultsFile(nullptr);
  EXPECT_FALSE(resultsFileOpen());
}

TEST(ResultsFileTest, TextHelpers) {
  std::string t = "1/2\" x 3\"\"";
  ReplaceQuotesWithInch(t);
  EXPECT_EQ(t, "1/2in x 3inin");

  struct Case {
    std::string source;
    I64 n;
    std::string expected;  // an 8-character destination of 'X' before the copy
  };
  const Case cases[] = {
      {"AB  CD", 6, "ABXXXXXX"},     // stops before the first pair of blanks
      {"A B C", 5, "A B CXXX"},      // single blanks are copied
      {"ABCDEF", 3, "ABCXXXXX"},     // no pair within n: n characters
      {"AB C  ", 4, "AB CXXXX"},     // the pair at 5-6 lies beyond n
      {"ABC", 10, "ABCXXXXX"},       // n beyond the source
      {"ABCDEFGHIJ", 10, "ABCDEFGH"}, // cut at the destination's end
  };
  for (const auto& c : cases) {
    ScopedEngineState scoped;
    std::string dest(8, 'X');
    CopyToDoubleBlank(dest, c.source, c.n);
    EXPECT_EQ(dest, c.expected) << c.source << " " << c.n;
  }
}

TEST(CodePageTest, OemToAnsi) {
  struct Case {
    unsigned char oem;
    unsigned char ansi;
  };
  const Case cases[] = {
      {'A', 'A'},   {0x00, 0x00}, {0x7F, 0x7F},  // the lower half stays
      {0x80, 0xC7}, {0x82, 0xE9}, {0x9A, 0xDC}, {0xA4, 0xF1},  // Ç é Ü ñ
      {0x9B, 0xA2}, {0x9C, 0xA3}, {0x9F, 0x83},                // ¢ £ ƒ
      {0xAB, 0xBD}, {0xF8, 0xB0}, {0xF1, 0xB1}, {0xFD, 0xB2},  // ½ ° ± ²
      {0xE1, 0xDF}, {0xE6, 0xB5}, {0xFF, 0xA0},                // ß µ no-break space
      {0xB3, '|'},  {0xC4, '-'},  {0xCD, '='},  {0xDA, '+'}, {0xC5, '+'}, {0xDB, '#'},
      {0xE3, 'p'},  {0xF2, '>'},  {0xF3, '<'},
  };
  for (const auto& c : cases) EXPECT_EQ(oemToAnsi(c.oem), c.ansi) << std::hex << int(c.oem);

  // No upper-half byte becomes a control character or a byte CP1252 leaves undefined.
  for (int b = 0x80; b <= 0xFF; ++b) {
    const unsigned char a = oemToAnsi(static_cast<unsigned char>(b));
    EXPECT_TRUE(a >= 0x20 && a != 0x7F && a != 0x81 && a != 0x8D && a != 0x8F && a != 0x90 && a != 0x9D)
        << std::hex << b;
  }
}

}  // namespace
}  // namespace durno
