// The detail of one piece of equipment: its cell, name, type, quality, power, attribute lines,
// words with whether each works for the wearer's race, and its awakening attributes, with
// take-off, forge, exchange and enchantment buttons (each acts, then closes the detail). It
// shows an owned piece by uid or an equipment item nobody owns by item id, and can appear as
// a bubble of the hero screens, the bag or the item tips.
//
//   hero::OpenDialogAs<hero::IEquipDetailDialog>("EquipDetailDialog", [&](auto& d) { d.Assign(uid, false); });
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gear/equipment/EquipWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/UnitItem.h"
#include "net/messages/equip.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace widget {
class ButtonWithRedDot;
}

namespace gear {

class UnitEquip;

class EquipDetailDialog : public ui::UIDialog, public hero::IEquipDetailDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EquipDetailDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { DoClose(); }

  // hero::IEquipDetailDialog: an owned piece.
  void Assign(const std::string& uid, bool altar) override;
  void SetBubble(std::int32_t bubbleType) override { SetAsBubble(bubbleType, std::nullopt); }
  // An equipment item of the bag or an item tip (its Item row's Value1 is the Equip id).
  void Assign(std::int32_t itemID, bool altar);
  // Called before Assign: the bubble's page (1 hero screens and bag, 2 item tips) and its press.
  void SetAsBubble(std::int32_t bubbleType, std::optional<item::PressEvent> press);
  void Refresh();
  void DoClose() { Close(); }
  void TakeOfflClicked();
  void ForgeClicked();
  void ExchangeClicked();
  void EnchantmentClicked();

  platform::GComponent* widget = nullptr;
  platform::GButton* backBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> exchangeBtn, forgeBtn, enchantmentBtn;
  platform::GButton* takeOffBtn = nullptr;
  platform::Controller* stateCtrl = nullptr;  // the "state" controller (the base class has `state`)
  platform::Controller* activeEffect = nullptr;
  platform::Controller* race = nullptr;
  platform::Controller* rank = nullptr;
  platform::Controller* isBubble = nullptr;
  platform::Controller* altar = nullptr;
  platform::Controller* awakening = nullptr;
  UnitEquip* item = nullptr;
  platform::GList* list = nullptr;
  platform::GList* list2 = nullptr;
  platform::GList* list_race = nullptr;
  platform::GTextField* itemName = nullptr;
  platform::GTextField* itemScore = nullptr;
  platform::GTextField* equipType = nullptr;
  platform::GTextField* altarText = nullptr;
  platform::GTextField* stageLevel = nullptr;
  platform::GLoader* effectRace = nullptr;
  platform::GComponent* com_races = nullptr;

  std::optional<EquipWordList> wordList;
  std::int32_t heroRace = 0;
  std::optional<std::string> equipUID;
  std::int32_t itemID = 0;
  bool isAltar = false;
  std::vector<player::AttrCell> attrDatas;
  std::vector<pbproto::EquipAwakeAttrInfo> equipAwakeAttrs;
  // The record shown (a copy: a push replaces the node's records).
  std::shared_ptr<const pbproto::EquipInfo> held;
  EquipWrapInfo wrapInfo;
  std::optional<item::PressEvent> pressEvent;
  std::int32_t asBubble = 0;
};

}  // namespace gear
