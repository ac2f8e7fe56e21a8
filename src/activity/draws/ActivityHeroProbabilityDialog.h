// The chance list of a draw: one row per chance, an item cell of the item id the row names
// (count 1, the default tap) titled with its chance and "%". RelicProbabilityDialog is the relic
// draw's list and adds nothing; the relic draw opens it by row name through
// commerce::IDrawChanceView.
//
//   hero::OpenDialogAs<commerce::IDrawChanceView>("RelicProbabilityDialog", [&](auto& d) { d.Assgin(desc, desc2); });
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commerce/RelicDrawDialog.h"
#include "ui/UIDialog.h"

namespace platform {
class GList;
}

namespace activity {

class ActivityHeroProbabilityDialog : public ui::UIDialog, public commerce::IDrawChanceView {
 public:
  // The row's item cell and its title.
  static constexpr const char* kItemChild = "item";
  static constexpr const char* kTitleChild = "title";

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ActivityHeroProbabilityDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // desc[i] holds an item id in decimal; desc2[i] its chance. A desc entry that is no number
  // leaves its row's cell empty (logged).
  void Assgin(const std::vector<std::string>& desc, const std::vector<std::string>& desc2) override;

  std::vector<std::string> _desc;
  std::vector<std::string> _desc2;
  platform::GList* _list = nullptr;
  platform::GButton* _closeBtn = nullptr;

 private:
  void RenderRow(int index, platform::GObject* row);
};

class RelicProbabilityDialog : public ActivityHeroProbabilityDialog {
 public:
  std::string BindClassName() const override { return "RelicProbabilityDialog"; }
};

std::vector<ui::DialogType> RelicProbabilityDialogTypes();
// The new-hero draw's chance list under its row name.
std::vector<ui::DialogType> ActivityHeroProbabilityDialogTypes();

}  // namespace activity
