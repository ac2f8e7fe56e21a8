// A list of costs: one cell per (item id, amount) pair of a flat list, each with the item's
// icon, the amount in the money format and, when the cell has a controller "state", page 1
// for a cost the player cannot pay (page 0 otherwise). An odd trailing value is ignored.
// The list does not follow the player's items: its owner assigns it again on a refresh.
//
//   class LevelPanel : public ui::IBindable {
//     void DescribeFields(ui::BindFieldList& f) override { f.Wrap("_costList", _costList); }
//     std::shared_ptr<widget::CommonCostList> _costList;
//   };
//   _costList->Assign(&levelRow->NeedItems);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/uitk/GList.h"
#include "ui/UIObjectWrap.h"

namespace widget {

class CommonCostList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "CommonCostList"; }
  void InitComponent() override;
  // None shows no cell. The list is the caller's and must outlive the next Assign.
  void Assign(const std::vector<std::int32_t>* costs);
  void RenderCost(int index, platform::GObject* cell);

  // A copy: the caller's cost list may be a row's or a screen's that is replaced.
  std::vector<std::int32_t> _levelUpCost;
};

}  // namespace widget
