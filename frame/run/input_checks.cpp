/*
 * Decides whether the job's entered items allow a design, in three sweeps over the tables in
 * JobItems. The first tests each item that the input type reads against its domain, the second
 * compares code items with their ranges, and the third compares pairs of items. A broken domain or
 * relation makes the answer false, while a code outside its range just raises a message. The third
 * sweep runs only when the first refused nothing, so it compares values that passed their domains.
 * The values are read from the engine state's inpval, so the job must be loaded first.
 */
#include "frame/run/input_checks.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/host_interface.hpp"
#include "frame/layout/inpval.hpp"

namespace durno {

namespace {

using JobItems::Domain;
using JobItems::JobItem;
using JobItems::Relation;
using JobItems::Unit;

constexpr Real kLoadLimit = 1.0e12f;
constexpr Real kAbsoluteZeroF = -459.67f;
constexpr Real kAbsoluteZeroC = -273.15f;
constexpr Real kLargestContactAngle = 180.0f;
constexpr Real kZickSmallestAngle = 120.0f;
constexpr Real kFullTurn = 360.0f;
constexpr const char* kContactAngleRule = "a contact angle must be above 0 and at most 180 degrees";

// The negated range test also sends NaN to type 1, and it keeps the cast below within range. A
// fraction is cut: 3.7 gives type 3, but 12.5 is above 12 and gives type 1.
int jobInputType(const EngineState& st) {
  const Real t = st.inpval(Inpval::kInputType);
  if (!(t >= 1.0f && t <= 12.0f)) return 1;  // the setup runs any other value as type 1
  return static_cast<int>(t);
}

bool isWhole(Real v) { return std::floor(v) == v; }

// A number for a console line: up to 7 significant digits, no trailing zeros.
std::string numberText(Real v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

// Raises the numbered message and the console line for one item. It does not stop the run or
// record the refusal; the caller must clear its own ok flag.
void refuse(const JobItem& item, const Message& message, Real value, Real limit, const char* why) {
  MSGREGITEM(message, item.component, static_cast<I64>(item.number), value, limit);
  const std::string line = " Item " + std::to_string(item.number) + " " + item.name + " = " + numberText(value) +
                           ": " + why + "; no part is designed";
  HostConsoleLine(line.c_str());
}

// The value of a given item, or of its alternative when it is not given.
Real givenOr(const EngineState& st, std::size_t item, std::size_t alternative) {
  const Real v = st.inpval(item);
  // An alternative of 0 means there is none, so a zero or negative value is returned as it is and
  // relationHolds takes it as not given.
  if (v > 0.0f || alternative == 0) return v;
  return st.inpval(alternative);
}

// The bolt hole taken by the bolt-circle rule: the entered bolt diameter plus 1/8 in (3 mm).
Real boltHole(const EngineState& st) {
  const Real d = st.inpval(Inpval::kBoltDiameter);
  if (!(d > 0.0f)) return 0.0f;
  return d + (st.inpval(Inpval::kUnitSystem) > 1.0f ? 3.0f : 0.125f);
}

// Sets limit only when both values are above 0, so the caller initialises it. The comparisons are
// strict: a value equal to its limit breaks the relation.
bool relationHolds(const EngineState& st, const JobItems::ItemRelation& r, Real& limit) {
  const Real a = st.inpval(r.first);
  const Real b = givenOr(st, r.second, r.alternative);
  if (!(a > 0.0f) || !(b > 0.0f)) return true;  // a value not given: nothing to relate
  switch (r.relation) {
    case Relation::kBelow:
    case Relation::kAllowanceBelow:
      limit = b;
      return a < b;
    case Relation::kBelowHalf:
      limit = 0.5f * b;
      return a < limit;
    case Relation::kAboveByHoles:
      // With b = 20 and a 0.75 in bolt the hole is 0.875, so a must exceed 20 + 2 x 0.875 = 21.75.
      // Without a bolt diameter the limit is b itself.
      limit = b + 2.0f * boltHole(st);
      return a > limit;
  }
  return true;
}

}  // namespace

DomainBreak checkDomain(Domain domain, Real value, Real unitSystem) {
  DomainBreak b;
  const auto broken = [&b](const Message& m, Real limit, const char* why) {
    b.holds = false;
    b.message = &m;
    b.limit = limit;
    b.why = why;
    return b;
  };
  // This must come first: NaN compares false with everything, so a test such as value < 0 would
  // let it pass.
  if (!std::isfinite(value)) return broken(msg::kItemNotFinite, 0.0f, "not a finite number");
  if (value == 0.0f) return b;  // not given
  switch (domain) {
    case Domain::kFinite:
    case Domain::kAllowance:
      break;
    case Domain::kPositive:
      if (value < 0.0f) return broken(msg::kItemNotPositive, 0.0f, "must be above 0");
      break;
    case Domain::kCount:
    case Domain::kMaterial:
      if (value < 1.0f || !isWhole(value)) return broken(msg::kItemNotWholeNumber, 1.0f, "must be a whole number of 1 or more");
      break;
    case Domain::kEfficiency:
      if (value < 0.0f) return broken(msg::kItemEfficiencyNotPositive, 0.0f, "a joint efficiency must be above 0");
      if (value > 1.0f) return broken(msg::kEfficiencyAboveOne, 1.0f, "a joint efficiency must be at most 1");
      break;
    case Domain::kAboveAbsoluteZero: {
      // A value of -300 holds in unit system 1 but is refused in system 2, where the limit is
      // -273.15.
      const Real zero = unitSystem > 1.0f ? kAbsoluteZeroC : kAbsoluteZeroF;
      if (!(value > zero)) return broken(msg::kBelowAbsoluteZero, zero, "below absolute zero");
      break;
    }
    case Domain::kContactAngle:
      if (value < 0.0f) return broken(msg::kItemContactAngle, 0.0f, kContactAngleRule);
      if (value > kLargestContactAngle) return broken(msg::kItemContactAngle, kLargestContactAngle, kContactAngleRule);
      break;
    case Domain::kAngle:
      // The reported limit takes the sign of the value: -400 is reported against -360.
      if (std::fabs(value) > kFullTurn) return broken(msg::kItemAngleRange, value < 0.0f ? -kFullTurn : kFullTurn, "an angle must be at most 360 degrees either way");
      break;
    case Domain::kLoad:
      if (!(std::fabs(value) < kLoadLimit)) return broken(msg::kItemLoadRange, value < 0.0f ? -kLoadLimit : kLoadLimit, "a load or moment must be below 1e12");
      break;
  }
  return b;
}

const JobItem* catalogueItem(std::size_t number, int inputType) {
  const JobItems::TypeMask bit = JobItems::typeBit(inputType);
  for (const JobItem& item : JobItems::kCatalogue) {
    // An item number alone does not settle the row; the type mask must match too, and the first
    // such row is returned.
    if (item.number == number && (item.types & bit) != 0) return &item;
  }
  return nullptr;
}

bool CheckJobItems() {
  EngineState& st = engine();
  const int type = jobInputType(st);
  const JobItems::TypeMask bit = JobItems::typeBit(type);
  const Real units = st.inpval(Inpval::kUnitSystem);
  bool ok = true;
  for (const JobItem& item : JobItems::kCatalogue) {
    if ((item.types & bit) == 0) continue;
    const Real v = st.inpval(item.number);
    const DomainBreak b = checkDomain(item.domain, v, units);
    if (!b.holds) {
      // The message and console line need a finite number, so infinity is shown as 3.4e38 with its
      // sign. NaN fails v > 0 and is shown as -3.4e38.
      refuse(item, *b.message, std::isfinite(v) ? v : (v > 0.0f ? 3.4e38f : -3.4e38f), b.limit, b.why);
      ok = false;
      continue;
    }
    if (item.domain == Domain::kAllowance && v < 0.0f) {
      MSGREGITEM(msg::kItemNegativeAllowanceNone, item.component, static_cast<I64>(item.number), v, 0.0f);
    }
    // An angle of 100 lies within its domain, so it raises this message with 120 as the limit and
    // leaves ok true.
    if (item.domain == Domain::kContactAngle && v > 0.0f && v < kZickSmallestAngle) {
      MSGREGITEM(msg::kItemContactAngleBelowZick, item.component, static_cast<I64>(item.number), v, kZickSmallestAngle);
    }
  }
  for (const JobItems::CodeRange& c : JobItems::kCodeRanges) {
    if ((c.types & bit) == 0) continue;
    const JobItem* item = catalogueItem(c.item, type);
    const Real v = st.inpval(c.item);
    // Zero counts as not given. The message carries the last code of the range as its limit, even
    // when the value lies below the first, and the run may still design.
    if (item && v != 0.0f && (v < c.first || v > c.last || !isWhole(v)))
      MSGREGITEM(msg::kItemCodeOutsideList, item->component, static_cast<I64>(c.item), v, c.last);
  }
  if (!ok) return false;
  for (const JobItems::ItemRelation& r : JobItems::kRelations) {
    // A relation holds between items the input type reads.
    if ((r.types & bit) == 0 || !catalogueItem(r.first, type)) continue;
    // The second item may be unread by this type as long as its alternative is read; with neither,
    // there is nothing to compare.
    if (!catalogueItem(r.second, type) && !(r.alternative != 0 && catalogueItem(r.alternative, type))) continue;
    Real limit = 0.0f;
    if (relationHolds(st, r, limit)) continue;
    const Real v = st.inpval(r.first);
    const Message& m = r.relation == Relation::kAllowanceBelow ? msg::kItemAllowanceAboveThickness : msg::kItemRelation;
    MSGREGITEM(m, r.component, static_cast<I64>(r.first), v, limit);
    const std::string line = " Item " + std::to_string(r.first) + " = " + numberText(v) + ": " + r.text +
                             " (limit " + numberText(limit) + "); no part is designed";
    HostConsoleLine(line.c_str());
    ok = false;
  }
  // On false, ENGMAIN sets the configuration code to 0, which matches no driver in either pass.
  return ok;
}

}  // namespace durno
