// The battle pass screen: a tab per pass kind (BattlePassTab), the passes of the chosen kind, the
// levels of the chosen pass with their free and paid rewards, the progress, the time left, the
// paid line's price and buy button, and the button that leads to where the pass progresses. In
// a running season the liveness tab shows the season pass. It redraws on every pass push.
//
//   auto screen = co_await ui::UIHelper::OpenDialog<commerce::BattlePassComponent>();
//   if (screen) screen->Assign(pbproto::BattlePassType::BattlePassBuilding);   // the main pass by default
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commerce/BattlePassView.h"
#include "config/BattlePass.h"
#include "net/messages/battlepass.pb.h"
#include "net/messages/enums.pb.h"
#include "ui/UIDialog.h"

namespace platform {
class GList;
class GProgressBar;
class GTextField;
}  // namespace platform
namespace widget {
class CommonCashBuyBtn;
class TimeFieldCountDown;
}  // namespace widget

namespace commerce {

class BattlePassItem;

class BattlePassComponent : public ui::UIDialog, public IBattlePassView {
 public:
  BattlePassComponent();
  std::string BindClassName() const override { return "BattlePassComponent"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  // The first shown pass of a kind; nothing changes on screen when the kind shows none.
  void Assign(pbproto::BattlePassType type) override;
  // Pass `id` of the current kind.
  void Assign(std::int32_t id);
  // The season pass of the running season.
  void AssignSeasonBP(std::int32_t type);
  void Show();
  void OnEndTime();
  void ClickBuy();
  void ClickGo();
  void RenderTab(int index, platform::GObject* item);
  void RenderState(int index, platform::GObject* item);
  void RenderPassItem(int index, platform::GObject* item);
  // The goods of the shown pass: for the buy button (`forButton`, the first unbought pass of the
  // kind from the end) or for the discount tag (the shown pass).
  std::string FindGoods(bool forButton) const;

  std::int32_t _type = 1;
  std::int32_t _id = 0;
  std::vector<config::BattlePass> _battlePasses;
  std::vector<std::int32_t> _ids;
  std::vector<std::int32_t> parametertable;
  std::int32_t _seasonId = 0;

  platform::GList* _tabList = nullptr;
  platform::GList* _stateList = nullptr;
  platform::GList* _list = nullptr;
  BattlePassItem* _item = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _disShow = nullptr;
  platform::Controller* _isFinish1 = nullptr;
  platform::Controller* _isFinish2 = nullptr;
  platform::GProgressBar* _proBar = nullptr;
  platform::GTextField* _barText = nullptr;
  platform::GTextField* _curContent = nullptr;
  platform::GTextField* _levelText = nullptr;
  platform::GTextField* _discount2 = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _sTitle = nullptr;
  platform::GTextField* _sTitle2 = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time, _time2;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn;
  platform::GObject* _btnGo = nullptr;

 private:
  const pbproto::BattlePassInfo* Record() const;
  void ShowTime();
  void ShowGoods();
};

}  // namespace commerce
