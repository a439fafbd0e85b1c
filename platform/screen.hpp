// The text screen's window and the system services around it.
//
// The screen is an off-screen window (platform/window.hpp) with a client size in pixels,
// 960 by 600 unless a host or a test gives another, so that a character cell is 12 by 24. A
// host or a test installs it; until then there is no screen and nothing is painted. What the
// window would do on a real desktop is recorded for tests instead: the rectangles invalidated
// and repainted, and a request to end the program, which a host may read.
//
// The system colours are a fixed table; the beep is a trace line; the screen's page-break hook
// (called at a page eject of the console) does nothing.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/draw_surface.hpp"
#include "platform/window.hpp"

namespace durno::platform {

class ScreenWindow : public OffscreenWindow {
 public:
  static constexpr Rect kDefaultClient{0, 0, 960, 600};

  ScreenWindow();
  explicit ScreenWindow(const Rect& client);

  // Marks a rectangle of the client area for repainting (recorded).
  void invalidate(const Rect& area);
  // Repaints the invalid area at once: the surface is clipped to it while `paint` runs, and
  // the area is recorded as repainted. Nothing happens when nothing is invalid.
  void repaintInvalid(const std::function<void()>& paint);

  const std::vector<Rect>& invalidated() const { return invalidated_; }
  const std::vector<Rect>& repainted() const { return repainted_; }

  // The program was asked to end: recorded for the host, which decides what to do.
  void requestExit() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

  void clearRecord();

 private:
  std::optional<Rect> pending_;
  std::vector<Rect> invalidated_;
  std::vector<Rect> repainted_;
  bool exitRequested_ = false;
};

// The installed screen window; null when none is installed. The caller keeps it alive.
void installScreenWindow(ScreenWindow* window);
ScreenWindow* screenWindow();

enum class SystemColour { ActiveCaption, ActiveCaptionText, InactiveCaption, InactiveCaptionText, Highlight, HighlightText };

// The fixed system colours: active caption (0, 0, 125) with text (255, 255, 255), inactive
// caption (128, 128, 128) with text (192, 192, 192), highlight (0, 0, 128) with text
// (255, 255, 255).
Colour systemColour(SystemColour which);

// The system's default beep: a trace line.
void defaultBeep();

// The screen's page-break hook: does nothing.
void ScreenPageBreak();
// Test seam: while set, the hook calls the fixture. Null removes it.
void setScreenPageBreakFixture(std::function<void()> fixture);

}  // namespace durno::platform
