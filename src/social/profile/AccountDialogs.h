// Small screens around the player's account: the gift code input (CodeDialog), the
// player's activity code (ActivityCodeDialog), the announcement list (AnceDialog), the
// report form for another player (ReportPlayerDialog), the report form that sends nothing
// and its confirmation (FakeReportDialog, FakeReportSucDialog) and an empty purchase
// dialog (PowerDialog). Each opens by its row name.
//
//   auto report = co_await ui::UIHelper::OpenDialog<social::ReportPlayerDialog>();
//   if (report) report->Assign(uid, name);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/Announcement.h"
#include "net/messages/player.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace widget {
class ButtonWithCost;
class UnitConsumeAsset;
}  // namespace widget

namespace social {

// Requests of the player's own account.
class PlayerHelper {
 public:
  // Asks the server for the player's activity code (PlayerActivityCodeRequest).
  static void RequestActCode();
  // The server detail dialog of a server record (PlayerServerDetailDialog), awaited open.
  static platform::Task<void> OpenPlayerServerDetialDialog(pbproto::RegionInfo regionInfo);
};

class CodeDialog : public ui::UIDialog {
 public:
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CodeDialog"; }
  // An empty input tips "CodeMustNoEmpty"; any other is sent as typed and the dialog closes.
  void OnOkBtnClicked();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GTextInput* _input = nullptr;
  platform::Controller* _numItem = nullptr;
  platform::GComponent* _cost1 = nullptr;
  platform::GComponent* _cost2 = nullptr;
  platform::GButton* _okBtn = nullptr;
};

class ActivityCodeDialog : public ui::UIDialog {
 public:
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ActivityCodeDialog"; }
  // Copies a known code and tips "CopiedToClipboard".
  void OnClickBtn();

  platform::GTextInput* _input = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GComponent* _widget = nullptr;
};

class AnceDialog : public ui::UIDialog {
 public:
  // One announcement row.
  class Item : public platform::GComponent, public ui::IBindable {
   public:
    static constexpr const char* ComponentUrl = "ui://Announcement/Item";
    static void Register();
    void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "AnceDialog.Item"; }
    const char* TypeName() const override { return "AnceDialog.Item"; }
    void Assign(const config::Announcement& cfg);

    platform::GTextField* _title = nullptr;
    platform::GTextField* _subTitle = nullptr;
    platform::GTextField* _time = nullptr;
    platform::GTextField* _text = nullptr;
  };

  // The rows come from the Announcement table, loaded before the list is built.
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override { Refresh(); }
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "AnceDialog"; }
  // Every row of the Announcement table, in table order.
  void Refresh();
  void OnRenderItem(int index, platform::GObject* item);

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  // The ids of the notices listed; each line looks its row up when it draws, so a line drawn after
  // a reload shows the new load's text, and one whose row the reload took away stays as drawn.
  std::vector<std::int32_t> _ids;
};

class ReportPlayerDialog : public ui::UIDialog {
 public:
  void Assign(std::string targetUid, std::string targetName);
  void InitComponent() override;
  void OnOpen() override { InitTypes(); }
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ReportPlayerDialog"; }
  // The reasons of "ReportPlayerTypes", split at every "|".
  void InitTypes();
  void OnItemRenderer(int index, platform::GObject* row);
  void OnInputChanged();
  // Sends the report with the trimmed message; an empty one tips "ReportPlayerContentEmpty".
  void OnClickConfirm();
  void OnClickService() {}

  platform::GComponent* _widget = nullptr;
  platform::GButton* _btnClose = nullptr;
  platform::GButton* _btnService = nullptr;
  platform::GButton* _btnConfirm = nullptr;
  platform::GList* _listType = nullptr;
  platform::GTextInput* _input = nullptr;
  platform::GTextField* _txtNum = nullptr;
  std::vector<std::string> _types;
  // The chosen reason's row: 0 when the reasons are listed, then the tapped row.
  int _selectedIndex = 0;
  std::string _targetUid;
  std::string _targetName;
};

// A report form that sends nothing: OK shows the confirmation and closes.
class FakeReportDialog : public ui::UIDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FakeReportDialog"; }
  void GoNext();

  platform::GButton* _closeBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
};

class FakeReportSucDialog : public ui::UIDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FakeReportSucDialog"; }

  platform::GButton* _closeBtn = nullptr;
};

// A purchase dialog whose purchase does nothing.
class PowerDialog : public ui::UIDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PowerDialog"; }
  void ClickClose();
  void BuyPower() {}
  void LeaveNum() {}
  void ShowNum() {}
  void InitOkBtn() {}

  platform::GButton* _backBgBtn = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _buyNum = nullptr;
  platform::GComponent* _okBtn = nullptr;
};

// The dialog types of these screens, for the dialog registry.
std::vector<ui::DialogType> AccountDialogTypes();

}  // namespace social
