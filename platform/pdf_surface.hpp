// A surface that writes a PDF file of pages (the output printing goes to). It writes the page
// descriptions itself, with the subsets of the TrueType faces its texts use embedded and a
// map of their codes to Unicode, so that the texts read back as they were drawn. It measures
// texts with the production font metrics, the very fonts it embeds; texts are code page 1252
// and keep that code in the document (the fonts' WinAnsi encoding).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/draw_surface.hpp"

namespace durno::platform {

class PdfSurface : public DrawSurface {
 public:
  // A PDF file of pages width x height device units each, at unitsPerInch device units to
  // the inch (a page of 4960 x 7016 at 600 is A4). Pages start white.
  static std::unique_ptr<PdfSurface> create(const std::string& path, std::int32_t width, std::int32_t height,
                                            std::int32_t unitsPerInch);
  ~PdfSurface() override;

  // Ends the page and starts a new white one (the state of the surface stays).
  void newPage();
  // The document's title (its metadata).
  void setTitle(const std::string& title);
  // Writes out the rest of the file and closes it; further drawing is ignored. True when the
  // file was written whole. The destructor finishes a surface not yet finished.
  bool finish();
  // False when the file cannot be created; drawing on such a surface does nothing.
  bool ok() const;
  std::int32_t width() const;
  std::int32_t height() const;

 protected:
  void deviceLine(Point from, Point to) override;
  void devicePolyline(std::span<const Point> points) override;
  void devicePolygon(std::span<const Point> points) override;
  void deviceArc(const Rect& box, Point start, Point end) override;
  void deviceEllipse(const Rect& box) override;
  void deviceRectangle(const Rect& box) override;
  void deviceFill(const Rect& box, const BrushSpec& brush) override;
  void deviceText(Point topLeft, std::string_view text, const DeviceFont& font) override;
  void deviceImage(const Rect& box, const Bitmap& source, const Rect& part) override;
  std::optional<double> deviceTextWidth(std::string_view text, const DeviceFont& font) override;
  std::optional<DeviceFontMetrics> deviceFontMetrics(const DeviceFont& font) override;

 private:
  struct Impl;
  explicit PdfSurface(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace durno::platform
