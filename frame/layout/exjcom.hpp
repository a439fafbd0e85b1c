// EXJCOM, the inputs of the external expansion-joint analysis in the numbering of its input
// list (1-21): the thick expansion-joint design sets its geometry and material values, the UHX
// analysis the joint load terms and the run switches, and the client of the external analysis
// pushes them, in list order, before each run. Inputs 17 and 20 are pushed as 32-bit integers,
// input 19 as a 64-bit integer, every other input as a double. An input keeps its value until
// a writer sets it. After the inputs, the client's own fields: the object of the component it
// holds with its use count, the run status and scalar result the component hands back, and the
// working fields of one run. Fresh in every run: no object held, everything 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "frame/engine_state.hpp"
#include "platform/joint_analysis.hpp"

namespace durno {

namespace Exjcom {
inline constexpr std::size_t kInputs = 21;
inline constexpr std::size_t kShellInsideDiameter = 1;      // Dso - 2 ts (set with case index 2)
inline constexpr std::size_t kInnerKnuckleRadius = 2;       // ri
inline constexpr std::size_t kOuterKnuckleRadius = 3;       // ro (case index 2)
inline constexpr std::size_t kOuterInsideDiameter = 4;      // inside diameter of the outer cylinder as built (case index 2)
inline constexpr std::size_t kJointThickness = 5;           // t (case index 2)
inline constexpr std::size_t kOuterHalfLength = 6;          // lc
inline constexpr std::size_t kShellHalfLength = 7;          // Ls
inline constexpr std::size_t kShellModulus = 8;             // Es
inline constexpr std::size_t kJointPoissonRatio = 9;        // Poisson ratio of the joint material
inline constexpr std::size_t kOuterThickness = 10;          // tc (case index 2)
inline constexpr std::size_t kShellThickness = 11;          // ts (case index 2)
inline constexpr std::size_t kInnerStraightLength = 12;     // li
inline constexpr std::size_t kOuterStraightLength = 13;     // lo
inline constexpr std::size_t kJointLoadCase8 = 14;          // axial joint load term of UHX loading case 8
inline constexpr std::size_t kJointLoadCase2 = 15;          // the same of loading case 2
inline constexpr std::size_t kDesignPressure = 16;          // P, the shell-side design pressure
inline constexpr std::size_t kIntegerSwitch = 17;           // 32-bit integer; the joint design sets 0
inline constexpr std::size_t kJointLoadCase1 = 18;          // the same load term of loading case 1
inline constexpr std::size_t kListMode = 19;                // 64-bit integer: 0 scalar runs, 1 list runs
inline constexpr std::size_t kRunKind = 20;                 // 32-bit integer: 2 before every run
inline constexpr std::size_t kCorrosionAllowance = 21;      // 0 (as built) or the joint allowance C
}  // namespace Exjcom

struct ExjcomInputs {
  std::array<double, Exjcom::kInputs + 1> real{};  // the double inputs by number; [0] unused
  std::int64_t integerSwitch = 0;                  // input 17
  std::int64_t listMode = 0;                       // input 19
  std::int64_t runKind = 0;                        // input 20

  // The client (tubesheets/external_joint.hpp).
  std::int32_t runStatus = 0;                            // written by the component's run
  std::int64_t useCount = 0;                             // 1: the object is held and usable
  std::unique_ptr<platform::JointAnalysisPort> object;   // null when none is held
  double scalarResult = 0.0;

  // Working fields of a run: what the last call answered, as read.
  std::int64_t resultCode = 0;
  std::int64_t itemCount = 0;
  std::int64_t itemNumber = 0;
  std::int32_t categoryCode = 0;
  std::array<double, 10> values{};
  Real savedComponent = 0.0f;
  Text<60> firstText;
  Text<60> secondText;
};

// The run's inputs.
inline ExjcomInputs& exjcom() { return engine().kept<ExjcomInputs>(); }

}  // namespace durno
