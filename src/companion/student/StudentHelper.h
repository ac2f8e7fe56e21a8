// The students' rules and requests: every student and marriage request, the lists by marriage
// state, the cap on unmarried students, icons and models, attribute sums, how many energy items
// a slot needs, whether every learning slot is taken, and the two red dots of the feature. No
// state of its own: it reads StudentData, the student tables, the parameters and the bag.
//
//   if (companion::StudentHelper::CheckStudentSlotFull(agent)) AskBeforeTalk();
//   std::int32_t n = companion::StudentHelper::NeedItem(agent, slot);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/messages/student.pb.h"

namespace core {
class GameAgentBase;
}

namespace companion {

class StudentHelper {
 public:
  // ---- Requests, each on the main connection ----
  static void CallStudentDelRed(core::GameAgentBase& agent, const std::vector<std::string>& UID);
  static void CallSerStudentUp(core::GameAgentBase& agent, pbproto::StudentRequestType type, std::int32_t Slot,
                               const std::string& UID, bool isOneKey);
  static void CallStudentMarryUnSet(core::GameAgentBase& agent, const std::string& UID);
  static void CallStudentMarryList(core::GameAgentBase& agent, pbproto::StudentMarryAskType type, const std::string& UID);
  static void CallStudentMarryRefuse(core::GameAgentBase& agent, const std::string& UID, bool onekey);
  static void CallSetRefuse(core::GameAgentBase& agent, std::int32_t value);
  // Accepts a published request with one of the player's students; nothing is sent (logged)
  // for a request without its student or for a uid that is not one of the player's students.
  static bool CallMarry(core::GameAgentBase& agent, const pbproto::StudentMarryAskInfo& info, const std::string& ourUid,
                        pbproto::StudentMarryAskType type);
  // Publishes a marriage request for one of the player's students (an empty PID: on the
  // channel; otherwise addressed to that player); nothing is sent (logged) for a uid that is
  // not one of the player's students.
  static bool CallMarry(core::GameAgentBase& agent, const std::string& PID, const std::string& ourUid,
                        pbproto::StudentMarryAskType type, std::int64_t minScore);
  // Uses energy items on the slot at 1-based position `param` in ascending slot order.
  static void AddPs(core::GameAgentBase& agent, const std::string& itemUid, std::int32_t num, std::int32_t param);

  // ---- Queries ----
  static std::vector<const pbproto::StudentInfo*> GetOurStudentListData(core::GameAgentBase& agent,
                                                                        pbproto::StudentMarryType type);
  // StudentUnMarriedMax plus the student-number bonus, truncated.
  static std::int32_t GetStudentMax(core::GameAgentBase& agent);
  // The job row's picture at isAdult for sex 1, at isAdult + 2 otherwise; "" out of the list.
  static std::string GetStudentIcon(std::int32_t JobId, std::int32_t Sex, std::int32_t isAdult);
  static std::string GetStudentModel(std::int32_t JobId, std::int32_t Sex, std::int32_t isAdult);
  // Sums Value by AttrId (sorting each AttrList by TplID first); keys in order of first appearance.
  static std::vector<std::pair<std::int32_t, double>> MergeAttr(const std::vector<pbproto::IStudentInfo*>& info);
  // The season attributes of the current season's records, and of the others into *loseAttr.
  static std::vector<std::pair<std::int32_t, double>> MergeSeasonAttr(std::vector<std::pair<std::int32_t, double>>* loseAttr,
                                                                      const std::vector<pbproto::IStudentInfo*>& info);
  static const std::vector<pbproto::StudentAttrSumInfo>& GetAllAttrSum(core::GameAgentBase& agent);
  static std::int64_t GetAttrSumCount(core::GameAgentBase& agent, pbproto::StudentMarryType type);
  // Energy items to use so that the slot's energy fills its learning; 0 without items, without a
  // learning or without a progress rate.
  static std::int32_t NeedItem(core::GameAgentBase& agent, const pbproto::StudentLearnSlotInfo& slot);
  // Every slot holds a learning (also with no slots).
  static bool CheckStudentSlotFull(core::GameAgentBase& agent);
  static bool CheckStudentEnergyIsMax(core::GameAgentBase& agent);
  static bool CheckNewStudent(core::GameAgentBase& agent);
  static bool ShowStudentRed(core::GameAgentBase& agent);
  static bool ShowMarryStudent(core::GameAgentBase& agent);

  // ---- Energy refill, started without waiting ----
  // With no StudentsPsItem owned, the item's source screen opens; otherwise the item use screen,
  // whose confirmed count goes to AddPs for the slot at curIndex (0-based, ascending slot order)
  // and then to callback (may be empty).
  static void OnClickPsAdd(core::GameAgentBase& agent, std::int32_t curIndex, std::function<void(std::int32_t)> callback);

  // ---- Announcements, opened without waiting ----
  static void ShowNewStudent();
  static void MarrySuccess();
};

}  // namespace companion
