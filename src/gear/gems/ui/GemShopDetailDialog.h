// The details of an offered gem item (types 109 and 110) wherever the item tip opens for one:
// the gem of the row's Value1 with the stage-attribute index Value2 and the grade quality
// Value3 the item fixes, at level 0, never with hero-dependent text. The tips button opens the
// star-bonus preview for every kind of hero.
//
//   hero::OpenDialogByName("GemShopDetailDialog", [&](ui::UIDialog& d) {
//     if (auto* tip = dynamic_cast<gear::GemShopDetailDialog*>(&d)) tip->SetInfo(gear::GemWrapInfo(row->Value1), *row);
//   }).Forget();
#pragma once

#include <memory>
#include <string>

#include "gear/gems/ui/GemBaseTipsDialog.h"

namespace config {
class Item;
}
namespace pbproto {
class GemstoneInfo;
}

namespace gear {

class UnitGemShopDetialTips : public GemBaseTipsDialog {
 public:
  const char* TypeName() const override { return "UnitGemShopDetialTips"; }
  std::string BindClassName() const override { return "UnitGemShopDetialTips"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void ConstructFromXML() override;
  void Assign(const GemWrapInfo& gemWrapInfo, std::int32_t slotChooseIndex, bool withOutHeroDesc) override;
  void OnBtnTipsClicked() override;

  void SetInfo(const GemWrapInfo& gem, const config::Item& item);

  platform::Controller* _state3 = nullptr;
  GemWrapInfo curGemWrapInfo;

 private:
  // The offered gem's record: the blank record with the item's rolled values.
  std::shared_ptr<pbproto::GemstoneInfo> record_;
};

class GemShopDetailDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GemShopDetailDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override {}
  void OnClickMask() override { Close(); }

  void SetInfo(const GemWrapInfo& gemWrapInfo, const config::Item& item);

  UnitGemShopDetialTips* _widget = nullptr;
};

}  // namespace gear
