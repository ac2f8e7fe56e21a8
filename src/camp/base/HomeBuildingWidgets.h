// The widgets of one home building on the base screen's detail dialogs: its level and the next
// level's cost with the level-up button (UIBuildingLevel), its workers and the next worker's
// price (UIBuildingWork), one hero slot (UnitBuildingRole), the running research's bar inside
// the tech building's HUD item (UIBuildingWorkingItem) and the research icon (BuffSimpleItem).
// They ask the home rules through HomeBuildingRules and send only through them.
//
//   auto level = ui::UIObjectWrap<platform::GComponent>::Create<camp::UIBuildingLevel>(com);
//   level->Assign(12, [] { PlaySound(); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GLoader;
class GProgressBar;
class GTextField;
class LongPressGesture;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}
namespace hero {
class UnitRole;
}

namespace camp {

// A research's icon: `_state` page 0 for an unlearnt talent (unless `showState`), 1 below its
// maximum level, 2 at it; `_icon` the Talent row's Icon at the learnt level, at least 1.
class BuffSimpleItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BuffSimpleItem"; }
  void Assign(std::int32_t talentId, bool showState);

  platform::Controller* _state = nullptr;
  platform::GLoader* _icon = nullptr;
};

// The level of a home building, the next level's cost and the level-up button (tap or hold).
class UIBuildingLevel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // Seconds between the repeats of a held button.
  static constexpr float HoldInterval = 0.1f;

  UIBuildingLevel();
  ~UIBuildingLevel() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UIBuildingLevel"; }
  void InitComponent() override;

  // The building and the action run just before each level-up request; draws everything.
  void Assign(std::int32_t id, std::function<void()> upgradeFunc);
  void Show();
  // The level-up: the missing prerequisite's tip, the source of a short cost (with the gift
  // trigger of items 9 and 22), or the request.
  void ClickGet();

  platform::GTextField* _num = nullptr;
  platform::GTextField* _tip = nullptr;
  platform::GButton* _getBtn = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _enough = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _costNum = nullptr;
  std::unique_ptr<platform::LongPressGesture> _holder;
  std::int32_t _buildingId = 0;
  std::function<void()> _upgradeFunc;
};

// The workers of a home building and the purchase of the next one (tap or hold).
class UIBuildingWork : public ui::UIObjectWrap<platform::GComponent> {
 public:
  UIBuildingWork();
  ~UIBuildingWork() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UIBuildingWork"; }
  void InitComponent() override;

  void Assign(std::int32_t id);
  void Show();
  // Buys one worker when the player owns the price, else opens the price item's source.
  void ClickGet();

  platform::GTextField* _num1 = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::GButton* _getBtn = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _costNum = nullptr;
  platform::Controller* _enough = nullptr;
  std::unique_ptr<platform::LongPressGesture> _holder;
  std::int32_t _buildingId = 0;
};

// The home research in progress: its countdown and bar, and a tap that asks for help while help
// can be asked and opens the home speed-up screen otherwise.
class UIBuildingWorkingItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // The bar's glide to a new value, in seconds.
  static constexpr float BarStep = 0.1f;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UIBuildingWorkingItem"; }
  void InitComponent() override;
  // Reloads the running research; nothing while none runs.
  void Refresh();
  // The owner's per-frame pass: the end, or the time step.
  void Update() override;
  void UpdateTime();
  void OnClick();

  platform::GTextField* _timeField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GProgressBar* _bar = nullptr;
  platform::GButton* _click = nullptr;
  platform::Controller* _state = nullptr;
  std::int64_t _researchUnixTime = -1;
  std::int32_t _durationTime = 0;
  std::int32_t _stateIndex = 0;
  std::int32_t _talentId = 0;
};

// One hero slot of a home building: locked, empty, or a hero with the production bonus it gives.
class UnitBuildingRole : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBuildingRole"; }

  void Assign(std::int32_t index, std::int32_t buildingId, const std::string& heroUid);
  void IsSelect(bool isSelect);

  hero::UnitRole* _role = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _level = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _select = nullptr;
  platform::Controller* _vipTip = nullptr;
  std::int32_t _index = 0;
  std::int32_t _buildingId = 0;
  std::string _heroUid;
};

}  // namespace camp
