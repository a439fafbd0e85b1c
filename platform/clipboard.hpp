// The clipboard: one item in memory, either a metafile picture (mapping mode, extents and the
// metafile's bits) or a bitmap. A window opens it, empties it, puts an item and closes it; an
// item put is the clipboard's from then on. A fake (or a test) can make opening fail.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/draw_surface.hpp"

namespace durno::platform {

class OffscreenWindow;

// A metafile picture: how the metafile is meant to be mapped (mapping mode and the extents of
// the picture) and the Windows metafile bits (header and records).
struct MetafilePicture {
  MapMode mapMode = MapMode::Anisotropic;
  std::int32_t xExt = 0;
  std::int32_t yExt = 0;
  std::vector<std::uint8_t> bits;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // False when the clipboard cannot be opened (nothing can be put then).
  virtual bool open(const OffscreenWindow* owner) = 0;
  virtual void empty() = 0;
  // Puts an item while the clipboard is open; false (the item not taken) when it is not.
  virtual bool putMetafilePicture(MetafilePicture picture) = 0;
  virtual bool putBitmap(Bitmap bitmap) = 0;
  virtual void close() = 0;
};

class MemoryClipboard : public Clipboard {
 public:
  using Item = std::variant<std::monostate, MetafilePicture, Bitmap>;

  bool refuseOpen = false;  // set: open() fails
  Item item;
  const OffscreenWindow* owner = nullptr;  // the window that opened it last
  int opens = 0;                           // successful opens

  bool open(const OffscreenWindow* window) override;
  void empty() override;
  bool putMetafilePicture(MetafilePicture picture) override;
  bool putBitmap(Bitmap bitmap) override;
  void close() override;
  bool isOpen() const { return open_; }

  const MetafilePicture* picture() const { return std::get_if<MetafilePicture>(&item); }
  const Bitmap* bitmap() const { return std::get_if<Bitmap>(&item); }

 private:
  bool open_ = false;
};

// The clipboard in use: the process's memory clipboard unless a test installs another.
Clipboard& clipboard();
MemoryClipboard& memoryClipboard();
void setClipboard(Clipboard* board);  // null: the memory clipboard again

}  // namespace durno::platform
