/*
 * Turns the skill build rows into cards and applies the card that was chosen. The visitor form of
 * BuildSlotCards holds the offer rules: it filters the rows by hero and allowed ids, asks the
 * build data about up counts, levels and conditions, and hands over one card per row that passes.
 * The list, yes-or-no and draw functions all go through it. The draw fills one static list shared
 * by all worlds, and the world form copies that list into skillCardResult.
 */
#include "battle/skill/SkillBuildHelper.h"

#include <algorithm>
#include <string>

#include "battle/core/Actor.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessManager.h"
#include "battle/core/Processes.h"
#include "battle/core/SkillData.h"
#include "battle/modes/BattleSetting.h"
#include "battle/result/BattleVerifier.h"
#include "battle/units/PlayerHelper.h"
#include "config/SkillBuild.h"
#include "core/Log.h"

namespace battle {

namespace detail_SkillBuildHelper {
bool Contains(const std::vector<std::int32_t>& list, std::int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace detail_SkillBuildHelper

// A reference from here shows the next draw's cards once another draw runs, so a caller that keeps
// an offer must copy it, as Setup does.
std::vector<SkillCard>& SkillBuildHelper::Cache() {
  static std::vector<SkillCard> cache;
  return cache;
}

std::shared_ptr<SkillBuildDataBase> SkillBuildHelper::GenerateBuildData(BattleWorld& world,
                                                                        const std::vector<std::int32_t>* intputIDs) {
  // A null pointer stays an unset optional, while a pointer to an empty list becomes a set but
  // empty one. IterConfig treats the two in opposite ways.
  std::optional<std::vector<std::int32_t>> ids;
  if (intputIDs) ids = *intputIDs;
  return std::make_shared<SkillBuildData>(world, std::move(ids));
}

// ---- the rows of a hero ------------------------------------------------------------

std::vector<const config::SkillBuild*> SkillBuildHelper::GetSkillBuildConfigList(BattleWorld& world, std::int32_t slotID) {
  std::vector<const config::SkillBuild*> rows;
  for (const config::SkillBuild* row : world.Tables().GetSkillBuildRows()) {
    if (row && row->SlotID == slotID) rows.push_back(row);
  }
  return rows;
}

std::vector<const config::SkillBuild*> SkillBuildHelper::IterConfig(SkillBuildDataBase& data, std::int32_t slotID) {
  std::vector<const config::SkillBuild*> rows;
  if (!data.world) return rows;
  for (const config::SkillBuild* row : GetSkillBuildConfigList(*data.world, slotID)) {
    // An unset filter lets each row through; a set but empty one lets none through.
    if (data.intputIDs && !detail_SkillBuildHelper::Contains(*data.intputIDs, row->ID)) continue;
    rows.push_back(row);
  }
  return rows;
}

const config::SkillBuild* SkillBuildHelper::GetSkillBuildConfig(BattleWorld& world, std::int32_t id) {
  const config::SkillBuild* row = world.Tables().GetSkillBuild(id);
  if (!row) core::Log::Error("[SkillBuildHelper] Not Found SkillBuild Config " + std::to_string(id));
  return row;
}

// ---- the cards of a hero -------------------------------------------------------------

void SkillBuildHelper::BuildSlotCards(SkillBuildDataBase& data, std::int32_t slotIndex, bool allowNew, const CardVisitor& visit) {
  const std::int32_t slotID = data.GetSlotID(slotIndex);
  for (const config::SkillBuild* row : IterConfig(data, slotID)) {
    // A replaced skill is back at level 0, so without the obsoletes check its row would be offered
    // again as a new skill.
    if (row->OutsideOnly != 0 || detail_SkillBuildHelper::Contains(data.obsoletes, row->ID)) continue;
    const std::int32_t upCount = data.GetSlotUpCount(slotIndex);
    // HeroLevel is measured against the slot's up count: a row with HeroLevel 3 is skipped at 2
    // ups and open at 3.
    if (upCount < row->HeroLevel) continue;
    // A source id of 0 means no requirement; when both sources are set, both must hold.
    if (row->Src1 != 0 && !data.CheckCondition(slotIndex, row->Src1, row->Lv1)) continue;
    if (row->Src2 != 0 && !data.CheckCondition(slotIndex, row->Src2, row->Lv2)) continue;
    if (row->Cond != config::BuildCondition::None) {
      // CheckOtherCondition belongs to SkillBuildData and not to its base, so a row with such a
      // condition is closed for any other kind of build data. The simulation derives from
      // SkillBuildData and passes the cast.
      auto* full = dynamic_cast<SkillBuildData*>(&data);
      if (!full || !full->CheckOtherCondition(slotIndex, row->Cond, row->CondValue)) {
        continue;
      }
    }
    // A replacement does not depend on allowNew, on a full slot or on the skill's own level; the
    // checks above alone decide it.
    if (row->ReplaceID != 0) {
      if (!visit(SkillCard(row->ID, SkillCardSource::ReplaceUp, row->ReplaceID, 1, row->MaxLevel, slotID, upCount))) {
        return;
      }
      continue;
    }
    // Level 0 means the skill is not held. With MaxLevel 3, level 2 gives a LvUp card to level 3,
    // level 3 gives nothing, and level 0 gives an Add card at level 1. A full slot blocks new
    // skills but not level ups.
    const std::int32_t d = data.GetSkillLevel(slotIndex, row->ID);
    if (d > 0 && d < row->MaxLevel) {
      if (!visit(SkillCard(row->ID, SkillCardSource::LvUp, row->ID, d + 1, row->MaxLevel, slotID, upCount))) return;
    } else if (d < 1 && allowNew && !data.CheckSlotFull(slotIndex)) {
      if (!visit(SkillCard(row->ID, SkillCardSource::Add, 0, 1, row->MaxLevel, slotID, upCount))) return;
    }
  }
}

std::vector<SkillCard> SkillBuildHelper::BuildSlotCards(SkillBuildDataBase& data, std::int32_t slotIndex, bool allowNew) {
  std::vector<SkillCard> cards;
  BuildSlotCards(data, slotIndex, allowNew, [&](const SkillCard& c) {
    cards.push_back(c);
    return true;
  });
  return cards;
}

std::vector<SkillCard> SkillBuildHelper::BuildAllSlotCards(SkillBuildDataBase& data, bool allowNew) {
  std::vector<SkillCard> cards;
  for (std::int32_t i = 0; i < data.GetSlotCount(); ++i) {
    BuildSlotCards(data, i, allowNew, [&](const SkillCard& c) {
      cards.push_back(c);
      return true;
    });
  }
  return cards;
}

void SkillBuildHelper::BuildHeroUpCard(SkillBuildDataBase& data, std::int32_t heroID, bool allowNew, bool ultimateUpOnly,
                                       const CardVisitor& visit) {
  const std::int32_t slot = data.GetSlotIndex(heroID);
  BuildSlotCards(data, slot, allowNew, [&](const SkillCard& c) {
    if (ultimateUpOnly) {
      const config::Skill* skill = data.world ? data.world->Tables().GetSkill(c.ID) : nullptr;
      const std::int32_t tags = skill ? FlagValue(skill->Tags()) : 0;
      // Answering true skips this card and keeps the walk going; false would end it. A missing
      // world or skill row leaves the tags at 0, so the card is skipped too.
      if (!HasFlag(tags, config::SkillTag::Ultimate) || HasFlag(tags, config::SkillTag::Active)) return true;
    }
    return visit(c);
  });
}

bool SkillBuildHelper::CanHeroUpCard(SkillBuildDataBase& data, std::int32_t heroID, bool allowNew, bool ultimateOnly) {
  bool any = false;
  BuildHeroUpCard(data, heroID, allowNew, ultimateOnly, [&](const SkillCard&) {
    any = true;
    // One card settles the question, so false stops the walk here.
    return false;
  });
  return any;
}

// ---- drawing an offer -------------------------------------------------------------------

std::vector<SkillCard>& SkillBuildHelper::BuildSkillCards(SkillBuildDataBase& data, BattleWorld& world, bool isAd) {
  std::vector<SkillCard>& result = Cache();
  result.clear();
  // The build data's own source wins over the world's. With neither, the empty list is returned
  // before anything is reported to the verifier.
  std::shared_ptr<IRandomSource> random = data.random ? data.random : world.random;
  if (!random) return result;

  std::vector<std::vector<SkillCard>> candidates;
  for (std::int32_t i = 0; i < data.GetSlotCount(); ++i) candidates.push_back(BuildSlotCards(data, i, true));

  const std::int32_t n = BattleSetting::GetSetting(world.battleType).GetBuildSkillCardsCount(world);
  // Each pass that does not break removes a card or an empty list from the candidates, so the loop
  // ends even when fewer than n distinct skills exist.
  while (static_cast<std::int32_t>(result.size()) < n) {
    if (candidates.empty()) break;
    // The slot is drawn before the card. With lists of 5 and 1 cards, the lone card has a chance
    // of 1/2 on the first draw, not 1/6.
    const std::int32_t s = random->Next(0, static_cast<std::int32_t>(candidates.size()));
    if (s < 0 || s >= static_cast<std::int32_t>(candidates.size())) break;
    std::vector<SkillCard>& list = candidates[static_cast<std::size_t>(s)];
    if (list.empty()) {
      // An empty list is noticed only once it is drawn, which uses up a random number. Dropping
      // empty lists earlier would shift the later draws of the same random sequence.
      candidates.erase(candidates.begin() + s);
      continue;
    }
    const std::int32_t k = random->Next(0, static_cast<std::int32_t>(list.size()));
    if (k < 0 || k >= static_cast<std::int32_t>(list.size())) break;
    // This must be a copy, because the erase below would invalidate a reference into the list.
    const SkillCard card = list[static_cast<std::size_t>(k)];
    const bool dup = std::any_of(result.begin(), result.end(), [&](const SkillCard& c) { return c.ID == card.ID; });
    if (dup) {
      core::Log::Info("重复 Roll中" + std::to_string(card.ID));
    } else {
      result.push_back(card);
    }
    // The card leaves the list even when it was a duplicate; otherwise it could be drawn again and
    // again.
    list.erase(list.begin() + k);
  }
  if (world.verifier) {
    std::vector<std::int32_t> ids;
    ids.reserve(result.size());
    for (const SkillCard& card : result) ids.push_back(card.ID);
    world.verifier->ReportCardCandidate(ids, isAd);
  }
  return result;
}

void SkillBuildHelper::BuildSkillCards(BattleWorld& world, bool isAd) {
  if (!world.skillCardResult) world.skillCardResult = std::make_shared<SkillCardResult>();
  if (!world.skillBuildData) {
    // Clearing keeps the previous offer from staying on show when there is no build data.
    world.skillCardResult->Clear();
    return;
  }
  world.skillCardResult->Setup(BuildSkillCards(*world.skillBuildData, world, isAd));
}

// ---- applying a card -----------------------------------------------------------------------

void SkillBuildHelper::ApplyCard(BattleWorld& world, const SkillCard& card) {
  if (!world.skillBuildData) return;
  // Only this form records the replaced id; the form that works on a skill list leaves obsoletes
  // alone.
  if (card.source == SkillCardSource::ReplaceUp) world.skillBuildData->obsoletes.push_back(card.OldID);
  world.skillBuildData->ApplyCard(world, card);
}

void SkillBuildHelper::ApplyCard(SkillHelper::SkillList* skills, Actor& owner, const SkillCard& card,
                                 ProcessManager& processManager) {
  BattleWorld& world = processManager.GetWorld();
  switch (card.source) {
    case SkillCardSource::ReplaceUp:
      if (skills && card.OldID > 0) SkillHelper::RemoveSkill(skills, owner, card.OldID);
      SkillHelper::AddOrUpgradeSkill(skills, world, owner, card.ID, card.level, false);
      break;
    case SkillCardSource::LvUp:
      // The new level comes from the hero's current level, not from card.level, so a card that is
      // out of date raises the skill by just one step.
      SkillHelper::AddOrUpgradeSkill(skills, world, owner, card.ID, SkillHelper::GetSkillLevel(skills, card.ID) + 1, false);
      break;
    case SkillCardSource::Add:
      SkillHelper::AddOrUpgradeSkill(skills, world, owner, card.ID, card.level, false);
      break;
    default:
      break;
  }
  PlayerHelper::UpdatePlayerAttack(world);
}

SkillData SkillBuildHelper::GetSkill(SkillHelper::SkillList* skills, std::int32_t id) {
  if (skills) {
    for (int i = 0; i < skills->Count(); ++i) {
      if (skills->GetRawBuffer()[i].id == id) return skills->GetRawBuffer()[i];
    }
  }
  return SkillData();
}

}  // namespace battle
