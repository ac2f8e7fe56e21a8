/*
 * Registers the dialogs and list cells of the home screens, the combat records and the monster
 * page, and fills the slots through which that page, the world tab and the feed reach other
 * modules. Registration happens during Install, while the slot lambdas run later, when something
 * calls them.
 */
#include "game/HomeTabsWiring.h"

#include "activity/ActParam.h"
#include "activity/ActivitySpringMonsterData.h"
#include "activity/ActivityTemplateHelper.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "home/sysfunc/EntryCommon.h"
#include "home/ui/HomeUiScreens.h"
#include "home/ui/InfoFlowDialog.h"
#include "home/ui/WorldDialog.h"
#include "item/UnitItem.h"
#include "net/messages/mining.pb.h"
#include "quest/dialogs/CombatRecordDialog.h"
#include "quest/dialogs/NianShouDialog.h"
#include "social/feed/InfoFlowData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/SharedCells.h"

namespace game {

void HomeTabsWiring::Install() {
  for (const ui::DialogType& type : home::RegisterHomeUiScreens()) DialogRegistry::Add(type);
  // The contests' combat records (testdata/ui/CombatRecord.json).
  DialogRegistry::Add(ui::MakeDialogType<quest::CombatRecordDialog>("CombatRecordDialog"));
  quest::CombatRecordItemView::Register("ui://CombatRecord/Unit_Record");
  // The new-year monster page and what it reads of the season activities.
  DialogRegistry::Add(ui::MakeDialogType<quest::NianShouDialog>("NianShouDialog"));
  widget::SlgMonsterItem::Register("ui://NianShou/MonsterCell");
  item::UnitItem::Register("ui://NianShou/Unit_Item");
  quest::NianShouServices& nian = quest::NianShouServices::Get();
  nian.parseArgs = [](const std::any& args) {
    const activity::ActParam param = activity::ActParam::Parse(args);
    // The braces fill Param by position, so the season, sub and extra IDs must stay in the order
    // of its fields.
    return quest::NianShouServices::Param{param.seasonID, param.subID, param.extraID};
  };
  nian.isInSlgState = [] { return activity::ActivitySpringMonsterHelper::IsInSlgState(); };
  nian.springMonsterChanged = [] { return activity::ActivitySpringMonsterHelper::ActivitySpringMonsterDataDirty(); };
  nian.dropsChanged = [] {
    auto* agent = core::GameAgent::Default();
    // The null test comes first, so without an agent the node is not touched and the answer is
    // false.
    return agent && agent->Get<activity::ActivityDropsData>().IsDirty();
  };
  nian.dropsReq = [] { activity::ActivityDropsHelper::ActivityDropsReq(); };
  nian.dropsNum = [](std::int32_t activityId, std::int32_t turn) -> std::int64_t {
    auto* agent = core::GameAgent::Default();
    if (!agent) return 0;
    const auto items = agent->Get<activity::ActivityDropsData>().GetItems(activityId, turn);
    // Only the first item counts: amounts of 5 and 8 give 5. The empty test must precede front(),
    // which is undefined on an empty list.
    return items.empty() ? 0 : items.front().Num;
  };
  nian.endTime = [](std::int32_t seasonId) { return activity::ActivityTemplateHelper::GetEndTime(seasonId); };
  // LodeHelper.CallMiningInfoSer: the contest's state, asked for on the main connection.
  home::WorldTabServices::Get().callMiningInfo = [] {
    pbproto::MiningRequest req;
    req.reqType = pbproto::MiningReqType::MininReqRequest;
    // Nothing is returned to the caller, so the slot only starts the request.
    home::entry::Send(req);
  };
  // The open feed redraws at once when the private chats change.
  social::InfoFlowHelper::refreshFeed = [] {
    // Without an open feed dialog the call does nothing, and no redraw is remembered for later.
    if (auto feed = ui::UIHelper::GetDialog<home::InfoFlowDialog>()) feed->RefreshNow();
  };
}

}  // namespace game
