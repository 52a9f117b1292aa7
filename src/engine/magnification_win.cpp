/*
 * Switches full-screen magnification on, changes it and takes it off through calls looked up at
 * run time. bindMagnification must have returned true before setMagnification is used, because the
 * entry points are called without a null check. The first factor above 1 initializes the service,
 * later ones only set a new transform, and magnificationOff ends it. The shared binding carries
 * the active flag that keeps initialize and uninitialize paired.
 */
#include "engine/magnification_win.h"

#include <windows.h>

#include <string>

#include "engine/magnification.h"
#include "platform/desktop_composition_win.h"
#include "platform/failure_report_win.h"
#include "platform/library_loader_win.h"

namespace {

using InitializeCall = BOOL(WINAPI*)();
using TransformCall = BOOL(WINAPI*)(float factor, int x, int y);
using FallbackTransformCall = BOOL(WINAPI*)(double factor, int x, int y);

struct MagnificationBinding {
  // Both libraries stay loaded, as the entry points below are addresses inside them.
  HMODULE magnificationLibrary = nullptr;
  HMODULE fallbackLibrary = nullptr;
  InitializeCall initialize = nullptr;
  InitializeCall uninitialize = nullptr;
  TransformCall setFullscreenTransform = nullptr;
  FallbackTransformCall fallbackTransform = nullptr;
  bool fallback = false;
  bool active = false;
  HWND magnifierWindow = nullptr;
};

MagnificationBinding binding;

// The window manager's own full-screen call of Windows 7 is undocumented; its
// name is put together here rather than stored whole.
std::string fallbackEntryName() {
  const std::string verb = "Set";
  const std::string subject = "Magni" + std::string("fication");
  const std::string scope = std::string("Desk") + "top";
  return verb + subject + scope + subject;
}

// The service's answer is not acted on; a refusal is told to whoever listens.
void check(BOOL succeeded, const char* call) {
  if (!succeeded) reportFailure(call);
}

// Created with zero size and without WS_VISIBLE, so the window itself does not appear on the
// screen.
void createMagnifierWindow() {
  const DWORD exStyle =
      WS_EX_TOPMOST | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_LAYERED | WS_EX_NOACTIVATE;
  const DWORD showMagnifiedCursor = 0x0001;
  const DWORD style = WS_POPUP | WS_CLIPSIBLINGS | showMagnifiedCursor;
  binding.magnifierWindow =
      CreateWindowExW(exStyle, L"Magnifier", L"", style, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

bool bindMagnification() {
  binding.magnificationLibrary = loadLibraryByName("Magnification");
  if (!binding.magnificationLibrary) return false;
  binding.setFullscreenTransform =
      entryPoint<TransformCall>(binding.magnificationLibrary, "MagSetFullscreenTransform");
  // The fallback flag is set only once its call is found, so it also tells setMagnification which
  // of the two pointers is usable.
  if (!binding.setFullscreenTransform) {
    binding.fallbackLibrary = loadLibraryByName("user32");
    if (!binding.fallbackLibrary) return false;
    binding.fallbackTransform =
        entryPoint<FallbackTransformCall>(binding.fallbackLibrary, fallbackEntryName());
    if (!binding.fallbackTransform) return false;
    binding.fallback = true;
  }
  binding.initialize = entryPoint<InitializeCall>(binding.magnificationLibrary, "MagInitialize");
  binding.uninitialize =
      entryPoint<InitializeCall>(binding.magnificationLibrary, "MagUninitialize");
  // Both transforms depend on this pair, so one missing fails the binding.
  return binding.initialize && binding.uninitialize;
}

bool usesFallbackTransform() { return binding.fallback; }

void setMagnification(double factor, int x, int y) {
  if (factor <= 1.0) {
    magnificationOff();
    return;
  }
  if (!binding.active) {
    check(binding.initialize(), "MagInitialize");
    binding.active = true;
  }
  if (!binding.fallback) {
    check(binding.setFullscreenTransform(static_cast<float>(factor), x, y),
          "MagSetFullscreenTransform");
    return;
  }
  // Factor 2 with the source area at (100, 50) gives (-200, -100); the call above takes 100 and 50
  // unchanged.
  const Point offset = fallbackTransformOffset(factor, x, y);
  check(binding.fallbackTransform(factor, offset.x, offset.y), "the fallback transform");
  // Made once and reused for later factors; a null handle fails IsWindow too. It must follow
  // initialization, which registers the Magnifier class.
  if (!IsWindow(binding.magnifierWindow)) createMagnifierWindow();
}

void magnificationOff() {
  if (!binding.active) return;
  check(binding.uninitialize(), "MagUninitialize");
  if (binding.fallback) {
    DestroyWindow(binding.magnifierWindow);
    // Cleared so that the next magnification makes a new window instead of testing a handle
    // Windows may have reused.
    binding.magnifierWindow = nullptr;
  }
  binding.active = false;
}

bool compositionAvailable() { return compositionAllowsScaling(binding.fallback, compositionOn); }
