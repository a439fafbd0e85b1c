// Profile files: small INI files of "[Section]" headers and "key=value" lines that outlive a
// run (the report language, the print format).
//
// They live in one profile folder, which the host may set; by default it is the program
// folder of the run. Section and key names match without regard to letter case; writing a
// value keeps every other line of the file as it stood.
#pragma once

#include <string>
#include <string_view>

namespace durno::platform {

// The profile folder. An empty setting (the default) means the program folder of the run.
// The setting is the host's configuration: it holds for every run of the process.
void setProfileFolder(std::string folder);
const std::string& profileFolderSetting();

// The path of a profile file in the profile folder; "" when no folder is known (no setting
// and no program folder). When the file exists under another letter case, that name.
std::string profilePath(std::string_view fileName);

// The value of key in section, blanks around it removed and one enclosing pair of quotes
// dropped; the fallback when the file, the section or the key is missing.
std::string readProfileString(std::string_view fileName, std::string_view section, std::string_view key,
                              std::string_view fallback);

// Sets key in section to value: the key's line is replaced in place, a missing key is added
// at the end of its section, a missing section (or file) is added at the end. Every other
// line is kept. Returns false, changing nothing, when the file cannot be written or a name
// or the value holds a line break (or a section name a "]", a key a "=").
bool writeProfileString(std::string_view fileName, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace durno::platform
