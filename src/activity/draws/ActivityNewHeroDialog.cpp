/*
 * Runs a season's hub screen: a draw button and a row of tab buttons, each able to show a
 * countdown. Opening the screen loads the season's config, binds the draw button to its handler
 * and refreshes the tabs, whose callback sets the tab countdowns. Both paths take their times from
 * CountdownOf, which depends on the name-to-kind map that InitComponent parses. Each update then
 * advances the buttons, until the season's close time has passed and the screen closes itself.
 */
#include "activity/draws/ActivityNewHeroDialog.h"

#include <charconv>
#include <utility>

#include "activity/ActBaseSysFunc.h"
#include "activity/ActivitySystemFuncList.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivitySystemUnlockTable.h"
#include "core/Log.h"
#include "data/params/ActivityDraws.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "widget/TimeFields.h"

namespace activity {

// ---- ActivityHeroBtn ----

void ActivityHeroBtn::Register(const std::string& url) {
  // The factory builds items of this url through the lambda, so this has to run before such a
  // button is created; otherwise the casts to ActivityHeroBtn give null.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ActivityHeroBtn>(); });
}

void ActivityHeroBtn::ConstructFromResource() {
  widget::SysFuncButton::ConstructFromResource();
  // A button without a text child named "time" keeps _time null; SetTime and UpdateFromHandler
  // then skip the countdown and the rest of the button works as usual.
  if (auto* field = dynamic_cast<platform::GTextField*>(GetChild("time"))) {
    _time = ui::UIObjectWrap<platform::GTextField>::Create<widget::TimeFieldCountDown>(field);
  }
}

void ActivityHeroBtn::SetTime(std::int64_t startTime, std::int64_t endTime, const std::string& strFormat) {
  if (!_time) return;
  const std::string& day = config::ClientParameterTable::FormatTimeDayHourMinute;
  const std::string& clock = config::ClientParameterTable::FormatTimeHourMinuteSecond;
  // Days get a format of their own, while hours, minutes and seconds share one. strFormat goes
  // along with all four, and the formats are set before the time span starts.
  _time->SetFormat(widget::TimeType::Day, day, strFormat);
  for (widget::TimeType type : {widget::TimeType::Hour, widget::TimeType::Min, widget::TimeType::Sec}) {
    _time->SetFormat(type, clock, strFormat);
  }
  _time->SetStartEndTime(startTime, endTime, nullptr);
}

void ActivityHeroBtn::UpdateFromHandler() {
  widget::SysFuncButton::UpdateFromHandler();
  if (_time) _time->Update();
}

// ---- ActivityNewHeroDialog ----

void ActivityNewHeroDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_serverbtn", _serverbtn, "GButton");
  f.Wrap("_tabList", _tabList);
  f.Control("_drawBtn", _drawBtn, "ActivityHeroBtn");
  TemplateDialog::DescribeFields(f);
}

void ActivityNewHeroDialog::OnCreate(const Args& args) {
  TemplateDialog::OnCreate(args);
  // Copied after the base call, so that it picks up whatever that call leaves in actParam.
  _actParam = actParam;
}

// Reads the flat list as name, kind pairs. For example {"A", "2", "B", "x", "C"} gives A = 2: B is
// logged and skipped because "x" is no number, and C is dropped because it has no partner. When a
// name comes twice, the later valid kind wins.
std::map<std::string, std::int32_t> ActivityNewHeroDialog::ParseActivityTimes(const std::vector<std::string>& values) {
  std::map<std::string, std::int32_t> out;
  for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
    const std::string& text = values[i + 1];
    std::int32_t kind = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), kind);
    if (ec != std::errc() || end != text.data() + text.size()) {
      core::Log::Error("ActivityTimes: kind \"" + text + "\" of " + values[i] + " is not a number, entry skipped");
      continue;
    }
    out[values[i]] = kind;
  }
  return out;
}

NewHeroCountdown ActivityNewHeroDialog::CountdownOf(const std::string& name) const {
  const std::int32_t season = SeasonID();
  auto at = ActivityTimes.find(name);
  // A name missing from the map gets -1 and so lands in the default case, as does any kind other
  // than 0, 2 and 3.
  const std::int32_t kind = at == ActivityTimes.end() ? -1 : at->second;
  switch (kind) {
    case 0:
      return NewHeroCountdown(0, 0, false);
    case 2:
      return NewHeroCountdown(0, ActivityTemplateHelper::GetOverTime(), true);
    case 3:
      // The one kind that passes a start time; kind 2 has the same end but starts at 0.
      return NewHeroCountdown(ActivityTemplateHelper::GetEndTime(season), ActivityTemplateHelper::GetOverTime(), true);
    default:
      return NewHeroCountdown(0, ActivityTemplateHelper::GetCurrentTime(season), false);
  }
}

void ActivityNewHeroDialog::InitComponent() {
  TemplateDialog::InitComponent();
  if (_tabList) _tabList->Setup(kTabGroup, SeasonID(), SubID(), [this](ActivitySystemFuncList& list) { OnRefresh(list); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_helpBtn) {
    _helpBtn->OnClick().Add([this](platform::EventContext&) {
      // The season is looked up at the click, and a missing season or parameter table leads to an
      // empty help text instead of a null access.
      const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(SeasonID());
      const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
      ui::UIHelper::ShowHelp(params ? params->GetValue("MainRule") : std::string());
    });
  }
  if (_serverbtn) {
    _serverbtn->OnClick().Add([this](platform::EventContext&) {
      if (const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(SeasonID())) {
        ActivityTemplateHelper::GetServerList(season->ActivityID);
      }
    });
  }
  // Needed before the first CountdownOf call; with an empty map every name would get the default
  // countdown.
  ActivityTimes = ParseActivityTimes(config::ClientParameterTable::ActivityTimes);
}

void ActivityNewHeroDialog::OnOpen() {
  TemplateDialog::OnOpen();
  const std::int32_t season = SeasonID();
  // Without a season config the method ends here, leaving the draw button unbound and the tabs
  // unrefreshed.
  table = ActivityTemplateHelper::GetSeasonConfig(season);
  if (!table) return;
  const config::ActivitySystemUnlockTable* entries = table->ActivitySystemUnlockTable();
  const config::ActivitySystemUnlock* row = entries ? entries->Get(kDrawEntry) : nullptr;
  if (_drawBtn && row) {
    std::shared_ptr<unlock::DefaultSysFunc> handler = unlock::SysFuncHelper::GetFuncImplt(*row, season);
    // The handler gets its season before Bind hands it to the button. Handlers of other types are
    // bound without it.
    if (auto* act = dynamic_cast<ActBaseSysFunc*>(handler.get())) act->actParam = ActParam(season, 0);
    _drawBtn->Bind(handler);
    const NewHeroCountdown time = CountdownOf(row->Name);
    _drawBtn->SetTime(time.startTime, time.endTime, std::string());
  } else if (!row) {
    core::Log::Warn("ActivityNewHeroDialog: season " + std::to_string(season) + " has no entry " + kDrawEntry);
  }
  if (_tabList) _tabList->Refresh();
}

// A child of another type stays in the result as null, so that position i still lines up with
// entry i of FinaList in OnRefresh. Callers must check each pointer.
std::vector<ActivityHeroBtn*> ActivityNewHeroDialog::TabButtons() const {
  std::vector<ActivityHeroBtn*> out;
  platform::GList* list = _tabList ? _tabList->Content() : nullptr;
  if (!list) return out;
  // Bounded by both counts, since the wrapper's count and the number of children that exist may
  // differ.
  for (int i = 0; i < _tabList->Count() && i < list->NumChildren(); ++i)
    out.push_back(dynamic_cast<ActivityHeroBtn*>(list->GetChildAt(i)));
  return out;
}

void ActivityNewHeroDialog::OnRefresh(ActivitySystemFuncList& list) {
  const std::vector<ActivityHeroBtn*> buttons = TabButtons();
  // Stops at the shorter of the two: with 3 buttons and 5 entries, the last 2 entries get no
  // countdown.
  for (std::size_t i = 0; i < buttons.size() && i < list.FinaList().size(); ++i) {
    const std::shared_ptr<unlock::DefaultSysFunc>& handler = list.FinaList()[i];
    if (!buttons[i] || !handler || !handler->Config()) continue;
    const NewHeroCountdown time = CountdownOf(handler->Config()->Name);
    // Kinds 2 and 3 set announceFormat and use the "AnnouTime" text; the others show the bare time
    // through "{0}".
    buttons[i]->SetTime(time.startTime, time.endTime, time.announceFormat ? player::UITextHelper::GetStr("AnnouTime") : "{0}");
  }
}

void ActivityNewHeroDialog::RefreshTab() {
  if (_tabList) _tabList->Refresh();
}

void ActivityNewHeroDialog::OnShow() {
  TemplateDialog::OnShow();
  // Repeats the whole opening step, so bindings and countdowns are renewed on show, but not while
  // another dialog is on top of the active stack.
  if (ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog().get() == this) OnOpen();
}

void ActivityNewHeroDialog::OnUpdate() {
  TemplateDialog::OnUpdate();
  // Checked before the buttons are touched, and the return keeps them from being updated after
  // Close.
  if (ActivityTemplateHelper::IsOutCloseTime(SeasonID())) {
    Close();
    return;
  }
  if (_drawBtn) _drawBtn->UpdateFromHandler();
  // The buttons are collected anew on each update, so no pointers are kept across a rebuild of the
  // list.
  for (ActivityHeroBtn* button : TabButtons()) {
    if (button) button->UpdateFromHandler();
  }
}

std::vector<ui::DialogType> NewHeroHubTypes() { return {ui::MakeDialogType<ActivityNewHeroDialog>("ActivityNewHeroDialog")}; }

void RegisterNewHeroHubComponents() { ActivityHeroBtn::Register(kNewHeroHubButtonUrl); }

}  // namespace activity
