// The floating-head test job: a fresh US or SI run state with the inch bolt series, the fake
// materials SA-516 70 (1109), SA-193 B7 (1159) and four gaskets, and the record of the worked
// job (configuration 5, an entered joint geometry), for calling K_SIFHF directly.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "floatinghead/floating_head.hpp"
#include "frame/layout/floating_head_block.hpp"
#include "frame/layout/floating_head_work.hpp"
#include "frame/bolt_tables.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/fhcovres.hpp"
#include "frame/layout/flange_bolting.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "material_fake.hpp"
#include "report/message_catalogue.hpp"
#include "report/messages.hpp"

#include "shells/component_record.hpp"

namespace durno::test_fh {

namespace W = Calcwork::FloatingHeadDesign;
namespace R = FloatingHeadBlock;

inline ::testing::AssertionResult near(double actual, double expected, double rel = 2e-4) {
  if (std::fabs(actual - expected) <= std::fabs(expected) * rel + 1e-6) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// No message but the chart notes of the cover's external-pressure check (the fake materials
// carry no external-pressure chart).
inline bool jointMessagesOnly() {
  for (const RaisedMessage& m : raisedMessages())
    if (m.number != msg::kChartUnusable.number) return false;
  return true;
}

// A fresh US (or SI) job with the inch bolt series, SA-516 70 (1109), SA-193 B7 (1159) and the
// gaskets 1310 (flat metal jacketed, m 3.75, y 7600) and 1301 (soft, kind 1).
struct Job {
  ScopedEngineState scope;
  EngineState& st;
  test::MaterialFake mats;
  std::vector<Real> record = std::vector<Real>(kFloatingHeadRecordWords, 0.0f);
  ComponentRecord cover;
  std::vector<Real> coverExternal = std::vector<Real>(70, 0.0f);
  Real diameter = 0;

  explicit Job(bool si = false) : st(scope.state()) {
    st.jobctl(Jobctl::kThicknessIncrement) = si ? 1.0f : 0.0625f;
    st.jobctl(Jobctl::kUnitSystem) = si ? 2.0f : 1.0f;
    st.jobctl(Jobctl::kFactorUnitSystem) = si ? 2.0f : 1.0f;
    st.jobctl(Jobctl::kLengthFactor) = si ? 25.4f : 1.0f;
    st.jobctl(Jobctl::kPressureFactor) = si ? 0.006894757f : 1.0f;
    st.jobctl(Jobctl::kStandardLabelsUnitSystem) = 1.0f;
    st.cmptab(Component::kShellSide, Cmptab::kUnitSystem) = si ? 2.0f : 1.0f;
    BoltTable& bt = st.bolttab;
    BOLTSER(bt.nominal.all(), bt.rootArea.all(), bt.spacing.all(), bt.radial.all(), bt.edge.all(), bt.count,
            st.jobctl.words(Jobctl::kStandardLabelsFirst, Jobctl::kFromStandardLabelsCount), 1.0f, 1.0f);
    mats[1109].group = 1;
    mats[1109].word(20, 38000);
    mats[1109].designStress = 20000;
    mats[1109].modulus = 28.3f;
    mats[1159].group = 2;
    mats[1159].word(20, 105000);
    mats[1159].designStress = 25000;
    // Gasket words of code 2: m, y, thickness, facing column, kind.
    mats.onCall = [this](const test::PropCall& c, Real&) {
      if (c.code != 2) return;
      auto put = [this](Real m, Real y, Real t, Real col, Real kind) {
        Words<30>& v = st.matprop.value;
        v(Matprop::kGasketBlockFactor) = m;
        v(Matprop::kGasketBlockSeatingStress) = y;
        v(Matprop::kGasketBlockThickness) = t;
        v(Matprop::kGasketBlockFacingColumn) = col;
        v(Matprop::kGasketBlockKind) = kind;
      };
      if (c.material == 1310) put(3.75f, 7600, 0.125f, 2, 2);
      if (c.material == 1301) put(2.0f, 1600, 0.125f, 2, 1);
      if (c.material == 1383) put(3.0f, 10000, 0.175f, 2, 2);
      if (c.material == 1326) put(0.0f, 0, 0.125f, 2, 2);
    };
    // The worked job (record words in brackets in the comments).
    set(R::kShellSidePressure, 100);
    set(R::kTubeSidePressure, 300);
    set(R::kTemperature1, 300);
    set(R::kTemperature2, 300);
    set(R::kGasketFactor, 3.0f);
    set(R::kBoltMaterial, 1159);
    set(R::kFlangeMaterial, 1109);
    set(R::kRingMaterial, 1109);
    set(R::kShellOutsideDiameter, 32.75f);
    set(R::kShellThickness, 0.375f);
    set(R::kGasketCode, 1310);
    set(R::kTemaClass, 1);
    set(R::kTubePasses, 2);
    set(R::kFlangeStress, 18000);
    set(R::kFlangeStressAmbient, 20000);
    set(R::kRingStress, 17500);
    set(R::kRingStressAmbient, 20000);
    set(R::kBoltStress, 25000);
    set(R::kBoltStressAmbient, 25000);
    set(R::kFloatingHeadType, 1);
    set(R::kFlangeOutsideDiameter, 36.25f);
    set(R::kBoltCircle, 34.0f);
    set(R::kBoltCount, 32);
    set(R::kBoltDiameter, 0.875f);
    set(R::kGasketOutsideDiameter, 31.5f);
    set(R::kGasketWidth, 0.5f);
    set(R::kConfigCode, 5);
    set(R::kCoverMaterial, 1109);
    set(R::kCoverStress, 18000);
    set(R::kShellSideAllowance, 0.125f);
    set(R::kTubeSideAllowance, 0.125f);
    set(R::kTubesheetClearance, 0.5f);
    set(R::kFlangeInsideDiameter, 29.75f);
    set(R::kFacingSketch, 1);
    set(R::kDesignCode, 1);
    // The joint tests look at one pass of the joint design: no rigidity restart.
    st.inpval(Inpval::kFhRigidityCheck) = 2;
  }
  void set(std::size_t word, Real v) { record[word - 1] = v; }
  // The designed variant: no entered joint geometry and no bolt count.
  void designed() {
    for (std::size_t k = R::kFlangeOutsideDiameter; k <= R::kGasketWidth; ++k) set(k, 0);
    set(R::kFlangeInsideDiameter, 0);
  }
  void run() { K_SIFHF(record, diameter, cover, coverExternal); }
  Real cw(std::size_t k) const { return st.calcwork(k); }
  // A flange word of 101-180 from its report copy in 181-260: the backing ring of
  // configuration 5 writes its own words over 101-180.
  Real flange(std::size_t k) const { return st.calcwork(k + W::kFlangeWordsCopy - W::kFlangeWordsFirst); }
  std::vector<RaisedMessage> messages(I64 number) const {
    std::vector<RaisedMessage> out;
    for (const RaisedMessage& m : raisedMessages())
      if (m.number == number) out.push_back(m);
    return out;
  }
  bool allFinite() const {
    for (std::size_t k = 1; k <= 600; ++k)
      if (!std::isfinite(st.calcwork(k))) return false;
    const FloatingHeadCoverRecord& fc = fhcovres();
    for (std::size_t k = 1; k <= FloatingHeadCoverRecord::kWords; ++k)
      if (!std::isfinite(fc(k))) return false;
    for (std::size_t k = 1; k <= FloatingHeadCoverRecord::kBlock2Words; ++k)
      if (!std::isfinite(fc.block2(k))) return false;
    const BoltTorqueRecord& bt = bolttorq();
    for (std::size_t f = 1; f <= BoltTorqueRecord::kRealFields; ++f)
      for (std::size_t s = 1; s <= BoltTorqueRecord::kSlots; ++s)
        if (!std::isfinite(bt(f, s))) return false;
    return true;
  }
};

}  // namespace durno::test_fh
