// The screen forms on the fixture form: the attribute map, filling and reading fields, key
// labels, click actions, the field walks, the small text helpers and the screen language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/engine_state.hpp"
#include "report/report_blocks.hpp"
#include "report/screen_forms.hpp"
#include "report_fixture.hpp"
#include "screen_form_fixture.hpp"

namespace durno {
namespace {

using test::cell;
using test::ScreenForm;

constexpr char F = '\x03';
constexpr char E = '\x19';

// The fixture form shown on a screen: the form's text, then the attribute map over it.
struct ShownForm {
  ScreenForm fixture;
  std::string screen = std::string(kScreenSize, ' ');
  std::vector<std::uint8_t> attributes = std::vector<std::uint8_t>(kScreenSize, 0);

  ShownForm() {
    screen.replace(0, kPageSize, fixture.form);
    SetFormAttributes(screen, fixture.form, attributes);
  }
  std::string text(std::int32_t row, std::int32_t first, std::int32_t last) const {
    return screen.substr(static_cast<std::size_t>(cell(row, first)), static_cast<std::size_t>(last - first + 1));
  }
  std::uint8_t attribute(std::int32_t row, std::int32_t column) const {
    return attributes[static_cast<std::size_t>(cell(row, column))];
  }
};

TEST(ScreenFormAttributesTest, ControlCharactersGiveTheirAttribute) {
  struct Case {
    char control;
    std::int32_t row;
    int attribute;
  };
  const Case cases[] = {
      {'\'', 3, 2}, {'G', 3, 2}, {'g', 3, 2}, {'0', 3, 1}, {'1', 3, 1}, {'7', 3, 1},  {'W', 3, 1},
      {'w', 3, 1},  {'x', 3, 1}, {'9', 3, 4}, {'Y', 3, 4}, {'y', 3, 4}, {'2', 3, 3},  {'R', 3, 3},
      {'r', 3, 3},  {'X', 21, 7}, {'X', 22, 7}, {'X', 20, 3}, {'X', 23, 3}, {'u', 3, 117}, {'v', 3, 118},
      {' ', 3, 0},  {'U', 3, 0}, {'*', 3, 0}, {'b', 3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(controlAttribute(c.control, c.row), c.attribute) << c.control << " row " << c.row;
}

TEST(ScreenFormAttributesTest, TheFixtureFormsMap) {
  ScopedEngineState scoped;
  const ShownForm s;
  // Fields at 5, their labels at the row's attribute.
  for (std::int32_t c = 19; c <= 24; ++c) EXPECT_EQ(s.attribute(2, c), 5) << c;
  for (std::int32_t c = 19; c <= 28; ++c) EXPECT_EQ(s.attribute(4, c), 5) << c;
  EXPECT_EQ(s.attribute(2, 18), 0);
  EXPECT_EQ(s.attribute(2, 25), 0);
  EXPECT_EQ(s.text(2, 19, 24), "######");  // markers stay on an ordinary row
  EXPECT_EQ(s.attribute(5, 3), 3);
  EXPECT_EQ(s.attribute(6, 3), 2);
  EXPECT_EQ(s.attribute(7, 3), 4);
  EXPECT_EQ(s.attribute(8, 80), 117);
  EXPECT_EQ(s.attribute(9, 80), 118);
  // Row 21 (X): the field takes the row's 7 and its marker is shown blank.
  for (std::int32_t c = 10; c <= 13; ++c) EXPECT_EQ(s.attribute(21, c), 7) << c;
  EXPECT_EQ(s.text(21, 1, 13), " Hidden      ");
  // Rows 22 and 23 take 7 because row 21 is marked X; row 24 stays 0.
  EXPECT_EQ(s.attribute(22, 1), 7);
  EXPECT_EQ(s.attribute(23, 1), 7);
  EXPECT_EQ(s.attribute(24, 1), 0);
  // Column 80 is shown blank on every row.
  for (std::int32_t r = 1; r <= 24; ++r) EXPECT_EQ(s.screen[static_cast<std::size_t>(cell(r, 80))], ' ') << r;
}

TEST(ScreenFormAttributesTest, RowsTwentyTwoAndTwentyThree) {
  struct Case {
    char row21, row22, row23;
    int attribute22, attribute23;
  };
  const Case cases[] = {
      {' ', 'R', 'R', 7, 7},  // both R
      {' ', ' ', 'R', 0, 3},  // row 23 alone
      {' ', 'X', ' ', 7, 7},  // row 22 X
      {'X', ' ', 'G', 7, 7},  // row 21 X
      {' ', ' ', 'X', 0, 3},  // X on row 23 is 3 and asks nothing of row 22
  };
  for (const Case& c : cases) {
    test::Page p;
    p.at(21, 80, std::string(1, c.row21)).at(22, 80, std::string(1, c.row22)).at(23, 80, std::string(1, c.row23));
    p.at(5, 3, "##").at(5, 80, "X");  // a field on an X row above 21: attribute 3, marker blank
    std::string screen = p.cells;
    std::vector<std::uint8_t> a(kPageSize, 99);
    SetFormAttributes(screen, p.cells, a);
    EXPECT_EQ(a[static_cast<std::size_t>(cell(22, 1))], c.attribute22) << c.row21 << c.row22 << c.row23;
    EXPECT_EQ(a[static_cast<std::size_t>(cell(23, 1))], c.attribute23) << c.row21 << c.row22 << c.row23;
    EXPECT_EQ(a[static_cast<std::size_t>(cell(5, 3))], 3);
    EXPECT_EQ(screen.substr(static_cast<std::size_t>(cell(5, 3)), 2), "  ");
  }
}

TEST(ScreenFormFieldsTest, FillCutsEachValueToItsFieldAndStopsAtAnOpenValue) {
  ScopedEngineState scoped;
  ShownForm s;
  // The second value is longer than its field of 6; the fourth has no CHAR(3) after it.
  const std::string values = std::string("12.5") + F + "ABCDEFGH" + F + "SA-516" + F + "99" + E;
  FillFormFields(s.fixture.form, s.screen, values);
  EXPECT_EQ(s.text(2, 18, 25), " 12.5   ");
  EXPECT_EQ(s.text(3, 18, 25), " ABCDEF ");  // the cell after the field keeps its blank
  EXPECT_EQ(s.text(4, 19, 29), "SA-516     ");
  EXPECT_EQ(s.text(21, 10, 13), "    ");  // not filled

  // More values than fields: the fields are filled and the rest is dropped.
  ShownForm t;
  const std::string many = std::string("1") + F + "2" + F + "3" + F + "4" + F + "5" + F + "6" + F + E;
  FillFormFields(t.fixture.form, t.screen, many);
  EXPECT_EQ(t.text(21, 10, 13), "4   ");
  EXPECT_EQ(t.text(23, 1, 8), " F1=Help");

  // A value line that ends before its first CHAR(3) fills nothing.
  ShownForm u;
  FillFormFields(u.fixture.form, u.screen, std::string("7") + E + F);
  EXPECT_EQ(u.text(2, 19, 24), "######");
}

TEST(ScreenFormFieldsTest, ReadEndsEveryFieldAndTheLine) {
  ScopedEngineState scoped;
  ShownForm s;
  FillFormFields(s.fixture.form, s.screen, std::string("12.5") + F + "0.0625" + F + "sa-516" + F + E);
  s.screen[static_cast<std::size_t>(cell(4, 25))] = '\0';  // a zero character reads as a blank

  std::string values(2000, '?');
  EXPECT_EQ(ReadFormFields("RO ", s.fixture.form, s.screen, values), 4);
  const std::string expected = std::string("12.5  ") + F + "0.0625" + F + "sa-516    " + F + "    " + F + E;
  EXPECT_EQ(values.substr(0, expected.size()), expected);
  EXPECT_EQ(values[expected.size()], '?');

  for (const char* mode : {"ROU", "ROF"}) {
    values.assign(2000, '?');
    EXPECT_EQ(ReadFormFields(mode, s.fixture.form, s.screen, values), 4);
    EXPECT_EQ(values.substr(0, expected.size()), std::string("12.5  ") + F + "0.0625" + F + "SA-516    " + F + "    " + F + E);
  }
  for (const char* mode : {"RN ", "RFU"}) {
    values.assign(2000, '?');
    EXPECT_EQ(ReadFormFields(mode, s.fixture.form, s.screen, values), 0) << mode;
    EXPECT_EQ(values, std::string(2000, '?')) << mode;
  }

  // Fields of rows 22-24 are read too, up to position 1914; one at 1915 is not.
  test::Page p;
  p.at(24, 70, "@@@@@").at(24, 76, "@@");
  std::string small(20, '?');
  EXPECT_EQ(ReadFormFields("RO ", p.cells, p.cells, small), 1);
  EXPECT_EQ(small.substr(0, 7), std::string("@@@@@") + F + E);

  // A value line too short for every field takes those that fit.
  std::string tiny(9, '?');
  EXPECT_EQ(ReadFormFields("RO ", s.fixture.form, s.screen, tiny), 1);
  EXPECT_EQ(tiny, std::string("12.5  ") + F + E + "?");
}

TEST(ScreenFormKeysTest, LabelsOfTheFixture) {
  ScopedEngineState scoped;
  const ShownForm s;
  EXPECT_EQ(FindKeyLabel(s.fixture.form, s.screen, cell(23, 6)), 1);   // on "Help"
  EXPECT_EQ(FindKeyLabel(s.fixture.form, s.screen, cell(23, 2)), 1);   // on "F1"
  EXPECT_EQ(FindKeyLabel(s.fixture.form, s.screen, cell(23, 45)), 10); // on "Exit" of "F10 =Exit"
  EXPECT_EQ(FindKeyLabel(s.fixture.form, s.screen, cell(23, 40)), 10); // on "F10": the right side crossed no double blank
  EXPECT_EQ(FindKeyLabel(s.fixture.form, s.screen, cell(23, 28)), 3);  // "F3 = Calc"
  EXPECT_EQ(FindKeyLabel(s.fixture.form, s.screen, cell(10, 5)), 0);   // no label in the row
}

TEST(ScreenFormKeysTest, NearestSideAndDoubleBlanks) {
  struct Case {
    const char* text;
    std::int32_t column;  // from 1
    int key;
  };
  const Case cases[] = {
      {"F10=Exit", 6, 10},         // never key 1
      {"F11=A F12 =B", 12, 12},
      {"F1=ab F2=cd", 6, 2},        // equally near: the right wins
      {"F1=ab F2=cd", 5, 1},        // nearer on the left
      {"F1=  x F2=c", 6, 2},        // the left walk crossed two blanks: the right wins though farther
      {"F1=x  F2=c", 4, 1},         // the right walk crossed two blanks
      {"F4 =Go", 5, 4},
      {"G1=x", 4, 0},
  };
  for (const Case& c : cases) {
    test::Page p;
    p.at(3, 1, c.text);
    EXPECT_EQ(FindKeyLabel(p.cells, p.cells, cell(3, c.column)), c.key) << c.text << " at " << c.column;
  }
  // An "=" on a field is not a label's.
  test::Page shown;
  shown.at(3, 1, "F1=x");
  test::Page form;
  form.at(3, 3, "#");
  EXPECT_EQ(FindKeyLabel(form.cells, shown.cells, cell(3, 4)), 0);
  EXPECT_EQ(FindKeyLabel(form.cells, shown.cells, -1), 0);
  EXPECT_EQ(FindKeyLabel(form.cells, shown.cells, 5000), 0);
}

TEST(ScreenFormClickTest, EachResultInTurn) {
  ScopedEngineState scoped;
  const std::string fixtureFlags = test::kScreenFormFlags;  // 1 H, 10 F, 13 N
  struct Case {
    std::int32_t row, column;
    const char* mode;
    std::string flags;
    int action;
    std::int32_t fieldRow;  // 0: no field changes
    const char* field;      // the field's text after the click
  };
  const Case cases[] = {
      {2, 20, "   ", fixtureFlags, 0, 0, ""},                           // 1. on a field
      {23, 6, "   ", fixtureFlags, 1, 0, ""},                           // 2. an offered key label
      {23, 16, "   ", fixtureFlags, 2, 0, ""},
      {18, 8, "   ", fixtureFlags, 1, 0, ""},                           // 3. a lone point: key 1 is flagged H
      {18, 8, "   ", "NNNNFNNNNNNNN", 5, 0, ""},                        //    ... or the first F
      {10, 5, "  C", fixtureFlags, 13, 0, ""},                          // 4. mode letter C
      {2, 36, "   ", fixtureFlags, -1, 3, "0.125 "},                    // 5. the note value into field B
      {3, 35, "   ", fixtureFlags, -1, 3, "0.0625"},                    //    a number right of a numeric field
      {4, 40, "   ", fixtureFlags, -1, 4, "SA-516    "},                //    a word right of a text field
      {3, 42, "   ", "NNNNNNNNNNNNY", 13, 3, "######"},                 // 6. "ABC" is no number; flag 13
      {10, 5, "   ", fixtureFlags, 10, 0, ""},                          // 7. the first key flagged F
      {1, 5, "   ", "YYNNNNYYNNNNN", 7, 0, ""},                         // 8. before the first field
      {22, 5, "   ", "YYNNNNYYNNNNN", 8, 0, ""},                        //    after the last field
      {10, 5, "   ", "YYNNNNYYNNNNN", 0, 0, ""},                        //    between the fields
      {23, 28, "   ", "YYNNNNNNNNNNN", 0, 0, ""},                         //    F3 is refused; outside the body
      {1, 5, "   ", "YYNNNNNYNNNNN", 0, 0, ""},                         //    key 7 not offered
  };
  for (const Case& c : cases) {
    ShownForm s;
    const std::string before = s.screen;
    EXPECT_EQ(FormClickAction(c.mode, c.flags, s.fixture.form, s.screen, s.attributes, cell(c.row, c.column)), c.action)
        << "row " << c.row << " column " << c.column << " flags " << c.flags;
    if (c.fieldRow == 0) {
      EXPECT_EQ(s.screen, before) << "row " << c.row << " column " << c.column;
    } else {
      const std::string f = c.field;
      EXPECT_EQ(s.text(c.fieldRow, 19, 19 + static_cast<std::int32_t>(f.size()) - 1), f) << "row " << c.row;
      EXPECT_EQ(s.text(c.fieldRow, 18, 18), " ");
    }
  }
}

TEST(ScreenFormClickTest, CopiedTextsAreCutToTheField) {
  ScopedEngineState scoped;
  test::Page p;
  p.at(2, 1, "A ###  123456  [[A98765]]").at(3, 1, "B @@ SA-516=x");
  std::string screen = p.cells;
  std::vector<std::uint8_t> a(kPageSize, 0);
  SetFormAttributes(screen, p.cells, a);
  EXPECT_EQ(FormClickAction("   ", "NNNNNNNNNNNNN", p.cells, screen, a, cell(2, 10)), -1);
  EXPECT_EQ(screen.substr(static_cast<std::size_t>(cell(2, 3)), 4), "123 ");
  EXPECT_EQ(FormClickAction("   ", "NNNNNNNNNNNNN", p.cells, screen, a, cell(2, 18)), -1);
  EXPECT_EQ(screen.substr(static_cast<std::size_t>(cell(2, 3)), 4), "987 ");
  EXPECT_EQ(FormClickAction("   ", "NNNNNNNNNNNNN", p.cells, screen, a, cell(3, 8)), -1);
  EXPECT_EQ(screen.substr(static_cast<std::size_t>(cell(3, 3)), 3), "SA ");
  // Outside the screen nothing happens.
  EXPECT_EQ(FormClickAction("  C", "NNNNNNNNNNNNY", p.cells, screen, a, 2000), 0);
  EXPECT_EQ(FormClickAction("  C", "NNNNNNNNNNNNY", p.cells, screen, a, -1), 0);
}

TEST(ScreenFormWalkTest, FieldEdgesWrapAround) {
  const ScreenForm s;
  EXPECT_EQ(NextFieldEdge(0, s.form), cell(2, 19));
  EXPECT_EQ(NextFieldEdge(cell(2, 19), s.form), cell(2, 24));
  EXPECT_EQ(NextFieldEdge(cell(2, 24), s.form), cell(3, 19));
  EXPECT_EQ(NextFieldEdge(cell(21, 13), s.form), cell(2, 19));  // after the last edge: round to the first
  EXPECT_EQ(NextFieldEdge(5000, s.form), cell(2, 19));
  EXPECT_EQ(PrevFieldStart(cell(3, 22), s.form), cell(3, 19));
  EXPECT_EQ(PrevFieldStart(cell(3, 19), s.form), cell(2, 19));
  EXPECT_EQ(PrevFieldStart(cell(2, 19), s.form), cell(21, 10));  // before the first: round to the last
  EXPECT_EQ(PrevFieldStart(-7, s.form), cell(21, 10));

  const std::string empty(kPageSize, ' ');
  EXPECT_EQ(NextFieldEdge(100, empty), -1);
  EXPECT_EQ(PrevFieldStart(100, empty), -1);
  // Fields past position 1678 are not walked to.
  test::Page late;
  late.at(22, 5, "###");
  EXPECT_EQ(NextFieldEdge(0, late.cells), -1);
  std::int32_t start = 0;
  EXPECT_EQ(FindFormField(1, late.cells, start), 0);
  EXPECT_EQ(start, -1);

  // A one-character field starts and ends at the same cell; a run of "#" then "@" is two fields.
  test::Page two;
  two.at(1, 5, "#@@");
  EXPECT_EQ(NextFieldEdge(0, two.cells), cell(1, 5));
  EXPECT_EQ(NextFieldEdge(cell(1, 5), two.cells), cell(1, 6));
  EXPECT_EQ(FindFormField(2, two.cells, start), 2);
  EXPECT_EQ(start, cell(1, 6));
}

TEST(ScreenFormTextTest, BlanksAndZeros) {
  struct Case {
    const char* text;
    const char* trimmed;
    const char* removed;
  };
  const Case cases[] = {{"  a b  ", "a b", "ab"}, {"", "", ""}, {"   ", "", ""}, {"x", "x", "x"}};
  for (const Case& c : cases) {
    std::string t = c.text;
    TrimBlanks(t);
    EXPECT_EQ(t, c.trimmed);
    std::string r = c.text;
    EXPECT_EQ(RemoveBlanks(r), static_cast<std::int32_t>(std::string(c.removed).size()));
    EXPECT_EQ(r, c.removed);
  }
  std::string z("a\0b\0c", 5);
  ZeroToBlank(z, 3);
  EXPECT_EQ(z, std::string("a b\0c", 5));
  ZeroToBlank(z, 99);  // never past the text
  EXPECT_EQ(z, "a b c");
  ZeroToBlank(z, -4);
  EXPECT_EQ(z, "a b c");
}

TEST(ScreenLanguageTest, LettersSetTheNumber) {
  ScopedEngineState scoped;
  EXPECT_EQ(GetScreenLanguage(), 0);
  const std::pair<const char*, int> cases[] = {{"C", 6}, {"ENG", 1}, {"F", 2}, {"G", 3}, {"I", 5}, {"S", 4},
                                               {"X", 4}, {"e", 4},   {"", 4}};
  for (const auto& [letter, number] : cases) {
    SetScreenLanguage(letter);
    EXPECT_EQ(GetScreenLanguage(), number) << letter;
  }
  SetFormValue(42);
  EXPECT_EQ(GetFormValue(), 42);
  {
    ScopedEngineState fresh;  // every run starts with language 0 and no spare value
    EXPECT_EQ(GetScreenLanguage(), 0);
    EXPECT_EQ(GetFormValue(), 0);
  }
}

TEST(ScreenLanguageTest, ChineseScreensReadOtherBlocksWithPlainLines) {
  test::ReportFixture fx;
  const std::string record = test::screenFormRecord();
  fx.writeBlocks("K_SF", "ENG", {record});
  fx.writeBlocks("K_SF", "CHI", {record});
  std::string text(kBlockTextSize, ' ');
  const std::size_t box = record.find('\xDA');
  ASSERT_NE(box, std::string::npos);

  ASSERT_EQ(ReadBlockText("K_SF.ENG", text, 1), kBlockRead);
  EXPECT_EQ(text[box], '\xDA');  // screen language 0: the bytes stay
  SetScreenLanguage("CHI");
  ASSERT_EQ(ReadBlockText("K_SF.ENG", text, 1), kBlockRead);
  EXPECT_EQ(text.substr(box, 11), "|----|----|");
  ASSERT_EQ(ReadBlockText("K_SF.CHI", text, 1), kBlockRead);
  EXPECT_EQ(text[box], '\xDA');  // a Chinese file keeps them
}

}  // namespace
}  // namespace durno
