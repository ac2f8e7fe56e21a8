// The companions as the server reports them: one record per companion (in the order the
// server sent them), one record per companion skill, and the last extra aptitude seen for
// each companion, so that a rise of a companion's quality is announced once. The action
// results (talks, skill rises, unlocks, gifts) and the quality rises are kept in pendingShows
// for BeautyResultPresenter, which opens their result screens in the frame's late step.
//
//   if (beauty.IsDirty(companion::BeautyFlag::Info)) Refresh();          // a screen, each frame
//   const pbproto::BeautyInfo* info = beauty.Find(12);                   // null when none
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/beauty.pb.h"

namespace companion {

enum class BeautyFlag : std::int32_t { Info = 1, Skill = 2 };

// The result screens a push asks for, in the order the pushes came.
struct BeautyAptitudeRise {
  std::int32_t beautyId = 0;
  std::int32_t last = 0;
  std::int32_t current = 0;
};
struct BeautyConspireShow {
  std::vector<pbproto::BeautyConspireResult> results;  // two or more: the confide screen; one: the reveal
};
struct BeautySkillUnlocked {
  pbproto::BeautySkill skill;
};
struct BeautyUnlocked {
  std::int32_t beautyId = 0;
};
struct BeautyGiftShow {
  std::vector<pbproto::BeautyGivingGiftResult> results;
};
using BeautyShow = std::variant<BeautyAptitudeRise, BeautyConspireShow, BeautySkillUnlocked, BeautyUnlocked, BeautyGiftShow>;

class BeautyData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  std::vector<pbproto::BeautyInfo> beautyInfos;
  std::vector<pbproto::BeautySkill> beautySkills;
  // Companion id -> the last ExAptitude seen.
  std::map<std::int32_t, std::int32_t> aptitudeDict;
  // The result screens asked for since the presenter last looked; it takes them all.
  std::vector<BeautyShow> pendingShows;

  // The first stored record of the companion; null when none.
  const pbproto::BeautyInfo* Find(std::int32_t beautyId) const;

  void OnBeautyNotify(const pbproto::BeautyNotify& msg);
  void OnBeautySkillNotify(const pbproto::BeautySkillNotify& msg);
  void OnBeautyConspireResultNotify(const pbproto::BeautyConspireResultNotify& msg);
  void OnBeautySkillResultNotify(const pbproto::BeautySkillResultNotify& msg);
  void OnBeautyUnlockNotify(const pbproto::BeautyUnlockNotify& msg);
  void OnBeautyGivingGiftResultNotify(const pbproto::BeautyGivingGiftResultNotify& msg);

  // Before a login: the records, the aptitudes seen and the screens not yet shown belong to the
  // account that leaves.
  void OnReset() override;

 protected:
  void OnClearDirty() override;

 private:
  // Asks for the quality screen of each pushed companion whose extra aptitude changed.
  void CheckUpgradeAptitude(const std::vector<pbproto::BeautyInfo>& pushed);
  void RebuildIndex();

  // Companion id -> position in beautyInfos of its first record.
  std::unordered_map<std::int32_t, std::size_t> index_;
};

}  // namespace companion
