// A fresh engine state set up as a US customary or SI job for the shell and head routines, with
// the trace words, the raised messages and the trace log at hand. A test that needs fixed
// material values makes a test::MaterialFake after the job.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "message_checks.hpp"
#include "report/messages.hpp"

namespace durno::test {

enum class Units { US, SI };

class ShellsJob {
 public:
  explicit ShellsJob(Units units = Units::US) : st(scope.state()) {
    const bool si = units == Units::SI;
    st.jobctl(Jobctl::kThicknessIncrement) = si ? 1.0f : 0.0625f;          // thickness step
    st.jobctl(Jobctl::kComponentNumber) = -1.0f;                       // outside a component
    st.jobctl(Jobctl::kUnitSystem) = si ? 2.0f : 1.0f;            // unit system
    st.jobctl(Jobctl::kStandardLengthFactor) = si ? 25.4f : 1.0f;           // standard-data length to the job's
    st.jobctl(Jobctl::kFactorUnitSystem) = si ? 2.0f : 1.0f;            // copy of the unit system
    st.jobctl(Jobctl::kPressureFactor) = si ? 0.006894757f : 1.0f;    // psi to the job's stress unit
    st.jobctl(Jobctl::kLengthFactor) = si ? 25.4f : 1.0f;          // inch to the job's length unit
  }

  void component(Real n) { st.jobctl(Jobctl::kComponentNumber) = n; }
  void divisionTwo() { st.inpval(Inpval::kDivisionRules) = 2.0f; }
  // Tracing on ("TRAC" in word 1) with the tag in the given words (1-based).
  void trace(const std::string& tag, std::initializer_list<int> words) {
    st.trcwrd[0].assign("TRAC");
    for (int w : words) st.trcwrd[static_cast<std::size_t>(w - 1)].assign(tag);
  }
  const std::vector<std::string>& traceLog() const { return st.traceLog; }
  std::vector<I64> messageNumbers() const { return raisedNumbers(); }
  bool raised(I64 number) const { return wasRaised(number); }
  int count(I64 number) const { return raisedCount(number); }
  const RaisedMessage* message(I64 number) const { return firstRaised(number); }
  bool traced(const std::string& piece) const { return traceHas(piece); }

  ScopedEngineState scope;
  EngineState& st;
};

// Relative agreement of a single-precision result with a hand-worked value.
inline ::testing::AssertionResult near(double actual, double expected, double rel = 2e-6) {
  const double tol = rel * std::max(1.0, std::fabs(expected));
  if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " differs from " << expected << " by more than " << tol;
}

}  // namespace durno::test
