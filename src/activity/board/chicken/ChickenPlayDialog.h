// The chicken farm's page: every chicken of the player walks about the field in the cell of its
// slot, growing or grown, with a countdown to its maturity; a tap on a chicken opens its detail
// screen. The page shows the occupied slots, the activity's remaining time and the buttons to
// the chick shop, the kind overview and the season shop. It sends nothing: it redraws from
// ChickenPlayData.
//
//   ui::UIHelper::OpenDialog<activity::ChickenPlayDialog>("ChickenPlayDialog");
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/chicken.pb.h"
#include "platform/engine/Vector.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivityChicken;
class ActivityParameterTable;
}  // namespace config
namespace platform {
class Controller;
}
namespace widget {
class ButtonWithRedDot;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

// One slot of the field: the chicken's model walking inside the field's box, its countdown and
// its state page (0 growing, 1 grown, 2 empty).
class ChickenPlayItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1006_Chicken/Unit_ChickenItem";

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChickenPlayItem"; }
  const char* TypeName() const override { return "ChickenPlayItem"; }

  void Assign(std::int32_t index);
  // x = right edge, y = left edge, z = bottom edge, w = top edge; a new destination is picked.
  void SetBox(platform::Vector4 box);
  void SetDirection(platform::Vector2 direction);
  static bool EqualsPos(platform::Vector2 pos1, platform::Vector2 pos2);
  void Click();
  // The frame's work while shown: the countdown, the state page and the walk.
  void Step(float deltaSeconds);
  void RefreshState();
  void Move(float deltaSeconds);
  void NewDestination();

  platform::Controller* _state = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GLoader3D* _chickenModel = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  platform::GLoader3D* _vfx2 = nullptr;
  platform::GObject* _click = nullptr;

  std::int32_t _index = -1;
  std::optional<pbproto::ChickenInfo> _info;
  const config::ActivityChicken* _data = nullptr;
  const config::ActivityParameterTable* _table = nullptr;
  float _duration = -1;
  platform::Vector2 _direction{};
  platform::Vector4 _box{};
  platform::Vector2 _destination{};
  pbproto::ChickenStateType _preType = pbproto::ChickenStateType::ChickenStateMature;
  // How often each effect was started (the screens' effects have no other trace).
  int _vfxPlays = 0;
  int _vfx2Plays = 0;

 private:
  void RefreshModel();
};

class ChickenPlayDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ChickenPlayDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void InitList();
  void Show();

  std::shared_ptr<widget::TimeFieldCountDown> _totalTime;
  platform::GTextField* _leaveNum = nullptr;
  platform::GButton* _help = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _goBtn = nullptr;
  platform::GButton* _mapBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _shopBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _reuseBtn;
  platform::Controller* _state = nullptr;
  platform::GObject* _leftTop = nullptr;
  platform::GObject* _rightBottom = nullptr;
  platform::GComponent* _widget = nullptr;
  std::vector<ChickenPlayItem*> _items;
  std::vector<std::int32_t> _ids;
};

}  // namespace activity
