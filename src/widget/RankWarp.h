// A quality frame: wraps one component of a screen and shows the page of its controller
// "rank" that matches a rank or quality. A negative quality, a missing controller or a
// quality past its pages leaves the page as it was.
//
//   class FlagCard : public ui::IBindable {
//     void DescribeFields(ui::BindFieldList& f) override { f.Wrap("_rank", _rank); }
//     std::shared_ptr<widget::RankWarp> _rank;
//   };
//   _rank->SetRank(itemRow->Quality);
#pragma once

#include <cstdint>
#include <string>

#include "platform/uitk/GObject.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}

namespace widget {

class RankWarp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("_rank", _rank); }
  std::string BindClassName() const override { return "RankWarp"; }

  void SetRank(std::int32_t quality);

  platform::Controller* _rank = nullptr;
};

}  // namespace widget
