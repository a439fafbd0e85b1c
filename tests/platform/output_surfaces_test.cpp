// The output surfaces: the SVG document (the same bytes for the same drawing, numbers
// without the locale, texts with their measured length), the PNG images cairo writes, and the
// production font metrics of the installed fonts (the PDF surface has tests of its own).
#include "platform/cairo_surface.hpp"
#include "platform/font_faces.hpp"
#include "platform/svg_surface.hpp"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <locale>
#include <string>

#include "test_support.hpp"

namespace durno::platform {
namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A decimal comma in the global locale: what a number written through a stream would take.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

void drawSample(DrawSurface& dc) {
  dc.setBackgroundMode(BackgroundMode::Transparent);
  dc.selectObject(dc.createPen({PenStyle::Dotted, 1, {0, 0, 255}}));
  dc.moveTo(5, 5);
  dc.lineTo(95, 5);
  dc.selectObject(stockObject(StockObject::BlackPen));
  dc.arc({0, 0, 100, 100}, {100, 50}, {50, 0});
  dc.arc({0, 0, 100, 100}, {50, 0}, {100, 50});
  FontSpec f;
  f.height = 20;
  f.escapement = 900;
  dc.selectObject(dc.createFont(f));
  dc.textOut(30, 70, "a<b&");
  f.escapement = 0;
  f.face = "Courier New";
  f.weight = 700;
  dc.selectObject(dc.createFont(f));
  dc.intersectClip({0, 0, 50, 50});
  dc.textOut(10, 10, "1.25");
}

TEST(SvgSurfaceTest, WritesTheSameBytesWithoutTheLocaleAndTextsWithTheirLength) {
  std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  SvgSurface a(100, 80, fixedTextMetrics());
  drawSample(a);
  std::locale::global(before);
  SvgSurface b(100, 80, fixedTextMetrics());
  drawSample(b);
  std::string svg = a.document();
  EXPECT_EQ(svg, b.document());

  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                              "width=\"100\" height=\"80\" viewBox=\"0 0 100 80\">\n"));
  EXPECT_TRUE(svg.ends_with("</g>\n</svg>\n"));
  // The dotted pen of one unit.
  EXPECT_TRUE(contains(svg, "<line x1=\"5\" y1=\"5\" x2=\"95\" y2=\"5\" stroke=\"#0000ff\" stroke-width=\"1\" "
                            "stroke-dasharray=\"3 3\""));
  // Counter-clockwise on the device from east to north: a quarter turn upward (SVG sweep flag 0),
  // and from north back to east three quarters (the large arc).
  EXPECT_TRUE(contains(svg, "<path d=\"M100 50 A50 50 0 0 0 50 0\""));
  EXPECT_TRUE(contains(svg, "<path d=\"M50 0 A50 50 0 1 0 100 50\""));
  // A 20-unit cell of the fixed metrics: ascent 16, em 20, four characters of 10 each. Turned
  // 90 degrees counter-clockwise about its top-left corner.
  EXPECT_TRUE(contains(svg, "<text x=\"30\" y=\"86\" font-family=\"Arial, 'Liberation Sans', sans-serif\" "
                            "font-size=\"20\" fill=\"#000000\" textLength=\"40\" xml:space=\"preserve\" "
                            "transform=\"rotate(-90 30 70)\">a&lt;b&amp;</text>"));
  EXPECT_TRUE(contains(svg, "<clipPath id=\"c1\"><rect x=\"0\" y=\"0\" width=\"50\" height=\"50\"/></clipPath>\n"
                            "<g clip-path=\"url(#c1)\">\n<text x=\"10\" y=\"26\" "
                            "font-family=\"'Courier New', 'Liberation Mono', monospace\" font-size=\"20\" "
                            "font-weight=\"700\""));
  EXPECT_FALSE(contains(svg, ","  "5\""));  // no decimal commas anywhere
  EXPECT_FALSE(contains(svg, "1,"));
}

TEST(SvgSurfaceTest, WritesFractionsRoundedToHundredthsAndAFile) {
  SvgSurface svg(10, 10, fixedTextMetrics());
  FontSpec f;
  f.height = 7;  // cell 7: ascent 5.6, em 7, "x" 3.5 wide
  svg.selectObject(svg.createFont(f));
  svg.setBackgroundMode(BackgroundMode::Opaque);
  svg.textOut(1, 2, "x");
  std::string doc = svg.document();
  EXPECT_TRUE(contains(doc, "<rect x=\"1\" y=\"2\" width=\"3.5\" height=\"7\" fill=\"#ffffff\" stroke=\"none\"/>"));
  EXPECT_TRUE(contains(doc, "y=\"7.6\""));
  EXPECT_TRUE(contains(doc, "textLength=\"3.5\""));
  test::TempDir dir;
  std::string path = dir.str() + "x.svg";
  ASSERT_TRUE(svg.writeFile(path));
  EXPECT_EQ(test::readFile(path), doc);
  EXPECT_FALSE(svg.writeFile(dir.str() + "no/such/folder/x.svg"));
}

// The width and height a PNG file's header gives (bytes 16-23, big-endian).
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
  auto be = [&](std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
  };
  return {be(16), be(20)};
}

std::string readAll(const std::string& path) { return test::readFile(path); }

TEST(CairoSurfaceTest, WritesAPngWithArcsCounterClockwiseOnTheDevice) {
  test::TempDir dir;
  std::string path = dir.str() + "arc.png";
  auto png = CairoSurface::png(path, 120, 100);
  ASSERT_TRUE(png->ok());
  png->selectObject(png->createPen({PenStyle::Solid, 3, kBlack}));
  // From east to north counter-clockwise on the device: the upper right quarter only.
  png->arc({10, 10, 90, 90}, {90, 50}, {50, 10});
  FontSpec f;
  f.height = 20;
  png->selectObject(png->createFont(f));
  png->setBackgroundMode(BackgroundMode::Transparent);
  auto width = png->textWidth("WWW");
  ASSERT_TRUE(width);
  png->textOut(60, 70, "WWW");
  ASSERT_TRUE(png->finish());

  std::string bytes = readAll(path);
  ASSERT_GE(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  EXPECT_EQ(pngSize(bytes), (std::pair<std::uint32_t, std::uint32_t>{120, 100}));

  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  auto dark = [&](int x, int y) {
    const unsigned char* p = data + y * stride + 4 * x;  // B, G, R, unused
    return p[0] < 128 && p[1] < 128 && p[2] < 128;
  };
  auto darkNear = [&](double x, double y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dark(static_cast<int>(x) + dx, static_cast<int>(y) + dy)) return true;
    return false;
  };
  double r = 40.0, c = std::cos(3.14159265358979 / 4);
  EXPECT_TRUE(darkNear(50.5 + r * c, 50.5 - r * c));   // upper right: drawn
  EXPECT_FALSE(darkNear(50.5 - r * c, 50.5 - r * c));  // upper left: not drawn
  EXPECT_FALSE(darkNear(50.5 - r * c, 50.5 + r * c));  // lower left: not drawn
  // The text lies within its measured width: ink right of the start, none past the end.
  bool ink = false, past = false;
  for (int y = 70; y < 90; ++y) {
    for (int x = 60; x < 120; ++x) {
      if (!dark(x, y)) continue;
      ink = true;
      if (x > 60 + *width + 1) past = true;
    }
  }
  EXPECT_TRUE(ink);
  EXPECT_FALSE(past);
  cairo_surface_destroy(image);
}

TEST(FontFacesTest, ReportFacesOpenTheirMetricCompatibleFilesAndOtherFamiliesGoThroughFontconfig) {
  if (!std::ifstream("/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf")) {
    GTEST_SKIP() << "fonts-liberation2 is not installed";
  }
  struct Case {
    const char* face;
    int weight;
    bool italic;
    const char* family;
  };
  const Case cases[] = {
      {"Arial", 400, false, "Liberation Sans"},       {"Arial", 700, false, "Liberation Sans"},
      {"Arial", 400, true, "Liberation Sans"},        {"Arial", 700, true, "Liberation Sans"},
      {"Courier New", 400, false, "Liberation Mono"}, {"Courier New", 700, true, "Liberation Mono"},
      {"Liberation Serif", 700, false, "Liberation Serif"},  // no direct file: fontconfig's match
  };
  for (const Case& c : cases) {
    DeviceFont font;
    font.face = c.face;
    font.weight = c.weight;
    font.italic = c.italic;
    const fonts::LoadedFace* loaded = fonts::findFace(font);
    ASSERT_NE(loaded, nullptr) << c.face;
    ASSERT_NE(loaded->face, nullptr) << c.face;
    EXPECT_STREQ(loaded->face->family_name, c.family) << c.face;
    EXPECT_EQ((loaded->face->style_flags & FT_STYLE_FLAG_BOLD) != 0, c.weight >= 550) << c.face;
    EXPECT_EQ((loaded->face->style_flags & FT_STYLE_FLAG_ITALIC) != 0, c.italic) << c.face;
  }
}

TEST(FontTextMetricsTest, MeasuresWithTheInstalledMetricCompatibleFonts) {
  if (!std::ifstream("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf")) {
    GTEST_SKIP() << "fonts-liberation2 is not installed";
  }
  // Liberation Sans: 2048 units to the em, Windows ascent 1854 and descent 434, average width
  // 1187, 'a' and 'b' 1139 each. A cell of 100: em 100 x 2048 / 2288 = 89.5105.
  DeviceFont font;
  font.face = "Arial";
  font.height = 100;
  DeviceFontMetrics m = fontTextMetrics().metrics(font);
  EXPECT_NEAR(m.emHeight, 89.5105, 1e-4);
  EXPECT_NEAR(m.ascent, 81.0315, 1e-4);  // 1854 x 89.5105 / 2048
  EXPECT_NEAR(m.height, 100.0, 1e-9);
  EXPECT_NEAR(m.averageWidth, 51.8794, 1e-4);  // 1187 x 89.5105 / 2048
  EXPECT_NEAR(fontTextMetrics().width("ab", font), 99.5629, 1e-4);  // 2278 x 89.5105 / 2048
  // An em height of 100 is the size itself.
  font.height = -100;
  EXPECT_NEAR(fontTextMetrics().metrics(font).emHeight, 100.0, 1e-9);
  // Courier New: Liberation Mono, every character 1229 units.
  font.face = "Courier New";
  EXPECT_NEAR(fontTextMetrics().width("iiii", font), 4 * 1229 * 100.0 / 2048, 1e-6);
  // The fixed model of the tests: half the cell height a character.
  font.height = 30;
  EXPECT_DOUBLE_EQ(fixedTextMetrics().width("abc", font), 45.0);
}

}  // namespace
}  // namespace durno::platform
