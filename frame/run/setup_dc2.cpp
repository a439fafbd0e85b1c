// SETDC2: the design-code-2 input block. Copies the design-code-2 input items into DC2BLK, derives the
// class default, hands the weld categories and joint coefficients of the two sides to the
// CMPTAB entries the calculation routines read, copies side 1 onto side 2 when the job says
// side 2 is a copy, and writes the filled block to the host's working file FORT67.
#include "frame/engine_state.hpp"
#include "frame/file_units.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/dc2blk.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/layout/jobctl.hpp"
#include "frame/run/setup.hpp"
#include "frame/trace.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

namespace {

constexpr I64 kCopyFlag = 5;      // CMPTAB (125, 4) of this value: side 2 is a copy of side 1

// Working file of the block: unit 67, one unformatted record of the 40 words.
constexpr I64 kFort67Unit = 67;
constexpr I64 kFort67RecordLength = 160;

void raise(const Message& message) { MSGREG(message, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f); }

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
// joint code when the second-side option is 2 (the job has no side 2).
void handOverWithChecks(EngineState& st) {
  auto& d = st.dc2blk;
  auto& ct = st.cmptab;
  const bool side2 = st.inpval(Inpval::kSecondSideOption) != 2.0f;
  const Real category1 = d(Dc2blk::kSide1Category);
  const Real category2 = d(Dc2blk::kSide2Category);
  const Real coefficient1 = d(Dc2blk::kSide1JointCoefficient);
  const Real coefficient2 = d(Dc2blk::kSide2JointCoefficient);
  ct(Component::kDc2Side1, Cmptab::kDc2SideCategory) = category1;
  ct(Component::kDc2Side2, Cmptab::kDc2SideCategory) = category2;
  ct(Component::kDc2Side1, Cmptab::kDc2SideCoefficient) = coefficient1;
  ct(Component::kDc2Side2, Cmptab::kDc2SideCoefficient) = coefficient2;
  if (badCategory1or4(category1, coefficient1)) raise(msg::kDiv2Category1or4Efficiency);
  if (side2 && badCategory1or4(category2, coefficient2)) raise(msg::kDiv2Category1or4Efficiency);
  if (badCategory2(category1, coefficient1)) raise(msg::kDiv2Category2Efficiency);
  if (side2 && badCategory2(category2, coefficient2)) raise(msg::kDiv2Category2Efficiency);
  if (badCategory3(category1, coefficient1)) raise(msg::kDiv2Category3Efficiency);
  if (badCategory3(category2, coefficient2)) raise(msg::kDiv2Category3Efficiency);
  deriveJointCode(ct(Component::kShellSide, Cmptab::kSideRadiographyCode),
                  ct(Component::kDc2Side1, Cmptab::kDc2SideCoefficient));
  if (side2) {
    deriveJointCode(ct(Component::kTubeSide, Cmptab::kSideRadiographyCode),
                    ct(Component::kDc2Side2, Cmptab::kDc2SideCoefficient));
  }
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

  // 1-2. The block from the design-code-2 items; word 2 becomes the class selector, at least 1.
  for (std::size_t n = 0; n < Inpval::kDesignCode2Count; ++n) {
    d(Dc2blk::kFirstItemWord + n) = st.inpval(Inpval::kDesignCode2First + n);
  }
  Real& classSelector = d(Dc2blk::kClassSelector);
  classSelector = classSelector - 1.0f;
  if (classSelector < 1.0f) classSelector = 1.0f;

  // 3. The class code used when the job gives no TEMA class.
  Real& classCode = ct(Component::kJobCodes, Cmptab::kTemaClassCode);
  if (!(st.inpval(Inpval::kTemaClass) > 0.0f) && !(classCode > 0.0f)) {
    if (classSelector == 1.0f) classCode = 1.0f;
    if (classSelector == 2.0f) classCode = 3.0f;
  }

  // 4. Weld categories and joint coefficients of the two sides.
  if (st.jobctl(Jobctl::kRunPhase) == 1.0f) {
    handOverWithChecks(st);
  } else {
    ct(Component::kDc2Side1WeldCategory, Cmptab::kDc2WeldCategory) = d(Dc2blk::kSide1Category);
    ct(Component::kDc2Side2WeldCategory, Cmptab::kDc2WeldCategory) = d(Dc2blk::kSide2Category);
    for (const I64 component : Component::kDc2Side1JointCoefficientCells) {
      ct(component, Cmptab::kDc2JointCoefficient) = d(Dc2blk::kSide1JointCoefficient);
    }
    for (const I64 component : Component::kDc2Side2JointCoefficientCells) {
      ct(component, Cmptab::kDc2JointCoefficient) = d(Dc2blk::kSide2JointCoefficient);
    }
  }

  // 5. Side 2 as a copy of side 1: categories, coefficients, joint code and the second member
  // of every per-side triple (words 7-30) and pair (words 31-36).
  if (ct(Component::kTubeSide, Cmptab::kLayoutCode) == static_cast<Real>(kCopyFlag)) {
    ct(Component::kDc2Side2, Cmptab::kDc2SideCategory) = ct(Component::kDc2Side1, Cmptab::kDc2SideCategory);
    ct(Component::kDc2Side2, Cmptab::kDc2SideCoefficient) = ct(Component::kDc2Side1, Cmptab::kDc2SideCoefficient);
    if (!(ct(Component::kTubeSide, Cmptab::kSideRadiographyCode) > 0.0f))
      ct(Component::kTubeSide, Cmptab::kSideRadiographyCode) = ct(Component::kShellSide, Cmptab::kSideRadiographyCode);
    for (std::size_t first = Dc2blk::kSideTriplesFirst; first <= Dc2blk::kSideTriplesLastFirst;
         first += Dc2blk::kSideTripleStride) {
      d(first + 1) = d(first);
    }
    for (std::size_t first = Dc2blk::kSidePairsFirst; first <= Dc2blk::kSidePairsLastFirst;
         first += Dc2blk::kSidePairStride) {
      d(first + 1) = d(first);
    }
  }

  writeFort67(st);
}

}  // namespace durno
