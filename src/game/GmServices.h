// What the GM console pages need of subsystems that come later in the build
// (replay combat, the idle scene, asset unloading, the battle, the table
// queries of the pickers, two debugging switches). Each library fills its slot
// at start-up; an empty slot makes its button do nothing and its picker empty.
//
//   game::GmServices::Get().commandTestCombat = [] { replay::CombatHelper::CommandTestCombat(); };
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A row of the skill-build table, as the skill picker reads it.
struct GmSkillBuild {
  std::int32_t ID = 0;
  std::int32_t MaxLevel = 0;
  std::int32_t SlotID = 0;  // the hero the build belongs to
  std::int32_t ReplaceID = 0;
  std::int32_t HeroLevel = 0;
  std::int32_t Src1 = 0;
  std::int32_t Lv1 = 0;
  std::int32_t Src2 = 0;
  std::int32_t Lv2 = 0;
  std::int32_t Cond = 0;
  std::int32_t CondValue = 0;
  std::int32_t OutsideOnly = 0;
};

enum class GmSkillCardSource : std::int32_t { Add = 0, LvUp = 1, ReplaceUp = 2, Extra = 3 };

// A skill card as the battle's card state applies it.
struct GmSkillCard {
  std::int32_t id = 0;
  GmSkillCardSource source = GmSkillCardSource::Add;
  std::int32_t oldID = 0;
  std::int32_t level = 0;
  std::int32_t maxLV = 0;
  std::int32_t heroId = 0;
  std::int32_t slotStack = 0;
  friend bool operator==(const GmSkillCard&, const GmSkillCard&) = default;
};

// The running battle as the battle cheats reach it: its manager, its world, its
// skill-card state and the skill-build rows. The battle library implements it.
class IGmBattle {
 public:
  struct Hero {
    std::int32_t heroId = 0;
    std::string name;
  };
  virtual ~IGmBattle() = default;
  virtual bool HasWorld() = 0;
  // result = 1 (won) and a pause; the wall's HP change -999999999; exp = upgradeExp.
  virtual void Win() = 0;
  virtual void Die() = 0;
  virtual void LevelUp() = 0;
  virtual void ClearCD(float cd) = 0;
  virtual void SpecialCheat() = 0;
  virtual void EnableSkillModel(bool enable) = 0;
  virtual std::vector<Hero> Heroes() = 0;
  // SkillBuildHelper: a hero's rows in table order; one row (none after its own error line).
  virtual std::vector<GmSkillBuild> SkillBuildsOf(std::int32_t heroId) = 0;
  virtual std::optional<GmSkillBuild> SkillBuild(std::int32_t id) = 0;
  // The name of the skill with that id; "" when there is none.
  virtual std::string SkillName(std::int32_t id) = 0;
  // The card state (SkillBuildDataBase).
  virtual bool IsObsolete(std::int32_t id) = 0;
  virtual std::int32_t GetSlotIndex(std::int32_t heroId) = 0;
  virtual std::int32_t GetSlotUpCount(std::int32_t slot) = 0;
  virtual std::int32_t GetSkillLevel(std::int32_t slot, std::int32_t id) = 0;
  virtual bool CheckSlotFull(std::int32_t slot) = 0;
  virtual bool CheckCondition(std::int32_t slot, std::int32_t skillId, std::int32_t level) = 0;
  virtual bool CheckOtherCondition(std::int32_t slot, std::int32_t cond, std::int32_t value) = 0;
  virtual void ApplyCard(const GmSkillCard& card) = 0;
};

struct GmServices {
  // CombatHelper: show the combat the server sends back / ask for a test combat.
  std::function<void()> commandTestCombat;
  std::function<void(int combatType, int map)> requestTestCombat;
  // IdleHelper.ResetMapRes: the idle scene behind the main screen shows this background.
  std::function<void(const std::string& tileRes)> resetMapRes;
  // AssetHelper.TryUnload.
  std::function<void(bool force)> tryUnload;
  // The battle manager of the loaded battle scene; null while there is none.
  std::function<IGmBattle*()> battle;
  // The pickers' lists: ItemTable.CommandItemIds, SectionTable.GetCommondIDs, MapTable.GetAllTileRes.
  std::function<std::vector<int>()> commandItemIds;
  std::function<std::vector<int>()> sectionIds;
  std::function<std::vector<std::string>()> tileRes;
  // The item's display name (Tables.Item.Get(id).Name); "" for none.
  std::function<std::string(int id)> itemName;
  // The UI toolkit's touch-hit debugging.
  bool touchHitDebug = false;

  static GmServices& Get();
  static void Reset();
};

}  // namespace game
