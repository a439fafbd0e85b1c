#include "frame/bridge.hpp"

#include <array>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/language.hpp"
#include "frame/trace.hpp"

namespace durno {

namespace {

constexpr std::size_t kConsoleWidth = 80;

// The process clock counts from the moment the library was loaded.
const std::chrono::steady_clock::time_point kLoaded = std::chrono::steady_clock::now();

// The test seam lives in the run's state, so that it never outlives the run (or the test)
// that installed it.
struct ClockSeam {
  ProcessClockFixture fixture;
};

ProcessClockFixture& clockFixture() { return engine().kept<ClockSeam>().fixture; }

std::int64_t processClockMilliseconds() {
  if (const ProcessClockFixture& f = clockFixture()) return f();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kLoaded).count();
}

// The process clock's whole seconds at the previous GetDateTimeStrings call of the run.
struct ClockState {
  std::int32_t previousSeconds = 0;
};

}  // namespace

void HOSTLN(std::string_view line) {
  std::array<char, kConsoleWidth + 1> buf;
  buf.fill(' ');
  const std::size_t n = std::min(line.size(), kConsoleWidth);
  if (n > 0) std::memcpy(buf.data(), line.data(), n);
  buf[n] = '\0';
  SendConsoleLine(buf.data());
}

void SendConsoleLine(const char* line) { HostConsoleLine(line ? line : ""); }

void PAGHOOK() {
  // The screen layer's page-break hook is empty: a console page eject needs nothing more.
}

std::int32_t GetDateTimeStrings(std::span<char> date, std::span<char> time, std::int32_t& elapsed) {
  char d[16];
  char t[16];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr || std::strftime(d, sizeof d, "%m/%d/%y", &local) != 8 ||
      std::strftime(t, sizeof t, "%H:%M:%S", &local) != 8) {
    std::memcpy(d, "        ", 8);
    std::memcpy(t, "        ", 8);
  }
  for (std::size_t i = 0; i < 8 && i < date.size(); ++i) date[i] = d[i];
  for (std::size_t i = 0; i < 8 && i < time.size(); ++i) time[i] = t[i];

  const std::int32_t s = static_cast<std::int32_t>(processClockMilliseconds() / 1000);
  ClockState& cs = engine().kept<ClockState>();
  elapsed = cs.previousSeconds != 0 ? s - cs.previousSeconds : 0;
  cs.previousSeconds = s;
  return s;
}

void setProcessClockFixture(ProcessClockFixture fixture) { clockFixture() = std::move(fixture); }

void DATTIM(std::span<char> date, std::span<char> time, I64& elapsed) {
  std::array<char, 8> d;
  std::array<char, 8> t;
  std::int32_t seconds = 0;
  GetDateTimeStrings(d, t, seconds);
  assignText(date, std::string_view(d.data(), d.size()));
  assignText(time, std::string_view(t.data(), t.size()));
  elapsed = seconds;
}

void LANGCD(std::span<char> code) {
  std::array<char, 8> buf;
  buf.fill(' ');
  GetLanguageSetting(buf);
  assignText(code, std::string_view(buf.data(), 3));
}

void LANGRF() {
  Text<3> code;
  LANGCD(code.span());
  engine().languageCode = code;
}

void RUNCMD(std::string_view commandLine) {
  const std::string line(commandLine);  // trailing blanks kept; c_str() adds the zero
  RunProgram(line.c_str());
}

std::int32_t RunProgram(const char* commandLine) {
  // Nothing is started: the engine runs no outside programs.
  traceLine("RunProgram: starting programs is not available; not started: " +
            std::string(commandLine ? commandLine : ""));
  return 0;
}

void EMPTYR() {}

std::int32_t NoOpHook() { return 0; }

}  // namespace durno
