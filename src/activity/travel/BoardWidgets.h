// Two widgets the dice boards share: the dice button (the die's kind, the owned count, the empty
// look and the red dot) and the reward, experience or upgrade tip that floats up over a grid.
// Tips on one grid queue: each waits half a second for every tip already playing there.
//
//   diceBtn->Assign(activity::DiceType::Wood, 8714, true);
//   activity::MillionaireEventTip::Create(gridId, root, grid, 0, -120)->PlayAward(itemId, count);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}

namespace activity {

enum class DiceType : std::int32_t { Wood = 0, Silver = 1, Gold = 2 };

class ThrowDiceBtn : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ThrowDiceBtn"; }
  // Kind page, then Assign(itemID, applyRedDot).
  void Assign(DiceType diceType, std::int32_t itemID, bool applyRedDot);
  // The count text, the empty state below one owned and, with applyRedDot, the dot (on while one
  // is owned).
  void Assign(std::int32_t itemID, bool applyRedDot);
  void SetRedDot(std::int32_t value);

  platform::Controller* type = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* redDot = nullptr;
  platform::GTextField* num = nullptr;
};

class MillionaireEventTip : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  static constexpr double QUEUE_TIME = 0.5;
  // Tips playing on each grid, by grid id; a board replaces it when it builds its grids.
  static std::vector<std::int32_t> PlayingSlots;

  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MillionaireEventTip"; }

  // "Unit_EventTip" of the parent's package, in `parent` at the centre of `relativePosObj` plus
  // the offset, transparent; null when the package has no such item.
  static std::shared_ptr<MillionaireEventTip> Create(std::int32_t grid, platform::GComponent* parent,
                                                     platform::GObject* relativePosObj, float offset_x, float offset_y);
  // Shows the item and "+count", waits behind the tips playing on the grid, plays and goes.
  void PlayAward(std::int32_t itemID, std::int64_t itemNum);
  // State page 0 and "+exp", queued the same way (the building board's income).
  void PlayExp(std::int64_t exp);
  // State page 2 (a cell's quality rose), queued the same way.
  void PlayUpgrade();

  // The grid the tip belongs to (its slot in PlayingSlots).
  std::int32_t id = 0;
  platform::GLoader* icon = nullptr;
  platform::GTextField* num = nullptr;
  platform::Controller* state = nullptr;

 private:
  void PlayQueued();
  void Play();
  static std::int32_t* Slot(std::int32_t grid);
};

// Registers the tip for "ui://<package>/Unit_EventTip" of the given package.
void RegisterEventTip(const std::string& package);

}  // namespace activity
