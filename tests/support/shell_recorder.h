#pragma once

// What the program asks the shell to open is recorded instead of opened: no browser or folder
// window may appear during the tests, and no other process can see the request under Wine.
// Every ShellExecuteW call that the executable makes appends one UTF-8 line to the file named
// by PIXELFOLD_SHELL_LOG (default "shell-calls.txt" in the temp folder), its fields separated
// by tabs (a null text gives an empty field):
//   <window in hex> <verb> <file> <parameters> <directory> <show command>
// Only the verb "runas" is passed on to the shell (a restart as administrator must really
// start the program); every other call is answered with success. The program ignores the
// answer, so nothing it decides changes.
void recordShellCallsOfProgram();
