// Drawing tests in miniature: a fresh state with a job folder and a program folder of their
// own, message boxes recorded (not printed), and writers for the fixed columns of the text
// drawing file, so that a test states its sketch in drawing units.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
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

// Little-endian bytes for the metafile fixtures.
struct Bytes {
  std::string b;
  Bytes& u16(std::uint32_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
    return *this;
  }
  Bytes& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  Bytes& i16(std::int32_t v) { return u16(static_cast<std::uint32_t>(v) & 0xFFFF); }
};

// A Windows metafile written record by record from the published layout: the 18-byte header
// (type 1, 9 header words, version 0x0300, the size in words), then records of a size in
// words (u32), a function number (u16) and parameters, and the end record.
class WmfWriter {
 public:
  WmfWriter& moveTo(std::int32_t x, std::int32_t y) { return record(0x0214, {y, x}); }
  WmfWriter& lineTo(std::int32_t x, std::int32_t y) { return record(0x0213, {y, x}); }
  // The bytes, the end record added.
  std::string bytes() const {
    Bytes all;
    const std::string end = Bytes().u32(3).u16(0).b;
    const std::size_t words = (18 + records_.size() + end.size()) / 2;
    all.u16(1).u16(9).u16(0x0300).u32(static_cast<std::uint32_t>(words)).u16(0).u32(maxWords_).u16(0);
    return all.b + records_ + end;
  }

 private:
  WmfWriter& record(std::uint32_t function, std::initializer_list<std::int32_t> params) {
    Bytes r;
    const auto words = static_cast<std::uint32_t>(3 + params.size());
    r.u32(words).u16(function);
    for (std::int32_t p : params) r.i16(p);
    records_ += r.b;
    maxWords_ = std::max(maxWords_, words);
    return *this;
  }
  std::string records_;
  std::uint32_t maxWords_ = 3;
};

// A placeable header (key, handle 0, bounding box, units per inch, reserved 0, checksum).
inline std::string placeableHeaderBytes(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  Bytes h;
  h.u32(0x9AC6CDD7u).u16(0).i16(left).i16(top).i16(right).i16(bottom).u16(1000).u32(0);
  std::uint16_t sum = 0;
  for (std::size_t k = 0; k < 20; k += 2)
    sum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(h.b[k]) | static_cast<unsigned char>(h.b[k + 1]) << 8);
  return h.u16(sum).b;
}

// A small enhanced metafile written from the published layout: the header record (frame in
// hundredths of a millimetre, bounds in device units, a device of 1000 by 1000 pixels over
// 100 by 100 millimetres), a line, a text "EMF" and the end record.
inline std::string smallEnhancedMetafile() {
  Bytes body;
  body.u32(27).u32(16).u32(0).u32(0);       // MOVETOEX (0, 0)
  body.u32(54).u32(16).u32(100).u32(50);    // LINETO (100, 50)
  // EXTTEXTOUTW: bounds, graphics mode 1, scales, then the text record: reference (10, 20),
  // 3 characters at offset 76, options 0, an empty rectangle, the advances at offset 84.
  body.u32(84).u32(96).u32(0).u32(0).u32(0).u32(0).u32(1).u32(0).u32(0);
  body.u32(10).u32(20).u32(3).u32(76).u32(0).u32(0).u32(0).u32(0).u32(0).u32(84);
  body.u16('E').u16('M').u16('F').u16(0).u32(8).u32(8).u32(8);
  Bytes end;
  end.u32(14).u32(20).u32(0).u32(16).u32(20);
  Bytes head;
  const std::uint32_t total = 88 + static_cast<std::uint32_t>(body.b.size() + end.b.size());
  head.u32(1).u32(88).u32(0).u32(0).u32(100).u32(50);   // type, size, bounds
  head.u32(0).u32(0).u32(1000).u32(500);                // frame: 10 by 5 mm
  head.u32(0x464D4520u).u32(0x10000u).u32(total).u32(5).u16(1).u16(0);
  head.u32(0).u32(0).u32(0).u32(1000).u32(1000).u32(100).u32(100);
  return head.b + body.b + end.b;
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
