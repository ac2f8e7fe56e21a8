/*
 * Shows a castle's details on the map and turns button taps into dialogs and map operations.
 * Assign takes the detail message, looks up the matching castle model, draws once, then binds
 * Refresh to the model and RefreshPlan to the plan node, so later pushes redraw the panel without
 * a new Assign. OnUpdate covers what changes with the clock alone: the recovering defence and the
 * countdown of a temporary occupation. Attack and rally first pass CheckOccupy, which compares the
 * castles already held with the limits of the current season stage. _planActive pairs the plan
 * node's Activate in Assign with Deactivate in Dispose.
 */
#include "mapscreens/TileDetailCastlePanel.h"

#include <algorithm>
#include <utility>

#include "clan/ClanFlag.h"
#include "clan/ClanPowerHelper.h"
#include "config/SlgCastle.h"
#include "config/SlgSeasonStage.h"
#include "config/SlgSeasonStageTable.h"
#include "config/SlgVersion.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/StringHelper.h"
#include "data/params/FormatTimeMinuteSecond.h"
#include "data/params/WorldmapScreens.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "mapscreens/ScreenCells.h"
#include "mapscreens/SlgCentralCastleDialog.h"
#include "mapscreens/SlgSoldierListDialog.h"
#include "net/messages/SlgInfoExtension.h"
#include "net/messages/SoldierListExtension.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/DurationFormat.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgRepairData.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

namespace detail_TileDetailCastlePanel {

// 365 days and one second: a castle opening later shows no countdown.
constexpr std::int64_t CountdownLimit = 31536001;

// Setting the count makes the list draw its cells from the item vector, so the caller fills the
// vector first. A missing list is skipped.
void ShowItems(platform::GList* list, const std::vector<config::ItemEntity>& items) {
  if (!list) return;
  list->SetNumItems(static_cast<int>(items.size()));
}

// Null when the version, its stage table or the current stage is missing; CheckOccupy has to cope
// with a null stage.
const config::SlgSeasonStage* CurrentStage() {
  const config::SlgVersion* v = worldmap::SlgTableHelper::Version();
  const config::SlgSeasonStageTable* table = v ? v->SlgSeasonStageTable() : nullptr;
  return table ? table->GetCurrentStage() : nullptr;
}

}  // namespace detail_TileDetailCastlePanel

namespace castlepanel = detail_TileDetailCastlePanel;

void TileDetailCastlePanel::Register() { TileDetailPanel::Register<TileDetailCastlePanel>("TileDetailCastlePanel"); }

// ---- UnitTeamList ----

void TileDetailCastlePanel::UnitTeamList::DescribeFields(ui::BindFieldList& f) {
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_soldierNum", _soldierNum, "GTextField");
  f.Control("_teamNum", _teamNum, "GTextField");
  f.Control("_heroList", _heroList, "GList");
  f.Control("_btnInfo", _btnInfo, "GButton");
}

// Runs before any team is known, so the renderer and the tap handler read _info when they are
// called instead of capturing a record here. That way one registration serves every later Assign.
void TileDetailCastlePanel::UnitTeamList::InitComponent() {
  if (_heroList) {
    _heroList->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* role = dynamic_cast<hero::IUnitRole*>(cell);
      // Covers a cell of another type, a draw before the first Assign, and an index beyond the
      // current record's heroes.
      if (!role || !_info || i < 0 || static_cast<std::size_t>(i) >= _info->Heroes.size()) return;
      role->SetInfo(hero::HeroWrapInfo(_info->Heroes[static_cast<std::size_t>(i)]));
    });
  }
  if (_btnInfo) {
    _btnInfo->OnClick().Add([this](platform::EventContext&) {
      if (!_info) return;
      // The team is a parameter and not a capture: a coroutine copies its parameters into its own
      // frame, while captures live in this temporary lambda, which is gone before the dialog has
      // finished opening. The frame's copy keeps the record alive across the co_await, and Assign
      // is then given both the raw pointer and the shared handle.
      [](std::shared_ptr<const pbproto::SlgCastlePlanShowInfo> team) -> platform::Task<> {
        auto list = co_await ui::UIHelper::OpenDialog<SlgOtherSoldierListDialog>();
        if (list) list->Assign({team.get()}, team);
      }(_info)
                                                                            .Forget();
    });
  }
}

// The record is stored before the hero count is set, because setting the count runs the renderer,
// which reads _info. A null record is stored too, but the fields are then left untouched.
void TileDetailCastlePanel::UnitTeamList::Assign(std::shared_ptr<const pbproto::SlgCastlePlanShowInfo> shared) {
  _info = std::move(shared);
  if (!_info) return;
  const pbproto::SlgCastlePlanShowInfo& info = *_info;
  ScreenCells::SetVarText(_teamNum, "num", std::to_string(info.TeamCount()));
  if (_playerName) _playerName->SetText(info.PlayerName());
  ScreenCells::SetVarText(_soldierNum, "num",
                          player::UITextHelper::GetFight(pbproto::SoldierListExtension::GetTotalSoldierNum(info)));
  if (_heroList) _heroList->SetNumItems(static_cast<int>(info.Heroes.size()));
}

// ---- TileDetailCastlePanel ----

TileDetailCastlePanel::~TileDetailCastlePanel() { _binder.Clear(); }

void TileDetailCastlePanel::DescribeFields(ui::BindFieldList& f) {
  TileDetailPanel::DescribeFields(f);
  f.Control("_buffList", _buffList, "GList");
  f.Control("_awardList", _awardList, "GList");
  f.Control("_awardList2", _awardList2, "GList");
  f.Controller("_state", _state);
  f.Controller("_expandState", _expandState);
  f.Controller("_teamCtrl", _teamCtrl);
  f.Controller("_attackState", _attackState);
  f.Controller("_enter", _enter);
  f.Wrap("_unlockTime", _unlockTime);
  f.Control("_tribeName", _tribeName, "GTextField");
  f.Control("_firstTribeName", _firstTribeName, "GTextField");
  f.Control("_firstTime", _firstTime, "GTextField");
  f.Control("_prosperityValue", _prosperityValue, "GTextField");
  f.Control("_txtGiveUp", _txtGiveUp, "GTextField");
  f.Control("_defeatedRankList", _defeatedRankList, "GTextField");
  f.Control("_wreckRankList", _wreckRankList, "GTextField");
  f.Control("_prosperityBar", _prosperityBar, "GProgressBar");
  f.Wrap("_scoutCost", _scoutCost);
  f.Wrap("_defenderList", _defenderList);
  f.Wrap("_attackerList", _attackerList);
  f.Wrap("_clanFlag10", _clanFlag10);
  f.Wrap("_clanFlag2", _clanFlag2);
  f.Control("_btnExpand", _btnExpand, "GButton");
  f.Control("_btnStar", _btnStar, "GButton");
  f.Control("_btnScout", _btnScout, "GButton");
  f.Control("_btnAssembly", _btnAssembly, "GButton");
  f.Control("_btnAttack", _btnAttack, "GButton");
  f.Control("_btnAssistance", _btnAssistance, "GButton");
  f.Control("_btnRepair", _btnRepair, "GButton");
  f.Control("_btnEnter", _btnEnter, "GButton");
  f.Control("_btnReward", _btnReward, "GButton");
}

// One-time wiring of renderers and taps. The handlers capture this and read _castleInfo, World and
// the list vectors when they fire, so they follow whatever castle the latest Assign brought.
void TileDetailCastlePanel::ConstructFromResource() {
  TileDetailPanel::ConstructFromResource();
  if (_unlockTime) _unlockTime->SetBaseFormat("");
  if (_buffList) {
    _buffList->SetItemRenderer([this](int i, platform::GObject* cell) {
      if (cell && i >= 0 && static_cast<std::size_t>(i) < _buffs.size())
        ui::ListRows::Of(_buffCells, cell).Assign(_buffs[static_cast<std::size_t>(i)]);
    });
  }
  ScreenCells::BindItems(_awardList, _occupyRewards);
  ScreenCells::BindItems(_awardList2, _firstOccupyRewards);
  OnTap(_btnExpand, [this] {
    // Toggles between two pages: 0 goes to 1, and any other index goes back to 0.
    if (_expandState) platform::uitk::SelectPage(_expandState, _expandState->SelectedIndex() == 0 ? 1 : 0);
  });
  OnTap(_btnStar, [] {
    ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("ClanExploitsDialog"), ui::UIDialog::Args{}).Forget();
  });
  OnTap(_btnScout, [this] { worldmap::SlgViewHelper::Scout(_castleInfo.get()); });
  OnTap(_btnAssembly, [this] {
    CheckOccupy([this] {
      // Tested inside the action because CheckOccupy may run it much later, after the player has
      // confirmed a message box. The attack action below does the same.
      if (World && _castleInfo) worldmap::SlgViewHelper::OpenAssembleDialog(*World, _castleInfo);
    });
  });
  OnTap(_btnAttack, [this] {
    CheckOccupy([this] {
      if (World && _castleInfo) {
        worldmap::SlgViewHelper::OpenCoachOperation(*World, worldmap::SlgCoachOperationType::Attack, _castleInfo,
                                                    CostOf(pbproto::CoachBehaviorCostType::CoachBehaviorCostAttackCastle));
      }
    });
  });
  OnTap(_btnAssistance, [this] {
    if (World && _castleInfo) worldmap::SlgViewHelper::OpenAssistanceDialog(*World, _castleInfo);
  });
  OnTap(_btnRepair, [this] {
    if (_castleInfo) worldmap::SlgViewHelper::OpenCastleRepairDialog(_castleInfo);
  });
  OnTap(_btnEnter, [] { ui::UIHelper::OpenDialog<SlgCentralCastleDialog>().Forget(); });
  OnTap(_btnReward, [] { worldmap::SlgCommendationHelper::OpenCommendationRewardDialog(); });
}

// Deactivates the plan node only if Assign activated it, and clears the flag so that a second
// Dispose does not deactivate twice. The observers are unbound before the base class tears down,
// so no push reaches a panel whose controls are going away.
void TileDetailCastlePanel::Dispose() {
  if (_planActive) {
    if (worldmap::SlgData* slg = SlgDataNode()) slg->CastlePlanData.Deactivate();
    _planActive = false;
  }
  _binder.Clear();
  _buffCells.clear();
  TileDetailPanel::Dispose();
}

void TileDetailCastlePanel::Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) {
  World = &world;
  // The cast gives null for a unit detail that is not a castle; the panel then ends up without a
  // model and Refresh does nothing.
  _castleInfo = std::dynamic_pointer_cast<const pbproto::SlgCastleUnitDetailNotify>(info);
  // The binding is keyed by the model's address, so it has to be released while the old model is
  // still held. Otherwise the former castle would go on redrawing this panel.
  if (_castleModel) _binder.Unbind(_castleModel.get());
  _castleModel.reset();
  _shownDefence.reset();
  worldmap::SlgData* slg = SlgDataNode();
  if (!_castleInfo || !slg) return;
  _castleModel = slg->CastleStore.GetElement(_castleInfo->CastleId);
  const config::SlgCastle* row = _castleModel ? _castleModel->Config() : nullptr;
  const bool central = row && row->CentralCastle > 0;
  // Page 1 needs a central castle that has an occupier and whose unlock time still lies ahead.
  // central can be true only if the row came from the model, so the short-circuit also guards the
  // _castleModel access on the right.
  const bool enter = central && !_castleInfo->OccupyClanUid.empty() &&
                     core::GameTime::UnixTimeSeconds() < static_cast<std::int64_t>(_castleModel->UnlockTime());
  platform::uitk::SelectPage(_enter, enter ? 1 : 0);
  if (_btnReward) {
    const config::SlgVersion* v = worldmap::SlgTableHelper::Version();
    _btnReward->SetVisible(central && v && v->Season >= data::ClientParameterFields::SlgShenduShowBtnSeason);
  }
  if (UnitTitle) UnitTitle->Assign(info, data::ClientParameterFields::SlgCastleDetailPanelHelpKey);
  // Replaced before the count is set, since the buff renderer indexes _buffs. Without a config row
  // the list becomes empty and no cells of the previous castle remain.
  _buffs = row ? row->BuffList : std::vector<std::int32_t>{};
  ui::ListRows::SetNumItems(_buffList, _buffCells, static_cast<int>(_buffs.size()));
  Refresh();
  if (_castleModel) _binder.Bind(_castleModel.get(), core::Observer::Bind<&TileDetailCastlePanel::Refresh>(this));
  if (_btnStar)
    _btnStar->SetVisible(
        unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::ClanExploits, false));
  // Bound before Activate so that the observer is in place for whatever the activation brings. The
  // direct RefreshPlan call below draws the data the node holds already.
  _binder.Bind(&slg->CastlePlanData, core::Observer::Bind<&TileDetailCastlePanel::RefreshPlan>(this));
  slg->CastlePlanData.Activate(_castleInfo->CenterTitleIndex);
  _planActive = true;
  RefreshPlan();
  if (_castleModel) worldmap::CameraHelper::MoveTo(world.Camera(), _castleModel->WorldPos());
}

// Compares config ids: with Neighboring {3, 7} and own castles {7, 9} the shared 7 gives true, and
// with no own castles the result is false. A missing model or config row counts as bordering, a
// missing agent does not.
bool TileDetailCastlePanel::BordersTerritory() const {
  const config::SlgCastle* row = _castleModel ? _castleModel->Config() : nullptr;
  if (!row || row->Neighboring.empty()) return true;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  const auto& own = agent->Get<worldmap::SlgRepairData>().CastleInfoList();
  return std::any_of(own.begin(), own.end(), [row](const pbproto::SlgTerritoryCastleUnitDetailInfo& c) {
    return std::find(row->Neighboring.begin(), row->Neighboring.end(), c.CastleId) != row->Neighboring.end();
  });
}

// Picks one _state page, first match wins: 5 temporarily occupied, 0 locked with a countdown, 6
// locked with a distant opening, 1 open but never occupied, 3 own and under repair, 4 own and not
// under repair, 2 another clan's. The occupier names and flags at the end are filled whatever the
// page.
void TileDetailCastlePanel::Refresh() {
  if (!_castleModel || !_castleInfo) return;
  const pbproto::SlgCastleUnitDetailNotify& info = *_castleInfo;
  worldmap::SlgData* slg = SlgDataNode();
  const std::string self = slg ? slg->GetSelfClanUid() : std::string();
  // The test for an occupier comes first because both ids can be empty, for a castle nobody holds
  // and a player without a clan id; plain equality would then call the castle the player's own.
  const bool own = !info.OccupyClanUid.empty() && info.OccupyClanUid == self;
  int attack = 0;
  // 0 without a clan or union, 1 with one but out of reach, 2 when the castle is the player's own
  // or borders the territory.
  if (worldmap::SlgViewHelper::HaveClanOrUnion()) attack = own || BordersTerritory() ? 2 : 1;
  platform::uitk::SelectPage(_attackState, attack);
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  // Has to follow the _attackState choice above, because it overrides that page with 0. The end
  // time is kept for OnUpdate, which does the counting down.
  if (info.TempEndTime() != 0) {
    platform::uitk::SelectPage(_state, 5);
    platform::uitk::SelectPage(_attackState, 0);
    _tempEndTime = info.TempEndTime();
  } else {
    _tempEndTime = 0;
    if (!_castleModel->IsUnlock()) {
      platform::uitk::SelectPage(_teamCtrl, 0);
      ShowFirstRewards();
      const std::int64_t unlock = _castleModel->UnlockTime();
      // An opening 31536000 seconds away still gets the countdown, one 31536001 seconds away gets
      // page 6. If the time has passed while the model still reports locked, the difference is
      // negative and page 0 is chosen.
      if (unlock - now < castlepanel::CountdownLimit) {
        platform::uitk::SelectPage(_state, 0);
        if (_unlockTime) _unlockTime->SetEndTime(unlock, nullptr);
      } else {
        platform::uitk::SelectPage(_state, 6);
      }
    } else if (info.FirstOccupyTime() != 0) {
      if (own) {
        platform::uitk::SelectPage(_state, _castleModel->IsRepairing() ? 3 : 4);
      } else {
        platform::uitk::SelectPage(_state, 2);
        worldmap::SlgViewHelper::SetScoutCost(_scoutCost.get());
      }
      ShowProsperity();
      if (_defeatedRankList) _defeatedRankList->SetText(RankText(info.DefeatedRankList));
      if (_wreckRankList) _wreckRankList->SetText(RankText(info.WreckRankList));
    } else {
      platform::uitk::SelectPage(_state, 1);
      platform::uitk::SelectPage(_teamCtrl, 0);
      ShowFirstRewards();
      worldmap::SlgViewHelper::SetScoutCost(_scoutCost.get());
    }
  }
  if (!info.FirstOccupyClanUid().empty()) {
    if (_firstTribeName) _firstTribeName->SetText(info.FirstOccupyClanName());
    const auto local = core::GameTime::FromUnixTimeSeconds(info.FirstOccupyTime());
    ScreenCells::SetVarText(
        _firstTime, "time",
        core::CompositeFormat::FormatDate(local, player::UITextHelper::GetStr("SlgCastleFirstOccupyDateFormat")));
    if (_clanFlag2) _clanFlag2->Assign(info.FirstOccupyClanDecoration);
  }
  if (!info.OccupyClanUid.empty()) {
    if (_tribeName) _tribeName->SetText(info.OccupyClanName);
    if (_clanFlag10) _clanFlag10->Assign(info.OccupyClanDecoration);
  }
}

// Both vectors are members because the lists were bound to them once in ConstructFromResource;
// they are refilled in place before the counts are set.
void TileDetailCastlePanel::ShowFirstRewards() {
  const config::SlgCastle* row = _castleModel ? _castleModel->Config() : nullptr;
  _occupyRewards = row ? row->GetOccupyRewards() : std::vector<config::ItemEntity>{};
  _firstOccupyRewards = row ? row->GetParticipateRewards() : std::vector<config::ItemEntity>{};
  castlepanel::ShowItems(_awardList, _occupyRewards);
  castlepanel::ShowItems(_awardList2, _firstOccupyRewards);
}

// Uses _castleModel without a test, so call it only where the model is known to be set, as Refresh
// does after its opening check.
void TileDetailCastlePanel::ShowProsperity() {
  const std::int64_t value = _castleModel->ProsperityValue(), max = _castleModel->ProsperityMax();
  if (_prosperityBar) {
    _prosperityBar->SetMax(static_cast<double>(max));
    _prosperityBar->SetValue(static_cast<double>(value));
  }
  if (_prosperityValue)
    _prosperityValue->SetText(player::UITextHelper::GetFight(value) + "/" + player::UITextHelper::GetFight(max));
}

// Takes a copy, so sorting leaves the message's own list as it was. Equal ranks keep the order
// they arrived in. Entries (2, B) and (1, A) give "1. A 2. B " with the trailing blank.
std::string TileDetailCastlePanel::RankText(std::vector<pbproto::SlgRankTinyInfo> list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Rank < b.Rank; });
  std::string out;
  for (const pbproto::SlgRankTinyInfo& r : list)
    out += core::StringHelper::Format("{0}. ", std::vector<std::int32_t>{r.Rank}) + r.Name + " ";
  return out;
}

void TileDetailCastlePanel::RefreshPlan() {
  worldmap::SlgData* slg = SlgDataNode();
  // The conditional yields a new shared handle, not a reference into the node, so the push stays
  // alive for this whole call even if the node replaces its data meanwhile.
  const auto& data = slg ? slg->CastlePlanData.Data : nullptr;
  // The defender decides whether teams are shown at all: without one the page is 0, even if an
  // attacker is present. Page 1 shows the defender alone, page 2 both sides.
  if (!data || !data->DefenderPlanShowInfo.get()) {
    platform::uitk::SelectPage(_teamCtrl, 0);
    return;
  }
  // Each side shares the push's life (an aliasing handle): the side lists outlive the next push.
  using Side = std::shared_ptr<const pbproto::SlgCastlePlanShowInfo>;
  if (_defenderList) _defenderList->Assign(Side(data, data->DefenderPlanShowInfo.get()));
  if (data->AttackerPlanShowInfo.get()) {
    if (_attackerList) _attackerList->Assign(Side(data, data->AttackerPlanShowInfo.get()));
    platform::uitk::SelectPage(_teamCtrl, 2);
  } else {
    platform::uitk::SelectPage(_teamCtrl, 1);
  }
}

void TileDetailCastlePanel::OnUpdate() {
  // The defence recovers with time and the castle opens at its unlock time, so the values are
  // looked at every frame; the title bar is set only when they change.
  if (_castleModel && _castleModel->IsUnlock() && UnitTitle) {
    const std::pair<std::int64_t, std::int64_t> defence{_castleModel->DefenseMax(),
                                                        pbproto::SlgInfoExtension::GetCurrentDefenseValue(*_castleModel)};
    // An empty optional differs from every pair, so the first frame after Assign sets the title
    // bar even if the new castle's values equal the former one's.
    if (_shownDefence != defence) {
      UnitTitle->SetDefence(_castleModel.get());
      _shownDefence = defence;
    }
  }
  if (_tempEndTime == 0) return;
  const std::int64_t left = static_cast<std::int64_t>(_tempEndTime) - core::GameTime::UnixTimeSeconds();
  // With an end time of 1000, second 1000 still shows a remaining time of 0 and second 1001 closes
  // the operations. The field is zeroed first, so following frames stop at the check above and do
  // not close again.
  if (left < 0) {
    _tempEndTime = 0;
    worldmap::SlgViewHelper::CloseAllOperation();
    return;
  }
  ScreenCells::SetVarText(_txtGiveUp, "time",
                          widget::DurationFormat::Format(left, data::ClientParameterFields::FormatTimeMinuteSecond));
}

// Marches change the teams at the castle, so departure and arrival both ask the plan node for new
// data; the answer is drawn through the observer bound in Assign.
void TileDetailCastlePanel::OnCoachDepart() {
  TileDetailPanel::OnCoachDepart();
  if (worldmap::SlgData* slg = SlgDataNode()) slg->CastlePlanData.Request();
}

void TileDetailCastlePanel::OnCoachArrive() {
  TileDetailPanel::OnCoachArrive();
  if (worldmap::SlgData* slg = SlgDataNode()) slg->CastlePlanData.Request();
}

// The action runs at once while there is room, after a confirmation when only temporary places are
// left, and not at all when those are used up or the stage has none.
void TileDetailCastlePanel::CheckOccupy(std::function<void()> action) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const config::SlgSeasonStage* stage = castlepanel::CurrentStage();
  std::vector<std::uint32_t> tempEnds;
  if (agent) {
    // One entry per held castle, so the vector's size is the number of castles while its values
    // tell TempOccupyFull about the temporary ones.
    for (const auto& c : agent->Get<worldmap::SlgRepairData>().CastleInfoList()) tempEnds.push_back(c.TempEndTime());
  }
  if (!clan::ClanPowerHelper::OccupyFull(tempEnds.size(), stage)) {
    action();
    return;
  }
  // No stage, or a temporary limit of 0, means there is no extra place to offer, so the player
  // gets a tip and no question.
  if (!stage || stage->TempCastleLimit < 1) {
    ui::UIHelper::ShowTipWithKey("SlgOccupyCastleFull2");
    return;
  }
  if (clan::ClanPowerHelper::TempOccupyFull(tempEnds, stage)) {
    ui::UIHelper::ShowTipWithKey("SlgOccupyCastleFull3");
    return;
  }
  // The box can outlive the panel (its tile screen may close first): its OK runs the action of a
  // panel that is still there.
  std::weak_ptr<platform::GObject> panel = weak_from_this();
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("SlgOccupyCastleFull"),
                              [panel, action = std::move(action)] {
                                // The action holds a bare pointer to the panel, so the locked
                                // handle has to stay in scope until the action returns. IsDisposed
                                // is asked as well, because a disposed panel may still be
                                // referenced elsewhere and lock would succeed.
                                auto held = panel.lock();
                                if (held && !held->IsDisposed() && action) action();
                              })
      .Forget();
}

}  // namespace mapscreens
