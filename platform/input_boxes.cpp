#include "platform/input_boxes.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

namespace durno::platform {

namespace {

constexpr std::size_t kNameLength = 80;  // the longest name a form hands back
constexpr std::size_t kMaxScriptEntries = 100000;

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

bool parseInteger(std::string_view s, I64& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  if (*first == '+') ++first;
  const auto r = std::from_chars(first, s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Locale-independent, as std::from_chars is.
bool parseReal(std::string_view s, Real& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  if (*first == '+') ++first;
  const auto r = std::from_chars(first, s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string trimmedCopy(std::string_view s) { return std::string(durno::trimRight(s)); }

}  // namespace

bool StandardMaterialFormBox::loadScriptText(std::string_view text, std::string& error) {
  std::vector<Entry> entries;
  std::size_t lineNumber = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view rest = line;
    const std::string_view word = nextWord(rest);
    if (word.empty() || word.front() == '#') continue;
    const std::string where = "form script line " + std::to_string(lineNumber) + ": ";
    if (word != "form") {
      error = where + "unknown entry '" + std::string(word) + "'";
      return false;
    }
    if (entries.size() >= kMaxScriptEntries) {
      error = where + "more than " + std::to_string(kMaxScriptEntries) + " entries";
      return false;
    }
    Entry e;
    const bool ok = parseInteger(nextWord(rest), e.results.kind) && parseInteger(nextWord(rest), e.results.group) &&
                    parseReal(nextWord(rest), e.results.price) && parseReal(nextWord(rest), e.results.density) &&
                    parseInteger(nextWord(rest), e.results.chartCode);
    if (!ok) {
      error = where + "form needs kind, group, price, density and chart code";
      return false;
    }
    const std::string_view name = rest.empty() ? std::string_view() : rest.substr(1);  // after one blank
    if (name.size() > kNameLength) {
      error = where + "name longer than 80 characters";
      return false;
    }
    e.hasName = !name.empty();
    e.name = std::string(name);
    entries.push_back(std::move(e));
  }
  entries_ = std::move(entries);
  next_ = 0;
  error.clear();
  return true;
}

bool StandardMaterialFormBox::loadScript(const std::string& path, std::string& error) {
  entries_.clear();
  next_ = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the form script " + path;
    return false;
  }
  std::ostringstream all;
  all << in.rdbuf();
  return loadScriptText(all.str(), error);
}

void StandardMaterialFormBox::reset() {
  entries_.clear();
  next_ = 0;
  shownForms.clear();
}

void StandardMaterialFormBox::materialForm(std::span<char> name, I64 material, std::string_view priceLabel,
                                           std::string_view densityLabel, std::string_view thirdLabel,
                                           MaterialFormResults& results) {
  ShownForm shown;
  shown.name = trimmedCopy(durno::viewOf(name));
  shown.material = material;
  shown.priceLabel = std::string(priceLabel);
  shown.densityLabel = std::string(densityLabel);
  shown.thirdLabel = std::string(thirdLabel);
  results = MaterialFormResults{};
  if (next_ < entries_.size()) {
    const Entry& e = entries_[next_++];
    results = e.results;
    if (e.hasName) durno::assignText(name, e.name);
  }
  shown.results = results;
  shown.nameReturned = trimmedCopy(durno::viewOf(name));
  shownForms.push_back(std::move(shown));
}

namespace {
MaterialFormBox* g_box = nullptr;
}  // namespace

StandardMaterialFormBox& standardMaterialFormBox() {
  static StandardMaterialFormBox box;
  return box;
}
MaterialFormBox& materialFormBox() { return g_box ? *g_box : standardMaterialFormBox(); }
void setMaterialFormBox(MaterialFormBox* box) { g_box = box; }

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

void GrenloMaterialForm(std::span<char> name, I64 nameLength, I64& material, std::span<const char> priceLabel,
                        I64 priceLabelLength, std::span<const char> densityLabel, I64 densityLabelLength,
                        std::span<const char> thirdLabel, I64 thirdLabelLength, I64& kind, I64& group, Real& price,
                        Real& density, I64& chartCode) {
  const std::size_t nlen = nameLength > 0 ? std::min(static_cast<std::size_t>(nameLength), name.size()) : 0;
  platform::MaterialFormResults results;
  platform::materialFormBox().materialForm(name.first(nlen), material, labelText(priceLabel, priceLabelLength),
                                           labelText(densityLabel, densityLabelLength),
                                           labelText(thirdLabel, thirdLabelLength), results);
  kind = results.kind;
  group = results.group;
  price = results.price;
  density = results.density;
  chartCode = results.chartCode;
}

}  // namespace durno
