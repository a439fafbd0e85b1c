// The engine's layers: every include of an engine source goes to its own layer or to one
// below it, as the build's layer file says; an include that goes up a layer is reported
// with its file, line and header, and fails layercheck (and with it the build).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "layer_check.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

namespace fs = std::filesystem;
using layers::LayerMap;

LayerMap buildLayers() {
  LayerMap map;
  std::string error;
  EXPECT_TRUE(map.read(DURNO_LAYERS_FILE, error)) << error;
  return map;
}

LayerMap parsed(const std::string& text) {
  LayerMap map;
  std::string error;
  EXPECT_TRUE(map.parse(text, error)) << error;
  return map;
}

std::string allMessages(const std::vector<layers::Finding>& findings) {
  std::string s;
  for (const auto& f : findings) s += f.message() + "\n";
  return s;
}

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

TEST(EngineLayers, NoIncludeOfTheEngineGoesUpALayer) {
  const LayerMap map = buildLayers();
  const auto findings = layers::checkIncludes(DURNO_SOURCE_DIR, map);
  EXPECT_TRUE(findings.empty()) << allMessages(findings);
  // The scan did read the engine: the frame, the drivers and a subsystem have includes.
  std::set<std::string> seen;
  for (const auto& inc : layers::engineIncludes(DURNO_SOURCE_DIR, map)) seen.insert(inc.fileLayer);
  for (const char* layer : {"platform", "frame", "frame/run", "report", "shells", "uhx", "host"})
    EXPECT_TRUE(seen.count(layer)) << layer;
}

TEST(EngineLayers, FrameKernelAndPlatformIncludeNothingAboveThem) {
  // The kernel (frame/ outside frame/run/) stands on the platform stand-ins only; these stand
  // on the base types of frame/records.hpp only.
  const LayerMap map = buildLayers();
  const std::set<std::string> kernelMay{"frame", "frame/records.hpp", "platform"};
  const std::set<std::string> platformMay{"platform", "frame/records.hpp"};
  int kernelIncludes = 0;
  for (const auto& inc : layers::engineIncludes(DURNO_SOURCE_DIR, map)) {
    if (inc.targetLayer.empty()) continue;
    if (inc.fileLayer == "frame") {
      ++kernelIncludes;
      EXPECT_TRUE(kernelMay.count(inc.targetLayer)) << inc.file << ":" << inc.line << " " << inc.header;
    }
    if (inc.fileLayer == "platform") {
      EXPECT_TRUE(platformMay.count(inc.targetLayer)) << inc.file << ":" << inc.line << " " << inc.header;
    }
  }
  EXPECT_GT(kernelIncludes, 50);
  // frame/layout/ is part of the kernel; frame/run/ is not.
  EXPECT_EQ(map.layerOf("frame/layout/jobctl.hpp"), "frame");
  EXPECT_EQ(map.layerOf("frame/run/engmain.cpp"), "frame/run");
  EXPECT_EQ(map.layerOf("frame/records.hpp"), "frame/records.hpp");
  EXPECT_EQ(map.layerOf("framework/x.hpp"), "");
}

TEST(EngineLayers, LayersAreOrderedLowestFirst) {
  const LayerMap map = buildLayers();
  // Each pair: the first may use the second, never the other way round.
  const std::vector<std::pair<std::string, std::string>> below = {
      {"platform", "frame/records.hpp"}, {"frame", "platform"},     {"report", "frame"},
      {"materials", "report"},           {"shells", "materials"},   {"extpressure", "shells"},
      {"floatinghead", "flanges"},       {"tubesheets", "expjoints"}, {"uhx", "tubesheets"},
      {"uhxreport", "uhx"},              {"nozzles", "extpressure"}, {"frame/run", "kettle"},
      {"frame/run", "uhxreport"},        {"host", "frame/run"}};
  for (const auto& [upper, lower] : below) {
    EXPECT_TRUE(map.allowed(upper).count(lower)) << upper << " may use " << lower;
    EXPECT_FALSE(map.allowed(lower).count(upper)) << lower << " may not use " << upper;
  }
  // Subsystems beside each other do not use each other.
  EXPECT_FALSE(map.allowed("saddles").count("localloads"));
  EXPECT_FALSE(map.allowed("flanges").count("extpressure"));
}

TEST(EngineLayers, NoLayerLibraryNeedsASymbolOfALayerAboveIt) {
  // A routine declared below and defined above shows in no include; it shows here.
  const LayerMap map = buildLayers();
  std::map<std::string, layers::ArchiveSymbols> archives;
  std::istringstream list(test::readFile(DURNO_LAYER_ARCHIVES));
  for (std::string line; std::getline(list, line);) {
    const std::size_t colon = line.find(": ");
    ASSERT_NE(colon, std::string::npos) << line;
    std::string error;
    ASSERT_TRUE(layers::readArchiveSymbols(line.substr(colon + 2), archives[line.substr(0, colon)], error)) << error;
  }
  ASSERT_EQ(archives.size(), map.uses().size() - 2);  // every layer but frame/records.hpp and host
  EXPECT_TRUE(archives["frame"].defined.count("_ZN5durno9traceLineESt17basic_string_viewIcSt11char_traitsIcEE"));
  EXPECT_TRUE(archives["report"].needed.count("_ZN5durno9traceLineESt17basic_string_viewIcSt11char_traitsIcEE"));
  std::string all;
  for (const std::string& s : layers::upwardSymbols(archives, map)) all += s + "\n";
  EXPECT_EQ(all, "");
}

TEST(LayerCheck, ReportsASymbolThatOnlyALayerAboveDefines) {
  const LayerMap map = parsed("low:\nmid: low\ntop: mid\n");
  std::map<std::string, layers::ArchiveSymbols> archives;
  archives["low"].defined = {"_Z3lowv"};
  archives["low"].needed = {{"_Z3topv", "a.cpp.o"}, {"_Z3lowv", "b.cpp.o"}, {"memcpy", "a.cpp.o"}};
  archives["mid"].defined = {"_Z3midv"};
  archives["mid"].needed = {{"_Z3lowv", "m.cpp.o"}};
  archives["top"].defined = {"_Z3topv"};
  archives["top"].needed = {{"_Z3midv", "t.cpp.o"}, {"_Z3lowv", "t.cpp.o"}};
  const std::vector<std::string> found = layers::upwardSymbols(archives, map);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], "low needs top() (a.cpp.o), defined in top");
}

TEST(LayerCheck, ReportsAnUpwardIncludeWithFileLineAndHeader) {
  PlantedTree tree;
  tree.add("low/a.hpp", "#pragma once\n");
  tree.add("mid/b.hpp", "#pragma once\n#include \"low/a.hpp\"\n");
  tree.add("top/c.cpp", "#include \"mid/b.hpp\"\n#include \"low/a.hpp\"\n");
  // The planted faults: the lowest layer reaching the top one, once directly and once
  // through a relative path; and a commented-out include that must not count.
  tree.add("low/a.cpp",
           "#include \"low/a.hpp\"\n"
           "// #include \"top/c.hpp\"\n"
           "/* #include \"top/c.hpp\"\n"
           "   still a comment */\n"
           "  #  include \"top/c.hpp\"  // up\n"
           "#include \"../mid/b.hpp\"\n"
           "#include <vector>\n");
  const LayerMap map = parsed("low:\nmid: low\ntop: mid\n");
  const auto findings = layers::checkIncludes(tree.root(), map);
  ASSERT_EQ(findings.size(), 2u) << allMessages(findings);
  EXPECT_EQ(findings[0].message(), "low/a.cpp:5: includes \"top/c.hpp\": layer top is not below layer low");
  EXPECT_EQ(findings[1].message(), "low/a.cpp:6: includes \"../mid/b.hpp\": layer mid is not below layer low");
  // top reaches low through mid: allowed.
  EXPECT_TRUE(map.allowed("top").count("low"));
}

TEST(LayerCheck, AFolderOfTheTreeOutsideTheLayersIsNoEngineHeader) {
  PlantedTree tree;
  tree.add("tests/support/fixture.hpp", "#pragma once\n");
  tree.add("low/a.cpp", "#include \"tests/support/fixture.hpp\"\n#include \"gtest/gtest.h\"\n");
  const auto findings = layers::checkIncludes(tree.root(), parsed("low:\n"));
  ASSERT_EQ(findings.size(), 1u) << allMessages(findings);
  EXPECT_EQ(findings[0].message(),
            "low/a.cpp:1: includes \"tests/support/fixture.hpp\": the folder tests/ is no engine layer");
}

TEST(LayerCheck, ThePlantedKernelIncludeOfASubsystemFailsWithTheBuildsLayers) {
  // The build's own layer file against a tree where the frame kernel includes a subsystem,
  // and the drivers include the shells (allowed).
  PlantedTree tree;
  tree.add("shells/shell_design.hpp", "#pragma once\n");
  tree.add("frame/run/drivers.cpp", "#include \"shells/shell_design.hpp\"\n");
  tree.add("frame/bridge.cpp", "#include \"frame/records.hpp\"\n\n#include \"shells/shell_design.hpp\"\n");
  tree.add("platform/profile.cpp", "#include \"frame/records.hpp\"\n#include \"frame/trace.hpp\"\n");
  const auto findings = layers::checkIncludes(tree.root(), buildLayers());
  ASSERT_EQ(findings.size(), 2u) << allMessages(findings);
  EXPECT_EQ(findings[0].message(),
            "frame/bridge.cpp:3: includes \"shells/shell_design.hpp\": layer shells is not below layer frame");
  EXPECT_EQ(findings[1].message(),
            "platform/profile.cpp:2: includes \"frame/trace.hpp\": layer frame is not below layer platform");

  // layercheck, as the build runs it, fails on it and names the include.
  const std::string out = (tree.root() / "out.txt").string();
  const std::string stamp = (tree.root() / "stamp").string();
  const std::string command = std::string("\"") + DURNO_LAYERCHECK + "\" \"" + tree.root().string() + "\" \"" +
                              DURNO_LAYERS_FILE + "\" \"" + stamp + "\" 2>\"" + out + "\"";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_FALSE(fs::exists(stamp));
  const std::string printed = test::readFile(out);
  EXPECT_NE(printed.find("frame/bridge.cpp:3: includes \"shells/shell_design.hpp\""), std::string::npos) << printed;
}

TEST(LayerCheck, TheBuildCheckPassesTheEngineAndWritesItsStamp) {
  test::TempDir dir;
  const std::string stamp = dir.file("stamp");
  const std::string command = std::string("\"") + DURNO_LAYERCHECK + "\" \"" + DURNO_SOURCE_DIR + "\" \"" +
                              DURNO_LAYERS_FILE + "\" \"" + stamp + "\"";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(fs::exists(stamp));
}

TEST(LayerCheck, RefusesAMalformedLayerFile) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"low\n", "layer file line 1: expected \"folder: uses...\""},
      {"low:\nlow: \n", "layer file line 2: layer low named twice"},
      {"low: nowhere\n", "layer low uses nowhere, which is no layer"},
      {"a: b\nb: c\nc: a\n", "the layers' uses form a cycle through a"},
  };
  for (const Case& c : cases) {
    LayerMap map;
    std::string error;
    EXPECT_FALSE(map.parse(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
}  // namespace durno
