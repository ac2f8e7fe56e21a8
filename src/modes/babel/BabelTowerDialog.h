// The babel tower screen: five floors (four at the bottom), highest on top,
// each a BabelTowerItem with its name, rewards, enemy force, chain and chest;
// the ticket cell, the rank strip and one main button that fights (free or for
// tickets), opens the chest floor's chest, or is locked. A climb made since the
// screen last showed the tower is played from the previous slice.
//
//   auto tower = co_await ui::UIHelper::OpenDialog<modes::BabelTowerDialog>();
//   modes::ModeScreensBed::Tap(tower->_startBtn);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class BabelTower;
}
namespace platform {
class Controller;
class GList;
class Transition;
}  // namespace platform
namespace widget {
class MoneyResItem;
}

namespace modes {

class TowerRankComponent;

class BabelTowerItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BabelTowerItem"; }
  // The reward cell the floor's award list shows (an item with a received mark).
  static constexpr const char* kAwardCellUrl = "ui://TowerOfBabel/Unit_Award";
  void Assign(std::int32_t id);
  // Plays the chest's opening (chest floors, 1 s) or the chain's fall (1.5 s) after `delay` ms.
  platform::Task<> ShowAni(std::function<void()> callback, int delay);

  platform::Controller* _state1 = nullptr;
  platform::Controller* _state = nullptr;
  platform::GList* _list = nullptr;
  platform::GTextField* _buildName = nullptr;
  platform::GTextField* _noOpen = nullptr;
  platform::GButton* _info = nullptr;
  platform::GLoader3D* _award = nullptr;
  platform::GLoader3D* _lock = nullptr;
  platform::GTextField* _force = nullptr;
  platform::GLoader3D* _role = nullptr;
  std::int32_t _id = 0;
  std::vector<std::int32_t> _awardList;
  const config::BabelTower* _cfg = nullptr;
};

class BabelTowerDialog : public ui::UIDialog {
 public:
  static constexpr int kClimbMs = 700;

  std::string BindClassName() const override { return "BabelTowerDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void FirstSetGroup();
  void Refresh();
  void Show();
  platform::Task<> PlayAnimation();
  void SetState();
  void ClickStart();

  platform::GComponent* _widget = nullptr;
  widget::MoneyResItem* _moneyRes = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _startBtn = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<TowerRankComponent> _rank;
  std::vector<std::int32_t> _levels;
  platform::Transition* _moveTower = nullptr;
  platform::Transition* _reset = nullptr;
  platform::Transition* _final = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _btnstate = nullptr;
  platform::GTextField* _Times = nullptr;
  bool _needPlay = false;
  std::int32_t btnState = 0;
  BabelTowerItem* _curItme = nullptr;
};

}  // namespace modes
