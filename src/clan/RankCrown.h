// The podium frame of one of the three top places of a ranking: the place (from 0), whether
// someone holds it, and the holder's score. Bound by child name around an existing component.
//
//   auto crown = ui::UIObjectWrap<platform::GComponent>::Create<clan::RankCrown>(component);
//   crown->Assign(&info, 0, pbproto::RankType::RankWealth);   // null info: the empty place
#pragma once

#include <cstdint>
#include <string>

#include "net/messages/rank.pb.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GTextField;
}  // namespace platform

namespace clan {

class RankCrown : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RankCrown"; }

  // Place `index` (0 first): page `index` of _place, _state 0 held / 1 empty, the score in the
  // money format while held, no text while empty.
  void Assign(const pbproto::RankInfo* info, std::int32_t index, pbproto::RankType rankType);

  platform::Controller* _state = nullptr;
  platform::Controller* _place = nullptr;
  platform::GTextField* _num = nullptr;
};

}  // namespace clan
