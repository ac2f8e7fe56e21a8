// The promotional pop-ups of the season activities. A BaseAdSysFunc entry offers itself to the
// main screen's pop-up sequence only while its activity (the row's CValue1) runs a season that
// has not closed, and opens its dialog after loading that season's tables. The dialog
// (ActivityAdBaseDialog) counts down to the season's deadline, jumps into the season, and when
// left without "do not show again today" deletes the pop-up's daily record so it may come again.
// AdBaseDialog is the same dialog for pop-ups of other features, its unlock id, end time and jump
// id set by the opener.
//
//   unlock::SysFuncImplAttribute::Register<activity::Activity7ADSysFunc>({config::SystemUnlockID::Activity7AD});
//   open the row's dialog with R"({"UnlockId": "Activity7AD", "ActivityId": 1012})"
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/UIDialog.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/IPopup.h"
#include "widget/AdBaseDialog.h"

namespace platform {
class Controller;
class GButton;
class GTextField;
}  // namespace platform

namespace widget {
class IdNumItemList;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

class BaseAdSysFunc : public unlock::DefaultSysFunc, public unlock::IPopup {
 public:
  // The row's activity (CValue1) runs a season before its ClosedTime; that season is kept.
  bool CanPop(const config::SystemPopup& cfg) override;
  // The season's tables and package replacements, the season made current, then the dialog.
  void OnOpenDialog(ui::UIDialog::Args args) override;

  std::int32_t _seasonId = 0;

 private:
  static platform::Task<> OpenAfterLoad(std::shared_ptr<BaseAdSysFunc> self, ui::UIDialog::Args args);
};

class DigTreasureAdSysFunc : public BaseAdSysFunc {};
class CelebrationAdSysFunc : public BaseAdSysFunc {};
class NINIAdSysFunc : public BaseAdSysFunc {};
class MillionaireADSysFunc : public BaseAdSysFunc {};
class ChickenADSysFunc : public BaseAdSysFunc {};
class Activity7ADSysFunc : public BaseAdSysFunc {};
class Activity8ADSysFunc : public BaseAdSysFunc {};
class Activity9ADSysFunc : public BaseAdSysFunc {};
class TemplateMultiPassADSysFunc : public BaseAdSysFunc {};
class TemplateCollectionGiftADSysFunc : public BaseAdSysFunc {};

// The open argument of an activity pop-up: a JSON object {"UnlockId": name, "ActivityId": id}.
struct ADBaseData {
  std::string UnlockId;
  std::int32_t ActivityId = 0;
  // Nothing (logged) when the text is no such JSON object.
  static std::optional<ADBaseData> Parse(const std::string& text);
};

// The season pop-ups' form of the pop-up base: the daily record is named by the opener's
// UnlockId text and the go button jumps into the season of ActivityId.
class ActivityAdBaseDialog : public widget::AdBaseDialog {
 public:
  // A non-empty text argument read as ADBaseData; any other argument leaves both unset.
  void OnCreate(const Args& args) override;
  void OnOpen() override;
  std::string DailyRecordName() const override { return UnlockId; }
  // Into the season, unless it has closed.
  void Go() override;

  std::string UnlockId;
  std::int32_t ActivityId = 0;
  std::int32_t _seaconID = 0;
};

#define ACTIVITY_AD_DIALOG(Name)                                 \
  class Name : public ActivityAdBaseDialog {                     \
   public:                                                       \
    std::string BindClassName() const override { return #Name; } \
  };
ACTIVITY_AD_DIALOG(Activity7ADDialog)
ACTIVITY_AD_DIALOG(ActivityNewYearADDialog)
ACTIVITY_AD_DIALOG(ActivitySpringADDialog)
ACTIVITY_AD_DIALOG(FlipCardADDialog)
ACTIVITY_AD_DIALOG(ActivityDouble11ADDialog)
ACTIVITY_AD_DIALOG(DigTreasureTipDialog)
ACTIVITY_AD_DIALOG(MillionaireADDialog)
ACTIVITY_AD_DIALOG(NINIAdDialog)
#undef ACTIVITY_AD_DIALOG

// The celebration pop-up: also lists the rewards of the current season's advert-marked shop goods.
class CelebrationAdDialog : public ActivityAdBaseDialog {
 public:
  std::string BindClassName() const override { return "CelebrationAdDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  // The Award pairs of the season's ActivityShop rows with AdShow 1, in table order.
  static std::vector<std::int32_t> AdShopRewards(std::int32_t seasonId);

  std::shared_ptr<widget::IdNumItemList> _list;
};

// The seven-day rank pop-up: the top season of the row's activity group picks the page, the title
// and the five item icons; the countdown runs to the group's last event's ClosedTime.
class Day7RankAdDialog : public ActivityAdBaseDialog {
 public:
  std::string BindClassName() const override { return "Day7RankAdDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void ClickGo() override;

  platform::GButton* _icons[5] = {};
  platform::Controller* _page = nullptr;
  platform::GTextField* _sTitle = nullptr;
  std::int32_t topSeason = 0;
};

// The pop-up of another feature: the opener sets the unlock id (the daily record's name), the
// end time and the jump id.
class AdBaseDialog : public widget::AdBaseDialog {
 public:
  std::string BindClassName() const override { return "AdBaseDialog"; }
  config::SystemUnlockID UnlockId() const override { return unlockId_; }
  std::int64_t EndTime() const override { return endTime_; }
  std::int32_t JumpId() const override { return jumpId_; }
  void SetUnlockId(config::SystemUnlockID id) { unlockId_ = id; }
  void SetEndTime(std::int64_t t) { endTime_ = t; }
  void SetJumpId(std::int32_t id) { jumpId_ = id; }

  std::function<void()> endTimeCallback;

 private:
  config::SystemUnlockID unlockId_ = config::SystemUnlockID::None;
  std::int64_t endTime_ = 0;
  std::int32_t jumpId_ = 0;
};

// The pop-up dialogs under their row names.
std::vector<ui::DialogType> ActivityAdDialogTypes();
void RegisterAdPopups();

}  // namespace activity
