// The player widget of the home screens: name, level with the experience bar, power
// (with the season share once the power detail unlocks), head and the decoration red dot.
// Tapping it opens the own profile (row name "PlayerMessageDialog").
//
//   auto widget = ui::UIObjectWrap<platform::GComponent>::Create<social::PlayerWidget>(component);
//   widget->Refresh(true);      // when the home screen opens; Update() follows the changes
#pragma once

#include <cstdint>
#include <string>

#include "net/messages/player.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace social {

class UnitHead;

class PlayerWidget : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PlayerWidget"; }
  void Update() override;

  // Unless `force`, only in a frame where the profile or the decorations changed.
  void Refresh(bool force);
  // "SeasonForceFormat" with the power without and with only the season share; empty
  // while the season share is below 1.
  static std::string GetSeasonForceStr(const pbproto::PlayerInfo& info);
  // The share of the current level's experience span; 0 without a span.
  static double ExpProgress(std::int32_t level, std::int32_t exp);

  UnitHead* _avatar = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GTextField* _force = nullptr;
  platform::GTextField* _force2 = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::Controller* _redDot = nullptr;
};

}  // namespace social
