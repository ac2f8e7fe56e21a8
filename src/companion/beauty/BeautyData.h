// The companions as the server reports them: one record per companion (in the order the
// server sent them), one record per companion skill, and the last extra aptitude seen for
// each companion, so that a rise of a companion's quality is announced once. The action
// results (talks, skill rises, unlocks, gifts) only open their result screens.
//
//   if (beauty.IsDirty(companion::BeautyFlag::Info)) Refresh();          // a screen, each frame
//   const pbproto::BeautyInfo* info = beauty.Find(12);                   // null when none
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/beauty.pb.h"

namespace companion {

enum class BeautyFlag : std::int32_t { Info = 1, Skill = 2 };

class BeautyData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  std::vector<pbproto::BeautyInfo> beautyInfos;
  std::vector<pbproto::BeautySkill> beautySkills;
  // Companion id -> the last ExAptitude seen.
  std::map<std::int32_t, std::int32_t> aptitudeDict;

  // The first stored record of the companion; null when none.
  const pbproto::BeautyInfo* Find(std::int32_t beautyId) const;

  void OnBeautyNotify(const pbproto::BeautyNotify& msg);
  void OnBeautySkillNotify(const pbproto::BeautySkillNotify& msg);
  void OnBeautyConspireResultNotify(const pbproto::BeautyConspireResultNotify& msg);
  void OnBeautySkillResultNotify(const pbproto::BeautySkillResultNotify& msg);
  void OnBeautyUnlockNotify(const pbproto::BeautyUnlockNotify& msg);
  void OnBeautyGivingGiftResultNotify(const pbproto::BeautyGivingGiftResultNotify& msg);

  // Before a login: the records and the aptitudes seen belong to the account that leaves.
  void OnReset() override;

 protected:
  void OnClearDirty() override;

 private:
  // Opens the quality screen for each pushed companion whose extra aptitude changed.
  void CheckUpgradeAptitude(const std::vector<pbproto::BeautyInfo>& pushed);
  void RebuildIndex();

  // Companion id -> position in beautyInfos of its first record.
  std::unordered_map<std::int32_t, std::size_t> index_;
};

}  // namespace companion
