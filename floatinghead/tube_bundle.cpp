// The tube-bundle layout defaults of configuration 4 (STEM) and their report (K_STEMRP): from
// the shell and the second cylinder, the TEMA baffle clearance, tie rods and baffle thickness,
// a ring width, and the largest bundle diameter the shell, the second cylinder and the
// rear-end construction allow.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "floatinghead/floating_head.hpp"
#include "floatinghead/tube_bundle_tables.hpp"
#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "report/block_line.hpp"
#include "report/message_catalogue.hpp"
#include "shells/shell_design.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

namespace T = bundle_tables;

constexpr std::size_t kArguments = 52;
constexpr std::size_t kResultsFirstArgument = 23;  // CALCWORK word n is argument 22 + n
constexpr std::size_t kResultWords = 27;
constexpr std::size_t kPerTraceLine = 7;
constexpr I64 kSpanEntry = 39;
constexpr Real kHalfSpan = 4.0f;
constexpr Real kDividedSpan = 5.0f;
constexpr Real kMetricDesignCode = 3.0f;
constexpr Real kMetricTemaClass = 4.0f;
constexpr Real kSmallestBolt = 0.5f;  // in
constexpr Real kLargestBolt = 4.1f;   // in

// Results as CALCWORK words 1-27.
namespace word {
constexpr std::size_t kRingWidth = 5;
constexpr std::size_t kRingWidthTwice = 8;
constexpr std::size_t kRingInside = 9;
constexpr std::size_t kBaffleClearance = 10;
constexpr std::size_t kQuarter11 = 11;
constexpr std::size_t kShellInside = 12;
constexpr std::size_t kSecondInside = 13;
constexpr std::size_t kRingAllowance = 14;
constexpr std::size_t kRearEndRoom = 15;
constexpr std::size_t kRearEndLimit = 16;
constexpr std::size_t kRadialClearance = 17;
constexpr std::size_t kSplitAllowance = 18;
constexpr std::size_t kBundleDiameter = 19;
constexpr std::size_t kShellSideLimit = 20;
constexpr std::size_t kSecondLimit = 21;
constexpr std::size_t kClearance = 22;
constexpr std::size_t kBaffleThickness = 24;
constexpr std::size_t kTieRodDiameter = 25;
constexpr std::size_t kTieRodCount = 26;
constexpr std::size_t kQuarter27 = 27;
}  // namespace word

// The TRCWRD words first-last hold the tag, with word `on` equal to "TRAC".
bool traceAsked(std::size_t on, std::size_t first, std::size_t last) {
  const EngineState& st = engine();
  if (!(st.trcwrd[on - 1] == "TRAC")) return false;
  for (std::size_t k = first; k <= last && k <= st.trcwrd.size(); ++k)
    if (st.trcwrd[k - 1] == "STEM") return true;
  return false;
}

void traceArguments(const char* heading, const std::array<Real, kArguments>& a) {
  traceLine(std::string(heading) + fixedField(engine().jobctl(Jobctl::kComponentNumber), 4, 0));
  for (std::size_t first = 0; first < a.size(); first += kPerTraceLine) {
    std::string line = " ";
    for (std::size_t i = first; i < std::min(first + kPerTraceLine, a.size()); ++i) line += fixedField(a[i], 12, 4);
    traceLine(line);
  }
}

// The value of the last breakpoint below (or, with `from`, at or below) d.
template <class Table>
auto stepOf(const Table& table, Real d) {
  auto row = table[0];
  for (const auto& r : table)
    if (d > r.above) row = r;
  return row;
}

// The 1-based index of the first bolt-table row whose nominal diameter reaches s, or the last
// filled row when the size is above the table (with a trace line); 0 for an empty table.
std::size_t boltRow(Real s) {
  const BoltTable& t = engine().bolttab;
  const I64 count = std::min<I64>(t.count, static_cast<I64>(t.nominal.all().size()));
  for (I64 k = 1; k <= count; ++k)
    if (t.nominal(static_cast<std::size_t>(k)) + 0.001f >= s) return static_cast<std::size_t>(k);
  if (count < 1) {
    traceLine("STEM: the bolt table is empty; no edge distance for the bolt size");
    return 0;
  }
  traceLine("STEM: bolt size" + fixedField(s, 10, 4) + " above the bolt table; its last row is used");
  return static_cast<std::size_t>(count);
}

}  // namespace

void STEM(Real shellThickness, Real secondThickness, Real shellOutsideDiameter, Real secondOutsideDiameter,
          Real& ringInsideLimit, Real configCode, Real headTypeCode, Real enteredRing, Real value9, Real value10,
          Real value11, Real value12, Real value13, Real value14, Real value15, Real value16, Real temaClass,
          Real clearanceSwitch, Real headThickness, Real boltSize, Real unused21, Real unsupportedSpan,
          std::span<Real> results, Real unused50, Real designCode, Real unused52) {
  EngineState& st = engine();
  RoutineTag tag("STEM");
  Real none[kResultWords] = {};
  std::span<Real> out = results.size() >= kResultWords ? results.first(kResultWords) : std::span<Real>(none);
  if (results.size() < kResultWords) traceLine("STEM: fewer than 27 result words; the results are not kept");
  auto w = [&out](std::size_t n) -> Real& { return out[n - 1]; };
  auto arguments = [&] {
    std::array<Real, kArguments> a{};
    const Real head[] = {shellThickness, secondThickness, shellOutsideDiameter, secondOutsideDiameter,
                         ringInsideLimit, configCode, headTypeCode, enteredRing, value9, value10, value11, value12,
                         value13, value14, value15, value16, temaClass, clearanceSwitch, headThickness, boltSize,
                         unused21, unsupportedSpan};
    std::copy(std::begin(head), std::end(head), a.begin());
    for (std::size_t n = 1; n <= kResultWords; ++n) a[kResultsFirstArgument - 2 + n] = w(n);
    a[49] = unused50;
    a[50] = designCode;
    a[51] = unused52;
    return a;
  };
  if (partDesignCallNotes()) {
    std::string entry = "STEM(";
    for (std::size_t i = 0; const Real v : arguments()) entry += (i++ ? "," : "") + detail::callArg(v);
    logCall(entry + ")");
  }
  if (traceAsked(1, 1, 20)) traceArguments("+++ Enter K_STEMA +++ Component ", arguments());

  const Real f = units::lengthFactor() > 0.0f ? units::lengthFactor() : 1.0f;
  auto in = [f](Real inches) { return inches * f; };
  const Real D1 = shellOutsideDiameter - 2.0f * shellThickness;
  const Real D2 = secondOutsideDiameter - 2.0f * secondThickness;
  const Real d = D1 / f;
  const Real dOut = shellOutsideDiameter / f;
  const bool metric = designCode == kMetricDesignCode && temaClass == kMetricTemaClass;
  const bool classR = temaClass > 2.0f;

  // Entered tie rods stand over the table.
  const Real enteredRodDiameter = w(word::kTieRodDiameter);
  const Real enteredRodCount = w(word::kTieRodCount);

  // Radial clearance of the bundle.
  Real c = in(T::kRadialClearanceSmall);
  if (dOut > T::kRadialMediumAbove) c = in(T::kRadialClearanceMedium);
  if (dOut > T::kRadialLargeAbove) c = in(T::kRadialClearanceLarge);

  // Rear-end codes 40-49: the ring inside the shell.
  const I64 H = wholePart(headTypeCode);
  Real b2 = 0.0f;
  if (H / 10 == 4) {
    b2 = D1 - c - in(0.0625f);
    if (!(enteredRing > 0.0f)) {
      w(word::kRingWidth) = std::max(w(word::kRingWidth), in(0.375f));
      if (dOut > 24.0f) w(word::kRingWidth) = std::max(w(word::kRingWidth), in(0.5f));
      ringInsideLimit = b2 - 2.0f * w(word::kRingWidth);
      w(word::kRingWidthTwice) = 2.0f * w(word::kRingWidth);
      w(word::kRingInside) = ringInsideLimit;
    }
  }

  // Clearance to the second cylinder.
  auto clearance = [&](bool withMetric) {
    Real cl = in(T::kClearanceNormal);
    if (classR || clearanceSwitch > 0.0f) cl = in(T::kClearanceWide);
    if (clearanceSwitch < 0.0f) cl = in(T::kClearanceNormal);
    if (withMetric && metric) {
      if (D2 < 1200.0f) cl = T::kMetricClearanceBelow1200;
      if (D2 < 1000.0f) cl = T::kMetricClearanceBelow1000;
    }
    return cl;
  };
  Real cl = clearance(true);

  // Baffle clearance (TEMA RCB-4.3).
  w(word::kBaffleClearance) = in(stepOf(T::kBaffleClearance, d).value);
  if (metric) {
    w(word::kBaffleClearance) = T::kMetricBaffleClearance[0].value;
    for (const T::Step& s : T::kMetricBaffleClearance)
      if (D1 >= s.above) w(word::kBaffleClearance) = s.value;
  }
  w(word::kQuarter27) = in(0.25f);
  w(word::kQuarter11) = in(0.25f);

  // Tie rods (TEMA RCB-4.71).
  const T::TieRods rods = stepOf(T::kTieRods, d);
  w(word::kTieRodDiameter) = in(classR ? rods.diameterClassR : rods.diameter);
  w(word::kTieRodCount) = rods.count;
  if (metric) {
    for (const T::MetricTieRods& r : T::kMetricTieRods) {
      if (D1 >= r.from) {
        w(word::kTieRodDiameter) = r.diameter;
        w(word::kTieRodCount) = r.count;
      }
    }
  }
  if (enteredRodDiameter > 0.0f) w(word::kTieRodDiameter) = enteredRodDiameter;
  if (enteredRodCount > 0.0f) w(word::kTieRodCount) = enteredRodCount;

  // The unsupported span, in.
  Real L = unsupportedSpan / f;
  const Real spanRule = st.cmptab(kSpanEntry, Cmptab::kBundleSpanRule);
  if (spanRule == kHalfSpan) L = 0.5f * unsupportedSpan / f;
  if (spanRule == kDividedSpan) {
    const Real n = static_cast<Real>(wholePart(st.inpval(Inpval::kBundleBaffleCount)));
    L = unsupportedSpan / (n + 1.0f) / f;
  }

  // Baffle thickness (TEMA RCB-4.41).
  std::size_t row = 1;
  for (Real above : T::kBaffleRowAbove)
    if (d > above) ++row;
  if (!classR) {
    const I64 col = std::clamp<I64>(wholePart(L / 6.0f + 0.99f), 1, static_cast<I64>(T::kTableAColumns));
    w(word::kBaffleThickness) = in(T::kBaffleTableA[row - 1][static_cast<std::size_t>(col - 1)]);
    st.cmptab(kSpanEntry, Cmptab::kBundleBaffleThickness) = in(T::kBaffleTableA[row - 1][T::kTableAColumns - 1]);
  } else {
    const I64 col = std::clamp<I64>(wholePart(L / 6.0f - 0.001f), 1, static_cast<I64>(T::kTableBColumns));
    w(word::kBaffleThickness) = in(T::kBaffleTableB[row - 1][static_cast<std::size_t>(col - 1)]);
    st.cmptab(kSpanEntry, Cmptab::kBundleBaffleThickness) = in(T::kBaffleTableB[row - 1][T::kTableBColumns - 1]);
  }
  if (metric) {
    std::size_t col = 1;
    for (Real from : T::kMetricColumnFrom)
      if (D1 >= from) ++col;
    const I64 mrow = std::clamp<I64>(wholePart(unsupportedSpan / T::kMetricSpanStep + 0.999999f), 1,
                                     static_cast<I64>(T::kMetricRows));
    w(word::kBaffleThickness) = T::kMetricBaffle[static_cast<std::size_t>(mrow - 1)][col - 1];
  }
  w(word::kShellInside) = D1;
  w(word::kSecondInside) = D2;

  // The shell-side limit of the bundle by the rear-end construction.
  I64 k = H / 10;
  if (H == 42) k = 10;
  if (H == 43) k = 11;
  const Real tr = headThickness;
  Real x = D1 - w(word::kBaffleClearance) - in(0.25f);
  switch (k) {
    case 4:
    case 11:
      x = ringInsideLimit - in(0.75f);
      w(word::kRingAllowance) = in(0.75f);
      break;
    case 10:
      x = std::max(ringInsideLimit - in(0.75f), b2 - 2.0f * tr - cl);
      w(word::kRingAllowance) = in(0.75f);
      break;
    case 5:
      w(word::kRadialClearance) = c;
      w(word::kRearEndRoom) = 2.0f * tr + in(0.5f);
      x = D1 - c - w(word::kRearEndRoom);
      w(word::kRearEndLimit) = x;
      break;
    case 6: {
      const Real s = boltSize / f;
      if (s < kSmallestBolt) MSGREG(msg::kBundleBoltTooSmall, 0, 0, 0, s, 0.0f, 0.0f, 0.0f);
      if (s > kLargestBolt) MSGREG(msg::kBoltAboveTable, 0, 0, 0, s, 0.0f, 0.0f, 0.0f);
      const std::size_t r = boltRow(s);
      const Real E = r > 0 ? st.bolttab.edge(r) : 0.0f;
      w(word::kRadialClearance) = c;
      x = D1 - c - 2.0f * E * f - (boltSize + in(0.125f)) - in(0.25f) - in(0.125f) - 2.0f * tr - in(0.5f);
      w(word::kRearEndRoom) = (D1 - c) - x;
      w(word::kRearEndLimit) = x;
      break;
    }
    case 7:
      cl = clearance(true);
      break;
    case 8: {
      cl = clearance(false);
      const I64 n = wholePart((dOut - 4.0f) * 0.5f);
      Real g = 0.065f;
      if (n == 2) g = 0.105f;
      if (n == 3) g = 0.125f;
      if (n == 4) g = 0.145f;
      if (n >= 5 && n <= 10) g = 0.25f;
      if (n > 10) g = 0.375f;
      const Real y = D1 - in(g) - in(0.0625f);
      w(word::kRadialClearance) = D1 - y;
      Real a = 0.3125f;
      if (n > 4) a = 0.375f;
      if (n > 10) a = 0.5f;
      x = y - in(a);
      w(word::kSplitAllowance) = in(a);
      break;
    }
    default:
      break;
  }

  // The second cylinder's limit; the smaller positive one governs.
  const Real z = D2 - cl;
  Real bundle = x;
  if (z > 0.0f && z < x) bundle = z;
  w(word::kBundleDiameter) = bundle;
  w(word::kShellSideLimit) = x;
  w(word::kSecondLimit) = z;
  w(word::kClearance) = cl;

  if (traceAsked(21, 21, 40)) traceArguments("--- Exit K_STEMA --- Component ", arguments());
}

void K_STEMRP(std::string_view mode, Real word12, Real word13, Real word10, Real word27, Real word22, Real word17,
              Real word15, Real word20, Real word16, Real word21, Real word19) {
  if (partDesignCallNotes())
    logStubCall("K_STEMRP", mode, word12, word13, word10, word27, word22, word17, word15, word20, word16, word21,
                word19);
  BlockLine line;
  for (Real v : {word12, word13, word10, word27, word22, word17, word15, word20, word16, word21, word19})
    line.value("E00A8100", v, unitCode<quantity::kLength>);
  line.hand(mode, "K_AC0062");
}

}  // namespace durno
