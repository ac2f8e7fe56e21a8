// What the default battle settings ask of later subsystems: the player's
// heroes (hero data), a hero's artifact skills (artifacts), the home screen's
// tab and the switch to the home scene (screens and scenes), and hero
// requests to the server. Those subsystems install one implementation at
// start-up; until then neutral answers come back (no heroes, no skills,
// nothing sent or switched).
//
//   battle::BattleSettingServices::Install(std::make_shared<MyServices>());
//   auto heroes = battle::BattleSettingServices::Current().GetHeroList(agent);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pbproto {
class HeroInfo;
class HeroSeatSetRequest;
class PlanInfo;
}  // namespace pbproto

namespace core {
class GameAgent;
}

namespace config {
class ActivityHero;
}

namespace battle {

// The modes whose battles can challenge again by themselves.
enum class AutoChallengeMode : std::int32_t { Chapter = 0, Tower = 1, DailyDungeon = 2 };

// The glacier fight the server keeps from one battle to the next.
struct GlacierBattleInfo {
  // The wall's HP share in ten-thousandths.
  std::int32_t Health = 10000;
  std::int32_t PlayerLevel = 0;
  float PlayerExp = 0;
  std::int32_t SkillBuildCount = 0;
};

// The daily dungeon's detail screen (DailyDungeonDetailDialog) as the way back from its battle
// opens it: by its row name, then given the dungeon, whose model it takes from the dungeon data
// (DailyDungeonData.GetModel(dungeonId)).
class IDailyDungeonDetailDialog {
 public:
  virtual ~IDailyDungeonDetailDialog() = default;
  virtual void AssignDungeon(std::int32_t dungeonId) = 0;
};

class BattleSettingServices {
 public:
  virtual ~BattleSettingServices() = default;
  // HeroData.heroList of the agent, in its order.
  virtual std::vector<const pbproto::HeroInfo*> GetHeroList(core::GameAgent* agent) { return {}; }
  virtual std::vector<std::int32_t> GetArtifactSkill(core::GameAgent* agent, const std::string& heroUid) { return {}; }
  virtual void SetHomeTab(std::int32_t systemUnlockId) {}
  // Starts the switch; does not wait for it.
  virtual void EnterHomeScene() {}
  // Through the default agent's hero data.
  virtual void SendHeroRequest(const pbproto::HeroSeatSetRequest& request) {}

  // ---- the modes' own state and screens ----
  // A hero of the player by uid, or none. Default: the hero list's entry with that uid.
  virtual const pbproto::HeroInfo* GetHeroInfo(core::GameAgent* agent, const std::string& uid);
  // The uid list of a saved line-up plan; none when the plan or its list is missing.
  virtual std::optional<std::vector<std::string>> GetPlanHeroUids(core::GameAgent* agent, std::int32_t plan) {
    return std::nullopt;
  }
  // The saved line-up plan's record (its own hero records and artifact skills); none when missing.
  virtual const pbproto::PlanInfo* GetPlan(core::GameAgent* agent, std::int32_t plan) { return nullptr; }
  // AdditionHelper.GetAdditionValue(agent, type, 0).
  virtual double GetAdditionValue(core::GameAgent* agent, std::int32_t type) { return 0; }
  virtual bool GetAutoChallenge(AutoChallengeMode mode) { return false; }
  virtual void SetAutoChallenge(AutoChallengeMode mode, bool on) {}
  virtual std::int32_t GetFailTime(AutoChallengeMode mode) { return 0; }
  virtual void SetFailTime(AutoChallengeMode mode, std::int32_t failTime) {}
  // The mode's own rule for a lost auto-challenge battle (TowerHelper and DailyDungeonHelper
  // TurnOffAutoChallengeWhenFail: the trial tower's second loss in a row, the daily dungeon's
  // first, ends the loop with its tip). Default: nothing.
  virtual void TurnOffAutoChallengeWhenFail(AutoChallengeMode mode) {}
  // ChapterHelper.CheckAutoChallenge and ResetClickBattle.
  virtual void CheckChapterAutoChallenge() {}
  virtual void ResetClickBattle() {}
  // The last game speed the player may choose (AdditionHelper.SpeedList's last entry). Default: 1.
  virtual float GetMaxSpeed() { return 1; }
  // Shows the SystemTip text of a key (the key itself without a row); not awaited.
  virtual void ShowTip(const std::string& key) {}
  // Once "MainDialog" is visible, opens system jump `jumpId`; not awaited.
  virtual void JumpWhenMainDialogVisible(std::int32_t jumpId) {}
  // The daily dungeon's way back: once "MainDialog" is visible, system jump 28 and its screen,
  // then "DailyDungeonDetailDialog" opened by name and assigned the dungeon's model
  // (DailyDungeonData.GetModel(dungeonId)); not awaited. Default: the jump alone.
  virtual void JumpToDailyDungeonDetail(std::int32_t dungeonId) { JumpWhenMainDialogVisible(28); }
  // The BossType of the ClanBossSeason row of a season; none when the row is missing.
  virtual std::optional<std::int32_t> GetClanBossType(std::int32_t season) { return std::nullopt; }
  // The race of today's temple.
  virtual std::int32_t GetTodayTempleRace() { return 0; }
  virtual GlacierBattleInfo GetGlacierBattleInfo() { return {}; }
  // GlacierData.SeasonInfo.Season.
  virtual std::int32_t GetGlacierSeason() { return 0; }

  // ---- hero test (season activity) ----
  // ActivityTemplateHelper.heroInfos: the current hero test's line-up; none when absent.
  virtual const std::vector<pbproto::HeroInfo>* GetActivityTestHeroes() { return nullptr; }
  // ActivityTemplateHelper.GetHeroGroup(): the season's test-hero rows for the level reached.
  virtual std::vector<const config::ActivityHero*> GetActivityHeroGroup() { return {}; }
  // The HeroTestJump of the current season's ActivityParameterTable; none without a season or table.
  virtual std::optional<std::int32_t> GetHeroTestJump() { return std::nullopt; }

  // ---- mini-games and the grid room ----
  // MiniGameHelper.GetInt(reqType, id): the stored progress (0 without one).
  virtual std::int32_t GetMiniGameInt(std::int32_t reqType, std::int32_t id) { return 0; }
  // MiniGameHelper.CallSer(reqType, id, level): sends only when the stored progress is below `level`.
  virtual void MiniGameCallSer(std::int32_t reqType, std::int32_t id, std::int32_t level) {}
  // MiniGameHelper.TrackEvilEvent.
  virtual void TrackEvilEvent(std::int32_t level, std::int32_t state, std::int32_t wave) {}
  // EvilMainHelper statics: the grid room's mini-game id, its level and its line-up (none when absent).
  virtual std::int32_t GetEvilGameId() { return 0; }
  virtual std::int32_t GetEvilCurLevel() { return 0; }
  virtual const std::vector<pbproto::HeroInfo>* GetEvilHeroInfos() { return nullptr; }
  // GuideHelper.InGuideGameMode().
  virtual bool InGuideGameMode() { return false; }
  // Opens EvilMainDialog; not awaited.
  virtual void OpenEvilMainDialog() {}

  // ---- auto battle ----
  // Per-user device storage (UserLocalStorageHelper, validity Permanent). Default: reads give the default.
  virtual std::int32_t GetUserInt(const std::string& key, std::int32_t defaultValue) { return defaultValue; }
  virtual void SetUserInt(const std::string& key, std::int32_t value) {}
  virtual void SaveUser() {}
  // SystemUnlockHelper.CheckUnlock(agent, AutoBattle) without its tip. Default: unlocked.
  virtual bool IsAutoBattleUnlocked() { return true; }
  // The ID of the VIP-addition row that grants auto battle, or none; and the player's VIP level.
  virtual std::optional<std::int32_t> GetAutoBattleVipId() { return std::nullopt; }
  virtual std::int32_t GetVipLevel() { return 0; }
  // The lock tip (the unlock condition, with the VIP level when a row grants it).
  virtual void ShowAutoBattleLockTip(std::optional<std::int32_t> vipId) {}
  virtual void TrackEvent(const std::string& name, const std::map<std::string, std::string>& properties) {}

  static BattleSettingServices& Current();
  // Null puts the neutral services back.
  static void Install(std::shared_ptr<BattleSettingServices> services);
};

}  // namespace battle
