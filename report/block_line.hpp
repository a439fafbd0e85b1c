// One report block's value line in RPTBLOCK, composed field by field on the delimited unit
// and handed to the block writer: the pattern every report writer follows.
//
//     BlockLine line;                                 // a new, empty value line
//     line.value("E00A8100", t * lengthFactor, unitCode<quantity::kLength>);  // "0.3125 in" as one field
//     line.number("E00L0200", stress);                // a number alone
//     line.text("C00L03", "---");                     // a placeholder
//     line.hand(mode, "K_MB0033");
//
// The report writers of each subsystem derive their own small composers from this one when
// they read their values from a record of their own (a print record, a component record).
#pragma once

#include <cmath>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "frame/engine_state.hpp"
#include "frame/records.hpp"
#include "report/composer.hpp"
#include "report/report_blocks.hpp"
#include "report/field_codes.hpp"

namespace durno {

class BlockLine {
 public:
  static constexpr I64 kUnit = kDelimitedUnit;  // the composer's delimited value-line unit
  static constexpr std::string_view kFillCode = "W00L01";

  // Tag of a composer that opens no line until start() is called.
  struct Deferred {};

  BlockLine() : rb_(engine().rptblock) { start(); }
  explicit BlockLine(Deferred) : rb_(engine().rptblock) {}

  // A new value line with no field, or with a first text field.
  void start() { RLINE1(kUnit, "5", 0, rb_.valueLine); }
  void start(std::string_view code, std::string_view t) { RLINE3(kUnit, "5", 0, rb_.valueLine, code, nonEmpty(t)); }

  // A number with its unit label (a D code) or, with an "A" code, joined to it as one field.
  void value(std::string_view code, Real x, std::string_view unit) {
    RLINE3(kUnit, "6", 0, rb_.valueLine, {code, finite(x)}, unit);
  }
  void number(std::string_view code, Real x) { RLINE2(kUnit, "6", 0, rb_.valueLine, {code, finite(x)}); }
  // A text field (C or W code) with its text.
  void text(std::string_view code, std::string_view t) { RLINE3(kUnit, "6", 0, rb_.valueLine, code, nonEmpty(t)); }
  void integer(std::string_view code, I64 n) { RLINE2(kUnit, "6", 0, rb_.valueLine, {code, n}); }
  // A field that takes no value: a unit label alone (unitCode<quantity::kPressure>), a fill ("S00L01-").
  void code(std::string_view c) { RLINE2(kUnit, "6", 0, rb_.valueLine, c); }
  // One blank or one dash field in place of a value.
  void blank() { text(kFillCode, " "); }
  void dash() { text(kFillCode, "-"); }
  // Several fields at once, in the composer's own pairs.
  void add(std::initializer_list<FieldPair> fields) {
    std::vector<FieldPair> pairs;
    pairs.reserve(fields.size() + 1);
    pairs.emplace_back(rb_.valueLine);
    pairs.insert(pairs.end(), fields.begin(), fields.end());
    RLINE(kUnit, "6", 0, std::span<const FieldPair>(pairs));
  }

  void hand(std::string_view mode, std::string_view blockId) {
    rb_.blockId.assign(blockId);
    REPBLK(mode, rb_.blockId.view(), rb_.valueLine.span(), rb_.textLine.span(), rb_.status.span());
  }
  // The block writer's status character of the last hand-over.
  char status() const { return rb_.status.c[0]; }

  Text<2000>& valueLine() { return rb_.valueLine; }

 private:
  // A word that is not a number prints as 0: the report never shows a NaN or infinity.
  static Real finite(Real v) { return std::isfinite(v) ? v : 0.0f; }
  // A field of no characters would print nothing and shift the fields after it: one blank.
  static std::string_view nonEmpty(std::string_view t) { return t.empty() ? std::string_view(" ") : t; }

  ReportBlockArea& rb_;
};

}  // namespace durno
