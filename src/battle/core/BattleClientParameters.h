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
  std::vector<std::string> BattleTables = {"Anim", "Attrib", "BattleLevel", "Buff", "Bullet", "Hero",
                                           "Item", "Loot", "Map", "MapStyle", "Npc", "Skill",
                                           "SkillBuild", "GroupAddition", "Skin", "WallSkin", "ActivitySeason"};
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
  // How far above the wall's y an enemy bullet counts as having reached it.
  float EnemyBulletHitPlayerOffset = 0;
  // Knock-back and pull durations, in seconds.
  float DefaultPushTime = 0.5f;
  float DefaultPullTime = 0.5f;
  // Heading offsets (degrees) of split children, the first child's aiming
  // range, and how far above the splitting bullet an aimed enemy must be.
  std::vector<float> SkillBulletSplitAngles = {0, 10, -10, 20, -20, 30, -30, 40, -40, 50, -50, 60, -60};
  float SkillBulletSplitRange = 32;
  float SkillBulletSplitMinDistance = 1;

  // The process's values, which the client-parameter loader fills at start-up.
  static BattleClientParameters& Current();
};

}  // namespace battle
