// Mini-game 64, the snowball turret: a start dialog pretends to gather two players (each
// joins after 0.5 to 1.5 s, the game starts 0.5 s after the last); then the player steers a
// figure with the joystick until it touches the room's wall; in the room money grows by one a
// second; the call button buys the turret for 5 (then 999), which also releases eight enemies
// walking down; the turret throws a snowball every 2 s at the first enemy within 800 units; a
// snowball destroys the first enemy it overlaps. Every enemy hit wins, the result a second
// later. There is no way to lose; the back buttons leave without a report.
//
//   minigame::MiniGame64Dialog::RegisterItems();
//   dialog->Assign(64, 0);        // opens the start dialog
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Vector.h"
#include "platform/tasks/Cancellation.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GTextField;
}  // namespace platform

namespace minigame {

class Joystick;

class MiniGame64Bullet final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame64/AttackSnowball";
  static constexpr float kMoveSpeed = 500;
  static constexpr float kLifeSeconds = 10;
  // Released after 10 s of real time; otherwise flies and hits the first overlapped enemy.
  void Step(float deltaTime);
  float _creatTime = 0;
  platform::Vector2 moveDirection;
};

class MiniGame64Enemy final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame64/Unit_Enemy";
  void Assign(float speed) { _speed = speed; }
  void Step(float deltaTime);
  // Out of the list, the component disposed.
  void Destroy();
  float _speed = 0;
};

class MiniGame64Turret final : public ui::UIObjectWrap<platform::GComponent> {
 public:
  static constexpr float kAttackDelay = 2;
  static constexpr float kRange = 800;
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_pos", _pos); }
  std::string BindClassName() const override { return "MiniGame64Turret"; }
  void Step(float deltaTime);
  platform::GObject* _pos = nullptr;
  float _delayTemp = 0;
};

struct MiniGame64Helper {
  static inline bool IsGameStart = false;
  static inline bool IsGameOver = false;
  static inline bool IsCreateEnemy = false;
  static inline platform::GComponent* ResRoot = nullptr;
  static inline std::vector<std::shared_ptr<MiniGame64Bullet>> BulletList;
  static inline std::vector<std::shared_ptr<MiniGame64Enemy>> EnemyList;
  // Idle snowballs, hidden, made from "AttackSnowball" when none is idle.
  static core::ObjectPool<std::shared_ptr<MiniGame64Bullet>>& BulletPool();

  static void SpawnEnemy(platform::Vector2 initPos);
  static void SpawnBullet(platform::Vector2 initPos, platform::Vector2 initDirection);
  static void ReleaseBullet(MiniGame64Bullet* bullet);
  // Strict overlap of the rectangles (position minus size times pivot).
  static bool CheckCollision(const platform::GObject* a, const platform::GObject* b);
  static bool CheckDistance(const platform::GObject* a, const platform::GObject* b, float d);
  static void ClearAllObjects();
};

class MiniGame64StartComponent final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame64/Component1";
  void Assign(const std::string& playerName);
  void Show();
};

class MiniGame64StartDialog final : public ui::UIDialog {
 public:
  static constexpr std::array<const char*, 2> kPlayerNames = {"一步两步", "两步三步"};

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t level, std::function<void()> finishCallback, std::function<void()> closeCallback);
  void OnShow() override;
  void OnUpdate() override;
  void OnClose() override;
  // Its waits end with it.
  void Close() override;
  std::string BindClassName() const override { return "MiniGame64StartDialog"; }
  void RefreshTime();
  void Finish();
  void OnClickClose();
  const std::vector<MiniGame64StartComponent*>& Queues() const { return _queues; }

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GButton* _btnBack = nullptr;
  platform::GTextField* _time = nullptr;
  float _countdown = 10;

 private:
  platform::Task<> GotoGame(platform::CancellationToken token);
  std::vector<MiniGame64StartComponent*> _queues;
  std::function<void()> _closeCallback;
  std::function<void()> _finishCallback;
  platform::CancellationTokenSource scope_;
};

class MiniGame64Dialog final : public ArcadeGameDialog {
 public:
  static constexpr float kSpeed = 400;
  static constexpr std::array<std::int32_t, 2> kStageMoneys = {5, 999};
  static constexpr int kEnemies = 8;

  static void RegisterItems();
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame64Dialog"; }

  void OnClickCall();
  void GetNeedMoney();
  void RefreshMoney();
  void RefreshBtn();
  void InitEnemy();
  void CheckCollision();
  void AddMoney(float deltaTime);
  // Every enemy of the called wave gone: won.
  void CheckIsGameOver();
  // Over at once; the result a second later (a win reported).
  void SetGameResult(bool isWin);
  void OnJoystickBegin() { _isTouching = true; }
  void OnJoystickMove(float degrees);
  void OnJoystickEnd() { _isTouching = false; }

  platform::Controller* _state = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GComponent* _resRoot = nullptr;
  std::shared_ptr<Joystick> _joystick;
  platform::GObject* _player = nullptr;
  platform::GObject* _wall = nullptr;
  platform::GButton* _callBtn = nullptr;
  platform::GTextField* _money = nullptr;
  platform::GTextField* _callBtnNumTex = nullptr;
  platform::Controller* _callBtnState = nullptr;
  std::shared_ptr<MiniGame64Turret> _turret;
  std::array<float, 4> _moveBoundary{};
  bool _isRoom = false;
  std::int32_t _curMoney = 0;
  std::int32_t _needMoney = 0;
  std::int32_t _addMoney = 1;
  float _time = 0;
  std::int32_t _stage = 0;
  bool _isTouching = false;
  platform::Vector2 _direction;

 private:
  platform::Task<> InitData();
  bool bound_ = false;
};

}  // namespace minigame
