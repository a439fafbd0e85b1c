// Word maps of the per-type setup routines.
//
// Each routine is a table with one row per SETBLK word, in the order of the routine, saying
// which input item the word takes and how:
//
//   item(w, n)                 word w = item n
//   pressure(w, n)             item n times the pressure factor f
//   itemOr(w, n, m)            item n, or item m when item n is not positive
//   pressureOr(w, n, m)        n x f, or m x f when n x f is not positive
//   itemOrConst(w, n, c)       item n, or the constant c when item n is not positive
//   itemOrNonzero(w, n, m)     item n; when item n is not positive and item m is nonzero,
//                              item m (a zero item m leaves the non-positive item n)
//   translated(w, n, {a,b}..)  item n with value a turned into b ..., any other value kept
//   translatedOr(w, n, {..}, c) the same, then c when the result is not positive
//   atMost(w, n, c)            item n, at most c
//   zeroWhenAtMost(w, n, c)    item n, 0 when it is at most c
//   zeroWhenEquals(w, n, c)    item n, 0 when it equals c
//   oneWhenEquals(w, n, c)     1 when item n equals c, else 0
//   constant(w, c)             the constant c (the configuration code)
//   derived(w, n, fn)          computed by fn after every other row, so that it sees the
//                              words the other rows wrote
//
// A routine that clears first sets words 59-358 to 0; words 1-58 keep what they held unless
// a row assigns them.
#include "frame/setup_types.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "frame/engine_state.hpp"

namespace durno {

namespace {

struct ValuePair {
  Real from;
  Real to;
};

// A value translation of up to five pairs; values not listed are kept.
struct Translation {
  std::array<ValuePair, 5> pairs{};
  int count = 0;

  constexpr Translation() = default;
  constexpr Translation(std::initializer_list<ValuePair> list) {
    for (const ValuePair& p : list) {
      if (count < static_cast<int>(pairs.size())) pairs[static_cast<std::size_t>(count++)] = p;
    }
  }
  Real apply(Real v) const {
    for (int k = 0; k < count; ++k) {
      if (v == pairs[static_cast<std::size_t>(k)].from) return pairs[static_cast<std::size_t>(k)].to;
    }
    return v;
  }
};

enum class Rule : unsigned char {
  Item,
  Pressure,
  ItemOr,
  PressureOr,
  ItemOrConst,
  ItemOrNonzero,
  Translated,
  TranslatedOr,
  AtMost,
  ZeroWhenAtMost,
  ZeroWhenEquals,
  OneWhenEquals,
  Constant,
  Derived,
};

// A derived word: computed from the state (items and the words written so far), given the
// row's item number and the pressure factor.
using DerivedFn = Real (*)(const EngineState& st, int item, Real f);

struct WordRule {
  int word = 0;
  Rule rule = Rule::Item;
  int item = 0;
  int alt = 0;
  Real c = 0.0f;
  Translation tr{};
  DerivedFn fn = nullptr;
};

constexpr WordRule item(int w, int n) { return {w, Rule::Item, n, 0, 0.0f, {}, nullptr}; }
constexpr WordRule pressure(int w, int n) { return {w, Rule::Pressure, n, 0, 0.0f, {}, nullptr}; }
constexpr WordRule itemOr(int w, int n, int m) { return {w, Rule::ItemOr, n, m, 0.0f, {}, nullptr}; }
constexpr WordRule pressureOr(int w, int n, int m) { return {w, Rule::PressureOr, n, m, 0.0f, {}, nullptr}; }
constexpr WordRule itemOrConst(int w, int n, Real c) { return {w, Rule::ItemOrConst, n, 0, c, {}, nullptr}; }
constexpr WordRule itemOrNonzero(int w, int n, int m) { return {w, Rule::ItemOrNonzero, n, m, 0.0f, {}, nullptr}; }
constexpr WordRule translated(int w, int n, Translation t) { return {w, Rule::Translated, n, 0, 0.0f, t, nullptr}; }
constexpr WordRule translatedOr(int w, int n, Translation t, Real c) {
  return {w, Rule::TranslatedOr, n, 0, c, t, nullptr};
}
constexpr WordRule atMost(int w, int n, Real c) { return {w, Rule::AtMost, n, 0, c, {}, nullptr}; }
constexpr WordRule zeroWhenAtMost(int w, int n, Real c) { return {w, Rule::ZeroWhenAtMost, n, 0, c, {}, nullptr}; }
constexpr WordRule zeroWhenEquals(int w, int n, Real c) { return {w, Rule::ZeroWhenEquals, n, 0, c, {}, nullptr}; }
constexpr WordRule oneWhenEquals(int w, int n, Real c) { return {w, Rule::OneWhenEquals, n, 0, c, {}, nullptr}; }
constexpr WordRule constant(int w, Real c) { return {w, Rule::Constant, 0, 0, c, {}, nullptr}; }
constexpr WordRule derived(int w, int n, DerivedFn fn) { return {w, Rule::Derived, n, 0, 0.0f, {}, fn}; }

// The common code translation of a yes/no selector: 1 (no) becomes 0, 2 (yes) becomes 1.
constexpr Translation kNoYes{{1, 0}, {2, 1}};

// ---- derived words ----

// Configuration 1: item minus 1, not below 0.
Real minusOneNotBelowZero(const EngineState& st, int n, Real) {
  const Real v = st.inpval(static_cast<std::size_t>(n)) - 1.0f;
  return v < 0.0f ? 0.0f : v;
}

// Configuration 3, word 12: the flange kind of the second side from item 90, 2 when still
// not positive. Item values without a kind leave the word as it was.
Real secondSideKind(const EngineState& st, int n, Real) {
  const Real v = st.inpval(static_cast<std::size_t>(n));
  Real w = st.setblk(12);
  if (v == 4.0f || v == 8.0f) {
    w = 4.0f;
  } else if (v == 5.0f || v == 6.0f) {
    w = 3.0f;
  } else if (v == 7.0f) {
    w = 2.0f;
  }
  if (!(w > 0.0f)) w = 2.0f;
  return w;
}

// Configuration 6, word 118: item 377, or the larger of words 10 and 6 when item 377 is zero.
Real tubesheetTemperature(const EngineState& st, int n, Real) {
  const Real v = st.inpval(static_cast<std::size_t>(n));
  if (v == 0.0f) return std::max(st.setblk(10), st.setblk(6));
  return v;
}

// Configuration 6, word 136: the tube pitch, item 386, or 1.25 x the tube outside diameter
// (word 151) when item 386 is not positive.
Real tubePitch(const EngineState& st, int n, Real) {
  const Real v = st.inpval(static_cast<std::size_t>(n));
  if (v > 0.0f) return v;
  return 1.25f * st.setblk(151);
}

// Configuration 6, word 137: the end-type code from items 390, 423 and 424.
Real endTypeCode(const EngineState& st, int, Real) {
  const Real kind = st.inpval(390);
  const Real sub = st.inpval(423);
  const bool flag = st.inpval(424) == 1.0f;
  Real code = 11.0f;
  if (kind == 2.0f) {
    if (sub == 2.0f) {
      code = 28.0f;
    } else if (sub == 3.0f) {
      code = flag ? 23.0f : 21.0f;
    } else if (sub == 4.0f) {
      code = flag ? 24.0f : 22.0f;
    }
  } else if (kind == 3.0f) {
    code = 32.0f;
  }
  return code;
}

// Configuration 6, word 138 = word 137.
Real sameAsWord137(const EngineState& st, int, Real) { return st.setblk(137); }

// Configuration 12, word 288: item 304 when positive, else 0.8 x item 106 when item 294 is 8,
// else 0.
Real ringWord288(const EngineState& st, int n, Real) {
  const Real v = st.inpval(static_cast<std::size_t>(n));
  if (v > 0.0f) return v;
  if (st.inpval(294) == 8.0f) return 0.8f * st.inpval(106);
  return 0.0f;
}

// Configuration 17, words 137 and 138: head codes, values up to 2 turned into 0, 3 into 1,
// 4 into 2, any other value kept.
Real saddleHeadCode(const EngineState& st, int n, Real) {
  const Real v = st.inpval(static_cast<std::size_t>(n));
  if (v <= 2.0f) return 0.0f;
  if (v == 3.0f) return 1.0f;
  if (v == 4.0f) return 2.0f;
  return v;
}

// ---- the word maps ----

constexpr WordRule kSetcf1[] = {
    item(1, 118),       item(2, 132),        item(3, 106),        item(4, 110),
    pressure(5, 10),    item(6, 7),          item(8, 216),        item(15, 124),
    item(16, 311),      item(17, 312),       item(18, 313),       itemOrConst(19, 103, 1),
    item(20, 3),        item(21, 22),        item(22, 101),       item(25, 125),
    item(26, 192),      item(27, 196),       item(28, 206),       item(30, 188),
    item(31, 178),      item(32, 181),       item(33, 184),       item(34, 114),
    item(35, 19),       item(43, 306),       item(44, 123),       item(45, 307),
    item(47, 213),      item(48, 310),       item(49, 158),       item(50, 155),
    item(51, 145),      item(52, 148),       item(53, 150),       item(54, 152),
    item(55, 165),      item(56, 169),       item(59, 319),       item(60, 161),
    item(61, 174),      item(74, 318),       item(79, 175),       item(80, 1),
    item(100, 317),     constant(134, 1),    translated(171, 316, kNoYes),
    derived(223, 321, minusOneNotBelowZero), translated(227, 176, kNoYes),
    item(228, 308),     item(229, 309),      item(230, 314),      item(231, 315),
    item(233, 2),       pressure(274, 13),   item(306, 202),      item(335, 95),
};

constexpr WordRule kSetcf2[] = {
    item(1, 117),           item(2, 132),          itemOr(3, 104, 106),   itemOr(4, 108, 110),
    pressure(5, 9),         item(6, 6),            item(8, 216),          pressureOr(9, 8, 10),
    itemOrNonzero(10, 5, 7), itemOr(13, 116, 118), item(15, 124),         item(16, 311),
    item(17, 312),          item(18, 313),         itemOrConst(19, 103, 1), item(20, 3),
    item(21, 21),           item(22, 101),         translated(23, 126, kNoYes), item(24, 127),
    item(25, 125),          item(26, 191),         item(27, 196),         item(28, 206),
    item(29, 194),          item(30, 187),         item(31, 177),         item(32, 180),
    item(33, 183),          item(34, 113),         item(35, 18),          item(36, 190),
    item(39, 186),          itemOr(40, 112, 114),  itemOrNonzero(41, 17, 19), item(42, 20),
    item(43, 306),          item(44, 123),         item(45, 307),         item(47, 213),
    item(48, 310),          item(49, 158),         item(50, 155),         item(51, 145),
    item(52, 148),          item(53, 150),         item(54, 152),         item(55, 165),
    item(56, 169),          item(59, 319),         item(61, 174),         item(74, 318),
    item(79, 175),          item(80, 1),           item(100, 317),        constant(134, 2),
    item(223, 321),         oneWhenEquals(227, 176, 2), item(228, 308),   item(229, 309),
    item(230, 314),         item(231, 315),        item(233, 2),          pressure(274, 13),
    item(306, 202),         item(335, 95),
};

constexpr WordRule kSetcf3[] = {
    item(1, 117),           item(2, 131),          itemOr(3, 104, 106),   itemOr(4, 108, 110),
    pressure(5, 9),         item(6, 6),            item(8, 216),          pressureOr(9, 8, 10),
    itemOrNonzero(10, 5, 7), itemOr(11, 134, 101), derived(12, 90, secondSideKind),
    itemOr(13, 116, 118),   item(14, 130),         itemOrConst(19, 140, 1), item(20, 3),
    item(21, 21),           item(22, 135),         item(25, 125),         item(26, 191),
    item(27, 195),          item(28, 205),         item(30, 187),         item(31, 177),
    item(32, 180),          item(33, 183),         item(34, 113),         item(35, 18),
    item(36, 190),          item(37, 194),         item(38, 204),         item(39, 186),
    itemOr(40, 112, 114),   itemOrNonzero(41, 17, 19), item(42, 20),      item(43, 306),
    item(44, 123),          item(45, 307),         item(47, 213),         item(48, 310),
    item(49, 158),          item(50, 155),         item(51, 145),         item(52, 148),
    item(53, 150),          item(54, 152),         item(55, 164),         item(56, 168),
    itemOr(57, 163, 165),   itemOr(58, 167, 169),  item(59, 319),         item(74, 318),
    item(80, 1),            item(100, 317),        constant(134, 3),      item(223, 321),
    oneWhenEquals(227, 176, 2), item(228, 308),    item(229, 309),        item(230, 314),
    item(231, 315),         item(233, 2),          item(306, 200),        item(307, 201),
    item(335, 93),          item(336, 95),
};

constexpr WordRule kSetcf5[] = {
    itemOr(3, 104, 106),    itemOr(4, 108, 110),   pressure(5, 9),        item(6, 6),
    pressureOr(9, 8, 10),   itemOrNonzero(10, 5, 7), itemOr(13, 116, 118), item(20, 3),
    item(21, 21),           itemOrConst(25, 125, 2), item(35, 328),       itemOr(40, 112, 114),
    itemOrNonzero(41, 17, 19), item(42, 20),       item(80, 1),           constant(134, 5),
    item(172, 322),
    translatedOr(173, 323, {{3, 1}, {4, 2}}, 1),
    translatedOr(174, 324, {{3, 2}, {4, 3}, {8, 1}}, 1),
    item(175, 325),         item(176, 127),        item(177, 332),        item(178, 334),
    item(179, 350),         item(180, 353),        item(181, 216),        item(182, 123),
    item(183, 338),         item(184, 339),        item(185, 145),        item(186, 148),
    item(187, 150),         item(188, 152),        item(189, 155),        item(190, 158),
    item(191, 345),         item(192, 341),        item(193, 342),        item(194, 346),
    item(195, 343),         item(196, 344),        item(197, 347),        item(198, 173),
    item(199, 319),         item(200, 349),        item(201, 333),        item(202, 335),
    item(203, 326),         item(204, 327),        item(205, 330),        item(206, 331),
    item(207, 306),         item(208, 307),        item(209, 213),        item(210, 310),
    item(211, 336),         item(213, 337),        item(214, 340),        item(215, 351),
    item(216, 354),         translated(217, 348, {{5, 1}, {7, 2}}),       item(218, 352),
    item(219, 329),         item(228, 308),        item(229, 309),        item(230, 314),
    item(231, 315),         item(233, 2),          item(306, 200),
};

constexpr WordRule kSetcf9[] = {
    itemOr(3, 104, 106),    itemOr(4, 108, 110),   pressure(5, 9),        item(6, 6),
    pressureOr(9, 8, 10),   itemOrNonzero(10, 5, 7), itemOr(13, 116, 118), item(20, 3),
    item(21, 21),           itemOrConst(25, 125, 2), item(35, 18),        itemOr(40, 112, 114),
    itemOrNonzero(41, 17, 19), item(42, 20),       item(80, 1),           constant(134, 9),
    translatedOr(174, 324, {{3, 2}, {4, 3}, {8, 1}}, 1),
    item(175, 325),         item(181, 216),        item(182, 123),        item(185, 145),
    item(186, 148),         item(187, 150),        item(188, 152),        item(189, 155),
    item(190, 158),         item(191, 345),        item(192, 341),        item(193, 342),
    item(194, 346),         item(198, 173),        item(199, 319),        item(203, 326),
    item(204, 327),         item(207, 306),        item(208, 307),        item(209, 213),
    item(210, 310),         item(211, 336),        item(213, 337),        item(214, 340),
    item(215, 351),         item(216, 354),        translated(217, 348, {{5, 1}, {7, 2}}),
    item(218, 352),         item(219, 329),        item(228, 308),        item(229, 309),
    item(230, 314),         item(231, 315),        item(233, 2),          item(306, 200),
};

constexpr WordRule kSetcf12[] = {
    item(80, 1),            constant(134, 12),     item(233, 2),
    translated(275, 294, {{3, 2}, {4, 3}, {5, 7}, {8, 5}, {9, 8}}),
    item(276, 297),         item(277, 106),        item(278, 295),        item(279, 296),
    item(280, 298),         pressure(281, 291),    item(282, 7),          item(283, 299),
    zeroWhenAtMost(284, 292, -1), zeroWhenAtMost(285, 293, -1),           item(286, 303),
    item(287, 183),         derived(288, 304, ringWord288),               item(289, 305),
    item(290, 300),         item(291, 301),        item(292, 302),
};

constexpr WordRule kSetcf8[] = {
    item(1, 118),           item(3, 106),          item(4, 110),          pressure(5, 10),
    item(6, 7),
    translatedOr(19, 262, {{2, 4}, {3, 2}, {4, 3}}, 1),
    atMost(20, 3, 4),       item(21, 22),          item(26, 192),         item(30, 188),
    item(31, 177),          item(32, 180),         item(33, 183),         item(34, 114),
    item(35, 19),           item(62, 233),         item(63, 235),         item(64, 236),
    item(65, 234),          item(66, 246),         item(67, 247),         item(68, 242),
    item(69, 243),          item(70, 252),         item(71, 238),         item(72, 249),
    item(73, 251),          item(80, 1),           constant(134, 8),
    translated(159, 244, kNoYes),                  translated(160, 245, kNoYes),
    item(161, 240),         item(162, 241),        item(163, 250),        item(164, 237),
    item(165, 239),         item(168, 248),        translated(225, 253, kNoYes),
    item(233, 2),           item(317, 41),
};

constexpr WordRule kSetcf6[] = {
    item(1, 360),           itemOr(3, 104, 106),   itemOr(4, 108, 110),   pressure(5, 9),
    item(6, 6),             pressureOr(9, 8, 10),  itemOrNonzero(10, 5, 7), itemOr(13, 116, 118),
    item(20, 3),            item(25, 125),         item(34, 113),         item(35, 18),
    item(36, 190),          itemOr(40, 112, 114),  itemOrNonzero(41, 17, 19), item(52, 419),
    item(75, 361),          item(76, 364),         item(80, 1),           item(81, 358),
    item(82, 366),          item(83, 363),         item(84, 408),         translated(85, 396, kNoYes),
    item(86, 405),          item(87, 381),         item(89, 409),         item(91, 357),
    item(92, 368),          item(93, 418),         item(94, 371),         item(95, 370),
    item(96, 365),          item(97, 362),         item(98, 359),         item(99, 367),
    item(101, 397),         item(102, 388),        item(113, 398),        item(114, 399),
    derived(118, 377, tubesheetTemperature),       item(119, 422),        item(123, 416),
    item(125, 417),         item(128, 378),        item(129, 385),        item(130, 375),
    item(131, 376),         item(132, 400),        item(133, 383),        constant(134, 6),
    item(135, 387),         derived(136, 386, tubePitch),
    derived(137, 390, endTypeCode),                derived(138, 0, sameAsWord137),
    item(141, 369),         item(143, 403),        item(144, 404),        item(145, 401),
    item(150, 392),         item(151, 384),        item(153, 412),        item(155, 394),
    item(157, 421),         item(222, 380),        item(224, 379),        item(318, 382),
    translated(319, 393, kNoYes),                  translated(320, 395, kNoYes),
    translated(321, 389, {{30, 1}, {60, 2}, {90, 3}, {45, 4}}),
    item(322, 402),         item(323, 406),        item(324, 208),        item(325, 407),
    item(326, 373),         item(327, 374),        item(328, 413),        item(329, 414),
    item(330, 415),         item(331, 410),        item(332, 411),        item(333, 420),
    item(334, 427),         item(337, 372),
};

constexpr WordRule kSetcf10[] = {
    item(80, 1),            constant(134, 10),     item(233, 2),          item(234, 217),
    item(235, 218),         item(236, 219),        item(237, 110),        item(238, 106),
    item(239, 114),         zeroWhenEquals(240, 19, -1),                  item(241, 263),
    item(242, 242),         item(243, 220),        item(244, 221),        item(245, 224),
    pressure(246, 10),      item(247, 7),          item(248, 188),        item(249, 192),
    item(250, 118),         item(251, 225),        item(252, 226),        item(253, 227),
    item(254, 228),         item(255, 229),        item(256, 230),        item(257, 231),
    item(258, 232),         item(259, 264),
    item(261, 451),         item(262, 452),        item(263, 453),        item(264, 454),
    item(265, 455),         item(266, 456),        item(267, 457),        item(268, 458),
    item(269, 459),         item(270, 460),        item(271, 461),        item(272, 462),
    pressure(274, 13),      item(297, 222),        item(298, 223),
    item(299, 463),         item(300, 464),        item(301, 465),        item(302, 466),
    item(303, 467),         item(304, 468),
};

constexpr WordRule kSetcf11[] = {
    item(20, 3),            item(80, 1),           constant(134, 11),     item(233, 2),
    item(237, 110),         item(238, 106),        item(239, 114),        item(240, 19),
    item(242, 242),         item(244, 263),        pressure(246, 10),     item(247, 7),
    item(248, 188),         item(249, 192),        item(250, 118),        item(251, 255),
    item(254, 256),         item(255, 257),        item(261, 258),        item(262, 259),
    item(263, 260),         item(273, 254),
};

// The saddle set carries the vessel's design pressure and temperature in words 9 and 10 (the
// shell) and also in words 5 and 6, where the head design of the front and rear heads takes
// them: without them the heads would be designed for no pressure at all.
constexpr WordRule kSetcf17[] = {
    item(1, 267),           item(3, 104),          item(4, 108),          pressure(5, 10),
    item(6, 7),             pressure(9, 10),
    item(10, 7),            itemOr(13, 116, 118),  item(20, 3),           item(26, 269),
    item(30, 271),          item(31, 284),         item(32, 285),         item(33, 286),
    item(34, 282),          item(36, 190),         item(39, 290),         item(40, 281),
    item(41, 19),           item(80, 1),           item(109, 268),        item(110, 283),
    item(111, 270),         item(112, 272),        item(126, 286),        item(127, 287),
    constant(134, 17),      derived(137, 265, saddleHeadCode),            derived(138, 266, saddleHeadCode),
    item(140, 289),         item(233, 2),          item(273, 279),        item(310, 280),
    itemOrConst(311, 273, 120), item(312, 274),    item(313, 275),        item(314, 276),
    item(315, 278),         item(316, 277),        item(338, 39),         item(339, 40),
};

Real itemValue(const EngineState& st, int n) { return st.inpval(static_cast<std::size_t>(n)); }

Real evaluate(const EngineState& st, const WordRule& r, Real f) {
  const Real v = r.item > 0 ? itemValue(st, r.item) : 0.0f;
  switch (r.rule) {
    case Rule::Item:
      return v;
    case Rule::Pressure:
      return v * f;
    case Rule::ItemOr:
      return v > 0.0f ? v : itemValue(st, r.alt);
    case Rule::PressureOr: {
      const Real p = v * f;
      return p > 0.0f ? p : itemValue(st, r.alt) * f;
    }
    case Rule::ItemOrConst:
      return v > 0.0f ? v : r.c;
    case Rule::ItemOrNonzero: {
      const Real m = itemValue(st, r.alt);
      return (!(v > 0.0f) && m != 0.0f) ? m : v;
    }
    case Rule::Translated:
      return r.tr.apply(v);
    case Rule::TranslatedOr: {
      const Real t = r.tr.apply(v);
      return t > 0.0f ? t : r.c;
    }
    case Rule::AtMost:
      return v > r.c ? r.c : v;
    case Rule::ZeroWhenAtMost:
      return v <= r.c ? 0.0f : v;
    case Rule::ZeroWhenEquals:
      return v == r.c ? 0.0f : v;
    case Rule::OneWhenEquals:
      return v == r.c ? 1.0f : 0.0f;
    case Rule::Constant:
      return r.c;
    case Rule::Derived:
      return r.fn(st, r.item, f);
  }
  return 0.0f;
}

// Applies a word map: words 59-358 cleared first when the routine clears, then every row in
// order, the derived rows after all the others.
void applyWordMap(std::span<const WordRule> rules, bool clearArray, Real f) {
  EngineState& st = engine();
  if (clearArray) {
    for (int w = kSetblkArrayFirst; w <= kSetblkWords; ++w) st.setblk(static_cast<std::size_t>(w)) = 0.0f;
  }
  for (const WordRule& r : rules) {
    if (r.rule != Rule::Derived) st.setblk(static_cast<std::size_t>(r.word)) = evaluate(st, r, f);
  }
  for (const WordRule& r : rules) {
    if (r.rule == Rule::Derived) st.setblk(static_cast<std::size_t>(r.word)) = evaluate(st, r, f);
  }
}

}  // namespace

void SETCF1(Real f) { applyWordMap(kSetcf1, true, f); }

void SETCF2(Real f) { applyWordMap(kSetcf2, true, f); }

void SETCF3(Real f) {
  // The second part's kind falls back on item 266 when item 90 is not given.
  EngineState& st = engine();
  if (!(st.inpval(90) > 0.0f) && st.inpval(266) > 0.0f) st.inpval(90) = st.inpval(266);
  applyWordMap(kSetcf3, true, f);
}

void SETCF5(Real f) { applyWordMap(kSetcf5, true, f); }

void SETCF9(Real f) { applyWordMap(kSetcf9, true, f); }

void SETCF12(Real f) { applyWordMap(kSetcf12, true, f); }

void SETCF8(Real f) { applyWordMap(kSetcf8, false, f); }

void SETCF6(Real f) {
  applyWordMap(kSetcf6, true, f);
  // Job-level values of the tubesheet configuration.
  EngineState& st = engine();
  st.cmptab(1, ZMAT) = st.setblk(13);
  st.cmptab(11, ZMAT) = st.inpval(361);
  st.cmptab(38, ZMAT) = st.inpval(364);
  st.cmptab(130, ZTYP) = st.inpval(378) == 0.0f ? std::max(st.setblk(130), st.setblk(131)) : st.inpval(378);
  st.cmptab(130, ZDIMA) = st.inpval(380);
}

void SETCF10(Real f) { applyWordMap(kSetcf10, true, f); }

void SETCF11(Real f) { applyWordMap(kSetcf11, true, f); }

void SETCF17(Real f) { applyWordMap(kSetcf17, true, f); }

}  // namespace durno
