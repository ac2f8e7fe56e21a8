// The tile detail panels of the units players own: a camp (TileDetailCampUnitPanel), a temporary
// camp being built to move the camp into (TileDetailTempCampUnitPanel) and a stronghold where a
// march team is stationed (TileDetailStrongholdUnitPanel). Each shows the owner and the clan, picks
// its "state" page by the owner's relation to the player (own 0, ally 1, anyone else 2, with the
// scout cost filled) and wires every button; which buttons show on which page is the package's.
//
//   TileDetailCampPanels::Register();   // the three panel classes
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "mapscreens/SlgTileDetailDialog.h"

namespace clan {
class ClanFlag;
}
namespace pbproto {
class ISlgAoiUnitInfo;
class SlgCampDetailNotify;
class SlgStrongholdDetailNotify;
class SlgTempCampDetailNotify;
}  // namespace pbproto
namespace widget {
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget

namespace mapscreens {

struct TileDetailCampPanels {
  static void Register();
};

// What the three panels share: relation, clan, protection, and the help, profile and clan buttons.
class TileDetailOwnerPanel : public TileDetailPanel {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromResource() override;

  platform::Controller* _state = nullptr;
  platform::Controller* _hasClan = nullptr;
  platform::Controller* _hasUnion = nullptr;
  platform::Controller* _c1 = nullptr;
  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _clanName = nullptr;
  std::shared_ptr<clan::ClanFlag> _flag;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _btnPlayerInfo = nullptr;
  platform::GButton* _btnClanInfo = nullptr;

 protected:
  // The flag's control name: "clanFlag" in the camp panel, "clanFlag2" in the others.
  virtual const char* FlagName() const { return "_clanFlag2"; }
  struct Owner {
    std::string playerUid, clanUid, playerName, clanName, clanDecoration;
    std::int32_t regionID = 0;
    bool bornProtect = false;
  };
  // Fills the shared controls; the state page by relation, the scout cost when asked and due.
  void ShowOwner(const Owner& owner, widget::UnitConsumeAsset* scoutCost);
  // The title bar's defence follows the area unit at the centre tile while it is of type U.
  template <class U>
  void FollowDefence(std::int32_t centerTile);

  Owner _owner;

 private:
  std::shared_ptr<pbproto::ISlgAoiUnitInfo> _defenceUnit;
};

class TileDetailCampUnitPanel : public TileDetailOwnerPanel {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TileDetailCampUnitPanel"; }
  void ConstructFromResource() override;
  void Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) override;
  void OnUpdate() override;

  platform::GComponent* _head = nullptr;
  platform::GTextField* _score = nullptr;
  platform::GTextField* _defeatForce = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _scoutCost;
  platform::GLoader* _card = nullptr;
  platform::GButton* _btnCopy = nullptr;
  platform::GButton* _btnMigrate = nullptr;
  platform::GButton* _btnAssistance = nullptr;
  platform::GButton* _btnCamp = nullptr;
  platform::GButton* _btnAssemble = nullptr;
  platform::GButton* _btnScout = nullptr;
  platform::GButton* _btnAttack = nullptr;

 protected:
  const char* FlagName() const override { return "_clanFlag"; }

 private:
  std::shared_ptr<const pbproto::SlgCampDetailNotify> _campInfo;
};

class TileDetailStrongholdUnitPanel : public TileDetailOwnerPanel {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TileDetailStrongholdUnitPanel"; }
  void ConstructFromResource() override;
  void Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) override;

  platform::GComponent* _head = nullptr;
  platform::GLoader* _card = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _scoutCost;
  platform::GButton* _btnMigrate = nullptr;
  platform::GButton* _btnScout = nullptr;
  platform::GButton* _btnAttack = nullptr;
  platform::GButton* _btnInfo = nullptr;
  platform::GButton* _btnBack = nullptr;

 private:
  std::shared_ptr<const pbproto::SlgStrongholdDetailNotify> _strongholdInfo;
};

class TileDetailTempCampUnitPanel : public TileDetailOwnerPanel {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TileDetailTempCampUnitPanel"; }
  void ConstructFromResource() override;
  void Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) override;
  void OnUpdate() override;

  platform::Controller* _buildingState = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GProgressBar* _progress = nullptr;
  platform::GButton* _btnCancelMigrate = nullptr;
  platform::GButton* _btnMigrate = nullptr;
  platform::GButton* _btnAssistance = nullptr;
  platform::GButton* _btnTeardown = nullptr;

 private:
  void ShowProgress();
  void OnClickCancelMigrate();
  void OnClickMigrate();
  void ShowBuildingEffect();

  std::shared_ptr<const pbproto::SlgTempCampDetailNotify> _tempCampInfo;
};

}  // namespace mapscreens
