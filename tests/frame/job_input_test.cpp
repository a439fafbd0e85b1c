// The job input file: the free-form list reader, the job reader over its sections and keys,
// the trace option, and the reader's behaviour on hostile files.
#include "frame/run/job_input.hpp"
#include "frame/layout/inpval.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "materials/user_material_tables.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

// The lines of a text (split at LF; a last line without LF counts), as the file layer gives
// them.
LineSource linesOf(std::string text) {
  // The lines and the read position sit behind shared pointers, so they outlive this function, and
  // a copy of the returned lambda goes on from the same place instead of starting again.
  auto lines = std::make_shared<std::vector<std::string>>();
  std::size_t start = 0;
  // An LF that ends the text adds no further line: "a\n" gives one line, "a\n\nb" gives three with
  // an empty one in the middle, and an empty text gives none.
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    std::string line = text.substr(start, nl - start);
    // One CR before the LF is dropped here, so CR LF text reaches the reader as the same lines as
    // LF text. A CR elsewhere in the line stays.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines->push_back(line);
    // For a last line without LF, nl equals the text's size, so start moves past the end and the
    // loop stops.
    start = nl + 1;
  }
  auto next = std::make_shared<std::size_t>(0);
  return [lines, next](std::string& line) {
    // Once the lines are used up, each further call answers End again and leaves the caller's
    // string as it was.
    if (*next >= lines->size()) return Io::End;
    line = (*lines)[(*next)++];
    return Io::Ok;
  };
}

// ---------------------------------------------------------------------------------------
// The free-form list reader.

// A compact picture of a list read: "E" error, "$" end of file, else the values in order,
// "-" for one not given, texts as [text], numbers as read.
std::string readList(const std::string& lines, const std::string& kinds) {
  ListDirectedReader r(linesOf(lines));
  std::vector<ListValue> v;
  for (char k : kinds) {
    // The limit of 16 characters is what the table's cutting case relies on: ABCDEFGHIJKLMNOPQRS
    // has 19 and loses QRS.
    if (k == 'T') v.push_back(ListValue::textOf(16));
    if (k == 'I') v.push_back(ListValue::integerValue());
    if (k == 'R') v.push_back(ListValue::realValue());
  }
  // One list is read and no more. Whatever stands after it, on the same line or later ones, does
  // not show in the picture.
  const Io io = r.read(v);
  if (io == Io::Error) return "E";
  if (io == Io::End) return "$";
  std::string out;
  for (const ListValue& x : v) {
    if (!out.empty()) out += ' ';
    // The given mark is tested before the kind, because a value not given has nothing to print.
    // This is what tells an empty text from an empty value: '' prints [] while nothing between two
    // commas prints -.
    if (!x.given) {
      out += '-';
    } else if (x.kind == ListValue::Kind::Text) {
      out += "[" + x.text + "]";
    } else if (x.kind == ListValue::Kind::Integer) {
      out += std::to_string(x.integer);
    } else {
      char buf[32];
      // The %g form keeps six significant digits and drops trailing zeros, so 1.0D+03 shows as
      // 1000 and -1E35 as -1e+35. The longest such picture fits easily in 32 characters.
      std::snprintf(buf, sizeof buf, "%g", static_cast<double>(x.real));
      out += buf;
    }
  }
  return out;
}

TEST(ListReaderTest, ValuesSeparatorsAndTexts) {
  struct Case {
    const char* lines;
    const char* kinds;
    const char* expected;
  };
  // Some number forms are worth tracing. In 1.0+3 the sign alone opens the exponent, giving 1000,
  // and 2.5-1 gives 0.25. In 3.q2 the letter q serves as an exponent letter, giving 300. A bare
  // exponent letter as in 1e, or a lone sign, is an error. The two 19-digit whole numbers are the
  // ends of the 64-bit range, and one more than the upper end is refused.
  const Case cases[] = {
      // separators: commas, blanks, tabs, both
      {"'a','b c',3,1.5", "TTIR", "[a] [b c] 3 1.5"},
      {"'a'  'b'\t3 , 1.5", "TTIR", "[a] [b] 3 1.5"},
      // empty values: a leading comma, two commas in a row, ",," at the end of a record
      {",'x',,4,,", "TTTIR", "- [x] - 4 -"},
      {"'', '' ,7", "TTI", "[] [] 7"},
      // a slash ends the list; the rest keeps its values
      {"'a',/,'b'", "TTT", "[a] - -"},
      {"Morvadine/Q-VAN", "T", "[Morvadine]"},
      {"/", "TI", "- -"},
      // the list goes on over the next lines; the rest of the last line is skipped
      {"'a','b'\n3,4.5 extra words", "TTIR", "[a] [b] 3 4.5"},
      {"\n\n  'a' 2", "TI", "[a] 2"},
      {"'a',\n,2", "TTI", "[a] - 2"},  // a comma after a comma, even on the next line, is an empty value
      {"'a'\n,2", "TI", "[a] 2"},      // the comma that ends 'a' may stand on the next line
      // texts: doubled delimiters, the other delimiter, a text over two lines, cut to the
      // target's length, undelimited texts
      {"'it''s'", "T", "[it's]"},
      {"\"say \"\"hi\"\"\"", "T", "[say \"hi\"]"},
      {"\"it's\"", "T", "[it's]"},
      {"'abc\ndef'", "T", "[abcdef]"},
      {"'ABCDEFGHIJKLMNOPQRS',5", "TI", "[ABCDEFGHIJKLMNOP] 5"},
      {"plain,text 9", "TTI", "[plain] [text] 9"},
      // numbers
      {"+7 -12 0", "III", "7 -12 0"},
      {"1.0D+03 .5 1e3 -1E35", "RRRR", "1000 0.5 1000 -1e+35"},
      {"1.0+3 2.5-1 3.q2 4", "RRRR", "1000 0.25 300 4"},
      {"9223372036854775807", "I", "9223372036854775807"},
      {"-9223372036854775808", "I", "-9223372036854775808"},
      // what cannot be read
      {"1.5", "I", "E"},
      {"9223372036854775808", "I", "E"},
      {"'5'", "I", "E"},
      {"x", "R", "E"},
      {"1e39", "R", "E"},  // beyond single precision
      {"nan", "R", "E"},
      {"inf", "R", "E"},
      {"1.2.3", "R", "E"},
      {"1e", "R", "E"},
      {"-", "R", "E"},
      {"2*5", "R", "E"},  // no repeat counts
      {"'abc'def", "T", "E"},
      {"'never closed", "T", "E"},  // the file ends inside a text
      {"'a','b'", "TTI", "E"},      // the file ends inside a record
      // the end of the file before the list begins
      {"", "TI", "$"},
      {"\n   \n\t", "TI", "$"},
  };
  // The input lines are printed on a mismatch, since the cases carry no names.
  for (const Case& c : cases) EXPECT_EQ(readList(c.lines, c.kinds), c.expected) << c.lines;
}

// A single apostrophe inside a text ends the text: the reader names the column of what follows
// it. Written twice it is one apostrophe of the text.
TEST(ListReaderTest, ApostropheInsideATextTwiceOrNamedByItsColumn) {
  // The same target list serves every read below. Its 40 characters leave room for the whole text,
  // so a difference cannot come from cutting.
  std::vector<ListValue> v = {ListValue::textOf(40)};
  ListDirectedReader doubled(linesOf("'O''BRIEN''S TANK'\n"));
  ASSERT_EQ(doubled.read(v), Io::Ok);
  EXPECT_EQ(v[0].text, "O'BRIEN'S TANK");
  ListDirectedReader single(linesOf("'first'\n  'O'BRIEN'S TANK'\n"));
  ASSERT_EQ(single.read(v), Io::Ok);
  EXPECT_EQ(single.read(v), Io::Error);
  EXPECT_EQ(single.lineNumber(), 2);
  // Columns 3-5 hold 'O' and column 6 the B that follows the closing apostrophe.
  EXPECT_EQ(single.problemColumn(), 6u);
  EXPECT_EQ(single.problem(), "a text is followed by other characters (an apostrophe inside a text is written twice)");
  // The faulty line is not read again: the next read starts after it and finds the end of the
  // file. A caller can therefore skip a bad record by just reading on.
  ASSERT_EQ(single.read(v), Io::End);
  EXPECT_EQ(single.problemColumn(), 0u);  // a new list names no column of the last
}

TEST(ListReaderTest, ProblemLineAndSourceFailure) {
  // The second line is well formed but has x where the integer target stands, so the fault lies in
  // one value and not in the shape of the record.
  ListDirectedReader r(linesOf("'ok',1\n'bad',x\n"));
  std::vector<ListValue> v = {ListValue::textOf(8), ListValue::integerValue()};
  EXPECT_EQ(r.read(v), Io::Ok);
  EXPECT_EQ(r.read(v), Io::Error);
  EXPECT_EQ(r.lineNumber(), 2);
  EXPECT_EQ(r.problem(), "a whole number was expected");
  // A record that cannot be read and a source that cannot deliver both answer Io::Error.
  // sourceFailed() tells them apart, so a caller that skips bad records knows when to stop.
  EXPECT_FALSE(r.sourceFailed());

  // A source that fails stays failed: no read loops on it.
  int calls = 0;
  // The source counts its calls through a reference to the local counter, which outlives the
  // reader.
  ListDirectedReader broken([&calls](std::string&) {
    ++calls;
    return Io::Error;
  });
  EXPECT_EQ(broken.read(v), Io::Error);
  EXPECT_EQ(broken.read(v), Io::Error);
  EXPECT_TRUE(broken.sourceFailed());
  // Two reads but one call: the second read answers from the remembered failure without asking the
  // source again.
  EXPECT_EQ(calls, 1);
}

// ---------------------------------------------------------------------------------------
// The job reader.

// Item keys the job texts below name only as keys: the array of key 100 (items 100-103), and
// key 200 of the array headers that follow other sections.
constexpr std::size_t kArrayKey = 100;
constexpr std::size_t kItemKey = 200;

const char* const kHead =
    "'KOVAL job input - test'\n"
    "'Morvadine/Q-VAN'\n"
    "'[BeginApplication]','KOVAL','','',0,1\n"
    "'[Input-Scalar]','','','',0,0\n";
// The array section header that ends the scalar section: a job without it is cut short. A
// job that ends in the array section has given its heading lines or closed the section with
// [Results-Scalar] (kEnd); kArrays is the array section of a job with no arrays.
const char* const kEnd = "'[Results-Scalar]','','','',0,0\n";
// Its first record also closes the scalar section, so it goes straight after the item records.
// Appended to kHead alone, it makes the shortest job these tests expect to be accepted.
const char* const kArrays = "'[Input-Array]','','','',0,0\n'[Results-Scalar]','','','',0,0\n";

// What one read leaves outside the engine state, copied out so that it can be checked after the
// host object is gone.
struct JobRead {
  // The start value is neither 0 nor 1, so a reader that returned without setting the flag would
  // fail the checks.
  I64 flag = -1;
  std::vector<std::string> console;
  I64 hostTraceLevel = 0;
};

// Reads a job text into the current engine state and gathers the results. The caller holds a
// ScopedEngineState around the call, so that the state can still be inspected afterwards and does
// not leak into the next case.
JobRead readJob(const std::string& text, const std::function<void(EngineState&)>& before = {}) {
  test::QuietHost quiet;
  EngineState& st = engine();
  // The preparation runs before the reader, so old values it plants show which ones a read clears,
  // overwrites or keeps.
  if (before) before(st);
  JobRead r;
  readJobInput(linesOf(text), "KOVAL", r.flag);
  // The host's records are copied now because quiet ends with this function.
  r.console = quiet.host.consoleLines;
  r.hostTraceLevel = quiet.host.traceLevel;
  return r;
}

TEST(JobReaderTest, SampleJobLoads) {
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  // The one test here that loads a complete job file unchanged. The values below are those of the
  // sample, so editing that file means editing these checks.
  const JobRead r = readJob(test::readFile(test::sourceDir() + "examples/CYL1.QVT"));
  EXPECT_EQ(r.flag, 0);
  EXPECT_TRUE(r.console.empty());
  EXPECT_EQ(st.inpval(Inpval::kUnitSystem), 1.0f);
  EXPECT_EQ(st.inpval(Inpval::kDesignTemperature), 300.0f);
  EXPECT_EQ(st.inpval(Inpval::kCorrosionAllowance), 0.125f);
  EXPECT_EQ(st.inpval(Inpval::kMaterial), 1109.0f);
  EXPECT_EQ(st.inpval(Inpval::kInputType), 1.0f);
  EXPECT_EQ(st.inpval(Inpval::kSufficiencyMark), 1.0f);
  // The flag of an item is kept apart from its value: inpflg says how the item was marked, inpval
  // what number it holds.
  EXPECT_EQ(st.inpflg(Inpval::kDesignPressure), 1.0f);
  EXPECT_EQ(st.job.rec1.headln[0].trimmed(), "SAMPLE CYLINDER");
}

// The edge cases of the job file as one fixture table: each case is a file and what the
// reader must leave.
TEST(JobReaderTest, EdgeCases) {
  // The case runs in the order of its members: before prepares the state and may be empty, the
  // file is read, then check looks at the state and the read's results.
  struct Case {
    const char* name;
    std::string file;
    std::function<void(EngineState&)> before;
    std::function<void(const EngineState&, const JobRead&)> check;
  };
  // Each name says what is special in the file. The lambdas capture nothing, so a case depends
  // only on its own text and preparation.
  const std::vector<Case> cases = {
      {"identification without apostrophes reads only Morvadine",
       "'KOVAL job'\nMorvadine/Q-VAN\n'[BeginApplication]','KOVAL','','',0,1\n'[Input-Scalar]','','','',0,0\n"
       "'','A','','1',10,150\n",
       {},
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 1);
         EXPECT_EQ(st.inpval(Inpval::kUnitSystem), 0.0f);
         EXPECT_EQ(st.inpval(Inpval::kDesignPressure), 0.0f);
         ASSERT_EQ(r.console.size(), 1u);
         EXPECT_EQ(r.console[0], "KOVAL - Job file line 2: the identification Morvadine/Q-VAN is missing");
       }},
      {"an application name that does not start with K is never found",
       "'x'\n'Morvadine/Q-VAN'\n'[BeginApplication]','PLANT','','',0,2\n'[Input-Scalar]','','','',0,0\n"
       "'','A','','1',10,150\n",
       {},
       [](const EngineState& st, const JobRead& r) {
         // The record's last value, 2, must land neither in the unit system nor in the item for a
         // foreign application, and the item records behind it are not read either.
         EXPECT_EQ(r.flag, 1);
         EXPECT_EQ(st.inpval(Inpval::kUnitSystem), 0.0f);
         EXPECT_EQ(st.inpval(Inpval::kForeignApplicationValue), 0.0f);
         EXPECT_EQ(st.inpval(Inpval::kDesignPressure), 0.0f);
         ASSERT_EQ(r.console.size(), 1u);
         EXPECT_EQ(r.console[0], "KOVAL - Job file has no [BeginApplication] record for KOVAL");
       }},
      {"records before the application section that cannot be read are skipped",
       "'x'\n'Morvadine/Q-VAN'\n'junk',1,2,3,x,y\n'[BeginApplication]','KOVAL','','',0,2\n"
       "'[Input-Scalar]','','','',0,0\n'','A','','1',10,150\n" + std::string(kArrays),
       {},
       [](const EngineState& st, const JobRead& r) {
         // In the junk line the first four values can be read as texts and x then fails as the
         // whole-number key. Before the application is found such a line is passed over without a
         // message, whereas in the scalar section it ends the reading.
         EXPECT_EQ(r.flag, 0);
         EXPECT_EQ(st.inpval(Inpval::kUnitSystem), 2.0f);
         EXPECT_EQ(st.inpval(Inpval::kDesignPressure), 150.0f);
         EXPECT_TRUE(r.console.empty());
       }},
      {"an empty value keeps the item, its flag text still counts",
       std::string(kHead) + "'','A','','2',5,,\n'','B','','0',6,\n,\n'','C','','x',8,3\n'','D','','1 x',9,4\n" + kArrays,
       [](EngineState& st) {
         // The four items are keys 5, 6, 8 and 9 of the file. The planted values differ from what
         // a wrong read would leave: a kept 3.5 cannot be mistaken for a zero, and the flags start
         // opposite to what a wrong rule would give.
         st.inpval(Inpval::kDesignTemperatureShellSide) = 3.5f;
         st.inpflg(Inpval::kDesignTemperatureTubeSide) = 1.0f;
         st.inpflg(Inpval::kDesignPressureShellSide) = 1.0f;
         st.inpflg(Inpval::kDesignPressureTubeSide) = 0.0f;
       },
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 0);
         EXPECT_EQ(st.inpval(Inpval::kDesignTemperatureShellSide), 3.5f);
         // Flag text "2" turns the flag on as 1, not as 2, even though the record gives no value.
         EXPECT_EQ(st.inpflg(Inpval::kDesignTemperatureShellSide), 1.0f);
         // the value was empty too (a comma on the next line)
         EXPECT_EQ(st.inpval(Inpval::kDesignTemperatureTubeSide), 0.0f);
         EXPECT_EQ(st.inpflg(Inpval::kDesignTemperatureTubeSide), 0.0f);  // flag text "0"
         // The record that follows the comma line is read in step, which shows that the comma
         // belonged to key 6 and was not taken as a record of its own.
         EXPECT_EQ(st.inpval(Inpval::kDesignPressureShellSide), 3.0f);
         EXPECT_EQ(st.inpflg(Inpval::kDesignPressureShellSide), 1.0f);  // flag text "x": the flag stays
         EXPECT_EQ(st.inpval(Inpval::kDesignPressureTubeSide), 4.0f);
         EXPECT_EQ(st.inpflg(Inpval::kDesignPressureTubeSide), 0.0f);  // "1 x" is not "1"
       }},
      {"flags are kept for items 1-5000 only, values up to 12999",
       std::string(kHead) +
           "'','A','','1',5000,1\n'','B','','1',5001,2\n'','C','','1',12999,3\n'','D','','1',13000,4\n" +
           kArrays,
       {},
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 0);
         // The four keys sit on both sides of the two limits: 5000 and 5001 for the flags, 12999
         // and 13000 for the values. An off-by-one in either limit changes one of these checks.
         EXPECT_EQ(st.inpflg(Inpval::kFlaggedItemCount), 1.0f);
         EXPECT_EQ(st.inpval(Inpval::kFlaggedItemCount + 1), 2.0f);
         EXPECT_EQ(st.inpval(Inpval::kLastKeyedItem), 3.0f);
         // Key 13000 is outside the keyed items, so its value 4 is dropped without failing the
         // job.
         EXPECT_EQ(st.inpval(Inpval::kLastKeyedItem + 1), 0.0f);
       }},
      {"[Input-Array] on key 7 is item 7 and the scalar section goes on",
       std::string(kHead) + "'[Input-Array]','','','',7,9\n'','A','','1',10,150\n" + kArrays,
       {},
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 0);
         // The name alone does not open the array section: with key 7 in place of 0 the record is
         // taken as an ordinary item with the value 9. The next record, key 10, is then still read
         // as a scalar.
         EXPECT_EQ(st.inpval(Inpval::kDesignTemperature), 9.0f);
         EXPECT_EQ(st.inpval(Inpval::kDesignPressure), 150.0f);
       }},
      {"array key 100 with count 3, and -1e35 stored as 0",
       std::string(kHead) + "'[Input-Array]','','','',0,0\n'','A','','',100,3\n'','',5\n'','',-1e35\n'','',7\n"
                            "'','B','','',100,1\n,,,\n" + std::string(kEnd),
       [](EngineState& st) { st.inpval(kArrayKey + 3) = 8.0f; },
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 0);
         EXPECT_EQ(st.inpval(kArrayKey), 5.0f);  // the second header's empty element keeps it
         // The elements 5, -1e35 and 7 go to items 100, 101 and 102 in order. The middle one takes
         // its place in the count even though it is stored as 0.
         EXPECT_EQ(st.inpval(kArrayKey + 1), 0.0f);
         EXPECT_EQ(st.inpval(kArrayKey + 2), 7.0f);
         // Item 103 is one past the three elements, so the 8 planted beforehand shows that the
         // array stops at its count.
         EXPECT_EQ(st.inpval(kArrayKey + 3), 8.0f);
       }},
      {"heading lines with TRACE=4",
       std::string(kHead) + "'[Input-Array]','','','',0,0\n'','Heading','','',13001,2\n'TRACE=4 JOB','',0\n"
                            "'SECOND','',0\n",
       [](EngineState& st) { st.job.rec1.headln[2].assign("OLD LINE 3"); },
       [](const EngineState& st, const JobRead& r) {
         // The file has no [Results-Scalar] record. It is still complete, because the heading
         // lines have been given.
         EXPECT_EQ(r.flag, 0);
         EXPECT_EQ(st.job.rec1.headln[0].trimmed(), "TRACE=4 JOB");
         EXPECT_EQ(st.job.rec1.headln[1].trimmed(), "SECOND");
         EXPECT_EQ(st.job.rec1.headln[2].trimmed(), "");  // cleared before reading
         // The trace option in the first heading line takes effect as part of the read, both in
         // the engine state and at the host.
         EXPECT_EQ(st.traceLevel, 4);
         EXPECT_EQ(r.hostTraceLevel, 4);
       }},
      {"heading line with a letter after TRACE= sets no level",
       std::string(kHead) + "'[Input-Array]','','','',0,0\n'','Heading','','',13001,1\n'TRACE=X','',0\n",
       {},
       [](const EngineState&, const JobRead& r) {
         // Only the host's level is checked here. The engine's own level does change for such a
         // line, as the TraceOption table shows.
         EXPECT_EQ(r.flag, 0);
         EXPECT_EQ(r.hostTraceLevel, 0);
       }},
      {"list C with count 2",
       std::string(kHead) + "'[Input-Array]','','','',0,0\n'','L','','',15100,2\n'FIRST','',0\n'SECOND','',0\n" + std::string(kEnd),
       {},
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 0);
         // The list's count goes to an item of its own, so later code can ask for the length
         // without the job file.
         EXPECT_EQ(st.inpval(Inpval::kListCCount), 2.0f);
         // The column holds the running numbers 1 and 2 for the entries read and 0 after them.
         // column() counts from 1 while entries is indexed from 0, so entries[1] belongs to
         // column(2).
         EXPECT_EQ(st.job.listC.column(1), 1.0f);
         EXPECT_EQ(st.job.listC.column(2), 2.0f);
         EXPECT_EQ(st.job.listC.column(3), 0.0f);
         EXPECT_EQ(st.job.listC.entries[1].trimmed(), "SECOND");
       }},
      {"key 20004 with 25 elements fills table 1 column 1 over two groups",
       [] {
         // A group has 23 rows. Of the 25 elements 101 to 125, the first 23 fill group 1 and the
         // last two go to rows 1 and 2 of group 2, so 124 is the first value there.
         std::string f = std::string(kHead) + "'[Input-Array]','','','',0,0\n'','U','','',20004,25\n";
         for (int j = 1; j <= 25; ++j) f += "'',''," + std::to_string(100 + j) + "\n";
         // The rows' temperatures, without which the tidy at the end of reading drops them.
         f += "'','T','','',20000,25\n";
         for (int j = 1; j <= 25; ++j) f += "'','',70\n";
         return f + kEnd;
       }(),
       {},
       [](const EngineState&, const JobRead& r) {
         EXPECT_EQ(r.flag, 0);
         const UserMaterialTables& u = umattab();
         // The arguments of value() are table, group, row and column, all counted from 1.
         EXPECT_EQ(u.value(1, 1, 1, 1), 101.0f);
         EXPECT_EQ(u.value(1, 1, 23, 1), 123.0f);
         EXPECT_EQ(u.value(1, 2, 1, 1), 124.0f);
         EXPECT_EQ(u.value(1, 2, 2, 1), 125.0f);
         EXPECT_EQ(u.value(1, 2, 3, 1), UserMaterialTables::kMissing);
         // Key 20004 reaches table 1 only, so the same place in table 2 must still be unset.
         EXPECT_EQ(u.value(2, 1, 1, 1), UserMaterialTables::kMissing);
       }},
      {"user material keys: odd keys table 2, column 17 made positive, table 3 pairs, parameters",
       [] {
         // Column keys go up by two within a table: 20004 is column 1 and 20006 column 2 of table
         // 1, and the odd key 20037 is column 17 of table 2. The arrays come before the
         // temperatures on purpose, so a value must survive until the tidy at the end decides
         // about its row.
         std::string f = std::string(kHead) +
                         "'[Input-Array]','','','',0,0\n'','U','','',20037,2\n'','',-4\n'','',-1e35\n"
                         "'','U','','',20105,1\n'','',6\n'','U','','',20003,2\n'','',0.5\n'','',1.5\n"
                         "'','U','','',20042,1\n'','',9\n'','U','','',20100,1\n'','',300\n"
                         "'','U','','',20006,1\n'','',7\n";  // table 1 has no temperatures
         // Temperatures of table 2: rows 1 and 2 of group 1 and row 1 of group 2 (element 24),
         // so that the tidy at the end of reading keeps both groups.
         f += "'','T','','',20001,24\n";
         // Elements 1, 2 and 24 get the temperature 100 and the others -1e35, which marks a
         // missing value. Element 24 is row 1 of group 2, one past the 23 rows of group 1.
         for (int j = 1; j <= 24; ++j) f += j <= 2 || j == 24 ? "'','',100\n" : "'','',-1e35\n";
         return f + kEnd;
       }(),
       {},
       [](const EngineState&, const JobRead& r) {
         EXPECT_EQ(r.flag, 0);
         const UserMaterialTables& u = umattab();
         // The file gives -4. The sign is removed for a real value, but the missing mark, which is
         // negative too, must be left alone, or a missing value would turn into a huge positive
         // one.
         EXPECT_EQ(u.value(2, 1, 1, 17), 4.0f);
         EXPECT_EQ(u.value(2, 1, 2, 17), UserMaterialTables::kMissing);  // missing stays missing
         EXPECT_EQ(u.value(3, 1, 1, 1), 6.0f);
         EXPECT_EQ(u.parameter(2, 1), 0.5f);
         EXPECT_EQ(u.parameter(2, 2), 1.5f);
         // Two parameters are given, so the third keeps the missing mark and does not become 0.
         EXPECT_EQ(u.parameter(2, 3), UserMaterialTables::kMissing);
         EXPECT_EQ(u.value(2, 1, 1, 21), 9.0f);
         EXPECT_EQ(u.value(3, 1, 1, 20), 300.0f);
         // Tidied on the way out: a row without a temperature keeps no value, and table 3
         // gets its one parameter.
         EXPECT_EQ(u.value(1, 1, 1, 2), UserMaterialTables::kMissing);
         EXPECT_EQ(u.parameter(3, 1), 1.0f);
       }},
      {"an unknown key consumes its element lines",
       std::string(kHead) + "'[Input-Array]','','','',0,0\n'','X','','',13500,4\n'a','',1\n'b','',2\n'c','',3\n"
                            "'d','',4\n'','A','','',200,1\n'','',42\n" + std::string(kEnd),
       {},
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 0);
         // The four lines of the unknown key have to be read off by its count. Left standing, they
         // would be taken for array headers and key 200 would not be found in step.
         EXPECT_EQ(st.inpval(kItemKey), 42.0f);
         EXPECT_TRUE(st.traceLog.empty());
       }},
      {"a count beyond the target keeps what fits and consumes the rest",
       std::string(kHead) + "'[Input-Array]','','','',0,0\n'','H','','',14001,5\n'1','',0\n'2','',0\n'3','',0\n"
                            "'4','',0\n'5','',0\n'','A','','',200,1\n'','',42\n" + std::string(kEnd),
       {},
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 0);
         // Key 14001 has room for three elements. Elements 4 and 5 are read but not stored, so the
         // header of key 200 is again the next record.
         EXPECT_EQ(st.job.rec1.block3[2].trimmed(), "3");
         EXPECT_EQ(st.job.rec1.block18[0].trimmed(), "");  // the next record is untouched
         EXPECT_EQ(st.inpval(kItemKey), 42.0f);
         // Dropping the surplus is not a failure: the flag stays 0 and the fact is written to the
         // trace log, not to the console.
         ASSERT_EQ(st.traceLog.size(), 1u);
         EXPECT_EQ(st.traceLog[0], "RDJOB: key 14001 has 5 elements; 3 are kept, the rest dropped");
       }},
      {"list B count beyond 50 keeps 50 as its count item",
       [] {
         std::string f = std::string(kHead) + "'[Input-Array]','','','',0,0\n'','L','','',15200,52\n";
         for (int j = 1; j <= 52; ++j) f += "'E" + std::to_string(j) + "','',0\n";
         return f + kEnd;
       }(),
       {},
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 0);
         // The count item holds the number kept, 50, and not the 52 of the file, so code that
         // loops up to it stays inside the list.
         EXPECT_EQ(st.inpval(Inpval::kListBCount), 50.0f);
         EXPECT_EQ(st.job.listB.entries[49].trimmed(), "E50");
         EXPECT_EQ(st.job.listB.column(50), 50.0f);
       }},
      {"list A from entry 31, the four tubesheet report lists and list E",
       [] {
         // The key carries the first position: 15031 starts list A at entry 31, which is index 30.
         // The fourth report list gets 11 lines, one more than it holds.
         std::string f = std::string(kHead) +
                         "'[Input-Array]','','','',0,0\n'','A','','',15031,2\n'THIRTY-ONE','',0\n'THIRTY-TWO','',0\n"
                         "'','R','','',15021,1\n'FIRST LIST','',0\n'','R','','',15041,1\n'SECOND LIST','',0\n"
                         "'','R','','',15051,1\n'THIRD LIST','',0\n'','R','','',15061,11\n";
         for (int j = 1; j <= 11; ++j) f += "'FOURTH " + std::to_string(j) + "','',0\n";
         f += "'','E','','',15081,2\n'E ONE','',0\n'E TWO','',0\n";
         return f + kEnd;
       }(),
       [](EngineState& st) { st.job.rec2.listA[0].assign("ENTRY ONE"); },
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 0);
         // The entry just before the first one written must be empty, which catches a start that
         // is off by one.
         EXPECT_EQ(st.job.rec2.listA[29].trimmed(), "");
         EXPECT_EQ(st.job.rec2.listA[30].trimmed(), "THIRTY-ONE");
         EXPECT_EQ(st.job.rec2.listA[31].trimmed(), "THIRTY-TWO");
         EXPECT_EQ(st.job.rec2.listA[0].trimmed(), "");  // cleared before reading, not written
         EXPECT_EQ(st.job.tubesheetReportLists[0][0].trimmed(), "FIRST LIST");
         EXPECT_EQ(st.job.tubesheetReportLists[1][0].trimmed(), "SECOND LIST");
         EXPECT_EQ(st.job.tubesheetReportLists[2][0].trimmed(), "THIRD LIST");
         EXPECT_EQ(st.job.tubesheetReportLists[3][0].trimmed(), "FOURTH 1");
         // The tenth element is the last one kept. The eleventh causes the trace line checked
         // below.
         EXPECT_EQ(st.job.tubesheetReportLists[3][9].trimmed(), "FOURTH 10");
         EXPECT_EQ(st.job.tubesheetReportLists[0][1].trimmed(), "");
         EXPECT_EQ(st.job.listE[0].trimmed(), "E ONE");
         EXPECT_EQ(st.job.listE[1].trimmed(), "E TWO");
         ASSERT_EQ(st.traceLog.size(), 1u);
         EXPECT_EQ(st.traceLog[0], "RDJOB: key 15061 has 11 elements; 10 are kept, the rest dropped");
       }},
      {"scalar text keys and the lane count",
       std::string(kHead) + "'','RING','','',15071,0\n'','TWENTY CHARACTERS AND MORE','','',16002,0\n"
                            "'','ABCDEFGHIJ','','',17010,0\n'','A LONG TEXT','','',17001,0\n'','','','',21000,7.9\n" +
           kArrays,
       {},
       [](const EngineState& st, const JobRead& r) {
         // For these keys the text is the record's second value and the number behind the key is
         // not used. All of them are scalar records, with no array header.
         EXPECT_EQ(r.flag, 0);
         EXPECT_EQ(st.job.text4.view(), "RING");
         // Each target cuts the text to its own length: 20 characters here, which ends inside AND,
         // and 8 for the next one.
         EXPECT_EQ(st.job.rec2.text20[1].view(), "TWENTY CHARACTERS AN");
         EXPECT_EQ(st.job.rec2.text8[5].view(), "ABCDEFGH");
         EXPECT_EQ(st.job.text256[0].trimmed(), "A LONG TEXT");
         // The lane count comes from a real value and is cut, not rounded: 7.9 gives 7.
         EXPECT_EQ(st.job.laneCount, 7);
       }},
      {"lane texts and columns",
       std::string(kHead) + "'[Input-Array]','','','',0,0\n'','T','','',21001,1\n'" + std::string(410, 'L') +
           "','',0\n'','C','','',21007,2\n'','',1.5\n'','',2.5\n" + std::string(kEnd),
       {},
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 0);
         // The text has 410 characters and the target holds 400, so the last ten are dropped
         // without failing the job.
         EXPECT_EQ(st.job.laneTexts[0].view(), std::string(400, 'L'));
         // Key 21007 is the column at index 5. The index counts from 0 but the elements inside the
         // column count from 1, so (2) is the second element, 2.5.
         EXPECT_EQ(st.job.laneColumns[5](2), 2.5f);
       }},
      {"the end of the file right after [Input-Scalar] is a job cut short",
       kHead,
       {},
       [](const EngineState&, const JobRead& r) {
         // The heading is four lines long, so the line named is the last one the file has.
         EXPECT_EQ(r.flag, 1);
         ASSERT_EQ(r.console.size(), 1u);
         EXPECT_EQ(r.console[0], "KOVAL - Job file line 4: the file ends inside the [Input-Scalar] section");
       }},
      {"a job cut after its pressure record is damaged, not read as a job of zeros",
       std::string(kHead) + "'','A','','1',7,300\n'','B','','1',10,150\n",
       {},
       [](const EngineState&, const JobRead& r) {
         // Both item records are good and are read before the end is found. The job is refused all
         // the same, because nothing shows that the scalar section was complete.
         EXPECT_EQ(r.flag, 1);
         ASSERT_EQ(r.console.size(), 1u);
         EXPECT_EQ(r.console[0], "KOVAL - Job file line 6: the file ends inside the [Input-Scalar] section");
       }},
      {"another section after the application section ends the reading",
       "'x'\n'Morvadine/Q-VAN'\n'[BeginApplication]','KOVAL','','',0,1\n'[Input-Array]','','','',0,0\n"
       "'','A','','1',10,150\n",
       {},
       [](const EngineState& st, const JobRead& r) {
         // A known section in this place is accepted as a job without scalars: flag 0, no message,
         // and the item record after it is not read. A name the reader does not know is refused
         // instead, as the damaged-file table shows.
         EXPECT_EQ(r.flag, 0);
         EXPECT_EQ(st.inpval(Inpval::kDesignPressure), 0.0f);
         EXPECT_TRUE(r.console.empty());
       }},
      {"[Results-Scalar] ends the reading",
       std::string(kHead) + "'[Input-Array]','','','',0,0\n'[Results-Scalar]','','','',0,0\n"
                            "'','A','','',200,1\n'','',42\n",
       {},
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 0);
         // The array after the closing record is well formed, so a reader that went on would leave
         // 42 here.
         EXPECT_EQ(st.inpval(kItemKey), 0.0f);
       }},
      {"an unreadable scalar record ends the reading with the failure flag",
       std::string(kHead) + "'','A','','1',10,150\n'','B','','1',11,abc\n'','C','','1',12,1\n",
       {},
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 1);
         // Nothing is rolled back on a failure: the item read before the bad record keeps its 150.
         // The bad record stores nothing, and the one after it is not reached.
         EXPECT_EQ(st.inpval(Inpval::kDesignPressure), 150.0f);
         EXPECT_EQ(st.inpval(Inpval::kMinimumPressureShellSide), 0.0f);
         EXPECT_EQ(st.inpval(Inpval::kMinimumPressureTubeSide), 0.0f);
         ASSERT_EQ(r.console.size(), 1u);
         EXPECT_EQ(r.console[0], "KOVAL - Job file line 6: record cannot be read, a number was expected");
       }},
      {"an unreadable element ends the reading with the failure flag",
       std::string(kHead) + "'[Input-Array]','','','',0,0\n'','A','','',200,2\n'','',1\n'','',1.2.3\n",
       {},
       [](const EngineState& st, const JobRead& r) {
         EXPECT_EQ(r.flag, 1);
         // The first element was stored before the second failed, so a failed read can leave an
         // array partly filled. The flag is what tells the caller not to use it.
         EXPECT_EQ(st.inpval(kItemKey), 1.0f);
         ASSERT_EQ(r.console.size(), 1u);
         EXPECT_EQ(r.console[0], "KOVAL - Job file line 8: element cannot be read, a number was expected");
       }},
      {"a file that ends inside a record",
       std::string(kHead) + "'','A','','1',10,150\n'','B','','1',11",
       {},
       [](const EngineState& st, const JobRead& r) {
         // The record stops after its key, with no value and no comma. The end of the file does
         // not count as an empty value, so this is a failure and not an item left unchanged.
         EXPECT_EQ(r.flag, 1);
         EXPECT_EQ(st.inpval(Inpval::kDesignPressure), 150.0f);
         ASSERT_EQ(r.console.size(), 1u);
         EXPECT_EQ(r.console[0], "KOVAL - Job file line 6: record cannot be read, the file ends inside a record");
       }},
      {"a file that ends before the elements of a header",
       std::string(kHead) + "'[Input-Array]','','','',0,0\n'','A','','',200,3\n'','',1\n",
       {},
       [](const EngineState&, const JobRead& r) {
         // An array cut short is a damaged job too.
         EXPECT_EQ(r.flag, 1);
         ASSERT_EQ(r.console.size(), 1u);
         EXPECT_EQ(r.console[0], "KOVAL - Job file line 7: the file ends after 1 of the 3 elements of key 200");
       }},
      {"an empty file",
       "",
       {},
       [](const EngineState&, const JobRead& r) {
         // With no line read there is no line to name, so the message comes without a number.
         EXPECT_EQ(r.flag, 1);
         ASSERT_EQ(r.console.size(), 1u);
         EXPECT_EQ(r.console[0], "KOVAL - Job file ends before its identification");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh state for each case, made before the read and kept until the check is done. Without
    // it, items and texts of one case would show up in the next.
    ScopedEngineState scoped;
    const JobRead r = readJob(c.file, c.before);
    c.check(scoped.state(), r);
  }
}

// A job file cut short, one with a misspelt section, or one whose scalar section does not
// begin is refused with its fault and line (for the numbered message of the refused job);
// files without the optional [Results-Scalar] record, or without arrays, are read.
TEST(JobReaderTest, DamagedFilesAreRefusedWithTheirFault) {
  using F = JobReadFault;
  // The header announces one heading line but does not supply it. The cases add the line, leave it
  // out or break it off to place the cut.
  const std::string heading = "'[Input-Array]','','','',0,0\n'','Heading','','',13001,1\n";
  struct Case {
    const char* name;
    std::string file;
    F fault;
    // Stays 0 when there is no fault, and also for the empty file, where no line was read.
    I64 line;
    const char* console;  // the reader's console line, or null for none
  };
  // The kind of fault depends on the cause, not on the wording. "Record cannot be read" is
  // kCutShort when the file ends inside the record and kUnreadable when a value is wrong. A
  // misspelt section is told from an item record by its name, which the message repeats.
  const std::vector<Case> cases = {
      {"cut right after the [Input-Array] record", std::string(kHead) + "'[Input-Array]','','','',0,0\n", F::kCutShort, 5,
       "KOVAL - Job file line 5: the file ends before its heading lines"},
      {"cut after the heading's header", std::string(kHead) + heading, F::kCutShort, 6,
       "KOVAL - Job file line 6: the file ends after 0 of the 1 elements of key 13001"},
      {"cut inside the heading text", std::string(kHead) + heading + "'SAMPLE CYL", F::kCutShort, 7,
       "KOVAL - Job file line 7: element cannot be read, the file ends inside a text"},
      {"cut inside a scalar record", std::string(kHead) + "'','A','','1',10", F::kCutShort, 5,
       "KOVAL - Job file line 5: record cannot be read, the file ends inside a record"},
      {"cut inside an array header", std::string(kHead) + "'[Input-Array]','','','',0,0\n'','Heading',''", F::kCutShort, 6,
       "KOVAL - Job file line 6: array header unreadable, the file ends inside a record"},
      {"the heading lines without [Results-Scalar]", std::string(kHead) + heading + "'SAMPLE','',0\n", F::kNone, 0,
       nullptr},
      {"no arrays, the section closed by [Results-Scalar]", std::string(kHead) + kArrays, F::kNone, 0, nullptr},
      {"a misspelt [Input-Scalar]",
       "'x'\n'Morvadine/Q-VAN'\n'[BeginApplication]','KOVAL','','',0,1\n'[Input-Scalr]','','','',0,0\n"
       "'','A','','1',10,150\n" + std::string(kArrays),
       F::kUnknownSection, 4, "KOVAL - Job file line 4: unknown section [Input-Scalr]"},
      {"a misspelt [Input-Array]", std::string(kHead) + "'','A','','1',10,150\n'[Input-Aray]','','','',0,0\n" + heading,
       F::kUnknownSection, 6, "KOVAL - Job file line 6: unknown section [Input-Aray]"},
      {"a misspelt [Results-Scalar]", std::string(kHead) + heading + "'S','',0\n'[Result-Scalar]','','','',0,0\n",
       F::kUnknownSection, 8, "KOVAL - Job file line 8: unknown section [Result-Scalar]"},
      {"an item record where [Input-Scalar] must begin",
       "'x'\n'Morvadine/Q-VAN'\n'[BeginApplication]','KOVAL','','',0,1\n'','A','','1',10,150\n" + std::string(kArrays),
       F::kUnreadable, 4, "KOVAL - Job file line 4: no [Input-Scalar] record after the application"},
      {"an unreadable record", std::string(kHead) + "'','B','','1',11,abc\n", F::kUnreadable, 5,
       "KOVAL - Job file line 5: record cannot be read, a number was expected"},
      {"an empty file", "", F::kCutShort, 0, "KOVAL - Job file ends before its identification"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEngineState scoped;
    const JobRead r = readJob(c.file);
    EXPECT_EQ(r.flag, c.fault == F::kNone ? 0 : 1);
    // The outcome is that of the latest read, so it has to be looked at before another job is
    // read.
    EXPECT_EQ(lastJobReadOutcome().fault, c.fault);
    EXPECT_EQ(lastJobReadOutcome().line, c.line);
    // An accepted job must leave the console empty, so null means that no line is allowed, not
    // that the console is unchecked.
    if (c.console) {
      ASSERT_EQ(r.console.size(), 1u);
      EXPECT_EQ(r.console[0], c.console);
    } else {
      EXPECT_TRUE(r.console.empty());
    }
  }
}

TEST(JobReaderTest, ClearsTextsButKeepsItemsAndTables) {
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  // The smallest accepted job writes almost nothing itself, so the differences between the planted
  // values and those found afterwards come from the clearing the reader does.
  const JobRead r = readJob(std::string(kHead) + kArrays, [](EngineState& s) {
    s.inpval(Inpval::kRadiographyDesignationTubeSide) = 2.0f;
    s.inpflg(Inpval::kRadiographyDesignationTubeSide) = 1.0f;
    s.job.rec1.headln[4].assign("OLD");
    s.job.rec2.listA[0].assign("OLD");
    s.job.listC.entries[0].assign("OLD");
    s.job.listC.column(1) = 1.0f;
    s.job.laneCount = 5;
    s.job.table40[0].assign("KEPT");
    s.job.text4.assign("KEPT");
    s.job.tubesheetReportLists[0][0].assign("KEPT");
    // The tables are reached through umattab() and not through the state argument, but they take
    // part in the same read.
    umattab().value(1, 1, 1, 1) = 5.0f;
  });
  EXPECT_EQ(r.flag, 0);
  EXPECT_EQ(st.inpval(Inpval::kRadiographyDesignationTubeSide), 2.0f);
  EXPECT_EQ(st.inpflg(Inpval::kRadiographyDesignationTubeSide), 1.0f);
  // Heading lines, list A and the texts of list C are cleared, so a shorter new job cannot show
  // lines of the one before.
  EXPECT_EQ(st.job.rec1.headln[4].trimmed(), "");
  EXPECT_EQ(st.job.rec2.listA[0].trimmed(), "");
  EXPECT_EQ(st.job.listC.entries[0].trimmed(), "");
  // The number column of list C survives although its text was cleared, so a number there does not
  // prove that the entry has a text.
  EXPECT_EQ(st.job.listC.column(1), 1.0f);
  EXPECT_EQ(st.job.laneCount, 0);
  // These texts are not cleared by a read. A job that does not give them goes on with what was
  // there before.
  EXPECT_EQ(st.job.table40[0].trimmed(), "KEPT");
  EXPECT_EQ(st.job.text4.trimmed(), "KEPT");
  EXPECT_EQ(st.job.tubesheetReportLists[0][0].trimmed(), "KEPT");
  // The user material tables start missing at every read, and are tidied on the way out.
  EXPECT_EQ(umattab().value(1, 1, 1, 1), UserMaterialTables::kMissing);
  EXPECT_EQ(umattab().parameter(3, 3), UserMaterialTables::kMissing);
  // A job without user tables leaves no group parameter.
  for (I64 t = 1; t <= 3; ++t) EXPECT_EQ(UMTNGRP(t), 0);
}

TEST(JobReaderTest, TraceOption) {
  struct Case {
    const char* line;
    I64 level;
    I64 hostLevel;  // 0: no call
  };
  // Only capital letters starting in the first column count, so trace=4 and a leading blank do
  // nothing. One character after the equals sign is taken: TRACE=9 SPFL gives 9. For TRACE=X the
  // level is 40, the distance from '0' (48) to 'X' (88) in ASCII, and the host is not called.
  const Case cases[] = {{"TRACE=4", 4, 4},  {"TRACE=9 SPFL", 9, 9}, {"TRACE=1", 1, 1},  {"TRACE=0", 0, 0},
                        {"TRACE=X", 40, 0}, {"trace=4", 0, 0},      {" TRACE=4", 0, 0}, {"", 0, 0}};
  for (const Case& c : cases) {
    test::QuietHost quiet;
    ScopedEngineState scoped;
    // The option is taken from the first heading line of the state, so no job file is needed and
    // TRCOPT can be called by itself.
    scoped.state().job.rec1.headln[0].assign(c.line);
    TRCOPT();
    EXPECT_EQ(scoped.state().traceLevel, c.level) << c.line;
    EXPECT_EQ(quiet.host.traceLevel, c.hostLevel) << c.line;
  }
}

// ---------------------------------------------------------------------------------------
// Hostile files: whatever the bytes, the reader ends with a failure flag of 0 or 1, keeps
// every value finite and never reads or writes past a record (the sanitizers watch).

void expectSaneAfter(const std::string& bytes, I64 expectedFlag = -1) {
  // The state is made here, so each file starts from the same ground and the items can be examined
  // after the read.
  ScopedEngineState scoped;
  const JobRead r = readJob(bytes);
  // A negative expected flag means that the outcome is open. The random files use it, since a
  // change may or may not damage the job.
  if (expectedFlag >= 0) {
    EXPECT_EQ(r.flag, expectedFlag);
  }
  EXPECT_TRUE(r.flag == 0 || r.flag == 1);
  // Every item is looked at, not just those a file names, so a stray write elsewhere is noticed if
  // it leaves an infinity or a NaN.
  for (std::size_t k = Inpval::kFirstItem; k <= Inpval::kItemCount; ++k) {
    ASSERT_TRUE(std::isfinite(scoped.state().inpval(k))) << k;
  }
  // Messages can repeat text from the file, such as a section name, so their length has to stay
  // bounded even when the file has one line of 200000 characters.
  for (const std::string& line : r.console) EXPECT_LE(line.size(), 80u);
}

TEST(JobReaderTest, HostileFiles) {
  std::string binary;
  // 7919 is odd, so the products run through all 256 byte values before repeating, and 4096 bytes
  // hold each value 16 times. The largest product, 4095 * 7919, fits an int.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) % 256);
  const std::string header = std::string(kHead) + "'[Input-Array]','','','',0,0\n";
  struct Case {
    const char* name;
    std::string bytes;
    I64 flag;
  };
  // The flag separates nonsense that can be ignored from damage. A record of empty values, a
  // negative count (no elements, so the next record is a header) and keys outside the items are
  // accepted. Numbers that do not fit their type are refused, and the count 3e38 must end with the
  // file instead of reserving room. The array from key 12999 runs to item 12999 + 12003 - 1 =
  // 25001, well past the last key a scalar may use.
  const std::vector<Case> cases = {
      {"binary bytes", binary, 1},
      {"NUL bytes", std::string(100, '\0') + "\n" + std::string(100, '\0'), 1},
      {"a single enormous line", std::string(200000, 'A'), 1},
      {"ten thousand commas (a record of empty values)", std::string(kHead) + std::string(10000, ',') + "\n" + kArrays, 0},
      {"an unterminated quote", std::string(kHead) + "'never closed\n'more\n", 1},
      {"a huge count and nothing after it", header + "'','A','','',100,3e38\n", 1},
      {"a negative count", header + "'','A','','',100,-5\n'','B','','',101,1\n'','',3\n" + kEnd, 0},
      {"keys at the limits",
       std::string(kHead) + "'','A','','1',-9223372036854775808,1\n'','B','','1',0,1\n"
                            "'','C','','1',9223372036854775807,1\n" +
           kArrays,
       0},
      {"a key beyond 64 bits", std::string(kHead) + "'','A','','1',99999999999999999999,1\n", 1},
      {"a value beyond single precision", std::string(kHead) + "'','A','','1',10,1e40\n", 1},
      {"a numeric array running to the last item",
       header + "'','A','','',12999,12003\n" +
           [] {
             std::string s;
             for (int j = 0; j < 12003; ++j) s += "'','',1\n";
             return s + kEnd;
           }(),
       0},
      {"a text running over many lines", std::string(kHead) + "'','" + std::string(300, '\n') + "',1,2,3,4\n", 1},
      {"CR LF line ends",        "'x'\r\n'Morvadine/Q-VAN'\r\n'[BeginApplication]','KOVAL','','',0,1\r\n'[Input-Scalar]','','','',0,0\r\n"
       "'[Input-Array]','','','',0,0\r\n'[Results-Scalar]','','','',0,0\r\n",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectSaneAfter(c.bytes, c.flag);
  }
}

TEST(JobReaderTest, RandomMutationsOfTheSampleJob) {
  const std::string sample = test::readFile(test::sourceDir() + "examples/CYL1.QVT");
  // With an empty sample the edit loop would do nothing and 300 empty files would pass, so the
  // test stops here instead.
  ASSERT_FALSE(sample.empty());
  // The characters that carry meaning in a job file: separators, both quotes, the slash, line
  // ends, signs, digits, exponent letters and section brackets. Swapping these in damages the
  // structure far more often than arbitrary bytes would.
  const std::string alphabet = "',/\" \n\t.-+eEdD0123456789[]K\r";
  // The fixed seed and the generator's standard sequence give the same numbers on each run, so a
  // round that fails can be repeated.
  std::mt19937 rng(20240611u);
  for (int round = 0; round < 300; ++round) {
    std::string s = sample;
    // Between one and eight edits, each made on the result of the one before.
    const int edits = 1 + static_cast<int>(rng() % 8);
    // A cut at position 0 or an erase can empty the text. The test for that keeps the remainder
    // below from dividing by zero.
    for (int e = 0; e < edits && !s.empty(); ++e) {
      const std::size_t at = rng() % s.size();
      switch (rng() % 4) {
        case 0:
          s[at] = alphabet[rng() % alphabet.size()];
          break;
        case 1:
          // Takes out one to four characters. Near the end, erase stops at the end of the string.
          s.erase(at, 1 + rng() % 4);
          break;
        case 2:
          // Here any byte may come in, including NUL and those above 127, which the alphabet does
          // not contain.
          s.insert(at, 1, static_cast<char>(rng() % 256));
          break;
        default:
          // Cuts the file at this place, which gives jobs that end inside a section, a record or a
          // text.
          s.resize(at);
          break;
      }
    }
    SCOPED_TRACE("round " + std::to_string(round));
    // No flag is given, so only the general rules are checked: a flag of 0 or 1, finite items and
    // short console lines.
    expectSaneAfter(s);
  }
}

}  // namespace
}  // namespace durno
