// The jewelry exchange screen: the jewel chosen for one slot of one hero. A card at the top shows
// the slot's jewel (or an empty card); below, one card per other jewel of the player, worn or
// not, from the highest item id down. Each card offers its action: equip a bag jewel, take one
// from another hero or the other slot, or take the slot's own jewel off. Every jewelry push
// redraws the screen.
//
//   hero::OpenDialogAs<hero::IHeroSlotDialog>("JewelryExchangeDialog", [&](auto& d) { d.Assign(heroUid, 1); });
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero/ui/HeroScreenCells.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttriAdd.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class JewelryQuality;
}

namespace gear {

class JewelrySlot;

class UnitJewelryCamp : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitJewelryCamp"; }
  std::string BindClassName() const override { return "UnitJewelryCamp"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // The card's jewel (copied; null: an empty card) for slot `index` of `heroUid`, whose own
  // jewel is `jewelryUid` (empty: the slot is empty).
  void Assign(const pbproto::JewelryInfo* info, const std::string& jewelryUid, const std::string& heroUid, std::int32_t index);
  void OnWearClicked();
  void OnTakeOffClicked();
  void OnSkillRowClicked(int index, platform::GObject* row);

  platform::Controller* _state = nullptr;
  platform::Controller* _type = nullptr;
  platform::Controller* _own = nullptr;
  platform::Controller* _lock = nullptr;
  platform::GLoader* _heroIcon = nullptr;
  platform::GTextField* _heroName = nullptr;
  platform::GButton* _equipBtn = nullptr;
  platform::GButton* _exchangeBtn = nullptr;
  platform::GButton* _takeOffBtn = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _skillList = nullptr;
  JewelrySlot* _item = nullptr;

  std::shared_ptr<const pbproto::JewelryInfo> _info;
  const config::JewelryQuality* _quality = nullptr;
  std::string _jewelryUid;
  std::string _heroUid;
  std::int32_t _index = 0;
  std::vector<player::AttriAdd> _attrList;
};

class JewelryExchangeDialog : public ui::UIDialog, public hero::IHeroSlotDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "JewelryExchangeDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  platform::Task<bool> WaitReady() override;
  void OnUpdate() override;

  // hero::IHeroSlotDialog: the hero and the slot (1 or 2), then Show.
  void Assign(const std::string& heroUid, std::int32_t index) override;
  void Show();

  platform::GButton* _backBtn = nullptr;
  UnitJewelryCamp* _camp = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<const pbproto::JewelryInfo> _info;
  std::string _heroUid;
  std::int32_t _index = 0;
  std::vector<pbproto::JewelryInfo> _infoList;
};

}  // namespace gear
