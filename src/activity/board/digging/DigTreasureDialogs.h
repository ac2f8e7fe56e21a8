// The two dialogs of the treasure-digging board: the choice of the floor's grand treasure
// (DigTreasureChooseTemplate: one line per grand treasure with what is left of it or the floor it
// needs; a tap sends the pick, the server's board push moves the selection) and the floor's
// reward list (DigTreasureRewardDialog: the chosen treasure first, then the ordinary finds, each
// with how many are still hidden).
//
//   ui::UIHelper::OpenDialog<activity::DigTreasureChooseTemplate>("DigTreasureChooseTemplate").Forget();
//   ui::UIHelper::OpenDialog<activity::DigTreasureRewardDialog>("DigTreasureRewardDialog").Forget();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/PrizeChooseItem.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "widget/ListDialogShell.h"

namespace config {
class ActivityTreasureItem;
}
namespace item {
class UnitItem;
}
namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace activity {

// One grand treasure: "_state" page 0 available, 1 none left, 2 not yet available on this floor.
class DigTreasureChooseItem : public PrizeChooseItem {
 public:
  static void Register(const std::string& url);
  std::string BindClassName() const override { return "DigTreasureChooseItem"; }
  const char* TypeName() const override { return "DigTreasureChooseItem"; }

  void Assign(const config::ActivityTreasureItem* data);
  // The chosen line shows its item's tip; any other line is picked and sent (the server refuses
  // a locked or exhausted treasure).
  void ClickSelect() { OnTap(); }

  const config::ActivityTreasureItem* _data = nullptr;

 protected:
  std::int32_t TipItemId() const override;
  bool MayPick() const override;
  void SendPick() override;
};

class DigTreasureChooseTemplate : public widget::ListDialogShell {
 public:
  std::string BindClassName() const override { return "DigTreasureChooseTemplate"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  void Show() { RefreshList(); }
  void RefreshList();
  void RenderItem(int index, platform::GObject* line) override;
  // The list position of the node's SelectId, -1 when it is not listed.
  std::int32_t FindSelectIndex() const;

  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  std::int32_t _selectIndex = -1;
  // The ids of the floor's grand treasures in table order; the list looks each row up when it
  // draws it, so a render after a reload of the treasure table shows the new load's.
  std::vector<std::int32_t> _dataList;

 protected:
  // The board's push moved the selection.
  bool ListDataChanged() const override;
  void OnListDataChanged() override;
};

// One line of the floor's rewards: "_state" page 1 on the chosen treasure's line, "_num" page 1
// when none is left, "_isEmpty" page 1 for the empty line of no chosen treasure.
class DigTreasureRewardItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DigTreasureRewardItem"; }
  const char* TypeName() const override { return "DigTreasureRewardItem"; }

  void Assign(std::int32_t id);
  void IsTreasure(bool isTrue);

  platform::Controller* _state = nullptr;
  platform::Controller* _num = nullptr;
  platform::Controller* _isEmpty = nullptr;
  item::UnitItem* _item = nullptr;
  platform::GTextField* _content = nullptr;
  const config::ActivityTreasureItem* _data = nullptr;
};

class DigTreasureRewardDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "DigTreasureRewardDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  void RenderItem(int index, platform::GObject* line);

  platform::GList* _list = nullptr;
  std::vector<std::int32_t> _ids;
};

}  // namespace activity
