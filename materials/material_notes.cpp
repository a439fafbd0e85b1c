#include "materials/material_notes.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/layout/matprop.hpp"
#include "frame/routine_support.hpp"
#include "frame/text_utils.hpp"
#include "materials/design_data.hpp"
#include "materials/prop.hpp"

namespace durno {

namespace {

// Temperatures (deg F) above which time-dependent properties govern, by the number n of the
// "T" note, one table per note class of the material (header word 29). A 0 entry has no limit.
constexpr std::array<Real, 11> kNoteClass1 = {700, 750, 850, 900, 950, 1000, 1050, 1100, 1150, 0, 0};
constexpr std::array<Real, 20> kNoteClass2 = {250, 300, 350, 400, 500, 550, 600, 750, 800, 850,
                                              900, 950, 1000, 1050, 1100, 1150, 1200, 1250, 0, 0};
constexpr std::array<Real, 12> kNoteClass3 = {300, 350, 450, 550, 850, 900, 950, 1000, 1050, 1100, 1150, 1200};

constexpr std::size_t kNotesLength = 80;
constexpr std::size_t kLongestEvaluatedNotes = 49;  // longer note texts are not read for "T" notes

bool hasNoNotes(I64 m) {
  return m == 0 || (m >= 2000 && m <= 2999) || (m >= 9000 && m <= 9999) || (m >= 12000 && m <= 12999);
}

// The note number spelt by characters 2-3 of a "T" note, blanks ignored; -1 when they spell
// no number.
int noteNumber(std::string_view note) {
  int n = 0;
  int digits = 0;
  for (std::size_t k = 1; k < note.size() && k < 3; ++k) {
    const char c = note[k];
    if (c == ' ') continue;
    if (c < '0' || c > '9') return -1;
    n = 10 * n + (c - '0');
    ++digits;
  }
  return digits > 0 ? n : -1;
}

// Limit (deg F) of note number n in the note class; 0 when the class or number has none.
Real tableLimit(I64 noteClass, int n) {
  auto pick = [n](const auto& table) -> Real {
    if (n < 1 || static_cast<std::size_t>(n) > table.size()) return 0.0f;
    return table[static_cast<std::size_t>(n - 1)];
  };
  switch (noteClass) {
    case 1: return pick(kNoteClass1);
    case 2: return pick(kNoteClass2);
    case 3: return pick(kNoteClass3);
    default: return 0.0f;
  }
}

bool contains(std::string_view notes, std::string_view key) {
  I64 position = 0;
  SRCHSTR(notes, 1, static_cast<I64>(notes.size()), key, static_cast<I64>(key.size()), 1, position);
  return position > 0;
}

}  // namespace

void MATNOTE(Real material, std::span<char> note, Real& limit, Real value, Real designTemperature, Real& result,
             Real& noteFlag) {
  if (hasNoNotes(wholePart(material))) return;
  EngineState& st = engine();

  // Header words: the note class and the yield-to-tensile ratio at room temperature.
  Real temperature = designTemperature;
  PROP(PropertyCode::kHeader, material, temperature, 0.0f, 0.0f);
  const I64 noteClass = wholePart(st.matprop.value(Matprop::kTemperatureNoteClass));
  const Real tensile = st.matprop.value(Matprop::kRoomTensile);
  const bool ratioKnown = tensile > 0.0f;
  const Real ratio = ratioKnown ? st.matprop.value(Matprop::kRoomYield) / tensile : 0.0f;

  // The notes text. The description is blanked first: while the host material library is
  // off the notes are not answered, and the previous material's text must not be read as
  // notes (the "G" of "SA-516 Gr 70" would pass for a weld-factor note).
  st.matprop.description.blank();
  temperature = designTemperature;
  PROP(PropertyCode::kNotes, material, temperature, 0.0f, 0.0f);
  const Text<kNotesLength> notes = st.matprop.description;

  limit = 0.0f;
  result = 0.0f;
  noteFlag = 0.0f;
  const bool rulesApply = !(st.cmptab(Component::kJobCodes, Cmptab::kRuleSetOption) > 1.0f);

  // "T" note: the temperature limit of time-dependent properties.
  I64 p = 0;
  SRCHSTR(notes.view(), 1, kNotesLength, "T", 1, 1, p);
  if (p > 0 && rulesApply && static_cast<std::size_t>(lentrm(notes.view())) <= kLongestEvaluatedNotes) {
    const std::string_view found = notes.view().substr(static_cast<std::size_t>(p - 1), 3);
    assignText(note, found);
    limit = tableLimit(noteClass, noteNumber(found));
    if (limit != 0.0f && st.jobctl(Jobctl::kUnitSystem) > 1.0f) limit = TEMPCVT(limit, 1.0f);
    if (ratioKnown && ratio <= 0.7f && value > 0.0f && designTemperature < limit) {
      result = 2.0f * value;
    } else if (designTemperature > 0.0f && designTemperature > limit) {
      const I64 component = wholePart(st.jobctl(Jobctl::kComponentNumber));
      if (component == Component::kFrontTubesheet || component == Component::kRearTubesheet)
        st.cmptab(component + 2, Cmptab::kTubesheetNoteMark) = 1.0f;
    }
  }

  // "G" notes: a weld factor held in the tabulated stresses (flag 1), or note G9 (flag 2).
  if (contains(notes.view(), "G") && rulesApply) {
    if (noteClass == 1) {
      if (contains(notes.view(), "G24")) noteFlag = 1.0f;
    } else if (noteClass == 2) {
      if (contains(notes.view(), "G14")) noteFlag = 1.0f;
      if (contains(notes.view(), "G9")) noteFlag = 2.0f;
    } else {
      noteFlag = 1.0f;
    }
  }

  st.matprop.description.blank();
}

}  // namespace durno
