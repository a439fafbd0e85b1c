#include "platform/input_boxes.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

#include "frame/engine_state.hpp"
#include "frame/trace.hpp"

namespace durno::platform {

namespace {

constexpr std::size_t kBoxTextLength = 80;  // the longest answer or name a box hands back
constexpr std::size_t kMaxScriptEntries = 100000;

void traceIfRunning(const std::string& line) {
  if (durno::hasEngine()) durno::traceLine(line);
}

// Splits off the next blank-separated word of `rest`; the word is empty at the end.
std::string_view nextWord(std::string_view& rest) {
  std::size_t b = 0;
  while (b < rest.size() && rest[b] == ' ') ++b;
  std::size_t e = b;
  while (e < rest.size() && rest[e] != ' ') ++e;
  std::string_view word = rest.substr(b, e - b);
  rest = rest.substr(e);
  return word;
}

// The text after the one blank that follows the last word read ("" when there is none).
std::string_view restText(std::string_view rest) {
  if (rest.empty()) return {};
  return rest.substr(1);
}

bool parseInteger(std::string_view s, I64& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  if (*first == '+') ++first;
  const auto r = std::from_chars(first, s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseReal(std::string_view s, Real& out) {
  if (s.empty()) return false;
  // strtof is locale-bound; std::from_chars for floats is not.
  const char* first = s.data();
  if (*first == '+') ++first;
  const auto r = std::from_chars(first, s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string trimmedCopy(std::string_view s) { return std::string(durno::trimRight(s)); }

}  // namespace

bool StandardInputBoxes::loadScriptText(std::string_view text, std::string& error) {
  std::vector<PromptEntry> prompts;
  std::vector<FormEntry> forms;
  std::size_t lineNumber = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view rest = line;
    const std::string_view word = nextWord(rest);
    if (word.empty() || word.front() == '#') {
      if (end == text.size()) break;
      continue;
    }
    if (prompts.size() + forms.size() >= kMaxScriptEntries) {
      error = "script line " + std::to_string(lineNumber) + ": more than " + std::to_string(kMaxScriptEntries) +
              " entries";
      return false;
    }
    if (word == "prompt") {
      PromptEntry e;
      if (!parseInteger(nextWord(rest), e.returned)) {
        error = "script line " + std::to_string(lineNumber) + ": prompt needs an integer return value";
        return false;
      }
      const std::string_view answer = restText(rest);
      if (answer.size() > kBoxTextLength) {
        error = "script line " + std::to_string(lineNumber) + ": answer longer than 80 characters";
        return false;
      }
      e.answer = std::string(answer);
      prompts.push_back(std::move(e));
    } else if (word == "form") {
      FormEntry e;
      const bool ok = parseInteger(nextWord(rest), e.results.kind) && parseInteger(nextWord(rest), e.results.group) &&
                      parseReal(nextWord(rest), e.results.price) && parseReal(nextWord(rest), e.results.density) &&
                      parseInteger(nextWord(rest), e.results.chartCode);
      if (!ok) {
        error = "script line " + std::to_string(lineNumber) +
                ": form needs kind, group, price, density and chart code";
        return false;
      }
      const std::string_view name = restText(rest);
      if (name.size() > kBoxTextLength) {
        error = "script line " + std::to_string(lineNumber) + ": name longer than 80 characters";
        return false;
      }
      e.hasName = !name.empty();
      e.name = std::string(name);
      forms.push_back(std::move(e));
    } else {
      error = "script line " + std::to_string(lineNumber) + ": unknown entry '" + std::string(word) + "'";
      return false;
    }
    if (end == text.size()) break;
  }
  prompts_ = std::move(prompts);
  forms_ = std::move(forms);
  nextPrompt_ = 0;
  nextForm_ = 0;
  error.clear();
  return true;
}

bool StandardInputBoxes::loadScript(const std::string& path, std::string& error) {
  prompts_.clear();
  forms_.clear();
  nextPrompt_ = nextForm_ = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the input-box script " + path;
    return false;
  }
  std::ostringstream all;
  all << in.rdbuf();
  return loadScriptText(all.str(), error);
}

void StandardInputBoxes::reset() {
  prompts_.clear();
  forms_.clear();
  nextPrompt_ = nextForm_ = 0;
  shownPrompts.clear();
  shownForms.clear();
}

I64 StandardInputBoxes::prompt(std::span<const char> lines, I64 lineLength, I64 lineCount, std::span<char> answer) {
  ShownPrompt shown;
  if (lineLength > 0) {
    const std::size_t len = static_cast<std::size_t>(lineLength);
    for (I64 k = 0; k < lineCount; ++k) {
      const std::size_t first = static_cast<std::size_t>(k) * len;
      if (first >= lines.size()) break;
      shown.lines.push_back(trimmedCopy(std::string_view(lines.data() + first, std::min(len, lines.size() - first))));
    }
  }
  PromptEntry entry;  // no script entry left: cancel at once
  if (nextPrompt_ < prompts_.size()) entry = prompts_[nextPrompt_++];
  durno::assignText(answer, entry.answer);
  shown.returned = entry.returned;
  shown.answer = entry.answer;
  shownPrompts.push_back(std::move(shown));
  return entry.returned;
}

void StandardInputBoxes::materialForm(std::span<char> name, I64 material, std::string_view priceLabel,
                                      std::string_view densityLabel, std::string_view thirdLabel,
                                      MaterialFormResults& results) {
  ShownForm shown;
  shown.name = trimmedCopy(durno::viewOf(name));
  shown.material = material;
  shown.priceLabel = std::string(priceLabel);
  shown.densityLabel = std::string(densityLabel);
  shown.thirdLabel = std::string(thirdLabel);
  results = MaterialFormResults{};
  if (nextForm_ < forms_.size()) {
    const FormEntry& e = forms_[nextForm_++];
    results = e.results;
    if (e.hasName) durno::assignText(name, e.name);
  }
  shown.results = results;
  shown.nameReturned = trimmedCopy(durno::viewOf(name));
  shownForms.push_back(std::move(shown));
}

namespace {
InputBoxes* g_boxes = nullptr;
}  // namespace

StandardInputBoxes& standardInputBoxes() {
  static StandardInputBoxes boxes;
  return boxes;
}
InputBoxes& inputBoxes() { return g_boxes ? *g_boxes : standardInputBoxes(); }
void setInputBoxes(InputBoxes* boxes) { g_boxes = boxes; }

std::string plainPromptLine(std::string_view line) {
  std::string out;
  for (char ch : line) {
    if (ch == '\x19') break;
    if (ch == '\x03') continue;
    out += ch;
  }
  return trimmedCopy(out);
}

}  // namespace durno::platform

namespace durno {

namespace {
// The text of a NUL-terminated label of the given length, without the NUL.
std::string_view labelText(std::span<const char> label, I64 length) {
  std::size_t n = length > 0 ? std::min(static_cast<std::size_t>(length), label.size()) : 0;
  const void* nul = n > 0 ? std::memchr(label.data(), '\0', n) : nullptr;
  if (nul) n = static_cast<std::size_t>(static_cast<const char*>(nul) - label.data());
  return std::string_view(label.data(), n);
}
}  // namespace

I64 GrenloPrompt(std::span<const char> lines, I64 lineLength, I64& lineCount, std::span<char> answer,
                 I64 answerLength) {
  I64 length = lineLength;
  I64 count = lineCount;
  if (length < 1 || count < 0 || (count > 0 && static_cast<std::size_t>(length) * static_cast<std::size_t>(count) >
                                                   lines.size())) {
    const I64 fit = length > 0 ? static_cast<I64>(lines.size() / static_cast<std::size_t>(length)) : 0;
    platform::traceIfRunning("GrenloPrompt: " + std::to_string(count) + " lines of " + std::to_string(length) +
                             " characters do not fit the question text; " + std::to_string(fit) + " shown");
    count = std::max<I64>(0, std::min(count, fit));
    if (length < 1) length = 1;
  }
  std::size_t alen = answerLength > 0 ? std::min(static_cast<std::size_t>(answerLength), answer.size()) : 0;
  std::span<char> target = answer.first(alen);
  durno::assignText(target, "");
  return platform::inputBoxes().prompt(lines, length, count, target);
}

void GrenloMaterialForm(std::span<char> name, I64 nameLength, I64& material, std::span<const char> priceLabel,
                        I64 priceLabelLength, std::span<const char> densityLabel, I64 densityLabelLength,
                        std::span<const char> thirdLabel, I64 thirdLabelLength, I64& kind, I64& group, Real& price,
                        Real& density, I64& chartCode) {
  const std::size_t nlen = nameLength > 0 ? std::min(static_cast<std::size_t>(nameLength), name.size()) : 0;
  platform::MaterialFormResults results;
  platform::inputBoxes().materialForm(name.first(nlen), material, labelText(priceLabel, priceLabelLength),
                                      labelText(densityLabel, densityLabelLength),
                                      labelText(thirdLabel, thirdLabelLength), results);
  kind = results.kind;
  group = results.group;
  price = results.price;
  density = results.density;
  chartCode = results.chartCode;
}

}  // namespace durno
