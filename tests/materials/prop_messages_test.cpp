// The messages of the material property service as the host reads them: lines of the
// named-results file with the component current at the call, from the built material
// files, and from whole runs of a job whose material no file holds (a run without a user:
// the input box cancels, message 922, material 1107's value).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frame/durno.h"
#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "materials/prop.hpp"
#include "platform/input_prompt.hpp"
#include "report/messages.hpp"
#include "report/results_file.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

std::vector<std::string> resultLines(const std::string& path) {
  return test::crLfLines(test::readFile(path), "the named-results file");
}

TEST(PropMessagesTest, NamedResultLinesWithTheCurrentComponent) {
  test::QuietHost quiet;
  test::TempDir dir;
  test::ScopedTmpDir tmp(dir.path().string());
  platform::standardInputPrompt().reset();
  ScopedEngineState scoped;
  EngineState& st = scoped.state();
  test::setRunFolders(st, test::progDir(), dir.str());
  st.jobctl(Jobctl::kUnitSystem) = 1.0f;
  st.jobctl(Jobctl::kDesignCode) = 1.0f;
  st.jobctl(Jobctl::kLengthFactor) = 1.0f;
  st.jobctl(Jobctl::kCurrencyCode) = 1.0f;
  OpenResultsFile(dir.file("RESULTS.TXT").c_str());

  Real t = 300.0f;
  st.jobctl(Jobctl::kComponentNumber) = 1.0f;
  PROP(PropertyCode::kAllowableStress, 1999.0f, t, 0.0f, 0.0f);  // in no material file
  // Declined: material 1107 (SA-516 Gr 65 data) at 300 F, 18.6 ksi.
  EXPECT_FLOAT_EQ(st.matprop.value(1), 18600.0f);

  st.jobctl(Jobctl::kComponentNumber) = 3.0f;
  t = 1100.0f;
  PROP(PropertyCode::kAllowableStress, 1109.0f, t, 0.0f, 0.0f);  // above its table, which ends at 1000 F
  EXPECT_EQ(st.matprop.value(1), 0.0f);

  st.jobctl(Jobctl::kComponentNumber) = 4.0f;
  t = 300.0f;
  PROP(PropertyCode::kSizeReplacement, 1161.0f, t, 0.0f, 8.0f);  // B7 bolting over 4 to 7 in, no larger class

  st.jobctl(Jobctl::kComponentNumber) = 117.0f;
  t = 250.0f;
  setEnteredYieldReader([](I64) { return 27000.0f; });
  PROP(PropertyCode::kYieldStrength, 1999.0f, t, 0.0f, 0.0f);
  setEnteredYieldReader(nullptr);
  EXPECT_EQ(st.matprop.value(1), 27000.0f);

  CloseResultsFile();
  // Material 1999 is named once (not again for component 117), and with no input box in
  // the run its missing value raises no 922: no one was asked.
  const std::vector<std::string> expected = {
      "Message,Error; 108; 1;1999.000000; 0;0.000000; 0,0",
      "Message,Error; 757; 3;1100.000000; 0;1000.000000; 0,0",
      "Message,Warning; 778; 4;7.000000; 0;0.000000; 0,0",
      "Message,Note; 923;117;250.000000; 0;0.000000; 0,0",
  };
  EXPECT_EQ(resultLines(dir.file("RESULTS.TXT")), expected);
  platform::standardInputPrompt().reset();
}

class JobRun {
 public:
  JobRun() : tmpdir(dir.path().string()) { platform::standardInputPrompt().reset(); }
  ~JobRun() { platform::standardInputPrompt().reset(); }

  std::vector<std::string> run(const std::string& material) {
    std::string job = test::readFile(test::sourceDir() + "examples/CYL1.QVT");
    const std::string item = "'','Material','','1',118,1109";
    const std::size_t at = job.find(item);
    EXPECT_NE(at, std::string::npos);
    job.replace(at, item.size(), "'','Material','','1',118," + material);
    // Without an entered allowable stress, so the design asks the material for it.
    const std::string stress = "'','AllowableStress','','1',192,17500\n";
    const std::size_t s = job.find(stress);
    EXPECT_NE(s, std::string::npos);
    if (s != std::string::npos) job.erase(s, stress.size());
    test::writeFile(dir.file("JOB.QVT"), job);
    std::remove(dir.file("JOB.results").c_str());
    DURNO(nullptr, test::progDir().c_str(), dir.file("JOB.QVT").c_str(), "", "RUN", dir.file("JOB.results").c_str());
    return resultLines(dir.file("JOB.results"));
  }

  test::QuietHost quiet;
  test::TempDir dir;
  test::ScopedTmpDir tmpdir;
};

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(PropMessagesTest, RunWithAMaterialNoFileHoldsTakesTheFallBack) {
  JobRun r;
  const std::vector<std::string> lines = r.run("1999");
  EXPECT_FALSE(r.quiet.host.abortRequested);
  // One error names the material (first met at the job level, outside a component); the run
  // has no input box, so no one declined a question: no 922, and no 1567 besides the 108.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("Message,Error; 108;", 0) == 0; }),
            1);
  EXPECT_TRUE(contains(lines, "Message,Error; 108;-1;1999.000000; 0;0.000000; 0,0"));
  for (const std::string& l : lines) {
    EXPECT_NE(l.rfind("Message,Error; 922;", 0), 0u) << l;
    EXPECT_NE(l.rfind("Message,Error;1567;", 0), 0u) << l;
  }
  // One question went to the box that no one answers; after it no further question came.
  EXPECT_EQ(platform::standardInputPrompt().shown.size(), 1u);

  // The sample's own material raises neither.
  JobRun sample;
  const std::vector<std::string> clean = sample.run("1109");
  for (const std::string& l : clean) {
    EXPECT_NE(l.rfind("Message,Error; 108;", 0), 0u) << l;
    EXPECT_NE(l.rfind("Message,Error; 922;", 0), 0u) << l;
  }
}

TEST(PropMessagesTest, RunAnsweredFromAScriptTakesTheAnswers) {
  JobRun r;
  test::writeFile(r.dir.file("answers.txt"), "0 17500\n0 20000\n");
  ASSERT_TRUE(platform::standardInputPrompt().loadScript(r.dir.file("answers.txt")));
  const std::vector<std::string> lines = r.run("1999");
  EXPECT_TRUE(contains(lines, "Message,Error; 108;-1;1999.000000; 0;0.000000; 0,0"));
  for (const std::string& l : lines) EXPECT_NE(l.rfind("Message,Error; 922;", 0), 0u) << l;
  // One question at the design temperature and one at the ambient temperature; each answer
  // serves every later call for the material at its temperature.
  const auto& shown = platform::standardInputPrompt().shown;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0][1], "1999 at 300F");
  EXPECT_EQ(shown[1][1], "1999 at 70F");
  EXPECT_EQ(shown[0][3], "Front cylinder");
}

}  // namespace
}  // namespace durno
