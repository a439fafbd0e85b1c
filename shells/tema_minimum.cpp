#include "shells/tema_minimum.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace durno {

namespace {

// A row covers every nominal diameter up to its upper bound (in) not covered by an earlier row;
// the last row covers every larger diameter.
struct CarbonRow {
  I64 upTo;
  Real pipeR, pipeCB, plateR, plateCB;  // class 3 and class 1-2, pipe and plate
};
struct AlloyRow {
  I64 upTo;
  Real classR, classCB;  // pipe and plate alike
};

constexpr I64 kLarger = INT64_MAX;

// Carbon steel. The pipe values are the nominal walls of schedule 40 (6 in), schedule 30 (8 to
// 12 in), schedule 20 (14 to 18 in) and standard wall; the plate values of 12 in and below are
// 0.875 times the pipe values.
constexpr std::array<CarbonRow, 9> kCarbon{{
    {6, 0.28f, 0.28f, 0.245f, 0.245f},
    {8, 0.277f, 0.277f, 0.242375f, 0.242375f},
    {10, 0.307f, 0.307f, 0.268625f, 0.268625f},
    {12, 0.33f, 0.33f, 0.28875f, 0.28875f},
    {18, 0.375f, 0.312f, 0.375f, 0.3125f},
    {29, 0.375f, 0.375f, 0.375f, 0.3125f},
    {39, 0.375f, 0.375f, 0.4375f, 0.375f},
    // TEMA changes the class C and B plate minimum from 7/16 to 1/2 in above 60 in, as the
    // alloy rows change at 60/61 in.
    {60, 0.375f, 0.375f, 0.5f, 0.4375f},
    {kLarger, 0.375f, 0.375f, 0.5f, 0.5f},
}};

// Alloy, pipe and plate alike.
constexpr std::array<AlloyRow, 8> kAlloy{{
    {7, 0.125f, 0.109f},
    {12, 0.125f, 0.125f},
    {23, 0.1875f, 0.125f},
    {29, 0.1875f, 0.1875f},
    {39, 0.25f, 0.25f},
    {60, 0.3125f, 0.25f},
    {80, 0.3125f, 0.3125f},
    {kLarger, 0.375f, 0.375f},
}};

template <class Row, std::size_t N>
const Row& rowFor(const std::array<Row, N>& table, I64 D) {
  for (const Row& r : table) {
    if (D <= r.upTo) return r;
  }
  return table.back();
}

}  // namespace

void TEMAMIN(Real cls, I64 pipe, I64 D, I64 group, Real& tmin) {
  const bool classR = cls == 3.0f;
  if (!classR && cls != 1.0f && cls != 2.0f) {
    tmin = 0.0f;
    return;
  }
  if (group <= 2) {
    const CarbonRow& r = rowFor(kCarbon, D);
    if (pipe == 1) tmin = classR ? r.pipeR : r.pipeCB;
    else tmin = classR ? r.plateR : r.plateCB;
  } else {
    const AlloyRow& r = rowFor(kAlloy, D);
    tmin = classR ? r.classR : r.classCB;
  }
}

}  // namespace durno
