// Bitmaps: the device-independent form and its reading, parts cut to the bitmap, and a
// stretched block transfer drawn as an image on a PNG.
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/bitmap.hpp"
#include "platform/cairo_surface.hpp"
#include "platform/metafile.hpp"
#include "platform/recording_surface.hpp"
#include "test_support.hpp"

namespace durno::platform {
namespace {

TEST(BitmapTest, DeviceIndependentBitsRoundTripAndBadHeaders) {
  Bitmap b = makeBitmap(3, 2);  // rows of 9 bytes, padded to 12
  b.set(0, 0, {1, 2, 3});
  b.set(2, 1, {200, 100, 50});
  const auto bits = deviceIndependentBits(b);
  ASSERT_EQ(bits.size(), 40u + 2 * 12);
  // The bottom row comes first: pixel (0, 1) white, and (2, 1) as blue, green, red.
  EXPECT_EQ(bits[40], 0xFF);
  EXPECT_EQ(bits[40 + 6], 50);
  EXPECT_EQ(bits[40 + 8], 200);
  const auto back = readDeviceIndependentBits(bits);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, b);
  // Rows that do not fit the bytes, or another depth, are refused.
  EXPECT_FALSE(readDeviceIndependentBits(std::span(bits).first(bits.size() - 1)));
  auto deeper = bits;
  deeper[14] = 32;
  EXPECT_FALSE(readDeviceIndependentBits(deeper));
  EXPECT_FALSE(readDeviceIndependentBits(std::span(bits).first(39)));
  // A part reaching past the bitmap is cut to it.
  const Bitmap part = bitmapPart(b, {2, 1, 10, 10});
  EXPECT_EQ(part.width, 1);
  EXPECT_EQ(part.height, 1);
  EXPECT_EQ(part.at(0, 0), (Colour{200, 100, 50}));
  EXPECT_EQ(bmpFile(b).size(), 14u + bits.size());
  EXPECT_EQ(bmpDataUri(makeBitmap(1, 1)).rfind("data:image/bmp;base64,Qk0", 0), 0u);
}

TEST(BitmapTest, StretchedBlockTransferOnAPngAndThroughAMetafile) {
  Bitmap b = makeBitmap(2, 1);
  b.set(0, 0, {255, 0, 0});
  b.set(1, 0, {0, 0, 255});
  MetafileRecorder recorder;
  recorder.stretchBlit({10, 10, 30, 20}, b, {0, 0, 2, 1});
  const auto bits = recorder.close();

  test::TempDir dir;
  const std::string path = dir.file("blit.png");
  auto png = CairoSurface::png(path, 40, 30);
  playWindowsMetafile(*png, bits);
  ASSERT_TRUE(png->finish());
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  auto pixel = [&](int x, int y) {
    const unsigned char* p = data + y * stride + 4 * x;  // blue, green, red
    return Colour{p[2], p[1], p[0]};
  };
  EXPECT_EQ(pixel(15, 15), (Colour{255, 0, 0}));
  EXPECT_EQ(pixel(25, 15), (Colour{0, 0, 255}));
  EXPECT_EQ(pixel(5, 5), kWhite);
  EXPECT_EQ(pixel(35, 25), kWhite);
  cairo_surface_destroy(image);

  RecordingSurface recording;
  playWindowsMetafile(recording, bits);
  ASSERT_EQ(recording.primitives().size(), 1u);
  EXPECT_EQ(recording.primitives()[0].box, (Rect{10, 10, 30, 20}));
}

}  // namespace
}  // namespace durno::platform
