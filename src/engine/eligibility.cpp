/*
 * Compares the trimmed class name with a fixed list built on the first call; a name that trims to
 * nothing matches no entry.
 */
#include "engine/eligibility.h"

#include <array>

#include "options/text_ops.h"

bool isExcludedWindowClass(const std::wstring& className) {
  static const std::array<std::wstring, 4> excluded = {L"Shell_TrayWnd", L"WorkerW", L"Progman",
                                                       L"Windows.UI.Core.CoreWindow"};
  const std::wstring trimmed = trimWideText(className);
  for (const auto& name : excluded) {
    if (trimmed == name) return true;
  }
  return false;
}
