// The character-collection event's exchange page: one row per exchange of the season, rows that
// can still be used first, each with its cost boxes (owned / needed), uses left, reminder switch
// and exchange button. An exchange of one asks for confirmation over its cost, more than one
// opens the redeem box for the count; a short cost opens the item source of the first short item.
//
//   ui::UIHelper::OpenDialog<activity::ParadiseCollectionDialog>("ParadiseCollectionDialog",
//   std::any(ActParam(seasonId))).Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"

namespace config {
class ActivityCollectChar;
class ActivityGift;
}  // namespace config

namespace commerce {
class UnitHuntBox;
}

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace item {
class UnitItem;
}

namespace widget {
class ButtonWithRedDot;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

// One cost of an exchange: the item, owned / needed, 0 short or 1 enough.
class UnitBox : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBox"; }
  const char* TypeName() const override { return "UnitBox"; }
  void SetInfo(const item::ItemWrapInfo& info, const std::string& num, bool enough);

  item::UnitItem* _item = nullptr;
  platform::GTextField* _num = nullptr;
  platform::Controller* _state = nullptr;
};

// The season's exchange row of that id as its table holds it now; none when gone. The exchange
// screens and their cells keep row ids and look the rows up here on each use.
const config::ActivityCollectChar* CollectRow(std::int32_t seasonId, std::int32_t id);

class CollectionListItem : public platform::GComponent, public ui::IBindable {
 public:
  // What the exchange button does now.
  enum class Exchange { None, Source, Confirm, Redeem };

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CollectionListItem"; }
  const char* TypeName() const override { return "CollectionListItem"; }

  void Assign(const config::ActivityCollectChar* data, std::int32_t seasonId);
  void Refresh();
  Exchange PlanExchange() const;
  void ClickBuy();
  void ClickSelect();
  // The exchange request of n exchanges, with the season's ids; nothing without the season row.
  void SendExchange(std::int32_t n) const;

  platform::GList* _list = nullptr;
  platform::GTextField* _costNum = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _type = nullptr;
  platform::GButton* _selectBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _buyBtn;
  item::UnitItem* _award = nullptr;
  // The exchange row's id; the row is looked up on each use, so a reload of the season's exchange
  // table between the drawing and a tap is read afresh.
  std::int32_t _collId = 0;
  std::int32_t _seasonId = 0;
  // The cell's exchange row as the season's table holds it now; none when gone.
  const config::ActivityCollectChar* Coll() const;
  bool _enough = true;
  item::ItemWrapInfo itemWarp;
  item::ItemWrapInfo awardWarp;
};

// The gift cells of a list as pay-gift boxes: one UnitHuntBox per cell object, made on its first
// rendering, assigned the gift's PayStore row (the gift's ID in decimal; a missing row leaves the
// cell as it is).
class GiftBoxCells {
 public:
  void Render(platform::GObject* cell, const config::ActivityGift& gift);
  void Clear() { _boxes.clear(); }
  // Sets the gift list's count; the wrappers of the cells a shorter list destroys go with them.
  void SetNumItems(platform::GList* list, int count);

 private:
  std::map<platform::GObject*, std::shared_ptr<commerce::UnitHuntBox>> _boxes;
};

class ParadiseCollectionDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ParadiseCollectionDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Refresh();
  void ClickTab(int page);

  platform::GComponent* _widget = nullptr;
  platform::GButton* _close = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _tab3;
  platform::GButton* _tab4 = nullptr;
  platform::Controller* _page = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _list2 = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GTextField* _timeDoc = nullptr;
  ActParam _actParam;
  // The ids of the season's exchange rows in display order and of the gift rows shown, made again on
  // each refresh; the lists look each row up when they draw it, so a reload is read afresh.
  std::vector<std::int32_t> _collIds;
  std::vector<std::int32_t> _giftIds;
  GiftBoxCells _giftCells;

 private:
  // The season's exchange rows in display order: those with uses left first, then by id.
  void SortRows();
  void TimeOut();
};

}  // namespace activity
