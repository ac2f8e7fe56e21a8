/*
 * Draws the handbook's marked events, event book and fight history from the shared adventure data
 * and the season's config tables. A change of the dialog's page controller runs ShowTab, which
 * hands the activity parameters to the page now visible; OnOpen calls it directly when page 0 is
 * already selected. The lists hold no rows of their own: their renderers look up the entry by
 * index whenever a cell is drawn. Server pushes raise dirty flags in the shared data, and the
 * Update methods poll these each frame to redraw what changed. The history is the one page that
 * sends a request first and fills its list when the answer comes.
 */
#include "activity/adventure/team/BambooSwordHandbookDialog.h"

#include "activity/ActivityTemplateData.h"
#include "activity/adventure/team/BambooSwordEventCells.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/BambooSwordViewParts.h"
#include "config/ActivityTeamAdvBuffTable.h"
#include "config/ActivityTeamAdvEventTable.h"
#include "config/ActivityTeamAdvLayerTable.h"
#include "net/LoginHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"
#include "widget/TextVar.h"

namespace activity {

namespace detail_BambooSwordHandbookDialog {

// Looks up the season's config; callers must check for null before they read its tables.
const config::ActivitySeason* Season(std::int32_t seasonId) { return ActivityTemplateHelper::GetSeasonConfig(seasonId); }

}  // namespace detail_BambooSwordHandbookDialog

using namespace bamboo_sword_parts;

// ---- BambooSwordHelpPage ----

void BambooSwordHelpPage::DescribeFields(ui::BindFieldList& f) {
  f.Control("BtnTip", BtnTip, "GButton");
  f.Control("_helpCount", _helpCount, "GTextField");
  f.Control("_enemyList", _enemyList, "GList");
}

void BambooSwordHelpPage::InitComponent() {
  OnTap(BtnTip, [this] {
    // The dialog sets owner after the page is wrapped, so it is read at the tap and not when the
    // handler is added.
    if (owner) ui::UIHelper::ShowHelp(*owner);
  });
  if (_enemyList) {
    _enemyList->SetItemRenderer([this](int i, platform::GObject* cell) {
      BambooSwordData* d = Data();
      auto* row = dynamic_cast<BamBooSwordEnemyItem*>(cell);
      // The marks can shrink between setting the count and drawing a cell, so the index is checked
      // against the current size.
      if (row && d && i >= 0 && static_cast<std::size_t>(i) < d->Marks.size()) {
        row->Assign(d->Marks[static_cast<std::size_t>(i)], _actParam.seasonID);
      }
    });
  }
}

// The parameters are stored first because the cell renderer passes on their season while the list
// is refreshed.
void BambooSwordHelpPage::Assign(const ActParam& actParam) {
  _actParam = actParam;
  RefreshEventList();
  RefreshHelpCount();
}

void BambooSwordHelpPage::RefreshEventList() {
  // Each refresh restarts the one-second wait, also one caused by a push and one that finds no
  // data.
  _preTime = platform::Time::RealtimeSinceStartup();
  BambooSwordData* d = Data();
  if (!_enemyList) return;
  _enemyList->SetNumItems(d ? static_cast<int>(d->Marks.size()) : 0);
  // Redraws the cells even if the number of marks stayed the same, since their contents may have
  // changed.
  _enemyList->RefreshVirtualList();
}

void BambooSwordHelpPage::RefreshHelpCount() {
  BambooSwordData* d = Data();
  widget::SetTextVar(_helpCount, "count", std::to_string(d ? d->Player().HelpCount : 0));
}

void BambooSwordHelpPage::Update() {
  BambooSwordData* d = Data();
  if (!d) return;
  // After a refresh at 10.0 s the next is due at 11.0 s. A mark push at 10.4 s refreshes at once
  // and moves the timed one to 11.4 s.
  if (d->IsDirty(BambooSwordDataFlag::Mark) || platform::Time::RealtimeSinceStartup() - _preTime >= 1) RefreshEventList();
  if (d->IsDirty(BambooSwordDataFlag::HelpCount)) RefreshHelpCount();
  // This runs every frame while a result waits, so the check also covers a dialog that is still
  // opening; otherwise each frame until it appeared would request another.
  if (d->Result().EventId > 0 && !ui::UIDialogManager::Instance().IsOpeningOrOpend("BambooSwordCongratulationsDialog")) {
    Open("BambooSwordCongratulationsDialog", _actParam);
  }
}

// ---- BambooSwordHandboolItem ----

void BambooSwordHandboolItem::Register(const std::string& url) {
  // Must run before a list creates cells from this resource, or the cells are not of this class
  // and the renderer's cast skips them.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BambooSwordHandboolItem>(); });
}

void BambooSwordHandboolItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("txtTitle", txtTitle, "GTextField");
  f.Control("txtName", txtName, "GTextField");
  f.Control("txtDesc", txtDesc, "GTextField");
  f.Control("loaderIcon", loaderIcon, "GLoader");
  f.Control("gLoader3DPlayer", gLoader3DPlayer, "GLoader3D");
  f.Control("rewardList", rewardList, "GList");
  f.Controller("iconType", iconType);
}

void BambooSwordHandboolItem::Assign(std::int32_t eventId, std::int32_t seasonID) {
  _eventId = eventId;
  _seasonID = seasonID;
  Refresh();
}

void BambooSwordHandboolItem::Refresh() {
  const config::ActivitySeason* season = detail_BambooSwordHandbookDialog::Season(_seasonID);
  const config::ActivityTeamAdvEventTable* events = season ? season->ActivityTeamAdvEventTable() : nullptr;
  const config::ActivityTeamAdvEvent* row = events ? events->Get(_eventId) : nullptr;
  // Without a config row the cell keeps what it showed before.
  if (!row) return;
  // An event without an icon shows its 3D model on page 1; one with an icon shows the image on
  // page 0.
  if (row->Icon.empty()) {
    platform::uitk::SelectPage(iconType, 1);
    BambooSwordLoadModel(gLoader3DPlayer, row->ShowModel, iconType, false);
  } else {
    if (loaderIcon) loaderIcon->SetUrl(row->Icon);
    platform::uitk::SelectPage(iconType, 0);
  }
  SetText(txtTitle, row->Title);
  SetText(txtName, row->Name);
  SetText(txtDesc, row->Desc);
  // No rewards become an empty list, which is still passed on, so a reused cell does not keep the
  // rewards of its former event.
  _reward = BambooSwordHelper::GetEventRewards(_eventId, _seasonID).value_or(std::vector<std::int32_t>{});
  ShowRewardCells(rewardList, _reward);
}

// ---- BambooSwordBookPage ----

void BambooSwordBookPage::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_txtDesc", _txtDesc, "GTextField");
  f.Control("_btnTab0", _btnTab0, "GButton");
  f.Control("_btnTab1", _btnTab1, "GButton");
  f.Control("_btnTab2", _btnTab2, "GButton");
  f.Controller("_page", _page);
}

void BambooSwordBookPage::InitComponent() {
  // Falls back to the component's own "page" controller when the binding gave none.
  if (!_page && Content()) _page = Content()->GetController("page");
  if (_page) {
    _page->OnChanged().Add([this](platform::EventContext&) {
      // Pages count from 0 and areas from 1, so page 2 shows area 3.
      _areaId = _page->SelectedIndex() + 1;
      Refresh();
    });
  }
  // The area tabs select their area's page.
  int page = 0;
  for (platform::GButton* tab : {_btnTab0, _btnTab1, _btnTab2}) {
    // The page is captured by value, so the three tabs keep 0, 1 and 2 although the counter goes
    // on and ends with the loop.
    OnTap(tab, [this, page] { platform::uitk::SelectPage(_page, page); });
    ++page;
  }
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* row = dynamic_cast<BambooSwordHandboolItem*>(cell);
      if (row && i >= 0 && static_cast<std::size_t>(i) < _events.size())
        row->Assign(_events[static_cast<std::size_t>(i)], _seasonID);
    });
  }
}

void BambooSwordBookPage::Assign(std::int32_t seasonID) {
  _seasonID = seasonID;
  BambooSwordData* d = Data();
  // Starts on the player's own area, or on area 1 if there is no data or the area is still 0.
  _areaId = d && d->Player().AreaId != 0 ? d->Player().AreaId : 1;
  // Selecting the page already shown raises no change, so that case must redraw by hand. For area
  // 3 with page 0 showing, page 2 is selected and its handler sets the area and refreshes.
  if (_page && _page->SelectedIndex() != _areaId - 1) {
    platform::uitk::SelectPage(_page, _areaId - 1);  // its change redraws
  } else {
    Refresh();
  }
}

// Collects the event ids before the list is resized, because the renderer reads them from _events.
// An unknown season returns first and leaves the page as it was.
void BambooSwordBookPage::Refresh() {
  const config::ActivitySeason* season = detail_BambooSwordHandbookDialog::Season(_seasonID);
  if (!season) return;
  _events.clear();
  if (const config::ActivityTeamAdvEventTable* events = season->ActivityTeamAdvEventTable()) {
    for (const config::ActivityTeamAdvEvent& row : events->RawData()) {
      // Takes only the events of the chosen area that the config marks as shown, in table order.
      if (row.Layer == _areaId && row.Show == 1) _events.push_back(row.ID);
    }
  }
  if (_list) {
    _list->SetNumItems(static_cast<int>(_events.size()));
    _list->RefreshVirtualList();
    // An empty list has no item 0 to scroll to.
    if (!_events.empty()) _list->ScrollToView(0);
  }
  const config::ActivityTeamAdvLayerTable* layers = season->ActivityTeamAdvLayerTable();
  const config::ActivityTeamAdvLayer* layer = layers ? layers->Get(_areaId) : nullptr;
  SetText(_txtDesc, layer ? layer->Desc : std::string());
}

// ---- BambooSwordHistoryItem ----

void BambooSwordHistoryItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BambooSwordHistoryItem>(); });
}

void BambooSwordHistoryItem::ConstructFromResource() {
  // The fields must be bound before the handlers below are attached, since those use the head and
  // the list pointers.
  ui::UIControlBinding::BindFields(this, this);
  OnTap(head, [this] {
    // The uid is empty until Assign runs, and also when neither an enemy nor the player's own data
    // is known.
    if (_playerUid.empty()) return;
    social::PlayerInfoDialog::Open(_playerUid, _regionID, pbproto::PlanDefine::PlaneDefineBattle,
                                   pbproto::SystemModuleType::SystemModuleSeason);
  });
  if (listReward2) {
    // The index is ignored because Assign gives this list one cell at most, for the fight's single
    // buff.
    listReward2->SetItemRenderer([this](int, platform::GObject* cell) {
      auto* button = dynamic_cast<platform::GButton*>(cell);
      if (!button) return;
      const config::ActivityTeamAdvBuff* row = BuffRow(_actParam.seasonID, _info.Buff);
      button->SetIcon(row ? row->Icon : std::string());
      SetText(dynamic_cast<platform::GTextField*>(button->GetChild("txtNum")), "1");
    });
    listReward2->OnClickItem().Add([this](platform::EventContext& e) {
      if (_info.Buff <= 0) return;
      // Uses the touched object as the place for the tips and the whole list if the event names
      // none.
      platform::GObject* at = e.initiator ? e.initiator : listReward2;
      // Everything is passed as parameters, which the coroutine keeps in its own frame. Captures
      // would be lost with the temporary lambda while the dialog is still opening.
      [](ActParam param, std::int32_t id, platform::GObject* target) -> platform::Task<> {
        auto tips = co_await ui::UIHelper::OpenDialog<BambooSwordBuffTipsDialog>("BambooSwordBuffTipsDialog", std::any(param));
        if (tips) tips->Assign(id, target, 10, 10);
      }(_actParam, _info.Buff, at)
                                                                            .Forget();
    });
  }
}

void BambooSwordHistoryItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("head", head, "UnitHead");
  f.Control("targetName", targetName, "GTextField");
  f.Control("ownerName", ownerName, "GTextField");
  f.Control("listReward", listReward, "GList");
  f.Control("listReward2", listReward2, "GList");
  f.Controller("state", state);
  f.Controller("buff", buff);
}

void BambooSwordHistoryItem::Assign(const pbproto::TeamAdvHistory& info, const ActParam& actParam) {
  // The record is kept because the buff list's renderer and click handler read it after this call
  // has returned.
  _info = info;
  _actParam = actParam;
  _reward.clear();
  for (const pbproto::ItemShowInfo& a : info.Award) {
    _reward.push_back(a.ItemID);
    _reward.push_back(a.Num);
  }
  // The tribute is appended as one more pair. An award of 3 of item 7 with a tribute of 20 gives
  // 7, 3, kTributeItemId, 20.
  if (info.Tribute > 0) {
    _reward.push_back(BambooSwordHelper::kTributeItemId);
    _reward.push_back(info.Tribute);
  }
  ShowRewardCells(listReward, _reward);
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::PlayerInfo* own = agent ? &agent->Get<player::PlayerData>().info : nullptr;
  // A fight against an event has no enemy player; the head then shows the player's own decoration
  // and a tap opens the player's own profile.
  const bool enemy = info.EnemyPlayer.has_value();
  if (head) head->Assign(enemy ? info.EnemyPlayer->decoration : (own ? own->decoration : std::string()), false);
  if (info.Win) {
    // A win uses page 1 against a player and page 0 otherwise. A loss uses page 2 whoever the
    // enemy was, and its name goes into the other text field.
    platform::uitk::SelectPage(state, enemy ? 1 : 0);
    SetText(targetName, info.EnemyName);
  } else {
    platform::uitk::SelectPage(state, 2);
    SetText(ownerName, info.EnemyName);
  }
  _playerUid = enemy ? info.EnemyPlayer->PlayerUid : (own ? own->playerUid : std::string());
  _regionID = enemy ? info.EnemyPlayer->RegionID : net::LoginHelper::GetRegionID();
  platform::uitk::SelectPage(buff, info.Buff > 0 ? 1 : 0);
  // Set last, because drawing the buff cell reads the season and buff stored above.
  if (listReward2) listReward2->SetNumItems(info.Buff > 0 ? 1 : 0);
}

// ---- BambooSwordHistoryList ----

void BambooSwordHistoryList::InitComponent() {
  if (!Content()) return;
  Content()->SetItemRenderer([this](int i, platform::GObject* cell) {
    BambooSwordData* d = Data();
    auto* row = dynamic_cast<BambooSwordHistoryItem*>(cell);
    if (row && d && i >= 0 && static_cast<std::size_t>(i) < d->Historys.size())
      row->Assign(d->Historys[static_cast<std::size_t>(i)], _actParam);
  });
}

void BambooSwordHistoryList::Refresh(const ActParam& actParam) {
  _actParam = actParam;
  // Clears the rows at once, so the earlier history is not shown while the answer is on its way.
  if (Content()) Content()->SetNumItems(0);
  // A season of 0 or less in the parameters falls back to the current activity season.
  BambooSwordHelper::SendHistory(actParam.seasonID > 0 ? actParam.seasonID : ActivityTemplateData::ActivitySeasonId);
}

void BambooSwordHistoryList::Update() {
  BambooSwordData* d = Data();
  // Does nothing until the server's history has arrived and raised its flag; then the list is
  // filled and scrolled to the first entry.
  if (!d || !d->IsDirty(BambooSwordDataFlag::History) || !Content()) return;
  Content()->SetNumItems(static_cast<int>(d->Historys.size()));
  Content()->RefreshVirtualList();
  if (!d->Historys.empty()) Content()->ScrollToView(0);
}

// ---- BambooSwordHandbookDialog ----

void BambooSwordHandbookDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_title", _title, "GTextField");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_helpPage", _helpPage);
  f.Wrap("_bookPage", _bookPage);
  f.Wrap("_list", _list);
  f.Controller("_page", _page);
  f.Wrap("_btnTab0", _btnTab0);
  f.Control("_btnTab1", _btnTab1, "GButton");
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordHandbookDialog::InitComponent() {
  _dialogType = BambooSwordDialogType::ExploreOrRest;
  // The page only borrows this pointer, to show the dialog's help.
  if (_helpPage) _helpPage->owner = this;
  OnTap(_backBtn, [this] { Close(); });
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { ShowTab(); });
  // The help and book tabs select their pages.
  OnTap(_btnTab0 ? _btnTab0->Content() : nullptr, [this] { platform::uitk::SelectPage(_page, 0); });
  OnTap(_btnTab1, [this] { platform::uitk::SelectPage(_page, 1); });
}

void BambooSwordHandbookDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  // If another page was left selected, going back to 0 raises the change that runs ShowTab. If 0
  // is already selected nothing is raised, so the tab is shown directly.
  if (_page && _page->SelectedIndex() != 0) {
    _page->SetSelectedIndex(0);  // its change shows the tab
  } else {
    ShowTab();
  }
  // The red dot is set here once because OnUpdate touches it only after a new mark push.
  if (_btnTab0) _btnTab0->SetMode(BambooSwordHelper::CheckMarkRedNum(SeasonID()));
}

void BambooSwordHandbookDialog::ShowTab() {
  // Without a controller the help page is the one shown.
  const int page = _page ? _page->SelectedIndex() : 0;
  if (page == 0 && _helpPage) _helpPage->Assign(actParam);
  if (page == 1 && _bookPage) _bookPage->Assign(actParam.seasonID);
  if (page == 2 && _list) _list->Refresh(actParam);
}

void BambooSwordHandbookDialog::OnUpdate() {
  BambooSwordDialogBase::OnUpdate();
  // Runs whichever tab is visible, so a waiting result opens its dialog from the book and the
  // history too.
  if (_helpPage) _helpPage->Update();
  BambooSwordData* d = Data();
  if (_btnTab0 && d && d->IsDirty(BambooSwordDataFlag::Mark)) _btnTab0->SetMode(BambooSwordHelper::CheckMarkRedNum(SeasonID()));
}

void BambooSwordHandbookDialog::OnActStateChanged() {
  // The base calls this before it records the new state.
  if (_actState == BambooSwordState::Explore && !BambooSwordHelper::IsOpen(SeasonID())) {
    if (BambooSwordData* d = Data()) d->ClearMarks();
  }
}

}  // namespace activity
