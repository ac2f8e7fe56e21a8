// One roll of three dice on the trade road: each die slot (a skeletal-model loader "dice1" to
// "dice3") loads the dice model and plays the idle animation of the face the server rolled;
// 0.95 s after the third die is up the widget hides itself and calls the caller back. The
// widget decides nothing: the points come from the voyage's pushes.
//
//   platform::UIObjectFactory::SetPackageItemExtension(activity::UnitDicePlay::kUrl, ...);  // RegisterTradeWidgets()
//   dicePlay->Play(info.diceList, [this] { WalkTheRoll(); });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/messages/diamond.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace activity {

class UnitDicePlay : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  static constexpr const char* kUrl = "ui://Trade/Unit_DicePlay";
  // The fixed wait between the third die and the callback, in seconds of the tween clock.
  static constexpr double kHideDelay = 0.95;

  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitDicePlay"; }

  // Shows the widget and loads the dice one after the other, record i into the child
  // "dice<i+1>" (none when there is no such model loader); returns at once. cb may be empty.
  // The roll ends on the third completion counted since the last Play: with fewer records, or
  // a die that does not load, it never ends.
  void Play(const std::vector<pbproto::DiamondShipDiceInfo>& info, std::function<void()> cb);
  // "idle" and the point in at least two digits: 1 gives "idle01", 12 "idle12".
  static std::string IdleName(std::int32_t point);

  platform::GLoader3D* _dice1 = nullptr;
  platform::GLoader3D* _dice2 = nullptr;
  platform::GLoader3D* _dice3 = nullptr;
  std::int32_t _finishAmount = 0;

 private:
  void OnDieShown(const std::function<void()>& cb);
};

}  // namespace activity
