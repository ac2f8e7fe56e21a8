// One reward row of the championship's reward lists (and of the world-map season rewards): the rank
// range or placing, and the reward items with their counts. Built from its package (fields bound by
// name on construction); a row of another package is drawn by AssignOn.
//
//   contest::RankAwardItemTemplate::Register("ui://ChampAward/Unit_RankAwardItem");
//   row->Assign(4, 10, {91, 2, 92, 5});   // "4-10", two item cells
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
}
namespace widget {
class IdNumItemList;
}

namespace contest {

class RankAwardItemTemplate : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RankAwardItemTemplate"; }

  // rankMin; "rankMin-rankMax" when they differ; "999+" for 999 to 999.
  static std::string RankText(std::int32_t rankMin, std::int32_t rankMax);
  void Assign(std::int32_t rankMin, std::int32_t rankMax, const std::vector<std::int32_t>& award);
  // Placing row `index`: "RoundNum" with 2 to the power index.
  void AssignWithRound(std::int32_t index, const std::vector<std::int32_t>& award);
  void SetState(std::int32_t index);
  // Assign on a row that is not built as this class: its "rankNum" text and "list1" list.
  static void AssignOn(platform::GComponent* row, std::int32_t rankMin, std::int32_t rankMax,
                       const std::vector<std::int32_t>& award);

  platform::GTextField* _rankNum = nullptr;
  std::shared_ptr<widget::IdNumItemList> _list1;
  platform::Controller* _state = nullptr;
  platform::Controller* _style = nullptr;
};

}  // namespace contest
