// The battle dialog's guide widgets and its limited-drop button: the card that
// introduces a guide hero over the paused battle (a tap lets the hero appear),
// the reward item that pops up and flies into its slot, that slot counting
// down to the end of the map's last wave, the speech bubble over a hero on the
// wall, and the button that announces a limited drop bonus.
//
//   loader->SetUrl(battle::GuideHeroAppearPanel::kUrl);   // in the battle dialog's loader
//   dynamic_cast<battle::GuideHeroAppearPanel*>(loader->Component())->SetWorld(&world);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/core/WorldRef.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GLoader;
class GTextField;
class GTweener;
}  // namespace platform

namespace battle {

class BattleWorld;
class GuideHeroAppearMsg;

// The guide hero's card, loaded into the battle dialog's "_heroAppearPanel".
class GuideHeroAppearPanel : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BattleGuide/GuideHeroAppearPanel";
  static void RegisterAll();
  void ConstructFromResource() override;
  const char* TypeName() const override { return "GuideHeroAppearPanel"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GuideHeroAppearPanel"; }

  void SetWorld(BattleWorld* world) { _world = WorldRef(world); }
  // Only with a world: shows the world's guideMsg in the loader.
  void Assgin(platform::GLoader* loader);
  void DoOpen();
  void OnClicked();

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _name = nullptr;

 private:
  WorldRef _world;
  platform::GLoader* _loader = nullptr;
  std::shared_ptr<GuideHeroAppearMsg> _data;
};

// The reward item that flies into the battle dialog's "_kunItem", loaded into "_kunPanel".
class GuideKunPanel : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BattleGuide/GuideKunPanel";
  static void RegisterAll();
  ~GuideKunPanel() override;
  void ConstructFromResource() override;
  const char* TypeName() const override { return "GuideKunPanel"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GuideKunPanel"; }

  void SetWorld(BattleWorld* world) { _world = WorldRef(world); }
  // Pauses the battle, shows the item, and starts the flight after `time` seconds.
  void Assign(platform::GObject* targetObj, float time, float flytime, platform::GLoader* loader);
  void BeginFly();
  void DoneAll();
  bool CanClick() const { return _canClicked; }

  platform::Controller* _state = nullptr;
  platform::GObject* _item = nullptr;

 private:
  void KillTweens();
  WorldRef _world;
  platform::GLoader* _loader = nullptr;
  platform::GObject* _target = nullptr;
  float _flytime = 0;
  bool _canClicked = false;
  bool _paused = false;
  std::shared_ptr<platform::GTweener> _delay;
  std::shared_ptr<platform::GTweener> _fly;
};

// The reward's slot on the battle dialog: counts down to the end of the last wave.
class GuideKunItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GuideKunItem"; }
  void InitComponent() override;
  void Update() override;
  void SetWorld(BattleWorld* world) { _world = WorldRef(world); }
  void SetCtrl(platform::Controller* otherPosCtrl) { _otherPosCtrl = otherPosCtrl; }
  void OnClicked();
  // "{0:00}'{1:00}\"": whole seconds and hundredths.
  static std::string FormatRemain(float seconds);

  platform::GTextField* _text = nullptr;
  platform::GTextField* _time = nullptr;
  platform::Controller* _state = nullptr;

 private:
  platform::Controller* _otherPosCtrl = nullptr;
  WorldRef _world;
};

// A speech bubble over a hero on the wall, gone after its time.
class HeroTalkTip : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // "Unit_HeroTalkLeft" or "Unit_HeroTalk" of the package "BattleGuide"; none when missing.
  static std::shared_ptr<HeroTalkTip> Create(bool left);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroTalkTip"; }
  void SetWorld(BattleWorld* world) { _world = WorldRef(world); }
  void Assign(const std::string& descKey, float posX, float posY, float time);
  // A battle point into the bubble parent's coordinates.
  platform::Vector2 WorldToLocal(float x, float y) const;

  platform::GTextField* _desc = nullptr;

 private:
  WorldRef _world;
  std::shared_ptr<platform::GObject> _holder;
};

// The limited-drop bonus of the battle ("_limitDropTipBtn").
class LimitDropBtn : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "LimitDropBtn"; }
  void InitComponent() override;
  void SetWorld(BattleWorld* world);
  void OnClicked();

  platform::GTextField* _num = nullptr;

 private:
  WorldRef _world;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

 public:
  ~LimitDropBtn() override { *_alive = false; }
};

}  // namespace battle
