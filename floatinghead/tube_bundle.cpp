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
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/tube_bundle_block.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "report/block_line.hpp"
#include "report/field_codes.hpp"
#include "report/message_catalogue.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace {

namespace T = bundle_tables;

constexpr std::size_t kArguments = 52;
constexpr std::size_t kResultsFirstArgument = 23;  // CALCWORK word n is argument 22 + n
constexpr std::size_t kResultWords = 27;
constexpr std::size_t kPerTraceLine = 7;
constexpr Real kHalfSpan = 4.0f;
constexpr Real kDividedSpan = 5.0f;
constexpr Real kMetricDesignCode = 3.0f;
constexpr Real kMetricTemaClass = 4.0f;
constexpr Real kSmallestBolt = 0.5f;  // in
constexpr Real kLargestBolt = 4.1f;   // in

// Results as CALCWORK words 1-27 (word n of the results is CALCWORK word n).
namespace bundle = Calcwork::Bundle;
static_assert(bundle::kResultsFirst == 1 && bundle::kResultsWords == kResultWords);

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

// The layout defaults of one STEM call: the diameters, the unit factor and the TEMA and metric
// choices, with a phase for each default it sets into the result words.
struct BundleLayout {
  std::span<Real> out;
  Real f;        // the job's length factor (1 when not set)
  Real D1, D2;   // inside diameters of the shell and the second cylinder
  Real d, dOut;  // the shell's inside and outside diameter, in
  bool metric, classR;
  Real clearanceSwitch;

  Real& w(std::size_t n) { return out[n - 1]; }
  Real in(Real inches) const { return inches * f; }

  // Radial clearance of the bundle.
  Real radialClearance() const {
    Real c = in(T::kRadialClearanceSmall);
    if (dOut > T::kRadialMediumAbove) c = in(T::kRadialClearanceMedium);
    if (dOut > T::kRadialLargeAbove) c = in(T::kRadialClearanceLarge);
    return c;
  }

  // Rear-end codes 40-49 (H the rear-end code): the ring inside the shell; the diameter b2 the
  // ring lies in.
  Real rearEndRing(I64 H, Real c, Real enteredRing, Real& ringInsideLimit) {
    Real b2 = 0.0f;
    if (H / 10 == 4) {
      b2 = D1 - c - in(0.0625f);
      if (!(enteredRing > 0.0f)) {
        w(bundle::kRingWidth) = std::max(w(bundle::kRingWidth), in(0.375f));
        if (dOut > 24.0f) w(bundle::kRingWidth) = std::max(w(bundle::kRingWidth), in(0.5f));
        ringInsideLimit = b2 - 2.0f * w(bundle::kRingWidth);
        w(bundle::kRingWidthTwice) = 2.0f * w(bundle::kRingWidth);
        w(bundle::kRingInsideDiameter) = ringInsideLimit;
      }
    }
    return b2;
  }

  // Clearance to the second cylinder.
  Real clearance(bool withMetric) const {
    Real cl = in(T::kClearanceNormal);
    if (classR || clearanceSwitch > 0.0f) cl = in(T::kClearanceWide);
    if (clearanceSwitch < 0.0f) cl = in(T::kClearanceNormal);
    if (withMetric && metric) {
      if (D2 < 1200.0f) cl = T::kMetricClearanceBelow1200;
      if (D2 < 1000.0f) cl = T::kMetricClearanceBelow1000;
    }
    return cl;
  }

  // Baffle clearance (TEMA RCB-4.3).
  void baffleClearance() {
    w(bundle::kBaffleClearance) = in(stepOf(T::kBaffleClearance, d).value);
    if (metric) {
      w(bundle::kBaffleClearance) = T::kMetricBaffleClearance[0].value;
      for (const T::Step& s : T::kMetricBaffleClearance)
        if (D1 >= s.above) w(bundle::kBaffleClearance) = s.value;
    }
    w(bundle::kQuarterInch) = in(0.25f);
    w(bundle::kQuarterInchSecond) = in(0.25f);
  }

  // Tie rods (TEMA RCB-4.71).
  void tieRods() {
    // Entered tie rods stand over the table.
    const Real enteredRodDiameter = w(bundle::kTieRodDiameter);
    const Real enteredRodCount = w(bundle::kTieRodCount);
    const T::TieRods rods = stepOf(T::kTieRods, d);
    w(bundle::kTieRodDiameter) = in(classR ? rods.diameterClassR : rods.diameter);
    w(bundle::kTieRodCount) = rods.count;
    if (metric) {
      for (const T::MetricTieRods& r : T::kMetricTieRods) {
        if (D1 >= r.from) {
          w(bundle::kTieRodDiameter) = r.diameter;
          w(bundle::kTieRodCount) = r.count;
        }
      }
    }
    if (enteredRodDiameter > 0.0f) w(bundle::kTieRodDiameter) = enteredRodDiameter;
    if (enteredRodCount > 0.0f) w(bundle::kTieRodCount) = enteredRodCount;
  }

  // The baffle thickness (TEMA RCB-4.41) for the unsupported span.
  void baffleThickness(Real unsupportedSpan) {
    EngineState& st = engine();
    // The unsupported span, in.
    Real L = unsupportedSpan / f;
    const Real spanRule = st.cmptab(Component::kBundleSupports, Cmptab::kBundleSpanRule);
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
      w(bundle::kBaffleThickness) = in(T::kBaffleTableA[row - 1][static_cast<std::size_t>(col - 1)]);
      st.cmptab(Component::kBundleSupports, Cmptab::kBundleBaffleThickness) =
          in(T::kBaffleTableA[row - 1][T::kTableAColumns - 1]);
    } else {
      const I64 col = std::clamp<I64>(wholePart(L / 6.0f - 0.001f), 1, static_cast<I64>(T::kTableBColumns));
      w(bundle::kBaffleThickness) = in(T::kBaffleTableB[row - 1][static_cast<std::size_t>(col - 1)]);
      st.cmptab(Component::kBundleSupports, Cmptab::kBundleBaffleThickness) =
          in(T::kBaffleTableB[row - 1][T::kTableBColumns - 1]);
    }
    if (metric) {
      std::size_t col = 1;
      for (Real from : T::kMetricColumnFrom)
        if (D1 >= from) ++col;
      const I64 mrow = std::clamp<I64>(wholePart(unsupportedSpan / T::kMetricSpanStep + 0.999999f), 1,
                                       static_cast<I64>(T::kMetricRows));
      w(bundle::kBaffleThickness) = T::kMetricBaffle[static_cast<std::size_t>(mrow - 1)][col - 1];
    }
  }

  // The shell-side limit x of the bundle by the rear-end construction H (tr the rear head's
  // thickness); codes 7 and 8 take the clearance cl to the second cylinder again.
  Real shellSideLimit(I64 H, Real c, Real b2, Real tr, Real boltSize, Real ringInsideLimit, Real& cl) {
    EngineState& st = engine();
    I64 k = H / 10;
    if (H == 42) k = 10;
    if (H == 43) k = 11;
    Real x = D1 - w(bundle::kBaffleClearance) - in(0.25f);
    switch (k) {
      case 4:
      case 11:
        x = ringInsideLimit - in(0.75f);
        w(bundle::kRingAllowance) = in(0.75f);
        break;
      case 10:
        x = std::max(ringInsideLimit - in(0.75f), b2 - 2.0f * tr - cl);
        w(bundle::kRingAllowance) = in(0.75f);
        break;
      case 5:
        w(bundle::kRadialClearance) = c;
        w(bundle::kRearEndAllowance) = 2.0f * tr + in(0.5f);
        x = D1 - c - w(bundle::kRearEndAllowance);
        w(bundle::kRearEndLimit) = x;
        break;
      case 6: {
        const Real s = boltSize / f;
        if (s < kSmallestBolt) MSGREG(msg::kBundleBoltTooSmall, 0, 0, 0, s, 0.0f, 0.0f, 0.0f);
        if (s > kLargestBolt) MSGREG(msg::kBoltAboveTable, 0, 0, 0, s, 0.0f, 0.0f, 0.0f);
        const std::size_t r = boltRow(s);
        const Real E = r > 0 ? st.bolttab.edge(r) : 0.0f;
        w(bundle::kRadialClearance) = c;
        x = D1 - c - 2.0f * E * f - (boltSize + in(0.125f)) - in(0.25f) - in(0.125f) - 2.0f * tr - in(0.5f);
        w(bundle::kRearEndAllowance) = (D1 - c) - x;
        w(bundle::kRearEndLimit) = x;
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
        const Real y = D1 - in(g)-in(0.0625f);
        w(bundle::kRadialClearance) = D1 - y;
        Real a = 0.3125f;
        if (n > 4) a = 0.375f;
        if (n > 10) a = 0.5f;
        x = y - in(a);
        w(bundle::kSplitRingAllowance) = in(a);
        break;
      }
      default:
        break;
    }
    return x;
  }

  // The second cylinder's limit; the smaller positive one governs.
  void bundleDiameter(Real x, Real cl) {
    const Real z = D2 - cl;
    Real bundle = x;
    if (z > 0.0f && z < x) bundle = z;
    w(bundle::kBundleDiameter) = bundle;
    w(bundle::kShellSideLimit) = x;
    w(bundle::kSecondCylinderLimit) = z;
    w(bundle::kClearance) = cl;
  }
};

}  // namespace

void STEM(Real shellThickness, Real secondThickness, Real shellOutsideDiameter, Real secondOutsideDiameter,
          Real& ringInsideLimit, Real configCode, Real headTypeCode, Real enteredRing, Real value9, Real value10,
          Real value11, Real value12, Real value13, Real value14, Real value15, Real value16, Real temaClass,
          Real clearanceSwitch, Real headThickness, Real boltSize, Real unused21, Real unsupportedSpan,
          std::span<Real> results, Real unused50, Real designCode, Real unused52) {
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
  const Real D1 = shellOutsideDiameter - 2.0f * shellThickness;
  const Real D2 = secondOutsideDiameter - 2.0f * secondThickness;
  BundleLayout b{.out = out,
                 .f = f,
                 .D1 = D1,
                 .D2 = D2,
                 .d = D1 / f,
                 .dOut = shellOutsideDiameter / f,
                 .metric = designCode == kMetricDesignCode && temaClass == kMetricTemaClass,
                 .classR = temaClass > 2.0f,
                 .clearanceSwitch = clearanceSwitch};

  const Real c = b.radialClearance();
  const I64 H = wholePart(headTypeCode);
  const Real b2 = b.rearEndRing(H, c, enteredRing, ringInsideLimit);
  Real cl = b.clearance(true);
  b.baffleClearance();
  b.tieRods();
  b.baffleThickness(unsupportedSpan);
  b.w(bundle::kShellInsideDiameter) = D1;
  b.w(bundle::kSecondInsideDiameter) = D2;
  const Real x = b.shellSideLimit(H, c, b2, headThickness, boltSize, ringInsideLimit, cl);
  b.bundleDiameter(x, cl);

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
