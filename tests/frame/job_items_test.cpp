// The catalogue of job items: the reference written from it, every item the engine reads held in
// it, and the domains of the input check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "frame/layout/job_items.hpp"
#include "frame/run/input_checks.hpp"
#include "report/message_catalogue.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;

TEST(JobItemCatalogue, ReferenceIsWrittenFromTheCatalogue) {
  const std::string path = test::sourceDir() + "docs/job-items.md";
  const std::string written = jobItemReference();
  if (std::getenv("DURNO_UPDATE_DOCS") != nullptr) {
    std::ofstream(path, std::ios::binary) << written;
  }
  EXPECT_TRUE(test::readFile(path) == written)
      << "docs/job-items.md differs from the catalogue: run this test with DURNO_UPDATE_DOCS=1";
}

// Every item name the engine's sources read (Inpval::kName outside the layout headers and the
// tests) has a row in the catalogue.
TEST(JobItemCatalogue, EveryItemTheEngineReadsIsCatalogued) {
  const std::string root = test::sourceDir();
  std::set<std::string> rows;
  const std::string table = test::readFile(root + "frame/layout/job_items.hpp");
  const std::regex row(R"(\{Inpval::(k\w+), ")");
  for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it)
    rows.insert((*it)[1]);
  ASSERT_GT(rows.size(), 100u);
  // The item numbers of the layout header (its record constants and item lists are not items).
  std::set<std::string> items;
  const std::string layout = test::readFile(root + "frame/layout/inpval.hpp");
  const std::regex named(R"(std::size_t (k\w+) = \d+;)");
  for (auto it = std::sregex_iterator(layout.begin(), layout.end(), named); it != std::sregex_iterator(); ++it)
    items.insert((*it)[1]);
  for (const char* record : {"kFirstItem", "kItemCount", "kFlaggedItemCount", "kWorkingFileItemCount", "kLastKeyedItem",
                             "kForeignApplicationValue"})
    items.erase(record);
  const std::regex use(R"(Inpval::(k\w+))");
  std::map<std::string, std::string> missing;  // name -> a file that reads it
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string p = entry.path().string();
    const std::string rel = p.substr(root.size());
    if (!entry.is_regular_file() || rel.rfind("tests/", 0) == 0 || rel.rfind("build", 0) == 0 ||
        rel.rfind("frame/layout/", 0) == 0 || rel.rfind(".git", 0) == 0 || rel.rfind("tools/", 0) == 0)
      continue;
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".hpp") continue;
    const std::string text = test::readFile(p);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), use); it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[1];
      if (items.count(name) && !rows.count(name)) missing.emplace(name, rel);
    }
  }
  for (const auto& [name, file] : missing) ADD_FAILURE() << "Inpval::" << name << " read in " << file << " has no catalogue row";
}

// The word-map text of the per-type setups of one input type: its map tables and the bodies of
// their setup routines (an item a routine reads beside its table counts as read).
std::string setupText(const std::string& source, const std::vector<int>& maps) {
  std::string out;
  for (const int m : maps) {
    const std::string table = "constexpr WordRule kSetcf" + std::to_string(m) + "[] = {";
    const std::size_t open = source.find(table);
    if (open != std::string::npos) out += source.substr(open, source.find("\n};", open) - open);
    const std::string routine = "void SETCF" + std::to_string(m) + "(Real f) {";
    const std::size_t body = source.find(routine);
    if (body != std::string::npos) out += source.substr(body, source.find("\n}\n", body) - body);
  }
  return out;
}

// An item catalogued for an input type whose only reader is a per-type word map must be in that
// type's map: a documented item the type's setup does not read would be ignored without a word
// (the flange thickness of input type 2 once was).
TEST(JobItemCatalogue, EveryCataloguedItemIsReadByItsTypesSetup) {
  const std::string root = test::sourceDir();
  std::map<std::string, std::size_t> number;
  const std::string layout = test::readFile(root + "frame/layout/inpval.hpp");
  const std::regex named(R"(std::size_t (k\w+) = (\d+);)");
  for (auto it = std::sregex_iterator(layout.begin(), layout.end(), named); it != std::sregex_iterator(); ++it)
    number[(*it)[1]] = std::stoul((*it)[2]);
  // The input types of each layout name's catalogue rows.
  std::map<std::string, std::set<int>> rowTypes;
  const std::string table = test::readFile(root + "frame/layout/job_items.hpp");
  const std::regex row(R"(\{Inpval::(k\w+), "\w+", Unit::\w+, ([^,]+),)");
  for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it) {
    const std::string mask = (*it)[2];
    for (int t = 1; t <= 12; ++t)
      if (mask.find("kEveryJob") != std::string::npos ||
          std::regex_search(mask, std::regex("kType" + std::to_string(t) + "\\b")))
        rowTypes[(*it)[1]].insert(t);
  }
  const std::string setups = test::readFile(root + "frame/run/setup_types.cpp");
  const std::regex use(R"(Inpval::(k\w+)\b)");
  auto namesIn = [&](const std::string& text) {
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), use); it != std::sregex_iterator(); ++it)
      if (number.count((*it)[1])) out.insert((*it)[1]);
    return out;
  };
  // The names read in the word maps and by no other file (the helpers ahead of the maps read for
  // them); an item number can carry several names, each of its own input types.
  const std::size_t firstMap = setups.find("constexpr WordRule kSetcf");
  ASSERT_NE(firstMap, std::string::npos);
  std::set<std::string> mapOnly = namesIn(setups.substr(firstMap));
  for (const std::string& n : namesIn(setups.substr(0, firstMap))) mapOnly.erase(n);
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string rel = entry.path().string().substr(root.size());
    if (!entry.is_regular_file() || rel.rfind("tests/", 0) == 0 || rel.rfind("build", 0) == 0 ||
        rel.rfind("frame/layout/", 0) == 0 || rel.rfind(".git", 0) == 0 || rel.rfind("tools/", 0) == 0 ||
        rel == "frame/run/setup_types.cpp")
      continue;
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".hpp") continue;
    for (const std::string& n : namesIn(test::readFile(entry.path().string()))) mapOnly.erase(n);
  }
  ASSERT_GT(mapOnly.size(), 50u);
  // Input type -> the word maps its setup runs (type 4 runs one of two by the floating-head variant).
  const std::map<int, std::vector<int>> maps{{1, {1}}, {2, {2}}, {3, {3}},  {4, {5, 9}},  {5, {12}},
                                             {6, {8}}, {7, {6}}, {8, {10}}, {9, {11}}, {10, {17}}, {12, {1}}};
  for (const auto& [type, tables] : maps) {
    const std::string text = setupText(setups, tables);
    ASSERT_FALSE(text.empty()) << type;
    std::set<std::size_t> read;  // the item numbers the type's maps read, by any of their names
    for (const std::string& n : namesIn(text)) read.insert(number[n]);
    for (const std::string& name : mapOnly)
      EXPECT_TRUE(!rowTypes[name].count(type) || read.count(number[name]))
          << "Inpval::" << name << " (item " << number[name] << ") is catalogued for input type " << type
          << " but its setup does not read it";
  }
}

// The constants of one item namespace of a layout header: name -> item number.
std::map<std::string, std::size_t> itemNamespace(const std::string& file, const std::string& ns) {
  std::map<std::string, std::size_t> out;
  const std::string text = test::readFile(test::sourceDir() + file);
  const std::size_t open = text.find("namespace " + ns + " {");
  if (open == std::string::npos) return out;
  const std::size_t close = text.find("}  // namespace " + ns, open);
  const std::string body = text.substr(open, close - open);
  const std::regex named(R"((k\w+) = (\d+);)");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), named); it != std::sregex_iterator(); ++it)
    out[(*it)[1]] = std::stoul((*it)[2]);
  return out;
}

// The items the joint design and the saddle routines read by the names of their own layouts:
// each number has a catalogue row.
TEST(JobItemCatalogue, ItemsReadThroughOtherLayoutsAreCatalogued) {
  const struct {
    const char* file;
    const char* ns;
    int inputType;
  } spaces[] = {
      {"frame/layout/bolted_joint_block.hpp", "durno::JointItems", 1},
      {"saddles/saddle_layout.hpp", "ZaltItems", 10},
      {"saddles/saddle_layout.hpp", "SaddleItems", 10},
  };
  for (const auto& space : spaces) {
    const auto items = itemNamespace(space.file, space.ns);
    EXPECT_FALSE(items.empty()) << space.ns;
    for (const auto& [name, number] : items)
      EXPECT_NE(catalogueItem(number, space.inputType), nullptr) << space.ns << "::" << name << " (item " << number << ")";
  }
}

// Every item a sample job gives is catalogued for the sample's input type.
TEST(JobItemCatalogue, SampleItemsBelongToTheirInputType) {
  for (const auto& entry : fs::directory_iterator(test::sourceDir() + "examples")) {
    if (entry.path().extension() != ".QVT") continue;
    std::istringstream job(test::readFile(entry.path().string()));
    std::map<std::size_t, std::string> items;
    for (std::string line; std::getline(job, line);) {
      if (line.rfind("'','", 0) != 0) continue;
      std::vector<std::string> f;
      std::istringstream in(line);
      for (std::string x; std::getline(in, x, ',');) f.push_back(x);
      if (f.size() >= 6) items[std::stoul(f[4])] = f[5];
    }
    const int type = items.count(Inpval::kInputType) ? std::stoi(items[Inpval::kInputType]) : 1;
    for (const auto& [number, value] : items) {
      if (number > 12999) continue;  // array keys
      EXPECT_NE(catalogueItem(number, type), nullptr)
          << entry.path().filename() << ": item " << number << " is not catalogued for input type " << type;
    }
  }
}

TEST(JobItemCatalogue, DomainsRefuseWhatCannotBeRight) {
  using JobItems::Domain;
  struct Case {
    Domain domain;
    Real value;
    Real units;
    const Message* message;  // nullptr: the value holds
    Real limit;
  };
  const Case cases[] = {
      {Domain::kPositive, 0.0f, 1, nullptr, 0},  // 0 is "not given"
      {Domain::kPositive, 1e-6f, 1, nullptr, 0},
      {Domain::kPositive, -1.5f, 1, &msg::kItemNotPositive, 0},
      {Domain::kCount, 3.0f, 1, nullptr, 0},
      {Domain::kCount, -3.0f, 1, &msg::kItemNotWholeNumber, 1},
      {Domain::kCount, 2.5f, 1, &msg::kItemNotWholeNumber, 1},
      {Domain::kMaterial, -5.0f, 1, &msg::kItemNotWholeNumber, 1},
      {Domain::kEfficiency, 1.0f, 1, nullptr, 0},
      {Domain::kEfficiency, 2.0f, 1, &msg::kEfficiencyAboveOne, 1},
      {Domain::kEfficiency, -0.5f, 1, &msg::kItemEfficiencyNotPositive, 0},
      // -459.67 F is absolute zero, and so is -273.15 C; -300 C is below it, -300 F is not.
      {Domain::kAboveAbsoluteZero, -300.0f, 1, nullptr, 0},
      {Domain::kAboveAbsoluteZero, -500.0f, 1, &msg::kBelowAbsoluteZero, -459.67f},
      {Domain::kAboveAbsoluteZero, -300.0f, 2, &msg::kBelowAbsoluteZero, -273.15f},
      {Domain::kContactAngle, 180.0f, 1, nullptr, 0},
      {Domain::kContactAngle, 300.0f, 1, &msg::kItemContactAngle, 180},
      {Domain::kContactAngle, -30.0f, 1, &msg::kItemContactAngle, 0},
      {Domain::kAngle, -400.0f, 1, &msg::kItemAngleRange, -360},
      {Domain::kLoad, -9.9e11f, 1, nullptr, 0},
      {Domain::kLoad, 1e30f, 1, &msg::kItemLoadRange, 1e12f},
      {Domain::kFinite, -7.0f, 1, nullptr, 0},
      {Domain::kFinite, std::numeric_limits<Real>::infinity(), 1, &msg::kItemNotFinite, 0},
  };
  for (const Case& c : cases) {
    const DomainBreak b = checkDomain(c.domain, c.value, c.units);
    EXPECT_EQ(b.holds, c.message == nullptr) << static_cast<int>(c.domain) << " " << c.value;
    if (c.message == nullptr) continue;
    EXPECT_EQ(b.message, c.message) << static_cast<int>(c.domain) << " " << c.value;
    EXPECT_FLOAT_EQ(b.limit, c.limit) << static_cast<int>(c.domain) << " " << c.value;
  }
}

}  // namespace
}  // namespace durno
