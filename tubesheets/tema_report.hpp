// The TEMA fixed-tubesheet report of one saved result record (in PRTREC): the design data and
// thicknesses (K_TSRPT), the longitudinal stresses, factors and pressure combinations
// (K_TSLCASE) and the stress checks, tube buckling and tube-to-tubesheet joint loads
// (K_TJLOADR). Each writer only prints what the calculation stored; the "*" marks compare
// stored values with stored allowables. Design-case quantities print in the order 1, 3, 2, 4:
// the two cases without expansion joint first, uncorroded before corroded in each pair.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/records.hpp"
#include "report/block_line.hpp"
#include "tubesheets/tema_record.hpp"

namespace durno {

// Second and last parts of the report; the slot is 11 or 13 (as K_TSRPT settles it), the
// selector as for K_TSRPT.
void K_TSLCASE(std::string_view mode, I64 slot, I64 titleSelector);
void K_TJLOADR(std::string_view mode, I64 slot, I64 titleSelector);

namespace temarpt {

// Word offsets of the four design cases in print order (cases 1, 3, 2, 4).
inline constexpr std::array<std::size_t, 4> kPrintOrder = {0, 2, 1, 3};
// Word offsets of a per-condition pair printed for the four cases (uncorroded, corroded twice).
inline constexpr std::array<std::size_t, 4> kPairOrder = {0, 1, 0, 1};

// The record's moduli are in millions of the stress unit.
inline constexpr Real kModulusFactor = 1.0e6f;
// Moments print in the larger unit (N m, kgf m) outside US customary units.
inline constexpr Real kMomentDivisor = 1000.0f;

// Title vocabulary: the component titles (K_KVOS section 6, by component number) and the
// fixed label (section 2, line 13); the joint note (K_KVOD section 1, line 34).
inline constexpr int kTitleSection = 6;
inline constexpr int kLabelSection = 2;
inline constexpr int kLabelLine = 13;
inline constexpr int kNoteSection = 1;
inline constexpr int kNoteLine = 34;
inline constexpr std::size_t kTitleLength = 4;

// The title item of a block: the first four characters of the slot's component title
// (selector 1) or of the fixed label.
std::string titleText(I64 slot, I64 titleSelector);

// Unit system of the job (JOBCTL): 1 US customary, 2 SI, 3 metric.
I64 unitSystem();

// The stress marks of the four design cases (index k - 1), groups 1-4: shell tension, shell
// compression, tube tension, tube compression. `tubeLimit(k)` gives the group-4 limit of case k.
struct StressMarks {
  std::array<std::array<char, 4>, 4> mark{};  // [group - 1][case - 1]
};
template <class TubeLimit>
StressMarks stressMarks(TubeLimit tubeLimit);

// A record word of PRTREC (1-500).
inline Real word(std::size_t n) { return engine().prtrec(n); }

// Whether the run designed the two cases with an expansion joint (columns 3 and 4 of the case
// tables): only a joint gives them a spring rate. Without one those columns print "-".
bool jointCasesDesigned();
// One cell of a four-case table, column 0-3; a with-joint column of a run without them is "-".
void caseCell(BlockLine& line, std::string_view code, std::size_t column, Real value);

// Helpers that append the common item shapes.
inline void title(BlockLine& line, I64 slot, I64 selector) { line.text("W00L24", titleText(slot, selector)); }
// The four design cases of a run of words starting at `first`, in print order.
void caseRun(BlockLine& line, std::string_view code, std::size_t first);
// A per-condition pair printed for the four cases.
void pairRun(BlockLine& line, std::string_view code, std::size_t first);
// A word printed four times.
void fourTimes(BlockLine& line, std::string_view code, Real value);
// A run of words with the marks of `group` (1-4) after each value.
void markedRun(BlockLine& line, std::string_view code, std::size_t first, const StressMarks& marks, int group);
// A table of `rows` combinations per case starting at `first`: row i of cases 1, 3, 2, 4.
void combinationTable(BlockLine& line, std::string_view code, std::size_t first, std::size_t rows);

// Stress marks as both writers set them; the limit of group 4 is what differs between them.
template <class TubeLimit>
StressMarks stressMarks(TubeLimit tubeLimit) {
  namespace R = TemaRec;
  StressMarks m;
  for (std::size_t k = 1; k <= 4; ++k) {
    const Real compressiveLimit = k <= 2 ? word(R::kShellCompressiveAllowable) : word(R::kShellCompressiveAllowableCorroded);
    for (auto& group : m.mark) group[k - 1] = ' ';
    const Real shell = word(R::kShellLongitudinalStress + k - 1);
    const Real shellCompressive = word(R::kShellCompressiveStress + k - 1);
    const Real tube = word(R::kTubeTensileStress + k - 1);
    const Real tubeCompressive = word(R::kTubeCompressiveStress + k - 1);
    if (shell > 0.0f && shell > word(R::kShellAllowable)) m.mark[0][k - 1] = '*';
    if (shellCompressive < 0.0f && -shellCompressive > compressiveLimit) m.mark[1][k - 1] = '*';
    if (tube > 0.0f && tube > word(R::kTubeAllowable)) m.mark[2][k - 1] = '*';
    const Real limit = tubeLimit(k);
    if (limit != 0.0f && tubeCompressive < 0.0f && -tubeCompressive > limit) m.mark[3][k - 1] = '*';
  }
  return m;
}

}  // namespace temarpt

}  // namespace durno
