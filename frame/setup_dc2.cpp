// SETDC2: the design-code-2 input block. Copies input items 3000-3038 into DC2BLK, derives the
// class default, hands the weld categories and joint coefficients of the two sides to the
// CMPTAB entries the calculation routines read, copies side 1 onto side 2 when the job says
// side 2 is a copy, and writes the filled block to the host's working file FORT67.
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/setup.hpp"
#include "frame/trace.hpp"
#include "report/messages.hpp"

namespace durno {

namespace {

constexpr I64 kFirstItem = 2998;  // DC2BLK word k is input item 2998 + k, k = 2..40
constexpr I64 kCopyFlag = 5;      // CMPTAB (125, 4) of this value: side 2 is a copy of side 1

// Working file of the block: unit 67, one unformatted record of the 40 words.
constexpr I64 kFort67Unit = 67;
constexpr I64 kFort67RecordLength = 160;

void raiseError(I64 number) { MSGREG(number, 2, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f); }

bool within(Real v, Real low, Real high) { return v > low && v < high; }

// Weld categories 1 and 4 want a coefficient of 1.0, 2 one of 1.0 or 0.85, 3 one of 0.7 or
// 0.85 (messages 70, 72, 74).
bool badCategory1or4(Real category, Real coefficient) {
  return (category == 1.0f || category == 4.0f) && coefficient > 0.0f && !(coefficient > 0.999f);
}
bool badCategory2(Real category, Real coefficient) {
  return category == 2.0f && !within(coefficient, 0.999f, 1.001f) && !within(coefficient, 0.849f, 0.851f);
}
bool badCategory3(Real category, Real coefficient) {
  return category == 3.0f && !within(coefficient, 0.699f, 0.701f) && !within(coefficient, 0.849f, 0.851f);
}

// The weld joint code of a side that has none, from its joint coefficient: 1 from 0.69, 2 from
// 0.84, 3 from 0.99; below 0.69 the code stays as it is.
void deriveJointCode(Real& code, Real coefficient) {
  if (code > 0.0f) return;
  if (coefficient >= 0.69f) code = 1.0f;
  if (coefficient >= 0.84f) code = 2.0f;
  if (coefficient >= 0.99f) code = 3.0f;
}

// The hand-over while job control is in its coefficient-check phase (word 4 = 1): the
// categories and coefficients go to components 129 and 130, are checked, and give the joint
// codes of sides that have none. Side 2 is not checked for categories 1, 2 and 4 nor given a
// joint code when item 23 is 2 (the job has no side 2).
void handOverWithChecks(EngineState& st) {
  auto& d = st.dc2blk;
  auto& ct = st.cmptab;
  const bool side2 = st.inpval(23) != 2.0f;
  ct(129, 14) = d(3);
  ct(130, 14) = d(4);
  ct(129, 15) = d(5);
  ct(130, 15) = d(6);
  if (badCategory1or4(d(3), d(5))) raiseError(70);
  if (side2 && badCategory1or4(d(4), d(6))) raiseError(70);
  if (badCategory2(d(3), d(5))) raiseError(72);
  if (side2 && badCategory2(d(4), d(6))) raiseError(72);
  if (badCategory3(d(3), d(5))) raiseError(74);
  if (badCategory3(d(4), d(6))) raiseError(74);
  deriveJointCode(ct(124, 7), ct(129, 15));
  if (side2) deriveJointCode(ct(125, 7), ct(130, 15));
}

// Writes DC2BLK to FORT67 as the job loading writes it, so that the host finds the block of
// this run (the job loading wrote it before it was filled). The working files exist only in
// the host modes that write them.
void writeFort67(const EngineState& st) {
  if (st.hostMode != 1 && st.hostMode != 3) return;
  I64 status = 0;
  OPENCL(1, kFort67Unit, "FORT67  ", "TMP", 3, kFort67RecordLength, 0, "DUSVNWZZ", status);
  if (writeNextRecord(kFort67Unit, st.dc2blk.bytes()) != Io::Ok) {
    traceLine("SETDC2: the design-code-2 block could not be written to FORT67");
  }
  OPENCL(2, kFort67Unit, "FORT67  ", "TMP", 0, 0, 0, "DUSVNWZZ", status);
}

}  // namespace

void SETDC2() {
  EngineState& st = engine();
  auto& d = st.dc2blk;
  auto& ct = st.cmptab;

  // 1-2. The block from items 3000-3038; word 2 becomes the class selector, at least 1.
  for (I64 k = 2; k <= 40; ++k) d(static_cast<std::size_t>(k)) = st.inpval(static_cast<std::size_t>(kFirstItem + k));
  d(2) = d(2) - 1.0f;
  if (d(2) < 1.0f) d(2) = 1.0f;

  // 3. The class code used when the job gives no TEMA class.
  if (!(st.inpval(3) > 0.0f) && !(ct(123, 2) > 0.0f)) {
    if (d(2) == 1.0f) ct(123, 2) = 1.0f;
    if (d(2) == 2.0f) ct(123, 2) = 3.0f;
  }

  // 4. Weld categories and joint coefficients of the two sides.
  if (st.jobctl(4) == 1.0f) {
    handOverWithChecks(st);
  } else {
    ct(32, 2) = d(3);
    ct(95, 2) = d(4);
    for (const I64 component : {39, 112, 200}) ct(component, 1) = d(5);
    for (const I64 component : {30, 108, 73}) ct(component, 1) = d(6);
  }

  // 5. Side 2 as a copy of side 1: categories, coefficients, joint code and the second member
  // of every per-side triple (words 7-30) and pair (words 31-36).
  if (ct(125, 4) == static_cast<Real>(kCopyFlag)) {
    ct(130, 14) = ct(129, 14);
    ct(130, 15) = ct(129, 15);
    if (!(ct(125, 7) > 0.0f)) ct(125, 7) = ct(124, 7);
    for (std::size_t first = 7; first <= 28; first += 3) d(first + 1) = d(first);
    for (std::size_t first = 31; first <= 35; first += 2) d(first + 1) = d(first);
  }

  writeFort67(st);
}

}  // namespace durno
