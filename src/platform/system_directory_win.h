#pragma once

#include <string>

// The full path of a file in the system directory ("C:\Windows\System32\net.exe"
// for "net.exe"); empty when the directory cannot be read. Naming system files
// so keeps a file of the same name planted in the program's or the working
// folder from being taken instead.
std::wstring systemFilePath(const std::wstring& fileName);
