/*
 * Turns the text record of the program's shell calls into structures that cases can compare. Each
 * line is split at its tabs, and its first field and the number of fields decide which kind of
 * call it becomes. The calls of each kind keep the order of their lines, and shellWasAskedFor
 * relies on that order when it compares.
 */
#include "driver_shell_calls.h"

#include <windows.h>

#include <sstream>

#include "record_lines.h"
#include "utf8_text.h"

namespace {

// Takes hexadecimal text without needing a prefix: "1F" gives 31. Text that does not begin with a
// number makes stoul throw.
unsigned hexNumber(const std::string& text) {
  return static_cast<unsigned>(std::stoul(text, nullptr, 16));
}

// Empty fields count, since a call may have empty texts: "a", tab, tab, "b" gives three fields,
// and "a", tab gives two.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  // getline gives no field for an empty last one.
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// Returns false for an unknown name or a wrong number of fields, before any number is converted.
// The counts include the name: 7 is the name and six arguments.
bool readLine(const std::string& line, ShellRecord& record) {
  const std::vector<std::string> fields = fieldsOf(line);
  if (fields.size() == 7 && fields[0] == "ShellExecuteW") {
    record.opened.push_back({std::stoull(fields[1], nullptr, 16), wideOfUtf8(fields[2]),
                             wideOfUtf8(fields[3]), wideOfUtf8(fields[4]), wideOfUtf8(fields[5]),
                             static_cast<int>(hexNumber(fields[6]))});
    return true;
  }
  if (fields.size() == 8 && fields[0] == "Shell_NotifyIconW") {
    // The values fill the structure by position, so their order must stay that of the members of
    // NotifyIconCall. The window is read with stoull because a handle may need 64 bits.
    record.notifyIcon.push_back(
        {hexNumber(fields[1]), hexNumber(fields[2]), std::stoull(fields[3], nullptr, 16),
         hexNumber(fields[4]), hexNumber(fields[5]), hexNumber(fields[6]), wideOfUtf8(fields[7])});
    return true;
  }
  return false;
}

}  // namespace

// googletest finds these overloads by argument type, and PrintToString uses them for the calls in
// a failure message.
void PrintTo(const ShellCall& call, std::ostream* out) {
  *out << "ShellExecuteW(" << call.window << ", \"" << utf8Of(call.verb) << "\", \""
       << utf8Of(call.file) << "\", \"" << utf8Of(call.parameters) << "\", \""
       << utf8Of(call.directory) << "\", " << call.showCommand << ")";
}

void PrintTo(const NotifyIconCall& call, std::ostream* out) {
  *out << "Shell_NotifyIconW(" << call.message << ", {size " << call.size << ", window "
       << call.window << ", id " << call.id << ", flags " << call.flags << ", message "
       << call.callbackMessage << ", tip \"" << utf8Of(call.tip) << "\"})";
}

ShellRecord readShellRecord(const std::wstring& path) {
  ShellRecord record;
  for (const std::string& line : completeLines(path)) {
    // Does not stop the reading: the lines after an unreadable one are still taken.
    if (!readLine(line, record)) ADD_FAILURE() << "unreadable shell record line: " << line;
  }
  return record;
}

ShellCall shellOpens(const std::wstring& file, int showCommand) {
  return {0, L"open", file, {}, {}, showCommand};
}

testing::AssertionResult shellWasAskedFor(const std::wstring& path,
                                          const std::vector<ShellCall>& expected) {
  const std::vector<ShellCall> opened = readShellRecord(path).opened;
  // A missing, additional or reordered call makes the vectors differ. Notification icon calls are
  // not looked at.
  if (opened == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "the shell was asked for " << testing::PrintToString(opened);
}
