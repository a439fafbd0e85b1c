#include "platform/message_box.hpp"

#include <iostream>

namespace durno::platform {

namespace {

MessageBoxes*& installed() {
  static MessageBoxes* boxes = nullptr;
  return boxes;
}

const char* iconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop:
      return "stop";
    case MessageIcon::Exclamation:
      return "exclamation";
    case MessageIcon::Information:
      return "information";
    case MessageIcon::Question:
      return "question";
    case MessageIcon::None:
      break;
  }
  return "none";
}

}  // namespace

StandardMessageBoxes::StandardMessageBoxes() : stream(&std::cerr) {}

void StandardMessageBoxes::show(std::string_view text, std::string_view caption, MessageIcon icon) {
  if (stream) *stream << "[" << caption << "] (" << iconName(icon) << ") " << text << '\n';
  shown.push_back({std::string(text), std::string(caption), icon, nullptr});
}

void StandardMessageBoxes::showOwned(const OffscreenWindow* owner, std::string_view text, std::string_view caption,
                                     MessageIcon icon) {
  show(text, caption, icon);
  shown.back().owner = owner;
}

StandardMessageBoxes& standardMessageBoxes() {
  static StandardMessageBoxes boxes;
  return boxes;
}

MessageBoxes& messageBoxes() {
  MessageBoxes* b = installed();
  return b ? *b : standardMessageBoxes();
}

void setMessageBoxes(MessageBoxes* boxes) { installed() = boxes; }

}  // namespace durno::platform
