/*
 * Keeps the talent levels and the running research from two pushes, which both mark the node dirty
 * as a whole. The help counters are merely reset here.
 */
#include "camp/buildings/SlgBWarCollegeData.h"

#include "net/ProtoEvent.h"

namespace camp {

std::int32_t SlgBWarCollegeData::TalentLevel(std::int32_t talentId) const {
  auto it = talentLevel.find(talentId);
  return it == talentLevel.end() ? 0 : it->second;
}

void SlgBWarCollegeData::HandleEvent(const pbproto::CampAcademySkillNotify& msg) {
  // A snapshot replaces the levels; an update changes just the talents it names.
  if (msg.isInit) talentLevel.clear();
  for (const pbproto::CampAcademySkill& skill : msg.infoList) talentLevel[skill.Id] = skill.Level;
  SetDirty();
}

void SlgBWarCollegeData::HandleEvent(const pbproto::CampAcademyNotify& msg) {
  // Without an info record the research facts stay as they were, yet the node still turns dirty.
  if (msg.info) {
    curLearningId = msg.info->LearningSkillId;
    learningEndTime = msg.info->CompleteTime;
  }
  SetDirty();
}

void SlgBWarCollegeData::OnReset() {
  GameDataNode::OnReset();
  SelectTalentID = 0;
  SendPlayerUID.clear();
  HelpTimes = 0;
  HelpedTimes = 0;
  // Per-account state: the learned talents and the running research.
  talentLevel.clear();
  curLearningId = 0;
  learningEndTime = 0;
}

}  // namespace camp

// HandleEvent is overloaded, so each cast picks one overload.
NET_PROTO_EVENTS(
    camp::SlgBWarCollegeData,
    static_cast<void (camp::SlgBWarCollegeData::*)(const pbproto::CampAcademySkillNotify&)>(
        &camp::SlgBWarCollegeData::HandleEvent),
    static_cast<void (camp::SlgBWarCollegeData::*)(const pbproto::CampAcademyNotify&)>(&camp::SlgBWarCollegeData::HandleEvent))
