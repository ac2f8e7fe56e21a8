/*
 * Registers six mail report dialogs under their own DialogName and fills the slot through which a
 * report opens a soldier list. A call of that slot runs a coroutine that opens the list dialog
 * first and hands it the players afterwards.
 */
#include "game/MailReportWiring.h"

#include <memory>
#include <vector>

#include "game/DialogRegistry.h"
#include "mapscreens/SlgSoldierListDialog.h"
#include "social/mail/SlgMailBattleScreens.h"
#include "social/mail/SlgMailReportScreens.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {

namespace detail_MailReportWiring {

// The vector is taken by value so that the coroutine's frame keeps it across the wait. Its
// elements are raw pointers, so the messages behind them must live until Assign. When no dialog
// comes back, the players are dropped.
platform::Task<void> OpenOtherSoldierList(std::vector<const pbproto::ISlgSoldierListPlayerInfo*> players) {
  auto dialog = co_await ui::UIHelper::OpenDialog<mapscreens::SlgOtherSoldierListDialog>("SlgOtherSoldierListDialog");
  if (dialog) dialog->Assign(std::move(players));
}

}  // namespace detail_MailReportWiring

void InstallMailReports() {
  using namespace detail_MailReportWiring;
  DialogRegistry::Add(ui::MakeDialogType<social::SlgMailBattleReportDialog>(social::SlgMailBattleReportDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::SlgMailAttributeDialog>(social::SlgMailAttributeDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::SlgMailScoutDialog>(social::SlgMailScoutDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::SlgMailCollectListDialog>(social::SlgMailCollectListDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::SlgMailAttackListDialog>(social::SlgMailAttackListDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<social::SlgMailFirstOccupyDialog>(social::SlgMailFirstOccupyDialog::DialogName));
  social::RegisterMailReportParts();
  // Forget lets the caller go on without waiting for the dialog.
  social::MailReportScreens::openOtherSoldierList = [](std::vector<const pbproto::ISlgSoldierListPlayerInfo*> players) {
    OpenOtherSoldierList(std::move(players)).Forget();
  };
}

}  // namespace game
