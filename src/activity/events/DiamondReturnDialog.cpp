/*
 * Runs the rebate page and the popup that lists its days. Assgin redraws the whole page; it runs
 * on opening, in each frame where the rebate node is dirty, and when the play countdown ends. It
 * first works out the phase and day from the season's times, then fills the numbers and button
 * from them, then picks the picture. A claim only sends a request: the page changes when the
 * server's push arrives, and the flying diamonds start from that change. The popup takes its
 * season and day from the open rebate page.
 */
#include "activity/events/DiamondReturnDialog.h"

#include <vector>

#include "activity/ActivityTemplateHelper.h"
#include "activity/events/DiamondReturnData.h"
#include "activity/events/EventCellParts.h"
#include "activity/events/RechargeButtonItem.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "data/TableHelper.h"
#include "data/params/ActivityEvents.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_DiamondReturnDialog {

constexpr std::int32_t kDiamond = 1;
constexpr std::int64_t kDay = 86400;

// Polled every frame by both dialogs in place of a subscription; false when there is no agent.
bool RebateChanged() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && agent->Get<DiamondReturnData>().IsDirty();
}

void SetNumber(platform::GTextField* text, std::int64_t value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace detail_DiamondReturnDialog

// ---- the rebate page ----

platform::Task<bool> DiamondReturnDialog::WaitReady() {
  // The season tables come before the base wait because the page reads its season's row and times
  // as soon as it opens. _seasonId must already be set by OnCreate.
  platform::Task<> tables = detail_EventCellParts::LoadSeasonTables(_seasonId);
  co_await std::move(tables);
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void DiamondReturnDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  actParam = ActParam::Parse(args);
  _seasonId = actParam.seasonID;
}

void DiamondReturnDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnClose", _btnClose, "GButton");
  f.Wrap("_btn_get", _btn_get);
  f.Control("_getTime", _getTime, "GTextField");
  f.Wrap("_txtTime", _txtTime);
  f.Control("_price", _price, "GTextField");
  f.Control("_price2", _price2, "GTextField");
  f.Control("_price3", _price3, "GTextField");
  f.Control("_price4", _price4, "GTextField");
  f.Control("_price5", _price5, "GTextField");
  f.Control("_text5", _text5, "GTextField");
  f.Controller("_state", _state);
  f.Control("_serverbtn", _serverbtn, "GButton");
  f.Controller("_image", _image);
  f.Control("_diamondShowVfx", _diamondShowVfx, "GLoader3D");
  f.Control("diamondGetVfx", diamondGetVfx, "GLoader3D");
  f.Control("_soldIcon4", _soldIcon4, "GLoader");
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

void DiamondReturnDialog::InitComponent() {
  // A plain pointer for convenience; Content keeps the ownership.
  _widget = Content.get();
  if (_txtTime) _txtTime->SetBaseFormat(config::ClientParameterTable::FormatTimeDayHourMinute);
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btn_get && _btn_get->Content())
    _btn_get->Content()->OnClick().Add([this](platform::EventContext&) { OnButtonGetClicked(); });
  if (_serverbtn) _serverbtn->OnClick().Add([this](platform::EventContext&) { OnButtonRecordClicked(); });
  if (_money) {
    _money->SetShowList({detail_DiamondReturnDialog::kDiamond});
    // The money bar serves only as the target of the flying diamonds, so it stays hidden until
    // ShowFlyDiamond turns it on.
    if (_money->Content()) _money->Content()->SetVisible(false);
  }
  if (diamondGetVfx) diamondGetVfx->SetVisible(false);
}

void DiamondReturnDialog::OnOpen() {
  UIDialog::OnOpen();
  table = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  // Taken before the first Assgin so that opening a page already claimed does not look like a
  // fresh claim and play the flight.
  recordIsRewardGetted = DiamondReturnHelper::CheckDiamondReturnIsGetted();
  Assgin();
}

void DiamondReturnDialog::OnUpdate() {
  UIDialog::OnUpdate();
  // Skipped while the bar is hidden, which is its state until a claim has been answered.
  if (_money && _money->Content() && _money->Content()->Visible()) _money->Update();
  if (detail_DiamondReturnDialog::RebateChanged()) Assgin();
}

// The order matters: RefeshPageState sets actState and nowDay, which RefreshPageInfo reads, and
// isRewardGetted must be current before the button is drawn.
void DiamondReturnDialog::Assgin() {
  isRewardGetted = DiamondReturnHelper::CheckDiamondReturnIsGetted();
  RefeshPageState();
  RefreshPageInfo();
  RefreshIconVFXState();
  // Compares with the state at the last draw, and storing the new one makes a change play its
  // flight once, however many redraws follow.
  if (isRewardGetted != recordIsRewardGetted) {
    ShowFlyDiamond();
    recordIsRewardGetted = isRewardGetted;
  }
}

// Both phases are timed by this page's own season (the legacy current-season channel may name
// another season).
void DiamondReturnDialog::RefeshPageState() {
  using detail_DiamondReturnDialog::kDay;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  const std::int64_t start = ActivityTemplateHelper::GetStartTime(_seasonId);
  const std::int64_t end = ActivityTemplateHelper::GetEndTime(_seasonId);
  const std::int64_t over = ActivityTemplateHelper::GetOverTime(_seasonId);
  // The end second itself already belongs to the claim phase. Outside both spans neither branch
  // runs, and actState and nowDay keep their earlier values.
  if (start < now && now < end) {
    // With less than a day left the day part would read zero, so the format drops to hours: 86399
    // s left switches, 86400 s does not. The format is set before the end time is handed over.
    if (_txtTime && end - now < kDay) _txtTime->SetBaseFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond);
    if (_state) _state->SetSelectedIndex(0);
    nowDay = DiamondReturnHelper::GetDiamondNowDay(_seasonId);
    actState = 0;
    if (_getTime) _getTime->SetText(player::UITextHelper::GetStr("DiamondReturnActTime"));
    // When the countdown reaches the end, the callback redraws the page, which moves it into the
    // claim phase without waiting for a push.
    if (_txtTime) _txtTime->SetEndTime(end, [this] { Assgin(); });
  } else if (end <= now && now < over) {
    if (_txtTime && over - now < kDay) _txtTime->SetBaseFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond);
    // A layout whose controller has a single page stays on that page instead of being given an
    // index it lacks.
    if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
    // Fixed at the season's last day, so the record popup shows every day as reached throughout
    // the claim phase.
    nowDay = DiamondReturnHelper::GetActivityDays(_seasonId);
    actState = 1;
    if (_getTime) _getTime->SetText(player::UITextHelper::GetStr("DiamondReturnGetTime"));
    if (_text5) _text5->SetText(player::UITextHelper::GetStr("DiamondReturnAllCost"));
    if (_txtTime) _txtTime->SetEndTime(over, {});
  }
}

void DiamondReturnDialog::RefreshPageInfo() {
  using detail_DiamondReturnDialog::SetNumber;
  // Without the button the whole refresh stops here, price texts included.
  if (!_btn_get) return;
  _btn_get->SetBtnState(1);
  platform::GObject* button = _btn_get->Content();
  // The claim phase shows season totals and hides the button when there is nothing to claim.
  // During the play the page shows today's spending and rebate beside the rebate so far.
  if (actState == 1) {
    const std::int64_t rebate = DiamondReturnHelper::GetAllReturnDiamond();
    SetNumber(_price4, DiamondReturnHelper::GetAllCostDiamond());
    SetNumber(_price5, rebate);
    _btn_get->SetRedDot(rebate > 0);
    if (button) button->SetVisible(rebate > 0);
  } else {
    SetNumber(_price, DiamondReturnHelper::GetTodayCostDiamond(nowDay));
    SetNumber(_price2, DiamondReturnHelper::GetTodayReturnDiamond(nowDay));
    SetNumber(_price3, DiamondReturnHelper::GetAllReturnDiamond());
  }
  // Must come after the phase branches, because it overrides them: with a rebate of 500 already
  // claimed, the branch above turns the dot on and this turns it off again.
  if (isRewardGetted) {
    if (button) button->SetVisible(true);
    _btn_get->SetBtnState(2);
    _btn_get->SetRedDot(false);
  }
}

// Picks the picture page from the number of days with spending: 1 or 2 days give page 1, 3 or 4
// give page 2, and 5 or more give page 3.
int DiamondReturnDialog::PilePage(std::int32_t days) const { return days <= 2 ? 1 : days <= 4 ? 2 : 3; }

// Slower steps than the base page: five days give page 2 here and page 3 there.
int AliceDiamondReturnDialog::PilePage(std::int32_t days) const { return days <= 3 ? 1 : days <= 6 ? 2 : 3; }

void DiamondReturnDialog::RefreshIconVFXState() {
  const std::int32_t days = DiamondReturnHelper::GetCostDiamondDays(_seasonId);
  if (_diamondShowVfx) _diamondShowVfx->SetVisible(days >= 1);
  // Page 0 is kept for no spending at all, so PilePage is asked only from one day up. If the
  // layout lacks the chosen page, the picture stays as it was.
  const int page = days < 1 ? 0 : PilePage(days);
  if (_image && page < _image->PageCount()) _image->SetSelectedIndex(page);
}

void DiamondReturnDialog::ShowFlyDiamond() {
  namespace ClientParameterFields = data::ClientParameterFields;
  using detail_DiamondReturnDialog::kDiamond;
  if (!_money || !Content) return;
  if (_money->Content()) _money->Content()->SetVisible(true);
  // The bar is shown and refreshed before it is asked for the diamond icon's position, which is
  // where the flight ends.
  _money->Refresh(true);
  // The icon's corner goes to global coordinates and back into the page's own, since the flying
  // icons are placed inside Content. Without the icon the flight starts from a default vector.
  const platform::Vector2 start =
      _soldIcon4 ? widget::GTweenerTool::GlobalToLocal(Content.get(), widget::GTweenerTool::LocalToGlobal(_soldIcon4, {0, 0}))
                 : platform::Vector2();
  const platform::Vector2 to = _money->HasMoneyID(kDiamond) ? _money->GetIconGlobalPos(kDiamond) : platform::Vector2();
  widget::GTweenerTool::FlyMoneys(Content, to, kDiamond, ClientParameterFields::BuildingFlyCount, start,
                                  ClientParameterFields::BuildingFlyInterval, ClientParameterFields::BuildingFlyTime,
                                  ClientParameterFields::BuildingMaxAngle, [](platform::GObject* icon) {
                                    // The icons were added only for the flight, so each one handed
                                    // to this callback is taken off the page.
                                    if (icon) icon->RemoveFromParent();
                                  });
}

void DiamondReturnDialog::OnButtonGetClicked() {
  // The button stays visible after the claim, in its claimed state, so a tap can still arrive and
  // must not send a second request.
  if (DiamondReturnHelper::CheckDiamondReturnIsGetted()) return;
  const DiamondReturnData* data = DiamondReturnHelper::Data();
  if (!data) return;
  if (diamondGetVfx) diamondGetVfx->SetVisible(true);
  std::vector<std::int32_t> days;
  // Asks for every day of the season, with or without spending: seven days send 1 to 7. The
  // activity id and turn come from the pushed data, not from the page's season.
  for (std::int32_t d = 1; d <= DiamondReturnHelper::GetActivityDays(_seasonId); ++d) days.push_back(d);
  DiamondReturnHelper::RequestDiamondReturn(data->activityID, data->trun, days);
}

void DiamondReturnDialog::OnButtonRecordClicked() {
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig(RecordPageName()), ui::UIDialog::Args{}).Forget();
}

// ---- the record ----

void DiamondBuyRecordItem::Register(const std::string& url) {
  // Must run before the list builds its cells; a cell of another type fails the cast in
  // RenderDiaondBuyRecordAddItem and stays unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<DiamondBuyRecordItem>(); });
}

void DiamondBuyRecordItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void DiamondBuyRecordItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_date", _date, "GTextField");
  f.Control("_cost", _cost, "GTextField");
  f.Control("_get", _get, "GTextField");
  f.Controller("_state", _state);
}

void DiamondBuyRecordItem::Assign(std::int32_t index, std::int32_t curDay, std::int32_t seasonId) {
  // index counts from 0, so row 0 is the start date itself and row 2 of a season starting on June
  // 16 shows June 18. kDay is 64-bit, which keeps the product from overflowing an int.
  const core::DateTimeOffset date = core::GameTime::FromUnixTimeSeconds(ActivityTemplateHelper::GetStartTime(seasonId) +
                                                                        index * detail_DiamondReturnDialog::kDay);
  if (_date)
    _date->SetText(player::UITextHelper::GetStr("DiamondReturnDate", static_cast<std::int64_t>(date.Month()),
                                                static_cast<std::int64_t>(date.Day())));
  // Row 0 is day 1: with curDay 3, rows 0 to 2 are reached. Later rows get the other state page
  // and no amounts.
  const bool reached = index + 1 <= curDay;
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(reached ? 0 : 1);
  if (reached) {
    detail_DiamondReturnDialog::SetNumber(_cost, DiamondReturnHelper::GetTodayCostDiamond(index + 1));
    detail_DiamondReturnDialog::SetNumber(_get, DiamondReturnHelper::GetTodayReturnDiamond(index + 1));
  }
}

platform::Task<bool> DiamondBuyRecordDialog::WaitReady() {
  // The popup has no season id from its arguments; it takes one from the rebate page in OnOpen.
  platform::Task<> tables = detail_EventCellParts::LoadSeasonTables(0);
  co_await std::move(tables);
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void DiamondBuyRecordDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_close", _close, "GButton");
  f.Control("_recordList", _recordList, "GList");
  UIDialog::DescribeFields(f);
}

void DiamondBuyRecordDialog::InitComponent() {
  _widget = Content.get();
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_recordList)
    _recordList->SetItemRenderer([this](int index, platform::GObject* item) { RenderDiaondBuyRecordAddItem(index, item); });
}

// Looks the page up by its dialog name; null if the manager has none or it is of another type, and
// OnOpen then keeps the popup's own values.
std::shared_ptr<DiamondReturnDialog> DiamondBuyRecordDialog::RebatePage() const {
  return std::dynamic_pointer_cast<DiamondReturnDialog>(ui::UIDialogManager::Instance().GetDialog("DiamondReturnDialog"));
}

// The same lookup under the other page's name, so each popup reads the page it belongs to.
std::shared_ptr<DiamondReturnDialog> AliceDiamondBuyRecordDialog::RebatePage() const {
  return std::dynamic_pointer_cast<DiamondReturnDialog>(ui::UIDialogManager::Instance().GetDialog("AliceDiamondReturnDialog"));
}

// Opened from the rebate page, whose season and day it shows; alone it shows no row reached.
void DiamondBuyRecordDialog::OnOpen() {
  UIDialog::OnOpen();
  if (std::shared_ptr<DiamondReturnDialog> page = RebatePage()) {
    // Copied once at opening, so a day that turns while the popup is open does not move its
    // reached mark. Both values must be set before the row count, which depends on the season.
    curDay = page->nowDay;
    _seasonId = page->_seasonId;
  }
  RefreshListCount();
}

void DiamondBuyRecordDialog::OnUpdate() {
  UIDialog::OnUpdate();
  // A push changes amounts, not the number of days; setting the count again is how the rows get
  // the new figures through the renderer.
  if (detail_DiamondReturnDialog::RebateChanged()) RefreshListCount();
}

void DiamondBuyRecordDialog::RefreshListCount() {
  if (_recordList) _recordList->SetNumItems(DiamondReturnHelper::GetActivityDays(_seasonId));
}

void DiamondBuyRecordDialog::RenderDiaondBuyRecordAddItem(int index, platform::GObject* item) {
  auto* row = dynamic_cast<DiamondBuyRecordItem*>(item);
  // The length is checked again at drawing time, because it is computed from the season's times on
  // each call and not stored with the list.
  if (row && index >= 0 && index < DiamondReturnHelper::GetActivityDays(_seasonId)) row->Assign(index, curDay, _seasonId);
}

}  // namespace activity
