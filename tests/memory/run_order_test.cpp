// Every run starts from a fresh state: in one process, each sample job prints the same report
// and named results whichever job ran before it (the kept values, the report file held open
// through the report pass, the block files and folder listings read once a run are all the
// run's own).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;


TEST(RunOrderTest, EverySamplePrintsTheSameAfterAnyOther) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(fs::path(test::sourceDir()) / "examples"))
    if (e.path().extension() == ".QVT") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  ASSERT_GT(names.size(), 2u);

  // Each sample once in name order, then again in reverse order (so with another job before
  // it), in the one folder.
  test::TempDir dir;
  std::map<std::string, std::string> first;
  const auto outputs = [&](const std::string& name) {
    const test::JobRunResult r =
        test::runJobText(dir, test::readFile(test::sourceDir() + "examples/" + name + ".QVT"));
    return test::withoutRunTime(r.report) + "\n--- named results ---\n" + test::withoutRunTime(r.results);
  };
  for (const std::string& n : names) {
    first[n] = outputs(n);
    EXPECT_GT(first[n].size(), 1000u) << n << " printed no report";
  }
  for (auto it = names.rbegin(); it != names.rend(); ++it) EXPECT_EQ(outputs(*it), first[*it]) << *it;
}

}  // namespace
}  // namespace durno
