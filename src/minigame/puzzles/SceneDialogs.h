// Scripted scenes in which a tap (or nothing at all) starts a fixed animation and the level is won
// at its end. None takes part in mixed rows; each reports its level number through CallSer. Every
// tween and wait belongs to the dialog: closing it mid-scene ends the scene without a report.
//
//   MiniGame42Dialog: two taps on "click", each sends the hero to an enemy (0.9 s of tweens).
//   MiniGame56Dialog: "btnGo" walks two figures to fixed points, then drives them with the car.
//   MiniGame66Dialog: plays "move" of the widget when shown; the result 1 s after it ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
class GTextField;
class GTweener;
class Transition;
}  // namespace platform

namespace minigame {

// Tweens of one dialog, killed together when it closes.
class SceneTweens {
 public:
  ~SceneTweens() { KillAll(); }
  std::shared_ptr<platform::GTweener> Add(std::shared_ptr<platform::GTweener> t);
  void KillAll();

 private:
  std::vector<std::shared_ptr<platform::GTweener>> tweens_;
};

class MiniGame42Dialog : public MiniGameTemplateDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void Close() override;
  std::string BindClassName() const override { return "MiniGame42Dialog"; }

  // Ignored while a script runs (and after the win); otherwise the script of the next enemy.
  void DoGameClick();
  void DoGameMove(int index);
  void DoGameIsWin();
  platform::Vector2 enermyPos1() const;
  platform::Vector2 enermyPos2() const;

  static constexpr double kStepSeconds = 0.3;
  static constexpr float kWeaponOffset = 100;

  platform::GComponent* _widget = nullptr;
  platform::GObject* role = nullptr;
  platform::GObject* weapon = nullptr;
  platform::GObject* enermy1 = nullptr;
  platform::GObject* enermy2 = nullptr;
  platform::GObject* click = nullptr;
  platform::GTextField* levelLabel = nullptr;
  std::int32_t curLevel = 0;
  int showIndex = 1;
  bool isMoving = false;

 private:
  SceneTweens tweens_;
};

// One button: the scene turns to its second page and two images rotate to -100 degrees in 1 s;
// the result shows 1 s after the rotation of "item" ends. Every tap plays it again. Its
// miniGameLevel holds the level number (so its exit event carries the number).
class MiniGame43Dialog : public MiniGameTemplateDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void Close() override;
  std::string BindClassName() const override { return "MiniGame43Dialog"; }

  void Refresh();
  void OnClickArm();
  void OnStateChanged();
  // After 1 s: the result, and on a win with a level number above 0 the report.
  void SetGameResult(bool isWin);

  static constexpr float kEndRotation = -100;

  platform::GComponent* _widget = nullptr;
  platform::Controller* state = nullptr;
  platform::GTextField* levelLabel = nullptr;
  platform::GObject* circle = nullptr;
  platform::GObject* item = nullptr;
  platform::GButton* click = nullptr;

 private:
  SceneTweens tweens_;
};

// A figure of game 56, the component class of "ui://MiniGame56/Unit_npc": its controls bound
// by name when the toolkit builds it; no behaviour of its own.
class MiniGame56Role : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://MiniGame56/Unit_npc";
  // Registers the class for its package item (once, from the start-up).
  static void RegisterItem();

  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "MiniGame56Role"; }
  void DescribeFields(ui::BindFieldList&) override {}
  std::string BindClassName() const override { return "MiniGame56Role"; }
};

class MiniGame56Dialog : public MiniGameTemplateDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void Close() override;
  std::string BindClassName() const override { return "MiniGame56Dialog"; }

  void OnBtnGoClicked();
  // The result at once; a win with a level number above 0 reports the pass.
  void SetGameResult(bool isWin);

  static constexpr double kStepSeconds = 2.0;

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GComponent* _role1 = nullptr;
  platform::GComponent* _role2 = nullptr;
  platform::GObject* _car = nullptr;
  platform::GButton* _btnGo = nullptr;
  platform::GTextField* _num = nullptr;
  std::int32_t _curLevel = 0;
  float endPosY = 1920;
  platform::Vector3 role1EndPos{352, 840, 0};
  platform::Vector3 role2EndPos{450, 840, 0};

 private:
  platform::Task<> RunScene();
  SceneTweens tweens_;
};

class MiniGame66Dialog : public MiniGameTemplateDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnShow() override;
  std::string BindClassName() const override { return "MiniGame66Dialog"; }

  // 0.5 s, then 0.5 s more, then the result and (on a win) the report of level + 1.
  void SetGameResult(bool isWin);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::Transition* _move = nullptr;
  bool _isGameOver = false;
};

}  // namespace minigame
