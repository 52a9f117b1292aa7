#include "ui/menu_commands_win.h"

#include "app/app_state_win.h"
#include "app/elevation_win.h"
#include "app/exit_sequence_win.h"
#include "triggers/delayed_scaling_win.h"
#include "engine/scaling_win.h"
#include "triggers/event_hooks_win.h"
#include "ui/about_window_win.h"
#include "ui/how_to_use_dialog_win.h"
#include "ui/program_folder.h"
#include "ui/shell_open_win.h"
#include "ui/text_catalogue.h"
#include "ui/tray_icon_win.h"
#include "ui/tray_menu.h"

namespace {

// The folder that holds the running executable, whatever the current one is.
std::wstring programFolder() { return folderOfPath(modulePath); }

// Reaching the tray icon already took the magnification off (the taskbar came
// to the front); ending scaling mode keeps the game from being scaled again
// when it returns to the front, and should the game still be scaled, it is
// given back too. The menu itself never starts a scaling.
void scaleCommand() {
  if (scalingModeOn()) {
    stopScaling();
  } else {
    showHowToUseDialog();
  }
}

}  // namespace

void onMenuCommand(WORD commandId) {
  switch (static_cast<MenuCommand>(commandId)) {
    case MenuCommand::Scale:
      scaleCommand();
      break;
    case MenuCommand::ScaleDelayed:
      toggleDelayedScaling();
      break;
    case MenuCommand::OpenFolder:
      shellOpen(programFolder(), SW_SHOWDEFAULT);
      break;
    case MenuCommand::HowToUse:
      showHowToUseDialog();
      break;
    case MenuCommand::Article:
      openAddress(textCatalogue.articleUrl);
      break;
    case MenuCommand::Petition:
      openAddress(textCatalogue.petitionUrl);
      break;
    case MenuCommand::Exit:
      exitSequence();
      break;
    case MenuCommand::RestartAsAdministrator:
      restartAsAdministrator();
      break;
    case MenuCommand::About:
      showAboutWindow();
      break;
  }
}
