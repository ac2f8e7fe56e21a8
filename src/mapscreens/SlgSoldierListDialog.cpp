/*
 * Shows soldiers grouped by hero, in one dialog for a single set of heroes and in another for
 * several players. In the first, each Assign overload installs its own renderer and stores its
 * data, and both renderers end in SlgSoldierItem::Show, which filters and sorts. The second nests
 * three lists, player, hero and soldier group, whose rows keep pointers to the records instead of
 * copies, so those records must outlive the drawing. Soldier cells of both dialogs go through
 * FillSoldierCell.
 */
#include "mapscreens/SlgSoldierListDialog.h"

#include <algorithm>

#include "camp/buildings/BeastItem.h"
#include "camp/buildings/CampScreenControls.h"
#include "config/CampSoldierLevelTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/SoldierListExtension.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"
#include "worldmap/model/SlgCoachModel.h"

namespace mapscreens {

namespace detail_SlgSoldierListDialog {

void ShowHero(platform::GObject* cell, const hero::HeroWrapInfo& hero) {
  // A null cell, or one that is not a hero role view, is left as it is.
  if (auto* role = dynamic_cast<hero::IUnitRole*>(cell)) role->SetInfo(hero);
}

// A hero view over a record the caller keeps: no ownership taken.
std::shared_ptr<const pbproto::IHeroInfo> Borrowed(const pbproto::IHeroInfo& info) {
  // Aliasing an empty shared_ptr gives a usable pointer with no reference count behind it. Copies
  // do not extend the record's life, so it has to outlive all of them.
  return std::shared_ptr<const pbproto::IHeroInfo>(std::shared_ptr<const void>(), &info);
}

}  // namespace detail_SlgSoldierListDialog

using namespace detail_SlgSoldierListDialog;

void FillSoldierCell(platform::GObject* cell, std::int32_t level, std::int64_t count) {
  if (!cell) return;
  auto beast = ui::UIObjectWrap<platform::GComponent>::Create<camp::BeastItem>(cell);
  beast->SetInfo(level, count);
}

// ---- SlgSoldierListDialog ----

void SlgSoldierListDialog::SlgSoldierItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_unitRole", _unitRole);
  f.Control("_list", _list, "GList");
}

void SlgSoldierListDialog::SlgSoldierItem::Show(const hero::HeroWrapInfo& hero, std::vector<pbproto::CampCoachSoldier> soldiers) {
  ShowHero(_unitRole, hero);
  _soldiers.clear();
  for (auto& s : soldiers) {
    // Empty groups are dropped here, before the count is taken, so they leave no blank cells.
    if (s.Count > 0) _soldiers.push_back(std::move(s));
  }
  // Highest level first. The stable sort keeps groups of equal level in their incoming order:
  // levels 3, 5, 3 become 5, 3, 3 with the two 3s unswapped.
  std::stable_sort(_soldiers.begin(), _soldiers.end(),
                   [](const pbproto::CampCoachSoldier& a, const pbproto::CampCoachSoldier& b) { return a.Lv > b.Lv; });
  if (!_list) return;
  // The renderer captures this wrapper and reads _soldiers later, so the wrapper has to live as
  // long as the list may draw.
  _list->SetItemRenderer([this](int i, platform::GObject* cell) {
    if (i >= 0 && static_cast<std::size_t>(i) < _soldiers.size()) {
      FillSoldierCell(cell, _soldiers[static_cast<std::size_t>(i)].Lv, _soldiers[static_cast<std::size_t>(i)].Count);
    }
  });
  _list->SetNumItems(static_cast<int>(_soldiers.size()));
}

void SlgSoldierListDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_soldiersNum", _soldiersNum, "GTextField");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgSoldierListDialog::WaitReady() {
  // Awaited before the dialog reports ready, so the soldier cells are not drawn ahead of their
  // level table.
  co_await data::TableHelper::LoadTable<config::CampSoldierLevelTable>();
  co_return true;
}

SlgSoldierListDialog::SlgSoldierItem& SlgSoldierListDialog::RowOf(platform::GObject* row) {
  return camp::CellWrapper(rows_, row);
}

void SlgSoldierListDialog::Assign(const worldmap::SlgCoachModel& model) {
  // Installed here and not once at setup, because the two overloads draw from different vectors.
  // It has to precede the count, or rows would be drawn by the previous renderer.
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* row) { RenderOwnRow(i, row); });
  if (_soldiersNum) _soldiersNum->SetText(player::UITextHelper::GetFight(model.GetSoldiersCount()));
  _heroes.clear();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent) {
    const auto& heroData = agent->Get<hero::HeroData>();
    for (const std::string& uid : model.GetHeroes().value_or(std::vector<std::string>{})) {
      // A uid without a hero record is skipped, so there may be fewer rows than the model has
      // heroes.
      if (const pbproto::HeroInfo* info = heroData.Find(uid)) _heroes.push_back(*info);
    }
  }
  _seatSoldiers.clear();
  // Walks the heroes found, not the model's uids, so both vectors share one index. With uids a, b,
  // c and b unknown, entry 1 is c in both. A hero without a seat gets an empty list and keeps its
  // row.
  for (const pbproto::HeroInfo& info : _heroes) {
    const pbproto::CampCoachSlot* seat = model.GetSlotByHeroUid(info.HeroUid);
    _seatSoldiers.push_back(seat ? seat->Soldiers : std::vector<pbproto::CampCoachSoldier>{});
  }
  ui::ListRows::SetNumItems(_list, rows_, static_cast<int>(_heroes.size()));
}

void SlgSoldierListDialog::RenderOwnRow(int index, platform::GObject* row) {
  if (!row || index < 0 || static_cast<std::size_t>(index) >= _heroes.size() ||
      static_cast<std::size_t>(index) >= _seatSoldiers.size()) {
    return;
  }
  const pbproto::HeroInfo& info = _heroes[static_cast<std::size_t>(index)];
  // The row receives its own shared copy of the record, so its hero view does not depend on
  // _heroes staying unchanged.
  RowOf(row).Show(hero::HeroWrapInfo(std::make_shared<const pbproto::HeroInfo>(info)),
                  _seatSoldiers[static_cast<std::size_t>(index)]);
}

void SlgSoldierListDialog::Assign(const std::vector<pbproto::SlgPlanHeroInfo>* heros, std::int64_t soldierAmount) {
  // A null list leaves the dialog as it was, including its total.
  if (!heros) return;
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* row) { RenderMemberRow(i, row); });
  _slgPlanHeroes.insert(_slgPlanHeroes.end(), heros->begin(), heros->end());
  ui::ListRows::SetNumItems(_list, rows_, static_cast<int>(_slgPlanHeroes.size()));
  // The total comes from the caller and is not summed from the heroes, so the two need not agree.
  if (_soldiersNum) _soldiersNum->SetText(player::UITextHelper::GetFight(soldierAmount));
}

void SlgSoldierListDialog::RenderMemberRow(int index, platform::GObject* row) {
  if (!row || index < 0 || static_cast<std::size_t>(index) >= _slgPlanHeroes.size()) return;
  const pbproto::SlgPlanHeroInfo& planHero = _slgPlanHeroes[static_cast<std::size_t>(index)];
  // Converts the plan's Level and Num into the Lv and Count records that Show takes, so both
  // sources share its sorting and drawing. Groups below 1 are left out.
  std::vector<pbproto::CampCoachSoldier> soldiers;
  for (const pbproto::SlgPlanHeroSoldier& s : planHero.Soldiers) {
    if (s.Num < 1) continue;
    pbproto::CampCoachSoldier entry;
    entry.Lv = s.Level;
    entry.Count = s.Num;
    soldiers.push_back(std::move(entry));
  }
  RowOf(row).Show(hero::HeroWrapInfo(planHero), std::move(soldiers));
}

// ---- SlgOtherSoldierListDialog ----

void SlgOtherSoldierListDialog::HeroItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_unitRole", _unitRole);
  f.Control("_soldierList", _soldierList, "GList");
}

void SlgOtherSoldierListDialog::HeroItem::Show(const pbproto::ISlgSoldierListHeroInfo& hero) {
  // Keeps the address of the caller's record, which the renderer below reads again for each cell
  // it draws.
  _soldiers = &hero;
  ShowHero(_unitRole, hero::HeroWrapInfo(Borrowed(hero)));
  if (!_soldierList) return;
  _soldierList->SetItemRenderer([this](int i, platform::GObject* cell) {
    const auto soldiers = _soldiers ? _soldiers->GetSoldiers() : pbproto::ListView<pbproto::ISlgSoldierListSoldierInfo>{};
    if (i >= 0 && static_cast<std::size_t>(i) < soldiers.size()) {
      const pbproto::ISlgSoldierListSoldierInfo& group = soldiers[static_cast<std::size_t>(i)];
      FillSoldierCell(cell, group.Level(), group.Num());
    } else {
      // An index past the groups is drawn as level 0, count 0, so a reused cell does not keep the
      // group it showed earlier.
      FillSoldierCell(cell, 0, 0);
    }
  });
  _soldierList->SetNumItems(static_cast<int>(hero.GetSoldiers().size()));
}

void SlgOtherSoldierListDialog::PlayerItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_heroList", _heroList, "GList");
}

void SlgOtherSoldierListDialog::PlayerItem::InitComponent() {
  if (!_heroList) return;
  // Set once for the row's life. It reads _heroes at draw time, so Show only has to swap that
  // pointer and set the count; before the first Show it draws nothing.
  _heroList->SetItemRenderer([this](int i, platform::GObject* row) {
    if (!_heroes || !row) return;
    const auto heroes = _heroes->GetHeroes();
    if (i < 0 || static_cast<std::size_t>(i) >= heroes.size()) return;
    camp::CellWrapper(heroRows_, row).Show(heroes[static_cast<std::size_t>(i)]);
  });
}

void SlgOtherSoldierListDialog::PlayerItem::Show(const pbproto::ISlgSoldierListPlayerInfo& player) {
  // Must be set before the count below, since the hero renderer draws from it.
  _heroes = &player;
  if (_playerName) _playerName->SetText(player.PlayerName());
  if (_num) _num->SetText(player::UITextHelper::GetFight(pbproto::SoldierListExtension::GetTotalSoldierNum(player)));
  ui::ListRows::SetNumItems(_heroList, heroRows_, static_cast<int>(player.GetHeroes().size()));
}

void SlgOtherSoldierListDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_playerList", _playerList, "GList");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgOtherSoldierListDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampSoldierLevelTable>();
  co_return true;
}

void SlgOtherSoldierListDialog::InitComponent() {
  UIDialog::InitComponent();
  if (!_playerList) return;
  _playerList->SetItemRenderer([this](int i, platform::GObject* row) {
    // A null player entry still counts as a row, but its cell is left unfilled.
    if (!row || i < 0 || static_cast<std::size_t>(i) >= _players.size() || !_players[static_cast<std::size_t>(i)]) return;
    camp::CellWrapper(playerRows_, row).Show(*_players[static_cast<std::size_t>(i)]);
  });
}

// The players are raw pointers, and owner is what can keep their records alive while the dialog
// holds them. It is stored and not read here; with an empty owner, the caller has to keep the
// records itself.
void SlgOtherSoldierListDialog::Assign(std::vector<const pbproto::ISlgSoldierListPlayerInfo*> players,
                                       std::shared_ptr<const void> owner) {
  _owner = std::move(owner);
  _players = std::move(players);
  // Comes last, so the rows are drawn from the new players with their owner already held.
  ui::ListRows::SetNumItems(_playerList, playerRows_, static_cast<int>(_players.size()));
}

}  // namespace mapscreens
