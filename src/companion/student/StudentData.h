// The students as the server reports them: the learning slots, the learnings in them, the
// graduated students, the marriages, the marriage requests visible to the player (one list per
// channel) and the attribute sums of students no longer listed one by one; and three queues of
// what to announce (slots that received a new learning, newly graduated students, new
// marriages) that the announcement screens drain. Pushes marked init announce nothing.
//
//   if (students.IsDirty(companion::StudentDataFlag::Slot)) RefreshSlots(students.GetSlotData());
//   auto asks = students.GetShowMarryList(pbproto::StudentMarryAskType::StudentMarryAskClan, 5000);
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/student.pb.h"

namespace companion {

enum class StudentDataFlag : std::int32_t {
  None = 0,
  Slot = 1,
  StudentLearning = 2,
  Student = 4,
  Marry = 8,
  Ps = 16,
  MarryList = 32,
  MarryAnswered = 64,  // a listed student's marriage request was answered (its tip: StudentTipPresenter)
};

class StudentData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  std::map<pbproto::StudentMarryAskType, std::vector<pbproto::StudentMarryAskInfo>> MarryListInfo;
  std::vector<pbproto::StudentAttrSumInfo> AttSumInfo;
  std::map<std::int32_t, pbproto::StudentLearnSlotInfo> SlotInfo;
  std::map<std::string, pbproto::StudentLearnInfo> LearningInfo;
  std::map<std::string, pbproto::StudentInfo> StudentListInfo;
  std::vector<pbproto::StudentMarryInfo> MarryInfo;
  // Newly graduated students waiting for the graduation screen, oldest first.
  std::vector<std::string> graduateUids;
  // Students the server deleted while they still waited in graduateUids.
  std::vector<std::string> waitDelUIds;
  // Slots that just received a new learning, waiting for the new-student screen.
  std::vector<std::int32_t> ShowSlotUids;
  // Marriages waiting for the marriage-success screen.
  std::map<std::string, pbproto::StudentMarryInfo> showMarryInfo;

  const std::map<std::int32_t, pbproto::StudentLearnSlotInfo>& GetSlotData() const { return SlotInfo; }
  const std::map<std::string, pbproto::StudentInfo>& GetStudentList() const { return StudentListInfo; }
  const std::vector<pbproto::StudentMarryInfo>& GetMarryList() const { return MarryInfo; }
  const std::vector<pbproto::StudentAttrSumInfo>& GetAttrSumList() const { return AttSumInfo; }
  // Null when none.
  const pbproto::StudentLearnInfo* GetLearningInfo(const std::string& uid) const;
  std::vector<std::string>& GetGraduateUIDs() { return graduateUids; }
  std::vector<std::string>& GetWaitUIDs() { return waitDelUIds; }
  std::vector<std::int32_t>& GetShowSlotUIDs() { return ShowSlotUids; }
  // The channel's requests, in stored order; with FilterPower of 1 or more only those whose
  // MinScore (absent: 0) it reaches.
  std::vector<pbproto::StudentMarryAskInfo> GetShowMarryList(pbproto::StudentMarryAskType type, std::int64_t FilterPower) const;

  void SlotEvent(const pbproto::StudentLearningSlotNotify& msg);
  void StudentLearningEvent(const pbproto::StudentLearningNotify& msg);
  void StudentEvent(const pbproto::StudentNotify& msg);
  void DelEvent(const pbproto::StudentDelNotify& msg);
  void MarryEvent(const pbproto::StudentMarryNotify& msg);
  void StudentMarryListEvent(const pbproto::StudentMarryAskNotify& msg);
  void StudentAttrSumEvent(const pbproto::StudentAttrSumNotify& msg);
  void DelMarryListEvent(const pbproto::StudentMarryAskDelNotify& msg);

  // Before a login: every container and queue.
  void OnReset() override;
};

}  // namespace companion
