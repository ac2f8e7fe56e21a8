// The gem tips panel (a component, hosted by the gem tip dialogs): the gem cell, name, quality
// frame, attributes at the gem's level, the stage attribute at its grade quality and the
// chosen hero's star bonus, with put-on, take-off, reset and bonus-preview buttons. `_page`
// picks the buttons: 0 put-on, 1 take-off and reset, 2 none. GemAddDialog hosts it; the two
// preview dialogs list a gem's star bonus for stars 4 to 16.
//
//   hero::OpenDialogAs<gear::GemAddDialog>("GemAddDialog", [=](auto& d) { d.Assign(gem, slot, true); d.SetOnOrOff(true); });
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gear/gems/GemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttriAdd.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace hero {
class UnitStarQuality;
}
namespace pbproto {
class GemstoneInfo;
}

namespace gear {

class UnitGemStone;
class UnitGemStat;
class UnitGemAttrStats;

class GemBaseTipsDialog : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ConstructFromXML(); }
  const char* TypeName() const override { return "GemBaseTipsDialog"; }
  std::string BindClassName() const override { return "GemBaseTipsDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;

  virtual void ConstructFromXML();
  virtual void Assign(const GemWrapInfo& gemWrapInfo, std::int32_t slotChooseIndex, bool withOutHeroDesc);
  virtual void OnExchangeBtnClicked();
  virtual void OnBtnTipsClicked();

  void SetOnOrOff(bool isOn);
  void SetButtonState(bool showBtn);

  platform::GButton* _exchangeBtn = nullptr;
  platform::GButton* _btnTips = nullptr;
  platform::GButton* _resetBtn = nullptr;
  platform::GButton* _unLoadBtn = nullptr;
  UnitGemStone* _item = nullptr;
  UnitGemStat* _showDesc = nullptr;
  UnitGemAttrStats* _stageProp = nullptr;
  platform::GTextField* _itemName = nullptr;
  platform::Controller* _rank = nullptr;
  platform::Controller* _state2 = nullptr;
  platform::Controller* _page = nullptr;
  platform::GList* _baseAttrList = nullptr;

  GemWrapInfo wrapInfo;
  std::string heroUID;
  std::int32_t slotIndex = 0;
  std::vector<player::AttriAdd> attrDatas;

 protected:
  void OnResetClicked();
  void OnUnloadClicked();
  // The copy of the shown gem's record that `wrapInfo` stands on (null for a configured gem).
  const std::shared_ptr<const pbproto::GemstoneInfo>& HeldRecord() const { return heldRecord_; }

 private:
  std::shared_ptr<const pbproto::GemstoneInfo> heldRecord_;
};

class GemAddDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GemAddDialog"; }
  void InitComponent() override {}
  void OnClickMask() override { Close(); }

  void Assign(const GemWrapInfo& gemWrapInfo, std::int32_t slotChooseIndex, bool withOutHeroDesc);
  void SetOnOrOff(bool isOn);
  void SetButtonState(bool showBtn);

  GemBaseTipsDialog* _widget = nullptr;
};

class GemActivatePreviewItem1 : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "GemActivatePreviewItem1"; }
  std::string BindClassName() const override { return "GemActivatePreviewItem1"; }
  void DescribeFields(ui::BindFieldList& f) override;

  hero::UnitStarQuality* _star = nullptr;
  platform::GTextField* _name2 = nullptr;
  platform::Controller* state = nullptr;
};

class GemActivatePreviewItem2 : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "GemActivatePreviewItem2"; }
  std::string BindClassName() const override { return "GemActivatePreviewItem2"; }
  void DescribeFields(ui::BindFieldList& f) override;

  hero::UnitStarQuality* _star = nullptr;
  platform::GTextField* _name2 = nullptr;
};

// The star bonus of a gem for the chosen hero at stars 4 to 16, the hero's own star lit.
class GemActivatePreviewDialog : public ui::UIDialog {
 public:
  static constexpr int kFirstStar = 4;
  static constexpr int kRowCount = 13;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GemActivatePreviewDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(const GemWrapInfo& gem);

  platform::GComponent* _widget = nullptr;
  platform::GList* _buffList = nullptr;
  GemWrapInfo gemWrapInfo;
};

// The star bonus of a gem for the three kinds of hero at stars 4 to 16.
class GemAllActivatePreviewDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GemAllActivatePreviewDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(const GemWrapInfo& gem);

  platform::GComponent* _widget = nullptr;
  platform::GList* _buffList2 = nullptr;
  GemWrapInfo gemWrapInfo;
};

// Registers the panel and the preview rows for their package items.
void RegisterGemTipWidgets();

}  // namespace gear
