// The pet feature's main screen and its handbook. PetDialog lists the player's pets as cards
// (highest aptitude first), filtered by the quality picked in its drop-down, each card with its
// red dot; its buttons open the release screen, the handbook and the help text. It follows the
// pet node every frame while shown. PetHandbookDialog shows every pet kind of the current season
// and the ones before, highest aptitude first, each marked owned or not, with the selected kind's
// model, values and a button to where it can be obtained; left and right wrap around.
//
//   hero::OpenDialogByName("PetDialog", {}).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gear/pets/PetWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace platform {
class GComboBox;
class GList;
}  // namespace platform
namespace widget {
class MoneyResWidget;
}

namespace gear {

class PetFameCom;
class PetQuantityCom;

// The four pet tables every pet screen reads.
platform::Task<> LoadPetScreenTables();
// The quality filter of the pet lists: values "-1" then each distinct Pet Quality in table order,
// shown as "All" then the QualityName of the first row of each; the first entry is selected.
void FillPetQualityFilter(platform::GComboBox* comboBox);
// The selected quality, -1 (every pet) without a drop-down or for a value that is no number.
std::int32_t PetQualityFilterValue(const platform::GComboBox* comboBox);

class PetDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PetDialog"; }
  void InitComponent() override;
  platform::Task<bool> WaitReady() override;
  void OnOpen() override { InitComboBox(); }
  void OnShow() override;
  void OnUpdate() override;

  // "All" (value −1), then each quality in the order of the Pet rows; entry 0 selected.
  void InitComboBox();
  void UpdateList();
  void RenderListItem(int index, platform::GObject* item);

  platform::GComponent* _widget = nullptr;
  platform::Controller* _empty = nullptr;
  platform::GList* _list = nullptr;
  platform::GComboBox* _comboBox = nullptr;
  platform::GButton* _btnRelease = nullptr;
  platform::GButton* _btnHandBook = nullptr;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _btnBack = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::vector<std::string> _petIds;
};

class PetHandbookDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PetHandbookDialog"; }
  void InitComponent() override;
  platform::Task<bool> WaitReady() override;
  void OnShow() override { UpdateList(); }

  // Built on the first show and kept for the screen's life; later shows only reset the count.
  void UpdateList();
  void RenderListItem(int index, platform::GObject* item);
  void UpdateSelectPet();
  // Selects entry `index` (wrapping at both ends) and shows it.
  void SelectEntry(int index);
  void OnClickGet();

  platform::GComponent* _widget = nullptr;
  platform::Controller* _quality = nullptr;
  platform::Controller* _showBtn = nullptr;
  platform::GLoader3D* _loaderSpine = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtAptitude = nullptr;
  PetFameCom* _comFame = nullptr;
  PetQuantityCom* _comLevel = nullptr;
  PetQuantityCom* _comCareer = nullptr;
  PetQuantityCom* _comSkill = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _btnGet = nullptr;
  platform::GButton* _btnLeft = nullptr;
  platform::GButton* _btnRight = nullptr;
  platform::GButton* _btnBack = nullptr;

  std::optional<std::vector<PetWrapInfo>> _pets;
  int _index = 0;
  PetWrapInfo _wrap;
};

}  // namespace gear
