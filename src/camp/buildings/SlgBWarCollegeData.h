// The war college as the server last pushed it: each learned talent's level and
// the research running now, with the help facts the research rules keep here.
//
//   std::int32_t level = agent.Get<camp::SlgBWarCollegeData>().TalentLevel(301);
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/campacademy.pb.h"

namespace camp {

class SlgBWarCollegeData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::map<std::int32_t, std::int32_t> talentLevel;
  std::int32_t SelectTalentID = 0;
  std::vector<std::string> SendPlayerUID;
  std::int32_t HelpTimes = 0;
  std::int32_t HelpedTimes = 0;
  std::int32_t curLearningId = 0;
  std::int64_t learningEndTime = 0;

  // The learned level of the talent; 0 without an entry.
  std::int32_t TalentLevel(std::int32_t talentId) const;

  void HandleEvent(const pbproto::CampAcademySkillNotify& msg);
  void HandleEvent(const pbproto::CampAcademyNotify& msg);
  void OnReset() override;
};

}  // namespace camp
