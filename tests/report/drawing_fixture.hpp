// Drawing tests in miniature: a fresh state with a job folder and a program folder of their
// own, message boxes recorded (not printed), and writers for the fixed columns of the text
// drawing file, so that a test states its sketch in drawing units.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "platform/message_box.hpp"
#include "test_support.hpp"

namespace durno::test {

// A value in w columns with d implied decimals (the layout item Fwd), right-aligned.
inline std::string fixedField(double value, int width, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*lld", width, std::llround(value * std::pow(10.0, decimals)));
  return buf;
}
// A command line: the letter in column 1, x in columns 2-9 and y in columns 10-17 (F84).
inline std::string qvdCommand(char letter, double x = 0.0, double y = 0.0) {
  return std::string(1, letter) + fixedField(x, 8, 4) + fixedField(y, 8, 4);
}
// The continuation of a C line: radius (F84), start and sweep (F73 each).
inline std::string qvdArc(double radius, double start, double sweep) {
  return fixedField(radius, 8, 4) + fixedField(start, 7, 3) + fixedField(sweep, 7, 3);
}
// The continuation of an E line: a blank, semi-axes (F84 each), start and sweep (F73 each).
inline std::string qvdEllipse(double rx, double ry, double start, double sweep) {
  return " " + fixedField(rx, 8, 4) + fixedField(ry, 8, 4) + fixedField(start, 7, 3) + fixedField(sweep, 7, 3);
}
// The continuation of an A line: a blank, tip x and y, cross-bar half-length (F84 each).
inline std::string qvdArrowTip(double x, double y, double halfLength) {
  return " " + fixedField(x, 8, 4) + fixedField(y, 8, 4) + fixedField(halfLength, 8, 4);
}
// The two continuations of an S line: height (F54), angle (F63), length (I02); the text.
inline std::vector<std::string> qvdSymbol(double height, double angle, const std::string& text) {
  char n[8];
  std::snprintf(n, sizeof n, "%2d", static_cast<int>(text.size()));
  return {fixedField(height, 5, 4) + fixedField(angle, 6, 3) + n, text};
}
inline std::string qvdText(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

class DrawingFixture {
 public:
  DrawingFixture() {
    EngineState& st = scoped.state();
    st.startup.programFolder = prog.str();
    st.startup.jobFolder = job.str();
    st.startup.tempFolder = job.str();
    setRunFolders(st, prog.str(), job.str());
    platform::standardMessageBoxes().stream = nullptr;
    platform::standardMessageBoxes().shown.clear();
  }
  ~DrawingFixture() { platform::standardMessageBoxes().shown.clear(); }
  DrawingFixture(const DrawingFixture&) = delete;
  DrawingFixture& operator=(const DrawingFixture&) = delete;

  EngineState& state() { return scoped.state(); }
  const std::vector<platform::StandardMessageBoxes::Shown>& boxes() const {
    return platform::standardMessageBoxes().shown;
  }
  std::string writeJobFile(const std::string& name, const std::string& content) {
    writeFile(job.file(name), content);
    return job.file(name);
  }

  TempDir job;
  TempDir prog;
  ScopedEngineState scoped;
};

}  // namespace durno::test
