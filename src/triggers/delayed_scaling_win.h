#pragma once

// A one-shot timer after which the window then in front is scaled.
void armDelayedScaling(unsigned milliseconds);
void toggleDelayedScaling();
void cancelDelayedScaling();
bool delayedScalingPending();
