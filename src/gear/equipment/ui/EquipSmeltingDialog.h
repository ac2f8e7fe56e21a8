// The smelting screen: a cost item turned into an award item by a recipe (ItemForge row), a
// limited number of times, the cost rising in tiers as the recipe is used. The player picks a
// recipe from the list of EquipAwakeRefactorId (through "ItemSelectDialog", opened by its row
// name), sees the current tier's cost, the award and the uses so far, and smelts once per
// press (ItemForgeRequest). Uses and items change only by server pushes.
//
//   ui::UIHelper::OpenDialog<gear::EquipSmeltingDialog>().Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace config {
class ItemForge;
}
namespace item {
class UnitItem;
}
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
}  // namespace widget

namespace gear {

// The recipe chooser the smelting screen opens by row name ("ItemSelectDialog"): lists the
// recipes and answers with the chosen id.
class IItemSelectDialog {
 public:
  virtual ~IItemSelectDialog() = default;
  virtual void Assign(const std::vector<std::int32_t>& itemList, std::function<void(std::int32_t)> okAction,
                      std::int32_t itemForgeId, bool isReverse) = 0;
};

class EquipSmeltingDialog : public ui::UIDialog {
 public:
  // The cost of the current tier of a recipe after `used` smelts: the (item, count) of the first
  // triple of CostItems whose running sum of smelts exceeds `used`; none when every tier is used.
  struct Tier {
    std::int32_t itemId = 0;
    std::int32_t count = 0;
  };
  static std::optional<Tier> CurrentTier(const std::vector<std::int32_t>& costItems, std::int64_t used);

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EquipSmeltingDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Refresh();
  void OnAdd();
  static std::vector<std::int32_t> GetRefactorIdList();
  void OnSelect(std::int32_t forgeId);
  void OnOk();
  void ReqItemForge();

  platform::GComponent* widget = nullptr;
  platform::GButton* backBtn = nullptr;
  platform::GButton* btnChoose = nullptr;
  std::shared_ptr<widget::MoneyResWidget> money;
  platform::GObject* moneyWall = nullptr;
  platform::GTextField* times = nullptr;
  platform::GTextField* needNum = nullptr;
  platform::GTextField* rewardNum = nullptr;
  item::UnitItem* itemProduce = nullptr;
  item::UnitItem* itemAdd = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> getBtn;
  platform::Controller* hadItem = nullptr;
  platform::Controller* enough = nullptr;
  platform::Controller* limit = nullptr;
  platform::GLoader3D* vfx = nullptr;

  std::int32_t itemForgeId = 0;
  const config::ItemForge* itemForge = nullptr;
};

}  // namespace gear
