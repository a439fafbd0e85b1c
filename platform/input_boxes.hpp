// Stand-in for the host's user-material form: the input box in which the user defines a
// user-entered material (name, kind of product, standard group, price, density and
// external-pressure chart). The single-answer prompt is in platform/input_prompt.hpp.
//
// The standard instance never waits on a terminal. Without a script it returns the form
// empty (kind 0, every result 0, the name field as it was), as a box without a user would. A
// script file of answers, set by the host or a test, fills the forms in their order; once its
// entries are used up the form is returned empty again. Every form shown is recorded in
// memory so that tests can read it back.
//
// Script file: one entry per line; blank lines and lines starting with "#" are skipped.
//   form <kind> <group> <price> <density> <chart> [<name>]
//       the form's five results; the rest of the line after one blank, when there is any,
//       replaces the name field (at most 80 characters); without it the name stays as shown.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/records.hpp"

namespace durno::platform {

// What the user-material form returns besides its name field.
struct MaterialFormResults {
  I64 kind = 0;       // 1-9, the product kind chosen
  I64 group = 0;      // standard material group
  Real price = 0.0f;
  Real density = 0.0f;
  I64 chartCode = 0;  // external-pressure chart code
};

class MaterialFormBox {
 public:
  virtual ~MaterialFormBox() = default;
  // The name field is shown and may be changed in place; the labels come without their
  // terminating NUL. Every result is written.
  virtual void materialForm(std::span<char> name, I64 material, std::string_view priceLabel,
                            std::string_view densityLabel, std::string_view thirdLabel,
                            MaterialFormResults& results) = 0;
};

struct ShownForm {
  std::string name;  // the name field as it was shown (trailing blanks dropped)
  I64 material = 0;
  std::string priceLabel, densityLabel, thirdLabel;
  MaterialFormResults results;  // what the form returned
  std::string nameReturned;     // the name field after the form
};

class StandardMaterialFormBox : public MaterialFormBox {
 public:
  // Reads a script file (see above). On a malformed line or an unreadable file it keeps no
  // entry of the file, leaves the box without a script, and returns false with the reason in
  // `error`.
  bool loadScript(const std::string& path, std::string& error);
  // The same from the text of a script.
  bool loadScriptText(std::string_view text, std::string& error);
  // Drops the script and everything recorded.
  void reset();

  std::vector<ShownForm> shownForms;

  void materialForm(std::span<char> name, I64 material, std::string_view priceLabel, std::string_view densityLabel,
                    std::string_view thirdLabel, MaterialFormResults& results) override;

 private:
  struct Entry {
    MaterialFormResults results;
    bool hasName = false;
    std::string name;
  };
  std::vector<Entry> entries_;
  std::size_t next_ = 0;
};

// The form the engine uses now: the process-wide standard instance unless a host or a test
// installed its own.
MaterialFormBox& materialFormBox();
StandardMaterialFormBox& standardMaterialFormBox();
void setMaterialFormBox(MaterialFormBox* box);  // null restores the standard instance

}  // namespace durno::platform

namespace durno {

// The engine's call of the user-material form: the name field (nameLength characters of
// `name`), the material number, three labels each ending with a NUL character (its length
// counting the NUL), then the five results, which are all written (0 when the form gives
// none).
void GrenloMaterialForm(std::span<char> name, I64 nameLength, I64& material, std::span<const char> priceLabel,
                        I64 priceLabelLength, std::span<const char> densityLabel, I64 densityLabelLength,
                        std::span<const char> thirdLabel, I64 thirdLabelLength, I64& kind, I64& group, Real& price,
                        Real& density, I64& chartCode);

}  // namespace durno
