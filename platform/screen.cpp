// The text screen's window, system colours, beep and page-break hook.
#include "platform/screen.hpp"

#include <algorithm>
#include <utility>

#include "platform/engine_link.hpp"

namespace durno::platform {

namespace {

ScreenWindow*& installedScreen() {
  static ScreenWindow* window = nullptr;
  return window;
}

std::function<void()>& pageBreakFixture() {
  static std::function<void()> fixture;
  return fixture;
}

Rect unite(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

ScreenWindow::ScreenWindow() : OffscreenWindow(kDefaultClient) {}

ScreenWindow::ScreenWindow(const Rect& client) : OffscreenWindow(client) {}

void ScreenWindow::invalidate(const Rect& area) {
  if (area.right <= area.left || area.bottom <= area.top) return;
  invalidated_.push_back(area);
  pending_ = pending_ ? unite(*pending_, area) : area;
}

void ScreenWindow::repaintInvalid(const std::function<void()>& paint) {
  if (!pending_) return;
  const Rect area = *pending_;
  pending_.reset();
  DrawSurface& dc = surface();
  dc.saveState();
  dc.intersectClip(area);
  if (paint) paint();
  dc.restoreState();
  repainted_.push_back(area);
}

void ScreenWindow::clearRecord() {
  invalidated_.clear();
  repainted_.clear();
  exitRequested_ = false;
}

void installScreenWindow(ScreenWindow* window) { installedScreen() = window; }

ScreenWindow* screenWindow() { return installedScreen(); }

Colour systemColour(SystemColour which) {
  switch (which) {
    case SystemColour::ActiveCaption: return {0, 0, 125};
    case SystemColour::ActiveCaptionText: return {255, 255, 255};
    case SystemColour::InactiveCaption: return {128, 128, 128};
    case SystemColour::InactiveCaptionText: return {192, 192, 192};
    case SystemColour::Highlight: return {0, 0, 128};
    case SystemColour::HighlightText: return {255, 255, 255};
  }
  return kBlack;
}

void defaultBeep() { traceToEngine("ScreenBeep: the default beep (no sound on this system)"); }

void ScreenPageBreak() {
  if (pageBreakFixture()) pageBreakFixture()();
}

void setScreenPageBreakFixture(std::function<void()> fixture) { pageBreakFixture() = std::move(fixture); }

}  // namespace durno::platform
