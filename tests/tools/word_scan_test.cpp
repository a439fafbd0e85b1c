// The scan for bare record words: a literal word number handed to an accessor of a shared
// record (or to a reference or view bound to one), a CMPTAB cell with a literal component or
// column, a literal current component and a literal DSKIO slot are found with their file and
// line; named words, loop indices over a named run, comments, strings, the layout headers of
// frame/layout/ and calls of other functions are not.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "test_support.hpp"
#include "word_scan.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

// A small source tree in a temporary folder.
class PlantedTree {
 public:
  void add(const std::string& rel, const std::string& text) {
    fs::create_directories((dir_.path() / rel).parent_path());
    test::writeFile(dir_.file(rel), text);
  }
  const fs::path& root() const { return dir_.path(); }

 private:
  test::TempDir dir_;
};

std::string listed(const std::vector<std::string>& findings) {
  std::string s;
  for (const std::string& f : findings) s += "  " + f + "\n";
  return s;
}

TEST(BareWordScan, FindsEachBareFormAndNoNamedOne) {
  PlantedTree tree;
  // A driver that fills records through references bound to them.
  tree.add("frame/run/planted_driver.cpp",
           "#include \"frame/layout/planted_block.hpp\"\n"                                      // 1
           "void fill(EngineState& st, I64& status, std::size_t n) {\n"                         // 2
           "  Words<512>& cr = st.cmprec;\n"                                                    // 3
           "  Words<600>& cw{st.calcwork};\n"                                                   // 4
           "  auto& ct = st.cmptab;\n"                                                          // 5
           "  cr(85) = 1.0f;\n"                                                                 // 6 bare
           "  cr(block::kFirstWord) = 2.0f;\n"                                                  // 7
           "  for (std::size_t k = 0; k < 4; ++k) cw(block::kFirstRun + k) = 0.0f;\n"           // 8
           "  st.jobctl(I64{11}) = 3.0f;\n"                                                     // 9 bare
           "  st.setblk(static_cast<std::size_t>(4)) = cw(n + 1);\n"                            // 10 bare
           "  st.prtrec(250 + 1) = 0.0f;\n"                                                     // 11 bare
           "  engine().inpval(3 + n) = 0.0f;\n"                                                 // 12 bare
           "  auto r1 = [&](std::size_t k) -> Real& { return cr(block::kRecord1 + k); };\n"     // 13
           "  r1(3) = r1(block::kRecord1Area);\n"                                               // 14 bare
           "  st.cmptab(38, Cmptab::kMaterial) = 1.0f;\n"                                       // 15 bare
           "  st.cmptab(Component::kShell, 12) = 1.0f;\n"                                       // 16 bare
           "  const Real d = st.cmptab.get(Component::kTubes, Cmptab::kOutsideDiameter);\n"     // 17
           "  const Real t = st.cmptab.get(1, Cmptab::kThickness) + ct(130, Cmptab::kSide);\n"  // 18 bare
           "  ct(Component::kFrontSide, Cmptab::kSide) = d + t;\n"                              // 19
           "  st.jobctl(Jobctl::kComponentNumber) = 5.0f;\n"                                    // 20 bare
           "  st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kShell);\n"    // 21
           "  DSKIO(kWrite, kFromCmprec, 512, 7, status);\n"                                    // 22 bare
           "  DSKIO(kWrite, kFromCmprec, 512, slotOf(Component::kShell), status);\n"            // 23
           "  // cr(86) = 0.0f; a word in a comment\n"                                          // 24
           "  traceLine(\"cr(87) = 0\"); traceLine(R\"(cw(89) = 0)\");\n"                       // 25
           "  /* cw(88) = 0.0f;\n"                                                              // 26
           "     st.cmptab(38, 1) = 0.0f; */\n"                                                 // 27
           "  f(3); g(85, 12); cmprecCount(5);\n"                                               // 28
           "  const Real s = st.matprop.value(4) * cw.words(1, 20)[0];\n"                       // 29 bare
           "  st.headinp[1](5) = s;\n"                                                          // 30 bare
           "  st.calcwork(\n"                                                                   // 31 bare
           "      201) = 0.0f;\n"                                                               // 32
           "}\n");
  // A calculation that reads a record through views: functions, a lambda over a view, and a
  // reference of the same name in another function that is bound to no record.
  tree.add("tubesheets/planted_joint.cpp",
           "Real& r2(std::size_t w) { return engine().cmprec(50 + w); }\n"                      // 1 bare
           "Real word(std::size_t k) { return engine().prtrec(k); }\n"                          // 2
           "Real label(const EngineState& st, std::size_t k) { return st.jobctl(kLabels + k); }\n"  // 3
           "bool clad(EngineState& st, I64 c) { return st.cmptab(c, Cmptab::kClad) > 0.0f; }\n"  // 4
           "void g(EngineState& st) {\n"                                                        // 5
           "  const Real a = r2(35) + word(joint::kNamed) + label(st, 3);\n"                    // 6 bare
           "  auto pi = [](std::size_t k) { return word(joint::kPlateFirst + k - 1); };\n"      // 7
           "  const Real p = pi(2) + pi(joint::kPlateLast);\n"                                  // 8 bare
           "  if (clad(st, 9) || label(st, joint::kLabel)) return;\n"                           // 9 bare
           "  auto& ct = st.cmptab;\n"                                                          // 10
           "  ct(Component::kShell, Cmptab::kClad) = a + p;\n"                                  // 11
           "}\n"                                                                                // 12
           "void h() {\n"                                                                       // 13
           "  Words<50>& ct = scratch();\n"                                                     // 14
           "  ct(26 + 1) = 0.0f;\n"                                                             // 15
           "}\n");
  // The layout headers are where the numbers are written; other folders are not the engine's.
  tree.add("frame/layout/planted_block.hpp",
           "inline constexpr std::size_t kFirstWord = 85;  // the first word\n"
           "inline Real& firstWord(EngineState& st) { return st.cmprec(85); }\n");
  tree.add("tests/planted_test.cpp", "void t(EngineState& st) { st.cmprec(85) = 0.0f; }\n");
  tree.add("frame/planted_notes.txt", "st.cmprec(85) = 0.0f;\n");

  const std::vector<std::string> expected = {
      "frame/run/planted_driver.cpp:6: cr(85) = 1.0f;",
      "frame/run/planted_driver.cpp:9: st.jobctl(I64{11}) = 3.0f;",
      "frame/run/planted_driver.cpp:10: st.setblk(static_cast<std::size_t>(4)) = cw(n + 1);",
      "frame/run/planted_driver.cpp:11: st.prtrec(250 + 1) = 0.0f;",
      "frame/run/planted_driver.cpp:12: engine().inpval(3 + n) = 0.0f;",
      "frame/run/planted_driver.cpp:14: r1(3) = r1(block::kRecord1Area);",
      "frame/run/planted_driver.cpp:15: st.cmptab(38, Cmptab::kMaterial) = 1.0f;",
      "frame/run/planted_driver.cpp:16: st.cmptab(Component::kShell, 12) = 1.0f;",
      "frame/run/planted_driver.cpp:18: const Real t = st.cmptab.get(1, Cmptab::kThickness) + ct(130, Cmptab::kSide);",
      "frame/run/planted_driver.cpp:20: st.jobctl(Jobctl::kComponentNumber) = 5.0f;",
      "frame/run/planted_driver.cpp:22: DSKIO(kWrite, kFromCmprec, 512, 7, status);",
      "frame/run/planted_driver.cpp:29: const Real s = st.matprop.value(4) * cw.words(1, 20)[0];",
      "frame/run/planted_driver.cpp:30: st.headinp[1](5) = s;",
      "frame/run/planted_driver.cpp:31: st.calcwork(",
      "tubesheets/planted_joint.cpp:1: Real& r2(std::size_t w) { return engine().cmprec(50 + w); }",
      "tubesheets/planted_joint.cpp:6: const Real a = r2(35) + word(joint::kNamed) + label(st, 3);",
      "tubesheets/planted_joint.cpp:8: const Real p = pi(2) + pi(joint::kPlateLast);",
      "tubesheets/planted_joint.cpp:9: if (clad(st, 9) || label(st, joint::kLabel)) return;",
  };
  EXPECT_EQ(wordscan::scanTree(tree.root()), expected) << listed(wordscan::scanTree(tree.root()));
}

TEST(BareWordScan, EachFormIsFoundAlone) {
  // One line a form, so that no form hides behind another on its line.
  struct Case {
    const char* code;
    bool bare;
  };
  const Case cases[] = {
      {"cr(85) = 0.0f;", true},
      {"cr(kWord) = 0.0f;", false},
      {"cw.words(1, 20);", true},
      {"cw.words(kFirst, 20);", false},
      {"st.cmptab(38, Cmptab::kMaterial);", true},
      {"st.cmptab(Component::kTubes, 12);", true},
      {"st.cmptab.get(1, Cmptab::kMaterial);", true},
      {"st.cmptab(Component::kTubes, Cmptab::kMaterial);", false},
      {"st.cmptab(16 + side, Cmptab::kMaterial);", true},
      {"st.jobctl(Jobctl::kComponentNumber) = 2.0f;", true},
      {"st.jobctl(Jobctl::kComponentNumber) == 2.0f;", false},
      {"st.jobctl(Jobctl::kComponentNumber) = component;", false},
      {"DSKIO(kRead, kToCmprec, 512, 12, status);", true},
      {"DSKIO(kRead, kToCmprec, 512, slot, status);", false},
      {"st.matprop.value(5);", true},
      {"st.matprop.value(kYield);", false},
      {"st.headinp[n - 5](3);", true},
      {"st.headinp[n - 5](headinp::kModulus);", false},
      {"st.uhxelem(2) + st.conejn(3) + st.coneinp(4) + st.dc2blk(5) + st.dc3blk(6) + st.inpflg(7);", true},
      {"st.cmprec(std::size_t{0});", true},
      {"cmprec.size();", false},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("void f(EngineState& st, I64& status) {\n"
                                         "  Words<512>& cr = st.cmprec;\n"
                                         "  Words<600>& cw = st.calcwork;\n  ") +
                             c.code + "\n}\n";
    const auto found = wordscan::scanSource("f.cpp", text);
    EXPECT_EQ(found.size(), c.bare ? 1u : 0u) << c.code << "\n" << listed(found);
  }
}

TEST(BareWordScan, LiteralAndNamedWordArguments) {
  // A number (perhaps cast, braced, signed, or several joined by arithmetic) is literal.
  for (const char* a : {"85", " 85 ", "50 + 3", "I64{11}", "static_cast<std::size_t>(4)", "11.0f", "-1", "(12)",
                        "0x1F", "1'000", "2 * 3", "1.0e3f", "Real(3)", "std::size_t{200} + 35u"}) {
    EXPECT_TRUE(wordscan::isNumeric(a)) << a;
    EXPECT_TRUE(wordscan::isLiteralWord(a)) << a;
  }
  // A literal base with an offset picks a word by number too, though it is no number.
  for (const char* a : {"50 + w", "static_cast<I64>(10 + cs.side)", "3 + i", "16 + w.t", "-1 + k", "(200) - k"}) {
    EXPECT_FALSE(wordscan::isNumeric(a)) << a;
    EXPECT_TRUE(wordscan::isLiteralWord(a)) << a;
  }
  // A name, a named base with an offset, or a literal that is not the base is neither.
  for (const char* a : {"kRecord + 3", "k", "n + 1", "Inpval::kSide2Thickness", "", "std::size_t w", "I64 number",
                        "k5", "2 * k", "kFirst - 1 + w", "w.t", "word(3)", "3 +", "+", "5 5"}) {
    EXPECT_FALSE(wordscan::isNumeric(a)) << a;
    EXPECT_FALSE(wordscan::isLiteralWord(a)) << a;
  }
}

TEST(BareWordScan, CodeOnlyBlanksCommentsAndLiteralsAndKeepsLines) {
  const std::string text = "a(1); // b(2)\n/* c(3)\n d(4) */ e('x', \"f(5)\\\"\", R\"z(g(6))z\", 1'000);\n";
  const std::string code = wordscan::codeOnly(text);
  ASSERT_EQ(code.size(), text.size());
  EXPECT_EQ(code, std::string("a(1);        \n       \n         e(   ,         ,            , 1'000);\n"));
}

// The whole engine. Enabled once the records' words and the component numbers are named;
// run with --gtest_also_run_disabled_tests it prints how many are left.
TEST(BareWordScan, EngineCodeNamesEveryRecordWordAndComponent) {
  const std::vector<std::string> findings = wordscan::scanTree(test::sourceDir());
  std::cout << findings.size() << " bare record words or component numbers in the engine\n";
  EXPECT_TRUE(findings.empty()) << "name these words and components in frame/layout/:\n" << listed(findings);
}

}  // namespace
}  // namespace durno
