// The equipment handbook: every piece of the Equip table, one tab per equipment type, from
// lowest to highest quality and star, with the selected piece's cell, name, type, base power
// and base attribute lines. A tab switch keeps the grade (quality and star) of the selection
// in the new type. Nothing is owned or sent here.
//
//   hero::OpenDialogAs<hero::IIdAssignDialog>("EquipHandbookDialog", [&](auto& d) { d.Assign(equipId); });
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gear/equipment/EquipWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace gear {

class UnitEquip;

class EquipHandbookDialog : public ui::UIDialog, public hero::IIdAssignDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EquipHandbookDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t id) override;
  // changePage: the tab changed (the type is the page's); else the type is the selected piece's.
  void Refresh(bool changePage);
  void OnTabClick(int index);

  platform::GButton* backBtn = nullptr;
  UnitEquip* item = nullptr;
  platform::GList* list = nullptr;
  platform::GTextField* itemName = nullptr;
  platform::GTextField* itemScore = nullptr;
  platform::GTextField* equipType = nullptr;
  platform::GList* bagList = nullptr;
  platform::Controller* page = nullptr;
  std::array<platform::Controller*, 7> tabReds{};

  std::int32_t equipID = 0;
  std::vector<player::AttrCell> attrDatas;
  EquipWrapInfo wrapInfo;
  std::vector<EquipWrapInfo> wrapInfos;
  int select = -1;
  std::int32_t selectStar = 0;
  std::int32_t selectQuality = 0;

 private:
  void BuildEntries(std::int32_t type);
  static EquipWrapInfo Entry(std::int32_t id);
};

}  // namespace gear
