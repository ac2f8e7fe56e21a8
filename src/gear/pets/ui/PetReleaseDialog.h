// Releasing pets: PetReleaseDialog lists the player's pets by a quality filter and keeps a
// selection of pets no hero carries (a carried one leaves the selection with "PetRelease";
// "select all" takes every uncarried pet); its confirm opens PetReleaseOverviewDialog with the
// items the release returns, whose OK closes both and sends the release.
//
//   hero::OpenDialogByName("PetReleaseDialog", {}).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gear/pets/PetDialogs.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace platform {
class GComboBox;
class GList;
}  // namespace platform
namespace widget {
class IdNumItemList;
class MoneyResWidget;
}  // namespace widget

namespace gear {

class PetReleaseDialog : public ui::UIDialog {
 public:
  static constexpr const char* kNothingSelected = "请选择要放归的珍兽";

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PetReleaseDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void InitComboBox();
  void ApplyFilter();
  void ShowSelectedCount();
  // The list's tap on the item at `index`: a carried pet leaves the selection again.
  void OnClickItem(int index);
  void OnSelectAll();
  void OnConfirm();
  int SelectedCount() const;

  std::vector<std::string> _displayPetIds;
  platform::GComponent* _widget = nullptr;
  platform::Controller* _empty = nullptr;
  platform::GList* _list = nullptr;
  platform::GComboBox* _comboBox = nullptr;
  platform::GButton* _btnConfirm = nullptr;
  platform::GButton* _btnAll = nullptr;
  platform::GButton* _btnBack = nullptr;
  platform::GTextField* _txtSelectedCount = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
};

class PetReleaseOverviewDialog : public ui::UIDialog, public IPetIdsDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PetReleaseOverviewDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::vector<std::string>& ids) override;
  void OnConfirm();

  std::vector<std::string> _ids;
  // The pairs shown (item id, count).
  std::vector<std::int32_t> _reward;
  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::IdNumItemList> _list;
  platform::GButton* _btnConfirm = nullptr;
  platform::GButton* _btnCancel = nullptr;
  platform::GButton* _backBtn = nullptr;
};

}  // namespace gear
