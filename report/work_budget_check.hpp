// The design-call charge of the redesign and thickness loops, with the error of the call that
// spends a component's work budget (frame/work_budget.hpp).
#pragma once

namespace durno {

// Charges one design call to the open work budget. True while the budget allows it; the call
// that spends the budget raises error 1540 (design calls) or 1541 (working-file growth) for
// the component, with the bound, and a trace line; that call and every later one answer false
// and the loop ends.
bool designCallAllowed();

}  // namespace durno
