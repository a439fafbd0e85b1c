// Stand-ins for the host's input-box library: the single-answer prompt (a question of a few
// 80-character lines and one typed answer) and the user-material form.
//
// The standard instance never waits on a terminal. Without a script it answers every prompt
// with "cancel" (-1) at once and returns the form empty (kind 0, every result 0, the name
// field as it was). A script file of answers, set by the host or a test, drives it instead;
// once the script's answers of a kind are used up, that kind is answered as without a script.
// Everything shown is recorded in memory so that tests can read it back.
//
// Script file: one entry per line; blank lines and lines starting with "#" are skipped.
//   prompt <return> [<answer>]
//       the prompt returns the integer <return> (-1 cancel, 0 confirmed, any other value:
//       "show the question again"); the rest of the line after one blank is the answer text
//       (at most 80 characters; an empty answer is allowed).
//   form <kind> <group> <price> <density> <chart> [<name>]
//       the form's five results; the rest of the line after one blank, when there is any,
//       replaces the name field (at most 80 characters); without it the name stays as shown.
// Prompt entries answer prompts in their order, form entries answer forms in theirs.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/records.hpp"

namespace durno::platform {

// What the user-material form returns besides its name field.
struct MaterialFormResults {
  I64 kind = 0;      // 1-9, the product kind chosen
  I64 group = 0;     // standard material group
  Real price = 0.0f;
  Real density = 0.0f;
  I64 chartCode = 0;  // external-pressure chart code
};

class InputBoxes {
 public:
  virtual ~InputBoxes() = default;
  // Single-answer prompt (ordinal 1): `lines` holds lineCount lines of lineLength characters
  // laid end to end; the answer is written into `answer`. Returns -1 cancelled, 0 confirmed,
  // anything else: the caller shows the question again.
  virtual I64 prompt(std::span<const char> lines, I64 lineLength, I64 lineCount, std::span<char> answer) = 0;
  // User-material form (ordinal 2): the name field is shown and may be changed in place;
  // the labels come without their terminating NUL.
  virtual void materialForm(std::span<char> name, I64 material, std::string_view priceLabel,
                            std::string_view densityLabel, std::string_view thirdLabel,
                            MaterialFormResults& results) = 0;
};

// One question as it was shown: its lines, each cut to its length with the trailing blanks
// dropped (the composer's marks, characters 3 and 25, left in place).
struct ShownPrompt {
  std::vector<std::string> lines;
  I64 returned = 0;
  std::string answer;  // the answer text given (trailing blanks dropped)
};

struct ShownForm {
  std::string name;  // the name field as it was shown (trailing blanks dropped)
  I64 material = 0;
  std::string priceLabel, densityLabel, thirdLabel;
  MaterialFormResults results;  // what the form returned
  std::string nameReturned;     // the name field after the form
};

class StandardInputBoxes : public InputBoxes {
 public:
  // Reads a script file (see above). On a malformed line or an unreadable file it keeps no
  // entry of the file, leaves the boxes without a script, and returns false with the reason
  // in `error`.
  bool loadScript(const std::string& path, std::string& error);
  // The same from the text of a script.
  bool loadScriptText(std::string_view text, std::string& error);
  // Drops the script and everything recorded.
  void reset();

  std::vector<ShownPrompt> shownPrompts;
  std::vector<ShownForm> shownForms;

  I64 prompt(std::span<const char> lines, I64 lineLength, I64 lineCount, std::span<char> answer) override;
  void materialForm(std::span<char> name, I64 material, std::string_view priceLabel, std::string_view densityLabel,
                    std::string_view thirdLabel, MaterialFormResults& results) override;

 private:
  struct PromptEntry {
    I64 returned = -1;
    std::string answer;
  };
  struct FormEntry {
    MaterialFormResults results;
    bool hasName = false;
    std::string name;
  };
  std::vector<PromptEntry> prompts_;
  std::vector<FormEntry> forms_;
  std::size_t nextPrompt_ = 0;
  std::size_t nextForm_ = 0;
};

// The boxes the engine uses now: the process-wide standard instance unless a host or a test
// installed its own.
InputBoxes& inputBoxes();
StandardInputBoxes& standardInputBoxes();
void setInputBoxes(InputBoxes* boxes);  // null restores the standard instance

// A shown prompt line as a person reads it: up to the line end mark (character 25), with the
// item marks (character 3) removed and trailing blanks dropped.
std::string plainPromptLine(std::string_view line);

}  // namespace durno::platform

namespace durno {

// The engine's calls of the input-box library.
//
// GrenloPrompt: `lines` holds lineCount lines of lineLength characters laid end to end (a
// count or length that does not fit the text is cut to what does, with a trace line); the
// answer (answerLength characters of `answer`) is blanked and then receives the typed text.
// Returns -1 cancelled, 0 confirmed, any other value: show the question again.
I64 GrenloPrompt(std::span<const char> lines, I64 lineLength, I64& lineCount, std::span<char> answer,
                 I64 answerLength);

// GrenloMaterialForm: the name field (nameLength characters of `name`), the material number,
// three labels each ending with a NUL character (its length counting the NUL), then the five
// results, which are all written (0 when the form gives none).
void GrenloMaterialForm(std::span<char> name, I64 nameLength, I64& material, std::span<const char> priceLabel,
                        I64 priceLabelLength, std::span<const char> densityLabel, I64 densityLabelLength,
                        std::span<const char> thirdLabel, I64 thirdLabelLength, I64& kind, I64& group, Real& price,
                        Real& density, I64& chartCode);

}  // namespace durno
