// The jewelry compose screen: JewelryComposeNum jewels of one kind become one jewel of the kind
// their Item row's Value1 names. The player fills the slots by tapping candidates of one kind
// (tapping a slotted one, or its slot, frees that slot) or lets the screen fill them with the
// first kind in table order that has enough jewels; the compose button plays the effect, waits
// ComposeTipPlayTime whole seconds and sends the slotted uids. Any jewelry push, a tab change or
// the cancel button empty the slots.
//
//   hero::OpenDialogByName("JewelryComposeTip", {}).Forget();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/jewelry.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace gear {

class UnitJewelry;

class JewelryComposeTip : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "JewelryComposeTip"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  platform::Task<bool> WaitReady() override;
  void OnOpen() override;
  void OnUpdate() override;

  void OnTabClicked(int index);
  void OnCandidateClicked(const std::string& uid);
  void OnSlotClicked(int index);
  void OnPutClicked();
  void OnComposeClicked();
  void OnCancelClicked();
  void OnResultClicked();
  void Refresh();

  platform::GList* _list = nullptr;
  platform::GList* _tabList = nullptr;
  platform::GList* _composeList = nullptr;
  UnitJewelry* _item = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _putBtn = nullptr;
  platform::GButton* _composeBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _help = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  platform::Controller* _quick = nullptr;
  platform::GComponent* _widget = nullptr;

  std::int32_t _selectQuality = 0;
  std::int32_t _composeQualityId = 0;
  std::vector<pbproto::JewelryInfo> _infosByQuality;
  // One uid per slot; the empty text is a free slot.
  std::vector<std::string> _infosByComposeList;

 private:
  void Rebuild();
  void ClearSlots();
  bool AnySlotted() const;
  const pbproto::JewelryInfo* Candidate(const std::string& uid) const;
};

}  // namespace gear
