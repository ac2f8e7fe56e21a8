// The settings page of the own profile: six switches (music, frame rate, sound,
// vibration, battle HUD, skill tips) and the graphics level, written at once to the
// stored audio and graphics settings, and a column of account and service buttons whose
// set depends on the platform, the audit server and the mini-game unlock.
//
//   auto page = ui::UIObjectWrap<platform::GComponent>::Create<social::SettingPage>(component);
//   page->Refresh();                          // reads the stored settings into the switches
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "social/profile/MiniGameEntranceView.h"
#include "ui/UIObjectWrap.h"

namespace social {

class SettingPage : public ui::UIObjectWrap<platform::GComponent> {
 public:
  enum class SwitchBtnType : std::int32_t { Music = 0, FPS = 1, Sound = 2, Shake = 3, Hud = 4, SkillTip = 5, Max = 6 };
  enum class ButtonType : std::int32_t {
    ChoiceServer = 0,
    CDK = 1,
    Notification = 2,
    Announcement = 3,
    PrivacyPolicy = 4,
    UserAgreement = 5,
    OfficialAccount = 6,
    CustomerService = 7,
    MiniGame = 8,
    UserCenter = 9,
    UserDelete = 10,
    ActCode = 11,
    Max = 12,
  };

  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SettingPage"; }

  void Read();
  void Save();
  void Refresh() { Read(); }
  void SetSwitchOn(SwitchBtnType type, bool on);
  bool GetSwitchOn(SwitchBtnType type) const;
  void OnClickOtherBtn(ButtonType kind);

  platform::Controller* ecoMode = nullptr;
  std::array<platform::GButton*, 6> switchBtns{};
  std::array<platform::GButton*, 12> otherBtns{};
  // The kind of each service button, by position.
  std::array<ButtonType, 12> otherKinds{};
  platform::GList* list = nullptr;

 private:
  void OnClickSwitch(SwitchBtnType type);
};

}  // namespace social
