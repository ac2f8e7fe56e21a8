// Moving the player's camp. SlgMigrateListDialog lists four ways, each a cell class of the package:
// normal migration (by hand, limited distance, temporary camp and cooling), random migration (a
// daily number of times), high-level migration (by hand, costs an item) and migration with the
// main castle (cooling). The by-hand ways open SlgMigrateConfirmDialog, whose placement building
// follows the camera's centre tile; confirming checks distance, occupancy and map bounds in that
// order. The random and main-castle ways send at once for the centre tile and close the list when
// the camp's new position arrives.
//
//   worldmap::SlgViewHelper::OpenMigrateList(world, panel, info);   // opens the list, calls Assign(world)
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ObservableBinder.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "worldmap/model/SlgPlayerInfo.h"
#include "worldmap/world/hud/SlgDialogViews.h"

namespace pbproto {
enum class SlgMigrateCampType : std::int32_t;
}
namespace platform {
class Controller;
}
namespace widget {
class MoneyResItem;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget
namespace worldmap {
class BuildingEntity;
class SlgData;
}  // namespace worldmap

namespace mapscreens {

class SlgMigrateListDialog;

enum class MigratemWithMainCastleState : std::int32_t { CanUse = 0, InCd = 1 };

// One way of the list.
class ISlgMigrateItem {
 public:
  virtual ~ISlgMigrateItem() = default;
  virtual void Assign(worldmap::ISlgWorld& world, SlgMigrateListDialog& dialog) = 0;
};

// The distance shown and tested between two tiles: the straight line, rounded up.
std::int32_t MigrateDistance(std::int32_t fromTile, std::int32_t toTile);

// A cell of the list: a package item's component bound to its fields when built.
class MigrateItemBase : public platform::GComponent, public ui::IBindable, public ISlgMigrateItem {
 public:
  void ConstructFromResource() override;
  // The cell's per-frame step, called by the list.
  virtual void Tick() {}

 protected:
  virtual void Wire() = 0;
  worldmap::ISlgWorld* _world = nullptr;
  SlgMigrateListDialog* _dialog = nullptr;
  worldmap::SlgData* _slgData = nullptr;
};

class MigrateItemNormal final : public MigrateItemBase {
 public:
  static constexpr const char* Url = "ui://SlgMigrate/MigrateItemNormal";
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MigrateItemNormal"; }
  void Assign(worldmap::ISlgWorld& world, SlgMigrateListDialog& dialog) override;
  void Tick() override;

  platform::Controller* _state = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _btnUse = nullptr;
  platform::GButton* _btnGo = nullptr;
  platform::GButton* _btnCooling = nullptr;
  platform::GTextField* _distance = nullptr;
  worldmap::TempCampState _tempCampState = worldmap::TempCampState::None;
  std::int64_t _endTime = 0;

 private:
  void Wire() override;
  void Refresh();
};

class MigrateItemRandom final : public MigrateItemBase {
 public:
  static constexpr const char* Url = "ui://SlgMigrate/MigrateItemRandom";
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MigrateItemRandom"; }
  void Assign(worldmap::ISlgWorld& world, SlgMigrateListDialog& dialog) override;
  void OnClickUse();
  void OnCampInfo();

  platform::GButton* _btnUse = nullptr;
  platform::GTextField* _times = nullptr;
  core::ObservableBinder _binder;

 private:
  void Wire() override;
};

class MigrateItemAdventure final : public MigrateItemBase {
 public:
  static constexpr const char* Url = "ui://SlgMigrate/MigrateItemAdventure";
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MigrateItemAdventure"; }
  void Assign(worldmap::ISlgWorld& world, SlgMigrateListDialog& dialog) override;
  void OnClickUse();

  platform::GButton* _btnUse = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;

 private:
  void Wire() override;
};

class MigrateItemWithMainCastle final : public MigrateItemBase {
 public:
  static constexpr const char* Url = "ui://SlgMigrate/MigrateItemWithMainCastle";
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MigrateItemWithMainCastle"; }
  void Assign(worldmap::ISlgWorld& world, SlgMigrateListDialog& dialog) override;
  void Tick() override;
  void OnClickUse();
  void OnCampInfo();

  platform::GButton* _btnUse = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::Controller* _cd = nullptr;
  core::ObservableBinder _binder;
  MigratemWithMainCastleState _tempWithMainCastleState = MigratemWithMainCastleState::CanUse;
  std::int64_t _endTime = 0;

 private:
  void Wire() override;
  void Refresh();
};

class SlgMigrateListDialog : public ui::UIDialog, public worldmap::ISlgMigrateListView {
 public:
  // The four cells' package items are built as their classes.
  static void RegisterItems();

  SlgMigrateListDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgMigrateListDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(worldmap::ISlgWorld& world) override;
  // The random and main-castle ways: the camp's new position closes the list and moves the camera.
  void OnCampMoved();

  platform::GList* _list = nullptr;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _btnClose = nullptr;
  widget::MoneyResItem* _moneyRes = nullptr;
  worldmap::SlgData* _slgData = nullptr;

 private:
  worldmap::ISlgWorld* world_ = nullptr;
};

class SlgMigrateConfirmDialog : public ui::UIDialog {
 public:
  SlgMigrateConfirmDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgMigrateConfirmDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;

  void Assign(worldmap::ISlgWorld& world, pbproto::SlgMigrateCampType type);
  void OnClickConfirm();
  worldmap::BuildingEntity* Building() const;

  platform::GButton* _btnConfirm = nullptr;
  platform::GButton* _btnCancel = nullptr;
  platform::GTextField* _distance = nullptr;
  worldmap::ISlgWorld* _world = nullptr;
  worldmap::SlgData* _slgData = nullptr;
  pbproto::SlgMigrateCampType _type{};

 private:
  std::int32_t Distance(std::int32_t tileIndex) const;
  std::int32_t shownTile_ = -1;
};

}  // namespace mapscreens
