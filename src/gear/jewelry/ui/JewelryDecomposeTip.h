// The jewelry decompose screen: the player picks a quality tab, selects jewels of that quality
// (one by one or all at once), sees the summed yield of the selection and confirms; a jewel of
// JewelryTipQuality or above asks first. Only chosen jewels that are still candidates (unlocked,
// in the bag, owned) are sent. The selection survives jewelry pushes.
//
//   hero::OpenDialogByName("JewelryDecomposeTip", {}).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace widget {
class MoneyResWidget;
}

namespace gear {

class JewelryDecomposeTip : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "JewelryDecomposeTip"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // Loads the kinds' yields and grades the screen reads, whichever way it was opened.
  platform::Task<bool> WaitReady() override;
  void OnOpen() override;
  void OnUpdate() override;

  void OnTabClicked(int index);
  void Toggle(const std::string& uid);
  void OnSelectAllClicked();
  void OnCancelClicked();
  void OnOkClicked();
  void Refresh();

  platform::GList* _list = nullptr;
  platform::GList* _tabList = nullptr;
  platform::GList* _itemList = nullptr;
  platform::GTextField* _num = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _hasItem = nullptr;
  platform::Controller* _empty = nullptr;
  platform::Controller* _quick = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _selectAllBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GComponent* _widget = nullptr;

  std::int32_t _selectQuality = 0;
  std::vector<pbproto::JewelryInfo> _infosByQuality;
  // Selected uids in the order of selection.
  std::vector<std::string> _infosByDecomposeList;
  std::vector<item::ItemWrapInfo> _itemData;

 private:
  void Rebuild();
  const pbproto::JewelryInfo* Candidate(const std::string& uid) const;
  // Sends the selected jewels that are still candidates, then clears the selection.
  void Send();
};

}  // namespace gear
