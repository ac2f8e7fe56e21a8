/*
 * Gives the activity pages a shared background with a countdown, and finds the table row that sets
 * up each page. WaitReady loads the season table, the season's nested tables and then the
 * background's package; OnOpen builds the background and applies the page's row to it. ReOpen
 * keeps the built background and applies the row for the new arguments, and OnClose takes it down.
 * The season comes from the page's arguments, else from the season last chosen in
 * ActivityTemplateData.
 */
#include "activity/TemplateDialog.h"

#include <exception>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityLoop.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemTipID.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace {

// Tags are bit flags, so a row may carry several at once; for a combined tag one shared bit is
// enough.
bool PageRowHas(const config::ActivitySystemUnlock& row, config::ActivitySysTag tag) {
  return (static_cast<std::int32_t>(row.Tags()) & static_cast<std::int32_t>(tag)) != 0;
}

// The parts of a list text split at "," ";" "|", empty parts dropped.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : text) {
    if (c == ',' || c == ';' || c == '|') {
      if (!cur.empty()) parts.push_back(std::move(cur));
      // A moved-from string may hold anything, so it is cleared before the next part is gathered.
      // For "A,;B" the parts are "A" and "B".
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last part has no separator after it, so it is added here.
  if (!cur.empty()) parts.push_back(std::move(cur));
  return parts;
}

}  // namespace

// ---- TemplateBgItem ----

void TemplateBgItem::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_time", _time);
  f.Control("_timeTitle", _timeTitle, "GTextField");
  f.Controller("_state", _state);
  f.Control("_title", _title, "GTextField");
  f.Control("_close", _close, "GButton");
  f.Control("_rule", _rule, "GButton");
  f.Wrap("_buyBtn1", _buyBtn1);
  f.Wrap("_buyBtn2", _buyBtn2);
  f.Wrap("_buyAllBtn", _buyAllBtn);
  f.Controller("_buyState", _buyState);
  f.Wrap("_tab3", _tab3);
  f.Wrap("_tab4", _tab4);
  f.Controller("_page", _page);
}

void TemplateBgItem::InitComponent() {
  // The background may come without a countdown, which leaves the wrapper null; the other methods
  // that use it test for this too.
  if (!_time) return;
  _time->SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
  const std::string& hms = config::ClientParameterTable::FormatTimeHourMinuteSecond;
  _time->SetFormat(widget::TimeType::Hour, hms, "");
  _time->SetFormat(widget::TimeType::Min, hms, "");
  _time->SetFormat(widget::TimeType::Sec, hms, "");
}

void TemplateBgItem::Update() {
  UIObjectWrap::Update();
  if (_time) _time->Update();
}

void TemplateBgItem::SetState(std::int32_t index) { platform::uitk::SelectPage(_state, index); }

void TemplateBgItem::SetEndTime(std::int64_t startTime, std::int64_t endTime) {
  if (_time) _time->SetStartEndTime(startTime, endTime, nullptr);
}

// Sets the default countdown: the title changes once play is over, and the end time is whichever
// one the helper gives for the season's current stage.
void TemplateBgItem::RefreshTime(std::int32_t seasonId) {
  if (_timeTitle) {
    _timeTitle->SetText(player::UITextHelper::GetStr(ActivityTemplateHelper::IsOutTime(seasonId)
                                                         ? config::SystemTipID::ActivityShowTime
                                                         : config::SystemTipID::ActivityOverTime));
  }
  SetEndTime(0, ActivityTemplateHelper::GetCurrentTime(seasonId));
}

// ---- TemplateDialog ----

std::pair<std::string, std::string> TemplateDialog::SplitBgItem(const std::string& res) {
  // "Pkg,Bg" gives package Pkg and component Bg. A single name such as "Bg" is looked for in the
  // common package, an empty text gives the common package with an empty component, and parts
  // after the second are ignored.
  std::vector<std::string> parts = SplitList(res);
  if (parts.size() < 2) return {kCommonPackage, parts.empty() ? std::string() : parts[0]};
  return {parts[0], parts[1]};
}

void TemplateDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // Without arguments the page keeps its default parameters, and SeasonID then falls back to the
  // shared season.
  if (args.has_value()) actParam = ActParam::Parse(args);
}

std::int32_t TemplateDialog::SeasonID() const {
  // An id of 0 or less means that none was given. The fallback is shared state, so such a page
  // follows the season chosen last, even while it is open.
  return actParam.seasonID > 0 ? actParam.seasonID : ActivityTemplateData::ActivitySeasonId;
}

platform::Task<bool> TemplateDialog::WaitReady() {
  if (!config::ActivitySeasonTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::ActivitySeasonTable>();
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  // The row is looked up only after the table is loaded. The cast is needed because loading the
  // nested tables writes into the row, which the table hands out as const.
  auto* row = const_cast<config::ActivitySeason*>(seasons.IsLoaded() ? seasons.Get(SeasonID()) : nullptr);
  // Nested tables already held (the entry table loads with the others) are not read again.
  if (row && !(row->ActivitySystemUnlockTable() && row->ActivitySystemUnlockTable()->IsLoaded())) {
    co_await data::TableHelper::LoadNests(row, false);
  }
  // Read after the nested tables are in, since the background is looked up through the season's
  // entry rows first.
  const std::string package = SplitBgItem(GetBgItemRes()).first;
  // The package name is table text: an unknown one is logged and the page shows without it.
  bool loaded = false;
  try {
    loaded = co_await ui::UIHelper::LoadPackage(package, shared_from_this());
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[TemplateDialog] ") + e.what());
  }
  (void)loaded;
  // True whatever the package load gave, so a page without its background still opens.
  co_return true;
}

const config::ActivitySystemUnlock* TemplateDialog::GetSystemUnlockConfig() const {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(SeasonID());
  if (!season || !season->ActivitySystemUnlockTable()) return nullptr;
  for (const config::ActivitySystemUnlock& row : season->ActivitySystemUnlockTable()->RawData()) {
    // The dialog name is part of the match, because two dialogs may share the same sub and extra
    // ids. The first match wins, and the pointer leads into the table's own data, so it must not
    // outlive it.
    if (row.SubID == actParam.subID && row.ExtraID == actParam.extraID && row.Dialog == dialogName) return &row;
  }
  return nullptr;
}

// The background named by the main or sub-main row comes first, and the season's loop row supplies
// it when that one is missing or blank. An empty result means there is no background, which
// InitBgItem logs.
std::string TemplateDialog::GetBgItemRes() const {
  const auto tags = static_cast<config::ActivitySysTag>(static_cast<std::int32_t>(config::ActivitySysTag::Main) |
                                                        static_cast<std::int32_t>(config::ActivitySysTag::SubMain));
  if (const config::ActivitySystemUnlock* row = ActivityTemplateHelper::GetSysUnlockConfig(SeasonID(), actParam.subID, tags)) {
    if (!row->BgItem.empty()) return row->BgItem;
  }
  const config::ActivityLoop* loop = ActivityTemplateHelper::GetLoopConfig(SeasonID());
  return loop ? loop->BgItem : std::string();
}

// Remembers the state as well, so a background built later starts with it; SetOnlyBgState changes
// just the one on show.
void TemplateDialog::SetBgState(std::int32_t state) {
  bgItemstateIndex = state;
  SetOnlyBgState(state);
}

void TemplateDialog::SetOnlyBgState(std::int32_t state) {
  if (_bgItem) _bgItem->SetState(state);
}

void TemplateDialog::OnOpen() {
  UIDialog::OnOpen();
  // Must be cleared before InitBgItem, because AdoptBgItem refuses a background while the flag is
  // set, as it is after an earlier close.
  _isDispose = false;
  InitBgItem();
  SetBgItemState();
}

void TemplateDialog::ReOpen(const Args& args) {
  UIDialog::ReOpen(args);
  // The arguments are replaced before the row is applied, since the row lookup and SeasonID both
  // read them.
  actParam = ActParam::Parse(args);
  ResetBgItem();
  SetBgItemState();
}

void TemplateDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (_bgItem) _bgItem->Update();
}

void TemplateDialog::OnClickMask() {
  if (clickMaskToClose) Close();
}

void TemplateDialog::OnClose() {
  UIDialog::OnClose();
  _isDispose = true;
  // The wrapper goes before the object it wraps. Both pointers are then emptied, so a later open
  // builds a new background instead of reusing a disposed one.
  if (_bgItem) _bgItem->Dispose();
  if (_bgObject) _bgObject->Dispose();
  _bgItem.reset();
  _bgObject.reset();
}

void TemplateDialog::InitBgItem() {
  // A background still held is put back in place and offered to the hook again, so an OnBgItemInit
  // hook has to cope with seeing the same item twice.
  if (_bgItem) {
    ResetBgItem();
    _bgItem->touchOpaque = !clickMaskToClose;
    if (OnBgItemInit) OnBgItemInit(*_bgItem);
    return;
  }
  const std::string res = GetBgItemRes();
  if (res.empty()) {
    core::Log::Warn("[TemplateDialog] Of " + BindClassName() + " 活动的背景资源为空！");
    return;
  }
  const auto [package, component] = SplitBgItem(res);
  AdoptBgItem(platform::UIPackage::CreateObject(package, component));
}

void TemplateDialog::AdoptBgItem(std::shared_ptr<platform::GObject> obj) {
  // Without an object, after a close or without page content there is nothing to attach to, so it
  // is dropped quietly; only an object of the wrong kind is logged.
  if (!obj || _isDispose || !obj->AsCom() || !Content) {
    if (obj && !obj->AsCom()) core::Log::Warn("[TemplateDialog] the background of " + BindClassName() + " is no component");
    return;
  }
  // The wrapper gets a bare pointer, so this member has to keep the object alive for as long as
  // the wrapper is used.
  _bgObject = std::move(obj);
  _bgItem = ui::UIObjectWrap<platform::GComponent>::Create<TemplateBgItem>(_bgObject.get());
  PlaceBgItem();
  _bgItem->RefreshTime(SeasonID());
  _bgItem->SetState(bgItemstateIndex);
  _bgItem->touchOpaque = !clickMaskToClose;
  // Runs after the default time and state are set, so the hook can change them. On open,
  // SetBgItemState follows and may overwrite both from the page's row.
  if (OnBgItemInit) OnBgItemInit(*_bgItem);
}

void TemplateDialog::PlaceBgItem() {
  if (!_bgObject || !Content) return;
  Content->AddChild(_bgObject);
  // Index 0 draws the background beneath the page's other children.
  Content->SetChildIndex(_bgObject.get(), 0);
  _bgObject->SetXY(0, 0);
  _bgObject->SetSize(Content->Width(), Content->Height());
  _bgObject->SetVisible(true);
}

void TemplateDialog::ResetBgItem() {
  if (_bgItem) PlaceBgItem();
}

void TemplateDialog::SetBgItemState() {
  const config::ActivitySystemUnlock* row = GetSystemUnlockConfig();
  // Without a row, the time, state and mask behaviour stay as they were.
  if (!row) return;
  const std::int32_t season = SeasonID();
  if (_bgItem) {
    // Picks the countdown: 0 clears it, 2 runs to the season's over time, 3 covers the span from
    // end time to over time, and other values, 1 included, take the default. Cases 0, 2 and 3
    // leave the title text alone.
    switch (row->ShowTimeParam) {
      case 0:
        _bgItem->SetEndTime(0, 0);
        break;
      case 2:
        _bgItem->SetEndTime(0, ActivityTemplateHelper::GetOverTime(season));
        break;
      case 3:
        _bgItem->SetEndTime(ActivityTemplateHelper::GetEndTime(season), ActivityTemplateHelper::GetOverTime(season));
        break;
      default:
        _bgItem->RefreshTime(season);
        break;
    }
  }
  // Set before touchOpaque is worked out from it below. The background fills the content, so it
  // must let taps through when a tap on the mask should close the page.
  clickMaskToClose = PageRowHas(*row, config::ActivitySysTag::ClickMaskAsClose);
  // A BgIndex of 1 or more wins, else the row's LayoutSort is used: BgIndex 0 with LayoutSort 3
  // gives state 3, and BgIndex 2 gives state 2. This replaces a state set earlier through
  // SetBgState.
  bgItemstateIndex = row->BgIndex >= 1 ? row->BgIndex : row->LayoutSort;
  if (_bgItem) {
    _bgItem->SetState(bgItemstateIndex);
    _bgItem->touchOpaque = !clickMaskToClose;
  }
  if (PageRowHas(*row, config::ActivitySysTag::NoMask)) CloseMask();
}

}  // namespace activity
