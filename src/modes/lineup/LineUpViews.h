// The views through which screens of later subsystems fill a line-up screen that they open by
// its UITemplate row name: the world map's march-team screen ("SlgGroupDialog"), the town gate's
// preset ("SlgGatePresetDialog") and the battle line-up ("GroupDialog"). The line-up screens
// implement them; an opener casts the opened dialog to the view.
//
//   if (auto* v = dynamic_cast<modes::IGatePresetView*>(dialog.get())) v->Show(18);
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace pbproto {
enum class PlanDefine : std::int32_t;
}

namespace modes {

// SlgGroupDialog: opens page curTeam of the page menu showTeam (line-up plan ids).
class ISlgGroupDialogView {
 public:
  virtual ~ISlgGroupDialogView() = default;
  virtual void Show(int curTeam, const std::optional<std::vector<pbproto::PlanDefine>>& showTeam) = 0;
};

// SlgGatePresetDialog: shows the preset of a line-up plan (PlanDefine value).
class IGatePresetView {
 public:
  virtual ~IGatePresetView() = default;
  virtual void Show(std::int32_t planType) = 0;
};

// GroupDialog: the line-up of a battle kind (BattleType value: BattleSection 1, ...).
class IGroupDialogView {
 public:
  virtual ~IGroupDialogView() = default;
  virtual void Assign(std::int32_t battleType) = 0;
};

}  // namespace modes
