// One line of a board's grand-prize choice list (the treasure dig's floor treasures, the card
// flip's level prizes): the prize's award cell, "_state" page 0 can be won, 1 none left, 2 locked,
// the wins left or the level it needs in "_content", and "_selectBtn" selected on the chosen
// line. A tap on the chosen line shows its item's tip; a tap on another asks for it.
//
//   class FlipCardChooseItem : public PrizeChooseItem { ... TipItemId, SendPick ... };
//   line->ShowOffer({row.Award, left, row.NeedLevel, unlocked});
#pragma once

#include <cstdint>
#include <vector>

#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace item {
class UnitItem;
}
namespace platform {
class Controller;
class GButton;
class GTextField;
}  // namespace platform

namespace activity {

class PrizeChooseItem : public platform::GComponent, public ui::IBindable {
 public:
  // What a line offers: the award (item id, count), the wins left, the level or floor it needs
  // and whether that is reached.
  struct Offer {
    const std::vector<std::int32_t>& award;
    std::int32_t left = 0;
    std::int32_t need = 0;
    bool available = false;
  };

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;

  void ShowOffer(const Offer& offer);
  void IsSelected(bool selected);
  // The chosen line shows its item's tip; another is picked (selected, then asked for) when
  // MayPick allows it.
  void OnTap();

  platform::Controller* _state = nullptr;
  item::UnitItem* _item = nullptr;
  platform::GButton* _selectBtn = nullptr;
  platform::GTextField* _content = nullptr;
  platform::GObject* _click = nullptr;

 protected:
  // The item whose tip the chosen line shows; 0 shows none.
  virtual std::int32_t TipItemId() const = 0;
  // Whether a tap on an unchosen line asks for it.
  virtual bool MayPick() const { return true; }
  virtual void SendPick() = 0;
};

}  // namespace activity
