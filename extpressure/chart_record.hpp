// The record of the external-pressure chart file K_EXPCHR.PDA (ChartRecord) and the checks a
// record must pass before the chart service interpolates in it. Header only: the chart
// compiler in tools/ writes records with the same layout and the same checks.
//
// One record per (chart, curve) group of the Section II Part D external-pressure charts,
// 1088 bytes, little-endian, no record markers:
//   A  120 reals   factor A of every point, curve 1's NP(1) points first, then curve 2's ...
//   B  120 reals   factor B in psi at the same positions
//   T   10 reals   the value that selects each curve, ascending: temperature in deg F (chart 1
//                  record 3: yield strength in psi)
//   E   10 reals   modulus of elasticity of each curve, in millions of psi
//   NC   1 int32   curves in use
//   NP  10 int32   points of each curve
//   B0   1 real    the factor B at which the curves begin
// Record number = curve + 0, 10, 20, 70, 75 or 80 for charts 1 to 6.
//
// The mark of the authored curves. A curve authored from a stress-strain model (not read from
// the published chart) keeps that mark in the file: the last point slot (A and B at position
// 120), which no curve uses when the points sum to 119 or fewer, holds A = -1 (never a factor
// A) and B = the bit mask of the authored curves (bit m for curve m + 1, at most 1023). A
// record without the tag has no authored curve; a record whose curves use all 120 points can
// carry no authored curve, and the compiler refuses one that would.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace durno::chart {

inline constexpr std::size_t kPoints = 120;
inline constexpr std::size_t kCurves = 10;
inline constexpr std::size_t kRecordBytes = 1088;
inline constexpr std::int64_t kMaxRecords = 85;

struct ChartRecord {
  std::array<float, kPoints> a{};
  std::array<float, kPoints> b{};
  std::array<float, kCurves> t{};
  std::array<float, kCurves> e{};
  std::int32_t nc = 0;
  std::array<std::int32_t, kCurves> np{};
  float b0 = 0.0f;
};
static_assert(sizeof(ChartRecord) == kRecordBytes, "the chart record has no padding");

// Byte offsets of the fields in the file record.
inline constexpr std::size_t kOffsetA = 0, kOffsetB = 480, kOffsetT = 960, kOffsetE = 1000, kOffsetNc = 1040,
                             kOffsetNp = 1044, kOffsetB0 = 1084;

inline void toBytes(const ChartRecord& r, std::span<std::byte, kRecordBytes> out) {
  std::memcpy(out.data() + kOffsetA, r.a.data(), 4 * kPoints);
  std::memcpy(out.data() + kOffsetB, r.b.data(), 4 * kPoints);
  std::memcpy(out.data() + kOffsetT, r.t.data(), 4 * kCurves);
  std::memcpy(out.data() + kOffsetE, r.e.data(), 4 * kCurves);
  std::memcpy(out.data() + kOffsetNc, &r.nc, 4);
  std::memcpy(out.data() + kOffsetNp, r.np.data(), 4 * kCurves);
  std::memcpy(out.data() + kOffsetB0, &r.b0, 4);
}

inline ChartRecord fromBytes(std::span<const std::byte, kRecordBytes> in) {
  ChartRecord r;
  std::memcpy(r.a.data(), in.data() + kOffsetA, 4 * kPoints);
  std::memcpy(r.b.data(), in.data() + kOffsetB, 4 * kPoints);
  std::memcpy(r.t.data(), in.data() + kOffsetT, 4 * kCurves);
  std::memcpy(r.e.data(), in.data() + kOffsetE, 4 * kCurves);
  std::memcpy(&r.nc, in.data() + kOffsetNc, 4);
  std::memcpy(r.np.data(), in.data() + kOffsetNp, 4 * kCurves);
  std::memcpy(&r.b0, in.data() + kOffsetB0, 4);
  return r;
}

// The record number of a chart and curve; 0 when the pair lies outside the charts (chart 1-6;
// curves 1-10 on charts 1 and 2, 1-50 on chart 3, 1-5 on charts 4 to 6).
inline std::int64_t recordNumber(std::int64_t chartNo, std::int64_t curve) {
  static constexpr std::array<std::int64_t, 6> kBase = {0, 10, 20, 70, 75, 80};
  static constexpr std::array<std::int64_t, 6> kCurvesOf = {10, 10, 50, 5, 5, 5};
  if (chartNo < 1 || chartNo > 6) return 0;
  const auto c = static_cast<std::size_t>(chartNo - 1);
  if (curve < 1 || curve > kCurvesOf[c]) return 0;
  return curve + kBase[c];
}

inline constexpr std::size_t kMarkSlot = kPoints - 1;
inline constexpr float kMarkTag = -1.0f;
inline constexpr std::uint32_t kAllCurvesMask = (1u << kCurves) - 1u;

inline std::size_t pointsInUse(const ChartRecord& r) {
  std::size_t total = 0;
  for (std::size_t m = 0; m < kCurves && m < static_cast<std::size_t>(r.nc > 0 ? r.nc : 0); ++m)
    total += static_cast<std::size_t>(r.np[m] > 0 ? r.np[m] : 0);
  return total;
}

// The authored-curve mask of a record (0: every curve read from the published chart).
inline std::uint32_t authoredMask(const ChartRecord& r) {
  if (pointsInUse(r) > kMarkSlot || r.a[kMarkSlot] != kMarkTag) return 0;
  const float m = r.b[kMarkSlot];
  if (!(m >= 0.0f && m <= static_cast<float>(kAllCurvesMask)) || m != std::floor(m)) return 0;
  return static_cast<std::uint32_t>(m);
}

// Writes the mask into the record's mark slot; false when the curves leave no room for it.
inline bool setAuthoredMask(ChartRecord& r, std::uint32_t mask) {
  if (mask == 0) return true;
  if (pointsInUse(r) > kMarkSlot || mask > kAllCurvesMask) return false;
  r.a[kMarkSlot] = kMarkTag;
  r.b[kMarkSlot] = static_cast<float>(mask);
  return true;
}

inline bool curveAuthored(const ChartRecord& r, std::size_t m) { return m < kCurves && (authoredMask(r) >> m) & 1u; }

// No chart value comes near 1e9 (a modulus is some 30e6 psi, a factor B some 1e5 psi): a
// larger one is a damaged file, and would put an infinity into a design downstream.
inline constexpr float kLargestChartValue = 1.0e9f;

inline bool positiveFinite(float v) { return std::isfinite(v) && v > 0.0f && v <= kLargestChartValue; }

// A record with curves that the interpolation can use: 1 <= NC <= 10; every curve with at
// least one point and no more than 120 in all; T positive and rising; E positive; every A and
// B positive and both rising along each curve; B0 positive and not above any curve's first B.
// A record with NC = 0 has no curves (why = "no curves"). Returns false with the reason.
inline bool checkRecord(const ChartRecord& r, std::string& why) {
  if (r.nc == 0) {
    why = "no curves";
    return false;
  }
  if (r.nc < 0 || r.nc > static_cast<std::int32_t>(kCurves)) {
    why = "curve count " + std::to_string(r.nc) + " outside 1-10";
    return false;
  }
  std::size_t total = 0;
  for (std::int32_t m = 0; m < r.nc; ++m) {
    const std::int32_t n = r.np[static_cast<std::size_t>(m)];
    if (n < 1 || n > static_cast<std::int32_t>(kPoints)) {
      why = "curve " + std::to_string(m + 1) + " has " + std::to_string(n) + " points";
      return false;
    }
    total += static_cast<std::size_t>(n);
  }
  if (total > kPoints) {
    why = "point counts sum to " + std::to_string(total) + ", above 120";
    return false;
  }
  if (!positiveFinite(r.b0)) {
    why = "B0 not positive";
    return false;
  }
  std::size_t first = 0;
  for (std::size_t m = 0; m < static_cast<std::size_t>(r.nc); ++m) {
    const std::string curve = "curve " + std::to_string(m + 1);
    if (!positiveFinite(r.t[m]) || (m > 0 && !(r.t[m] > r.t[m - 1]))) {
      why = curve + ": selection value not positive and ascending";
      return false;
    }
    if (!positiveFinite(r.e[m])) {
      why = curve + ": modulus not positive";
      return false;
    }
    const std::size_t n = static_cast<std::size_t>(r.np[m]);
    for (std::size_t k = first; k < first + n; ++k) {
      if (!positiveFinite(r.a[k]) || !positiveFinite(r.b[k])) {
        why = curve + ": a factor A or B not positive";
        return false;
      }
      if (k > first && !(r.a[k] > r.a[k - 1] && r.b[k] > r.b[k - 1])) {
        why = curve + ": A or B not rising at point " + std::to_string(k - first + 1);
        return false;
      }
    }
    if (r.b0 > r.b[first]) {
      why = curve + ": B0 above the curve's first B";
      return false;
    }
    first += n;
  }
  return true;
}

}  // namespace durno::chart
