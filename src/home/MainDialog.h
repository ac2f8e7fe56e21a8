// The home screen ("MainDialog", opened by the main tab's handler): over the idle battle
// it shows the profile widget and currency bar, three columns of feature buttons, the
// chapter panel, the idle-reward chest, the quest tip, the chat ticker, the world-map
// chapter panel and the region red packet entry. It posts newly unlocked features to
// chat, and pauses the idle battle while another dialog (the reward dialog aside)
// covers it. Panels of later features are reached through HomeServices.
//
//   ui::UIHelper::OpenDialog<home::MainDialog>().Forget();   // what MainSysFunc does on a tap
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "home/HomeDialogBase.h"

namespace widget {
class SystemFuncList;
class SysFuncList_MainLeft;
}  // namespace widget

namespace home {

class MainDialog : public HomeDialogBase {
 public:
  ~MainDialog() override;

  platform::Task<bool> WaitReady() override;
  void OnClose() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MainDialog"; }

  // The subscriber of DefaultSysFunc::OnSysFuncState: an unlocked feature's chat text, once.
  void Register(const std::string& content, bool isUnlock);
  void Refresh(bool force);
  void RefreshTrainingBtn(bool force);
  void RefreshRegionRedPacketShow();
  void RefreshSlgChapter();
  void OnRedPacketShowClick();
  void OnOpenTraining();

  // The unlock texts posted to chat in this process.
  static std::set<std::string>& PostedSysMessages();
  // This screen's subscription to OnSysFuncState stands.
  bool IsSubscribed() const { return subscribed_; }

  platform::GObject* _chatItem = nullptr;
  platform::GObject* _chest = nullptr;
  platform::GObject* _mainTask = nullptr;
  std::shared_ptr<widget::SysFuncList_MainLeft> _list1;
  std::shared_ptr<widget::SystemFuncList> _list2;
  std::shared_ptr<widget::SystemFuncList> _list3;
  platform::GObject* _bubble = nullptr;
  double _openTime = 0;
  platform::Controller* _redPacket = nullptr;
  platform::Controller* _showSlg = nullptr;
  platform::GObject* _redPacketShow = nullptr;
  platform::GObject* _slgChapter = nullptr;
  platform::GObject* _mainSection = nullptr;

 private:
  void Unsubscribe();

  bool subscribed_ = false;
  bool listsDirty_ = false;
};

}  // namespace home
