// The rules of camp skins: which skins a home building or camp has, which are active and worn,
// which can be activated now, the model a building shows while it wears a skin, the skin editor
// mode, the three skin requests and the opening of the skin select screen. It owns no player
// state: it reads the skin tables, SlgCampSkinData, the camp records and the home records.
//
// Home buildings (ids below 100) and camps share one id space; the operations tell them apart
// with their own tests, which disagree on 100 (a camp for GetCampSkinId, CampActiveNum and
// GetCampSkinConfig; a home building for CheckCampUnlock, GetCampOrBuildSelectSkin and the
// neighbour search).
//
//   std::string model = camp::CampSkinHelper::GetCampSkin(agent, 10101);   // "" when none worn
//   if (camp::CampSkinHelper::CanActive(skinId)) camp::CampSkinHelper::ActiveCampSkin(skinId);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "camp/skins/CampSkinParam.h"
#include "platform/tasks/Task.h"

namespace core {
class GameAgentBase;
}
namespace config {
class ISLBConfig;
}

namespace camp {

class CampSkinHelper {
 public:
  using Agent = core::GameAgentBase;

  static inline std::int32_t LastSelectPage = 0;

  static bool InActive(std::int32_t skinId);
  // Holding one unlock item is enough here: the server decides the count.
  static bool CanActive(std::int32_t skinId);
  static bool CanSkinActiveInGroup(std::int32_t id);
  static bool CanSomeSkinActive();
  static bool InSkinWear(std::int32_t skinId);
  static bool InCampSkinWear(std::int32_t skinId);
  static bool InBuildingSkinWear(std::int32_t skinId);
  static bool IsAllActive(std::int32_t skinCollectId);
  static std::int32_t GetCampIdBySkinId(std::int32_t skinId);

  static std::int32_t GetCampSkinId(Agent& agent, std::int32_t campID);
  static std::int32_t BuildingSkinId(Agent& agent, std::int32_t campID);
  static std::int32_t CampSkinId(Agent& agent, std::int32_t campID);
  static std::string GetCampSkin(Agent& agent, std::int32_t campID);
  static std::int32_t GetCampOrBuildSelectSkin(std::int32_t id);
  static bool CheckCampUnlock(std::int32_t campId);

  static std::int32_t CollestActiveNum(std::int32_t skinSetId);
  static std::int32_t CollestActiveNum(const std::vector<std::int32_t>* campSkins);
  static std::int32_t CampActiveNum(std::int32_t campId);
  static std::vector<std::int32_t> GetAllSkinsInSet(std::int32_t setId);
  static std::vector<std::int32_t> GetActiveSkinsInSet(std::int32_t setId);
  // showAll: the table's own list; otherwise one shared list, refilled by every such call.
  static const std::vector<std::int32_t>& GetCollects(bool showAll);
  static std::int32_t SuitAmount();
  static std::vector<std::int32_t> GetSkinGroups(CampDecoratePageType page, bool showAll);
  static std::vector<std::int32_t> GetActiveBuilding();
  static std::vector<std::int32_t> GetActiveCamp();
  static const std::vector<std::int32_t>& GetCampList();
  static const config::ISLBConfig* GetCampSkinConfig(std::int32_t skinGroup);
  static CampSkinParam GetLeftSkinParam(CampSkinParam current);
  static CampSkinParam GetRightSkinParam(CampSkinParam current);

  static bool InSkinEditor();
  static void SetSkin(std::int32_t campId, std::int32_t skinId);
  static void ActiveCampSkin(std::int32_t skinId);
  static void SetSkinCollect(std::int32_t collectId);
  // Opens the select screen, waits a frame, then hands it the param. Callers start it unawaited.
  static platform::Task<> OpenCampSkinSelectDialog(CampSkinParam skinParam);

 private:
  static CampSkinParam Neighbour(CampSkinParam current, int step);
  static std::vector<std::int32_t> _noAllList;
};

}  // namespace camp
