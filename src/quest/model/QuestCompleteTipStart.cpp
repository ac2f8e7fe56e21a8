// The completion banner's starter: one frame late, so that every quest completed by one push has
// written the shared id and the banner shows the last of them.
#include "hero/ui/HeroCollectionDialogs.h"
#include "platform/tasks/Delay.h"
#include "quest/model/QuestHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace quest {

platform::Task<std::shared_ptr<ui::UIDialog>> QuestHelper::ShowQuestCompleteTip(std::int32_t questId) {
  if (ui::UIHelper::IsDialogVisible("BattleDialog")) co_return nullptr;
  _questId = questId;
  co_await platform::Yield();
  auto dialog = ui::UIDialogManager::Instance().GetDialog("QuestCompleteTip");
  if (!dialog) dialog = co_await hero::OpenDialogByName("QuestCompleteTip");
  if (auto* tip = dynamic_cast<IQuestCompleteTip*>(dialog.get())) tip->SetQuestId(_questId);
  co_return dialog;
}

}  // namespace quest
