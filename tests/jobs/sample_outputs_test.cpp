// The sample jobs of examples/ against the outputs kept in tests/jobs/golden/<job>/: the
// report, the named results and every working file of the run, byte for byte. A change that
// means to change no result keeps these; one that changes a result updates them on purpose:
// DURNO_UPDATE_GOLDEN=1 writes the files of this build in their place. The report's run date
// and time (its opening heading) are the one thing that differs between two runs: they are
// compared masked.
//
// The golden files are regression guards written by the program, not checks of correctness: a
// wrong result kept in them passes here. The equations are checked against hand-worked and
// published values by the unit and whole-run tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "job_run.hpp"

namespace durno::test {
namespace {

namespace fs = std::filesystem;

// The report with its run date and time masked; other files as they are.
std::string comparable(const std::string& name, const std::string& bytes) {
  return fs::path(name).extension() == ".QVO" ? withoutRunTime(bytes) : bytes;
}

TEST(SampleOutputs, EveryOutputOfEverySampleJobIsKept) {
  const bool update = std::getenv("DURNO_UPDATE_GOLDEN") != nullptr;
  const auto jobs = sampleJobs();
  ASSERT_FALSE(jobs.empty());
  for (const fs::path& job : jobs) {
    SCOPED_TRACE(job.filename().string());
    TempDir dir;
    runJobText(dir, readFile(job.string()), "DURNO");
    const fs::path golden = fs::path(DURNO_SOURCE_DIR) / "tests/jobs/golden" / job.stem();
    std::vector<std::string> made;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      const std::string name = e.path().filename().string();
      if (name == "JOB.QVT" || name == "VUVIREVA.INI") continue;  // the input and the profile
      made.push_back(name);
    }
    std::sort(made.begin(), made.end());
    if (update) {
      fs::remove_all(golden);
      fs::create_directories(golden);
      for (const std::string& name : made) fs::copy_file(dir.path() / name, golden / name);
      continue;
    }
    std::vector<std::string> kept;
    for (const auto& e : fs::directory_iterator(golden)) kept.push_back(e.path().filename().string());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(made, kept) << "the run leaves the files it left before";
    for (const std::string& name : made) {
      if (!fs::exists(golden / name)) continue;
      EXPECT_TRUE(comparable(name, readFile(dir.file(name))) == comparable(name, readFile((golden / name).string())))
          << name << " differs";
    }
  }
}

}  // namespace
}  // namespace durno::test
