/*
 * Draws the player's panel: head, main city level, population against the next level's need, score
 * and the buffs in force. Refresh draws everything once; after that Update checks the data nodes'
 * dirty flags and redraws only the half concerned, the info or the buffs. Buff cells are filled by
 * the list's renderer from the widget's own _buffList. LoadConfig brings in the tables the drawing
 * looks up, so it belongs before the first Refresh.
 */
#include "camp/buildings/SlgPlayerWidget.h"

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBBuffData.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBMainCityData.h"
#include "camp/buildings/SlgBSumData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampCityHouseLevelTable.h"
#include "config/CampCityLevelTable.h"
#include "config/SlgBuffTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "net/LoginHelper.h"
#include "net/messages/slgbuff.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace camp {

void SlgBuffItem::Assign(platform::GObject* cell, const pbproto::SlgBuffInfo& buffInfo) {
  auto* com = dynamic_cast<platform::GComponent*>(cell);
  auto* icon = com ? dynamic_cast<platform::GLoader*>(com->GetChild("icon")) : nullptr;
  if (!icon) return;
  // A buff id without a table row leaves the icon as it was.
  if (const config::SlgBuff* row = config::SlgBuffTable::Instance().Get(buffInfo.BuffId)) icon->SetUrl(row->Icon);
}

platform::Task<> SlgPlayerWidget::LoadConfig() {
  co_await data::TableHelper::LoadTable<config::CampCityHouseLevelTable, config::CampCityLevelTable, config::SlgBuffTable>();
}

void SlgPlayerWidget::DescribeFields(ui::BindFieldList& f) {
  f.Control("_head", _head);
  f.Control("_cityLevel", _cityLevel);
  f.Control("_strPeople", _strPeople);
  f.Control("_strScore", _strScore);
  f.Control("_bar", _bar);
  f.Control("_itemList", _itemList);
}

void SlgPlayerWidget::InitComponent() {
  if (_itemList) {
    _itemList->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderBuffItem(index, item); });
    _itemList->OnClickItem().Add([this](platform::EventContext&) {
      // The callback is looked up at the click, so an owner may set it after this wiring or leave
      // it empty.
      if (OnClickBuff) OnClickBuff();
    });
  }
  // Looked up once here and reused by RefreshInfo, which therefore relies on InitComponent having
  // run.
  _mainCityCampID = SlgBuildingHelper::GetMainCityCampID();
  if (_head) _head->OnClick().Add([this](platform::EventContext&) { OnClicked(); });
}

void SlgPlayerWidget::OnClicked() {
  ui::UIConfig config = ui::UIHelper::GetConfig("PlayerMessageDialog");
  // An empty name means there is no configuration for the dialog, and the tap then does nothing.
  if (!config.DialogName.empty()) ui::UIDialogManager::Instance().Open(std::move(config), {}).Forget();
}

void SlgPlayerWidget::Refresh() {
  RefreshInfo();
  RefreshBuff();
}

void SlgPlayerWidget::RefreshInfo() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  if (_head && CampServices::Get().assignPlayerHead) CampServices::Get().assignPlayerHead(_head);
  const std::int32_t max = SlgBuildingHelper::GetMainCityMaxLevel(net::LoginHelper::GetSeasonID());
  const std::int32_t level = SlgBuildingHelper::GetMainCityLevel(*agent);
  if (_cityLevel) {
    // With a season maximum of 3, level 2 uses "CityLabel" and level 3 the season-limit text.
    _cityLevel->SetText(player::UITextHelper::GetStr(level < max ? "CityLabel" : "CityLabelWithSeasonLimit", level));
  }
  const std::int64_t people = SlgBuildingHelper::GetAllHousePeople();
  if (_bar) {
    // Emptied first, so that without a city record or a row for the next level the bar shows
    // nothing instead of the previous numbers.
    _bar->SetMax(0);
    _bar->SetValue(0);
    if (const pbproto::CampInfo* city = SlgBuildingHelper::GetCampInfo(*agent, _mainCityCampID)) {
      if (const config::CampCityLevel* next =
              config::CampCityLevelTable::Instance().Get(core::ServerNumber::HeldSum(city->Level, 1))) {
        // The need is read from the row one above the city's level: a city at level 2 is measured
        // against row 3.
        _bar->SetMax(static_cast<double>(next->UpgradeNeedPeople));
        _bar->SetValue(static_cast<double>(people));
      }
    }
  }
  if (_strPeople) _strPeople->SetText(player::UITextHelper::GetMoney(people));
  if (_strScore) _strScore->SetText(player::UITextHelper::GetFight(SlgBuildingHelper::GetTotalScore()));
}

void SlgPlayerWidget::RefreshBuff() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // Copies: a push replaces the buff node's records while the list stays and redraws on a scroll.
  std::vector<const pbproto::SlgBuffInfo*> inForce;
  // The pointers refer to the node's own records, so they are used only until the copies below are
  // made.
  SlgBuildingHelper::TryGetBuffs(&inForce, *agent, true);
  _buffList.clear();
  for (const pbproto::SlgBuffInfo* buff : inForce) _buffList.push_back(*buff);
  // Comes after the copies because the renderer reads _buffList by index.
  if (_itemList) _itemList->SetNumItems(static_cast<int>(_buffList.size()));
}

void SlgPlayerWidget::OnRenderBuffItem(int index, platform::GObject* item) {
  // An index outside the current copies draws nothing, which guards the vector access.
  if (index < 0 || index >= static_cast<int>(_buffList.size())) return;
  SlgBuffItem::Assign(item, _buffList[static_cast<std::size_t>(index)]);
}

void SlgPlayerWidget::Update() {
  UIObjectWrap::Update();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // Of the sum data only the score flag counts, as the score is all this panel shows of it.
  if (agent->Get<SlgBLevelData>().IsDirty() || agent->Get<SlgBCityHouseData>().IsDirty() ||
      agent->Get<player::PlayerData>().IsDirty() || agent->Get<SlgBMainCityData>().IsDirty() ||
      agent->Get<SlgBCoachData>().IsDirty() || agent->Get<SlgBSumData>().IsDirty(SlgBSumData::DirFlag::Score)) {
    RefreshInfo();
  }
  // Tested separately from the info, since both kinds of data can change in the same frame.
  if (agent->Get<SlgBBuffData>().IsDirty()) RefreshBuff();
}

}  // namespace camp
