// The tube layout along the exchanger: each tubesheet's length, an end region at each
// tubesheet (tubesheet to the first support, with intermediate supports), the middle region
// between the outermost supports, and for some rear ends a further support or a U-bend. The
// governing span is the one whose k l is largest: an end span (k = 0.8), the free length
// between two tubesheets with no supports (k = 0.6) or the span between two supports (k = 1).
#include "uhx/tube_span.hpp"

#include <algorithm>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/units.hpp"
#include "report/message_catalogue.hpp"

namespace durno {
namespace {

// End-condition factors.
constexpr Real kFrontEndFactor = 0.8f;  // f1: tubesheet to the first support, front
constexpr Real kRearEndFactor = 0.8f;   // f2: the same at the rear
constexpr Real kFreeFactor = 0.6f;      // f3: free length between the two tubesheets
constexpr Real kSupportFactor = 1.0f;   // f4: between two supports

// Components of the layout.
constexpr I64 kFrontTubesheet = Component::kFrontTubesheet;
constexpr I64 kFrontExtension = Component::kUhxFrontExtensionCell;
constexpr I64 kRearExtension = Component::kUhxRearExtensionCell;
constexpr I64 kTubeAdditions = Component::kUhxSpanAdditionsCell;
constexpr I64 kTubes = Component::kTubes;
constexpr I64 kSupports = Component::kUhxTubeSupportsCell;
constexpr I64 kSpans = Component::kUhxTubeSpansCell;
constexpr I64 kFrontEnd = Component::kUhxFrontEndCell;
constexpr I64 kRearEnd = Component::kUhxRearEndCell;
constexpr I64 kCounts = Component::kUhxSupportCountsCell;
constexpr I64 kSpacingOrder = Component::kUhxSpacingOrderCell;

constexpr I64 kNoRearTubesheet = 7;  // rear-end code of a U-tube bundle
constexpr I64 kCountsFromInput = 5;  // support-count source

// The fit test of the end lengths against the overall length, both bounds included.
bool fits(Real l1, Real m, Real l2, Real t) {
  const Real sum = l1 + m + l2;
  return sum >= 0.9999f * t && sum <= 1.0001f * t;
}

// A warning of the layout, raised for component 39 and the current component set back.
void layoutWarning(const Message& message) {
  const ComponentScope scope(static_cast<Real>(kSupports));
  MSGREG(message, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

// What the layout reads before it settles anything: the rear-end type, the end-spacing code,
// the overall and middle lengths, the entered end spacings, where the rear support stands and
// the lengths the two tubesheets take (no rear tubesheet behind a U-bend).
struct SpanInputs {
  I64 rearEnd = 0;
  I64 spacingCode = 0;
  Real overall = 0.0f;   // T
  Real middle = 0.0f;    // M
  Real spacingA = 0.0f;
  Real spacingB = 0.0f;
  bool rearSupportAtP = false;
  Real c1 = 0.0f;
  Real c2 = 0.0f;
};

// The working values of the layout. Every one starts at zero in every call: a value this call
// does not compute is zero, so nothing of an earlier call or run carries over.
struct SpanLayout {
  Real l1 = 0.0f, l2 = 0.0f, s1 = 0.0f, s2 = 0.0f, free = 0.0f, span1 = 0.0f, span2 = 0.0f;
  I64 n1 = 0, n2 = 0, n3 = 0, n4 = 0;
};

// The three results, each also left in CMPTAB as it is set.
struct SpanResults {
  Real& ell;
  Real& k;
  Real& kell;
  void setEll(Real v) { ell = v; engine().cmptab(kTubes, Cmptab::kTubeSpan) = v; }
  void setK(Real v) { k = v; engine().cmptab(kTubes, Cmptab::kTubeBucklingFactor) = v; }
  void setKell(Real v) { kell = v; engine().cmptab(kTubes, Cmptab::kTubeBucklingLength) = v; }
};

Real& cm(I64 c, I64 col) { return engine().cmptab(c, col); }

SpanInputs spanInputs(Real h) {
  EngineState& st = engine();
  SpanInputs in;
  in.rearEnd = wholePart(st.inpval(Inpval::kRearEndType));
  in.spacingCode = wholePart(st.inpval(Inpval::kEndSpacingCode));
  in.overall = cm(kTubes, Cmptab::kTubeLength);
  in.middle = cm(kSupports, Cmptab::kMiddleSpanLength);
  in.spacingA = cm(kSupports, Cmptab::kEnteredEndSpacingA);
  in.spacingB = cm(kSupports, Cmptab::kEnteredEndSpacingB);
  const Real rearSupportCode = cm(kSupports, Cmptab::kRearSupportCode);  // G
  in.rearSupportAtP = rearSupportCode == 1.0f || rearSupportCode > 2.0f;
  in.c1 = h + cm(kFrontExtension, Cmptab::kThickness) + cm(kTubeAdditions, Cmptab::kSpanFrontAddition);
  in.c2 = in.rearEnd == kNoRearTubesheet
              ? 0.0f
              : h + cm(kRearExtension, Cmptab::kThickness) + cm(kTubeAdditions, Cmptab::kSpanRearAddition);
  return in;
}

// The support counts of the input, when the layout takes them from there.
void supportCounts(SpanLayout& y) {
  if (wholePart(cm(kSupports, Cmptab::kSupportCountSource)) != kCountsFromInput) return;
  EngineState& st = engine();
  // A support count below 0 counts as none (a span is never divided by 0).
  const auto count = [](Real v) { return std::max<I64>(0, wholePart(v)); };
  y.n1 = count(st.inpval(Inpval::kFrontSupportCountEntered));
  y.n2 = count(st.inpval(Inpval::kRearSupportCountEntered));
  y.n3 = count(st.inpval(Inpval::kThirdSupportCountEntered));
  y.n4 = count(cm(kSupports, Cmptab::kFourthSupportCount));
}

// The end spacings S1 and S2 the spacing code takes from the entered spacings A and B.
void pickEndSpacings(const SpanInputs& in, SpanLayout& y) {
  switch (in.spacingCode) {
    case 1:
      if (cm(kSpacingOrder, Cmptab::kEndSpacingSwap) == 1.0f) {
        y.s1 = in.spacingA;
        y.s2 = in.spacingB;
      } else {
        y.s1 = in.spacingB;
        y.s2 = in.spacingA;
      }
      break;
    case 2:
      y.s1 = in.spacingA;
      break;
    case 5:
      y.s1 = y.s2 = in.spacingB;
      break;
    case 9:
      y.s1 = y.s2 = in.spacingA;
      break;
    default:
      break;
  }
}

// The front end length from S1, fitted to the overall length (the rear end gives way).
void fitFrontEnd(const SpanInputs& in, SpanLayout& y, Real& position) {
  const Real middle = in.middle, overall = in.overall;
  y.l1 = in.c1 + y.s1;
  if (y.l1 + middle + in.c2 > overall) {
    y.l1 = y.l2 = (overall - middle) / 2.0f;
    y.s1 = y.s2 = 0.0f;
    layoutWarning(msg::kTubeEndLengthsForced);
  }
  if (!fits(y.l1, middle, y.l2, overall)) {
    if (y.s1 == 0.0f) {
      y.l1 = overall - middle - y.l2;
    } else {
      y.l2 = overall - middle - y.l1;
      if (y.s2 > 0.0f) position = y.l2 - y.s2;
      if (position < 0.0f || position > y.l2) {
        y.l2 = 0.0f;
        position = 0.0f;
        layoutWarning(msg::kRearSupportOutsideEnd);
      }
    }
  }
}

// The rear end length from S2 (from the rear support at P when one stands there), fitted to the
// overall length.
void fitRearEnd(const SpanInputs& in, SpanLayout& y, Real& position) {
  const Real middle = in.middle, overall = in.overall, c1 = in.c1;
  const bool supportVariants = oneOf(in.rearEnd, {5, 6, 7});
  if (supportVariants && in.rearSupportAtP) {
    y.l2 = y.s2 + position;
    if (c1 + middle + y.l2 > overall) {
      y.l1 = y.l2 = (overall - middle) / 2.0f;
      y.s1 = y.s2 = 0.0f;
      layoutWarning(msg::kTubeEndLengthsForced);
    }
    if (!fits(y.l1, middle, y.l2, overall)) {
      if (y.s1 == 0.0f) {
        y.l1 = overall - middle - y.l2;
      } else {
        y.l2 = overall - middle - y.l1;
        position = y.l2 - y.s2;
        if (position < 0.0f) {
          y.l2 = 0.0f;
          position = 0.0f;
          layoutWarning(msg::kRearSupportOutsideEnd);
        }
      }
    }
  } else {
    y.l2 = y.s2 + in.c2;
    if (c1 + middle + y.l2 > overall) {
      y.l1 = y.l2 = (overall - middle) / 2.0f;
      if (!supportVariants) y.s1 = y.s2 = 0.0f;
      layoutWarning(msg::kTubeEndLengthsForced);
    }
    if (!fits(y.l1, middle, y.l2, overall)) {
      if (y.s1 == 0.0f) {
        y.l1 = overall - middle - y.l2;
      } else {
        y.l2 = overall - middle - y.l1;
        layoutWarning(msg::kTubeEndLengthsForced);
      }
    }
  }
}

// The end spans: the front span over its supports, the rear span by the rear-end type (a rear
// support at P, a U-bend, or plain supports), and the end spacings not set by the input.
void endSpans(const SpanInputs& in, SpanLayout& y, Real position) {
  const Real c1 = in.c1, c2 = in.c2;
  if (y.s1 == 0.0f) y.s1 = y.l1 - c1;
  const Real addition = cm(kSpans, Cmptab::kEndSpanAddition);  // E
  const Real d1 = y.l1 - c1 + addition;
  const Real d2 = y.l2 - c2 + addition;
  y.span1 = d1 / static_cast<Real>(y.n1 + 1);
  const Real supportThickness = cm(kSupports, Cmptab::kRearSupportThickness);  // tP
  if (in.rearEnd == 5 || in.rearEnd == 6) {
    if (in.rearSupportAtP) {
      const Real q = position - supportThickness / 2.0f;
      y.span2 = std::max((d2 - q) / static_cast<Real>(y.n2 + 1), q - c2);
      if (y.s2 == 0.0f) y.s2 = y.l2 - position;
    } else {
      y.span2 = d2 / static_cast<Real>(y.n2 + 1);
      if (y.s2 == 0.0f) y.s2 = y.l2 - c2;
    }
  } else if (in.rearEnd == kNoRearTubesheet) {
    Real bend = units::kPiThreeDecimalsReal * cm(kTubes, Cmptab::kTubeBendRadius);
    const Real bendSupports = cm(kSupports, Cmptab::kBendSupportCount);  // nb
    if (in.rearSupportAtP) {
      const Real q = position - supportThickness / 2.0f;
      const Real a = (d2 - q) / static_cast<Real>(y.n2 + 1);
      if (bendSupports > 0.0f) bend /= bendSupports + 1.0f;
      y.span2 = std::max(a, q + bend);
      if (y.s2 == 0.0f) y.s2 = y.l2 - position;
    } else {
      if (bendSupports > 0.0f) {
        bend /= bendSupports + 1.0f;
        y.span2 = std::max(d2 + bend, y.l2 + bend);
      } else {
        y.span2 = d2 + bend + y.l2;
      }
      if (y.s2 == 0.0f) y.s2 = y.l2;
    }
    cm(kSupports, Cmptab::kRearSpan) = y.span2;
  } else {
    y.span2 = d2 / static_cast<Real>(y.n2 + 1);
    if (y.s2 == 0.0f) y.s2 = y.l2 - c2;
  }
}

// The layout between the tubesheets when no free tube length is given: the support counts,
// the end lengths from the entered spacings, and the end spans.
void supportLayout(const SpanInputs& in, SpanLayout& y) {
  supportCounts(y);
  y.l1 = cm(kFrontEnd, Cmptab::kStartingEndLength);
  y.l2 = cm(kRearEnd, Cmptab::kStartingEndLength);
  Real& position = cm(kFrontEnd, Cmptab::kRearSupportPosition);  // P, read and rewritten
  if (in.spacingA > 0.0f || in.spacingB > 0.0f) {
    pickEndSpacings(in, y);
    if (y.s1 > 0.0f) fitFrontEnd(in, y, position);
    if (y.s2 > 0.0f) fitRearEnd(in, y, position);
  }
  endSpans(in, y, position);
}

// The governing span: the free length when there is one, the span between supports when its
// k l is strictly the largest, else the larger end span.
void governingSpan(const SpanLayout& y, SpanResults& r) {
  const Real candidate1 = kFrontEndFactor * y.span1;
  const Real candidate2 = kRearEndFactor * y.span2;
  const Real candidate3 = kFreeFactor * y.free;
  const Real supportSpan = cm(kSpans, Cmptab::kSupportSpan);  // Lb
  const Real candidate4 = kSupportFactor * supportSpan;
  if (candidate3 > 0.0f) {
    r.setK(kFreeFactor);
    r.setKell(candidate3);
    r.setEll(y.free);
  } else if (candidate4 > candidate1 && candidate4 > candidate2) {
    r.setK(kSupportFactor);
    r.setKell(candidate4);
    r.setEll(supportSpan);
  } else {
    r.setK(kFrontEndFactor);
    r.setKell(std::max(candidate1, candidate2));
    r.setEll(std::max(y.span1, y.span2));
  }
}

// Entered span and factor; the tabulated ones count only in the run proper.
void applyEnteredSpan(SpanResults& r) {
  EngineState& st = engine();
  const bool running = st.jobctl(Jobctl::kRunPhase) == 2.0f;
  const Real enteredSpan = st.inpval(Inpval::kEnteredTubeSpan);
  const Real enteredFactor = st.inpval(Inpval::kEnteredTubeEndFactor);
  if (enteredSpan > 0.0f) r.setEll(enteredSpan);
  if (running && st.inpval(Inpval::kTubeSpan) > 0.0f) r.setEll(st.inpval(Inpval::kTubeSpan));
  if (enteredFactor > 0.0f) r.setK(enteredFactor);
  if (running && st.inpval(Inpval::kTubeEndFactor) > 0.0f) r.setK(st.inpval(Inpval::kTubeEndFactor));
  if (enteredSpan > 0.0f || enteredFactor > 0.0f) r.setKell(r.ell * r.k);
  // A span with no buckling length (no support layout governed one, the span given alone) would
  // make the tube slenderness 0 and the buckling allowable the short-tube value whatever the
  // span: the buckling length is then the span times its factor (1 when none).
  if (!(r.kell > 0.0f) && r.ell > 0.0f) r.setKell(r.ell * (r.k > 0.0f ? r.k : 1.0f));
}

// The layout as settled.
void settleLayout(const SpanLayout& y, Real h) {
  cm(kSupports, Cmptab::kFrontEndSpacing) = y.s1;
  cm(kSupports, Cmptab::kRearEndSpacing) = y.s2;
  cm(kRearEnd, Cmptab::kFirstSupportFromFace) = h - cm(kFrontTubesheet, Cmptab::kTubesheetGrooveDepth) + y.s1;
  cm(kFrontEnd, Cmptab::kEndLength) = y.l1;
  cm(kRearEnd, Cmptab::kEndLength) = y.l2;
  cm(kCounts, Cmptab::kFrontSupportCount) = static_cast<Real>(y.n1);
  cm(kCounts, Cmptab::kRearSupportCount) = static_cast<Real>(y.n2);
  cm(kCounts, Cmptab::kThirdSupportCount) = static_cast<Real>(y.n3);
  cm(kCounts, Cmptab::kFourthSupportCount) = static_cast<Real>(y.n4);
}

}  // namespace

void UHXSPAN(Real& ell, Real& k, Real& kell, Real h) {
  const SpanInputs in = spanInputs(h);
  SpanLayout y;
  const Real given = cm(kSupports, Cmptab::kGivenFreeTubeLength);  // Lg
  if (given > 0.0f) {
    y.free = given - in.c1 - in.c2;
  } else {
    supportLayout(in, y);
  }
  SpanResults r{ell, k, kell};
  governingSpan(y, r);
  applyEnteredSpan(r);
  settleLayout(y, h);
}

}  // namespace durno
