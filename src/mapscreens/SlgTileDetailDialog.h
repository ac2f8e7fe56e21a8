// The tile detail dialog: the details of what stands on a tapped tile, in exactly one panel chosen
// by the detail's kind (the component named by GetDetailPanelName() in the package "SlgDetail"),
// placed at the bottom centre. The world's selected-tile system opens it by its row
// "SlgTileDetailDialog" and assigns each detail of the selected tile; a panel of the same name is
// reused, another kind replaces it, a ground tile shows the empty panel. While open, a march that
// leaves or reaches the shown unit makes the panel ask for fresh details after
// SlgDetailRequestDelay milliseconds. Closing removes the world's selection.
//
// TileDetailPanel is the base of the panels; UnitTileDetailTitle their title bar (name, position,
// help, share, mark and decoration buttons, defence bar); UnitDefenceBar, UnitResProgressBar and
// UnitBuffItem the widgets several panels share; SlgInstructionsDialog the instructions screen.
//
//   TileDetailPanel::Register<TileDetailCastlePanel>("TileDetailCastlePanel");   // a panel class
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/messages/SlgUnitViews.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/GuideUILoadFinish.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"
#include "worldmap/world/SelectedTileSystem.h"
#include "worldmap/world/hud/SlgDialogViews.h"

namespace pbproto {
class ISlgDefenseInfo;
class ISlgMovableUnitInfo;
class ISlgUnitDetailInfo;
}  // namespace pbproto
namespace platform {
class Controller;
}
namespace worldmap {
class ISlgWorld;
class SlgData;
class SlgMarkData;
struct SlgMarkNotifyEvent;
}  // namespace worldmap

namespace mapscreens {

class SlgTileDetailDialog;
class UnitShareTip;

// The defence bar: value out of maximum (a maximum below 1 counts as 1), the full page at the top.
class UnitDefenceBar : public ui::UIObjectWrap<platform::GProgressBar> {
 public:
  std::string BindClassName() const override { return "UnitDefenceBar"; }
  // Nothing is rewritten while both numbers stay.
  void Assign(std::int64_t maxValue, std::int64_t defValue);

 private:
  std::int64_t _maxValue = -1;
  std::int64_t _value = -1;
};

// A resource bar: "value/maximum" in the fight-number format.
class UnitResProgressBar : public ui::UIObjectWrap<platform::GProgressBar> {
 public:
  std::string BindClassName() const override { return "UnitResProgressBar"; }
  void Assign(double maxValue, double value);
};

// One buff of a unit: its name and icon; the cell is as wide as its name plus 20.
class UnitBuffItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBuffItem"; }
  void Assign(std::int32_t buffId);

  platform::GTextField* _name = nullptr;
  platform::GLoader* _icon = nullptr;
};

class UnitTileDetailTitle : public ui::UIObjectWrap<platform::GComponent> {
 public:
  ~UnitTileDetailTitle() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitTileDetailTitle"; }
  void InitComponent() override;
  void Dispose() override;

  void Assign(std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info, const std::string& helpKey);
  void AssignGround();
  void SetDecorate(bool flag);
  // Panels call it every frame; none hides nothing and shows no bar change.
  void SetDefence(const pbproto::ISlgDefenseInfo* info);
  void OnMarkNotify(const worldmap::SlgMarkNotifyEvent& e);
  void OnClickMark();
  void OnClickShare();

  platform::Controller* _hasBar = nullptr;
  platform::Controller* _hasDecorate = nullptr;
  platform::Controller* _mark = nullptr;
  platform::Controller* _c1 = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtPos = nullptr;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _btnShare = nullptr;
  platform::GButton* _btnMark = nullptr;
  platform::GButton* _btnDecorate = nullptr;
  std::shared_ptr<UnitDefenceBar> _defenceBar;
  UnitShareTip* _shareTip = nullptr;

 private:
  void RefreshMark();

  std::string _helpKey;
  std::shared_ptr<const pbproto::ISlgUnitDetailInfo> _info;
  worldmap::SlgMarkData* _markData = nullptr;
  bool _subscribed = false;
};

// The base of the detail panels: a component of the "SlgDetail" package, created by the dialog
// from its name; a subclass is registered for its package item.
class TileDetailPanel : public platform::GComponent, public ui::IBindable, public worldmap::ISlgTileDetailPanel {
 public:
  template <class T>
  static void Register(const std::string& componentName) {
    platform::UIObjectFactory::SetPackageItemExtension("ui://SlgDetail/" + componentName, [] { return std::make_shared<T>(); });
  }

  ~TileDetailPanel() override;
  void ConstructFromResource() override;
  void Dispose() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TileDetailPanel"; }

  // Keeps both and fills the panel.
  void Setup(worldmap::ISlgWorld& world, std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info);
  virtual void Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) = 0;
  // The plain-ground form (the empty panel fills itself); the base keeps the world.
  virtual void AssignGround(worldmap::ISlgWorld& world) { World = &world; }
  // The dialog's per-frame step.
  virtual void OnUpdate() {}
  virtual void OnCoachDepart() { RequestToRefresh(); }
  virtual void OnCoachArrive() { RequestToRefresh(); }
  // After SlgDetailRequestDelay milliseconds on the frame loop (a later turn even at 0), asks for
  // the shown tile's details again.
  void RequestToRefresh();

  std::shared_ptr<ui::UIDialog> Dialog() const override;
  void SetDialog(const std::shared_ptr<SlgTileDetailDialog>& dialog);
  const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& Info() const { return _info; }

  std::shared_ptr<UnitTileDetailTitle> UnitTitle;
  worldmap::ISlgWorld* World = nullptr;

 protected:
  // Helpers of the panels: a tap action (nothing for a missing control), the world data node, a
  // march cost of the kind on no tile, and closing the dialog that holds the panel.
  static void OnTap(platform::GObject* button, std::function<void()> action);
  static worldmap::SlgData* SlgDataNode();
  static pbproto::CoachCostParam CostOf(pbproto::CoachBehaviorCostType type);
  void CloseDetail() const;

  std::shared_ptr<const pbproto::ISlgUnitDetailInfo> _info;

 private:
  platform::Task<void> RefreshLater();

  std::weak_ptr<ui::UIDialog> _dialog;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class SlgTileDetailDialog : public ui::UIDialog, public worldmap::ISlgTileDetailView, public ui::IGuideUILoadFinish {
 public:
  static constexpr const char* PackageName = "SlgDetail";
  static constexpr const char* EmptyPanelName = "TileDetailEmptyPanel";

  SlgTileDetailDialog();
  ~SlgTileDetailDialog() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgTileDetailDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnClose() override;
  void OnClickMask() override;
  void OnUpdate() override;

  void Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) override;
  void Assign(worldmap::ISlgWorld& world) override;
  // The tutorial's load check: a panel exists.
  // The tutorial waits for the detail panel.
  bool IsFinish() override { return _panel != nullptr; }
  TileDetailPanel* Panel() const { return _panel.get(); }

  void OnMovableAdded(const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& unit);
  void OnMovableRemoved(const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& unit);

  platform::GComponent* _widget = nullptr;
  platform::GButton* _btnBack = nullptr;

 private:
  void DropPanel();
  // Creates the named panel; a wrong type is disposed and none is kept.
  bool CreatePanel(const std::string& name);
  void PlacePanel();
  void Listen(bool on);

  std::shared_ptr<TileDetailPanel> _panel;
  worldmap::ISlgWorld* _world = nullptr;
  std::shared_ptr<const pbproto::ISlgUnitDetailInfo> _info;
  worldmap::SlgData* _slgData = nullptr;
  bool _listening = false;
};

// The instructions screen: its help button shows the help of its own row.
class SlgInstructionsDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgInstructionsDialog"; }
  void InitComponent() override;
  void OnClickMask() override;

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnQuestion = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _widget = nullptr;
};

}  // namespace mapscreens
