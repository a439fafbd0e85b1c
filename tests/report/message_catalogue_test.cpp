// The message catalogue: engine code names every message from it (no bare number as the
// first argument of MSGREG or of a wrapper that hands a number on), the catalogue is sorted
// with one entry a number, every entry is raised somewhere, and a catalogued message is
// registered with its own number and kind.
// GCC 12 built with AddressSanitizer warns falsely that std::regex internals may be used
// uninitialised (GCC bug 105616); the Debug and Release builds still check this file.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12 && defined(__SANITIZE_ADDRESS__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "report/message_catalogue.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

// The engine folders: every subsystem and the platform stand-ins.
const std::vector<std::string> kEngineFolders = {"frame",   "report",       "materials",    "shells",   "extpressure",
                                                 "flanges", "flangereport", "floatinghead", "expjoints", "tubesheets",
                                                 "uhx",     "uhxreport",    "nozzles",      "localloads", "saddles",
                                                 "kettle",  "platform"};

// MSGREG and the wrappers that once handed a message number on to it.
const std::vector<std::string> kMessageCalls = {"MSGREG", "raise", "raiseError", "note"};

bool isSource(const fs::path& p) {
  const std::string e = p.extension().string();
  return e == ".cpp" || e == ".hpp" || e == ".h" || e == ".cc";
}

// The text with comments and string and character literals blanked; line ends are kept, so
// that a position still gives its line.
std::string codeOnly(const std::string& s) {
  std::string out = s;
  enum { kCode, kLine, kBlock, kString, kChar } mode = kCode;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const char next = i + 1 < s.size() ? s[i + 1] : '\0';
    switch (mode) {
      case kCode:
        if (c == '/' && next == '/') mode = kLine;
        else if (c == '/' && next == '*') mode = kBlock;
        else if (c == '"') mode = kString;
        else if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(s[i - 1])))) mode = kChar;
        else continue;
        out[i] = ' ';
        break;
      case kLine:
        if (c == '\n') mode = kCode;
        else out[i] = ' ';
        break;
      case kBlock:
        if (c == '*' && next == '/') {
          out[i] = out[i + 1] = ' ';
          ++i;
          mode = kCode;
        } else if (c != '\n') {
          out[i] = ' ';
        }
        break;
      case kString:
      case kChar:
        if (c == '\\' && next != '\0') {
          out[i] = ' ';
          if (next != '\n') out[i + 1] = ' ';
          ++i;
        } else {
          if ((mode == kString && c == '"') || (mode == kChar && c == '\'')) mode = kCode;
          if (c != '\n') out[i] = ' ';
        }
        break;
    }
  }
  return out;
}

// The first argument of the call whose opening parenthesis is at `open`: up to the first
// comma or closing parenthesis at its own depth.
std::string firstArgument(const std::string& code, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open + 1; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') {
      if (depth == 0) return code.substr(open + 1, i - open - 1);
      --depth;
    }
    if (c == ',' && depth == 0) return code.substr(open + 1, i - open - 1);
  }
  return code.substr(open + 1);
}

// True when the argument is a number: literals joined by arithmetic, perhaps in parentheses
// or braces or behind a cast to an integer type (922, I64{922}, static_cast<I64>(922), -1).
bool isNumeric(std::string a) {
  static const std::regex casts(R"(static_cast\s*<[^>]*>|\b(I64|int|long|std::int64_t|std::int32_t)\b)");
  a = std::regex_replace(a, casts, " ");
  static const std::regex number(
      R"(^[\s(){}]*[-+]?[\s(){}]*(0[xX][0-9a-fA-F']+|[0-9][0-9']*(\.[0-9]*)?([eE][-+]?[0-9]+)?)[uUlLfF]*)"
      R"(([\s(){}]*[-+*/%][\s(){}]*(0[xX][0-9a-fA-F']+|[0-9][0-9']*(\.[0-9]*)?([eE][-+]?[0-9]+)?)[uUlLfF]*)*[\s(){}]*$)");
  return std::regex_match(a, number);
}

// Every call of MSGREG or of a message wrapper in the source files under `folder` whose
// first argument is a bare number, as "file:line: call".
std::vector<std::string> bareMessageNumbers(const fs::path& folder) {
  std::vector<std::string> found;
  if (!fs::is_directory(folder)) return found;
  std::string names;
  for (const std::string& n : kMessageCalls) names += (names.empty() ? "" : "|") + n;
  const std::regex call("\\b(" + names + ")\\s*\\(");
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file() || !isSource(e.path())) continue;
    const std::string code = codeOnly(test::readFile(e.path().string()));
    for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it) {
      const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0) - 1);
      const std::string argument = firstArgument(code, open);
      if (!isNumeric(argument)) continue;
      const auto line = std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(open), '\n') + 1;
      found.push_back(e.path().string() + ":" + std::to_string(line) + ": " + (*it)[1].str() + "(" + argument + ", ...)");
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(MessageCatalogueTest, EngineCodeNamesEveryMessageFromTheCatalogue) {
  for (const std::string& folder : kEngineFolders) {
    const std::vector<std::string> found = bareMessageNumbers(fs::path(test::sourceDir()) / folder);
    EXPECT_TRUE(found.empty()) << "name these messages from report/message_catalogue.hpp:\n"
                               << [&] {
                                    std::string s;
                                    for (const std::string& f : found) s += "  " + f + "\n";
                                    return s;
                                  }();
  }
}

TEST(MessageCatalogueTest, ScannerFindsAPlantedBareNumber) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "sub");
  test::writeFile(dir.file("sub/planted.cpp"),
                  "#include \"report/message_catalogue.hpp\"\n"
                  "void f(Real m, Real t) {\n"
                  "  MSGREG(922, 2, 0, 0, 0, m, t, 0.0f, 0.0f);\n"
                  "  MSGREG(msg::kValueDeclined, 0, 0, 0, m, t, 0.0f, 0.0f);\n"
                  "  // MSGREG(5, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);\n"
                  "  traceLine(\"MSGREG(6, 0, ...)\");\n"
                  "  raise(228, kError, t);\n"
                  "  MSGREG ( I64{757}, kError,\n"
                  "          0, 0, 0, t, 0.0f, 0.0f, 0.0f);\n"
                  "  note(static_cast<I64>(924), 4);\n"
                  "  raiseError(70);\n"
                  "}\n"
                  "void MSGREG(I64 number, I64 kind, I64 i1, I64 i2, I64 i3, Real a, Real b, Real c, Real d);\n");
  test::writeFile(dir.file("notes.txt"), "MSGREG(1, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);\n");  // not a source file

  const std::string file = dir.file("sub/planted.cpp");
  const std::vector<std::string> expected = {
      file + ":10: note(static_cast<I64>(924), ...)",
      file + ":11: raiseError(70, ...)",
      file + ":3: MSGREG(922, ...)",
      file + ":7: raise(228, ...)",
      file + ":8: MSGREG( I64{757}, ...)",
  };
  EXPECT_EQ(bareMessageNumbers(dir.path()), expected);
}

TEST(MessageCatalogueTest, NumbersAndExpressionsCountAsBare) {
  for (const char* a : {"922", " 5", "-1", "(12)", "I64{804}", "static_cast<I64>(66)", "900 + 22", "0x39A", "5L"}) {
    EXPECT_TRUE(isNumeric(a)) << a;
  }
  for (const char* a : {"msg::kBelowUg16", "message", "number", "I64 number", "const Message& m", "k5", "m.number",
                        "kBase + 1", ""}) {
    EXPECT_FALSE(isNumeric(a)) << a;
  }
}

struct Entry {
  std::string name;
  I64 number;
  std::string kind;
  std::string condition;
};

std::vector<Entry> catalogueEntries() {
  const std::string text = test::readFile(test::sourceDir() + "report/message_catalogue.hpp");
  const std::regex entry(R"re(inline constexpr Message (k\w+)\{(-?\d+), (k\w+), "([^"]*)"\};)re");
  std::vector<Entry> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it) {
    out.push_back({(*it)[1].str(), std::stoll((*it)[2].str()), (*it)[3].str(), (*it)[4].str()});
  }
  return out;
}

TEST(MessageCatalogueTest, SortedByNumberOneEntryANumberEachRaised) {
  const std::vector<Entry> entries = catalogueEntries();
  ASSERT_GT(entries.size(), 50u);
  const std::set<std::string> kinds = {"kWarning", "kLimit", "kError", "kSuggestion", "kNote"};

  // Where the names are used: the engine's sources other than the catalogue itself.
  std::string engine;
  for (const std::string& folder : kEngineFolders) {
    const fs::path root = fs::path(test::sourceDir()) / folder;
    if (!fs::is_directory(root)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (e.is_regular_file() && isSource(e.path()) && e.path().filename() != "message_catalogue.hpp") {
        engine += codeOnly(test::readFile(e.path().string()));
      }
    }
  }

  std::set<std::string> names;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const Entry& e = entries[k];
    if (k > 0) {
      EXPECT_LT(entries[k - 1].number, e.number) << e.name << " out of order or a second entry";
    }
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
    EXPECT_TRUE(kinds.count(e.kind)) << e.name << " " << e.kind;
    EXPECT_FALSE(e.condition.empty()) << e.name;
    EXPECT_NE(engine.find("msg::" + e.name), std::string::npos) << e.name << " is raised nowhere";
  }
}

// A few entries against the numbers and kinds the messages carry on the named-results file.
TEST(MessageCatalogueTest, EntriesCarryTheirNumberAndKind) {
  struct Case {
    const Message& message;
    I64 number;
    I64 kind;
  };
  const Case cases[] = {
      {msg::kRunStart, 0, 0},          {msg::kUserMaterialUsed, 12, 2}, {msg::kTooManySteps, 202, 1},
      {msg::kRatioAboveThird, 228, 2}, {msg::kPipeWithoutOd, 255, 4},   {msg::kBelowUg16, 804, 0},
      {msg::kValueDeclined, 922, 2},   {msg::kShellNeedsSeam, 924, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.message.number, c.number) << c.message.condition;
    EXPECT_EQ(c.message.kind, c.kind) << c.message.condition;
  }
}

TEST(MessageCatalogueTest, ACataloguedMessageIsRaisedWithItsNumberAndKind) {
  ScopedEngineState scoped;
  scoped.state().jobctl(10) = 3.0f;
  MSGREG(msg::kBelowUg16, 0, 0, 0, 0.1875f, 0.125f, 0.0f, 0.0f);
  MSGREG(msg::kTooManySteps, 0, 0, 0, 2.5f, 0.0f, 0.0f, 0.0f);
  const std::vector<RaisedMessage>& raised = raisedMessages();
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[0].number, 804);
  EXPECT_EQ(raised[0].kind, kWarning);
  EXPECT_EQ(raised[0].component, 3);
  EXPECT_EQ(raised[0].first, 0.1875f);
  EXPECT_EQ(raised[0].second, 0.125f);
  EXPECT_EQ(raised[1].number, 202);
  EXPECT_EQ(raised[1].kind, kLimit);
  EXPECT_EQ(raised[1].first, 2.5f);
}

}  // namespace
}  // namespace durno
