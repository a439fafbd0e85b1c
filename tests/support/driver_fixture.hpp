// The driver tests' fixture: a driver pass in miniature over a fresh state with folders of its
// own, the driver probe installed. Before each routine the driver calls out to, the test's
// `before` stand-in runs (it sees the records as the routine finds them); after it, the
// `after` stand-in (it stands in for the routine's results). What the calls leave in `events`
// each test file chooses by overriding `calling` and `called`; by default an event is
// "NAME@n" before each call, n the JOBCTL component number the routine finds.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/engine_state.hpp"
#include "report_fixture.hpp"

namespace durno::test {

using Log = std::vector<std::string>;

// The arguments of a call-log entry "NAME(a,b,...)", numbered from 1 (element 0 is empty;
// texts keep their quotes).
std::vector<std::string> callArguments(const std::string& entry);
// The arguments of the last entry of the routine in the log; empty when it has none.
std::vector<std::string> lastArguments(const Log& log, std::string_view routine);
// "NAME@n": a routine and the JOBCTL component number as the routine found it.
std::string calledAt(std::string_view routine, Real componentNumber);
// The value of SETBLK word w after numberSetblk.
inline Real numbered(std::size_t w) { return static_cast<Real>(w); }

class DriverFixture {
 public:
  // A US job of design code 1 (JOBCTL design code, factor unit system and length factor 1).
  DriverFixture();
  virtual ~DriverFixture() = default;
  DriverFixture(const DriverFixture&) = delete;
  DriverFixture& operator=(const DriverFixture&) = delete;

  EngineState& st() { return fx.state(); }
  Real& sb(std::size_t k) { return st().setblk(k); }
  Real& cw(std::size_t k) { return st().calcwork(k); }
  Real& cr(std::size_t k) { return st().cmprec(k); }
  Real& pr(std::size_t k) { return st().prtrec(k); }
  Real& item(std::size_t k) { return st().inpval(k); }

  // The call log without the material lookups.
  Log calls();
  // Every SETBLK word k holds k, so that every word shows where it came from.
  void numberSetblk();
  // Part titles "TITLE n" in the part-title section of the vocabulary area.
  static void numberPartTitles();

  ReportFixture fx;  // quiet host, fresh state, folders of its own (the report file, the slots)
  Log events;
  std::map<std::string, std::function<void()>, std::less<>> before, after;

 protected:
  // Right before and right after each routine; `logMark` is the call-log size at the call.
  virtual void calling(std::string_view routine);
  virtual void called(std::string_view routine);
  // Moves the call-log entries made since the call that `keep` accepts into `events`; false
  // when there was none.
  bool eventsFromLog(const std::function<bool(const std::string& entry)>& keep);
  std::size_t logMark = 0;
};

}  // namespace durno::test
