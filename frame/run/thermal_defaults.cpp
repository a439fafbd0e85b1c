// THDFLT: the defaults of a job from the thermal design side. Estimates, not code rules: the
// tube count from the surface area, the bundle diameter from the tube count and pitch (with
// the pass-lane tubes), the shell diameter from the bundle with a clearance by rear-end type,
// and the default nozzles. Items are single-precision reals; the arithmetic runs in double
// and every whole part is taken in floating point, so a very large item gives a large finite
// count and never an undefined conversion.
#include "frame/run/thermal_defaults.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/layout/inpval.hpp"
#include "frame/routine_support.hpp"
#include "frame/trace.hpp"
#include "frame/units.hpp"
#include "materials/design_data.hpp"

namespace durno {

namespace {

namespace I = Inpval;

constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kSquareMmPerSquareMetre = 1.0e6;
constexpr double kTriangularFactor = 1.0819;  // bundle diameter over p sqrt(N), 30 and 60 deg layouts
constexpr double kSquareFactor = 1.1625;      // 45 and 90 deg layouts
constexpr double kSizeFraction = 0.333;       // nozzle size over shell diameter

// NOMSIZ tables, one row a unit system.
constexpr std::array<double, 22> kInchSizes = {1, 1.25, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 8,
                                               10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
constexpr std::array<double, 22> kMillimetreSizes = {25,  32,  38,  51,  64,  76,  89,  102, 127, 152, 203,
                                                     254, 305, 356, 406, 457, 508, 559, 610, 660, 711, 762};

// The default nozzle slots by shell type S: code, position and angle of slots 1, 2, 5 and 6
// (code 0: the slot is not set). Slots 3 and 4 are set for every S.
struct Slot {
  double code, position, angle;
};
struct SlotRow {
  std::initializer_list<double> types;
  Slot slot1, slot2, slot5, slot6;
};
constexpr Slot kNone{0, 0, 0};
const SlotRow kSlotTable[] = {
    // S         slot 1         slot 2         slot 5         slot 6
    {{1},       {1, 7, 180},   {2, 3, 0},     kNone,         kNone},
    {{2},       {1, 3, 180},   {2, 3, 0},     kNone,         kNone},
    {{3, 7},    {1, 5, 0},     {2, 5, 180},   kNone,         kNone},
    {{4},       {1, 4, 0},     {2, 4, 180},   {1, 6, 0},     {2, 6, 180}},
    {{5, 8},    {1, 5, 0},     {2, 3, 180},   {2, 8, 180},   kNone},
    {{6},       {1, 3, 180},   {2, 5, 0},     kNone,         kNone},
};
constexpr Slot kSlot3{1, 2, 0};
constexpr Slot kSlot4{2, 8, 180};
constexpr double kSlot4EvenPassPosition = 2;

bool finite(double v) { return std::isfinite(v); }

// The whole part, in floating point.
double whole(double v) { return std::trunc(v); }

class Completion {
 public:
  explicit Completion(EngineState& st) : st_(st) {}

  double get(std::size_t item) const { return static_cast<double>(st_.inpval(item)); }

  // Writes the value as the single-precision item; a value that is not a finite single is not
  // written: the item keeps what it held, and a trace line names it.
  bool put(std::size_t item, double value) {
    if (!finite(value) || std::fabs(value) > std::numeric_limits<Real>::max()) {
      traceLine(" THDFLT: item " + std::to_string(item) + " not completed: its value is not a finite number");
      return false;
    }
    st_.inpval(item) = static_cast<Real>(value);
    return true;
  }

  // True when every operand item holds a finite number; else a trace line names the first one.
  bool operands(std::initializer_list<std::size_t> items, std::size_t target) const {
    for (std::size_t item : items) {
      if (!finite(get(item))) {
        traceLine(" THDFLT: item " + std::to_string(target) + " not completed: item " + std::to_string(item) +
                  " is not a finite number");
        return false;
      }
    }
    return true;
  }

  void defaultWhenZero(std::size_t item, double value) {
    if (get(item) == 0.0) put(item, value);
  }
  void defaultWhenNotPositive(std::size_t item, double value) {
    if (!(get(item) > 0.0)) put(item, value);
  }

 private:
  EngineState& st_;
};

void setSlot(Completion& c, std::size_t j, const Slot& s, double size) {
  c.put(I::kThermalNozzleSlotCodeBase + j, s.code);
  c.put(I::kThermalNozzleSlotPositionBase + j, s.position);
  c.put(I::kThermalNozzleSlotAngleBase + j, s.angle);
  if (!(c.get(I::kThermalNozzleSlotSizeBase + j) > 0.0)) {
    if (finite(size)) c.put(I::kThermalNozzleSlotSizeBase + j, size);
    else c.operands({I::kThermalShellDiameterFirst, I::kThermalShellDiameter}, I::kThermalNozzleSlotSizeBase + j);
  }
}

}  // namespace

Real NOMSIZ(I64 unitSystem, Real a, Real b) {
  const double x = whole(kSizeFraction * std::max(static_cast<double>(a), static_cast<double>(b)));
  const auto& sizes = unitSystem == 1 ? kInchSizes : kMillimetreSizes;
  for (double s : sizes)
    if (!(s < x)) return static_cast<Real>(s);
  return static_cast<Real>(x);
}

void THDFLT() {
  EngineState& st = engine();
  Completion c(st);
  const bool us = c.get(I::kUnitSystem) == 1.0;
  const double L = us ? 1.0 : units::kMillimetresPerInch;
  const Real roundingStep = us ? 0.25f : 1.0f;

  // 1-3. Codes and dimensions left at 0.
  c.defaultWhenNotPositive(I::kRearEndType, 2);
  c.defaultWhenNotPositive(I::kShellType, 1);
  c.defaultWhenZero(I::kBaffleKind, 1);
  if (!(c.get(I::kThermalBaffleCut) > 0.0)) {
    const double kind = c.get(I::kBaffleKind);
    if (kind == 1) c.put(I::kThermalBaffleCut, 25);
    else if (kind == 2) c.put(I::kThermalBaffleCut, 35);
    else if (kind == 3 || kind == 5) c.put(I::kThermalBaffleCut, 15);
  }
  c.defaultWhenZero(I::kThermalBaffleOption, 1);
  c.defaultWhenZero(I::kThermalTubePassCount, 4);
  c.defaultWhenZero(I::kThermalTubeOutsideDiameter, 0.75 * L);
  c.defaultWhenZero(I::kThermalTubeWallThickness, 0.065 * L);
  c.defaultWhenZero(I::kThermalTubeLength, 192 * L);
  if (c.get(I::kThermalTubePitch) == 0.0 && c.operands({I::kThermalTubeOutsideDiameter}, I::kThermalTubePitch))
    c.put(I::kThermalTubePitch, 1.25 * c.get(I::kThermalTubeOutsideDiameter));
  c.defaultWhenZero(I::kThermalTubeLayoutAngle, 30);
  c.defaultWhenZero(I::kThermalTubeOption, 1);

  const double P = c.get(I::kRearEndType);
  const double S = c.get(I::kShellType);
  const double N = c.get(I::kThermalTubePassCount);
  const bool evenPasses = N == 2.0 * whole(N * 0.5);

  // 4. Tube count from the tube surface area.
  if (c.get(I::kThermalTubeCount) == 0.0 && c.operands({I::kThermalTubeSurfaceArea}, I::kThermalTubeCount)) {
    const double item115 = c.get(I::kThermalTubeSurfaceArea);
    const double area =
        item115 > 0.0 ? item115 * (us ? kSquareInchesPerSquareFoot : kSquareMmPerSquareMetre) : 0.0;
    if (area > 0.0 && c.operands({I::kThermalTubeLength, I::kThermalTubeOutsideDiameter}, I::kThermalTubeCount)) {
      const double perTube =
          c.get(I::kThermalTubeLength) * units::kPiFourDigits * c.get(I::kThermalTubeOutsideDiameter);
      if (perTube != 0.0) {
        double T = whole(area / perTube);
        if (P == 7) T = 2.0 * whole(T * 0.5);  // U-tubes: an even count
        c.put(I::kThermalTubeCount, T);
      }
    }
  }

  // 5-6. Bundle and shell diameters.
  const bool entered = c.get(I::kThermalShellDiameterFirst) > 0.0 || c.get(I::kThermalShellDiameter) > 0.0;
  if (c.get(I::kThermalTubeCount) > 0.0 && c.operands({I::kThermalTubeCount, I::kThermalTubePitch, I::kThermalTubeLayoutAngle}, I::kThermalShellDiameter)) {
    const double pitch = c.get(I::kThermalTubePitch);
    const double angle = c.get(I::kThermalTubeLayoutAngle);
    const double F = angle == 30 || angle == 60 ? kTriangularFactor : kSquareFactor;
    double K = c.get(I::kThermalTubeCount);
    auto bundle = [&] { return static_cast<double>(ROUNDUP(static_cast<Real>(pitch * F * std::sqrt(K)), 1.0f, roundingStep)); };
    double Db = bundle();
    double lane = N <= 1 ? 0.0 : (N + 2) * 0.25;
    if (P == 7) lane += 2;
    if (lane != 0.0 && pitch != 0.0) {  // the lane tubes, added once
      K += lane * Db / pitch;
      Db = bundle();
    }
    double clearance = (std::max(0.004 * (Db / L - 12) + 0.1, 0.1) + 0.25) * L;
    if (P == 4) clearance = 2.25 * L;
    else if (P == 5) clearance = 0.1 * Db;
    else if (P == 6) clearance = 0.2 * Db;
    else if (P == 8) clearance = 1.25 * L;
    if (P == 5 && N >= 4) clearance *= 2;
    if (P == 6 && N >= 4) clearance *= 1.25;

    if (!entered && finite(Db)) {
      double D = Db + clearance;
      if (P >= 4) {
        if (D < 24 * L) D -= 0.5 * L;
        if (D >= 48 * L) D += 0.5 * L;
      }
      if (c.get(I::kBaffleKind) == 5 && c.operands({I::kThermalBaffleCut}, I::kThermalShellDiameter)) {
        double cut = c.get(I::kThermalBaffleCut);
        if (cut < 1) cut *= 100;
        const double cosine = 1 - cut / 50;
        if (cosine >= -1 && cosine <= 1) {
          // The baffle window enlarges the shell by the area of the circular segment of the cut,
          // W = (D^2 / 8)(2 theta - sin 2 theta), theta = arccos(1 - cut / 50). (Thirty-two
          // times that area, the other value in use, would double the shell at a 15 % cut.)
          const double theta = std::acos(cosine);
          const double W = D * D / 8 * (2 * theta - std::sin(2 * theta));
          D = std::sqrt((units::kQuarterPiFourDigits * D * D + W) / units::kQuarterPiFourDigits);
        } else {
          traceLine(" THDFLT: baffle cut " + std::to_string(cut) + " percent is not 0-100; no window enlargement");
        }
      }
      if (finite(D) && std::fabs(D) <= std::numeric_limits<Real>::max())
        c.put(I::kThermalShellDiameter, ROUNDUP(static_cast<Real>(D), 1.0f, roundingStep));
      else
        c.put(I::kThermalShellDiameter, D);  // refused, with its trace line
    }
  }

  // 7-8. Kettle shell and baffle spacing from the larger shell diameter.
  const double larger = std::max(c.get(I::kThermalShellDiameterFirst), c.get(I::kThermalShellDiameter));
  if (S == 6 && c.operands({I::kThermalShellDiameterFirst, I::kThermalShellDiameter}, I::kThermalKettleShellDiameter))
    c.put(I::kThermalKettleShellDiameter, 1.25 * larger);
  if (!(c.get(I::kThermalBaffleSpacing) > 0.0) && c.operands({I::kThermalShellDiameterFirst, I::kThermalShellDiameter}, I::kThermalBaffleSpacing))
    c.put(I::kThermalBaffleSpacing, 0.8 * larger);

  // 9. Part marks and their copies, each only where the item is 0.
  c.defaultWhenZero(I::kThermalPartMark1, 1);
  if (P != 7) c.defaultWhenZero(I::kThermalPartMark2, 1);
  if (P == 5 || P == 6 || P == 7) c.defaultWhenZero(I::kThermalPartMark3, 1);
  if (S == 6) c.defaultWhenZero(I::kThermalPartMark4, 1);
  c.defaultWhenZero(I::kThermalCylinderMark1, 1);
  c.defaultWhenZero(I::kThermalCylinderMark2, 1);
  if (P != 7 && !evenPasses) c.defaultWhenZero(I::kThermalCylinderMark3, 1);
  if (P == 5) c.defaultWhenZero(I::kThermalCylinderMark4, 1);
  if (S == 6) c.defaultWhenZero(I::kThermalCylinderMark5, 1);
  if (P >= 4) c.defaultWhenZero(I::kThermalCylinderMark6, 1);
  c.defaultWhenZero(I::kThermalJobMark, 1);
  c.defaultWhenZero(I::kThermalTubeMark, 1);
  c.defaultWhenZero(I::kThermalCylinderMark1Copy1, c.get(I::kThermalCylinderMark1));
  c.defaultWhenZero(I::kThermalCylinderMark1Copy2, c.get(I::kThermalCylinderMark1));
  c.defaultWhenZero(I::kThermalPartMark1Copy1, c.get(I::kThermalPartMark1));
  c.defaultWhenZero(I::kThermalPartMark1Copy2, c.get(I::kThermalPartMark1));
  c.defaultWhenZero(I::kThermalPartMark5, 1);
  if (P != 7) c.defaultWhenZero(I::kThermalPartMark5Copy, c.get(I::kThermalPartMark5));
  if (c.get(I::kBaffleKind) != 9) c.defaultWhenZero(I::kThermalBaffleMark, 1);

  // 10. The default nozzles.
  const double size = NOMSIZ(wholePart(st.inpval(I::kUnitSystem)), st.inpval(I::kThermalShellDiameterFirst), st.inpval(I::kThermalShellDiameter));
  const SlotRow* row = nullptr;
  for (const SlotRow& r : kSlotTable)
    for (double t : r.types)
      if (S == t) row = &r;
  if (row) {
    setSlot(c, 1, row->slot1, size);
    setSlot(c, 2, row->slot2, size);
    if (row->slot5.code != 0) setSlot(c, 5, row->slot5, size);
    if (row->slot6.code != 0) setSlot(c, 6, row->slot6, size);
  }
  setSlot(c, 3, kSlot3, size);
  Slot slot4 = kSlot4;
  if (evenPasses) slot4.position = kSlot4EvenPassPosition;
  setSlot(c, 4, slot4, size);
}

}  // namespace durno
