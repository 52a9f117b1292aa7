/*
 * Registers a recording program as the handler of web addresses and folders, then reads back what
 * it noted. The recorder object must be alive while the shell opens something, since its
 * destructor restores the earlier commands. desktopShellOpened compares the record with the
 * expected targets and the process behind each opening with the owner of the taskbar.
 */
#include "driver_desktop_shell.h"

#include "driver_process.h"
#include "driver_windows.h"
#include "record_lines.h"
#include "utf8_text.h"

namespace {

// Web addresses of both schemes, and folders.
const wchar_t* const handledKeys[] = {L"http\\shell\\open\\command", L"https\\shell\\open\\command",
                                      L"Folder\\shell\\open\\command"};

std::optional<std::wstring> commandOf(const std::wstring& key) {
  wchar_t value[1024] = {};
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(value);
}

void setCommand(const std::wstring& key, const std::wstring& command) {
  RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, command.c_str(),
                  static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

DesktopShellRecorder::DesktopShellRecorder(const std::wstring& record) {
  // Both paths are quoted because they may contain spaces; the shell puts the target it opens in
  // place of %1.
  const std::wstring command =
      L"\"" + binDirectory() + L"\\shell_open_recorder.exe\" \"" + record + L"\" \"%1\"";
  for (const wchar_t* key : handledKeys) {
    // The earlier command has to be read before it is overwritten, or the destructor would put the
    // recorder itself back.
    handlers.push_back({key, commandOf(key)});
    setCommand(key, command);
  }
}

DesktopShellRecorder::~DesktopShellRecorder() {
  for (const Handler& handler : handlers) {
    if (handler.before) {
      setCommand(handler.key, *handler.before);
    } else {
      RegDeleteTreeW(HKEY_CLASSES_ROOT, handler.key.c_str());
    }
  }
}

std::vector<DesktopShellOpening> readDesktopShellOpenings(const std::wstring& record) {
  std::vector<DesktopShellOpening> openings;
  for (const std::string& line : completeLines(record)) {
    // A line is the starter's process id, a tab and the target: 312, a tab and C:\maps give
    // startedBy 312 and target C:\maps. A line without a tab fails the case, but the remaining
    // ones are still read.
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      ADD_FAILURE() << "unreadable line of the desktop shell's record: " << line;
      continue;
    }
    openings.push_back(
        {static_cast<DWORD>(std::stoul(line.substr(0, tab))), wideOfUtf8(line.substr(tab + 1))});
  }
  return openings;
}

DWORD desktopShellProcess() {
  DWORD processId = 0;
  GetWindowThreadProcessId(findTaskbar(), &processId);
  return processId;
}

testing::AssertionResult desktopShellOpened(const std::wstring& record,
                                            const std::vector<std::wstring>& targets) {
  const std::vector<DesktopShellOpening> openings = readDesktopShellOpenings(record);
  const DWORD shell = desktopShellProcess();
  std::vector<std::wstring> opened;
  for (const DesktopShellOpening& opening : openings) {
    // One opening by another process fails the check at once, before the targets are compared.
    if (opening.startedBy != shell) {
      return testing::AssertionFailure() << utf8Of(opening.target) << " was opened by process "
                                         << opening.startedBy << ", not by the shell " << shell;
    }
    opened.push_back(opening.target);
  }
  if (opened == targets) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "the desktop's shell opened " << opened.size() << ":";
  for (const std::wstring& target : opened) failure << " " << utf8Of(target);
  return failure;
}
