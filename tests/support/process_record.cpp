/*
 * Writes one line when a process starts and another at its orderly end, to separately named files,
 * so an id found only in the first belongs to a process with no recorded end.
 */
#include "process_record.h"

#include <windows.h>

#include <string>

#include "record_file.h"
#include "utf8_text.h"

void recordStart() {
  const std::wstring path = recordPathIfSet(L"PIXELFOLD_START_RECORD");
  if (path.empty()) return;
  wchar_t folder[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, folder);
  appendToRecord(path, std::to_string(GetCurrentProcessId()) + "\t" + utf8Of(folder) + "\t" +
                           utf8Of(GetCommandLineW()) + "\n");
}

void recordOrderlyEnd() {
  const std::wstring path = recordPathIfSet(L"PIXELFOLD_END_RECORD");
  if (!path.empty()) appendToRecord(path, std::to_string(GetCurrentProcessId()) + "\n");
}
