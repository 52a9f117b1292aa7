/*
 * Formats a failure as one line and sends it to the debug output.
 */
#include "platform/failure_report_win.h"

#include <windows.h>

#include "common/text_conversion.h"

// GetLastError is read before building the line could change it.
void reportFailure(const std::string& what) { reportFailure(what, GetLastError()); }

void reportFailure(const std::string& what, unsigned long error) {
  const std::string line = "Pixelfold: " + what + " failed (error " + std::to_string(error) + ")\n";
  OutputDebugStringW(utf8ToWide(line).c_str());
}
