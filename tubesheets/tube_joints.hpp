// Tube-to-tubesheet joints: the allowable axial load of a joint by ASME VIII-1 Nonmandatory
// Appendix A (untested and tested joints), the interface pressure of an expanded tube with its
// temperature factor, and the depth to which the tubes are expanded into a tubesheet.
#pragma once

#include <array>
#include <cstddef>

#include "frame/engine_state.hpp"
#include "frame/records.hpp"

namespace durno {

namespace TubeJoint {
inline constexpr std::size_t kFactorRows = 10;  // factor index 1-10
inline constexpr std::size_t kLoadCases = 13;   // load cases 1-13
inline constexpr std::size_t kUhxConditions = 4;
inline constexpr std::size_t kUhxSides = 2;
inline constexpr std::size_t kUhxPasses = 2;

// Formula group of a factor index: A welded only, B welded and expanded, C expanded only.
enum class Group { kA, kB, kC };

// One row of the joint efficiency factors fr: the joint code that selects it, fr without and
// with a qualifying joint test, its formula group and the joint type of Appendix A (t the
// tube wall). No factors for brazed joints.
struct FactorRow {
  int jointCode;
  Real untested;
  Real tested;
  Group group;
  const char* jointType;
};

inline constexpr std::array<FactorRow, kFactorRows> kFactors{{
    {5, 0.80f, 1.00f, Group::kA, "a: welded only, weld size at least 1.4 t"},
    {4, 0.55f, 0.70f, Group::kA, "b: welded only, weld size from t to below 1.4 t"},
    {10, 0.00f, 0.70f, Group::kA, "b-1: welded only, weld size below t"},
    {9, 0.80f, 1.00f, Group::kA, "e: welded with weld size at least 1.4 t, and expanded"},
    {8, 0.75f, 0.95f, Group::kB, "f: welded with weld size below 1.4 t, expanded, two or more grooves"},
    {7, 0.65f, 0.85f, Group::kB, "g: as f, one groove"},
    {6, 0.50f, 0.70f, Group::kB, "h: as f, no grooves"},
    {3, 0.70f, 0.90f, Group::kC, "i: expanded only, two or more grooves"},
    {2, 0.65f, 0.80f, Group::kC, "j: expanded only, one groove"},
    {1, 0.50f, 0.60f, Group::kC, "k: expanded only, no grooves"},
}};

// Factor index taken by a joint code outside 1-10.
inline constexpr std::size_t kDefaultFactorIndex = 8;
}  // namespace TubeJoint

// A REAL(10, 13) table by factor index i (fastest) and load case n, both 1-based.
struct JointCaseTable {
  std::array<Real, TubeJoint::kFactorRows * TubeJoint::kLoadCases> w{};
  Real& operator()(std::size_t i, std::size_t n) { return w.at((i - 1) + TubeJoint::kFactorRows * (n - 1)); }
  Real operator()(std::size_t i, std::size_t n) const {
    return w.at((i - 1) + TubeJoint::kFactorRows * (n - 1));
  }
};

// TUBJNT: what the last joint-load calculation left, for the reports; the UHX analysis also
// keeps its tube loads and loading-case table here. Held in the run state, fresh every run.
struct TubjntRecord {
  Real TubeArea = 0.0f;           // At
  Real TubeAllowStress = 0.0f;    // Sa
  Real LengthFactor = 0.0f;       // fe
  Real YieldFactor = 0.0f;        // fy
  Real YieldRatio = 0.0f;         // tubesheet to tube yield (UHX analysis)
  Real TemperatureFactor = 0.0f;  // fT
  Real TubeOD = 0.0f;
  Real TubeWall = 0.0f;
  Real TubeYield = 0.0f;
  Real TubesheetYield = 0.0f;
  Real JointTemperature = 0.0f;
  Real TubeModulus = 0.0f;
  Real TubesheetModulus = 0.0f;
  Real TubeExpansion = 0.0f;       // per degree
  Real TubesheetExpansion = 0.0f;  // per degree
  Real ResidualPressure = 0.0f;    // Po
  Real ThermalPressure = 0.0f;     // PT
  Real YieldMin = 0.0f;
  Real PressureLimit = 0.0f;       // 0.58 YieldMin
  Real TotalPressure = 0.0f;       // Po + PT
  Real PressureOverLimit = 0.0f;
  Real AppliedJointLoad = 0.0f;
  Real JointCode = 0.0f;
  std::array<Real, TubeJoint::kFactorRows> FactorUntested{};
  std::array<Real, TubeJoint::kFactorRows> FactorTested{};
  std::array<Real, TubeJoint::kFactorRows> LoadUntested{};
  std::array<Real, TubeJoint::kFactorRows> LoadTested{};
  JointCaseTable CaseLoadUntested;
  JointCaseTable CaseLoadTested;
  // By condition (fastest), side, loading case and pass.
  std::array<Real, TubeJoint::kUhxConditions * TubeJoint::kUhxSides * TubeJoint::kLoadCases *
                       TubeJoint::kUhxPasses>
      UhxTubeLoads{};
  // Tube and shell metal temperature, tube-side and shell-side pressure per loading case, then
  // the four operating input lists.
  std::array<Real, 4 * TubeJoint::kLoadCases + 4 * 10> UhxCaseTable{};
  Real JointCoefficient = 0.0f;
  Real ExpandedLength = 0.0f;
  std::array<Real, TubeJoint::kFactorRows> JointCodeMap{10, 9, 8, 2, 1, 7, 6, 5, 4, 3};
  Real TotalToResidual = 0.0f;
  JointCaseTable CaseFactor;
  JointCaseTable CaseLoadCap;
  Real TubeLoadCap = 0.0f;  // At Sa
  Real YieldRatioLimited = 0.0f;
  Real ExpansionStress = 0.0f;
  Real TubeMeanRadius = 0.0f;
  Real TubeID = 0.0f;
  I64 PressureMethod = 0;
  Real ReferenceTemperature = 0.0f;
};

// The working values the two routines keep between their calls in a run.
struct TubeJointKept {
  Real p1 = 0.0f, p2 = 0.0f;  // load-balance pair
  Real p3 = 0.0f, p4 = 0.0f;  // elastic-plastic pair
  Real po = 0.0f, pt = 0.0f;  // the pair selected
  Real lastExpandedLength = 0.0f;
};

inline TubjntRecord& tubjnt() { return engine().kept<TubjntRecord>(); }

// Allowable loads of one tube-to-tubesheet joint (arguments as the callers pass them):
//  1 joint code 1-10, 2 tube outside diameter do, 3 tube wall t, 4 yield-ratio factor fy,
//  5 tube yield Syt, 6 tubesheet yield SyT, 7 expanded-length factor fe (in/out), 8 tube
//  allowable Sa, 9 tube area out, 10 untested factors out, 11 untested loads out, 12 applied
//  tube load, 13 tested loads out, 14 tested factors out, 15 and 16 untested and tested flags
//  out (1 when the applied load is above the joint code's load), 17 joint temperature (in/out;
//  a default when not above 0), 18 expanded length Lx, 19 load-balance coefficient (in/out).
void K_TTJLOAD(Real jointCode, Real tubeOD, Real wall, Real fy, Real tubeYield, Real tubesheetYield,
               Real& lengthFactor, Real allowable, Real& area, std::array<Real, TubeJoint::kFactorRows>& untestedFactors,
               std::array<Real, TubeJoint::kFactorRows>& untestedLoads, Real appliedLoad,
               std::array<Real, TubeJoint::kFactorRows>& testedLoads,
               std::array<Real, TubeJoint::kFactorRows>& testedFactors, Real& untestedFlag, Real& testedFlag,
               Real& temperature, Real expandedLength, Real& coefficient);

// Depth of the tube expansion in a tubesheet: 1 ratio out (0-1), 2 entered ratio (used when
// 0 < r <= 1), 3 tubesheet thickness, 4 expanded length out. Both 0 for the welded-only joint
// codes 4 and 5.
void TEXPRAT(Real& ratio, Real enteredRatio, Real thickness, Real& length);

}  // namespace durno
