// Mini-game 29, the gate runner: monsters walk down five lanes in waves toward the wall line;
// the player drags the shooter along it and volleys fly up every interval. Gates of two or three
// sections (damage, attack speed, bullets, each with a number) slide down; bullets raise the
// section they hit and lower the others; the section the shooter stands in when the gate
// reaches it applies its number once. A monster at the wall loses; every wave out and no
// monster left wins; the result half a second later. Everything moves by linear tweens.
//
//   minigame::mg29::MiniGame29Dialog::RegisterItems();
//   dialog->Assign(29, 0);          // MiniGame29Level row 1
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GLoader;
class GTextField;
class GTweener;
}  // namespace platform

namespace config {
class MiniGame29Level;
}

namespace minigame::mg29 {

struct MG29ObjctInfo {
  std::int32_t Type = 0;
  std::int32_t Num = 0;
  std::int32_t Hp = 0;
  std::string DoorParam;
  float CreateTime = 0;
  MG29ObjctInfo() = default;
  MG29ObjctInfo(std::int32_t type, std::int32_t num, std::int32_t hp) : Type(type), Num(num), Hp(hp) {}
  bool operator==(const MG29ObjctInfo&) const = default;
};

// The wave list ("type;count;hp" or "0", joined by "|") and the gate schedule ("time;gate"
// joined by "|", a gate "type#value" joined by "," in two or three sections). False, with the
// track left empty, for a malformed text.
bool ParseStr(std::string_view text, std::vector<MG29ObjctInfo>& track);
bool ParseGate(std::string_view text, std::vector<MG29ObjctInfo>& track);
// "攻速x2", "攻速÷5", "伤害+3", "伤害-2", "子弹+1" ...
std::string GetString(std::int32_t type, std::int32_t num);
// A section's number after a hit: `step` added, and never exactly 0 (0 becomes the sign of `step`
// times its size).
float StepCount(float count, float step);

class MG29Monster final : public platform::GComponent {
 public:
  static constexpr const char* kPiggyUrl = "ui://MiniGame29_Wall/Monster_piggy";
  static constexpr const char* kBossUrl = "ui://MiniGame29_Wall/Monster_BOSS";
  void ConstructFromResource() override;
  std::int32_t HP() const { return _hp; }
  void SetHP(std::int32_t hp);
  void Kill();
  void Dispose() override;
  std::shared_ptr<platform::GTweener> Tweener;

 private:
  platform::GTextField* _txt = nullptr;
  std::int32_t _hp = 0;
};

class MG29Bullet final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame29_Wall/Unit_Bullet";
  void Remove();
  std::shared_ptr<platform::GTweener> Tweener;
};

// A gate of two sections; `MG29Gate3` adds the third.
class MG29Gate2 : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame29_Wall/Unit_Gate2";
  static constexpr const char* urlRed = "ui://MiniGame29_Wall/img_red";
  static constexpr const char* urlGreen = "ui://MiniGame29_Wall/img_green";
  void ConstructFromResource() override;
  void Assign(const std::string& param);
  void ParseParam();
  void ResetWidget();
  // A bullet hit at x (the playfield's x; the dividers' x are the gate's own).
  void OnColllider(float posX);
  // The type and whole number of the section at x.
  std::pair<std::int32_t, std::int32_t> TriggerPlayer(float posX) const;
  int Sections() const { return sections_; }
  float Count(int section) const { return _count[static_cast<std::size_t>(section - 1)]; }
  void SetCount(int section, float value);
  float Weight(int section) const { return _weight[static_cast<std::size_t>(section - 1)]; }
  std::int32_t Type(int section) const { return _type[static_cast<std::size_t>(section - 1)]; }
  platform::GTextField* Label(int section) const { return _txt[static_cast<std::size_t>(section - 1)]; }
  std::shared_ptr<platform::GTweener> Tweener;

 protected:
  explicit MG29Gate2(int sections) : sections_(sections) {}

 public:
  MG29Gate2() : sections_(2) {}

 private:
  int sections_;
  std::string _doorParam;
  std::array<platform::GTextField*, 3> _txt{};
  std::array<platform::GObject*, 3> _image{};
  std::array<std::int32_t, 3> _type{};
  std::array<float, 3> _weight{15, 15, 15};
  std::array<float, 3> _count{};
  platform::GObject* _line1 = nullptr;
  platform::GObject* _line2 = nullptr;
};

class MG29Gate3 final : public MG29Gate2 {
 public:
  static constexpr const char* kUrl = "ui://MiniGame29_Wall/Unit_Gate3";
  MG29Gate3() : MG29Gate2(3) {}
};

class MiniGame29Dialog final : public ArcadeGameDialog {
 public:
  static constexpr const char* kGateSchedule = "4;1#-2,3#-3,2#-5|7;1#-5,3#-10";
  static void RegisterItems();
  // Strict overlap of the pivot-corrected rectangles.
  static bool CheckCollision(const platform::GObject* a, const platform::GObject* b);

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame29Dialog"; }

  void OnDragMove();
  std::vector<int> GenerateRandomArray(int length);

  float BulletInterval() const { return _bulletIntervalT; }
  std::int32_t BulletCount() const { return _bulletCount; }
  std::int32_t Damage() const { return _damage; }
  std::int32_t CurWave() const { return _curWave; }
  const std::vector<std::shared_ptr<MG29Monster>>& Monsters() const { return _monsters; }
  const std::vector<std::shared_ptr<MG29Gate2>>& Gates() const { return _curGateList; }
  const std::vector<MG29ObjctInfo>& Track() const { return _track; }
  // Applies a gate section's (type, number) to the shooter.
  void ApplyGate(std::int32_t type, std::int32_t n);

  platform::GComponent* _widget = nullptr;
  platform::GComponent* _player = nullptr;
  platform::GObject* _gate = nullptr;
  std::array<platform::GObject*, 5> _roads{};
  platform::GObject* _left = nullptr;
  platform::GObject* _right = nullptr;
  platform::GTextField* _level = nullptr;

 private:
  void Insert(const std::shared_ptr<platform::GObject>& unit);
  void CreateBullet();
  void CreateMonster();
  void CreateGate(const std::string& param);
  void SetGameResult(bool isWin);

  float _interval = 5;
  float _bulletIntervalT = 0.5f;
  float _bulletIntervalX = 75;
  std::int32_t _damage = 5;
  std::int32_t _bulletCount = 1;
  std::int32_t _maxBulletCount = 10;
  std::vector<std::shared_ptr<MG29Gate2>> _curGateList;
  std::vector<std::shared_ptr<MG29Monster>> _monsters;
  std::vector<std::shared_ptr<MG29Bullet>> _bullets;
  std::vector<std::shared_ptr<platform::GObject>> _gone;
  std::vector<MG29ObjctInfo> _track;
  std::vector<MG29ObjctInfo> _trackGate;
  float _dt = 0, _dtWave = 0, _time = 0;
  std::size_t _gateIndex = 0;
  std::int32_t _curWave = 1;
  float _initPosY = 0, _initBulletPosY = 0;
  bool _isEnd = true;
  std::int32_t _maxWave = 0;
};

}  // namespace minigame::mg29
