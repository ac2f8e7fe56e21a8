/*
 * Sends the student requests over the agent's main connection and answers questions about the
 * student records for the screens: picture names, attribute sums, the cap, the energy items needed
 * and the red dots. It keeps no state of its own; the records are read from the agent's
 * StudentData on each call. The requests are sent without waiting for an answer, so a return value
 * of true means sent and not accepted. Merging attributes is the one place that touches the
 * records, as it reorders their lists.
 */
#include "companion/student/StudentHelper.h"

#include <algorithm>
#include <cmath>

#include "companion/student/StudentData.h"
#include "config/BeautyGoodLevelTable.h"
#include "config/StudentJobTable.h"
#include "config/rules/Companion.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/CompanionStudent.h"
#include "item/ItemHelper.h"
#include "item/ItemUseDialog.h"
#include "item/SystemJumpHelper.h"
#include "net/LoginHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/item.pb.h"
#include "player/AdditionData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace companion {

namespace detail_StudentHelper {

// Every request in this file leaves through here, so the choice of connection is made in one
// place.
template <class M>
void SendStudentRequest(core::GameAgentBase& agent, const M& request) {
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, request);
}

// A reference to the live records: pointers and references taken from it last only as long as the
// entries they point to.
const StudentData& Students(core::GameAgentBase& agent) { return agent.Get<StudentData>(); }

// Marriage requests name only the player's own students; the server would otherwise be asked
// about a student the player does not hold.
bool IsOwnStudent(core::GameAgentBase& agent, const std::string& uid) {
  if (Students(agent).GetStudentList().count(uid)) return true;
  core::Log::Error("[StudentHelper] " + uid + " is not one of the player's students: nothing is sent");
  return false;
}

// The list holds four pictures, child and adult for Sex 1 and then the same pair for the other
// one: Sex 1 with isAdult 1 takes index 1, Sex 2 with isAdult 1 takes index 3. A row with too few
// entries gives an empty string instead of reading past the end.
std::string Picture(const std::vector<std::string>& list, std::int32_t Sex, std::int32_t isAdult) {
  const std::int32_t index = Sex == 1 ? isAdult : isAdult + 2;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::string();
  return list[static_cast<std::size_t>(index)];
}

// Adds to the entry of the key or appends a new one, so the sums stay in the order in which the
// keys first came up. Adding 10 and then 2.5 for key 5 leaves one entry of 12.5. The search is
// linear, which suits short attribute lists.
void AddTo(std::vector<std::pair<std::int32_t, double>>& sums, std::int32_t key, double value) {
  auto it = std::find_if(sums.begin(), sums.end(), [key](const auto& p) { return p.first == key; });
  if (it == sums.end()) {
    sums.emplace_back(key, value);
  } else {
    it->second += value;
  }
}

// The cast drops only the const of the reference, so the list itself must not be a const object.
// Positions in the list change, so a caller must not hold an index or iterator across this call.
void SortByTpl(const std::vector<pbproto::StudentAttrInfo>& list) {
  // The records' lists are sorted in place, as the attribute screens expect them afterwards.
  auto& editable = const_cast<std::vector<pbproto::StudentAttrInfo>&>(list);
  // Stable, so entries with the same TplID keep their order and a repeated call changes nothing.
  std::stable_sort(editable.begin(), editable.end(), [](const auto& a, const auto& b) { return a.TplID < b.TplID; });
}

// The name is taken by value because the callers do not wait for the task: a reference to their
// temporary string would dangle after the first suspension. A name without a config opens nothing
// and reports no error.
platform::Task<void> OpenByName(std::string name) {
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  if (config.DialogName.empty()) co_return;
  co_await ui::UIDialogManager::Instance().Open(std::move(config), {});
}

}  // namespace detail_StudentHelper

void StudentHelper::CallStudentDelRed(core::GameAgentBase& agent, const std::vector<std::string>& UID) {
  pbproto::DelStudentNewRequest req;
  req.UidList = UID;
  detail_StudentHelper::SendStudentRequest(agent, req);
}

// One message serves both learning and graduating, and type tells them apart. isOneKey marks a
// quick learning.
void StudentHelper::CallSerStudentUp(core::GameAgentBase& agent, pbproto::StudentRequestType type, std::int32_t Slot,
                                     const std::string& UID, bool isOneKey) {
  pbproto::StudentLearningRequest req;
  req.reqType = type;
  req.Slot = Slot;
  req.Uid = UID;
  req.SetisOneKey(isOneKey);
  detail_StudentHelper::SendStudentRequest(agent, req);
}

void StudentHelper::CallStudentMarryUnSet(core::GameAgentBase& agent, const std::string& UID) {
  pbproto::StudentMarryUnSetRequest req;
  req.Uid = UID;
  detail_StudentHelper::SendStudentRequest(agent, req);
}

void StudentHelper::CallStudentMarryList(core::GameAgentBase& agent, pbproto::StudentMarryAskType type, const std::string& UID) {
  pbproto::StudentMarryListRequest req;
  req.AskType = type;
  req.Uid = UID;
  detail_StudentHelper::SendStudentRequest(agent, req);
}

void StudentHelper::CallStudentMarryRefuse(core::GameAgentBase& agent, const std::string& UID, bool onekey) {
  pbproto::StudentMarryRefuseRequest req;
  req.SetUid(UID);
  req.IsOneKey = onekey;
  detail_StudentHelper::SendStudentRequest(agent, req);
}

void StudentHelper::CallSetRefuse(core::GameAgentBase& agent, std::int32_t value) {
  pbproto::SetStudentMarryRefuseAutoRequest req;
  req.Value = value;
  detail_StudentHelper::SendStudentRequest(agent, req);
}

// Marries one of the player's students to the student of a listed request. False means that
// nothing was sent, either because the request carries no student or because ourUid is not the
// player's.
bool StudentHelper::CallMarry(core::GameAgentBase& agent, const pbproto::StudentMarryAskInfo& info, const std::string& ourUid,
                              pbproto::StudentMarryAskType type) {
  // Has to come before the request is built, which reads the other student's uid through this
  // pointer.
  if (!info.OtherStudent) {
    core::Log::Error("[StudentHelper] the marriage request " + info.Uid + " has no student: nothing is sent");
    return false;
  }
  if (!detail_StudentHelper::IsOwnStudent(agent, ourUid)) return false;
  pbproto::StudentMarryRequest req;
  req.Pid = info.Pid;
  req.Uid = info.OtherStudent->Uid;
  req.MyUid = ourUid;
  req.AskType = type;
  detail_StudentHelper::SendStudentRequest(agent, req);
  return true;
}

// Offers one of the player's own students instead of answering a listed request: PID and minScore
// go along with the offer, and no other student is named. It returns false, with nothing sent, for
// a uid the player does not hold.
bool StudentHelper::CallMarry(core::GameAgentBase& agent, const std::string& PID, const std::string& ourUid,
                              pbproto::StudentMarryAskType type, std::int64_t minScore) {
  if (!detail_StudentHelper::IsOwnStudent(agent, ourUid)) return false;
  pbproto::StudentMarrySetRequest req;
  req.SetPid(PID);
  req.Uid = ourUid;
  req.AskType = type;
  req.SetMinScore(minScore);
  detail_StudentHelper::SendStudentRequest(agent, req);
  return true;
}

// The item is named by the uid of its stack and not by its config id. For energy items param is
// the slot, counted from 1.
void StudentHelper::AddPs(core::GameAgentBase& agent, const std::string& itemUid, std::int32_t num, std::int32_t param) {
  pbproto::ItemUseRequest req;
  req.UseType = pbproto::ItemUseType::ItemUseOpen;
  pbproto::ItemReqInfo item;
  item.ItemUid = itemUid;
  item.Num = num;
  item.SetParam1(param);
  req.infoList.push_back(std::move(item));
  detail_StudentHelper::SendStudentRequest(agent, req);
}

namespace detail_StudentHelper {

// Without the item it shows where to get it, otherwise it opens the use dialog and sends the use
// once the player confirms. The agent comes as a pointer that is kept in the dialog's callback, so
// it must outlive that dialog.
platform::Task<> RefillEnergy(core::GameAgentBase* agent, std::int32_t curIndex, std::function<void(std::int32_t)> callback) {
  const std::int32_t itemId = config::ClientParameterTable::StudentsPsItem;
  const pbproto::ItemInfo* owned = item::ItemHelper::GetInfo(*agent, itemId);
  if (owned == nullptr || owned->Num <= 0) {
    co_await item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0);
    co_return;
  }
  // Copied before the wait below: owned points into the player's items, which can change while the
  // dialog is opening.
  const std::string uid = owned->ItemUid;
  const std::int64_t count = owned->Num;
  std::shared_ptr<item::ItemUseDialog> use = co_await ui::UIHelper::OpenDialog<item::ItemUseDialog>();
  if (!use) co_return;
  // The lambda holds its values by copy, because this coroutine has ended by the time the player
  // confirms.
  use->Assign(uid, itemId, count, false,
              [agent, curIndex, callback](const std::string& itemUid, std::int32_t, std::int32_t num, std::int32_t) {
                // The screen counts its tabs from 0 and the server its slots from 1, so the first
                // tab sends 1.
                StudentHelper::AddPs(*agent, itemUid, num, curIndex + 1);
                // Called right after sending with the number of items chosen; the energy has not
                // arrived at that point.
                if (callback) callback(num);
              });
}

}  // namespace detail_StudentHelper

// Returns at once; the dialogs open in later frames, and callback may never run if the player has
// no item or does not confirm.
void StudentHelper::OnClickPsAdd(core::GameAgentBase& agent, std::int32_t curIndex, std::function<void(std::int32_t)> callback) {
  detail_StudentHelper::RefillEnergy(&agent, curIndex, std::move(callback)).Forget();
}

// The pointers lead into the agent's records and are not copies, so use them at once and do not
// keep them past a change of the student list.
std::vector<const pbproto::StudentInfo*> StudentHelper::GetOurStudentListData(core::GameAgentBase& agent,
                                                                              pbproto::StudentMarryType type) {
  std::vector<const pbproto::StudentInfo*> out;
  for (const auto& [uid, student] : detail_StudentHelper::Students(agent).StudentListInfo) {
    if (student.MarryType() == type) out.push_back(&student);
  }
  return out;
}

// The number of unmarried students the player may hold: a base of 20 with a bonus of 3 gives 23.
std::int32_t StudentHelper::GetStudentMax(core::GameAgentBase& agent) {
  const double bonus = player::AdditionHelper::GetAdditionValue(agent, pbproto::AdditionType::AdditionStudentNum, 0);
  // A bonus no count holds adds nothing; the cap is held at the int's end.
  return core::ServerNumber::HeldSum(config::ParameterTable::StudentUnMarriedMax,
                                     core::ServerNumber::Or<std::int32_t>(bonus, 0, "student count bonus"));
}

// An unknown job gives the same empty string as a missing picture, so callers have a single case
// to handle.
std::string StudentHelper::GetStudentIcon(std::int32_t JobId, std::int32_t Sex, std::int32_t isAdult) {
  const config::StudentJob* row = config::StudentJobTable::Instance().Get(JobId);
  return row ? detail_StudentHelper::Picture(row->Icon, Sex, isAdult) : std::string();
}

std::string StudentHelper::GetStudentModel(std::int32_t JobId, std::int32_t Sex, std::int32_t isAdult) {
  const config::StudentJob* row = config::StudentJobTable::Instance().Get(JobId);
  return row ? detail_StudentHelper::Picture(row->Model, Sex, isAdult) : std::string();
}

// Sums the attributes of all given records by AttrId; null records are skipped, so an absent twin
// or partner may be passed as it is.
std::vector<std::pair<std::int32_t, double>> StudentHelper::MergeAttr(const std::vector<pbproto::IStudentInfo*>& info) {
  std::vector<std::pair<std::int32_t, double>> sums;
  for (const pbproto::IStudentInfo* record : info) {
    if (record == nullptr) continue;
    // Must come before the summing, since the first appearance of an attribute fixes its place in
    // the result. With attribute 7 under TplID 2 and attribute 3 under TplID 1, the result lists 3
    // before 7.
    detail_StudentHelper::SortByTpl(record->AttrList());
    for (const pbproto::StudentAttrInfo& attr : record->AttrList()) detail_StudentHelper::AddTo(sums, attr.AttrId, attr.Value);
  }
  return sums;
}

// Like MergeAttr, but split by season: records of the running season go into the result and those
// of other seasons into loseAttr. A caller that does not need the latter passes null.
std::vector<std::pair<std::int32_t, double>> StudentHelper::MergeSeasonAttr(
    std::vector<std::pair<std::int32_t, double>>* loseAttr, const std::vector<pbproto::IStudentInfo*>& info) {
  std::vector<std::pair<std::int32_t, double>> current;
  std::vector<std::pair<std::int32_t, double>> other;
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  for (const pbproto::IStudentInfo* record : info) {
    if (record == nullptr) continue;
    detail_StudentHelper::SortByTpl(record->SeasonAttrList());
    auto& target = record->Season() == season ? current : other;
    for (const pbproto::StudentAttrInfo& attr : record->SeasonAttrList()) {
      detail_StudentHelper::AddTo(target, attr.AttrId, attr.Value);
    }
  }
  // Replaces what the caller's list held before, also with an empty list.
  if (loseAttr != nullptr) *loseAttr = std::move(other);
  return current;
}

// The live list and not a copy; it changes with the records.
const std::vector<pbproto::StudentAttrSumInfo>& StudentHelper::GetAllAttrSum(core::GameAgentBase& agent) {
  return detail_StudentHelper::Students(agent).AttSumInfo;
}

std::int64_t StudentHelper::GetAttrSumCount(core::GameAgentBase& agent, pbproto::StudentMarryType type) {
  std::int64_t count = 0;
  for (const pbproto::StudentAttrSumInfo& sum : GetAllAttrSum(agent)) {
    if (sum.MarryType() == type) count += sum.Count;
  }
  return count;
}

// How many energy items would bring the slot's learning to full, counting one item as one point of
// energy. With 3 energy, 9000 of 10000 progress and 100 a point, 700 is missing after the energy
// is spent, so 7 are needed; with 5 in the bag the result is 5. Zero does not only mean that the
// energy is enough: it also stands for no items, no learning or no rate.
std::int32_t StudentHelper::NeedItem(core::GameAgentBase& agent, const pbproto::StudentLearnSlotInfo& slot) {
  const pbproto::ItemInfo* items = item::ItemHelper::GetInfo(agent, config::ClientParameterTable::StudentsPsItem);
  if (items == nullptr || items->Num <= 0) return 0;
  const pbproto::StudentLearnInfo* learning = detail_StudentHelper::Students(agent).GetLearningInfo(slot.Uid);
  if (learning == nullptr) return 0;
  const config::BeautyGoodLevel* level = config::BeautyGoodLevelTable::Instance().Get(learning->Quality);
  // Kept in 64 bits so that the product with the energy below cannot overflow an int. A quality
  // without a row counts as no rate.
  const std::int64_t rate = level ? level->ProgressNum : 0;
  // Also keeps the division below from dividing by zero.
  if (rate <= 0) return 0;  // no progress per energy point: no item helps
  const std::int64_t have = static_cast<std::int64_t>(slot.Energy) * rate;
  const std::int64_t missing = static_cast<std::int64_t>(config::ParameterTable::StudentExpMax) - learning->Progress;
  if (have >= missing) return 0;
  // Rounds up, as a part of a point cannot be bought: 950 missing at 100 a point takes 1049 / 100
  // = 10 items, where plain division would stop at 9 and fall short.
  const std::int64_t needed = (missing - have + rate - 1) / rate;
  return static_cast<std::int32_t>(std::min<std::int64_t>(needed, items->Num));
}

// True when no slot is free, and so also while there are no slots at all.
bool StudentHelper::CheckStudentSlotFull(core::GameAgentBase& agent) {
  for (const auto& [number, slot] : detail_StudentHelper::Students(agent).SlotInfo) {
    if (slot.Uid.empty()) return false;
  }
  return true;
}

// One learning slot at the maximum is enough. A free slot does not count even with full energy, as
// it has no learning to spend it on.
bool StudentHelper::CheckStudentEnergyIsMax(core::GameAgentBase& agent) {
  for (const auto& [number, slot] : detail_StudentHelper::Students(agent).SlotInfo) {
    if (!slot.Uid.empty() && slot.Energy >= config::ParameterTable::StudentEnergyMax) return true;
  }
  return false;
}

bool StudentHelper::CheckNewStudent(core::GameAgentBase& agent) {
  const StudentData& data = detail_StudentHelper::Students(agent);
  for (const auto& [number, slot] : data.SlotInfo) {
    // A slot can name a learning whose record is not there; it then counts as not new.
    const pbproto::StudentLearnInfo* learning = slot.Uid.empty() ? nullptr : data.GetLearningInfo(slot.Uid);
    if (learning != nullptr && learning->IsNew()) return true;
  }
  return false;
}

// The red dot of the learning screen: energy waiting to be spent or a learning not seen yet.
bool StudentHelper::ShowStudentRed(core::GameAgentBase& agent) {
  return CheckStudentEnergyIsMax(agent) || CheckNewStudent(agent);
}

// True while at least one request of the player kind would be listed; the list is built only to
// see whether it is empty.
bool StudentHelper::ShowMarryStudent(core::GameAgentBase& agent) {
  return !detail_StudentHelper::Students(agent).GetShowMarryList(pbproto::StudentMarryAskType::StudentMarryAskPlayer, 0).empty();
}

// Like MarrySuccess, this returns before the screen is open, so a caller cannot rely on finding
// the dialog right afterwards.
void StudentHelper::ShowNewStudent() { detail_StudentHelper::OpenByName("NewStudentDialog").Forget(); }

void StudentHelper::MarrySuccess() { detail_StudentHelper::OpenByName("ConnectedSuccessDialog").Forget(); }

}  // namespace companion
