// The new-hero promotion's hub page: its draw button opens the season's "TemplatePlay1" entry,
// its tab buttons open the activity's other pages, and each button counts down to the time its
// entry's countdown kind names (client parameter ActivityTimes: entry name, kind). The server
// list button asks for the activity's servers; the page closes at the season's closing time.
//
//   ui::UIHelper::OpenDialog<activity::ActivityNewHeroDialog>("ActivityNewHeroDialog",
//   std::any(activity::ActParam(71))).Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/TemplateDialog.h"
#include "widget/SysFuncButton.h"

namespace config {
class ActivitySeason;
}
namespace platform {
class GButton;
}
namespace widget {
class TimeFieldCountDown;
}

namespace activity {

class ActivitySystemFuncList;

// An entry button with a countdown of its own on its child "time".
class ActivityHeroBtn : public widget::SysFuncButton {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "ActivityHeroBtn"; }

  // Day format FormatTimeDayHourMinute, hour/minute/second format FormatTimeHourMinuteSecond,
  // each wrapped in strFormat; nothing is written before startTime, a zero end shows the base text.
  void SetTime(std::int64_t startTime, std::int64_t endTime, const std::string& strFormat);
  // The entry's step, then the countdown's.
  void UpdateFromHandler() override;

  std::shared_ptr<widget::TimeFieldCountDown> _time;
};

// The countdown an entry's kind gives on a page of `season`.
struct NewHeroCountdown {
  NewHeroCountdown(std::int64_t start, std::int64_t end, bool announce)
      : startTime(start), endTime(end), announceFormat(announce) {}
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  // The tab buttons wrap it in the text of "AnnouTime" instead of "{0}".
  bool announceFormat = false;
};

class ActivityNewHeroDialog : public TemplateDialog {
 public:
  static constexpr const char* kDrawEntry = "TemplatePlay1";
  static constexpr std::int32_t kTabGroup = 15;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ActivityNewHeroDialog"; }
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnShow() override;
  void OnUpdate() override;

  // Reads ActivityTimes as (entry name, decimal kind) pairs; an odd last name is ignored.
  static std::map<std::string, std::int32_t> ParseActivityTimes(const std::vector<std::string>& values);
  // The countdown of an entry named `name` by its kind (a name not listed: none).
  NewHeroCountdown CountdownOf(const std::string& name) const;
  void OnRefresh(ActivitySystemFuncList& list);
  void RefreshTab();

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _serverbtn = nullptr;
  std::shared_ptr<ActivitySystemFuncList> _tabList;
  ActivityHeroBtn* _drawBtn = nullptr;
  std::map<std::string, std::int32_t> ActivityTimes;
  const config::ActivitySeason* table = nullptr;
  ActParam _actParam;

 private:
  std::vector<ActivityHeroBtn*> TabButtons() const;
};

// The hub under its row name, and its button class at the package's button address.
std::vector<ui::DialogType> NewHeroHubTypes();
void RegisterNewHeroHubComponents();
inline constexpr const char* kNewHeroHubButtonUrl = "ui://ActivityNewHero/Btn_Hero";

}  // namespace activity
