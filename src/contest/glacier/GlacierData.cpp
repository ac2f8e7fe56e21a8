/*
 * Keeps the player's glacier season as three parts filled from server messages: the cells of the
 * board, the progress on it, and the battle values. Each message updates its own part, which marks
 * itself dirty, and then marks the whole node, so a screen can tell which part changed until
 * OnClearDirty. The questions about the board, such as whether a cell is reachable or the season
 * is over, are worked out on each call from the cells and the progress together. Health and skills
 * also draw on the seated heroes and the config tables.
 */
#include "contest/glacier/GlacierData.h"

#include <algorithm>
#include <cstdlib>

#include "battle/modes/BattleSetting.h"
#include "config/SkillBuildTable.h"
#include "config/SkillTable.h"
#include "config/rules/Contest.h"
#include "contest/glacier/GlacierCellHelper.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/params/DefaultPlayerHPMax.h"
#include "hero/data/HomeHeroHelper.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/battle.pb.h"

namespace contest {

namespace detail_GlacierData {

constexpr std::int32_t kGlacierBattleType = static_cast<std::int32_t>(pbproto::BattleType::BattleGlacier);
constexpr std::int32_t kHpMaxAttribute = 1;

bool GlacierSkillHasTag(const config::Skill& row, config::SkillTag tag) {
  // One shared bit is enough, so a tag of several bits matches a skill that has just one of them.
  return (static_cast<std::int32_t>(row.Tags()) & static_cast<std::int32_t>(tag)) != 0;
}

}  // namespace detail_GlacierData

// ---- GlacierSeasonInfo ----

GlacierCellRef GlacierSeasonInfo::GetCell(std::int32_t index) const {
  auto it = _cells.find(index);
  return it != _cells.end() ? it->second : nullptr;
}

GlacierCellRef GlacierSeasonInfo::GetCell(pbproto::GlacierCellPos pos) const {
  return GetCell(GlacierCellHelper::CellPosToIndex(pos.x, pos.y));
}

GlacierCellRef GlacierSeasonInfo::GetCell(std::int32_t x, std::int32_t y) const {
  return GetCell(GlacierCellHelper::CellPosToIndex(x, y));
}

// A push without isInit only adds and updates cells; with isInit the cells it doesn't name are
// dropped. The pushed indexes must be gathered before that removal, and the sort must come last so
// that it sees the final set.
void GlacierSeasonInfo::Notify(const pbproto::GlacierSeasonNotify& msg) {
  Season = msg.season;
  EndTime = static_cast<std::int64_t>(msg.endTime);
  AdTimes = msg.adTimes;
  FarmTimes = msg.FarmTimes();
  IsCanFarm = msg.IsCanFarm();
  _pushedScratch.clear();
  for (const pbproto::GlacierCellInfo& cell : msg.cells) {
    _pushedScratch.insert(cell.index);
    UpdateCellInfo(cell);
  }
  if (msg.isInit) RemoveInvalidCell();
  SortCells();
  IsDirty = true;
}

void GlacierSeasonInfo::UpdateCellInfo(const pbproto::GlacierCellInfo& info) {
  auto it = _cells.find(info.index);
  if (it != _cells.end()) {
    // Updates the stored record in place, so a screen that already holds this cell from GetCell
    // sees the new values.
    it->second->Notify(info);
    return;
  }
  _cells.emplace(info.index, std::make_shared<pbproto::GlacierCellInfo>(info));
}

void GlacierSeasonInfo::RemoveInvalidCell() {
  // The indexes are collected first because erasing from the map inside the range loop would
  // invalidate its iterator.
  _removeScratch.clear();
  for (const auto& [index, cell] : _cells) {
    if (!_pushedScratch.count(index)) _removeScratch.push_back(index);
  }
  for (std::int32_t index : _removeScratch) _cells.erase(index);
}

// Cells 10001, 10002, 20001 and 20002 come out as 10002, 10001, 20002, 20001.
void GlacierSeasonInfo::SortCells() {
  _sortedCells.clear();
  for (const auto& entry : _cells) _sortedCells.push_back(entry.first);
  // By row; a row's cells by column descending, so the last entry is a top-row cell whose index
  // every other top-row cell reaches.
  std::sort(_sortedCells.begin(), _sortedCells.end(), [](std::int32_t a, std::int32_t b) {
    const std::int32_t rowA = a / 10000;
    const std::int32_t rowB = b / 10000;
    return rowA != rowB ? rowA < rowB : a > b;
  });
}

void GlacierSeasonInfo::Clear() { *this = GlacierSeasonInfo{}; }

// ---- GlacierStateInfo ----

void GlacierStateInfo::Notify(const pbproto::GlacierStateNotify& msg) {
  CurrentIndex = msg.index;
  State = msg.state;
  // The set is replaced, not merged: a cell the message leaves out is no longer finished.
  _finished = std::set<std::int32_t>(msg.finishedCells.begin(), msg.finishedCells.end());
  IsDirty = true;
}

// With 30002 chosen but not done the finished row is 2; once it is done, 3. An index of 0 that is
// not done gives -1, so every row of the board counts as ahead.
std::int32_t GlacierStateInfo::GetFinishedRow() const {
  const std::int32_t row = CurrentIndex / 10000;
  return State != pbproto::GlacierStateType::GlacierStateDone ? row - 1 : row;
}

pbproto::GlacierCellPos GlacierStateInfo::CurrentCellPos() const { return GlacierCellHelper::IndexToCellPos(CurrentIndex); }

// The walker stands on the current cell once it is done, otherwise on the finished cell one row
// below: with 30002 chosen, the one in row 2. If that row has several, the lowest column wins. (0,
// 0) means nowhere to stand, as real columns and rows start at 1.
pbproto::GlacierCellPos GlacierStateInfo::GetRolePos() const {
  if (State == pbproto::GlacierStateType::GlacierStateDone) return CurrentCellPos();
  const std::int32_t below = CurrentIndex / 10000 - 1;
  for (std::int32_t index : _finished) {
    const pbproto::GlacierCellPos pos = GlacierCellHelper::IndexToCellPos(index);
    if (pos.y == below) return {pos.x, below};
  }
  return {0, 0};
}

void GlacierStateInfo::Clear() { *this = GlacierStateInfo{}; }

// ---- GlacierBattleInfo ----

void GlacierBattleInfo::Notify(const pbproto::GlacierBattleNotify& msg) {
  SkillBuildCount = msg.skillBuildCount;
  Health = msg.health;
  PlayerLevel = msg.playerLevel;
  PlayerExp = msg.playerExp;
  _buffList = msg.buffList;
  _skillList = msg.skillList;
  IsDirty = true;
}

std::int64_t GlacierBattleInfo::GetHealthValue(std::int64_t totalHealth) const {
  if (totalHealth <= 0) return 0;
  // Health is in ten-thousandths of the total: 5000 of 1234 gives 617. The product is taken in
  // doubles because it could overflow 64 bits, and the fraction is cut off.
  return static_cast<std::int64_t>(static_cast<double>(Health) * static_cast<double>(totalHealth) / 10000.0);
}

std::int64_t GlacierBattleInfo::GetMaxHealthValue(core::GameAgentBase& agent) const {
  const hero::HeroRecordList heroes = hero::HomeHeroHelper::GetSeatedHeroes(agent, detail_GlacierData::kGlacierBattleType, 0);
  bool anySeated = false;
  double total = config::ClientParameterTable::DefaultPlayerHPMax;
  for (const auto& hero : heroes) {
    if (!hero) continue;
    // Set even for a hero without the attribute: one seated hero is enough for the default health
    // to count, while an empty line-up gives 0.
    anySeated = true;
    for (const pbproto::AttributeInfo& attribute : hero->Attributes) {
      if (attribute.Type == detail_GlacierData::kHpMaxAttribute) {
        total += attribute.Value;
        // Only the first matching attribute of a hero is added.
        break;
      }
    }
  }
  // A sum past the int64 holds at its top.
  return anySeated ? core::ServerNumber::Or<std::int64_t>(total, total > 0 ? std::numeric_limits<std::int64_t>::max() : 0,
                                                          "glacier health total")
                   : 0;
}

// Empty seats are left out, so a position in the list doesn't tell the seat.
void GlacierBattleInfo::GetHeroList(core::GameAgentBase& agent, std::vector<std::shared_ptr<pbproto::HeroInfo>>& list) const {
  list.clear();
  for (auto& hero : hero::HomeHeroHelper::GetSeatedHeroes(agent, detail_GlacierData::kGlacierBattleType, 0)) {
    if (hero) list.push_back(std::move(hero));
  }
}

// The linear search keeps the ids in the order they were first added; an id added three times ends
// as one entry with count 3.
void GlacierBattleInfo::AddOrUpgradeSkill(SkillCounts& counts, std::int32_t skillId) {
  auto it = std::find_if(counts.begin(), counts.end(), [skillId](const auto& e) { return e.first == skillId; });
  if (it != counts.end()) {
    ++it->second;
  } else {
    counts.emplace_back(skillId, 1);
  }
}

// Counts the hero's skills from three sources in turn: the skills in the battle message, the
// hero's own skills from the table, and the extra ones of the battle setting. An id found in two
// of them becomes one entry with count 2.
void GlacierBattleInfo::GetSkillList(core::GameAgentBase& agent, const pbproto::HeroInfo& hero, std::vector<SkillInfo>& list) {
  using detail_GlacierData::GlacierSkillHasTag;
  _skillScratch.clear();
  const config::SkillTable& skills = config::SkillTable::Instance();
  const config::SkillBuildTable& builds = config::SkillBuildTable::Instance();
  for (std::int32_t id : _skillList) {
    const config::Skill* row = skills.Get(id);
    if (row && row->HeroID == hero.HeroID) AddOrUpgradeSkill(_skillScratch, id);
  }
  if (auto own = skills.GetHeroSkills(hero.HeroID)) {
    for (const config::Skill* row : *own) {
      if (!row || GlacierSkillHasTag(*row, config::SkillTag::Pet)) continue;
      // A skill without a build row passes both build checks below.
      const config::SkillBuild* build = builds.Get(row->ID);
      if (build && build->OutsideOnly != 0) continue;
      // A passive with a star requirement is left out whatever the hero's stars are.
      if (row->UnlockStar >= 1 && GlacierSkillHasTag(*row, config::SkillTag::Passive)) continue;
      if (hero.Grade < row->UnlockGrade) continue;
      // Such a skill is not granted by the table alone; it still counts if the battle message
      // lists it, as the first loop doesn't apply these filters.
      if (build && (build->Src1 > 0 || build->HeroLevel > 0)) continue;
      AddOrUpgradeSkill(_skillScratch, row->ID);
    }
  }
  auto* game = dynamic_cast<core::GameAgent*>(&agent);
  battle::BattleSetting& setting = battle::BattleSetting::GetSetting(pbproto::BattleType::BattleGlacier);
  for (std::int32_t id : setting.GetExtraSkillList(game, hero.HeroUid)) AddOrUpgradeSkill(_skillScratch, id);
  list.clear();
  for (const auto& [id, count] : _skillScratch) list.push_back({id, count});
}

void GlacierBattleInfo::Clear() { *this = GlacierBattleInfo{}; }

// ---- GlacierData ----

void GlacierData::OnSeasonNotify(const pbproto::GlacierSeasonNotify& msg) {
  SeasonInfo.Notify(msg);
  SetDirty();
}

void GlacierData::OnStateNotify(const pbproto::GlacierStateNotify& msg) {
  StateInfo.Notify(msg);
  SetDirty();
}

void GlacierData::OnBattleNotify(const pbproto::GlacierBattleNotify& msg) {
  BattleInfo.Notify(msg);
  SetDirty();
}

bool GlacierData::IsFinishAllCells() const {
  const std::vector<std::int32_t>& sorted = SeasonInfo.GetSortedCells();
  // Also keeps back() from being called on an empty list.
  if (sorted.empty()) return false;
  // The last entry has the lowest index of the top row, so with 50001 and 50002 on top, finishing
  // either one is enough.
  return StateInfo.CurrentIndex >= sorted.back() && StateInfo.State == pbproto::GlacierStateType::GlacierStateDone;
}

// The order of the checks matters: an EndTime of 0 would otherwise read as a season long over, and
// a season past its end reports End even when all cells are finished.
GlacierSeasonState GlacierData::GetState() const {
  if (SeasonInfo.EndTime == 0) return GlacierSeasonState::None;
  if (net::ServerTimeHelper::unixTime() >= SeasonInfo.EndTime) return GlacierSeasonState::End;
  if (SeasonInfo.Season >= config::ParameterTable::GlacierSeasonMax && IsFinishAllCells()) return GlacierSeasonState::Clear;
  return GlacierSeasonState::Running;
}

// Rows above the finished one stay whole; at or below it only finished cells remain. With 10002
// done, 10001 is no longer valid, while 10002 and 20001 are.
bool GlacierData::IsValidCell(pbproto::GlacierCellPos pos) const {
  if (pos.y > StateInfo.GetFinishedRow()) return true;
  return StateInfo.IsFinished(GlacierCellHelper::CellPosToIndex(pos.x, pos.y));
}

bool GlacierData::IsAccessibleCell(pbproto::GlacierCellPos pos) const {
  const std::int32_t curRow = StateInfo.CurrentIndex / 10000;
  const std::int32_t curCol = StateInfo.CurrentIndex % 10000;
  if (pos.y == 1) return true;
  if (curRow > pos.y) return true;
  if (StateInfo.State == pbproto::GlacierStateType::GlacierStateSelected) {
    // Until the chosen cell is done, nothing above its row can be reached.
    if (pos.y > curRow) return false;
    return std::abs(pos.x - curCol) <= 1;
  }
  if (pos.y > curRow + 1) return false;
  // Even rows sit half a cell to the right, so the two neighbours above depend on the target row:
  // from column 2 of row 1 they are columns 1 and 2 of row 2, and from column 1 of row 2 they are
  // columns 1 and 2 of row 3.
  if (pos.y % 2 != 0) return pos.x == curCol || pos.x == curCol + 1;
  return pos.x == curCol || pos.x == curCol - 1;
}

void GlacierData::OnClearDirty() {
  SeasonInfo.ClearDirty();
  StateInfo.ClearDirty();
  BattleInfo.ClearDirty();
  IsChecked.ClearDirty();
}

void GlacierData::OnReset() {
  GameDataNode::OnReset();
  SeasonInfo.Clear();
  StateInfo.Clear();
  BattleInfo.Clear();
  IsChecked.Clear();
  // Comes after Clear so that the reset value isn't left marked as a change.
  IsChecked.ClearDirty();
}

}  // namespace contest

NET_PROTO_EVENTS(contest::GlacierData, &contest::GlacierData::OnSeasonNotify, &contest::GlacierData::OnStateNotify,
                 &contest::GlacierData::OnBattleNotify)
