/*
 * Asks the Linux side for one number at a time through two files in a shared folder. A reading
 * goes out as a request file, then the reply file is awaited, read and deleted. The calls block
 * and share the same two file names, so only one question may be open at a time.
 */
#include "linux_probe.h"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "driver_wait.h"

using namespace std::chrono_literals;

namespace {

// Written whole under another name first, so the script never reads half a request.
bool writeRequest(const LinuxProbe& probe, const std::string& line) {
  const std::filesystem::path draft = std::filesystem::path(probe.folder) / "request.draft";
  {
    // Binary mode keeps the line end a single "\n". The inner block closes the file before it is
    // moved.
    std::ofstream out(draft, std::ios::binary);
    out << line << "\n";
    if (!out) return false;
  }
  const std::wstring request = (std::filesystem::path(probe.folder) / "request").wstring();
  return MoveFileExW(draft.wstring().c_str(), request.c_str(), MOVEFILE_REPLACE_EXISTING);
}

std::optional<long long> takeReply(const LinuxProbe& probe) {
  const std::filesystem::path reply = std::filesystem::path(probe.folder) / "reply";
  if (!waitFor([&] { return std::filesystem::exists(reply); }, 10s)) return std::nullopt;
  long long value = 0;
  bool read = false;
  {
    std::ifstream in(reply);
    // A reply of "none" does not parse as a number, so the caller gets no value instead of 0.
    read = static_cast<bool>(in >> value);
  }
  // Removed even when unreadable, or the next question would take this old reply for its own.
  std::filesystem::remove(reply);
  if (!read) return std::nullopt;
  return value;
}

std::optional<long long> ask(const LinuxProbe& probe, const std::string& reading,
                             const std::string& exeName) {
  if (!writeRequest(probe, reading + " " + exeName)) return std::nullopt;
  return takeReply(probe);
}

}  // namespace

std::optional<long long> residentKilobytes(const LinuxProbe& probe, const std::string& exeName) {
  return ask(probe, "rss", exeName);
}

std::optional<long long> cpuMilliseconds(const LinuxProbe& probe, const std::string& exeName) {
  return ask(probe, "cpu", exeName);
}
