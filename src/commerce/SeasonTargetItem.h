// One target quest of the season target screen's chosen tab: name, description, progress, its
// two rewards, and a go button (in progress), a claim button (completed) or the claimed mark.
// The go button closes the target screen before the quest's jump, so the screen is not left
// under the one jumped to.
//
//   auto row = ui::UIObjectWrap<platform::GComponent>::Create<commerce::SeasonTargetItem>(cell);
//   row->Assign(quest, seasonId);
#pragma once

#include <cstdint>
#include <string>

#include "net/messages/quest.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class GTextField;
class Transition;
}  // namespace platform

namespace commerce {

// One tab of the season target screen: its title (name and completion) and red dot.
class SeasonTabItem : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SeasonTabItem"; }

  // Selects that page of the red dot when the controller has it.
  void SetRedDot(int isShow);
  void Assign(const std::string& titleText, int isShow);
  void StopAni();

  platform::Controller* _redDot = nullptr;
  platform::GTextField* _title = nullptr;
  platform::Transition* _down = nullptr;
};

class SeasonTargetItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // The row name of the season target screen, closed by the go button.
  static constexpr const char* kTargetDialog = "SeasonTargetDialog";

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SeasonTargetItem"; }
  void InitComponent() override;

  void Assign(const pbproto::QuestInfo& questInfo, std::int32_t seasonId);
  // 0 go, 1 claim, 2 claimed; ignored below 0 or past the controller's pages.
  void SetBtnState(int btnState);
  void SetTitleText(const std::string& text);
  void SetContentText(const std::string& text);
  void OnClickGet();
  void OnClickGo();

  std::int32_t nId = 0;
  std::int32_t subGroup = 0;
  std::int32_t groupId = 0;

  platform::Controller* _state = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GTextField* _times = nullptr;
  platform::GObject* _btnGet = nullptr;
  platform::GObject* _btnGo = nullptr;
  platform::GObject* _item1 = nullptr;
  platform::GObject* _item2 = nullptr;
};

}  // namespace commerce
