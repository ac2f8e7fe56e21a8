// The tile detail panel of a castle: its state in its life cycle (locked, never occupied, another
// clan's, the own clan's under repair or repaired, temporarily occupied), its prosperity, first and
// current occupier, the last fight's rankings, the occupation and participation rewards, its buffs,
// the defending and attacking teams, and the buttons to scout, rally, attack, reinforce, repair and
// enter the central castle. The castle model and the plan node push their changes to it.
//
//   TileDetailCastlePanel::Register();
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/ItemEntity.h"
#include "core/ObservableBinder.h"
#include "mapscreens/SlgTileDetailDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIObjectWrap.h"

namespace clan {
class ClanFlag;
}
namespace pbproto {
class SlgCastlePlanShowInfo;
class SlgCastleUnitDetailNotify;
class SlgRankTinyInfo;
}  // namespace pbproto
namespace widget {
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget
namespace worldmap {
class SlgCastleModel;
}

namespace mapscreens {

class TileDetailCastlePanel : public TileDetailPanel {
 public:
  // One side's team: its player, team and soldier counts and heroes.
  class UnitTeamList : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "UnitTeamList"; }
    void InitComponent() override;
    // The side's record, shared with the plan push it came in: a later push replaces the plan,
    // and the troop list opened from here still reads this one.
    void Assign(std::shared_ptr<const pbproto::SlgCastlePlanShowInfo> info);

    platform::GTextField* _playerName = nullptr;
    platform::GTextField* _soldierNum = nullptr;
    platform::GTextField* _teamNum = nullptr;
    platform::GList* _heroList = nullptr;
    platform::GButton* _btnInfo = nullptr;
    std::shared_ptr<const pbproto::SlgCastlePlanShowInfo> _info;
  };

  static void Register();

  ~TileDetailCastlePanel() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TileDetailCastlePanel"; }
  void ConstructFromResource() override;
  void Dispose() override;
  void Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) override;
  void OnUpdate() override;
  void OnCoachDepart() override;
  void OnCoachArrive() override;
  void Refresh();
  void RefreshPlan();
  // The castle borders the own territory (an empty Neighboring list always does).
  bool BordersTerritory() const;
  // Runs the attack or rally unless the own territory is full (then a tip, or a question first).
  void CheckOccupy(std::function<void()> action);
  // "{0}. " with the rank, the name and a blank per entry, by rank.
  static std::string RankText(std::vector<pbproto::SlgRankTinyInfo> list);

  platform::GList* _buffList = nullptr;
  platform::GList* _awardList = nullptr;
  platform::GList* _awardList2 = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _expandState = nullptr;
  platform::Controller* _teamCtrl = nullptr;
  platform::Controller* _attackState = nullptr;
  platform::Controller* _enter = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _unlockTime;
  platform::GTextField* _tribeName = nullptr;
  platform::GTextField* _firstTribeName = nullptr;
  platform::GTextField* _firstTime = nullptr;
  platform::GTextField* _prosperityValue = nullptr;
  platform::GTextField* _txtGiveUp = nullptr;
  platform::GTextField* _defeatedRankList = nullptr;
  platform::GTextField* _wreckRankList = nullptr;
  platform::GProgressBar* _prosperityBar = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _scoutCost;
  std::shared_ptr<UnitTeamList> _defenderList;
  std::shared_ptr<UnitTeamList> _attackerList;
  std::shared_ptr<clan::ClanFlag> _clanFlag10;
  std::shared_ptr<clan::ClanFlag> _clanFlag2;
  platform::GButton* _btnExpand = nullptr;
  platform::GButton* _btnStar = nullptr;
  platform::GButton* _btnScout = nullptr;
  platform::GButton* _btnAssembly = nullptr;
  platform::GButton* _btnAttack = nullptr;
  platform::GButton* _btnAssistance = nullptr;
  platform::GButton* _btnRepair = nullptr;
  platform::GButton* _btnEnter = nullptr;
  platform::GButton* _btnReward = nullptr;

  std::shared_ptr<const pbproto::SlgCastleUnitDetailNotify> _castleInfo;
  std::shared_ptr<worldmap::SlgCastleModel> _castleModel;
  std::vector<std::int32_t> _buffs;
  // The buff cells' wrappers, made on each cell's first drawing (a cell is a plain component).
  std::map<platform::GObject*, std::shared_ptr<UnitBuffItem>> _buffCells;
  std::vector<config::ItemEntity> _occupyRewards;
  std::vector<config::ItemEntity> _firstOccupyRewards;
  std::uint32_t _tempEndTime = 0;

 private:
  void ShowFirstRewards();
  void ShowProsperity();
  core::ObservableBinder _binder;
  bool _planActive = false;
  // The defence (maximum, current value) last given to the title bar; none until it is set.
  std::optional<std::pair<std::int64_t, std::int64_t>> _shownDefence;
};

}  // namespace mapscreens
