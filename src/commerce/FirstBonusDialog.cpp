/*
 * Picks the bonus goods to show, works out which of its days is next to claim, and fills tabs, day
 * buttons, rewards, hero and the buy or claim button from that. Refresh is the hub: opening, a tab
 * click and dirty player values lead to it. It sets _CurGoodId first, then _btnCount and _curDay,
 * which the drawing steps after it read. A day button bypasses Refresh and redraws just the
 * rewards and the claim button. After a claim the screen is redrawn once OnUpdate finds the player
 * values dirty, not by the click itself.
 */
#include "commerce/FirstBonusDialog.h"

#include <nlohmann/json.hpp>
#include "commerce/FirstBonusHelper.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipID.h"
#include "config/TimeGiftTable.h"
#include "data/params/Commerce.h"

#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "item/ListTool.h"
#include "item/RedDotHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/ControllerPage.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "sdk/TrackHelper.h"
#include "ui/ListRows.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {

namespace detail_FirstBonusDialog {

// May be null, so callers test the result before they use it.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// An empty id, which is what _CurGoodId holds while no bonus is shown, gives null without a table
// lookup; callers treat null as nothing to draw.
const config::PayStore* Store(const std::string& goodsId) {
  return goodsId.empty() ? nullptr : config::PayStoreTable::Instance().Get(goodsId);
}

// The stored value of a day: 0 while it is unclaimed, above 0 once claimed. For day 1 the value
// also serves as the time in seconds from which OneDayCanAward counts the later days. Without an
// agent the day reads as unclaimed.
std::int32_t DayState(const std::string& goodsId, std::int32_t day) {
  core::GameAgentBase* agent = Agent();
  return agent ? FirstBonusHelper::GetCurDayState(*agent, goodsId, day) : 0;
}

constexpr const char* kUiName = "FirstBonus";

}  // namespace detail_FirstBonusDialog

// ---- BonusItem ----

void BonusItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_item", _item);
}

void BonusItem::SetItem(const item::ItemWrapInfo& info, bool ShowNum, bool canClick) {
  if (_item) item::ItemUIHelper::SetGLoaderInfo(_item, info, ShowNum, canClick);
}

// An index the controller has no page for leaves the current page selected.
void BonusItem::ShowState(int rewardState) { platform::uitk::SelectPage(_state, rewardState); }

// ---- FirstBonusDialog ----

void FirstBonusDialog::DescribeFields(ui::BindFieldList& f) {
  // Parts the component lacks stay null, which is why the methods below test a pointer before
  // using it. The buy button is bound through Wrap because it is a wrapper object with its own
  // content, not a plain control.
  f.Controller("_page", _page);
  f.Controller("_state", _state);
  f.Control("_goodlist", _goodlist, "GList");
  f.Control("_btnList", _btnList, "GList");
  f.Control("_awardList", _awardList, "GList");
  f.Control("_stars", _stars, "GList");
  f.Control("_stars2", _stars2, "GList");
  f.Control("_close", _close);
  f.Wrap("_get", _get);
  f.Control("_geted", _geted);
  f.Control("_tips", _tips);
  f.Control("_red", _red);
  f.Control("_heroname", _heroname);
  f.Control("_heroname2", _heroname2);
  f.Control("_discount", _discount);
  f.Control("_role", _role);
  f.Control("_role1", _role1);
  f.Control("_role3", _role3);
  f.Control("_role4", _role4);
  f.Control("_snowman", _snowman);
  f.Control("_vfxaorun", _vfxaorun);
  f.Control("_vfxxuenv", _vfxxuenv);
  f.Control("_vfxluxiya", _vfxluxiya);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> FirstBonusDialog::WaitReady() {
  // BaseInfo and ShowOneAward read both tables synchronously, so they have to be in memory before
  // the dialog opens.
  co_await data::TableHelper::LoadTable<config::TimeGiftTable, config::PayStoreTable>();
  co_return true;
}

void FirstBonusDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  // The wrapper can exist without content, so both are checked before the click is attached.
  if (_get && _get->Content()) _get->Content()->OnClick().Add([this](platform::EventContext&) { ClickBonus(); });
  if (_geted) _geted->OnClick().Add([this](platform::EventContext&) { ClickGetAward(); });
  // The renderers are set here, before Refresh first gives the lists a count, so that the items
  // have something to fill them.
  if (_btnList) _btnList->SetItemRenderer([this](int i, platform::GObject* item) { RenderBtnItem(i, item); });
  if (_awardList) _awardList->SetItemRenderer([this](int i, platform::GObject* item) { RenderReward(i, item); });
  if (_goodlist) _goodlist->SetItemRenderer([this](int i, platform::GObject* item) { RenderDrawItem(i, item); });
}

void FirstBonusDialog::OnOpen() {
  // The goods id is sent empty because the current bonus is chosen only after this event.
  sdk::TrackHelper::TrackEvent("click", {{"change_reason", std::string("1")},
                                         {"ui_name", std::string(detail_FirstBonusDialog::kUiName)},
                                         {"good_id", std::string()}});
  if (core::GameAgentBase* agent = detail_FirstBonusDialog::Agent())
    _CurGoodIdIndex = FirstBonusHelper::GetCurGoodIdIndex(*agent);
  // The page has to follow the index by hand: Refresh does not touch _page, so the tab click makes
  // the same call.
  platform::uitk::SelectPage(_page, _CurGoodIdIndex);
  Refresh();
  sdk::ReportHelper::ReportFirstPayNode();
}

void FirstBonusDialog::OnUpdate() {
  core::GameAgentBase* agent = detail_FirstBonusDialog::Agent();
  // Player values carry the day counters, so a claim confirmed by the server shows up here.
  // Refresh also puts the selection back on the first unclaimed day. The passing of time alone
  // does not redraw anything.
  if (agent && agent->Get<player::PlayerValueData>().IsDirty()) Refresh();
}

void FirstBonusDialog::Refresh() {
  core::GameAgentBase* agent = detail_FirstBonusDialog::Agent();
  // The list is fetched anew on each refresh because the open bonuses can change while the screen
  // is up; the index is therefore checked again below.
  _GoodIds = agent ? FirstBonusHelper::GetGoodIds(*agent) : std::vector<std::int32_t>{};
  // No bonus open, or an index past the open ones: nothing to show rather than a read past
  // the list.
  if (_CurGoodIdIndex < 0 || static_cast<std::size_t>(_CurGoodIdIndex) >= _GoodIds.size()) {
    // The empty id also disarms the buttons, since ClickBonus and ClickGetAward return on it
    // before sending a request.
    _CurGoodId.clear();
    _btnCount = 0;
    _itemWrapInfos.clear();
    _awardData.clear();
    if (_btnList) _btnList->SetNumItems(0);
    ui::ListRows::SetNumItems(_awardList, cells_, 0);
    // The tabs keep their real count, so with a bad index but a non-empty list the player can
    // still tap a valid bonus.
    if (_goodlist) _goodlist->SetNumItems(static_cast<int>(_GoodIds.size()));
    if (_red) _red->SetVisible(false);
    return;
  }
  _CurGoodId = std::to_string(_GoodIds[static_cast<std::size_t>(_CurGoodIdIndex)]);
  // The order matters: BaseInfo sets _btnCount and _curDay, ShowList needs both, and the rewards
  // and claim state are then drawn for _curDay. Days count from 1 and reward indexes from 0, hence
  // the minus one.
  BaseInfo();
  ShowList();
  ShowOneAward(_curDay - 1);
  CheckBtn(_curDay);
  ShowHero();
  ui::UIHelper::LoadVFX(_vfxaorun, "M:vfx_ui_xinrentehui_sc03");
  ui::UIHelper::LoadVFX(_vfxxuenv, "M:vfx_ui_xinrentehui_sc01");
  ui::UIHelper::LoadVFX(_vfxluxiya, "M:vfx_ui_xinrentehui_sc02");
}

void FirstBonusDialog::BaseInfo() {
  const config::PayStore* store = detail_FirstBonusDialog::Store(_CurGoodId);
  const std::size_t gifts = store ? config::TimeGiftTable::Instance().Get(store->Param1).size() : 0;
  // Day 1 pays the goods' own reward and each TimeGift row adds one more day, so two rows make
  // three buttons. An unknown goods still gets one.
  _btnCount = static_cast<std::int32_t>(gifts) + 1;
  if (store && _get) _get->Show(store->Price);
  if (store && _discount) _discount->SetText(core::CompositeFormat::Format("{0}%", store->Discount));
  // The first unclaimed day is selected: with day 1 claimed and day 2 not, _curDay becomes 2. When
  // no day is left unclaimed it stays at 1.
  _curDay = 1;
  for (std::int32_t day = 1; day <= _btnCount; ++day) {
    if (detail_FirstBonusDialog::DayState(_CurGoodId, day) == 0) {
      _curDay = day;
      break;
    }
  }
}

void FirstBonusDialog::SelectDayButton(int index) {
  if (!_btnList) return;
  // Walks the existing buttons so that exactly the one at the index ends up selected; an index
  // outside the list deselects them all.
  for (int i = 0; i < _btnList->NumItems(); ++i) {
    if (auto* button = dynamic_cast<platform::GButton*>(_btnList->GetItemAt(i))) button->SetSelected(i == index);
  }
}

void FirstBonusDialog::ShowList() {
  if (_btnList) {
    // The count comes first, because the selection works on the items the list already holds.
    // RenderBtnItem also checks against _btnCount, so that must be set by now.
    _btnList->SetNumItems(_btnCount);
    SelectDayButton(_curDay - 1);
  }
  if (_goodlist) {
    _goodlist->SetNumItems(static_cast<int>(_GoodIds.size()));
    _goodlist->ScrollToView(_CurGoodIdIndex);
  }
}

// Index 0 is the goods' PayAward and index n is TimeGift row n - 1, so day 3 (index 2) shows
// gifts[1]. Any other index, or an unknown goods, leaves the reward list empty.
void FirstBonusDialog::ShowOneAward(std::int32_t index) {
  _awardData.clear();
  if (const config::PayStore* store = detail_FirstBonusDialog::Store(_CurGoodId)) {
    if (index == 0) {
      _awardData = store->PayAward;
    } else {
      const auto& gifts = config::TimeGiftTable::Instance().Get(store->Param1);
      if (index > 0 && static_cast<std::size_t>(index) <= gifts.size())
        _awardData = gifts[static_cast<std::size_t>(index) - 1]->Award;
    }
  }
  _itemWrapInfos = item::ListTool::GetItemList(_awardData);
  // RenderReward reads _itemWrapInfos and rejects indexes past its end, so the vector is replaced
  // before the count is set.
  ui::ListRows::SetNumItems(_awardList, cells_, static_cast<int>(_itemWrapInfos.size()));
}

void FirstBonusDialog::CheckBtn(std::int32_t Day) {
  core::GameAgentBase* agent = detail_FirstBonusDialog::Agent();
  if (!agent) return;
  const bool bought = agent->Get<PayInfoData>().GetCount(_CurGoodId) > 0;
  platform::uitk::SelectPage(_state, bought ? 1 : 0);
  // Hidden before the early return, so a bonus that is not bought never keeps the dot of the one
  // shown before it.
  if (_red) _red->SetVisible(false);
  if (!bought) return;
  // 0 is not yet due, 1 claimable and 2 already claimed. ClickGetAward acts on this stored value,
  // so it must belong to the day in _curDay.
  _canAward = FirstBonusHelper::GetCurDayAwardState(*agent, _CurGoodId, Day);
  if (_red) _red->SetVisible(_canAward == 1);
  if (_geted) {
    _geted->SetTitle(
        player::UITextHelper::GetStr(_canAward == 2 ? config::SystemTipID::AwardState_1 : config::SystemTipID::AwardState_2));
    _geted->SetGrayed(_canAward != 1);
  }
  // The tip depends on day 1 of the first open bonus, whichever bonus is being shown, and goes
  // away once that day is claimed.
  if (_tips && !_GoodIds.empty())
    _tips->SetVisible(FirstBonusHelper::GetCurDayAwardState(*agent, std::to_string(_GoodIds.front()), 1) != 2);
}

void FirstBonusDialog::ShowHero() {
  const config::PayStore* store = detail_FirstBonusDialog::Store(_CurGoodId);
  if (!store) return;
  std::int32_t heroId = 0;
  // PayAward holds id and count in pairs, so the step is two and an odd last entry is ignored.
  // With several hero items the last one wins.
  for (std::size_t i = 0; i + 1 < store->PayAward.size(); i += 2) {
    const config::Item* row = config::ItemTable::Instance().Get(store->PayAward[i]);
    if (row && static_cast<std::int32_t>(row->Type) == 101) heroId = row->Value1;
  }
  if (heroId == 0) return;
  const config::Hero* hero = config::HeroTable::Instance().Get(heroId);
  std::string model = hero ? hero->ShowModel : std::string();
  // A flat list of goods id and model pairs; a match replaces the model of the hero's own row.
  const auto& pairs = config::ClientParameterTable::FirstBonusHeroModel;
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] == _CurGoodId) model = pairs[i + 1];
  }
  if (_role && !model.empty()) ui::UIHelper::LoadSpineModel(_role, model, 1).Forget();
  for (platform::GLoader3D* role : {_role, _role1, _role3, _role4}) {
    if (role) ui::UIHelper::PlayAction(role, {"idle"});
  }
  if (_snowman) ui::UIHelper::LoadSpineModel(_snowman, config::ClientParameterTable::FirstBonusSpineId, 1).Forget();
  const int stars = hero ? hero->InitStar : 0;
  if (_stars) _stars->SetNumItems(stars);
  if (_stars2) _stars2->SetNumItems(stars);
  if (hero && _heroname) _heroname->SetText(hero->Name);
  if (hero && _heroname2) _heroname2->SetText(hero->Name);
}

// Returns 2 for a claimed day, 0 for one not yet due and 1 for a claimable one. Selecting the
// claimable day is a side effect; RenderReward passes _curDay itself, so there it changes nothing.
std::int32_t FirstBonusDialog::OneDayCanAward(std::int32_t day) {
  if (detail_FirstBonusDialog::DayState(_CurGoodId, day) > 0) return 2;
  const std::int32_t base = detail_FirstBonusDialog::DayState(_CurGoodId, 1);
  // Day n opens n - 1 days after day 1's value: a base of 1800000000 and day 3 give 1800172800.
  // The unsigned sum avoids signed overflow. With day 1 unclaimed the base is 0, so day 1 opens at
  // 0 and is claimable at once.
  const auto opens =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(day) * 86400u - 86400u);
  if (net::ServerTimeHelper::unixTime() < opens) return 0;
  _curDay = day;
  return 1;
}

void FirstBonusDialog::RenderReward(int index, platform::GObject* item) {
  if (index < 0 || !item || static_cast<std::size_t>(index) >= _itemWrapInfos.size()) return;
  // Wrappers are cached by list object; one that is no longer bound to its object is bound afresh.
  std::shared_ptr<BonusItem>& cell = cells_[item];
  if (!ui::ListRows::BoundTo(cell, item)) cell = ui::ListRows::Bound<BonusItem>(item);
  const item::ItemWrapInfo& info = _itemWrapInfos[static_cast<std::size_t>(index)];
  cell->SetItem(info, true, false);
  cell->ShowState(OneDayCanAward(_curDay) == 2 ? 1 : 0);
  // The id is copied because _itemWrapInfos may have been replaced by the time of the click.
  const std::int32_t id = info.ID();
  // The same object can be rendered again, so the old handler goes first; otherwise one tap would
  // run several.
  item->OnClick().Clear();
  item->OnClick().Add([id](platform::EventContext&) {
    if (core::GameAgentBase* agent = detail_FirstBonusDialog::Agent()) item::ItemHelper::ShowAwardTip(*agent, id);
  });
}

void FirstBonusDialog::RenderBtnItem(int index, platform::GObject* item) {
  if (index < 0 || index >= _btnCount || !item) return;
  item->OnClick().Clear();
  item->OnClick().Add([this, index](platform::EventContext&) {
    SelectDayButton(index);
    // _curDay is set before the rewards are redrawn, because RenderReward takes the claimed mark
    // from it.
    _curDay = index + 1;
    ShowOneAward(index);
    CheckBtn(index + 1);
  });
}

void FirstBonusDialog::RenderDrawItem(int index, platform::GObject* item) {
  if (index < 0 || !item || static_cast<std::size_t>(index) >= _GoodIds.size()) return;
  core::GameAgentBase* agent = detail_FirstBonusDialog::Agent();
  if (!agent) return;
  const std::string goodsId = std::to_string(_GoodIds[static_cast<std::size_t>(index)]);
  // A finished bonus is hidden, not removed, so tab indexes keep matching _GoodIds.
  item->SetVisible(FirstBonusHelper::HaveCurFirstBonus(*agent, goodsId));
  if (auto* tab = dynamic_cast<platform::GComponent*>(item)) {
    platform::uitk::SelectPage(tab->GetController("select"), index == _CurGoodIdIndex ? 1 : 0);
    platform::uitk::SelectPage(tab->GetController("redDot"),
                               item::RedDotHelper::CheckFirstBonusRedDot(*agent, {goodsId}) ? 1 : 0);
  }
  item->OnClick().Clear();
  item->OnClick().Add([this, index](platform::EventContext&) {
    _CurGoodIdIndex = index;
    platform::uitk::SelectPage(_page, index);
    Refresh();
  });
}

void FirstBonusDialog::ClickBonus() {
  // Reported before the empty check, so a tap with no bonus shown is still tracked.
  sdk::TrackHelper::TrackEvent(
      "click",
      {{"change_reason", std::string("3")}, {"ui_name", std::string(detail_FirstBonusDialog::kUiName)}, {"good_id", _CurGoodId}});
  if (_CurGoodId.empty()) return;
  if (core::GameAgentBase* agent = detail_FirstBonusDialog::Agent())
    PayHelper::MakePay(*agent, _CurGoodId, pbproto::PayType::PayDefault, "");
}

void FirstBonusDialog::ClickGetAward() {
  if (_CurGoodId.empty()) return;
  if (_canAward == 2) {
    player::SystemTipHelper::Show(config::SystemTipID::TomorrowGet);
  } else if (_canAward == 0) {
    player::SystemTipHelper::Show(config::SystemTipID::NotCurrently);
  } else if (_canAward == 1) {
    if (core::GameAgentBase* agent = detail_FirstBonusDialog::Agent()) FirstBonusHelper::GetAwardReq(*agent, _CurGoodId, _curDay);
    // Claiming day 3 closes the screen; after another day it stays open and waits for the counter
    // push to move on.
    if (_curDay == 3) Close();
  }
}

}  // namespace commerce
