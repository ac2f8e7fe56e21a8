/*
 * Shows the idle rewards in a dialog with two tabs, battle training and the camp's building box,
 * along with the small pop-ups and the home button that go with them. Server pushes land in
 * TrainingData and BuildingData; the update loop calls Refresh(false), which redraws from those
 * nodes when they are dirty, while opening, Assign and tab clicks force a redraw. The tab in
 * _showType decides which half is drawn and which award request the get button sends. Both tabs
 * share one clock, one cap label and one state controller, so a tab switch has to redraw all of
 * them. Config tables load in the background, and rows not there yet are skipped.
 */
#include "home/idle/TrainingDialog.h"

#include <cmath>

#include "commerce/MonthCardData.h"
#include "config/BuildingBoxTable.h"
#include "config/BuildingTable.h"
#include "config/MonthCardAdditionTable.h"
#include "config/PayStoreTable.h"
#include "config/SectionTable.h"
#include "config/SystemTipID.h"
#include "config/rules/Home.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/LocalStorage.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CampBuildings.h"
#include "data/params/Commerce2.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "data/params/HomeBuilding.h"
#include "data/params/HomeIdle.h"
#include "data/params/SubMessageKey_1.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"
#include "home/idle/TrainingData.h"
#include "home/idle/TrainingHelper.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "modes/chapter/ChapterData.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "sdk/SubMsgSDKHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "widget/SysFuncButton.h"
#include "widget/TimeFields.h"

namespace home {

namespace detail_TrainingDialog {

// May be null, so callers test it before reaching for a data node.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

std::int64_t Now() { return net::ServerTimeHelper::GetUnixTime(Agent()); }

// Without an agent, or with a NaN or infinite value, the bonus counts as 0, so the sums and texts
// built on it stay finite.
double AdditionValue(pbproto::AdditionType type) {
  core::GameAgentBase* agent = Agent();
  const double value = agent ? player::AdditionHelper::GetAdditionValue(*agent, type, 0) : 0.0;
  return std::isfinite(value) ? value : 0.0;
}

using ui::SetText;

// A child that is absent or is no text field is passed over, so a cell layout may leave out any of
// these names.
void SetChildText(platform::GComponent* com, const char* name, const std::string& text) {
  if (!com) return;
  if (auto* child = dynamic_cast<platform::GTextField*>(com->GetChild(name))) child->SetText(text);
}

template <class T>
bool Dirty() {
  core::GameAgentBase* agent = Agent();
  return agent && agent->Get<T>().IsDirty();
}

// The hour pattern of the idle clocks, with no surrounding format.
std::shared_ptr<widget::TimeField> MakeClock(platform::GTextField* field) {
  // Gives null without a field, which is why users of the clock test it before setting a time.
  if (!field) return nullptr;
  auto clock = std::make_shared<widget::TimeField>(field);
  clock->SetFormat(widget::TimeType::Hour, data::ClientParameterFields::FormatTimeHourMinuteSecond, "");
  return clock;
}

// The Section row of the last passed section, else of the current one.
const config::Section* RateSection() {
  core::GameAgentBase* agent = Agent();
  if (!agent) return nullptr;
  const auto& chapters = agent->Get<modes::ChapterData>();
  const auto& table = config::SectionTable::Instance();
  // A lastSectionId without a row falls through to the current section; null comes back only when
  // neither has a row, and the caller then leaves the rates as they are.
  if (const config::Section* last = table.Get(chapters.lastSectionId)) return last;
  return table.Get(chapters.currentSectionId);
}

// The row renderer of a pop-up list.
void RenderBonus(const TrainingBonusRows& rows, int index, platform::GObject* cell, bool camp) {
  platform::GComponent* com = cell ? cell->AsCom() : nullptr;
  if (!com || index < 0 || static_cast<std::size_t>(index) >= rows._additions.size()) return;
  const TrainingBonusRows::Addition& a = rows._additions[static_cast<std::size_t>(index)];
  SetChildText(com, "title", a.title);
  // The camp pop-up shows an amount through the hours text, the battle one a percentage with at
  // most two decimals: 12.5 becomes "12.5%" and 10 becomes "10%".
  SetChildText(com, "num",
               camp ? "+" + player::UITextHelper::GetStr("ExpiredTimeStampHours", a.num)
                    : core::CompositeFormat::Format("{0:0.##}%", a.num));
}

// The title of a card's pop-up and the card's month card id (0 without a goods row).
std::string CardTitle(const std::string& card, std::int32_t* cardId) {
  const auto& store = config::PayStoreTable::Instance();
  const config::PayStore* goods = store.IsLoaded() ? store.Get(card) : nullptr;
  if (cardId) *cardId = goods ? goods->Param1 : 0;
  return player::UITextHelper::GetStr("CardAdditionTip", goods ? goods->Name : std::string());
}

// Listens on the stage root, so a click anywhere can close a pop-up. The returned id is the only
// handle for removing the listener; a caller whose callback captures this has to remove it before
// it is destroyed.
int StageClick(std::function<void()> f) {
  return platform::Stage::Inst().Root().OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

}  // namespace detail_TrainingDialog

using namespace detail_TrainingDialog;

// The server's addition may lie beyond any int64: such a bonus is refused (logged) and adds
// nothing; the sum is held at the end of the range.
std::int64_t TrainingIdleCap() {
  return core::ServerNumber::HeldSum(
      std::int64_t{config::ParameterTable::TrainingMaxDrawTime},
      core::ServerNumber::Or<std::int64_t>(AdditionValue(pbproto::AdditionType::AdditionTrainingTimesMax), 0,
                                           "training idle cap bonus"));
}

// Refuses and holds the bonus in the same way as TrainingIdleCap, but starts from the building
// box's own base time and addition type.
std::int64_t TrainingBoxCap() {
  return core::ServerNumber::HeldSum(
      std::int64_t{config::ParameterTable::BuildingBoxDrawMaxTime},
      core::ServerNumber::Or<std::int64_t>(AdditionValue(pbproto::AdditionType::AdditionBuildingBoxMaxTime), 0,
                                           "training box cap bonus"));
}

// Finds the index of the last threshold that elapsed has reached. The thresholds must ascend,
// because the loop stops at the first larger one. With {0, 60, 120} and 90 elapsed, 60 passes and
// 120 stops the loop, giving 1. An empty list, or a time before the first threshold, gives 0.
int TrainingStage(const std::vector<std::int32_t>& stages, std::int64_t elapsed) {
  int stage = 0;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    if (stages[i] > elapsed) break;
    stage = static_cast<int>(i);
  }
  return stage;
}

// ---- the pop-ups ----

void TrainingBonusRows::Fill(std::int32_t itemId, Addition addition) {
  // The frame is noted so that the click which opens the pop-up does not close it again through
  // the stage listener.
  _visibleFrame = platform::Time::FrameCount();
  _itemId = itemId;
  _additions.clear();
  _additions.push_back(std::move(addition));
  // The item renderer reads _additions, so the new row has to be in place before the count is set.
  if (list) list->SetNumItems(static_cast<int>(_additions.size()));
}

// A pop-up filled in frame 100 ignores a stage click in frame 100 and hides on one in frame 101 or
// later.
bool TrainingBonusRows::ShouldHide(bool visible) const { return visible && platform::Time::FrameCount() != _visibleFrame; }

// Has to run before a component from this url is created, since the extension decides which class
// is built for it.
void TrainingAdditionItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TrainingAdditionItem>(); });
}

// The stage outlives this item and its listener captures this, so it is taken off here; 0 means
// none was added.
TrainingAdditionItem::~TrainingAdditionItem() {
  if (stageClickId_ != 0) platform::Stage::Inst().Root().OnClick().Remove(stageClickId_);
}

void TrainingAdditionItem::ConstructFromResource() {
  // Binding fills list, so it comes before the renderer is attached.
  ui::UIControlBinding::BindFields(this, this);
  if (list) list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderBonus(*this, index, cell, false); });
  stageClickId_ = StageClick([this] { OnStageClick(); });
}

// The pop-up opens even when the card gives nothing, with num left at 0 and shown as "0%".
// Otherwise the first addition row for this item counts, turned from a fraction into a percentage:
// 0.25 becomes 25.
void TrainingAdditionItem::Show(std::int32_t itemId, const std::string& card) {
  SetVisible(true);
  std::int32_t cardId = 0;
  Addition addition{CardTitle(card, &cardId), 0.0};
  core::GameAgentBase* agent = Agent();
  if (agent && commerce::MonthCardHelper::InActive(*agent, cardId)) {
    const auto& table = config::MonthCardAdditionTable::Instance();
    for (const config::MonthCardAddition* row : table.Get(cardId)) {
      if (row && row->AdditionID == itemId) {
        addition.num = static_cast<double>(row->AdditionValue) * 100.0;
        break;
      }
    }
  }
  Fill(itemId, std::move(addition));
}

// The listener stays attached while the pop-up is hidden, so visibility is part of the test.
void TrainingAdditionItem::OnStageClick() {
  if (ShouldHide(Visible())) SetVisible(false);
}

// Covers an item destroyed without Dispose; after a Dispose the id is already 0 and nothing is
// removed twice.
BuildingAdditionItem::~BuildingAdditionItem() { RemoveStageClick(); }

void BuildingAdditionItem::InitComponent() {
  if (list) list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderBonus(*this, index, cell, true); });
  // The id check keeps a repeated init from adding a second listener, of which only the last could
  // be removed.
  if (Content() && stageClickId_ == 0) stageClickId_ = StageClick([this] { OnStageClick(); });
}

void BuildingAdditionItem::Dispose() {
  RemoveStageClick();
  UIObjectWrap::Dispose();
}

void BuildingAdditionItem::RemoveStageClick() {
  if (stageClickId_ != 0) platform::Stage::Inst().Root().OnClick().Remove(stageClickId_);
  stageClickId_ = 0;
}

// Shows the produce bonus times 6, the same factor as in RenderBoxRow and RefreshCampTime, so the
// three figures can be compared. No card id is needed, as the amount comes from the player's
// additions and not from a card row.
void BuildingAdditionItem::Show(std::int32_t itemId, const std::string& card) {
  SetVisible(true);
  Fill(itemId, {CardTitle(card, nullptr), AdditionValue(pbproto::AdditionType::AdditionBuildingBoxProduce) * 6});
}

void BuildingAdditionItem::OnStageClick() {
  if (ShouldHide(visible())) SetVisible(false);
}

// ---- TrainingMoneyGrowItem ----

void TrainingMoneyGrowItem::Register(const std::string& url) {
  // Without this registration the rows of the money list would not be of this class, and the cast
  // in SetMoneyGrowValue would leave them unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TrainingMoneyGrowItem>(); });
}

void TrainingMoneyGrowItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (infoBtn) {
    infoBtn->OnClick().Add([this](platform::EventContext&) {
      // itemId is set by SetMoneyGrowValue, so a row not yet filled does nothing. A visible pop-up
      // is not shown again, because that would renew its frame stamp and keep the stage listener
      // from closing it on this click.
      if (itemId >= 1 && additionItem && !additionItem->Visible()) {
        additionItem->Show(itemId, data::ClientParameterFields::MonthBattleCardGoodId);
      }
    });
  }
}

void TrainingMoneyGrowItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("icon", icon, "GLoader");
  f.Control("num", num, "GTextField");
  f.Control("infoBtn", infoBtn, "GButton");
  f.Control("additionItem", additionItem, "TrainingAdditionItem");
}

// ---- TrainingButton ----

void TrainingButton::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_time", _timeField, "GTextField");
}

void TrainingButton::InitComponent() { _time = MakeClock(_timeField); }

// Unforced calls cost little: they return unless a push has marked the data dirty. A startTime
// below 1 means nothing is accumulating, which zeroes the clock and leaves the stage page
// unchanged.
void TrainingButton::Refresh(bool force) {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  const auto& data = agent->Get<TrainingData>();
  if (!force && !data.IsDirty()) return;
  if (_time) {
    if (data.startTime < 1) {
      _time->SetTime(0, 0);
    } else {
      _time->SetTime(data.startTime, data.startTime + TrainingIdleCap());
    }
  }
  const auto& stages = data::ClientParameterFields::TrainingStateTime;
  if (!stages.empty() && data.startTime >= 1) platform::uitk::SelectPage(_state, TrainingStage(stages, Now() - data.startTime));
}

// ---- TrainingDialog ----

void TrainingDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_getBtn", _getBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_btnBattleVip", _btnBattleVip, "SysFuncButton");
  f.Control("_btnCampVip", _btnCampVip, "SysFuncButton");
  f.Control("_time", _timeField, "GTextField");
  f.Control("_maxTime", _maxTime, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_moneyList", _moneyList, "GList");
  f.Control("_widget", _widget, "GComponent");
  f.Control("_tab1", _tab1, "GButton");
  f.Control("_tab2", _tab2, "GButton");
  f.Control("_campLevelDescList", _campLevelDescList, "GList");
  f.Control("_campNum", _campNum, "GTextField");
  f.Control("_outputNum", _outputNum, "GTextField");
  f.Control("_campLevel", _campLevel, "GTextField");
  f.Control("_buildingName", _buildingName, "GTextField");
  f.Control("_buildingLevel", _buildingLevel, "GTextField");
  f.Control("_campInfoBtn", _campInfoBtn, "GButton");
  // BuildingAdditionItem is a wrapper around a component and not a component class itself, hence
  // Wrap where the others use Control.
  f.Wrap("_campItem", _campItem);
  UIDialog::DescribeFields(f);
}

// Starts the table loads and reports ready at once without awaiting them. The dialog can therefore
// be drawn before the rows exist, and code reading the building tables has to check IsLoaded
// first.
platform::Task<bool> TrainingDialog::WaitReady() {
  data::TableHelper::LoadTable<config::MonthCardAdditionTable, config::BuildingBoxTable, config::BuildingTable>().Forget();
  co_return true;
}

void TrainingDialog::InitComponent() {
  UIDialog::InitComponent();
  // Both controllers belong to the nested widget, not to the dialog root, so they cannot be bound
  // by name with the other fields.
  if (_widget) {
    _state = _widget->GetController("state");
    _showState = _widget->GetController("showState");
  }
  if (_list) {
    if (!_list->IsVirtual()) _list->SetVirtual(100);
    _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderDrop(index, cell); });
  }
  if (_getBtn) _getBtn->OnClick().Add([this](platform::EventContext&) { OnGetAward(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_tab1) {
    _tab1->OnClick().Add([this](platform::EventContext&) {
      _showType = TrainingShowType::Battle;
      Refresh(true);
    });
  }
  if (_tab2) _tab2->OnClick().Add([this](platform::EventContext&) { ClickTab2(); });
  if (_helpBtn) {
    _helpBtn->OnClick().Add([this](platform::EventContext&) {
      ui::UIHelper::ShowHelpImpl(_showType == TrainingShowType::Building ? "TrainingDialogRuler" : "TrainingDialogRuler2")
          .Forget();
    });
  }
  if (_campInfoBtn) {
    _campInfoBtn->OnClick().Add([this](platform::EventContext&) {
      // The item is taken from the first box level. _boxLevels is filled by
      // RefreshBuildingLevelList, so until the building tab has been drawn with its table loaded
      // the click does nothing.
      const config::BuildingBox* first = _boxLevels.empty() ? nullptr : BoxRow(_boxLevels.front());
      if (first && first->ProduceItemID > 0 && _campItem && !_campItem->visible()) {
        _campItem->Show(first->ProduceItemID, data::ClientParameterFields::MonthBuildingCardGoodId);
      }
    });
  }
  if (_btnBattleVip) _btnBattleVip->Assign(config::SystemUnlockID::BattleVipCard);
  if (_btnCampVip) _btnCampVip->Assign(config::SystemUnlockID::BuildingVIPCard);
  _time = MakeClock(_timeField);
  if (_campLevelDescList) {
    _campLevelDescList->SetItemRenderer([this](int index, platform::GObject* cell) { RenderBoxRow(index, cell); });
  }
}

// Returns to the battle tab on each opening, so Assign has to be called after this for another tab
// to stay selected.
void TrainingDialog::OnOpen() {
  UIDialog::OnOpen();
  _showType = TrainingShowType::Battle;
  Refresh(true);
}

void TrainingDialog::Assign(TrainingShowType showType) {
  _showType = showType;
  Refresh(true);
}

// Refresh comes before the clock's own update, so a start time pushed since the last update is
// already in use when the clock is drawn.
void TrainingDialog::OnUpdate() {
  UIDialog::OnUpdate();
  Refresh(false);
  if (_time) _time->Update();
  if (_btnBattleVip) _btnBattleVip->UpdateFromDialog();
  if (_btnCampVip) _btnCampVip->UpdateFromDialog();
}

void TrainingDialog::Refresh(bool force) {
  platform::uitk::SelectPage(_showState, _showType == TrainingShowType::Building ? 1 : 0);
  if (_showType == TrainingShowType::Battle) {
    RefreshTrainComp(force);
    return;
  }
  // The level list is rebuilt before RefreshCampTime, which reads _boxLevels and _boxSelectIndex
  // for the output figure. Both lists are redrawn on force only, so ordinary updates do not scroll
  // the level list back.
  if (force) {
    RefreshBuildingList();
    RefreshBuildingLevelList();
  }
  RefreshCampTime(force);
}

// While the tech building is locked the click shows a tip and falls back to the battle tab. The
// refresh is forced in both cases because the shared clock and labels may hold the other tab's
// values.
void TrainingDialog::ClickTab2() {
  core::GameAgentBase* agent = Agent();
  if (agent && BuildingHelper::IsUnlock(*agent, config::BuildingTable::Instance().TechBuildingId)) {
    _showType = TrainingShowType::Building;
  } else {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::TechNoUnlock);
    _showType = TrainingShowType::Battle;
  }
  Refresh(true);
}

// Follows two sources: TrainingData drives the clock, cap, page and drops, ChapterData the
// per-minute rates. A training push alone stops before the rates, a chapter change alone skips
// straight to them, and force redraws both.
void TrainingDialog::RefreshTrainComp(bool force) {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  const bool chapterChanged = Dirty<modes::ChapterData>();
  const auto& data = agent->Get<TrainingData>();
  if (force || data.IsDirty()) {
    const std::int64_t cap = TrainingIdleCap();
    SetText(_maxTime, "/" + net::TimeHelper::GetHourTimeStr(cap));
    if (data.startTime < 1) {
      if (_time) _time->SetTime(0, 0);
      platform::uitk::SelectPage(_state, 1);
    } else {
      if (_time) _time->SetTime(data.startTime, data.startTime + cap);
      // Page 1 lasts up to and including the minimum time: with a start of 1000 and a minimum of
      // 60, time 1060 still gives page 1 and 1061 gives page 0. GetAwardBattle draws the line at
      // the same point.
      platform::uitk::SelectPage(_state, data.startTime + config::ParameterTable::TrainingMinDrawTime >= Now() ? 1 : 0);
    }
    if (_list) _list->SetNumItems(static_cast<int>(data.itemList.size()));
    // Comes after the time check so that it wins: any listed reward selects page 0.
    if (!data.itemList.empty()) platform::uitk::SelectPage(_state, 0);
    if (!force && !chapterChanged) return;
  } else if (!chapterChanged) {
    return;
  }
  const config::Section* section = RateSection();
  if (!section) return;
  SetMoneyGrowValue(0, 2, section->TrainingGold);
  SetMoneyGrowValue(1, 4, section->TrainingExp);
}

void TrainingDialog::SetMoneyGrowValue(int index, std::int32_t itemId, std::int64_t value) {
  core::GameAgentBase* agent = Agent();
  if (!_moneyList || !agent) return;
  // Adds rows only as needed and never shrinks the list: index 0 makes one row, index 1 then makes
  // two.
  if (_moneyList->NumChildren() < index + 1) _moneyList->SetNumItems(index + 1);
  auto* row = dynamic_cast<TrainingMoneyGrowItem*>(_moneyList->GetChildAt(index));
  if (!row) return;
  if (row->icon) row->icon->SetUrl(item::ItemHelper::GetIcon(itemId).value_or(""));
  SetText(row->num, player::UITextHelper::GetStr("TextPerMinute", TrainingHelper::GetMoneyGrowValue(*agent, value, itemId)));
  // From here on the row's info button responds, as it ignores ids below 1.
  row->itemId = itemId;
}

void TrainingDialog::RenderDrop(int index, platform::GObject* cell) {
  core::GameAgentBase* agent = Agent();
  if (!agent || !cell || index < 0) return;
  const auto& items = agent->Get<TrainingData>().itemList;
  // The list may ask for a cell by a count set before a newer, shorter push replaced itemList, so
  // the index is checked against the present size.
  if (static_cast<std::size_t>(index) >= items.size()) return;
  item::IItemCell* unit = item::ItemCells::Get().CellOf(cell->AsCom());
  if (!unit) return;
  const pbproto::TrainingDropInfo& drop = items[static_cast<std::size_t>(index)];
  unit->SetInfo(item::ItemWrapInfo(drop.itemID, drop.num));
  unit->SetClickDefault(true);
}

// Shows the lowest-levelled of the configured buildings, the first one on a tie: levels 5, 3, 3
// pick the second.
void TrainingDialog::RefreshBuildingList() {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  std::int32_t keptId = 0;
  std::int32_t keptLevel = 0;
  bool any = false;
  for (std::int32_t id : data::ClientParameterFields::BattleShowBuildingId) {
    const std::int32_t level = BuildingHelper::GetLevel(*agent, id);
    // Without any, the starting keptLevel of 0 would beat every real level and no building would
    // be chosen.
    if (!any || level < keptLevel) {
      keptId = id;
      keptLevel = level;
      any = true;
    }
  }
  const auto& table = config::BuildingTable::Instance();
  const config::Building* row = any && table.IsLoaded() ? table.Get(keptId) : nullptr;
  if (!row) return;
  SetText(_buildingName, row->Name);
  SetText(_buildingLevel, player::UITextHelper::GetStr("LevelText", keptLevel));
}

// Null while the table is not loaded or has no such level, so callers must test the result.
const config::BuildingBox* TrainingDialog::BoxRow(std::int32_t level) {
  const auto& table = config::BuildingBoxTable::Instance();
  return table.IsLoaded() ? table.Get(level) : nullptr;
}

void TrainingDialog::RefreshBuildingLevelList() {
  const auto& table = config::BuildingBoxTable::Instance();
  // An unloaded or empty table leaves the previous levels and selection untouched.
  if (!table.IsLoaded() || table.Count() == 0) return;
  _boxLevels.clear();
  // Level numbers are kept and not row pointers; BoxRow looks each one up afresh, so a table
  // reload leaves nothing dangling here.
  for (std::int32_t i = 0; i < table.Count(); ++i) _boxLevels.push_back(table.GetRecordAt(i).Level);
  core::GameAgentBase* agent = Agent();
  const std::int32_t campLevel = agent ? agent->Get<BuildingData>().level : 0;
  // A camp level that matches no row keeps the first line selected.
  _boxSelectIndex = 0;
  for (std::size_t i = 0; i < _boxLevels.size(); ++i) {
    if (_boxLevels[i] == campLevel) _boxSelectIndex = static_cast<std::int32_t>(i);
  }
  if (_campLevelDescList) {
    _campLevelDescList->SetNumItems(static_cast<int>(_boxLevels.size()));
    // Follows SetNumItems, since the selected line must exist before it can be scrolled to.
    _campLevelDescList->ScrollToView(_boxSelectIndex);
  }
}

void TrainingDialog::RenderBoxRow(int index, platform::GObject* cell) {
  platform::GComponent* com = cell ? cell->AsCom() : nullptr;
  if (!com || index < 0 || static_cast<std::size_t>(index) >= _boxLevels.size()) return;
  // A level a reload took away since the list was counted leaves its line as it is.
  const config::BuildingBox* found = BoxRow(_boxLevels[static_cast<std::size_t>(index)]);
  if (!found) return;
  const config::BuildingBox& row = *found;
  platform::uitk::SelectPage(com->GetController("choose"), index == _boxSelectIndex ? 1 : 0);
  SetChildText(com, "level", player::UITextHelper::GetStr("LevelText", row.Level));
  SetChildText(com, "buildLevel", player::UITextHelper::GetStr("LevelText", row.BaseLevel));
  // Widened before multiplying: 400,000,000 times 6 is 2,400,000,000, more than 32 signed bits
  // hold.
  SetChildText(com, "buildNum", std::to_string(static_cast<std::int64_t>(row.ProduceItemNum) * 6));
}

// The building tab's counterpart of RefreshTrainComp, writing to the same clock, cap label and
// state controller from BuildingData.
void TrainingDialog::RefreshCampTime(bool force) {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  const auto& box = agent->Get<BuildingData>();
  if (!force && !box.IsDirty()) return;
  const std::int64_t cap = TrainingBoxCap();
  SetText(_maxTime, "/" + net::TimeHelper::GetHourTimeStr(cap));
  const bool twoPages = _state && _state->PageCount() >= 2;
  if (box.startTime < 1) {
    if (_time) _time->SetTime(0, 0);
    if (twoPages) platform::uitk::SelectPage(_state, 1);
  } else {
    if (_time) _time->SetTime(box.startTime, box.startTime + cap);
    platform::uitk::SelectPage(_state, box.startTime + config::ParameterTable::BuildTrainingMinDrawTime >= Now() ? 1 : 0);
  }
  SetText(_campLevel, player::UITextHelper::GetStr("LevelText", box.level));
  SetText(_outputNum, std::to_string(box.totalProduce));
  // The index is 0 even when no levels were loaded, so it is checked against the list; without a
  // row _campNum keeps its text.
  const config::BuildingBox* selected = _boxSelectIndex >= 0 && static_cast<std::size_t>(_boxSelectIndex) < _boxLevels.size()
                                            ? BoxRow(_boxLevels[static_cast<std::size_t>(_boxSelectIndex)])
                                            : nullptr;
  if (selected) {
    // Bonus and base output are scaled alike: a bonus of 5 and a ProduceItemNum of 10 give 30 + 60
    // = 90.
    const double output =
        AdditionValue(pbproto::AdditionType::AdditionBuildingBoxProduce) * 6 + static_cast<double>(selected->ProduceItemNum) * 6;
    SetText(_campNum, player::UITextHelper::GetStr("BuildingGetTimeTip", output));
  }
}

void TrainingDialog::OnGetAward() {
  if (_showType == TrainingShowType::Battle) {
    GetAwardBattle();
  } else {
    GetAwardBuild();
  }
}

void TrainingDialog::GetAwardBattle() {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  const auto& data = agent->Get<TrainingData>();
  // With no accumulation, or before the minimum time has passed, the click is dropped without a
  // message and the dialog stays open.
  if (data.startTime < 1 || data.startTime + config::ParameterTable::TrainingMinDrawTime >= Now()) return;
  // The day's mark is stored only when the subscribe call returns true; the award is requested
  // whichever way it answers.
  if (sdk::SubMsgSDKHelper::RequestSubscribeMessage(data::ClientParameterFields::SubMessageTmpIds_1, true)) {
    player::UserLocalStorageHelper::SetInt(data::ClientParameterFields::SubMessageKey_1, 1, core::DataValidityType::Today);
  }
  TrainingHelper::ReqGetAward(*agent);
  Close();
}

void TrainingDialog::GetAwardBuild() {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  const auto& box = agent->Get<BuildingData>();
  // The request goes out only strictly after the minimum time: with a start of 1000 and a minimum
  // of 60, 1060 shows the tip and 1061 sends the request and closes the dialog.
  if (box.startTime > 0 && box.startTime + config::ParameterTable::BuildTrainingMinDrawTime < Now()) {
    BuildingHelper::ReqGetAwardBuild(*agent);
    Close();
  } else {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::NoBuildingGetTip);
  }
}

}  // namespace home
