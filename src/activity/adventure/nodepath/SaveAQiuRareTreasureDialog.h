// The rare-treasure node: the chest slots the players of the server share, in rows of four,
// who took each and what it held, the count of chests left, the group's grand prize, and the
// button that leaves and moves on along the path (at the boss it only closes). A tap on a free
// slot asks the server for it; the server decides who gets which chest.
//
//   ui::UIHelper::OpenDialog<activity::SaveAQiuRareTreasureDialog>("SaveAQiuRareTreasureDialog", std::any(actParam)).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "activity/ActParam.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "widget/ListDialogShell.h"

namespace item {
class UnitItem;
}
namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace widget {
class MoneyResWidget;
}

namespace activity {

// One slot: free (state 0) or taken (state 1, with the taker's name and the chest's first
// reward); player 1 when the taker is the player himself.
class RareTreasureBox : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Unit_Box";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "RareTreasureBox"; }
  std::string BindClassName() const override { return "RareTreasureBox"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(std::int32_t slot, std::int32_t season);
  // A free slot asks for itself (the last chest's request at the boss); a taken one does nothing.
  void OnClickBox();

  std::int32_t boxId = 0;
  std::int32_t seasonId = 0;
  platform::Controller* _state = nullptr;
  platform::Controller* _player = nullptr;
  platform::GTextField* _name = nullptr;
  item::UnitItem* _boxItem = nullptr;
};

// One row of four slots: row r holds slots 4r + 1 to 4r + 4, those above the chest count hidden.
class RareTreasureBoxList : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Unit_BoxList";
  static constexpr std::int32_t kSlotsPerRow = 4;
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "RareTreasureBoxList"; }
  std::string BindClassName() const override { return "RareTreasureBoxList"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(std::int32_t row, std::int32_t season);

  std::int32_t groupId = 0;
  std::int32_t seasonId = 0;
  platform::GList* _boxList = nullptr;
};

class SaveAQiuRareTreasureDialog : public widget::ListDialogShell {
 public:
  std::string BindClassName() const override { return "SaveAQiuRareTreasureDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;

  // Rows, scroll, counts, buttons and the grand prize from the rare-treasure state; asks to move
  // on when no chest is left and the player took none.
  void Refresh();
  void OnClickLeave();
  // The number of rows: the chest count over four, rounded up.
  static std::int32_t RowCount(std::int32_t totalCount);

  ActParam _actParam;
  bool isEndNode = false;
  bool isInit = true;

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _buyBtn = nullptr;
  platform::GTextField* _showCount = nullptr;
  item::UnitItem* _bigRewardItem = nullptr;

 protected:
  void RenderItem(int index, platform::GObject* cell) override;
  bool ListDataChanged() const override;
  void OnListDataChanged() override;
};

}  // namespace activity
