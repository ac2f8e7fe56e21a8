/*
 * Draws the seven-day goal and handles its taps. WaitReady loads the tables, InitComponent wires
 * the controls, and from then on opening, page changes, day taps and dirty data nodes lead to
 * Show, which redraws from the current data. Two day numbers steer it: _realDay is copied from the
 * server's notify on each Show, while _curDay is the day the player selected. On the gift page
 * Show goes through ShowGift, which reads the day's gift row and sets _canBuy, the flag BugGift
 * checks before starting a purchase.
 */
#include "activity/events/Day7GoalDialog.h"

#include <algorithm>

#include "activity/events/EventCellParts.h"
#include "commerce/DrawCardHelper.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "config/ConsumeTable.h"
#include "config/PayStoreTable.h"
#include "config/QuestTable.h"
#include "config/SevenDayAwardTable.h"
#include "config/SevenDayQuestTable.h"
#include "config/SystemJumpTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/ActivityEvents.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "quest/model/Day7QuestData.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/ui/QuestItem.h"
#include "quest/ui/QuestTopBar.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_Day7GoalDialog {

// Points into the agent's own node and gives null without an agent. Callers fetch it anew for each
// use and don't keep it.
const pbproto::SevenDayNotify* Goal() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<quest::Day7QuestData>().sevenDayNotify : nullptr;
}

// What the gift page shows of the day's gift, from its Consume or PayStore row.
struct DayGift {
  DayGift() = default;
  bool diamond = false;
  std::string name;
  // A flat list of numbers: ShowGift builds the displayed item from the first two and shows no
  // item when there are fewer.
  std::vector<std::int32_t> rewards;
  std::int32_t max = 0;
  // Purchases already made; max minus this is what remains. With max 3 and bought 2, one is left
  // and the gift can still be bought.
  std::int32_t bought = 0;
  double discount = 0;
  std::int64_t price = 0;
};

// False when the day's row or its gift row is missing (logged: a data error).
bool ReadGift(std::int32_t day, DayGift& gift) {
  const config::SevenDayQuest* row =
      config::SevenDayQuestTable::Instance().IsLoaded() ? config::SevenDayQuestTable::Instance().Get(day) : nullptr;
  if (!row) {
    core::Log::Error("[Day7Goal] no SevenDayQuest row for day " + std::to_string(day));
    return false;
  }
  // A non-zero ConsumeID makes it a diamond gift and GoodsId is not looked at; zero means a cash
  // gift found by GoodsId. BugGift decides by the same test, so the two must stay in step.
  if (row->ConsumeID != 0) {
    const config::Consume* consume =
        config::ConsumeTable::Instance().IsLoaded() ? config::ConsumeTable::Instance().Get(row->ConsumeID) : nullptr;
    if (!consume) {
      core::Log::Error("[Day7Goal] no Consume row " + std::to_string(row->ConsumeID) + " for day " + std::to_string(day));
      return false;
    }
    gift.diamond = true;
    gift.name = consume->Name;
    gift.rewards = consume->Value;
    gift.max = consume->Max;
    gift.discount = consume->Discount;
    // The price is the second number of Cost; a shorter Cost gives a price of 0 rather than a read
    // past the end.
    gift.price = consume->Cost.size() >= 2 ? consume->Cost[1] : 0;
    if (const pbproto::SevenDayNotify* goal = Goal()) {
      // The pay list holds a day once per purchase, so the count of equal entries is the number
      // bought: a list of 1, 3, 3 gives 2 for day 3 and 0 for day 2.
      gift.bought = static_cast<std::int32_t>(std::count(goal->payList.begin(), goal->payList.end(), day));
    }
    return true;
  }
  const config::PayStore* store =
      config::PayStoreTable::Instance().IsLoaded() ? config::PayStoreTable::Instance().Get(row->GoodsId) : nullptr;
  if (!store) {
    core::Log::Error("[Day7Goal] no PayStore row " + row->GoodsId + " for day " + std::to_string(day));
    return false;
  }
  gift.name = store->Name;
  gift.rewards = store->PayAward;
  gift.max = store->LimitTimes;
  gift.discount = store->Discount;
  gift.price = store->Price;
  core::GameAgent* agent = core::GameAgent::Default();
  // Cash purchases are counted by the purchase node, not the pay list. A negative count is taken
  // as 0, so it can't raise what is left above the limit.
  gift.bought = agent ? std::max(0, agent->Get<commerce::PayInfoData>().GetCount(store->GoodsID)) : 0;
  return true;
}

std::string DecimalText(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace detail_Day7GoalDialog

// ---- the day button ----

void DailyBtn::Register(const std::string& url) {
  // From here on the factory builds a DailyBtn for this URL, which is what lets DayButton cast the
  // list's children.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<DailyBtn>(); });
}

void DailyBtn::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_redDot", _redDot);
}

void DailyBtn::SetState(int n) { platform::uitk::SelectPage(_state, n); }

void DailyBtn::SetredMod(int n) { platform::uitk::SelectPage(_redDot, n); }

// ---- the dialog ----

platform::Task<bool> Day7GoalDialog::WaitReady() {
  // One missing table is enough to request all four. The gift tables, Consume and PayStore, are
  // not among them; ReadGift checks those itself.
  if (!config::QuestTable::Instance().IsLoaded() || !config::SevenDayQuestTable::Instance().IsLoaded() ||
      !config::SevenDayAwardTable::Instance().IsLoaded() || !config::SystemJumpTable::Instance().IsLoaded()) {
    platform::Task<> tables = data::TableHelper::LoadTable<config::QuestTable, config::SevenDayQuestTable,
                                                           config::SevenDayAwardTable, config::SystemJumpTable>();
    co_await std::move(tables);
  }
  // The base class's wait comes after the tables, and its result becomes the result of this one.
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void Day7GoalDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Wrap("_dailyBtn", _dailyBtn);
  f.Wrap("_weeklyBtn", _weeklyBtn);
  f.Wrap("_achievementBtn", _achievementBtn);
  f.Controller("_gifttype", _gifttype);
  f.Controller("_buy", _buy);
  f.Wrap("_get", _get);
  f.Control("_diamondGet", _diamondGet, "GButton");
  f.Wrap("_bar", _bar);
  f.Control("_daylist", _daylist, "GList");
  f.Control("_questlist", _questlist, "GList");
  f.Wrap("_time", _time);
  f.Control("_daytime", _daytime, "GTextField");
  f.Wrap("_daytime2", _daytime2);
  f.Control("_limit", _limit, "GTextField");
  f.Control("_giftname", _giftname, "GTextField");
  f.Control("_discount", _discount, "GTextField");
  f.Wrap("_money", _money);
  f.Control("_item", _item, "UnitItem");
  f.Control("_close", _close, "GButton");
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void Day7GoalDialog::InitComponent() {
  // Binds the same field names a second time, now against the nested _widget. It has to come
  // before the wiring below, which skips a control whose field is still null.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { Show(); });
  // The buttons of pages 0, 1 and 2: a tap selects its page (the page's change refreshes), and
  // refreshes when the page already shows.
  const std::shared_ptr<widget::ButtonWithRedDot> pageButtons[] = {_dailyBtn, _weeklyBtn, _achievementBtn};
  for (int page = 0; page < 3; ++page) {
    const auto& button = pageButtons[page];
    if (!button || !button->onClick()) continue;
    button->onClick()->Add([this, page](platform::EventContext&) {
      // A page number beyond the controller's pages is not selected; the tap then just refreshes.
      if (_page && page < _page->PageCount() && _page->SelectedIndex() != page) {
        _page->SetSelectedIndex(page);
        // The page's change handler already calls Show, so falling through would redraw twice.
        return;
      }
      Show();
    });
  }
  if (_daylist) {
    // The day buttons are children the list already has, so their number sets how many days can be
    // tapped. Child 0 is day 1, hence i + 1; a child that is not a DailyBtn gets no handler.
    for (int i = 0; i < _daylist->NumChildren(); ++i) {
      if (DailyBtn* day = DayButton(i)) day->OnClick().Add([this, i](platform::EventContext&) { ClickDay(i + 1); });
    }
  }
  if (_questlist) _questlist->SetItemRenderer([this](int index, platform::GObject* cell) { RenderQuest(index, cell); });
  // Both buy buttons share one handler, as BugGift picks the kind of purchase from the day's row
  // and not from the button tapped.
  if (_get && _get->Content()) _get->Content()->OnClick().Add([this](platform::EventContext&) { BugGift(); });
  if (_diamondGet) _diamondGet->OnClick().Add([this](platform::EventContext&) { BugGift(); });
  if (_time) _time->SetBaseFormat(config::ClientParameterTable::FormatTimeDayHourMinute);
  if (_daytime2) _daytime2->SetBaseFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond);
  if (_money) {
    std::vector<std::int32_t> shown = data::ClientParameterFields::OnlyDiamondList;
    // An empty configured list falls back to the single id 1.
    if (shown.empty()) shown = {1};
    _money->SetShowList(std::move(shown));
  }
}

void Day7GoalDialog::OnOpen() {
  UIDialog::OnOpen();
  Show();
  if (_money) _money->Refresh(true);
  if (_daylist && _daylist->NumChildren() > 0) _daylist->SetSelectedIndex(0);
}

void Day7GoalDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  // The four nodes are tested together, so several changes seen in one frame cost one redraw. The
  // countdowns below are updated whether or not anything changed.
  if (agent && (agent->Get<quest::QuestData>().IsDirty() || agent->Get<player::PlayerValueData>().IsDirty() ||
                agent->Get<quest::Day7QuestData>().IsDirty() || agent->Get<commerce::PayInfoData>().IsDirty())) {
    Show();
  }
  if (_time) _time->Update();
  if (_daytime2) _daytime2->Update();
}

// Null for an index outside the list, for a missing list and for a child of another class, so
// callers must check the result.
DailyBtn* Day7GoalDialog::DayButton(int index) const {
  return _daylist && index >= 0 && index < _daylist->NumChildren() ? dynamic_cast<DailyBtn*>(_daylist->GetChildAt(index))
                                                                   : nullptr;
}

void Day7GoalDialog::Show() {
  const pbproto::SevenDayNotify* goal = detail_Day7GoalDialog::Goal();
  // Without an agent nothing is redrawn and _realDay keeps its last value.
  if (!goal) return;
  _realDay = goal->day;
  if (_time) _time->SetEndTime(goal->ExpireTime, {});
  // A selected day before the current one is over: with _realDay 3, selecting day 2 shows the
  // ended text and sets the end time to 0, while day 3 counts down to the next day's start.
  if (_curDay < _realDay) {
    if (_daytime) _daytime->SetText(player::UITextHelper::GetStr("TodayChallengeEnd"));
    if (_daytime2) _daytime2->SetEndTime(0, {});
  } else {
    if (_daytime) _daytime->SetText(player::UITextHelper::GetStr("ChallengeRemainingTime"));
    if (_daytime2) _daytime2->SetEndTime(net::TimeHelper::BJZeroTimeNextDay(), {});
  }
  // Without a page controller the dialog acts as if the normal quest page were open.
  const int page = _page ? _page->SelectedIndex() : kPageNormal;
  if (page == kPageGift) {
    ShowGift();
  } else {
    const auto type =
        page == kPageChallenge ? pbproto::QuestSubType::QuestSubSevenDayChallenge : pbproto::QuestSubType::QuestSubSevenDayNormal;
    // The list must be filled before SetNumItems, because drawing the cells calls RenderQuest,
    // which indexes into it.
    _questList = quest::QuestHelper::GetQuestListBySubTypeDay(type, _curDay, true);
    if (_questlist) _questlist->SetNumItems(static_cast<int>(_questList.size()));
  }
  if (_bar) _bar->Assign(quest::UIQuestType::SevenDayQuest);
  // The page buttons' marks and the day buttons are refreshed whichever page is open, so a reward
  // on a hidden page still shows. The marks follow _curDay, the selected day.
  if (_dailyBtn)
    _dailyBtn->SetMode(quest::QuestHelper::Day7QuestHasReward(pbproto::QuestSubType::QuestSubSevenDayNormal, _curDay));
  if (_weeklyBtn)
    _weeklyBtn->SetMode(quest::QuestHelper::Day7QuestHasReward(pbproto::QuestSubType::QuestSubSevenDayChallenge, _curDay));
  if (_achievementBtn) _achievementBtn->SetMode(quest::QuestHelper::Day7QuestGiftRedTime(_curDay));
  ShowDays();
}

void Day7GoalDialog::ShowDays() {
  if (!_daylist) return;
  for (int i = 0; i < _daylist->NumChildren(); ++i) {
    DailyBtn* button = DayButton(i);
    if (!button) continue;
    const std::int32_t day = i + 1;
    const bool locked = day > _realDay;
    // Locked is tested first and wins over claimed: with _realDay 3, day 4 gets state 2 whatever
    // its quests say.
    button->SetState(locked ? 2 : (quest::QuestHelper::CheckDay7QuestAward(day) ? 1 : 0));
    // The dot needs either a quest award or a gift reminder. The gift half is held back for locked
    // days; the award check is given _realDay instead.
    const bool red =
        quest::QuestHelper::CheckDay7QuestHaveAward(day, _realDay) || (!locked && quest::QuestHelper::Day7QuestGiftRedTime(day));
    button->SetredMod(red ? 1 : 0);
  }
}

void Day7GoalDialog::RenderQuest(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<quest::QuestItem*>(obj);
  // Ignores a cell of another class and an index outside the current list.
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _questList.size()) return;
  const int page = _page ? _page->SelectedIndex() : kPageNormal;
  cell->Assign(
      _questList[static_cast<std::size_t>(index)].QuestID, _curDay,
      page == kPageChallenge ? pbproto::QuestSubType::QuestSubSevenDayChallenge : pbproto::QuestSubType::QuestSubSevenDayNormal);
}

void Day7GoalDialog::ShowGift() {
  detail_Day7GoalDialog::DayGift gift;
  if (!detail_Day7GoalDialog::ReadGift(_curDay, gift)) {
    // Clearing the flag makes BugGift do nothing while there is no gift row for the day.
    _canBuy = false;
    return;
  }
  platform::uitk::SelectPage(_gifttype, gift.diamond ? 1 : 0);
  // Also false when the limit is 0 or the count has passed it. The buttons' visibility and the
  // _buy page below both follow this flag.
  _canBuy = gift.max - gift.bought > 0;
  if (_giftname) {
    _giftname->SetVar("name", gift.name);
    _giftname->FlushVars();
  }
  if (_limit) _limit->SetText(player::UITextHelper::GetStr("LPL", gift.max - gift.bought, gift.max));
  if (_item && gift.rewards.size() >= 2) {
    _item->SetInfo(item::ItemWrapInfo(gift.rewards[0], gift.rewards[1]));
    _item->SetClickDefault(true);
  }
  if (_discount) _discount->SetText(player::UITextHelper::GetStr("Discount", detail_Day7GoalDialog::DecimalText(gift.discount)));
  if (_get && _get->Content()) _get->Content()->SetVisible(_canBuy);
  if (_diamondGet) _diamondGet->SetVisible(_canBuy);
  platform::uitk::SelectPage(_buy, _canBuy ? 0 : 1);
  // Both buttons receive the price whatever the gift's kind; _gifttype, set above, tells the two
  // kinds apart.
  if (_get) _get->Show(gift.price);
  if (_diamondGet) _diamondGet->SetTitle(std::to_string(gift.price));
  // Reached only when a gift was actually drawn. Show runs this before it asks
  // Day7QuestGiftRedTime, so the gift marks are worked out after this call.
  quest::QuestHelper::Day7QuestPlayerPref(_curDay, net::ServerTimeHelper::unixTime());
}

void Day7GoalDialog::ClickDay(std::int32_t day) {
  // Refusing later days here keeps a tap from moving _curDay past _realDay.
  if (day > _realDay) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::Day7LockTip);
    return;
  }
  if (_daylist) _daylist->SetSelectedIndex(day - 1);
  // Set before Show, which reads _curDay for the quests, the gift and the countdown text.
  _curDay = day;
  Show();
}

void Day7GoalDialog::BugGift() {
  // The flag starts false and is raised only by ShowGift, so no purchase can start before a gift
  // has been drawn.
  if (!_canBuy) return;
  const config::SevenDayQuest* row =
      config::SevenDayQuestTable::Instance().IsLoaded() ? config::SevenDayQuestTable::Instance().Get(_curDay) : nullptr;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!row || !agent) return;
  if (row->ConsumeID == 0) {
    commerce::PayHelper::MakePay(*agent, row->GoodsId, pbproto::PayType::PayDefault, "");
    return;
  }
  // The callback keeps its own copy of the day: selecting another day meanwhile can't change which
  // gift is requested, and the callback doesn't need this dialog to be alive.
  const std::int32_t day = _curDay;
  commerce::DrawCardHelper::OpenBuyDialog(
      row->ConsumeID, 1, [day] { quest::Day7QuestHelper::SendGiftClick(day); }, 0, 0)
      .Forget();
}

}  // namespace activity
