// K_WRCREP: the report of one WRC 107 local-stress record, read from the CMPREC copy the
// driver makes: general data, loads and shell parameters, the beta table of a rectangular
// attachment, the stress components and their sums in both directions, and the shear
// stresses, intensities and allowable. Two pages to a report page.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/call_log.hpp"
#include "frame/engine_state.hpp"
#include "frame/trace.hpp"
#include "frame/vocabulary.hpp"
#include "localloads/local_loads.hpp"
#include "localloads/local_stress_record.hpp"
#include "localloads/wrc_coefficients.hpp"
#include "localloads/wrc_notes.hpp"
#include "materials/prop.hpp"
#include "report/block_line.hpp"
#include "report/composer.hpp"
#include "report/page_heading.hpp"
#include "report/report_blocks.hpp"
#include "report/field_codes.hpp"

namespace durno {

namespace {

using namespace wrc;

constexpr I64 kTitleAt = 401;             // K_KVOS: the report title
constexpr I64 kGeneralLineAt = 7761;      // K_KVOS: the general-data line
constexpr I64 kLoadsTitleAt = 17041;      // K_KVOS: the loads page caption
constexpr I64 kFittedNoteAt = 7921;       // K_KVOS: coefficients from the fitted curves
constexpr I64 kOverstressMarkAt = 6561;   // K_KVOS: an intensity above the allowable
constexpr I64 kCylinderFirstAt = 2001;    // K_KVOD: stress captions by shell and direction
constexpr I64 kCylinderSecondAt = 2081;
constexpr I64 kSphereFirstAt = 2161;
constexpr I64 kSphereSecondAt = 2241;
constexpr I64 kOutsideDiameterLabel = 319;
constexpr int kMaxPageTurns = 1000;

enum class Page { kGeneral = 1, kLoads, kBetaTable, kSphereGeneral, kSphereLoads, kComponents1, kSums1, kComponents2,
                  kSums2, kShear };

std::string_view kvos(I64 at) { return vocabularyFrom(vocabularyAreas().kvos.span(), at); }
std::string_view kvod(I64 at) { return vocabularyFrom(vocabularyAreas().kvod.span(), at); }

class Writer : public BlockLine {
 public:
  Writer() : BlockLine(Deferred{}), st_(engine()) {}

  Real w(std::size_t k) const { return st_.cmprec(k); }

  void begin() { start(); }
  // Eight point values from `first` (words in point order Au, Al, ..., Dl): upper A-D, then lower.
  void eight(std::size_t first) {
    for (std::size_t p : {0, 2, 4, 6}) add({{"F00L0100", w(first + p)}});
    for (std::size_t p : {1, 3, 5, 7}) add({{"F00L0100", w(first + p)}});
  }
  void eightTimes(Real v) {
    for (int i = 0; i < 8; ++i) add({{"F00L0100", v}});
  }

 private:
  EngineState& st_;
};

struct Labels {
  std::string_view beta, gamma, u, dimension;
  Real dimensionValue = 0.0f;
  Real allowable = 0.0f;
  Text<80> material;
};

void general(Writer& wr, const Labels& l, bool sphere) {
  const auto code = [&](std::string_view cyl, std::string_view sph) { return sphere ? sph : cyl; };
  wr.add({"W01L48", kvos(kTitleAt), "W00L79", kvos(kGeneralLineAt)});
  wr.add({{code("E00A0300", "E00A0200"), wr.w(kCasePressure)}, unitCode<quantity::kPressure>});
  wr.add({{code("E00A8200", "E00A8100"), wr.w(kShellInsideDiameter)}, unitCode<quantity::kLength>});
  wr.add({{code("E00A1200", "E00A1100"), wr.w(kTemperature)}, unitCode<quantity::kTemperature>});
  wr.add({{code("E00A8200", "E00A8100"), wr.w(kShellOutsideDiameter)}, unitCode<quantity::kLength>});
  wr.add({{"F00A0100", l.allowable}, unitCode<quantity::kPressure>});
  wr.add({{code("E00A8200", "E00A8100"), wr.w(kShellWall)}, unitCode<quantity::kLength>});
  wr.add({{"E00L2200", wr.w(kAllowableFactor)}});
  wr.add({{"E00A8100", wr.w(kCorrosion)}, unitCode<quantity::kLength>});
  wr.add({{"F00A0100", wr.w(kAllowable)}, unitCode<quantity::kPressure>});
  wr.add({"W00L02", l.dimension});
  wr.add({{"E00A8200", l.dimensionValue}, unitCode<quantity::kLength>});
  wr.add({{"E00L2200", wr.w(kJointEfficiency)}});
  wr.add({{code("E00A8200", "E00A8100"), wr.w(kHalfWidth2)}, unitCode<quantity::kLength>});
  wr.add({{code("E00A8200", "E00A8100"), wr.w(kNozzleWallEntered)}, unitCode<quantity::kLength>});
  wr.add({{code("E00A8200", "E00A8100"), wr.w(kAddedThickness)}, unitCode<quantity::kLength>});
  wr.add({"W00L36", l.material});
}

void cylinderLoads(Writer& wr, const Labels& l) {
  wr.add({"W01L48", kvos(kTitleAt), "W00L30", kvos(kLoadsTitleAt)});
  wr.add({{"F00A0000", wr.w(kLoadP)}, unitCode<quantity::kForce>, {"E00A8200", wr.w(kMeanRadius)}, unitCode<quantity::kLength>});
  wr.add({{"F00A0000", wr.w(kLoadMc)}, unitCode<quantity::kMomentSmall>, {"E00A8200", wr.w(kThickness)}, unitCode<quantity::kLength>});
  wr.add({{"F00A0000", wr.w(kLoadML)}, unitCode<quantity::kMomentSmall>, {"E00A8200", wr.w(kOutsideRadius)}, unitCode<quantity::kLength>});
  wr.add({{"F00A0000", wr.w(kLoadMt)}, unitCode<quantity::kMomentSmall>, {"E00L2200", wr.w(kGamma)}});
  wr.add({{"F00A0000", wr.w(kLoadVc)}, unitCode<quantity::kForce>, "W00L11", l.beta, {"E00L3300", wr.w(kBeta)}});
  wr.add({{"F00A0000", wr.w(kLoadVL)}, unitCode<quantity::kForce>, {"E00L3300", wr.w(kBeta1)}, {"E00L3300", wr.w(kBeta2)}});
  if (wrcFitTable().flags[0] == 1) {
    wr.add({"W00L79", kvos(kFittedNoteAt)});
  } else {
    wr.add({"W00L01", " "});
  }
  wr.add({{"E00L2200", wr.w(kKn)}, {"E00L2200", wr.w(kKb)}, {"E00A2200", wr.w(kFillet)}, unitCode<quantity::kLength>});
}

void sphereLoads(Writer& wr, const Labels& l) {
  wr.add({{"F00A0000", wr.w(kLoadP)}, unitCode<quantity::kForce>, {"E00A8100", wr.w(kMeanRadius)}, unitCode<quantity::kLength>});
  wr.add({{"F00A0000", wr.w(kLoadMc)}, unitCode<quantity::kMomentSmall>, {"E00A8100", wr.w(kThickness)}, unitCode<quantity::kLength>});
  wr.add({{"F00A0000", wr.w(kLoadML)}, unitCode<quantity::kMomentSmall>, {"E00A8100", wr.w(kOutsideRadius)}, unitCode<quantity::kLength>});
  wr.add({{"F00A0000", wr.w(kLoadMt)}, unitCode<quantity::kMomentSmall>, {"E00A8100", wr.w(kNozzleMeanRadius)}, unitCode<quantity::kLength>});
  wr.add({{"F00A0000", wr.w(kLoadVc)}, unitCode<quantity::kForce>, {"E00A8100", wr.w(kNozzleWall)}, unitCode<quantity::kLength>});
  wr.add({{"F00A0000", wr.w(kLoadVL)}, unitCode<quantity::kForce>});
  wr.add({"W00L10", l.gamma, {"E00L2200", wr.w(kGamma)}, {"E00L2200", wr.w(kBeta)}});
  wr.add({"W00L21", l.u, {"F00L2200", wr.w(kSphereU)}});
  wr.add({{"E00L2200", wr.w(kKn)}, {"E00L2200", wr.w(kKb)}, {"E00A8100", wr.w(kFillet)}, unitCode<quantity::kLength>});
}

void betaTablePage(Writer& wr, I64 position, I64 count) {
  wr.add({"W01L48", kvos(kTitleAt)});
  for (std::size_t load = 0; load < 3; ++load) {
    const std::size_t a = kBetaTable + 2 * load;  // positions 1, 3, 5 (from word 284)
    for (std::size_t k : {a, a + 6, a + 1, a + 7}) wr.add({{"E00L2200", wr.w(k)}});
  }
  wr.add({{"I00L", position}, {"I00L", count}});
}

// Stress components of one direction: the blocks with two bases, those with one, the last.
void components(Writer& wr, bool first, bool sphere, I64 position, I64 count) {
  const I64 caption = sphere ? (first ? kSphereFirstAt : kSphereSecondAt) : (first ? kCylinderFirstAt : kCylinderSecondAt);
  wr.add({"W01L48", kvos(kTitleAt), "W00L40", kvod(caption), unitCode<quantity::kPressure>});
  struct Block {
    std::size_t block, coefA, coefC;
  };
  const std::array<Block, 6> blocks =
      first ? std::array<Block, 6>{{{1, 225, 237}, {2, 226, 238}, {5, 229, 0}, {6, 230, 0}, {9, 231, 0}, {10, 232, 241}}}
            : std::array<Block, 6>{{{3, 227, 239}, {4, 228, 240}, {7, 233, 0}, {8, 234, 0}, {11, 235, 0}, {12, 236, 242}}};
  for (const Block& b : blocks) {
    const std::size_t p1 = blockPoint(b.block, 1);
    wr.add({{"E00L4400", wr.w(b.coefA)}});
    if (b.coefC == 0) {
      wr.eight(p1);
      continue;
    }
    for (std::size_t p : {0, 2, 4, 6}) wr.add({{"F00L0100", wr.w(p1 + p)}});
    // The lower-surface row takes the coefficient of the upper one: no coefficient of its own
    // is printed (the other direction's belongs to the other table).
    if (!sphere) wr.add({"B01"});
    for (std::size_t p : {1, 3, 5, 7}) wr.add({{"F00L0100", wr.w(p1 + p)}});
  }
  wr.eightTimes(wr.w(first ? kPressureStress1 : kPressureStress2));
  wr.add({{"I00L", position}, {"I00L", count}});
}

void sums(Writer& wr, bool first, bool sphere, I64 position, I64 count) {
  const I64 caption = sphere ? (first ? kSphereFirstAt : kSphereSecondAt) : (first ? kCylinderFirstAt : kCylinderSecondAt);
  wr.add({"W01L48", kvos(kTitleAt), "W00L40", kvod(caption), unitCode<quantity::kPressure>});
  wr.eight(first ? kMembrane1 : kMembrane2);
  wr.eight(first ? kBending1 : kBending2);
  wr.eightTimes(wr.w(first ? kPressureStress1 : kPressureStress2));
  wr.add({"W00L40", kvod(caption)});
  wr.eight(first ? kTotal1 : kTotal2);
  wr.add({{"I00L", position}, {"I00L", count}});
}

void shear(Writer& wr) {
  wr.add({"W01L48", kvos(kTitleAt), unitCode<quantity::kPressure>});
  wr.eight(blockPoint(13, 1));
  wr.eight(blockPoint(14, 1));
  wr.eight(blockPoint(15, 1));
  wr.eight(kShear);
  wr.add({unitCode<quantity::kPressure>, unitCode<quantity::kPressure>});
  bool over = false;
  for (std::size_t p = 0; p < kPoints; ++p) over = over || wr.w(kIntensity + p) > wr.w(kAllowable);
  wr.eight(kIntensity);
  wr.add({unitCode<quantity::kPressure>});
  wr.eightTimes(wr.w(kAllowable));
  if (over) {
    wr.add({"W00L79", kvos(kOverstressMarkAt)});
  } else {
    wr.add({"W00L01", " "});
  }
}

}  // namespace

void K_WRCREP(std::string_view mode) {
  if (localStressCallNotes()) logStubCall("K_WRCREP", mode);
  EngineState& st = engine();
  Writer wr;
  if (loadI64(st.cmprec.all(), kLoadCase) == 0) {
    traceLine("K_WRCREP: the local-stress record holds no finished load case; no page is printed");
    return;
  }
  const bool printing = mode.substr(0, 2) == "DO";
  const std::string_view blockMode = mode.substr(0, 2);
  const Real kind = wr.w(kAttachmentKind);
  Labels l;
  l.beta = kind >= 3.0f ? "C1/Rm" : "0.875*ro/Rm";
  l.gamma = kind == 4.0f ? "rm/0.875*t" : "rm/t";
  l.u = kind > 2.0f ? "C1/(0.875*SQRT(Rm*T))" : "ro/SQRT(Rm*T)";
  l.dimension = loadI64(st.cmprec.all(), kAttachmentDiameterLabel) == kOutsideDiameterLabel ? "OD" : "ID";
  if (kind > 2.0f) l.dimension = "C1";
  l.dimensionValue = kind >= 3.0f ? wr.w(kHalfWidth1) : wr.w(kAttachmentDiameterGiven);
  l.allowable = wr.w(kMaterialAllowable);
  // The material's own short name whatever its number: blanks for none, never a text that an
  // earlier lookup left behind.
  st.matprop.description.assign("");
  Real temperature = 0.0f;
  PROP(PropertyCode::kShortName, wr.w(kMaterial), temperature, 0.0f, 0.0f);
  l.material = st.matprop.description;

  const bool sphere = wr.w(kShellKind) == 2.0f;
  std::vector<Page> pages;
  if (sphere) {
    pages = {Page::kSphereGeneral, Page::kSphereLoads, Page::kComponents1, Page::kSums1, Page::kComponents2,
             Page::kSums2, Page::kShear};
  } else {
    pages = {Page::kGeneral, Page::kLoads, Page::kComponents1, Page::kSums1, Page::kComponents2, Page::kSums2,
             Page::kShear};
    if (kind >= 3.0f && wr.w(kHalfWidth1) != wr.w(kHalfWidth2)) pages.insert(pages.begin() + 2, Page::kBetaTable);
  }
  const I64 count = static_cast<I64>(pages.size());

  I64 position = 1;
  for (int turn = 0; turn < kMaxPageTurns; ++turn) {
    if (printing && (position == 1 || position == 3 || position == 5 || position == 7)) K_PAGEHD(1, -2);
    wr.begin();
    const Page page = pages[static_cast<std::size_t>(position - 1)];
    std::string_view block;
    switch (page) {
      case Page::kGeneral: general(wr, l, false); block = "K_AC0052"; break;
      case Page::kLoads: cylinderLoads(wr, l); block = "K_AC0053"; break;
      case Page::kBetaTable: betaTablePage(wr, position, count); block = "K_AC0066"; break;
      case Page::kSphereGeneral: general(wr, l, true); block = "K_AC0057"; break;
      case Page::kSphereLoads: sphereLoads(wr, l); block = "K_AC0058"; break;
      case Page::kComponents1: components(wr, true, sphere, position, count); block = sphere ? "K_AC0059" : "K_AC0054"; break;
      case Page::kSums1: sums(wr, true, sphere, position, count); block = sphere ? "K_AC0060" : "K_AC0055"; break;
      case Page::kComponents2: components(wr, false, sphere, position, count); block = sphere ? "K_AC0059" : "K_AC0054"; break;
      case Page::kSums2: sums(wr, false, sphere, position, count); block = sphere ? "K_AC0060" : "K_AC0055"; break;
      case Page::kShear: shear(wr); block = sphere ? "K_AC0061" : "K_AC0056"; break;
    }
    wr.hand(blockMode, block);
    if (printing) {
      if (++position > count) return;
      continue;
    }
    const char s = wr.status();
    if (s == '7') {
      position = position == 1 ? count : position - 1;
    } else if (s == '8') {
      position = position == count ? 1 : position + 1;
    } else {
      return;
    }
  }
  traceLine("K_WRCREP: the paging ended after " + std::to_string(kMaxPageTurns) + " page turns");
}

}  // namespace durno
