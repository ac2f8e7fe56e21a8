// The cash store's currency pages: Money2Component lists the cash packs (store tab PayShowCash)
// in Money2Item cells, MoneyComponent the gem packs (PayShowGem) in MoneyItem cells. A cell
// shows the price, the amount, the first-purchase look and bonus, and buys the pack on a tap:
// a cash pack directly (no voucher offer), a gem pack through the full purchase checks.
//
//   auto page = co_await ui::UIHelper::OpenDialog<commerce::Money2Component>();
//   page->Assign();     // lists the packs again
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class PayStore;
}
namespace widget {
class MoneyResWidget;
}

namespace commerce {

// The drawing both pack cells share.
class MoneyItemBase : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(const std::string& goodId);
  void Refresh();
  virtual void ClickGet() = 0;

  platform::Controller* _first = nullptr;
  platform::Controller* _dy = nullptr;
  platform::GTextField* _costNum = nullptr;
  platform::GTextField* _costNum2 = nullptr;
  platform::GTextField* _freeContent = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GLoader* _icon3 = nullptr;
  std::string _goodId;
  const config::PayStore* _store = nullptr;

 protected:
  // The bonus line: "+{0}" with the cash pack's first-purchase bonus or the gem pack's amount.
  virtual void ShowDiscShow() = 0;
};

// A cash pack: bought by MakeDirectPay.
class Money2Item : public MoneyItemBase {
 public:
  std::string BindClassName() const override { return "Money2Item"; }
  void ClickGet() override;

 protected:
  void ShowDiscShow() override;
};

// A gem pack: bought through MakePay.
class MoneyItem : public MoneyItemBase {
 public:
  std::string BindClassName() const override { return "MoneyItem"; }
  void ClickGet() override;

 protected:
  void ShowDiscShow() override;
};

// The list both pages share: one cell per kept goods id.
class MoneyPageBase : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  platform::Task<bool> WaitReady() override;
  void OnOpen() override { Refresh(); }
  void OnUpdate() override;
  void Assign() { Refresh(); }
  virtual void Refresh() = 0;

  platform::GList* _list = nullptr;
  platform::GComponent* _widget = nullptr;
  std::vector<std::string> _goodIds;

 protected:
  virtual std::shared_ptr<MoneyItemBase> MakeCell() const = 0;
  void RenderMoney(int index, platform::GObject* item);
  void ShowList();

 private:
  std::map<platform::GObject*, std::shared_ptr<MoneyItemBase>> cells_;
};

class Money2Component : public MoneyPageBase {
 public:
  std::string BindClassName() const override { return "Money2Component"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  // Reports the page as an opened shop by its dialog name, then refreshes.
  void OnOpen() override;
  // The cash packs of the tab, without those whose LockId names a locked feature.
  void Refresh() override;

  std::shared_ptr<widget::MoneyResWidget> _money;

 protected:
  std::shared_ptr<MoneyItemBase> MakeCell() const override { return std::make_shared<Money2Item>(); }
};

class MoneyComponent : public MoneyPageBase {
 public:
  std::string BindClassName() const override { return "MoneyComponent"; }
  // The gem packs of the tab.
  void Refresh() override;

 protected:
  std::shared_ptr<MoneyItemBase> MakeCell() const override { return std::make_shared<MoneyItem>(); }
};

}  // namespace commerce
