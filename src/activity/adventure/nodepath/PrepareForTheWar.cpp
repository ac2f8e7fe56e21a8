/*
 * Acts for the player at monsters, boxes, buffs and chests when the matching switch is on, and
 * shows the screen where those switches are set. PrepareForTheWarRegistry::Create turns a table
 * row into a handler, whose Execute returns true once it has dealt with the node and false when it
 * has done nothing. The handlers read position, heroes and buff candidates from the shared
 * SaveAQiuData and mostly send their requests one frame later. The dialog fills itself from the
 * season's tables and the same data, again whenever the Base data is dirty.
 */
#include "activity/adventure/nodepath/PrepareForTheWar.h"

#include <algorithm>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "commerce/PayHelper.h"
#include "config/ActivityAQiuBuffTable.h"
#include "config/ActivityAQiuPrepareForTheWarTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/PayStoreTable.h"
#include "config/activity_params/Adventure.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_PrepareForTheWar {

// Null when there is no default agent, so callers check it each time, also inside delayed actions,
// where the agent may have gone since Execute ran.
SaveAQiuData* WarData() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<SaveAQiuData>() : nullptr;
}

// The page's season, or the current one when the page names none.
std::int32_t WarSeasonId(const ActParam& page) {
  return page.seasonID > 0 ? page.seasonID : ActivityTemplateData::ActivitySeasonId;
}

const config::ActivitySeason* WarSeason(const ActParam& page) {
  return ActivityTemplateHelper::GetSeasonConfig(WarSeasonId(page));
}

// Runs `action` on the next frame; the position is read then.
platform::Task<> WarNextFrame(std::function<void()> action) {
  // The action runs after Execute has returned. It is therefore taken by value, and the handlers
  // capture copies rather than references to their arguments or to themselves.
  co_await platform::DelayFrames(1);
  action();
}

}  // namespace detail_PrepareForTheWar

namespace aqiu_war_detail = detail_PrepareForTheWar;

bool AQiuMonster::Execute(const ActParam& _actParam) {
  if (!SaveAQiuHelper::GetSwtichState(pbproto::AQiuSwitchType::AQiuSwitchMonster) || SaveAQiuHelper::isBoss) return false;
  const std::optional<pbproto::MonsterNotify>& monster = SaveAQiuHelper::GetMonsterInfo();
  // An unknown monster counts like a living one: only a known monster with no life left is moved
  // on from.
  if (!monster || monster->LeftLife > 0) return false;
  ui::UIHelper::ShowTipWithKey("SaveAQiuBossDie");
  const std::int32_t season = aqiu_war_detail::WarSeasonId(_actParam);
  aqiu_war_detail::WarNextFrame([season] {
    SaveAQiuData* d = aqiu_war_detail::WarData();
    if (!d) return;
    // isBoss is read again here, a frame after the check above, so the request type fits the state
    // at the time of sending.
    const auto type = SaveAQiuHelper::isBoss ? pbproto::ActivityNodeReqType::ActivityNodeReqGetLastChest
                                             : pbproto::ActivityNodeReqType::ActivityNodeReqContinue;
    SaveAQiuHelper::CallSerNode(season, d->Step, d->Col, type, 0);
  }).Forget();
  return true;
}

bool AQiuBox::Execute(const ActParam&) {
  if (!SaveAQiuHelper::GetSwtichState(pbproto::AQiuSwitchType::AQiuSwitchBox)) return false;
  // The tip is all this handler does; it sends no request itself.
  ui::UIHelper::ShowTipWithKey("SaveAQiuBox");
  return true;
}

std::int64_t AQiuBuff::GetForce(const pbproto::AQiuBuffSelectInfo& info, const config::ActivitySeason* table) {
  SaveAQiuData* d = aqiu_war_detail::WarData();
  // A hero missing from HeroDic counts as force 0 and so sorts to the weak end of the candidates.
  if (!d || !d->HeroDic.contains(info.HeroID)) return 0;
  return SaveAQiuHelper::GetHeroForce(info.HeroID, table);
}

bool AQiuBuff::Execute(const ActParam& _actParam) {
  SaveAQiuData* d = aqiu_war_detail::WarData();
  const config::ActivitySeason* table = aqiu_war_detail::WarSeason(_actParam);
  const config::ActivityAQiuBuffTable* buffs = table ? table->ActivityAQiuBuffTable() : nullptr;
  const config::ActivityAQiuBuff* row = d && buffs ? buffs->Get(d->ChooseBuffId) : nullptr;
  if (!row) return false;
  // The buff's type decides two things: which switch must be on, and which end of the sorted
  // candidates gets the buff.
  const bool add = row->Type == pbproto::AQiuBuffType::AQiuBuffAdd;
  if (!SaveAQiuHelper::GetSwtichState(add ? pbproto::AQiuSwitchType::AQiuSwitchBuff1
                                          : pbproto::AQiuSwitchType::AQiuSwitchBuff2)) {
    return false;
  }
  // No candidate to give the buff to: the choice screen opens instead.
  if (d->chooseBuffList.empty()) return false;
  // This reorders the list in the data node itself. That does not disturb the request, because
  // each candidate carries its own Index. Equal forces keep their order: with 300, 500, 500 an
  // AQiuBuffAdd buff goes to the second 500, the other kind to the 300.
  std::stable_sort(d->chooseBuffList.begin(), d->chooseBuffList.end(),
                   [&](const auto& a, const auto& b) { return GetForce(a, table) < GetForce(b, table); });
  const pbproto::AQiuBuffSelectInfo chosen = add ? d->chooseBuffList.back() : d->chooseBuffList.front();
  const std::int32_t season = aqiu_war_detail::WarSeasonId(_actParam);
  aqiu_war_detail::WarNextFrame([season, chosen, page = _actParam] {
    SaveAQiuData* data = aqiu_war_detail::WarData();
    if (!data) return;
    // Hero and force are stored before the request goes out, so OldForce holds the value from
    // before the buff is chosen.
    SaveAQiuHelper::HeroId = chosen.HeroID;
    SaveAQiuHelper::OldForce = SaveAQiuHelper::GetHeroForce(chosen.HeroID, aqiu_war_detail::WarSeason(page));
    SaveAQiuHelper::CallSerNode(season, data->Step, data->Col, pbproto::ActivityNodeReqType::ActivityNodeReqSelect, chosen.Index);
  }).Forget();
  return true;
}

bool AQiuChest::Execute(const ActParam& _actParam) {
  if (!SaveAQiuHelper::GetSwtichState(pbproto::AQiuSwitchType::AQiuSwitchChest) || SaveAQiuHelper::GetIsBossNode()) return false;
  // Slot 0 means that no chest can be opened; the handler then shows a tip and moves on at once,
  // without the frame's wait.
  const std::int32_t slot = SaveAQiuRareTreasureHelper::GetRandomCanGetBoxId(_actParam);
  const std::int32_t season = aqiu_war_detail::WarSeasonId(_actParam);
  if (slot != 0) {
    aqiu_war_detail::WarNextFrame([season, slot] {
      // The order matters: the chest is asked for first, then the move-on, both in the same frame.
      SaveAQiuRareTreasureHelper::DoActivityNodeReqOpenChest(pbproto::ActivityNodeReqType::ActivityNodeReqOpenChest, season,
                                                             slot);
      SaveAQiuRareTreasureHelper::DoActivityNodeReqContinue(season);
    }).Forget();
  } else {
    ui::UIHelper::ShowTipWithKey("ChestNoAward");
    SaveAQiuRareTreasureHelper::DoActivityNodeReqContinue(season);
  }
  return true;
}

std::unique_ptr<IPrepareForTheWarData> PrepareForTheWarRegistry::Create(const config::ActivityAQiuPrepareForTheWar& row) {
  // ClassName holds only the part after kPrefix. An unknown name is logged and gives null, so the
  // caller must check the result.
  const std::string name = std::string(kPrefix) + row.ClassName;
  if (name == "Game.Home.UI.AQiuMonster") return std::make_unique<AQiuMonster>(row);
  if (name == "Game.Home.UI.AQiuBox") return std::make_unique<AQiuBox>(row);
  if (name == "Game.Home.UI.AQiuBuff") return std::make_unique<AQiuBuff>(row);
  if (name == "Game.Home.UI.AQiuChest") return std::make_unique<AQiuChest>(row);
  core::Log::Error("[PrepareForTheWar] no handler class " + name + " (preparation row " + std::to_string(row.ID) + ")");
  return nullptr;
}

std::vector<std::string> PrepareForTheWarRegistry::Names() {
  // Keep this list in step with the names compared in Create; nothing ties the two together.
  return {"Game.Home.UI.AQiuMonster", "Game.Home.UI.AQiuBox", "Game.Home.UI.AQiuBuff", "Game.Home.UI.AQiuChest"};
}

// The price is in hundredths, and trailing zeros are dropped: 600 gives ￥6, 650 gives ￥6.5, 605
// gives ￥6.05 and 1234 gives ￥12.34.
std::string PrepareForTheWarPriceText(std::int32_t price) {
  const std::int32_t whole = price / 100;
  std::int32_t cents = price % 100;
  if (cents < 0) cents = -cents;
  std::string text = "￥" + std::to_string(whole);
  if (cents == 0) return text;
  if (cents % 10 == 0) return text + "." + std::to_string(cents / 10);
  return text + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
}

// ---- PrepareForTheWarDialog ----

void PrepareForTheWarDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_PayBtn", _PayBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void PrepareForTheWarDialog::OnCreate(const Args& args) { _actParam = ActParam::Parse(args); }

void PrepareForTheWarDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_PayBtn) {
    _PayBtn->OnClick().Add([this](platform::EventContext&) {
      core::GameAgent* agent = core::GameAgent::Default();
      // goodId is read at the click, since OnShow fills it in; while it is empty the button does
      // nothing.
      if (agent && !goodId.empty()) commerce::PayHelper::MakePay(*agent, goodId, pbproto::PayType::PayDefault, "");
    });
  }
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* row) { RenderRow(index, row); });
}

void PrepareForTheWarDialog::OnShow() {
  const config::ActivitySeason* season = aqiu_war_detail::WarSeason(_actParam);
  const config::ActivityAQiuPrepareForTheWarTable* rows = season ? season->ActivityAQiuPrepareForTheWarTable() : nullptr;
  // The rows are copied, and both they and IsVipUnlock must be set before the list gets its count,
  // because RenderRow reads them.
  config = rows ? rows->RawData() : std::vector<AQiuPrepareRow>{};
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  goodId = params ? params->Adventures().SaveAQiuPreparePayId : std::string();
  SaveAQiuData* d = aqiu_war_detail::WarData();
  IsVipUnlock = d && d->info && d->info->IsVipUnlock();
  if (_PayBtn) _PayBtn->SetVisible(!IsVipUnlock);
  if (_list) _list->SetNumItems(static_cast<int>(config.size()));
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(IsVipUnlock ? 1 : 0);
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  // Without a loaded store table or a matching entry the button keeps the title it has.
  const config::PayStore* store = stores.IsLoaded() && !goodId.empty() ? stores.Get(goodId) : nullptr;
  if (store && _PayBtn) _PayBtn->SetTitle(PrepareForTheWarPriceText(store->Price));
}

void PrepareForTheWarDialog::RenderRow(int index, platform::GObject* row) {
  auto* cell = dynamic_cast<platform::GComponent*>(row);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= config.size()) return;
  const AQiuPrepareRow& r = config[static_cast<std::size_t>(index)];
  if (auto* title = dynamic_cast<platform::GTextField*>(cell->GetChild("title"))) title->SetText(r.Title);
  if (auto* content = dynamic_cast<platform::GTextField*>(cell->GetChild("content"))) content->SetText(r.Content);
  auto* button = dynamic_cast<platform::GButton*>(cell->GetChild("switchBtn"));
  if (!button) return;
  button->SetSelected(SaveAQiuHelper::GetSwtichState(r.Type));
  // Until the unlock the switches show their state but are grey and cannot be pressed.
  button->SetTouchable(IsVipUnlock);
  button->SetGrayed(!IsVipUnlock);
  // A row is rendered again on every refresh; without clearing, handlers would pile up and one
  // press would set the switch several times.
  button->OnClick().Clear();
  const pbproto::AQiuSwitchType type = r.Type;
  const std::int32_t season = aqiu_war_detail::WarSeasonId(_actParam);
  button->OnClick().Add(
      [button, type, season](platform::EventContext&) { SaveAQiuHelper::SetSwtichState(season, type, button->Selected()); });
}

void PrepareForTheWarDialog::OnUpdate() {
  SaveAQiuData* d = aqiu_war_detail::WarData();
  // Fresh base data, such as a new unlock, reruns the whole of OnShow, so pay button, state page
  // and rows change together.
  if (d && d->IsDirty(SaveAQiuDataFlag::Base)) OnShow();
}

}  // namespace activity
