#pragma once

// Wine keeps menus per process: another process gets no items from the program's menu, not
// even through the open menu's window. When PIXELFOLD_MENU_LOG names a file, a thread of the
// stand-in watches the program for its open popup menu (a visible "#32768" window) and writes
// what that menu shows to the file, as UTF-8, replacing it whenever that changes; the file is
// removed when the menu closes:
//   window <left> <top> <right> <bottom>
//   <depth>\t<kind>\t<id>\t<state>\t<left> <top> <right> <bottom>\t<text>
// one line per entry from the top, the entries of a submenu (depth 1) right after it. <kind>
// is item, separator or submenu; <state> the MFS_ flags in hex; the rectangle is the entry's
// place on the screen, all zero while its menu is not open. It only reads.
void startMenuRecorder();
