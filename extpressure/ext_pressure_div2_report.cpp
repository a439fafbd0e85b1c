// The Division 2 paragraph 4.4 pages of the external-pressure report of one part: for the
// quantities the buckling design found, the equation of 4.4 that gave Ch, the band that gave
// Fic and the design factor that applied, and the blocks of the part's data, its slenderness
// and its buckling stresses, with the cone's equivalent geometry first.
//
// The pages print the saved results from PRTREC (the ExtPressRecord from word 51, the Division
// 2 quantities at their CALCWORK word numbers).

#include <cmath>
#include <string_view>

#include "extpressure/ep_report_support.hpp"
#include "extpressure/ext_pressure.hpp"
#include "frame/engine_state.hpp"
#include "frame/layout/calcwork.hpp"
#include "frame/layout/cmptab.hpp"
#include "frame/layout/components.hpp"
#include "frame/layout/inpval.hpp"
#include "report/report_blocks.hpp"
#include "shells/component_record.hpp"

namespace durno {

namespace {

using epreport::kJointWordOffset;
using epreport::kPressureDifferenceLine;
using epreport::Line;
namespace rw = extpress::word;
namespace dv = Calcwork::Div2;

// A text of the pages with its formatted-report identifier (empty where it has none).
struct EqText {
  std::string_view text;
  // Empty for plain numbers such as 1.0 and 1.667, so that Selection::show prints the text itself
  // in both report forms. The identifiers are 13 characters long, which can be more than the field
  // of the plain text.
  std::string_view id;
};

// The text ends in an equals sign because slendernessBlock prints the value of the limit in the
// very next field.
constexpr EqText kLimitText{"2*(Do/t)**0.94 = ", "EQUATION00057"};
// Ch of 4.4.5: text, condition, equation.
constexpr EqText kChLong{"0.55*t/Do", "EQUATION00058"};
constexpr EqText kChLongIf{"Mx >= 2*(Do/t)**0.94", "EQUATION00059"};
constexpr EqText kChMid{"1.12*Mx**(-1.058)", "EQUATION00060"};
constexpr EqText kChMidIf{"13 < Mx < 2*(Do/t)**0.94", "EQUATION00061"};
constexpr EqText kChShort{"0.92/(Mx-0.579)", "EQUATION00062"};
constexpr EqText kChShortIf{"1.5 < Mx < 13", "EQUATION00063"};
constexpr EqText kChUnit{"1.0", ""};
constexpr EqText kChUnitIf{"Mx <= 1.5", "EQUATION00064"};
// Fic of a cylinder.
constexpr EqText kCylSy{"Sy", "EQUATION00065"};
constexpr EqText kCylSyIf{"Fhe/Sy >= 2.439", "EQUATION00066"};
constexpr EqText kCylMid{"0.7*Sy*(Fhe/Sy)**0.4", "EQUATION00067"};
constexpr EqText kCylMidIf{"0.552 < Fhe/Sy < 2.439", "EQUATION00068"};
constexpr EqText kCylFhe{"Fhe", "EQUATION00069"};
constexpr EqText kCylFheIf{"Fhe/Sy <= 0.552", "EQUATION00070"};
// Design factor of 4.4.2.
constexpr EqText kFsYield{"1.667", ""};
constexpr EqText kFsYieldIf{"Fic = Sy", "EQUATION00071"};
constexpr EqText kFsElastic{"2.0", ""};
constexpr EqText kFsElasticIf{"Fic <= 0.55*Sy", "EQUATION00072"};
constexpr EqText kFsMid{"2.407-0.741*(Fic/Sy)", "EQUATION00073"};
constexpr EqText kFsMidIf{"0.55*Sy < Fic < Sy", "EQUATION00074"};
constexpr EqText kCylFha{"Fic/FS", "EQUATION00075"};
constexpr EqText kCylPa{"2*Fha*(t/Do)", "EQUATION00076"};
// Fic of a spherical shell or formed head.
constexpr EqText kSphSy{"Sy", "EQUATION00077"};
constexpr EqText kSphSyIf{"Fhe/Sy >= 6.25", "EQUATION00078"};
constexpr EqText kSphUpper{"1.31*Sy/(1.15+Sy/Fhe)", "EQUATION00079"};
constexpr EqText kSphUpperIf{"1.6 < Fhe/Sy < 6.25", "EQUATION00080"};
constexpr EqText kSphLower{"0.18*Fhe+0.45*Sy", "EQUATION00081"};
constexpr EqText kSphLowerIf{"0.55 < Fhe/Sy < 1.6", "EQUATION00082"};
constexpr EqText kSphFhe{"Fhe", "EQUATION00083"};
constexpr EqText kSphFheIf{"Fhe/Sy <= 0.55", "EQUATION00084"};
constexpr EqText kSphFha{"Fic/FS", "EQUATION00085"};
constexpr EqText kSphPa{"2*Fha*(t/Ro)", "EQUATION00086"};

constexpr int kEditionLineBase = 116;  // K_KVOS section 1: 116 + the edition code of item 2002
constexpr int kWarningLine = 47;       // Pa below P
constexpr I64 kDishedCoverZtyp = 5;

// The texts selected for one part.
struct Selection {
  bool rtf = false;
  // Set when Ch came from a band bounded by the limit 2*(Do/t)**0.94; slendernessBlock then prints
  // the limit and its value.
  bool limitLine = false;
  // These stay empty when no band matches, as when Mx is not a number and every comparison on it
  // fails; the field then prints without text.
  EqText ch, chIf, fic, ficIf, fs, fsIf, fha, pa;
  // Equation numbers of the Code paragraph. Unlike the texts, they print the same in both report
  // forms, and "(4.4.21)" just fills its eight-character field.
  std::string_view chEq, ficEq, fsEq, fhaEq, paEq;

  // In the formatted report the identifier stands in for the text, if there is one. Callers pass
  // the result through textField, which copes with either length.
  std::string_view show(const EqText& t) const { return rtf && !t.id.empty() ? t.id : t.text; }
};

Real pr(std::size_t k) { return engine().prtrec(k); }
// Word numbers of the ExtPressRecord count from 1, hence the -1: word 1 lands on kExtPressFirst
// itself. The dv and rec words are absolute and go through pr instead.
Real ep(std::size_t k) { return engine().prtrec(Calcwork::kExtPressFirst - 1 + k); }

// The values a page prints.
struct Values {
  Real P = 0, E = 0, Sy = 0, R = 0, fhe = 0, ratio = 0, fic = 0, fs = 0, fha = 0, Pa = 0;
  Real mx = 0, limit = 0, ch = 0;
};

// Gathers all the values before anything is printed, so that select and the blocks work from the
// same numbers. The source of a value depends on the component and, for the rear head, on its part
// type.
Values readValues(I64 component) {
  EngineState& st = engine();
  Values v;
  // P is held as a magnitude, because warning compares it directly with Pa and a negative entry
  // would never exceed the allowable.
  v.P = std::fabs(ep(rw::kExternalPressure));
  v.E = pr(dv::kModulus);
  v.Sy = pr(dv::kYield);
  const bool head = component >= Component::kFrontHead && component <= Component::kShellCover;
  // Heads may have E and Sy in the ExtPressRecord instead of the Division 2 words. The negated
  // test catches zero, negative values and NaN alike, which a plain "<= 0" would not do for NaN.
  if (head && !(v.E > 0.0f)) v.E = ep(rw::kFirstAllowable);
  if (head && !(v.Sy > 0.0f)) v.Sy = ep(rw::kSecondAllowable);
  if (component == Component::kRearHead &&
      st.cmptab.get(Component::kRearHead, Cmptab::kPartType) == static_cast<Real>(kDishedCoverZtyp)) {
    v.R = ep(rw::kCrownRadius);
    v.fhe = ep(rw::kAlwaysZero);
    // For this cover the record words are shared with other uses: the ratio Fhe/Sy and Fic sit in
    // words that the cone page of the Division 1 report prints as effective thickness and
    // equivalent length. Changing what those words hold affects both.
    v.ratio = ep(rw::kConeEffectiveThickness);
    v.fic = ep(rw::kConeEquivalentLength);
    v.fs = ep(rw::kConeLeOverDl);
    v.fha = ep(rw::kConeDlOverTe);
  } else {
    v.R = pr(dv::kRadius);
    v.fhe = pr(dv::kFhe);
    v.ratio = pr(dv::kFheOverSy);
    v.fic = pr(dv::kFic);
    v.fs = pr(dv::kDesignFactor);
    v.fha = pr(dv::kFha);
  }
  v.Pa = ep(rw::kAllowable);
  // Read for every part, but only slendernessBlock prints Mx, its limit and Ch, and heads do not
  // get that block.
  v.mx = pr(dv::kSlenderness);
  v.limit = pr(dv::kSlendernessLimit);
  v.ch = pr(dv::kCh);
  return v;
}

// Picks the texts by testing the saved values against the band limits again; it computes no
// stress. The band edges here must therefore agree with those the design used, or the page would
// show an equation that did not give the printed value.
Selection select(const Values& v, I64 partType) {
  Selection s;
  s.rtf = engine().rtfsw > 0;
  if (v.mx >= v.limit) {
    s.ch = kChLong, s.chIf = kChLongIf, s.chEq = "(4.4.21)", s.limitLine = true;
  }
  // With Do/t = 100 the limit is about 152, so Mx = 20 falls in this band and Ch is about
  // 1.12*20**(-1.058) = 0.047.
  if (v.mx > 13.0f && v.mx < v.limit) {
    s.ch = kChMid, s.chIf = kChMidIf, s.chEq = "(4.4.22)", s.limitLine = true;
  }
  // Mx of exactly 13 belongs here, since the band above starts strictly over 13. The printed
  // condition shows both ends as strict.
  if (v.mx > 1.5f && v.mx <= 13.0f) s.ch = kChShort, s.chIf = kChShortIf, s.chEq = "(4.4.23)";
  if (v.mx <= 1.5f) s.ch = kChUnit, s.chIf = kChUnitIf, s.chEq = "(4.4.24)";

  // Ellipsoidal, torispherical, dished and hemispherical heads; K_EPREP numbers the same kinds one
  // higher, as 3, 4, 6 and 8. Every other type, including the -1 of an unreadable one, takes the
  // cylinder equations.
  const bool head = partType == 2 || partType == 3 || partType == 5 || partType == 7;
  if (head) {
    // The bands run from the top down, so each test needs only its lower edge. A ratio of 1.0
    // gives 0.18*Fhe+0.45*Sy = 0.63*Sy; a ratio of exactly 1.6 also goes to that lower band.
    if (v.ratio >= 6.25f) {
      s.fic = kSphSy, s.ficIf = kSphSyIf, s.ficEq = "(4.4.54)";
    } else if (v.ratio > 1.6f) {
      s.fic = kSphUpper, s.ficIf = kSphUpperIf, s.ficEq = "(4.4.55)";
    } else if (v.ratio > 0.55f) {
      s.fic = kSphLower, s.ficIf = kSphLowerIf, s.ficEq = "(4.4.56)";
    } else {
      s.fic = kSphFhe, s.ficIf = kSphFheIf, s.ficEq = "(4.4.57)";
    }
    s.fha = kSphFha, s.fhaEq = "(4.4.59)", s.pa = kSphPa, s.paEq = "(4.4.58)";
  } else {
    // Cylinders, and the cone, which is designed as its equivalent cylinder.
    if (v.ratio >= 2.439f) {
      s.fic = kCylSy, s.ficIf = kCylSyIf, s.ficEq = "(4.4.25)";
    } else if (v.ratio > 0.552f) {
      s.fic = kCylMid, s.ficIf = kCylMidIf, s.ficEq = "(4.4.26)";
    } else {
      s.fic = kCylFhe, s.ficIf = kCylFheIf, s.ficEq = "(4.4.27)";
    }
    s.fha = kCylFha, s.fhaEq = "(4.4.29)", s.pa = kCylPa, s.paEq = "(4.4.28)";
  }
  // The yield factor is the starting choice and stays when Fic reaches Sy. The two tests below
  // replace it for lower stresses: Fic = 0.7*Sy gives 2.407-0.741*0.7 = 1.888, and at 0.55*Sy or
  // less the factor is 2.0.
  s.fs = kFsYield, s.fsIf = kFsYieldIf, s.fsEq = "(4.4.3)";
  if (v.fic <= 0.55f * v.Sy) s.fs = kFsElastic, s.fsIf = kFsElasticIf, s.fsEq = "(4.4.1)";
  if (v.fic > 0.55f * v.Sy && v.fic < v.Sy) s.fs = kFsMid, s.fsIf = kFsMidIf, s.fsEq = "(4.4.2)";
  return s;
}

// A text field of the given width; an identifier of the formatted report takes the room it
// needs.
void textField(Line& line, std::size_t width, std::string_view text) {
  static constexpr std::string_view kCodes[] = {"W00L01", "W00L02", "W00L03", "W00L04", "W00L05", "W00L06",
                                                "W00L07", "W00L08", "W00L09", "W00L10", "W00L11", "W00L12",
                                                "W00L13", "W00L14", "W00L15", "W00L16", "W00L17", "W00L18",
                                                "W00L19", "W00L20", "W00L21", "W00L22", "W00L23", "W00L24",
                                                "W00L25"};
  // The field grows to hold a longer text, then is held to the 1 to 25 characters that have a
  // code. "Fic/FS" fits its six, while its identifier raises the width to 13 and takes W00L13.
  width = std::max(width, text.size());
  width = std::clamp<std::size_t>(width, 1, std::size(kCodes));
  line.text(kCodes[width - 1], text.substr(0, width));
}

std::string_view kvosPart(int section, int entry, std::size_t chars) {
  // Sections and entries are numbered from 1, while the sections array starts at 0.
  const auto& sec = epreport::kvos().sections[static_cast<std::size_t>(section - 1)];
  // An entry outside the section yields a single blank rather than a failed lookup. dataBlock
  // relies on this by passing 0 for a code it cannot use.
  if (entry < 1 || entry > sec.lines) return " ";
  const std::string_view t = epreport::kvosText(section, entry);
  return t.substr(0, std::min(chars, t.size()));
}

void warning(Line& line, const Values& v) {
  // Either branch fills one field, so the fields after it keep their places. An allowable equal to
  // P brings no warning.
  if (v.Pa < v.P) {
    line.text("W00L70", kvosPart(1, kWarningLine, 70));
  } else {
    line.blank();
  }
}

// Hands over the value and text lines held in the shared rptblock, so a block must be filled
// completely before it is sent and before the next one is begun. K_EPREP later reads the first
// character of the status to decide whether the ring page follows.
void send(std::string_view mode, std::string_view id) {
  auto& rb = engine().rptblock;
  rb.blockId.assign(id);
  REPBLK(mode, rb.blockId.view(), rb.valueLine.span(), rb.textLine.span(), rb.status.span());
}

// Items 1 to 4 of the data blocks; a head prints R and its record length in place of Do and L.
void dataBlock(std::string_view mode, I64 component, const Values& v, bool head) {
  EngineState& st = engine();
  Line line;
  if (st.inpval(Inpval::kDivisionRules) == 2.0f) {
    const Real code = st.inpval(Inpval::kDiv2EditionTitle);
    // The finite and range tests come before the conversion, because rounding NaN or a huge value
    // to an integer gives no usable result.
    const int entry = std::isfinite(code) && std::fabs(code) < 1000.0f
                          ? kEditionLineBase + static_cast<int>(std::lround(code))
                          : 0;
    line.text("W00L33", kvosPart(1, entry, 33));
  } else {
    line.blank();
  }
  if (component == Component::kTubes && st.inpval(Inpval::kPressureDifferenceOption) == 2.0f) {
    line.text("W00L23", kvosPart(1, kPressureDifferenceLine, 23));
  } else {
    line.blank();
  }
  line.number("E00A2400", v.P, Line::kStressLabel);
  line.number("E00A1100", ep(rw::kDesignTemperature), Line::kTemperatureLabel);
  line.number("E00A4200", ep(rw::kInsideAllowance), Line::kLengthLabel);
  line.number("E00A4200", ep(rw::kOutsideAllowance), Line::kLengthLabel);
  // The radiography code is cut to a whole number and shifted to its entry in section 3; a code
  // that is not finite or is 1000 or more in size prints as a blank.
  const Real joint = pr(rec::kRadiographyCode);
  const int entry = std::isfinite(joint) && std::fabs(joint) < 1000.0f ? static_cast<int>(joint) + kJointWordOffset : 0;
  line.text("W00L08", kvosPart(3, entry, 8));
  line.number("E00A4200", ep(rw::kFurtherAllowance), Line::kLengthLabel);
  if (head) {
    line.number("E00A4100", v.R, Line::kLengthLabel);
    line.number("E00A8200", pr(rec::head::kFormingAllowance), Line::kLengthLabel);
  } else {
    line.number("E00A4100", ep(rw::kOutsideDiameter), Line::kLengthLabel);
    line.number("E00A4100", ep(rw::kLengthUsed), Line::kLengthLabel);
  }
  line.number("E00A4200", ep(rw::kThickness), Line::kLengthLabel);
  line.number("E00A4200", ep(rw::kNetThickness), Line::kLengthLabel);
  line.number("E00A0200", v.Sy, Line::kStressLabel);
  line.number("E00A0000", v.E, Line::kStressLabel);
  line.number("E00A2400", v.Pa, Line::kStressLabel);
  // P is printed a second time beside Pa, so that the two can be compared at the end of the block.
  line.number("E00A2400", v.P, Line::kStressLabel);
  warning(line, v);
  send(mode, head ? "K_NP0043" : "K_NP0034");
}

void coneBlock(std::string_view mode) {
  Line line;
  line.number("E00A4200", pr(dv::kConeNetThickness), Line::kLengthLabel);
  // The angle comes from the component's input table, not from PRTREC like the other values of
  // this block.
  line.number("E00L3300", engine().cmptab.get(Component::kCone, Cmptab::kConeHalfApexAngle));
  line.number("E00A4200", pr(dv::kConeLargeDiameter), Line::kLengthLabel);
  line.number("E00A4200", pr(dv::kConeSmallDiameter), Line::kLengthLabel);
  line.number("E00A4200", pr(dv::kConeLeq), Line::kLengthLabel);
  line.number("E00A4200", pr(dv::kConeDiameter), Line::kLengthLabel);
  line.number("E00A4200", pr(dv::kConeLength), Line::kLengthLabel);
  send(mode, "K_NP0072");
}

void slendernessBlock(std::string_view mode, const Values& v, const Selection& s) {
  Line line;
  line.number("E00A2200", v.fhe, Line::kStressLabel);
  line.number("E00L3300", v.mx);
  textField(line, 18, s.show(s.ch));
  line.number("E00L4400", v.ch);
  line.text("W00L08", s.chEq);
  textField(line, 25, s.show(s.chIf));
  if (s.limitLine) {
    textField(line, 18, s.show(kLimitText));
    line.number("E00L4400", v.limit);
  } else {
    // Two blanks stand in for the limit text and its value, keeping the number of fields the
    // layout expects.
    line.blank();
    line.blank();
  }
  send(mode, "K_NP0035");
}

// The Fic and design-factor fields that both stress blocks print.
void ficAndFactor(Line& line, const Values& v, const Selection& s) {
  // The widest Fic text, 1.31*Sy/(1.15+Sy/Fhe), takes 21 characters.
  textField(line, 21, s.show(s.fic));
  // Value, equation number and condition follow the Fic text in a fixed order that K_NP0036 and
  // K_NP0044 share, so a change here moves fields in both blocks.
  line.number("E00A2200", v.fic, Line::kStressLabel);
  line.text("W00L08", s.ficEq);
  textField(line, 22, s.show(s.ficIf));
  textField(line, 20, s.show(s.fs));
  textField(line, 18, s.show(s.fsIf));
  line.number("E00L3300", v.fs);
  line.text("W00L08", s.fsEq);
}

void cylinderStresses(std::string_view mode, const Values& v, const Selection& s) {
  Line line;
  line.number("E00L3300", v.ratio);
  ficAndFactor(line, v, s);
  // This layout takes Pa and its warning before Fha, and has no fields for their formulas;
  // headStresses prints those formulas.
  line.number("E00A2400", v.Pa, Line::kStressLabel);
  warning(line, v);
  line.number("E00A2400", v.fha, Line::kStressLabel);
  send(mode, "K_NP0036");
}

void headStresses(std::string_view mode, const Values& v, const Selection& s) {
  Line line;
  // Fhe opens this block because heads have no slenderness block, which is where cylinders print
  // it.
  line.number("E00A2200", v.fhe, Line::kStressLabel);
  line.number("E00L3300", v.ratio);
  ficAndFactor(line, v, s);
  textField(line, 12, s.show(s.pa));
  line.number("E00A2400", v.Pa, Line::kStressLabel);
  line.text("W00L08", s.paEq);
  warning(line, v);
  textField(line, 6, s.show(s.fha));
  line.number("E00L3300", v.fha);
  line.text("W00L08", s.fhaEq);
  send(mode, "K_NP0044");
}

}  // namespace

// Prints the pages for one part. The component number decides which blocks appear, while the saved
// part type decides which equations they quote, so the two must describe the same kind of part.
void K_EPRP2(I64 component, std::string_view mode) {
  const Values v = readValues(component);
  const Real type = pr(rec::kPartType);
  const I64 partType = std::isfinite(type) && std::fabs(type) < 1000.0f ? static_cast<I64>(type) : -1;
  const Selection s = select(v, partType);
  if ((component >= Component::kShell && component <= Component::kRearShell) || component == Component::kTubes ||
      component == Component::kCone || component == Component::kLargeShell) {
    // The equivalent geometry comes first since the later cylinder blocks of a cone are worked on
    // that geometry.
    if (component == Component::kCone) coneBlock(mode);
    dataBlock(mode, component, v, false);
    slendernessBlock(mode, v, s);
    cylinderStresses(mode, v, s);
  } else if (component >= Component::kFrontHead && component <= Component::kShellCover) {
    // Heads get two blocks only. A component in neither group prints nothing, and control simply
    // returns to K_EPREP.
    dataBlock(mode, component, v, true);
    headStresses(mode, v, s);
  }
}

}  // namespace durno
