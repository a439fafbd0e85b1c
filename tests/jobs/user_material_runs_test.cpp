// Whole runs of the sample cylinder made of a user-entered material (480-499): the user
// defines the material in the material form and types its values when the design asks for
// them; the shell is designed with the typed allowable stress, and the scratch file FORT54
// keeps what was typed. Without a user to answer, the fall-back material's values serve.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "materials/user_materials.hpp"
#include "platform/input_boxes.hpp"
#include "platform/input_prompt.hpp"
#include "test_support.hpp"
#include "working_files.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

// The sample cylinder (36 in bore, 150 psi at 300 F, E = 0.85, c = 0.125 in) of material 480,
// with no entered allowable stress: the design asks the material for it.
std::string userMaterialCylinder() {
  return test::sampleJobWith(test::readFile(test::sourceDir() + "examples/CYL1.QVT"),
                             {{"',118,1109", "',118,480"}, {"'','AllowableStress','','1',192,17500\n", ""}});
}

// The user at the single-answer box: answers each question by the property it names, and
// keeps every question as it read it. A question it has no answer for is declined.
class UserAtTheBox : public platform::InputPrompt {
 public:
  struct Answer {
    std::string property, text;
  };
  explicit UserAtTheBox(std::vector<Answer> answers) : answers_(std::move(answers)) {}

  I64 prompt(std::span<const char> lines, I64 lineLength, I64 lineCount, std::span<char> answer) override {
    const std::vector<std::string> read = platform::readableLines(lines, lineLength, lineCount);
    questions.push_back(read);
    for (const Answer& a : answers_) {
      for (const std::string& line : read) {
        if (line.find(a.property) == std::string::npos) continue;
        std::fill(answer.begin(), answer.end(), ' ');
        std::copy_n(a.text.begin(), std::min(a.text.size(), answer.size()), answer.begin());
        return 0;
      }
    }
    return -1;
  }

  std::vector<std::vector<std::string>> questions;

 private:
  std::vector<Answer> answers_;
};

// The standard boxes again, empty, whatever a test left.
struct BoxesRestored {
  BoxesRestored() { reset(); }
  ~BoxesRestored() { reset(); }
  static void reset() {
    platform::setInputPrompt(nullptr);
    platform::setMaterialFormBox(nullptr);
    platform::standardInputPrompt().reset();
    platform::standardMaterialFormBox().reset();
  }
};

// FORT54 of the run (PREFIX54.TMP, wherever the run put its working files), record r.
UserMaterialRecord scratchRecord(const test::TempDir& dir, const std::string& prefix, std::size_t r) {
  UserMaterialRecord rec{};
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    if (entry.path().filename() != prefix + "54.TMP") continue;
    const std::string bytes = test::directRecord(entry.path().string(), r, sizeof rec);
    if (bytes.size() == sizeof rec) std::memcpy(&rec, bytes.data(), sizeof rec);
  }
  return rec;
}

std::string trimmed(const std::array<char, 24>& name) {
  std::string s(name.data(), name.size());
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

TEST(UserMaterialRunTest, TheShellIsDesignedWithTheValuesTheUserTyped) {
  BoxesRestored boxes;
  // SA-537 Cl 1 plate, which the material files do not hold: ASME II-D Table 1A gives
  // S = 20.0 ksi from -20 to 650 F (Su 70 ksi, Sy 50 ksi, thickness to 2-1/2 in).
  // Form: kind 5 (plate, product class 51), group 1, price 0.75, density 0.283 lb/in3 and
  // chart 102 (CS-2).
  std::string error;
  ASSERT_TRUE(platform::standardMaterialFormBox().loadScriptText("form 5 1 0.75 0.283 102 SA-537 Cl 1 plate\n", error))
      << error;
  UserAtTheBox user({UserAtTheBox::Answer{"Allowable stress", "20000"}});
  platform::setInputPrompt(&user);

  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, userMaterialCylinder());
  platform::setInputPrompt(nullptr);
  ASSERT_FALSE(r.aborted);

  // The form was shown once, for material 480; the allowable stress was asked at the design
  // temperature and at the ambient temperature, once each.
  const auto& forms = platform::standardMaterialFormBox().shownForms;
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(forms[0].material, 480);
  EXPECT_EQ(user.questions, (std::vector<std::vector<std::string>>{
                                {"User material SA-537 Cl 1 plate  at  300.0 F", "Enter the Allowable stress psi"},
                                {"User material SA-537 Cl 1 plate  at  70.0 F", "Enter the Allowable stress psi"}}));

  // UG-27(c)(1) with the typed S = 20000 psi: R = 18.125 in;
  //   t = 150 x 18.125 / (20000 x 0.85 - 0.6 x 150) + 0.125 = 2718.75 / 16910 + 0.125 = 0.2858 in.
  // UG-27(c)(2): 2718.75 / (2 x 17000 + 0.4 x 150) + 0.125 = 2718.75 / 34060 + 0.125 = 0.2048 in.
  // UG-45(b)(1), E = 1 and no allowance: 2718.75 / (20000 - 90) = 0.1366 in.
  EXPECT_TRUE(test::reportHas(r, "Allowable stress S ......... 20000 psi"));
  EXPECT_TRUE(test::reportHas(r, "Required t ........ 0.2858 in      UG-27(c)(1)"));
  EXPECT_TRUE(test::reportHas(r, "Required t ........ 0.2048 in      UG-27(c)(2)"));
  EXPECT_TRUE(test::reportHas(r, "Req. t with it, net 0.1366 in"));
  EXPECT_TRUE(test::reportHas(r, "Material  SA-537 Cl 1 plate"));
  // The lap-joint stub end is of the shell's material: its name, and a shear allowable of
  // 0.8 x 20000 = 16000 psi.
  EXPECT_TRUE(test::reportHas(r, "Material SA-537 Cl 1 plate"));
  EXPECT_TRUE(test::reportHas(r, "Shear stress ............. 5261 psi       Allowable ........ 16000 psi"));

  // Each component of the user material says so (message 12); nothing was declined.
  EXPECT_GE(test::linesWith(r.resultLines, "Message,Error;  12; 2;"), 1) << r.results;
  EXPECT_EQ(test::linesWith(r.resultLines, ";1567;"), 0) << r.results;
  EXPECT_EQ(test::linesWith(r.resultLines, "; 922;"), 0) << r.results;

  // FORT54 record 1 keeps the form and the typed stresses at 300 F (slot 1) and 70 F (slot 2).
  const UserMaterialRecord rec = scratchRecord(dir, "RUN", 1);
  EXPECT_EQ(trimmed(rec.name), "SA-537 Cl 1 plate");
  EXPECT_EQ(rec.w(80), 480.0f);
  EXPECT_EQ(rec.w(66), 51.0f);
  EXPECT_EQ(rec.w(1), 300.0f);
  EXPECT_EQ(rec.w(11), 20000.0f);
  EXPECT_EQ(rec.w(2), 70.0f);
  EXPECT_EQ(rec.w(12), 20000.0f);
}

TEST(UserMaterialRunTest, WithoutAUserTheFallBackMaterialAnswers) {
  BoxesRestored boxes;
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, userMaterialCylinder());
  ASSERT_FALSE(r.aborted);
  // No box to ask in: message 1567 for material 480 at 300 F, once, and the stress of the
  // fall-back material 1107 (SA-516 65, ASME II-D Table 1A: 18.6 ksi at 300 F):
  //   t = 2718.75 / (18600 x 0.85 - 90) + 0.125 = 2718.75 / 15720 + 0.125 = 0.2979 in.
  EXPECT_EQ(test::linesWith(r.resultLines, "Message,Error;1567; 2;480.000000; 0;300.000000; 0,0"), 1) << r.results;
  EXPECT_TRUE(test::reportHas(r, "Allowable stress S ......... 18600 psi"));
  EXPECT_TRUE(test::reportHas(r, "Required t ........ 0.2979 in      UG-27(c)(1)"));
  // The form gave no name: the material is named by its number, never left blank.
  EXPECT_TRUE(test::reportHas(r, "Material  User material 480"));
}

}  // namespace
}  // namespace durno
