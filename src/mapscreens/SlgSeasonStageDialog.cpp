/*
 * Draws a map season's stages with the quests of one chosen stage, and hosts the tab row of the
 * season screens. Config rows supply names, durations and quest ids, while SlgData and
 * ZoneQuestData supply live state, and a cell combines both when it is filled. WaitReady loads the
 * tables before OnOpen lists the stages and selects the current one; ShowStage then fills the
 * quest list. After that OnUpdate steps the countdowns and redraws both lists when either model is
 * dirty. Renderers look their data up by index at draw time, so the id vectors have to be set
 * before a list's count is.
 */
#include "mapscreens/SlgSeasonStageDialog.h"

#include <algorithm>
#include <any>

#include "config/QuestTable.h"
#include "config/SlgSeasonStage.h"
#include "config/SlgSeasonStageTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitRewardItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/TextFields.h"
#include "widget/SystemFuncList.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/model/ZoneQuestData.h"
#include "worldmap/world/SlgTableHelper.h"

namespace mapscreens {

namespace detail_SlgSeasonStageDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

using ui::SetText;

// Null without a default agent; the cells then treat the stage as not started, or its start time
// as 0.
worldmap::SlgData* Slg() {
  core::GameAgentBase* agent = Agent();
  return agent ? &agent->Get<worldmap::SlgData>() : nullptr;
}

// The list's cells as the row class, one entry per child (null for another kind of cell).
template <class Row>
void Cache(platform::GList* list, std::vector<Row*>& rows) {
  // Clearing first means a null list leaves an empty cache. Null entries are kept so that entry i
  // still stands for child i, which Current relies on.
  rows.clear();
  for (int i = 0; list && i < list->NumChildren(); ++i) rows.push_back(dynamic_cast<Row*>(list->GetChildAt(i)));
}

// Tells whether the cached rows still match the list, first by count and then by address. A null
// list counts as having no children and so matches an empty cache.
template <class Row>
bool Current(platform::GList* list, const std::vector<Row*>& rows) {
  const int n = list ? list->NumChildren() : 0;
  if (static_cast<std::size_t>(n) != rows.size()) return false;
  for (int i = 0; i < n; ++i) {
    // A null entry stands for a child of another class; there is no row to compare, so it is
    // passed over.
    if (rows[static_cast<std::size_t>(i)] &&
        static_cast<platform::GObject*>(rows[static_cast<std::size_t>(i)]) != list->GetChildAt(i)) {
      return false;
    }
  }
  return true;
}

// The version's stage row of that id as its table holds it now; none when gone.
const config::SlgSeasonStage* StageRow(std::int32_t id) {
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgSeasonStageTable* table = version ? version->SlgSeasonStageTable() : nullptr;
  // The pointer refers to the table's own row, which a reload can replace. Callers use it at once
  // and keep only the id.
  return table && table->IsLoaded() ? table->Get(id) : nullptr;
}

}  // namespace detail_SlgSeasonStageDialog

namespace stage = detail_SlgSeasonStageDialog;

// ---- SlgSeasonStageItem ----

void SlgSeasonStageItem::ConstructFromResource() {
  // Binding comes first: the members are null until the names in DescribeFields are resolved, so
  // whatever touches them has to follow.
  ui::UIControlBinding::BindFields(this, this);
  if (_time) _time->SetBaseFormat("");
}

void SlgSeasonStageItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_redDot", _redDot);
  f.Controller("_progress", _progress);
  f.Control("_name1", _name1, "GTextField");
  f.Control("_name2", _name2, "GTextField");
  f.Control("_name3", _name3, "GTextField");
  f.Wrap("_time", _time);
}

void SlgSeasonStageItem::Assign(const config::SlgSeasonStage& row, bool last) {
  // All three fields get the same text, so the name is right whichever of them is visible.
  for (platform::GTextField* name : {_name1, _name2, _name3}) stage::SetText(name, row.Name);
  worldmap::SlgData* slg = stage::Slg();
  const auto state = slg ? slg->Info.GetStageState(row.ID) : worldmap::SeasonStageState::NotStarted;
  // The enum's number is the page index, so the controller's page order has to follow
  // SeasonStageState. With stage 2 current, stage 1 shows page 0, stage 2 page 1 and stage 3 page
  // 2.
  platform::uitk::SelectPage(_state, static_cast<int>(state));
  platform::uitk::SelectPage(_progress, last ? 0 : 1);
  platform::uitk::SelectPage(_redDot, worldmap::SlgSeasonStageHelper::HasStageQuestAward(&row) ? 1 : 0);
  if (_time) {
    // Duration is in hours and the start in seconds, so 48 hours add 172800. Both are widened to
    // 64 bits before the arithmetic to keep it from overflowing. A stage that is not running gets
    // an end of 0, which leaves its countdown text empty.
    const std::int64_t end = state == worldmap::SeasonStageState::Doing && slg
                                 ? static_cast<std::int64_t>(slg->Info.StageStartTime.Value()) + std::int64_t{row.Duration} * 3600
                                 : 0;
    _time->SetEndTime(end, nullptr);
  }
}

void SlgSeasonStageItem::Step() {
  if (_time) _time->Update();
}

// ---- SlgSeasonStageTaskItem ----

void SlgSeasonStageTaskItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_time) _time->SetBaseFormat("");
  if (_btnGet) {
    // The handler reads _model when tapped, so this one registration serves whichever quest the
    // cell holds at that moment. Without a model the tap does nothing.
    _btnGet->OnClick().Add([this](platform::EventContext&) {
      if (_model) worldmap::ZoneQuestHelper::Receive(_model->ID);
    });
  }
  if (_awardList) {
    _awardList->SetItemRenderer([this](int i, platform::GObject* cell) {
      if (i < 0 || static_cast<std::size_t>(i) >= _awards.size()) return;
      const config::ItemEntity& e = _awards[static_cast<std::size_t>(i)];
      // The last argument is true only once the quest's reward has been claimed, so a claim needs
      // a redraw of this list to show.
      item::UnitRewardItem::Fill(cell, e.id, e.count, _model && _model->State() == pbproto::ZoneQuestState::AwardReceived);
    });
  }
}

void SlgSeasonStageTaskItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_timeState", _timeState);
  f.Controller("_complete", _complete);
  f.Control("_featureDesc", _featureDesc, "GTextField");
  f.Control("_taskDesc", _taskDesc, "GTextField");
  f.Control("_taskProgress", _taskProgress, "GTextField");
  f.Control("_taskName", _taskName, "GTextField");
  f.Wrap("_time", _time);
  f.Control("_btnGet", _btnGet, "GButton");
  f.Control("_awardList", _awardList, "GList");
}

// Fills the cell for one quest. The stage state arrives as a plain integer and is cast back below,
// so it has to be a SeasonStageState value.
void SlgSeasonStageTaskItem::Assign(std::int32_t questId, std::int32_t stageState) {
  core::GameAgentBase* agent = stage::Agent();
  // Dropped before the lookup so that a reused cell cannot claim the quest it showed before. The
  // cast also gives null when the stored element is of another type.
  _model.reset();
  if (agent) {
    _model = std::dynamic_pointer_cast<worldmap::SlgStageQuestModel>(
        agent->Get<worldmap::ZoneQuestData>().SlgStageStore.FindElement(questId));
  }
  if (!_model) {
    // The server sent no state for this quest: an empty row.
    _awards.clear();
    if (_awardList) _awardList->SetNumItems(0);
    return;
  }
  // Set before the count, since the award renderer reads _awards.
  _awards = _model->GetAwards();
  if (_awardList) _awardList->SetNumItems(static_cast<int>(_awards.size()));
  stage::SetText(_featureDesc, _model->GetFeatureDesc());
  stage::SetText(_taskDesc, _model->GetDesc());
  const std::int64_t target = _model->GetTargetValue();
  // Progress is not capped: 3 towards a target of 2 reads "(3/2)" and still selects the complete
  // page.
  stage::SetText(_taskProgress, "(" + std::to_string(_model->Progress()) + "/" + std::to_string(target) + ")");
  platform::uitk::SelectPage(_complete, _model->Progress() >= target ? 1 : 0);
  const auto quest = _model->State();
  const auto state = static_cast<worldmap::SeasonStageState>(stageState);
  // A stage that has not started keeps these defaults: no end time and page 0 on both controllers.
  std::int64_t end = 0;
  int timePage = 0, page = 0;
  if (state == worldmap::SeasonStageState::Doing) {
    worldmap::SlgData* slg = stage::Slg();
    timePage = 1;
    // The quest's time runs from the start of the stage, with its own duration rather than the
    // stage's, so quests of one stage can end at different times.
    end = (slg ? static_cast<std::int64_t>(slg->Info.StageStartTime.Value()) : 0) +
          std::chrono::duration_cast<std::chrono::seconds>(_model->GetDuration()).count();
    // While the stage runs, page 1 is unfinished, 2 claimable and 3 any other state, such as
    // claimed.
    page = quest == pbproto::ZoneQuestState::QuestUnFinished ? 1 : quest == pbproto::ZoneQuestState::QuestFinished ? 2 : 3;
  } else if (state == worldmap::SeasonStageState::Finished) {
    // A finished quest stays claimable on page 2 after its stage ends. Claimed and unfinished
    // quests both fall to page 4.
    page = quest == pbproto::ZoneQuestState::QuestFinished ? 2 : 4;
  }
  platform::uitk::SelectPage(_timeState, timePage);
  platform::uitk::SelectPage(_state, page);
  if (_time) _time->SetEndTime(end, nullptr);
  // The row takes the height of this child and keeps its own width. It runs after the texts are
  // set, so a height that follows them is current.
  if (platform::GObject* n76 = GetChild("n76")) SetSize(Width(), n76->Height());
}

void SlgSeasonStageTaskItem::Step() {
  if (_time) _time->Update();
}

// ---- SlgSeasonStageDialog ----

void SlgSeasonStageDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_stageList", _stageList, "GList");
  f.Control("_taskList", _taskList, "GList");
  f.Control("_btnBack", _btnBack, "GButton");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgSeasonStageDialog::WaitReady() {
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  // A failed base wait ends here, before any table is loaded.
  if (!ready) co_return false;
  co_await data::TableHelper::LoadTable<config::QuestTable>();
  // The stages and their quests are tables of the current world-map version.
  if (!worldmap::SlgTableHelper::Version()) {
    platform::Task<bool> tables = worldmap::SlgTableHelper::LoaTables();
    co_await std::move(tables);
  }
  co_return true;
}

void SlgSeasonStageDialog::InitComponent() {
  UIDialog::InitComponent();
  // Without an agent both pointers stay null, and each later use tests for that.
  if (core::GameAgentBase* agent = stage::Agent()) {
    _slgData = &agent->Get<worldmap::SlgData>();
    _questData = &agent->Get<worldmap::ZoneQuestData>();
  }
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_stageList) {
    _stageList->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* row = dynamic_cast<SlgSeasonStageItem*>(cell);
      if (!row || i < 0 || static_cast<std::size_t>(i) >= _stageIds.size()) return;
      // A row a reload took away since the list was counted leaves its cell as it is.
      const config::SlgSeasonStage* stage = stage::StageRow(_stageIds[static_cast<std::size_t>(i)]);
      if (!stage) return;
      row->SetCustomData(std::to_string(i));
      // The last row is judged by the id list: with three ids, index 2 gives 2 + 1 == 3.
      row->Assign(*stage, static_cast<std::size_t>(i) + 1 == _stageIds.size());
    });
    _stageList->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast yields null instead of throwing, so an event carrying
      // something other than an int is ignored.
      if (const int* index = std::any_cast<int>(&ctx.data)) ShowStage(*index);
    });
  }
  if (_taskList) {
    _taskList->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* row = dynamic_cast<SlgSeasonStageTaskItem*>(cell);
      // Nothing is drawn until a stage has been chosen, because the quest rows take their state
      // from that stage.
      if (!row || !_curStageId || i < 0 || static_cast<std::size_t>(i) >= _tasks.size()) return;
      const auto state = _slgData ? _slgData->Info.GetStageState(*_curStageId) : worldmap::SeasonStageState::NotStarted;
      row->Assign(_tasks[static_cast<std::size_t>(i)], static_cast<std::int32_t>(state));
    });
  }
}

void SlgSeasonStageDialog::OnOpen() {
  _stageIds.clear();
  const config::SlgVersion* v = worldmap::SlgTableHelper::Version();
  if (const config::SlgSeasonStageTable* table = v ? v->SlgSeasonStageTable() : nullptr) {
    for (const config::SlgSeasonStage& row : table->RawData()) _stageIds.push_back(row.ID);
  }
  if (_stageList) _stageList->SetNumItems(static_cast<int>(_stageIds.size()));
  const std::int32_t current = _slgData ? _slgData->Info.CurrentStage.Value() : 0;
  // Stages count from 1 and list rows from 0, so stage 2 selects row 1. Stage 0 gives -1, which is
  // raised to 0; the lowest int is held at the limit instead of wrapping to a large index.
  const int index = std::max(0, core::ServerNumber::HeldDifference(current, 1));  // the server's stage: any int
  if (_stageList) _stageList->SetSelectedIndex(index);
  ShowStage(index);
  // ShowStage returns early for an index out of range or a stage already shown, without caching,
  // so the rows are taken here in every case.
  CacheRows();
}

void SlgSeasonStageDialog::CacheRows() {
  stage::Cache(_stageList, _stageRows);
  stage::Cache(_taskList, _taskRows);
}

void SlgSeasonStageDialog::ShowStage(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _stageIds.size()) return;
  const std::int32_t id = _stageIds[static_cast<std::size_t>(index)];
  // An empty optional equals no id, so the first call gets past this test.
  if (_curStageId == id) return;
  // A stage a reload took away is not shown.
  const config::SlgSeasonStage* row = stage::StageRow(id);
  if (!row) return;
  // The id and the quest list are both set before the count, because the task renderer reads them
  // while drawing.
  _curStageId = id;
  _tasks = row->QuestIdList;
  if (_taskList) _taskList->SetNumItems(static_cast<int>(_tasks.size()));
  CacheRows();
}

void SlgSeasonStageDialog::OnUpdate() {
  // A list that made or dropped cells since (a resize or scroll) is taken again.
  if (!stage::Current(_stageList, _stageRows) || !stage::Current(_taskList, _taskRows)) CacheRows();
  for (SlgSeasonStageItem* row : _stageRows) {
    if (row) row->Step();
  }
  for (SlgSeasonStageTaskItem* task : _taskRows) {
    if (task) task->Step();
  }
  // The counts stay the same; setting them again makes the lists redraw their rows from the
  // changed models. The cells may be different ones afterwards, hence the new cache.
  if ((_slgData && _slgData->Info.IsDirty()) || (_questData && _questData->IsDirty())) {
    if (_stageList) _stageList->SetNumItems(static_cast<int>(_stageIds.size()));
    if (_taskList) _taskList->SetNumItems(static_cast<int>(_tasks.size()));
    CacheRows();
  }
}

// ---- SlgSeasonTabDialog ----

void SlgSeasonTabDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_tabList", _tabList);
  UIDialog::DescribeFields(f);
}

void SlgSeasonTabDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([](platform::EventContext&) { worldmap::SlgSeasonStageHelper::CloseAllDialog(); });
  if (!_tabList) return;
  // The season kind picks the layout group, 41 for union and 37 for clan. The callback puts the
  // selection back on the tab of the top screen.
  _tabList->Setup(worldmap::SlgSeasonStageHelper::UseUnion() ? UnionGroup : ClanGroup,
                  [this](widget::SystemFuncList&) { SelectTopTab(); });
  if (platform::GList* list = _tabList->Content()) {
    // A locked entry opens nothing: the selection goes back to the screen on top.
    list->OnClickItem().Add([this](platform::EventContext& ctx) {
      const int* index = std::any_cast<int>(&ctx.data);
      const auto& entries = _tabList->FinaList();
      if (!index || *index < 0 || static_cast<std::size_t>(*index) >= entries.size()) return;
      const auto& entry = entries[static_cast<std::size_t>(*index)];
      // By now the list has already moved its selection to the tapped entry, so a locked one has
      // to be undone explicitly.
      if (!entry || !entry->CheckUnlock()) SelectTopTab();
    });
  }
}

void SlgSeasonTabDialog::OnOpen() {
  // Only a missing selection is replaced, so a tab already chosen is kept.
  if (_tabList && _tabList->Content() && _tabList->Content()->SelectedIndex() < 0) _tabList->Content()->SetSelectedIndex(0);
  RefreshTab();
}

void SlgSeasonTabDialog::RefreshTab() {
  if (_tabList) _tabList->Refresh(false);
}

void SlgSeasonTabDialog::SelectTopTab() {
  if (!_tabList || !_tabList->Content()) return;
  const int index = _tabList->IndexOfTopDialog();
  if (index >= 0) _tabList->Content()->SetSelectedIndex(index);
}

void SlgSeasonTabDialog::OnUpdate() {
  if (_tabList) _tabList->Update();
}

// Has to run before the screen's cells are created. A cell built without its extension is not of
// the row class, and the renderers' dynamic_cast then skips it.
void RegisterSeasonStageCells() {
  const std::string base = "ui://SlgSeason/";
  platform::UIObjectFactory::SetPackageItemExtension(base + "SlgSeasonStageItem",
                                                     [] { return std::make_shared<SlgSeasonStageItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(base + "SlgSeasonStageTaskItem",
                                                     [] { return std::make_shared<SlgSeasonStageTaskItem>(); });
  item::UnitRewardItem::Register(base + "UnitRewardItem");
}

}  // namespace mapscreens
