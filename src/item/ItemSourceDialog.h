// The item source box: an item, the amount the player owns of it and its description, and one
// row per source of the item (a SystemJump row) whose go button jumps there; the "use resource
// items" source (jump 97) opens the resource-use dialog toward the target instead, or says that
// nothing can be used.
//
//   auto box = co_await item::ItemUIHelper::ShowItemSourceDialog(item::ItemWrapInfo(1001, 0));
//   box->SetInfo(info, target);        // what SystemJumpHelper::OpenItemSourceDialog does
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "item/ItemWrapInfo.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class SystemJump;
}
namespace platform {
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace item {

class ItemSourceDialog : public ui::UIDialog {
 public:
  // The source of "use resource items".
  static constexpr std::int32_t kUseResourceJump = 97;

  // One source row: its jump's name and description, and a go button shown when the jump
  // names a dialog.
  class Item : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "ItemSourceDialog.Item"; }
    void InitComponent() override;
    // Nothing changes for a missing row.
    void Assign(const config::SystemJump* row);

    platform::GTextField* _title = nullptr;
    platform::GTextField* _desc = nullptr;
    platform::GButton* _goBtn = nullptr;
    std::function<void(Item&)> _customClickAction;
    // The source's jump id; its row is looked up on each use, so a go tap after a reload of the
    // jump table follows the new load's row, and a jump the reload took away does nothing.
    std::int32_t JumpId = 0;
    // The jump's row as the table holds it now; none when gone.
    const config::SystemJump* Config() const;
  };

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "ItemSourceDialog"; }
  void OnClickMask() override { Close(); }

  void SetInfo(const ItemWrapInfo& info, std::int64_t target);
  void SetInfo(const ItemWrapInfo& info, bool showTarget) { SetInfo(info, std::int64_t{showTarget ? 1 : 0}); }
  void OnItemGoClicked(Item& entry);

  ItemWrapInfo _info;
  std::int64_t _target = 0;
  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBgBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GComponent* _item = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GList* _list = nullptr;

 private:
  void RenderSource(int index, platform::GObject* cell);
  std::map<platform::GObject*, std::shared_ptr<Item>> rows_;
};

}  // namespace item
