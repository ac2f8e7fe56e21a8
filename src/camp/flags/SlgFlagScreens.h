// Three small views around the camp flags: the overview popup of the town-gate screen
// (SlgFlagOverviewPopup: the summed attributes and the skills of every planted flag), the item tip
// of a flag item (SlgFlagPreviewDialog: model, cell, quality, and the attributes and skill of its
// highest star) and the announcement of a newly obtained flag (SlgNewFlagDialog: star 0, and a
// claim button leading to the planting screen's upgrade page).
//
//   popup->SetVisible(true);
//   popup->Assign();
//   auto tip = co_await ui::UIHelper::OpenDialog<camp::SlgFlagPreviewDialog>("SlgFlagPreviewDialog");
//   if (tip) tip->Assign(flagItemId);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/SlgBuildingHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "widget/PopupWindow.h"

namespace config {
class CampFlagStar;
class Item;
}  // namespace config
namespace item {
class UnitItem;
}
namespace platform {
class Controller;
class GLoader3D;
}  // namespace platform
namespace widget {
class RankWarp;
}

namespace camp {

class SlgFlagSkillIcon;
class SlgFlagSkillItem;

// Registers the overview popup for its package item.
void RegisterFlagScreenCells();

class SlgFlagOverviewPopup : public widget::PopupWindow, public ui::IBindable {
 public:
  // The skill list's height without any skill.
  static constexpr float kEmptySkillHeight = 165;

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgFlagOverviewPopup"; }
  void Assign();

  platform::GList* _attrList = nullptr;
  platform::GList* _skillList = nullptr;
  platform::Controller* _state = nullptr;
  std::vector<std::int32_t> _skillIds;
  std::vector<SlgBuildingHelper::Attr> _attrs;
};

class SlgFlagPreviewDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgFlagPreviewDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // The flag's highest star row (its last CampFlagStar row).
  void Assign(std::int32_t flagId);
  void Show();
  void RefreshSkin();
  void RefreshSkill();
  void RefreshList();
  void RenderAttr(int index, platform::GObject* item);

  platform::GButton* _backBtn = nullptr;
  item::UnitItem* _item = nullptr;
  platform::GLoader3D* _loader = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GList* _list = nullptr;
  SlgFlagSkillIcon* _skill = nullptr;
  platform::GTextField* _skillName = nullptr;
  platform::GTextField* _skillDesc = nullptr;
  std::shared_ptr<widget::RankWarp> _rank;
  std::int32_t _skillId = 0;
  // The flag; its highest star row is looked up on each use, so a reload of the star table
  // between the drawing and the next line drawn is read afresh.
  std::int32_t _flagId = 0;
  const config::Item* _itemTable = nullptr;
  // The flag's highest star row as the table holds it now; none when the flag has no rows.
  const config::CampFlagStar* FlagConfig() const;
};

class SlgNewFlagDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgNewFlagDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  // Shows the flag the reward brought and consumes it, so that the screen pops once per new flag.
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t flagId);
  // Closes, then opens the planting screen on its upgrade page; nothing is sent.
  platform::Task<> OnClaimClick();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GLoader3D* _loader = nullptr;
  platform::GButton* _claimBtn = nullptr;
  platform::GList* _attrList = nullptr;
  SlgFlagSkillItem* _skillItem = nullptr;
  // The new flag; its first star row is looked up when a line is drawn.
  std::int32_t _flagId = 0;
  // The flag's star-0 row as the table holds it now; none when gone.
  const config::CampFlagStar* Cfg() const;
};

}  // namespace camp
