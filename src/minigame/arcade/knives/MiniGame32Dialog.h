// Mini-game 32, the orbiting knives: the hero, steered with the joystick, carries up to five
// knives circling it; rivals with knives of their own and monsters walk at it, loose knives lie
// about. A pickup adds a knife, and beyond five trades them for one knife a level higher (three
// levels). Knives kill what they touch; of two knives the lower level goes, equal levels both.
// Every wave out and nobody left wins; a rival's knife or a monster on the hero loses. All
// speeds are per frame; the result shows a second after the decision.
//
//   minigame::mg32::MiniGame32Dialog::RegisterItems();   // the package items' classes
//   dialog->Assign(32, 0);                               // MiniGame32Level row 1
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GLoader;
class GLoader3D;
class GTextField;
}  // namespace platform

namespace config {
class MiniGame32Level;
}

namespace minigame::mg32 {

class MG32Joystick;

// A knife: orbiting a player, or lying loose on the field (level 0, the authored image).
class MG32Knief final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame32/Unit_Weapon";
  static constexpr std::array<const char*, 3> listIcon = {"ui://MiniGame32/weapon_1", "ui://MiniGame32/weapon_2",
                                                          "ui://MiniGame32/weapon_3"};
  static constexpr std::int32_t MaxLv = 3;
  void ConstructFromResource() override;
  std::int32_t Level() const { return _lv; }
  // Stores min(value, MaxLv); the image follows when the loader exists.
  void SetLevel(std::int32_t value);
  void Show();
  void Hide();
  bool IsShow = false;
  platform::GLoader* loader = nullptr;

 private:
  std::int32_t _lv = 0;
};

class MG32Monster final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame32/Unit_Monster";
};

// The hero (placed in the layout) or a rival (made from "Unit_Npc"), with its five knife slots.
class MG32Player final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame32/Unit_Player";
  static constexpr const char* kNpcUrl = "ui://MiniGame32/Unit_Npc";
  static constexpr float kOrbitRadius = 220;
  void ConstructFromResource() override;
  // Five knives at the owner, put into its parent under the top three children; the first
  // `num` shown, all of level `lv`.
  void CreateKnives(std::int32_t num, std::int32_t lv);
  void AddKnief();
  void UpKniefLevel();
  void RemoveKnief(MG32Knief* knief);
  void UpdateKniefRoation();
  void CalculatePosition(float radius, float angleDegrees);
  static float NormalizeAngle(float angle);
  // 2: "idle", anything else: "run", both looping.
  void SetState(std::int32_t state);
  // The component, then every knife.
  void Dispose() override;

  std::int32_t CurKnifCount() const { return _curKnifCount; }
  std::int32_t CurLv() const { return _curLv; }
  const std::vector<std::shared_ptr<MG32Knief>>& Knives() const { return _knives; }
  std::int32_t State() const { return state_; }

  // The five slots' angles (degrees), from `_firstRoation` 72 apart.
  std::array<float, 5> contentRotation{};
  float _speed = 10;
  platform::GLoader3D* _player = nullptr;
  platform::Vector3 _lastPosition;

 private:
  std::vector<std::shared_ptr<MG32Knief>> _knives;
  std::int32_t _knivesMaxCount = 5;
  float _firstRoation = 0;
  std::int32_t _curKnifCount = 1;
  std::int32_t _curLv = 1;
  std::int32_t _maxLv = 3;
  std::int32_t state_ = 0;
};

class MiniGame32Dialog final : public ArcadeGameDialog {
 public:
  static constexpr float Speed = 5;
  // The most monsters of a batch and loose knives of a wave; a level row asking more is refused.
  static constexpr std::int32_t kMaxUnitsPerWave = 100;
  static void RegisterItems();

  ~MiniGame32Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnShow() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame32Dialog"; }

  // Strict overlap of the pivot-corrected rectangles.
  static bool CheckCollision(const platform::GObject* a, const platform::GObject* b);

  void OnJoystickBegin();
  void OnJoystickMove(float degrees);
  void OnJoystickEnd();

  const std::vector<std::shared_ptr<MG32Monster>>& Monsters() const { return _monsters; }
  const std::vector<std::shared_ptr<MG32Knief>>& LooseKnives() const { return _kniefs; }
  const std::vector<std::shared_ptr<MG32Player>>& Npcs() const { return _npcs; }
  std::int32_t CurWave() const { return _curWave; }
  platform::Vector3 Direction() const { return _direction; }

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  MG32Player* _player = nullptr;
  std::shared_ptr<MG32Joystick> _joystick;

 private:
  // Puts a unit made by the game into the playfield under its top three children.
  void Insert(const std::shared_ptr<platform::GObject>& unit);
  void PlaceAtEdge(platform::GObject* unit);
  void Spawn();
  void CreateNpc();
  void CreateMonster();
  void CreateKnives();
  void UpdatePlayerPos();
  void UpdateMonsterPos();
  void UpdateCollider();
  void SetGameResult(bool isWin);
  void ClearUnits();

  std::int32_t _waveInterval = 5;
  std::int32_t _waveIntervalMonster = 5;
  std::int32_t _maxWave = 5;
  std::int32_t _curWave = 0;
  std::int32_t _kniefNum = 3;
  float _dt = 0;
  float _dtMonster = 0;
  float _monsterSpeed = 3;
  float _npcSpeed = 4;
  float _monsterNum = 1;
  const config::MiniGame32Level* _levelConfig = nullptr;
  std::vector<std::shared_ptr<MG32Monster>> _monsters;
  std::vector<std::shared_ptr<MG32Knief>> _kniefs;
  std::vector<std::shared_ptr<MG32Player>> _npcs;
  bool _isTouching = false;
  platform::Vector3 _direction;
  std::int32_t _minPosX = 20;
  std::int32_t _maxPosX = 684;
  std::int32_t _minPosY = 0;
  std::int32_t _maxPosY = 1750;
  platform::Vector3 _nextPos;
  bool _end = false;
  bool _playing = false;
  platform::Vector3 _tempPos;
};

}  // namespace minigame::mg32
