// A button that carries a badge (a notice dot, a dot with a number or an
// upgrade arrow) and a locked or unlocked look; screens bind it by field name
// and switch the badge from their own red-point tests. FitScreenUtil moves side
// panels inward on a UI root narrower than 886 units.
//
//   auto b = ui::UIObjectWrap<platform::GButton>::Create<widget::ButtonWithRedDot>(button);
//   b->SetMode(widget::ButtonWithRedDot::RedDotType::Number, 12);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace widget {

class ButtonWithRedDot : public ui::UIObjectWrap<platform::GButton> {
 public:
  enum class RedDotType : std::int32_t { None = 0, Notice = 1, Number = 2, Upgrade = 3 };

  // The badge: page 0 notice dot, 1 number, 2 upgrade arrow.
  class RedDot : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "ButtonWithRedDot.RedDot"; }
    platform::Controller* state = nullptr;
    platform::GTextField* num = nullptr;
  };

  void SetMode(RedDotType mode, std::int32_t num = 0);
  // The callers' boolean red-point test: true is a notice dot.
  void SetMode(bool red) { SetMode(red ? RedDotType::Notice : RedDotType::None, 0); }
  bool IsUnlock() const { return _unlock; }
  void SetUnlock(bool val);
  // The click event of the button; none without a button.
  platform::EventListener* onClick() const;
  void SetText(const std::string& text);
  // The button's grey look (the toolkit's grayed flag, which its children follow).
  void SetGrayed(bool value);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ButtonWithRedDot"; }

  platform::Controller* redDot = nullptr;
  std::shared_ptr<RedDot> red;
  platform::Controller* unlock = nullptr;
  platform::Controller* upgrade = nullptr;

 private:
  bool _unlock = false;
};

class FitScreenUtil {
 public:
  static constexpr float MaxWith = 886;
  enum class ScreenFitType : std::int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };

  static void FitWidget(platform::GObject* obj, ScreenFitType type, float offSet);
  static void FitLeft(platform::GObject* obj, float offSet);
  static void FitRight(platform::GObject* obj, float offSet);
  static void FitTop(platform::GObject*, float) {}
  static void FitBottom(platform::GObject*, float) {}
};

}  // namespace widget
