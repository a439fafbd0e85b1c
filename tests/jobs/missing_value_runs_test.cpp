// Whole runs in which a material value the job needs is missing and the engine asks for it
// through the host's single-answer input box: the answer is read by the free-field reader,
// a bad entry is shown back with its marker and asked again, and the value taken designs
// the shell.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "platform/input_boxes.hpp"
#include "platform/input_prompt.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using platform::standardInputPrompt;
using platform::standardMaterialFormBox;

// The prepared boxes belong to the process: every run of this file starts and ends with none.
struct PreparedBoxes {
  PreparedBoxes() { reset(); }
  ~PreparedBoxes() { reset(); }
  static void reset() {
    standardInputPrompt().reset();
    standardMaterialFormBox().reset();
  }
};

// The sample cylinder without its entered allowable stress, of the given material: the
// allowable stress of the shell must then come from the material.
std::string cylinderOf(const std::string& material) {
  return test::sampleJobWith(test::readFile(test::sourceDir() + "examples/CYL1.QVT"),
                             {{"',118,1109", "',118," + material}, {"'','AllowableStress','','1',192,17500\n", ""}});
}

struct MissingStressCase {
  const char* material;
  const char* asker;         // which material routine asks
  const char* firstLine;     // the first line of the first question
  const char* ambientPiece;  // in the last question: it asks at the ambient 70 F
  int message;               // the one message number the run raises
};

TEST(MissingValueRunTest, AllowableStressAnsweredAtThePromptDesignsTheShell) {
  const MissingStressCase cases[] = {
      // A user-entered material: the form defines it, each value is asked once. Every
      // component of it carries error 12.
      {"480", "K_PROPDM", "User material USER PLATE  at  300.0 F", "at  70.0 F", 12},
      // A number no material file holds (error 108): the allowable-stress question of seven rows.
      {"9999", "SALLOW", " 9999", "Design temperature 70 F", 108},
      // A number in the range of the material files that they do not hold: the property question.
      {"1999", "PROP", "Allowable stress is not available for the material", "1999 at 70F", 108},
  };
  for (const MissingStressCase& c : cases) {
    SCOPED_TRACE(c.asker);
    PreparedBoxes boxes;
    std::string error;
    ASSERT_TRUE(standardMaterialFormBox().loadScriptText("form 1 1 1.5 0.284 101 USER PLATE\n", error)) << error;
    // Not a number (shown back, asked again), not above 0 (asked again), the design-temperature
    // value, then the ambient value.
    for (const char* answer : {"abc", "-5", "15000", "16000"}) standardInputPrompt().answers.push_back({0, answer});

    test::TempDir dir;
    testing::internal::CaptureStdout();
    const test::JobRunResult r = test::runJobText(dir, cylinderOf(c.material));
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(r.aborted);

    // Three showings at 300 F and one at 70 F took every prepared answer; none was declined.
    const auto& shown = standardInputPrompt().shown;
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_TRUE(standardInputPrompt().answers.empty());
    ASSERT_FALSE(shown.front().empty());
    EXPECT_EQ(shown.front().front(), c.firstLine);
    EXPECT_EQ(shown[1], shown[0]);  // the same question again after the bad entry
    EXPECT_EQ(test::linesWith(shown.back(), c.ambientPiece), 1) << testing::PrintToString(shown.back());

    // The reader shows the rejected line with a marker under its first column, once.
    const std::string blanks77(77, ' ');
    EXPECT_NE(console.find(" abc" + blanks77 + "\n *" + std::string(79, ' ') + "\n Invalid entry - reenter.\n"),
              std::string::npos)
        << console;
    EXPECT_EQ(console.find("Invalid entry", console.find("Invalid entry") + 1), std::string::npos) << console;

    // UG-27 with the answered S = 15000 psi, E = 0.85, P = 150 psi, R = 18.125 in, c = 0.125 in:
    //   (c)(1) t = 150 x 18.125 / (15000 x 0.85 - 0.6 x 150) + 0.125 = 2718.75 / 12660 + 0.125 = 0.3398 in;
    //   (c)(2) t = 2718.75 / (2 x 15000 x 0.85 + 0.4 x 150) + 0.125 = 2718.75 / 25560 + 0.125 = 0.2314 in;
    //   used: 0.3398 rounded up to 1/16 in = 0.375 in.
    EXPECT_TRUE(test::reportHas(r, "Allowable stress S ......... 15000 psi"));
    EXPECT_TRUE(test::reportHas(r, "Required t ........ 0.3398 in      UG-27(c)(1)"));
    EXPECT_TRUE(test::reportHas(r, "Required t ........ 0.2314 in      UG-27(c)(2)"));
    EXPECT_TRUE(test::reportHas(r, "Thickness used t ........... 0.375 in"));

    // A material no file holds is named as missing on the shell's material line, never left blank.
    if (c.message == 108) {
      EXPECT_TRUE(test::reportHas(r, std::string("Material ") + c.material + " (in no material file)"));
    }

    // Only the material's own error; no question was declined (922).
    char lead[32];
    std::snprintf(lead, sizeof lead, "Message,Error;%4d;", c.message);
    EXPECT_FALSE(r.resultLines.empty());
    for (const std::string& line : r.resultLines) EXPECT_EQ(line.rfind(lead, 0), 0u) << line;
  }
}

TEST(MissingValueRunTest, RepeatCountAndSeparatorsOfTheAnswer) {
  // "2*15000" hands the same number out twice and the reader takes the first; a leading
  // blank and a trailing "=" or comma are separators. Each answer designs the shell alike.
  for (const char* answer : {"2*15000", "  15000,", "15000=16000"}) {
    SCOPED_TRACE(answer);
    PreparedBoxes boxes;
    standardInputPrompt().answers.push_back({0, answer});
    standardInputPrompt().answers.push_back({0, "16000"});
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, cylinderOf("9999"));
    EXPECT_EQ(standardInputPrompt().shown.size(), 2u);
    // t = 2718.75 / 12660 + 0.125 = 0.3398 in, as above.
    EXPECT_TRUE(test::reportHas(r, "Required t ........ 0.3398 in      UG-27(c)(1)"));
  }
}

}  // namespace
}  // namespace durno
