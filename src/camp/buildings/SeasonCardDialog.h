// The season card: a normal and an advanced month card sold for the current season, side by side
// (SeasonCardItem each) with the price, the bonuses while active, a purchase preview box, the
// daily reward box and the countdown to the end of the sale. What the player owns comes from the
// month card records, which live above the camp: read through SeasonCardServices.
//
//   co_await ui::UIHelper::OpenDialog<camp::SeasonCardDialog>("SeasonCardDialog");
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"
#include "widget/PopupWindow.h"

namespace config {
class MonthCardAddition;
class PayStore;
}  // namespace config
namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform
namespace widget {
class CommonCashBuyBtn;
class IdNumItemList;
class TimeFieldCountDown;
}  // namespace widget

namespace camp {

// The month cards of the purchases, the season activity's sale end and the card claim, built
// above the camp. Empty slots: no card is active or drawn, the reward window has not ended, the
// sale ends at 0 and nothing is claimed.
struct SeasonCardServices {
  // MonthCardHelper.InActive / IsGet of a month card id; IsEnd of the season's reward window.
  std::function<bool(std::int32_t monthCardId)> active;
  std::function<bool(std::int32_t monthCardId)> drawn;
  std::function<bool()> rewardEnded;
  // The month card node changed in this frame.
  std::function<bool()> cardsChanged;
  // ActivityTemplateHelper.GetBuyEndTime of the season activity (client parameter SeasonActivityId).
  std::function<std::int64_t()> buyEndTime;
  // MonthCardHelper.ReqMonthCard: the claim of today's reward (MonthCardRequest).
  std::function<void(std::int32_t monthCardId)> claim;

  static SeasonCardServices& Get();
  static void Reset() { Get() = SeasonCardServices{}; }
};

class SeasonBoxBtn : public ui::UIObjectWrap<platform::GButton> {
 public:
  std::string BindClassName() const override { return "SeasonBoxBtn"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void SetState(int state);
  platform::Controller* _state = nullptr;
};

class SeasonCardList : public widget::PopupWindow, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Slb_SeasonCard/Unit_CardList";
  void ConstructFromResource() override;
  const char* TypeName() const override { return "SeasonCardList"; }
  std::string BindClassName() const override { return "SeasonCardList"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const std::vector<std::int32_t>& dataList);

  platform::GList* _listList = nullptr;
  std::shared_ptr<widget::IdNumItemList> _list;
};

class SeasonCardItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  using TipAction = std::function<void(const std::vector<std::int32_t>&, platform::GObject*)>;
  std::string BindClassName() const override { return "SeasonCardItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;

  void Assign(const std::string& payId, TipAction action);
  void RefreshState();
  void OnBuy();
  void OnDaily();
  void ShowDaily();
  void OnBuyShow();
  void ShowBuy();
  void RenderList(int index, platform::GObject* item);

  std::shared_ptr<widget::CommonCashBuyBtn> _btnPay;
  platform::GList* _list = nullptr;
  platform::Controller* _buyState = nullptr;
  platform::Controller* _limit = nullptr;
  std::shared_ptr<SeasonBoxBtn> _boxBuy;
  std::shared_ptr<SeasonBoxBtn> _boxDaily;
  std::int32_t _monthCardId = 0;
  // The card's goods id; its store row is looked up on each use.
  std::string _payStoreId;
  TipAction _tipShow;

 private:
  // The card's shown MonthCardAddition rows (StateShow 0 or above) as the table holds them now;
  // looked up on each draw, so a reload of that table is read afresh.
  std::vector<const config::MonthCardAddition*> Additions() const;
};

class SeasonCardDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SeasonCardDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void ShowTip(const std::vector<std::int32_t>& dataList, platform::GObject* gObject);
  void RefreshState();

  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GTextField* _timeText = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::Controller* _active = nullptr;
  platform::GComponent* _widget = nullptr;
  std::shared_ptr<SeasonCardItem> _normal;
  std::shared_ptr<SeasonCardItem> _adv;
  SeasonCardList* _tip = nullptr;
};

// Builds the preview popup for its package item.
void RegisterSeasonCard();

}  // namespace camp
