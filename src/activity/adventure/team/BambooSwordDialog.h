// The team adventure's main page: the phase with its countdown, the way into exploration, the
// handbook, chest and team buttons with the activity's four red dots, the pop-up gift button,
// and the notices when the player creates, joins or leaves a team. A tap on a ranking row of a
// team opens that team's member popup. The page never closes by itself.
//
//   ui::UIHelper::OpenDialog<activity::BambooSwordDialog>("BambooSwordDialog", std::any(activity::ActParam(seasonId)));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/TemplateDialog.h"
#include "activity/adventure/team/BambooSwordData.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GComponent;
class GImage;
}  // namespace platform
namespace pbproto {
class RankInfo;
}
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

// The gift button with the countdown to the end of the adventure's pop-up gift offer.
class BambooSwordGiftPackItem : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BambooSwordGiftPackItem"; }
  void InitComponent() override;
  // Counts down to `time` (Unix seconds) and steps the countdown; called every frame.
  void Update(std::int64_t time);
  // The pop-up gift screen of the adventure; nothing on iOS while the client parameter
  // IOSCloseFuncEnable is on.
  void OnClick();

  platform::GTextField* txtName = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> txtTime;
};

class BambooSwordDialog : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "BambooSwordDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnClose() override;

  void OnClickExplore();
  void OnClickHandbook();
  void OnClickChest();
  void OnClickTeam();
  void OnClickServers();
  // A ranking row's tap: the member popup of the row's team.
  void OnClickRankItem(const pbproto::RankInfo& info, platform::GObject* target);

  void Refresh();
  void RefreshRedDots();
  void CheckActivityTime();
  void OnActStateChanged();
  // Opens the created (0) or joined (1) notice.
  void ShowTeamNotice(std::int32_t kind);

  platform::GComponent* _widget = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _rule = nullptr;
  platform::GButton* _serverbtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _refreshBtn;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<widget::TimeFieldCountDown> _stateTime;
  platform::GObject* _stateTimeBg = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::vector<std::shared_ptr<widget::ButtonWithRedDot>> _rightBtns;
  platform::Controller* _pack = nullptr;
  std::shared_ptr<BambooSwordGiftPackItem> _btnGift;

  // The phase and whether the day's exploration window is open, as the page shows them: taken
  // where the page is drawn (at its show) and at each time check.
  BambooSwordState _actState = BambooSwordState::None;
  bool _isOpen = false;
  float _preTime = 0;

 private:
  bool _shown = false;
};

}  // namespace activity
