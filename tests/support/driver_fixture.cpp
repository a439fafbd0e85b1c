#include "driver_fixture.hpp"

#include <cstdio>
#include <sstream>

#include "frame/layout/jobctl.hpp"
#include "frame/run/drivers.hpp"

namespace durno::test {

std::vector<std::string> callArguments(const std::string& entry) {
  std::vector<std::string> args{""};
  const std::size_t open = entry.find('(');
  if (open == std::string::npos || entry.size() < open + 2) return args;
  std::stringstream in(entry.substr(open + 1, entry.size() - open - 2));
  for (std::string a; std::getline(in, a, ',');) args.push_back(a);
  return args;
}

std::vector<std::string> lastArguments(const Log& log, std::string_view routine) {
  const std::string start = std::string(routine) + "(";
  for (auto it = log.rbegin(); it != log.rend(); ++it)
    if (it->rfind(start, 0) == 0) return callArguments(*it);
  return {};
}

std::string calledAt(std::string_view routine, Real componentNumber) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "@%g", static_cast<double>(componentNumber));
  return std::string(routine) + buf;
}

DriverFixture::DriverFixture() {
  st().jobctl(Jobctl::kDesignCode) = 1.0f;
  st().jobctl(Jobctl::kFactorUnitSystem) = 1.0f;
  st().jobctl(Jobctl::kLengthFactor) = 1.0f;
  setDriverProbe([this](std::string_view routine, ProbePoint point) {
    if (point == ProbePoint::kBefore) {
      logMark = st().callLog.size();
      calling(routine);
      if (auto it = before.find(routine); it != before.end()) it->second();
      return;
    }
    called(routine);
    if (auto it = after.find(routine); it != after.end()) it->second();
    logMark = st().callLog.size();
  });
}

Log DriverFixture::calls() {
  Log out;
  for (const std::string& e : st().callLog)
    if (e.rfind("PROP(", 0) != 0) out.push_back(e);
  return out;
}

void DriverFixture::numberSetblk() {
  for (std::size_t k = 1; k <= st().setblk.size(); ++k) sb(k) = numbered(k);
}

void DriverFixture::numberPartTitles() {
  std::span<char> area = partTitleVocabulary();
  for (I64 n = 1; n <= kPartTitles; ++n) {
    const auto at = static_cast<std::size_t>(kPartTitleSectionStart - 1 + (n - 1) * kPartTitleLength);
    assignText(area.subspan(at, static_cast<std::size_t>(kPartTitleLength)), "TITLE " + std::to_string(n));
  }
}

void DriverFixture::calling(std::string_view routine) {
  events.push_back(calledAt(routine, st().jobctl(Jobctl::kComponentNumber)));
}

void DriverFixture::called(std::string_view) {}

bool DriverFixture::eventsFromLog(const std::function<bool(const std::string& entry)>& keep) {
  bool logged = false;
  for (std::size_t k = logMark; k < st().callLog.size(); ++k) {
    if (!keep(st().callLog[k])) continue;
    events.push_back(st().callLog[k]);
    logged = true;
  }
  return logged;
}

}  // namespace durno::test
