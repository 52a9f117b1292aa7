#include "app/menu_commands_win.h"

#include "app/app_state_win.h"
#include "app/elevation_win.h"
#include "app/reactions_win.h"
#include "engine/following_win.h"
#include "engine/scaling_win.h"
#include "platform/own_process_win.h"
#include "platform/shell_open_win.h"
#include "ui/about_window_win.h"
#include "ui/program_folder.h"
#include "ui/text_catalogue.h"
#include "ui/tray_menu.h"

namespace {

// The requests that come while the user reads must not wait for the dialog.
void showHowToUseLater() { PostMessageW(mainWindow, showHowToUseMessage, 0, 0); }

// Reaching the tray icon already took the magnification off (the taskbar came
// to the front); ending scaling mode keeps the game from being scaled again
// when it returns to the front, and should the game still be scaled, it is
// given back too. The menu itself never starts a scaling.
void scaleCommand() {
  if (scalingModeOn()) {
    stopScaling();
  } else {
    showHowToUseLater();
  }
}

}  // namespace

void carryOutMenuCommand(unsigned commandId) {
  switch (static_cast<MenuCommand>(commandId)) {
    case MenuCommand::Scale:
      scaleCommand();
      break;
    case MenuCommand::ScaleDelayed:
      toggleDelayedScaling();
      break;
    case MenuCommand::OpenFolder:
      // The folder that holds the running executable, whatever the current one is.
      shellOpen(folderOfPath(programPath()), SW_SHOWDEFAULT);
      break;
    case MenuCommand::HowToUse:
      showHowToUseLater();
      break;
    case MenuCommand::Article:
      openAddress(textCatalogue.articleUrl);
      break;
    case MenuCommand::Petition:
      openAddress(textCatalogue.petitionUrl);
      break;
    case MenuCommand::RestartAsAdministrator:
      restartAsAdministrator();
      break;
    case MenuCommand::About:
      showAboutWindow();
      break;
    case MenuCommand::Exit:
      break;
  }
}
