/*
 * Keeps the player's students, learnings, slots, marriages and marriage requests in step with
 * server pushes, and queues what the announcement screens should show. Handlers that look for news
 * compare the push with the stored state first and merge it afterwards; the other order would hide
 * every change. A full push (IsInit) only sets state and announces nothing. Each handler ends by
 * setting the dirty flag of the data it touched. Graduates still queued hold back their own
 * deletion, so the student map and the two uid lists have to be changed together.
 */
#include "companion/student/StudentData.h"

#include <algorithm>

#include "companion/student/StudentHelper.h"
#include "core/GameDataNodeHelper.h"
#include "net/ProtoEvent.h"

namespace companion {

namespace detail_StudentData {

bool Contains(const std::vector<std::string>& list, const std::string& uid) {
  return std::find(list.begin(), list.end(), uid) != list.end();
}

}  // namespace detail_StudentData

// Points into the stored map, so the result should not be kept across pushes; an unknown uid gives
// null.
const pbproto::StudentLearnInfo* StudentData::GetLearningInfo(const std::string& uid) const {
  auto it = LearningInfo.find(uid);
  return it == LearningInfo.end() ? nullptr : &it->second;
}

std::vector<pbproto::StudentMarryAskInfo> StudentData::GetShowMarryList(pbproto::StudentMarryAskType type,
                                                                        std::int64_t FilterPower) const {
  std::vector<pbproto::StudentMarryAskInfo> out;
  auto it = MarryListInfo.find(type);
  if (it == MarryListInfo.end()) return out;
  for (const pbproto::StudentMarryAskInfo& ask : it->second) {
    // A filter below 1 lists everything. With a filter of 500, a request with a minimum score of
    // 500 is listed and one with 501 is not.
    if (FilterPower < 1 || FilterPower >= ask.MinScore()) out.push_back(ask);
  }
  return out;
}

void StudentData::SlotEvent(const pbproto::StudentLearningSlotNotify& msg) {
  if (!msg.IsInit) {
    for (const pbproto::StudentLearnSlotInfo& slot : msg.InfoList) {
      auto known = SlotInfo.find(slot.Slot);
      // Only a slot already known as empty counts as newly filled; one seen for the first time, or
      // going from one learning to another, is not announced. The queue stores slot numbers, not
      // learning uids.
      if (known != SlotInfo.end() && known->second.Uid.empty() && !slot.Uid.empty()) ShowSlotUids.push_back(slot.Slot);
    }
    if (!ShowSlotUids.empty()) StudentHelper::ShowNewStudent();
  }
  core::GameDataNodeHelper::AddOrUpdateWithDirty(SlotInfo, msg.InfoList, msg.IsInit,
                                                 [](const pbproto::StudentLearnSlotInfo& s) { return s.Slot; });
  SetDirty(StudentDataFlag::Slot);
}

void StudentData::StudentLearningEvent(const pbproto::StudentLearningNotify& msg) {
  // The removal list is not applied: learnings go only with a full push.
  core::GameDataNodeHelper::AddOrUpdateWithDirty(LearningInfo, msg.InfoList, msg.IsInit,
                                                 [](const pbproto::StudentLearnInfo& l) { return l.Uid; });
  SetDirty(StudentDataFlag::StudentLearning);
}

void StudentData::StudentEvent(const pbproto::StudentNotify& msg) {
  // A full push lists students the player already had, so treating its entries as news would
  // announce them all as graduates.
  if (!msg.IsInit) {
    const auto none = pbproto::StudentMarryAskType::StudentMarryAskNone;
    for (const pbproto::StudentInfo& student : msg.InfoList) {
      auto known = StudentListInfo.find(student.Uid);
      // In a partial push an unknown uid is a new graduate. For a known one, the stored record
      // still has the old ask type here, so a move from none to some type can be seen before the
      // merge overwrites it.
      if (known == StudentListInfo.end()) {
        graduateUids.push_back(student.Uid);
      } else if (known->second.AskType() == none && student.AskType() != none) {
        SetDirty(StudentDataFlag::MarryAnswered);
      }
    }
  }
  core::GameDataNodeHelper::AddOrUpdateWithDirty(StudentListInfo, msg.InfoList, msg.IsInit,
                                                 [](const pbproto::StudentInfo& s) { return s.Uid; });
  SetDirty(StudentDataFlag::Student);
}

// With g1 and g2 queued, deleting g1 leaves its record in place and notes the uid in waitDelUIds,
// while deleting a student who isn't queued erases the record at once.
void StudentData::DelEvent(const pbproto::StudentDelNotify& msg) {
  for (const std::string& uid : msg.delList) {
    if (detail_StudentData::Contains(graduateUids, uid)) {
      // The graduation screen still shows it and removes it when done.
      waitDelUIds.push_back(uid);
    } else {
      StudentListInfo.erase(uid);
    }
  }
  SetDirty(StudentDataFlag::Student);
}

void StudentData::MarryEvent(const pbproto::StudentMarryNotify& msg) {
  if (!msg.IsInit) {
    // Marriages from a partial push are also collected apart from MarryInfo, so that the success
    // screen has its own set to work through.
    for (const pbproto::StudentMarryInfo& marry : msg.InfoList) showMarryInfo.emplace(marry.Uid, marry);
    if (!showMarryInfo.empty()) StudentHelper::MarrySuccess();
  }
  core::GameDataNodeHelper::AddOrUpdateWithDirty(
      MarryInfo, msg.InfoList, msg.IsInit,
      [](const pbproto::StudentMarryInfo& a, const pbproto::StudentMarryInfo& b) { return a.Uid == b.Uid; });
  if (!msg.DelList.empty()) {
    // Removal runs after the merge, so a uid found in both lists of one push ends up removed.
    std::erase_if(MarryInfo, [&](const pbproto::StudentMarryInfo& m) {
      return std::find(msg.DelList.begin(), msg.DelList.end(), m.Uid) != msg.DelList.end();
    });
  }
  SetDirty(StudentDataFlag::Marry);
}

void StudentData::StudentMarryListEvent(const pbproto::StudentMarryAskNotify& msg) {
  // The first push for an ask type creates its list here. The merge, full or partial, then works
  // on that type's list alone.
  std::vector<pbproto::StudentMarryAskInfo>& list = MarryListInfo[msg.AskType];
  core::GameDataNodeHelper::AddOrUpdateWithDirty(
      list, msg.InfoList, msg.IsInit,
      [](const pbproto::StudentMarryAskInfo& a, const pbproto::StudentMarryAskInfo& b) { return a.Uid == b.Uid; });
  SetDirty(StudentDataFlag::MarryList);
}

void StudentData::StudentAttrSumEvent(const pbproto::StudentAttrSumNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(AttSumInfo, msg.InfoList, msg.IsInit,
                                                 [](const pbproto::StudentAttrSumInfo& a, const pbproto::StudentAttrSumInfo& b) {
                                                   // Season and marry type together identify a sum, so
                                                   // two marry types of the same season stay separate
                                                   // entries.
                                                   return a.Season == b.Season && a.MarryType() == b.MarryType();
                                                 });
  SetDirty(StudentDataFlag::MarryList);
}

void StudentData::DelMarryListEvent(const pbproto::StudentMarryAskDelNotify& msg) {
  // The message carries only uids and no ask type; they are looked for in the player list alone,
  // and unknown ones are skipped.
  std::vector<pbproto::StudentMarryAskInfo>& list = MarryListInfo[pbproto::StudentMarryAskType::StudentMarryAskPlayer];
  for (const std::string& uid : msg.InfoList) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& ask) { return ask.Uid == uid; });
    if (it != list.end()) list.erase(it);
  }
  SetDirty(StudentDataFlag::MarryList);
}

// The queues are cleared along with the state. A leftover uid would be announced with no record
// behind it, and leftover slots would count as known when the next partial push is compared.
void StudentData::OnReset() {
  GameDataNode::OnReset();
  MarryListInfo.clear();
  AttSumInfo.clear();
  SlotInfo.clear();
  LearningInfo.clear();
  StudentListInfo.clear();
  MarryInfo.clear();
  graduateUids.clear();
  waitDelUIds.clear();
  ShowSlotUids.clear();
  showMarryInfo.clear();
}

}  // namespace companion

// Connects the handlers to the incoming messages. It stands outside the namespace, hence the full
// names, and a new handler has to be added to this list as well.
NET_PROTO_EVENTS(companion::StudentData, &companion::StudentData::SlotEvent, &companion::StudentData::StudentLearningEvent,
                 &companion::StudentData::StudentEvent, &companion::StudentData::DelEvent, &companion::StudentData::MarryEvent,
                 &companion::StudentData::StudentMarryListEvent, &companion::StudentData::StudentAttrSumEvent,
                 &companion::StudentData::DelMarryListEvent)
