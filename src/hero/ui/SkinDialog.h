// The skin screen of one hero at a time: the hero's own look and its skins (ItemSkin cells), the
// selected look on the skin display in its adult or cute form with its background, gains and
// cost, and the buttons that activate, raise, renew, wear and transform a skin, look at it full
// screen and browse to the previous or next hero. Owned mode (Assign(uid), from the hero upgrade
// screen) browses the player's heroes with skins; browse mode (Assign(heroID), from the hero
// preview) every hero with skins, and wears nothing.
//
//   OpenDialogAs<hero::IUidAssignDialog>("SkinDialog", [uid](auto& d) { d.Assign(uid); });
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/skin.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class Skin;
class SkinStar;
}  // namespace config
namespace pbproto {
class SkinInfo;
}
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget

namespace hero {

class HeroSkinLoader;
class UnitStarQuality;

// A list cell of the skin screen: one look of the hero.
class ItemSkin : public platform::GButton, public ui::IBindable {
 public:
  static void Register();
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "ItemSkin"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ItemSkin"; }

  void Assign(const HeroWrapInfo& info, std::int32_t skinID, bool isSelect);
  void SetClickAction(std::function<void(ItemSkin&)> onClick);
  // SkinBgQualityFormat with the quality counted from SkinDefaultQuality (01 at or below it).
  static std::string GetBgUrl(std::int32_t quality);

  platform::Controller* equip = nullptr;
  platform::Controller* select = nullptr;
  platform::Controller* star = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* redDot = nullptr;
  platform::GLoader* bg = nullptr;
  platform::GLoader* skin = nullptr;
  UnitStarQuality* starQuality = nullptr;
  platform::GTextField* _name = nullptr;
  std::function<void(ItemSkin&)> OnCallClick;
  std::int32_t SkinID = 0;
};

// The popup of the summed gains of every activated skin.
class SkinAttrTip : public platform::GComponent, public ui::IBindable {
 public:
  static void Register();
  ~SkinAttrTip() override;
  void ConstructFromResource() override;
  const char* TypeName() const override { return "SkinAttrTip"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkinAttrTip"; }

  void Assign(const pbproto::SkinInfo* skinInfo);
  void OnStageClick();

  platform::GList* list = nullptr;
  platform::Controller* _style = nullptr;
  platform::GTextField* _attr2 = nullptr;
  int _visibleFrame = -1;
  std::vector<player::AttrCell> _attrDatas;

 private:
  int stageClickId_ = 0;
};

class SkinDialog : public ui::UIDialog, public IUidAssignDialog {
 public:
  struct HeroKey {
    std::optional<std::string> UID;
    std::int32_t ID = 0;
    friend bool operator==(const HeroKey&, const HeroKey&) = default;
  };

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkinDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;

  void Assign(const std::string& uid) override;
  void Assign(std::int32_t heroID);
  void Refresh(bool force);
  void OnUpClick();
  void OnEquipClick();
  void OnClickInvertBtn();
  void OnLeftClick();
  void OnRightClick();
  void OnClickItem(ItemSkin& cell);
  void OnItemRender(int index, platform::GObject* cell);
  void ClickSwitch();
  bool BrowseMode() const { return !_key.UID.has_value(); }

  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<HeroSkinLoader> _loader;
  platform::GLoader3D* _vfx = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  platform::GButton* _help = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _globalView = nullptr;
  platform::GButton* _switch = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _upBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _equipBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _activeBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _renewBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _invertBtn;
  platform::Controller* _layout = nullptr;
  platform::Controller* _addAttr = nullptr;
  platform::Controller* _skinType = nullptr;
  platform::Controller* _style = nullptr;
  platform::Controller* _invert = nullptr;
  SkinAttrTip* _tip = nullptr;
  platform::GTextField* _attr = nullptr;
  platform::GTextField* _attr2 = nullptr;
  platform::GTextField* _attr3 = nullptr;
  platform::GTextField* _skinName = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _countDownText;
  platform::GObject* _limitShowText = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset1;
  std::shared_ptr<widget::UnitConsumeAsset> _asset2;
  platform::GComponent* _skinRank = nullptr;
  platform::GLoader* _bg = nullptr;
  platform::GLoader* _qBg = nullptr;
  platform::GList* _list = nullptr;
  platform::GComponent* _widget = nullptr;

  std::vector<HeroKey> _heros;
  std::int32_t _selectHero = -1;
  HeroKey _key;
  HeroWrapInfo _heroWrapInfo;
  std::vector<std::int32_t> _skinIDs;
  std::int32_t _selectSkin = -1;
  std::int32_t _skinID = 0;
  std::optional<pbproto::SkinInfo> _skinInfo;
  const config::Skin* _skinTable = nullptr;
  bool _fullStar = false;
  bool _isLimit = false;
  // The next step's cost in the order of its row (an item named twice is summed in its place).
  std::vector<std::pair<std::int32_t, std::int64_t>> needItems;
  bool canUp = false;
  bool canExUp = false;
  bool _initRefresh = false;
  int vfxPlays = 0;

 private:
  const config::SkinStar* NextRow() const;
  void FillCost(const std::vector<std::int32_t>& pairs);
  void SetConsumeItems();
  void SetAttr(const pbproto::SkinInfo* skinInfo);
  void ShowDisplay();
  void LoadBg();
  void SendActiveOrUp(std::int32_t skinID);
  void JumpSource();
  void ShowHeroKey();
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace hero
