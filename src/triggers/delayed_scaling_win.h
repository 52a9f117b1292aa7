#pragma once

#include <windows.h>

// A one-shot timer after which the window then in front is scaled. It comes
// to the given window as WM_TIMER with this id.
constexpr UINT_PTR delayedScalingTimerId = 201;
constexpr unsigned delayedScalingDelayMs = 5000;

void startDelayedScalingTimer(HWND window, unsigned milliseconds);
// Gives whether a delayed scaling was pending.
bool stopDelayedScalingTimer();
bool delayedScalingPending();
