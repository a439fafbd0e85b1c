// The head words of each designed head, kept with its record for its report (shell_design.hpp).
#include <algorithm>
#include <array>
#include <map>

#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "shells/shell_design.hpp"

namespace durno {

namespace {
using Calcwork::Head::kDivision2First;
using Calcwork::Head::kDivision2Words;
using Calcwork::Head::kKnuckleFirst;
using Calcwork::Head::kKnuckleWords;
struct KeptHeadWords {
  std::map<std::size_t, std::array<Real, kKnuckleWords + kDivision2Words>> parts;
};
}  // namespace

void keepHeadWords(std::size_t key) {
  const Words<600>& cw = engine().calcwork;
  auto& words = engine().kept<KeptHeadWords>().parts[key];
  std::copy_n(cw.words(kKnuckleFirst, kKnuckleWords).begin(), kKnuckleWords, words.begin());
  std::copy_n(cw.words(kDivision2First, kDivision2Words).begin(), kDivision2Words, words.begin() + kKnuckleWords);
}

void headWordsToPrint(std::size_t key) {
  Words<600>& pr = engine().prtrec;
  const auto& parts = engine().kept<KeptHeadWords>().parts;
  const auto it = parts.find(key);
  std::array<Real, kKnuckleWords + kDivision2Words> words{};
  if (it != parts.end()) words = it->second;
  std::copy_n(words.begin(), kKnuckleWords, pr.words(kKnuckleFirst, kKnuckleWords).begin());
  std::copy_n(words.begin() + kKnuckleWords, kDivision2Words, pr.words(kDivision2First, kDivision2Words).begin());
}

}  // namespace durno
