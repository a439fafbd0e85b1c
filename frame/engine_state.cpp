#include "frame/engine_state.hpp"

#include <atomic>
#include <new>
#include <string>

#include "frame/platform_link.hpp"

namespace durno {

void recordBoundsFailure(const char* what, std::size_t index, std::size_t size) {
  // A word or character outside its record is a programming error; it ends the run
  // cleanly (DURNO catches it) instead of writing past the record.
  throw std::out_of_range(std::string("record ") + what + " " + std::to_string(index) +
                          " outside 1.." + std::to_string(size));
}

Real& ComponentTable::operator()(I64 component, I64 column) {
  if (component < 1 || component > kComponents || column < 1 || column > kColumns) {
    outside = 0.0f;
    return outside;
  }
  return data[static_cast<std::size_t>((column - 1) * kComponents + (component - 1))];
}

Real ComponentTable::get(I64 component, I64 column) const {
  if (component < 1 || component > kComponents || column < 1 || column > kColumns) return 0.0f;
  return data[static_cast<std::size_t>((column - 1) * kComponents + (component - 1))];
}

EngineState::EngineState() = default;

std::size_t EngineState::nextKeptSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

EngineState* detail::currentEngine = nullptr;

namespace {
EngineState*& g_current = detail::currentEngine;
std::unique_ptr<EngineState> g_run;  // the state of the latest DURNO run
}  // namespace

EngineState& detail::engineOutsideRun() {
  if (!g_current) {
    // A routine called outside a run or test gets a state of its own rather than a crash.
    g_run = std::make_unique<EngineState>();
    g_current = g_run.get();
    linkPlatformToEngine();
  }
  return *g_current;
}

bool hasEngine() { return g_current != nullptr; }

ScopedEngineState::ScopedEngineState() : state_(std::make_unique<EngineState>()), previous_(g_current) {
  g_current = state_.get();
  linkPlatformToEngine();
}

ScopedEngineState::~ScopedEngineState() { g_current = previous_; }

EngineState& beginFreshRun() {
  if (g_run) {
    // The fresh state is made where the last run's stood, value-initialised whole as a new
    // one is: a run does not map and fault in a few hundred kilobytes of fresh memory.
    EngineState* reused = g_run.release();
    if (g_current == reused) g_current = nullptr;  // no routine runs on the old state now
    reused->~EngineState();
    try {
      ::new (static_cast<void*>(reused)) EngineState();
    } catch (...) {
      ::operator delete(reused);
      throw;
    }
    g_run.reset(reused);
  } else {
    g_run = std::make_unique<EngineState>();
  }
  g_current = g_run.get();
  linkPlatformToEngine();
  return *g_current;
}

void logCall(std::string entry) { engine().callLog.push_back(std::move(entry)); }

}  // namespace durno
