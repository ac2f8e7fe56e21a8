// Mini-game 52: groups of numbered blocks fall in waves (20 to 24, drawn when the level starts);
// beams from a fixed origin each hold one block and count its number down by one every 0.15 s
// until it breaks. A broken bonus block offers the choice panel, which pauses the game; its
// "n221" adds one beam. A group below y 1180 loses; every wave come and broken wins. No table.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"

namespace platform {
class Controller;
class GLoader3D;
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame {

struct MiniGame52LevelItemInfo {
  std::int32_t Count = 0;
  std::int32_t Type = 0;  // 1: bonus
};

struct MiniGame52WaveData {
  float CreateTime = 0;
  std::vector<MiniGame52LevelItemInfo> Items;
};

class MiniGame52DropItem : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame52/Unit_drop";
  static constexpr float kInterval = 0.15f;
  void ConstructFromResource() override;
  void SetData(const MiniGame52LevelItemInfo& data);
  void SetTarget(bool isTarget, std::function<void()> onBreak);
  void SetStop(bool stop) { _stop = stop; }
  // One frame: while held and not paused, one point per 0.15 s; at 0 the block breaks.
  void Step();

  platform::GTextField* _num = nullptr;
  platform::Controller* _state = nullptr;
  float _deltaT = 0;
  bool IsTarget = false;
  MiniGame52LevelItemInfo Data;
  bool _stop = false;

 private:
  std::function<void()> _callback;
};

class MiniGame52Item : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame52/DropGroup";
  void ConstructFromResource() override;
  // Each block into a free random slot, named "<createTime>_<slot>".
  void Fill(const MiniGame52WaveData& wave, std::function<void()> onBroken);
  // Broken once filled and no slot is visible.
  void Step();

  std::vector<MiniGame52DropItem*> List;
  bool _isInit = false;
  bool _dead = false;

 private:
  std::function<void()> _callback;
};

class MiniGame52Dialog : public ArcadeGameDialog {
 public:
  // A group falls from y -50 to 2000 in 8 s, on a linear tween that the choice panel pauses.
  static constexpr float kFallEndY = 2000;
  static constexpr double kFallSeconds = 8;
  static constexpr float kLoseY = 1180;

  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame52Dialog"; }

  // Queues one more choice.
  void Select() { ++_selectCount; }
  // The choice: one more beam, and the game goes on.
  void OnChoose();
  bool Paused() const { return pausedFrame_; }

  platform::GComponent* _widget = nullptr;
  platform::GComponent* _loader = nullptr;
  platform::GObject* _start = nullptr;
  platform::GComponent* _select = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  std::int32_t _selectCount = 0;
  float _interval = 2;
  float _startTime = 2;
  float _dt = 0;
  std::vector<std::shared_ptr<MiniGame52Item>> _items;
  std::int32_t _targetCount = 1;
  std::vector<MiniGame52DropItem*> _targets;
  std::deque<MiniGame52WaveData> _configs;
  std::map<std::string, std::shared_ptr<platform::GObject>> _lines;
  // The fall tweens of the live groups.
  std::vector<std::shared_ptr<platform::GTweener>> _tweeners;

 private:
  void SpawnWave();
  void AimBeams();
  void OnBlockBroken(MiniGame52DropItem* block);
  void PauseFalls(bool paused);
  bool pausedFrame_ = false;
};

void RegisterMiniGame52Items();

}  // namespace minigame
