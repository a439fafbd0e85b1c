// Message boxes: a text, a caption and an icon shown to the user, who closes the box.
//
// The standard implementation has no window to show them in: it writes each box as one line
// to its stream (stderr by default) and keeps it, so that tests can read it back.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace durno::platform {

enum class MessageIcon { None, Stop, Exclamation, Information, Question };

class OffscreenWindow;

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void show(std::string_view text, std::string_view caption, MessageIcon icon) = 0;
  // A box owned by a window (null: none, as show() gives).
  virtual void showOwned(const OffscreenWindow* owner, std::string_view text, std::string_view caption,
                         MessageIcon icon) {
    (void)owner;
    show(text, caption, icon);
  }
};

class StandardMessageBoxes : public MessageBoxes {
 public:
  struct Shown {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    const OffscreenWindow* owner = nullptr;
  };

  std::ostream* stream;  // null: record only
  std::vector<Shown> shown;

  StandardMessageBoxes();
  void show(std::string_view text, std::string_view caption, MessageIcon icon) override;
  void showOwned(const OffscreenWindow* owner, std::string_view text, std::string_view caption,
                 MessageIcon icon) override;
};

// The message boxes the engine uses now: the standard instance unless a host or a test
// installs another.
MessageBoxes& messageBoxes();
StandardMessageBoxes& standardMessageBoxes();
void setMessageBoxes(MessageBoxes* boxes);  // null restores the standard instance

}  // namespace durno::platform
