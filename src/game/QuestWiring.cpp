/*
 * Connects the quest model to libraries that must not depend on it, by filling their function
 * slots with lambdas. Each lambda captures nothing and reaches the quest nodes through the default
 * game agent or QuestHelper when it is called, so no node pointer is kept in a slot. Quest enums
 * cross these slots as plain integers and are cast back here. InstallQuest also registers the
 * module, the dialogs and the cell classes that the quest screens are built from.
 */
#include "game/QuestWiring.h"

#include <optional>
#include <vector>

#include "config/TableServices.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "home/HomeServices.h"
#include "item/RedDotHelper.h"
#include "modes/ModeServices.h"
#include "quest/QuestModule.h"
#include "quest/dialogs/MasterDialog.h"
#include "quest/model/Day7QuestData.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/ui/QuestBannerPresenter.h"
#include "quest/ui/QuestDialog.h"
#include "quest/ui/QuestItem.h"
#include "quest/ui/QuestTopBar.h"
#include "quest/ui/TempleAchieveDialog.h"
#include "widget/SharedCells.h"

namespace game {

namespace {

// Null while there is no default agent, so callers test the result. It is looked up on every call
// and should not be stored, since the node belongs to the agent.
quest::QuestData* Quests() {
  auto* agent = core::GameAgent::Default();
  return agent ? &agent->Get<quest::QuestData>() : nullptr;
}

quest::Day7QuestData* SevenDay() {
  auto* agent = core::GameAgent::Default();
  return agent ? &agent->Get<quest::Day7QuestData>() : nullptr;
}

// Reduces quest records to their ids, in the same order and with duplicates kept, so the shared
// cells need not know the record type.
std::vector<std::int32_t> Ids(const quest::QuestHelper::Infos& infos) {
  std::vector<std::int32_t> ids;
  ids.reserve(infos.size());
  for (const auto& info : infos) ids.push_back(info.QuestID);
  return ids;
}

}  // namespace

void InstallQuest() {
  using quest::QuestHelper;
  quest::RegisterQuestModule(core::AgentModule::Game());
  // The completion banner for the quests a push marks.
  core::AgentModule::Game().AddNode<quest::QuestBannerPresenter>();
  for (const ui::DialogType& type : quest::QuestDialogTypes()) DialogRegistry::Add(type);
  // Without these the quest, chapter-quest and skin-quest screens build plain components and draw no rows.
  quest::RegisterQuestScreenCells(QuestCellUrls::questItem, QuestCellUrls::questTopItem, QuestCellUrls::achievementTopBar);
  quest::CommonQuestItem::Register(QuestCellUrls::commonQuestItem);
  quest::TopBarItem::Register(QuestCellUrls::topBarItem);
  quest::TempleAchieveItem::Register(QuestCellUrls::templeAchieveItem);
  // The master screens' attribute rows, the items their lists ask for by page.
  for (const char* url :
       {"ui://Master/Unit_camp", "ui://Master/Unit_camp1", "ui://Slb_Master/Unit_camp", "ui://Slb_Master/Unit_camp1"})
    quest::OnMasterItemRenderer::Register(url);

  auto& home = home::HomeServices::Get();
  // True after a push has marked the node and false again once a step has cleared the mark, so it
  // has to be asked every frame; without an agent it is false.
  home.panels.questsChanged = [] {
    const quest::QuestData* node = Quests();
    return node && node->IsDirty();
  };
  // A sub type without quests counts as all awarded, and as none finished in the next slot, so the
  // two do not exclude each other. With quests 61 and 62 in sub type 6, one complete and one
  // awarded, both answer false and questsHaveReward answers true.
  home.panels.questsAllAwarded = [](std::int32_t subType) {
    return QuestHelper::AllAward(static_cast<pbproto::QuestSubType>(subType));
  };
  home.panels.questsNoneFinished = [](std::int32_t subType) {
    return QuestHelper::NoFinish(static_cast<pbproto::QuestSubType>(subType));
  };
  home.panels.questsHaveReward = [](std::int32_t subType) {
    return QuestHelper::HasReward(static_cast<pbproto::QuestSubType>(subType));
  };
  // Empty until the seven-day data has arrived, so the caller can tell missing data from an expiry
  // time of 0.
  home.welfare.day7QuestExpireTime = []() -> std::optional<std::int64_t> {
    const quest::Day7QuestData* node = SevenDay();
    if (!node || !node->IsInited()) return std::nullopt;
    return node->sevenDayNotify.ExpireTime;
  };
  home.welfare.day7QuestChanged = [] {
    const quest::Day7QuestData* node = SevenDay();
    return node && node->IsDirty();
  };
  home.daily.achievementPointAward = [] { return QuestHelper::HasAchievementPointAward(); };

  // The result is null when there is no agent, so callers must check it before reading.
  config::TableServices::Get().questInfo = [](std::int32_t questId) -> const pbproto::QuestInfo* {
    auto* agent = core::GameAgent::Default();
    return agent ? QuestHelper::GetInfo(*agent, questId) : nullptr;
  };

  // Copies the three fields into the item library's own record, which keeps that library free of
  // the quest types. The result is empty under the same condition as the expiry time above.
  item::RedDotSources::Get().day7Quest = []() -> std::optional<item::Day7QuestRecord> {
    const quest::Day7QuestData* node = SevenDay();
    if (!node || !node->IsInited()) return std::nullopt;
    item::Day7QuestRecord record;
    record.drawList = node->sevenDayNotify.drawList;
    record.point = node->sevenDayNotify.point;
    record.day = node->sevenDayNotify.day;
    return record;
  };
  item::RedDotSources::Get().day7QuestHaveAward = [](std::int32_t day, std::int32_t realDay) {
    return QuestHelper::CheckDay7QuestHaveAward(day, realDay);
  };
  item::RedDotSources::Get().day7QuestGiftRedTime = [](std::int32_t day) { return QuestHelper::Day7QuestGiftRedTime(day); };

  auto& modes = modes::ModeServices::Get();
  // Gives the raw state value, with 0 both for no agent and for an unknown quest. The numbers
  // differ from those of the shared cells' questState below: a complete quest is 3 here and 1
  // there, so the two must not be compared or swapped.
  modes.questState = [](std::int32_t questId) {
    auto* agent = core::GameAgent::Default();
    return agent ? static_cast<std::int32_t>(QuestHelper::GetState(*agent, questId)) : 0;
  };
  // The enum's type picks the HasReward overload: a QuestType here, a QuestSubType in
  // questsHaveReward. Passing the wrong enum would still compile and ask a different question.
  modes.templeAchievementComplete = [] { return QuestHelper::HasReward(pbproto::QuestType::QuestTempleAchievement); };

  auto& cells = widget::SharedCellServices::Get();
  cells.questState = [](std::int32_t questId) { return QuestHelper::GetStateById(questId); };
  cells.completedQuests = [](std::int32_t questType, std::int32_t param, std::int32_t subType) {
    return QuestHelper::GetCompleteListByType(static_cast<pbproto::QuestType>(questType), param,
                                              static_cast<pbproto::QuestSubType>(subType));
  };
  cells.questsBySubType = [](std::int32_t subType) {
    return Ids(QuestHelper::GetQuestListBySubType(static_cast<pbproto::QuestSubType>(subType), true));
  };
  // The id list is handed on as a pointer without a copy, so it has to stay alive only for the
  // length of the call.
  cells.hasReward = [](std::int32_t questType, const std::vector<std::int32_t>* ids) {
    return QuestHelper::HasReward(static_cast<pbproto::QuestType>(questType), ids);
  };
}

}  // namespace game
