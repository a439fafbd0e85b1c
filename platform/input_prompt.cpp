#include "platform/input_prompt.hpp"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>

#include "platform/engine_link.hpp"

namespace durno::platform {

namespace {

constexpr char kFieldEnd = '\x03';
constexpr char kLineEnd = '\x19';

std::string_view trimmedRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Fills the answer area with the text, cut or blank padded.
void putAnswer(std::span<char> answer, std::string_view text) {
  const std::size_t n = std::min(answer.size(), text.size());
  std::copy_n(text.begin(), n, answer.begin());
  std::fill(answer.begin() + static_cast<std::ptrdiff_t>(n), answer.end(), ' ');
}

// One script line: "-1", "0 <text>" or another whole number.
bool parseAnswer(std::string_view line, PromptAnswer& out) {
  std::size_t at = 0;
  while (at < line.size() && line[at] == ' ') ++at;
  I64 code = 0;
  const char* first = line.data() + at;
  const char* last = line.data() + line.size();
  const auto res = std::from_chars(first, last, code);
  if (res.ec != std::errc() || (res.ptr != last && *res.ptr != ' ')) return false;
  out.code = code;
  out.text.clear();
  if (res.ptr != last) out.text.assign(res.ptr + 1, last);  // after the one separating blank
  return true;
}

I64 askOnTerminal(const std::vector<std::string>& lines, std::span<char> answer) {
  for (const std::string& l : lines) std::cout << l << '\n';
  std::cout << "(answer, or \"cancel\") > " << std::flush;
  std::string reply;
  if (!std::getline(std::cin, reply)) return -1;
  const std::string_view r = trimmedRight(reply);
  if (r == "cancel" || r == "CANCEL") return -1;
  putAnswer(answer, r);
  return 0;
}

}  // namespace

std::vector<std::string> readableLines(std::span<const char> lines, I64 lineLength, I64 lineCount) {
  std::vector<std::string> out;
  if (lineLength <= 0 || lineCount <= 0) return out;
  const std::size_t len = static_cast<std::size_t>(lineLength);
  for (I64 k = 0; k < lineCount; ++k) {
    const std::size_t from = static_cast<std::size_t>(k) * len;
    if (from >= lines.size()) break;
    std::string_view line(lines.data() + from, std::min(len, lines.size() - from));
    const std::size_t end = line.find(kLineEnd);
    if (end != std::string_view::npos) line = line.substr(0, end);
    std::string text;
    for (char c : line)
      if (c != kFieldEnd) text += c;
    out.emplace_back(trimmedRight(text));
  }
  return out;
}

bool StandardInputPrompt::loadScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::vector<PromptAnswer> read;
  for (std::string line; std::getline(in, line);) {
    const std::string_view l = trimmedRight(line);
    std::size_t first = 0;
    while (first < l.size() && l[first] == ' ') ++first;
    if (first == l.size() || l[first] == '#') continue;
    PromptAnswer a;
    if (!parseAnswer(l, a)) return false;
    read.push_back(std::move(a));
  }
  answers.insert(answers.end(), read.begin(), read.end());
  return true;
}

void StandardInputPrompt::reset() {
  answers.clear();
  shown.clear();
  interactive = false;
}

I64 StandardInputPrompt::prompt(std::span<const char> lines, I64 lineLength, I64 lineCount, std::span<char> answer) {
  shown.push_back(readableLines(lines, lineLength, lineCount));
  lastShown = true;
  if (!answers.empty()) {
    PromptAnswer a = std::move(answers.front());
    answers.pop_front();
    if (a.code == 0) putAnswer(answer, a.text);
    return a.code;
  }
  if (interactive && isatty(STDIN_FILENO)) return askOnTerminal(shown.back(), answer);
  lastShown = false;
  return -1;
}

namespace {
InputPrompt* installed = nullptr;
}  // namespace

StandardInputPrompt& standardInputPrompt() {
  static StandardInputPrompt prompt;
  return prompt;
}

InputPrompt& inputPrompt() { return installed ? *installed : standardInputPrompt(); }

void setInputPrompt(InputPrompt* prompt) { installed = prompt; }

}  // namespace durno::platform

namespace durno {

namespace {
bool g_lastShown = false;
}  // namespace

bool GrenloPromptShown() { return g_lastShown; }

std::int64_t GrenloPrompt(std::span<const char> lines, std::int64_t lineLength, std::int64_t& lineCount,
                          std::span<char> answer, std::int64_t answerLength) {
  g_lastShown = false;
  if (lineLength <= 0 || lineCount <= 0) {
    platform::traceToEngine(" GrenloPrompt: a question without lines is not shown; it counts as cancelled");
    return -1;
  }
  std::int64_t count = lineCount;
  const std::int64_t held = static_cast<std::int64_t>(lines.size()) / lineLength;
  if (count > held) {
    platform::traceToEngine(" GrenloPrompt: " + std::to_string(count) + " question lines asked, " +
                            std::to_string(held) + " given; the question is cut");
    count = held;
    if (count == 0) return -1;
  }
  std::size_t answerChars = answer.size();
  if (answerLength >= 0 && static_cast<std::size_t>(answerLength) < answerChars)
    answerChars = static_cast<std::size_t>(answerLength);
  platform::InputPrompt& box = platform::inputPrompt();
  const std::int64_t code =
      box.prompt(lines.first(static_cast<std::size_t>(count * lineLength)), lineLength, count, answer.first(answerChars));
  g_lastShown = box.lastQuestionShown();
  return code;
}

}  // namespace durno
