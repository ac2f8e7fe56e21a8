// The notification settings: the kinds of the WechatPush table in groups, each with an
// on/off switch whose state the server keeps (the player detail node's push settings); a
// tap sends the new state. OK asks the platform again for the subscription templates,
// marks today's request and opens the explanation page "TurnNotificationsDialog".
//
//   ui::UIHelper::OpenDialog<social::NotificationSettingDialog>("NotificationSettingDialog").Forget();
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/WechatPush.h"
#include "net/messages/player.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace social {

class NotificationSettingDialog : public ui::UIDialog {
 public:
  // One group of kinds.
  class SettingCell : public platform::GComponent, public ui::IBindable {
   public:
    static constexpr const char* ComponentUrl = "ui://NotificationSetting/SettingCell";
    static void Register();
    void ConstructFromResource() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SettingCell"; }
    const char* TypeName() const override { return "SettingCell"; }

    // Sorts the rows by Sort and shows them.
    void Assgin(std::vector<const config::WechatPush*> rows, std::int32_t groupId);
    void RenderItem(int index, platform::GObject* row);
    static void SetSwitchOn(platform::GObject* button, bool on);
    // A kind is on unless the stored setting says Closed.
    bool IsOn(std::int32_t pushId) const;
    // Sends the kind's new state; the switch follows the server's push.
    void OnSwitchClicked(std::int32_t pushId);

    platform::GList* _list = nullptr;
    platform::GTextField* _title = nullptr;
    const std::map<std::int32_t, pbproto::PushSettingInfo>* _data = nullptr;
    // The group's kind ids in Sort order; the list looks each row up when it draws it, so a reload
    // of the push table is read afresh.
    std::int32_t _group = 0;
    std::vector<std::int32_t> showData;
  };

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override { Refresh(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "NotificationSettingDialog"; }

  void Refresh();
  void RenderItem(int index, platform::GObject* cell);
  void ClickOk();

  platform::GComponent* _widget = nullptr;
  platform::GList* _settingList = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  // The groups in table order; each cell takes its group's rows from the table when it is drawn.
  std::vector<std::int32_t> _keyList;
};

// The explanation page opened by the settings' OK button: a back button only.
class TurnNotificationsDialog : public ui::UIDialog {
 public:
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TurnNotificationsDialog"; }

  platform::GButton* _backBtn = nullptr;
};

// A prompt whose go button jumps to the subscription destination (jump row 63) and closes.
class MessageSubDialog : public ui::UIDialog {
 public:
  static constexpr std::int32_t SubscribeJumpId = 63;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MessageSubDialog"; }

  platform::GButton* _closeBtn = nullptr;
  platform::GButton* _go = nullptr;
};

}  // namespace social
