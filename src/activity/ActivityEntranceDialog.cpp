/*
 * Runs the season hub page and the buttons that open its sub-activities. The page collects its
 * slots once in InitComponent, hidden and sorted by sub id, and OnShow binds the season's SubMain
 * rows to them and reveals those that got a handler. A button remembers its row only by season and
 * name. On a tap it reads the row again and, from the season's times, shows a tip, opens the claim
 * page or passes the tap to its bound handler. SetBtn binds a button outside the hub in the same
 * way.
 */
#include "activity/ActivityEntranceDialog.h"

#include <algorithm>
#include <any>
#include <charconv>

#include "activity/ActBaseSysFunc.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/activity_params/Seasons.h"
#include "core/GameAgent.h"
#include "data/params/Activity.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "view/scene/AssetHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace activity {

namespace {

// Tags is a bit mask, so a row can carry several tags at once, such as SubMain together with
// ShowTime.
bool HubRowHas(const config::ActivitySystemUnlock& row, config::ActivitySysTag tag) {
  return (static_cast<std::int32_t>(row.Tags()) & static_cast<std::int32_t>(tag)) != 0;
}

void HubFormats(widget::TimeFieldCountDown& time) {
  time.SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
  const std::string& hms = config::ClientParameterTable::FormatTimeHourMinuteSecond;
  time.SetFormat(widget::TimeType::Hour, hms, "");
  time.SetFormat(widget::TimeType::Min, hms, "");
  time.SetFormat(widget::TimeType::Sec, hms, "");
}

// Binds a season row's handler to a hub button: the handler carries `param`, the button shows
// the handler and remembers the row by its table's season and its name. False when the row has no
// activity handler.
bool BindHubButton(BtnItem& btn, std::int32_t tableSeason, const config::ActivitySystemUnlock& row, std::int32_t season,
                   ActParam param) {
  // The two seasons can differ. For a row of season 11's table that links to an activity of season
  // 12, tableSeason is 11, where the row is found again on a tap, while the handler and its
  // argument use 12.
  auto handler = unlock::SysFuncHelper::GetFuncImplt(row, season);
  auto* act = dynamic_cast<ActBaseSysFunc*>(handler.get());
  // Tested before the button is touched, so on false it keeps whatever it was bound to.
  if (!act) return false;
  act->SetActParam(param.seasonID, param.subID, param.extraID);
  btn.Bind(handler);
  btn.SetActArg(param);
  btn.SetUnlockCfg(tableSeason, row);
  return true;
}

}  // namespace

// ---- BtnItem ----

void BtnItem::Register(const std::string& url) {
  // InitComponent keeps only children that are BtnItem objects, so a slot built from its package
  // item without this factory would be passed over.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BtnItem>(); });
}

void BtnItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_icon", _icon, "GLoader");
  f.Wrap("_time", _time);
  f.Control("_desc", _desc, "GTextField");
}

void BtnItem::ConstructFromResource() {
  SysFuncButton::ConstructFromResource();
  // Fills the fields named in DescribeFields, so it must come before the formats are set on _time.
  // A layout may lack any of them, which is why the setters test for null.
  ui::UIControlBinding::BindFields(this, this);
  if (_time) HubFormats(*_time);
}

void BtnItem::SetState(std::int32_t state) { platform::uitk::SelectPage(_state, state); }

void BtnItem::SetEndTime(std::int64_t endtime, std::function<void()> callback) {
  // Without a countdown in the layout the callback is dropped and never runs.
  if (_time) _time->SetEndTime(endtime, std::move(callback));
}

void BtnItem::SetDesc(const std::string& desc) {
  if (_desc) _desc->SetText(desc);
}

void BtnItem::OnUpdate() {
  SysFuncButton::OnUpdate();
  if (_time) _time->Update();
}

void BtnItem::SetUnlockCfg(std::int32_t tableSeason, const config::ActivitySystemUnlock& row) {
  _unlockSeason = tableSeason;
  _unlockName = row.Name;
}

const config::ActivitySystemUnlock* BtnItem::UnlockCfg() const {
  if (_unlockName.empty()) return nullptr;
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_unlockSeason);
  const config::ActivitySystemUnlockTable* table = season ? season->ActivitySystemUnlockTable() : nullptr;
  return table && table->IsLoaded() ? table->Get(_unlockName) : nullptr;
}

void BtnItem::OnClicked() {
  // The times are checked for the season of the argument, which for a linked row is the linked
  // season and not the one whose table holds the row.
  const std::int32_t season = _param.seasonID;
  if (!_unlockName.empty()) {
    // A bound row a reload took away leaves the tap doing nothing.
    const config::ActivitySystemUnlock* bound = UnlockCfg();
    if (!bound) return;
    const config::ActivitySystemUnlock& row = *bound;
    // The two tags shut a slot at different moments. Between the end of play and the close, a
    // DurationTime row already shows its tip, while a row with only ShowTime still opens; after
    // the close the ShowTime row shows its tip too.
    if ((HubRowHas(row, config::ActivitySysTag::ShowTime) && ActivityTemplateHelper::IsOutCloseTime(season)) ||
        (HubRowHas(row, config::ActivitySysTag::DurationTime) && ActivityTemplateHelper::IsOutTime(season))) {
      ui::UIHelper::ShowTip(row.Desc).Forget();
      return;
    }
    if (ActivityTemplateHelper::IsOutTime(season) && !ActivityTemplateHelper::IsOutCloseTime(season)) {
      const config::ActivitySystemUnlock* late =
          ActivityTemplateHelper::GetSysUnlockConfig(season, _param.subID, config::ActivitySysTag::OutTimeMain);
      // Without such a late row the tap falls through to the slot's own handler, even though play
      // has ended.
      if (late && HubRowHas(*late, config::ActivitySysTag::ShowTime)) {
        auto handler = unlock::SysFuncHelper::GetFuncImplt(*late, season);
        if (auto* act = dynamic_cast<ActBaseSysFunc*>(handler.get())) {
          // The claim page keeps the slot's season and sub id but takes the extra id of the late
          // row, not that of the slot's bound row.
          act->SetActParam(season, _param.subID, late->ExtraID);
          if (!act->OnClicked(std::any(act->actParam))) return;
        }
        if (OnClick) OnClick(*this);
        // Stops here so that the slot's ordinary page doesn't open as well.
        return;
      }
    }
  }
  // Also the whole path for a button with no bound row, which gets no time checks. A handler that
  // answers false keeps OnClick from running; with no handler OnClick runs directly.
  if (Impl() && !Impl()->OnClicked(std::any(_param))) return;
  if (OnClick) OnClick(*this);
}

// ---- ActivityEntranceDialog ----

void ActivityEntranceDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_help", _help, "GButton");
  f.Wrap("_time", _time);
  f.Control("model", model, "GLoader3D");
  UIDialog::DescribeFields(f);
}

void ActivityEntranceDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // An argument of another type, or none, leaves season 0, which opens the hub for the current
  // season.
  _actParam = ActParam::Parse(args);
}

void ActivityEntranceDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { DoClose(); });
  if (_help) _help->OnClick().Add([this](platform::EventContext&) { OnClickHelp(); });
  if (_time) HubFormats(*_time);
  // The slots are looked for among the direct children of _widget, or of the page's content when
  // the layout has no _widget.
  platform::GComponent* root = _widget ? _widget : Content.get();
  if (!root) return;
  for (int i = 0; i < root->NumChildren(); ++i) {
    platform::GObject* child = root->GetChildAt(i);
    if (!child || !child->Name().starts_with("funcBtn")) continue;
    auto btn = std::dynamic_pointer_cast<BtnItem>(child->shared_from_this());
    if (!btn) continue;
    // The rest of the name is the slot's sub id; a suffix that is no number leaves it 0.
    const std::string& name = child->Name();
    std::int32_t sub = 0;
    // Skips the 7 characters of "funcBtn" and reads the leading digits: "funcBtn12" gives 12, and
    // a bare "funcBtn" gives 0.
    std::from_chars(name.data() + 7, name.data() + name.size(), sub);
    btn->btnSudID = sub;
    // Stays hidden until OnShow binds a row to it, so a slot without a sub-activity never appears.
    btn->SetVisible(false);
    _items.push_back(std::move(btn));
  }
  // Slots with equal sub ids keep their layout order, and OnShow binds to the first of them.
  std::stable_sort(_items.begin(), _items.end(), [](const auto& a, const auto& b) { return a->btnSudID < b->btnSudID; });
}

void ActivityEntranceDialog::OnOpen() {
  UIDialog::OnOpen();
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_actParam.seasonID);
  if (!season || !model) return;
  const config::ActivityParameterTable* params = season->ActivityParameterTable();
  if (!params) return;
  model->SetUrl("");
  // The load is started and not waited for, so the page opens without the model being ready.
  ui::UIHelper::LoadSpineModel(model, params->Seasons().HomePageModel, 0, {}, params->Seasons().HomePageActions).Forget();
}

void ActivityEntranceDialog::OnShow() {
  UIDialog::OnShow();
  const std::int32_t seasonID = _actParam.seasonID;
  if (_money) {
    _money->SetShowList(config::ClientParameterTable::WorldMoneyList);
    _money->Refresh(true);
  }
  if (_time) {
    // Captures the season number and not the page, because the callback closes the season's
    // dialogs and must not rely on this one afterwards. The deadlinePassed hook is optional and
    // runs after they are closed.
    _time->SetEndTime(ActivityTemplateHelper::GetCurrentTime(seasonID), [seasonID] {
      ActivityTemplateHelper::CloseAllDialog(seasonID);
      if (const auto& passed = ActivityServices::Get().hub.deadlinePassed) passed();
    });
  }
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonID);
  if (!season || !season->ActivitySystemUnlockTable()) return;
  std::size_t bound = 0;
  for (const config::ActivitySystemUnlock& row : season->ActivitySystemUnlockTable()->RawData()) {
    if (bound >= _items.size()) break;
    if (!HubRowHas(row, config::ActivitySysTag::SubMain)) continue;
    // A row with a LinkActivityId of 1 or more opens a page of that activity's season; others stay
    // in the hub's season.
    const std::int32_t rowSeason = row.LinkActivityId >= 1 ? ActivityTemplateHelper::FindSeasonId(row.LinkActivityId) : seasonID;
    // Asking the nested dots makes their handlers; the answers are not kept.
    (void)unlock::SysFuncHelper::GetRedpointValue(row.NestedIDs, seasonID);
    (void)unlock::SysFuncHelper::GetGroupRedpointValue(row.NestedGroups);
    auto slot = std::find_if(_items.begin(), _items.end(), [&](const auto& b) { return b->btnSudID == row.SubID; });
    if (slot == _items.end()) continue;
    // A row without an activity handler leaves its slot as it was and isn't counted, so the loop
    // goes on looking for rows that can be bound.
    if (!BindHubButton(**slot, seasonID, row, rowSeason, ActParam(rowSeason, row.SubID, row.ExtraID))) continue;
    (*slot)->SetVisible(true);
    ++bound;
  }
}

void ActivityEntranceDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (_time) _time->Update();
  if (_money) _money->Update();
  // The slots' countdowns advance only through this call, so a BtnItem placed outside the hub
  // needs its own OnUpdate calls.
  for (const auto& item : _items) item->OnUpdate();
}

void ActivityEntranceDialog::OnClickHelp() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_actParam.seasonID);
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  if (params) ui::UIHelper::ShowHelp(params->Seasons().NewYearEntranceDialogRuler);
}

void ActivityEntranceDialog::DoClose() {
  Close();
  // Comes after Close so that the page is already closed when unused assets are looked for.
  view::AssetHelper::TryUnload(config::ClientParameterTable::ActivityUnloadForce);
}

// ---- ActivityTemplateHelper::SetBtn ----

void ActivityTemplateHelper::SetBtn(const ActParam& actParam, const std::string& Key, BtnItem& btn) {
  const config::ActivitySeason* season = GetSeasonConfig(actParam.seasonID);
  if (!season || !season->ActivitySystemUnlockTable()) return;
  const config::ActivitySystemUnlock* row = season->ActivitySystemUnlockTable()->Get(Key);
  if (!row) return;
  if (!row->NestedIDs.empty()) (void)unlock::SysFuncHelper::GetRedpointValue(row->NestedIDs, actParam.seasonID);
  // Unlike OnShow, this doesn't follow LinkActivityId: table, handler and argument all use the
  // caller's season. The button's visibility is left to the caller, and a missing row or handler
  // leaves the button unchanged.
  BindHubButton(btn, actParam.seasonID, *row, actParam.seasonID, ActParam(actParam.seasonID, row->SubID, row->ExtraID));
}

}  // namespace activity
