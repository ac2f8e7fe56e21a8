/*
 * Stateless helpers that turn season config and the player's dream-tree data into what the screens
 * show. The lookups build on each other, Season to Tiers to Cost, and a gap at one stage comes out
 * as null or an empty list at the next. Cost's pair of item id and amount then feeds Affordable
 * and ShowBtn. ShowLoader and ShowDesc work on the last reward instead, and are installed by
 * DreamTreeSkin as callbacks for the reward dialog.
 */
#include "activity/draws/DreamTreeParts.h"

#include <string>

#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/ButterflyDreamData.h"
#include "commerce/GachaScreens.h"
#include "commerce/TenGoodsDialog.h"
#include "config/ActivityButterflyTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ItemTable.h"
#include "config/activity_params/Draws.h"
#include "core/GameAgent.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"
#include "widget/TimeFields.h"

namespace activity {

const config::ActivitySeason* DreamTreeParts::Season(std::int32_t seasonId) {
  return ActivityTemplateHelper::GetSeasonConfig(seasonId);
}

const config::ActivityButterflyTable* DreamTreeParts::Tiers(const config::ActivitySeason* season) {
  const config::ActivityButterflyTable* tiers = season ? season->ActivityButterflyTable() : nullptr;
  // An empty table counts as none, so a non-null result has at least one row.
  return tiers && tiers->Count() > 0 ? tiers : nullptr;
}

std::vector<std::int32_t> DreamTreeParts::Cost(const config::ActivitySeason* season) {
  // This test also covers a null season, which is why the next line can use it unchecked.
  if (!Tiers(season)) return {};
  const config::ActivityParameterTable* params = season->ActivityParameterTable();
  return params ? params->Draws().ButterflyDrawCost : std::vector<std::int32_t>{};
}

std::int32_t DreamTreeParts::FreeSlots(std::int32_t qualifyId, std::int32_t gridNum) {
  const ButterflyDreamData* data = ButterflyDreamHelper::Data();
  std::int32_t taken = 0;
  if (data) {
    auto it = data->getItems.find(qualifyId);
    // A tier without an entry has nothing taken.
    if (it != data->getItems.end()) taken = static_cast<std::int32_t>(it->second.size());
  }
  // With 6 slots and 2 taken the result is 4; with more taken than the config has slots it is 0.
  return std::max(0, gridNum - taken);
}

void DreamTreeParts::ShowTime(widget::TimeFieldCountDown* time, const ActParam& actParam) {
  if (!time) return;
  const std::int32_t seasonId = actParam.seasonID, subId = actParam.subID;
  // The ids are captured by value because the closing callback runs long after the actParam
  // reference may have ended.
  time->SetEndTime(ActivityTemplateHelper::GetCurrentTime(seasonId),
                   [seasonId, subId] { ActivityTemplateHelper::CloseAllDialog(seasonId, subId, false); });
}

void DreamTreeParts::RenderTierRow(const config::ActivityButterflyTable& tiers, int index, platform::GObject* item) {
  platform::GComponent* cell = item ? item->AsCom() : nullptr;
  if (!cell || index < 0 || index >= tiers.Count()) return;
  const config::ActivityButterfly& row = tiers.GetRecordAt(index);
  // Tier ids count from 1 and controller pages from 0, so QualifyID 1 shows page 0.
  platform::uitk::SelectPage(cell->GetController("style"), row.QualifyID - 1);
  if (auto* title = dynamic_cast<platform::GTextField*>(cell->GetChild("title"))) title->SetText(row.Name);
  if (auto* num = dynamic_cast<platform::GTextField*>(cell->GetChild("num"))) {
    num->SetText(player::UITextHelper::GetStr("SkillBuildBoxTitle", FreeSlots(row.QualifyID, row.GridNum)));
  }
}

std::int64_t DreamTreeParts::Affordable(const std::vector<std::int32_t>& cost) {
  core::GameAgent* agent = core::GameAgent::Default();
  // Rejecting an amount of 0 or less also keeps the division below from dividing by zero.
  if (cost.size() < 2 || cost[1] <= 0 || !agent) return 0;
  // Whole draws only: 25 owned at 10 per draw gives 2.
  return item::ItemHelper::GetMoneyNum(*agent, cost[0]) / cost[1];
}

bool DreamTreeParts::ShowBtn(commerce::DrawBtn* btn, const std::vector<std::int32_t>& cost, std::int32_t count,
                             const std::string& title) {
  if (cost.size() < 2) return false;
  const config::Item* row = config::ItemTable::Instance().Get(cost[0]);
  if (!row) return false;
  const bool enough = Affordable(cost) >= count;
  // The button may be null; the caller then just gets the answer.
  if (btn) {
    btn->Assign(count, row->Icon, title);
    btn->NotEnough(!enough, false);
    btn->RedDotShow(enough);
  }
  return enough;
}

void DreamTreeParts::ShowLoader(commerce::TenGoodItem& item, std::int32_t index, std::int32_t) {
  const ButterflyDreamData* data = ButterflyDreamHelper::Data();
  // The index comes from the dialog, while _ShowInfos belongs to the latest reward, so the two
  // lengths are compared before the entry is read.
  if (!data || index < 0 || static_cast<std::size_t>(index) >= data->_ShowInfos.size()) return;
  const pbproto::ItemShowInfo& entry = data->_ShowInfos[static_cast<std::size_t>(index)];
  const config::Item* row = config::ItemTable::Instance().Get(entry.ItemID);
  if (!row) return;
  item.SetController(entry.Param1() == 1 ? 2 : 0);
  const auto type = static_cast<std::int32_t>(row->Type);
  // The amount is shown for these two item types, and only from 2 upward; a single item appears
  // without a number.
  const bool showNum = (type == 100 || type == 1) && entry.Num > 1;
  item.SetItem(item::ItemWrapInfo(entry.ItemID, entry.Num), showNum, true);
}

void DreamTreeParts::ShowDesc(platform::GComponent* item, const std::vector<std::int32_t>&) {
  // isBig is shared by all screens, so the page follows its value at the moment the dialog asks.
  if (item) platform::uitk::SelectPage(item->GetController("state"), ButterflyDreamHelper::isBig ? 1 : 0);
}

}  // namespace activity
