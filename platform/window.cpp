// The off-screen window.
#include "platform/window.hpp"

namespace durno::platform {

OffscreenWindow::OffscreenWindow() : own_(std::make_unique<RecordingSurface>()) {}

OffscreenWindow::OffscreenWindow(const Rect& client)
    : client_(client), own_(std::make_unique<RecordingSurface>()) {}

OffscreenWindow::~OffscreenWindow() = default;

DrawSurface& OffscreenWindow::surface() { return installed_ ? *installed_ : *own_; }

OffscreenWindow& hostWindow() {
  static OffscreenWindow window;
  return window;
}

}  // namespace durno::platform
