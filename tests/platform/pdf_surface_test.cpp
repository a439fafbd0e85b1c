// The PDF surface, read back with the PDF tools (pdfinfo, pdffonts, pdftotext, pdftoppm): its
// pages and their size, its embedded subsets of the report faces, its texts (code page 1252
// through to Unicode) at the places and widths the production metrics measure, and its
// drawings in the order and under the clips they were drawn with.
#include "platform/pdf_surface.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "platform/bitmap.hpp"
#include "platform/text_metrics.hpp"
#include "test_support.hpp"

namespace durno::platform {
namespace {

bool havePdfTools() {
  return std::system("command -v pdfinfo >/dev/null 2>&1 && command -v pdffonts >/dev/null 2>&1 && "
                     "command -v pdftotext >/dev/null 2>&1 && command -v pdftoppm >/dev/null 2>&1") == 0;
}
bool haveReportFonts() {
  return static_cast<bool>(std::ifstream("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
}

std::string output(const std::string& command, const test::TempDir& dir) {
  const std::string file = dir.str() + "out.txt";
  if (std::system((command + " > '" + file + "' 2>/dev/null").c_str()) != 0) return {};
  return test::readFile(file);
}

// The grey levels of the first page rendered at 20 dots to the inch (600 units to the inch: a
// dot is 30 units); empty when the file cannot be rendered.
struct GreyPage {
  int width = 0;
  int height = 0;
  std::string grey;
  bool inkIn(int x0, int y0, int x1, int y1) const {  // in units
    for (int y = y0 / 30; y <= y1 / 30 && y < height; ++y)
      for (int x = x0 / 30; x <= x1 / 30 && x < width; ++x)
        if (static_cast<unsigned char>(grey[static_cast<std::size_t>(y * width + x)]) < 128) return true;
    return false;
  }
};

GreyPage renderFirstPage(const std::string& pdf, const std::string& stem) {
  GreyPage page;
  const std::string command = "pdftoppm -r 20 -gray -f 1 -l 1 -singlefile '" + pdf + "' '" + stem + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return page;
  const std::string bytes = test::readFile(stem + ".pgm");
  // "P5\n<width> <height>\n255\n" and the grey bytes.
  std::size_t at = 0;
  auto field = [&]() {
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
    std::size_t end = at;
    while (end < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[end]))) ++end;
    std::string f = bytes.substr(at, end - at);
    at = end;
    return f;
  };
  if (field() != "P5") return page;
  page.width = std::stoi(field());
  page.height = std::stoi(field());
  field();
  page.grey = bytes.substr(at + 1);
  if (page.grey.size() < static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height)) page = {};
  return page;
}

TEST(PdfSurfaceTest, WritesPagesWithTheFacesEmbeddedAndTheTextsReadBack) {
  if (!havePdfTools()) GTEST_SKIP() << "poppler-utils are not installed";
  if (!haveReportFonts()) GTEST_SKIP() << "fonts-liberation2 is not installed";
  test::TempDir dir;
  const std::string path = dir.str() + "pages.pdf";
  {
    auto pdf = PdfSurface::create(path, 4960, 7016, 600);  // A4 at 600 units to the inch
    ASSERT_TRUE(pdf->ok());
    pdf->setTitle("QVAN Output");
    pdf->moveTo(100, 100);
    pdf->lineTo(4000, 100);
    FontSpec f;
    f.height = 100;
    pdf->selectObject(pdf->createFont(f));
    pdf->textOut(200, 200, "Shell thickness 0.625 in");
    f.weight = 700;
    pdf->selectObject(pdf->createFont(f));
    // Code page 1252 beyond ASCII, and the characters a literal string escapes.
    pdf->textOut(200, 400, "20\xB0" "F, 5 \xB5m, t\xB2, (a)\\b \x96 caf\xE9 \x80");
    pdf->newPage();
    pdf->rectangle({100, 100, 2000, 2000});
    pdf->textOut(200, 200, "SECOND PAGE");
    ASSERT_TRUE(pdf->finish());
    EXPECT_TRUE(pdf->finish());  // a second finish keeps the answer
  }
  const std::string info = output("pdfinfo '" + path + "'", dir);
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+2\n"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Page size:\\s+595.2 x 841.92 pts"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Title:\\s+QVAN Output\n"))) << info;
  // Each face a subset (a tagged name), embedded, with its map to Unicode.
  const std::string fonts = output("pdffonts '" + path + "'", dir);
  for (const char* face : {"LiberationSans", "LiberationSans-Bold"}) {
    const std::regex line("\n[A-Z]{6}\\+" + std::string(face) + " +TrueType +WinAnsi +yes +yes +yes");
    EXPECT_TRUE(std::regex_search(fonts, line)) << face << "\n" << fonts;
  }
  const std::string text = output("pdftotext -enc UTF-8 '" + path + "' -", dir);
  EXPECT_NE(text.find("Shell thickness 0.625 in"), std::string::npos) << text;
  EXPECT_NE(text.find("20\u00B0F, 5 \u00B5m, t\u00B2, (a)\\b \u2013 caf\u00E9 \u20AC"), std::string::npos) << text;
  EXPECT_NE(text.find("\fSECOND PAGE"), std::string::npos) << text;

  // A file that cannot be created: drawing on it does nothing, and it is not written.
  auto bad = PdfSurface::create(dir.str() + "no/such/folder/x.pdf", 100, 100, 72);
  EXPECT_FALSE(bad->ok());
  bad->lineTo(10, 10);
  bad->textOut(0, 0, "nothing");
  bad->newPage();
  EXPECT_FALSE(bad->finish());
}

// A word's box as pdftotext reads it is where the text was drawn and as wide as the production
// metrics measure it: 600 units to the inch are 0.12 points a unit.
TEST(PdfSurfaceTest, TextsStandWhereTheyAreMeasured) {
  if (!havePdfTools()) GTEST_SKIP() << "poppler-utils are not installed";
  if (!haveReportFonts()) GTEST_SKIP() << "fonts-liberation2 is not installed";
  test::TempDir dir;
  const std::string path = dir.str() + "place.pdf";
  struct Case {
    const char* word;
    int x, y, height, weight;
  };
  const Case cases[] = {
      {"Tubesheet", 600, 900, 120, 400}, {"WWW.iii", 1234, 2000, 300, 700}, {"0.3125", 4000, 3000, -80, 400}};
  {
    auto pdf = PdfSurface::create(path, 5100, 6600, 600);
    for (const Case& c : cases) {
      FontSpec f;
      f.height = c.height;
      f.weight = c.weight;
      pdf->selectObject(pdf->createFont(f));
      pdf->textOut(c.x, c.y, c.word);
    }
    ASSERT_TRUE(pdf->finish());
  }
  const std::string boxes = output("pdftotext -bbox '" + path + "' -", dir);
  for (const Case& c : cases) {
    std::smatch m;
    const std::regex word("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>" +
                          std::regex_replace(std::string(c.word), std::regex("\\."), "\\.") + "<");
    ASSERT_TRUE(std::regex_search(boxes, m, word)) << c.word << "\n" << boxes;
    DeviceFont font;
    font.height = c.height;
    font.weight = c.weight;
    const double width = fontTextMetrics().width(c.word, font);
    EXPECT_NEAR(std::stod(m[1].str()), c.x * 0.12, 0.01) << c.word;
    EXPECT_NEAR(std::stod(m[2].str()) - std::stod(m[1].str()), width * 0.12, 0.01) << c.word;
  }
}

TEST(PdfSurfaceTest, DrawingsKeepTheirOrderClipsAndTurns) {
  if (!havePdfTools()) GTEST_SKIP() << "poppler-utils are not installed";
  test::TempDir dir;
  const std::string path = dir.str() + "order.pdf";
  {
    auto pdf = PdfSurface::create(path, 5100, 6600, 600);
    FontSpec f;
    f.height = 300;
    pdf->selectObject(pdf->createFont(f));
    pdf->setBackgroundMode(BackgroundMode::Transparent);
    // Covered by the white box drawn after it: nothing of it may show.
    pdf->textOut(300, 300, "HIDDEN TEXT");
    pdf->fillRect({200, 200, 4000, 800}, pdf->createBrush({false, {255, 255, 255}}));
    // Drawn after the box, beside and below it, in two faces.
    pdf->textOut(300, 1200, "SHOWN");
    f.weight = 700;
    pdf->selectObject(pdf->createFont(f));
    pdf->textOut(300, 2000, "BOLD");
    // Turned a quarter counter-clockwise about its top-left corner: it runs up the page, its
    // cell to the right of the point.
    f.escapement = 900;
    pdf->selectObject(pdf->createFont(f));
    pdf->textOut(3000, 3000, "TURNED");
    // Clipped to a box: only its part inside shows.
    pdf->saveState();
    pdf->intersectClip({300, 4000, 900, 4400});
    f.escapement = 0;
    pdf->selectObject(pdf->createFont(f));
    pdf->textOut(300, 4000, "CLIPPED TEXT");
    pdf->restoreState();
    // A dashed line reaching far beyond the page is cut to it, and a filled ellipse and an
    // image stretched over a box draw inside their boxes.
    pdf->selectObject(pdf->createPen({PenStyle::Dash, 1, kBlack}));
    pdf->moveTo(-1000000000, 5000);
    pdf->lineTo(1000000000, 5000);
    pdf->selectObject(pdf->createBrush({false, kBlack}));
    pdf->selectObject(stockObject(StockObject::NullPen));
    pdf->ellipse({3000, 5400, 3600, 6000});
    Bitmap image = makeBitmap(2, 2);
    for (int x = 0; x < 2; ++x)
      for (int y = 0; y < 2; ++y) image.set(x, y, x == y ? kBlack : kWhite);
    pdf->stretchBlit({4000, 5400, 4600, 6000}, image, {0, 0, 2, 2});
    pdf->newPage();
    pdf->textOut(300, 300, "SECOND PAGE");
    ASSERT_TRUE(pdf->finish());
  }
  const GreyPage page = renderFirstPage(path, dir.str() + "order");
  ASSERT_GT(page.width, 0);
  EXPECT_FALSE(page.inkIn(200, 200, 3999, 799));
  EXPECT_TRUE(page.inkIn(300, 1200, 2000, 1500));
  EXPECT_TRUE(page.inkIn(300, 2000, 2000, 2300));
  EXPECT_TRUE(page.inkIn(3000, 2000, 3330, 2970));
  EXPECT_FALSE(page.inkIn(3030, 3060, 4500, 3600));  // where it would stand unturned
  EXPECT_TRUE(page.inkIn(330, 4030, 870, 4370));
  EXPECT_FALSE(page.inkIn(960, 3700, 3000, 4700));  // the clipped text's rest
  EXPECT_TRUE(page.inkIn(0, 4980, 5100, 5020));
  EXPECT_TRUE(page.inkIn(3270, 5670, 3330, 5730));  // the ellipse's middle
  EXPECT_TRUE(page.inkIn(4030, 5430, 4270, 5670));  // the image's black top-left quarter
  EXPECT_FALSE(page.inkIn(4360, 5430, 4570, 5640));  // and its white top-right one
  EXPECT_FALSE(page.inkIn(300, 6100, 5000, 6500));  // the second page's text stays there
  EXPECT_LT(test::readFile(path).size(), 20000u);
}

}  // namespace
}  // namespace durno::platform
