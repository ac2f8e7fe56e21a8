/*
 * Turns server pushes about companions into stored state and a queue of result screens. Record
 * pushes are merged into the two lists and raise a dirty flag, while result pushes leave the lists
 * alone and only append to pendingShows. A companion push does both, since a changed extra
 * aptitude also queues a show. Lookups by companion id go through index_, which holds positions in
 * beautyInfos and so has to follow each change to that list.
 */
#include "companion/beauty/BeautyData.h"

#include "core/GameDataNodeHelper.h"
#include "core/Log.h"
#include "net/ProtoEvent.h"

namespace companion {

namespace detail_BeautyData {

bool SameBeauty(const pbproto::BeautyInfo& a, const pbproto::BeautyInfo& b) { return a.ID == b.ID; }

// Both ids must match, so two companions can hold skills with the same ID without one overwriting
// the other.
bool SameSkill(const pbproto::BeautySkill& a, const pbproto::BeautySkill& b) { return a.ID == b.ID && a.BeautyId == b.BeautyId; }

}  // namespace detail_BeautyData

// The pointer leads into beautyInfos, so don't keep it across a companion push or a reset.
const pbproto::BeautyInfo* BeautyData::Find(std::int32_t beautyId) const {
  auto it = index_.find(beautyId);
  return it == index_.end() ? nullptr : &beautyInfos[it->second];
}

void BeautyData::RebuildIndex() {
  index_.clear();
  index_.reserve(beautyInfos.size());
  for (std::size_t i = 0; i < beautyInfos.size(); ++i) index_.emplace(beautyInfos[i].ID, i);  // the first wins
}

void BeautyData::OnBeautyNotify(const pbproto::BeautyNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(beautyInfos, msg.infoList, msg.isInit, detail_BeautyData::SameBeauty);
  // The merge can change which record sits at which position, so the old index must not serve
  // another Find.
  RebuildIndex();
  SetDirty(BeautyFlag::Info);
  CheckUpgradeAptitude(msg.infoList);
}

// The first value seen for a companion is only a baseline and queues nothing. Extra aptitudes of
// 5, 5 and 8 in successive pushes queue one show, with last 5 and current 8.
void BeautyData::CheckUpgradeAptitude(const std::vector<pbproto::BeautyInfo>& pushed) {
  for (const pbproto::BeautyInfo& info : pushed) {
    auto it = aptitudeDict.find(info.ID);
    if (it == aptitudeDict.end()) {
      aptitudeDict.emplace(info.ID, info.ExAptitude);
      continue;
    }
    if (it->second == info.ExAptitude) continue;
    const std::int32_t last = it->second;
    it->second = info.ExAptitude;
    pendingShows.emplace_back(BeautyAptitudeRise{info.ID, last, info.ExAptitude});
  }
}

void BeautyData::OnBeautySkillNotify(const pbproto::BeautySkillNotify& msg) {
  core::GameDataNodeHelper::AddOrUpdateWithDirty(beautySkills, msg.SkillList, msg.isInit, detail_BeautyData::SameSkill);
  SetDirty(BeautyFlag::Skill);
}

void BeautyData::OnBeautyConspireResultNotify(const pbproto::BeautyConspireResultNotify& msg) {
  if (!msg.ConspireList.empty()) pendingShows.emplace_back(BeautyConspireShow{msg.ConspireList});
}

void BeautyData::OnBeautySkillResultNotify(const pbproto::BeautySkillResultNotify& msg) {
  // The skill screens refresh from the skill push; the unlocking screen shows over the cultivation screen.
  if (!msg.Skill) {
    core::Log::Error("[BeautyData] a skill result without its skill is dropped");
    return;
  }
  pendingShows.emplace_back(BeautySkillUnlocked{*msg.Skill});
}

void BeautyData::OnBeautyUnlockNotify(const pbproto::BeautyUnlockNotify& msg) {
  // A travel unlock is shown by the travel screens, which keep the id.
  if (msg.ByTravel) return;
  pendingShows.emplace_back(BeautyUnlocked{msg.unlockedBeautyId});
}

void BeautyData::OnBeautyGivingGiftResultNotify(const pbproto::BeautyGivingGiftResultNotify& msg) {
  pendingShows.emplace_back(BeautyGiftShow{msg.Results});
}

void BeautyData::OnClearDirty() {
  core::GameDataNodeHelper::ClearDirty(beautyInfos);
  core::GameDataNodeHelper::ClearDirty(beautySkills);
}

void BeautyData::OnReset() {
  GameDataNode::OnReset();
  beautyInfos.clear();
  beautySkills.clear();
  aptitudeDict.clear();
  pendingShows.clear();
  // Positions left over from the old list would make Find read past the end of the emptied
  // beautyInfos.
  index_.clear();
}

}  // namespace companion

NET_PROTO_EVENTS(companion::BeautyData, &companion::BeautyData::OnBeautyNotify, &companion::BeautyData::OnBeautySkillNotify,
                 &companion::BeautyData::OnBeautyConspireResultNotify, &companion::BeautyData::OnBeautySkillResultNotify,
                 &companion::BeautyData::OnBeautyUnlockNotify, &companion::BeautyData::OnBeautyGivingGiftResultNotify)
