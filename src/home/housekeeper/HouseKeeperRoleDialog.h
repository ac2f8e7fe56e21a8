// The housekeeper's small figure on the home screen (HouseKeeperDragItem, also the button of the
// housekeeper entrance feature) inside its widget dialog (HouseKeeperRoleDialog): a tap opens the
// housekeeper (the second card's when reports are held), a bubble greets the player once and then
// shows the latest report; the figure can be dragged: dropped on its home spot or the bottom area
// it returns at once, on an edge it docks there, anywhere else the big figure flies (1.5 s), lands
// (0.67 s) and walks (1.5 s) home.
//
//   a screen's UITemplate row lists "HouseKeeperRoleDialog" among its widgets
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "unlock/DefaultSysFunc.h"

namespace platform {
class Controller;
class GTweener;
}  // namespace platform

namespace home {

class HouseKeeperDragItem : public platform::GComponent, public ui::IBindable, public unlock::ISystemFuncBtn {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HouseKeeperDragItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HouseKeeperDragItem"; }

  void Refresh() override;
  void SetRedDot(bool value) override;
  void SetSpcRedDot(bool) override {}
  void SetName(const std::string&) override {}
  // Not a button that fires from a shortcut: logged, nothing happens.
  void FireAction() override;
  void Update() override {}

  void Assign();
  void Report();
  void SetNormalState();
  void SetAdsorptionState();
  void SetRoleLeft();
  void SetRoleRight();
  void SetSpine(const std::string& animation);
  void CheckIsFirstUnlock();
  void SetPlayState(bool flag) { _isPlay = flag; }
  // The tap handler (the toolkit's OnClick names the event itself).
  void OnClickRole();
  bool IsMirrored() const;
  platform::GLoader3D* SmallRole() const;

  platform::Controller* redDot = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _smallRole = nullptr;
  platform::GComponent* _tipsLeft = nullptr;
  platform::GComponent* _tipsRight = nullptr;
  platform::Controller* _tipsState = nullptr;
  platform::GTextField* _name = nullptr;
  bool _isAdsorption = false;
  bool _isPlay = false;

 private:
  void SetTips(const std::string& text);
};

class HouseKeeperRoleDialog : public ui::UIDialog {
 public:
  static constexpr float kFlySeconds = 1.5f;
  static constexpr float kLandSeconds = 0.67f;
  static constexpr float kWalkSeconds = 1.5f;

  std::string BindClassName() const override { return "HouseKeeperRoleDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override;
  // The role's flight home goes with the screen.
  void OnClose() override;

  void OnDragStart();
  void OnDragMove();
  void OnDragMove1();
  void OnDragEnd();
  // The rectangle of `role` placed at `p` overlaps the area's (each position − size × pivot, strictly).
  static bool CheckCollision(const platform::GObject* area, const platform::GObject* role, platform::Vector2 p);
  void SetBackToBornPos();
  void SetAdsorptionState(bool isLeft, float y);

  platform::GComponent* _widget = nullptr;
  HouseKeeperDragItem* _houseKeeper = nullptr;
  platform::GLoader* _left = nullptr;
  platform::GLoader* _right = nullptr;
  platform::GLoader* _bottom = nullptr;
  platform::GLoader* _bornPos = nullptr;
  platform::GLoader3D* _role = nullptr;
  std::shared_ptr<platform::GTweener> _tweener;
  int _sceneX = 886;
  int _sceney = 1920;

 private:
  platform::Vector2 Clamp(platform::Vector2 p) const;
  platform::Vector2 Pointer(const platform::GObject* space) const;
  void StopTween();
  void PlayRole(const std::string& animation);
};

}  // namespace home
