// Gasket seating widths of Table 2-5.2 and the moment arms of full-face gaskets.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "flanges/flange_services.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

// The sketch and column pairs of Table 2-5.2, as 10 x sketch + column: sketches (1a) to (5)
// have both columns, sketch (6) (code 9, ring joints) column I only.
bool validFacingKey(I64 key) {
  return oneOf(key, {11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 61, 62, 71, 72, 81, 82, 91});
}

void traceEgwi(Real N, I64 sketch, I64 column, Real w, Real T, Real kind, Real b0, Real b) {
  const I64 records = traceTagHits("EGWI", 2, 20);
  for (I64 k = 0; k < records; ++k) {
    std::string line = " EGWI";
    for (double v : {static_cast<double>(N), static_cast<double>(sketch), static_cast<double>(column),
                     static_cast<double>(w), static_cast<double>(T), static_cast<double>(kind),
                     static_cast<double>(b0), static_cast<double>(b)})
      line += fixedField(v, 12, 5);
    traceLine(line);
  }
}

}  // namespace

void EGWI(Real N, I64& sketch, I64& column, Real& w, Real T, Real kind, Real& b0, Real& b) {
  {
    RoutineTag tag("EGWI");
    const Real L = units::lengthFactor();

    // A sketch number outside the table is taken as sketch (1a) without a word; a ring-joint
    // gasket (kind 3) always seats on sketch (6), column I.
    if (sketch < 1 || sketch > 9) sketch = 1;
    if (kind == 3.0f) {
      sketch = 9;
      column = 1;
    }
    I64 key = 10 * sketch + column;
    const Real halfN = N / 2.0f;

    // A pair the table does not have falls back to sketch (1a), column II (b0 = N/2). Sketch 1
    // with a bad column is a plain slip of the column; other sketches are warned about.
    if (!validFacingKey(key)) {
      if (sketch != 1) MSGREG(msg::kGasketFacingInvalid, 0, 0, 0, static_cast<Real>(sketch), static_cast<Real>(column), 0, 0);
      sketch = 1;
      column = 2;
      key = 12;
      MSGREG(msg::kGasketFacingDefault, 0, 0, 0, 0, 0, 0, 0);
    }

    // The raised face, tongue or nubbin cannot be wider than the gasket (half of it for the
    // serrated and nubbin sketches).
    if (oneOf(key, {31, 32, 41, 42}) && w > N) w = N;
    if (oneOf(key, {51, 52, 61, 62}) && w > halfN) w = halfN;

    // Basic gasket seating width b0, Table 2-5.2.
    switch (key) {
      case 31: case 32: case 41: case 42: b0 = std::min((w + T) / 2.0f, (w + N) / 4.0f); break;
      case 51: b0 = (w + N) / 4.0f; break;
      case 52: b0 = (w + 3.0f * N) / 8.0f; break;
      case 61: b0 = N / 4.0f; break;
      case 62: b0 = 3.0f * N / 8.0f; break;
      case 71: b0 = 3.0f * N / 8.0f; break;
      case 72: b0 = 7.0f * N / 16.0f; break;
      case 81: b0 = N / 4.0f; break;
      case 82: b0 = 3.0f * N / 8.0f; break;
      case 91: b0 = w / 8.0f; break;
      default: b0 = halfN; break;  // 11, 12, 21, 22
    }
    // A ring joint without its width seats on the gasket width.
    if (kind == 3.0f) {
      if (!(w > 0.0f)) w = N;
      b0 = w / 8.0f;
    }

    // Effective width: b = b0 up to 1/4 in, else 0.5 sqrt(b0) with b0 in inches.
    b = b0;
    if (b0 > 0.25f * L) b = 0.5f * std::sqrt(b0 / L) * L;
  }
  traceEgwi(N, sketch, column, w, T, kind, b0, b);
}

void FFARMS(Real d, Real Bdef, Real attachmentCode, Real flangeType, Real& B, Real A, Real C, Real& hG, Real& G,
            Real& bf, Real& hGOuter, Real& ratio, Real& Aout, Real& hGc) {
  // A full-face gasket reaches to the bore; without an entered inside diameter it takes the
  // default, or the stub diameter plus one dimension step where the flange slips over it.
  if (!(B > 0.0f)) {
    const Real s2 = engine().jobctl(Jobctl::kDimensionIncrement);
    B = Bdef;
    if (attachmentCode == 2.0f) B = d + s2;
    if ((flangeType >= 16.0f && flangeType <= 20.0f) || flangeType == 24.0f) B = d + s2;
  }

  // The reaction splits at the bolt circle: the centroid arms of the inner and outer annuli.
  const float inner = 6.0f * (B + C), outer = 6.0f * (C + A);
  const float armIn = inner != 0.0f ? (C - B) * (2.0f * B + C) / inner : 0.0f;
  const float armOut = outer != 0.0f ? (A - C) * (2.0f * A + C) / outer : 0.0f;
  if (inner == 0.0f || outer == 0.0f || armOut == 0.0f || armIn + armOut == 0.0f) {
    // No real flange geometry (A > C > B > 0) gives these: refused rather than divided.
    assert(!"FFARMS called without a real flange geometry");
    traceLine(" FFARMS refused: B, A, C =" + fixedField(B, 12, 4) + fixedField(A, 12, 4) + fixedField(C, 12, 4));
    return;
  }
  hG = armIn;
  hGOuter = armOut;
  ratio = armIn / armOut;
  hGc = armIn * armOut / (armIn + armOut);
  G = C - 2.0f * armIn;
  bf = (C - B) / 4.0f;
  Aout = (A - B) / 2.0f;
}

}  // namespace durno
