// The star rise of a town or march-team skin: SlgBuildingCustomizationStarUpDialog shows one tab
// per star the skin can reach with that star's look, skills and cost, and sends the star-rise
// request for the next star; SlgSkinUpgradeDialog shows the result, the old and the new star with
// the skills of both, once the push that raises the star has arrived.
//
//   camp::CampDialogs-like opening by row name with the argument array {skinId, unit}.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "camp/skins/SlgCustomization.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class SlgSkinStar;
}
namespace pbproto {
class SlgSkinInfo;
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
}

namespace camp {

class SlgCustomMainBuilding;
class SlgCustomSkillIcon;
class SlgFlagStarComp;

class SlgSkinUpgradeTop : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "SlgSkinUpgradeTop"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t skinID, std::int32_t lv);

  platform::Controller* _state = nullptr;
  platform::GLoader3D* _loader = nullptr;
  platform::GTextField* _nameLabel = nullptr;
  std::shared_ptr<SlgFlagStarComp> _starComp;
  std::shared_ptr<SlgFlagStarComp> _nextStarComp;
};

class SlgSkinUpgradeLstItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://SlbSkin/Unit_UpgradeSkill";
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "SlgSkinUpgradeLstItem"; }
  std::string BindClassName() const override { return "SlgSkinUpgradeLstItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // A skill without a row leaves the cell empty.
  void Assign(std::int32_t skillID);

  SlgCustomSkillIcon* _item = nullptr;
  platform::GTextField* _description = nullptr;
};

class SlgSkinUpgradeDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SlgSkinUpgradeDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(std::int32_t skinID, std::int32_t lv);

  std::shared_ptr<SlgSkinUpgradeTop> _topInfo;
  platform::GList* _skillLst = nullptr;
  std::vector<std::int32_t> _oldSkills;
  std::vector<std::int32_t> _newSkills;
};

class SlgBuildingCustomizationStarUpDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SlgBuildingCustomizationStarUpDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // The arguments {skin id, unit}.
  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void TabRender(int index, platform::GObject* item);
  void SelectTab(int index);
  // Sends the star rise of the next star; the result screen opens with the push that raises it.
  void BtnFun();
  int TabIndexForStar() const;
  // The skin's record, looked up at each use: a skin push replaces the node's list.
  const pbproto::SlgSkinInfo* SkinInfo() const;

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _upgrade = nullptr;
  SlgCustomMainBuilding* _mainBuilding = nullptr;
  platform::GList* _starLst = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _consume = nullptr;
  platform::GList* _skillLst = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::int32_t _slgSkinID = 0;
  pbproto::SlgSkinUnitID _slgSkinUnitID = pbproto::SlgSkinUnitID::SlgSkinUnitIDCity;
  // The skin's star rows as keys, in table order; the tabs, the selected star and the rise look each
  // row up when they draw or act, so after a reload they read the new load's rows and a star the
  // reload took away does nothing.
  std::vector<SkinStarKey> _starKeys;
  int _stateIdx = 3;
  int _curSelectIdx = 0;
  std::int32_t _curStar = 0;
  bool _isUpgrade = false;
  // A star rise sent and not yet answered by a push: the star it asked for, 0 for none.
  std::int32_t _pendingStar = 0;
};

// Builds the star-rise cells for their package items ("ui://SlbSkin/...").
void RegisterSlgSkinStarUp();

}  // namespace camp
