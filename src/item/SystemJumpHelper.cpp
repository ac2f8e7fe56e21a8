/*
 * Turns a jump row into opened screens. The id overload makes sure the rows are loaded and passes
 * the row on; the row overload checks the conditions, picks a pre-order list by scene and ends in
 * either a feature entry or a dialog. Feature entries go through OpenDialog, which finds a handler
 * and clicks it without waiting for a screen. Only the dialog path has an instance to return, so a
 * null result does not by itself mean that nothing opened.
 */
#include "item/SystemJumpHelper.h"

#include <vector>

#include "config/SystemJumpTable.h"
#include "config/SystemUnlockTable.h"
#include "core/ISceneHelper.h"
#include "data/TableHelper.h"
#include "item/ItemSourceDialog.h"
#include "item/ItemWrapInfo.h"
#include "item/PropsUseDialog.h"
#include "platform/tasks/Delay.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "unlock/UnlockServices.h"

namespace item {

platform::Task<std::shared_ptr<ui::UIDialog>> SystemJumpHelper::Jump(core::GameAgentBase& agent, std::int32_t sysJumpID) {
  // A jump may come before any screen has loaded the jump rows (a start-up path, a push's tap).
  if (!config::SystemJumpTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::SystemJumpTable>();
  // An unknown id arrives in the other overload as a null row and ends as a null dialog.
  co_return co_await Jump(agent, config::SystemJumpTable::Instance().Get(sysJumpID));
}

platform::Task<std::shared_ptr<ui::UIDialog>> SystemJumpHelper::Jump(core::GameAgentBase& agent,
                                                                     const config::SystemJump* jumpConfig) {
  if (!jumpConfig) co_return nullptr;
  if (!unlock::SystemUnlockHelper::CheckUnlock(&agent, std::span<const config::SystemUnlockID>(jumpConfig->Conditions), true)) {
    co_return nullptr;
  }
  // The scene is read once, before the pre-order runs.
  const bool home = core::ISceneHelper::Current().GetCurSceneType() == core::SceneType::Home;
  // The lists and the target are copied out of the row before the first suspension, so nothing
  // after a co_await reads jumpConfig again.
  const std::vector<config::SystemUnlockID> preOrder = home ? jumpConfig->PreOrder : jumpConfig->PreOrderBattle;
  const config::SystemUnlockID target = jumpConfig->JumpSystemID;
  const std::vector<std::string> jumpDialog = jumpConfig->JumpDialog;
  // A feature target wins over JumpDialog: a row that names both opens just the feature entry.
  if (target != config::SystemUnlockID::None) {
    for (config::SystemUnlockID id : preOrder) {
      OpenDialog(id, {});
      // The wait follows the last entry too, so the target opens a frame after it.
      co_await platform::Yield();
    }
    OpenDialog(target, {});
    co_return nullptr;
  }
  const std::string name = jumpDialog.empty() ? std::string() : jumpDialog[0];
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  // Resolved ahead of the pre-order loop: a name without a configuration returns here before any
  // entry has opened.
  if (config.ComponentName.empty()) co_return nullptr;
  for (config::SystemUnlockID id : preOrder) {
    OpenDialog(id, {});
    co_await platform::Yield();
  }
  std::shared_ptr<ui::UIDialog> dialog = co_await ui::UIDialogManager::Instance().Open(config, {});
  // The second list element is the index: "ItemJumpTargetDialog,3" opens the dialog, then calls
  // JumpIndex("3") once Open has finished. A dialog without the interface ignores the index.
  if (dialog && jumpDialog.size() >= 2) {
    if (auto* indexed = dynamic_cast<IJumpIndexDialog*>(dialog.get())) indexed->JumpIndex(jumpDialog[1]);
  }
  co_return dialog;
}

void SystemJumpHelper::OpenDialog(config::SystemUnlockID id, ui::UIDialog::Args arg) {
  // An id with its own row ends in this branch even when no handler is found; the season lookup
  // serves ids without a row.
  if (const config::SystemUnlock* row = config::SystemUnlockTable::Instance().Get(id)) {
    if (auto handler = unlock::SysFuncHelper::GetFuncImplt(row)) handler->OnClicked(std::move(arg));
    return;
  }
  auto handler = unlock::SysFuncHelper::GetFuncImplt(id, unlock::UnlockServices::Get().ActivitySeasonId());
  // Only activity entries answer for an id without its own row; they open with
  // their own season parameters, which they hold themselves.
  if (handler && dynamic_cast<unlock::IActivitySysFunc*>(handler.get())) handler->OnClicked({});
}

platform::Task<std::shared_ptr<ui::UIDialog>> SystemJumpHelper::OpenItemSourceDialog(core::GameAgentBase&, std::int32_t itemID,
                                                                                     std::int64_t target) {
  auto dialog = co_await ui::UIHelper::OpenDialog<ItemSourceDialog>(ui::UIDialog::Args{}, false, false);
  if (!dialog) co_return nullptr;
  // The dialog receives its item after its opening has completed, so its opening code cannot count
  // on the item being there.
  dialog->SetInfo(ItemWrapInfo(itemID, 0, 0, 0), target);
  co_return dialog;
}

platform::Task<std::shared_ptr<ui::UIDialog>> SystemJumpHelper::OpenPropsUseDialog(std::int32_t resId, std::int64_t target) {
  auto dialog = co_await ui::UIHelper::OpenDialog<PropsUseDialog>(ui::UIDialog::Args{}, false, false);
  if (!dialog) co_return nullptr;
  // As with the item source dialog, the data follows the opening, and a failed opening returns
  // null before it.
  dialog->Assign(resId, target);
  co_return dialog;
}

}  // namespace item
