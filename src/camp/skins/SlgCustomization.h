// The customization of the town and march-team skins on the strategy layer. The screen
// SlgBuildingCustomizationDialog lists the town skins and the march-team skins with what the
// player owns, the stars reached and the unit that holds each; it unlocks a skin with its item,
// wears it on the town or a march team, opens its star rise and a handbook of both kinds. The
// widgets are shared with the other skin screens: the skin cell SlgCustomSkinItem, the large view
// SlgCustomMainBuilding, the skill row SlgCustomSkillItem, the skill icon SlgCustomSkillIcon and
// the skill tip SlgSkillTips.
//
//   co_await ui::UIHelper::OpenDialog<camp::SlgBuildingCustomizationDialog>("SlgBuildingCustomizationDialog");
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/enums.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "widget/PopupWindow.h"

namespace config {
class SlgSkinStar;
struct ItemEntity;
}  // namespace config
namespace core {
class GameAgentBase;
}
namespace hero {
class UnitStarQuality;
class UnitQualityLabel;
}  // namespace hero
namespace platform {
class Controller;
class GList;
class GLoader;
class GLoader3D;
class GTextField;
}  // namespace platform

namespace camp {

// The fixed display name of a skin unit: the town and the three march teams; empty for others.
std::string SlgSkinUnitName(pbproto::SlgSkinUnitID unit);
// The enumeration name of a skin unit for the trace lines ("SlgSkinUnitIDCity", ...).
std::string SlgSkinUnitEnumName(pbproto::SlgSkinUnitID unit);

// A skin star row's key: the skin's id and the star. The skin screens keep these instead of the
// rows and look a row up when they draw or act on it, so a reload of the skin stars between the
// drawing and a tap is read afresh; a row the reload took away is none.
struct SkinStarKey {
  std::int32_t id = 0;
  std::int32_t star = 0;
  bool operator==(const SkinStarKey&) const = default;
  // The row as the table holds it now; none when gone, and for the empty key.
  const config::SlgSkinStar* Row() const;
  static SkinStarKey Of(const config::SlgSkinStar* row);
  static std::vector<SkinStarKey> Of(const std::vector<const config::SlgSkinStar*>& rows);
};

// The skin-change screen as the large view's global view hands it the unit and the row.
class ISlgSkinChangeView {
 public:
  virtual ~ISlgSkinChangeView() = default;
  virtual void Assign(pbproto::SlgSkinUnitID unit, const config::SlgSkinStar* row) = 0;
};

class SlgCustomSkillIcon : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://SlbSkin/Unit_SkillIcon";
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "SlgCustomSkillIcon"; }
  std::string BindClassName() const override { return "SlgCustomSkillIcon"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t skillId, bool isLock);

  platform::Controller* _state = nullptr;
  platform::Controller* _ultimate = nullptr;
  platform::Controller* _type = nullptr;
  platform::GLoader* _icon = nullptr;
};

class SlgCustomSkinItem : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://SlbSkin/Unit_CustomSkin";
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "SlgCustomSkinItem"; }
  std::string BindClassName() const override { return "SlgCustomSkinItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const config::SlgSkinStar* row);

  platform::Controller* _rank = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _wear = nullptr;
  platform::Controller* _star = nullptr;
  platform::Controller* _redDot = nullptr;
  hero::UnitStarQuality* _starQuality = nullptr;
  hero::UnitQualityLabel* _rankStar = nullptr;
  platform::GLoader3D* _icon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _selectCoach = nullptr;
  const config::SlgSkinStar* _slgSkinStar = nullptr;

  // Fills the cell of index `i` of a list of skin cells with the row of the key at `i` of `keys`;
  // a row gone since the list was counted leaves the cell as it is.
  static void Render(const std::vector<SkinStarKey>& keys, int i, platform::GObject* cell);
};

// A cost cell (children "icon", "title", controller "state"): the item's icon, "held/needed", and
// state 1 when the player holds fewer.
void ShowSkinCost(core::GameAgentBase& agent, platform::GComponent* cell, const config::ItemEntity& need);

class SlgCustomMainBuilding : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://SlbSkin/Unit_CustomMain";
  void ConstructFromResource() override;
  const char* TypeName() const override { return "SlgCustomMainBuilding"; }
  std::string BindClassName() const override { return "SlgCustomMainBuilding"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const config::SlgSkinStar* campSkin, pbproto::SlgSkinUnitID skinUnitID);
  // Jump 94, then the skin-change screen for the unit and the row shown.
  platform::Task<> OnGlobalView();

  hero::UnitStarQuality* _stars = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GButton* _globalView = nullptr;
  platform::GLoader3D* _mainSp = nullptr;
  pbproto::SlgSkinUnitID _skinUnitID = pbproto::SlgSkinUnitID::SlgSkinUnitIDCity;
  // The skin star shown; the global view's tap looks its row up when it hands it over, so after a
  // reload the skin-change screen gets the new load's row, and a skin the reload took away opens
  // nothing.
  SkinStarKey _skinStar;
};

class SlgCustomSkillItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://SlbSkin/Unit_CustomSkill";
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "SlgCustomSkillItem"; }
  std::string BindClassName() const override { return "SlgCustomSkillItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const config::SlgSkinStar* campSkin, std::int32_t skillId);
  void UpgradeState(int type);

  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  SlgCustomSkillIcon* _skill = nullptr;
  platform::Controller* _upgrade = nullptr;
  platform::GLoader3D* _effect = nullptr;
};

class SlgSkillTips : public widget::PopupWindow, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://SlbSkin/Unit_SkillTips";
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "SlgSkillTips"; }
  std::string BindClassName() const override { return "SlgSkillTips"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const config::SlgSkinStar* slgSkinStar, std::int32_t slgSkillid);

  platform::GTextField* _name = nullptr;
  platform::GTextField* _from = nullptr;
  platform::GTextField* _desc = nullptr;
  SlgCustomSkillIcon* _skillItem = nullptr;
};

class SlgBuildingCustomizationDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SlgBuildingCustomizationDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void TabRender(int index, platform::GObject* item);
  void CoachTabRender(int index, platform::GObject* item);
  void OnClickTab(int index);
  void OnClickCoachTab(int index);
  void ShowHandBook(bool city);
  void SelectCitySkin(int idx);
  void SelectCoachSkin(int idx);
  void Wear();
  void Upgrade();
  void CheckTabRedDot(pbproto::SlgSkinType skinType);
  int WearState() const;

  platform::GButton* _backBtn = nullptr;
  SlgCustomMainBuilding* _mainBuilding = nullptr;
  platform::GList* _wallList = nullptr;
  platform::GList* _wallList1 = nullptr;
  platform::GList* _wallList2 = nullptr;
  platform::GList* _tab = nullptr;
  platform::Controller* _page = nullptr;
  platform::GList* _coachTabLst = nullptr;
  platform::GButton* _upgrade = nullptr;
  platform::GButton* _wear = nullptr;
  platform::Controller* _state = nullptr;
  SlgCustomSkillItem* _skill = nullptr;
  platform::GComponent* _coachSkillInfo = nullptr;
  platform::GComponent* _asset1 = nullptr;
  platform::GButton* _handBooktab1 = nullptr;
  platform::GButton* _handBooktab2 = nullptr;
  SlgSkillTips* _skillTips = nullptr;
  platform::GButton* _tabCity = nullptr;
  platform::GButton* _tabCoach = nullptr;
  platform::GButton* _help = nullptr;

  pbproto::SlgSkinUnitID _curSlgSkinUnitID = pbproto::SlgSkinUnitID::SlgSkinUnitIDCity;
  pbproto::SlgSkinType _curSlgSkinType = pbproto::SlgSkinType::SlgSkinCity;
  // The selected skin's star row, by key; CurSlgSkinStar() is that row as the table holds it now.
  SkinStarKey _curSlgSkinStar;
  const config::SlgSkinStar* CurSlgSkinStar() const { return _curSlgSkinStar.Row(); }
  std::vector<pbproto::SlgSkinUnitID> _slgCoachUnitIDs{pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach1,
                                                       pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach2,
                                                       pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach3};
  int _selectSkinBtnIdx = 0;
  int _selectCoachTabBtnIdx = 0;
  int _selectTabBtnIdx = 0;
  // The listed skins' star rows, by key.
  std::vector<SkinStarKey> _cityTypeSkinLst;
  std::vector<SkinStarKey> _coachTypeSkinLst;
  std::vector<SkinStarKey> _handBookSkinLst;
  // A skin whose unlock item was used and whose record has not come yet; 0 for none.
  std::int32_t _pendingNewSkin = 0;

 private:
  // Large view, state, red dot and cost of a selected row, then the cell again.
  void ShowSelection(const config::SlgSkinStar* row, int idx, platform::GList* list);
  bool CoachUnlocked(int key) const;
};

// Builds the customization widgets for their package items ("ui://SlbSkin/...").
void RegisterSlgCustomization();

}  // namespace camp
