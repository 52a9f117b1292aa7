/*
 * Shows modal boxes through one function that drops, without queueing, a request made while
 * another box is open.
 */
#include "platform/message_box_win.h"

#include "common/text_conversion.h"

namespace {
bool messageBoxOpen = false;
}

void showMessageBox(const std::string& text, const std::string& caption, UINT iconFlags,
                    HWND owner) {
  if (messageBoxOpen) return;
  // Set before MessageBoxW, whose own message loop can lead back into this function.
  messageBoxOpen = true;
  MessageBoxW(owner, utf8ToWide(text).c_str(), utf8ToWide(caption).c_str(),
              iconFlags | MB_SETFOREGROUND);
  messageBoxOpen = false;
}

void showErrorBox(const std::string& text, const std::string& caption) {
  showMessageBox(text, caption, MB_ICONERROR, nullptr);
}

void showInfoBox(const std::string& text, const std::string& caption) {
  showMessageBox(text, caption, MB_ICONINFORMATION, nullptr);
}
