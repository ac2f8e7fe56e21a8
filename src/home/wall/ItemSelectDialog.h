// The choice of one item forge recipe from a list the caller gives: each recipe shows as its
// first cost item (or, in reverse mode, its first award item); a tap selects it, a long press
// opens the item's tip, and the confirm hands the chosen recipe id back. Nothing is sent.
//
//   auto chooser = co_await ui::UIHelper::OpenDialog<home::ItemSelectDialog>("ItemSelectDialog");
//   chooser->Assign(recipes, [this](std::int32_t id) { Choose(id); }, current, false);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gear/equipment/ui/EquipSmeltingDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/LongPressGesture.h"
#include "ui/UIDialog.h"

namespace home {

class ItemSelectDialog : public ui::UIDialog, public gear::IItemSelectDialog {
 public:
  // The hold of a cell's long press repeats this often (seconds).
  static constexpr float PressInterval = 0.1f;

  std::string BindClassName() const override { return "ItemSelectDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // `itemForgeId` is the recipe selected at first. The list is kept as given (openers may hand
  // over a list they do not keep).
  void Assign(const std::vector<std::int32_t>& itemList, std::function<void(std::int32_t)> okAction, std::int32_t itemForgeId,
              bool isReverse) override;
  void Show();
  // The confirm: the callback with the selected recipe (also when none was tapped), then closes.
  void ClickGet();
  // The long press of a cell, for the toolkit's touch routing (and tests).
  platform::LongPressGesture* PressOf(platform::GObject* cell) const;

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _getBtn = nullptr;
  platform::GList* _list = nullptr;
  std::vector<std::int32_t> _itemForgeList;
  std::int32_t _itemForgeId = 0;
  std::function<void(std::int32_t)> _okAction;
  bool isReverseItem = false;

 private:
  void RenderCell(int index, platform::GObject* cell);
  void OnClickCell(platform::EventContext& context);

  std::map<platform::GObject*, std::unique_ptr<platform::LongPressGesture>> _presses;
};

}  // namespace home
