#pragma once

#include <optional>
#include <string>

// Readings of the Linux process that runs a Windows program in this Wine desktop. Only the
// Linux side can take them, so scripts/bench.sh watches a folder: this program writes a file
// "request" there with one line "<reading> <exe file name>" and waits for a file "reply" with
// one whole number (or "none" when no such process runs).
struct LinuxProbe {
  std::wstring folder;
};

// VmRSS of /proc/<pid>/status, in kB.
std::optional<long long> residentKilobytes(const LinuxProbe& probe, const std::string& exeName);

// utime + stime of /proc/<pid>/stat, in ms (whole clock ticks).
std::optional<long long> cpuMilliseconds(const LinuxProbe& probe, const std::string& exeName);
