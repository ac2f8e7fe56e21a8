/*
 * Shows a team's progress through three areas: a map with up to four member heads placed by area,
 * and a dialog offering the ways into the next area as cards. The screens hold no game state of
 * their own; they read BambooSwordData when drawn and redraw when its dirty flags, or those of the
 * item data, are set. Both dialogs remember the area they opened in and close once the player has
 * left it. A tap on a further area on the map opens the second dialog, whose cards send the
 * request to move on.
 */
#include "activity/adventure/team/BambooSwordAreaScreens.h"

#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/BambooSwordViewParts.h"
#include "config/ActivityTeamAdvEventTable.h"
#include "config/ActivityTeamAdvLayerTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/ServerNumber.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "widget/MoneyResWidget.h"

namespace activity {

namespace detail_BambooSwordAreaScreens {

// Gives 0 when there is no data, which the callers treat like a place before area 1.
std::int32_t AreaNow() {
  BambooSwordData* d = bamboo_sword_parts::Data();
  return d ? d->Player().AreaId : 0;
}

}  // namespace detail_BambooSwordAreaScreens

using namespace bamboo_sword_parts;

// ---- BambooSwordPlayerItem ----

void BambooSwordPlayerItem::Register(const std::string& url) {
  // Has to run before the map is built from its package: otherwise the heads are plain components,
  // the cast in InitComponent gives null and they are skipped.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BambooSwordPlayerItem>(); });
}

void BambooSwordPlayerItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("head", head, "UnitHead");
  f.Control("txtName", txtName, "GTextField");
  f.Controller("state", state);
}

// ---- BambooSwordRegionalMapDialog ----

void BambooSwordRegionalMapDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_touchArea2", _touchArea2);
  f.Control("_touchArea3", _touchArea3);
  f.Control("_txtArea1", _txtArea1, "GTextField");
  f.Control("_txtArea2", _txtArea2, "GTextField");
  f.Control("_txtArea3", _txtArea3, "GTextField");
  f.Controller("_area", _area);
  f.Controller("_redDot", _redDot);
  // The base class adds its own fields to the same list; without this call they would stay
  // unbound.
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordRegionalMapDialog::InitComponent() {
  _dialogType = BambooSwordDialogType::Explore;
  // Falls back to the whole content when the layout has no _widget, so heads and anchors are
  // looked up either way.
  platform::GComponent* root = _widget ? _widget : Content.get();
  for (int i = 0; i < 4 && root; ++i) {
    auto* head = dynamic_cast<BambooSwordPlayerItem*>(root->GetChild("head" + std::to_string(i)));
    // Stored even when null, so a layout with fewer heads leaves gaps that Refresh steps over.
    _arrHead[static_cast<std::size_t>(i)] = head;
    if (!head) continue;
    head->Index = i;
    // Only the slot number is captured. The member is looked up at the tap, so a team that has
    // changed since the last draw opens the right player, and an empty slot or a member without
    // PlayerInfo does nothing.
    OnTap(head, [i] {
      BambooSwordData* d = Data();
      if (!d) return;
      const BambooSwordTeamWrapInfo team = d->Team();
      if (static_cast<std::size_t>(i) >= team.Members.size() || !team.Members[static_cast<std::size_t>(i)].PlayerInfo.has_value())
        return;
      const pbproto::PlayerBriefShowInfo& info = *team.Members[static_cast<std::size_t>(i)].PlayerInfo;
      social::PlayerInfoDialog::Open(info.PlayerUid, info.RegionID, pbproto::PlanDefine::PlaneDefineBattle,
                                     pbproto::SystemModuleType::SystemModuleSeason);
    });
  }
  for (int a = 1; a <= 3 && root; ++a) {
    for (int p = 0; p < 4; ++p) {
      // The first index is the area less one, the second the member's slot: "graphArea2Pos0" lands
      // in _arrPos[1][0].
      _arrPos[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(p)] =
          root->GetChild("graphArea" + std::to_string(a) + "Pos" + std::to_string(p));
    }
  }
  OnTap(_backBtn, [this] { Close(); });
  OnTap(_touchArea2, [this] {
    // The dialog describes the way out of the current area, so a tap counts only on an area still
    // ahead. From area 1 both touch areas open the same dialog, from area 2 only the third does,
    // and from area 3 neither.
    if (detail_BambooSwordAreaScreens::AreaNow() <= 1) Open("BambooSwordNextAreaDialog", actParam);
  });
  OnTap(_touchArea3, [this] {
    if (detail_BambooSwordAreaScreens::AreaNow() <= 2) Open("BambooSwordNextAreaDialog", actParam);
  });
}

void BambooSwordRegionalMapDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  // Kept as the area the map was opened in; OnUpdate compares against it. Refresh then draws what
  // is already held, without waiting for the team request sent last.
  _areaId = detail_BambooSwordAreaScreens::AreaNow();
  Refresh();
  BambooSwordHelper::SendRequestTeamDelail(SeasonID());
}

void BambooSwordRegionalMapDialog::Refresh() {
  BambooSwordData* d = Data();
  if (!d) return;
  // Areas count from 1 and controller pages from 0, so area 2 selects page 1.
  platform::uitk::SelectPage(_area, core::ServerNumber::HeldDifference(d->Player().AreaId, 1));
  const BambooSwordTeamWrapInfo team = d->Team();
  const std::string& own = BambooSwordHelper::OwnUid();
  for (std::size_t i = 0; i < _arrHead.size(); ++i) {
    BambooSwordPlayerItem* head = _arrHead[i];
    if (!head) continue;
    const bool shown = i < team.Members.size();
    head->SetVisible(shown);
    if (!shown) continue;
    const pbproto::TeamAdvTeamMember& m = team.Members[i];
    const std::string uid = m.PlayerInfo.has_value() ? m.PlayerInfo->PlayerUid : std::string();
    // Page 0 marks the player's own head. The test for an empty own uid matters because a member
    // without PlayerInfo also has an empty uid, and the two would otherwise match.
    platform::uitk::SelectPage(head->state, !own.empty() && uid == own ? 0 : 1);
    if (head->head) head->head->Assign(m.PlayerInfo.has_value() ? m.PlayerInfo->decoration : std::string(), false);
    SetText(head->txtName, m.PlayerInfo.has_value() ? m.PlayerInfo->PlayerName : std::string());
    // A layer below 1 counts as area 1, so layers 0 and 1 both use row 0 and layer 3 uses row 2.
    // Layer 4 gives 3, which is past the anchors, and the head stays where it was. Each slot has
    // its own anchor in an area, so members in the same area use different ones.
    const int a = std::max(m.Layer, 1) - 1;
    if (a < 3) {
      if (platform::GObject* pos = _arrPos[static_cast<std::size_t>(a)][i]) head->SetXY(pos->X(), pos->Y());
    }
  }
  platform::uitk::SelectPage(_redDot, BambooSwordHelper::CheckGotoNextAreaRedNum(SeasonID(), 0) ? 1 : 0);
}

void BambooSwordRegionalMapDialog::OnUpdate() {
  BambooSwordDialogBase::OnUpdate();
  BambooSwordData* d = Data();
  if (!d) return;
  if (d->IsDirty(BambooSwordDataFlag::Team)) {
    BambooSwordHelper::UpdateMyTempMember(SeasonID());
    Refresh();
  }
  // Opened in area 1, the map closes when a player update reports area 2; updates that leave the
  // area unchanged keep it open.
  if (d->IsDirty(BambooSwordDataFlag::Player) && d->Player().AreaId != _areaId) Close();
}

// ---- BambooSwordAreaTaskItem ----

void BambooSwordAreaTaskItem::Register(const std::string& url) {
  // The list renderer of BambooSwordNextAreaDialog casts its cells to this class, so this must be
  // registered before that list creates them.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BambooSwordAreaTaskItem>(); });
}

void BambooSwordAreaTaskItem::ConstructFromResource() {
  // Binding comes first, because the taps below are attached to the button pointers it fills in.
  ui::UIControlBinding::BindFields(this, this);
  // The flag tells the server which way is used: true for the item card (index 1), false for the
  // monster card (index 0).
  OnTap(btnGo, [this] { BambooSwordHelper::SendGotoArea(_index == 1, _seasonId); });
  OnTap(btnUse, [this] {
    if (_index == 0) {
      // The monster way is met by playing on, so both area screens are closed. The return right
      // after leaves this cell alone once its own dialog has been told to close.
      ui::UIHelper::CloseDialog("BambooSwordNextAreaDialog");
      ui::UIHelper::CloseDialog("BambooSwordRegionalMapDialog");
      return;
    }
    if (const config::ActivityTeamAdvLayer* row = LayerRow(_seasonId, _areaId)) {
      ActivityTemplateHelper::IsEnoughBuy(row->PromoteItem, 1);
    }
  });
}

void BambooSwordAreaTaskItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("txtName", txtName, "GTextField");
  f.Control("item", item);
  f.Control("desc", desc, "GTextField");
  f.Control("btnGo", btnGo, "GButton");
  f.Control("costNum", costNum, "GTextField");
  f.Control("btnUse", btnUse, "GButton");
  f.Control("costIcon", costIcon, "GLoader");
  f.Controller("state", state);
  f.Controller("meet", meet);
}

// May be called again on the same cell with other values; the tap handlers read these fields when
// tapped, so they follow the latest call.
void BambooSwordAreaTaskItem::Assign(std::int32_t seasonId, std::int32_t areaId, std::int32_t index) {
  _seasonId = seasonId;
  _areaId = areaId;
  _index = index;
  Refresh();
}

void BambooSwordAreaTaskItem::Refresh() {
  // Chosen before the row is looked up, so a cell without a config row still shows the page of its
  // kind.
  platform::uitk::SelectPage(state, _index);
  const config::ActivityTeamAdvLayer* row = LayerRow(_seasonId, _areaId);
  if (!row) return;
  // PromoteMonster holds an event id and the target count, hence the size check before [1] is
  // read. With {7, 3}, progress 2 selects meet page 1 (not yet reached) and progress 3 selects
  // page 0. An unknown event only leaves the name empty.
  if (_index == 0 && row->PromoteMonster.size() >= 2) {
    SetText(txtName, row->TaskName1);
    const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
    const config::ActivityTeamAdvEventTable* events = season ? season->ActivityTeamAdvEventTable() : nullptr;
    const config::ActivityTeamAdvEvent* event = events ? events->Get(row->PromoteMonster[0]) : nullptr;
    BambooSwordData* d = Data();
    const std::int32_t progress = d ? d->Player().LayerPromoteProgress : 0;
    const std::int32_t target = row->PromoteMonster[1];
    platform::uitk::SelectPage(meet, progress < target ? 1 : 0);
    // A text whose placeholders do not fit shows them as written.
    SetText(desc, core::CompositeFormat::Format(row->TaskDesc1, event ? event->Name : std::string(), progress, target));
  } else if (_index == 1 && row->PromoteItem.size() >= 2) {
    // PromoteItem holds an item id and the price. Owning 5 at a price of 8 shows "5/8" and meet
    // page 1; owning 8 shows "8/8" and page 0. Without an agent the owned count is 0.
    const std::int32_t itemId = row->PromoteItem[0];
    const std::int32_t price = row->PromoteItem[1];
    core::GameAgent* agent = core::GameAgent::Default();
    const std::int64_t owned = agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
    const config::Item* itemRow = config::ItemTable::Instance().Get(itemId);
    if (costIcon) costIcon->SetUrl(itemRow ? itemRow->Icon : std::string());
    SetText(costNum, std::to_string(owned) + "/" + std::to_string(price));
    platform::uitk::SelectPage(meet, owned < price ? 1 : 0);
    SetText(txtName, row->TaskName2);
    SetText(desc, core::CompositeFormat::Format(row->TaskDesc2, price, itemRow ? itemRow->Name : std::string()));
  }
}

// ---- BambooSwordNextAreaDialog ----

void BambooSwordNextAreaDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordNextAreaDialog::InitComponent() {
  _dialogType = BambooSwordDialogType::Explore;
  OnTap(_backBtn, [this] { Close(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      // The area is read when a cell is drawn, not when the dialog was built, and the cell number
      // becomes the card's kind.
      if (auto* row = dynamic_cast<BambooSwordAreaTaskItem*>(cell))
        row->Assign(actParam.seasonID, detail_BambooSwordAreaScreens::AreaNow(), i);
    });
  }
}

void BambooSwordNextAreaDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  _areaId = detail_BambooSwordAreaScreens::AreaNow();
  Refresh();
  RefreshMoney();
}

void BambooSwordNextAreaDialog::Refresh() {
  const config::ActivityTeamAdvLayer* row = LayerRow(SeasonID(), detail_BambooSwordAreaScreens::AreaNow());
  if (!row || !_list) return;
  // A way counts only when its list has both entries, the same test the card makes before reading
  // them. A row with both ways gives 2 cards, one with neither gives an empty list.
  _list->SetNumItems((row->PromoteMonster.size() >= 2 ? 1 : 0) + (row->PromoteItem.size() >= 2 ? 1 : 0));
  _list->RefreshVirtualList();
}

void BambooSwordNextAreaDialog::RefreshMoney() {
  const config::ActivityTeamAdvLayer* row = LayerRow(SeasonID(), detail_BambooSwordAreaScreens::AreaNow());
  if (!_money) return;
  // Only the item id is needed here, so a non-empty list is enough; without a row or an item the
  // widget is given id 0.
  _money->SetShowList({row && !row->PromoteItem.empty() ? row->PromoteItem[0] : 0});
  _money->Refresh(true);
}

void BambooSwordNextAreaDialog::OnUpdate() {
  BambooSwordDialogBase::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  // Bought or spent items change both the money bar and the "owned/price" text on the card, so
  // both are drawn again.
  if (agent && agent->Get<item::ItemData>().IsDirty()) {
    RefreshMoney();
    Refresh();
  }
  BambooSwordData* d = Data();
  // Once the area has changed, the cards describe a step already taken, so the dialog closes.
  if (d && d->IsDirty(BambooSwordDataFlag::Player) && d->Player().AreaId != _areaId) Close();
}

}  // namespace activity
