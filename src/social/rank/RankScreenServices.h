// What the rank screens read of later features, filled at start-up: the region milestones of
// the quests, today's temple, pets and the flag attribute cells. An empty slot gives the answer
// written beside it.
//
//   auto& s = social::RankScreenServices::Get();
//   const pbproto::RegionQuestInfo* info = s.regionQuestInfo ? s.regionQuestInfo(101) : nullptr;
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/messages/enums.pb.h"
#include "net/messages/quest.pb.h"

namespace platform {
class GObject;
}

namespace social {

struct RankScreenServices {
  // QuestHelper.GetRegionQuestInfo: the server state of a milestone. Empty: none reported.
  std::function<const pbproto::RegionQuestInfo*(std::int32_t questId)> regionQuestInfo;
  // QuestHelper.SendRegionQuestAwardRequest. Empty: nothing is sent.
  std::function<void(std::int32_t questId, pbproto::RankType type)> claimRegionQuest;
  // The region-quest node changed in this frame. Empty: false.
  std::function<bool()> regionQuestsChanged;
  // TempleHelper.GetTodayOpenRank: the rank type of today's open temple. Empty: none (0).
  std::function<pbproto::RankType()> todayTempleRank;
  // The pet's show model (pet screens). Empty: no model.
  std::function<std::string(std::int32_t petId)> petShowModel;
  // Shows pet `petId` in a hero cell (PetWrapInfo: head icon, no level or stars) and answers
  // its name. Empty: the cell stays as it is and the name is empty.
  std::function<std::string(platform::GObject* cell, std::int32_t petId)> showPetInCell;
  // UnitFlagAttrItem.Assign(attrId, value) on an attribute cell. Empty: the cell stays as built.
  std::function<void(platform::GObject* cell, std::int32_t attrId, double value)> assignFlagAttr;

  static RankScreenServices& Get();
  static void Reset() { Get() = {}; }
};

}  // namespace social
