#include "platform/clipboard.hpp"

#include <utility>

namespace durno::platform {

namespace {

Clipboard*& installed() {
  static Clipboard* board = nullptr;
  return board;
}

}  // namespace

bool MemoryClipboard::open(const OffscreenWindow* window) {
  if (refuseOpen || open_) return false;
  open_ = true;
  owner = window;
  ++opens;
  return true;
}

void MemoryClipboard::empty() {
  if (open_) item = std::monostate{};
}

bool MemoryClipboard::putMetafilePicture(MetafilePicture picture) {
  if (!open_) return false;
  item = std::move(picture);
  return true;
}

bool MemoryClipboard::putBitmap(Bitmap bitmap) {
  if (!open_) return false;
  item = std::move(bitmap);
  return true;
}

void MemoryClipboard::close() { open_ = false; }

MemoryClipboard& memoryClipboard() {
  static MemoryClipboard board;
  return board;
}

Clipboard& clipboard() {
  Clipboard* b = installed();
  return b ? *b : memoryClipboard();
}

void setClipboard(Clipboard* board) { installed() = board; }

}  // namespace durno::platform
