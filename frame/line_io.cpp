#include "frame/line_io.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "frame/bridge.hpp"
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/text_utils.hpp"

namespace durno {

namespace {

constexpr std::size_t kColumns = 80;
constexpr I64 kStandardInput = 5;
constexpr I64 kConsoleInputCell = 5;
constexpr I64 kConsoleOutputCell = 6;
constexpr I64 kEchoLogCell = 41;

// What the line I/O remembers from one call to the next within a run.
struct LineIoState {
  char lastCarriage = ' ';      // of the last carriage-controlled write: chooses the read prompt
  char lastCarriageEcho = ' ';  // the same, consulted before echoing a console read
  I64 lastLength = 0;           // length of the last line handled
};

LineIoState& lineIo() { return engine().kept<LineIoState>(); }

I64 consoleInput() { return engine().unitno.cell(kConsoleInputCell); }
I64 consoleOutput() { return engine().unitno.cell(kConsoleOutputCell); }
I64 echoLog() { return engine().unitno.cell(kEchoLogCell); }
bool consoleOnly() { return engine().unitno.consoleOnly != 0; }

// The caller's line as 80 columns (a shorter text is read as blank beyond its end).
std::array<char, kColumns> columnsOf(std::span<const char> line) {
  std::array<char, kColumns> c;
  c.fill(' ');
  std::copy_n(line.begin(), std::min(line.size(), kColumns), c.begin());
  return c;
}

// One record to a unit; the file layer traces a unit that cannot take it.
void writeRecord(I64 unit, std::string_view record) {
  if (unit > 0) writeLine(unit, record);
}

void readOperation(I64 channel, I64& length, std::span<char> line) {
  if (channel == 0) return;
  auto& st = lineIo();
  const I64 in = consoleInput();
  const I64 out = consoleOutput();
  I64 target = channel;
  if (channel == out) target = in;
  length = 0;
  if (channel == in) writeRecord(out, st.lastCarriage == '=' ? ">" : "->");

  const std::size_t n = std::min(line.size(), kColumns);
  std::fill_n(line.begin(), n, ' ');
  std::string record;
  const Io r = target > 0 ? readLine(target, record) : Io::End;
  if (r != Io::Ok) {
    // The end of the input reads as an empty line; so does a channel that cannot be read.
    st.lastLength = 0;
    return;
  }
  std::copy_n(record.begin(), std::min(record.size(), n), line.begin());
  length = lentrm(std::string_view(line.data(), n));
  st.lastLength = length;
  if (length <= 0) return;
  if (target == kStandardInput) {
    for (std::size_t k = 0; k < n; ++k)
      if (line[k] >= 'a' && line[k] <= 'z') line[k] = static_cast<char>(line[k] - 'a' + 'A');
  }
  if (!consoleOnly() && target == in && st.lastCarriageEcho != '?')
    writeRecord(echoLog(), std::string_view(line.data(), static_cast<std::size_t>(length)));
}

void plainWrite(I64 channel, std::span<char> line) {
  if (channel <= 0) return;
  const auto cols = columnsOf(line);
  const I64 l = lentrm(std::string_view(cols.data(), kColumns));
  lineIo().lastLength = l;
  writeRecord(channel, std::string_view(cols.data(), static_cast<std::size_t>(l)));
}

void carriageWrite(I64 channel, std::span<char> line, char carriage) {
  if (channel == 0) return;
  auto& st = lineIo();
  st.lastCarriage = carriage;
  st.lastCarriageEcho = carriage;
  const I64 in = consoleInput();
  const I64 out = consoleOutput();
  I64 target = channel == in ? out : channel;

  const auto cols = columnsOf(line);  // the line as it came in
  const I64 l = lentrm(std::string_view(cols.data(), kColumns - 1));
  st.lastLength = l;

  if (channel < 0) {
    target = echoLog();
  } else if (target == out) {
    if (carriage == '1' || carriage == '-') PAGHOOK();
    if (carriage == '-') carriage = '0';
    HOSTLN(l > 0 ? std::string_view(cols.data(), static_cast<std::size_t>(l)) : std::string_view(" "));
    if (consoleOnly()) return;
    target = echoLog();
  }

  if (carriage == '-' || carriage == '=') carriage = ' ';
  if (carriage == '?') return;
  // Mark the end of the text in the caller's line.
  if (static_cast<std::size_t>(l) < line.size()) line[static_cast<std::size_t>(l)] = kRecordEnd;
  if (carriage == '1') writeRecord(target, "[Page Break]");
  if (carriage == '0') writeRecord(target, " ");
  writeRecord(target, std::string_view(cols.data(), kColumns));
}

}  // namespace

void LINEIO(I64 channel, I64 operation, I64& length, std::span<char> line, char carriage) {
  if (operation <= kLineIoRead) {
    readOperation(channel, length, line);
  } else if (operation == kLineIoWritePlain) {
    plainWrite(channel, line);
  } else {
    carriageWrite(channel, line, carriage);
  }
}

}  // namespace durno
