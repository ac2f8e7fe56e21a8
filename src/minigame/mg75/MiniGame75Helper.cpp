/*
 * Holds the state of one running game and answers lookups on it: distances, group hit points,
 * sounds, skills, weights and buff settings. Skill and buff lookups find nothing until InitSkills
 * and BuildBuffConfigs have filled their tables. Damage numbers and hit effects circulate between
 * a pool and an active list: a Show call takes one from the pool or creates it, the Update calls
 * drive it, and its completion callback puts it back. Poison markers are instead kept one per
 * group and disposed when they end. GameoverHandle and Close both drop the pooled and active
 * effects.
 */
#include "minigame/mg75/MiniGame75Helper.h"
#include "core/ServerNumber.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

#include "config/MiniGame75CardPropTable.h"
#include "core/Log.h"
#include "minigame/mg75/MiniGame75Dialog.h"
#include "minigame/mg75/MiniGame75Hero.h"
#include "minigame/mg75/MiniGame75Skills.h"
#include "minigame/mg75/Snake75Chain.h"
#include "platform/engine/Time.h"
#include "platform/uitk/UIPackage.h"
#include "view/audio/AudioHelper.h"

namespace minigame {

// Skill id 6 has no hit sound here, so GetHitSound gives an empty text for it and PlaySound then
// stays silent. The head and body lists run in the same order, so one index picks a matching pair;
// keep them aligned when adding a snake.
MiniGame75Helper::MiniGame75Helper() {
  weaponHitSounds = {{1, "uisnd_minigame37_knifeHit"},           {2, "uisnd_minigame75_baoliegong_hit"},
                     {3, "uisnd_minigame75_longzhili_hit"},      {4, "uisnd_minigame75_cuiduzhiren_hit"},
                     {5, "uisnd_minigame75_leidianzhichui_hit"}, {7, "uisnd_minigame75_penshequan_hit"},
                     {8, "uisnd_minigame75_xuwuzhijian_hit"},    {9, "uisnd_minigame75_hundunzhiren_hit"},
                     {10, "uisnd_minigame75_jiaobanbang_hit"}};
  SnakeHeadSpine = {"SP:minigame_grasslandbosshead", "SP:minigame_lavabosshead", "SP:minigame_snowyroundbosshead",
                    "SP:minigame_sandbosshead"};
  SnakePartSpine = {"SP:minigame_grasslandbossbody", "SP:minigame_lavabossbody", "SP:minigame_snowygroundbossbody",
                    "SP:minigame_sandbossbody"};
}

// Built on the first call and kept until the program ends, so values left by one game are still
// there for the next unless they are reset.
MiniGame75Helper& MiniGame75Helper::Get() {
  static MiniGame75Helper state;
  return state;
}

void MiniGame75Helper::Close() {
  CardWeaponRate.clear();
  CardRougeRate.clear();
  CardWeaponTimes.clear();
  CardRougeTimes.clear();
  WeaponOrder.clear();
  RougeOrder.clear();
  buffRefreshGroup.clear();
  buffRefreshType.clear();
  Heroes.clear();
  BoomList.clear();
  groupDebuffDict.clear();
  activeDamageText.clear();
  activeHitVfx.clear();
  damageTextPool.clear();
  hitVfxPool.clear();
  // The dialog is not owned here. Once the pointer is null, DoChooseCard does nothing.
  dialog = nullptr;
  ChainGameState::Close();
}

// Compares the objects' positions only, not their sizes, and the limit itself counts as a hit.
// With dx = 90 and dy = 120 the distance is 150: a hit for type 2, a miss for type 3, whose limit
// is 50.
bool MiniGame75Helper::CheckCollision(const platform::GObject& a, const platform::GObject& b, std::int32_t type) {
  const float limit = type == 1 ? 400.0f : type == 2 ? 150.0f : 50.0f;
  const float dx = a.X() - b.X(), dy = a.Y() - b.Y();
  return std::sqrt(dx * dx + dy * dy) <= limit;
}

platform::Vector2 MiniGame75Helper::GetHeroPos() const {
  const MiniGame75Hero* hero = Hero();
  if (!hero) return platform::Vector2::Zero();
  // The lift is cut to a whole number before it is subtracted: a height of 100 gives 62.5, so 62,
  // and a hero at y = 500 fires from y = 438.
  const auto lift = static_cast<std::int32_t>(static_cast<double>(hero->Height()) / 1.6);
  return {hero->X(), hero->Y() - static_cast<float>(lift)};
}

Snake75Part* MiniGame75Helper::PartAt(std::size_t i) const {
  // An index past the end gives null. The cast is unchecked, so an entry of another type in the
  // list would be undefined behaviour.
  return i < monsterList.size() ? static_cast<Snake75Part*>(monsterList[i].get()) : nullptr;
}

Snake75MovePanel* MiniGame75Helper::Panel() const { return static_cast<Snake75MovePanel*>(snakeMovePanel.get()); }

std::int32_t MiniGame75Helper::GetGroupBlood(std::int32_t group) const {
  // Summed in 64 bits and held at the ends of the result.
  std::int64_t hp = 0, damage = 0;
  std::int32_t counted = 0;
  for (const auto& part : monsterList) {
    if (!part || part->nGroup != group) continue;
    hp += part->_curHp;
    damage += part->hurtDamage;
    // The check comes after the adding, so the first matching segment is counted even when the
    // maximum is 0. Dead segments are not skipped and use up places in the count too.
    if (++counted >= MonstetGroupMaxCount) break;
  }
  return core::ServerNumber::HeldForDisplay<std::int32_t>(hp - damage);
}

void MiniGame75Helper::GameoverHandle() {
  if (IsOverInit) return;
  // Set before the clean-up starts, so a second call made during it returns at once.
  IsOverInit = true;
  activeDamageText.clear();
  activeHitVfx.clear();
  ChainGameState::GameoverHandle();
  damageTextPool.clear();
  hitVfxPool.clear();
}

std::shared_ptr<Snake75Part> MiniGame75Helper::GetCenterPartOfGroup(std::int32_t groupId) const {
  if (groupId <= 0) return nullptr;
  std::vector<std::shared_ptr<Snake75Part>> living;
  for (const auto& p : monsterList) {
    auto part = std::static_pointer_cast<Snake75Part>(p);
    if (part && part->nGroup == groupId && !part->isDead) living.push_back(std::move(part));
  }
  // The middle is taken in list order: four living segments give index 2, the third one, and a
  // single one gives index 0.
  return living.empty() ? nullptr : living[living.size() / 2];
}

std::string MiniGame75Helper::GetHitSound(std::int32_t skillId) const {
  const auto it = weaponHitSounds.find(skillId);
  return it == weaponHitSounds.end() ? std::string() : it->second;
}

void MiniGame75Helper::PlaySound(const std::string& name) {
  if (!name.empty()) view::AudioHelper::PlaySound(name, 0.0f);
}

void MiniGame75Helper::InitSkills() {
  // Drops the skills of an earlier call and leaves ten empty slots, so an id without a skill keeps
  // its place and the later ids do not shift.
  Skills.assign(10, nullptr);
  for (std::int32_t id = 1; id <= 10; ++id) {
    if (auto skill = MakeMiniGame75Skill(id)) {
      Skills[static_cast<std::size_t>(id - 1)] = std::move(skill);
    } else {
      core::Log::Warn("未找到类型: Game.Home.UI.MiniGame75Skill" + std::to_string(id));
    }
  }
}

MiniGame75SkillBase* MiniGame75Helper::SkillById(std::int32_t skillId) const {
  // The range check uses the current size, so before InitSkills every id gives null. A valid id
  // can also give null when its slot stayed empty, so callers must test the result.
  if (skillId < 1 || skillId > static_cast<std::int32_t>(Skills.size())) return nullptr;
  return Skills[static_cast<std::size_t>(skillId - 1)].get();
}

std::int32_t MiniGame75Helper::WeightOf(const std::vector<std::int32_t>& pairs, std::int32_t quality) {
  for (std::size_t i = 0; i < pairs.size(); ++i)
    if (pairs[i] == quality) return i + 1 < pairs.size() ? pairs[i + 1] : 0;
  return 0;
}

void MiniGame75Helper::BuildBuffConfigs() {
  buffConfigs.clear();
  for (const config::MiniGame75CardProp& row : config::MiniGame75CardPropTable::Instance().RawData()) {
    if (row.NegativeBuffType < 1) continue;
    const BuffConfig c = BuffConfig::FromCard(row);
    // Keyed by the buff type, so when several valid rows share a type the last one in the table
    // wins.
    if (c.IsValid()) buffConfigs[c.BuffType] = c;
  }
}

// On a miss the caller's config is left untouched, so its content counts only when the result is
// true.
bool MiniGame75Helper::TryGetBuffConfig(std::int32_t buffType, BuffConfig& config) const {
  const auto it = buffConfigs.find(buffType);
  if (it == buffConfigs.end()) return false;
  config = it->second;
  return true;
}

// Only the start is stored; CompensateBulletTime takes the finished length as its argument and
// does not read this value.
void MiniGame75Helper::StartCardSelection() { pauseStartTime = platform::Time::RealtimeSinceStartup(); }

// Covers the skills of all heroes, not just the first, so that time spent in the card pause does
// not count towards a bullet's age.
void MiniGame75Helper::CompensateBulletTime(float pausedDuration) {
  for (const auto& hero : Heroes) {
    if (!hero || !hero->SkillMgr) continue;
    for (const auto& skill : hero->SkillMgr->GetAllSkills())
      if (skill) CompensateSkillBullets(*skill, pausedDuration);
  }
}

void MiniGame75Helper::DoChooseCard(std::int32_t buffType) {
  if (dialog) dialog->OnTreasureSkillSelectionTriggered(buffType);
}

// ---- Effect pools ----

void MiniGame75Helper::ShowDamageText(platform::Vector2 pos, std::int32_t damage, bool isCritical) {
  std::shared_ptr<MiniGame75DamageText> text;
  // Finished numbers are reused oldest first, and a new one is created only when the pool is
  // empty.
  if (!damageTextPool.empty()) {
    text = damageTextPool.front();
    damageTextPool.pop_front();
  } else {
    text = std::dynamic_pointer_cast<MiniGame75DamageText>(platform::UIPackage::CreateObject(kPackage, "DamageText"));
    if (!text) {
      core::Log::Error("[MiniGame75] no damage number item MiniGame75/DamageText");
      return;
    }
  }
  text->ShowDamage(damage, isCritical, pos,
                   [](const std::shared_ptr<MiniGame75DamageText>& t) { MiniGame75Helper::Get().OnDamageTextComplete(t); });
  if (resRoot) resRoot->AddChild(text);
  activeDamageText.push_back(text);
}

// Leaving the active list stops further updates, and the pool then keeps the object alive for the
// next ShowDamageText.
void MiniGame75Helper::OnDamageTextComplete(const std::shared_ptr<MiniGame75DamageText>& text) {
  std::erase(activeDamageText, text);
  if (resRoot) resRoot->RemoveChild(text.get());
  damageTextPool.push_back(text);
}

void MiniGame75Helper::UpdateDamageTexts() {
  // Runs backwards because Update can end in OnDamageTextComplete, which erases the entry: only
  // entries already visited move down, so none is skipped.
  for (std::size_t i = activeDamageText.size(); i-- > 0;) {
    // A callback may remove more than one entry, which can leave the index past the end.
    if (i >= activeDamageText.size()) continue;
    // A copy of the pointer, not a reference, since the list entry may be erased while Update is
    // still running.
    const auto text = activeDamageText[i];
    if (text) text->Update();
  }
}

void MiniGame75Helper::ShowHitVfx(platform::Vector2 pos, std::int32_t bulletIndex, float duration) {
  std::shared_ptr<MiniGame75HitVfx> vfx;
  if (!hitVfxPool.empty()) {
    vfx = hitVfxPool.front();
    hitVfxPool.pop_front();
  } else {
    vfx = std::dynamic_pointer_cast<MiniGame75HitVfx>(platform::UIPackage::CreateObject(kPackage, "Unit_VFX"));
    if (!vfx) {
      core::Log::Error("[MiniGame75] no hit effect item MiniGame75/Unit_VFX");
      return;
    }
  }
  vfx->ShowHitVfx(bulletIndex, pos, duration,
                  [](const std::shared_ptr<MiniGame75HitVfx>& v) { MiniGame75Helper::Get().OnHitVfxComplete(v); });
  if (resRoot) resRoot->AddChild(vfx);
  activeHitVfx.push_back(vfx);
}

void MiniGame75Helper::OnHitVfxComplete(const std::shared_ptr<MiniGame75HitVfx>& vfx) {
  std::erase(activeHitVfx, vfx);
  if (resRoot) resRoot->RemoveChild(vfx.get());
  hitVfxPool.push_back(vfx);
}

// Same backward walk as UpdateDamageTexts, as OnHitVfxComplete erases from this list during
// Update.
void MiniGame75Helper::UpdateHitVfx() {
  for (std::size_t i = activeHitVfx.size(); i-- > 0;) {
    if (i >= activeHitVfx.size()) continue;
    const auto vfx = activeHitVfx[i];
    if (vfx) vfx->Update();
  }
}

// ---- Poison markers ----

void MiniGame75Helper::ShowPoisonVfx(std::int32_t groupId, platform::Vector2 centerPos, float duration) {
  if (groupId < 1) return;
  // A group that is poisoned again keeps its marker, which gets the new duration and position, so
  // markers never stack on one group.
  if (const auto it = groupDebuffDict.find(groupId); it != groupDebuffDict.end() && it->second) {
    it->second->ShowPoison(duration);
    it->second->UpdatePosition(centerPos);
    return;
  }
  auto marker = std::dynamic_pointer_cast<Snake75Debuff>(platform::UIPackage::CreateObject(kPackage, "SnakeDebuff"));
  if (!marker) {
    core::Log::Error("[MiniGame75] no poison marker item MiniGame75/SnakeDebuff");
    return;
  }
  marker->nGroup = groupId;
  marker->UpdatePosition(centerPos);
  marker->ShowPoison(duration);
  // The marker is a child of the move panel, unlike the damage numbers on the play field, so its
  // position is in the panel's coordinates.
  if (snakeMovePanel) snakeMovePanel->AddChild(marker);
  groupDebuffDict[groupId] = marker;
}

void MiniGame75Helper::HidePoisonVfx(std::int32_t groupId) {
  const auto it = groupDebuffDict.find(groupId);
  if (it == groupDebuffDict.end()) return;
  // This copy keeps the marker alive after its map entry is erased, for the calls below.
  const std::shared_ptr<Snake75Debuff> marker = it->second;
  groupDebuffDict.erase(it);
  if (!marker) return;
  marker->HidePoison();
  if (snakeMovePanel) snakeMovePanel->RemoveChild(marker.get());
  marker->Dispose();
}

void MiniGame75Helper::UpdatePoisonVfx() {
  // Groups are collected first and hidden after the loop, because HidePoisonVfx erases from the
  // map being walked and would invalidate the loop's iterator.
  std::set<std::int32_t> gone;
  const float dt = platform::Time::DeltaTime();
  for (const auto& [group, marker] : groupDebuffDict) {
    if (!marker || marker->IsDisposed()) {
      gone.insert(group);
      continue;
    }
    marker->UpdateTime(dt);
    const auto centre = GetCenterPartOfGroup(group);
    // A group with no living segment loses its marker even if poison time is left.
    if (!centre || centre->isDead) {
      gone.insert(group);
      continue;
    }
    marker->UpdatePosition({centre->X(), centre->Y()});
    // Tested after UpdateTime, so a marker that ends in this frame is removed in the same frame.
    if (!marker->isAlive) gone.insert(group);
  }
  for (const std::int32_t group : gone) HidePoisonVfx(group);
}

void MiniGame75Helper::PrintWeaponStats() const {
  const MiniGame75Hero* hero = Hero();
  if (!hero || !hero->SkillMgr) {
    core::Log::Info("[MiniGame75] 武器统计：无可用数据");
    return;
  }
  // Three lines: the heading, one block with a line per weapon, the closing rule.
  core::Log::Info("=== [MiniGame75] 武器统计 ===");
  // Gathers all weapons into one text so that they reach the log as a single entry.
  std::ostringstream block;
  for (const auto& skill : hero->SkillMgr->GetAllSkills())
    if (skill)
      block << "[MiniGame75] 武器ID: " << skill->SkillId << ", 词条数: " << skill->CardCount << ", 总伤害: " << skill->TotalDamage
            << "\n";
  core::Log::Info(block.str());
  core::Log::Info("==========================");
}

}  // namespace minigame
