// What the companion result screens take when they open: each screen is opened by its
// row name and, once shown, handed the pushed result through the interface it answers.
//
//   class BeautyRevealDialog : public ui::UIDialog, public companion::IBeautyConspireView { ... };
#pragma once

#include <cstdint>
#include <vector>

#include "net/messages/beauty.pb.h"

namespace companion {

// The confide and reveal screens: the knowledge a talk brought each companion.
class IBeautyConspireView {
 public:
  virtual ~IBeautyConspireView() = default;
  virtual void Assign(const std::vector<pbproto::BeautyConspireResult>& list) = 0;
};

// The skill-unlocking screen: the companion and its skill record.
class IBeautySkillUnlockingView {
 public:
  virtual ~IBeautySkillUnlockingView() = default;
  virtual void Assign(std::int32_t beautyID, const pbproto::BeautySkill& skill) = 0;
};

// The encounter screen: the companion just obtained.
class IBeautyGetView {
 public:
  virtual ~IBeautyGetView() = default;
  virtual void Assign(std::int32_t beautyID) = 0;
};

// The promote screen: what a gift brought.
class IBeautyPromoteView {
 public:
  virtual ~IBeautyPromoteView() = default;
  virtual void Assign(const std::vector<pbproto::BeautyGivingGiftResult>& results) = 0;
};

// The quality-improvement screen: the companion with its old and new extra aptitude.
class IBeautyQualityImprovementView {
 public:
  virtual ~IBeautyQualityImprovementView() = default;
  virtual void Assign(std::int32_t beautyId, std::int32_t lastValue, std::int32_t currentValue) = 0;
};

// The cultivation screen: the companion the player tapped.
class IBeautyCultivateView {
 public:
  virtual ~IBeautyCultivateView() = default;
  virtual void Assign(std::int32_t beautyId) = 0;
};

// The screens about one companion that its cultivation screen opens: title, skill and pastime.
class IBeautyCompanionView {
 public:
  virtual ~IBeautyCompanionView() = default;
  virtual void Assign(std::int32_t beautyId) = 0;
};

// The auto-upgrade settings: the selected skill's level and its position in the skill list.
class IBeautyElevateView {
 public:
  virtual ~IBeautyElevateView() = default;
  virtual void Assign(std::int32_t curSkillLevel, std::int32_t curSelectedIndex) = 0;
};

// The summary of an auto-upgrade run: what it spent.
class IBeautyElevateOverviewView {
 public:
  virtual ~IBeautyElevateOverviewView() = default;
  virtual void Assign(std::int32_t totalHighItemUsed, std::int64_t totalKnowledgeUsed) = 0;
};

}  // namespace companion
