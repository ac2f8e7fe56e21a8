// The camp rules of the march-unit skins: requests, lookups, display rows and red dots.
#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/Camp.h"
#include "config/CampTable.h"
#include "config/SlgDefaultSkinTable.h"
#include "config/SlgSkinStarTable.h"
#include "config/SlgSkinTable.h"
#include "core/GameAgentBase.h"
#include "data/params/CampBuildings.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/slgskin.pb.h"

namespace camp {

namespace {

// The Skin field carries a skin ID or a skill ID depending on the type, so the request type must
// match the kind of ID passed in. Without an agent nothing is sent.
void SendSkin(pbproto::SlgSkinRequestType type, pbproto::SlgSkinUnitID unitId, std::int32_t skin) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::SlgSkinRequest req;
  req.reqType = type;
  req.SlgSkinUnitID = unitId;
  req.Skin = skin;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

// 0 stands for "shows nothing" in the rows that refer to a skin, so it gives null without asking
// the table.
const config::SlgSkin* SkinRow(std::int32_t id) { return id == 0 ? nullptr : config::SlgSkinTable::Instance().Get(id); }

}  // namespace

// Maps a coach building's camp ID to its skin unit. A building may be absent, which
// GetSlgCurUnitSkinResCfgByCampID handles.
const std::unordered_map<std::int32_t, std::int32_t>& SlgBuildingHelper::CoachSkinUnits() {
  return data::ClientParameterFields::CoachSlgSkinUnitIDByCampId;
}

void SlgBuildingHelper::RequestCellWearSkin(pbproto::SlgSkinUnitID unitId, std::int32_t skinId) {
  SendSkin(pbproto::SlgSkinRequestType::SelectSkin, unitId, skinId);
}
// The skill ID travels in the request's Skin field, as it does for RequestCellEnableSkill.
void SlgBuildingHelper::RequestCellSelectSkill(pbproto::SlgSkinUnitID unitId, std::int32_t skillId) {
  SendSkin(pbproto::SlgSkinRequestType::SelectSkill, unitId, skillId);
}
void SlgBuildingHelper::RequestCellUpgradeSKin(pbproto::SlgSkinUnitID unitId, std::int32_t skinId) {
  SendSkin(pbproto::SlgSkinRequestType::UpgradeSkin, unitId, skinId);
}
void SlgBuildingHelper::RequestCellEnableSkill(pbproto::SlgSkinUnitID unitId, std::int32_t skillId) {
  SendSkin(pbproto::SlgSkinRequestType::EnableSkill, unitId, skillId);
}

// Refers to the agent's own list of owned skins, worn or not. The lookups below return pointers
// into it, so do not keep them across a change of the skins.
const std::vector<pbproto::SlgSkinInfo>& SlgBuildingHelper::GetAllGetSkinInfos(Agent& agent) {
  return agent.Get<SlgBCustomizationData>().SkinInfos;
}

const std::vector<pbproto::SlgSkillInfo>& SlgBuildingHelper::GetAllGetSkillInfos(Agent& agent) {
  return agent.Get<SlgBCustomizationData>().SkillInfos;
}

// Returns the first worn entry even if it has no configured row, so it can name a different skin
// from the one GetSlgCurUnitSkinResCfg shows.
const pbproto::SlgSkinInfo* SlgBuildingHelper::GetSlgCurUnitSkinInfo(Agent& agent, pbproto::SlgSkinUnitID unitId) {
  for (const pbproto::SlgSkinInfo& skin : GetAllGetSkinInfos(agent)) {
    if (skin.SlgSkinUnitID == unitId && skin.IsWear) return &skin;
  }
  return nullptr;
}

// Matches the skin ID alone, whatever the unit and whether or not it is worn.
const pbproto::SlgSkinInfo* SlgBuildingHelper::GetSlgUnitSkinInfoBySkinId(Agent& agent, std::int32_t skinId) {
  for (const pbproto::SlgSkinInfo& skin : GetAllGetSkinInfos(agent)) {
    if (skin.Skin == skinId) return &skin;
  }
  return nullptr;
}

std::vector<const pbproto::SlgSkinInfo*> SlgBuildingHelper::GetAllGetSkinInfoByType(Agent& agent, pbproto::SlgSkinType type) {
  std::vector<const pbproto::SlgSkinInfo*> out;
  for (const pbproto::SlgSkinInfo& skin : GetAllGetSkinInfos(agent)) {
    if (skin.SlgSkinType == type) out.push_back(&skin);
  }
  return out;
}

// Dirtiness is asked of each entry, so an empty list is not dirty and a removed skin cannot be
// noticed here.
bool SlgBuildingHelper::IsSkinInfoDirty(Agent& agent) {
  for (const pbproto::SlgSkinInfo& skin : GetAllGetSkinInfos(agent)) {
    if (skin.IsDirty()) return true;
  }
  return false;
}

bool SlgBuildingHelper::IsSkillInfoDirty(Agent& agent) {
  for (const pbproto::SlgSkillInfo& skill : GetAllGetSkillInfos(agent)) {
    if (skill.IsDirty()) return true;
  }
  return false;
}

// A skill entry has no worn flag: being listed with this unit is what counts as worn.
// GetSkillBySkillID below ignores the unit and takes the first entry with the ID.
bool SlgBuildingHelper::IsSkillWear(Agent& agent, std::int32_t skillId, pbproto::SlgSkinUnitID unitId) {
  for (const pbproto::SlgSkillInfo& skill : GetAllGetSkillInfos(agent)) {
    if (skill.BuffId == skillId && skill.SlgSkinUnitID == unitId) return true;
  }
  return false;
}

const pbproto::SlgSkillInfo* SlgBuildingHelper::GetSkillBySkillID(Agent& agent, std::int32_t skillId) {
  for (const pbproto::SlgSkillInfo& skill : GetAllGetSkillInfos(agent)) {
    if (skill.BuffId == skillId) return &skill;
  }
  return nullptr;
}

// Goes from the unit's worn skin to the row to display. Default skins lead there through
// SlgDefaultSkin, others through their star level. A worn skin without such a row is passed over
// and the search goes on, so the first worn skin that can be resolved decides.
const config::SlgSkin* SlgBuildingHelper::GetSlgCurUnitSkinResCfg(Agent& agent, pbproto::SlgSkinUnitID unitId) {
  for (const pbproto::SlgSkinInfo& skin : GetAllGetSkinInfos(agent)) {
    if (skin.SlgSkinUnitID != unitId || !skin.IsWear) continue;
    if (skin.IsDefault) {
      // Once the default row exists the search ends, even if its SkinId is 0 and the result is
      // null. Only a missing row lets a later worn skin have its turn.
      if (const config::SlgDefaultSkin* row = config::SlgDefaultSkinTable::Instance().Get(skin.Skin)) return SkinRow(row->SkinId);
    } else {
      const auto& stars = config::SlgSkinStarTable::Instance().Get(skin.Skin);
      // The list is indexed by star, so star 1 reads the second entry. The test for a negative
      // star must come before the cast, which would turn -1 into a huge index. Gaps in the list
      // are null and are skipped.
      if (skin.Star >= 0 && static_cast<std::size_t>(skin.Star) < stars.size() && stars[skin.Star]) {
        return SkinRow(stars[skin.Star]->SkinId);
      }
    }
  }
  return nullptr;
}

// Picks the display row for a building: the skin worn by its unit if that gives a row, else the
// built-in one for its type. Only coach and city buildings have skins; other types and unknown IDs
// give null.
const config::SlgSkin* SlgBuildingHelper::GetSlgCurUnitSkinResCfgByCampID(Agent& agent, std::int32_t campId) {
  const config::Camp* camp = config::CampTable::Instance().Get(campId);
  if (!camp) return nullptr;
  if (camp->Type == pbproto::CampType::CampCoach) {
    const auto& units = CoachSkinUnits();
    auto it = units.find(campId);
    // A mapped unit of 0 counts as no unit and falls through to the built-in coach skin.
    if (it != units.end() && it->second != 0) {
      if (const config::SlgSkin* row = GetSlgCurUnitSkinResCfg(agent, static_cast<pbproto::SlgSkinUnitID>(it->second)))
        return row;
    }
    // Also reached when the unit wears nothing or its skin gives no row. The result may still be
    // null if the table lacks the built-in ID.
    return SkinRow(data::ClientParameterFields::DefeatCoachSkinID);
  }
  if (camp->Type == pbproto::CampType::CampCity) {
    if (const config::SlgSkin* row = GetSlgCurUnitSkinResCfg(agent, pbproto::SlgSkinUnitID::SlgSkinUnitIDCity)) return row;
    return SkinRow(data::ClientParameterFields::DefeatCitySkinID);
  }
  return nullptr;
}

// Stops at the first row of the type that is still locked and can be unlocked now. The list may
// contain null entries, so each is tested before use.
bool SlgBuildingHelper::CheckHasSkinCanUnLockBySkinType(std::int32_t type) {
  for (const config::SlgSkinStar* row : config::SlgSkinStarTable::Instance().SlgSkinStarCfgsBySkinType(type)) {
    if (row && row->LockAndCanUnlock()) return true;
  }
  return false;
}

// Has the same form for upgrades. The two questions are separate, so a hint that covers both has
// to call both.
bool SlgBuildingHelper::CheckHasSkinCanUpgradeBySkinType(std::int32_t type) {
  for (const config::SlgSkinStar* row : config::SlgSkinStarTable::Instance().SlgSkinStarCfgsBySkinType(type)) {
    if (row && row->CanUpgrade()) return true;
  }
  return false;
}

}  // namespace camp
