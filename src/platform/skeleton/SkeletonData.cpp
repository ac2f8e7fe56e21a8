/*
 * Turns skeleton JSON into an immutable, shared SkeletonData and answers lookups by name. FromJson
 * checks bones, skins and animations in turn, and the first problem ends the read through Fail, so
 * a caller gets complete data or null. The constructor sorts events, which covers data built in
 * code as well as data read from text.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace platform {

SkeletonData::SkeletonData(std::string name, std::vector<SkeletonBoneData> bones, std::vector<std::string> skins,
                           std::vector<SkeletonAnimationData> animations)
    : name_(std::move(name)), bones_(std::move(bones)), skins_(std::move(skins)), animations_(std::move(animations)) {
  for (auto& a : animations_) {
    // Stable, so events that share a time keep their listed order and fire in it.
    std::stable_sort(a.events.begin(), a.events.end(),
                     [](const SkeletonEventData& x, const SkeletonEventData& y) { return x.time < y.time; });
  }
}

// The pointer refers into this object and is valid only as long as it lives.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : animations_) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

// Gives the same kind of index that a bone's parent field holds, or -1 for an unknown name.
int SkeletonData::FindBone(std::string_view name) const {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    if (bones_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool SkeletonData::HasSkin(std::string_view name) const { return std::find(skins_.begin(), skins_.end(), name) != skins_.end(); }

namespace detail_SkeletonData {
std::shared_ptr<const SkeletonData> Fail(std::string_view name, const std::string& why) {
  Debug::LogError("[Skeleton] bad skeleton data " + std::string(name) + ": " + why);
  return nullptr;
}
}  // namespace detail_SkeletonData

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(std::string_view text, std::string_view name) {
  using detail_SkeletonData::Fail;
  // With exceptions turned off, a syntax error comes back as a discarded value, tested on the next
  // line.
  nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return Fail(name, "not a JSON object");
  // Missing names and values of the wrong type throw from the JSON library; the catch below turns
  // them into the same logged null.
  try {
    std::vector<SkeletonBoneData> bones;
    if (doc.contains("bones")) {
      for (const auto& b : doc.at("bones")) {
        SkeletonBoneData bone;
        bone.name = b.at("name").get<std::string>();
        for (const auto& seen : bones) {
          if (seen.name == bone.name) return Fail(name, "duplicate bone " + bone.name);
        }
        if (b.contains("parent")) {
          const std::string parent = b.at("parent").get<std::string>();
          // Searches only the bones read so far, so a parent's index is smaller than its child's,
          // and a bone naming itself or a later bone is refused. For root then arm, arm gets
          // parent 0.
          for (std::size_t i = 0; i < bones.size(); ++i) {
            if (bones[i].name == parent) bone.parent = static_cast<int>(i);
          }
          // Still -1 here means that no earlier bone matched. A bone without a parent key skips
          // this check and stays a root.
          if (bone.parent < 0) return Fail(name, "bone " + bone.name + " has an unlisted parent " + parent);
        }
        bones.push_back(std::move(bone));
      }
    }
    std::vector<std::string> skins;
    if (doc.contains("skins")) skins = doc.at("skins").get<std::vector<std::string>>();
    std::vector<SkeletonAnimationData> animations;
    if (doc.contains("animations")) {
      for (const auto& [animName, a] : doc.at("animations").items()) {
        SkeletonAnimationData anim;
        anim.name = animName;
        // A missing duration counts as 0, which is accepted; a value that is not a number throws.
        anim.duration = a.value("duration", 0.0f);
        if (!(anim.duration >= 0)) return Fail(name, "animation " + animName + " has a negative duration");
        if (a.contains("events")) {
          for (const auto& e : a.at("events")) {
            SkeletonEventData ev;
            ev.time = e.value("time", 0.0f);
            ev.name = e.at("name").get<std::string>();
            ev.intValue = e.value("int", 0);
            ev.floatValue = e.value("float", 0.0f);
            ev.stringValue = e.value("string", std::string());
            if (!(ev.time >= 0)) return Fail(name, "event " + ev.name + " has a negative time");
            anim.events.push_back(std::move(ev));
          }
        }
        animations.push_back(std::move(anim));
      }
    }
    return std::make_shared<SkeletonData>(std::string(name), std::move(bones), std::move(skins), std::move(animations));
  } catch (const nlohmann::json::exception& e) {
    return Fail(name, e.what());
  }
}

}  // namespace platform
