// The refactor exchange: surplus items (typically wall skin fragments beyond what the skin's
// remaining stars need) turned into others by item forge recipes, one recipe at a time, its cost
// rising in tiers with the exchanges already made (WallExtraGetDialog); and the wall screens'
// button that opens it, locked below WallLockLevel and marked once a week until tapped
// (WallRefactorBtn).
//
//   auto exchange = co_await ui::UIHelper::OpenDialog<home::WallExtraGetDialog>("WallExtraGetDialog");
//   exchange->Assign(static_cast<std::int32_t>(home::RefactorType::Wall), money, recipes);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gear/artifacts/ui/ArtifactAwakeDialog.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class ItemForge;
}
namespace item {
class UnitItem;
}
namespace widget {
class MoneyResItem;
class MoneyResWidget;
}  // namespace widget

namespace home {

enum class RefactorType : std::int32_t { Wall = 0, ArtifactAwake = 1 };

class WallExtraGetDialog : public ui::UIDialog, public gear::IRefactorForgeDialog {
 public:
  std::string BindClassName() const override { return "WallExtraGetDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  // The mode (a RefactorType), the currencies of the currency bar and the offered recipes; no
  // recipe is chosen.
  void Assign(std::int32_t type, const std::vector<std::int32_t>& showMoneyList,
              const std::vector<std::int32_t>& refactorList) override;
  void Refresh();
  // The offered recipes less the wall fragment recipes without surplus.
  std::vector<std::int32_t> GetRefactorIdList() const;
  // Opens the recipe choice; the chosen recipe is shown.
  void OpenChoice();
  // The exchange: the tip without a recipe, the request when the first tier's cost is owned,
  // else the cost item's source.
  void OnOk();
  void ReqItemForge();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnChoose = nullptr;
  platform::GButton* _getBtn = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  widget::MoneyResItem* _moneyWall = nullptr;
  item::UnitItem* _itemAdd = nullptr;
  item::UnitItem* _itemProduce = nullptr;
  platform::GTextField* _times = nullptr;
  platform::GTextField* _needNum = nullptr;
  platform::GTextField* _rewardNum = nullptr;
  platform::Controller* _hadItem = nullptr;
  platform::Controller* _enough = nullptr;
  platform::Controller* _limit = nullptr;
  platform::Controller* _page = nullptr;

  std::int32_t _itemForgeId = 0;
  const config::ItemForge* _itemForge = nullptr;
  item::ItemWrapInfo _addInfo;
  RefactorType refactorType = RefactorType::Wall;
  std::vector<std::int32_t> refactorList;
};

// The refactor button of the wall screens.
class WallRefactorBtn : public ui::UIObjectWrap<platform::GButton> {
 public:
  std::string BindClassName() const override { return "WallRefactorBtn"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  // Redraws also whenever the wall node changed.
  void Update() override;
  void Refresh();
  void OnClick();
  // Days from a weekday (Sunday 0 to Saturday 6) to the next Monday, 7 on a Monday.
  static std::int32_t DaysToMonday(std::int32_t weekday);

  platform::Controller* _lock = nullptr;
  platform::Controller* _redDot = nullptr;
};

}  // namespace home
