// The battle screen's pause panel (the items collected so far, resume or give
// up the battle) and its revive panel (a countdown in real seconds over the
// paused battle; the wall comes back after a rewarded video, at once with the
// month card, or the player gives up).
//
//   _pausePanel->SetWorld(world); _pausePanel->DoOpen();     // the pause button
//   _revivePanel->Update();                                   // every frame, before the screen's own step
#pragma once

#include <memory>
#include <string>

#include "battle/core/WorldRef.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class GButton;
class GList;
class GTextField;
class Transition;
}  // namespace platform

namespace battle {

class BattleWorld;
class SkillAdCom;

class GamePausePanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GamePausePanel"; }
  void InitComponent() override;

  void SetWorld(BattleWorld* world) { _world = WorldRef(world); }
  void DoOpen();
  void Refresh();
  void DoClose();
  void DoAbandon();
  void OnClickTitle();

  platform::GButton* _backBgBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _abandonBtn = nullptr;
  platform::GButton* _title = nullptr;
  platform::GList* _list = nullptr;
  platform::Transition* _in = nullptr;
  platform::Transition* _out = nullptr;

 private:
  // Hides the panel and lifts its pause level once.
  void HideAndResume();
  WorldRef _world;
  bool _paused = false;
};

class RevivePanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RevivePanel"; }
  void InitComponent() override;
  void Update() override;

  void SetWorld(BattleWorld* world) { _world = WorldRef(world); }
  void DoOpen();
  void Refresh() { ShowNum(); }
  void ShowNum();
  void OnADBtnClicked();
  void DoAction();
  void ClickClose();

  platform::GButton* backBtn = nullptr;
  std::shared_ptr<SkillAdCom> adComp;
  platform::GButton* itemBtn = nullptr;
  platform::GTextField* num = nullptr;
  platform::Transition* _in = nullptr;
  float _time = 0;
  float _audiotime = 0;

 private:
  WorldRef _world;
  // Cleared when the panel goes, so that a video ending later revives nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

 public:
  ~RevivePanel() override { *_alive = false; }
};

}  // namespace battle
