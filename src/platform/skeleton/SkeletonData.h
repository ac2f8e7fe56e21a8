// The shared, read-only part of a skeletal animation: its bones (with their
// parents), skins and named animations with durations and timed events. Read
// from a skeleton data file, a JSON text of our own:
//   {"bones":[{"name":"root"},{"name":"arm","parent":"root"}], "skins":["default"],
//    "animations":{"idle":{"duration":1.0,"events":[{"time":0.5,"name":"step"}]}}}
//
//   std::shared_ptr<const platform::SkeletonData> data = platform::SkeletonData::FromJson(text, "hero_SkeletonData");
//   if (data && data->FindAnimation("idle")) ...
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SkeletonBoneData {
  std::string name;
  int parent = -1;  // index of the parent bone, -1 for the root
};

struct SkeletonEventData {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<SkeletonEventData> events;  // sorted by time
};

class SkeletonData {
 public:
  // Null, with an error line naming `name`, for broken JSON, a negative
  // duration or event time, a bone whose parent is not listed before it, or
  // duplicate bone or animation names.
  static std::shared_ptr<const SkeletonData> FromJson(std::string_view text, std::string_view name);

  const std::string& Name() const { return name_; }
  const std::vector<SkeletonBoneData>& Bones() const { return bones_; }
  const std::vector<std::string>& Skins() const { return skins_; }
  const std::vector<SkeletonAnimationData>& Animations() const { return animations_; }
  const SkeletonAnimationData* FindAnimation(std::string_view name) const;
  int FindBone(std::string_view name) const;
  bool HasSkin(std::string_view name) const;

  // Built in code (tests and built-in assets).
  SkeletonData(std::string name, std::vector<SkeletonBoneData> bones, std::vector<std::string> skins,
               std::vector<SkeletonAnimationData> animations);

 private:
  std::string name_;
  std::vector<SkeletonBoneData> bones_;
  std::vector<std::string> skins_;
  std::vector<SkeletonAnimationData> animations_;
};

}  // namespace platform
