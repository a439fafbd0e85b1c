// The named results of the UHX analysis for the host: the twenty per-case arrays of the front
// tubesheet and the two largest required tubesheet thicknesses.
#include <array>
#include <string_view>

#include "frame/layout/components.hpp"
#include "report/results_file.hpp"
#include "uhx/uhx_layout.hpp"
#include "uhxreport/uhx_report_state.hpp"

namespace durno::uhxreport {

namespace {

struct NamedArray {
  std::string_view key;
  std::size_t quantity;
};

// Keys in the order they are written; the tube-side pressures go out twice.
constexpr std::array<NamedArray, 20> kNamedArrays = {{
    {"Ar_Sigma_To", UhxQty::kTubeStressOuterFirst},
    {"ArSigmaTubshOrig", UhxQty::kBendingStressFirst},
    {"ArTauOrigOld", UhxQty::kPlainShearFirst},
    {"ArTauOrigNew", UhxQty::kShearWithFQFirst},
    {"ArFQOrig", UhxQty::kFQFirst},
    {"Arphiorig", UhxQty::kPhiFirst},
    {"ArPeOrig", UhxQty::kPeFirst},
    {"ArPwOrig", UhxQty::kPWFirst},
    {"ArQ3Orig", UhxQty::kQ3First},
    {"Ar_SigmaFtMin", UhxQty::kTubeStressMin},
    {"Ar_SigmaFtMax", UhxQty::kTubeStressMax},
    {"Ar_FtMin", UhxQty::kTubeForceMin},
    {"Ar_FtMax", UhxQty::kTubeForceMax},
    {"Ar_xFtMin", UhxQty::kRadiusAtForceMin},
    {"Ar_xFtMax", UhxQty::kRadiusAtForceMax},
    {"ArPressCasesSS", UhxQty::kShellPressure},
    {"ArPressCasesTS", UhxQty::kTubePressure},
    {"ArPressCasesTS", UhxQty::kTubePressure},
    {"Arsigma_sOut", UhxQty::kShellStress},
    {"Arsigma_cOut", UhxQty::kChannelStress},
}};

constexpr I64 kFrontTubesheet = Component::kFrontTubesheet;

}  // namespace

void uhxNamedArrays(I64 component) {
  if (component != kFrontTubesheet) return;
  const UhxQuantities& q = uhxQuantities();
  for (const NamedArray& a : kNamedArrays) {
    WriteNamedRealList(a.key, static_cast<I64>(a.key.size()), q.q.at(a.quantity), static_cast<I64>(Uhx::kElements));
  }
}

void uhxClosingResults() {
  const UhxQuantities& q = uhxQuantities();
  Real bending = 0.0f, shear = 0.0f;
  for (std::size_t c = 1; c <= Uhx::kConditions; ++c)
    for (std::size_t s = 1; s <= Uhx::kSides; ++s)
      for (std::size_t n = 1; n <= Uhx::kLoadCases; ++n)
        for (std::size_t p = 1; p <= Uhx::kPasses; ++p) {
          const std::size_t j = uhxElement(p, n, s, c);
          if (q.q.at(UhxQty::kRequiredBending).at(j) > bending) bending = q.q.at(UhxQty::kRequiredBending).at(j);
          if (q.q.at(UhxQty::kRequiredShear).at(j) > shear) shear = q.q.at(UhxQty::kRequiredShear).at(j);
        }
  static constexpr std::string_view kBend = "TubShThkMinBendMax", kShear = "TubShThkMinShearMax";
  WriteNamedReal(kBend, static_cast<I64>(kBend.size()), bending);
  WriteNamedReal(kShear, static_cast<I64>(kShear.size()), shear);
}

}  // namespace durno::uhxreport
