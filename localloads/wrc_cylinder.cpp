// WRCCYL: the eighteen WRC Bulletin 107 coefficients of an attachment on a cylindrical shell.
// Each coefficient the user did not enter is read from its digitized figure (figures 1A-4C)
// at the shell's gamma and at the beta of its own slot. A rectangular attachment first has
// four of its betas corrected, and afterwards four membrane coefficients scaled, by the
// side-ratio factors. When a look-up fails, when beta or gamma lie outside the figures, or
// when the job's curve-fit switch asks for it, the coefficients come from the fitted figures
// instead; out-of-range cases are reported as warnings and note lines.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/vocabulary.hpp"
#include "frame/layout/components.hpp"
#include "localloads/wrc_coefficients.hpp"
#include "localloads/wrc_curves.hpp"
#include "localloads/wrc_notes.hpp"
#include "report/composer.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

using wrc::kvod;
using wrc::kvos;
using wrc::note;

constexpr Real kBetaLow = 0.01f;
constexpr Real kBetaHigh = 0.5f;
constexpr Real kGammaLow = 5.0f;
constexpr Real kGammaHigh = 300.0f;
constexpr I64 kLogValue = 2;
constexpr I64 kLinear = 1;
constexpr I64 kFitComponentBase = Component::kFirstNozzle - 1;  // nozzle n is attachment n - 60
constexpr Real kJobPreparing = 1.0f;

// One coefficient by its position (from 1): id, figure, beta slot (from 1).
struct CylCoefficient {
  std::string_view id;
  std::string_view figure;
  std::size_t slot;
};
// The longitudinal-moment bending terms at points A and B (on the longitudinal axis) are read
// from Figs. 1B (M-phi) and 2B (Mx). The computation sheet of WRC 107 (and of WRC 537, which
// gives the same figures as equations) lists "1B or 1B-1" and "2B or 2B-1"; the 1979 revision
// explains (section 4.4) that the -1 curves give the largest longitudinal-moment bending
// stresses away from the axes of symmetry, for round flexible nozzles. They are not the
// values at A and B, so they stay out of the A and B columns and are read for the off-axis
// column only.
constexpr std::array<CylCoefficient, 18> kCoefficient = {{
    {"SCC1", "4C", 1},  {"SCC2", "2C-1", 2}, {"SCC3", "3A", 3},  {"SCC4", "1A", 4},   {"SCC5", "3B", 5},
    {"SCC6", "1B", 6},  {"SC13", "3C", 1},   {"SC14", "1C", 2},  {"SC15", "1B-1", 6}, {"SCC7", "3C", 7},
    {"SCC8", "1C-1", 8}, {"SCC9", "4A", 9},  {"SC10", "2A", 10}, {"SC11", "4B", 11},  {"SC12", "2B", 12},
    {"SC16", "4C", 7},  {"SC17", "2C", 8},   {"SC18", "2B-1", 12},
}};
// Positions of SCC3, SCC9, SCC5 and SC11, which the factors F3, F4, F7 and F8 scale.
constexpr std::size_t kPosSCC3 = 3, kPosSCC9 = 12, kPosSCC5 = 5, kPosSC11 = 14;

// The fifteen entries tested as a group (positions): all but SC13, SC16 and SC18.
constexpr std::array<std::size_t, 15> kGroupEntries = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 17};
// The order of the look-ups (positions).
constexpr std::array<std::size_t, 18> kLookupOrder = {7, 1, 8, 2, 3, 4, 5, 6, 9, 10, 16, 11, 17, 12, 13, 14, 15, 18};

// Side-ratio factors F1-F8: 4 curves (gamma 15, 50, 100, 300) by 4 points (side ratio 0.25,
// 0.5, 2, 4), WRC Bulletin 107 (1979 revision), the side-ratio correction of rectangular
// attachments on cylinders.
constexpr std::array<Real, 4> kSideGammas = {15.0f, 50.0f, 100.0f, 300.0f};
constexpr std::array<Real, 16> kSideRatios = {0.25f, 0.5f, 2.0f, 4.0f, 0.25f, 0.5f, 2.0f, 4.0f,
                                              0.25f, 0.5f, 2.0f, 4.0f, 0.25f, 0.5f, 2.0f, 4.0f};
constexpr std::array<std::array<Real, 16>, 8> WrcSideRatioFactors = {{
    {1.31f, 1.09f, 1.2f, 1.47f, 1.24f, 1.08f, 1.159f, 1.433f, 1.16f, 1.04f, 1.1f, 1.38f, 1.02f, 0.99f, 1.0f, 1.27f},
    {1.84f, 1.36f, 0.97f, 1.08f, 1.62f, 1.31f, 0.962f, 1.072f, 1.45f, 1.26f, 0.95f, 1.06f, 1.17f, 1.13f, 0.9f, 0.98f},
    {0.31f, 0.64f, 1.7f, 1.75f, 0.21f, 0.57f, 1.589f, 1.643f, 0.15f, 0.51f, 1.43f, 1.49f, 0.09f, 0.39f, 1.3f, 1.36f},
    {0.49f, 0.75f, 1.3f, 1.31f, 0.46f, 0.75f, 1.226f, 1.104f, 0.44f, 0.76f, 1.12f, 0.81f, 0.46f, 0.77f, 1.0f, 0.74f},
    {1.8f, 1.08f, 0.94f, 0.9f, 1.65f, 1.076f, 0.919f, 0.863f, 1.59f, 1.07f, 0.89f, 0.81f, 1.56f, 1.05f, 0.79f, 0.64f},
    {1.24f, 1.04f, 1.12f, 1.24f, 1.16f, 1.032f, 1.099f, 1.19f, 1.11f, 1.02f, 1.07f, 1.12f, 1.11f, 1.02f, 0.9f, 0.83f},
    {0.75f, 0.9f, 0.87f, 0.68f, 0.77f, 0.929f, 0.845f, 0.61f, 0.8f, 0.97f, 0.81f, 0.51f, 0.9f, 1.1f, 0.8f, 0.5f},
    {0.43f, 0.76f, 1.3f, 1.2f, 0.33f, 0.727f, 1.238f, 1.13f, 0.24f, 0.68f, 1.15f, 1.03f, 0.07f, 0.6f, 1.5f, 1.33f},
}};

// Vocabulary positions of the note captions.
constexpr I64 kFirstNoteLine1At = 1841;   // K_KVOD
constexpr I64 kFirstNoteLine2At = 1921;   // K_KVOD
constexpr I64 kMembraneAt = 32969;        // K_KVOD
constexpr I64 kBendingAt = 32981;         // K_KVOD
constexpr I64 kFirstNoteLastAt = 721;     // K_KVOD
constexpr I64 kNameHeadAt = 33029;        // K_KVOD
constexpr I64 kFigureHeadAt = 33041;      // K_KVOD
constexpr I64 kQuantityHeadAt = 32177;    // K_KVOD
constexpr I64 kSecondHead1At = 18461;     // K_KVOS
constexpr I64 kSecondHead2At = 19201;     // K_KVOS
constexpr I64 kPointsAandBAt = 28121;     // K_KVOD
constexpr I64 kPointsCandDAt = 28161;     // K_KVOD
constexpr std::string_view kLoadLabels = "P McMlMtVcVl";

std::size_t familyIndex(std::string_view figure) {
  for (std::size_t i = 0; i < kWrcCylFigureIds.size(); ++i)
    if (kWrcCylFigureIds[i] == figure) return i;
  return 0;
}

// Lines 1-4 of the first note: two caption lines, the six betas of each load, gamma.
void betaLines(const std::array<Real, 12>& slots, Real gamma, std::string_view labelCode) {
  note({"C20L48", kvod(kFirstNoteLine1At)});
  note({"C20L48", kvod(kFirstNoteLine2At)});
  for (std::size_t k = 1; k <= 6; ++k) {
    note({"C04L12", kvod(k % 2 == 1 ? kMembraneAt : kBendingAt), labelCode, kLoadLabels.substr(2 * ((k - 1) / 2), 2),
          {"E31C9900", slots[k - 1]}, {"E58C9900", slots[k + 5]}});
  }
  note({"C22L08", "GAMMA = ", {"F00L9900", gamma}});
}

// The list of the coefficients that are not above the tolerance.
struct ListLine {
  std::size_t position;
  std::string_view rectangular;  // label code and text of a rectangular attachment
  std::string_view rectCode;
  std::string_view circular;     // empty: not listed for a circular attachment
  std::string_view circCode;
  I64 captionAt;                 // 0: no caption
};
constexpr std::array<ListLine, 18> kListLines = {{
    {7, "SC13    3C     Nf/(P/Rm)", "C04L24", "SC13    3C     Nf/(P/Rm) and Nx/(P/Rm)", "C04L38", 0},
    {1, "SCC1    4C     Nf/(P/Rm)", "C04L24", "SCC1    4C     Nf/(P/Rm) and Nx/(P/Rm)", "C04L38", 0},
    {8, "SC14    1C     Mf/P", "C04L19", "SC14    1C     Mf/P", "C04L19", kPointsCandDAt},
    {2, "SCC2   2C-1    Mf/P", "C04L19", "SCC2   2C-1    Mf/P", "C04L19", kPointsAandBAt},
    {3, "SCC3    3A     Nf/(Mc/(Rm*Rm*BETA))", "C04L35", "SCC3    3A     Nf/(Mc/(Rm*Rm*BETA))", "C04L35", 0},
    {4, "SCC4    1A     Mf/(Mc/(Rm*BETA))", "C04L32", "SCC4    1A     Mf/(Mc/(Rm*BETA))", "C04L32", 0},
    {5, "SCC5    3B     Nf/(Ml/(Rm*Rm*BETA))", "C04L35", "SCC5    3B     Nf/(Ml/(Rm*Rm*BETA))", "C04L35", 0},
    {6, "SCC6    1B     Mf/(Ml/(Rm*BETA))", "C04L32", "SCC6    1B     Mf/(Ml/(Rm*BETA))", "C04L32", kPointsAandBAt},
    {9, "SC15   1B-1    Mf/(Ml/(Rm*BETA))", "C04L32", "SC15   1B-1    Mf/(Ml/(Rm*BETA))", "C04L32", kPointsCandDAt},
    {10, "SCC7    3C     Nx/(P/Rm)", "C04L24", "", "", kPointsAandBAt},
    {16, "SC16    4C     Nx/(P/Rm)", "C04L24", "", "", kPointsCandDAt},
    {11, "SCC8   1C-1    Mx/P", "C04L19", "SCC8   1C-1    Mx/P", "C04L19", kPointsAandBAt},
    {17, "SC17    2C     Mx/P", "C04L19", "SC17    2C     Mx/P", "C04L19", kPointsCandDAt},
    {12, "SCC9    4A     Nx/(Mc/(Rm*Rm*BETA))", "C04L35", "SCC9    4A     Nx/(Mc/(Rm*Rm*BETA))", "C04L35", 0},
    {13, "SC10    2A     Mx/(Mc/(Rm*BETA))", "C04L32", "SC10    2A     Mx/(Mc/(Rm*BETA))", "C04L32", 0},
    {14, "SC11    4B     Nx/(Ml/(Rm*Rm*BETA))", "C04L35", "SC11    4B     Nx/(Ml/(Rm*Rm*BETA))", "C04L35", 0},
    {15, "SC12    2B     Mx/(Ml/(Rm*BETA))", "C04L32", "SC12    2B     Mx/(Ml/(Rm*BETA))", "C04L32", kPointsAandBAt},
    {18, "SC18   2B-1    Mx/(Ml/(Rm*BETA))", "C04L32", "SC18   2B-1    Mx/(Ml/(Rm*BETA))", "C04L32", kPointsCandDAt},
}};

void coefficientList(bool rectangular, const std::array<Real, 12>& slots, const WrcCoefficients& coefficients) {
  note({"C04L06", kvod(kNameHeadAt), "C12L05", kvod(kFigureHeadAt), "C19L12", kvod(kQuantityHeadAt), "C65L04", "BETA"});
  note({"C04L04", kvos(kSecondHead1At), "C12L04", kvos(kSecondHead2At)});
  for (const ListLine& l : kListLines) {
    if (coefficients[l.position - 1] > kWrcEntryTolerance) continue;
    if (!rectangular && l.circular.empty()) continue;
    const std::string_view code = rectangular ? l.rectCode : l.circCode;
    const std::string_view text = rectangular ? l.rectangular : l.circular;
    const Real slotBeta = slots[kCoefficient[l.position - 1].slot - 1];
    if (l.captionAt != 0) {
      note({code, text, "B01", "C40L40", kvod(l.captionAt), {"E65C9900", slotBeta}});
    } else {
      note({code, text, {"E65C9900", slotBeta}});
    }
  }
}

bool preparing() { return engine().jobctl(Jobctl::kRunPhase) == kJobPreparing; }

}  // namespace

void WRCCYL(Real kind, Real gamma, Real beta, I64& status, std::array<Real, 12>& betaTable, Real c1, Real c2,
            WrcCoefficients& entries, WrcCoefficients& coefficients) {
  coefficients.fill(0.0f);
  status = 0;
  const auto present = [&](std::size_t pos) { return entries[pos - 1] > kWrcEntryTolerance; };
  const bool rectangular = kind >= 3.0f && c1 != c2;
  const bool gammaOut = gamma < kGammaLow || gamma > kGammaHigh;
  std::array<Real, 8> factor;
  factor.fill(1.0f);
  bool allEntered = true;
  for (std::size_t pos : kGroupEntries) allEntered = allEntered && present(pos);

  if (rectangular) {
    if (!gammaOut) {
      const Real ratio12 = c2 != 0.0f ? c1 / c2 : 1.0f;
      const Real ratio21 = c1 != 0.0f ? c2 / c1 : 1.0f;
      for (std::size_t f = 0; f < 8; ++f) {
        I64 st = 0;
        Real v = 0.0f;
        WRCCURV(kSideRatios, WrcSideRatioFactors[f], kSideGammas, 4, 4, kLinear, f < 4 ? ratio12 : ratio21, gamma, v,
                st);
        factor[f] = st == 0 ? v : 1.0f;
      }
      const std::array<std::pair<std::size_t, std::size_t>, 4> corrected = {{{4, 0}, {6, 4}, {10, 1}, {12, 5}}};
      for (auto [slot, f] : corrected)
        if (factor[f] > 0.0f) betaTable[slot - 1] *= factor[f];
    }
    for (Real s : betaTable)
      if (s < kBetaLow || s > kBetaHigh) status = 1;
    if (gammaOut) status = 1;
    if (allEntered) status = 0;
    bool noneEntered = true;
    for (std::size_t pos : kGroupEntries) noneEntered = noneEntered && !present(pos);
    if (noneEntered && status != 0) {
      if (preparing()) return;
      MSGREG(msg::kWrcRectangularOutOfRange, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
      betaLines(betaTable, gamma, "C14L02");
      note({"C01L70", kvod(kFirstNoteLastAt)});
      coefficientList(true, betaTable, coefficients);
      return;
    }
  } else {
    entries[0] = entries[15] = std::max(entries[0], entries[15]);
    entries[6] = entries[9] = std::max(entries[6], entries[9]);
    if (beta < kBetaLow || beta > kBetaHigh || gammaOut) status = 1;
    if (allEntered) status = 0;
    if (status != 1) betaTable.fill(beta);
  }
  // Factors F1-F8 take part only for a rectangular attachment; F3, F4, F7 and F8 scale below.
  if (!rectangular) factor.fill(1.0f);

  WrcCoefficients computed{};
  if (rectangular || status != 1) {
    for (std::size_t pos : kLookupOrder) {
      if (present(pos)) continue;
      const CylCoefficient& c = kCoefficient[pos - 1];
      const WrcCurveFamily& family = WrcCylCurves[familyIndex(c.figure)];
      const std::span<const Real> gammas =
          family.curves == kWrcFiveGammas.size() ? std::span<const Real>(kWrcFiveGammas) : std::span<const Real>(kWrcTwelveGammas);
      const std::size_t n = family.curves * kWrcBetaPointCount;
      WRCCURV(std::span<const Real>(family.abscissas.data(), n), std::span<const Real>(family.ordinates.data(), n), gammas,
              static_cast<I64>(kWrcBetaPointCount), static_cast<I64>(family.curves), kLogValue, betaTable[c.slot - 1],
              gamma, computed[pos - 1], status);
    }
  }

  // The fitted figures: kept for the attachment, and used when a look-up failed or the job
  // asks for them.
  {
    std::array<Real, kWrcCylFigureCount> values{};
    WRCFIGC(beta, gamma, values);
    EngineState& st = engine();
    I64 m = wholePart(st.jobctl(Jobctl::kComponentNumber) - static_cast<Real>(kFitComponentBase));
    if (m < 1) m = 1;
    if (m <= static_cast<I64>(kWrcFitColumns)) {
      WrcFitTable& table = wrcFitTable();
      table.columns[static_cast<std::size_t>(m - 1)] = values;
      if (status == 1) table.flags[static_cast<std::size_t>(m - 1)] = 1;
    }
    const bool fitSwitch = st.cmptab.get(Component::kWrcCurveFitCell, Cmptab::kWrcCurveFitSwitch) == 1.0f;
    if (status == 1 || fitSwitch)
      for (std::size_t pos = 1; pos <= 18; ++pos) computed[pos - 1] = values[familyIndex(kCoefficient[pos - 1].figure)];
  }

  computed[kPosSCC3 - 1] *= factor[2];
  computed[kPosSCC9 - 1] *= factor[3];
  computed[kPosSCC5 - 1] *= factor[6];
  computed[kPosSC11 - 1] *= factor[7];
  for (std::size_t pos = 1; pos <= 18; ++pos) coefficients[pos - 1] = present(pos) ? entries[pos - 1] : computed[pos - 1];

  if (status == 0 || preparing()) return;
  MSGREG(msg::kWrcFittedCoefficients, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
  if (rectangular) {
    betaLines(betaTable, gamma, "C20L02");
  } else {
    note({"C10L07", "BETA = ", {"F00L9900", beta}, "C40L08", "GAMMA = ", {"F00L9900", gamma}});
  }
  coefficientList(rectangular, betaTable, coefficients);
}

}  // namespace durno
