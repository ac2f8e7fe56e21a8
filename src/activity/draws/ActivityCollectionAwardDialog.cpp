/*
 * Fills the three tabs of the totem album and its suit tip, and sends the claim for completed
 * suits. The dialog keeps a season id instead of table pointers. A tab's show method refreshes the
 * cached data and sets a list's item count; the renderers set in InitComponent then look up rows
 * and hand them to the cells' Assign. Suit and reward cells remember a suit id and reach its row
 * through the open album. The map rewardSuitData is shared: the suit and reward tabs refresh it,
 * ShownCount and reward cells read it, and the claim request sends it.
 */
#include "activity/draws/ActivityCollectionAwardDialog.h"

#include <algorithm>
#include <any>
#include "activity/draws/DreamTreeParts.h"

#include "activity/ActParam.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/CollectionData.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivityTotemCollectionTable.h"
#include "config/ActivityTotemDrawTable.h"
#include "config/ActivityTotemTable.h"
#include "config/activity_params/Draws.h"
#include "core/CompositeFormat.h"
#include "net/messages/totem.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/IdNumItemLists.h"

namespace activity {

namespace detail_ActivityCollectionAwardDialog {

// Reads how often the suit was already claimed from the player's collection data. Missing data and
// a suit without an entry both count as 0, so a new player starts at zero completions.
std::int32_t Claimed(std::int32_t suitId) {
  const CollectionData* data = CollectionHelper::Data();
  if (!data) return 0;
  auto it = data->itemCollectionDic.find(suitId);
  return it == data->itemCollectionDic.end() ? 0 : it->second.Count;
}

const config::ActivityTotemCollectionTable* Suits(const config::ActivitySeason* season) {
  return season ? season->ActivityTotemCollectionTable() : nullptr;
}

const config::ActivityParameterTable* Params(const config::ActivitySeason* season) {
  return season ? season->ActivityParameterTable() : nullptr;
}

// The open album's season row; null without an open album or its row.
const config::ActivitySeason* AlbumSeason() {
  // The shared pointer holds the album just for this call. The returned row is found by season id
  // and is not a member of the dialog, so callers use it at once and do not store it.
  std::shared_ptr<ActivityCollectionAwardDialog> album = ActivityCollectionAwardDialog::Open();
  return album ? album->Season() : nullptr;
}

// Id 0 is the cells' mark for "no suit" and is answered with null before the table is asked. Null
// also comes back when the album is closed or its season or table is gone, so callers must check.
const config::ActivityTotemCollection* SuitRow(std::int32_t suitId) {
  const config::ActivityTotemCollectionTable* suits = Suits(AlbumSeason());
  return suits && suitId != 0 ? suits->Get(suitId) : nullptr;
}

// The suit is looked up once the tip is open: the opening takes frames, a reload may fall in them.
platform::Task<> OpenTip(std::int32_t suitId, std::int32_t index) {
  // Both parameters are plain numbers copied into the coroutine, so the tapped cell may be gone by
  // the time the dialog has opened.
  platform::Task<std::shared_ptr<ActivityCollectionSuitTipDialog>> opening =
      ui::UIHelper::OpenDialog<ActivityCollectionSuitTipDialog>("ActivityCollectionSuitTipDialog");
  std::shared_ptr<ActivityCollectionSuitTipDialog> tip = co_await std::move(opening);
  // SuitRow gives null if the album was closed during the wait; the tip then gets an empty list.
  if (tip) tip->Assign(SuitRow(suitId), index);
}

}  // namespace detail_ActivityCollectionAwardDialog

namespace dcad = detail_ActivityCollectionAwardDialog;

// ---- CollectionHandbookItem ----

void CollectionHandbookItem::Register(const std::string& url) {
  // Must run before cells with this url are created: the list renderers cast each cell to its
  // class and skip one of another type.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<CollectionHandbookItem>(); });
}

void CollectionHandbookItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_probability", _probability, "GTextField");
  f.Control("_num", _num, "GTextField");
}

void CollectionHandbookItem::Assign(const config::ActivityTotem& info, double probability) {
  // Each control is tested because a field whose control was not bound keeps its null default.
  if (_icon) _icon->SetUrl(info.Icon);
  if (_name) _name->SetText(info.Name);
  if (_desc) _desc->SetText(info.Desc);
  if (_probability) _probability->SetText(core::CompositeFormat::Format("{0:P0}", probability));
  if (_num) _num->SetText(player::UITextHelper::GetMoney(static_cast<std::int64_t>(info.Score)));
}

// ---- CollectionSuitItem ----

void CollectionSuitItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<CollectionSuitItem>(); });
}

void CollectionSuitItem::ConstructFromResource() {
  // Binding comes first: it fills _list from the names given in DescribeFields, and the renderer
  // can be attached only after that.
  ui::UIControlBinding::BindFields(this, this);
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { RenderCell(i, cell); });
}

void CollectionSuitItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Control("_list", _list, "GList");
}

const config::ActivityTotemCollection* CollectionSuitItem::Info() const { return dcad::SuitRow(_suitId); }

void CollectionSuitItem::Assign(const config::ActivityTotemCollection* info, std::int32_t Index, const std::string& suitDesc) {
  // Id and count are stored before the list is sized, because RenderCell reads both through Info()
  // and ShowIndex. With them set later, cells could be drawn for the previous suit.
  _suitId = info ? info->ID : 0;
  ShowIndex = Index;
  if (!info) {
    // Without a row the list is emptied, while title and text keep their last content.
    if (_list) _list->SetNumItems(0);
    return;
  }
  if (_title) _title->SetText(info->Name);
  if (_text) _text->SetText(core::CompositeFormat::Format(suitDesc, Index));
  // CollectionList is a flat run of pairs, totem id then needed amount, so six entries make three
  // cells. An odd last entry has no partner and gets no cell.
  if (_list) _list->SetNumItems(static_cast<int>(info->CollectionList.size() / 2));
}

void CollectionSuitItem::RenderCell(int index, platform::GObject* cell) {
  platform::GComponent* com = cell ? cell->AsCom() : nullptr;
  // A suit a reload took away leaves the cell as it is.
  const config::ActivityTotemCollection* info = Info();
  // The check is on the second half of the pair: cell 2 reads entries 4 and 5, so the list needs
  // at least six entries.
  if (!info || !com || index < 0 || static_cast<std::size_t>(index) * 2 + 1 >= info->CollectionList.size()) return;
  const std::int32_t totemId = info->CollectionList[static_cast<std::size_t>(index) * 2];
  const std::int32_t need = info->CollectionList[static_cast<std::size_t>(index) * 2 + 1];
  const CollectionData* data = CollectionHelper::Data();
  // Without data the iterator is only a placeholder. The next line tests data first, so the
  // placeholder is never compared or read.
  auto it = data ? data->itemDic.find(totemId) : std::map<std::int32_t, pbproto::TotemInfo>::const_iterator{};
  const std::int64_t owned = data && it != data->itemDic.end() ? it->second.Num : 0;
  // Takes off the totems used up by the completions already counted. With 7 owned, 3 needed and
  // ShowIndex 2, progress is 7 - 3 * 2 = 1, shown as (1/3). With ShowIndex 1 it is 4, shown as
  // (4/3), and the cell gets page 1. The product is taken in 64 bits so that large counts do not
  // overflow.
  const std::int64_t progress = owned - static_cast<std::int64_t>(need) * ShowIndex;
  const config::ActivitySeason* season = dcad::AlbumSeason();
  const config::ActivityTotemTable* totems = season ? season->ActivityTotemTable() : nullptr;
  const config::ActivityTotem* totem = totems ? totems->Get(totemId) : nullptr;
  // The picture sits one level down: the child "icon" is a component that holds a loader also
  // named "icon". A missing level skips the picture and leaves the rest of the cell to be drawn.
  platform::GObject* iconBox = com->GetChild("icon");
  platform::GComponent* iconCom = iconBox ? iconBox->AsCom() : nullptr;
  if (auto* icon = iconCom ? dynamic_cast<platform::GLoader*>(iconCom->GetChild("icon")) : nullptr) {
    // A totem without a row clears picture and name, so a reused cell does not show the previous
    // totem. Its amounts are still drawn, as they come from the suit's row.
    icon->SetUrl(totem ? totem->Icon : std::string());
  }
  if (auto* name = dynamic_cast<platform::GTextField*>(com->GetChild("name"))) name->SetText(totem ? totem->Name : std::string());
  if (auto* num = dynamic_cast<platform::GTextField*>(com->GetChild("num"))) {
    num->SetText(core::CompositeFormat::Format("({0}/{1})", progress, need));
  }
  platform::uitk::SelectPage(com->GetController("state"), progress >= need ? 1 : 0);
}

// ---- CollectionSuitRewardItem ----

void CollectionSuitRewardItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<CollectionSuitRewardItem>(); });
}

void CollectionSuitRewardItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The wrapper is built on the bound list control, so it has to follow BindFields. Assign fills
  // the awards through it.
  if (_listControl) _list = ui::UIObjectWrap<platform::GList>::Create<widget::IdNumItemList>(_listControl);
  if (_get) _get->OnClick().Add([this](platform::EventContext&) { OnClickGet(); });
  if (_go) _go->OnClick().Add([this](platform::EventContext&) { OnClickGo(); });
  if (_award) _award->OnClick().Add([this](platform::EventContext&) { OnClickTip(); });
}

void CollectionSuitRewardItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_list", _listControl, "GList");
  f.Control("_bar", _bar, "GProgressBar");
  f.Controller("_state", _state);
  f.Control("_get", _get, "GButton");
  f.Control("_go", _go, "GButton");
  f.Control("_award", _award, "GButton");
}

void CollectionSuitRewardItem::Assign(const config::ActivityTotemCollection* info, std::int32_t index,
                                      const std::string& suitDesc, const std::map<std::int32_t, std::int32_t>* rewardSuitData) {
  // With no row the id becomes 0, so a later tap on the picture finds no suit, and the texts and
  // bar stay as they were.
  _suitId = info ? info->ID : 0;
  // Borrowed, not owned: the album passes the address of its own rewardSuitData, and OnClickTip
  // reads it later. The map must outlive this cell, and a tap sees its current content.
  _rewardSuitData = rewardSuitData;
  showIndex = index;
  if (!info) return;
  if (_list) _list->Update(info->Award, true);
  if (_title) _title->SetText(info->Name);
  // In 64 bits: the server's claimed count may be the int's last.
  const std::int64_t next = std::int64_t{index} + 1;
  if (_desc) _desc->SetText(core::CompositeFormat::Format(suitDesc, next, info->Name));
  // Here index is the claimed count, used unless the map holds a claimable count of at least 1 for
  // this suit.
  std::int32_t k = index;
  if (rewardSuitData) {
    auto it = rewardSuitData->find(info->ID);
    if (it != rewardSuitData->end() && it->second >= 1) k = it->second;
  }
  // Compares the count with the next completion to claim. With 2 claimed and no map entry it is 2
  // / 3, so the bar is partly filled and page 0 is chosen. With a map entry of 3 it is 3 / 3 = 1,
  // which fills the bar and chooses page 1. The divisor is at least 1 as long as the claimed count
  // is not negative.
  const double value = static_cast<double>(k) / static_cast<double>(next);
  if (_bar) {
    _bar->SetMax(1);
    _bar->SetValue(value);
  }
  platform::uitk::SelectPage(_state, value >= 1 ? 1 : 0);
}

const config::ActivityTotemCollection* CollectionSuitRewardItem::Info() const { return dcad::SuitRow(_suitId); }

void CollectionSuitRewardItem::OnClickGet() {
  std::shared_ptr<ActivityCollectionAwardDialog> album = ActivityCollectionAwardDialog::Open();
  const config::ActivitySeason* season = album ? album->Season() : nullptr;
  if (!season) return;
  std::vector<pbproto::TotemDrawAwardInfo> list;
  // Sends the whole map, not just the suit of the tapped cell. Its content dates from the last
  // time the suit or reward tab was shown.
  for (const auto& [suitId, count] : album->rewardSuitData) {
    pbproto::TotemDrawAwardInfo entry;
    entry.ID = suitId;
    entry.Index = count;
    list.push_back(entry);
  }
  CollectionHelper::CollectionReq(pbproto::TotemReqType::TotemReqCollection, season->ActivityID, season->Turn, 0, 0, &list);
}

void CollectionSuitRewardItem::OnClickGo() {
  // Closing the album is all this does; the player is back at whatever was open beneath it.
  if (std::shared_ptr<ActivityCollectionAwardDialog> album = ActivityCollectionAwardDialog::Open()) album->Close();
}

void CollectionSuitRewardItem::OnClickTip() {
  // A suit a reload took away opens no tip.
  if (!Info()) return;
  // Same choice as in the album's ShownCount: the claimable count if above 0, else the claimed
  // count stored by Assign. The tip then measures progress from the same completions as the suit
  // tab.
  std::int32_t k = showIndex;
  if (_rewardSuitData) {
    auto it = _rewardSuitData->find(_suitId);
    if (it != _rewardSuitData->end() && it->second > 0) k = it->second;
  }
  // The task is detached, so the tap handler returns at once and the tip fills itself when it has
  // opened.
  dcad::OpenTip(_suitId, k).Forget();
}

// ---- ActivityCollectionAwardDialog ----

void ActivityCollectionAwardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Controller("_type", _type);
  f.Control("_handbook", _handbook, "GList");
  f.Control("_suit", _suit, "GList");
  f.Control("_award", _award, "GList");
  f.Wrap("_reward", _reward);
  // Adds the base dialog's own fields to the list, so they are bound together with these.
  UIDialog::DescribeFields(f);
}

std::shared_ptr<ActivityCollectionAwardDialog> ActivityCollectionAwardDialog::Open() {
  // Gives null both when no dialog is registered under this name and when the one found is of
  // another type.
  return std::dynamic_pointer_cast<ActivityCollectionAwardDialog>(
      ui::UIDialogManager::Instance().GetDialog("ActivityCollectionAwardDialog"));
}

const config::ActivitySeason* ActivityCollectionAwardDialog::Season() const {
  return ActivityTemplateHelper::GetSeasonConfig(_seasonId);
}

// Season() depends on this id, so it must be set before OnOpen draws the first tab.
void ActivityCollectionAwardDialog::OnCreate(const Args& args) { _seasonId = ActParam::Parse(args).seasonID; }

void ActivityCollectionAwardDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_type) _type->OnChanged().Add([this](platform::EventContext&) { OnTypeChanged(); });
  if (_handbook) {
    _handbook->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<CollectionHandbookItem*>(cell);
      // Guards the index, since _handbookIds is rebuilt on each showing and a cell must not read
      // past its end.
      if (!item || i < 0 || i >= static_cast<int>(_handbookIds.size())) return;
      const config::ActivitySeason* season = Season();
      const config::ActivityTotemTable* totems = season ? season->ActivityTotemTable() : nullptr;
      // A totem a reload took away since the list was counted leaves its cell as it is.
      const config::ActivityTotem* found = totems ? totems->Get(_handbookIds[static_cast<std::size_t>(i)]) : nullptr;
      if (!found) return;
      const config::ActivityTotem& row = *found;
      auto it = drawWeight.find(row.ID);
      const double weight = it == drawWeight.end() ? 0.0 : static_cast<double>(it->second);
      // Turns a weight into its share of the total: 50 out of 200 gives 0.25, shown as 25 percent.
      // A totem without a weight gets 0, and a total of 0 gives 0 instead of a division by zero.
      item->Assign(row, _Weight > 0 ? weight / _Weight : 0.0);
    });
  }
  if (_suit) {
    _suit->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<CollectionSuitItem*>(cell);
      const config::ActivitySeason* season = Season();
      const config::ActivityTotemCollectionTable* suits = dcad::Suits(season);
      if (!item || !suits) return;
      const config::ActivityParameterTable* params = dcad::Params(season);
      // Cells count from 0 and suit ids from 1, so cell 0 shows suit 1. This relies on the ids
      // running from 1 to Count without gaps; an id with no row reaches Assign as null.
      item->Assign(suits->Get(i + 1), ShownCount(i + 1), params ? params->Draws().Collection : std::string());
    });
  }
  if (_award) {
    _award->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<CollectionSuitRewardItem*>(cell);
      const config::ActivitySeason* season = Season();
      const config::ActivityTotemCollectionTable* suits = dcad::Suits(season);
      if (!item || !suits) return;
      const config::ActivityParameterTable* params = dcad::Params(season);
      // Passes the claimed count alone, unlike the suit tab, because the cell needs it to work out
      // the next completion and reads the claimable count from the map itself.
      item->Assign(suits->Get(i + 1), dcad::Claimed(i + 1), params ? params->Draws().CollectionRewardDesc : std::string(),
                   &rewardSuitData);
    });
  }
}

void ActivityCollectionAwardDialog::OnOpen() {
  if (Season()) Assgin(0);
}

void ActivityCollectionAwardDialog::OnUpdate() {
  const CollectionData* data = CollectionHelper::Data();
  // Redraws the tab now selected, so changed suit data does not send the player back to the first
  // one.
  if (data && data->IsDirty(CollectionFlag::Suit)) OnTypeChanged();
}

void ActivityCollectionAwardDialog::Assgin(int typeId) {
  // Selected silently so that the OnChanged listener does not run too; the call below does the one
  // refresh. An id out of range keeps the current tab, which is still refreshed.
  if (_type && typeId >= 0 && typeId < _type->PageCount()) _type->SetSelectedIndexSilently(typeId);
  OnTypeChanged();
}

// Pages 1 and 2 are suits and rewards; any other index, or a missing controller, falls back to the
// handbook. The reward button's red dot is updated after each of them.
void ActivityCollectionAwardDialog::OnTypeChanged() {
  const int page = _type ? _type->SelectedIndex() : 0;
  if (page == 2) {
    ShowRewards();
  } else if (page == 1) {
    ShowSuits();
  } else {
    ShowHandbook();
  }
  if (_reward) _reward->SetMode(CollectionHelper::GetRewardsRedDot(Season()));
}

std::int32_t ActivityCollectionAwardDialog::ShownCount(std::int32_t suitId) const {
  auto it = rewardSuitData.find(suitId);
  return it != rewardSuitData.end() && it->second >= 1 ? it->second : dcad::Claimed(suitId);
}

void ActivityCollectionAwardDialog::ShowHandbook() {
  const config::ActivitySeason* season = Season();
  const config::ActivityTotemTable* totems = season ? season->ActivityTotemTable() : nullptr;
  if (!totems || !season->ActivityTotemDrawTable()) return;
  // Weights and their total are worked out while the map is empty and reused on later showings of
  // the tab. The map and _Weight belong together: clearing or refilling one without the other
  // would give wrong shares.
  if (drawWeight.empty()) _Weight = CollectionHelper::SetWeight(season, drawWeight);
  // The ids must be complete before the item count is set, because the renderer finds its totem by
  // position in this list.
  _handbookIds.clear();
  for (const config::ActivityTotem& row : totems->RawData()) _handbookIds.push_back(row.ID);
  std::stable_sort(_handbookIds.begin(), _handbookIds.end(), [](std::int32_t a, std::int32_t b) { return a > b; });
  if (_handbook) _handbook->SetNumItems(static_cast<int>(_handbookIds.size()));
}

void ActivityCollectionAwardDialog::ShowSuits() {
  const config::ActivitySeason* season = Season();
  const config::ActivityTotemCollectionTable* suits = dcad::Suits(season);
  if (!season || !season->ActivityTotemTable() || !suits) return;
  // Refreshed before the list is filled, as the renderer takes each suit's count from this map
  // through ShownCount.
  CollectionHelper::GetAvailableSuitRewards(season, rewardSuitData);
  if (_suit) {
    // Going through 0 empties the list first, so it is filled anew even when the number of suits
    // has not changed.
    _suit->SetNumItems(0);
    _suit->SetNumItems(static_cast<int>(suits->Count()));
  }
}

void ActivityCollectionAwardDialog::ShowRewards() {
  const config::ActivitySeason* season = Season();
  const config::ActivityTotemCollectionTable* suits = dcad::Suits(season);
  if (!season || !season->ActivityTotemTable() || !suits) return;
  // Updates the map in place. Reward cells hold its address, so it must stay the same object and
  // not be replaced by another.
  CollectionHelper::GetAvailableSuitRewards(season, rewardSuitData);
  if (_award) {
    _award->SetNumItems(0);
    _award->SetNumItems(static_cast<int>(suits->Count()));
  }
}

// ---- ActivityCollectionSuitTipDialog ----

void ActivityCollectionSuitTipDialog::OnOpen() {
  CloseMask();
  // Null if the content is not a suit item; Assign then has nothing to fill.
  _item = dynamic_cast<CollectionSuitItem*>(Content.get());
  // Only this tip's own listener: the stage's other listeners are not this dialog's to remove.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  _stageListener = platform::Stage::Inst().OnTouchBegin().Add([weak](platform::EventContext&) {
    if (auto self = weak.lock()) self->Close();
  });
}

void ActivityCollectionSuitTipDialog::OnClose() {
  // A negative id means no listener is registered. Resetting it afterwards makes a second OnClose
  // harmless.
  if (_stageListener >= 0) platform::Stage::Inst().OnTouchBegin().Remove(_stageListener);
  _stageListener = -1;
}

void ActivityCollectionSuitTipDialog::Assign(const config::ActivityTotemCollection* info, std::int32_t index) {
  std::shared_ptr<ActivityCollectionAwardDialog> album = ActivityCollectionAwardDialog::Open();
  const config::ActivityParameterTable* params = album ? dcad::Params(album->Season()) : nullptr;
  // Without the album's parameters the format "{0}" shows the bare completion count.
  if (_item) _item->Assign(info, index, params ? params->Draws().Collection1 : std::string("{0}"));
}

}  // namespace activity
