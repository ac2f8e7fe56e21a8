// The client parameters the battle core reads, with their built-in values.
// The world copies them when it is made, so a battle keeps the values it
// started with; the release build fills `Current()` from the ClientParameter
// rows, tests set their own.
//
//   battle::BattleClientParameters p;
//   p.NewHudEnable = false;
//   builder.Parameters(p);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace battle {

struct BattleClientParameters {
  std::vector<std::string> BattleTables = {"Anim",       "Attrib",        "BattleLevel", "Buff",     "Bullet",        "Hero",
                                           "Item",       "Loot",          "Map",         "MapStyle", "Npc",           "Skill",
                                           "SkillBuild", "GroupAddition", "Skin",        "WallSkin", "ActivitySeason"};
  float CollectionInterval = 0;
  float CollectionIntervalIdle = 0;
  std::string DummyActorModel;
  float ActorMinSpeedPct = 0;
  std::int32_t ModelNpcMaxSize = 200;
  bool NewHudEnable = true;
  // Upper bounds of the landing chance of Control and Negative buffs.
  double ControlLimit = 2.0;
  double NegativeLimit = 2.0;
  // Degrees the bubble bullet turns when it leaves a unit.
  float BulletXBubbleTurnAngle = 45;
  // Shortest hit-check interval of a bullet told to skip checks, in seconds.
  float SkillBulletMinInterval = 0.01f;
  // Knock-back and pull durations, in seconds.
  float DefaultPushTime = 0.5f;
  float DefaultPullTime = 0.5f;
  // Heading offsets (degrees) of split children, the first child's aiming
  // range, and how far above the splitting bullet an aimed enemy must be.
  std::vector<float> SkillBulletSplitAngles = {0, 10, -10, 20, -20, 30, -30, 40, -40, 50, -50, 60, -60};
  float SkillBulletSplitRange = 32;
  float SkillBulletSplitMinDistance = 1;

  // ---- units: heroes, wall, enemies, movement, drops, HUD, camera, models ----
  float WallAtkSkillBuildCoef = 0;
  float WallAtkStarCoef = 1;
  float DefaultPlayerHalfHeight = 0;
  // The clan boss snake's chain knock-back: seconds between two, world units
  // along the path, and seconds it takes (none built in).
  float SnakePushCD = 0;
  float SnakePushDistance = 0;
  float SnakePushTime = 0;
  float EnemyAvoidObsSpeedHorizontalScale = 1;
  float EnemyAvoidObsSpeedHorizontalScaleOfElite = 1;
  float EnemyAvoidObsSpeedHorizontalScaleOfBoss = 1;
  float EnemyBulletHitPlayerOffset = 0;
  float SkillBuildShowDelayTime = 0;
  float DefaultPickupRange = 1;
  std::int32_t DropDelayOpen = 1;
  float DropDelayWaitTime = 3;
  float CollectionPopGravity = 0;
  float CollectionPopDamping = 0;
  float CollectionPopVSpeedMin = 0;
  float CollectionOffsetSpeed = 0;
  // Render layer a resting drop's model moves to when it starts flying to the wall.
  std::string TopEffectLayer = "effecttop";
  float CollectionSpeedUp = 0;
  bool WaveReset = false;
  bool UseActWallVFX = false;
  std::int32_t DamagePlayerCountMax = 3;
  float DamagePlayerSpace = 0;
  std::vector<float> DamagePlayerOffset;
  float BattleCameraMoveSmoothTime = 0.3f;
  float BattleCameraZoomSmoothTime = 0.3f;
  float DefaultScreenAspectRatio = 0.5625f;
  float JankDeltaTime = 0.1f;
  std::string HitEliteVFX;
  // Seconds a bullet's hit effect without a duration of its own lasts.
  float BattleBulletHitDura = 3.2f;
  // Longest battle stop of a UI animation, in milliseconds of scaled time.
  std::int32_t BattleLuckySkillMaxMSDura = 8000;
  std::string HitMonsterVFX;
  std::string MonsterDieFX;
  std::int32_t WallBrokenStages = 5;
  std::vector<std::string> WallBrokenVFXs;

  // ---- drops, loot placement, result and reports ----
  float DropModifyLimitY = 6;
  float DropBaseCrclie = 3;
  float DropBaseAddCrclie = 0.2f;
  double DropDelayMaxNum = 1;
  float DropDelayAddMaxNum = 0.2f;
  std::int32_t DropCollectionID = 100;
  float DropFirstDropTime = 0.5f;
  float DropFirstAcceSpeedY = -100;
  float DropSecDropTime = 0.2f;
  float DropSecAcceSpeedY = -80;
  float LootRandomOffset = 1;
  float CollectionPopHSpeed = 0;
  float CollectionPopVSpeed = 0;
  // The tutorial map.
  std::int32_t GuideMapId = 0;
  float BattleMinDurationTime = 5;
  // Map styles on which running out of time is a loss.
  std::vector<std::int32_t> CheckTimeMaxToFault;
  std::int32_t CheckResultEnemyTagCount = 0;
  // The Npc row of the skill-card unit a lucky chest throws, and how many
  // cards the chest's slot machine shows.
  std::int32_t SkillCardNpcId = 0;
  std::int32_t LuckyChestShowCount = 0;
  // Seconds between two periodic damage reports, the sampling rate after a
  // skill's first hit, the samples kept per skill and period, attribute values per hero.
  float BattleDamageReportInterval = 5;
  double BattleDamageReport = 0.1;
  std::int32_t BattleDamageSkillCapacity = 20;
  std::int32_t ReportAttrCount = 64;

  // ---- per-mode settings and auto battle ----
  std::int32_t TrailBaseNum = 5;
  std::int32_t TempleBaseNum = 5;
  std::int32_t DailyDungeonBaseNum = 5;
  std::int32_t ReviveSkillID = 980000;
  std::int32_t GlacierReviveAdNum = 1;
  std::int32_t EvilJumpID = 122;
  // Waiting times (seconds) the auto-battle dialog offers; none built in.
  std::vector<float> AutoBattleSeconds;

  // ---- skills, damage and aiming ----
  // The effect attached to a hero that gains a further skill during the battle.
  std::string HeroLevelUpVFX;
  // Seconds the other skills of a unit stay disabled after a channel ends.
  float BattleUncastingGlobalCD = 0.75f;
  // The damage formula's floors and caps.
  double HitLimit = 0.7;
  double DamagePctLimit = 0.3;
  double CritLimit = 0.6;
  double CritEffectBase = 1.5;
  double CritEffectLimit = 0.8;
  double DamageMinimum = 1.0;
  // Damage and heal numbers kept per frame (the parameter rows set them; these
  // stand in when they lack them).
  std::int32_t DamageCountMax = 64;
  std::int32_t DamageHealCountMax = 32;
  // Half width of the square window the densest-point aim counts enemies in.
  float DefaultAimMaxDensityRange = 2;

  // ---- skill, global and bullet processes ---------------------------------------
  // Side-by-side shots: heading offsets (degrees) and side offsets (world units); entry 0 is the main shot.
  std::vector<float> SkillShootParalleAngles = {0, 7.5f, -7.5f, 15, -15, 22.5f, -22.5f, 30, -30, 37.5f, -37.5f, 45, -45};
  std::vector<float> SkillShootParalleOffsets = {0, 0.75f, -0.75f, 1.5f, -1.5f, 2.25f, -2.25f, 3, -3, 3.75f, -3.75f, 4.5f, -4.5f};
  // Beam counts and ranges of the distance-chosen channel, read pairwise.
  std::vector<std::int32_t> Skill6000ParallelList = {10, 5, 1};
  std::vector<float> Skill6000RangeList = {12, 19, 31};
  // Seconds the dashing unit fades when it has a fade animation.
  float BattleSkill_5000_Die_Time = 0.6f;
  // Melee strikes: the self-damage ratio of an attacker beyond the map's sides, how far
  // beyond the sides that starts, and the display of the numbers.
  float BattleOutMapRangeDamageRatio = 10.0f;
  float BattleOutMapRangeWallExtWidth = 2.5f;
  std::int32_t DefaultEnemyDamageDisplay = 0;
  // The chance of the 3012 settle and its rise per upgrade held.
  float BattleSkill_3102_Random_Start = 0.05f;
  float BattleSkill_3102_Random_ADD = 0.1f;
  // A bubble does not hit a unit that carries one of these buffs.
  std::vector<std::int32_t> BulletXBubbleSkipTargetWithBuff;
  // The process's values, which the client-parameter loader fills at start-up.
  static BattleClientParameters& Current();
};

}  // namespace battle
