#pragma once

// Reads "auto.txt" of the working folder once at start-up; from then on every
// window shown by a listed program is handed to scaleWindow.
void loadAutoScaleList();
