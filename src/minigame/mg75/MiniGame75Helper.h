// The shared state of mini-game 75, the roguelike chain shooter (one game at a time): the level's
// setup from its MiniGame75Level row, the run state and the card pause, the chain-speed values,
// the card and skill registries, and the services the chain, the hero, the skills and the bullets
// share (collision distance, muzzle point, group hit points, sounds, buff configurations, the
// pooled damage numbers and hit effects, the poison markers). The dialog's Assign resets it field
// by field and its close empties the lists.
//
// Every ending goes through End of the chain state, once per level: the win report or the mixed
// row's hand-over is sent once, however many segments of the last group die in that frame.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigame/chain/ChainGameState.h"
#include "minigame/mg75/MiniGame75Buffs.h"
#include "platform/engine/Vector.h"

namespace config {
class MiniGame75CardProp;
}  // namespace config

namespace minigame {

class MiniGame75DamageText;
class MiniGame75Dialog;
class MiniGame75Hero;
class MiniGame75HitVfx;
class MiniGame75SkillBase;
class Snake75Boom;
class Snake75Debuff;
class Snake75MovePanel;
class Snake75Part;

enum class MiniGame75State : std::int32_t { Gaming = 0, Stop = 1, Over = 2 };

class MiniGame75Helper : public ChainGameState {
 public:
  static constexpr const char* kPackage = "MiniGame75";
  static MiniGame75Helper& Get();

  // The close: the card maps, treasure lists, heroes and segments are emptied.
  void Close() override;

  // Distance of the two positions at most 400 (type 1), 150 (type 2) or 50 (any other type).
  static bool CheckCollision(const platform::GObject& a, const platform::GObject& b, std::int32_t type);
  // The muzzle of the first hero: (x, y - trunc(height / 1.6)); zero without a hero.
  platform::Vector2 GetHeroPos() const;
  // HP sum minus damage sum over the first MonstetGroupMaxCount listed segments of the group.
  std::int32_t GetGroupBlood(std::int32_t group) const override;
  bool CheckIsWin() const { return static_cast<std::int32_t>(KillGroups.size()) >= MonsterLength; }
  // The end-of-level clean-up, once per level: the play field and both effect pools emptied.
  void GameoverHandle() override;
  // The living segment at the middle (count / 2) of the group's living segments; none for group ≤ 0.
  std::shared_ptr<Snake75Part> GetCenterPartOfGroup(std::int32_t groupId) const;
  const std::string& GetShootSound(std::int32_t skillId) const { return skillId == 1 ? gunShootSound : bulletShootSound; }
  // The hit sound of the skill, or the empty text.
  std::string GetHitSound(std::int32_t skillId) const;
  static void PlaySound(const std::string& name);

  // One object of each skill kind, Skills[id - 1] the skill of id `id`.
  void InitSkills();
  MiniGame75SkillBase* SkillById(std::int32_t skillId) const;
  // The weight after the first element equal to `quality` in the list of pairs; 0 without one.
  static std::int32_t WeightOf(const std::vector<std::int32_t>& pairs, std::int32_t quality);
  std::int32_t GetWeaponWeight(std::int32_t quality) const { return WeightOf(WeaponWeight, quality); }
  std::int32_t GetCardWeight(std::int32_t quality) const { return WeightOf(CardWeight, quality); }

  void BuildBuffConfigs();
  bool TryGetBuffConfig(std::int32_t buffType, BuffConfig& config) const;

  // The card pause: its start, and the bullets' creation times moved on by its length.
  void StartCardSelection();
  void CompensateBulletTime(float pausedDuration);
  // A treasure group died: the open dialog offers cards of the type.
  void DoChooseCard(std::int32_t buffType);

  // Pooled damage numbers and hit effects on the play field.
  void ShowDamageText(platform::Vector2 pos, std::int32_t damage, bool isCritical);
  void ShowHitVfx(platform::Vector2 pos, std::int32_t bulletIndex, float duration);
  void UpdateDamageTexts();
  void UpdateHitVfx();
  // The poison marker of a group: shown, moved along with the group's middle segment, and gone
  // with its poison or its group.
  void ShowPoisonVfx(std::int32_t groupId, platform::Vector2 centerPos, float duration);
  void HidePoisonVfx(std::int32_t groupId);
  void UpdatePoisonVfx();
  // The damage of every weapon of the first hero, for the log.
  void PrintWeaponStats() const;

  // The listed segment at `i` (every entry of the game's list is one of its segments).
  Snake75Part* PartAt(std::size_t i) const;
  Snake75MovePanel* Panel() const;
  MiniGame75Hero* Hero() const { return Heroes.empty() ? nullptr : Heroes.front().get(); }

  MiniGame75State GameState = MiniGame75State::Gaming;
  std::vector<std::shared_ptr<MiniGame75Hero>> Heroes;
  std::vector<std::shared_ptr<Snake75Boom>> BoomList;
  std::map<std::int32_t, std::shared_ptr<Snake75Debuff>> groupDebuffDict;
  std::map<std::int32_t, std::int32_t> CardWeaponRate, CardRougeRate, CardWeaponTimes, CardRougeTimes;
  // Registration order of the cards of each map (the card table's order): draws walk it.
  std::vector<std::int32_t> WeaponOrder, RougeOrder;
  float pauseStartTime = 0;
  std::vector<std::int32_t> CardWeight, WeaponWeight;
  std::int32_t CurGroup = 0;
  float Interval = 0.005f;
  bool InSnakeChangeMode = false;
  float SnakeInitSpeed = 0;
  std::vector<std::int32_t> SpeedChangeTimes;
  std::int32_t MonstetGroupMaxCount = 0;
  std::int32_t MonsterLength = 0;
  std::int32_t monsterHeadHp = 0;
  std::vector<std::int32_t> monsterFixedHpList;
  float snakeMoveSpeed = 0.06f;
  float snakeMoveNormalSpeed = 0.06f;
  float snakeMoveSlowSpeed = 0.03f;
  std::vector<std::int32_t> buffRefreshGroup, buffRefreshType;
  std::vector<std::int32_t> nPathList;
  std::int32_t nSnakeMoveInitDir = 0;
  std::vector<std::int32_t> KillGroups;
  std::string bulletShootSound = "uisnd_minigame75_bulletShoot";
  std::string gunShootSound = "uisnd_minigame75_gunShoot";
  std::map<std::int32_t, std::string> weaponHitSounds;
  std::int32_t MapIndex = 1;
  std::int32_t SnakeIndex = 1;
  bool IsOverInit = false;
  std::vector<std::string> SnakeHeadSpine, SnakePartSpine;
  // One slot per skill id (1 to 10); a kind the factory table lacks leaves its slot empty.
  std::vector<std::shared_ptr<MiniGame75SkillBase>> Skills;
  std::deque<std::shared_ptr<MiniGame75DamageText>> damageTextPool;
  std::vector<std::shared_ptr<MiniGame75DamageText>> activeDamageText;
  std::deque<std::shared_ptr<MiniGame75HitVfx>> hitVfxPool;
  std::vector<std::shared_ptr<MiniGame75HitVfx>> activeHitVfx;
  std::map<std::int32_t, BuffConfig> buffConfigs;
  MiniGame75Dialog* dialog = nullptr;  // the open game dialog, for its card panel

 private:
  MiniGame75Helper();
  void OnDamageTextComplete(const std::shared_ptr<MiniGame75DamageText>& text);
  void OnHitVfxComplete(const std::shared_ptr<MiniGame75HitVfx>& vfx);
};

}  // namespace minigame
