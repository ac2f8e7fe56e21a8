// The player's glacier expedition as the server pushed it: the season's board of cells
// (GlacierSeasonInfo), where the walker stands and which cells are finished (GlacierStateInfo) and
// what the expedition carries from battle to battle (GlacierBattleInfo). Every push replaces or
// merges its record and marks the node dirty; a stored cell record is updated in place, so a
// screen holding it sees its new event after the push.
//
//   auto& glacier = agent.Get<contest::GlacierData>();
//   if (glacier.StateInfo.IsDirty) RedrawBoard();                    // a screen, each frame
//   if (glacier.IsAccessibleCell({2, 6})) contest::GlacierHelper::RequestSelectCell(60002);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/DirtyData.h"
#include "core/GameDataNode.h"
#include "net/messages/glacier.pb.h"
#include "net/messages/hero.pb.h"

namespace core {
class GameAgentBase;
}

namespace contest {

enum class GlacierSeasonState : std::int32_t { None = 0, Running = 1, End = 2, Clear = 3 };

using GlacierCellRef = std::shared_ptr<pbproto::GlacierCellInfo>;

class GlacierSeasonInfo {
 public:
  // The season number, also the expedition's depth (compared with GlacierSeasonMax).
  std::int32_t Season = -1;
  // Sweeps left in the cleared state.
  std::int32_t FarmTimes = 0;
  // Advert-paid buff refreshes used this season.
  std::int32_t AdTimes = 0;
  // Unix seconds; 0 = no season known.
  std::int64_t EndTime = 0;
  bool IsCanFarm = false;
  bool IsDirty = false;

  // The stored record of a cell, or null.
  GlacierCellRef GetCell(std::int32_t index) const;
  GlacierCellRef GetCell(pbproto::GlacierCellPos pos) const;
  GlacierCellRef GetCell(std::int32_t x, std::int32_t y) const;
  bool HasCell(std::int32_t index) const { return _cells.count(index) > 0; }
  // Every cell index, by row ascending; inside a row by column descending.
  const std::vector<std::int32_t>& GetSortedCells() const { return _sortedCells; }
  const std::map<std::int32_t, GlacierCellRef>& Cells() const { return _cells; }

  void Notify(const pbproto::GlacierSeasonNotify& msg);
  // A known index takes the pushed event in place; a new one stores a copy.
  void UpdateCellInfo(const pbproto::GlacierCellInfo& info);
  // Drops every cell the last push did not name.
  void RemoveInvalidCell();
  void ClearDirty() { IsDirty = false; }
  // Back to the state before any push.
  void Clear();

 private:
  void SortCells();

  std::map<std::int32_t, GlacierCellRef> _cells;
  std::vector<std::int32_t> _sortedCells;
  std::set<std::int32_t> _pushedScratch;
  std::vector<std::int32_t> _removeScratch;
};

class GlacierStateInfo {
 public:
  // The current cell (0 before the first choice).
  std::int32_t CurrentIndex = 0;
  // GlacierStateSelected: the current cell's event is open; GlacierStateDone: finished; 0 before
  // any choice.
  pbproto::GlacierStateType State = static_cast<pbproto::GlacierStateType>(0);
  bool IsDirty = false;

  void Notify(const pbproto::GlacierStateNotify& msg);
  bool IsFinished(std::int32_t index) const { return _finished.count(index) > 0; }
  const std::set<std::int32_t>& FinishedCells() const { return _finished; }
  // The current row less one while the open event is not done, else the current row.
  std::int32_t GetFinishedRow() const;
  pbproto::GlacierCellPos CurrentCellPos() const;
  // Where the walker stands: the current cell once done, else the finished cell of the row below;
  // (0, 0) when there is none.
  pbproto::GlacierCellPos GetRolePos() const;
  void ClearDirty() { IsDirty = false; }
  void Clear();

 private:
  std::set<std::int32_t> _finished;
};

class GlacierBattleInfo {
 public:
  struct SkillInfo {
    std::int32_t SkillId = 0;
    std::int32_t Level = 0;
    friend bool operator==(const SkillInfo&, const SkillInfo&) = default;
  };
  // Skill id → count, in the order the ids were first added.
  using SkillCounts = std::vector<std::pair<std::int32_t, std::int32_t>>;

  std::int32_t SkillBuildCount = 0;
  // Parts per 10,000 of the maximum.
  std::int32_t Health = 0;
  std::int32_t PlayerLevel = 0;
  std::int32_t PlayerExp = 0;
  bool IsDirty = false;

  const std::vector<std::int32_t>& BuffList() const { return _buffList; }
  const std::vector<std::int32_t>& SkillList() const { return _skillList; }

  void Notify(const pbproto::GlacierBattleNotify& msg);
  // 0 when totalHealth ≤ 0, else Health × totalHealth / 10000 truncated.
  std::int64_t GetHealthValue(std::int64_t totalHealth) const;
  // 0 without a seated hero; else DefaultPlayerHPMax plus each seated hero's HPMax attribute.
  std::int64_t GetMaxHealthValue(core::GameAgentBase& agent) const;
  // The heroes seated for the glacier (battle type 6).
  void GetHeroList(core::GameAgentBase& agent, std::vector<std::shared_ptr<pbproto::HeroInfo>>& list) const;
  // The hero's skills with the expedition's extra levels, one entry per skill.
  void GetSkillList(core::GameAgentBase& agent, const pbproto::HeroInfo& hero, std::vector<SkillInfo>& list);
  // Count + 1; a new id starts at 1.
  static void AddOrUpgradeSkill(SkillCounts& counts, std::int32_t skillId);
  void ClearDirty() { IsDirty = false; }
  void Clear();

 private:
  std::vector<std::int32_t> _buffList;
  std::vector<std::int32_t> _skillList;
  SkillCounts _skillScratch;
};

class GlacierData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  GlacierSeasonInfo SeasonInfo;
  GlacierStateInfo StateInfo;
  GlacierBattleInfo BattleInfo;
  // Set by the board screen when it opens; the feature entry drops its red dot by it.
  core::MutableDirtyData<bool> IsChecked;

  void OnSeasonNotify(const pbproto::GlacierSeasonNotify& msg);
  void OnStateNotify(const pbproto::GlacierStateNotify& msg);
  void OnBattleNotify(const pbproto::GlacierBattleNotify& msg);

  // There are cells, the current cell is (at least) the last sorted one and it is done.
  bool IsFinishAllCells() const;
  GlacierSeasonState GetState() const;
  // The record of the current cell, or null.
  GlacierCellRef GetCurrentCell() const { return SeasonInfo.GetCell(StateInfo.CurrentIndex); }
  // A cell above the finished row, or a finished one.
  bool IsValidCell(pbproto::GlacierCellPos pos) const;
  // The cell may be entered now (row 1, a row below the current one, or a neighbour).
  bool IsAccessibleCell(pbproto::GlacierCellPos pos) const;

  // Before a login: the board, the walker and the carried state belong to the account that leaves.
  void OnReset() override;

 protected:
  void OnClearDirty() override;
};

}  // namespace contest
