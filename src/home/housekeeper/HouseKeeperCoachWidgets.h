// The widgets of the housekeeper's march-team mission cards: the team toggle (refusing a busy
// team or one without soldiers), the level or times bar (a slider with plus and minus, the
// monster's power or the stamina the planned challenges cost) and the rhino card's team row.
// Each reports a change through its callback; its owner writes the value into its setting.
//
//   bar->AssignStamina(&setting, tag, coach);
//   bar->SetCallBack([&] { setting.Set(EHKSettingIndex::Times, bar->GetSettingValue()); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "home/housekeeper/HouseKeeperCoachSettings.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
class GSlider;
}  // namespace platform
namespace worldmap {
class SlgCoachModel;
}

namespace home {

// Clicks have no effect until Assign has run for an unlocked team, because _tapAttached starts
// false.
class HouseKeeperCoachChoose : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HouseKeeperCoachChoose"; }
  std::string BindClassName() const override { return "HouseKeeperCoachChoose"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(std::int64_t power, std::int32_t index, bool isUnlock);
  void SetCallBack(std::function<void()> action) { _onSettingChanged = std::move(action); }
  bool GetSettingValue() const { return _chooseItem && _chooseItem->Selected(); }
  // Sets the mark directly, without the busy and soldier checks of OnClickBtn, so it suits loading
  // a saved choice.
  void SetSelect(bool on) {
    if (_chooseItem) _chooseItem->SetSelected(on);
  }
  void OnClickBtn();

  // BindFields fills these raw pointers during ConstructFromResource. They are null before that,
  // and the methods test the controls before using them.
  platform::Controller* _c1 = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GButton* _chooseItem = nullptr;
  platform::GTextField* _power = nullptr;
  std::function<void()> _onSettingChanged;
  std::int32_t _coachIndex = 0;
  // Follows the lock state from the last Assign; the click listener ignores clicks while it is
  // false.
  bool _tapAttached = false;
};

// One class serves two kinds of bar, and _type decides which texts Refresh draws. Call Assign or
// AssignStamina first, then SetBarValue with the saved value, because both of the former reset the
// slider to 1.
class HouseKeeperCoachBar : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr std::int32_t LevelBar = 1;
  static constexpr std::int32_t TimesBar = 2;

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HouseKeeperCoachBar"; }
  std::string BindClassName() const override { return "HouseKeeperCoachBar"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // Leaves _model as it is; a times bar gets its coach through AssignStamina or SetStamina.
  void Assign(std::int32_t max, std::int32_t monsterTag, std::int32_t type, IHouseKeeperSlgSetting* setting);
  void AssignStamina(IHouseKeeperSlgSetting* setting, std::int32_t monsterTag, std::shared_ptr<worldmap::SlgCoachModel> coach);
  void SetSlider(std::int32_t max);
  void SetBarValue(std::int32_t value);
  // Here leftTimes is the count of challenges left, or -1 when there is no daily limit.
  void SetEnable(bool enable, std::int32_t leftTimes);
  // Stores the coach and redraws the cost text. Refresh ends with this call for a times bar, so
  // calling it alone leaves the value and top text untouched.
  void SetStamina(std::shared_ptr<worldmap::SlgCoachModel> coach);
  void Refresh();
  std::int32_t GetSettingValue() const;
  void SetCallBack(std::function<void()> action) { _onSettingChanged = std::move(action); }
  void OnAdd();
  void OnMinus();
  void OnSliderChanged();
  // The stamina one challenge of the tag costs.
  static std::int64_t StaminaOfTag(std::int32_t tag);

  platform::GSlider* _slider = nullptr;
  platform::GButton* _addBtn = nullptr;
  platform::GButton* _minusBtn = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GTextField* _power = nullptr;
  platform::GTextField* _txtTimes = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::Controller* _c1 = nullptr;
  platform::GComponent* _widget = nullptr;
  std::int32_t _type = LevelBar;
  std::int32_t _tag = 0;
  // Not owned. Refresh reads it again at each redraw of a times bar, so the setting must outlive
  // the bar or be replaced by another Assign.
  IHouseKeeperSlgSetting* _setting = nullptr;
  // Null for a team that does not exist yet; the cost is then still shown, in the normal colour.
  std::shared_ptr<worldmap::SlgCoachModel> _model;
  std::function<void()> _onSettingChanged;
  // Tested by the listeners when they fire, so the bar is switched off without removing them.
  bool _enabled = true;
};

// Joins one team toggle with a level bar and a times bar. All three report through the row's
// single callback, and the owner then reads the whole row with GetSetting.
class HouseKeeperUnitCoach : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HouseKeeperUnitCoach"; }
  std::string BindClassName() const override { return "HouseKeeperUnitCoach"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(std::shared_ptr<worldmap::SlgCoachModel> coach, std::int32_t coachIndex, std::int32_t maxLv,
              std::int32_t monsterTag, HouseKeeperRhinoSetting* setting);
  // Three numbers: 1 or 0 for the selected flag, then the level, then the number of challenges.
  std::vector<std::int32_t> GetSetting() const;
  void SetCallBack(std::function<void()> action) { _onSettingChanged = std::move(action); }

  HouseKeeperCoachChoose* _choose = nullptr;
  HouseKeeperCoachBar* _bar1 = nullptr;
  HouseKeeperCoachBar* _bar2 = nullptr;
  std::shared_ptr<worldmap::SlgCoachModel> _model;
  HouseKeeperRhinoSetting* _setting = nullptr;
  std::function<void()> _onSettingChanged;
  std::int32_t _monsterTag = 0;
};

}  // namespace home
