// The compose panel of the part tab: a worn part (the target) rises to its next level by
// consuming two unworn twins, chosen one by one (PartItemChooseDialog) or both at once; it shows
// the target's first two base and advanced attributes, previews the next level and shows the
// recipe popup PartComposeCase (three of the part make one of the next).
//
//   compose->Assign(0, wornPart);      // clears the materials
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "camp/parts/PartCells.h"
#include "net/messages/accessory.pb.h"
#include "widget/PopupWindow.h"

namespace camp {

class PartComposeCase : public widget::PopupWindow, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Common/Unit_SynthesisCase";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PartComposeCase"; }

  void Assign(const pbproto::AccessoryInfo& info);

  PartItemComp* _item1 = nullptr;
  PartItemComp* _item2 = nullptr;
  PartItemComp* _item3 = nullptr;
  PartItemComp* _item4 = nullptr;
};

class PartCompose : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Common/Unit_Synthesis";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PartCompose"; }
  const char* TypeName() const override { return "PartCompose"; }

  // `campID` is not used: the target carries its wearer.
  void Assign(std::int32_t campID, const pbproto::AccessoryInfo& info);

  void OnOneKeyAdd();
  void OnStrong();
  // Material 1 or 2.
  void ChooseMaterial(int which);
  void OnPreview();
  void OnShowCase();

  std::optional<pbproto::AccessoryInfo> _curChooseAccessoryinfo;
  std::optional<pbproto::AccessoryInfo> _chooseInfo1;
  std::optional<pbproto::AccessoryInfo> _chooseInfo2;

  PartItemComp* _wearItem = nullptr;
  PartItemComp* _chooseItem1 = nullptr;
  PartItemComp* _chooseItem2 = nullptr;
  platform::GObject* _click1 = nullptr;
  platform::GObject* _click2 = nullptr;
  PartAttr* _base1 = nullptr;
  PartAttr* _base2 = nullptr;
  PartAttr* _adv1 = nullptr;
  PartAttr* _adv2 = nullptr;
  platform::GObject* _line1 = nullptr;
  platform::GObject* _line2 = nullptr;
  platform::GRichTextField* _preView = nullptr;
  PartComposeCase* _composeCase = nullptr;
  platform::GButton* _btnOneKeyAdd = nullptr;
  platform::GButton* _btnStrong = nullptr;
  platform::GButton* _showCaseBtn = nullptr;
  platform::Controller* _hasAdv = nullptr;
  platform::Controller* _showCase = nullptr;
  platform::Controller* _isMax = nullptr;

 private:
  void ShowAttrs();
  void SetMaterial(int which, const pbproto::AccessoryInfo* part);
  // Cleared when the panel goes, so a choice dialog closing later touches nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace camp
