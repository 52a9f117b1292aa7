#pragma once

#include <windows.h>

// The life of one scaling: start, lay out again, suspend, end.
void scaleWindow(HWND window);
void scaleForegroundWindow();
void applyScaling(HWND window);
void unscale();
void stopScaling();
bool isScaled();
HWND scalingTarget();

// Reactions to the events of the followed window.
void onForegroundChanged(HWND window);
void onTargetLocationChanged();
void onTargetDestroyed();
