// The daily dungeons as the server pushed them: one model per dungeon (the
// highest level passed, the sweeps and challenges used today), plus the
// client-only auto-challenge state (on or off and the countdown's start).
// DailyDungeonHelper sends sweeps and runs the auto-challenge, which climbs a
// dungeon level by level and ends at the first lost battle.
//
//   auto& dungeons = agent.Get<modes::DailyDungeonData>();
//   modes::DailyDungeonModel& d = dungeons.GetModel(3);
//   if (d.GetLeftSweepTimes() > 0) modes::DailyDungeonHelper::Sweep({d.ID});
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/GameDataNode.h"

namespace pbproto {
class DailySectionInfo;
class DailySectionNotify;
}  // namespace pbproto

namespace config {
class Section;
}

namespace modes {

class DailyDungeonModel {
 public:
  explicit DailyDungeonModel(std::int32_t id);

  std::int32_t ID = 0;
  // The key of the dungeon's SystemUnlock row.
  std::string SystemName;
  bool IsDirty = false;
  std::int32_t PassedLevel = 0;
  std::int32_t SweepTimes = 0;
  std::int32_t ChallengeTimes = 0;

  // AwardCount of the passed level's row; 0 without one.
  std::int32_t GetTotalSweepTimes() const;
  std::int32_t GetLeftSweepTimes() const;
  bool IsUnlockSweep() const { return PassedLevel > 0; }
  // ChallengeCount of the row of level max(passed, 1): before the first clear the first
  // level's count holds; 0 without that row.
  std::int32_t GetTotalChallengeTimes() const;
  std::int32_t GetLeftChallengeTimes() const;
  // The next level exists and its main-chapter section is cleared.
  bool IsPassChapter() const;
  // The level exists and its section is cleared; otherwise false, with the section still to
  // clear in `unlockSection` when the level exists.
  bool CheckChallenge(std::int32_t level, const config::Section** unlockSection = nullptr) const;
  // The dungeon's SystemUnlock row is met (true without a row); showTip shows the lock message.
  bool IsUnlock(bool showTip) const;
  // The Desc of the dungeon's SystemUnlock row; empty without one.
  std::string GetLockTip() const;
  // The passed level reached the top level open in the player's season.
  bool IsMaxLevel() const;
  const std::string& GetPoster();

  void SetData(const pbproto::DailySectionInfo& info);
  void Reset() { IsDirty = true; }
  void ClearDirty() { IsDirty = false; }

 private:
  std::string _poster;
};

class DailyDungeonData : public core::GameDataNode, public core::IPreloadNode {
 public:
  bool autoChallenge = false;
  // Unix milliseconds (server-corrected clock) of the current countdown's start.
  std::int64_t autoChallengeStartTime = 0;

  void HandleNotify(const pbproto::DailySectionNotify& notify);
  // The dungeon's model, created (and kept) when missing.
  DailyDungeonModel& GetModel(std::int32_t id);
  // Every model, by dungeon id.
  std::vector<DailyDungeonModel*> GetModels();
  // A model for every dungeon of the DailySection table.
  void Warmup();
  bool AnyDungeonUnlockSweep() const;
  bool AnyDungeonToSweep() const;
  bool AnyDungeonToChallenge() const;

 protected:
  void OnClearDirty() override;

 private:
  std::map<std::int32_t, DailyDungeonModel> _dungeons;
};

class DailyDungeonHelper {
 public:
  // One DailySectionRequest (Draw) sweeping every listed dungeon.
  static void Sweep(const std::vector<std::int32_t>& ids);
  // Off: always false. On: only when the dungeon's next level can be challenged (starts the
  // countdown); otherwise the tip "DailyDungeonUnableToTurnOnAutoChallenge" and off.
  static bool TrySetAutoChallenge(DailyDungeonModel& model, bool turnOn);
  // After a battle: keeps the loop on (a new countdown) while the next level can be
  // challenged; otherwise turns it off, with a tip when it was on.
  static bool CheckAutoChallenge(DailyDungeonModel& model);
  // A lost battle ends the loop.
  static void TurnOffAutoChallengeWhenFail();
  // What is left of the countdown (negative once it ran out).
  static std::chrono::milliseconds GetAutoChallengeTime();

  static DailyDungeonData* Data();
};

}  // namespace modes
