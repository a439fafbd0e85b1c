// A fresh engine state set up as a US customary or SI job for the flange routines: the
// rounding steps and unit factors of JOBCTL, the trace words, the raised messages and the
// trace log at hand.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "report/messages.hpp"

namespace durno::test {

enum class FlangeUnits { US, SI };

class FlangeJob {
 public:
  explicit FlangeJob(FlangeUnits units = FlangeUnits::US) : st(scope.state()) {
    const bool si = units == FlangeUnits::SI;
    st.jobctl(Jobctl::kThicknessIncrement) = si ? 1.0f : 0.0625f;   // 1/16 in or 1 mm
    st.jobctl(Jobctl::kDimensionIncrement) = si ? 3.0f : 0.125f;    // 1/8 in or 3 mm
    st.jobctl(Jobctl::kSmallestBarWidth) = si ? 5.0f : 0.1875f;     // 3/16 in or 5 mm
    st.jobctl(Jobctl::kConstructionIncrement) = si ? 6.0f : 0.25f;  // 1/4 in or 6 mm
    st.jobctl(Jobctl::kFineIncrement) = si ? 1.0f : 0.03125f;
    st.jobctl(Jobctl::kComponentNumber) = 17.0f;
    st.jobctl(Jobctl::kUnitSystem) = si ? 2.0f : 1.0f;
    st.jobctl(Jobctl::kFactorUnitSystem) = si ? 2.0f : 1.0f;
    st.jobctl(Jobctl::kPressureFactor) = si ? 0.006894757f : 1.0f;
    st.jobctl(Jobctl::kStressFactor) = si ? 0.006894757f : 1.0f;
    st.jobctl(Jobctl::kLengthFactor) = si ? 25.4f : 1.0f;
  }

  // Tracing on ("TRAC" in word 1) with the tag in the given words (1-based).
  void trace(const std::string& tag, std::initializer_list<int> words) {
    st.trcwrd[0].assign("TRAC");
    for (int w : words) st.trcwrd[static_cast<std::size_t>(w - 1)].assign(tag);
  }
  const std::vector<std::string>& traceLog() const { return st.traceLog; }
  std::vector<I64> messageNumbers() const {
    std::vector<I64> out;
    for (const auto& m : raisedMessages()) out.push_back(m.number);
    return out;
  }

  ScopedEngineState scope;
  EngineState& st;
};

// Agreement with a hand-worked value to a relative tolerance.
inline ::testing::AssertionResult close(double actual, double expected, double rel) {
  const double tol = rel * std::max(1e-12, std::fabs(expected));
  if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " differs from " << expected << " by more than " << tol;
}

// Agreement with a value given to four significant figures.
inline ::testing::AssertionResult fourFigures(double actual, double expected) {
  return close(actual, expected, 6e-4);
}

}  // namespace durno::test
