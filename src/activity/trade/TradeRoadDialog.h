// The sea map the trade ship is on: a row of numbered points labelled with their rates. A roll
// announces itself to the server, plays the dice the server already decided (the map record's
// dice), walks the ship one point every 0.5 s over their sum, applies the map event that pushes
// it forward or back, and hands the landing point's rate and the cargo to the settlement.
// Closing is refused while a roll runs (released after 10 s whatever happens).
//
//   ui::UIHelper::OpenDialog<activity::TradeRoadDialog>("TradeRoadDialog", ui::UIDialog::Args(std::int64_t{goods})).Forget();
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activity/trade/TradeDialogs.h"
#include "net/messages/diamond.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace config {
class ActivityDiamondShipMap;
}

namespace activity {

class UnitDicePlay;

class TradeRoadDialog : public ui::UIDialog {
 public:
  static constexpr float kInterval = 0.5f;
  static constexpr double kPlayLock = 10;
  static constexpr double kResultTime = 2;
  static constexpr double kResumeDelay = 0.35;
  static constexpr double kSettleDelay = 0.5;

  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TradeRoadDialog"; }
  void InitComponent() override;
  void OnOpen() override { Refresh(); }
  void OnUpdate() override;
  void Close() override;
  void OnClickMask() override { Close(); }

  void Refresh();
  // The roll: nothing without the map record's dice.
  void Play();
  void StartMove(std::int32_t steps);
  void Move(std::int32_t point);
  // The point child "point<n>"; none when the package has no such point.
  platform::GComponent* Point(std::int32_t n) const;

  platform::GComponent* _widget = nullptr;
  platform::GButton* _btnGo = nullptr;
  platform::GButton* _btnClose = nullptr;
  platform::GObject* _player = nullptr;
  platform::GComponent* _result = nullptr;
  UnitDicePlay* _dicePlay = nullptr;

  bool _isMove = false;
  std::int32_t _curIdx = 0;
  std::int32_t _aimIdx = 0;
  float _deltaTime = 0;
  float _interval = kInterval;
  bool _isPlaying = false;
  std::int32_t _preIndex = 0;
  std::int32_t _value = 0;
  TradeSettlement _settlement;
  std::vector<const config::ActivityDiamondShipMap*> _config;
  // The map record as the roll found it: its dice and its event (the event is spent locally).
  std::optional<pbproto::DiamondShipMapInfo> _mapInfo;
  // Resting icon state of each point, by point number.
  std::map<std::int32_t, int> _restingStates;

 private:
  void Arrive();
};

}  // namespace activity
