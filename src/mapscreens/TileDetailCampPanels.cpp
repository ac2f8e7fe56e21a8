/*
 * Turns a pushed unit detail into a filled panel, and taps on that panel into orders, screens or
 * requests. ConstructFromResource wires the buttons with lambdas that read the stored detail at
 * tap time, so Assign only has to swap that detail and repaint. Each Assign casts the generic
 * detail to its own message type, stops if it is another type, and otherwise hands the owner's
 * data to ShowOwner in the common base. The camp and temporary camp panels also refresh in
 * OnUpdate, where FollowDefence looks up the live area unit. Register has to run before a panel
 * can be made by its class name.
 */
#include "mapscreens/TileDetailCampPanels.h"

#include <functional>

#include "clan/ClanFlag.h"
#include "config/rules/WorldMap.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "data/params/WorldmapScreens.h"
#include "data/params/WorldmapWorld.h"
#include "mapscreens/WorldScreenServices.h"
#include "net/messages/SlgAoiUnitExt.h"
#include "net/messages/SlgDetailExt.h"
#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "view/model/ModelObject.h"
#include "widget/DurationFormat.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

namespace detail_TileDetailCampPanels {

using ui::SetText;

// A page set only when the controller has it.
void ShowHead(platform::GComponent* head, const std::string& decoration, bool twoTitles) {
  // The slot may be unset, in which case the head keeps what it showed. The fixed true asks for
  // the title; twoTitles is on for a camp and off for a stronghold.
  const auto& assign = WorldScreenServices::Get().assignHead;
  if (head && assign) assign(head, decoration, true, twoTitles);
}

// Without an icon slot the URL is still overwritten, so the card of an earlier detail does not
// stay on screen.
void ShowCard(platform::GLoader* card, const std::string& decoration) {
  const auto& icon = WorldScreenServices::Get().card2Icon;
  if (card) card->SetUrl(icon ? icon(decoration) : std::string());
}

}  // namespace detail_TileDetailCampPanels

namespace camppanels = detail_TileDetailCampPanels;

void TileDetailCampPanels::Register() {
  // Each string must equal what the class returns from BindClassName; change the two together.
  TileDetailPanel::Register<TileDetailCampUnitPanel>("TileDetailCampUnitPanel");
  TileDetailPanel::Register<TileDetailTempCampUnitPanel>("TileDetailTempCampUnitPanel");
  TileDetailPanel::Register<TileDetailStrongholdUnitPanel>("TileDetailStrongholdUnitPanel");
}

// ---- TileDetailOwnerPanel ----

void TileDetailOwnerPanel::DescribeFields(ui::BindFieldList& f) {
  TileDetailPanel::DescribeFields(f);
  f.Controller("_state", _state);
  f.Controller("_hasClan", _hasClan);
  f.Controller("_hasUnion", _hasUnion);
  f.Controller("_c1", _c1);
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_clanName", _clanName, "GTextField");
  // FlagName is virtual, so this one binding finds the camp panel's differently named flag control
  // as well as that of the other two panels.
  f.Wrap(FlagName(), _flag);
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_btnPlayerInfo", _btnPlayerInfo, "GButton");
  f.Control("_btnClanInfo", _btnClanInfo, "GButton");
}

void TileDetailOwnerPanel::ConstructFromResource() {
  TileDetailPanel::ConstructFromResource();
  // Every detail panel shares the resource panel's help entry.
  OnTap(_btnHelp, [] { ui::UIHelper::ShowHelp("TileDetailResUnitPanel"); });
  // _owner is read when the tap comes, so the button follows the latest ShowOwner without being
  // wired again.
  OnTap(_btnPlayerInfo, [this] {
    if (_info) worldmap::SlgViewHelper::ShowPlayerInfo(_owner.playerUid, _owner.regionID);
  });
  OnTap(_btnClanInfo, [this] {
    if (_info) worldmap::SlgViewHelper::ShowClanInfo(_owner.clanUid);
  });
}

// The relation is worked out from the player and clan ids alone. Without the SlgData node it falls
// back to Neutral, which lands on page 2 like an enemy. A null scoutCost means the panel has no
// cost to show; a given one is filled on page 2 only, since one's own and allied units take the
// earlier branches.
void TileDetailOwnerPanel::ShowOwner(const Owner& owner, widget::UnitConsumeAsset* scoutCost) {
  _owner = owner;
  worldmap::SelectPage(_c1, owner.bornProtect ? 1 : 0);
  worldmap::SlgData* slg = SlgDataNode();
  const worldmap::EnumAlignment relation =
      slg ? slg->GetAlignment(owner.playerUid, owner.clanUid) : worldmap::EnumAlignment::Neutral;
  if (relation == worldmap::EnumAlignment::Self) {
    platform::uitk::SelectPage(_state, 0);
  } else if (relation == worldmap::EnumAlignment::Ally) {
    platform::uitk::SelectPage(_state, 1);
  } else {
    platform::uitk::SelectPage(_state, 2);
    if (scoutCost) worldmap::SlgViewHelper::SetScoutCost(scoutCost);
  }
  // This page depends on the season stage, not on the owner, so it is the same for whichever unit
  // is shown.
  worldmap::SelectPage(_hasUnion, worldmap::SlgSeasonStageHelper::UseUnion() ? 1 : 0);
  // The id decides, not the name: an owner with an empty clanUid gets page 0 even when the detail
  // carries a clan name.
  worldmap::SelectPage(_hasClan, owner.clanUid.empty() ? 0 : 1);
  camppanels::SetText(_clanName, owner.clanName);
  camppanels::SetText(_playerName, owner.playerName);
  if (_flag) _flag->Assign(owner.clanDecoration);
}

// Looks the unit up afresh on each call, because the area unit can appear, change or leave while
// the panel is open. A missing unit, or one of another type than U, clears the defence by passing
// null. The body lives in this source file, so it can be instantiated only here.
template <class U>
void TileDetailOwnerPanel::FollowDefence(std::int32_t centerTile) {
  worldmap::SlgData* slg = SlgDataNode();
  std::shared_ptr<pbproto::ISlgAoiUnitInfo> unit = slg ? slg->AoiUnitsStore.Get(centerTile) : nullptr;
  // The unit is kept while the title bar shows its defence.
  _defenceUnit = std::dynamic_pointer_cast<U>(unit) ? unit : nullptr;
  // The title bar gets a bare pointer, so _defenceUnit must go on owning the object behind it. The
  // cast goes across to the defence interface and gives null if the unit does not implement it.
  if (UnitTitle) UnitTitle->SetDefence(dynamic_cast<const pbproto::ISlgDefenseInfo*>(_defenceUnit.get()));
}

// ---- TileDetailCampUnitPanel ----

void TileDetailCampUnitPanel::DescribeFields(ui::BindFieldList& f) {
  TileDetailOwnerPanel::DescribeFields(f);
  f.Control("_head", _head, "GComponent");
  f.Control("_score", _score, "GTextField");
  f.Control("_defeatForce", _defeatForce, "GTextField");
  f.Wrap("_scoutCost", _scoutCost);
  f.Control("_card", _card, "GLoader");
  f.Control("_btnCopy", _btnCopy, "GButton");
  f.Control("_btnMigrate", _btnMigrate, "GButton");
  f.Control("_btnAssistance", _btnAssistance, "GButton");
  f.Control("_btnCamp", _btnCamp, "GButton");
  f.Control("_btnAssemble", _btnAssemble, "GButton");
  f.Control("_btnScout", _btnScout, "GButton");
  f.Control("_btnAttack", _btnAttack, "GButton");
}

void TileDetailCampUnitPanel::ConstructFromResource() {
  TileDetailOwnerPanel::ConstructFromResource();
  OnTap(_btnCopy, [this] {
    if (!_campInfo) return;
    ui::ClipboardHelper::SetBuffer(_campInfo->PlayerName);
    ui::UIHelper::ShowTipWithKey("CopiedToClipboard");
  });
  OnTap(_btnMigrate, [this] {
    if (World && _campInfo) worldmap::SlgViewHelper::OpenMigrateList(*World, this, _campInfo);
  });
  OnTap(_btnAssistance, [this] {
    if (World) worldmap::SlgViewHelper::OpenAssistanceDialog(*World, _campInfo);
  });
  // GoToCamp takes no tile: where it goes does not come from the detail on show, which only has to
  // exist.
  OnTap(_btnCamp, [this] {
    if (!_campInfo) return;
    worldmap::SlgViewHelper::GoToCamp();
    CloseDetail();
  });
  OnTap(_btnAssemble, [this] {
    if (World) worldmap::SlgViewHelper::OpenAssembleDialog(*World, _campInfo);
  });
  OnTap(_btnScout, [this] { worldmap::SlgViewHelper::Scout(_campInfo.get()); });
  // The cost type is picked at tap time from the detail's protection flag. A protected camp asks
  // for CoachBehaviorCostAttackCampBornProtect, whose value is 17, and any other camp for
  // CoachBehaviorCostAttackCamp.
  OnTap(_btnAttack, [this] {
    if (!World || !_campInfo) return;
    using Cost = pbproto::CoachBehaviorCostType;
    worldmap::SlgViewHelper::OpenCoachOperation(
        *World, worldmap::SlgCoachOperationType::Attack, _campInfo,
        CostOf(_campInfo->BornProtect ? Cost::CoachBehaviorCostAttackCampBornProtect : Cost::CoachBehaviorCostAttackCamp));
  });
}

// A detail of another type leaves _campInfo null and returns before any control is touched. The
// old texts then remain, but the buttons that check _campInfo do nothing.
void TileDetailCampUnitPanel::Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) {
  World = &world;
  _campInfo = std::dynamic_pointer_cast<const pbproto::SlgCampDetailNotify>(info);
  if (!_campInfo) return;
  const pbproto::SlgCampDetailNotify& camp = *_campInfo;
  worldmap::SlgData* slg = SlgDataNode();
  if (UnitTitle) {
    UnitTitle->Assign(info, data::ClientParameterFields::SlgCampDetailPanelHelpKey);
    // The decoration button is offered on the player's own camp only.
    UnitTitle->SetDecorate(slg && camp.PlayerUid == slg->GetSelfPlayerUid());
  }
  // The values fill Owner by position. Its first five fields are all strings, so two swapped
  // arguments would still compile and show, say, the clan's name as the player's.
  ShowOwner({camp.PlayerUid, camp.ClanUid, camp.PlayerName, camp.ClanName, camp.ClanDecoration, camp.RegionID, camp.BornProtect},
            _scoutCost.get());
  camppanels::ShowHead(_head, camp.PlayerDecoration, true);
  camppanels::SetText(_score, player::UITextHelper::GetFight(camp.Score));
  camppanels::SetText(_defeatForce, player::UITextHelper::GetFight(camp.DefeatedNum));
  camppanels::ShowCard(_card, camp.PlayerDecoration);
  // Shows the defence at once instead of leaving it blank until the next update.
  OnUpdate();
}

// The area store is keyed by the unit's centre tile, hence the centre here and not the tile that
// was tapped.
void TileDetailCampUnitPanel::OnUpdate() {
  if (_campInfo) FollowDefence<pbproto::SlgAoiCampUnitInfoNotify>(_campInfo->CenterTitleIndex);
}

// ---- TileDetailStrongholdUnitPanel ----

void TileDetailStrongholdUnitPanel::DescribeFields(ui::BindFieldList& f) {
  TileDetailOwnerPanel::DescribeFields(f);
  f.Control("_head", _head, "GComponent");
  f.Control("_card", _card, "GLoader");
  f.Wrap("_scoutCost", _scoutCost);
  f.Control("_btnMigrate", _btnMigrate, "GButton");
  f.Control("_btnScout", _btnScout, "GButton");
  f.Control("_btnAttack", _btnAttack, "GButton");
  f.Control("_btnInfo", _btnInfo, "GButton");
  f.Control("_btnBack", _btnBack, "GButton");
}

void TileDetailStrongholdUnitPanel::ConstructFromResource() {
  TileDetailOwnerPanel::ConstructFromResource();
  OnTap(_btnMigrate, [this] {
    if (World && _strongholdInfo) worldmap::SlgViewHelper::OpenMigrateList(*World, this, _strongholdInfo);
  });
  OnTap(_btnScout, [this] { worldmap::SlgViewHelper::Scout(_strongholdInfo.get()); });
  OnTap(_btnAttack, [this] {
    if (!World || !_strongholdInfo) return;
    using Cost = pbproto::CoachBehaviorCostType;
    worldmap::SlgViewHelper::OpenCoachOperation(
        *World, worldmap::SlgCoachOperationType::Attack, _strongholdInfo,
        CostOf(_strongholdInfo->BornProtect ? Cost::CoachBehaviorCostAttackStrongholdBornProtect
                                            : Cost::CoachBehaviorCostAttackStronghold));
  });
  // The centre tile is copied before the detail closes, and the team is looked up by it
  // afterwards. With team 2 stationed on (3, 3), a stronghold there opens the line-up of team 2;
  // on (4, 4), where no team of the player stands, the lookup gives null and team 1 is opened.
  OnTap(_btnInfo, [this] {
    if (!_strongholdInfo) return;
    const std::int32_t centre = _strongholdInfo->CenterTitleIndex();
    CloseDetail();
    worldmap::SlgData* slg = SlgDataNode();
    auto team = slg ? slg->CoachStore.GetByTileIndex(centre) : nullptr;
    worldmap::SlgViewHelper::OpenCoachGroup(team ? team->Index : 1);
  });
  // The tile is copied first, because the request goes out only after the detail has been closed.
  OnTap(_btnBack, [this] {
    if (!_strongholdInfo) return;
    const std::int32_t tile = _strongholdInfo->TileIndex;
    CloseDetail();
    worldmap::SlgDataHelper::StrongholdBack(tile);
  });
}

// Paints everything in one go: this panel has no OnUpdate of its own and does not follow a
// defence, so a change shows only when a new detail is assigned.
void TileDetailStrongholdUnitPanel::Assign(worldmap::ISlgWorld& world,
                                           const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) {
  World = &world;
  _strongholdInfo = std::dynamic_pointer_cast<const pbproto::SlgStrongholdDetailNotify>(info);
  if (!_strongholdInfo) return;
  const pbproto::SlgStrongholdDetailNotify& hold = *_strongholdInfo;
  if (UnitTitle) UnitTitle->Assign(info, data::ClientParameterFields::SlgStrongholdDetailPanelHelpKey);
  ShowOwner({hold.PlayerUid, hold.ClanUid, hold.PlayerName, hold.ClanName, hold.ClanDecoration, hold.RegionID, hold.BornProtect},
            _scoutCost.get());
  camppanels::ShowHead(_head, hold.PlayerDecoration, false);
  camppanels::ShowCard(_card, hold.PlayerDecoration);
}

// ---- TileDetailTempCampUnitPanel ----

void TileDetailTempCampUnitPanel::DescribeFields(ui::BindFieldList& f) {
  TileDetailOwnerPanel::DescribeFields(f);
  f.Controller("_buildingState", _buildingState);
  f.Wrap("_time", _time);
  f.Control("_progress", _progress, "GProgressBar");
  f.Control("_btnCancelMigrate", _btnCancelMigrate, "GButton");
  f.Control("_btnMigrate", _btnMigrate, "GButton");
  f.Control("_btnAssistance", _btnAssistance, "GButton");
  f.Control("_btnTeardown", _btnTeardown, "GButton");
}

void TileDetailTempCampUnitPanel::ConstructFromResource() {
  TileDetailOwnerPanel::ConstructFromResource();
  OnTap(_btnCancelMigrate, [this] { OnClickCancelMigrate(); });
  OnTap(_btnMigrate, [this] { OnClickMigrate(); });
  OnTap(_btnAssistance, [this] {
    if (World) worldmap::SlgViewHelper::OpenAssistanceDialog(*World, _tempCampInfo);
  });
  // Tearing down is an ordinary attack order on the temporary camp, with its own pair of cost
  // types for protected and unprotected.
  OnTap(_btnTeardown, [this] {
    if (!World || !_tempCampInfo) return;
    using Cost = pbproto::CoachBehaviorCostType;
    worldmap::SlgViewHelper::OpenCoachOperation(
        *World, worldmap::SlgCoachOperationType::Attack, _tempCampInfo,
        CostOf(_tempCampInfo->BornProtect ? Cost::CoachBehaviorCostAttackTempCampBornProtect
                                          : Cost::CoachBehaviorCostAttackTempCamp));
  });
}

void TileDetailTempCampUnitPanel::Assign(worldmap::ISlgWorld& world,
                                         const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) {
  World = &world;
  _tempCampInfo = std::dynamic_pointer_cast<const pbproto::SlgTempCampDetailNotify>(info);
  if (!_tempCampInfo) return;
  const pbproto::SlgTempCampDetailNotify& camp = *_tempCampInfo;
  if (UnitTitle) UnitTitle->Assign(info, data::ClientParameterFields::SlgTempCampDetailPanelHelpKey);
  // No scout cost on a temporary camp.
  ShowOwner({camp.PlayerUid, camp.ClanUid, camp.PlayerName, camp.ClanName, camp.ClanDecoration, camp.RegionID, camp.BornProtect},
            nullptr);
  if (_time) {
    // The formats are in place before the end time is set, so the countdown has them from its
    // first display.
    _time->SetFormat(widget::TimeType::Hour, data::ClientParameterFields::LocalFormatTimeHourMinute, "");
    _time->SetFormat(widget::TimeType::Min, data::ClientParameterFields::LocalFormatTimeMinuteSecond, "");
    _time->SetFormat(widget::TimeType::Sec, data::ClientParameterFields::LocalFormatTimeSecond, "");
    _time->SetEndTime(camp.BuildEndTime, nullptr);
  }
  ShowProgress();
  OnUpdate();
}

// The early return also protects ShowProgress, which reads _tempCampInfo without checking it. The
// countdown is moved on from here, by the panel's own update.
void TileDetailTempCampUnitPanel::OnUpdate() {
  if (!_tempCampInfo) return;
  if (_time) _time->Update();
  ShowProgress();
  FollowDefence<pbproto::SlgAoiTempCampUnitInfoNotify>(_tempCampInfo->CenterTitleIndex);
}

// Needs _tempCampInfo to be set. The message gives only the end of the build, so the start is
// taken as the end minus the configured duration. With a duration of 100 and 10 seconds left,
// elapsed is 90 and page 0 shows; at the end second it is 100 and page 1 shows. The value is not
// clamped here: it keeps growing past the maximum after the end, and is negative if the end lies
// further off than the duration.
void TileDetailTempCampUnitPanel::ShowProgress() {
  const std::int64_t duration = config::ParameterTable::SlgTempCampBuildingDuration;
  const std::int64_t elapsed =
      core::GameTime::UnixTimeSeconds() + duration - static_cast<std::int64_t>(_tempCampInfo->BuildEndTime);
  if (_progress) {
    _progress->SetMax(static_cast<double>(duration));
    _progress->SetValue(static_cast<double>(elapsed));
  }
  worldmap::SelectPage(_buildingState, elapsed >= duration ? 1 : 0);
}

void TileDetailTempCampUnitPanel::OnClickCancelMigrate() {
  if (!_tempCampInfo) return;
  // Divided as a double so that part minutes survive: 90 seconds read as 1.5, where whole-number
  // division would give 1.
  const double minutes = static_cast<double>(config::ParameterTable::SlgCancelMigrateColdTime) / 60.0;
  const std::int32_t tile = _tempCampInfo->TileIndex;
  // The answer may come after the panel has gone, so the callback captures the tile by value and
  // the dialog weakly, and never this.
  std::weak_ptr<ui::UIDialog> detail = Dialog();
  ui::UIHelper::ShowMsgDialog(ui::UITextSource::GetStr("SlgCancelMigrateTitle"),
                              core::CompositeFormat::Format(ui::UITextSource::GetStr("SlgCancelMigrateContent"), minutes),
                              [tile, detail] {
                                // The cancel is sent even if the detail has been closed meanwhile;
                                // only the closing depends on the dialog still being alive.
                                worldmap::SlgDataHelper::CancelMigrate(tile);
                                if (auto dialog = detail.lock()) dialog->Close();
                              })
      .Forget();
}

void TileDetailTempCampUnitPanel::OnClickMigrate() {
  if (!_tempCampInfo) return;
  // The same boundary as in ShowProgress: one second before the end the move is refused with a
  // tip, and at the end second itself it is allowed, just when the finished page appears.
  if (core::GameTime::UnixTimeSeconds() < static_cast<std::int64_t>(_tempCampInfo->BuildEndTime)) {
    ui::UIHelper::ShowTipWithKey("SlgTempCampNotBuildEnd");
    return;
  }
  worldmap::SlgData* slg = SlgDataNode();
  // Despite how the name reads, true means the move may go on. With a team still outside, the
  // check fails and the player sees a tip about it.
  if (!slg || !worldmap::SlgViewHelper::CheckAnyCoachOutCamp(*slg)) return;
  // The effect starts straight away, without waiting for the server's answer. The request must
  // come before CloseDetail, as it still reads the tile from the stored detail.
  ShowBuildingEffect();
  worldmap::SlgDataHelper::ConfirmMigrate(_tempCampInfo->TileIndex);
  CloseDetail();
}

// Purely visual: each early return skips the effect, and the caller sends the move request all the
// same. No handle is kept, so the model's life is not managed by this panel.
void TileDetailTempCampUnitPanel::ShowBuildingEffect() {
  worldmap::SlgData* slg = SlgDataNode();
  const auto& own = slg ? slg->SelfTempCampInfo.Value() : nullptr;
  if (!own) return;
  std::shared_ptr<view::IModelObject> effect = worldmap::ModelHelper::Create(data::ClientParameterFields::SlgCampBuildingVfxRes);
  if (!effect) return;
  worldmap::ModelHelper::SetLayer(effect.get(), data::ClientParameterFields::SlgAoiUnitLayer);
  // The place comes from the player's own temporary camp record, not from the tile on show: with
  // the detail open on (3, 3) and the record on (5, 6), the effect stands on (5, 6). The tile
  // becomes a flat world point first, and the view position then repeats its y as z, so (x, y)
  // turns into (x, y, y).
  effect->SetPosition(worldmap::TilePosHelper::WorldToView(worldmap::TilePosHelper::TileToWorld(own->TileIndex())));
}

}  // namespace mapscreens
