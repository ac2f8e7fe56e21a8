// The halidom widgets shared by the halidom screens: the statue button (UnitHalidomButton), the
// star row (UnitHalidomStars), one attribute line (UnitHalidomPropData), the overview's card of
// one halidom (UnitHalidomItem) and its all-attributes popup (UnitHalidomAllDetails with one
// UnitHalidomAllAddition per unlocked halidom). Each binds its same-named children; a
// controller page is picked only when the controller has it.
//
//   gear::RegisterHalidomWidgets();
//   card->Assign(2);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/halidom.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"
#include "widget/PopupWindow.h"

namespace widget {
class ButtonWithRedDot;
}

namespace gear {

void RegisterHalidomWidgets();

// What the statue asks of the tab host it opens: the halidom, then the totem page.
class IHalidomTabHost {
 public:
  virtual ~IHalidomTabHost() = default;
  virtual void SetHalidomId(std::int32_t id) = 0;
  virtual void OpenTotemDialog() = 0;
};

// The row of star icons: stars 1 to 5 draw 1 to 5 icons of look 0, 6 to 10 of look 1, and so
// on; no star draws one icon of look 8. Each icon's "state" controller picks its look.
class UnitHalidomStars : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "UnitHalidomStars"; }
  void DescribeFields(ui::BindFieldList&) override {}
  void SetStars(std::int32_t n);

  std::int32_t curStars = 0;
  std::int32_t starsStyle = 0;
};

class UnitHalidomButton : public platform::GButton, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitHalidomButton"; }
  std::string BindClassName() const override { return "UnitHalidomButton"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // The statue of halidom `id`; `isChangeSize` draws it large and untouchable.
  void Assgin(std::int32_t id, bool isChangeSize);
  void PlayJihuoVFX();
  void SetHalidomClickEnable(bool enable) { SetTouchable(enable); }
  // Unlocked: the tab host on this halidom; locked and short of the unlock item: its source.
  void OnClicked();

  platform::Controller* _state = nullptr;
  platform::Controller* _totem = nullptr;
  platform::Controller* _measure = nullptr;
  platform::GLoader3D* _jihuo = nullptr;
  std::int32_t halidomId = 0;
  bool isUnlocked = false;
};

// One attribute line: name and "+value" (percentages with two decimals for 6 and 7, mixed
// attributes by their own format).
class UnitHalidomPropData : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitHalidomPropData"; }
  std::string BindClassName() const override { return "UnitHalidomPropData"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t attrId, double value);
  void Assign(const std::string& desc, std::int32_t attrId, double value);

  platform::GTextField* _desc = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _value = nullptr;
};

class UnitHalidomItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitHalidomItem"; }
  std::string BindClassName() const override { return "UnitHalidomItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(std::int32_t id);
  void RefreshUnlockInfo();
  // Plays the unlock effect and asks the server to unlock the halidom.
  void OnUnLockClicked();

  platform::Controller* _state = nullptr;
  platform::Controller* _redDot = nullptr;
  UnitHalidomButton* _halidom = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _grade = nullptr;
  platform::GLoader* _moneyImg = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _barNum = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnLock;
  std::shared_ptr<UnitHalidomStars> _curStarList;
  std::int32_t halidomId = 0;
  bool isUnlocked = false;
};

class UnitHalidomAllAddition : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitHalidomAllAddition"; }
  std::string BindClassName() const override { return "UnitHalidomAllAddition"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void SetData(std::int32_t id);

  platform::GList* _list1 = nullptr;
  platform::GList* _list2 = nullptr;
  platform::GTextField* _totemName = nullptr;
  std::vector<double> totemAttrList;
  std::vector<pbproto::AttributeInfo> engraveAttrList;
};

class UnitHalidomAllDetails : public widget::PopupWindow, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitHalidomAllDetails"; }
  std::string BindClassName() const override { return "UnitHalidomAllDetails"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // One entry per unlocked halidom, by id.
  void SetData();

  platform::GList* _listAttr = nullptr;
  std::vector<std::int32_t> unLockList;
};

}  // namespace gear
