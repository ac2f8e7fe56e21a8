// What the golden-carrot search can give, floor by floor from the highest down: each floor's
// golden-carrot awards and, where its rows have them, the extra awards of its first such row.
// GoldenCarrotItem is the search's reward cell, here and in the floor's reward dialog, where its
// state page tells the kind: 0 an ordinary award, 1 the golden carrot's, 2 an extra award.
//
//   GoldenCarrotTrackingViewHelper::OpenRewardPreviewDialog(actParam).Forget();
//   cell->SetItem(item::ItemWrapInfo(itemId, count, /*kind*/ 1), true);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "home/GetRewardDialog.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivityGoldenCarrot;
}
namespace item {
class UnitItem;
}
namespace platform {
class Controller;
class GList;
}  // namespace platform

namespace activity {

// One floor of the preview.
struct CarrotRewardGroup {
  // The floor number - 1.
  std::int32_t Level = 0;
  std::vector<const config::ActivityGoldenCarrot*> NormalRewards;
  std::vector<const config::ActivityGoldenCarrot*> ExtraRewardItems;
  bool HasExtraRewards() const { return !ExtraRewardItems.empty(); }
};

class GoldenCarrotItem : public platform::GComponent, public ui::IBindable, public home::IGoldenCarrotItem {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "GoldenCarrotItem"; }
  std::string BindClassName() const override { return "GoldenCarrotItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // Shows the item, its own tap (the item's tip) on exactly when `canClick`; the state page is
  // the value's parameter.
  void SetItem(const item::ItemWrapInfo& info, bool canClick) override;
  // A negative kind leaves the page as it is.
  void SetState(std::int32_t value);
  void SetIcon(const std::string& icon);

  item::UnitItem* _item = nullptr;
  platform::Controller* _state = nullptr;
};

// One floor's line: its golden-carrot awards and its extra awards.
class GoldenCarrotTrackingReward : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "GoldenCarrotTrackingReward"; }
  std::string BindClassName() const override { return "GoldenCarrotTrackingReward"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(const CarrotRewardGroup& group);
  void RenderNormalItem(int index, platform::GObject* obj);
  void RenderExtraItem(int index, platform::GObject* obj);

  platform::GList* _list = nullptr;
  platform::GList* _list1 = nullptr;
  platform::Controller* _type = nullptr;
  platform::GTextField* _awardText = nullptr;
  platform::GTextField* _extraAwardText = nullptr;
  CarrotRewardGroup _data;
  std::vector<item::ItemWrapInfo> _normalRewards;
};

class GoldenCarrotTrackingRewardPreviewDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "GoldenCarrotTrackingRewardPreviewDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnClickMask() override;

  void PreProcessData();
  void RenderItem(int index, platform::GObject* obj);

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _closeBtn = nullptr;
  ActParam _actParam;
  std::vector<CarrotRewardGroup> _processedDataList;
};

}  // namespace activity
