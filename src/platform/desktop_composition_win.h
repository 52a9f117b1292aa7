#pragma once

// Whether desktop composition is on. dwmapi.dll is not among the system's
// known libraries, so it is bound from the system directory when first asked
// rather than imported. A failed question counts as composition off.
bool compositionOn();
