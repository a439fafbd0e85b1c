#include "materials/prop.hpp"

#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"

namespace durno {

namespace {
PropFixture& fixture() {
  static PropFixture f;
  return f;
}
}  // namespace

void setPropFixture(PropFixture f) { fixture() = std::move(f); }

// Not built yet: answers zeros (or the test fixture's values) and records the call.
void PROP(I64 code, Real material, Real& temperature, Real thickness, Real diameter) {
  if (fixture()) {
    fixture()(code, material, temperature, thickness, diameter);
    return;
  }
  logStubCall("PROP", code, material, temperature, thickness, diameter);
  engine().matprop.value.clear();
  engine().matprop.description.blank();
}

}  // namespace durno
