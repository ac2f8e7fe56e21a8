/*
 * Fills the tile detail dialog's panels for resource tiles, monster tiles and empty ground, and
 * the small reward tip on the resource panel. Register makes the panels known by name; after that
 * a panel is constructed once, which wires its taps, and Assign hands it the world and the tile's
 * detail record. Assign narrows the record to the panel's own type, looks up the config row and
 * sets texts, lists and controller pages. The tap handlers read the stored record when the tap
 * comes, so they act on the tile assigned last and do nothing much before the first Assign. The
 * resource panel also projects the collecting progress from the clock between pushes.
 */
#include "mapscreens/TileDetailUnitPanels.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "config/SlgCastle.h"
#include "config/SlgCombatGroup.h"
#include "config/SlgCombatGroupTable.h"
#include "config/SlgMonsterTable.h"
#include "config/SlgUnitMonster.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgUnitResource.h"
#include "config/SlgUnitResourceTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "data/params/WorldmapScreens.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "net/messages/SlgDetailExt.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "widget/SharedCells.h"
#include "widget/UnitConsumeAsset.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/model/SlgSearchData.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

namespace detail_TileDetailUnitPanels {

// May be null, so callers check it before asking for data.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

using ui::SetText;

// A name in a markup field is escaped: it shows as typed and cannot add links of its own.
void SetRichName(platform::GTextField* text, const std::string& name) {
  if (text) platform::SetPlainText(text, name);
}

// The field's text is a template with a "name" variable. Setting the variable does not redraw the
// text; the flush does.
void SetNameVar(platform::GTextField* text, const std::string& name) {
  if (!text) return;
  text->SetVar("name", name);
  text->FlushVars();
}

// An item without an icon sets an empty URL, so the loader does not keep the icon of the tile
// shown before.
void SetIcon(platform::GLoader* loader, std::int32_t itemId) {
  if (loader) loader->SetUrl(item::ItemHelper::GetIcon(itemId).value_or(""));
}

// The row of the castle that owns the tile's district; none without the castle or its row.
std::shared_ptr<worldmap::SlgCastleModel> DistrictCastle(worldmap::SlgData* slg, std::int32_t tileIndex) {
  return slg ? slg->CastleStore.FindOwningCastleForTile(tileIndex) : nullptr;
}

// Gives an empty string both without a castle and for a castle whose row is missing, so callers
// can pass the result straight to a text field.
std::string CastleRowName(const worldmap::SlgCastleModel* castle) {
  const config::SlgCastle* row = castle ? castle->Config() : nullptr;
  return row ? row->Name : std::string();
}

// Item cells of the list's default item, each with the default tap (the item tips).
void ShowItems(platform::GList* list, const std::vector<config::ItemEntity>& items) {
  if (!list) return;
  // The renderer keeps its own copy of the items, because the list may draw cells long after the
  // caller's vector is gone. It is set before the count, since the count is what makes the list
  // draw.
  list->SetItemRenderer([items](int index, platform::GObject* cell) {
    auto* itemCell = dynamic_cast<item::IItemCell*>(cell);
    if (!itemCell || index < 0 || index >= static_cast<int>(items.size())) return;
    itemCell->SetInfo(item::ItemWrapInfo(items[index].id, items[index].count));
    itemCell->SetClickDefault(true);
  });
  list->SetNumItems(static_cast<int>(items.size()));
}

}  // namespace detail_TileDetailUnitPanels

namespace unitpanels = detail_TileDetailUnitPanels;

// Has to run before the dialog builds a panel: the panels are found by these names, and the
// package items get their C++ class when they are created.
void TileDetailUnitPanels::Register() {
  TileDetailPanel::Register<TileDetailResUnitPanel>("TileDetailResUnitPanel");
  TileDetailPanel::Register<TileDetailMonsterUnitPanel>("TileDetailMonsterUnitPanel");
  TileDetailPanel::Register<TileDetailEmptyPanel>("TileDetailEmptyPanel");
  platform::UIObjectFactory::SetPackageItemExtension(UnitBoxTips::Url, [] { return std::make_shared<UnitBoxTips>(); });
  // The monster panel's award list and the box tip's item are the shared item cell.
  item::UnitItem::Register("ui://SlgDetail/Unit_Item");
}

// ---- UnitBoxTips ----

void UnitBoxTips::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitBoxTips::DescribeFields(ui::BindFieldList& f) { f.Control("_unitItem", _unitItem, "UnitItem"); }

// Expects a plain id and count. The resource panel passes 0 and 0 when the row has no reward.
void UnitBoxTips::Assign(config::ItemEntity entity) {
  if (!_unitItem) return;
  _unitItem->SetInfo(entity.id, entity.count);
  _unitItem->SetClickDefault(true);
}

// ---- TileDetailResUnitPanel ----

void TileDetailResUnitPanel::DescribeFields(ui::BindFieldList& f) {
  TileDetailPanel::DescribeFields(f);
  f.Controller("_state", _state);
  f.Controller("_occupyState", _occupyState);
  f.Controller("_c1", _c1);
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_castleName", _castleName, "GTextField");
  f.Control("_resIcon1", _resIcon1, "GLoader");
  f.Control("_resIcon2", _resIcon2, "GLoader");
  f.Control("_awardIcon", _awardIcon);
  f.Control("_speed", _speed, "GTextField");
  f.Control("_speedAdd", _speedAdd, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Control("_occupier", _occupier, "GTextField");
  f.Wrap("_totalBar", _totalBar);
  f.Wrap("_currentBar", _currentBar);
  f.Wrap("_scoutCost", _scoutCost);
  f.Control("_boxTips", _boxTips, "UnitBoxTips");
  f.Control("_btnPlayerInfo", _btnPlayerInfo, "GButton");
  f.Control("_btnScout", _btnScout, "GButton");
  f.Control("_btnAttack", _btnAttack, "GButton");
  f.Control("_btnAssistance", _btnAssistance, "GButton");
  f.Control("_btnCancel", _btnCancel, "GButton");
  f.Control("_btnCollect", _btnCollect, "GButton");
  f.Control("_btnHelp", _btnHelp, "GButton");
}

// Runs once per panel, before any Assign. The handlers capture the panel and not a record, so one
// wiring serves each later tile, and that is why they test _world and _resInfo at the tap.
void TileDetailResUnitPanel::ConstructFromResource() {
  TileDetailPanel::ConstructFromResource();
  // The tip stays hidden until the award icon is tapped.
  if (_boxTips) _boxTips->SetVisible(false);
  OnTap(_btnPlayerInfo, [this] {
    if (_resInfo) worldmap::SlgViewHelper::ShowPlayerInfo(_resInfo->PlayerUid, _resInfo->RegionID);
  });
  OnTap(_btnScout, [this] { worldmap::SlgViewHelper::Scout(_resInfo.get()); });
  OnTap(_btnAttack, [this] {
    if (!_world || !_resInfo) return;
    // An attack's cost carries just the target tile, unlike collecting, which takes its cost from
    // CostOf.
    pbproto::CoachCostParam cost;
    cost.DestTileIndex = _resInfo->TileIndex;
    worldmap::SlgViewHelper::OpenCoachOperation(*_world, worldmap::SlgCoachOperationType::Attack, _resInfo, cost);
  });
  OnTap(_btnAssistance, [this] {
    if (_world) worldmap::SlgViewHelper::OpenAssistanceDialog(*_world, _resInfo);
  });
  OnTap(_btnCancel, [this] {
    if (!_resInfo) return;
    worldmap::SlgDataHelper::CancelCollect(_resInfo->TileIndex);
    CloseDetail();
  });
  OnTap(_btnCollect, [this] {
    if (!_world || !_resInfo) return;
    worldmap::SlgViewHelper::OpenCoachOperation(*_world, worldmap::SlgCoachOperationType::Collect, _resInfo,
                                                CostOf(pbproto::CoachBehaviorCostType::CoachBehaviorCostCollectResource));
  });
  OnTap(_awardIcon, [this] {
    if (_boxTips) _boxTips->SetVisible(true);
  });
  // Every detail panel shares the resource panel's help entry.
  OnTap(_btnHelp, [] { ui::UIHelper::ShowHelp("TileDetailResUnitPanel"); });
}

// Keeps a plain pointer to the world, which must outlive its use by the taps. A record of another
// type leaves _resInfo null and returns early, so the taps that check it do nothing.
void TileDetailResUnitPanel::Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) {
  _world = &world;
  _resInfo = std::dynamic_pointer_cast<const pbproto::SlgResourceDetailNotify>(info);
  // The record's amounts count as of this second; UpdateCollecting adds what was gathered since.
  _beginTime = core::GameTime::UnixTimeSeconds();
  // Clears the once-a-second guard. Otherwise a second Assign within the same second would leave
  // the bars of the previous record on show.
  _lastUpdateCollectingTime = 0;
  if (!_resInfo) return;
  _slgData = SlgDataNode();
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgUnitResourceTable* table = version ? version->SlgUnitResourceTable() : nullptr;
  _config = table ? table->Get(_resInfo->UnitId) : nullptr;
  if (UnitTitle) UnitTitle->Assign(info, data::ClientParameterFields::SlgResDetailPanelHelpKey);

  auto castle = unitpanels::DistrictCastle(_slgData, _resInfo->TileIndex);
  // The district counts as occupied while its castle is in the protecting state; a tile without an
  // owning castle does not.
  _occupied = castle && castle->IsProtecting();
  // The record's speed is per second and the panel shows it per minute: 0.5 becomes 30.
  _speedValue = _resInfo->SpeedSecond * 60;
  if (_occupied) unitpanels::SetNameVar(_occupier, _resInfo->OccupyClanName);
  _selfOccpuied = _slgData && _resInfo->IsOccupied(_slgData->GetSelfClanUid());

  ui::UIHelper::LoadModelObject(_modelLoader, _config ? _config->UIModelRes : std::string());
  const std::int32_t resItem = _config ? _config->ResItem().id : 0;
  unitpanels::SetIcon(_resIcon1, resItem);
  unitpanels::SetIcon(_resIcon2, resItem);

  unitpanels::SetText(_speed, worldmap::SlgViewHelper::FormatCollectSpeed(_speedValue));
  const double add = _config ? static_cast<double>(_config->CollectSpeedAdd) * 60 : 0;
  unitpanels::SetText(_speedAdd, "+" + worldmap::SlgViewHelper::FormatCollectSpeed(add));

  if (_boxTips) {
    // The conditional yields a temporary vector, a copy when the row exists. Binding it to a const
    // reference keeps it alive to the end of this block.
    const auto& rewards = _config ? _config->FinishRewards : std::vector<std::int32_t>{};
    // FinishRewards is a flat list of id and count, and the tip shows its first pair: 101, 2, 102,
    // 1 gives item 101 with count 2. A list that is too short gives 0 for what is missing.
    _boxTips->Assign(config::ItemEntity{rewards.size() > 0 ? rewards[0] : 0, rewards.size() > 1 ? rewards[1] : 0});
  }
  // ShowState goes before UpdateCollecting because it sets _collecting, which decides how the bars
  // are worked out.
  ShowState();
  ShowOccupied(castle.get());
  UpdateCollecting();
}

// Needs a non-null _resInfo; Assign has checked it by then.
void TileDetailResUnitPanel::ShowState() {
  // The birth protection wins when both flags are set.
  worldmap::SelectPage(_c1, _resInfo->BornProtect ? 1 : _resInfo->IsProtecting ? 2 : 0);
  // No player id means nobody is collecting: the state page is 3 and UpdateCollecting will show
  // just the tile's remaining stock.
  if (_resInfo->PlayerUid.empty()) {
    worldmap::SelectPage(_state, 3);
    _collecting = false;
    return;
  }
  _collecting = true;
  // Without the world data the collector counts as neutral and falls into the last branch below,
  // together with enemies. That is the page for which the scout cost is filled in.
  const worldmap::EnumAlignment relation =
      _slgData ? _slgData->GetAlignment(_resInfo->PlayerUid, _resInfo->ClanUid) : worldmap::EnumAlignment::Neutral;
  if (relation == worldmap::EnumAlignment::Ally) {
    worldmap::SelectPage(_state, 1);
  } else if (relation == worldmap::EnumAlignment::Self) {
    worldmap::SelectPage(_state, 0);
  } else {
    worldmap::SelectPage(_state, 2);
    worldmap::SlgViewHelper::SetScoutCost(_scoutCost.get());
  }
  unitpanels::SetText(_playerName, _resInfo->PlayerName);
}

void TileDetailResUnitPanel::ShowOccupied(const worldmap::SlgCastleModel* castle) {
  // Page 0 is an unoccupied district, page 1 one held by the player's clan and page 2 one held by
  // another clan.
  worldmap::SelectPage(_occupyState, !_occupied ? 0 : _selfOccpuied ? 1 : 2);
  unitpanels::SetNameVar(_castleName, unitpanels::CastleRowName(castle));
}

// Projects the pushed amounts to the present. Take a total of 1000, 200 collected, 100 loaded, a
// capacity of 500, a speed of 2 and 50 s passed. The cap is min(800, 500) = 500, the gain min(100,
// 400) = 100 and the load 200. The total bar shows 1000 - 400 = 600, the team's bar 200 of 500,
// and the time left is 300 / 2 = 150 s.
void TileDetailResUnitPanel::UpdateCollecting() {
  if (!_resInfo || !_config) return;
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  // The result changes with whole seconds, so further calls in the same second are skipped. Assign
  // resets the stored time to force a first pass.
  if (now == _lastUpdateCollectingTime) return;
  _lastUpdateCollectingTime = now;
  const double total = _config->ResItem().count;
  const double collected = static_cast<double>(_resInfo->CollectedNum);
  if (!_collecting) {
    // A collected amount above the total counts as the total, so the bar stops at 0.
    if (_totalBar) _totalBar->Assign(total, std::max(0.0, total - std::min(total, collected)));
    return;
  }
  // The team can fill up to its capacity or to what the tile still holds, whichever is smaller.
  const double cap = std::min(total - collected, static_cast<double>(_resInfo->CoachMaxCapacity));
  const double loaded = static_cast<double>(_resInfo->PlayerCollectedNum);
  // The room left in the team; a load already at or above the cap gives 0, so nothing more is
  // gained.
  const double left = std::max(0.0, cap - loaded);
  const double gained = std::min(_resInfo->SpeedSecond * static_cast<double>(now - _beginTime), left);
  const double taken = std::min(total, gained + collected + loaded);
  const double load = std::min(gained + loaded, cap);
  if (_totalBar) _totalBar->Assign(total, std::max(0.0, total - taken));
  if (_currentBar) _currentBar->Assign(cap, load);
  // A speed of 0 never fills the team: the time left reads 0 instead of an endless span.
  const double seconds = _resInfo->SpeedSecond > 0 ? std::max(0.0, (cap - load) / _resInfo->SpeedSecond) : 0.0;
  unitpanels::SetText(_time, worldmap::SlgViewHelper::FormatDuration(seconds));
}

// ---- TileDetailMonsterUnitPanel ----

void TileDetailMonsterUnitPanel::DescribeFields(ui::BindFieldList& f) {
  TileDetailPanel::DescribeFields(f);
  f.Controller("_state", _state);
  f.Controller("_firstAward", _firstAward);
  f.Control("_force", _force, "GTextField");
  f.Control("_groupNum", _groupNum, "GTextField");
  f.Control("_unitTime", _unitTime, "GComponent");
  f.Control("_heroList", _heroList, "GList");
  f.Control("_awardList", _awardList, "GList");
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_btnAssemble", _btnAssemble, "GButton");
  f.Control("_btnAttack", _btnAttack, "GButton");
}

void TileDetailMonsterUnitPanel::ConstructFromResource() {
  TileDetailPanel::ConstructFromResource();
  OnTap(_btnAssemble, [this] { OnClickAssemble(); });
  OnTap(_btnAttack, [this] { OnClickAttack(); });
  // Set once here and reads _heroIds when a cell is drawn, so Assign must fill the ids before it
  // sets the item count.
  if (_heroList) {
    _heroList->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* monster = dynamic_cast<widget::SlgMonsterItem*>(cell);
      if (!monster || index < 0 || static_cast<std::size_t>(index) >= _heroIds.size()) return;
      // A monster row a reload took away leaves its cell as it is.
      const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
      const config::SlgMonsterTable* table = version ? version->SlgMonsterTable() : nullptr;
      monster->Assign(table ? table->Get(_heroIds[static_cast<std::size_t>(index)]) : nullptr);
    });
  }
}

// Returns early for a record of another type or a monster without a row, and leaves the widgets as
// they were.
void TileDetailMonsterUnitPanel::Assign(worldmap::ISlgWorld& world,
                                        const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) {
  _world = &world;
  _monsterInfo = std::dynamic_pointer_cast<const pbproto::SlgMonsterDetailNotify>(info);
  if (!_monsterInfo) return;
  _slgData = SlgDataNode();
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgUnitMonsterTable* table = version ? version->SlgUnitMonsterTable() : nullptr;
  // The id is kept, not the row pointer: a table reload can replace the rows while the panel is
  // open, so the taps look the row up again through Monster().
  _monsterId = _monsterInfo->UnitId;
  const config::SlgUnitMonster* row = table ? table->Get(_monsterId) : nullptr;
  if (!row) return;
  const config::SlgCombatGroupTable* groups = version->SlgCombatGroupTable();
  // The team and the force come from the first combat group, while _groupNum counts all of them:
  // groups 5, 6 and 7 show the heroes and force of 5 and the number 3.
  const std::int32_t groupId = row->CombatGroupId.empty() ? 0 : row->CombatGroupId[0];
  const config::SlgCombatGroup* group = groups ? groups->Get(groupId) : nullptr;
  // Needs both the record's first-time flag and first rewards in the row. With an empty reward
  // list the panel shows the finish rewards and the normal page instead.
  _isFirst = _monsterInfo->IsFirst() && !row->GetShowFirstRewards().empty();
  if (UnitTitle) UnitTitle->Assign(info, data::ClientParameterFields::SlgMonsterDetailPanelHelpKey);

  _awards = _isFirst ? row->GetShowFirstRewards() : row->GetShowFinishRewards();
  unitpanels::ShowItems(_awardList, _awards);
  // Cleared first, so a missing group gives an empty hero list and not the previous monster's
  // team.
  _heroIds.clear();
  if (group) _heroIds = group->Team;
  if (_heroList) _heroList->SetNumItems(static_cast<int>(_heroIds.size()));

  if (_groupNum) {
    _groupNum->SetVar("num", std::to_string(row->CombatGroupId.size()));
    _groupNum->FlushVars();
  }
  unitpanels::SetText(_force, player::UITextHelper::GetFight(group ? group->Force : 0));
  ui::UIHelper::LoadModelObject(_modelLoader, row->UIModelRes);
  worldmap::SelectPage(_firstAward, _isFirst ? 1 : 0);

  // Picks the button page and which daily count to show. Another monster type leaves both as they
  // are.
  switch (row->SlgMonsterType) {
    case pbproto::SlgMonsterType::SlgMonsterMobilize:
      worldmap::SelectPage(_state, 0);
      ShowChallengeTimes(true);
      break;
    case pbproto::SlgMonsterType::SlgMonsterOneTeamDaily:
      worldmap::SelectPage(_state, 1);
      ShowChallengeTimes(false);
      break;
    case pbproto::SlgMonsterType::SlgMonsterOneTeam:
      worldmap::SelectPage(_state, 2);
      ShowChallengeTimes(false);
      break;
    default:
      break;
  }
}

// Looks the row up anew on each call. Null when the version, the table or the row is gone, so
// callers must check it.
const config::SlgUnitMonster* TileDetailMonsterUnitPanel::Monster() const {
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgUnitMonsterTable* table = version ? version->SlgUnitMonsterTable() : nullptr;
  return table ? table->Get(_monsterId) : nullptr;
}

// The rally flag picks the counters: rallies for monsters of this tag, or the player's own
// single-team challenges. Needs _monsterId and _slgData, so Assign sets them before calling.
void TileDetailMonsterUnitPanel::ShowChallengeTimes(bool rally) {
  const config::SlgUnitMonster* monster = Monster();
  if (!_unitTime || !_slgData || !monster) return;
  const std::int32_t tag = monster->Tag;
  const std::int32_t max =
      rally ? _slgData->GetAssembleMonsterMaxTimesByTag(tag) : _slgData->GetSelfTeamDailyChallengeMaxTimesByTag(tag);
  // A negative maximum hides the whole field. A maximum of 0 still shows it, with the count left.
  if (max < 0) {
    _unitTime->SetVisible(false);
    return;
  }
  _unitTime->SetVisible(true);
  // Held at 0 from below, so the text never shows a negative count.
  const std::int32_t left = std::max(0, rally ? _slgData->GetAssembleMonsterDailyChallengeRemindTimesByTag(tag)
                                              : _slgData->GetSelfTeamDailyChallengeRemindTimesByTag(tag));
  if (auto* times = dynamic_cast<platform::GTextField*>(_unitTime->GetChild("txtTimes"))) {
    times->SetVar("times", std::to_string(left));
    times->FlushVars();
  }
  // With no challenge left the field switches to page 1: a count of 0 gives page 1, a count of 3
  // gives page 0.
  worldmap::SelectPage(_unitTime->GetController("c1"), left < 1 ? 1 : 0);
  worldmap::SelectPage(_unitTime->GetController("state"), rally ? 0 : 1);
}

void TileDetailMonsterUnitPanel::OnClickAssemble() {
  // A monster row a reload took away does nothing.
  const config::SlgUnitMonster* monster = Monster();
  if (!_world || !monster) return;
  // The same button opens the sweep for single-team monsters and the rally dialog for mobilize
  // monsters. The daily type gets neither.
  if (monster->SlgMonsterType == pbproto::SlgMonsterType::SlgMonsterOneTeam) {
    worldmap::SlgViewHelper::OpenSweep(*_world, _monsterInfo, *monster);
  } else if (monster->SlgMonsterType == pbproto::SlgMonsterType::SlgMonsterMobilize) {
    worldmap::SlgViewHelper::OpenAssembleDialog(*_world, _monsterInfo);
  }
}

// The checks run in a fixed order: mobilize monsters are left to the rally button, then a used-up
// daily count gives its tip, then the level check gives another. With both failing, the player
// sees the tip about the count.
void TileDetailMonsterUnitPanel::OnClickAttack() {
  const config::SlgUnitMonster* monster = Monster();
  if (!_world || !monster || !_monsterInfo) return;
  const auto type = monster->SlgMonsterType;
  if (type == pbproto::SlgMonsterType::SlgMonsterMobilize) return;
  if (type == pbproto::SlgMonsterType::SlgMonsterOneTeamDaily && _slgData &&
      _slgData->GetSelfTeamDailyChallengeRemindTimesByTag(monster->Tag) == 0) {
    ui::UIHelper::ShowTipWithKey("SlgMonsterAttackNotEnoughChallengeTimes");
    return;
  }
  if (type == pbproto::SlgMonsterType::SlgMonsterOneTeam || type == pbproto::SlgMonsterType::SlgMonsterOneTeamDaily) {
    core::GameAgentBase* agent = unitpanels::Agent();
    // A missing agent is treated like a level the player may not challenge yet, so the attack is
    // refused with the same tip.
    if (!agent || !agent->Get<worldmap::SlgSearchData>().CanChallenge(monster->Tag, monster->Level)) {
      ui::UIHelper::ShowTipWithKey("SlgMonsterAttackOverLevel");
      return;
    }
  }
  OpenAttack();
}

// Uses _world and _monsterInfo without a check; OnClickAttack, its caller here, has made sure of
// both.
void TileDetailMonsterUnitPanel::OpenAttack() {
  worldmap::SlgViewHelper::OpenCoachOperation(*_world, worldmap::SlgCoachOperationType::Conquer, _monsterInfo,
                                              _monsterInfo->GetCostParam());
}

// ---- TileDetailEmptyPanel ----

void TileDetailEmptyPanel::DescribeFields(ui::BindFieldList& f) {
  TileDetailPanel::DescribeFields(f);
  f.Control("_txtCastleName", _txtCastleName, "GTextField");
  f.Control("_btnMigrate", _btnMigrate, "GButton");
  f.Control("_btnStationed", _btnStationed, "GButton");
  f.Controller("_c1", _c1);
}

void TileDetailEmptyPanel::ConstructFromResource() {
  TileDetailPanel::ConstructFromResource();
  OnTap(_btnMigrate, [this] {
    if (World && _info) worldmap::SlgViewHelper::OpenMigrateList(*World, this, _info);
  });
  // Stationing a team is charged at the stronghold building cost.
  OnTap(_btnStationed, [this] {
    if (!World || !_info) return;
    worldmap::SlgViewHelper::OpenCoachOperation(*World, worldmap::SlgCoachOperationType::Stationed, _info,
                                                CostOf(pbproto::CoachBehaviorCostType::CoachBehaviorCostBuildStronghold));
  });
  // The castle name works as a link: a tap moves the camera to the castle.
  OnTap(_txtCastleName, [this] { OnClickCastleName(); });
}

// Keeps the record in its general type, as this panel needs little more than the tile index. A
// null record is allowed and leaves the castle and its name empty.
void TileDetailEmptyPanel::Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) {
  World = &world;
  _info = info;
  _slgData = SlgDataNode();
  if (UnitTitle) UnitTitle->Assign(info, data::ClientParameterFields::SlgEmptyDetailPanelHelpKey);
  // Kept for the tap on the name, which needs the castle's position.
  _castleModel = info ? unitpanels::DistrictCastle(_slgData, info->TileIndex()) : nullptr;
  unitpanels::SetRichName(_txtCastleName, unitpanels::CastleRowName(_castleModel.get()));
  // Page 0 is a tile with a detail record; AssignGround selects page 1.
  worldmap::SelectPage(_c1, 0);
}

// For ground without a detail record. Dropping _info and _castleModel turns off the migrate,
// station and castle name taps; kept, they would still act on the tile shown before.
void TileDetailEmptyPanel::AssignGround(worldmap::ISlgWorld& world) {
  TileDetailPanel::AssignGround(world);
  _info = nullptr;
  _castleModel = nullptr;
  unitpanels::SetText(_txtCastleName, "");
  worldmap::SelectPage(_c1, 1);
  if (UnitTitle) UnitTitle->AssignGround();
}

void TileDetailEmptyPanel::OnClickCastleName() {
  if (!World || !_castleModel) return;
  // The camera moves first and the dialog closes after it, so the player is left looking at the
  // castle.
  worldmap::CameraHelper::MoveTo(World->Camera(), _castleModel->WorldPos());
  CloseDetail();
}

}  // namespace mapscreens
