// The enchantment screens. EquipEnchantmentDialog adds words to a piece one slot at a time:
// the piece, its slots with the race icons of its words, the words the next slot can take
// (choosable first, then those it cannot take, then those already on it, each group by id),
// and the chosen word's cost; confirming sends EquipWordRequest. Opening it once stores
// "EnterEquipEnchantmentNum" 1, which clears every enchantment red dot in the same frame.
// EquipEnchantmentSussDialog shows the piece and its words, the newest marked, after a push
// that added one.
//
//   hero::OpenDialogAs<hero::IUidAssignDialog>("EquipEnchantmentDialog", [&](auto& d) { d.Assign(uid); });
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gear/equipment/EquipWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace widget {
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace gear {

class UnitEquip;

// A word button of the enchantment list: `state` 0 choosable, 1 not choosable, 2 on the piece.
class ButtonEnchantmentRender : public platform::GButton, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "ButtonEnchantmentRender"; }
  std::string BindClassName() const override { return "ButtonEnchantmentRender"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Controller* state = nullptr;
  platform::GLoader* raceIcon = nullptr;
};

class EquipEnchantmentDialog : public ui::UIDialog, public hero::IUidAssignDialog {
 public:
  EquipEnchantmentDialog();
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EquipEnchantmentDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& uid) override;
  void Refresh();
  void OnUpdateItem();
  void OnUpdateEquipAndSlot();
  void RefreshCostItem();
  // The list's tap on the entry at `index` (−1: no selection).
  void OnClickList(int index);
  void OnClickUp();
  void ClickInfo();

  UnitEquip* item1 = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> asset1, asset2;
  platform::GButton* upBtn = nullptr;
  std::shared_ptr<widget::MoneyResWidget> money;
  platform::GTextField* tip = nullptr;
  platform::GList* list = nullptr;
  platform::GObject* box_up = nullptr;
  platform::GButton* backBtn = nullptr;
  platform::GButton* btn_tip = nullptr;
  platform::Controller* c1 = nullptr;
  platform::Controller* c2 = nullptr;
  platform::Controller* c3 = nullptr;
  std::vector<platform::GButton*> slots;

  std::string equipUID;
  EquipWrapInfo wrapInfo;
  std::vector<std::int32_t> wordList;  // the piece's word ids in slot order
  std::int32_t equipWordPriorityIdId = 0;
  std::int32_t equipWordCostId = 0;
  std::vector<std::int32_t> showWordList;
  std::vector<std::int32_t> selectWordList;
  int selectedIndex = -1;
  bool isMax = false;
  bool isInit = true;

 private:
  const pbproto::EquipInfo* Record() const;
  void RenderListItem(int index, platform::GObject* obj);
  platform::GLoader* SlotIcon(std::size_t i) const;
};

class EquipEnchantmentSussDialog : public ui::UIDialog, public hero::IUidAssignDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EquipEnchantmentSussDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& uid) override;
  void Refresh();

  platform::GComponent* widget = nullptr;
  platform::GList* list = nullptr;
  platform::GTextField* title = nullptr;
  UnitEquip* cur = nullptr;
  std::string equipUID;
  std::vector<std::int32_t> wordList;
};

}  // namespace gear
