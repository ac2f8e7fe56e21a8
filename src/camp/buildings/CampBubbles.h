// The small bubbles of the camp: FinishBubble (a finished building's bubble that completes it when
// tapped), ResBar (the prompt bubble of the base scene's city and house HUDs, the UI item
// "ui://Slb_Entrance/Unit_ResBtn") and the bare BubbleList, NumBubble and UpgradeBubble.
//
//   camp::ResBar::Register();                  // before the HUD package's items are built
//   bar->SetBarMax(100); bar->SetBarValue(40); bar->SetText(40);
#pragma once

#include <cstdint>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}

namespace camp {

class FinishBubble : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FinishBubble"; }
  void InitComponent() override;
  void Assign(std::int32_t campId);
  void SetMaxValue(double v);
  void SetValue(double v);
  void OnClick();

  platform::Controller* _type = nullptr;
  platform::GProgressBar* _finishPro = nullptr;
  platform::GTextField* _finishNum = nullptr;
  std::int32_t _slgBuildingId = 0;
};

class BubbleList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "BubbleList"; }
};

class NumBubble : public ui::UIObjectWrap<platform::GButton> {
 public:
  std::string BindClassName() const override { return "NumBubble"; }
};

class UpgradeBubble : public ui::UIObjectWrap<platform::GButton> {
 public:
  std::string BindClassName() const override { return "UpgradeBubble"; }
};

class ResBar : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Entrance/Unit_ResBtn";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ResBar"; }

  void SetNumController(int i);
  void SetMaxState(int i);
  void SetBarMax(double n);
  void SetBarValue(double n);
  void SetText(std::int64_t n);
  void SetUrl(const std::string& url);

  platform::Controller* _num = nullptr;
  platform::Controller* _isMax = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _bubbleNum = nullptr;
  platform::GLoader* _bubbleIcon = nullptr;
};

}  // namespace camp
