// The exchange screen of one hero slot: the hero's current piece of the type (or the empty
// slot) on top, and every other piece of the type below, strongest first for the hero's race,
// each with its wearer, a put-on button (red dot when it beats the current piece) and a
// take-off button. It follows the equipment node: a put-on or take-off push reorders it in
// the frame of the push.
//
//   hero::OpenDialogAs<hero::IHeroSlotDialog>("EquipExchangeDialog", [&](auto& d) { d.Assign(heroUid, 1); });
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero/ui/HeroScreenCells.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace pbproto {
class EquipInfo;
}

namespace gear {

class UnitEquipCamp;

class EquipExchangeDialog : public ui::UIDialog, public hero::IHeroSlotDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EquipExchangeDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  // hero::IHeroSlotDialog: the hero and the equipment type (1 to 4), then Show.
  void Assign(const std::string& heroUid, std::int32_t equipType) override;
  void Show();
  void ShowCamp();
  void ShowList();

  platform::GButton* backBtn = nullptr;
  platform::GTextField* title = nullptr;
  platform::GList* list = nullptr;
  UnitEquipCamp* camp = nullptr;

  std::string heroUid;
  std::int32_t equipType = 0;
  // Copies of the candidates: the rows keep them after the push that replaced the records.
  std::vector<pbproto::EquipInfo> equipInfos;
  std::int32_t heroRace = -1;
  std::int64_t force = 0;

 private:
  void RenderEquipItem(int index, platform::GObject* obj);
};

}  // namespace gear
