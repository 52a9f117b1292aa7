#pragma once

// The "How to use" task dialog; returns when the user closes it. Its link
// opens the program's web page and leaves the dialog open.
void showHowToUseDialog();
