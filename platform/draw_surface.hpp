// The drawing surface: what the engine draws on where a device context of the platform would
// stand (a window, a printer page, a metafile being recorded).
//
// A surface keeps the rules of a device context:
// - the mapping mode with window and viewport origins and extents. Text mode: one logical
//   unit per device unit, y down, device = logical - window origin + viewport origin.
//   Anisotropic: device = (logical - window origin) x viewport extent / window extent +
//   viewport origin, per axis. Isotropic: the same, with the viewport extent shrunk on one
//   axis so that both axes take the smaller absolute scale (signs kept). The extents are
//   kept in any mode and count in the last two. Device coordinates are whole numbers
//   (rounded, and kept within +-2^30);
// - the current point, moved by moveTo, lineTo and arcs;
// - the selected pen, brush and font. Pens, brushes and fonts are objects of one process-wide
//   table (a pen made for one surface may be selected into another), made, selected and
//   deleted through the surface so that a surface sees and may record it;
// - the background mode and colour and the text colour;
// - a clip rectangle, and a save and restore of the whole state.
//
// Arcs and ellipses are given by a bounding box and, for an arc, a start and an end radial
// point; an arc runs counter-clockwise as seen on the device. A text is given by the top-left
// corner of its cell and turned about that point counter-clockwise on the device by the font's
// escapement (tenths of a degree). Texts are in code page 1252. A font's height maps by the y
// scale of the mapping; its glyphs keep their own proportions (the font's width field does not
// stretch them). A pen's width is in logical units and maps by the x scale; 0 or 1 is one
// device unit, and a dotted pen wider than 1 draws solid.
//
// The base class does the state and the mapping; an implementation gets every primitive in
// device coordinates through the protected device hooks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace durno::platform {

struct Bitmap;

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle as the platform gives one: right and bottom lie just outside it.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  // Held within the 32-bit range whatever the corners.
  std::int32_t width() const { return span(left, right); }
  std::int32_t height() const { return span(top, bottom); }
  static std::int32_t span(std::int32_t from, std::int32_t to) {
    std::int64_t d = static_cast<std::int64_t>(to) - from;
    return static_cast<std::int32_t>(d > INT32_MAX ? INT32_MAX : d < INT32_MIN ? INT32_MIN : d);
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

// The values are the platform's own mapping-mode numbers (as a metafile records them).
enum class MapMode : std::int32_t { Text = 1, Isotropic = 7, Anisotropic = 8 };

enum class BackgroundMode : std::int32_t { Transparent = 1, Opaque = 2 };

// The values are the platform's pen-style numbers.
enum class PenStyle : std::int32_t { Solid = 0, Dash = 1, Dotted = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

struct PenSpec {
  PenStyle style = PenStyle::Solid;
  std::int32_t width = 0;  // logical units; 0 or 1: one device unit
  Colour colour = kBlack;
  friend bool operator==(const PenSpec&, const PenSpec&) = default;
};

struct BrushSpec {
  bool hollow = false;
  Colour colour = kWhite;
  friend bool operator==(const BrushSpec&, const BrushSpec&) = default;
};

// A logical font. Height > 0: the cell height (ascent plus descent); < 0: the em height;
// 0: a default height of 16 logical units. Escapement and orientation in tenths of a degree.
struct FontSpec {
  std::string face = "Arial";
  std::int32_t height = 0;
  std::int32_t width = 0;  // kept and recorded; never stretches the glyphs
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A font as a device draws it: the height mapped into device units (sign kept: > 0 cell
// height, < 0 em height), the escapement in tenths of a degree counter-clockwise.
struct DeviceFont {
  std::string face = "Arial";
  double height = 16.0;
  std::int32_t weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::int32_t escapement = 0;
};

// Metrics of the selected font in logical units (what the platform's text metrics give).
struct FontMetrics {
  std::int32_t height = 0;  // cell height: ascent + descent
  std::int32_t ascent = 0;
  std::int32_t descent = 0;
  std::int32_t averageWidth = 0;
};

// Metrics of a device font in device units.
struct DeviceFontMetrics {
  double height = 0.0;  // cell: ascent + descent
  double ascent = 0.0;
  double descent = 0.0;
  double averageWidth = 0.0;
  double emHeight = 0.0;  // the size the glyphs are drawn at
};

// Handle of a pen, brush or font in the process-wide object table; 0 is none. Handles are
// never reused while the process lives, so a deleted handle stays dead.
using DrawObject = std::int32_t;
enum class DrawObjectKind { None, Pen, Brush, Font };

enum class StockObject { WhiteBrush, BlackBrush, HollowBrush, BlackPen, WhitePen, NullPen, DefaultFont };

// --- The object table (also usable without a surface: a drawing's shared pens are deleted
// when the drawing is freed, with no device at hand) ---
DrawObject createPen(const PenSpec& spec);
DrawObject createBrush(const BrushSpec& spec);
DrawObject createFont(const FontSpec& spec);
// Deletes a made object; false for an unknown or dead handle. A stock object is never deleted
// (true, nothing done). A surface that has the object selected keeps drawing with its copy.
bool deleteDrawObject(DrawObject object);
DrawObject stockObject(StockObject which);
bool isStockObject(DrawObject object);
DrawObjectKind drawObjectKind(DrawObject object);  // None for unknown or dead handles
std::optional<PenSpec> penSpec(DrawObject object);
std::optional<BrushSpec> brushSpec(DrawObject object);
std::optional<FontSpec> fontSpec(DrawObject object);

// What the table has done since the process started (tests compare before and after).
struct DrawObjectCounts {
  std::int64_t pensMade = 0;
  std::int64_t brushesMade = 0;
  std::int64_t fontsMade = 0;
  std::int64_t pensDeleted = 0;
  std::int64_t brushesDeleted = 0;
  std::int64_t fontsDeleted = 0;
  std::int64_t live = 0;  // made objects not yet deleted
};
DrawObjectCounts drawObjectCounts();

class DrawSurface {
 public:
  DrawSurface();
  virtual ~DrawSurface();
  DrawSurface(const DrawSurface&) = delete;
  DrawSurface& operator=(const DrawSurface&) = delete;

  // --- Mapping. Each setter returns the value it replaces; an extent with a zero component
  // is refused (the old one stays, the answer is nullopt). ---
  virtual MapMode setMapMode(MapMode mode);
  virtual Point setWindowOrg(std::int32_t x, std::int32_t y);
  virtual std::optional<Size> setWindowExt(std::int32_t cx, std::int32_t cy);
  virtual Point setViewportOrg(std::int32_t x, std::int32_t y);
  virtual std::optional<Size> setViewportExt(std::int32_t cx, std::int32_t cy);
  MapMode mapMode() const { return state_.mapMode; }
  Point windowOrg() const { return state_.windowOrg; }
  Size windowExt() const { return state_.windowExt; }
  Point viewportOrg() const { return state_.viewportOrg; }
  Size viewportExt() const { return state_.viewportExt; }
  // Device units per logical unit along each axis (signed; isotropic already evened).
  double scaleX() const;
  double scaleY() const;
  Point toDevice(double x, double y) const;
  Rect toDevice(const Rect& logical) const;  // corners mapped, then ordered
  // The logical point of a device point (rounded), for callers that place in device units.
  Point toLogical(std::int32_t x, std::int32_t y) const;

  // --- Objects ---
  DrawObject createPen(const PenSpec& spec);
  DrawObject createBrush(const BrushSpec& spec);
  DrawObject createFont(const FontSpec& spec);
  virtual bool deleteObject(DrawObject object);
  // Selects a pen, brush or font; returns the one of that kind it replaces, or 0 when the
  // handle is unknown or dead (nothing changes then).
  virtual DrawObject selectObject(DrawObject object);
  DrawObject selectedPen() const { return state_.pen; }
  DrawObject selectedBrush() const { return state_.brush; }
  DrawObject selectedFont() const { return state_.font; }
  const PenSpec& pen() const { return state_.penSpec; }
  const BrushSpec& brush() const { return state_.brushSpec; }
  const FontSpec& font() const { return state_.fontSpec; }

  // --- Modes and colours ---
  virtual BackgroundMode setBackgroundMode(BackgroundMode mode);
  virtual Colour setTextColour(Colour colour);
  virtual Colour setBackgroundColour(Colour colour);
  BackgroundMode backgroundMode() const { return state_.backgroundMode; }
  Colour textColour() const { return state_.textColour; }
  Colour backgroundColour() const { return state_.backgroundColour; }

  // --- Clipping and state ---
  // Narrows the clip to a logical rectangle (mapped to the device now).
  virtual void intersectClip(const Rect& logical);
  // Drops the clip: the whole device.
  virtual void resetClip();
  std::optional<Rect> clip() const { return state_.clip; }  // device; nullopt: no clip
  // Saves the whole state (mapping, objects, modes, colours, clip, current point); restore
  // takes back the last saved one (false when none is saved).
  virtual void saveState();
  virtual bool restoreState();

  // --- Drawing (logical coordinates) ---
  virtual void moveTo(std::int32_t x, std::int32_t y);
  virtual void lineTo(std::int32_t x, std::int32_t y);
  Point currentPoint() const { return state_.current; }  // logical
  virtual void polyline(std::span<const Point> points);  // leaves the current point alone
  virtual void polygon(std::span<const Point> points);   // outlined by the pen, filled by the brush
  // The arc of the ellipse in the box from the start radial to the end radial, counter-
  // clockwise on the device. The current point is left alone (the caller moves it).
  virtual void arc(const Rect& box, Point start, Point end);
  virtual void ellipse(const Rect& box);    // outlined by the pen, filled by the brush
  virtual void rectangle(const Rect& box);  // outlined by the pen, filled by the brush
  // Fills with a brush and no outline; right and bottom stay outside.
  virtual void fillRect(const Rect& box, DrawObject brush);
  // A text with the top-left corner of its cell at (x, y), turned by the font's escapement.
  virtual void textOut(std::int32_t x, std::int32_t y, std::string_view text);
  // A block transfer (source copy) of a part of a bitmap, stretched onto a logical rectangle.
  virtual void stretchBlit(const Rect& dest, const Bitmap& source, const Rect& part);

  // --- Measuring in the selected font, in logical units; nullopt: this surface cannot
  // measure (a metafile being recorded). ---
  virtual std::optional<std::int32_t> textWidth(std::string_view text);
  virtual std::optional<FontMetrics> fontMetrics();

  // The selected font as the device draws it (height by the y scale).
  DeviceFont deviceFont() const;
  // The selected pen's width in device units (at least 1).
  double devicePenWidth() const;

 protected:
  // Device hooks: every primitive after the mapping, with the pen, brush and font as the
  // device draws them. The clip in force is clip().
  virtual void deviceLine(Point from, Point to) = 0;
  virtual void devicePolyline(std::span<const Point> points);  // default: deviceLine per segment
  virtual void devicePolygon(std::span<const Point> points) = 0;
  virtual void deviceArc(const Rect& box, Point start, Point end) = 0;
  virtual void deviceEllipse(const Rect& box) = 0;
  virtual void deviceRectangle(const Rect& box) = 0;
  virtual void deviceFill(const Rect& box, const BrushSpec& brush) = 0;
  virtual void deviceText(Point topLeft, std::string_view text, const DeviceFont& font) = 0;
  // A part of a bitmap stretched onto a device box; default: the box framed as a rectangle
  // (a device that holds no images).
  virtual void deviceImage(const Rect& box, const Bitmap& source, const Rect& part);
  // Width of a text in device units; nullopt when the device cannot measure.
  virtual std::optional<double> deviceTextWidth(std::string_view text, const DeviceFont& font) = 0;
  virtual std::optional<DeviceFontMetrics> deviceFontMetrics(const DeviceFont& font) = 0;
  // Told of objects made, selected and deleted through this surface (default: nothing).
  virtual void objectMade(DrawObject object, DrawObjectKind kind);
  virtual void objectSelected(DrawObject object, DrawObjectKind kind);
  virtual void objectDeleted(DrawObject object);

  struct State {
    MapMode mapMode = MapMode::Text;
    Point windowOrg;
    Size windowExt{1, 1};
    Point viewportOrg;
    Size viewportExt{1, 1};
    Point current;
    DrawObject pen = 0;
    DrawObject brush = 0;
    DrawObject font = 0;
    PenSpec penSpec;
    BrushSpec brushSpec;
    FontSpec fontSpec;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    Colour textColour = kBlack;
    Colour backgroundColour = kWhite;
    std::optional<Rect> clip;
  };
  const State& state() const { return state_; }

 private:
  State state_;
  std::vector<State> saved_;
};

// Whole device units of a coordinate computed in double: rounded half away from zero,
// within +-2^30; a value that is not finite gives 0.
std::int32_t toDeviceUnits(double value);

// A code page 1252 text as UTF-8 (for outputs that take Unicode).
std::string cp1252ToUtf8(std::string_view text);

}  // namespace durno::platform
