/*
 * Answers the companion screens' questions from the agent's data nodes and the config tables,
 * sends their requests and opens their dialogs. Most queries look up a record and a row and
 * combine them; the red dot checks build on each other, from a single skill up to the whole
 * feature. Pointers handed out lead into the node's records or the table's rows, so callers look
 * them up again instead of keeping them across a push or a reload. Two things are shared by the
 * whole process: the choice to skip a tip, stored with its player, and the list last sorted.
 */
#include "companion/beauty/BeautyHelper.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "commerce/SeasonData.h"
#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyScreens.h"
#include "companion/travel/TravelData.h"
#include "config/BeautyAptitudeQualityTable.h"
#include "config/BeautyGoodAdditionTable.h"
#include "config/BeautyGoodLevelTable.h"
#include "config/BeautyTable.h"
#include "config/rules/Companion.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityTravel.h"
#include "item/ItemHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "platform/tasks/Task.h"
#include "player/AdditionData.h"
#include "player/PlayerData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace companion {

namespace detail_BeautyHelper {

constexpr std::int32_t kBeautyEnergy = 8715;   // ItemDefineBeautyEnergy
constexpr std::int32_t kTravelStamina = 8714;  // ItemDefineTravelStamina

// The player who made the choice, kept beside the choice itself. Both live in memory only and are
// gone after a restart.
std::string& SkipTipOwner() {
  static std::string owner;
  return owner;
}
bool& SkipTipValue() {
  static bool value = false;
  return value;
}

const BeautyData& BeautyNode(core::GameAgentBase& agent) { return agent.Get<BeautyData>(); }

// What the display order reads of one companion.
struct SortKey {
  // Reads everything the comparison needs in one go. A companion without a record counts as not
  // obtained with zeros for its values, but still gets its quality from its row.
  SortKey(core::GameAgentBase& agent, const config::Beauty& row) : id(row.ID) {
    const pbproto::BeautyInfo* info = BeautyNode(agent).Find(row.ID);
    obtained = info != nullptr && info->Unlock;
    quality = BeautyHelper::GetBeautyQualityByBeautyId(agent, row.ID);
    if (info != nullptr) {
      intimacy = info->Intimacy;
      knowledge = info->Knowledge;
      goodLevel = info->GoodLevel;
      encounter = info->EncounterValue;
    }
  }
  std::int32_t id = 0;
  bool obtained = false;
  std::int32_t quality = 0;
  std::int32_t intimacy = 0;
  std::int32_t knowledge = 0;
  std::int32_t goodLevel = 0;
  std::int32_t encounter = 0;
};

// Higher first: negative when a's value is the higher.
std::int32_t Higher(std::int32_t a, std::int32_t b) { return a > b ? -1 : (a < b ? 1 : 0); }
// Lower first. Like Higher, it compares instead of subtracting, so int32 values far apart cannot
// overflow: Higher(5, 3) is -1 and Lower(5, 3) is 1.
std::int32_t Lower(std::int32_t a, std::int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Negative puts x first. Obtained companions come before the others, and the id decides last, so
// two different companions never tie and the order is the same at each sort.
std::int32_t Compare(const SortKey& x, const SortKey& y, std::int32_t sortType) {
  if (x.obtained != y.obtained) return x.obtained ? -1 : 1;
  // Both sides have the same flag from here on, so testing x is enough. Those not obtained are
  // ordered by quality and id alone, whatever the sort type is.
  if (!x.obtained) {
    if (std::int32_t c = Higher(x.quality, y.quality)) return c;
    return Lower(x.id, y.id);
  }
  std::int32_t first = 0;
  std::int32_t second = 0;
  std::int32_t third = 0;
  // The sort type only chooses which value leads. With type 1, intimacy 50 at quality 2 comes
  // before intimacy 40 at quality 4; with the default order the second comes first.
  switch (sortType) {
    case 1:
      first = Higher(x.intimacy, y.intimacy);
      second = Higher(x.quality, y.quality);
      third = Higher(x.knowledge, y.knowledge);
      break;
    case 2:
      first = Higher(x.knowledge, y.knowledge);
      second = Higher(x.quality, y.quality);
      third = Higher(x.intimacy, y.intimacy);
      break;
    default:
      first = Higher(x.quality, y.quality);
      second = Higher(x.intimacy, y.intimacy);
      third = Higher(x.knowledge, y.knowledge);
      break;
  }
  if (first) return first;
  if (second) return second;
  if (third) return third;
  // From here the lower value goes first, the reverse of the three values above.
  if (std::int32_t c = Lower(x.goodLevel, y.goodLevel)) return c;
  if (std::int32_t c = Lower(x.encounter, y.encounter)) return c;
  return Lower(x.id, y.id);
}

// Opens the screen of the row name and hands it the result once shown; a failing open ends
// this task only.
platform::Task<void> OpenAndAssign(std::string name, std::function<void(ui::UIDialog&)> assign) {
  // The name and the callback are parameters by value because the coroutine goes on after its
  // caller has returned; references would dangle after the first wait.
  try {
    ui::UIConfig config = ui::UIHelper::GetConfig(name);
    // A config without a dialog name ends the task quietly, before anything is opened.
    if (config.DialogName.empty()) co_return;
    std::shared_ptr<ui::UIDialog> dialog = co_await ui::UIDialogManager::Instance().Open(std::move(config), {});
    // Assigned only after the opening has finished, so the screen is ready when it gets its data.
    if (dialog) assign(*dialog);
  } catch (const std::exception& e) {
    core::Log::Error("[BeautyHelper] opening " + name + " failed: " + e.what());
  }
}

// Hands the opened screen to call through the interface View; a screen that does not implement it
// stays open without data. The caller returns before the screen exists, so call must own whatever
// it captures.
template <class View, class F>
void Open(const char* name, F&& call) {
  OpenAndAssign(name, [call = std::forward<F>(call)](ui::UIDialog& dialog) {
    if (auto* view = dynamic_cast<View*>(&dialog)) call(*view);
  }).Forget();
}

}  // namespace detail_BeautyHelper

using namespace detail_BeautyHelper;

bool BeautyHelper::SkipTip(core::GameAgentBase& agent) {
  // A choice made by one player does not carry over to another who logs in later in the same
  // process: that player gets false until making a choice.
  if (SkipTipOwner() != agent.Get<player::PlayerData>().GetPlayerUID()) return false;
  return SkipTipValue();
}

void BeautyHelper::SetSelect(core::GameAgentBase& agent, bool isSelect) {
  // The owner is written together with the value; the value alone would still be attributed to the
  // player before.
  SkipTipOwner() = agent.Get<player::PlayerData>().GetPlayerUID();
  SkipTipValue() = isSelect;
}

// All companion requests share this one message, and parameters a request has no use for are sent
// as given. Nothing is returned, so callers see the outcome when the node's data changes.
void BeautyHelper::DoBeautyRequest(core::GameAgentBase& agent, pbproto::BeautyRequestType requestType, std::int32_t beautyId,
                                   std::int32_t skillId, std::int32_t giftItemId, bool boolParam) {
  pbproto::BeautyRequest req;
  req.reqType = requestType;
  req.SetbeautyID(beautyId);
  req.SetskillID(skillId);
  req.SetgiftItemID(giftItemId);
  req.SetboolParam(boolParam);
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

// The result points into the node, so it should not be held beyond the next push. Ids below 1 are
// turned away without a search.
const pbproto::BeautyInfo* BeautyHelper::GetBeautyInfo(core::GameAgentBase& agent, std::int32_t beautyId) {
  if (beautyId < 1) return nullptr;
  return BeautyNode(agent).Find(beautyId);
}

bool BeautyHelper::CheckBeautyIsUnlock(core::GameAgentBase& agent, std::int32_t beautyId) {
  const pbproto::BeautyInfo* info = GetBeautyInfo(agent, beautyId);
  return info != nullptr && info->Unlock;
}

// The pointers lead into the node's skill list. The result is ordered by skill id; equal ids keep
// the order of the node.
std::vector<const pbproto::BeautySkill*> BeautyHelper::GetBeautySkillsList(core::GameAgentBase& agent, std::int32_t beautyId) {
  std::vector<const pbproto::BeautySkill*> out;
  for (const pbproto::BeautySkill& skill : BeautyNode(agent).beautySkills) {
    if (skill.BeautyId == beautyId) out.push_back(&skill);
  }
  std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->ID < b->ID; });
  return out;
}

// Counts over all records of the account. The title requirements use it as their third value.
std::int32_t BeautyHelper::GetAllUnlockBeautyCount(core::GameAgentBase& agent) {
  std::int32_t count = 0;
  for (const pbproto::BeautyInfo& info : BeautyNode(agent).beautyInfos) count += info.Unlock ? 1 : 0;
  return count;
}

// Summed in 64 bits, since two companions with 2,000,000,000 each already exceed an int32. Values
// that are not positive and companions not obtained add nothing.
std::int64_t BeautyHelper::GetAllKnowledgeCount(core::GameAgentBase& agent) {
  std::int64_t sum = 0;
  for (const pbproto::BeautyInfo& info : BeautyNode(agent).beautyInfos) {
    if (info.Unlock && info.Knowledge > 0) sum += info.Knowledge;
  }
  return sum;
}

// Follows the same rules as the knowledge sum.
std::int64_t BeautyHelper::GetAllIntimacyCount(core::GameAgentBase& agent) {
  std::int64_t sum = 0;
  for (const pbproto::BeautyInfo& info : BeautyNode(agent).beautyInfos) {
    if (info.Unlock && info.Intimacy > 0) sum += info.Intimacy;
  }
  return sum;
}

// Without sort the companions come in the node's order. The pointers lead into the node's records.
std::vector<const pbproto::BeautyInfo*> BeautyHelper::GetAllUnlockBeautyList(core::GameAgentBase& agent, bool sort) {
  std::vector<const pbproto::BeautyInfo*> out;
  for (const pbproto::BeautyInfo& info : BeautyNode(agent).beautyInfos) {
    if (info.Unlock) out.push_back(&info);
  }
  if (!sort) return out;
  // Companions are ordered by their rows; a record without its row keeps its place at the end.
  std::vector<std::pair<SortKey, const pbproto::BeautyInfo*>> keyed;
  std::vector<const pbproto::BeautyInfo*> rowless;
  for (const pbproto::BeautyInfo* info : out) {
    if (const config::Beauty* row = GetBeautyConfig(info->ID)) {
      keyed.emplace_back(SortKey(agent, *row), info);
    } else {
      rowless.push_back(info);
    }
  }
  // Type 2 is fixed here: knowledge leads, then quality, then intimacy.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return Compare(a.first, b.first, 2) < 0; });
  out.clear();
  for (const auto& [key, info] : keyed) out.push_back(info);
  out.insert(out.end(), rowless.begin(), rowless.end());
  return out;
}

std::vector<const pbproto::BeautyInfo*> BeautyHelper::GetBeautyGoodLevelList(core::GameAgentBase& agent, std::int32_t goodLevel) {
  std::vector<const pbproto::BeautyInfo*> out;
  for (const pbproto::BeautyInfo& info : BeautyNode(agent).beautyInfos) {
    // Only the title level is compared, so companions not yet obtained are included.
    if (info.GoodLevel == goodLevel) out.push_back(&info);
  }
  return out;
}

std::int32_t BeautyHelper::GetAllSkillCount(core::GameAgentBase& agent) {
  return static_cast<std::int32_t>(BeautyNode(agent).beautySkills.size());
}

// Adds up the attributes of several skills by type, in the order in which the types first appear.
// Skills with type 1 at 5 and type 2 at 3, then type 1 at 4, give type 1 at 9 and type 2 at 3.
std::vector<pbproto::AttributeInfo> BeautyHelper::GetSkillAdditionInfos(const std::vector<const pbproto::BeautySkill*>& skills) {
  std::vector<pbproto::AttributeInfo> out;
  for (const pbproto::BeautySkill* skill : skills) {
    if (skill == nullptr) continue;
    for (const pbproto::AttributeInfo& attr : skill->infoList) {
      auto it = std::find_if(out.begin(), out.end(), [&](const auto& a) { return a.Type == attr.Type; });
      if (it == out.end()) {
        // Only the type and the value are carried over; the sum is a new entry, so adding to it
        // leaves the skills unchanged.
        pbproto::AttributeInfo sum;
        sum.Type = attr.Type;
        sum.Value = attr.Value;
        out.push_back(std::move(sum));
      } else {
        it->Value += attr.Value;
      }
    }
  }
  return out;
}

std::vector<pbproto::AttributeInfo> BeautyHelper::GetAllSkillAdditionInfos(core::GameAgentBase& agent) {
  std::vector<const pbproto::BeautySkill*> all;
  for (const pbproto::BeautySkill& skill : BeautyNode(agent).beautySkills) all.push_back(&skill);
  return GetSkillAdditionInfos(all);
}

std::int64_t BeautyHelper::GetMoonElderCount(core::GameAgentBase& agent) {
  std::int64_t sum = 0;
  // The list may be absent, which counts as zero.
  if (const auto* moonElder = agent.Get<TravelData>().MoonElder()) {
    for (const pbproto::TravelMoonElderInfo& entry : *moonElder) sum += entry.Count;
  }
  return sum;
}

std::int32_t BeautyHelper::GetKannonCount(core::GameAgentBase& agent) { return agent.Get<TravelData>().Kannon(); }

// The base aptitude of the row plus the extra one of the record. A companion without a record has
// the base alone; one without a row is logged and gets 0.
std::int32_t BeautyHelper::GetBeautyAptitude(core::GameAgentBase& agent, std::int32_t beautyId) {
  const config::Beauty* row = GetBeautyConfig(beautyId);
  if (row == nullptr) {
    core::Log::Error("[BeautyHelper] companion " + std::to_string(beautyId) + " has no Beauty row");
    return 0;
  }
  const pbproto::BeautyInfo* info = GetBeautyInfo(agent, beautyId);
  return core::ServerNumber::HeldSum(std::int32_t{row->Aptitude}, info != nullptr ? info->ExAptitude : 0);
}

// The last row whose aptitude is reached decides, so the rows must be in rising order. With rows 0
// for quality 2 and 100 for quality 3, aptitude 50 gives 2, and 100 or 150 give 3. Without a
// loaded table, or below the first row, the result is 2.
std::int32_t BeautyHelper::GetBeautyQualityByAptitude(std::int32_t aptitude) {
  std::int32_t quality = 2;
  const auto& table = config::BeautyAptitudeQualityTable::Instance();
  if (!table.IsLoaded()) return quality;
  for (const config::BeautyAptitudeQuality& row : table.RawData()) {
    if (row.Aptitude <= aptitude) quality = row.Quality;
  }
  return quality;
}

std::int32_t BeautyHelper::GetBeautyQualityByBeautyId(core::GameAgentBase& agent, std::int32_t beautyId) {
  return GetBeautyQualityByAptitude(GetBeautyAptitude(agent, beautyId));
}

const config::Beauty* BeautyHelper::GetBeautyConfig(std::int32_t beautyId) {
  return config::BeautyTable::Instance().Get(beautyId);
}

const config::BeautyGoodLevel* BeautyHelper::GetBeautyGoodNameConfig(std::int32_t level) {
  return config::BeautyGoodLevelTable::Instance().Get(level);
}

// Keeps only the rows where the bonus differs from the row before: values 1, 1, 2, 2, 3 leave the
// first, third and fifth row. The records have to come in level order for this to mean steps.
std::vector<const config::BeautyGoodAddition*> BeautyHelper::GetBeautyGoodAdditions(std::int32_t beautyId) {
  std::vector<const config::BeautyGoodAddition*> out;
  // Starting from zero also drops leading rows that give no bonus yet.
  double last = 0.0;
  for (const config::BeautyGoodAddition* row : config::BeautyGoodAdditionTable::Instance().GetRecords(beautyId)) {
    if (row->AdditionValue == last) continue;
    out.push_back(row);
    last = row->AdditionValue;
  }
  return out;
}

// The rows open in the current season: in season 2 a limit of 1 or 2 passes and 3 does not. Only
// the vector is new; the rows still belong to the table.
std::vector<const config::Beauty*> BeautyHelper::GetCloneTable(core::GameAgentBase& agent) {
  std::vector<const config::Beauty*> out;
  const config::BeautyTable& table = config::BeautyTable::Instance();
  const std::int32_t season = commerce::SeasonHelper::GetSeason(agent);
  out.reserve(table.GetAllBeautyIds().size());
  for (std::int32_t id : table.GetAllBeautyIds()) {
    const config::Beauty* row = table.Get(id);
    if (row != nullptr && row->SeasonLimit <= season) out.push_back(row);
  }
  return out;
}

// Besides returning the sorted rows, this replaces the shared current list.
std::vector<const config::Beauty*> BeautyHelper::GetSortedBeautyTableInfos(core::GameAgentBase& agent, std::int32_t sortType) {
  const std::vector<const config::Beauty*> rows = GetCloneTable(agent);
  // Each companion's values are read once, not at every comparison.
  std::vector<std::pair<SortKey, const config::Beauty*>> keyed;
  keyed.reserve(rows.size());
  for (const config::Beauty* row : rows) keyed.emplace_back(SortKey(agent, *row), row);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [sortType](const auto& a, const auto& b) { return Compare(a.first, b.first, sortType) < 0; });
  std::vector<const config::Beauty*> out;
  out.reserve(keyed.size());
  for (const auto& [key, row] : keyed) out.push_back(row);
  // The latest call decides what GetCurrentBeautyList returns, whichever sort type it used; before
  // the first call that list is empty.
  CurrentList() = out;
  return out;
}

const std::vector<const config::Beauty*>& BeautyHelper::GetCurrentBeautyList() { return CurrentList(); }

std::vector<const config::Beauty*>& BeautyHelper::CurrentList() {
  static std::vector<const config::Beauty*> list;
  return list;
}

// A missing row compares as equal to anything. Both keys are built on each call, so sorting a
// whole list is cheaper through GetSortedBeautyTableInfos.
std::int32_t BeautyHelper::CompareToSort(core::GameAgentBase& agent, const config::Beauty* x, const config::Beauty* y,
                                         std::int32_t sortType) {
  if (x == nullptr || y == nullptr) return 0;
  return Compare(SortKey(agent, *x), SortKey(agent, *y), sortType);
}

bool BeautyHelper::CheckTalkEnergyRedPoint(core::GameAgentBase& agent) {
  const std::vector<std::int32_t>& recover = config::ParameterTable::BeautyEnergyRecover;
  // The threshold is the third number of the setting; a shorter list means no red dot instead of a
  // read past its end.
  if (recover.size() < 3) return false;
  return item::ItemHelper::GetMoneyNum(agent, kBeautyEnergy) >= recover[2];
}

std::int64_t BeautyHelper::GetTravelStaminaLimit(core::GameAgentBase& agent) {
  const std::vector<std::int32_t>& recover = config::ParameterTable::TravelStaminaRecover;
  // A setting without exactly three numbers falls back to the client's limit, to which no bonus is
  // added.
  if (recover.size() != 3) return config::ClientParameterTable::TravelDiceNumLimit;
  // The bonus truncated through the checked conversion (0, logged, when no int32 holds it).
  const std::int32_t bonus =
      player::AdditionHelper::GetAdditionCount(agent, pbproto::AdditionType::AdditionBeautyTravelStaminaLimitAdd, 0);
  // Widened before adding, so a large bonus cannot overflow. A third number of 20 with a bonus of
  // 5 gives 25.
  return static_cast<std::int64_t>(recover[2]) + bonus;
}

bool BeautyHelper::CheckTravelEnergyIsFull(core::GameAgentBase& agent) {
  // Stamina above the limit also counts as full.
  return item::ItemHelper::GetMoneyNum(agent, kTravelStamina) >= GetTravelStaminaLimit(agent);
}

// A skill id of 0 asks whether any skill of the companion has a red dot; another id asks for that
// skill alone. A skill not in the list has none.
bool BeautyHelper::CheckBeautySkillRedDDot(core::GameAgentBase& agent, std::int32_t beautyId, std::int32_t skillId) {
  for (const pbproto::BeautySkill& skill : BeautyNode(agent).beautySkills) {
    if (skill.BeautyId != beautyId) continue;
    if (skillId == 0) {
      if (skill.RedPoint) return true;
    } else if (skill.ID == skillId) {
      return skill.RedPoint;
    }
  }
  return false;
}

// True when the next title can be claimed: the companion is obtained, is below the highest title,
// and meets all three requirements of the next row.
bool BeautyHelper::CheckBeautyGoodNameRedPoint(core::GameAgentBase& agent, std::int32_t beautyId) {
  const pbproto::BeautyInfo* info = GetBeautyInfo(agent, beautyId);
  if (info == nullptr || !info->Unlock) return false;
  // The server's level may be the int maximum: compared before the step.
  if (info->GoodLevel >= config::BeautyGoodAdditionTable::Instance().MaxLevel) return false;
  const std::int32_t next = core::ServerNumber::HeldSum(info->GoodLevel, 1);
  const config::BeautyGoodLevel* row = GetBeautyGoodNameConfig(next);
  // The highest level comes from the addition table, so the title table may have no row for the
  // next level; then there is no dot.
  if (row == nullptr) return false;
  // Reaching a value exactly is enough: 60 intimacy meets a need of 60. The last condition
  // concerns the whole account and can change when another companion is obtained.
  return info->Intimacy >= row->Intimacy && info->Knowledge >= row->Knowledge &&
         GetAllUnlockBeautyCount(agent) >= row->NeedUnlockBeauty;
}

bool BeautyHelper::CheckUnlockBeautyRedDDot(core::GameAgentBase& agent, std::int32_t beautyId) {
  const pbproto::BeautyInfo* info = GetBeautyInfo(agent, beautyId);
  return info != nullptr && info->Unlock && info->RedPoint;
}

bool BeautyHelper::CheckBeautyListItemRedDot(core::GameAgentBase& agent, std::int32_t beautyId) {
  const pbproto::BeautyInfo* info = GetBeautyInfo(agent, beautyId);
  if (info == nullptr || !info->Unlock) return false;
  // The list cell gathers the record's own flag, the skills' flags and the title check; the title
  // check, which counts all records, runs only when the others are false.
  return info->RedPoint || CheckBeautySkillRedDDot(agent, beautyId, 0) || CheckBeautyGoodNameRedPoint(agent, beautyId);
}

// The dot for the whole feature. The two energy checks come first because they need no walk over
// the companions, and the first companion with something to show ends the search.
bool BeautyHelper::CheckShowBeautyRedDot(core::GameAgentBase& agent) {
  if (CheckTalkEnergyRedPoint(agent) || CheckTravelEnergyIsFull(agent)) return true;
  for (const pbproto::BeautyInfo& info : BeautyNode(agent).beautyInfos) {
    if (info.RedPoint || CheckBeautySkillRedDDot(agent, info.ID, 0) || CheckBeautyGoodNameRedPoint(agent, info.ID)) {
      return true;
    }
  }
  return false;
}

void BeautyHelper::OpenBeautyConfideDialog(const std::vector<pbproto::BeautyConspireResult>& list) {
  // The results are copied into the callback, since the screen opens after this function has
  // returned and the caller's list may be gone.
  Open<IBeautyConspireView>("BeautyConfideDialog", [list](IBeautyConspireView& view) { view.Assign(list); });
}

void BeautyHelper::OpenBeautyRevealDialog(const std::vector<pbproto::BeautyConspireResult>& list) {
  // Takes the same results through the same interface as the confide screen; only the screen
  // differs.
  Open<IBeautyConspireView>("BeautyRevealDialog", [list](IBeautyConspireView& view) { view.Assign(list); });
}

void BeautyHelper::OpenBeautySkillUnlockingDialog(std::int32_t beautyID, const pbproto::BeautySkill& skill) {
  // The skill is copied too: the reference may lead into data that a push replaces while the
  // screen is still opening.
  Open<IBeautySkillUnlockingView>("BeautySkillUnlockingDialog",
                                  [beautyID, skill](IBeautySkillUnlockingView& view) { view.Assign(beautyID, skill); });
}

void BeautyHelper::OpenBeautyGetDialog(std::int32_t beautyID) {
  Open<IBeautyGetView>("BeautyGetDialog", [beautyID](IBeautyGetView& view) { view.Assign(beautyID); });
}

void BeautyHelper::OpenBeautyPromoteDialog(const std::vector<pbproto::BeautyGivingGiftResult>& info) {
  Open<IBeautyPromoteView>("BeautyPromoteDialog", [info](IBeautyPromoteView& view) { view.Assign(info); });
}

void BeautyHelper::OpenBeautyQualityImprovementDialog(std::int32_t beautyId, std::int32_t lastValue, std::int32_t currentValue) {
  // The values before and after are passed in by the caller and carried by the callback, so the
  // screen gets the pair as it was at the call.
  Open<IBeautyQualityImprovementView>("BeautyQualityImprovementDialog",
                                      [beautyId, lastValue, currentValue](IBeautyQualityImprovementView& view) {
                                        view.Assign(beautyId, lastValue, currentValue);
                                      });
}

}  // namespace companion
