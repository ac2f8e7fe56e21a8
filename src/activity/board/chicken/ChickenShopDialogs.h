// The chicken farm's smaller screens: the chick shop with its rows and purchase confirmation, the
// overview of every kind with its sell price and breeding results, the short breeding animation
// and the farm's promotional pop-up. Only the shop sends a request (a buy, answered by the
// server's ChickenNotify with the new chick).
//
//   ui::UIHelper::OpenDialog<activity::ChickenShopDialog>("ChickenShopDialog");
//   breed->SetIcon(kindIcon); breed->Show();   // closes itself after 3 s
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ads/AdPopups.h"
#include "commerce/BuyCommonDialogs.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "widget/ListDialogShell.h"

namespace config {
class ActivityChicken;
}
namespace platform {
class Controller;
class Transition;
}  // namespace platform
namespace widget {
class MoneyResItem;
class MoneyResWidget;
}  // namespace widget

namespace activity {

// One kind on sale: its icon, name and price, page 0 when affordable and 1 when not.
class ChickenBuyItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1006_ChickenShop/Unit_ChickenBuyItem";

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChickenBuyItem"; }
  const char* TypeName() const override { return "ChickenBuyItem"; }

  void Assgin(std::int32_t Id);
  // A tap: the confirmation when affordable, else the source of the first item held too few of.
  void Click();
  bool CanPay() const { return _canPay; }

  platform::GLoader* _icon = nullptr;
  platform::GLoader* _chicken = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _name = nullptr;
  platform::Controller* _num = nullptr;
  const config::ActivityChicken* _cfg = nullptr;

 private:
  std::int32_t _id = 0;
  bool _canPay = false;
  bool _tapBound = false;
  std::function<void()> _onTap;
};

class ChickenShopDialog : public widget::ListDialogShell {
 public:
  std::string BindClassName() const override { return "ChickenShopDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Show();

  std::shared_ptr<widget::MoneyResWidget> _money;
  std::vector<std::int32_t> _MainChickenId;
  std::vector<std::int32_t> cost;

 protected:
  void RenderItem(int index, platform::GObject* cell) override;
  // The farm's push (a bought chick) redraws the rows.
  bool ListDataChanged() const override;
  void OnListDataChanged() override { Show(); }
};

// The purchase confirmation: the base's cost and OK button, with the chick bought in _itemicon.
class ChickenBuyCommonDialog : public commerce::BuyCommonDialog {
 public:
  std::string BindClassName() const override { return "ChickenBuyCommonDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t costId, std::int32_t costNum, const std::string& iconUrl, std::function<void()> onClick);

  platform::GLoader* _itemicon = nullptr;
};

// One kind of the overview: icon, name, sell price and breeding results (or its Desc).
class ChickOverviewItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1006_ChickenShop/Unit_ChickOverviewItem";

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChickOverviewItem"; }
  const char* TypeName() const override { return "ChickOverviewItem"; }

  void Assign(const config::ActivityChicken* chick);

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GLoader* _soldIcon = nullptr;
  platform::GTextField* _price = nullptr;
  const config::ActivityChicken* _chick = nullptr;
};

class ChickenOverviewDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ChickenOverviewDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  platform::GTextField* _title = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GComponent* _widget = nullptr;
  widget::MoneyResItem* _moneyRes = nullptr;
  // The ids of the season's chicken kinds in table order; the list looks each row up when it
  // draws it, so a render after a reload of the chicken table shows the new load's.
  std::vector<std::int32_t> _chicks;
  std::int32_t _moneyId = 0;
};

// The breeding animation: both loaders show the kind, the transition plays, and after 3 s the
// screen closes and the farm redraws.
class ChickenBreedDialog : public ui::UIDialog {
 public:
  static constexpr std::int64_t kShowMs = 3000;

  std::string BindClassName() const override { return "ChickenBreedDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void SetIcon(const std::string& icon);
  void Show();
  // Opened with the kind's icon (a std::string) right after a breed request: the animation waits
  // for the farm's answering push and plays then; with no answer within kAnswerWaitSeconds (the
  // server refused) it closes without playing, so a refusal never looks like a breeding.
  void OnCreate(const Args& args) override;
  void OnOpen() override;
  void OnUpdate() override;
  static constexpr double kAnswerWaitSeconds = 5.0;

  platform::Transition* _t0 = nullptr;
  platform::GLoader* _icon1 = nullptr;
  platform::GLoader* _icon2 = nullptr;
  platform::GComponent* _widget = nullptr;
  int _plays = 0;
  bool _awaitingAnswer = false;
  std::string _answerIcon;
  double _awaitSince = 0;
};

class ChickenAdDialog : public ActivityAdBaseDialog {
 public:
  std::string BindClassName() const override { return "ChickenAdDialog"; }
};

// The screens by row name and the row classes of testdata/ui/Activity1006_ChickenShop.json.
std::vector<ui::DialogType> ChickenShopTypes();
void RegisterChickenShopComponents();

}  // namespace activity
