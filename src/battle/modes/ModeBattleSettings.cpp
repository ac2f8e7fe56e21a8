/*
 * Holds the rules by which the battle modes differ: how a battle is set up, how many opening cards
 * it offers, which heroes take part and where the player goes afterwards. Setup reads the services
 * and config tables and writes into the init data or the world; OnExit reads the world's result to
 * settle auto-challenges or progress, then leads back to a screen. Line-ups come from a saved plan
 * through PlanLineUp, or from test heroes through TestHeroLineUp. Nearly everything outside the
 * world is reached through ModeServices, so the settings themselves keep little state.
 */
#include "battle/modes/ModeBattleSettings.h"

#include <algorithm>
#include <string>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battle/modes/SnakeBuildData.h"
#include "config/ActivityHero.h"
#include "config/BattleLevel.h"
#include "config/GlacierEventBattleTable.h"
#include "config/MiniGame74HeroTable.h"
#include "config/MiniGame74LevelTable.h"
#include "config/MiniGameTable.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/plan.pb.h"

namespace battle {

namespace detail_ModeBattleSettings {

constexpr std::int32_t kAdditionTrailRougeExtra = 407;
constexpr std::int32_t kAdditionTempleRogueExtraRound = 436;
constexpr std::int32_t kClanBossTypeSnake = 1;

// Looks the services up on each call instead of caching them, so a newly installed set is used
// from the next call on.
BattleSettingServices& ModeServices() { return BattleSettingServices::Current(); }

// Asks for the bonus with no agent given and passes 0 as the fallback value, so a bonus that
// cannot be used adds no cards.
std::int32_t Addition(std::int32_t type) {
  return core::ServerNumber::Or<std::int32_t>(ModeServices().GetAdditionValue(nullptr, type), 0, "mode addition");
}

// Auto battle on with the stored choices, at the fastest speed the player may choose.
void AutoChallengeStart(BattleWorld& world, AutoChallengeMode mode, bool fastest) {
  if (!ModeServices().GetAutoChallenge(mode)) return;
  if (world.autoBattleData) world.autoBattleData->TurnOn();
  // The daily dungeon passes false here and keeps the speed the world already has.
  if (fastest) world.speed = ModeServices().GetMaxSpeed();
}

// Counts a loss of an auto-challenge; the second loss in a row turns it off.
void CountLoss(BattleWorld& world, AutoChallengeMode mode) {
  BattleSettingServices& s = ModeServices();
  // Only a loss with auto-challenge still on is counted; any other outcome clears the count, so
  // the losses must follow each other. For example, the first loss stores 1, and the second makes
  // 2, which resets the count to 0, switches the mode off and shows the tip.
  if (world.result == -1 && s.GetAutoChallenge(mode)) {
    const std::int32_t fails = s.GetFailTime(mode) + 1;
    s.SetFailTime(mode, fails);
    if (fails > 1) {
      s.SetFailTime(mode, 0);
      s.SetAutoChallenge(mode, false);
      s.ShowTip("DailyDungeonTurnOffAutoChallengeWhenFail");
    }
  } else {
    s.SetFailTime(mode, 0);
  }
}

// Enters the home scene before asking for the jump, because the jump is meant for the main dialog
// that belongs to that scene.
void HomeAndJump(std::int32_t jumpId) {
  ModeServices().EnterHomeScene();
  ModeServices().JumpWhenMainDialogVisible(jumpId);
}

}  // namespace detail_ModeBattleSettings

// ---- plan line-ups ----

std::vector<const pbproto::HeroInfo*> PlanLineUp::GetSeatedHeroes(BattleSetting& base, core::GameAgent* agent, std::int32_t plan,
                                                                  std::int32_t param) {
  const auto uids = detail_ModeBattleSettings::ModeServices().GetPlanHeroUids(agent, plan);
  // The qualified name switches virtual dispatch off. A plain call would reach the mode's own
  // override, which calls this function again, and with an empty plan that would never end.
  if (!uids || uids->empty()) return base.BattleSetting::GetSeatedHeroes(agent, param);
  std::vector<const pbproto::HeroInfo*> heroes;
  for (const std::string& uid : *uids) {
    // Heroes come in plan order, and uids without a record are left out. The position in this list
    // is therefore not the seat: with the second of three uids unknown, the third hero lands at
    // index 1.
    if (const pbproto::HeroInfo* hero = detail_ModeBattleSettings::ModeServices().GetHeroInfo(agent, uid)) heroes.push_back(hero);
  }
  return heroes;
}

// Searches the plan alone, so a missing plan gives nullptr and not a hero from the general
// line-up. The first uid whose record has the wanted hero id wins.
const pbproto::HeroInfo* PlanLineUp::GetSeatedHero(core::GameAgent* agent, std::int32_t plan, std::int32_t heroId) {
  const auto uids = detail_ModeBattleSettings::ModeServices().GetPlanHeroUids(agent, plan);
  if (!uids) return nullptr;
  for (const std::string& uid : *uids) {
    const pbproto::HeroInfo* hero = detail_ModeBattleSettings::ModeServices().GetHeroInfo(agent, uid);
    if (hero && hero->HeroID == heroId) return hero;
  }
  return nullptr;
}

const pbproto::HeroInfo* PlanLineUp::GetHeroBySeatID(core::GameAgent* agent, std::int32_t plan, std::int32_t seatID) {
  const auto uids = detail_ModeBattleSettings::ModeServices().GetPlanHeroUids(agent, plan);
  if (!uids) return nullptr;
  // Seats count from 1 and follow the uid's position in the plan: with five uids, seat 1 is index
  // 0 and seat 5 is index 4, while seats 0 and 6 give nullptr.
  const std::int32_t index = seatID - 1;
  if (index < 0 || index >= static_cast<std::int32_t>(uids->size())) return nullptr;
  return detail_ModeBattleSettings::ModeServices().GetHeroInfo(agent, (*uids)[static_cast<std::size_t>(index)]);
}

// ---- section and hard section ----

pbproto::BattleType BattleSectionSetting::GetBattleType() const { return pbproto::BattleType::BattleSection; }
pbproto::BattleType BattleHardSectionSetting::GetBattleType() const { return pbproto::BattleType::BattleHardSection; }

void BattleSectionSetting::InitWorld(BattleWorld& world, const BattleInitData&) {
  detail_ModeBattleSettings::AutoChallengeStart(world, AutoChallengeMode::Chapter, true);
}

bool BattleSectionSetting::IsAutoNext(BattleWorld&) {
  return detail_ModeBattleSettings::ModeServices().GetAutoChallenge(AutoChallengeMode::Chapter);
}

void BattleSectionSetting::InterruptAutoNext(BattleWorld&) {
  // Leaving early when the mode is already off keeps the tip from showing for nothing.
  if (!detail_ModeBattleSettings::ModeServices().GetAutoChallenge(AutoChallengeMode::Chapter)) return;
  detail_ModeBattleSettings::ModeServices().SetAutoChallenge(AutoChallengeMode::Chapter, false);
  detail_ModeBattleSettings::ModeServices().ShowTip("BreakAutoBattleTips");
}

void BattleSectionSetting::OnExit(BattleWorld& world) {
  // Must come before the check below, since a second loss in a row switches the chapter
  // auto-challenge off, and the flag is read afresh afterwards. Otherwise the chapter check would
  // still run after that loss.
  detail_ModeBattleSettings::CountLoss(world, AutoChallengeMode::Chapter);
  if (detail_ModeBattleSettings::ModeServices().GetAutoChallenge(AutoChallengeMode::Chapter))
    detail_ModeBattleSettings::ModeServices().CheckChapterAutoChallenge();
  detail_ModeBattleSettings::ModeServices().ResetClickBattle();
  detail_ModeBattleSettings::ModeServices().EnterHomeScene();
}

// ---- trial ----

pbproto::BattleType BattleTrialSetting::GetBattleType() const { return pbproto::BattleType::BattleTrial; }

bool BattleTrialSetting::world_IsInitBuild(BattleWorld& world) { return world.IsInitBuild(); }

void BattleTrialSetting::InitWorld(BattleWorld& world, const BattleInitData&) {
  detail_ModeBattleSettings::AutoChallengeStart(world, AutoChallengeMode::Tower, true);
}

std::int32_t BattleTrialSetting::GetBaseInitBuildCount(BattleWorld& world) { return world.Params().TrailBaseNum; }

// Only the bonus on top of GetBaseInitBuildCount, which comes from the battle parameters.
std::int32_t BattleTrialSetting::GetInitBuildCountAdd(BattleWorld&) {
  return detail_ModeBattleSettings::Addition(detail_ModeBattleSettings::kAdditionTrailRougeExtra);
}

bool BattleTrialSetting::IsAutoNext(BattleWorld&) {
  return detail_ModeBattleSettings::ModeServices().GetAutoChallenge(AutoChallengeMode::Tower);
}

void BattleTrialSetting::InterruptAutoNext(BattleWorld&) {
  if (!detail_ModeBattleSettings::ModeServices().GetAutoChallenge(AutoChallengeMode::Tower)) return;
  detail_ModeBattleSettings::ModeServices().SetAutoChallenge(AutoChallengeMode::Tower, false);
  detail_ModeBattleSettings::ModeServices().ShowTip("BreakTowerAutoBattleTips");
}

void BattleTrialSetting::OnExit(BattleWorld& world) {
  BattleSettingServices& s = detail_ModeBattleSettings::ModeServices();
  // A loss is handed to the services, which do the switching off for this mode, instead of being
  // counted by CountLoss. Any other result, not just a win, clears the count.
  if (world.result == -1) {
    s.TurnOffAutoChallengeWhenFail(AutoChallengeMode::Tower);
  } else {
    s.SetFailTime(AutoChallengeMode::Tower, 0);  // TowerHelper.ResetTime
  }
  detail_ModeBattleSettings::HomeAndJump(6);
}

std::vector<const pbproto::HeroInfo*> BattleTrialSetting::GetSeatedHeroes(core::GameAgent* agent, std::int32_t param) {
  // Passes itself along so that the helper can fall back to the base class's line-up when the
  // trial plan is empty.
  return PlanLineUp::GetSeatedHeroes(*this, agent, static_cast<std::int32_t>(PlanDefine::PlanDefineTrial), param);
}
const pbproto::HeroInfo* BattleTrialSetting::GetSeatedHero(core::GameAgent* agent, std::int32_t heroId) {
  return PlanLineUp::GetSeatedHero(agent, static_cast<std::int32_t>(PlanDefine::PlanDefineTrial), heroId);
}
const pbproto::HeroInfo* BattleTrialSetting::GetHeroBySeatID(core::GameAgent* agent, std::int32_t seatID) {
  return PlanLineUp::GetHeroBySeatID(agent, static_cast<std::int32_t>(PlanDefine::PlanDefineTrial), seatID);
}

// ---- clan boss ----

pbproto::BattleType BattleSnakeSetting::GetBattleType() const { return pbproto::BattleType::BattleSnake; }

// Chooses the build data by the season's boss type. It reads the season from the init data and,
// for the snake type, the player's position from the world, so the player has to exist by then.
void BattleSnakeSetting::InitWorld(BattleWorld& world, const BattleInitData& initData) {
  const std::int32_t season = initData.clanBossInfo.season;
  const std::optional<std::int32_t> bossType = detail_ModeBattleSettings::ModeServices().GetClanBossType(season);
  if (!bossType) {
    core::Log::Error("[BattleSnakeSetting] no ClanBossSeason row for season " + std::to_string(season) +
                     "; the clan boss battle cannot start");
    detail_ModeBattleSettings::ModeServices().ShowTip("ClanBossSeasonMissing");
    // Marks the battle as abandoned and returns before any build data is made, so
    // clanBossBuildData stays as it was.
    world.abandon = true;
    return;
  }
  // Just this one type gets the snake form; every other value gets the plain build data, so a new
  // boss type needs its own branch here.
  if (*bossType == detail_ModeBattleSettings::kClanBossTypeSnake) {
    const platform::Vector3 wall = world.player().actor.body.pos;
    world.clanBossBuildData = std::make_shared<SnakeBuildData>(world, wall.x, wall.y, initData.clanBossInfo);
  } else {
    world.clanBossBuildData = std::make_shared<ClanBossBuildData>(world, initData.clanBossInfo);
  }
}

void BattleSnakeSetting::OnExit(BattleWorld&) { detail_ModeBattleSettings::HomeAndJump(34); }

std::vector<const pbproto::HeroInfo*> BattleSnakeSetting::GetSeatedHeroes(core::GameAgent* agent, std::int32_t param) {
  return PlanLineUp::GetSeatedHeroes(*this, agent, static_cast<std::int32_t>(PlanDefine::PlanDefineClanBoss), param);
}
const pbproto::HeroInfo* BattleSnakeSetting::GetSeatedHero(core::GameAgent* agent, std::int32_t heroId) {
  return PlanLineUp::GetSeatedHero(agent, static_cast<std::int32_t>(PlanDefine::PlanDefineClanBoss), heroId);
}
const pbproto::HeroInfo* BattleSnakeSetting::GetHeroBySeatID(core::GameAgent* agent, std::int32_t seatID) {
  return PlanLineUp::GetHeroBySeatID(agent, static_cast<std::int32_t>(PlanDefine::PlanDefineClanBoss), seatID);
}

// ---- daily dungeon ----

pbproto::BattleType BattleDailySectionSetting::GetBattleType() const { return pbproto::BattleType::BattleDailySection; }

void BattleDailySectionSetting::InitWorld(BattleWorld& world, const BattleInitData&) {
  detail_ModeBattleSettings::AutoChallengeStart(world, AutoChallengeMode::DailyDungeon, false);
}

std::int32_t BattleDailySectionSetting::GetBaseInitBuildCount(BattleWorld& world) { return world.Params().DailyDungeonBaseNum; }
bool BattleDailySectionSetting::IsChoose2From4(BattleWorld& world) { return world.IsInitBuild(); }
// Uses the same condition as IsChoose2From4 and has to stay in step with it: choosing two from
// four needs four cards on offer, while later offers show three.
std::int32_t BattleDailySectionSetting::GetBuildSkillCardsCount(BattleWorld& world) { return world.IsInitBuild() ? 4 : 3; }

bool BattleDailySectionSetting::IsAutoNext(BattleWorld& world) {
  // Goes on only after a win, unlike the section and trial modes, which look at the auto-challenge
  // flag alone.
  return world.result == 1 && detail_ModeBattleSettings::ModeServices().GetAutoChallenge(AutoChallengeMode::DailyDungeon);
}

void BattleDailySectionSetting::OnExit(BattleWorld& world) {
  if (world.result == -1) {
    detail_ModeBattleSettings::ModeServices().TurnOffAutoChallengeWhenFail(AutoChallengeMode::DailyDungeon);
  }
  // Home, the daily dungeons' screen, and the detail of the dungeon just fought (its id is param2).
  detail_ModeBattleSettings::ModeServices().EnterHomeScene();
  detail_ModeBattleSettings::ModeServices().JumpToDailyDungeonDetail(world.battleParam2);
}

// ---- hero test ----

pbproto::BattleType BattleHeroTestSetting::GetBattleType() const { return pbproto::BattleType::BattleHeroTest; }

void BattleHeroTestSetting::OnExit(BattleWorld&) {
  const std::optional<std::int32_t> jump = detail_ModeBattleSettings::ModeServices().GetHeroTestJump();
  // A missing or negative jump id falls back to 33; an id of 0 counts as valid and is used.
  detail_ModeBattleSettings::HomeAndJump(jump && *jump >= 0 ? *jump : 33);
}

std::vector<const pbproto::HeroInfo*> BattleHeroTestSetting::GetSeatedHeroes(core::GameAgent*, std::int32_t) {
  return TestHeroLineUp::Entries(detail_ModeBattleSettings::ModeServices().GetActivityTestHeroes());
}

std::vector<std::int32_t> BattleHeroTestSetting::GetExtraSkillList(core::GameAgent*, const std::string& heroUid) {
  return TestHeroLineUp::ExtraSkills(detail_ModeBattleSettings::ModeServices().GetActivityHeroGroup(), heroUid);
}

const pbproto::HeroInfo* BattleHeroTestSetting::GetHeroBySeatID(core::GameAgent*, std::int32_t seatID) {
  const config::ActivityHero* row =
      TestHeroLineUp::MainHeroAtSeat(detail_ModeBattleSettings::ModeServices().GetActivityHeroGroup(), seatID);
  // The hero record is built from the config row on the spot, so there is no lasting object to
  // point to. seats_ keeps it under its seat number and supplies the pointer returned here; an
  // empty seat gives nullptr.
  return row ? seats_.Keep(seatID, TestHeroLineUp::GetTestHeroInfo(*row)) : nullptr;
}

// ---- glacier ----

pbproto::BattleType BattleGlacierSetting::GetBattleType() const { return pbproto::BattleType::BattleGlacier; }

// Adjusts the init data with what the glacier carries from battle to battle. It changes the data
// in place, so it has to run before anything reads the skill list or the health.
void BattleGlacierSetting::InitData(BattleInitData& initData) {
  const std::int32_t revive = BattleClientParameters::Current().ReviveSkillID;
  // Adds the revive skill only when it is not there yet, so a repeated call or a list that already
  // has it does not end up with two.
  if (std::find(initData.skillList.begin(), initData.skillList.end(), revive) == initData.skillList.end()) {
    initData.skillList.push_back(revive);
  }
  // Health is stored in ten-thousandths: 7500 becomes 0.75 and 10000 a full 1.0. Writing the
  // divisor as a floating-point number keeps the fraction.
  initData.playerHPPercent = detail_ModeBattleSettings::ModeServices().GetGlacierBattleInfo().Health / 10000.0;
  initData.reviveAdNum = BattleClientParameters::Current().GlacierReviveAdNum;
}

void BattleGlacierSetting::InitWorld(BattleWorld& world, const BattleInitData&) {
  BattleSettingServices& services = detail_ModeBattleSettings::ModeServices();
  // Without a row for the season the map keeps the enemy values it already has.
  if (const config::GlacierEventBattle* row = config::GlacierEventBattleTable::Instance().Get(services.GetGlacierSeason())) {
    world.map.enemyAttack = row->EnemyAttack;
    world.map.enemyHPMax = row->EnemyHPMax;
  }
  const GlacierBattleInfo info = services.GetGlacierBattleInfo();
  // A level below 1 means there is no progress to restore, and the count check comes first because
  // player() needs an entry in the list.
  if (info.PlayerLevel >= 1 && world.playerList.Count() > 0) {
    PlayerEntity& wall = world.player();
    wall.level = info.PlayerLevel;
    wall.exp = info.PlayerExp;
    const config::BattleLevel* level = world.Tables().GetBattleLevel(info.PlayerLevel);
    // A level without a row in the battle level table gets -1 as its upgrade cost, a value that no
    // real cost would have.
    wall.upgradeExp = level ? level->UpgradeExp : -1;
  }
}

std::int32_t BattleGlacierSetting::GetBaseInitBuildCount(BattleWorld&) {
  return detail_ModeBattleSettings::ModeServices().GetGlacierBattleInfo().SkillBuildCount;
}

void BattleGlacierSetting::OnExit(BattleWorld&) { detail_ModeBattleSettings::HomeAndJump(36); }

std::vector<const pbproto::HeroInfo*> BattleGlacierSetting::GetSeatedHeroes(core::GameAgent* agent, std::int32_t) {
  // The glacier fights with the records the server keeps in its plan, not with the roster's.
  std::vector<const pbproto::HeroInfo*> heroes;
  const pbproto::PlanInfo* plan =
      detail_ModeBattleSettings::ModeServices().GetPlan(agent, static_cast<std::int32_t>(PlanDefine::PlanDefineGlacier));
  if (!plan) return heroes;
  // The pointers lead into the plan's own list and hold only as long as that list is left
  // unchanged. No hero is filtered out by seat here.
  for (const pbproto::HeroInfo& hero : plan->heroList) heroes.push_back(&hero);
  // A stable sort keeps the plan's order for heroes with equal seats: seats 3, 1, 2 become 1, 2,
  // 3.
  std::stable_sort(heroes.begin(), heroes.end(),
                   [](const pbproto::HeroInfo* a, const pbproto::HeroInfo* b) { return a->Seat < b->Seat; });
  return heroes;
}
std::vector<std::int32_t> BattleGlacierSetting::GetExtraSkillList(core::GameAgent* agent, const std::string& heroUid) {
  std::vector<std::int32_t> skills;
  const pbproto::PlanInfo* plan =
      detail_ModeBattleSettings::ModeServices().GetPlan(agent, static_cast<std::int32_t>(PlanDefine::PlanDefineGlacier));
  if (!plan) return skills;
  for (const pbproto::PlanHeroInfo& entry : plan->artifactSkills) {
    if (entry.HeroUid != heroUid) continue;
    for (const pbproto::ArtifactSkill& skill : entry.ArtifactSkills) skills.push_back(skill.SkillID);
    // Uses just the first entry for the hero; a second entry with the same uid would be ignored.
    break;
  }
  return skills;
}
const pbproto::HeroInfo* BattleGlacierSetting::GetSeatedHero(core::GameAgent* agent, std::int32_t heroId) {
  return PlanLineUp::GetSeatedHero(agent, static_cast<std::int32_t>(PlanDefine::PlanDefineGlacier), heroId);
}
const pbproto::HeroInfo* BattleGlacierSetting::GetHeroBySeatID(core::GameAgent* agent, std::int32_t seatID) {
  return PlanLineUp::GetHeroBySeatID(agent, static_cast<std::int32_t>(PlanDefine::PlanDefineGlacier), seatID);
}

// ---- temple ----

pbproto::BattleType BattleTempleSetting::GetBattleType() const { return pbproto::BattleType::BattleTemple; }

// Maps a temple race from 1 to 5 to the plan that stores its line-up. Other numbers give nullopt,
// which the caller must check, as there is no default plan.
std::optional<std::int32_t> BattleTempleSetting::GetGroupType(std::int32_t race) {
  switch (race) {
    case 1:
      return static_cast<std::int32_t>(PlanDefine::PlanDefineTempleWater);
    case 2:
      return static_cast<std::int32_t>(PlanDefine::PlanDefineTempleFire);
    case 3:
      return static_cast<std::int32_t>(PlanDefine::PlanDefineTempleWood);
    case 4:
      return static_cast<std::int32_t>(PlanDefine::PlanDefineTempleLight);
    case 5:
      return static_cast<std::int32_t>(PlanDefine::PlanDefineTempleDark);
    default:
      return std::nullopt;
  }
}

std::int32_t BattleTempleSetting::GetBaseInitBuildCount(BattleWorld& world) { return world.Params().TempleBaseNum; }
std::int32_t BattleTempleSetting::GetInitBuildCountAdd(BattleWorld&) {
  return detail_ModeBattleSettings::Addition(detail_ModeBattleSettings::kAdditionTempleRogueExtraRound);
}
bool BattleTempleSetting::IsChoose2From4(BattleWorld& world) { return world.IsInitBuild(); }
// Tied to the same opening-build condition as IsChoose2From4, so both have to change together.
std::int32_t BattleTempleSetting::GetBuildSkillCardsCount(BattleWorld& world) { return world.IsInitBuild() ? 4 : 3; }

void BattleTempleSetting::OnExit(BattleWorld& world) {
  detail_ModeBattleSettings::ModeServices().EnterHomeScene();
  const std::int32_t race = world.battleParam2;
  detail_ModeBattleSettings::ModeServices().JumpWhenMainDialogVisible(
      detail_ModeBattleSettings::ModeServices().GetTodayTempleRace() == race ? 107 + race : 107);
}

std::vector<const pbproto::HeroInfo*> BattleTempleSetting::GetSeatedHeroes(core::GameAgent* agent, std::int32_t param) {
  // For this mode `param` is the temple race. An unknown race ends in an empty line-up, whereas a
  // valid race with an empty plan still gets the base line-up through PlanLineUp.
  const std::optional<std::int32_t> plan = GetGroupType(param);
  if (!plan) {
    core::Log::Error("[BattleTempleSetting] temple race " + std::to_string(param) + " is outside 1 to 5; no line-up");
    return {};
  }
  return PlanLineUp::GetSeatedHeroes(*this, agent, *plan, param);
}

// ---- grid room and mini-game hero test ----

pbproto::BattleType BattleEvilSetting::GetBattleType() const { return pbproto::BattleType::BattleEvil; }

// Sends the result first, then leaves the battle, and reports the exit last. The report goes out
// for every outcome, while SetGameResult ignores anything but a positive result.
void BattleEvilSetting::OnExit(BattleWorld& world) {
  SetGameResult(world.result);
  GoExit();
  Report();
}

std::vector<const pbproto::HeroInfo*> BattleEvilSetting::GetSeatedHeroes(core::GameAgent*, std::int32_t) {
  return TestHeroLineUp::Entries(detail_ModeBattleSettings::ModeServices().GetEvilHeroInfos());
}

const pbproto::HeroInfo* BattleEvilSetting::GetSeatedHero(core::GameAgent* agent, std::int32_t heroId) {
  const std::vector<pbproto::HeroInfo>* list = detail_ModeBattleSettings::ModeServices().GetEvilHeroInfos();
  if (!list) return nullptr;
  for (const pbproto::HeroInfo& entry : *list) {
    // The event's list supplies only the uids; the record compared and returned is the one the
    // services hold for that uid. Entries without such a record are skipped.
    const pbproto::HeroInfo* own = detail_ModeBattleSettings::ModeServices().GetHeroInfo(agent, entry.HeroUid);
    if (own && own->HeroID == heroId) return own;
  }
  return nullptr;
}

const pbproto::HeroInfo* BattleEvilSetting::GetHeroBySeatID(core::GameAgent*, std::int32_t seatID) {
  const std::vector<pbproto::HeroInfo>* list = detail_ModeBattleSettings::ModeServices().GetEvilHeroInfos();
  if (!list) return nullptr;
  // Seats count from 1 by position in the event's list. Unlike GetSeatedHero, this returns the
  // list's own entry, so the pointer depends on that list staying unchanged.
  const std::int32_t index = seatID - 1;
  if (index < 0 || index >= static_cast<std::int32_t>(list->size())) return nullptr;
  return &(*list)[static_cast<std::size_t>(index)];
}

void BattleEvilSetting::SetGameResult(std::int32_t result) {
  if (result <= 0) return;
  BattleSettingServices& services = detail_ModeBattleSettings::ModeServices();
  const std::int32_t gameId = services.GetEvilGameId();
  const std::int32_t current = services.GetMiniGameInt(MiniGameReqPass, gameId);
  const config::MiniGame* row = config::MiniGameTable::Instance().Get(gameId);
  // Sends the new total and not the increment: a stored value of 4 goes out as 5. Without a config
  // row the call is still made, with award id 0.
  services.MiniGameCallSer(1, row ? row->AwardId : 0, core::ServerNumber::HeldSum(current, 1));
}

void BattleEvilSetting::GoExit() {
  BattleSettingServices& services = detail_ModeBattleSettings::ModeServices();
  // In guide game mode the event's main dialog opens directly, and the early return skips the home
  // scene and its jump.
  if (services.InGuideGameMode()) {
    services.OpenEvilMainDialog();
    return;
  }
  detail_ModeBattleSettings::HomeAndJump(BattleClientParameters::Current().EvilJumpID);
}

void BattleEvilSetting::Report() {
  BattleSettingServices& services = detail_ModeBattleSettings::ModeServices();
  services.TrackEvilEvent(services.GetEvilCurLevel(), EvilStateBattleExit, 0);
}

pbproto::BattleType MiniGameHeroTestSetting::GetBattleType() const { return pbproto::BattleType::BattleMiniGameHeroTest; }

// One list shared by all instances of the setting. As a function-local static it is created on
// first use, so it does not depend on the order in which other globals are set up.
std::vector<pbproto::HeroInfo>& MiniGameHeroTestSetting::heroInfos() {
  static std::vector<pbproto::HeroInfo> list;
  return list;
}

// Replaces the whole list, so pointers to its earlier entries, such as those of a line-up taken
// before, must not be used afterwards.
void MiniGameHeroTestSetting::SetHeroInfo(std::vector<pbproto::HeroInfo> infos) { heroInfos() = std::move(infos); }

const std::vector<pbproto::HeroInfo>& MiniGameHeroTestSetting::GetHeroInfo() { return heroInfos(); }

pbproto::HeroInfo MiniGameHeroTestSetting::GetTestHeroInfo(const config::MiniGame74Hero& data) {
  return TestHeroLineUp::GetTestHeroInfo(data);
}

// Finds the heroes of the level the player is about to play. The stored pass count plus one is the
// level row, and that row names the hero group: after 4 passed levels, row 5 is read. A missing
// game or level row is logged and gives an empty group, which leaves seats and extra skills empty
// too.
std::vector<const config::MiniGame74Hero*> MiniGameHeroTestSetting::GetHeroGroup() {
  const config::MiniGame* game = config::MiniGameTable::Instance().Get(MiniGameId);
  if (!game) {
    core::Log::Error("[MiniGameHeroTestSetting] no MiniGame row " + std::to_string(MiniGameId) + "; no test heroes");
    return {};
  }
  const std::int32_t level = detail_ModeBattleSettings::ModeServices().GetMiniGameInt(MiniGameReqPass, game->AwardId);
  const std::int32_t next = core::ServerNumber::HeldSum(level, 1);
  const config::MiniGame74Level* levelRow = config::MiniGame74LevelTable::Instance().Get(next);
  if (!levelRow) {
    core::Log::Error("[MiniGameHeroTestSetting] no MiniGame74Level row " + std::to_string(next) + "; no test heroes");
    return {};
  }
  const auto& rows = config::MiniGame74HeroTable::Instance().Get(levelRow->GroupId);
  // Copies pointers to the config rows and not the rows, so the result depends on the table
  // staying loaded.
  return std::vector<const config::MiniGame74Hero*>(rows.begin(), rows.end());
}

std::vector<const pbproto::HeroInfo*> MiniGameHeroTestSetting::GetSeatedHeroes(core::GameAgent*, std::int32_t) {
  // The line-up comes from the list stored by SetHeroInfo, while the seat and skill queries below
  // work from GetHeroGroup. Without a prior SetHeroInfo call there are no entries to show.
  return TestHeroLineUp::Entries(&heroInfos());
}

std::vector<std::int32_t> MiniGameHeroTestSetting::GetExtraSkillList(core::GameAgent*, const std::string& heroUid) {
  return TestHeroLineUp::ExtraSkills(GetHeroGroup(), heroUid);
}

const pbproto::HeroInfo* MiniGameHeroTestSetting::GetHeroBySeatID(core::GameAgent*, std::int32_t seatID) {
  const config::MiniGame74Hero* row = TestHeroLineUp::MainHeroAtSeat(GetHeroGroup(), seatID);
  // As in the hero test mode, seats_ holds the freshly built record so that a pointer to it can be
  // returned.
  return row ? seats_.Keep(seatID, GetTestHeroInfo(*row)) : nullptr;
}

void MiniGameHeroTestSetting::OnExit(BattleWorld& world) {
  BattleSettingServices& services = detail_ModeBattleSettings::ModeServices();
  services.EnterHomeScene();
  // Going home happens for every result, but only a win counts as a passed level.
  if (world.result != 1) return;
  const config::MiniGame* game = config::MiniGameTable::Instance().Get(MiniGameId);
  if (!game) {
    core::Log::Error("[MiniGameHeroTestSetting] no MiniGame row " + std::to_string(MiniGameId) + "; progress not sent");
    return;
  }
  // Reads the pass count under the same key that GetHeroGroup uses and sends it raised by one, so
  // the next lookup moves on to the following level once the new count is stored.
  services.MiniGameCallSer(MiniGameReqPass, game->AwardId,
                           core::ServerNumber::HeldSum(services.GetMiniGameInt(MiniGameReqPass, game->AwardId), 1));
}

}  // namespace battle
