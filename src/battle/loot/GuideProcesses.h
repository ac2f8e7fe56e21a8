// The tutorial ("guide") units of a battle: a hero's entrance (the battle
// pauses while its card is shown, then the hero plays its entrance and steps
// to its place), a hero's speech bubble, and the panel of the tutorial
// companion creature. The screens themselves are reached through
// ProcessScreenServices.
//
//   registry.Set<battle::GuideHeroAppear>("GuideHeroAppear");
//   world.guideMsg->OnClose(world);   // the hero-appear panel was closed
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/core/ProcessOf.h"
#include "platform/engine/Vector.h"
#include "platform/tasks/Cancellation.h"

namespace battle {

struct GuideHeroAppearCfg final : IProcessConfig {
  std::int32_t heroSeatID = 0;
  std::string heroIcon;
  // A SystemTip key, or plain text.
  std::string desc;
  // The entrance animation and how long it plays, in seconds.
  std::string action;
  float actionTime = 0;
  // Where the hero stands afterwards; the zero vector: its seat's place.
  platform::Vector2 customPos;
  // The entrance plays alone: the UI is hidden and the model drawn on top.
  bool solo = false;
};
void from_json(const nlohmann::json& j, GuideHeroAppearCfg& d);

struct GuideHeroTalkData final : IProcessConfig {
  // Seconds the bubble is shown.
  float dura = 0;
  std::int32_t heroSeatID = 0;
  float offsetX = 0;
  float offsetY = 0;
  std::string desc;
};
void from_json(const nlohmann::json& j, GuideHeroTalkData& d);

struct GuideOpenKunUIData final : IProcessConfig {
  float time = 3;
  float flyTime = 1;
};
void from_json(const nlohmann::json& j, GuideOpenKunUIData& d);

// The entrance on show (one per world at a time, in world.guideMsg): what the
// hero-appear panel shows, and the entrance that follows when it is closed.
class GuideHeroAppearMsg : public std::enable_shared_from_this<GuideHeroAppearMsg> {
 public:
  enum class Status : std::int32_t { None = 0, Opened = 1, Close = 2 };

  std::string icon;
  std::string title;
  std::string desc;
  // Kept for the panel.
  Status status = Status::None;
  // The guide unit, found again by uid when the panel closes: the pet list may
  // have moved its slot (or dropped it) while the card was up.
  UID npcUid;
  std::string action;
  float actionTime = 2.3f;
  platform::Vector2 pos;
  bool solo = false;
  // Cancelled when the battle that made the message ends (a panel may keep
  // the message longer than the battle lives).
  platform::CancellationToken battleLifetime;

  // The panel was closed: the guide unit makes its entrance.
  void OnClose(BattleWorld& world);
  // Shows the unit and plays the entrance; after actionTime seconds the unit
  // stands at pos and the battle goes on.
  void Appear(BattleWorld& world, NpcEntity& npc);
};

// Pauses the battle and shows the hero's entrance card; the battle goes on
// once the card is closed and the entrance has played.
class GuideHeroAppear final : public NpcProcessOf<GuideHeroAppearCfg> {
 public:
  using NpcProcessOf::NpcProcessOf;
  ~GuideHeroAppear() override { lifetime_.Cancel(); }
  void OnStart(NpcEntity& npc) override;

 private:
  platform::CancellationTokenSource lifetime_;
};

// A speech bubble beside the hero on a seat.
class GuideHeroTalk final : public NpcProcessOf<GuideHeroTalkData> {
 public:
  using NpcProcessOf::NpcProcessOf;
  void OnStart(NpcEntity& npc) override;
};

// The tutorial companion's panel, flying to the companion's widget.
class GuideOpenKunUI final : public NpcProcessOf<GuideOpenKunUIData> {
 public:
  using NpcProcessOf::NpcProcessOf;
  void OnStart(NpcEntity& npc) override;
};

}  // namespace battle
