// The temple screens: TempleDialog is the hub of the five race temples (open
// day, next level, red dot each) with the shop and achievements; TempleLevelDialog
// shows one temple's level to fight with its rewards, difficulty and drop-stage
// hint, today's battles and sweeps, the ranking strip, and fights (or offers the
// skip), opens the temple's line-up and its monsters.
//
//   auto level = co_await ui::UIHelper::OpenDialog<modes::TempleLevelDialog>();
//   if (level) level->Assign(pbproto::HeroRaceType::HeroRaceFire);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ItemEntity.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class TempleLevel;
}
namespace pbproto {
enum class HeroRaceType : std::int32_t;
}
namespace platform {
class Controller;
class GList;
class Transition;
}  // namespace platform
namespace widget {
class MoneyResWidget;
class SysFuncButton;
}  // namespace widget

namespace modes {

class TowerRankComponent;

class TempleEnterItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "TempleEnterItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(pbproto::HeroRaceType type);
  void OnClick();

  pbproto::HeroRaceType _templeType{};
  std::int32_t _day = 0;
  platform::GTextField* _level = nullptr;
  platform::GTextField* _tips = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _temple = nullptr;
  platform::Controller* _temple2 = nullptr;
  platform::GButton* _btn = nullptr;
};

class TempleDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "TempleDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void AssignAll();
  void RefreshRewardDot();

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _btnRule = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnShop = nullptr;
  platform::GButton* _btnReward = nullptr;
  std::array<std::shared_ptr<TempleEnterItem>, 5> _temples{};
};

class TempleLevelDialog : public ui::UIDialog, public item::IJumpIndexDialog {
 public:
  static constexpr double kStartDelaySeconds = 0.3;

  std::string BindClassName() const override { return "TempleLevelDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  // Shows one temple: without Assign there is nothing to show.
  bool NeedsOpenArgument() const override { return true; }

  void Assign(pbproto::HeroRaceType type);
  // Opens the temple named by a race value as decimal text; a text that is no number or names
  // no race (1 to 5) is logged and ignored.
  void JumpIndex(const std::string& index) override;
  void RefreshLabels();
  void RefreshRightButtons();
  void RefreshLevelInfo();
  void RefreshGroupDot();
  void CheckRank();
  void OnFight();
  void OpenGroup();
  void OpenMonsters();

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<TowerRankComponent> _rank;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnGroup = nullptr;
  platform::GButton* _btnShop = nullptr;
  platform::GButton* _btnPass = nullptr;
  widget::SysFuncButton* _btnPrivilege = nullptr;
  platform::GButton* _btnSweep = nullptr;
  platform::GButton* _btnFight = nullptr;
  platform::GButton* _btnPeekProbability = nullptr;
  platform::GButton* _btnFormation = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GTextField* _probabilityTip = nullptr;
  platform::GTextField* _passLabel = nullptr;
  platform::GTextField* _sweepLabel = nullptr;
  std::vector<config::ItemEntity> _passRewards;
  platform::GList* _rewardList = nullptr;
  platform::Controller* _temple = nullptr;
  platform::Controller* _levelState = nullptr;
  platform::Controller* _difficulty = nullptr;
  platform::Controller* _tips = nullptr;
  platform::Transition* _door = nullptr;
  pbproto::HeroRaceType _templeType{};
  std::int32_t _level = 0;
  bool _isMaxLevel = false;
  bool _isClickBattle = false;
};

}  // namespace modes
