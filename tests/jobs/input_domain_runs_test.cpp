// Every catalogued item of every sample job, changed one at a time to a value outside its
// domain: the run raises the item's numbered error, designs no part and prints no page, and
// nothing that is not a finite number reaches the report or the named results.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/layout/job_items.hpp"
#include "frame/run/input_checks.hpp"
#include "job_run.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;
using JobItems::Domain;

// The sample with item `number` set to `value`: its line replaced, or added at the head of the
// scalar section.
std::string withItem(const std::string& job, std::size_t number, const std::string& value) {
  std::string out;
  std::istringstream in(job);
  const std::string key = "'," + std::to_string(number) + ",";
  bool done = false;
  bool present = false;
  {
    std::istringstream scan(job);
    for (std::string line; std::getline(scan, line);) present = present || (line.rfind("'','", 0) == 0 && line.find(key) != std::string::npos);
  }
  for (std::string line; std::getline(in, line);) {
    std::string body = line;
    if (!body.empty() && body.back() == '\r') body.pop_back();
    std::vector<std::string> f;
    std::istringstream fields(body);
    for (std::string x; std::getline(fields, x, ',');) f.push_back(x);
    if (!done && body.rfind("'','", 0) == 0 && f.size() >= 6 && f[4] == std::to_string(number)) {
      f[5] = value;
      std::string joined;
      for (std::size_t i = 0; i < f.size(); ++i) joined += (i ? "," : "") + f[i];
      out += joined + "\n";
      done = true;
      continue;
    }
    out += line + "\n";
    if (!done && !present && body.rfind("'[Input-Scalar]'", 0) == 0) {
      out += "'','Item','','1'," + std::to_string(number) + "," + value + "\n";
      done = true;
    }
  }
  return out;
}

// A value outside the domain, or "" for a domain that refuses no finite number.
std::string badValue(Domain d) {
  switch (d) {
    case Domain::kPositive: return "-1.5";
    case Domain::kCount:
    case Domain::kMaterial: return "-3";
    case Domain::kEfficiency: return "1.5";
    case Domain::kAboveAbsoluteZero: return "-1000";
    case Domain::kContactAngle: return "300";
    case Domain::kAngle: return "400";
    case Domain::kLoad: return "1e13";
    default: return "";
  }
}

int inputTypeOf(const std::string& job) {
  std::istringstream in(job);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("'','", 0) == 0 && line.find(",261,") != std::string::npos)
      return static_cast<int>(std::stod(line.substr(line.rfind(',') + 1)));
  }
  return 1;
}

// True when a named-results line is the error `number` for item `item`.
bool hasItemError(const test::JobRunResult& r, std::size_t item) {
  for (const std::string& line : r.resultLines) {
    if (line.rfind("Message,Error;", 0) != 0) continue;
    std::vector<std::string> f;
    std::istringstream in(line);
    for (std::string x; std::getline(in, x, ';');) f.push_back(x);
    if (f.size() >= 5 && std::stol(f[4]) == static_cast<long>(item)) return true;
  }
  return false;
}

bool printsNonFinite(const std::string& text) {
  for (const char* bad : {"nan", "NaN", "inf", "Inf", "INF"}) {
    for (std::size_t at = text.find(bad); at != std::string::npos; at = text.find(bad, at + 1)) {
      const bool wordStart = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
      const std::size_t end = at + std::strlen(bad);
      const bool wordEnd = end >= text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
      if (wordStart && wordEnd) return true;
    }
  }
  return false;
}

// A run that designed nothing prints no part page: its report holds no more lines than the
// same job's run with the input refused at its first item (the heading block and the notes).
class SampleItemDomains : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleItemDomains, EveryItemOutsideItsDomainIsRefused) {
  const std::string sample = test::readFile(test::sourceDir() + "examples/" + GetParam());
  const int type = inputTypeOf(sample);
  const JobItems::TypeMask bit = JobItems::typeBit(type);
  std::size_t refusedReportLines = 0;
  bool first = true;
  int checked = 0;
  for (const JobItems::JobItem& item : JobItems::kCatalogue) {
    if ((item.types & bit) == 0 || item.number == Inpval::kInputType) continue;
    if (catalogueItem(item.number, type) != &item) continue;  // another meaning of the number holds here
    const std::string bad = badValue(item.domain);
    if (bad.empty()) continue;
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, withItem(sample, item.number, bad));
    ++checked;
    EXPECT_TRUE(hasItemError(r, item.number)) << GetParam() << ": item " << item.number << " " << item.name << " = " << bad
                                              << "\n" << r.results << (r.consoleLines.empty() ? "" : r.consoleLines.front())
                                              << (r.aborted ? " (aborted)" : "");
    EXPECT_FALSE(printsNonFinite(r.report)) << GetParam() << ": item " << item.number;
    EXPECT_FALSE(printsNonFinite(r.results)) << GetParam() << ": item " << item.number;
    if (first) {
      refusedReportLines = r.reportText.size();
      first = false;
    }
    EXPECT_EQ(r.reportText.size(), refusedReportLines) << GetParam() << ": item " << item.number << " " << item.name
                                                       << " printed part pages";
  }
  EXPECT_GT(checked, 0);
}

std::vector<std::string> samples() {
  std::vector<std::string> out;
  for (const fs::path& job : test::sampleJobs()) out.push_back(job.filename().string());
  return out;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleItemDomains, ::testing::ValuesIn(samples()),
                         [](const ::testing::TestParamInfo<std::string>& p) {
                           return p.param.substr(0, p.param.find('.'));
                         });

// Items that are each right alone but not together.
TEST(InputRelationRuns, BrokenRelationsAreRefused) {
  struct Case {
    const char* sample;
    std::vector<std::pair<std::size_t, std::string>> items;
    std::size_t item;  // the item the error names
  };
  const Case cases[] = {
      // a bolt circle of 30 in inside the 36 in bore
      {"CYL1.QVT", {{Inpval::kBoltCircleDiameter, "30"}}, Inpval::kBoltCircleDiameter},
      // a bolt circle of 44 in outside a 42 in flange
      {"CYL1.QVT", {{Inpval::kBoltCircleDiameter, "44"}, {Inpval::kFlangeOutsideDiameter, "42"}}, Inpval::kBoltCircleDiameter},
      // a 20 in thick part of 36 in bore: thicker than its radius
      {"CYL1.QVT", {{Inpval::kThickness, "20"}}, Inpval::kThickness},
      // a corrosion allowance of 0.5 in on a part of 0.375 in
      {"CYL1.QVT", {{Inpval::kThickness, "0.375"}, {Inpval::kCorrosionAllowance, "0.5"}}, Inpval::kCorrosionAllowance},
      // a tube of 1.125 in in a 0.9375 in pitch
      {"TSUHX1.QVT", {{Inpval::kTubeOutsideDiameter, "1.125"}, {Inpval::kTubePitch, "0.9375"}}, Inpval::kTubeOutsideDiameter},
      // a shell 30 in thick
      {"TSFIX1.QVT", {{Inpval::kShellThickness, "30"}}, Inpval::kShellThickness},
      // a channel gasket of 36 in outside the 35 in bolt circle of the tubesheet
      {"TSUHX2.QVT", {{Inpval::kChannelGasketDiameter, "36"}}, Inpval::kChannelGasketDiameter},
      // a shell gasket of 35 in on the 35 in bolt circle
      {"TSUHX2.QVT", {{Inpval::kShellGasketDiameter, "35"}}, Inpval::kShellGasketDiameter},
      // cone cylinders thicker than their radii: 30 in at the 60 in bore, 18 in at the 36 in end
      {"CONE1.QVT", {{Inpval::kConeLargeEndCylinderThickness, "30"}}, Inpval::kConeLargeEndCylinderThickness},
      {"CONE1.QVT", {{Inpval::kConeSmallEndCylinderThickness, "18"}}, Inpval::kConeSmallEndCylinderThickness},
  };
  for (const Case& c : cases) {
    std::string job = test::readFile(test::sourceDir() + "examples/" + c.sample);
    for (const auto& [number, value] : c.items) job = withItem(job, number, value);
    test::TempDir dir;
    const test::JobRunResult r = test::runJobText(dir, job);
    EXPECT_TRUE(hasItemError(r, c.item)) << c.sample << " item " << c.item << "\n" << r.results;
  }
}

// A code outside its list keeps the meaning its readers give it, said with note 1411 (the value
// and the last code of the list); the part is still designed.
TEST(InputRelationRuns, CodeOutsideItsListIsANote) {
  std::string job = test::readFile(test::sourceDir() + "examples/SADDLE1.QVT");
  job = withItem(job, Inpval::kFrontHeadKind, "99");
  test::TempDir dir;
  const test::JobRunResult r = test::runJobText(dir, job);
  bool note = false;
  for (const std::string& l : r.resultLines) note = note || l == "Message,Note;1411; 5;99.000000;265;4.000000; 0,0";
  EXPECT_TRUE(note) << r.results;
  EXPECT_FALSE(hasItemError(r, Inpval::kFrontHeadKind));
}

}  // namespace
}  // namespace durno
