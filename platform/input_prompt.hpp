// Stand-in for the host's single-answer input box: the question the material routines ask
// when a value they need is missing.
//
// The engine shows a question of a few 80-character lines (composed by the line composer, so
// each field ends with CHAR(3) and each line with CHAR(25)) and receives an 80-character
// answer and a code: -1 the user cancelled, 0 the user confirmed the answer, any other value
// asks the caller to show the question again.
//
// The standard stand-in never waits on a terminal unless it is told to: by default it answers
// -1 at once, as a box without a user would. Answers can be given to it in advance (a list,
// or a script file of answers, one per line), and it can be set to ask on the terminal when
// the process has one. Every question it was shown is recorded for tests.
#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace durno::platform {

using I64 = std::int64_t;

class InputPrompt {
 public:
  virtual ~InputPrompt() = default;
  // lines: lineCount lines of lineLength characters laid end to end; answer: the answer area.
  // Returns -1 (cancelled), 0 (the answer area holds the answer) or another value (ask again).
  virtual I64 prompt(std::span<const char> lines, I64 lineLength, I64 lineCount, std::span<char> answer) = 0;
  // False when the last question had no box to be shown in (no user could answer it, and its
  // -1 is no one's refusal).
  virtual bool lastQuestionShown() const { return true; }
};

// One prepared answer: the code the box returns and, for code 0, the answer text.
struct PromptAnswer {
  I64 code = -1;
  std::string text;
};

class StandardInputPrompt : public InputPrompt {
 public:
  // Prepared answers, taken in order; once they are used up every question is cancelled.
  std::deque<PromptAnswer> answers;
  // Ask on the terminal (standard input and output) when no prepared answer is left and
  // standard input is a terminal. Off by default: a run never waits on a terminal unless
  // its host asks for it.
  bool interactive = false;
  // Questions shown, each as its lines without the composer's control characters and
  // without trailing blanks.
  std::vector<std::vector<std::string>> shown;

  // Reads a script file of answers and appends them to the prepared answers. Each line that
  // is not empty and does not start with "#" is one answer: "-1" (cancel), "0 <answer text>"
  // (confirm the text after the blank), or another whole number (show the question again).
  // Returns false, and takes nothing, when the file cannot be read or a line is malformed.
  bool loadScript(const std::string& path);
  // Drops the prepared answers and the record of questions; interactive off.
  void reset();

  I64 prompt(std::span<const char> lines, I64 lineLength, I64 lineCount, std::span<char> answer) override;
  // True when the last question took a prepared answer or was asked on the terminal.
  bool lastQuestionShown() const override { return lastShown; }
  bool lastShown = false;
};

// The lines of a question as a user would read them: each line cut at its CHAR(25), the
// CHAR(3) field ends removed, trailing blanks dropped.
std::vector<std::string> readableLines(std::span<const char> lines, I64 lineLength, I64 lineCount);

// The prompt the engine uses now; null restores the standard instance.
InputPrompt& inputPrompt();
StandardInputPrompt& standardInputPrompt();
void setInputPrompt(InputPrompt* prompt);

}  // namespace durno::platform

namespace durno {

// The single-answer prompt as the engine calls it: the question lines laid end to end with
// their length, the number of lines, and the answer area with its length. Returns -1
// cancelled, 0 confirmed (the answer is in the answer area), other values: ask again. A line
// count or length that the given areas do not hold is cut to what they hold.
std::int64_t GrenloPrompt(std::span<const char> lines, std::int64_t lineLength, std::int64_t& lineCount,
                          std::span<char> answer, std::int64_t answerLength);

// Whether the last GrenloPrompt question reached a box a user could answer; false for a
// question the run had no box for, and for one not shown at all.
bool GrenloPromptShown();

}  // namespace durno
