/*
 * Drives the season target screen: a paged track of liveness rewards, tabs that choose a task
 * list, a radar of progress per sub type and a button to the season pass. OnCreate takes the
 * season id, WaitReady loads the tables, InitComponent wires the controls and picks the sub types,
 * and Assign redraws everything from the services. InitComponent has to come before Assign,
 * because the tabs are limited by the sub types it picks. OnUpdate repeats Assign when quests or
 * the pass changed. The current page, its size and the quest list together link a box on the track
 * to its quest.
 */
#include "commerce/SeasonTargetDialog.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>

#include "commerce/BattlePassComponent.h"
#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/SeasonData.h"
#include "commerce/SeasonRewardCamp.h"
#include "commerce/SeasonTargetItem.h"
#include "config/ActivityQuestTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/QuestTable.h"
#include "config/SeasonRewardCampData.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/Commerce.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace commerce {

namespace detail_SeasonTargetDialog {

// May be null; the methods below then fall back to the plain season layout and to empty or default
// values.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Null while the table is not loaded, so callers test the result before reading nested tables.
const config::ActivitySeason* Season(std::int32_t seasonId) {
  const config::ActivitySeasonTable& table = config::ActivitySeasonTable::Instance();
  return table.IsLoaded() ? table.Get(seasonId) : nullptr;
}

void SetRedDot(widget::ButtonWithRedDot* button, bool red) {
  if (button) button->SetMode(red);
}

void SetVisible(widget::ButtonWithRedDot* button, bool visible) {
  if (button && button->Content()) button->Content()->SetVisible(visible);
}

// Adds a listener on each call, so a button should be passed here once. The action is copied into
// the listener and outlives this call.
void OnClick(widget::ButtonWithRedDot* button, std::function<void()> action) {
  if (!button) return;
  if (platform::EventListener* click = button->onClick()) click->Add([action](platform::EventContext&) { action(); });
}

// "#0.##": up to two decimals, trailing zeros dropped.
std::string Percent(float share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(share) * 100.0);
  // For example 0.5 gives "50.00", then "50." and at last "50", while 0.125 gives "12.50" and then
  // "12.5". The point stops the loop, so the zeros of "100.00" before it survive.
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative share prints as "-0.00" and is left as "-0" by the stripping.
  if (s == "-0") s = "0";
  return s;
}

// The order of `axes` is the order of the polygon's corners, and `sixAxes` tells which of the two
// graphs is drawn.
struct Radar {
  bool sixAxes;
  std::vector<pbproto::QuestSubType> axes;
  float rotation;
};

Radar RadarOf(bool slgSeason, bool beautySeason) {
  auto st = [](int v) { return static_cast<pbproto::QuestSubType>(v); };
  // Beauty is asked first, so it wins when both flags are set. The two six-axis lists differ only
  // in the fourth entry, 15 against 10.
  if (beautySeason) return {true, {st(8), st(7), st(11), st(15), st(9), st(14)}, -207.5f};
  if (slgSeason) return {true, {st(8), st(7), st(11), st(10), st(9), st(14)}, -207.5f};
  return {false, {st(10), st(9), st(8), st(7), st(11)}, -17.5f};
}

// The wrapper of a list cell, made at its first rendering; a cell the list has since replaced
// (even at the same address) gets a new one.
template <class W, class C>
std::shared_ptr<W> CellWrap(SeasonTargetDialog::CellWraps& wraps, C* cell) {
  auto it = wraps.find(cell);
  // The cast is unchecked, so a map must hold wrappers of one type only: `tabWraps_` those of tabs
  // and `taskWraps_` those of task rows.
  if (it != wraps.end() && it->second.first.lock().get() == cell) return std::static_pointer_cast<W>(it->second.second);
  std::shared_ptr<W> wrap = ui::UIObjectWrap<C>::template Create<W>(cell);
  wraps[cell] = {cell->weak_from_this(), wrap};
  return wrap;
}

}  // namespace detail_SeasonTargetDialog

namespace stdlg = detail_SeasonTargetDialog;

SeasonTargetDialog::SeasonTargetDialog() = default;
SeasonTargetDialog::~SeasonTargetDialog() = default;

void SeasonTargetDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_icon", _icon);
  f.Controller("_Season4", _Season4);
  f.Controller("_zhanLingState", _zhanLingState);
  f.Wrap("_btnZhanLing", _btnZhanLing);
  f.Wrap("_btnLeft", _btnLeft);
  f.Wrap("_btnRight", _btnRight);
  f.Control("_chooseList", _chooseList);
  f.Control("_chooseListS4", _chooseListS4);
  f.Control("_taskList", _taskList);
  f.Wrap("_rewardCamp", _rewardCamp);
  f.Control("_percentSprite", _percentSprite);
  f.Control("_percentSpriteS4", _percentSpriteS4);
  f.Control("_title1", _title1);
  f.Control("_btnHelp", _btnHelp);
  f.Control("_backBtn", _backBtn);
  UIDialog::DescribeFields(f);
}

void SeasonTargetDialog::OnCreate(const Args& args) {
  const auto& parse = SeasonServices::Get().parseSeasonId;
  // Without a parser the season id is 0.
  _seasonId = parse ? parse(args) : 0;
}

platform::Task<bool> SeasonTargetDialog::WaitReady() {
  // A table loaded already is kept (a reload would replace the season rows and their nested tables).
  if (!config::QuestTable::Instance().IsLoaded() || !config::ActivitySeasonTable::Instance().IsLoaded()) {
    co_await data::TableHelper::LoadTable<config::QuestTable, config::ActivitySeasonTable>();
  }
  // Nested tables already held (the season's quests) are not read again.
  const config::ActivitySeason* season = stdlg::Season(_seasonId);
  // The row is looked up after the wait above, as it may not exist before the table is loaded. The
  // const_cast is needed because the nested tables are filled inside the row.
  if (season && !(season->ActivityQuestTable() && season->ActivityQuestTable()->IsLoaded())) {
    co_await data::TableHelper::LoadNests(const_cast<config::ActivitySeason*>(season), false);
  }
  // Ready even when the season has no row; the track is then empty.
  co_return true;
}

bool SeasonTargetDialog::IsMoreThanSlgSeason() const {
  core::GameAgentBase* agent = stdlg::Agent();
  return agent && SeasonHelper::CheckIsMoreThanSlgSeason(*agent);
}

bool SeasonTargetDialog::IsMoreThanBeautySeason() const {
  core::GameAgentBase* agent = stdlg::Agent();
  return agent && SeasonHelper::CheckIsMoreThanBeautySeason(*agent);
}

// The screen has two tab lists, one per layout; going through here keeps the count, the selection
// and the refresh on the same one.
platform::GList* SeasonTargetDialog::ChooseList() const { return IsMoreThanSlgSeason() ? _chooseListS4 : _chooseList; }

int SeasonTargetDialog::TabCount() const {
  const std::int32_t count = IsMoreThanSlgSeason() ? config::ClientParameterTable::SeasonTargetTabCountS4
                                                   : config::ClientParameterTable::SeasonTargetTabCount;
  // A tab needs its sub type: a count above the sub type list shows the tabs that have one.
  return std::clamp<int>(count, 0, static_cast<int>(curSubTypeList.size()));
}

const std::vector<std::string>& SeasonTargetDialog::TabNames() const {
  // Asked before the other comparison, so these names win when both hold, in line with the choice
  // of sub types in InitComponent.
  if (IsMoreThanBeautySeason()) return config::ClientParameterTable::SeasonTargetTabS8Name;
  if (IsMoreThanSlgSeason()) return config::ClientParameterTable::SeasonTargetTabS4Name;
  return config::ClientParameterTable::SeasonTargetTabName;
}

void SeasonTargetDialog::InitComponent() {
  if (_btnHelp)
    _btnHelp->OnClick().Add([this](platform::EventContext&) {
      OnBtnHelpClicked();
      ui::UIHelper::ShowHelp(*this);
    });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  stdlg::OnClick(_btnLeft.get(), [this] { OnBtnLeftClicked(); });
  stdlg::OnClick(_btnRight.get(), [this] { OnBtnRightClicked(); });
  stdlg::OnClick(_btnZhanLing.get(), [this] { OnBtnZhanLingClicked(); });
  platform::uitk::SelectPage(_Season4, IsMoreThanSlgSeason() ? 1 : 0);
  // Has to be set before the tabs are counted: TabCount is capped by the size of this list, and an
  // empty one would give no tabs.
  curSubTypeList = IsMoreThanBeautySeason() ? config::ClientParameterTable::SeasonS8TargetQuestSubType
                                            : config::ClientParameterTable::SeasonTargetQuestSubType;
  if (platform::GList* tabs = ChooseList()) {
    // The renderer is set before the count, so that cells made for the count can be drawn, and the
    // first cell is fetched only after both.
    tabs->SetItemRenderer([this](int i, platform::GObject* item) { RenderTab(i, item); });
    tabs->SetNumItems(TabCount());
    tabs->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null when the event carries something other than an
      // int, and such a click is ignored.
      if (const int* index = std::any_cast<int>(&ctx.data)) OnChooseListClick(*index);
    });
    tabs->SetSelectedIndex(0);
    if (auto* first = dynamic_cast<platform::GButton*>(tabs->GetChildAt(0))) {
      stdlg::CellWrap<SeasonTabItem>(tabWraps_, first)->StopAni();
    }
  }
  if (_taskList) _taskList->SetItemRenderer([this](int i, platform::GObject* item) { RenderTask(i, item); });
}

void SeasonTargetDialog::OnUpdate() {
  const auto& quests = SeasonServices::Get().questsChanged;
  core::GameAgentBase* agent = stdlg::Agent();
  const bool passChanged = agent && agent->Get<BattlePassData>().IsDirty();
  // Either change redraws the whole screen. The liveness page and the chosen tab live in members
  // and survive it.
  if ((quests && quests()) || passChanged) Assign();
}

void SeasonTargetDialog::Assign() {
  RefreshIcon();
  RefeshLivenessList();
  if (platform::GList* tabs = ChooseList()) {
    tabs->SetNumItems(TabCount());
    tabs->RefreshVirtualList();
  }
  RefreshTaskList();
  RefreshZhanLing();
  if (_title1) {
    core::GameAgentBase* agent = stdlg::Agent();
    _title1->SetText("s" + std::to_string(agent ? SeasonHelper::GetSeason(*agent) : 1));
  }
  RefreshRadar();
  // Set last, because RefeshLivenessList reads it: the first pass opens the page that fits the
  // progress, and later ones keep the page the arrows chose.
  isInit = true;
}

void SeasonTargetDialog::RefreshIcon() {
  core::GameAgentBase* agent = stdlg::Agent();
  const std::string icon = agent ? SeasonHelper::GetShowSeasonLivenessIcon(*agent, _seasonId) : std::string();
  // Without a medal the icon control is left as it is, and only the state page changes.
  if (icon.empty()) {
    platform::uitk::SelectPage(_state, 0);
    return;
  }
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
  if (_icon) _icon->SetUrl(icon);
}

// Works out the page size, the current page and the arrows, then hands the page's range of quests
// to RefreshLiveness. `questInfos` is replaced here, so pointers from BoxQuest do not outlive this
// call.
void SeasonTargetDialog::RefeshLivenessList() {
  const auto& byType = SeasonServices::Get().questListByType;
  questInfos = byType ? byType(2, _seasonId, false, -1) : std::vector<pbproto::QuestInfo>{};
  const auto total = static_cast<std::int32_t>(questInfos.size());
  const std::int32_t done = SeasonHelper::GetCompleteTaskCount(questInfos);
  const bool slg = IsMoreThanSlgSeason();
  const std::int32_t pages =
      slg ? config::ClientParameterTable::SeasonRewardMaxPageS4 : config::ClientParameterTable::SeasonRewardMaxPage;
  // Rounds down: 20 quests on 5 pages make 4 per page. With 7 done the screen opens on page 7 / 4
  // = 1, which shows quests 4 to 7 counted from 0. A page count of 0 or less gives an empty page
  // instead of a division by zero.
  nPageTabCount = pages > 0 ? total / pages : 0;
  const std::int32_t lastPage = slg ? 5 : 4;
  if (!isInit) {
    // Handled apart because the division would overshoot: in the example above all 20 done gives
    // 20 / 4 = 5, one past the last page 4.
    if (total > 0 && done == total) {
      livenessIndex = lastPage;
    } else {
      livenessIndex = nPageTabCount > 0 ? done / nPageTabCount : 0;
    }
  }
  const std::int32_t first = livenessIndex * nPageTabCount;
  const std::int32_t end = first + nPageTabCount;
  const bool onFirst = livenessIndex <= 0;
  const bool onLast = livenessIndex >= lastPage;
  stdlg::SetVisible(_btnLeft.get(), !onFirst);
  stdlg::SetVisible(_btnRight.get(), !onLast);
  // Each arrow's dot covers the quests on its side of the page: [0, first) to the left and [end,
  // total) to the right. The current page's own quests are left out.
  if (!onFirst) stdlg::SetRedDot(_btnLeft.get(), SeasonHelper::CheckSeasonButtonRedDot(0, first, _seasonId));
  if (!onLast) stdlg::SetRedDot(_btnRight.get(), SeasonHelper::CheckSeasonButtonRedDot(end, total, _seasonId));
  RefreshLiveness(first, end);
}

void SeasonTargetDialog::RefreshLiveness(std::int32_t first, std::int32_t end) {
  livenessList.clear();
  const config::ActivitySeason* season = stdlg::Season(_seasonId);
  const config::ActivityQuestTable* table = season ? season->ActivityQuestTable() : nullptr;
  // A page reaching past the liveness list shows the quests it holds, none past its end.
  const auto total = static_cast<std::int32_t>(questInfos.size());
  const std::int32_t from = std::clamp(first, 0, total);
  const std::int32_t to = std::clamp(end, from, total);
  std::vector<std::unique_ptr<config::SeasonRewardCampData>> boxes;
  std::vector<const config::IRewardCampData*> list;
  for (std::int32_t i = from; i < to; ++i) {
    const config::ActivityQuest* row =
        table && table->IsLoaded() ? table->Get(questInfos[static_cast<std::size_t>(i)].QuestID) : nullptr;
    if (!row) continue;
    livenessList.push_back(row);
    std::vector<config::ItemEntity> rewards;
    // Award is a flat list of pairs, so {5, 10, 6, 1} makes two rewards, and an odd last entry is
    // dropped.
    for (std::size_t a = 0; a + 1 < row->Award.size(); a += 2) rewards.push_back({row->Award[a], row->Award[a + 1]});
    boxes.push_back(std::make_unique<config::SeasonRewardCampData>(static_cast<std::int32_t>(row->CheckTarget), rewards));
    list.push_back(boxes.back().get());
  }
  core::GameAgentBase* agent = stdlg::Agent();
  const auto value = static_cast<std::int32_t>(agent ? SeasonHelper::GetSeasonLivenessValue(*agent) : 0);
  const std::int32_t perPage = config::ClientParameterTable::OnePageLivenessValue;
  // With 1000 per page and a value of 2500 the reached page is 2. Pages 0 to 2 pass -1, so the bar
  // follows the value; page 3 passes 0 and shows an empty bar.
  const std::int32_t reachedPage = perPage > 0 ? value / perPage : 0;
  const std::int32_t changeValue = reachedPage >= livenessIndex ? -1 : 0;
  if (_rewardCamp) {
    _rewardCamp->Assign(
        list, value, [this](const config::IRewardCampData* data, int index) { return IsRewardCampReceived(data, index); },
        [this](const config::IRewardCampData* data, int index) { OnOnReceiveRewardCamp(data, index); }, changeValue);
  }
  // Done after the new Assign, since the track may hold pointers to the old boxes until then.
  // Moving the vector leaves the boxes at their addresses, so the pointers in `list` stay good.
  boxes_ = std::move(boxes);
}

const pbproto::QuestInfo* SeasonTargetDialog::BoxQuest(int index) const {
  // Box indices start at 1, as entry 0 is the start of the bar. On page 2 with 4 quests per page,
  // box 1 is quest 1 + 2 * 4 - 1 = 8. The sum is done in 64 bits, so it cannot overflow before the
  // range check.
  const std::int64_t at = static_cast<std::int64_t>(index) + static_cast<std::int64_t>(livenessIndex) * nPageTabCount - 1;
  if (index < 1 || at < 0 || at >= static_cast<std::int64_t>(questInfos.size())) return nullptr;
  return &questInfos[static_cast<std::size_t>(at)];
}

bool SeasonTargetDialog::IsRewardCampReceived(const config::IRewardCampData*, int index) const {
  const pbproto::QuestInfo* quest = BoxQuest(index);
  // The award state means the reward was already taken; a box without a quest counts as not
  // received.
  return quest && quest->State == pbproto::QuestStateType::QuestStateAward;
}

void SeasonTargetDialog::OnOnReceiveRewardCamp(const config::IRewardCampData*, int index) {
  const pbproto::QuestInfo* quest = BoxQuest(index);
  const auto& claim = SeasonServices::Get().claimQuestList;
  // Nothing is redrawn here; the new state shows once OnUpdate sees the quests change.
  if (quest && claim) claim({quest->QuestID});
}

std::string SeasonTargetDialog::TabTitle(int index) const {
  const std::vector<std::string>& names = TabNames();
  const std::string name = index >= 0 && static_cast<std::size_t>(index) < names.size() ? names[index] : std::string();
  if (index < 0 || static_cast<std::size_t>(index) >= curSubTypeList.size()) return name;
  const auto subType = static_cast<std::int32_t>(curSubTypeList[static_cast<std::size_t>(index)]);
  // A tab "A" with a share of 0.125 reads "A(12.5%)". An index without a name still shows its
  // percentage, and one without a sub type shows the bare name.
  return name + "(" + stdlg::Percent(SeasonHelper::GetSeasonTaskProgressByIndex(subType, _seasonId)) + "%)";
}

void SeasonTargetDialog::RenderTab(int index, platform::GObject* item) {
  auto* button = dynamic_cast<platform::GButton*>(item);
  if (!button || index < 0 || static_cast<std::size_t>(index) >= curSubTypeList.size()) return;
  std::shared_ptr<SeasonTabItem> tab = stdlg::CellWrap<SeasonTabItem>(tabWraps_, button);
  const auto subType = static_cast<std::int32_t>(curSubTypeList[static_cast<std::size_t>(index)]);
  tab->Assign(TabTitle(index), SeasonHelper::CheckSeasonTaskRedDot(subType, _seasonId) ? 1 : 0);
}

void SeasonTargetDialog::OnChooseListClick(int index) {
  platform::GList* tabs = ChooseList();
  if (tabs) tabs->SetSelectedIndex(index);
  // The index is read back from the list, so the task list follows what is really selected. An
  // index outside the tabs leaves the previous choice in place.
  const int selected = tabs ? tabs->SelectedIndex() : index;
  if (selected < 0 || selected >= TabCount()) return;
  chooseIndex = selected;
  RefreshTaskList();
}

void SeasonTargetDialog::RefreshTaskList() {
  taskList.clear();
  const auto& byGroup = SeasonServices::Get().questListByGroup;
  if (byGroup && chooseIndex >= 0 && static_cast<std::size_t>(chooseIndex) < curSubTypeList.size()) {
    taskList = byGroup(1, _seasonId, true, -1, static_cast<std::int32_t>(curSubTypeList[static_cast<std::size_t>(chooseIndex)]),
                       false, true);
  }
  if (_taskList) {
    // The refresh follows even if the count is the same as before, because another tab can have as
    // many quests with different contents.
    _taskList->SetNumItems(static_cast<int>(taskList.size()));
    _taskList->RefreshVirtualList();
  }
}

void SeasonTargetDialog::RenderTask(int index, platform::GObject* item) {
  auto* component = dynamic_cast<platform::GComponent*>(item);
  if (!component || index < 0 || static_cast<std::size_t>(index) >= taskList.size()) return;
  std::shared_ptr<SeasonTargetItem> row = stdlg::CellWrap<SeasonTargetItem>(taskWraps_, component);
  row->Assign(taskList[static_cast<std::size_t>(index)], _seasonId);
}

void SeasonTargetDialog::RefreshZhanLing() {
  core::GameAgentBase* agent = stdlg::Agent();
  stdlg::SetRedDot(_btnZhanLing.get(), agent && BattlePassHelper::HadFreeSeasonItem(*agent, _seasonId));
  // Page 0 is for a pass that is over. Without an agent the page is 1, as for a running pass.
  platform::uitk::SelectPage(_zhanLingState, agent && SeasonHelper::IsBPOver(*agent) ? 0 : 1);
}

void SeasonTargetDialog::OnBtnZhanLingClicked() {
  // The lambda captures nothing, so this dialog may go away while the other one is still opening.
  // The pass is assigned only if that screen exists and is visible after the wait.
  []() -> platform::Task<> {
    platform::Task<std::shared_ptr<BattlePassComponent>> opening = ui::UIHelper::OpenDialog<BattlePassComponent>();
    std::shared_ptr<BattlePassComponent> screen = co_await opening;
    if (screen && screen->state == ui::State::Visible) screen->AssignSeasonBP(9);
  }()
              .Forget();
}

void SeasonTargetDialog::OnBtnLeftClicked() {
  // No bound is checked here: RefeshLivenessList hides the left arrow on page 0 and the right one
  // on the last page. The changed index is kept because `isInit` is already set.
  --livenessIndex;
  RefeshLivenessList();
}

void SeasonTargetDialog::OnBtnRightClicked() {
  ++livenessIndex;
  RefeshLivenessList();
}

void SeasonTargetDialog::RefreshRadar() {
  const stdlg::Radar radar = stdlg::RadarOf(IsMoreThanSlgSeason(), IsMoreThanBeautySeason());
  platform::GGraph* graph = radar.sixAxes ? _percentSpriteS4 : _percentSprite;
  if (!graph) return;
  std::vector<float> shares;
  // One share per axis, in the order of the axes, so that the number of sides and the number of
  // shares agree in the drawing call.
  for (pbproto::QuestSubType axis : radar.axes) {
    shares.push_back(SeasonHelper::GetSeasonTaskProgressByIndex(static_cast<std::int32_t>(axis), _seasonId));
  }
  const platform::UIColor color{kRadarColor[0], kRadarColor[1], kRadarColor[2], kRadarColor[3]};
  graph->DrawRegularPolygon(static_cast<int>(radar.axes.size()), 1, color, color, color, radar.rotation, std::move(shares));
}

}  // namespace commerce
