// The nozzle report on print records built here: a report fixture with the material fake, the
// example nozzles E1 (no pad) and E2 (a 1/2 in x 16 in pad in a 5/8 in shell) calculated by
// K_REINF and loaded into PRTREC as the configuration-8 driver loads it, and the blocks of one
// report call with a mark for each page heading.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/components.hpp"
#include "material_fake.hpp"
#include "nozzlereport/nozzle_report.hpp"
#include "nozzles/reinforcement.hpp"
#include "nozzles/reinforcement_steps.hpp"
#include "platform/formatted_report.hpp"
#include "platform/host_services.hpp"
#include "report/composer.hpp"
#include "report_fixture.hpp"
#include "shells/component_record.hpp"

namespace durno::test {

class NozzleReport : public ::testing::Test {
 protected:
  NozzleReport() {
    platform::setHostServices(&host);
    EngineState& st = fx.state();
    st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kNone);
    st.jobctl(Jobctl::kLengthFactor) = 1;
    st.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;
    st.jobctl(Jobctl::kDimensionIncrement) = 0.125f;
    st.jobctl(Jobctl::kRunPhase) = 2;
    st.jobctl(Jobctl::kFactorUnitSystem) = 1;
    RLUNIT(1);
    materials[1109].designStress = 20000;
    materials[1109].description = "SA-516 Gr 70 plate, carbon steel";
    materials[1110].designStress = 17100;
    materials[1110].description = "SA-106 Gr B seamless pipe, carbon steel";
  }
  ~NozzleReport() override { platform::setHostServices(nullptr); }

  // Example E1: shell ID 48 in (corroded 48.25 in), t_s = 0.8125 in, c = cn = 0.125 in, S =
  // 20,000 psi; nozzle NPS 8 Sch 80 (OD 8.625 in, tw = 0.5 in), Sn = 17,100 psi; P = 300 psi at
  // 300 F; tr = 0.3652 in and trn = 0.07513 in as the shell and neck designs leave them.
  void exampleE1() {
    shell.clear();
    nozzle.clear();
    shell(rec::kCorrodedInsideDiameter) = 48.25f;
    shell(rec::kThickness) = 0.8125f;
    shell(rec::kOutsideDiameter) = 49.625f;
    shell(rec::kAllowableStress) = shell(rec::kAllowableStress2) = 20000;
    shell(rec::kSecondJointEfficiency) = 1;
    shell(rec::kRequiredWithE2) = 0.3652f;
    shell(rec::kCorrosionAllowance) = 0.125f;
    shell(rec::kMaterial) = 1109;
    shell(rec::kDimensionBasis) = 2;
    nozzle(rec::kCorrodedInsideDiameter) = 7.875f;
    nozzle(rec::kThickness) = 0.5f;
    nozzle(rec::kOutsideDiameter) = 8.625f;
    nozzle(rec::kAllowableStress) = nozzle(rec::kAllowableStress2) = 17100;
    nozzle(rec::kSecondJointEfficiency) = 1;
    nozzle(rec::kRequiredWithE2) = 0.07513f;
    nozzle(rec::kCorrosionAllowance) = 0.125f;
    nozzle(rec::kMaterial) = 1110;
    nozzle(rec::kDesignPressure) = 300;
    nozzle(rec::kDesignTemperature) = 300;
    nozzle(rec::kDimensionBasis) = 1;
    te = Dp = 0;
    X = 7.875f;
  }
  // Example E2: E1 in a shell of t_s = 0.625 in (t = 0.5 in, OD 49.25 in, tr = 0.36516 in), with
  // an entered pad of te = 0.5 in and Dp = 16 in of SA-516 70.
  void exampleE2() {
    exampleE1();
    shell(rec::kThickness) = 0.625f;
    shell(rec::kOutsideDiameter) = 49.25f;
    shell(rec::kRequiredWithE2) = 0.36516f;
    te = 0.5f;
    Dp = 16.0f;
  }

  // Example E4: E1 with an outside projection Lpr1 = 8 in, on the Division 2 check (item 1685)
  // or method (item 1736) selected by `item`, at the design pressure P.
  void exampleE4(Real P, std::size_t item) {
    exampleE1();
    EngineState& st = fx.state();
    st.inpval(item) = 2;
    st.jobctl(Jobctl::kHalfInchDimension) = 0.5f;
    st.jobctl(Jobctl::kSmallestBarWidth) = 0.1875f;
    st.jobctl(Jobctl::kLabelWeldLegStep) = 0.0625f;
    secondNormal = 8;
    pressure = P;
    nozzle(rec::kDesignPressure) = P;
  }

  // K_REINF on the example, then PRTREC as the driver loads it for the report.
  void calculate() {
    NozzleResultRecord result;
    std::vector<Real> options{0.0f};
    Real padStress = 0, inward = 0, parallel = 0, firstNormal = 0, padMaterial = 1109;
    Real temperature = 300, offset = 0, twoThirds = 5.906f;
    I64 status = 0;
    K_REINF(shell, nozzle, padStress, secondNormal, inward, parallel, firstNormal, te, Dp, padMaterial, temperature,
            0.0f, 0.0f, 0.0f, 0.0f, 8.0f, 0.0f, 1.0f, pressure, options, 0, offset, 0.0f, 1.0f, 0.0f, result, 0.0f, X, 0,
            status, twoThirds);
    loadPrintRecord(result);
  }
  void loadPrintRecord(const NozzleResultRecord& result) {
    EngineState& st = fx.state();
    for (std::size_t k = 1; k <= 50; ++k) st.prtrec(k) = shell(k);
    for (std::size_t k = 51; k <= 120; ++k) st.prtrec(k) = 0.0f;
    for (std::size_t k = 1; k <= 50; ++k) st.prtrec(nozrpt::kNeckOffset + k) = nozzle(k);
    for (std::size_t k = 1; k <= 80; ++k) st.prtrec(nozrpt::kRecordOffset + k) = result(k);
    for (std::size_t k = 201; k <= 504; ++k) st.prtrec(k + nozrpt::kAreaOffset) = st.calcwork(k);
  }

  // Words of the print record by part, for synthetic records.
  void shellWord(std::size_t k, Real v) { fx.state().prtrec(k) = v; }
  void recordWord(std::size_t k, Real v) { fx.state().prtrec(nozrpt::kRecordOffset + k) = v; }
  void areaWord(std::size_t k, Real v) { fx.state().prtrec(k + nozrpt::kAreaOffset) = v; }
  void component(I64 c) { nozzle::reinforcementState().component = c; }

  // One report call: the blocks in order, with "PAGE" before a block that follows a heading.
  std::vector<CapturedBlock> report() {
    const int before = fx.pageBreaks();
    BlockCapture capture([this](CapturedBlock& b) { b.pageBreaksBefore = fx.pageBreaks(); });
    K_REINFR("Nozzle", "DO ");
    for (CapturedBlock& b : capture.blocks) b.pageBreaksBefore -= before;
    headingsAfter = fx.pageBreaks() - before;
    return capture.blocks;
  }
  static std::vector<std::string> sequence(const std::vector<CapturedBlock>& bs) {
    std::vector<std::string> out;
    int seen = 0;
    for (const CapturedBlock& b : bs) {
      for (; seen < b.pageBreaksBefore; ++seen) out.push_back("PAGE");
      out.push_back(b.id);
    }
    return out;
  }
  static const CapturedBlock* find(const std::vector<CapturedBlock>& bs, const std::string& id) {
    for (const CapturedBlock& b : bs)
      if (b.id == id) return &b;
    return nullptr;
  }
  static std::string field(const std::vector<CapturedBlock>& bs, const std::string& id, std::size_t n) {
    const CapturedBlock* b = find(bs, id);
    if (b == nullptr || n < 1 || n > b->fields.size()) return "<none>";
    return b->fields[n - 1];
  }
  static nozrpt::NozzleReportState& state() { return nozrpt::reportState(); }

  ReportFixture fx;
  MaterialFake materials;
  platform::StandardHostServices host;
  ComponentRecord shell, nozzle;
  Real te = 0, Dp = 0, X = 7.875f;
  Real secondNormal = 0, pressure = 300;  // Lpr1 and the design pressure of the calculation
  int headingsAfter = 0;
};

}  // namespace durno::test
