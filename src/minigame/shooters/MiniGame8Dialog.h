// Mini-game 8: one hero, dragged inside a small area, fires volleys at the front of a chain that
// crawls along the level's panel path ("MiniGame8"). Every segment has the level's MonsterHP, a
// destroyed group counts as a kill and an odd group adds a bullet to the volley up to the limit;
// `Gold` kills win, the chain reaching its end loses.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame {

class SnakePart8;

class MiniGame8Hero : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame8/Hero";
  static constexpr float kDragX = 450, kDragY = 720, kDragWidth = 300, kDragHeight = 300;
  void ConstructFromResource() override;
  // A volley of bulletCount bullets once the cool-down has passed.
  void ContinueAttake();

  float spacing = 20;
  float _lastAttackTime = 0;
};

class MiniGame8Bullet : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame8/Unit_attack";
  static constexpr double kFlightSeconds = 0.9;

  // A bullet at `initPos` on the chain panel, flying at the frontmost segment; none without one.
  static std::shared_ptr<MiniGame8Bullet> SpawnBullet(platform::Vector2 initPos);
  static std::shared_ptr<MiniGame8Bullet> CreatBullet();
  static void DestroyBullet(const std::shared_ptr<MiniGame8Bullet>& bullet);
  static void ClearAllBullets();
  // The signed angle of the chain's segments, without their -90.
  static float GetRotation(platform::Vector2 dir);
  // Destroyed 10 s after its creation: true when it was.
  bool CheckDestory();
  // The first listed segment within 100 takes the damage; the bullet is destroyed: true when it hit.
  bool CheckAttakeMonstar();

  std::int32_t _damage = 1;
  float _creatTime = 0;
  float _destoryTime = 10;
  std::weak_ptr<SnakePart8> _target;

 private:
  std::shared_ptr<platform::GTweener> flight_;
};

class MiniGame8Dialog : public MiniGameTemplateDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameID, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame8Dialog"; }

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GComponent* _resRoot = nullptr;
};

// The dialog type and the component classes of mini-game 8's items.
void RegisterMiniGame8Items();

}  // namespace minigame
