// The card flip's grand-prize choice: the prizes the current level offers, each with the wins it
// has left or the level it needs; a tap chooses one (the server confirms by a push, after which
// exactly the pushed choice shows selected), a tap on the chosen one shows its item tip.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<activity::FlipCardChooseDialog>("FlipCardChooseDialog");
//   if (dialog) dialog->Assign(seasonId, level);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/PrizeChooseItem.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "widget/ListDialogShell.h"

namespace config {
class ActivityPainterFinalItem;
}
namespace item {
class UnitItem;
}
namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace activity {

// One offered grand prize: "_state" page 0 can be won, 1 no wins left, 2 locked by level.
class FlipCardChooseItem : public PrizeChooseItem {
 public:
  static constexpr const char* kUrl = "ui://ActivityFlipCard/FlipCardChooseItem";
  static void Register(const std::string& url);
  std::string BindClassName() const override { return "FlipCardChooseItem"; }
  const char* TypeName() const override { return "FlipCardChooseItem"; }

  void Assign(std::int32_t seasonId, std::int32_t level, const config::ActivityPainterFinalItem& config);

  std::int32_t _seasonId = 0;
  std::int32_t _id = 0;

 protected:
  std::int32_t TipItemId() const override;
  // The server decides whether a locked prize or one without wins left may be chosen.
  void SendPick() override;
};

class FlipCardChooseDialog : public widget::ListDialogShell {
 public:
  std::string BindClassName() const override { return "FlipCardChooseDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t seasonId, std::int32_t level);
  // The index in _ids of the pushed choice; -1 when none is listed.
  std::int32_t FindSelectIndex() const;

  std::int32_t _seasonId = 0;
  std::int32_t _level = 0;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  std::int32_t _selectIndex = -1;
  // The ids of the level's offered prizes, made on each Assign; the list looks each row up in the
  // season's table when it draws it, so a reload is read at the next draw.
  std::vector<std::int32_t> _ids;

 protected:
  void RenderItem(int index, platform::GObject* cell) override;
  // The server's push confirmed a choice.
  bool ListDataChanged() const override;
  void OnListDataChanged() override;
};

}  // namespace activity
