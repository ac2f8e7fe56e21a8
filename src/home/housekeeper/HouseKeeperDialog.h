// The housekeeper of one month card: its mission rows on pages, each row its own item class,
// and the main button that buys the card, runs every ticked mission at once (then the result
// screen) or, for the second card, stops its running world-map work.
//
//   ui::UIHelper::OpenDialog<home::HouseKeeperDialog>("HouseKeeperDialog", std::any(std::string("511"))).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Housekeeper.h"
#include "home/housekeeper/HouseKeeperHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}

namespace home {

class HouseKeeperDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "HouseKeeperDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Refresh();
  void SetShowCfg();
  void ShowBtn();
  void ShowReport();
  void ClickGet();
  std::string ListItemProvider(int index) const;
  void RenderDrawItem(int index, platform::GObject* item);
  bool IsSecondCard() const;

  platform::GComponent* _widget = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _awardBtn = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::vector<config::Housekeeper> _ShowCfg;
  std::vector<std::shared_ptr<IHousekeeperData>> _housekeeperDatas;
  std::string MonthCardGoodId;
  std::int32_t MonthCardId = 11;
};

}  // namespace home
