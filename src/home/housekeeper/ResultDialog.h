// The housekeeper's result screen: the outcome of each mission of a run as the server reports
// it, in three lists (succeeded, failed, shop), and the shop mission run by itself in passes,
// one run request each, until the card's passes are done, a pass fails, nothing can be bought
// or the player stops them.
//
//   ui::UIHelper::OpenDialog<home::ResultDialog>("ResultDialog", std::any(datas)).Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/housekeeper/HouseKeeperHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "view/model/TimeContral.h"

namespace platform {
class Controller;
}
namespace widget {
class MoneyResWidget;
}

namespace home {

class ResultDialog : public ui::UIDialog {
 public:
  using Datas = std::vector<std::shared_ptr<IHousekeeperData>>;

  ResultDialog();
  std::string BindClassName() const override { return "ResultDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  void Refresh();
  void SetShopData();
  void SetMaxRefreshTimes();
  void ClickOk();
  void StopShop();
  // One shop pass: the run request with the shop mission alone.
  void RunShopPass();
  void RenderSucItem(int index, platform::GObject* row);
  void RenderFaultItem(int index, platform::GObject* row);
  void RenderShopItem(int index, platform::GObject* row);

  platform::GComponent* _widget = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _sucList = nullptr;
  platform::GList* _faultList = nullptr;
  platform::GList* _shopList = nullptr;
  platform::Controller* _state = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GObject* _suc = nullptr;
  platform::GObject* _fail = nullptr;
  platform::GObject* _shop = nullptr;

  Datas _housekeeperDatas;
  std::map<pbproto::HousekeeperMissionType, std::shared_ptr<IHousekeeperData>> _dict;
  std::vector<pbproto::HousekeeperOutput> _SucData;
  std::vector<pbproto::HousekeeperOutput> _FaultData;
  std::vector<pbproto::HousekeeperOutput> _ShopData;
  std::int32_t ShopCount = 0;
  std::int32_t curShopCount = 0;
  std::optional<view::TimeContral> time;
  std::int32_t IntervalTime = 3;
  std::shared_ptr<ShopHKData> shopData;
  // The text of each shop row as it was first rendered: a pass's text keeps the pass it reported.
  std::vector<std::string> _shopTexts;

 private:
  void Stats(platform::GObject* row, const std::string& text);
  std::string DescOf(const pbproto::HousekeeperOutput& output);
};

}  // namespace home
