// The screen of mini-game 75 ("MiniGame75Dialog"): the level setup from the level row (the
// chain's values, the hero, the default weapons and the cards that may be offered), the per-frame
// order (heroes, then while the game runs the segments and the chain-speed schedule), and the two
// pooled effects it shows on the play field: the floating damage number and the hit effect.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace platform {
class Controller;
class GButton;
class GTextField;
}  // namespace platform

namespace minigame {

// A floating damage number ("DamageText"): rises 60 (critical 80) over 0.5 s of real time,
// growing to 1.15 (critical 1.3) and fading over its second half.
class MiniGame75DamageText : public platform::GComponent {
 public:
  using Complete = std::function<void(const std::shared_ptr<MiniGame75DamageText>&)>;
  void ConstructFromResource() override;
  void ShowDamage(std::int32_t damage, bool isCritical, platform::Vector2 pos, Complete onComplete);
  void Update();
  const std::string& Text() const;

  platform::GTextField* _damage = nullptr;
  platform::Controller* _state = nullptr;
  float _startTime = 0;
  platform::Vector2 _startPos, _startScale, _targetPos, _targetScale;
  platform::Vector2 initScale{0.9f, 0.9f}, maxScale{1.15f, 1.15f}, critialMaxScale{1.3f, 1.3f};
  float _duration = 0.5f;

 private:
  Complete _onComplete;
};

// A hit effect ("Unit_VFX"): the page of its picture, hidden after its duration of real time.
class MiniGame75HitVfx : public platform::GComponent {
 public:
  using Complete = std::function<void(const std::shared_ptr<MiniGame75HitVfx>&)>;
  void ConstructFromResource() override;
  void ShowHitVfx(std::int32_t bulletIndex, platform::Vector2 pos, float duration, Complete onComplete);
  void Update();

  platform::Controller* _state = nullptr;
  float _startTime = 0;
  float _duration = 0;

 private:
  Complete _onComplete;
};

class MiniGame75TowerSkillBuildDialog;

class MiniGame75Dialog : public MiniGameTemplateDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameID, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame75Dialog"; }

  // The speed bursts of the level's (start group, seconds) pairs.
  void DoChangeSpeed(std::int32_t curGroup);
  platform::Task<> InitSnakeSpeed(float duration, bool changeMode);
  // A treasure group died: the card offer of its type.
  void OnTreasureSkillSelectionTriggered(std::int32_t buffType);

  platform::GComponent* _widget = nullptr;
  platform::GComponent* _resRoot = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GButton* _chooseCard = nullptr;
  platform::Controller* _page = nullptr;
  std::shared_ptr<MiniGame75TowerSkillBuildDialog> _towerSkillBuildPanel;
  std::vector<std::int32_t> _changeList;
};

// The dialog type and the component classes of mini-game 75's items.
void RegisterMiniGame75Items();

}  // namespace minigame
