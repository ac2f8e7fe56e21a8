// The tile detail panels of the unowned things of the world map: a resource tile that march teams
// collect from (TileDetailResUnitPanel), a monster fought alone or by rallies
// (TileDetailMonsterUnitPanel) and an empty tile or plain ground (TileDetailEmptyPanel), plus the
// finish-reward popup of the resource panel (UnitBoxTips).
//
// The resource panel keeps the moment its detail arrived and, between details, draws the
// collection forward at the detail's speed, capped by the team's capacity and the tile's amount;
// its bars and time text change at most once per second of the server clock. The monster panel
// checks the challenge rules before it opens the march order.
//
//   TileDetailUnitPanels::Register();   // the three panel classes and the popup
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ItemEntity.h"
#include "mapscreens/SlgTileDetailDialog.h"
#include "platform/uitk/GList.h"
#include "widget/PopupWindow.h"

namespace config {
class SlgUnitMonster;
class SlgUnitResource;
}  // namespace config
namespace item {
class UnitItem;
}
namespace pbproto {
class SlgDetailInvalidNotify;
class SlgMonsterDetailNotify;
class SlgResourceDetailNotify;
}  // namespace pbproto
namespace widget {
class UnitConsumeAsset;
}
namespace worldmap {
class SlgCastleModel;
class SlgData;
}  // namespace worldmap

namespace mapscreens {

struct TileDetailUnitPanels {
  static void Register();
};

// A popup with one item cell (default tap: the item tips).
class UnitBoxTips : public widget::PopupWindow, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://SlgDetail/Unit_BoxTips";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBoxTips"; }
  void Assign(config::ItemEntity entity);

  item::UnitItem* _unitItem = nullptr;
};

class TileDetailResUnitPanel : public TileDetailPanel {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TileDetailResUnitPanel"; }
  void ConstructFromResource() override;
  void Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) override;
  void OnUpdate() override { UpdateCollecting(); }
  // Redraws the bars and the time left, at most once per server second.
  void UpdateCollecting();

  platform::Controller* _state = nullptr;
  platform::Controller* _occupyState = nullptr;
  platform::Controller* _c1 = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;
  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _castleName = nullptr;
  platform::GLoader* _resIcon1 = nullptr;
  platform::GLoader* _resIcon2 = nullptr;
  platform::GObject* _awardIcon = nullptr;
  platform::GTextField* _speed = nullptr;
  platform::GTextField* _speedAdd = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GTextField* _occupier = nullptr;
  std::shared_ptr<UnitResProgressBar> _totalBar;
  std::shared_ptr<UnitResProgressBar> _currentBar;
  std::shared_ptr<widget::UnitConsumeAsset> _scoutCost;
  UnitBoxTips* _boxTips = nullptr;
  platform::GButton* _btnPlayerInfo = nullptr;
  platform::GButton* _btnScout = nullptr;
  platform::GButton* _btnAttack = nullptr;
  platform::GButton* _btnAssistance = nullptr;
  platform::GButton* _btnCancel = nullptr;
  platform::GButton* _btnCollect = nullptr;
  platform::GButton* _btnHelp = nullptr;

  bool Collecting() const { return _collecting; }
  bool Occupied() const { return _occupied; }
  double SpeedValue() const { return _speedValue; }
  std::int64_t BeginTime() const { return _beginTime; }

 private:
  void ShowState();
  void ShowOccupied(const worldmap::SlgCastleModel* castle);

  worldmap::ISlgWorld* _world = nullptr;
  std::shared_ptr<const pbproto::SlgResourceDetailNotify> _resInfo;
  const config::SlgUnitResource* _config = nullptr;
  worldmap::SlgData* _slgData = nullptr;
  bool _collecting = false;
  std::int64_t _lastUpdateCollectingTime = 0;
  std::int64_t _beginTime = 0;
  bool _occupied = false;
  double _speedValue = 0;
  bool _selfOccpuied = false;
};

class TileDetailMonsterUnitPanel : public TileDetailPanel {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TileDetailMonsterUnitPanel"; }
  void ConstructFromResource() override;
  void Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) override;

  platform::Controller* _state = nullptr;
  platform::Controller* _firstAward = nullptr;
  platform::GTextField* _force = nullptr;
  platform::GTextField* _groupNum = nullptr;
  platform::GComponent* _unitTime = nullptr;
  platform::GList* _heroList = nullptr;
  platform::GList* _awardList = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;
  platform::GButton* _btnAssemble = nullptr;
  platform::GButton* _btnAttack = nullptr;

 private:
  void ShowChallengeTimes(bool rally);
  void OnClickAssemble();
  void OnClickAttack();
  void OpenAttack();

  // The monster row as the version's table holds it now; none when gone.
  const config::SlgUnitMonster* Monster() const;

  worldmap::ISlgWorld* _world = nullptr;
  // The unit's monster row is looked up by the unit's id on each use, and the team's monsters by
  // their ids when the list draws them, so a reload of the version's tables between the drawing
  // and a tap is read afresh.
  std::int32_t _monsterId = 0;
  std::shared_ptr<const pbproto::SlgMonsterDetailNotify> _monsterInfo;
  worldmap::SlgData* _slgData = nullptr;
  bool _isFirst = false;
  std::vector<config::ItemEntity> _awards;
  std::vector<std::int32_t> _heroIds;
};

class TileDetailEmptyPanel : public TileDetailPanel {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TileDetailEmptyPanel"; }
  void ConstructFromResource() override;
  void Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) override;
  void AssignGround(worldmap::ISlgWorld& world) override;

  platform::GTextField* _txtCastleName = nullptr;
  platform::GButton* _btnMigrate = nullptr;
  platform::GButton* _btnStationed = nullptr;
  platform::Controller* _c1 = nullptr;

 private:
  void OnClickCastleName();

  worldmap::SlgData* _slgData = nullptr;
  std::shared_ptr<const worldmap::SlgCastleModel> _castleModel;
};

}  // namespace mapscreens
