#include "frame/run_environment.hpp"

#include <string>

#include "frame/bridge.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_paths.hpp"
#include "frame/file_units.hpp"
#include "frame/native_path.hpp"
#include "frame/trace.hpp"

namespace durno {

namespace {

constexpr I64 kConsoleCell = 5;      // UNITNO cell of the console channel 55
constexpr I64 kDeleteCell = 49;      // UNITNO cell of channel 99, the file being deleted
constexpr I64 kFirstChannel = 51;
constexpr I64 kLastChannel = 100;

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Characters first..first+n-1 of the options become upper case when they spell `lower`.
bool upcaseSwitch(Text<256>& options, std::string_view lower) {
  if (options.sub(1, lower.size()) != lower) return false;
  for (std::size_t k = 1; k <= lower.size(); ++k) options.at(k) = upper(options.at(k));
  return true;
}

// Start-up of the channels and the run options.
void startUp(EngineState& st, I64& value) {
  UnitTable& ut = st.unitno;
  for (I64 k = 1; k <= 50; ++k) ut.cell(k) = 50 + k;
  for (I64 unit = kFirstChannel; unit <= kLastChannel; ++unit) closeUnit(unit, false);

  // The lower-case switches are upper-cased in place; mixed case is left alone.
  RunEnvironment& re = st.runenv;
  Text<256>& opt = re.runOptions;
  if (!upcaseSwitch(opt, "batch")) {
    for (std::string_view sw : {"/br", "/bd", "/bs", "/as", "/ao"})
      if (upcaseSwitch(opt, sw)) break;
  }
  if (opt.at(4) == 's') opt.at(4) = 'S';
  upcaseSwitch(opt, "contran");

  // The first switch at the start of the options applies, and no other.
  auto startsWith = [&](std::string_view sw) { return opt.sub(1, sw.size()) == sw; };
  auto consoleOff = [&] { ut.cell(kConsoleCell) = 0; };
  auto trailingS = [&](std::size_t k) {
    if (opt.at(k) == 'S') re.trailingSFlag = 1;
  };
  if (startsWith("BATCH")) {
    consoleOff();
    re.consoleMode = 1;
    trailingS(6);
  } else if (startsWith("/BR") || startsWith("/BD") || startsWith("/BS")) {
    consoleOff();
    re.consoleMode = 1;
    const char k = opt.at(3);
    re.batchReportKind = k == 'R' ? 2 : k == 'D' ? 1 : 3;
    trailingS(4);
  } else if (startsWith("/AS")) {
    consoleOff();
    re.consoleMode = 2;
    re.batchReportKind = 3;
  } else if (startsWith("/AO")) {
    consoleOff();
    re.consoleMode = 2;
    re.firstAoFlag = 1;
    re.secondAoFlag = 1;
  } else if (startsWith("/AD")) {
    re.adFlag = 1;
  } else if (startsWith("CONTRAN")) {
    consoleOff();
    re.consoleMode = 3;
    trailingS(8);
  }

  LANGCD(st.languageCode.span());
  ut.filled = 1;

  // The run code as a decimal integer; blanks count for nothing.
  I64 code = 0;
  bool negative = false;
  bool digits = false;
  for (std::size_t k = 1; k <= re.runCode.size(); ++k) {
    const char c = re.runCode.at(k);
    if (c == ' ') continue;
    if (!digits && !negative && (c == '-' || c == '+')) {
      negative = c == '-';
      continue;
    }
    if (c < '0' || c > '9') {
      traceLine("ENVSRV: run code '" + std::string(re.runCode.view()) + "' is not a number; taken as 0");
      code = 0;
      digits = false;
      break;
    }
    code = code * 10 + (c - '0');
    digits = true;
  }
  value = negative ? -code : code;
}

// Operations 3 and 5: the file by the folder rules; status 1 when there is none.
void existOrDelete(I64 operation, I64& status, std::string_view name, std::string_view extension, I64 kind) {
  Text<256> path;
  if (!FILPATH(path.span(), name, extension, kind)) {
    status = 1;  // a path too long to hold names no file the engine can reach
    return;
  }
  const std::string found = existingFile(nativePath(path.view()));
  if (found.empty()) {
    status = 1;
    return;
  }
  if (operation != 5) return;
  I64 unit = engine().unitno.cell(kDeleteCell);
  if (unit <= 0) unit = 99;
  if (openUnitAtPath(unit, found, "DUSFUNZZ", 0, false)) closeUnit(unit, true);
}

}  // namespace

void ENVSRV(I64 operation, I64& status, std::span<char> text1, std::span<char> text2, std::span<char> text3,
            I64& value) {
  status = 0;
  EngineState& st = engine();
  switch (operation) {
    case 0:
    case 1:
    case 100:
      startUp(st, value);
      break;
    case 2: {
      I64 elapsed = 0;
      DATTIM(text1, text2, elapsed);
      break;
    }
    case 3:
    case 5:
      existOrDelete(operation, status, viewOf(text1), viewOf(text2), value);
      break;
    case 13: {
      const Text<256> name = st.runenv.jobName;  // a copy: the outputs may be any texts
      assignText(text1, name.trimmed());
      assignText(text2, "");
      assignText(text3, "");
      break;
    }
    default:
      break;
  }
}

}  // namespace durno
