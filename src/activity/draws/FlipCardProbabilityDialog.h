// The card flip's odds: every prize a flip can give with its chance, its share of the summed
// weights of the season's odds table.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<activity::FlipCardProbabilityDialog>("FlipCardProbabilityDialog");
//   if (dialog) dialog->Assign(season->ActivityPainterBoxTable());
#pragma once

#include <string>

#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"

namespace config {
class ActivityPainterBoxTable;
}
namespace platform {
class GButton;
class GList;
}  // namespace platform

namespace activity {

class FlipCardProbabilityDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "FlipCardProbabilityDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // One cell per odds row; cell i shows the row of ID i + 1 (none: an empty cell).
  void Assign(const config::ActivityPainterBoxTable* table);

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  float allRate = 0;
  const config::ActivityPainterBoxTable* curTable = nullptr;

 private:
  void RenderItem(int index, platform::GObject* cell);
};

}  // namespace activity
