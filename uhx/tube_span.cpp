// The tube layout along the exchanger: each tubesheet's length, an end region at each
// tubesheet (tubesheet to the first support, with intermediate supports), the middle region
// between the outermost supports, and for some rear ends a further support or a U-bend. The
// governing span is the one whose k l is largest: an end span (k = 0.8), the free length
// between two tubesheets with no supports (k = 0.6) or the span between two supports (k = 1).
#include "uhx/tube_span.hpp"

#include <algorithm>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "report/message_catalogue.hpp"

namespace durno {
namespace {

// End-condition factors.
constexpr Real kFrontEndFactor = 0.8f;  // f1: tubesheet to the first support, front
constexpr Real kRearEndFactor = 0.8f;   // f2: the same at the rear
constexpr Real kFreeFactor = 0.6f;      // f3: free length between the two tubesheets
constexpr Real kSupportFactor = 1.0f;   // f4: between two supports
constexpr Real kBendFactor = 3.142f;    // length of a U-bend of radius R: pi R

// Components of the layout.
constexpr I64 kFrontTubesheet = 11;
constexpr I64 kFrontExtension = 15;
constexpr I64 kRearExtension = 16;
constexpr I64 kTubeAdditions = 37;
constexpr I64 kTubes = 38;
constexpr I64 kSupports = 39;
constexpr I64 kSpans = 40;
constexpr I64 kFrontEnd = 41;
constexpr I64 kRearEnd = 42;
constexpr I64 kCounts = 44;
constexpr I64 kSpacingOrder = 74;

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

}  // namespace

void UHXSPAN(Real& ell, Real& k, Real& kell, Real h) {
  EngineState& st = engine();
  const auto cm = [&](I64 c, I64 col) -> Real& { return st.cmptab(c, col); };
  const auto setEll = [&](Real v) { ell = v; cm(kTubes, Cmptab::kTubeSpan) = v; };
  const auto setK = [&](Real v) { k = v; cm(kTubes, Cmptab::kTubeBucklingFactor) = v; };
  const auto setKell = [&](Real v) { kell = v; cm(kTubes, Cmptab::kTubeBucklingLength) = v; };

  const I64 rearEnd = wholePart(st.inpval(Inpval::kRearEndType));
  const I64 spacingCode = wholePart(st.inpval(Inpval::kEndSpacingCode));
  const Real overall = cm(kTubes, Cmptab::kTubeLength);      // T
  const Real middle = cm(kSupports, Cmptab::kMiddleSpanLength);  // M
  const Real spacingA = cm(kSupports, Cmptab::kEnteredEndSpacingA);
  const Real spacingB = cm(kSupports, Cmptab::kEnteredEndSpacingB);
  const Real rearSupportCode = cm(kSupports, Cmptab::kRearSupportCode);  // G
  const bool rearSupportAtP = rearSupportCode == 1.0f || rearSupportCode > 2.0f;

  // Every working value starts at zero in every call: a value this call does not compute
  // is zero, so nothing of an earlier call or run carries over.
  Real l1 = 0.0f, l2 = 0.0f, s1 = 0.0f, s2 = 0.0f, free = 0.0f, span1 = 0.0f, span2 = 0.0f;
  I64 n1 = 0, n2 = 0, n3 = 0, n4 = 0;

  // Lengths taken by the tubesheets (no rear tubesheet behind a U-bend).
  const Real c1 = h + cm(kFrontExtension, Cmptab::kThickness) + cm(kTubeAdditions, Cmptab::kSpanFrontAddition);
  const Real c2 = rearEnd == kNoRearTubesheet
                      ? 0.0f
                      : h + cm(kRearExtension, Cmptab::kThickness) + cm(kTubeAdditions, Cmptab::kSpanRearAddition);

  const Real given = cm(kSupports, Cmptab::kGivenFreeTubeLength);  // Lg
  if (given > 0.0f) {
    free = given - c1 - c2;
  } else {
    if (wholePart(cm(kSupports, Cmptab::kSupportCountSource)) == kCountsFromInput) {
      // A support count below 0 counts as none (a span is never divided by 0).
      const auto count = [](Real v) { return std::max<I64>(0, wholePart(v)); };
      n1 = count(st.inpval(Inpval::kFrontSupportCountEntered));
      n2 = count(st.inpval(Inpval::kRearSupportCountEntered));
      n3 = count(st.inpval(Inpval::kThirdSupportCountEntered));
      n4 = count(cm(kSupports, Cmptab::kFourthSupportCount));
    }
    l1 = cm(kFrontEnd, Cmptab::kStartingEndLength);
    l2 = cm(kRearEnd, Cmptab::kStartingEndLength);
    Real& position = cm(kFrontEnd, Cmptab::kRearSupportPosition);  // P, read and rewritten

    if (spacingA > 0.0f || spacingB > 0.0f) {
      switch (spacingCode) {
        case 1:
          if (cm(kSpacingOrder, Cmptab::kEndSpacingSwap) == 1.0f) {
            s1 = spacingA;
            s2 = spacingB;
          } else {
            s1 = spacingB;
            s2 = spacingA;
          }
          break;
        case 2:
          s1 = spacingA;
          break;
        case 5:
          s1 = s2 = spacingB;
          break;
        case 9:
          s1 = s2 = spacingA;
          break;
        default:
          break;
      }
      // Front end.
      if (s1 > 0.0f) {
        l1 = c1 + s1;
        if (l1 + middle + c2 > overall) {
          l1 = l2 = (overall - middle) / 2.0f;
          s1 = s2 = 0.0f;
          layoutWarning(msg::kTubeEndLengthsForced);
        }
        if (!fits(l1, middle, l2, overall)) {
          if (s1 == 0.0f) {
            l1 = overall - middle - l2;
          } else {
            l2 = overall - middle - l1;
            if (s2 > 0.0f) position = l2 - s2;
            if (position < 0.0f || position > l2) {
              l2 = 0.0f;
              position = 0.0f;
              layoutWarning(msg::kRearSupportOutsideEnd);
            }
          }
        }
      }
      // Rear end.
      if (s2 > 0.0f) {
        const bool supportVariants = oneOf(rearEnd, {5, 6, 7});
        if (supportVariants && rearSupportAtP) {
          l2 = s2 + position;
          if (c1 + middle + l2 > overall) {
            l1 = l2 = (overall - middle) / 2.0f;
            s1 = s2 = 0.0f;
            layoutWarning(msg::kTubeEndLengthsForced);
          }
          if (!fits(l1, middle, l2, overall)) {
            if (s1 == 0.0f) {
              l1 = overall - middle - l2;
            } else {
              l2 = overall - middle - l1;
              position = l2 - s2;
              if (position < 0.0f) {
                l2 = 0.0f;
                position = 0.0f;
                layoutWarning(msg::kRearSupportOutsideEnd);
              }
            }
          }
        } else {
          l2 = s2 + c2;
          if (c1 + middle + l2 > overall) {
            l1 = l2 = (overall - middle) / 2.0f;
            if (!supportVariants) s1 = s2 = 0.0f;
            layoutWarning(msg::kTubeEndLengthsForced);
          }
          if (!fits(l1, middle, l2, overall)) {
            if (s1 == 0.0f) {
              l1 = overall - middle - l2;
            } else {
              l2 = overall - middle - l1;
              layoutWarning(msg::kTubeEndLengthsForced);
            }
          }
        }
      }
    }

    // Spans.
    if (s1 == 0.0f) s1 = l1 - c1;
    const Real addition = cm(kSpans, Cmptab::kEndSpanAddition);  // E
    const Real d1 = l1 - c1 + addition;
    const Real d2 = l2 - c2 + addition;
    span1 = d1 / static_cast<Real>(n1 + 1);
    const Real supportThickness = cm(kSupports, Cmptab::kRearSupportThickness);  // tP
    if (rearEnd == 5 || rearEnd == 6) {
      if (rearSupportAtP) {
        const Real q = position - supportThickness / 2.0f;
        span2 = std::max((d2 - q) / static_cast<Real>(n2 + 1), q - c2);
        if (s2 == 0.0f) s2 = l2 - position;
      } else {
        span2 = d2 / static_cast<Real>(n2 + 1);
        if (s2 == 0.0f) s2 = l2 - c2;
      }
    } else if (rearEnd == kNoRearTubesheet) {
      Real bend = kBendFactor * cm(kTubes, Cmptab::kTubeBendRadius);
      const Real bendSupports = cm(kSupports, Cmptab::kBendSupportCount);  // nb
      if (rearSupportAtP) {
        const Real q = position - supportThickness / 2.0f;
        const Real a = (d2 - q) / static_cast<Real>(n2 + 1);
        if (bendSupports > 0.0f) bend /= bendSupports + 1.0f;
        span2 = std::max(a, q + bend);
        if (s2 == 0.0f) s2 = l2 - position;
      } else {
        if (bendSupports > 0.0f) {
          bend /= bendSupports + 1.0f;
          span2 = std::max(d2 + bend, l2 + bend);
        } else {
          span2 = d2 + bend + l2;
        }
        if (s2 == 0.0f) s2 = l2;
      }
      cm(kSupports, Cmptab::kRearSpan) = span2;
    } else {
      span2 = d2 / static_cast<Real>(n2 + 1);
      if (s2 == 0.0f) s2 = l2 - c2;
    }
  }

  // The governing span: the free length when there is one, the span between supports when
  // its k l is strictly the largest, else the larger end span.
  const Real candidate1 = kFrontEndFactor * span1;
  const Real candidate2 = kRearEndFactor * span2;
  const Real candidate3 = kFreeFactor * free;
  const Real supportSpan = cm(kSpans, Cmptab::kSupportSpan);  // Lb
  const Real candidate4 = kSupportFactor * supportSpan;
  if (candidate3 > 0.0f) {
    setK(kFreeFactor);
    setKell(candidate3);
    setEll(free);
  } else if (candidate4 > candidate1 && candidate4 > candidate2) {
    setK(kSupportFactor);
    setKell(candidate4);
    setEll(supportSpan);
  } else {
    setK(kFrontEndFactor);
    setKell(std::max(candidate1, candidate2));
    setEll(std::max(span1, span2));
  }

  // Entered span and factor; the tabulated ones count only in the run proper.
  const bool running = st.jobctl(Jobctl::kRunPhase) == 2.0f;
  const Real enteredSpan = st.inpval(Inpval::kEnteredTubeSpan);
  const Real enteredFactor = st.inpval(Inpval::kEnteredTubeEndFactor);
  if (enteredSpan > 0.0f) setEll(enteredSpan);
  if (running && st.inpval(Inpval::kTubeSpan) > 0.0f) setEll(st.inpval(Inpval::kTubeSpan));
  if (enteredFactor > 0.0f) setK(enteredFactor);
  if (running && st.inpval(Inpval::kTubeEndFactor) > 0.0f) setK(st.inpval(Inpval::kTubeEndFactor));
  if (enteredSpan > 0.0f || enteredFactor > 0.0f) setKell(ell * k);
  // A span with no buckling length (no support layout governed one, the span given alone) would
  // make the tube slenderness 0 and the buckling allowable the short-tube value whatever the
  // span: the buckling length is then the span times its factor (1 when none).
  if (!(kell > 0.0f) && ell > 0.0f) setKell(ell * (k > 0.0f ? k : 1.0f));

  // The layout as settled.
  cm(kSupports, Cmptab::kFrontEndSpacing) = s1;
  cm(kSupports, Cmptab::kRearEndSpacing) = s2;
  cm(kRearEnd, Cmptab::kFirstSupportFromFace) = h - cm(kFrontTubesheet, Cmptab::kTubesheetGrooveDepth) + s1;
  cm(kFrontEnd, Cmptab::kEndLength) = l1;
  cm(kRearEnd, Cmptab::kEndLength) = l2;
  cm(kCounts, Cmptab::kFrontSupportCount) = static_cast<Real>(n1);
  cm(kCounts, Cmptab::kRearSupportCount) = static_cast<Real>(n2);
  cm(kCounts, Cmptab::kThirdSupportCount) = static_cast<Real>(n3);
  cm(kCounts, Cmptab::kFourthSupportCount) = static_cast<Real>(n4);
}

}  // namespace durno
