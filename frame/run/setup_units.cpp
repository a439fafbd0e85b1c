// K_STSET: loads the engine's vocabularies, reads the job control record back from the
// working file FORT69, refreshes the run date, time and job name, sets the unit-dependent
// rounding increments and conversion factors of JOBCTL, and turns the short material
// numbers of the setup block into database material numbers.
#include <array>
#include <string_view>

#include "frame/bridge.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/setblk.hpp"
#include "frame/run_environment.hpp"
#include "frame/run/setup.hpp"
#include "frame/run/setup_types.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "frame/vocabulary.hpp"

namespace durno {

namespace {

constexpr I64 kJobControlUnit = 69;
constexpr std::string_view kJobControlOpenCode = "DUSVORZZ";
constexpr std::string_view kReadFailure = " FAILED TO READ OR WRITE FILES PROPERLY IN K_STSET ";
static_assert(kReadFailure.size() == 51);

// The material words of SETBLK.
constexpr std::array<std::size_t, 25> kMaterialWords = {
    Setblk::kMainMaterial,      Setblk::kFlange1Material,   Setblk::kGasketMaterial,
    Setblk::kSecondMaterial,    Setblk::kFlange2Material,   Setblk::kCoverMaterial,
    Setblk::kLooseRingMaterial, Setblk::kBoltMaterial,      Setblk::kNozzleMaterial,
    Setblk::kPadMaterial,       Setblk::kTubesheetMaterial, Setblk::kTubeMaterial,
    Setblk::kUnfilledMaterial,  Setblk::kRearEndMaterial,   Setblk::kJointMaterial,
    Setblk::kFloatingHeadFlangeMaterial, Setblk::kBackingRingMaterial, Setblk::kRearShellMaterial,
    Setblk::kRearHeadMaterial,  Setblk::kFloatingHeadGasketMaterial, Setblk::kFloatingHeadBoltMaterial,
    Setblk::kFloatingCoverMaterial, Setblk::kLocalShellMaterial, Setblk::kExternalMaterial,
    Setblk::kJointOuterCylinderMaterial};

// Reads JOBCTL back from FORT69. A read error stops the run: the line goes to the trace
// channel and the host console, and the host is asked to abort. An end of file keeps JOBCTL.
void readJobControl(EngineState& st) {
  I64 status = 0;
  OPENCL(1, kJobControlUnit, "FORT69", "TMP", 1, 0, 0, kJobControlOpenCode, status);
  const Io io = readNextRecord(kJobControlUnit, st.jobctl.bytes());
  OPENCL(2, kJobControlUnit, "FORT69", "TMP", 1, 0, 0, kJobControlOpenCode, status);
  if (io == Io::Error) {
    traceLine(kReadFailure);
    HOSTLN(kReadFailure);
    HostAbortRun();
  }
}

// The standard-data factors: from the units the standard data were written in (their unit
// system label) to the job's units.
// Metric jobs hold lengths in millimetres and masses in kilograms, as SI jobs do, so they take
// the SI factors: inch standard data must be multiplied by 25.4, not by 1/25.4.
void setStandardDataFactors(EngineState& st) {
  const I64 u = truncatedCode(st.inpval(Inpval::kUnitSystem));
  const Real labels = st.jobctl(Jobctl::kStandardLabelsUnitSystem);
  const bool millimetreJob = u == 2 || u == 3;
  const bool millimetreLabels = labels == 2.0f || labels == 3.0f;
  std::array<Real, Jobctl::kStandardFactorsCount> w = {1, 1, 1, 1, 1, 1};
  if (u == 1 && labels == 1.0f) {
    // Both in US customary units.
  } else if (millimetreJob && millimetreLabels) {
    w = {1.0f, 1.0f, 2.768e-5f, units::kKilogramsPerPoundReal, units::kMillimetresPerInchReal, 1.0f};
  } else if (millimetreJob) {
    w = {units::kMillimetresPerInchReal, units::kKilogramsPerPoundReal, 2.768e-5f, units::kKilogramsPerPoundReal,
         units::kMillimetresPerInchReal, 1.0f};
  } else {
    w = {units::kInchesPerMillimetreReal, units::kPoundsPerKilogramReal, 1.0f, 1.0f, 1.0f, 1.0f};
  }
  for (std::size_t k = 0; k < w.size(); ++k) st.jobctl(Jobctl::kStandardFactorsFirst + k) = w[k];
}

}  // namespace

void K_STSET() {
  EngineState& st = engine();

  // 1. Vocabularies.
  VocabularyAreas& areas = vocabularyAreas();
  VOCLOAD("K_KVOC  ", "LAN", areas.kvoc.span());
  VOCLOAD("K_KVOS  ", "LAN", areas.kvos.span());
  VOCLOAD("K_KVOD  ", "LAN", areas.kvod.span());

  // 2-3. The job control record as the job loading wrote it.
  readJobControl(st);

  // 4. Run date, time and job name.
  I64 status = 0;
  I64 value = 0;
  Text<8> scratch;
  ENVSRV(2, status, st.runid.date.span(), st.runid.time.span(), scratch.span(), value);
  ENVSRV(13, status, st.runid.job.span(), scratch.span(), scratch.span(), value);

  // 5-6. US customary values.
  for (std::size_t w = 0; w < Jobctl::kUnitFactorsCount; ++w) st.jobctl(Jobctl::kUnitFactorsFirst + w) = 1.0f;
  st.jobctl(Jobctl::kThicknessIncrement) = 0.0625f;  // thickness increment, 1/16 in
  st.jobctl(Jobctl::kDimensionIncrement) = 0.125f;  // dimension increment, 1/8 in
  st.jobctl(Jobctl::kSpareIncrement) = 0.0f;
  st.jobctl(Jobctl::kRunPhase) = 1.0f;
  st.jobctl(Jobctl::kFineIncrement) = 0.03125f;  // fine increment, 1/32 in
  st.jobctl(Jobctl::kTwoInchDimension) = 2.0f;
  st.jobctl(Jobctl::kHalfInchDimension) = 0.5f;
  st.jobctl(Jobctl::kSmallestBarWidth) = 0.1875f;
  st.jobctl(Jobctl::kConstructionIncrement) = 0.25f;
  st.jobctl(Jobctl::kDefaultStartThickness) = 0.5f;

  // 7. Other unit systems: factors from US customary units and metric increments.
  st.jobctl(Jobctl::kUnitSystem) = st.setblk(Setblk::kUnitSystem);
  if (st.jobctl(Jobctl::kUnitSystem) != 1.0f) {
    st.jobctl(Jobctl::kLengthFactor) = units::kMillimetresPerInchReal;
    st.jobctl(Jobctl::kPressureFactor) = units::kMegapascalsPerPsiReal;
    st.jobctl(Jobctl::kStressFactor) = units::kMegapascalsPerPsiReal;
    if (st.jobctl(Jobctl::kUnitSystem) == 3.0f) {
      st.jobctl(Jobctl::kStressFactor) = units::kKgfPerSquareMillimetrePerPsiReal;
      st.jobctl(Jobctl::kPressureFactor) = units::kKgfPerSquareMillimetrePerPsiReal;
    }
    st.jobctl(Jobctl::kTemperatureFactor) = 1.8f;  // F degrees per C degree
    st.jobctl(Jobctl::kMassFactor) = 0.4536f;  // kg per lb
    st.jobctl(Jobctl::kFactorUnitSystem) = st.jobctl(Jobctl::kUnitSystem);
    st.jobctl(Jobctl::kDefaultStartThickness) = 12.0f;
    st.jobctl(Jobctl::kConstructionIncrement) = 6.0f;
    st.jobctl(Jobctl::kSmallestBarWidth) = 5.0f;
    st.jobctl(Jobctl::kHalfInchDimension) = 10.0f;
    st.jobctl(Jobctl::kTwoInchDimension) = 50.0f;
    st.jobctl(Jobctl::kDimensionIncrement) = 3.0f;
    st.jobctl(Jobctl::kThicknessIncrement) = 1.0f;
    st.jobctl(Jobctl::kFineIncrement) = 1.0f;
  }

  // 8. Factors of the standard data.
  setStandardDataFactors(st);

  // 9. Short material numbers 101-479 are numbers of the main material database + 1000.
  for (const std::size_t w : kMaterialWords) {
    Real& m = st.setblk(w);
    if (m > 100.0f && m < 480.0f) m += 1000.0f;
  }

  // 10. From here on the run is past its setup phase.
  st.jobctl(Jobctl::kRunPhase) = 2.0f;
  st.jobctl(Jobctl::kConfigCode) = st.setblk(Setblk::kConfigCode);
}

}  // namespace durno
