#include "report/work_budget_check.hpp"

#include <string>

#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/work_budget.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

bool designCallAllowed() {
  const BudgetCharge charge = chargeDesignCall();
  if (charge == BudgetCharge::kWithin) return true;
  if (charge == BudgetCharge::kOverrun) {
    const Real component = budgetComponent();
    const BudgetBound bound = budgetBoundPassed();
    const I64 value = budgetBoundValue(bound);
    const bool calls = bound == BudgetBound::kDesignCalls;
    traceLine(" work budget of component " + std::to_string(static_cast<I64>(component)) + " spent: " +
              std::to_string(value) + (calls ? " design calls" : " bytes of working-file growth") +
              "; the component stops");
    ComponentScope scope(component);
    MSGREG(calls ? msg::kWorkBudgetDesignCalls : msg::kWorkBudgetWorkingFiles, 0, 0, 0, component,
           static_cast<Real>(value), 0.0f, 0.0f);
  }
  return false;
}

}  // namespace durno
