// The line-ups the formation screens edit: five seats (1 to 5) and, for plan
// line-ups, three wall-skill slots. Screens edit only through
// IGroupOperateData (and IWallSkillGroupOperateData); the classes decide how
// an edit is saved: a held line-up keeps its own seats, a mode line-up saves
// its plan after each change or on SavePlan, and the main line-up is a view
// of the heroes' own seats that changes only through HeroSeatSetRequest.
//
//   modes::TrialGroupOperateData trial(pbproto::PlanDefine::PlanDefineTrial, false, 0, false);
//   trial.DoSeatChange(hero, 3, true);        // seat 3, and the trial plan is saved
//   auto uids = trial.GetUIDsHaveEmpty();      // five entries, "" for an empty seat
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HomeHeroHelper.h"

namespace core {
class GameAgentBase;
}

namespace pbproto {
class HeroInfo;
enum class PlanDefine : std::int32_t;
}  // namespace pbproto

namespace modes {

using HeroRef = std::shared_ptr<pbproto::HeroInfo>;

class IGroupOperateData : public hero::IGroupOperateData {
 public:
  virtual ~IGroupOperateData() = default;
  // The hero in a seat (1 to 5), or none. `agent` is read by the main line-up only
  // (none: the default agent).
  virtual HeroRef GetHeroBySeatID(core::GameAgentBase* agent, std::int32_t seatID) const = 0;
  // The seated hero of that kind (HeroID), or none.
  virtual HeroRef GetSeatedHero(core::GameAgentBase* agent, std::int32_t heroID) const = 0;
  // The seat of the seated hero of that kind, or of the hero with that uid; 0 when none.
  virtual std::int32_t GetSeateID(std::int32_t heroID) const = 0;
  using hero::IGroupOperateData::GetSeateID;
  // seateUP: placed from the roster (true) or dragged from another seat (false).
  virtual void DoSeatChange(const HeroRef& info, std::int32_t toSeatID, bool seateUP) = 0;
  virtual void RemoveSeat(std::int32_t seatID) = 0;
  // Whether the seats (or wall skills) changed since the last call; clears the flags.
  virtual bool UpdateIsDirty() = 0;
  virtual std::vector<HeroRef> GetSortedInfos() const = 0;
  virtual std::vector<std::string> GetSortedUIDs() const = 0;
  virtual std::vector<std::string> GetUIDsHaveEmpty() const = 0;
  // The lowest empty seat, 0 when all five are taken.
  virtual std::int32_t GetEmptySeatID() const = 0;
};

class IWallSkillGroupOperateData {
 public:
  virtual ~IWallSkillGroupOperateData() = default;
  virtual std::vector<std::int32_t> GetWallSkills() const = 0;
  // index 0 to 2; a skill already in another slot leaves it; 0 clears the slot.
  virtual void SetWallSkill(std::int32_t index, std::int32_t skillId) = 0;
};

// A line-up held in memory and never saved by itself.
class TempGroupOperateData : public IGroupOperateData {
 public:
  static constexpr std::int32_t SIZE = 5;

  TempGroupOperateData() = default;
  // Entry i (when not none) goes to seat i + 1.
  explicit TempGroupOperateData(const std::vector<HeroRef>& inputs);

  // At most five entries; entry i goes to seat i + 1, or with useSeatAsIndex to
  // its own Seat; none entries leave their seat as it was.
  void Init(const std::vector<HeroRef>& inputs, bool useSeatAsIndex);

  HeroRef GetHeroBySeatID(core::GameAgentBase* agent, std::int32_t seatID) const override;
  HeroRef GetSeatedHero(core::GameAgentBase* agent, std::int32_t heroID) const override;
  std::int32_t GetSeateID(std::int32_t heroID) const override;
  std::int32_t GetSeateID(const std::string& heroUID) const override;
  void DoSeatChange(const HeroRef& info, std::int32_t toSeatID, bool seatUP) override;
  void RemoveSeat(std::int32_t seatID) override;
  bool UpdateIsDirty() override;
  std::vector<HeroRef> GetSortedInfos() const override;
  std::vector<std::string> GetSortedUIDs() const override;
  std::vector<std::string> GetUIDsHaveEmpty() const override;
  std::int32_t GetEmptySeatID() const override;

 protected:
  virtual void OnPostSeatChange() {}
  // The seat change itself (a swap by kind), without the subclasses' saving.
  void BaseSeatChange(const HeroRef& info, std::int32_t toSeatID);
  void BaseRemoveSeat(std::int32_t seatID);
  static bool ValidSeat(std::int32_t seatID) { return seatID >= 1 && seatID <= SIZE; }

  std::array<HeroRef, SIZE> _infoArray{};
  bool _dirty = false;
};

// A line-up loaded from a saved plan, with its wall skills; saved by the screen.
class CombatGroupOperateData : public TempGroupOperateData, public IWallSkillGroupOperateData {
 public:
  // groupPlan: the plan to edit; useMain: fall back to the main line-up; usePlane: a second
  // plan to fall back to (PlanDefineMain: none); compact: heroes close up from seat 1.
  CombatGroupOperateData(pbproto::PlanDefine groupPlan, bool useMain, pbproto::PlanDefine usePlane, bool compact);
  CombatGroupOperateData(core::GameAgentBase& agent, pbproto::PlanDefine groupPlan, bool useMain, pbproto::PlanDefine usePlane,
                         bool compact);

  bool UpdateIsDirty() override;
  std::vector<std::int32_t> GetWallSkills() const override;
  void SetWallSkill(std::int32_t index, std::int32_t skillId) override;
  bool UpdateWallIsDirty();
  pbproto::PlanDefine GetPlan() const { return _plane; }

 protected:
  // Sends this line-up's five uids ("" for empty) with or without its wall skills.
  void SaveTo(pbproto::PlanDefine plan, bool withWallSkills) const;

  pbproto::PlanDefine _plane;
  std::array<std::int32_t, 3> _wallSkills{};
  bool _isWallDirty = false;
};

// The trial tower's plan: saved after every seat change and removal, without wall skills.
class TrialGroupOperateData final : public CombatGroupOperateData {
 public:
  using CombatGroupOperateData::CombatGroupOperateData;

 protected:
  void OnPostSeatChange() override;
};

// The babel tower's two plans: saved when a hero is placed from the roster, and on SavePlan.
class BabelTowerGroupOperateData final : public CombatGroupOperateData {
 public:
  using CombatGroupOperateData::CombatGroupOperateData;
  void DoSeatChange(const HeroRef& info, std::int32_t toSeatID, bool seatUP) override;
  void SavePlan();
};

// The world map's coach plans and the rampart: saved after every change while the coach is free.
class SlgGroupOperateData final : public CombatGroupOperateData {
 public:
  SlgGroupOperateData(pbproto::PlanDefine groupPlan, bool useMain, pbproto::PlanDefine usePlane, bool compact);
  void DoSeatChange(const HeroRef& info, std::int32_t toSeatID, bool seatUP) override;
  void RemoveSeat(std::int32_t seatID) override;
  void SavePlan();
  // Places an owned hero in the empty seats (ending in the highest one); true when a seat was
  // empty or the hero's kind is excluded by a seated hero's Mutex list.
  virtual bool FillHero(const std::string& uid);
  std::int32_t CampID() const { return _campID; }

 private:
  bool CoachBusy() const;
  std::int32_t _campID = 0;
};

// The town-gate preset (PlanDefineCampRampartPreset): saved on SavePlan.
class SlgGatePresetGroupOperateData final : public CombatGroupOperateData {
 public:
  using CombatGroupOperateData::CombatGroupOperateData;
  void SavePlan() { SaveTo(_plane, true); }
};

// The clan boss's plan: saved on SavePlan.
class ClanBossGroupOperateData final : public CombatGroupOperateData {
 public:
  using CombatGroupOperateData::CombatGroupOperateData;
  void SavePlan() { SaveTo(_plane, true); }
};

// The fixed test heroes of the season's hero test: the MainHero rows of its hero group take
// seats 1, 2, ... in row order. Never saved.
class HeroTestGroupOperateData final : public TempGroupOperateData {
 public:
  HeroTestGroupOperateData();
};

// The same for mini-game 74's hero test (its MiniGame74Hero rows).
class MiniGameHeroTestGroupOperateData final : public TempGroupOperateData {
 public:
  MiniGameHeroTestGroupOperateData();
};

// A view of the main line-up: the heroes' own Seat fields.
class MainGroupOperateData final : public IGroupOperateData {
 public:
  HeroRef GetHeroBySeatID(core::GameAgentBase* agent, std::int32_t seatID) const override;
  HeroRef GetSeatedHero(core::GameAgentBase* agent, std::int32_t heroID) const override;
  std::int32_t GetSeateID(std::int32_t heroID) const override;
  std::int32_t GetSeateID(const std::string& heroUID) const override;
  // Sends HeroSeatSetRequest; the seats change when the server pushes the heroes.
  void DoSeatChange(const HeroRef& info, std::int32_t toSeatID, bool seatUP) override;
  void RemoveSeat(std::int32_t seatID) override {}
  // True while the hero node changed this frame; clears nothing.
  bool UpdateIsDirty() override;
  std::vector<HeroRef> GetSortedInfos() const override;
  std::vector<std::string> GetSortedUIDs() const override;
  std::vector<std::string> GetUIDsHaveEmpty() const override { return GetSortedUIDs(); }
  std::int32_t GetEmptySeatID() const override;
};

}  // namespace modes
