/*
 * Answers questions about chapter progress and awards, and starts chapter battles, from the
 * agent's data nodes, the config tables and the ModeServices hooks. The agent is looked up again
 * on each call, and without one Data and HardData return null, which callers have to check. Both
 * start methods test the season cap and the section row, then hand over to StartOrSkip. For the
 * auto-challenge, TrySetAutoChallenge switches it, CheckAutoChallenge confirms it and restarts the
 * countdown, and GetAutoChallengeTime reads what is left.
 */
#include "modes/chapter/ChapterHelper.h"

#include "config/HardSectionTable.h"
#include "config/MapTable.h"
#include "config/SectionTable.h"
#include "config/SlgChapterTable.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/ServerNumber.h"
#include "data/params/ModesChapter.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleHelper.h"
#include "modes/chapter/ChapterData.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/chapter.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/playervalue.pb.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"

namespace modes {

namespace detail_ChapterHelper {

constexpr std::int32_t kSection = 1;
constexpr std::int32_t kHardSection = 7;
// In state 3 a quest is done and its award can be taken; state 4 still counts as done but is no
// longer offered for claiming.
constexpr std::int32_t kQuestComplete = 3;
constexpr std::int32_t kQuestAward = 4;

// Without an agent the counter is 0, the same as a value that was never set, so no section with a
// positive id counts as claimed.
std::int32_t Counter(pbproto::PlayerValueType type) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<player::PlayerValueData>().GetIntValue(type, 0) : 0;
}

void SendAward(pbproto::ChatperDrawType type) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::ChapterAwardRequest req;
  // The chapter id is 0 for each kind of award; DrawType alone tells them apart.
  req.chapterID = 0;
  req.DrawType = type;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

std::int32_t QuestState(std::int32_t id) {
  const auto& state = ModeServices::Get().questState;
  // Without the hook the state is 0, which is neither complete nor awarded, so no quest counts.
  return state ? state(id) : 0;
}

// Null stands for two cases that callers cannot tell apart: the table is not loaded, or it has no
// row for the next chapter.
const config::SlgChapter* SlgRow() {
  const config::SlgChapterTable& t = config::SlgChapterTable::Instance();
  return t.IsLoaded() ? t.Get(ChapterHelper::GetSlgChapterId()) : nullptr;
}

// The ratio factor of a section's Map row: Ratio + 1 while the player's battle ratio applies.
float RatioFactor(std::int32_t sectionId, pbproto::BattleType type) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const config::MapTable& maps = config::MapTable::Instance();
  const config::Map* map = maps.IsLoaded() ? maps.Get(sectionId) : nullptr;
  // Without an agent, a map row or a battle ratio the factor is 1, which leaves SkipForce as it is
  // in the table.
  if (!agent || !map || agent->Get<player::PlayerData>().GetBattleRatio(type) == 0) return 1.0f;
  return map->Ratio + 1.0f;
}

// Offers the skip when the power reaches the row's SkipForce (times the ratio), else starts. The
// comparison is in single precision, as the line-up screens' fight buttons make it.
void StartOrSkip(pbproto::BattleType type, std::int32_t sectionId, std::int64_t skipForce) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // Set before the branch, so it holds whether the skip is offered or the battle starts at once.
  ChapterHelper::isClickBattle = true;
  const float factor = RatioFactor(sectionId, type);
  const std::int64_t force = agent->Get<player::PlayerData>().info.force;
  // Reaching the limit exactly is enough: with Ratio 0.5 and SkipForce 1000 the limit is 1500, so
  // a force of 1500 gets the offer and 1499 does not. Above 16777216 a float no longer holds every
  // whole number, so a force slightly short may compare as equal.
  if (factor * static_cast<float>(skipForce) <= static_cast<float>(force)) {
    // Popups are closed before the offer is opened; the other way round, the offer could be closed
    // with them.
    if (const auto& close = ModeServices::Get().closeAllPopups) close();
    BattleHelper::OpenSkip(type, sectionId, 0);
  } else {
    BattleHelper::ReqStartBattle(*agent, type, sectionId, 0);
  }
}

}  // namespace detail_ChapterHelper

// Points at the node held by the agent, so the caller does not own it and should fetch it again
// rather than keep it.
ChapterData* ChapterHelper::Data() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<ChapterData>() : nullptr;
}

HardChapterData* ChapterHelper::HardData() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<HardChapterData>() : nullptr;
}

std::int32_t ChapterHelper::TotalSection() { return Data() ? Data()->totalSection : 0; }
std::int32_t ChapterHelper::CurSection() { return Data() ? Data()->currentSectionId : 0; }
std::int32_t ChapterHelper::LastSection() { return Data() ? Data()->lastSectionId : 0; }

std::int32_t ChapterHelper::GetMaxSectionIDBySeason(std::int32_t seasonID) {
  const config::SectionTable& t = config::SectionTable::Instance();
  return t.IsLoaded() ? t.GetSeasionMaxSection(seasonID) : 0;
}

bool ChapterHelper::IsEndSectionInChapter(std::int32_t sectionId) {
  const config::SectionTable& t = config::SectionTable::Instance();
  // The row is checked first, so an unknown id is simply not an end section.
  return t.IsLoaded() && t.Get(sectionId) && t.IsEndSectionInChapter(sectionId);
}

bool ChapterHelper::IsGetAward(std::int32_t sectionId) {
  // One counter covers all boxes, as the highest claimed section: at 12, sections 11 and 12 are
  // claimed and 13 is not. Boxes are therefore claimed in order, never singly out of the middle.
  return detail_ChapterHelper::Counter(pbproto::PlayerValueType::PlayerValueSectionBox) >= sectionId;
}

// Looks only at the last passed section: if that one is claimed, so are the lower ones. With
// nothing passed and nothing claimed, 0 >= 0 holds and there is no award.
bool ChapterHelper::HasAward() { return !IsGetAward(LastSection()); }
void ChapterHelper::ReqGetAward() { detail_ChapterHelper::SendAward(pbproto::ChatperDrawType::ChatperDrawChapter); }
void ChapterHelper::ReqGetSlgChapterAward() { detail_ChapterHelper::SendAward(pbproto::ChatperDrawType::ChatperDrawSlgChapter); }

std::int32_t ChapterHelper::GetSlgChapterId() {
  // The chapter in progress is the one after the last awarded: a counter of 4 gives 5, and a
  // counter of 0 gives 1.
  return core::ServerNumber::HeldSum(detail_ChapterHelper::Counter(pbproto::PlayerValueType::PlayerValueSlgChapterAwarded), 1);
}

// Past the last chapter there is no row. An unloaded table gives the same answer, so the table
// must be loaded before this is asked.
bool ChapterHelper::CheckIsPassAllChapter() { return detail_ChapterHelper::SlgRow() == nullptr; }

std::optional<std::vector<std::int32_t>> ChapterHelper::GetChapterCanGetAwardList() {
  const config::SlgChapter* row = detail_ChapterHelper::SlgRow();
  // No value means there is no such chapter; an empty list means the chapter exists but has
  // nothing to claim yet.
  if (!row) return std::nullopt;
  std::vector<std::int32_t> out;
  for (std::int32_t id : row->QuestList) {
    if (detail_ChapterHelper::QuestState(id) == detail_ChapterHelper::kQuestComplete) out.push_back(id);
  }
  return out;
}

std::int32_t ChapterHelper::GetChapterTaskCompleteCount(const std::vector<std::int32_t>& questList) {
  std::int32_t n = 0;
  for (std::int32_t id : questList) {
    const std::int32_t s = detail_ChapterHelper::QuestState(id);
    // Claimed quests stay in the count, so progress does not fall when an award is taken: states
    // 3, 4 and 1 count as 2.
    if (s == detail_ChapterHelper::kQuestComplete || s == detail_ChapterHelper::kQuestAward) ++n;
  }
  return n;
}

bool ChapterHelper::CheckChapterTaskCanGet(const std::vector<std::int32_t>& questList) {
  for (std::int32_t id : questList) {
    if (detail_ChapterHelper::QuestState(id) == detail_ChapterHelper::kQuestComplete) return true;
  }
  return false;
}

void ChapterHelper::StartSection() {
  ChapterData* data = Data();
  if (!data) return;
  // Tested before the row lookup, because at the cap currentSectionId is the last passed section.
  // Its row exists, so without this test the player would be sent into it again.
  if (data->isInMaxSection) {
    ShowUnableToTurnOnTip();
    return;
  }
  const config::SectionTable& t = config::SectionTable::Instance();
  const config::Section* row = t.IsLoaded() ? t.Get(data->currentSectionId) : nullptr;
  if (!row) return;
  detail_ChapterHelper::StartOrSkip(pbproto::BattleType::BattleSection, data->currentSectionId, row->SkipForce);
}

void ChapterHelper::StartHardSection() {
  HardChapterData* data = HardData();
  if (!data) return;
  if (data->isInMaxSection) {
    ShowUnableToTurnOnTip();
    return;
  }
  const config::HardSectionTable& t = config::HardSectionTable::Instance();
  const config::HardSection* row = t.IsLoaded() ? t.Get(data->currentSectionId) : nullptr;
  if (!row) return;
  // LastSection is the main line's here, so a hard section opens only once the main line has
  // passed its PreSectionID: with 120 required, 119 is refused and 120 goes on.
  if (LastSection() < row->PreSectionID) {
    const config::SectionTable& main = config::SectionTable::Instance();
    const config::Section* pre = main.IsLoaded() ? main.Get(row->PreSectionID) : nullptr;
    // The tip shows the required section's name, or its number when the main table is not loaded
    // or lacks the row.
    ModeServices::ShowTip("PreSectionLockTip", {pre ? pre->Name : std::to_string(row->PreSectionID)});
    return;
  }
  detail_ChapterHelper::StartOrSkip(pbproto::BattleType::BattleHardSection, data->currentSectionId, row->SkipForce);
}

std::int32_t ChapterHelper::GetBattleType() {
  const auto& type = ModeServices::Get().homeChapterType;
  // Only the hard value selects the hard track; a missing hook or any other value falls back to
  // the main line.
  return type && type(false) == detail_ChapterHelper::kHardSection ? detail_ChapterHelper::kHardSection
                                                                   : detail_ChapterHelper::kSection;
}

bool ChapterHelper::IsInMaxSection(std::int32_t battleType) {
  if (battleType == detail_ChapterHelper::kHardSection) return HardData() && HardData()->isInMaxSection;
  return Data() && Data()->isInMaxSection;
}

bool ChapterHelper::IsAutoBattleFunctionOpen() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Opens from season 2 on; season 1 and a missing agent both give false.
  return agent && agent->Get<player::PlayerData>().GetSeasonID() > 1;
}

bool ChapterHelper::IsAutoBattleFunctionActive() {
  const ModeServices& s = ModeServices::Get();
  return IsAutoBattleFunctionOpen() && s.MonthCardActive() && s.ForeverCardActive();
}

// Returns the state it leaves behind, not whether the request was accepted. A request to turn on
// also ends in off when the function is not active, without a tip, or when the track is at its
// cap, with one.
bool ChapterHelper::TrySetAutoChallenge(bool turnOn) {
  ChapterData* data = Data();
  if (!data) return false;
  const std::int32_t bt = GetBattleType();
  if (turnOn && IsAutoBattleFunctionActive()) {
    if (!IsInMaxSection(bt)) {
      data->autoChallengeStartTime = core::GameTime::UnixTimeMilliseconds();
      data->autoChallenge = true;
      return true;
    }
    ShowUnableToTurnOnTip();
  }
  data->autoChallenge = false;
  return false;
}

bool ChapterHelper::CheckAutoChallenge() {
  ChapterData* data = Data();
  if (!data || !data->autoChallenge) return false;
  // Checked again on each call, since a card can run out or the cap be reached after the
  // auto-challenge was turned on.
  if (!IsAutoBattleFunctionActive() || IsInMaxSection(GetBattleType())) {
    data->autoChallenge = false;
    return false;
  }
  // Each successful check starts the countdown anew, so this belongs once at the start of a round.
  // Called every frame, it would keep the countdown from ever ending.
  data->autoChallengeStartTime = core::GameTime::UnixTimeMilliseconds();
  return true;
}

std::chrono::milliseconds ChapterHelper::GetAutoChallengeTime() {
  ChapterData* data = Data();
  const std::int64_t start = data ? data->autoChallengeStartTime : 0;
  // The parameter is in seconds, the clock in milliseconds.
  const std::int64_t delay = config::ClientParameterTable::DailyDungeonAutoChallengeTime * 1000;
  // With a start of 100000, a delay of 5 seconds and a clock at 102000, 3000 ms remain. The result
  // goes below zero once the time is over and is not clamped, so callers must treat zero and less
  // as due.
  return std::chrono::milliseconds(start + delay - core::GameTime::UnixTimeMilliseconds());
}

void ChapterHelper::ShowUnableToTurnOnTip() { ModeServices::ShowTip("InMaxSection"); }

// ---- hard track ----

std::int32_t HardChapterHelper::TotalSection() { return ChapterHelper::HardData() ? ChapterHelper::HardData()->totalSection : 0; }
std::int32_t HardChapterHelper::CurSection() {
  return ChapterHelper::HardData() ? ChapterHelper::HardData()->currentSectionId : 0;
}
std::int32_t HardChapterHelper::LastSection() { return ChapterHelper::HardData() ? ChapterHelper::HardData()->lastSectionId : 0; }

std::int32_t HardChapterHelper::GetMaxSectionIDBySeason(std::int32_t seasonID) {
  const config::HardSectionTable& t = config::HardSectionTable::Instance();
  return t.IsLoaded() ? t.GetSeasionMaxSection(seasonID) : 0;
}

bool HardChapterHelper::IsEndSectionInChapter(std::int32_t sectionId) {
  const config::HardSectionTable& t = config::HardSectionTable::Instance();
  return t.IsLoaded() && t.Get(sectionId) && t.IsEndSectionInChapter(sectionId);
}

bool HardChapterHelper::IsGetAward(std::int32_t sectionId) {
  // The hard track has a claim counter of its own, so claiming main line boxes leaves the hard
  // ones open.
  return detail_ChapterHelper::Counter(pbproto::PlayerValueType::PlayerValueHardSectionBox) >= sectionId;
}

// Both names resolve to this class's own methods, so the hard section is compared with the hard
// counter.
bool HardChapterHelper::HasAward() { return !IsGetAward(LastSection()); }
void HardChapterHelper::ReqGetAward() { detail_ChapterHelper::SendAward(pbproto::ChatperDrawType::ChatperDrawHardChapter); }

}  // namespace modes
