// Small dialogs that several screens share: the monster skill list (MonsterSkillDialog),
// the account-name input (NameDialog), the network mask shown while the main connection
// is re-established (NetworkMaskDialog) and the speed-up item tip (CommonItemSpeedTip).
// The mask without behaviour of its own is ui::BlackMaskDialog.
//
//   auto skills = co_await ui::UIHelper::OpenDialog<widget::MonsterSkillDialog>();
//   if (skills) skills->Assign(monster->Skills);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace pbproto {
class AccelerateItem;
}

namespace widget {

class MonsterSkillDialog : public ui::UIDialog {
 public:
  // The inner component that holds the skill list.
  class Widget : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void DescribeFields(ui::BindFieldList& f) override { f.Control("skillList", skillList, "GList"); }
    std::string BindClassName() const override { return "MonsterSkillDialog.Widget"; }
    platform::GList* skillList = nullptr;
  };

  MonsterSkillDialog() { SetOverrideAni(true); }
  // Skill ids, one cell each.
  void Assign(std::vector<std::int32_t> data);

  void InitComponent() override;
  void OnOpen() override;
  void OnClose() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MonsterSkillDialog"; }

  std::shared_ptr<Widget> _widget;
  platform::GButton* _closeBtn = nullptr;
  platform::Transition* _in = nullptr;
  std::vector<std::int32_t> skillInfo;

 private:
  platform::GList* List() const { return _widget ? _widget->skillList : nullptr; }
};

// The account name of the login node, typed by the player. OK stores the text as
// typed and closes; Cancel only closes.
class NameDialog : public ui::UIDialog {
 public:
  void OnOpen() override;
  void OnClose() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "NameDialog"; }

  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GTextInput* _input = nullptr;

 private:
  void OnOk();
  int okId_ = 0;
  int cancelId_ = 0;
};

// The screen-wide waiting mask of a relogin: plays "play" and closes itself in the first
// frame in which the main connection is open.
class NetworkMaskDialog : public ui::UIDialog {
 public:
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "NetworkMaskDialog"; }

  platform::Transition* play = nullptr;

 private:
  bool closing_ = false;
};

// The speed-up item list sub-widget (the child "fastTip") in a small dialog, opened by its
// dialog name only; a tap on its mask closes it.
class CommonItemSpeedTip : public ui::UIDialog {
 public:
  // ItemSpeedTip.Assign of the list; nothing for an absent list or sub-widget.
  void Assign(const std::vector<pbproto::AccelerateItem>* list);
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CommonItemSpeedTip"; }

  platform::GComponent* _fastTip = nullptr;
};

}  // namespace widget
