#pragma once

// The system's full-screen magnification, bound at run time so that the
// program starts everywhere and can tell the systems that lack it.
bool bindMagnification();
bool usesFallbackTransform();

// Offset: top-left corner of the source area in unmagnified pixels of the
// primary monitor. A factor of 1 or less switches the transform off.
void setMagnification(double factor, int x, int y);
void magnificationOff();

// Before each scaling: the fallback transform works only with desktop
// composition on. Never shows anything or switches anything on.
bool compositionAvailable();
