// The dice board's small dialogs, opened by the board screen by row name: the choice of the gold
// die's point or the silver die's bans (the only one that sends: the throw), the roll animation,
// the event of a triggered cell, the information of an award cell and the announcement of its
// quality rise. The screen opens one, calls its Assign step and, where it waits, adds its
// continuation to the dialog's OnDispose.
//
//   auto dice = co_await ui::UIHelper::OpenDialog<activity::MillionaireDiceDialog>("MillionaireDiceDialog");
//   if (dice) dice->Assign(true);                     // gold: choose the point
//   for (const ui::DialogType& t : activity::MillionaireDialogTypes()) game::DialogRegistry::Add(t);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/board/dice/MillionaireDialogViews.h"
#include "net/messages/enums.pb.h"
#include "net/messages/millionaire.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"

namespace config {
class ActivityMillionaire;
}  // namespace config
namespace item {
class UnitItem;
}  // namespace item
namespace platform {
class Controller;
class GList;
class GLoader3D;
}  // namespace platform

namespace activity {

class ThrowDiceBtn;

// What the dialogs ask of the board's cell widget: show a cell's row and server state in a preview
// (`grid1`, `grid2`). Empty: the previews stay as the package has them.
struct MillionaireDialogHooks {
  static inline std::function<void(platform::GObject* grid, const config::ActivityMillionaire& row,
                                   const pbproto::MillionaireInfo* info)>
      previewGrid;
};

// The five dialogs by their row names.
std::vector<ui::DialogType> MillionaireDialogTypes();

class MillionaireDiceDialog : public ui::UIDialog, public IMillionaireDiceView {
 public:
  // A die has six faces; a ban list never takes them all, so one point is always left to roll.
  static constexpr std::int32_t kFaces = 6;

  std::string BindClassName() const override { return "MillionaireDiceDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;

  // Gold: choose one point; silver: ban MillionaireBanCount points.
  void Assign(bool gold) override;
  void Refresh();
  // A tap on face `index` of list1 / list2.
  void OnChoose(int index);
  void OnBan(int index);
  void Throw();

  platform::GComponent* widget = nullptr;
  platform::Controller* state = nullptr;
  platform::GList* list1 = nullptr;
  platform::GList* list2 = nullptr;
  platform::GTextField* text = nullptr;
  std::shared_ptr<ThrowDiceBtn> btn;
  platform::GButton* backBtn = nullptr;

  bool goldMode = false;
  std::vector<std::int32_t> selects;
  std::int32_t selectPoint = 0;
  std::int32_t banMaxCount = 0;

 private:
  void ShowBanCount();
};

class MillionaireAniDialog : public ui::UIDialog, public IMillionaireAniView {
 public:
  std::string BindClassName() const override { return "MillionaireAniDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // Plays roll `num` of the die `diceID` and closes after MillionaireDiceAniDura seconds.
  void Assign(std::int32_t diceID, std::int32_t num) override;

  platform::GLoader3D* aniLoader = nullptr;
  platform::GComponent* widget = nullptr;
  // The model and action last asked for.
  std::string model;
  std::string action;

 private:
  platform::Task<> Play();
};

class MillionaireEventDialog : public ui::UIDialog, public IMillionaireEventView {
 public:
  std::string BindClassName() const override { return "MillionaireEventDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override;

  void Assign(pbproto::MillionaireGridType gridType, const pbproto::MillionaireTriggerNotify& notify) override;

  platform::GComponent* widget = nullptr;
  platform::Controller* type = nullptr;
  platform::GTextField* desc = nullptr;
  platform::GTextField* subTitle = nullptr;
  platform::GTextField* text = nullptr;
  platform::GTextField* title = nullptr;
};

class MillionaireInfoDialog : public ui::UIDialog, public IMillionaireGridView {
 public:
  std::string BindClassName() const override { return "MillionaireInfoDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t id) override;
  // Nothing for an id without a row.
  void Refresh();
  void RenderRow(int index, platform::GObject* row);

  platform::GComponent* widget = nullptr;
  platform::GList* list = nullptr;
  platform::GTextField* title = nullptr;
  platform::Controller* quality = nullptr;
  platform::Controller* state = nullptr;
  platform::GLoader* icon = nullptr;
  platform::GComponent* grid1 = nullptr;
  platform::GComponent* grid2 = nullptr;

  std::int32_t gridID = 0;
  const ::config::ActivityMillionaire* config = nullptr;
  std::int32_t gridQuality = 0;
};

class MillionaireUpgradeDialog : public ui::UIDialog, public IMillionaireGridView {
 public:
  std::string BindClassName() const override { return "MillionaireUpgradeDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t id) override;
  // Nothing for an id without a row.
  void Refresh();

  platform::GComponent* widget = nullptr;
  platform::GTextField* title = nullptr;
  platform::Controller* quality = nullptr;
  platform::Controller* state = nullptr;
  platform::GButton* skipBtn = nullptr;
  ::item::UnitItem* item = nullptr;
  platform::GLoader* icon = nullptr;
  platform::GComponent* grid1 = nullptr;
  platform::GComponent* grid2 = nullptr;

  std::int32_t gridID = 0;
  const ::config::ActivityMillionaire* config = nullptr;
  std::int32_t gridQuality = 0;
};

}  // namespace activity
