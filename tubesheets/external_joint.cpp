// One run of the external expansion-joint analysis with the copy of its result items into
// EXJRES, and the check of those items against the joint material's allowables.
#include "tubesheets/external_joint.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "frame/layout/components.hpp"
#include "frame/layout/exjcom.hpp"
#include "frame/layout/exjsum.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

constexpr I64 kScalarOnly = 1;

// A double of the component as a REAL: beyond the REAL range it is held at the largest REAL of
// its sign (a huge stress still fails its check); a value that is not a number is stored as 0.
Real asReal(double v, I64 item, I64 k) {
  if (std::isnan(v)) {
    traceLine(" K_EXJEXT: value " + std::to_string(k) + " of result item " + std::to_string(item) +
              " is not a number; stored as 0");
    return 0.0f;
  }
  constexpr double top = static_cast<double>(std::numeric_limits<Real>::max());
  if (v > top) return std::numeric_limits<Real>::max();
  if (v < -top) return -std::numeric_limits<Real>::max();
  return static_cast<Real>(v);
}

void raise(const Message& m, Real value, Real allowable) {
  ComponentScope scope(static_cast<Real>(Component::kExpansionJoint));
  MSGREG(m, 0, 0, 0, value, allowable, 0.0f, 0.0f);
}

}  // namespace

Real& ExternalJointResults::valueOf(std::size_t k, std::size_t item, std::size_t run) {
  if (k < 1 || k > kValues) recordBoundsFailure("EXJRES value", k, kValues);
  if (item < 1 || item > kItems) recordBoundsFailure("EXJRES item", item, kItems);
  if (run < 1 || run > 2) recordBoundsFailure("EXJRES run", run, 2);
  return value[k - 1][item - 1][run - 1];
}

void K_EXJEXT(I64& runIndex, I64& listMode) {
  EngineState& st = engine();
  ExjcomInputs& in = exjcom();
  ExternalJointResults& res = exjres();

  in.runKind = 2;
  EXJPUTIN();
  EXJRUN(in.resultCode);
  EXJGETCOUNT(in.itemCount, in.resultCode);

  // The record holds 50 items: a longer list is cut to them.
  I64 items = in.itemCount;
  if (items > static_cast<I64>(ExternalJointResults::kItems)) {
    traceLine(" K_EXJEXT: the component reported " + std::to_string(items) + " result items; the first " +
              std::to_string(ExternalJointResults::kItems) + " are kept");
    items = static_cast<I64>(ExternalJointResults::kItems);
  }
  res.itemCount = static_cast<Real>(items);
  if (res.itemCount == 0.0f) {
    in.savedComponent = st.jobctl(Jobctl::kComponentNumber);
    st.jobctl(Jobctl::kComponentNumber) = static_cast<Real>(Component::kExpansionJoint);
    MSGREG(msg::kExternalJointNoItems, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    st.jobctl(Jobctl::kComponentNumber) = in.savedComponent;
  }
  EXJGETSCALAR(in.scalarResult, in.resultCode);
  if (listMode == kScalarOnly) return;

  const bool runKnown = runIndex == 1 || runIndex == 2;
  if (!runKnown && items > 0)
    traceLine(" K_EXJEXT: run index " + std::to_string(runIndex) + " is not 1 or 2; no value is stored");
  for (I64 i = 1; i <= items; ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    in.itemNumber = i;
    EXJGETCODE(in.itemNumber, in.categoryCode, in.resultCode);
    res.code[n - 1] = static_cast<std::int16_t>(static_cast<std::uint16_t>(in.categoryCode & 0xFFFF));
    // Each text starts blank, so an item without one never keeps the text of the item before.
    in.firstText.blank();
    EXJGETTEXT1(in.itemNumber, in.firstText, in.resultCode);
    res.firstText[n - 1] = in.firstText;
    in.secondText.blank();
    EXJGETTEXT2(in.itemNumber, in.secondText, in.resultCode);
    res.secondText[n - 1] = in.secondText;
    for (std::size_t k = 1; k <= ExternalJointResults::kValues; ++k) {
      double& v = in.values[k - 1];
      EXJGETVALUE(static_cast<I64>(k), in.itemNumber, v, in.resultCode);
      if (runKnown) res.valueOf(k, n, static_cast<std::size_t>(runIndex)) = asReal(v, i, static_cast<I64>(k));
    }
  }
}

void K_EXJXCHK() {
  ExternalJointResults& res = exjres();
  const ThickJointSummary& sum = exjsum();
  res.allowableStress = sum.allowableStress;
  res.stressRangeLimit = sum.stressRangeLimit;
  const Real S = res.allowableStress;
  const Real S2 = res.stressRangeLimit;

  // Values 1-6 against the item's allowable, 7-10 against S2.
  static constexpr const Message* kWarnings[ExternalJointResults::kValues] = {
      &msg::kExternalJointFirstStress,  &msg::kExternalJointSecondStress, &msg::kExternalJointThirdStress,
      &msg::kExternalJointFirstStress,  &msg::kExternalJointSecondStress, &msg::kExternalJointThirdStress,
      &msg::kExternalJointRangeStress,  &msg::kExternalJointRangeStress,  &msg::kExternalJointLastStress,
      &msg::kExternalJointLastStress};
  constexpr std::size_t kItemAllowableValues = 6;

  I64 n = wholePart(res.itemCount);
  if (n > static_cast<I64>(ExternalJointResults::kItems)) n = static_cast<I64>(ExternalJointResults::kItems);
  for (std::size_t run = 1; run <= 2; ++run) {
    for (I64 i = 1; i <= n; ++i) {
      const std::size_t item = static_cast<std::size_t>(i);
      const std::string_view text = res.secondText[item - 1].view();
      I64 inner = 0, outer = 0;
      SRCHSTR(text, 1, 60, "Inner K", 7, 1, inner);
      SRCHSTR(text, 1, 60, "Outer K", 7, 1, outer);
      const I64 code = res.code[item - 1];
      Real A;
      if (oneOf(code, {1, 4, 5, 6, 7})) {
        A = S2;
      } else if (oneOf(code, {2, 3})) {
        A = (inner > 0 || outer > 0) ? S2 : 1.5f * S;
      } else {
        // No allowable of its own: the stricter of the two.
        A = std::fmin(1.5f * S, S2);
        traceLine(" K_EXJXCHK: result item " + std::to_string(i) + " of run " + std::to_string(run) +
                  " has category code " + std::to_string(code) + "; held to min(1.5 S, S2)");
      }
      for (std::size_t k = 1; k <= ExternalJointResults::kValues; ++k) {
        const Real limit = k <= kItemAllowableValues ? A : S2;
        const Real v = res.valueOf(k, item, run);
        if (v > limit) raise(*kWarnings[k - 1], v, limit);
      }
    }
  }
}

}  // namespace durno
