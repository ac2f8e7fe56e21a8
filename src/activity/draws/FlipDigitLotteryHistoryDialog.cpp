/*
 * Lists the player's past draws as rows of bound text fields. Opening subscribes to the shared
 * data's history event, asks for the list and shows what is already held; a later event runs the
 * same Refresh. The item renderer reads only the dialog's own copy of the list, and closing drops
 * the subscription.
 */
#include "activity/draws/FlipDigitLotteryHistoryDialog.h"

#include "config/ActivityDiamondDoubling.h"
#include "config/ActivityDiamondDoublingTable.h"
#include "config/ActivitySeason.h"
#include "core/CompositeFormat.h"
#include "core/DateTimeOffset.h"
#include "core/GameTime.h"
#include "data/params/ActivityDraws.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"

namespace activity {

// ---- FlipDigitLotteryHistoryItem ----

void FlipDigitLotteryHistoryItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<FlipDigitLotteryHistoryItem>(); });
}

void FlipDigitLotteryHistoryItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void FlipDigitLotteryHistoryItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_time", _time, "GTextField");
  f.Control("_cost", _cost, "GTextField");
  f.Control("_reward", _reward, "GTextField");
}

void FlipDigitLotteryHistoryItem::Assign(const FlipDigitLotteryActivityWrap& wrap,
                                         const pbproto::ActivityDiamondDoublingHistoryItem& history) {
  const config::ActivityDiamondDoublingTable* rows =
      wrap.ActivitySeason ? wrap.ActivitySeason->ActivityDiamondDoubling() : nullptr;
  const config::ActivityDiamondDoubling* row = rows ? rows->Get(history.ID) : nullptr;
  // An entry whose config row can't be found is still shown, with a stake of 0.
  const std::int64_t stake = row ? row->GetCostDiamond().count : 0;
  if (_time) {
    const core::DateTimeOffset when =
        core::DateTimeOffset::FromUnixTimeSeconds(history.Timestamp).ToOffset(core::GameTime::TimeZone());
    _time->SetText(core::CompositeFormat::FormatDate(when, config::ClientParameterTable::FormatMonthDayAndHourMinuteSecond));
  }
  if (_cost) {
    // The escaped bytes are the UTF-8 multiplication sign: stake 100 at rate 3 shows both numbers
    // joined by it, not 300.
    _cost->SetText(core::CompositeFormat::Format("{0}\xC3\x97{1}", player::UITextHelper::GetMoney(stake), history.Rate));
  }
  if (_reward) _reward->SetText(player::UITextHelper::GetMoney(static_cast<std::int64_t>(history.Num)));
}

// ---- FlipDigitLotteryHistoryDialog ----

void FlipDigitLotteryHistoryDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // The pointer form of any_cast gives null instead of throwing on another type, so _wrap then
  // keeps its default.
  if (const auto* wrap = std::any_cast<FlipDigitLotteryActivityWrap>(&args)) _wrap = *wrap;
}

void FlipDigitLotteryHistoryDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_btnClose", _btnClose, "GButton");
  UIDialog::DescribeFields(f);
}

void FlipDigitLotteryHistoryDialog::InitComponent() {
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<FlipDigitLotteryHistoryItem*>(cell);
      if (row && index >= 0 && static_cast<std::size_t>(index) < _historyList.size()) {
        row->Assign(_wrap, _historyList[static_cast<std::size_t>(index)]);
      }
    });
  }
}

void FlipDigitLotteryHistoryDialog::OnOpen() {
  UIDialog::OnOpen();
  _data = FlipDigitLotteryHelper::Data();
  if (_data) {
    // Subscribed before the request so that the reply can't arrive unheard. The handler ignores
    // its payload because Refresh reads the list from _data.
    _subscription = _data->HistoryEvent.Add([this](const std::optional<FlipDigitLotteryHistoryList>&) { Refresh(); });
    FlipDigitLotteryHelper::TryRequestHistory(_data->ActivityID, _data->Turn);
  }
  Refresh();
}

void FlipDigitLotteryHistoryDialog::OnClose() {
  // The handler captures this, so it has to go when the dialog closes; 0 stands for no
  // subscription.
  if (_data && _subscription) _data->HistoryEvent.Remove(_subscription);
  _subscription = 0;
  UIDialog::OnClose();
}

void FlipDigitLotteryHistoryDialog::Refresh() {
  // Copied before the count is set, since rendering reads _historyList. With no data or no list
  // yet, the copy is empty and zero rows show.
  _historyList = _data && _data->HistoryList ? *_data->HistoryList : FlipDigitLotteryHistoryList{};
  if (_list) _list->SetNumItems(static_cast<int>(_historyList.size()));
}

}  // namespace activity
