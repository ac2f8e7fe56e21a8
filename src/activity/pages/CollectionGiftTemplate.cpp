/*
 * Runs an activity season's dialog with two lists, page 0 for the collection rows and page 1 for
 * the packs on sale. Creation settles the season and sub id, WaitReady loads the tables that the
 * lists read, and opening fills the shown list. Refresh rebuilds the id lists from the tables and
 * sets the item count, and the renderers then look each row up again by id. Tab taps and changed
 * player data both lead back to Refresh. The page closes itself once its closing time has passed.
 */
#include "activity/pages/CollectionGiftTemplate.h"

#include <algorithm>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/events/ParadiseData.h"
#include "activity/pages/PageParts.h"
#include "activity/pages/ShopTemplate.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityCollectCharTable.h"
#include "config/ActivityGiftTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipID.h"
#include "data/TableHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/TextDialog.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace activity {

namespace detail_CollectionGiftTemplate {

// The unlock name of the collection entry row (unlock id 165).
constexpr const char* kCollEntryName = "TemplateCollChar";

}  // namespace detail_CollectionGiftTemplate

namespace dcg = detail_CollectionGiftTemplate;

void CollectionGiftTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Control("_list", _list, "GList");
  f.Control("_list2", _list2, "GList");
  TemplateDialog::DescribeFields(f);
}

void CollectionGiftTemplate::OnCreate(const Args& args) {
  TemplateDialog::OnCreate(args);
  _actParam = ActParam::Parse(args);
  InitActParam();
}

// Settles the season once: a positive _seasonID ends the call at once, so the second call, from
// OnOpen, only does work when OnCreate found no season. A season id below 1 in the argument falls
// back to the current season, so 0 with season 11 current gives key 11.
void CollectionGiftTemplate::InitActParam() {
  if (_seasonID > 0) return;
  const std::int32_t key = _actParam.seasonID < 1 ? ActivityTemplateData::ActivitySeasonId : _actParam.seasonID;
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(key);
  const config::ActivitySystemUnlockTable* rows = season ? season->ActivitySystemUnlockTable() : nullptr;
  if (rows && rows->IsLoaded()) {
    for (const config::ActivitySystemUnlock& row : rows->RawData()) {
      if (row.Name != dcg::kCollEntryName) continue;
      // The first row with the entry's name wins and replaces the whole argument. Without such a
      // row the argument stays as passed, including a season id below 1, which lets OnOpen try
      // again.
      _actParam = ActParam(key, row.SubID, 0);
      break;
    }
  }
  _seasonID = _actParam.seasonID;
  _subID = _actParam.subID;
}

platform::Task<bool> CollectionGiftTemplate::WaitReady() {
  platform::Task<bool> base = TemplateDialog::WaitReady();
  co_await std::move(base);
  if (!config::ActivitySeasonTable::Instance().IsLoaded()) {
    platform::Task<> seasons = data::TableHelper::LoadTable<config::ActivitySeasonTable>();
    co_await std::move(seasons);
  }
  // The pack cells read the store rows of their packs.
  if (!config::PayStoreTable::Instance().IsLoaded()) {
    platform::Task<> stores = data::TableHelper::LoadTable<config::PayStoreTable>();
    co_await std::move(stores);
  }
  // The nested tables are filled in on the season row itself, hence the cast. The collection table
  // stands for the whole set: nests are loaded only when it is missing or not loaded.
  auto* season = const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(_seasonID));
  if (season && !(season->ActivityCollectCharTable() && season->ActivityCollectCharTable()->IsLoaded())) {
    platform::Task<> nests = data::TableHelper::LoadNests(season, false);
    co_await std::move(nests);
  }
  co_return true;
}

void CollectionGiftTemplate::InitComponent() {
  TemplateDialog::InitComponent();
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { CollItemRenderer(index, cell); });
  if (_list2) _list2->SetItemRenderer([this](int index, platform::GObject* cell) { GiftItemRenderer(index, cell); });
  // The tabs, close and rule buttons belong to the background item and stay null until this
  // callback hands them over, so their users check for null.
  OnBgItemInit = [this](TemplateBgItem& bgItem) { InitUI(bgItem); };
}

void CollectionGiftTemplate::InitUI(TemplateBgItem& bgItem) {
  _tab3 = bgItem._tab3;
  _tab4 = bgItem._tab4;
  _close = bgItem._close;
  _rule = bgItem._rule;
  _btnState = bgItem._page;
  if (_rule) _rule->OnClick().Add([this](platform::EventContext&) { ShowHelpImpl().Forget(); });
  if (_tab3 && _tab3->onClick()) _tab3->onClick()->Add([this](platform::EventContext&) { ChangeContent(0); });
  if (_tab4 && _tab4->onClick()) _tab4->onClick()->Add([this](platform::EventContext&) { ChangeContent(1); });
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void CollectionGiftTemplate::OnOpen() {
  TemplateDialog::OnOpen();
  InitActParam();
  if (_tab3) _tab3->SetMode(ParadiseHelper::GetCollRedPointState(_seasonID));
  _closeTime = ActivityTemplateHelper::GetOverTime();
  Refresh();
}

void CollectionGiftTemplate::OnUpdate() {
  TemplateDialog::OnUpdate();
  core::GameAgent* agent = page_parts::Agent();
  if (agent && (agent->Get<ParadiseData>().IsDirty() || agent->Get<commerce::PayInfoData>().IsDirty())) {
    Refresh();
    if (_tab3) _tab3->SetMode(ParadiseHelper::GetCollRedPointState(_seasonID));
  }
  // A closing time below 1 means no automatic close. The comparison is strict: with 5000 the page
  // is still open at 5000 and closes after it. The state check keeps a closing page from being
  // closed again on later frames.
  if (_closeTime >= 1 && _closeTime < net::ServerTimeHelper::unixTime() && state != ui::State::Close) Close();
}

void CollectionGiftTemplate::OnClickMask() { Close(); }

// Pack ids are collected on either page, but only the shown page's list gets a new count. The
// hidden list stays as it was until ChangeContent switches to it and refreshes. Without a page
// controller, page 0 is assumed.
void CollectionGiftTemplate::Refresh() {
  _giftIds.clear();
  for (const config::ActivityGift* gift : ShopTemplateViewHelper::GetGiftList(_seasonID, _subID)) _giftIds.push_back(gift->ID);
  const int page = _page ? _page->SelectedIndex() : 0;
  if (page == 0) RefreshCollisionGift();
  if (page == 1) RefreshBuyGift();
}

// A Count of 0 means no purchase limit. With a Count of 3, two purchases still leave the row
// available and the third uses it up.
bool CollectionGiftTemplate::NoBuyNum(const config::ActivityCollectChar& gift) {
  if (gift.Count == 0) return false;
  return ParadiseHelper::GetCollBuyNum(gift.ID) >= gift.Count;
}

void CollectionGiftTemplate::RefreshCollisionGift() {
  std::vector<const config::ActivityCollectChar*> rows;
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonID);
  const config::ActivityCollectCharTable* table = season ? season->ActivityCollectCharTable() : nullptr;
  if (table && table->IsLoaded()) {
    for (const config::ActivityCollectChar& row : table->RawData()) rows.push_back(&row);
  }
  // Used-up rows sink to the end, and each group is ordered by ID: rows 1, 2 and 3 with 1 used up
  // come out as 2, 3, 1.
  std::stable_sort(rows.begin(), rows.end(), [](const config::ActivityCollectChar* a, const config::ActivityCollectChar* b) {
    const bool usedA = NoBuyNum(*a), usedB = NoBuyNum(*b);
    if (usedA != usedB) return !usedA;
    return a->ID < b->ID;
  });
  // Ids outlive this call, the row pointers do not: a table reload between counting and rendering
  // would leave stored pointers dangling.
  _collIds.clear();
  for (const config::ActivityCollectChar* row : rows) _collIds.push_back(row->ID);
  if (_list) _list->SetNumItems(static_cast<int>(_collIds.size()));
}

void CollectionGiftTemplate::RefreshBuyGift() {
  if (_list2) _list2->SetNumItems(static_cast<int>(_giftIds.size()));
}

void CollectionGiftTemplate::CollItemRenderer(int index, platform::GObject* cell) {
  auto* item = dynamic_cast<CollectionListItem*>(cell);
  if (!item || index < 0 || static_cast<std::size_t>(index) >= _collIds.size()) return;
  // A row a reload took away since the list was counted leaves its cell as it is.
  if (const config::ActivityCollectChar* row = CollectRow(_actParam.seasonID, _collIds[static_cast<std::size_t>(index)])) {
    item->Assign(row, _actParam.seasonID);
  }
}

// Follows the collection renderer's rule: an index out of range or a pack no longer found leaves
// the cell untouched.
void CollectionGiftTemplate::GiftItemRenderer(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _giftIds.size()) return;
  if (const config::ActivityGift* gift = ShopTemplateViewHelper::GetGift(_seasonID, _giftIds[static_cast<std::size_t>(index)])) {
    _giftCells.Render(cell, *gift);
  }
}

void CollectionGiftTemplate::ChangeContent(int page) {
  // Packs can't be opened after the season's end time; the player gets a tip and lands on page 0.
  // With an end of 5000, page 1 still opens at 5000.
  if (page == 1 && ActivityTemplateHelper::GetEndTime(_seasonID) < net::ServerTimeHelper::unixTime()) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::ActivityTimeOut);
    page = 0;
  }
  // A negative page only refreshes. Otherwise the content and the tab buttons move together, and
  // before Refresh, which reads the selected page to choose the list.
  if (page >= 0) {
    platform::uitk::SelectPage(_page, page);
    platform::uitk::SelectPage(_btnState, page);
  }
  Refresh();
}

platform::Task<> CollectionGiftTemplate::ShowHelpImpl() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonID);
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  const bool loaded = params && params->IsLoaded();
  // Both texts are copied before the dialog is awaited, so nothing after the wait touches the
  // table or this page. An unloaded parameter table gives empty texts.
  const std::string title = loaded ? params->GetValue("Collection_Title") : std::string();
  const std::string content = loaded ? params->GetValue("Collection_Help") : std::string();
  platform::Task<std::shared_ptr<ui::TextDialog>> opening = ui::UIHelper::OpenDialog<ui::TextDialog>();
  std::shared_ptr<ui::TextDialog> dialog = co_await opening;
  if (dialog) dialog->Assign(title, content, "");
}

void TemplateCollectionGiftDialog::OnCreate(const Args& args) {
  CollectionGiftTemplate::OnCreate(args);
  // Keeps the argument as it was passed, since the base call may have replaced _actParam with the
  // entry row's ids.
  _ownParam = ActParam::Parse(args);
}

void TemplateCollectionGiftDialog::OnClickMask() {
  CollectionGiftTemplate::OnClickMask();
  // Closed whatever the page row's tags say; a close already under way is not started again.
  if (state != ui::State::Close) Close();
}

}  // namespace activity
