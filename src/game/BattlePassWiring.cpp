/*
 * Joins the battle pass and season code to the parts of the game that it reads and that read it.
 * One group of slots gives the pass and season rules their answers from the activity framework,
 * the quests and the buildings; the other gives the red dots, login, home, modes and activity code
 * their answers from the pass data. The slots pass plain integers where the target wants an enum,
 * so the casts sit here. Agent and nodes are looked up at each call, so the wiring can be
 * installed before a login.
 */
#include "game/BattlePassWiring.h"

#include <any>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/QuestTemplate.h"
#include "commerce/BattlePassComponent.h"
#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/BattlePassItem.h"
#include "commerce/BuyBPDialog.h"
#include "commerce/BuyBpTemplateDialog.h"
#include "commerce/SeasonBuyBP.h"
#include "commerce/SeasonData.h"
#include "commerce/SeasonRewardCamp.h"
#include "commerce/SeasonTargetDialog.h"
#include "config/BattlePassTable.h"
#include "core/GameAgentBase.h"
#include "core/NodeIns.h"
#include "game/DialogRegistry.h"
#include "home/HomeServices.h"
#include "home/building/BuildingHelper.h"
#include "item/RedDotHelper.h"
#include "login/LoginServices.h"
#include "modes/ModeServices.h"
#include "modes/tower/TowerData.h"
#include "quest/model/QuestData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {

namespace detail_BattlePassWiring {

// Null while no default agent is set; the lambdas that use it check for that and answer 0 or
// false.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Tells whether the node of this type has unsaved news for its readers, by its dirty flag. A node
// that does not exist counts as unchanged. The flag is only read here, not cleared.
template <class Node>
bool Changed() {
  const Node* node = core::NodeIns<Node>::node.Get();
  return node && node->IsDirty();
}

// A plain function, so that its address can fill both the home and the modes slot below.
bool HadFreeItem(std::int32_t passType) {
  core::GameAgentBase* agent = Agent();
  return agent && commerce::BattlePassHelper::HadFreeItem(*agent, static_cast<pbproto::BattlePassType>(passType));
}

// Opens the pass screen (which shows the main pass) and then the kind, or the season pass.
void OpenPassScreen(std::int32_t passType, bool seasonPass) {
  // The coroutine takes its values as parameters and captures nothing. Parameters are copied into
  // the coroutine's frame, while captures would live in the lambda object, which is gone at the
  // end of this statement although the task may still be waiting for the screen.
  [](std::int32_t kind, bool season) -> platform::Task<> {
    platform::Task<std::shared_ptr<commerce::BattlePassComponent>> opening =
        ui::UIHelper::OpenDialog<commerce::BattlePassComponent>();
    std::shared_ptr<commerce::BattlePassComponent> screen = co_await opening;
    // Opening can end without a screen; then there is nothing to assign to.
    if (!screen) co_return;
    // The kind goes to a different method in each case: as a plain number for the season pass, as
    // a BattlePassType for the others.
    if (season) {
      screen->AssignSeasonBP(kind);
    } else {
      screen->Assign(static_cast<pbproto::BattlePassType>(kind));
    }
  }(passType, seasonPass)
                                            .Forget();
}

}  // namespace detail_BattlePassWiring

void InstallBattlePass() {
  using namespace detail_BattlePassWiring;
  using commerce::BattlePassHelper;

  // Each dialog class is registered under the row name by which it can be opened.
  DialogRegistry::Add(ui::MakeDialogType<commerce::BattlePassComponent>("BattlePassComponent"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::BuyBPDialog>("BuyBPDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::SeasonBuyBPDialog>("SeasonBuyBPDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::BuyBpTemplateDialog>("BuyBpTemplateDialog"));
  DialogRegistry::Add(ui::MakeDialogType<commerce::SeasonTargetDialog>(commerce::SeasonTargetDialog::kName));
  commerce::SeasonCommonRewardCamp::Register();  // the season track's boxes
  commerce::BattlePassItem::RegisterItems();     // the pass level items of the pass screens

  // What the pass and season rules read of the season framework and the buildings.
  commerce::BattlePassServices& pass = commerce::BattlePassServices::Get();
  pass.seasonBattlePassId = [] { return activity::ActivityTemplateHelper::GetSeasonBattlePassId(); };
  pass.seasonActivityId = [] { return activity::ActivityTemplateHelper::GetSeasonActivityId(); };
  pass.showSeasonBattlePass = [] { activity::ActivityTemplateHelper::ShowSeasonBattlePass().Forget(); };
  pass.buildingAllLevel = [] {
    core::GameAgentBase* agent = Agent();
    // Without an agent the building level total reads as 0.
    return agent ? home::BuildingHelper::GetAllLevel(*agent) : 0;
  };
  // The activity pass levels of the season framework (the activity pass purchase).
  pass.activityRewardState = [](std::int32_t id, std::int32_t index, std::int32_t value, bool isRight, std::int32_t type) {
    // The pass kind travels through the slot as an integer and becomes the enum again here; the
    // value is not range-checked.
    return activity::ActivityTemplateHelper::GetRewardState(id, index, value, isRight,
                                                            static_cast<pbproto::BattlePassType>(type));
  };
  pass.activityMultiRewardState = [](std::int32_t id, std::int32_t index, std::int32_t value, std::int32_t awardType,
                                     std::int32_t type, bool previewUnlock) {
    return activity::ActivityTemplateHelper::GetMultiRewardState(id, index, value,
                                                                 static_cast<activity::BattlePassRewardType>(awardType),
                                                                 static_cast<pbproto::BattlePassType>(type), previewUnlock);
  };
  commerce::SeasonServices& season = commerce::SeasonServices::Get();
  season.questList = [](std::int32_t type, std::int32_t seasonId, std::int32_t questSub, bool includePreQuest) {
    // This slot is a narrower form of questListByGroup below, with three arguments fixed: no
    // sorting, sub id -1 and showLess false.
    return activity::QuestTemplateViewHelper::GetQuestListByTypeAndGroup(type, seasonId, false, -1, questSub, includePreQuest,
                                                                         false);
  };
  season.loopInfo = [](std::int32_t seasonId) { return activity::ActivityTemplateHelper::GetLoopInfo(seasonId); };
  season.startTime = [](std::int32_t seasonId) { return activity::ActivityTemplateHelper::GetStartTime(seasonId); };
  season.isDuringActivity = [](std::int32_t seasonId) { return activity::ActivityTemplateHelper::IsDuringActivity(seasonId); };
  // The dialog argument arrives as std::any; ActParam::Parse unpacks it, and just the season id is
  // passed on.
  season.parseSeasonId = [](const std::any& argument) { return activity::ActParam::Parse(argument).seasonID; };
  season.barNumRichText = [](std::int32_t questId) { return activity::ActivityTemplateHelper::GetBarNumRichText(questId); };
  season.claimGroupQuest = [](std::int32_t showType, std::int32_t subType, std::int32_t groupId) {
    activity::ActivityTemplateHelper::SendSeasonQuestRequest(showType, static_cast<pbproto::QuestSubType>(subType), groupId);
  };
  season.jumpTo = [](std::int32_t questId) { activity::ActivityTemplateHelper::JumpTo(questId); };
  // The season target screen's quest lists, its liveness claims and its refresh.
  season.questListByType = [](std::int32_t type, std::int32_t seasonId, bool needSort, std::int32_t subId) {
    return activity::QuestTemplateViewHelper::GetQuestListByType(type, seasonId, needSort, subId);
  };
  season.questListByGroup = [](std::int32_t type, std::int32_t seasonId, bool needSort, std::int32_t subId, std::int32_t questSub,
                               bool includePreQuest, bool showLess) {
    return activity::QuestTemplateViewHelper::GetQuestListByTypeAndGroup(type, seasonId, needSort, subId, questSub,
                                                                         includePreQuest, showLess);
  };
  season.claimQuestList = [](const std::vector<std::int32_t>& questIds) {
    activity::ActivityTemplateHelper::SendSeasonListQuestRequest(questIds);
  };
  // Reads the quest node's dirty flag, so the season target screen can ask whether to refresh
  // without knowing the node.
  season.questsChanged = [] { return Changed<quest::QuestData>(); };

  // The pass answers of the lower libraries.
  item::RedDotSources::Get().passRewardState = [](std::int32_t id, std::int32_t index, std::int32_t value, std::int32_t type) {
    core::GameAgentBase* agent = Agent();
    // Without an agent the state is 0, the same value the login slot below falls back to.
    return agent ? BattlePassHelper::GetRewardState(*agent, id, index, value, type) : 0;
  };
  // The state of level `index` of a pass, read with that level row's threshold and kind.
  login::LoginServices::Get().battlePassRewardState = [](std::int32_t passId, std::int32_t index) {
    core::GameAgentBase* agent = Agent();
    const config::BattlePassTable& table = config::BattlePassTable::Instance();
    // Checked before the search, since both the agent and the table's rows are needed; a call made
    // too early gets 0.
    if (!agent || !table.IsLoaded()) return 0;
    for (const config::BattlePass* row : table.Get(passId)) {
      // The level is matched by the row's own Index and not by its place in the list, and the
      // first match wins. For example, with pass 3 and index 5, a row with Index 5 and Value 1200
      // asks for the state of pass 3, level 5, at threshold 1200. Null rows are skipped.
      if (row && row->Index == index) {
        return BattlePassHelper::GetRewardState(*agent, passId, index, row->Value, static_cast<std::int32_t>(row->Type));
      }
    }
    // No row of this pass has that index.
    return 0;
  };
  home::HomeServices& home = home::HomeServices::Get();
  home.passes.changed = [] { return Changed<commerce::BattlePassData>(); };
  home.passes.towerChanged = [] { return Changed<modes::TowerData>(); };
  home.passes.hadFreeItem = &HadFreeItem;
  // The season activity id is asked for at each call, so the answer follows a change of season.
  // The agent is tested first, and without one the id is not looked up.
  home.shop.hadFreeSeasonItem = [] {
    core::GameAgentBase* agent = Agent();
    return agent && BattlePassHelper::HadFreeSeasonItem(*agent, activity::ActivityTemplateHelper::GetSeasonActivityId());
  };
  modes::ModeServices::Get().passHadFreeItem = &HadFreeItem;
  // The same answer as home.passes.changed, given to the modes code through a slot of its own.
  modes::ModeServices::Get().passChanged = [] { return Changed<commerce::BattlePassData>(); };
  // The pass screen, opened on a kind or on the season pass.
  modes::ModeServices::Get().openBattlePass = [](std::int32_t passType) { OpenPassScreen(passType, false); };
  // The season flag sends the 9 to AssignSeasonBP; it is not cast to a BattlePassType on this
  // path.
  activity::ActivityServices::Get().pass.openSeasonPass = [] { OpenPassScreen(9, true); };
  activity::ActivityServices::Get().pass.componentVisible = [] {
    auto screen = ui::UIHelper::GetDialog<commerce::BattlePassComponent>();
    // A screen that exists but is in another state, such as still opening, does not count as
    // visible.
    return screen && screen->state == ui::State::Visible;
  };
  activity::ActivityServices::Get().pass.getInfo = [](std::int32_t id) -> const pbproto::BattlePassInfo* {
    const commerce::BattlePassData* data = core::NodeIns<commerce::BattlePassData>::node.Get();
    // Hands out the node's own pointer and not a copy, so callers should read it at once and not
    // keep it. Null when there is no node.
    return data ? data->GetInfo(id) : nullptr;
  };
}

}  // namespace game
