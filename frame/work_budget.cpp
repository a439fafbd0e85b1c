#include "frame/work_budget.hpp"

#include <algorithm>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"

namespace durno {

namespace {

struct Ledger {
  Real component = 0.0f;
  I64 designCalls = 0;
  I64 workingBytes = 0;
  BudgetBound passed = BudgetBound::kNone;
};

struct WorkBudget {
  int depth = 0;                  // open ComponentWork scopes
  Ledger open;                    // the ledger of the outermost open scope
  std::vector<Real> covered;      // components of the scopes opened inside the outermost one
  Ledger loose;                   // charges outside any scope, by the component of JOBCTL
  std::vector<Real> stopped;      // components stopped by their budget in this run
  I64 callBound = kDesignCallBudget;
  I64 byteBound = kWorkingByteBudget;
};

WorkBudget& budget() { return engine().kept<WorkBudget>(); }

bool isStopped(const WorkBudget& b, Real component) {
  return std::find(b.stopped.begin(), b.stopped.end(), component) != b.stopped.end();
}

void markStopped(WorkBudget& b, Real component) {
  if (component != 0.0f && !isStopped(b, component)) b.stopped.push_back(component);
}

// The ledger charges go to: the open scope's, else the loose one of the JOBCTL component.
Ledger& current(WorkBudget& b) {
  if (b.depth > 0) return b.open;
  const Real component = engine().jobctl(Jobctl::kComponentNumber);
  if (b.loose.component != component) b.loose = Ledger{component, 0, 0, BudgetBound::kNone};
  return b.loose;
}

// Marks the ledger spent on the bound it passed; true when it was within before.
bool spend(WorkBudget& b, Ledger& l, BudgetBound bound) {
  if (l.passed != BudgetBound::kNone) return false;
  l.passed = bound;
  markStopped(b, l.component);
  if (&l == &b.open) {
    for (Real c : b.covered) markStopped(b, c);
  }
  return true;
}

}  // namespace

ComponentWork::ComponentWork(Real component) {
  WorkBudget& b = budget();
  if (b.depth == 0) {
    b.open = Ledger{component, 0, 0, BudgetBound::kNone};
    b.covered.clear();
    // A component stopped earlier in the run opens spent: it is not designed again.
    if (isStopped(b, component)) b.open.passed = BudgetBound::kDesignCalls;
  } else if (component != b.open.component &&
             std::find(b.covered.begin(), b.covered.end(), component) == b.covered.end()) {
    b.covered.push_back(component);
    if (b.open.passed != BudgetBound::kNone) markStopped(b, component);
  }
  ++b.depth;
}

ComponentWork::~ComponentWork() {
  WorkBudget& b = budget();
  if (b.depth > 0) --b.depth;
}

BudgetCharge chargeDesignCall() {
  WorkBudget& b = budget();
  Ledger& l = current(b);
  if (l.passed != BudgetBound::kNone) return BudgetCharge::kSpent;
  if (l.workingBytes > b.byteBound) {
    spend(b, l, BudgetBound::kWorkingBytes);
    return BudgetCharge::kOverrun;
  }
  if (l.designCalls >= b.callBound) {
    spend(b, l, BudgetBound::kDesignCalls);
    return BudgetCharge::kOverrun;
  }
  ++l.designCalls;
  return BudgetCharge::kWithin;
}

void chargeWorkingBytes(std::uint64_t bytes) {
  if (!hasEngine()) return;
  WorkBudget& b = budget();
  if (b.depth == 0) return;
  const auto room = static_cast<std::uint64_t>(b.byteBound) * 2u;
  b.open.workingBytes += static_cast<I64>(std::min(bytes, room));
  b.open.workingBytes = std::min<I64>(b.open.workingBytes, static_cast<I64>(room));
}

bool workBudgetSpent() {
  WorkBudget& b = budget();
  return current(b).passed != BudgetBound::kNone;
}

Real budgetComponent() {
  WorkBudget& b = budget();
  return current(b).component;
}

BudgetBound budgetBoundPassed() {
  WorkBudget& b = budget();
  return current(b).passed;
}

void setWorkBudgetBounds(I64 designCalls, I64 workingBytes) {
  WorkBudget& b = budget();
  b.callBound = std::max<I64>(designCalls, 0);
  b.byteBound = std::max<I64>(workingBytes, 0);
}

I64 budgetBoundValue(BudgetBound bound) {
  const WorkBudget& b = budget();
  switch (bound) {
    case BudgetBound::kDesignCalls:
      return b.callBound;
    case BudgetBound::kWorkingBytes:
      return b.byteBound;
    case BudgetBound::kNone:
      break;
  }
  return 0;
}

I64 budgetDesignCalls() {
  WorkBudget& b = budget();
  return current(b).designCalls;
}

I64 budgetWorkingBytes() {
  WorkBudget& b = budget();
  return current(b).workingBytes;
}

bool workStopped(Real component) { return isStopped(budget(), component); }

}  // namespace durno
