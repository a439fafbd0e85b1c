#include "shells/shell_support.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/text_utils.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"

namespace durno::shells {

namespace {
// Far past any real design: a 10 m radius in 1 mm steps takes 10,000 passes only when the
// thickness would be the whole radius.
constexpr int kSearchPassLimit = 20000;
}  // namespace

I64 currentComponent() { return wholePart(engine().jobctl(Jobctl::kComponentNumber)); }

double lengthFactor(std::string_view routine) {
  const double f = units::lengthFactor();
  if (std::isfinite(f) && f > 0) return f;
  traceLine(std::string(routine) + ": length factor (JOBCTL word 100) is not positive; 1 used");
  return 1.0;
}

bool divisionTwoRules() { return engine().inpval(Inpval::kDivisionRules) == 2.0f; }

double outsideRadiusSearch(std::string_view routine, double outsideRadius, double growth, double allowance) {
  const double step = engine().jobctl(Jobctl::kThicknessIncrement);
  double trial = 0.0;
  double t = 0.0;
  for (int pass = 1; pass <= kSearchPassLimit; ++pass) {
    trial += step;
    t = (outsideRadius - trial) * growth + allowance;
    if (!(t > trial)) return t;
  }
  traceLine(std::string(routine) + ": outside-radius thickness search stopped after " +
            std::to_string(kSearchPassLimit) + " passes (thickness step " + fixedField(step, 12, 6) + ")");
  return t;
}

}  // namespace durno::shells
