// The off-screen window: what stands where the host's window would be. It has a client
// rectangle, an enabled flag and the surface its device context draws on (its own recording
// surface unless a host or a test installs another). Nothing is shown anywhere.
#pragma once

#include <memory>

#include "platform/draw_surface.hpp"
#include "platform/recording_surface.hpp"

namespace durno::platform {

class OffscreenWindow {
 public:
  OffscreenWindow();
  explicit OffscreenWindow(const Rect& client);
  virtual ~OffscreenWindow();

  // The client rectangle in device units; its left and top are 0 for a real window.
  Rect clientRect() const { return client_; }
  void setClientRect(const Rect& client) { client_ = client; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  // The surface of the window's device context.
  DrawSurface& surface();
  // The window's own recording surface (what is drawn when no other is installed).
  RecordingSurface& recording() { return *own_; }
  // Installs a surface the caller keeps alive; null goes back to the own recording surface.
  void installSurface(DrawSurface* surface) { installed_ = surface; }

 private:
  Rect client_{0, 0, 640, 480};
  bool enabled_ = true;
  std::unique_ptr<RecordingSurface> own_;
  DrawSurface* installed_ = nullptr;
};

// The host's window: a process-wide off-screen window.
OffscreenWindow& hostWindow();

}  // namespace durno::platform
