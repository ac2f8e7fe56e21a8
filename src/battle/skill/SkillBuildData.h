// The card state of a battle: which hero slot may take which card, each
// slot's skill levels and up count, the card conditions, and how a chosen
// card changes the heroes' skills. SimulateSkillBuildData is a copy that
// takes cards without touching the units, to plan several cards ahead.
//
//   auto data = std::make_shared<battle::SkillBuildData>(world, std::nullopt);
//   int slot = data->GetSlotIndex(heroId);            // -1: no slot
//   battle::SimulateSkillBuildData plan(*data);
//   plan.ApplyCard(world, card);                        // the units are not touched
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "battle/core/BattleParts.h"
#include "battle/skill/SkillCard.h"
#include "battle/skill/SkillHelper.h"
#include "battle/skill/SkillLuckyHelper.h"
#include "config/BuildCondition.h"

namespace battle {

class ProcessManager;

class SkillBuildData : public SkillBuildDataBase {
 public:
  SkillBuildData(BattleWorld& world, std::optional<std::vector<std::int32_t>> inputIDs);

  bool CheckSlotFull(std::int32_t index) override;
  std::int32_t GetSlotID(std::int32_t slotIndex) override;
  std::int32_t GetSlotIndex(std::int32_t slotID) override;
  std::int32_t GetSlotCount() override;
  // -1 (logged) for a card id without a SkillBuild row; -1 for a row whose hero has no slot.
  std::int32_t GetSkillSlotIndex(std::int32_t skillID) override;
  std::int32_t GetSkillLevel(std::int32_t slotIndex, std::int32_t skillID) override;
  std::int32_t GetSlotUpCount(std::int32_t slotIndex) override;
  bool CheckCondition(std::int32_t slotIndex, std::int32_t skillID, std::int32_t level) override;
  virtual bool CheckOtherCondition(std::int32_t slotIndex, config::BuildCondition cond, std::int32_t value);
  void ApplyCard(BattleWorld& world, const SkillCard& card) override;

  // The skill list of the hero at that index of the world's hero list; none outside it.
  SkillHelper::SkillList* GetSlotSkills(std::int32_t slotIndex);
  void ClearAllCandidates() { _slotCandidates.clear(); }
  std::vector<SkillCard>& GetSlotCandidate(std::int32_t index, bool clear);
  std::int32_t GetCandidateCount() const { return static_cast<std::int32_t>(_slotCandidates.size()); }
  void RemoveCandidate(std::int32_t index);

 protected:
  // Hero id -> slot index, in the order the heroes were met.
  std::vector<std::pair<std::int32_t, std::int32_t>> _heroSlots;
  std::vector<std::vector<SkillCard>> _slotCandidates;
};

// A plan of cards on a copy of the slots' up counts and skill levels.
class SimulateSkillBuildData : public SkillBuildData, public ISkillBuildSimulation {
 public:
  struct Cell {
    std::int32_t upCount = 0;
    std::map<std::int32_t, std::int32_t> skills;
  };
  explicit SimulateSkillBuildData(const SkillBuildData& data);

  std::int32_t GetSlotUpCount(std::int32_t slotIndex) override;
  std::int32_t GetSkillLevel(std::int32_t slotIndex, std::int32_t skillID) override;
  bool CheckCondition(std::int32_t slotIndex, std::int32_t skillID, std::int32_t level) override;
  // A LvUp card for a skill the cell does not hold records it at level 1.
  void ApplyCard(BattleWorld& world, const SkillCard& card) override;
  std::vector<SkillCard> BuildAllSlotCards(bool allowNew) override;

 private:
  std::map<std::int32_t, Cell> _cells;
};

// The offer on show (`world.skillCardResult`).
class SkillCardResult {
 public:
  std::vector<SkillCard> Cards;
  std::int32_t Count() const { return static_cast<std::int32_t>(Cards.size()); }
  bool HasCards() const { return !Cards.empty(); }
  // The first card with that id, else an all-zero card.
  SkillCard Get(std::int32_t cardID) const;
  void Clear() { Cards.clear(); }
  void Setup(const std::vector<SkillCard>& input) { Cards = input; }
};

}  // namespace battle
