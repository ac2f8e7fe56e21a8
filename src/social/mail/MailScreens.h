// The mailbox and the reading screen of text mails. MailListDialog shows the mails of one
// channel at a time (a tab per unlocked channel, unread first, newest first), with claim-all
// and delete-all, and opens the screen of a tapped mail's kind: MailContentDialog for mails
// with a text body, the world-map report screens (by row name, the model as argument) for
// the others. MailItem2 is the list cell.
//
//   ui::UIHelper::OpenDialog<social::MailListDialog>("MailListDialog").Forget();
//   ui::UIHelper::OpenDialog<ui::UIDialog>("MailContentDialog", std::shared_ptr<social::MailModel>(mail)).Forget();
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ObservableBinder.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "social/mail/MailModel.h"
#include "ui/UIDialog.h"

namespace widget {
class ButtonWithRedDot;
}

namespace social {

class IMailChannel;
class MailData2;

// One mail of the list.
class MailItem2 : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Mail/MailItem2";
  static void Register();
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MailItem2"; }
  const char* TypeName() const override { return "MailItem2"; }

  void Assign(const MailModel& mail);

  platform::Controller* _type = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _battleState = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GTextField* _expiredTime = nullptr;
};

class MailListDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "MailListDialog";
  // The screen of each report kind, by row name.
  static constexpr const char* CollectDialog = "SlgMailCollectListDialog";
  static constexpr const char* BattleReportDialog = "SlgMailBattleReportDialog";
  static constexpr const char* ScoutDialog = "SlgMailScoutDialog";
  static constexpr const char* FirstOccupyDialog = "SlgMailFirstOccupyDialog";
  static constexpr const char* AttackListDialog = "SlgMailAttackListDialog";

  MailListDialog();
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MailListDialog"; }

  void SelectChannel(int index);
  void RefreshTabs();
  void RefreshList();
  void OnClickMail(const std::shared_ptr<MailModel>& mail);
  void OnClaimAll();
  void OnDeleteAll();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GList* _tabList = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
  platform::GTextField* _num = nullptr;
  std::vector<std::shared_ptr<widget::ButtonWithRedDot>> _tabs;
  MailData2* _data = nullptr;
  std::vector<IMailChannel*> _channels;
  IMailChannel* _channel = nullptr;
  std::vector<std::shared_ptr<MailModel>> _mails;
};

class MailContentDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "MailContentDialog";

  MailContentDialog();
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override { Refresh(); }
  void OnClose() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MailContentDialog"; }

  void SetMail(std::shared_ptr<MailModel> mail);
  void Refresh();
  void OnClaim();
  void OnDelete();

  platform::GComponent* _widget = nullptr;
  platform::Controller* _isReward = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _deleteBtn = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GTextField* _mailTitle = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GList* _list = nullptr;
  MailData2* _mailData = nullptr;
  std::shared_ptr<MailModel> _mail;
  core::ObservableBinder _binder;
  std::vector<pbproto::MailAttachmentInfo> _items;
};

}  // namespace social
