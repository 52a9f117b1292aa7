#pragma once

// Wine 8 refuses SetWinEventHook for a thread of another process, and with a
// process filter plus WINEVENT_SKIPOWNPROCESS it drops exactly that process's
// events; Windows delivers both. The stand-in is loaded into the program under
// test, so it widens the program's own hooks to all processes and threads
// there. The program filters every event by window itself, so it then sees
// what Windows would show it. What it asked for is recorded (request_log.h),
// so a test can check the request Windows would get.
void widenEventHooksOfProgram();
