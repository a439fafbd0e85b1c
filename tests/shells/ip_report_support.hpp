// A fresh US customary job for the internal-pressure report, with folders of its own for the
// report file: the blocks handed to the block writer are captured with their fields and the
// page breaks before them, the material fake answers descriptions, and the K_KVOS vocabulary
// holds short marker texts at the entries the report names.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/vocabulary.hpp"
#include "material_fake.hpp"
#include "report/report_blocks.hpp"
#include "report/report_file.hpp"
#include "shells/ip_report.hpp"
#include "report_fixture.hpp"

namespace durno::test {

// Materials of the tests.
inline constexpr Real kBaseMaterial = 1109.0f;
inline constexpr Real kCladMaterial = 1301.0f;

class IpReportJob {
 public:
  IpReportJob() : st(folders.state()) {
    st.jobctl(Jobctl::kRunPhase) = 2.0f;  // both passes of a run
    st.jobctl(Jobctl::kDesignCode) = 1.0f;
    materials[kBaseMaterial].description = "SA-516 70 plate";
    materials[kCladMaterial].description = "SA-240 304L cladding";
    // Marker texts of the vocabulary entries.
    for (int k : {32, 41, 54, 75, 118, 119, 120, 140, 92, 93}) kvosLine(k, "LINE" + std::to_string(k));
    kvosItem24(11, "DESIG 1");
    kvosItem24(12, "DESIG 2");
    kvosItem24(19, "N/A");
    kvosItem24(20, "NONE");
    kvosItem24(21, "SPOT");
    kvosItem24(22, "FULL");
    kvosItem4(13, "ADD");
    kvosItem4(14, "CRD");
  }
  IpReportJob(const IpReportJob&) = delete;
  IpReportJob& operator=(const IpReportJob&) = delete;

  void kvosLine(int k, const std::string& text) { put(80 * (k - 1) + 1, 80, text); }
  void kvosItem24(int k, const std::string& text) { put(17200 + 24 * (k - 1) + 1, 24, text); }
  void kvosItem4(int k, const std::string& text) { put(19120 + 4 * (k - 1) + 1, 4, text); }

  // The report of the part in PRTREC, as every driver calls it.
  void report(I64 component = 0, I64 part = 2, I64 count = 2, const std::string& title = "TEST PART") {
    Text<24> t(title);
    K_IPREP("DO ", component, part, count, t.view());
  }

  // Page-break lines in the report file.
  int pageBreaks() const {
    if (!std::filesystem::exists(folders.qvoPath())) return 0;
    int n = 0;
    for (const std::string& line : folders.qvoLines()) n += line == kPageBreakLine ? 1 : 0;
    return n;
  }

  const CapturedBlock& only() const {
    EXPECT_EQ(blocks.size(), 1u);
    static const CapturedBlock none;
    return blocks.empty() ? none : blocks.front();
  }
  std::vector<std::string> ids() const { return capture.ids(); }

  // The material lookups: code and material.
  struct PropCall {
    I64 code;
    Real material;
    bool operator==(const PropCall&) const = default;
  };
  std::vector<PropCall> propCalls() const {
    std::vector<PropCall> out;
    for (const test::PropCall& c : materials.calls) out.push_back({c.code, c.material});
    return out;
  }

  ReportFixture folders;
  EngineState& st;
  MaterialFake materials;
  BlockCapture capture{[this](CapturedBlock& b) { b.pageBreaksBefore = pageBreaks(); }};
  std::vector<CapturedBlock>& blocks = capture.blocks;

 private:
  void put(int position, int length, const std::string& text) {
    auto& area = vocabularyAreas().kvos;
    for (int i = 0; i < length; ++i) {
      area.at(static_cast<std::size_t>(position + i)) = i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' ';
    }
  }
};

inline std::string pad(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

}  // namespace durno::test
