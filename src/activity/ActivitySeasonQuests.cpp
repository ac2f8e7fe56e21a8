// The season hub's quest operations: red dot, claim lists and requests, the go button and the
// progress texts of the current season's quest rows.
#include <string>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityQuestTable.h"
#include "config/ActivitySeason.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/QuestModel.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/quest.pb.h"
#include "platform/engine/Random.h"
#include "player/UITextHelper.h"
#include "quest/model/QuestHelper.h"
#include "sdk/SDKHelper.h"

namespace activity {

namespace {

using pbproto::QuestStateType;

// Pairs the quest rows of a season's table with the player's live quest state: the rows give show
// type, group, target and jump, the quest helper gives state and progress. Claims collect the ids
// of complete quests and pass through one sender, and the progress functions set the player's
// count against the row's target. Except for the red dot, which is given its season, the
// operations work on ActivitySeasonId, so that must be set first. A missing season table gives an
// empty or neutral answer rather than a failure.
const config::ActivityQuestTable* QuestTableOf(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  return season ? season->ActivityQuestTable() : nullptr;
}

const config::ActivityQuestTable* CurrentQuests() { return QuestTableOf(ActivityTemplateData::ActivitySeasonId); }

// Only the exact Complete state counts, so a quest already claimed drops out of both the red dot
// and the claim lists. Without a game agent nothing is complete.
bool Complete(std::int32_t questId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && quest::QuestHelper::GetState(*agent, questId) == QuestStateType::QuestStateComplete;
}

const pbproto::QuestInfo* Progress(std::int32_t questId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? quest::QuestHelper::GetInfo(*agent, questId) : nullptr;
}

// Looks only in the current season's table, so a quest id the table doesn't hold gives null even
// if the player has progress on it.
const config::ActivityQuest* CurrentRow(std::int32_t id) {
  const config::ActivityQuestTable* table = CurrentQuests();
  return table ? table->Get(id) : nullptr;
}

// No value means the season has no quest table, and nothing is sent. An empty list is different:
// it still goes out as a request.
void Claim(const std::optional<std::vector<std::int32_t>>& list) {
  if (!list) return;
  quest::QuestHelper::SendQuestRequest(*list);
}

}  // namespace

bool ActivityTemplateHelper::HasQuestReward(std::int32_t seasonActivityId, std::int32_t showType) {
  if (IsOutTime(seasonActivityId)) return false;
  const config::ActivityQuestTable* table = QuestTableOf(seasonActivityId);
  if (!table) return false;
  for (const config::ActivityQuest& row : table->RawData()) {
    // Show type 0 stands for all types here; GetCompleteListByType compares exactly and has no
    // such wildcard.
    if (showType != 0 && row.ShowType != showType) continue;
    if (Complete(row.ID)) return true;
  }
  return false;
}

std::optional<std::vector<std::int32_t>> ActivityTemplateHelper::GetCompleteListByType(std::int32_t showType) {
  const config::ActivityQuestTable* table = CurrentQuests();
  if (!table) return std::nullopt;
  std::vector<std::int32_t> ids;
  for (const config::ActivityQuest& row : table->RawData()) {
    if (row.ShowType == showType && Complete(row.ID)) ids.push_back(row.ID);
  }
  return ids;
}

std::optional<std::vector<std::int32_t>> ActivityTemplateHelper::GetCompleteListByTypeAndGroup(std::int32_t showType,
                                                                                               pbproto::QuestSubType subType,
                                                                                               std::int32_t groupId) {
  const config::ActivityQuestTable* table = CurrentQuests();
  if (!table) return std::nullopt;
  for (const config::ActivityQuest& row : table->RawData()) {
    if (row.ShowType == showType && row.SubType == subType && row.Group == groupId && Complete(row.ID)) {
      // Stops at the first complete row in table order: with 503 and 505 both complete in group 2,
      // only 503 is returned.
      return std::vector<std::int32_t>{row.ID};
    }
  }
  return std::vector<std::int32_t>{};
}

void ActivityTemplateHelper::SendQuestRequest(std::int32_t showType) { Claim(GetCompleteListByType(showType)); }

void ActivityTemplateHelper::SendSeasonQuestRequest(std::int32_t showType, pbproto::QuestSubType subType, std::int32_t groupId) {
  Claim(GetCompleteListByTypeAndGroup(showType, subType, groupId));
}

// The ids go out as given, without a check of their state or of their place in the table; the
// current season only has to have a quest table.
void ActivityTemplateHelper::SendSeasonListQuestRequest(const std::vector<std::int32_t>& list) {
  if (!CurrentQuests()) return;
  Claim(list);
}

void ActivityTemplateHelper::JumpTo(std::int32_t id) {
  const config::ActivityQuestTable* table = CurrentQuests();
  if (!table) {
    core::Log::Error("老旧的账号，没有活动的配置:" + std::to_string(ActivityTemplateData::ActivitySeasonId));
    return;
  }
  const config::ActivityQuest* row = table->Get(id);
  if (!row) return;
  // A share quest ends in this branch, so its SysJump is never followed.
  if (row->CheckType == pbproto::QuestCheckType::QuestCheckShare) {
    const auto& cards = config::ClientParameterTable::VuzudaSdkShareCardIds;
    // An empty card list skips the share itself, since there is no card to pick, but the report
    // below is still made.
    if (!cards.empty()) {
      const auto pick = platform::Random::Range(0, static_cast<std::int32_t>(cards.size()));
      sdk::SDKHelper::VuzudaSDKShare(std::to_string(cards[static_cast<std::size_t>(pick)]));
    }
    if (const auto& share = ActivityServices::Get().quest.sendShareReport) share();
    return;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  // The jump is started and not waited for; without an agent the button does nothing.
  if (agent) item::SystemJumpHelper::Jump(*agent, row->SysJump).Forget();
}

float ActivityTemplateHelper::GetBarNum(std::int32_t id) {
  const config::ActivityQuest* row = CurrentRow(id);
  const pbproto::QuestInfo* info = row ? Progress(id) : nullptr;
  // A zero target would divide by zero, so it gives an empty bar. The ratio isn't capped: 25000 of
  // 20000 gives 1.25, and callers must allow for values above 1.
  if (!info || row->CheckTarget == 0) return 0;
  return static_cast<float>(info->Progress) / static_cast<float>(row->CheckTarget);
}

// A missing row gives an empty text, but a missing record counts as zero progress, such as "0/10".
std::string ActivityTemplateHelper::GetBarNumText(std::int32_t id) {
  const config::ActivityQuest* row = CurrentRow(id);
  if (!row) return "";
  const pbproto::QuestInfo* info = Progress(id);
  const std::int64_t progress = info ? info->Progress : 0;
  return player::UITextHelper::GetMoney(progress) + "/" + player::UITextHelper::GetMoney(row->CheckTarget);
}

std::string ActivityTemplateHelper::GetBarNumRichText(std::int32_t id) {
  const config::ActivityQuest* row = CurrentRow(id);
  if (!row) return "";
  const pbproto::QuestInfo* info = Progress(id);
  const std::int64_t progress = info ? info->Progress : 0;
  // A record is required as well, so a quest without one stays red even if its target is 0.
  const bool reached = info && progress >= row->CheckTarget;
  // Only the progress is coloured: 4 of 10 gives "([color=#FF0000]4[/color]/10)", and the first
  // part turns green once the target is reached.
  return std::string(reached ? "([color=#2cb43c]" : "([color=#FF0000]") + player::UITextHelper::GetMoney(progress) + "[/color]/" +
         player::UITextHelper::GetMoney(row->CheckTarget) + ")";
}

}  // namespace activity
