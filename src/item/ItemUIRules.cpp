/*
 * Answers the dialog framework's item questions by passing them to ItemHelper and SystemJumpHelper
 * with the default game agent, fetched anew on each call that needs it. Without an agent the
 * answers are false and 0, and no box opens.
 */
#include "item/ItemUIRules.h"

#include "core/AgentModule.h"
#include "core/GameAgentBase.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemShowData.h"
#include "item/SystemJumpHelper.h"

namespace item {

bool ItemUIRules::CalCanUp(const std::vector<int>& cfgNeedItems, NeedItems& needItems) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Cleared before the agent check, so a false answer leaves no entries of an earlier call behind.
  needItems.clear();
  if (!agent) return false;
  return ItemHelper::CalCanUp(*agent, cfgNeedItems, &needItems);
}

std::string ItemUIRules::CalCostItemRictText(const NeedItems& needItems) { return ItemHelper::CalCostItemRictText(needItems); }

std::int64_t ItemUIRules::OwnedCount(int itemId) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? ItemHelper::GetMoneyNum(*agent, itemId) : 0;
}

void ItemUIRules::OpenItemSourceDialog(int itemId, std::int64_t target) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // The opening runs on by itself; the caller gets no dialog and no result.
  if (agent) SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, target).Forget();
}

void RegisterItemModule() {
  core::AgentModule::Game().AddNode<ItemData>();
  core::AgentModule::Game().AddNode<ItemShowData>();
  ui::IUIItemRules::Install(std::make_shared<ItemUIRules>());
}

}  // namespace item
