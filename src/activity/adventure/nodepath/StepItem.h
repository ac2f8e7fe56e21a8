// The widgets of the node-path view: StepItem, one row of the path (up to three node slots, the
// distance to the boss, its fog transitions); StepInfoItem, one node slot (its state page, icon,
// name, size and quality, and the tap handed to the screen); SetpPlayerItem, the player's avatar.
//
//   row->Assign(&nodes, season, [this](StepInfoItem* slot) { OnTapNode(slot); });
//   row->SetDist(boss - dist);
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ActivityAQiuNode.h"
#include "net/messages/saveaqiu.pb.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace config {
class ActivitySeason;
}

namespace platform {
class Controller;
class GLoader;
class GLoader3D;
class GTextField;
class Transition;
}  // namespace platform

namespace activity {

class StepInfoItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "StepInfoItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  // Shows the node (state 0 and forgotten without its row); `table` is the season row.
  void Assign(const pbproto::NodeInfo* info, const config::ActivitySeason* table, std::function<void(StepInfoItem*)> callback);
  // Negative states and states beyond the page count are ignored.
  void SetState(std::int32_t state);
  std::int32_t State() const;

  platform::GLoader* _click = nullptr;
  platform::Controller* _state = nullptr;
  platform::GLoader* _loader = nullptr;
  platform::GLoader* linePoint = nullptr;
  platform::GTextField* _name = nullptr;
  std::optional<config::ActivityAQiuNode> _table;
  std::optional<pbproto::NodeInfo> _info;
  platform::Transition* _ordinary = nullptr;
  platform::Transition* _boss = nullptr;
  platform::Controller* _size = nullptr;
  platform::Controller* _quality = nullptr;
  std::function<void(StepInfoItem*)> _callback;
};

class StepItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/StepItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StepItem"; }
  const char* TypeName() const override { return "StepItem"; }

  // Slot i shows node i of `info` (at most three); the count page is the number of nodes − 1.
  void Assign(const std::vector<pbproto::NodeInfo>& info, const config::ActivitySeason* table,
              const std::function<void(StepInfoItem*)>& callback);
  void SetDist(std::int32_t dist);
  // The slot, or null for an index of 3 or more.
  StepInfoItem* GetItem(std::int32_t index) const;
  void SetChildsIndex();
  // Shows page `page` of `_count` when it exists.
  void SetCountPage(std::int32_t page);

  std::shared_ptr<StepInfoItem> _col1;
  std::shared_ptr<StepInfoItem> _col2;
  std::shared_ptr<StepInfoItem> _col3;
  std::array<StepInfoItem*, 3> _cols{};
  platform::Controller* _count = nullptr;
  platform::GTextField* _distance = nullptr;
  platform::Transition* _cloud = nullptr;
  platform::Transition* _without = nullptr;
  platform::Transition* _reset = nullptr;
  platform::GObject* _n6 = nullptr;
  platform::GObject* _n7 = nullptr;
};

class SetpPlayerItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "SetpPlayerItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // Loads the skeletal model `url` into the avatar's loader, not awaited.
  void SetModel(const std::string& url);

  platform::GLoader3D* player = nullptr;
};

// The centre of `o` in the coordinates of `space` (both read up their parent chains).
platform::Vector2 SaveAQiuCentreIn(const platform::GObject* o, const platform::GObject* space);

}  // namespace activity
