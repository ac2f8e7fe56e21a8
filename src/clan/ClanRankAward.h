// A reward row of a ranking's reward table: the place range of a RankAward row ("3" or "4-10")
// and its rewards, with a place badge for the first three rows.
//
//   clan::ClanRankAward::Register("ui://Day7Rank/Unit_RankAward");
//   cell->Assign(row);  cell->SetState(k < 3 ? k + 1 : 0);
#pragma once

#include <cstdint>
#include <string>

#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace config {
class RankAward;
}
namespace platform {
class Controller;
class GList;
class GTextField;
}  // namespace platform

namespace clan {

class ClanRankAward : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ClanRankAward"; }
  const char* TypeName() const override { return "ClanRankAward"; }

  void Assign(const config::RankAward& rankAward);
  // The place badge: 1 to 3, 0 for none.
  void SetState(std::int32_t n);
  // "min" for a single place, "min-max" for a range.
  static std::string PlaceText(std::int32_t rankMin, std::int32_t rankMax);

  platform::GTextField* _rank = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
};

}  // namespace clan
