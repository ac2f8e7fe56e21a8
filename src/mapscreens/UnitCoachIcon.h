// The march-team and town-gate buttons of the world screen's team bar, the base screen's work
// column and the line-up screens' team cells. UnitCoachIcon follows one march team: its state
// icon and page, a stamina bar while it is free, the march's progress (and the time left while it
// moves or returns) and the collection's progress; a tap takes the player to the team (the map
// camera on its tile, following its march, or its line-up when idle). UnitTownGateIcon shows the
// town gate; its tap opens the line-up screen on the gate's page (the last of SlgGroupAndGateMenu).
// The host calls OnUpdate every frame while the icon is on a shown screen.
//
//   mapscreens::UnitCoachIcon::Register();
//   icon->Assign(slgData.CoachStore.GetElement(1), &world, nullptr);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ObservableBinder.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
}
namespace worldmap {
class ISlgWorld;
class SlgCoachModel;
class SlgWorld;
}  // namespace worldmap

namespace mapscreens {

class UnitCoachIcon : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://SlgHud/UnitCoachIcon";
  static void Register(const std::string& url = Url);

  // A span of the team's march or collection; ShowTime: the time left goes into _txtState.
  struct ProgressTime {
    ProgressTime(std::uint32_t start, std::uint32_t end, bool showTime) : StartTime(start), EndTime(end), ShowTime(showTime) {}
    std::uint32_t StartTime = 0;
    std::uint32_t EndTime = 0;
    bool ShowTime = false;
    // The share of the span passed at `now`; a span without length is complete.
    double GetTime(std::int64_t now) const;
  };

  UnitCoachIcon();
  ~UnitCoachIcon() override;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitCoachIcon"; }

  // `world` may be null; `onSelfClick` replaces the default tap of an unlocked team when set.
  void Assign(std::shared_ptr<worldmap::SlgCoachModel> model, worldmap::ISlgWorld* world, std::function<void()> onSelfClick);
  void Refresh();
  void SetTime();
  // Recomputes the team's state (a change refreshes through the observer) and the time left.
  void OnUpdate();
  void OnClickSelf();

  const std::shared_ptr<worldmap::SlgCoachModel>& Model() const { return _coachModel; }
  worldmap::ISlgWorld* World() const { return _world; }

  platform::GLoader* _iconState = nullptr;
  platform::GProgressBar* _progress = nullptr;
  platform::GTextField* _txtState = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _lock = nullptr;

 private:
  platform::Task<void> KeepWorld(platform::Task<worldmap::SlgWorld*> move);

  core::ObservableBinder _binder;
  std::shared_ptr<worldmap::SlgCoachModel> _coachModel;
  worldmap::ISlgWorld* _world = nullptr;
  std::function<void()> _onClick;
  std::optional<ProgressTime> _time;
  std::int64_t _lastUpdateTime = -1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class UnitTownGateIcon : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://SlgHud/UnitTownGateIcon";
  static void Register(const std::string& url = Url);

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitTownGateIcon"; }
  void ShowGate() { GateRefresh(); }
  // The gate's name from its Camp row, its icon and a full bar.
  void GateRefresh();
  // The line-up screen on the gate's page.
  void GoGroupDialog();

  platform::GTextField* _txtState = nullptr;
  platform::GLoader* _iconState = nullptr;
  platform::GProgressBar* _progress = nullptr;
};

}  // namespace mapscreens
