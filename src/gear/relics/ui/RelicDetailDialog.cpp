/*
 * Shows one relic in full and lets the player page through a list of relics, activate the shown
 * one or open its upgrade dialog. Assgin and PageTo set _relicData and call Refresh, which redraws
 * every section from it. The record in _relicData is a copy, so OnShow and OnUpdate assign the
 * same id again to pick up changes. The attribute and suit lists draw from _attData and _suitIds,
 * which must be filled before the matching count is set. Level and star rows are indexed by the
 * level or star itself, so the highest one is the row count minus one.
 */
#include "gear/relics/ui/RelicDetailDialog.h"

#include <algorithm>

#include "config/RelicLevelTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicSuitTable.h"
#include "config/RelicTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "gear/GearUi.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/RelicHelper.h"
#include "gear/relics/RelicRows.h"
#include "gear/relics/ui/RelicInfoWidgets.h"
#include "gear/relics/ui/RelicItem.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/LoginHelper.h"
#include "net/messages/relic.pb.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {

namespace detail_RelicDetailDialog {
using ui::SetText;
}  // namespace detail_RelicDetailDialog

void RelicDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "RelicInfoCell");
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_adddesc", _adddesc, "GTextField");
  f.Control("_suitName", _suitName, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_barNum", _barNum, "GTextField");
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Controller("_state", _state);
  f.Controller("_suit", _suit);
  f.Controller("_suitTips", _suitTips);
  f.Control("_addlist", _addlist, "GList");
  f.Control("_suitlist", _suitlist, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_leftbtn", _leftbtn, "GButton");
  f.Control("_rightbtn", _rightbtn, "GButton");
  f.Control("_btnset", _btnset, "GButton");
  f.Wrap("_starupBtn", _starupBtn);
  f.Wrap("_lvupBtn", _lvupBtn);
  UIDialog::DescribeFields(f);
}

// The four tables are awaited before the base class gets ready, because the sections read their
// rows directly.
platform::Task<bool> RelicDetailDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::RelicTable, config::RelicStarTable, config::RelicLevelTable,
                                        config::RelicSuitTable>();
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void RelicDetailDialog::InitComponent() {
  if (_addlist) {
    _addlist->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* line = dynamic_cast<platform::GComponent*>(obj);
      if (!line || i < 0 || static_cast<std::size_t>(i) >= _attData.size()) return;
      const player::AttrCell& cell = _attData[static_cast<std::size_t>(i)];
      detail_RelicDetailDialog::SetText(dynamic_cast<platform::GTextField*>(line->GetChild("attr")),
                                        player::UITextHelper::GetAttrName(cell.name, true));
      detail_RelicDetailDialog::SetText(dynamic_cast<platform::GTextField*>(line->GetChild("num")),
                                        "+" + player::UITextHelper::GetAttrValue(cell.name, core::FormatArg(cell.before.value)));
    });
  }
  if (_suitlist) {
    // The cell is built from an id at draw time, so it shows the record as it is then and no row
    // pointer is held between draws.
    _suitlist->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* cell = dynamic_cast<RelicItem*>(obj);
      core::GameAgent* agent = core::GameAgent::Default();
      if (!cell || !agent || i < 0 || static_cast<std::size_t>(i) >= _suitIds.size()) return;
      // A relic a reload took away since the list was counted leaves its cell as it is.
      RelicWrapInfo relic(*agent, _suitIds[static_cast<std::size_t>(i)]);
      if (relic.Config()) cell->Assgin(relic);
    });
  }
  OnGearTap(_backBtn, [this] { Close(); });
  OnGearTap(_leftbtn, [this] { OnLeft(); });
  OnGearTap(_rightbtn, [this] { OnRight(); });
  OnGearTap(_btnset, [this] {
    // Page 1 goes back to 0, and whatever other page is selected goes to 1.
    if (_suitTips) SelectGearPage(_suitTips, _suitTips->SelectedIndex() == 1 ? 0 : 1);
  });
  OnGearTap(_starupBtn, [this] { GoStarUp(); });
  OnGearTap(_lvupBtn, [this] { GoLvUp(); });
}

void RelicDetailDialog::OnOpen() {
  UIDialog::OnOpen();
  // Read once per opening; ShowState compares this value with the season a star needs.
  curReason = net::LoginHelper::GetSeasonID();
}

void RelicDetailDialog::OnShow() {
  UIDialog::OnShow();
  // Id 0 means that no relic has been assigned yet. Assgin takes the list by value, so passing the
  // member hands over a copy; with a reference parameter the move inside would move the list onto
  // itself.
  if (_relicData.ID() != 0) Assgin(_relicData.ID(), _relicList, _isPrview);
}

void RelicDetailDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // A change is applied at once when this dialog is on top. Under another dialog it is only noted
  // in needRefresh, so it isn't lost if the dirty flag has cleared by the time the dialog is on
  // top again.
  const bool top = ui::UIHelper::IsAcitveStackTopeast<RelicDetailDialog>(false);
  if (agent->Get<RelicData>().IsDirty()) {
    if (top) {
      // Cleared here so that the check below doesn't assign a second time in the same update.
      needRefresh = false;
      Assgin(_relicData.ID(), _relicList, _isPrview);
    } else {
      needRefresh = true;
    }
  }
  if (top && needRefresh) {
    needRefresh = false;
    Assgin(_relicData.ID(), _relicList, _isPrview);
  }
}

void RelicDetailDialog::Assgin(std::int32_t relicId, std::vector<RelicWrapInfo> list, bool isPrview) {
  _isPrview = isPrview;
  core::GameAgent* agent = core::GameAgent::Default();
  // Without an agent the wrap is empty, with id 0, and the sections are still redrawn.
  _relicData = agent ? RelicWrapInfo(*agent, relicId) : RelicWrapInfo();
  _relicList = std::move(list);
  auto it = std::find_if(_relicList.begin(), _relicList.end(), [relicId](const RelicWrapInfo& r) { return r.ID() == relicId; });
  // −1 stands for a relic that isn't in the list, as with an empty list; for a repeated id the
  // first place counts. OnLeft and OnRight cope with −1.
  selectIndex = it == _relicList.end() ? -1 : static_cast<int>(it - _relicList.begin());
  Refresh();
}

void RelicDetailDialog::Refresh() {
  ShowItem();
  ShowBaseAdd();
  ShowAdditionText();
  ShowState();
  ShowSuit();
}

void RelicDetailDialog::ShowItem() {
  if (_item) _item->Assgin(_relicData, -1);
  detail_RelicDetailDialog::SetText(_name,
                                    _relicData.Name() + (ShownAsMax() ? player::UITextHelper::GetStr("RelicPreviewTitle") : ""));
  // The row may be missing; the description is then blanked rather than left from the relic shown
  // before.
  const config::Relic* row = _relicData.Config();
  detail_RelicDetailDialog::SetText(_desc, row ? row->Desc : "");
}

void RelicDetailDialog::ShowBaseAdd() {
  const auto levels = static_cast<std::int32_t>(RelicLevelRows(_relicData.Qua()).size());
  const auto stars = static_cast<std::int32_t>(RelicStarRows(_relicData.ID()).size());
  const bool max = ShownAsMax();
  // With 11 level rows and 6 star rows, the maximum view asks for level 10 and star 5. Otherwise
  // the relic's own numbers are used, and those of an unowned relic are level 1 and star −1.
  const std::int32_t level = max ? levels - 1 : _relicData.Level();
  const std::int32_t star = max ? stars - 1 : _relicData.Star();
  _attData = RelicHelper::GetRelicAttrCell(_relicData.ID(), _relicData.Qua(), level, star);
  if (_addlist) _addlist->SetNumItems(static_cast<int>(_attData.size()));
}

void RelicDetailDialog::ShowAdditionText() {
  const auto& stars = RelicStarRows(_relicData.ID());
  const bool max = ShownAsMax();
  const std::int32_t s = max ? static_cast<std::int32_t>(stars.size()) - 1 : _relicData.Star();
  // Outside the maximum view an unowned relic has star −1 and ends here with an empty text, as
  // does a star without a row.
  if (s < 0 || static_cast<std::size_t>(s) >= stars.size() || !stars[static_cast<std::size_t>(s)]) {
    detail_RelicDetailDialog::SetText(_adddesc, "");
    return;
  }
  const config::RelicStar& row = *stars[static_cast<std::size_t>(s)];
  const pbproto::IRelicInfo* record = _relicData.Info();
  // The stack count is the row's maximum in the maximum view and the record's own otherwise. With
  // AdditionValue 5 and a maximum of 7, a record at 3 stacks gives 15 and the maximum view gives
  // 35.
  const std::int32_t m = max ? row.AdditionMulMax : (record ? record->Mul() : 0);
  std::string text = row.AdditionTypeDesc;
  const config::Relic* relic = _relicData.Config();
  if (relic && static_cast<std::int32_t>(relic->AdditionMulCheckType) != 0) {
    text += "\n" + player::UITextHelper::GetStr("RelicSpecialDesc", m, row.AdditionMulMax) + "\n" +
            player::UITextHelper::GetAttrName(relic->AdditionID, true) + "+" +
            player::UITextHelper::GetAttrValue(relic->AdditionID, core::FormatArg(row.AdditionValue * m));
  }
  detail_RelicDetailDialog::SetText(_adddesc, text);
}

void RelicDetailDialog::ShowState() {
  // A preview takes its own page and stops, so the progress bar and both upgrade buttons are left
  // untouched.
  if (_isPrview) {
    SelectGearPage(_state, 5);
    return;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  const auto& levels = RelicLevelRows(_relicData.Qua());
  const auto& stars = RelicStarRows(_relicData.ID());
  const std::int32_t maxLevel = static_cast<std::int32_t>(levels.size()) - 1;
  const std::int32_t maxStar = static_cast<std::int32_t>(stars.size()) - 1;
  const std::int32_t level = _relicData.Level();
  const std::int32_t star = _relicData.Star();
  const pbproto::IRelicInfo* record = _relicData.Info();
  int page = 0;
  // Page 0 is a relic not yet activated. For the rest, 1 means level and star can both rise, 2
  // only the level, 3 only the star, 4 neither. With a top level of 10 and a top star of 5, level
  // 10 and star 3 give page 3, and level 4 and star 5 give page 2.
  if (star >= 0) page = level < maxLevel ? (star < maxStar ? 1 : 2) : (star < maxStar ? 3 : 4);
  SelectGearPage(_state, page);
  if (page == 0 && !stars.empty() && stars.front()) {
    // Activation is paid for by the star-0 row. The text isn't capped: 8 pieces against a need of
    // 5 read "8/5".
    const std::int64_t fragments = _relicData.Piece();
    if (_bar) {
      _bar->SetMax(static_cast<double>(stars.front()->NeedPiece));
      _bar->SetValue(static_cast<double>(fragments));
    }
    detail_RelicDetailDialog::SetText(_barNum, std::to_string(fragments) + "/" + std::to_string(stars.front()->NeedPiece));
  }
  // The row at level + 1 holds the cost of the next level, and level < maxLevel keeps that index
  // inside the rows. The record test matters because an unowned relic also reads level 1 and
  // RelicCanUp is given the record by reference. When the condition fails, the button keeps its
  // last look.
  if (agent && record && level >= 0 && level < maxLevel && levels[static_cast<std::size_t>(level + 1)]) {
    bool checkOK = false, checkItemsOK = false;
    std::string cost;
    RelicHelper::ItemCounts need;
    RelicHelper::RelicCanUp(*agent, *levels[static_cast<std::size_t>(level + 1)], *record, checkOK, checkItemsOK, cost, need);
    if (_lvupBtn) {
      _lvupBtn->SetMode(checkOK && checkItemsOK);
      _lvupBtn->SetGrayed(!(checkOK && checkItemsOK));
    }
  }
  // Star −1 is let through on purpose: star + 1 is then 0, the activation row, so the same button
  // state serves activation and later stars.
  if (agent && star >= -1 && star < maxStar && stars[static_cast<std::size_t>(star + 1)]) {
    const config::RelicStar& next = *stars[static_cast<std::size_t>(star + 1)];
    item::ItemHelper::NeedItems needs;
    const bool itemsOk = item::ItemHelper::CalCanUp(*agent, next.NeedItems, &needs);
    const bool fragmentsOk = _relicData.Piece() >= next.NeedPiece;
    // A star that needs season 4 is locked while the stored season is 3 and opens at 4.
    const bool locked = curReason < next.NeedSeason;
    if (_starupBtn) {
      _starupBtn->SetMode(fragmentsOk && itemsOk && !locked);
      _starupBtn->SetGrayed(locked || !fragmentsOk || !itemsOk);
    }
  }
}

void RelicDetailDialog::ShowSuit() {
  const config::Relic* relic = _relicData.Config();
  const std::int32_t suit = relic ? relic->Suit : 0;
  SelectGearPage(_suit, suit != 0 ? 1 : 0);
  const std::vector<const config::Relic*> members = RelicHelper::GetSuit(suit);
  // Only ids are kept for the renderer. Null members are skipped, so the size is also the total
  // shown behind the slash.
  _suitIds.clear();
  for (const config::Relic* r : members) {
    if (r) _suitIds.push_back(r->ID);
  }
  if (suit != 0) {
    core::GameAgent* agent = core::GameAgent::Default();
    std::int64_t active = 0;
    for (const config::Relic* r : members) {
      // Counts activated members, since a star below 0 means not activated. Two of four give
      // "(2/4)" after the suit's name, which comes from its first tier row.
      if (agent && r && RelicWrapInfo(*agent, *r).Star() >= 0) ++active;
    }
    const auto& tiers = RelicRowsOf(config::RelicSuitTable::Instance(), suit);
    const std::string name = !tiers.empty() && tiers.front() ? tiers.front()->Name : "";
    detail_RelicDetailDialog::SetText(_suitName,
                                      name + "(" + std::to_string(active) + "/" + std::to_string(_suitIds.size()) + ")");
  }
  if (_suitlist) _suitlist->SetNumItems(static_cast<int>(_suitIds.size()));
}

void RelicDetailDialog::GoStarUp() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // An activated relic goes to the upgrade dialog. Below star 0 the fragments decide: enough of
  // them send the activation request, too few open the dialog of sources for the relic's piece
  // item.
  if (_relicData.Star() >= 0) {
    OpenUpgrade(1);
    return;
  }
  const auto& stars = RelicStarRows(_relicData.ID());
  if (!stars.empty() && stars.front() && _relicData.Piece() >= stars.front()->NeedPiece) {
    // The activation's effect: the loader shown with its particles restarted, and its skeleton's
    // effect "2" played once from the start (a loader without a skeleton shows its particles).
    ui::PlayVFXOneShot(_vfx, 0);
    if (_vfx && _vfx->Animation()) _vfx->Animation()->state().SetAnimation(0, kActivationEffect, false);
    // _relicData isn't changed here; the new star appears once RelicData reports itself dirty and
    // OnUpdate assigns the relic again.
    RelicHelper::RelicCallSer(*agent, _relicData.ID(), pbproto::RelicRequestType::RelicReqStarUp, "");
    return;
  }
  const config::Relic* relic = _relicData.Config();
  // Forget lets the task run on its own, so the tap handler doesn't wait for that dialog.
  if (relic) item::SystemJumpHelper::OpenItemSourceDialog(*agent, relic->PieceID, 0).Forget();
}

// Type 0 asks for the level side of the upgrade dialog, and GoStarUp passes 1 for the star side.
void RelicDetailDialog::GoLvUp() { OpenUpgrade(0); }

void RelicDetailDialog::OpenUpgrade(std::int32_t type) {
  // The id is copied into the callback instead of capturing this, so paging or closing here can't
  // change what the upgrade dialog receives.
  const std::int32_t id = _relicData.ID();
  hero::OpenDialogAs<IRelicUpgradeView>(kUpgradeDialog, [id, type](IRelicUpgradeView& d) { d.Assgin(id, type); });
}

void RelicDetailDialog::PageTo(int index) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || index < 0 || static_cast<std::size_t>(index) >= _relicList.size()) return;
  selectIndex = index;
  // The wrap is made again from the id because the list's entries hold records copied when the
  // list was built. The list and the preview flag stay as Assgin set them.
  _relicData = RelicWrapInfo(*agent, _relicList[static_cast<std::size_t>(index)].ID());
  Refresh();
}

void RelicDetailDialog::OnLeft() {
  if (_relicList.empty()) return;
  // Wraps from the first relic to the last: with three relics, index 0 goes to 2. An index of −1
  // also lands on the last.
  PageTo(selectIndex - 1 < 0 ? static_cast<int>(_relicList.size()) - 1 : selectIndex - 1);
}

void RelicDetailDialog::OnRight() {
  if (_relicList.empty()) return;
  // Wraps the other way: with three relics, index 2 goes to 0. An index of −1 lands on the first.
  PageTo(selectIndex + 1 >= static_cast<int>(_relicList.size()) ? 0 : selectIndex + 1);
}

}  // namespace gear
