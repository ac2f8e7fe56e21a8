/*
 * Fills the daily dungeon cells and dialogs from two sources: the live model of a dungeon and the
 * config row of the level being shown. Control binding and click wiring come first; an Assign or
 * OnOpen then hands over the data, and a later redraw reads the same model again when it is marked
 * dirty. Lists are drawn by renderers that read a stored vector, so the vector is filled before
 * the item count is set. The models belong to DailyDungeonData, and the code here holds plain
 * pointers to them. Dialogs opened from a click run as detached tasks and look the model up again
 * by id once they are open.
 */
#include "modes/dungeon/DailyDungeonDialog.h"

#include <algorithm>
#include <cmath>

#include "config/DailySection.h"
#include "config/DailySectionTable.h"
#include "config/SectionTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleHelper.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/dungeon/DailyDungeonData.h"
#include "modes/lineup/GroupWidgets.h"
#include "modes/lineup/HeroGroupDialog.h"
#include "net/TimeHelper.h"
#include "net/messages/battle.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/TimeFields.h"

namespace modes {

namespace detail_DailyDungeonDialog {

// Writes `value` into the variable `name` of the text the package gave the field (its template).
void SetTextVar(platform::GTextField* field, const std::string& name, std::string value) {
  // Bound fields start out null, so a text that was not bound is skipped here and callers need no
  // check of their own.
  if (!field) return;
  field->SetVar(name, std::move(value));
  field->FlushVars();
}

// Makes the UI factory build a T for the package item at `url`. The list renderers find their
// cells with dynamic_cast, which gives null for a component that was built as another type, and
// such a cell then stays unfilled.
template <class T>
void RegisterAt(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

// Gives null when the table is not loaded or has no such level. Callers turn null into an empty
// name and no awards, or do nothing.
const config::DailySection* LevelRow(std::int32_t id, std::int32_t level) {
  const config::DailySectionTable& t = config::DailySectionTable::Instance();
  return t.IsLoaded() ? t.Get(id, level) : nullptr;
}

// Falls back to season 1 when there is no agent.
std::int32_t Season() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<player::PlayerData>().GetSeasonID() : 1;
}

// Gives 0 when no top row is found, which hides the next button and makes Next return at once,
// because no level is below 0.
std::int32_t TopLevel(std::int32_t id) {
  const config::DailySectionTable& t = config::DailySectionTable::Instance();
  const config::DailySection* top = t.IsLoaded() ? t.GetMaxLevel(id, Season()) : nullptr;
  return top ? top->Index : 0;
}

std::string SectionName(std::int32_t sectionId) {
  const config::SectionTable& t = config::SectionTable::Instance();
  const config::Section* row = t.IsLoaded() ? t.Get(sectionId) : nullptr;
  return row ? row->Name : std::string();
}

// Joins the two counts for display: 1 left of 3 becomes "1/3".
std::string Pair(std::int64_t a, std::int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }

// Item cells of (id, count) entities; the count as a plain integer.
void ShowEntities(platform::GList* list, const std::vector<config::ItemEntity>& awards) {
  if (!list) return;
  // The list keeps the renderer after this call returns, so the lambda shares ownership of its own
  // copy of the awards. A reference to the caller's vector could change or dangle before a cell is
  // drawn.
  auto shown = std::make_shared<const std::vector<config::ItemEntity>>(awards);
  list->SetItemProvider([](int) { return item::ItemCells::Get().Url(item::ItemCellKind::Item); });
  list->SetItemRenderer([shown](int index, platform::GObject* cell) {
    if (index < 0 || index >= static_cast<int>(shown->size())) return;
    item::IItemCell* unit = item::ItemCells::Get().CellOf(cell ? cell->AsCom() : nullptr);
    if (!unit) return;
    const config::ItemEntity& e = (*shown)[static_cast<std::size_t>(index)];
    unit->SetInfo(item::ItemWrapInfo(e.id, e.count));
    unit->SetHasNum(true);
    unit->SetClickDefault(true);
  });
  // Comes after the provider and the renderer are set, because the count is what makes the list
  // build and fill its cells.
  list->SetNumItems(static_cast<int>(awards.size()));
}

// Opens a dialog of type D and assigns it the dungeon of `model`. Only the id is carried over the
// wait; the model is fetched again afterwards, so the pointer is not used once the task has been
// suspended.
template <class D>
platform::Task<> OpenWith(DailyDungeonModel* model) {
  const std::int32_t id = model ? model->ID : 0;
  auto dialog = co_await ui::UIHelper::OpenDialog<D>();
  DailyDungeonData* data = DailyDungeonHelper::Data();
  if (dialog && data) dialog->Assign(data->GetModel(id));
}

// Takes the ids by value so that they live in the coroutine's own frame; the caller's vector is
// gone by the time the dialog is open.
platform::Task<> OpenSweepAll(std::vector<std::int32_t> ids) {
  auto dialog = co_await ui::UIHelper::OpenDialog<SweepAllDialog>();
  if (dialog) dialog->Assign(std::move(ids));
}

}  // namespace detail_DailyDungeonDialog

// ---- DailyDungeonItem ----

void DailyDungeonItem::Register(const std::string& url) { detail_DailyDungeonDialog::RegisterAt<DailyDungeonItem>(url); }
void DailyDungeonItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The red dot controller sits inside the button, so it can be looked up only after BindFields
  // has filled _btnEntry. That is also why DescribeFields does not list it.
  if (_btnEntry) _redDot = _btnEntry->GetController("redDot");
}

void DailyDungeonItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtName", _txtName);
  f.Control("_txtTimes", _txtTimes);
  f.Control("_txtLevel", _txtLevel);
  f.Control("_txtLockDesc", _txtLockDesc);
  f.Control("_challengeTimes", _challengeTimes);
  f.Control("_list", _list, "GList");
  f.Control("_imgPoster", _imgPoster);
  f.Controller("_state", _state);
  f.Controller("_page", _page);
  f.Controller("_haveCount", _haveCount);
  f.Control("_btnEntry", _btnEntry);
}

// Picks the level to show and the matching pages, then fills the cell from that level's row. The
// list renderer calls it again on a refresh, so it sets each page anew rather than counting on
// what the cell showed before. With 3 levels passed of 5 the cell shows level 4; with 5 passed it
// stays on 5.
void DailyDungeonItem::Assign(DailyDungeonModel& model) {
  _model = &model;
  // A cell can be assigned many times. Without this flag each refresh would add another handler
  // and one tap would open several dialogs. The handler reads _model at the time of the tap, so it
  // follows the latest assignment.
  if (!_wired && _btnEntry) {
    _wired = true;
    _btnEntry->OnClick().Add([this](platform::EventContext&) { OnEntry(); });
  }
  const std::int32_t total = model.GetTotalChallengeTimes();
  const std::int32_t passed = model.PassedLevel;
  // The lock is tested before progress, so a locked dungeon shows level 1 and its lock text
  // whatever PassedLevel holds.
  if (!model.IsUnlock(false)) {
    _shownLevel = 1;
    SetPage(_state, 0);
    SetPage(_page, 0);
    if (_txtLockDesc) _txtLockDesc->SetText(model.GetLockTip());
  } else if (passed < 1) {
    _shownLevel = passed + 1;
    SetPage(_state, 1);
    // A total of 0 means the dungeon has no daily challenge count, and page 0 is used for it.
    SetPage(_page, total > 0 ? 1 : 0);
  } else if (model.IsMaxLevel()) {
    // There is no next level to offer at the top, so the cell stays on the passed one.
    _shownLevel = passed;
    SetPage(_state, 3);
    SetPage(_page, 0);
  } else {
    _shownLevel = passed + 1;
    SetPage(_state, 2);
    SetPage(_page, total > 0 ? 1 : 0);
  }
  const config::DailySection* row = detail_DailyDungeonDialog::LevelRow(model.ID, _shownLevel);
  _awards = row ? row->GetShowRewards() : std::vector<config::ItemEntity>{};
  detail_DailyDungeonDialog::ShowEntities(_list, _awards);
  detail_DailyDungeonDialog::SetTextVar(_txtLevel, "level", std::to_string(_shownLevel));
  if (_txtName) _txtName->SetText(row ? row->Name : std::string());
  detail_DailyDungeonDialog::SetTextVar(_txtTimes, "times",
                                        detail_DailyDungeonDialog::Pair(model.GetLeftSweepTimes(), model.GetTotalSweepTimes()));
  if (_challengeTimes) _challengeTimes->SetText(detail_DailyDungeonDialog::Pair(model.GetLeftChallengeTimes(), total));
  if (_imgPoster) _imgPoster->SetUrl(model.GetPoster());
  const bool noChallenge = model.GetLeftChallengeTimes() <= 0;
  SetPage(_haveCount, noChallenge ? 1 : 0);
  // While challenges are left, the dot depends only on IsPassChapter; once none are left, it
  // depends on the sweeps. So 0 challenges and 2 sweeps light the dot, but 1 challenge with the
  // chapter not passed leaves it dark even if sweeps remain.
  SetPage(_redDot, (noChallenge ? model.GetLeftSweepTimes() > 0 : model.IsPassChapter()) ? 1 : 0);
}

// A dungeon at its top level has nothing new to challenge, so the tap goes straight to the sweep
// confirmation, or to a tip when no sweep is left. Below the top it opens the detail dialog.
void DailyDungeonItem::OnEntry() {
  if (!_model) return;
  if (_model->IsMaxLevel()) {
    if (_model->GetLeftSweepTimes() > 0) {
      detail_DailyDungeonDialog::OpenWith<SweepConfirmDialog>(_model).Forget();
    } else {
      ModeServices::ShowTip("DailyDungeonNoneSweep");
    }
    return;
  }
  detail_DailyDungeonDialog::OpenWith<DailyDungeonDetailDialog>(_model).Forget();
}

// ---- DailyDungeonDialog ----

void DailyDungeonDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnBack", _btnBack);
  f.Control("_btnSweep", _btnSweep);
  f.Control("_btnFormation", _btnFormation);
  // Wrap fills a shared pointer to a countdown object around the text, where Control fills a plain
  // pointer to the control itself.
  f.Wrap("_txtCountdown", _txtCountdown);
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

// Loads the level table before the dialog counts as ready. Without it LevelRow would return null
// and the cells would come up with no name and no awards.
platform::Task<bool> DailyDungeonDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::DailySectionTable>();
  const bool ready = co_await UIDialog::WaitReady();
  co_return ready;
}

void DailyDungeonDialog::InitComponent() {
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnSweep) _btnSweep->OnClick().Add([this](platform::EventContext&) { SweepAll(); });
  if (_btnFormation) {
    _btnFormation->OnClick().Add([](platform::EventContext&) {
      if (!unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(),
                                                   config::SystemUnlockID::ArtifactContractFormation, true)) {
        return;
      }
      const config::SystemUnlockTable& rows = config::SystemUnlockTable::Instance();
      const config::SystemUnlock* row = rows.IsLoaded() ? rows.Get(config::SystemUnlockID::ArtifactContractFormation) : nullptr;
      // The dialog to open is named by the config row; a missing row or an empty name opens
      // nothing.
      if (row && !row->Dialog.empty()) hero::OpenDialogByName(row->Dialog).Forget();
    });
  }
  if (_list) {
    // Reads _dungeons when a cell is drawn, so cell i follows the sorted order made in OnOpen.
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<DailyDungeonItem*>(cell);
      if (item && i >= 0 && i < static_cast<int>(_dungeons.size())) item->Assign(*_dungeons[static_cast<std::size_t>(i)]);
    });
  }
  if (_txtCountdown) _txtCountdown->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
}

// Collects and sorts the models before the first Refresh, which uses only the size of _dungeons
// and leaves its contents to the renderer. Without data the list is simply empty.
void DailyDungeonDialog::OnOpen() {
  _dailyDungeonData = DailyDungeonHelper::Data();
  _dungeons = _dailyDungeonData ? _dailyDungeonData->GetModels() : std::vector<DailyDungeonModel*>{};
  std::stable_sort(_dungeons.begin(), _dungeons.end(), [](const auto* a, const auto* b) { return a->ID < b->ID; });
  Refresh();
}

// Polls the dirty flag, so the cells are drawn again only when the data has changed and not on
// each update.
void DailyDungeonDialog::OnUpdate() {
  if (_dailyDungeonData && _dailyDungeonData->IsDirty()) Refresh();
}

void DailyDungeonDialog::Refresh() {
  if (_btnFormation) {
    _btnFormation->SetVisible(unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(),
                                                                      config::SystemUnlockID::ArtifactContractFormation, false));
  }
  SetPage(_state, _dailyDungeonData && _dailyDungeonData->AnyDungeonUnlockSweep() ? 1 : 0);
  // This is the step that updates the cells: setting the count runs the renderer again, even if
  // the number of dungeons is the same.
  if (_list) _list->SetNumItems(static_cast<int>(_dungeons.size()));
  // The end time is worked out afresh on each refresh, so a refresh after the daily reset points
  // the countdown at the next one.
  if (_txtCountdown) _txtCountdown->SetEndTime(net::TimeHelper::BJZeroTimeNextDay(), {});
}

// Gathers the dungeons that have a passed level and a sweep left, read from the data at the time
// of the tap. With 2 sweeps a day, a dungeon with 2 used is left out and one with 1 used is taken.
// The order does not matter here, since SweepAllDialog sorts the ids.
void DailyDungeonDialog::SweepAll() {
  std::vector<std::int32_t> ids;
  if (_dailyDungeonData) {
    for (DailyDungeonModel* m : _dailyDungeonData->GetModels()) {
      if (m->PassedLevel > 0 && m->SweepTimes < m->GetTotalSweepTimes()) ids.push_back(m->ID);
    }
  }
  // One tip covers both cases, no level passed yet and no sweeps left, and keeps an empty
  // confirmation from opening.
  if (ids.empty()) {
    ModeServices::ShowTip("DailyDungeonLockSweep");
    return;
  }
  detail_DailyDungeonDialog::OpenSweepAll(std::move(ids)).Forget();
}

// ---- DailyDungeonAwardItem ----

void DailyDungeonAwardItem::Register(const std::string& url) {
  detail_DailyDungeonDialog::RegisterAt<DailyDungeonAwardItem>(url);
}
void DailyDungeonAwardItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }
void DailyDungeonAwardItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_unitItem", _unitItem);
  f.Controller("_state", _state);
}

// The renderer passes true for a level above the passed one, that is, one whose first-clear awards
// are still to be won.
void DailyDungeonAwardItem::Assign(const config::ItemEntity& entity, bool firstPassed) {
  if (item::IItemCell* unit = item::ItemCells::Get().CellOf(_unitItem)) {
    unit->SetInfo(item::ItemWrapInfo(entity.id, entity.count));
    unit->SetClickDefault(true);
  }
  if (_unitItem) {
    // Runs after SetInfo so that the count formatted by GetItemNum is the text that stays. A cell
    // without a text child named "num" keeps what SetInfo gave it.
    if (auto* num = dynamic_cast<platform::GTextField*>(_unitItem->GetChild("num"))) {
      num->SetText(player::UITextHelper::GetItemNum(entity.id, entity.count));
    }
  }
  SetPage(_state, firstPassed ? 1 : 0);
}

// ---- DailyDungeonDetailDialog ----

void DailyDungeonDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_txtName", _txtName);
  f.Control("_txtLevel", _txtLevel);
  f.Control("_txtTimes", _txtTimes);
  f.Control("_txtCondition", _txtCondition);
  f.Control("_challengeTimes", _challengeTimes);
  f.Control("_btnClose", _btnClose);
  f.Control("_btnPrevious", _btnPrevious);
  f.Control("_btnNext", _btnNext);
  f.Control("_btnSweep", _btnSweep);
  f.Control("_btnChallenge", _btnChallenge);
  f.Control("_btnHeroGroup", _btnHeroGroup);
  f.Control("_btnAuto", _btnAuto);
  f.Controller("_state", _state);
  f.Controller("_condition", _condition);
  f.Controller("_challenge", _challenge);
  f.Controller("_showChallenge", _showChallenge);
  f.Control("_listAwards", _listAwards, "GList");
  UIDialog::DescribeFields(f);
}

void DailyDungeonDetailDialog::InitComponent() {
  // The dialog's own binding finds _widget; this second pass looks the fields up inside it. It has
  // to come before the buttons below are used, or they could still be null and would get no
  // handlers.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_btnSweep) _redDot = _btnSweep->GetController("redDot");
  if (_btnChallenge) {
    _redDotChallenge = _btnChallenge->GetController("redDot");
    // Keeps the title as designed, before any countdown is added to it. AutoChallengeStep builds
    // each "(5)" text from this copy, so the suffixes never pile up.
    _challengeTitle = _btnChallenge->Title();
  }
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnPrevious) _btnPrevious->OnClick().Add([this](platform::EventContext&) { Previous(); });
  if (_btnNext) _btnNext->OnClick().Add([this](platform::EventContext&) { Next(); });
  if (_btnSweep) _btnSweep->OnClick().Add([this](platform::EventContext&) { Sweep(); });
  if (_btnChallenge) _btnChallenge->OnClick().Add([this](platform::EventContext&) { Challenge(); });
  if (_btnHeroGroup) _btnHeroGroup->OnClick().Add([this](platform::EventContext&) { OpenLineUp(); });
  if (_btnAuto) {
    _btnAuto->SetMode(platform::GButton::Mode::Check);
    _btnAuto->OnClick().Add([this](platform::EventContext&) { OnAutoChanged(); });
  }
  if (_listAwards) {
    _listAwards->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<DailyDungeonAwardItem*>(cell);
      if (!item || !_model || i < 0 || i >= static_cast<int>(_awards.size())) return;
      item->Assign(_awards[static_cast<std::size_t>(i)], _model->PassedLevel < _currentLevel);
    });
  }
}

// Takes an id instead of a model, for callers that know only the battle interface. Without dungeon
// data the dialog stays unassigned.
void DailyDungeonDetailDialog::AssignDungeon(std::int32_t dungeonId) {
  if (DailyDungeonData* data = DailyDungeonHelper::Data()) Assign(data->GetModel(dungeonId));
}

void DailyDungeonDetailDialog::Assign(DailyDungeonModel& model) {
  _model = &model;
  _data = DailyDungeonHelper::Data();
  // A new assignment ends the wait for the previous start (the pending-start guard).
  _clickedChallenge = false;
  const bool on = DailyDungeonHelper::CheckAutoChallenge(model);
  if (_btnAuto) _btnAuto->SetSelected(on);
  // Opens on the first level not yet passed, or on the passed level at the top: 3 passed of 5
  // opens level 4, 2 passed of 2 opens level 2.
  _currentLevel = core::ServerNumber::HeldSum(model.PassedLevel, model.IsMaxLevel() ? 0 : 1);
  Redraw();
}

// Draws the whole page from the model and _currentLevel and changes neither, so it can be called
// again at any time. It does nothing before the first Assign.
void DailyDungeonDetailDialog::Redraw() {
  if (!_model) return;
  DailyDungeonModel& m = *_model;
  const std::int32_t passed = m.PassedLevel;
  const config::DailySection* row = detail_DailyDungeonDialog::LevelRow(m.ID, _currentLevel);
  if (_txtName) _txtName->SetText(row ? row->Name : std::string());
  if (_txtLevel) _txtLevel->SetText(std::to_string(_currentLevel));
  if (_btnPrevious) _btnPrevious->SetVisible(_currentLevel > 1);
  if (_btnNext) _btnNext->SetVisible(_currentLevel < detail_DailyDungeonDialog::TopLevel(m.ID));
  SetPage(_state, passed <= 0 ? 0 : (_currentLevel > passed ? 1 : 2));
  const std::int32_t total = m.GetTotalChallengeTimes();
  SetPage(_showChallenge, total > 0 ? 1 : 0);
  // Without a daily count this page is left as it was, because _showChallenge has just been set to
  // 0.
  if (total > 0) SetPage(_challenge, m.GetLeftChallengeTimes() <= 0 ? 1 : 0);
  // The passed level needs no condition text. For another level the page is 2 while the required
  // section lies beyond the last one reached, else 1: a last section of 20 against a required 10
  // gives 1, a last section of 5 gives 2.
  if (_currentLevel == passed) {
    SetPage(_condition, 0);
  } else if (row) {
    SetPage(_condition, ChapterHelper::LastSection() < row->PreSectionID ? 2 : 1);
    detail_DailyDungeonDialog::SetTextVar(
        _txtCondition, "condition",
        player::UITextHelper::GetStr("DailyDungeonCondition", detail_DailyDungeonDialog::SectionName(row->PreSectionID)));
  }
  detail_DailyDungeonDialog::SetTextVar(_txtTimes, "times",
                                        detail_DailyDungeonDialog::Pair(m.GetLeftSweepTimes(), m.GetTotalSweepTimes()));
  if (_challengeTimes) _challengeTimes->SetText(detail_DailyDungeonDialog::Pair(m.GetLeftChallengeTimes(), total));
  SetPage(_redDot, m.GetLeftSweepTimes() > 0 ? 1 : 0);
  SetPage(_redDotChallenge, m.GetLeftChallengeTimes() > 0 && m.IsPassChapter() ? 1 : 0);
  if (row) {
    // A passed level can only be swept, so it lists the sweep awards; the next level lists what
    // its first clear gives. With 3 passed, level 3 shows the former and level 4 the latter.
    _awards = passed >= _currentLevel ? row->GetSweepAwards() : row->GetPassedAwards();
  } else {
    _awards.clear();
  }
  // Must follow the change of _awards, since the award renderer reads that vector.
  if (_listAwards) _listAwards->SetNumItems(static_cast<int>(_awards.size()));
}

// The page is redrawn only when the model changed, but the countdown depends on time and so is
// stepped on each update.
void DailyDungeonDetailDialog::OnUpdate() {
  if (_model && _model->IsDirty) Redraw();
  AutoChallengeStep();
}

// Keeps the button title in step with the countdown and starts the challenge when it runs out.
// With auto-challenge off it puts the plain title back, which also clears a countdown that was cut
// short.
void DailyDungeonDetailDialog::AutoChallengeStep() {
  if (!_data) return;
  if (!_data->autoChallenge) {
    if (_btnChallenge) _btnChallenge->SetTitle(_challengeTitle);
    return;
  }
  const double left = static_cast<double>(DailyDungeonHelper::GetAutoChallengeTime().count()) / 1000.0;
  // Rounds to the nearest second: 4.6 gives 5, 1.4 gives 1, and anything below 0.5 gives 0 and
  // lets the challenge start.
  const auto seconds = static_cast<std::int64_t>(std::floor(left + 0.5));
  if (seconds >= 1) {
    if (_btnChallenge) _btnChallenge->SetTitle(_challengeTitle + "(" + std::to_string(seconds) + ")");
    return;
  }
  if (_btnChallenge) _btnChallenge->SetTitle(_challengeTitle);
  // Updates keep coming after the request is sent. The flag stops them from sending another one
  // until a new Assign clears it.
  if (!_clickedChallenge) Challenge();
}

// Reached both from the button and from the countdown. The checks run before the flag is set, so a
// refused challenge does not count as started.
void DailyDungeonDetailDialog::Challenge() {
  if (!_model) return;
  const config::DailySection* row = detail_DailyDungeonDialog::LevelRow(_model->ID, _currentLevel);
  if (!row) return;
  if (ChapterHelper::LastSection() < row->PreSectionID) {
    ModeServices::ShowTip("DailyDungeonChallengeUnlock", {detail_DailyDungeonDialog::SectionName(row->PreSectionID)});
    return;
  }
  // A dungeon with a daily challenge count and none left cannot start: the loop ends here
  // instead of waiting on a countdown that never fires.
  if (_model->GetTotalChallengeTimes() > 0 && _model->GetLeftChallengeTimes() <= 0) {
    AutoOff();
    return;
  }
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // OnClose reads this flag too: it tells closing for a battle apart from simply leaving.
  _clickedChallenge = true;
  BattleHelper::ReqStartBattle(*agent, pbproto::BattleType::BattleDailySection, row->MapID, row->ID);
}

void DailyDungeonDetailDialog::AutoOff() {
  if (!_model) return;
  const bool on = DailyDungeonHelper::TrySetAutoChallenge(*_model, false);
  if (_btnAuto) _btnAuto->SetSelected(on);
}

// The button is in check mode, so Selected() already holds the state the player asked for. If
// switching on is refused, the toggle is set back to match.
void DailyDungeonDetailDialog::OnAutoChanged() {
  if (!_model || !_btnAuto) return;
  const bool wanted = _btnAuto->Selected();
  const bool on = DailyDungeonHelper::TrySetAutoChallenge(*_model, wanted);
  if (wanted && !on) _btnAuto->SetSelected(false);
}

// Paging by hand ends auto-challenge first; otherwise the running countdown would start whichever
// level is then on the page. The lowest level allowed is the passed one: with 3 passed, 4 goes to
// 3, and a further step to 2 is refused with a tip.
void DailyDungeonDetailDialog::Previous() {
  AutoOff();
  if (!_model) return;
  const std::int32_t level = _currentLevel - 1;
  if (level < 1) return;
  if (level >= _model->PassedLevel) {
    _currentLevel = level;
    Redraw();
    return;
  }
  ModeServices::ShowTip("DailyDungeonPreviousInvalid");
}

// The table's top level is tested first and ends the step silently; a level beyond the one after
// the passed level gives a tip. With 3 passed of 5, level 5 gets the tip; with 3 passed of 4, it
// gets none.
void DailyDungeonDetailDialog::Next() {
  AutoOff();
  if (!_model) return;
  const std::int32_t level = _currentLevel + 1;
  if (level > detail_DailyDungeonDialog::TopLevel(_model->ID)) return;
  if (level <= core::ServerNumber::HeldSum(_model->PassedLevel, 1)) {
    _currentLevel = level;
    Redraw();
    return;
  }
  ModeServices::ShowTip("DailyDungeonNextInvalid");
}

void DailyDungeonDetailDialog::OpenLineUp() {
  // Ends the countdown so that it cannot start a battle while the player is changing the group.
  AutoOff();
  ui::UIHelper::OpenDialog<HeroGroupDialog>().Forget();
}

// On the passed level the page already lists the sweep awards, so the request goes out at once.
// From the next level the page lists first-clear awards, so a confirmation showing the passed
// level's awards comes first.
void DailyDungeonDetailDialog::Sweep() {
  AutoOff();
  if (!_model) return;
  if (_model->SweepTimes >= _model->GetTotalSweepTimes()) {
    ModeServices::ShowTip("DailyDungeonNoneSweep");
    return;
  }
  if (_currentLevel == _model->PassedLevel) {
    DailyDungeonHelper::Sweep({_model->ID});
    return;
  }
  detail_DailyDungeonDialog::OpenWith<SweepConfirmDialog>(_model).Forget();
}

void DailyDungeonDetailDialog::OnClose() {
  UIDialog::OnClose();
  // A started challenge keeps auto-challenge on, so that the loop can go on after the battle.
  // Closing without one ends it.
  if (!_clickedChallenge && _model && _data && _data->autoChallenge) DailyDungeonHelper::TrySetAutoChallenge(*_model, false);
}

// ---- SweepAllItem, SweepAllDialog, SweepConfirmDialog ----

void SweepAllItem::Register(const std::string& url) { detail_DailyDungeonDialog::RegisterAt<SweepAllItem>(url); }
void SweepAllItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }
void SweepAllItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtName", _txtName);
  f.Control("_txtLevel", _txtLevel);
  f.Control("_list", _list, "GList");
}

// Uses the passed level, not the next one, because a sweep repeats what has been cleared.
void SweepAllItem::Assign(DailyDungeonModel& model) {
  const config::DailySection* row = detail_DailyDungeonDialog::LevelRow(model.ID, model.PassedLevel);
  if (_txtName) _txtName->SetText(row ? row->Name : std::string());
  detail_DailyDungeonDialog::SetTextVar(_txtLevel, "level", std::to_string(model.PassedLevel));
  _awards = row ? row->GetSweepAwards() : std::vector<config::ItemEntity>{};
  detail_DailyDungeonDialog::ShowEntities(_list, _awards);
}

void SweepAllDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnClose", _btnClose);
  f.Control("_btnSweep", _btnSweep);
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void SweepAllDialog::InitComponent() {
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnSweep) _btnSweep->OnClick().Add([this](platform::EventContext&) { Sweep(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<SweepAllItem*>(cell);
      DailyDungeonData* data = DailyDungeonHelper::Data();
      if (item && data && i >= 0 && i < static_cast<int>(_listData.size()))
        item->Assign(data->GetModel(_listData[static_cast<std::size_t>(i)]));
    });
  }
}

void SweepAllDialog::Assign(std::vector<std::int32_t> ids) {
  _listData = std::move(ids);
  // Ascending ids fix the order of both the cells and the request.
  std::sort(_listData.begin(), _listData.end());
  if (_list) _list->SetNumItems(static_cast<int>(_listData.size()));
}

// Sends the ids together in one call and closes without waiting for the answer.
void SweepAllDialog::Sweep() {
  DailyDungeonHelper::Sweep(_listData);
  Close();
}

void SweepConfirmDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnClose", _btnClose);
  f.Control("_btnSweep", _btnSweep);
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

// No list renderer is set here, because ShowEntities installs one when Assign runs.
void SweepConfirmDialog::InitComponent() {
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnSweep) _btnSweep->OnClick().Add([this](platform::EventContext&) { Sweep(); });
}

// Lists the awards of the passed level, whichever level the calling page was on.
void SweepConfirmDialog::Assign(DailyDungeonModel& model) {
  _model = &model;
  const config::DailySection* row = detail_DailyDungeonDialog::LevelRow(model.ID, model.PassedLevel);
  _awards = row ? row->GetSweepAwards() : std::vector<config::ItemEntity>{};
  detail_DailyDungeonDialog::ShowEntities(_list, _awards);
}

// Without an assigned model the button just closes the dialog.
void SweepConfirmDialog::Sweep() {
  if (_model) DailyDungeonHelper::Sweep({_model->ID});
  Close();
}

}  // namespace modes
