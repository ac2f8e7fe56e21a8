// Extra data of a grid: objects not bound to one cell (models to place, rooms,
// spawn points), kept per extra type in an `ExtraDataContainer<T>` as groups
// keyed by the map-making tool's group number. Groups keep the order in which
// their keys were first added (file order for a loaded grid).
//
//   gridlib::ExtraDataContainer<gridlib::EvilRoom> rooms;
//   rooms.Group(5).push_back(std::make_shared<gridlib::EvilRoom>());
//   for (const auto& room : rooms.GetAllList()) Build(*room);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Vector.h"

namespace gridlib {

// Elements of any kind.
class IExtraData {
 public:
  static constexpr std::string_view ClassName = "IExtraData";
  virtual ~IExtraData() = default;
};

template <class T>
class ExtraData : public IExtraData {};

class SceneObject final : public ExtraData<SceneObject> {
 public:
  static constexpr std::string_view ClassName = "SceneObject";
  std::string res;  // model resource
  platform::Vector3 position;
};

class EvilRoom final : public ExtraData<EvilRoom> {
 public:
  static constexpr std::string_view ClassName = "EvilRoom";
  std::string res;
  platform::Vector2 position;
  std::int32_t CampID = 0;
  platform::Vector2 bedPos;
  platform::Vector2 doorPos;
  std::string doorRes;
};

class EvilBirth final : public ExtraData<EvilBirth> {
 public:
  static constexpr std::string_view ClassName = "EvilBirth";
  platform::Vector3 bossPos;
  std::vector<platform::Vector3> agentPosList;
};

class IExtraDataContainer {
 public:
  std::int32_t mIdIncrement = 0;  // not stored, not read

  virtual ~IExtraDataContainer() = default;
  virtual std::type_index GetElementType() const = 0;
  virtual std::string_view GetElementTypeName() const = 0;
};

template <class T>
class ExtraDataContainer final : public IExtraDataContainer {
 public:
  using Element = std::shared_ptr<T>;
  using GroupList = std::vector<std::pair<std::int32_t, std::vector<Element>>>;

  std::type_index GetElementType() const override { return typeid(T); }
  std::string_view GetElementTypeName() const override { return T::ClassName; }

  // Every element: groups in key order of first addition, elements in list order.
  std::vector<Element> GetAllList() const {
    std::vector<Element> all;
    for (const auto& [key, list] : dict) all.insert(all.end(), list.begin(), list.end());
    return all;
  }

  // The group's list, added empty when the key is new.
  std::vector<Element>& Group(std::int32_t key) {
    if (const auto it = index_.find(key); it != index_.end()) return dict[it->second].second;
    index_.emplace(key, dict.size());
    return dict.emplace_back(key, std::vector<Element>{}).second;
  }
  bool HasGroup(std::int32_t key) const { return index_.count(key) != 0; }
  const GroupList& Groups() const { return dict; }

 private:
  GroupList dict;
  std::unordered_map<std::int32_t, std::size_t> index_;
};

}  // namespace gridlib
