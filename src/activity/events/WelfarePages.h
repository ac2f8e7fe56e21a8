// The pages of the welfare screen beside the month sign-in: the daily, cumulative and season
// recharge totals (one reward row per amount or day count, claimed rows last) and the draw-count
// track of the type-4 pass. Each page is filled by its Assign and redraws from the pushes of its
// nodes in their frame; claims change nothing before the server's push.
//
//   page->Assign(pbproto::PayTotalType::PayTotalTotal, [] { host->FallBack(); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"

namespace config {
class BattlePass;
class TotalPay;
}  // namespace config

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace widget {
class IdNumItemBoxList;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

// A recharge-total row: its rewards, 0 claimed, 1 claimable, 2 not yet reached; the claim and the
// way to the recharge shop.
class UnitItemBonus : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitItemBonus"; }
  const char* TypeName() const override { return "UnitItemBonus"; }

  void Assign(const config::TotalPay* row, std::int32_t state);
  void ClickGet();
  void ClickGo();

  std::shared_ptr<widget::IdNumItemBoxList> _list;
  platform::Controller* _state = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GButton* _go = nullptr;
  platform::GButton* _get = nullptr;
  std::vector<item::ItemWrapInfo> _itemWrapInfos;
  // The row's id (0 for none), looked up on a tap, so a claim after a reload of the table asks for
  // the new load's row, and a row the reload took away claims nothing.
  std::int32_t _rowId = 0;
  // The row as the recharge-total table holds it now; null when gone.
  const config::TotalPay* Info() const;
  bool _wired = false;
};

// What the three recharge-total pages share: the ordered rows and the cell renderer.
class TotalPayPageBase : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;

  // Row state of the page: 0 claimed, 2 below the row's Value, else 1.
  std::int32_t RowState(const config::TotalPay& row) const;

  platform::GList* _list = nullptr;
  pbproto::PayTotalType _type{};
  std::vector<std::int32_t> _KeyList;
  // The countdown of the amount pages.
  std::shared_ptr<widget::TimeFieldCountDown> _time;

 protected:
  virtual bool Claimed(std::int32_t id) const = 0;
  virtual std::int64_t Measure() const = 0;
  // Unclaimed rows first, claimed last, each in table order; with dropBelowCondition the rows
  // whose Condition is above the measure go.
  void Order(const std::vector<std::int32_t>* ids, bool dropBelowCondition);
  // The countdown of the amount pages: hours from 86400 s left on, never back.
  void StartCountDown(std::int64_t endTime, std::function<void()> callback);

 private:
  void RenderPassItem(int index, platform::GObject* cell);
};

class DayPriceDialog : public TotalPayPageBase {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DayPriceDialog"; }
  void OnUpdate() override;
  void Assign(pbproto::PayTotalType type);

  platform::GTextField* _day = nullptr;

 protected:
  bool Claimed(std::int32_t id) const override;
  std::int64_t Measure() const override;
};

class TotalPriceDialog : public TotalPayPageBase {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TotalPriceDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void Assign(pbproto::PayTotalType type, std::function<void()> callback);

  platform::GTextField* _price = nullptr;
  platform::Controller* _priceType = nullptr;
  std::int64_t _endTime = 0;

 protected:
  bool Claimed(std::int32_t id) const override;
  std::int64_t Measure() const override;
};

class TotalPriceSeasonDialog : public TotalPayPageBase {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TotalPriceSeasonDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void Assign(pbproto::PayTotalType type, std::function<void()> callback);

  platform::GTextField* _price = nullptr;
  platform::Controller* _priceType = nullptr;
  std::int32_t _seasonId = 0;
  std::int64_t _endTime = 0;

 protected:
  bool Claimed(std::int32_t id) const override;
  std::int64_t Measure() const override;
};

// One row of the draw-count track: 0 not yet reached, 1 claimable, 2 claimed.
class UnitItemKiloRaked : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitItemKiloRaked"; }
  const char* TypeName() const override { return "UnitItemKiloRaked"; }
  void Assign(const config::BattlePass* row, std::int32_t state);

  platform::GComponent* _item = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _title = nullptr;
};

class KiloRakedDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "KiloRakedDialog"; }
  void InitComponent() override;
  void OnUpdate() override;

  void Assign(pbproto::BattlePassType type);
  void Show();
  void ClickGet();
  // The click on the row of that Index: claimed nothing, not reached the tip, claimable its claim;
  // a row a reload took away nothing.
  void ClickRow(std::int32_t index);
  // The track's row of that Index as the pass table holds it now; null when gone.
  const config::BattlePass* PassRow(std::int32_t index) const;
  std::int32_t RowState(const config::BattlePass& row) const;

  platform::GList* _award = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GButton* _get = nullptr;
  std::int32_t _id = 0;
  // The Index of each row shown (the rows of _id up to the player's season, in file order), made
  // on each Assign; each row is looked up when it is drawn, counted or tapped.
  std::vector<std::int32_t> _passIndexes;
  std::vector<std::int32_t> _ids;
  pbproto::BattlePassType _type{};
  std::vector<std::int32_t> _getIndex;

 private:
  void ShowTimes();
  void RenderPassItem(int index, platform::GObject* cell);
};

}  // namespace activity
