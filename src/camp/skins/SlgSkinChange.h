// Three dialogs around the town and march-team skins: SlgBuildingSkinChangeDialog tries the skins
// of one kind on the world map (the preview values of SlgData) and assigns one to the unit;
// SlgBuildingSkinNewGetDialog presents a newly unlocked skin; SlgSkinPreviewDialog shows a skin
// item at its highest star. SlgSkillLine is their skill row.
//
//   auto change = co_await ui::UIHelper::OpenDialog<camp::SlgBuildingSkinChangeDialog>("SlgBuildingSkinChangeDialog");
//   change->Assign(pbproto::SlgSkinUnitID::SlgSkinUnitIDCity, row);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camp/skins/SlgCustomization.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class Item;
class SlgSkinStar;
}  // namespace config
namespace hero {
class UnitStarQuality;
}
namespace platform {
class Controller;
class GButton;
class GList;
class GLoader3D;
class GTextField;
}  // namespace platform
namespace widget {
class MoneyResWidget;
class RankWarp;
}  // namespace widget

namespace camp {

class SlgSkillLine : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://SlbSkin/Unit_SkillLine";
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "SlgSkillLine"; }
  std::string BindClassName() const override { return "SlgSkillLine"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t slgSkillid);

  platform::GTextField* _title = nullptr;
  platform::GTextField* _description = nullptr;
  SlgCustomSkillIcon* _item = nullptr;
};

class SlgBuildingSkinChangeDialog : public ui::UIDialog, public ISlgSkinChangeView {
 public:
  std::string BindClassName() const override { return "SlgBuildingSkinChangeDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void Assign(pbproto::SlgSkinUnitID slgSkinUnitID, const config::SlgSkinStar* curChooseslgSkinStar) override;
  void SelectCell(int index);
  void Preview(std::int32_t skinId);
  int CheckState() const;
  void Migrate();

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _wallList = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GButton* _btnMigrate = nullptr;
  platform::Controller* _state = nullptr;
  int _curSelectBtnIdx = 0;
  // The listed skins and the selected one, by key: their rows are looked up on each use.
  std::vector<SkinStarKey> curTypeSkinLst;
  SkinStarKey _curSlgSkinStar;
  const config::SlgSkinStar* CurSlgSkinStar() const { return _curSlgSkinStar.Row(); }
  pbproto::SlgSkinUnitID _slgSkinUnitID = pbproto::SlgSkinUnitID::SlgSkinUnitIDCity;
};

class SlgBuildingSkinNewGetDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SlgBuildingSkinNewGetDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void OnOpen() override { ShowSkin(); }
  void OnClickMask() override { Close(); }
  void ShowSkin();

  platform::GTextField* _name = nullptr;
  platform::GList* _skinLst = nullptr;
  platform::GLoader3D* _loader = nullptr;
  std::int32_t skinID = 0;
  std::vector<std::int32_t> skills_;
};

class SlgSkinPreviewDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SlgSkinPreviewDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(std::int32_t SkinID);
  // Repeats the refresh.
  void Show();
  void RefreshSkin();

  platform::GButton* _backBtn = nullptr;
  platform::GComponent* _item = nullptr;
  platform::GLoader3D* _loader = nullptr;
  platform::GTextField* _name = nullptr;
  std::shared_ptr<widget::RankWarp> _rank;
  platform::GList* _skillLst = nullptr;
  hero::UnitStarQuality* _stars = nullptr;
  std::int32_t _skinID = 0;
  const config::SlgSkinStar* _slgSkinStarCfg = nullptr;
  const config::Item* _itemTable = nullptr;
  std::vector<std::int32_t> skills_;
};

// Builds the skill row for its package item ("ui://SlbSkin/Unit_SkillLine").
void RegisterSlgSkinChange();

}  // namespace camp
