// The dream-tree odds: for each quality tier the chance that the next slot drawn belongs to it
// (its share of the board's remaining weight), and inside the tier each item's share of the
// tier's weights. The figures follow the board as it is when the dialog opens.
//
//   ui::UIHelper::OpenDialog<activity::TreeProbabilityDialog>("TreeProbabilityDialog", std::any(actParam)).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class ActivityButterflyTable;
}

namespace activity {

// One tier row: its title with the tier name, its chance and its items with theirs.
class TreeUnitInfo : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1015_AliceButterflyDreamTree/Unit_Info";
  static void Register(const std::string& url);
  void ConstructFromResource() override { ConstructFromXML(); }
  void ConstructFromXML();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TreeUnitInfo"; }
  const char* TypeName() const override { return "TreeUnitInfo"; }

  // The tier's drops, read as (item id, count, weight) triples; a trailing part is ignored.
  void Assign(const std::vector<std::int32_t>& list);
  // The tier name in the title's "Qualify" variable.
  void SetTitle(const std::string& name);

  platform::GTextField* _title = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GList* _itemList = nullptr;
  std::vector<item::ItemWrapInfo> _items;
  std::vector<float> _probability;
  // The sum of the item weights, in 64 bits: a tier's weights are table numbers of 32 bits each.
  std::int64_t Count = 0;

 private:
  void RenderItem(int index, platform::GObject* item);
};

class TreeProbability : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "TreeProbability"; }
  void Assign(const config::ActivityButterflyTable* table);
  // The free slots of the tier row: GridNum less its distinct taken positions below GridNum.
  static std::int32_t FreeSlots(std::int32_t qualifyId, std::int32_t gridNum);

  platform::GList* _list = nullptr;
  const config::ActivityButterflyTable* _table = nullptr;
  std::int64_t Count = 0;

 private:
  void RenderItem(int index, platform::GObject* item);
};

class TreeProbabilityDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "TreeProbabilityDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  std::shared_ptr<TreeProbability> _widget;
  ActParam _actParam;
};

}  // namespace activity
