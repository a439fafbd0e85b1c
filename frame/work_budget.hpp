// The work budget of a component: how many design calls (one step of a thickness iteration,
// one redesign trial, one call of a nested part design) and how many bytes of working-file
// growth the redesign and thickness loops of one component may spend in a run. Each loop is
// bounded on its own, but loops nest (a thickness iteration inside a redesign loop inside a
// material restart, a joint design in every thickness step), and the product of their bounds
// is not; the budget bounds the whole nest.
//
// A component's design opens its budget with a ComponentWork scope. The outermost scope starts
// fresh counters; a scope opened inside another joins it, so a part designed inside the loops
// of a component (the expansion joint in the tubesheet iteration, the outer cylinder of the
// joint) charges the component that called it. Once either bound is passed the budget is spent:
// every further charge answers Spent, the loops end and the component (with every part
// designed inside it) is marked stopped for the rest of the run. A component opened again after
// it was stopped opens spent. The budget lives in the run state, so every run starts fresh.
#pragma once

#include <cstdint>

#include "frame/records.hpp"

namespace durno {

// Design calls one component may spend: several times the most any sound design of the sample
// and whole-run jobs needs (under 1,500), and few enough that the worst nest of loops ends in
// a fraction of a second.
inline constexpr I64 kDesignCallBudget = 10000;
// Bytes by which the working files may grow while one component is designed: ten times the
// most a sound design writes (under 200 kB, nearly all of it trace lines).
inline constexpr I64 kWorkingByteBudget = I64{2} << 20;  // 2 MiB

enum class BudgetCharge {
  kWithin,   // the budget allows the call
  kOverrun,  // this charge spent the budget: the caller raises the error (once a component)
  kSpent,    // the budget was spent before: the loop ends
};

// Which bound a spent budget passed.
enum class BudgetBound { kNone, kDesignCalls, kWorkingBytes };

class ComponentWork {
 public:
  explicit ComponentWork(Real component);
  ~ComponentWork();
  ComponentWork(const ComponentWork&) = delete;
  ComponentWork& operator=(const ComponentWork&) = delete;
};

// Charges one design call to the open budget. Outside any ComponentWork scope the call is
// charged to the component of JOBCTL, whose ledger starts afresh when that component changes.
BudgetCharge chargeDesignCall();

// Charges bytes by which a working file grew (the file layer calls it). Only bytes written
// while a ComponentWork scope is open count.
void chargeWorkingBytes(std::uint64_t bytes);

// True when the open budget is spent: a loop that sees it ends at once.
bool workBudgetSpent();

// Sets the bounds of the run in progress (a fresh run has the ones above). For tests of loops
// that run their full length on purpose, and of the budget itself.
void setWorkBudgetBounds(I64 designCalls, I64 workingBytes);

// The component whose budget is open (0 when none), the bound that was passed and its value.
Real budgetComponent();
BudgetBound budgetBoundPassed();
I64 budgetBoundValue(BudgetBound bound);

// Design calls and working-file bytes charged to the open budget so far.
I64 budgetDesignCalls();
I64 budgetWorkingBytes();

// True when the budget of the component was spent in this run: the component is not designed
// and prints no page.
bool workStopped(Real component);

}  // namespace durno
