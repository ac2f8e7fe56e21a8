// The titles over the replayed heroes: a health bar with the shield drawn as its
// extension, the bar of the skill used last, the race icon and a row of buff
// icons. CombatHudPanel, the scene's HUD panel, holds one title per hero uid and
// creates it on first use; the HUD system drives it from the heroes' dirty
// components. SpriteProgressBar is a bar drawn by stretching a sprite in the scene.
//
//   replay::CombatHudPanel::Register();   // binds the "ui://Combat/..." items to these classes
//   auto panel = platform::UIPackage::CreateObjectFromURL(replay::CombatHudPanel::Url);
//   reference->hudPanel = panel->AsCom();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "replay/CombatViews.h"
#include "ui/UIControlBinding.h"

namespace config {
class CombatBuff;
}

namespace platform {
class GTweener;
class SpriteRenderer;
}  // namespace platform

namespace replay {

class ICombatWorld;
class Skills;
struct BuffData;

// One buff icon of a title ("ui://Combat/unit_buff_icon").
class CombatBuffIcon : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Combat/unit_buff_icon";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CombatBuffIcon"; }

  // The row's icon; nothing without a row.
  void Assign(const config::CombatBuff* config);
  // No icon (a padding entry).
  void AssignEmpty();

  platform::GLoader* icon = nullptr;
};

// The title over one hero ("ui://Combat/CombatHeroTitle").
class CombatHeroTitle : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Combat/CombatHeroTitle";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CombatHeroTitle"; }

  // Race icon, a full skill bar and the health set without tween.
  void Init(HeroEntity& hero);
  // Both bars of maximum hpMax + shield; health at hpValue, the shield bar at hpValue + shield.
  void UpdateHealth(double hpMax, double hpValue, double shield, bool anim);
  void UpdateSkill(const Skills& skills);
  // The rows shown on titles, the partial row first.
  void UpdateBuffs(const std::vector<BuffData>& buffList);
  // Pads `rows` for `columns` columns: the partial row first, left-aligned, every later row full.
  static void FormatBuffListData(std::vector<std::shared_ptr<const config::CombatBuff>>& rows, int columns);

  ~CombatHeroTitle() override;
  void Dispose() override;
  // The value a bar's running tween moves to, or its value when none runs.
  double TargetValue(const platform::GProgressBar* bar) const;
  bool IsTweening(const platform::GProgressBar* bar) const;

  platform::GProgressBar* shieldBar = nullptr;
  platform::GProgressBar* healthBar = nullptr;
  platform::GProgressBar* skillBar = nullptr;
  platform::GLoader* raceIcon = nullptr;
  platform::GList* buffList = nullptr;
  int _buffListColumn = 0;
  // Null entries are padding.
  std::vector<std::shared_ptr<const config::CombatBuff>> _buffListData;

 private:
  struct BarTween {
    std::shared_ptr<platform::GTweener> tween;
    double target = 0;
  };
  void SetBar(platform::GProgressBar* bar, BarTween& tween, double max, double value, bool anim);
  static void Stop(BarTween& tween);
  BarTween _healthTween, _shieldTween;
};

// The fight's HUD panel ("ui://Combat/CombatHudPanel"), placed in the scene at the world centre.
class CombatHudPanel : public platform::GComponent, public ICombatHudPanel {
 public:
  static constexpr const char* Url = "ui://Combat/CombatHudPanel";
  // Binds the three package items to their classes.
  static void Register();

  void SetWorld(ICombatWorld& world) { _world = &world; }
  void UpdateHeroHealthBar(HeroEntity& hero) override;
  void UpdateHeroSkillBar(HeroEntity& hero) override;
  void UpdateHeroBuffs(HeroEntity& hero) override;
  void UpdateHeroPosition(HeroEntity& hero) override;
  void RemoveHeroHealthBar(HeroEntity& hero) override;
  void Shutdown() override;
  // The hero's title, made on first use; null when the item cannot be made.
  CombatHeroTitle* GetOrCreateHeroTitle(HeroEntity& hero);
  CombatHeroTitle* FindHeroTitle(std::int32_t uid) const;
  std::size_t TitleCount() const { return _heroTitles.size(); }

 private:
  std::map<std::int32_t, std::shared_ptr<CombatHeroTitle>> _heroTitles;
  ICombatWorld* _world = nullptr;
};

// Holds the combat scene's HUD panel: made from its package item when the "Combat" package is
// loaded and handed to the scene's reference; disposed with the scene object.
class CombatHudHost : public platform::Component {
 public:
  // Makes the panel for the scene's reference and leaves the reference a way to make it later
  // (`attachHud`). False when it cannot be made yet: the "Combat" package is not loaded (the combat
  // screen's opening loads it, and the round asks again then) or the item cannot be made (the fight
  // then plays without titles).
  bool Attach(class CombatWorldReference& reference);
  void OnDestroy() override;
  CombatHudPanel* Panel() const { return _panel.get(); }

 private:
  bool MakePanel();
  std::shared_ptr<CombatHudPanel> _panel;
  CombatWorldReference* _reference = nullptr;
};

// A bar drawn by stretching the sprite of the object's sprite renderer; a full bar is the
// width the sprite had when the component woke.
class SpriteProgressBar : public platform::Component {
 public:
  void Awake() override;
  void Update() override;
  // At once (clamped to [0, 1]); a running animation stops.
  void SetPercent(float percent);
  // Over `duration` seconds of engine time; at once when duration <= 0.
  void SetPercent(float percent, float duration);
  float GetPercent() const;
  float Speed() const { return _speed; }

 private:
  platform::SpriteRenderer* _render = nullptr;
  float _maxValue = 0;
  float _endTime = 0;
  float _speed = 0;
  float _targetPercent = 0;
};

}  // namespace replay
