/*
 * Fills the quest screen's daily, weekly and achievement tabs and sends their claims. The selected
 * page of the dialog's `_state` decides which panel QuestDialog::Show fills; the panel fetches its
 * quests from QuestHelper, keeps them in a vector and resizes its list, whose renderer reads that
 * vector by index. Daily and weekly tabs carry a QuestTop bar with reward chests, the achievement
 * tab an AchievementTopBar with the level's progress. A claim sends a request, and its result is
 * drawn once QuestData or the player values turn dirty.
 */
#include "quest/ui/QuestDialog.h"

#include <algorithm>

#include "config/AchievementAwardTable.h"
#include "config/QuestTable.h"
#include "config/SystemJumpTable.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/TableManager.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "platform/tasks/WhenAll.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "quest/model/QuestData.h"
#include "quest/ui/QuestItem.h"
#include "widget/ButtonWithRedDot.h"

namespace quest {

namespace detail_QuestDialog {

// Two award items that depend on the season: ShownAward drops the new one in season 1 and the old
// one from season 2 on.
constexpr std::int32_t kOldSeasonItem = 28;
constexpr std::int32_t kNewSeasonItem = 99;

const config::AchievementAwardTable* Awards() {
  const auto& table = config::AchievementAwardTable::Instance();
  return table.IsLoaded() ? &table : nullptr;
}

// Shared by the daily, weekly and achievement lists. The index is checked against the vector
// because the list keeps its own count. A cell of another class than QuestItem is left as it is,
// so the cell's url must be registered.
void RenderQuestCell(const std::vector<pbproto::QuestInfo>& infos, int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= infos.size()) return;
  if (auto* item = dynamic_cast<QuestItem*>(cell)) {
    item->Assign(infos[static_cast<std::size_t>(index)].QuestID, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  }
}

// Callers fill the vector behind the list first, since the cells are drawn from it. When the count
// is unchanged, the cells are refreshed, so that new data of the same length still shows.
void ShowList(platform::GList* list, std::size_t count) {
  if (!list) return;
  if (list->NumItems() == static_cast<int>(count)) {
    list->RefreshVirtualList();
  } else {
    list->SetNumItems(static_cast<int>(count));
  }
}

void ShowItemCell(platform::GObject* cell, std::int32_t id, std::int32_t count) {
  if (item::IItemCell* shown = item::ItemCells::Get().CellOf(cell ? cell->AsCom() : nullptr)) {
    shown->SetInfo(item::ItemWrapInfo(id, count));
    shown->SetClickDefault(true);
  }
}

}  // namespace detail_QuestDialog

// ---- QuestTopItem ----

void QuestTopItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<QuestTopItem>(); });
}

// The chest is its own component, so its fields are bound on itself. The handlers are added once
// here, and Assign can then run for a reused cell without adding them again.
void QuestTopItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (!_button) _button = GetController("button");
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderReward(index, cell); });
  OnClick().Add([this](platform::EventContext&) { OnTap(); });
  if (_button) {
    _button->OnChanged().Add([this](platform::EventContext&) {
      // When the button returns to its first page, the reward bubble closes with it.
      if (_button->SelectedIndex() == 0) platform::uitk::SelectPage(_show, 0);
    });
  }
}

void QuestTopItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list);
  f.Control("_num", _num);
  f.Controller("_state", _state);
  f.Controller("_show", _show);
  f.Control("_btnShow", _btnShow);
}

void QuestTopItem::Assign(const config::Quest* quest) {
  // Stored before the list is refreshed, because RenderReward finds its award through this id.
  // Without a quest the id is 0, Row gives null and a tap does nothing; the texts stay as they
  // were.
  _questId = quest ? quest->ID : 0;
  if (!quest) return;
  if (_num) _num->SetText(std::to_string(quest->CheckTarget));
  const auto& award = quest->Award;
  std::size_t count = award.size() / 2;
  bool old = false, fresh = false;
  for (std::size_t i = 0; i + 1 < award.size(); i += 2) {
    old = old || award[i] == detail_QuestDialog::kOldSeasonItem;
    fresh = fresh || award[i] == detail_QuestDialog::kNewSeasonItem;
  }
  // A chest that holds both season items shows just one of them, so the list gets one cell less.
  // With the award 28, 1, 99, 1, 5, 10 there are three pairs and two cells.
  if (old && fresh && count >= 2) --count;
  if (_list) {
    _list->SetNumItems(static_cast<int>(count));
    _list->RefreshVirtualList();
    _list->ResizeToFit();
  }
  platform::uitk::SelectPage(_state, QuestHelper::GetStateById(quest->ID));
}

const config::Quest* QuestTopItem::Row() const {
  const auto& quests = config::QuestTable::Instance();
  return _questId != 0 && quests.IsLoaded() ? quests.Get(_questId) : nullptr;
}

// Works on a copy of the row's award, so the shared table stays unchanged. In season 1 the award
// 28, 1, 99, 1, 5, 10 becomes 28, 1, 5, 10; from season 2 on it becomes 99, 1, 5, 10. Without an
// agent, or in season 0, nothing is dropped.
std::vector<std::int32_t> QuestTopItem::ShownAward() const {
  const config::Quest* quest = Row();
  std::vector<std::int32_t> award = quest ? quest->Award : std::vector<std::int32_t>{};
  auto* agent = core::GameAgent::Default();
  const std::int32_t season = agent ? agent->Get<player::PlayerData>().info.seasonID : 0;
  std::int32_t drop = 0;
  if (season == 1) drop = detail_QuestDialog::kNewSeasonItem;
  if (season >= 2) drop = detail_QuestDialog::kOldSeasonItem;
  if (drop != 0) {
    for (std::size_t i = 0; i + 1 < award.size(); i += 2) {
      if (award[i] == drop) {
        // Erases the id together with its count, so the pairs stay aligned. The loop ends here, as
        // the positions after the erased pair have moved.
        award.erase(award.begin() + static_cast<std::ptrdiff_t>(i), award.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        break;
      }
    }
  }
  return award;
}

void QuestTopItem::RenderReward(int index, platform::GObject* cell) {
  const std::vector<std::int32_t> award = ShownAward();
  // Cell 1 reads elements 2 and 3, so both must exist; otherwise the cell is left alone.
  if (index < 0 || static_cast<std::size_t>(index) * 2 + 1 >= award.size()) return;
  detail_QuestDialog::ShowItemCell(cell, award[static_cast<std::size_t>(index) * 2],
                                   award[static_cast<std::size_t>(index) * 2 + 1]);
}

void QuestTopItem::OnTap() {
  const config::Quest* quest = Row();
  if (!quest) return;
  // State 1 means the chest can be claimed: the tap closes the bubble and sends the click. In
  // other states the tap switches the bubble between pages 0 and 1.
  if (QuestHelper::GetStateById(quest->ID) == 1) {
    platform::uitk::SelectPage(_show, 0);
    QuestHelper::SendTopBarClick(quest->ID);
    return;
  }
  if (_show) platform::uitk::SelectPage(_show, 1 - _show->SelectedIndex());
}

// ---- QuestTop ----

void QuestTop::DescribeFields(ui::BindFieldList& f) {
  f.Control("_numText", _numText);
  f.Control("_bar", _bar);
  f.Controller("_state", _state);
  f.Control("_list", _list);
}

void QuestTop::InitComponent() {
  if (!_list) return;
  _list->SetItemRenderer([this](int index, platform::GObject* cell) {
    if (index < 0 || static_cast<std::size_t>(index) >= _data.size()) return;
    const auto& quests = config::QuestTable::Instance();
    if (auto* chest = dynamic_cast<QuestTopItem*>(cell)) {
      // The vector holds quest ids, not rows, so the row is looked up again each time a cell is
      // drawn. An id without a row empties the chest's quest.
      chest->Assign(quests.IsLoaded() ? quests.Get(_data[static_cast<std::size_t>(index)]) : nullptr);
    }
  });
}

void QuestTop::Assign(UIQuestType type) {
  _type = type;
  const auto& quests = config::QuestTable::Instance();
  // For another type, or before the table is loaded, the ids from the previous call are kept and
  // drawn again.
  if (quests.IsLoaded() && (type == UIQuestType::Daily || type == UIQuestType::Week)) {
    _data = quests.GetListByType(type == UIQuestType::Daily ? pbproto::QuestType::QuestDailyLiveness
                                                            : pbproto::QuestType::QuestWeeklyLiveness);
  }
  Show();
}

void QuestTop::Show() {
  platform::uitk::SelectPage(_state, _type == UIQuestType::Daily ? 0 : 1);
  if (_numText) _numText->SetText(std::to_string(QuestHelper::GetNumByQuestType(_type)));
  if (_bar) _bar->SetValue(QuestHelper::GetTopBarByType(_type));
  // With fewer than two chests the list is emptied instead of showing a single one.
  detail_QuestDialog::ShowList(_list, _data.size() >= 2 ? _data.size() : 0);
}

// ---- SignQuestPanel ----

void SignQuestPanel::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_bar", _bar);
  f.Control("_list", _list);
}

void SignQuestPanel::InitComponent() {
  if (_list) {
    _list->SetItemRenderer(
        [this](int index, platform::GObject* cell) { detail_QuestDialog::RenderQuestCell(_questList, index, cell); });
  }
}

void SignQuestPanel::Assign(SignQuestType type) {
  _questType = type;
  Show();
}

// Fetches the quests again on each call, as their states may have changed. The list is stored
// before ShowList, whose cells are drawn from it.
void SignQuestPanel::Show() {
  using T = pbproto::QuestType;
  switch (_questType) {
    case SignQuestType::Daily:
      _questList = QuestHelper::GetQuestListByType(T::QuestDaily, true, nullptr);
      break;
    case SignQuestType::Weekly:
      _questList = QuestHelper::GetQuestListByType(T::QuestWeekly, true, nullptr);
      break;
    default:
      _questList.clear();
  }
  // The bar treats whatever is not daily as weekly, also for the default case, where the quest
  // list is empty.
  if (_bar) _bar->Assign(_questType == SignQuestType::Daily ? UIQuestType::Daily : UIQuestType::Week);
  detail_QuestDialog::ShowList(_list, _questList.size());
}

// ---- AchievementTopBar ----

void AchievementTopBar::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<AchievementTopBar>(); });
}

void AchievementTopBar::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void AchievementTopBar::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_bubble", _bubble);
  f.Control("_num", _num);
  f.Control("_pointNum", _pointNum);
  f.Control("_bar", _bar);
  f.Control("_getBtn", _getBtn);
  f.Control("_showBtn", _showBtn);
  f.Control("_list", _list);
}

void AchievementTopBar::Assign(std::int32_t id) {
  _id = id;
  _bubbleShow = false;
  // Assign runs again each time the achievement tab is refreshed, so the handlers are added on the
  // first call only. Added twice, one tap on the claim button would send two requests, and one on
  // the bubble button would open and close it at once.
  if (!attached_) {
    attached_ = true;
    if (_getBtn) {
      // The level is worked out at the moment of the tap, so it follows the points held then and
      // not those of the last refresh.
      _getBtn->OnClick().Add([this](platform::EventContext&) { QuestHelper::SendAchievementAwardRequest(ClaimLevel()); });
    }
    if (_showBtn) {
      _showBtn->OnClick().Add([this](platform::EventContext&) {
        _bubbleShow = !_bubbleShow;
        platform::uitk::SelectPage(_bubble, _bubbleShow ? 1 : 0);
      });
    }
    if (_list) {
      _list->SetItemRenderer([this](int index, platform::GObject* cell) {
        if (index < 0 || static_cast<std::size_t>(index) * 2 + 1 >= drop_.size()) return;
        detail_QuestDialog::ShowItemCell(cell, drop_[static_cast<std::size_t>(index) * 2],
                                         drop_[static_cast<std::size_t>(index) * 2 + 1]);
      });
    }
  }
  // The bar runs from 0 to 1, because Show sets it to a fraction.
  if (_bar) _bar->SetMax(1);
  Show();
  platform::uitk::SelectPage(_bubble, 0);
  // Comes after Show, which fills the drops the list is sized by.
  if (_list) detail_QuestDialog::ShowList(_list, drop_.size() / 2);
}

// Measures progress from the current level's points to the next one's. With 100 and 250 points as
// the two levels and 160 held, 90 are missing and the bar stands at 60 / 150 = 0.4; at 250 the
// state page turns to 1.
void AchievementTopBar::Show() {
  const auto* awards = detail_QuestDialog::Awards();
  const config::AchievementAward* current = awards ? awards->Get(_id) : nullptr;
  const config::AchievementAward* next = awards ? awards->Get(core::ServerNumber::HeldSum(_id, 1)) : nullptr;
  const std::int32_t c = current ? current->Point : 0;
  // After the last level there is no next row, so both ends are equal: the bar stays at 0, which
  // also avoids a division by zero, and the current level's drops are shown.
  const std::int32_t t = next ? next->Point : c;
  const std::int32_t p = QuestHelper::GetCurrentAchievementAwardPoint();
  if (_num) _num->SetText("Lv." + std::to_string(_id));
  if (_pointNum) _pointNum->SetText(std::to_string(std::max(0, t - p)));
  if (_bar) _bar->SetValue(t - c >= 1 ? static_cast<float>(p - c) / static_cast<float>(t - c) : 0.0f);
  platform::uitk::SelectPage(_state, p >= t ? 1 : 0);
  const config::AchievementAward* shown = next ? next : current;
  drop_ = shown ? shown->Drop : std::vector<std::int32_t>{};
}

// Finds the highest level the points already reach, so one tap can claim several levels. The loop
// starts at index `_id`, the row after the current level when ids count from 1, and stops at the
// first row that costs too much, so the rows must be in rising order of points. With level 2, rows
// of 10, 20, 30, 40 and 50 points and 45 held, it passes levels 3 and 4 and returns 4. If none is
// reached, it returns `_id`.
std::int32_t AchievementTopBar::ClaimLevel() const {
  std::int32_t level = _id;
  const auto* awards = detail_QuestDialog::Awards();
  if (!awards) return level;
  const std::int32_t points = QuestHelper::GetCurrentAchievementAwardPoint();
  const auto& rows = awards->RawData();
  for (std::size_t i = static_cast<std::size_t>(std::max(0, _id)); i < rows.size(); ++i) {
    if (rows[i].Point > points) break;
    level = std::max(level, rows[i].ID);
  }
  return level;
}

// ---- AchievementPanel ----

void AchievementPanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list);
  f.Control("_bar", _bar);
}

void AchievementPanel::InitComponent() {
  if (_list) {
    _list->SetItemRenderer(
        [this](int index, platform::GObject* cell) { detail_QuestDialog::RenderQuestCell(_infos, index, cell); });
  }
}

// The infos are stored before the list is drawn from them. Assigning the bar also closes its
// reward bubble, so a refresh of this tab closes an open one.
void AchievementPanel::Show() {
  _infos = QuestHelper::GetAchievementList(true);
  detail_QuestDialog::ShowList(_list, _infos.size());
  if (_bar) _bar->Assign(QuestHelper::GetCurrentAchievementAwardId());
}

// ---- QuestDialog ----

void QuestDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_daily", _daily);
  f.Wrap("_weekly", _weekly);
  f.Wrap("_achievement", _achievement);
  f.Control("_backBtn", _backBtn);
  f.Wrap("_dailyBtn", _dailyBtn);
  f.Wrap("_weeklyBtn", _weeklyBtn);
  f.Wrap("_achievementBtn", _achievementBtn);
  f.Controller("_state", _state);
  f.Control("_widget", _widget);
  UIDialog::DescribeFields(f);
}

// Loads the tables one after the other before the dialog is ready; the cells and bars above show
// little or nothing while theirs are not loaded.
platform::Task<bool> QuestDialog::WaitReady() {
  auto& tables = data::TableManager::Instance();
  co_await tables.LoadTable<config::QuestTable>();
  co_await tables.LoadTable<config::AchievementAwardTable>();
  co_await tables.LoadTable<config::SystemJumpTable>();
  co_return true;
}

void QuestDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  // Binds again inside `_widget`, so that panels, tabs and the controller are found there too. The
  // listeners below are added after it, because they need the final fields.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_state) _state->OnChanged().Add([this](platform::EventContext&) { Show(); });
  // The tab buttons pick the tab: a tap selects the tab's page of `_state`, whose change shows it.
  const std::shared_ptr<widget::ButtonWithRedDot>* tabs[] = {&_dailyBtn, &_weeklyBtn, &_achievementBtn};
  for (int page = 0; page < 3; ++page) {
    platform::EventListener* tap = *tabs[page] ? (*tabs[page])->onClick() : nullptr;
    // The page is captured by value, as the loop variable is gone by the time a tap comes. A tab
    // that is not bound, or has no click listener, is skipped.
    if (tap) tap->Add([this, page](platform::EventContext&) { platform::uitk::SelectPage(_state, page); });
  }
}

void QuestDialog::OnUpdate() {
  auto* agent = core::GameAgent::Default();
  if (!agent) return;
  // Either kind of data can change what is shown or claimable, so a change in one is enough to
  // redraw.
  if (agent->Get<QuestData>().IsDirty() || agent->Get<player::PlayerValueData>().IsDirty()) Show();
}

// Fills just the open tab, as the others are fetched anew when their page is selected. The red
// dots are set for all three tabs each time, since a reward may wait in a closed one.
void QuestDialog::Show() {
  using T = pbproto::QuestType;
  const int page = _state ? _state->SelectedIndex() : 0;
  if (page == 2) {
    if (_achievement) _achievement->Show();
  } else if (page == 1) {
    if (_weekly) _weekly->Assign(SignQuestType::Weekly);
  } else if (_daily) {
    _daily->Assign(SignQuestType::Daily);
  }
  // A tab's dot covers its quests and its bar: a claimable chest lights it even when no quest of
  // the list can be claimed.
  if (_dailyBtn) _dailyBtn->SetMode(QuestHelper::HasReward(T::QuestDaily) || QuestHelper::HasReward(T::QuestDailyLiveness));
  if (_weeklyBtn) _weeklyBtn->SetMode(QuestHelper::HasReward(T::QuestWeekly) || QuestHelper::HasReward(T::QuestWeeklyLiveness));
  if (_achievementBtn) {
    _achievementBtn->SetMode(QuestHelper::HasReward(T::QuestAchievement) || QuestHelper::HasAchievementPointAward());
  }
}

// Has to run before the screen's cells are created. The renderers cast each cell to these classes
// and skip one that does not match, so an unregistered url gives cells without content.
void RegisterQuestScreenCells(const std::string& questItemUrl, const std::string& chestUrl,
                              const std::string& achievementBarUrl) {
  QuestItem::Register(questItemUrl);
  QuestTopItem::Register(chestUrl);
  AchievementTopBar::Register(achievementBarUrl);
}

}  // namespace quest
