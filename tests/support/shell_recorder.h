#pragma once

// The program's calls of the shell, recorded where no other process can see them under Wine.
// Every ShellExecuteW and Shell_NotifyIconW call that the executable makes appends one UTF-8
// line to the file named by PIXELFOLD_SHELL_LOG (default "shell-calls.txt" in the temp
// folder), the function's name and then its arguments, separated by tabs (a null text gives an
// empty field, numbers and handles are hex):
//   ShellExecuteW <window> <verb> <file> <parameters> <directory> <show command>
//   Shell_NotifyIconW <message> <cbSize> <hWnd> <uID> <uFlags> <uCallbackMessage> <szTip>
// What the program asks the shell to open is recorded instead of opened: no browser or folder
// window may appear during the tests. Only the verb "runas" is passed on (a restart as
// administrator must really start the program); every other ShellExecuteW call is answered
// with success, which the program ignores. Shell_NotifyIconW is always passed on.
void recordShellCallsOfProgram();
