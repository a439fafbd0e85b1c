// The set-up of a UHX report written through the program's own block files: a report run in
// the built program folder, a plate material, the K_KVOS and K_KVOD vocabularies loaded and
// configuration a in the case record. The tests then set their own words and save the record.
#pragma once

#include "frame/engine_state.hpp"
#include "frame/vocabulary.hpp"
#include "material_fake.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"
#include "uhx/uhx_layout.hpp"

namespace durno::test {

struct UhxBlockFilesRun {
  ReportFixture fx{"AB", progDir()};
  MaterialFake materials;
  EngineState& st = fx.state();

  UhxBlockFilesRun() {
    materials.others.emplace().description = "SA-516 70 plate";
    VOCLOAD("K_KVOS  ", "LAN", vocabularyAreas().kvos.span());
    VOCLOAD("K_KVOD  ", "LAN", vocabularyAreas().kvod.span());
    st.calcwork(UhxCaseRecord::kConfiguration) = 1.0f;
    st.calcwork(UhxCaseRecord::kConfigurationEcho) = 1.0f;
  }
};

}  // namespace durno::test
