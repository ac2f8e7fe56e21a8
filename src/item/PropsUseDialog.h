// The resource-use dialog: a resource the player lacks, a bar from the owned amount to the
// target, a one-key entry proposing a combination of the player's items that yields the
// resource (just enough to reach the target, following the resource's item list), and one
// entry per convertible item with its use button. The combination popup lists the proposal.
// The dialog refreshes when the money or bag change and closes once the target is reached.
//
//   auto use = co_await ui::UIHelper::OpenDialog<item::PropsUseDialog>();
//   if (use) use->Assign(resId, target);      // what SystemJumpHelper::OpenPropsUseDialog does
//
// An item converts when its Values are exactly (resource id, amount one item yields).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/PopupWindow.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GProgressBar;
class GTextField;
}  // namespace platform

namespace item {

struct ItemConvert {
  std::int32_t id = 0;
  std::int64_t num = 0;   // owned
  std::int64_t unit = 0;  // resource per item
};

// Item id -> count, by ascending id.
using ItemCombination = std::map<std::int32_t, std::int64_t>;

// One row of the combination popup: an item, its name and the count proposed.
class PropUseItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PropUseItem"; }
  void Assign(std::int32_t itemID, std::int64_t num);

  platform::GComponent* _item = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
};

// The popup listing the proposed combination; a tap outside it hides it. Its component is made
// from the package item registered for it.
class PropCombinationPopup : public ui::PopupWindow, public ui::IBindable {
 public:
  // Makes the package item at `url` a combination popup.
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "PropCombinationPopup"; }
  std::string BindClassName() const override { return "PropCombinationPopup"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t resId, std::int64_t combinationValue, const ItemCombination& combination);

  platform::GTextField* _num = nullptr;
  platform::GList* _list = nullptr;
  platform::GLoader* _icon = nullptr;
  std::vector<std::int32_t> _ids;
  std::vector<std::int64_t> _counts;

 private:
  std::map<platform::GObject*, std::shared_ptr<PropUseItem>> rows_;
};

class PropsUseDialog;

// An entry of the dialog's list: page 0 the one-key entry, page 1 one convertible item.
class PropUseListItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PropUseListItem"; }
  void InitComponent() override;
  void Assign(std::int32_t resId, std::int32_t itemID, std::int64_t target, std::int32_t state, std::int64_t combinationValue,
              const ItemCombination* combinations);
  // Sends ItemUseRequest for one of the item's first stack.
  void ClickUse();
  void ClickPeek();
  // The confirmation box of the proposal; its OK sends the whole combination.
  void ClickOneKey();

  platform::GComponent* _item = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _useBtn = nullptr;
  platform::GButton* _oneKeyBtn = nullptr;
  platform::GButton* _peekBtn = nullptr;
  std::int32_t _itemId = 0;
  std::int32_t _resId = 0;
  std::int64_t _target = 0;
  std::int64_t _combinationValue = 0;
  ItemCombination _combinations;
  PropsUseDialog* owner = nullptr;
};

class PropsUseDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "PropsUseDialog"; }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t resId, std::int64_t target);
  void ShowPop();
  // The owned convertible items of the list, in its order; a candidate whose Values name
  // another resource is logged and skipped.
  static std::vector<ItemConvert> GetItemConvert(const std::vector<std::int32_t>& ids, std::int32_t resId);
  // Greedy from the last convert, then one more of the first with count to spare when still short;
  // every owned item when the need is not below their total.
  static ItemCombination FindClosestCombinationAboveTarget(std::int64_t target, const std::vector<ItemConvert>& converts,
                                                           std::int64_t& combinationValue);
  // Sends one ItemUseRequest with every (item, count) of the combination, by ascending id.
  static void SendCombination(const ItemCombination& combination);

  std::int32_t _resId = 0;
  std::int64_t _target = 0;
  std::vector<ItemConvert> _itemConverts;
  ItemCombination _combinations;
  std::int64_t _combinationValue = 0;

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GComponent* _item = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _ownResLabel = nullptr;
  platform::GTextField* _targetResLabel = nullptr;
  platform::GList* _list = nullptr;
  PropCombinationPopup* _popup = nullptr;
  platform::GButton* _backBtn = nullptr;

 private:
  void RenderEntry(int index, platform::GObject* cell);
  std::map<platform::GObject*, std::shared_ptr<PropUseListItem>> rows_;
};

}  // namespace item
