// The small cells and pop-ups of the companion screens, each built from its package item and
// bound to its same-named children: the companion cell with its unlock progress, the attribute
// line, the three totals, the talk-energy tap area, the skill-bonus and talk-effect pop-ups, and
// the pastime cell that prices a pastime and sends it. Controllers take a page only when they
// exist and hold it; a negative page, or a quality below 2, leaves them as they are.
//
//   companion::RegisterBeautyWidgets();                     // at start-up: the package items' classes
//   if (auto* cell = dynamic_cast<companion::UnitBeautyShowItem*>(item)) cell->SetBeautyInfo(12);
//   playItem->Assign(companion::BeautyAmusementType::Travel, 12, info->HaveFunCount);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/beauty.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "widget/PopupWindow.h"

namespace config {
class BeautyGoodLevel;
}
namespace platform {
class Controller;
}
namespace widget {
class UnitConsumeAsset;
}
namespace item {
class ItemWrapInfo;
class UnitItem;
}  // namespace item

namespace companion {

// The package items the widget classes are built for.
namespace BeautyWidgetUrls {
inline constexpr const char* ShowItem = "ui://Beauty/Unit_BeautyShowItem";
inline constexpr const char* UnlockComponent = "ui://Beauty/Unit_BeautyUnlockComponent";
inline constexpr const char* SkillEffect = "ui://Beauty/Unit_BeautySkillEffect";
inline constexpr const char* AllValueItem = "ui://Beauty/Unit_BeautyAllValueItem";
inline constexpr const char* TalkItem = "ui://Beauty/Unit_BeautyTalkItem";
inline constexpr const char* AllSkillTip = "ui://Beauty/Unit_BeautyAllSkillTip";
inline constexpr const char* TalkEffect = "ui://Beauty/Unit_BeautyTalkEffect";
inline constexpr const char* TalkEffectItem = "ui://Beauty/Unit_BeautyTalkEffectItem";
inline constexpr const char* TravelPlayItem = "ui://Beauty/Unit_BeautyTravelPlayItem";
inline constexpr const char* ValueItem = "ui://Beauty/Unit_BeautyValueItem";
inline constexpr const char* QualityNameItem = "ui://Beauty/Unit_BeautyQualityNameItem";
inline constexpr const char* QualityItem = "ui://Beauty/Unit_BeautyQualityItem";
inline constexpr const char* SelectItem = "ui://Beauty/Unit_BeautySelectItem";
inline constexpr const char* ValueTips = "ui://Beauty/Unit_BeautyValueTips";
inline constexpr const char* AptitudeTips = "ui://Beauty/Unit_BeautyAptitudeTips";
inline constexpr const char* GoodNameValueTips = "ui://Beauty/Unit_GoodNameValueTips";
inline constexpr const char* ItemCell = "ui://Beauty/Unit_Item";
inline constexpr const char* SkillItem = "ui://Beauty/Unit_BeautySkillItem";
inline constexpr const char* NamePropItem = "ui://Beauty/Unit_BeautyNamePropItem";
inline constexpr const char* PropValueItem = "ui://Beauty/Unit_BeautyPropValueItem";
inline constexpr const char* ShowWithQualityItem = "ui://Beauty/Unit_BeautyShowWithQualityItem";
inline constexpr const char* TravelTips = "ui://Beauty/Unit_BeautyTravelTips";
inline constexpr const char* IconHeadItem = "ui://Beauty/Unit_BeautyIconHeadItem";
}  // namespace BeautyWidgetUrls

// Registers every widget class below for its package item.
void RegisterBeautyWidgets();

// Selects the page when the controller exists and has it; a negative page changes nothing.
void SetBeautyPage(platform::Controller* controller, int page);

// Lock display of a companion cell's `unlock` controller.
enum class BeautyShowLockState : std::int32_t {
  Locked = 0,
  ShowAll = 1,
  ShowIntimacy = 2,
  ShowKnowledge = 3,
  ShowKnowledgeExp = 4
};

// The pastime kinds of the pastime cell.
enum class BeautyAmusementType : std::int32_t { Travel = 0, Building = 1 };

// A companion's unlock progress: the `state` page by unlock type, then for the encounter,
// intimacy and travel-dice types the bar, the target and "progress/target".
class UnitBeautyUnlockComponent : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyUnlockComponent"; }
  void Assign(std::int32_t beautyId);

  platform::Controller* _state = nullptr;
  platform::GTextField* _getTimes = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _barNum = nullptr;
};

// The companion cell of the main list and the handbook.
class UnitBeautyShowItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyShowItem"; }

  // Values of the record (none: locked, no dot), quality, aptitude, icon, name and season label.
  void SetBeautyInfo(std::int32_t beautyId);
  void SetQuality(std::int32_t quality);
  void SetBeautyUnlockState(BeautyShowLockState showState);
  void SetShowRedDot(bool showRedDot);
  void SetKnowlwdgeCount(std::int64_t count);
  void SetAptitudeValue(std::int32_t value);
  void SetUnlockInfo(std::int32_t beautyId);

  platform::Controller* _quality = nullptr;
  platform::Controller* _unlock = nullptr;
  platform::Controller* _label = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::GLoader* _beautyIcon = nullptr;
  platform::GTextField* _beautyName = nullptr;
  platform::GTextField* _loveCount = nullptr;
  platform::GTextField* _flowerCount = nullptr;
  platform::GTextField* _seasonText = nullptr;
  platform::GTextField* _aptitude = nullptr;
  UnitBeautyUnlockComponent* _unlockComponent = nullptr;
};

// One attribute line: its name and value, mixed attributes in their own texts.
class UnitBeautySkillEffect : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautySkillEffect"; }
  void SetAttr(std::int32_t attrId, double attrValue);
  void SetMixedAttr(std::int32_t attrId, double attrValue);
  void SetState(std::int32_t state) { SetBeautyPage(_state, state); }
  void SetIsActive(bool isActive) { SetBeautyPage(_state, isActive ? 1 : 0); }
  void SetBeautyName(const std::string& name);

  // Plays the attribute-rise effect once.
  void PlayAttrUpVfx();

  platform::Controller* _state = nullptr;
  platform::GTextField* _attrName = nullptr;
  platform::GTextField* _attrValue = nullptr;
  platform::GTextField* _beautyName = nullptr;
  platform::GObject* _attrUpVfx = nullptr;
  // How often the rise effect was started.
  std::int32_t attrUpPlays = 0;
};

// One of the three collection totals: 0 companions obtained, 1 intimacy, 2 knowledge.
class UnitBeautyAllValueItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyAllValueItem"; }
  void SetBeautyValue(std::int32_t index);

  platform::Controller* _state = nullptr;
  platform::GTextField* _showCount = nullptr;
};

// The tap area that restores talk energy (no controls of its own).
class UnitBeautyTalkItem : public platform::GComponent {
 public:
  using GComponent::GComponent;
  const char* TypeName() const override { return "UnitBeautyTalkItem"; }
};

// The pop-up of the summed skill bonus.
class UnitBeautyAllSkillTip : public widget::PopupWindow, public ui::IBindable {
 public:
  using PopupWindow::PopupWindow;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyAllSkillTip"; }
  void SetHaveCountShow(std::int32_t count);

  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _activeCount = nullptr;
};

// One line of the talk-effect pop-up.
class UnitBeautyTalkEffectItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyTalkEffectItem"; }
  void SetName(const std::string& name);
  void SetState(bool isActive) { SetBeautyPage(_state, isActive ? 1 : 0); }

  platform::Controller* _state = nullptr;
  platform::GTextField* _name = nullptr;
};

// The pop-up of the talk effects.
class UnitBeautyTalkEffect : public widget::PopupWindow, public ui::IBindable {
 public:
  using PopupWindow::PopupWindow;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_textList", _textList, "GList"); }
  std::string BindClassName() const override { return "UnitBeautyTalkEffect"; }

  platform::GList* _textList = nullptr;
};

// The pastime cell: a travel pastime paid in gems by the number already taken, or a building
// pastime at its fixed cost; `btnGo` sends it (asking first when every learning slot is
// taken) or, when the player cannot pay, opens the cost item's sources. A price list without
// an entry for the pastime offers nothing.
class UnitBeautyTravelPlayItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyTravelPlayItem"; }
  // count: the companion's HaveFunCount.
  void Assign(BeautyAmusementType type, std::int32_t beautyId, std::int32_t count);
  void OnClickGo();

  platform::Controller* _state = nullptr;
  platform::GButton* _btnGo = nullptr;
  platform::GButton* _btnTips = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  std::int32_t beautyId = 0;
  std::int32_t itemId = 0;
  std::int64_t price = -1;  // -1: no price, nothing offered
  bool isEnough = false;
  BeautyAmusementType curType = BeautyAmusementType::Travel;
};

// Binds a screen's fields to the controls of its child component "widget", when it has one.
void BindBeautyScreenWidget(ui::IBindable& screen, platform::GComponent* content);

// A companion's full figure: a WholeIcon containing "SP" is a skeletal model (wholeShow page 1,
// loaded into the model loader without waiting), any other a picture (page 0).
void ShowBeautyFigure(platform::Controller* wholeShow, platform::GLoader* picture, platform::GLoader3D* model,
                      const std::string& wholeIcon);

// Shows an effect loader once: hidden and shown again, so that its animation starts over.
void PlayBeautyEffectOnce(platform::GObject* effect);

// A companion's intimacy (page 0) or knowledge (page 1) with its gift limit and rise effects.
class UnitBeautyValueItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyValueItem"; }
  void Assign(std::int32_t index, std::int64_t value);
  void SetLimitCount(std::int64_t count);
  void PlayLoveVfx();
  void PlayKnowledgeVfx();

  platform::Controller* _state = nullptr;
  platform::GTextField* _showCount = nullptr;
  platform::GTextField* _limitCount = nullptr;
  platform::GObject* _loveVfx = nullptr;
  platform::GObject* _knowledgeVfx = nullptr;
  // How often each effect was started.
  std::int32_t lovePlays = 0;
  std::int32_t knowledgePlays = 0;
};

// A title's name and quality.
class UnitBeautyQualityNameItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyQualityNameItem"; }
  void SetQuality(std::int32_t quality);
  void SetLevelName(const std::string& name);

  platform::Controller* _fame = nullptr;
  platform::GTextField* _levelName = nullptr;
};

// A companion's name and quality.
class UnitBeautyQualityItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyQualityItem"; }
  void SetQuality(std::int32_t quality);
  void SetName(const std::string& name);

  platform::Controller* _quality = nullptr;
  platform::GTextField* _showName = nullptr;
};

// A gift cell: the item with its owned amount, chosen or not.
class UnitBeautySelectItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautySelectItem"; }
  void SetChooseState(bool isChoose) { SetBeautyPage(_state, isChoose ? 1 : 0); }
  void Assign(const item::ItemWrapInfo& info);

  platform::Controller* _state = nullptr;
  item::UnitItem* _item = nullptr;
};

// The intimacy or knowledge explanation with its limit.
class UnitBeautyValueTips : public widget::PopupWindow, public ui::IBindable {
 public:
  using PopupWindow::PopupWindow;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyValueTips"; }
  void SetState(std::int32_t index) { SetBeautyPage(_state, index); }
  void SetLimitCount(std::int64_t count);

  platform::Controller* _state = nullptr;
  platform::GTextField* _limitCount = nullptr;
};

// The aptitude explanation (no controls of its own).
class UnitBeautyAptitudeTips : public widget::PopupWindow {
 public:
  using PopupWindow::PopupWindow;
  const char* TypeName() const override { return "UnitBeautyAptitudeTips"; }
};

// The title bonus steps of a companion.
class UnitGoodNameValueTips : public widget::PopupWindow, public ui::IBindable {
 public:
  using PopupWindow::PopupWindow;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_valueList", _valueList, "GList"); }
  std::string BindClassName() const override { return "UnitGoodNameValueTips"; }

  platform::GList* _valueList = nullptr;
};

// A companion skill cell: level text, icon, chosen look, unlock and maximum state, red dot.
class UnitBeautySkillItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautySkillItem"; }
  void SetLevelTextShow(const std::string& value);
  void SetShowRedDot(bool isShow) { SetBeautyPage(_redDot, isShow ? 1 : 0); }
  void SetImageShow(const std::string& url);
  void SetButtonIsChooose(bool isChoose) { SetBeautyPage(_state, isChoose ? 1 : 0); }
  void SetButtonIsUnlock(bool isUnlock) { SetBeautyPage(_state2, isUnlock ? 0 : 1); }
  // Unlocked below the maximum 0, locked 1, unlocked at the maximum 2, locked with the maximum flag 3.
  void SetSkillState(bool isUnlock, bool isMaxLevel);
  void PlayLevelUpVfx();

  platform::Controller* _job = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GLoader* _showImage = nullptr;
  platform::GObject* _levelUpVfx = nullptr;
  // How often the level-up effect was started.
  std::int32_t levelUpPlays = 0;
};

// A title line of the title screen: the title change (first line) or the bonus change (second).
class UnitBeautyNamePropItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyNamePropItem"; }
  // The student names and qualities of the two title levels.
  void SetFirstItemInfo(std::int32_t curLevel, std::int32_t nextLevel);
  void SetSecondItemInfo(std::int32_t attrId, double attrValue, double nextAttrValue);
  void SetShowMaxLevelState(bool isMaxLevel) { SetBeautyPage(_state2, isMaxLevel ? 1 : 0); }

  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
  UnitBeautyQualityNameItem* _cur = nullptr;
  UnitBeautyQualityNameItem* _next = nullptr;
  platform::GTextField* _attrCur = nullptr;
  platform::GTextField* _attrNext = nullptr;
  platform::GButton* _btnTips = nullptr;
};

// A title requirement: its label page and "reached/needed", marked when not met.
class UnitBeautyPropValueItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyPropValueItem"; }
  void SetTextShow(std::int32_t index) { SetBeautyPage(_text, index); }
  void SetIsEnough(bool isEnough) { SetBeautyPage(_state, isEnough ? 0 : 1); }
  void SetGettedText(std::int64_t cur, std::int64_t need);

  platform::Controller* _text = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _showText = nullptr;
};

// A handbook row: one title with the companions that hold it.
class UnitBeautyShowWithQualityItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyShowWithQualityItem"; }
  // Keeps the companions' ids, not the records: a push replaces the data node's records while
  // the row stays, and the row's cells look each one up when they draw.
  void Assign(const config::BeautyGoodLevel& config, const std::vector<const pbproto::BeautyInfo*>& infos);

  platform::GList* _showBeautyList = nullptr;
  UnitBeautyQualityNameItem* _qualityShow = nullptr;
  std::vector<std::int32_t> beautyIds;
};

// The pastime explanation: page 0 the travel pastime, page 1 the building pastime.
class UnitBeautyTravelTips : public widget::PopupWindow, public ui::IBindable {
 public:
  using PopupWindow::PopupWindow;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("_state", _state); }
  std::string BindClassName() const override { return "UnitBeautyTravelTips"; }
  void SetState(std::int32_t index) { SetBeautyPage(_state, index); }

  platform::Controller* _state = nullptr;
};

// A gift result: the companion's head, its quality and "+value" on the page of the value kind
// (state 1 intimacy, 2 knowledge).
class UnitBeautyIconHeadItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBeautyIconHeadItem"; }
  void Assign(std::int32_t beautyId, std::int32_t getValue, std::int32_t state);

  platform::GLoader* _icon = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _quality = nullptr;
  platform::GTextField* _getText = nullptr;
};

}  // namespace companion
