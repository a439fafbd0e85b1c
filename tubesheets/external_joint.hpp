// The external analysis of a thick expansion joint, as the fixed-tubesheet calculations use it:
// the client of the component (platform/joint_analysis.hpp) that holds its object and pushes
// the inputs of EXJCOM (frame/layout/exjcom.hpp), one run of the component, the record of the
// result items its list runs leave, and the check of those items.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/engine_state.hpp"
#include "frame/records.hpp"

namespace durno {

// The client. Every call acts on the object held in EXJCOM; without one (use count 0) a run and
// every getter do nothing and leave their arguments as they are.

// Creates the object when none is held; a failed creation leaves the use count at 0.
void EXJOPEN();
// Releases the object when one is held.
void EXJCLOSE();
// Pushes the 21 inputs in list order, creating the object first when none is held; without an
// object nothing is pushed. A failed put does not stop the sequence.
void EXJPUTIN();
// Runs the analysis; its result code into `resultCode`.
void EXJRUN(I64& resultCode);
// The getters: each stores the component's result code in its last argument.
void EXJGETSCALAR(double& value, I64& resultCode);
void EXJGETCOUNT(I64& count, I64& resultCode);
void EXJGETCODE(I64& item, std::int32_t& code, I64& resultCode);
// A text of the item into a 60-character field, blank padded; an empty text leaves the field
// as it is, a longer one is cut with a trace line.
void EXJGETTEXT1(I64& item, Text<60>& text, I64& resultCode);
void EXJGETTEXT2(I64& item, Text<60>& text, I64& resultCode);
// Value k (1-10) of the item.
void EXJGETVALUE(I64 k, I64& item, double& value, I64& resultCode);

// EXJRES: the result items of the list runs. Codes and texts are stored once per item and
// overwritten by every list run; the ten values are stored per run (1 or 2). Fresh in every
// run.
struct ExternalJointResults {
  static constexpr std::size_t kItems = 50;
  static constexpr std::size_t kValues = 10;
  std::array<std::int16_t, kItems> code{};
  std::array<Text<60>, kItems> firstText;
  std::array<Text<60>, kItems> secondText;  // where the check looks for "Inner K" and "Outer K"
  // value[k - 1][item - 1][run - 1]
  std::array<std::array<std::array<Real, 2>, kItems>, kValues> value{};
  Real itemCount = 0.0f;         // of the most recent run of either mode, at most kItems
  Real allowableStress = 0.0f;   // S of the joint material, copied here by the check
  Real stressRangeLimit = 0.0f;  // S2, copied here by the check

  Real& valueOf(std::size_t k, std::size_t item, std::size_t run);
};

// The run's result record.
inline ExternalJointResults& exjres() { return engine().kept<ExternalJointResults>(); }

// One run of the external joint analysis: run index 1 or 2 (the column its values go to), list
// mode 1 for the push, run and scalar result only, any other value for the item list as well.
// No result items raise warning 896 for the expansion joint (component 117).
void K_EXJEXT(I64& runIndex, I64& listMode);

// Checks the result items of the two list runs against the joint material's allowables and
// raises a warning for each value above them (component 117).
void K_EXJXCHK();

}  // namespace durno
