// The gem tip dialogs beside GemAddDialog, each hosting a subclass of the tips panel:
// GemAltarDialog (a gem that a hero in an altar cell borrows: its real owner named, a jump to
// that owner's growth screen), GemBagDetailDialog (a gem opened from the bag, without hero text)
// and GemChangeTipsDialog (the gem worn in a slot beside a candidate; for a borrowed worn gem the
// candidate's button jumps to the owner's hero page instead of replacing).
//
//   hero::OpenDialogByName("GemChangeTipsDialog", [&](ui::UIDialog& d) {
//     dynamic_cast<gear::GemChangeTipsDialog&>(d).Assign(worn, candidate, slot); });
#pragma once

#include <cstdint>
#include <string>

#include "gear/gems/ui/GemBaseTipsDialog.h"
#include "hero/ui/HeroScreenCells.h"

namespace gear {

// The altar panel: the tips panel with the real owner's name and a jump to that owner.
class UnitGemAltarDetialTips : public GemBaseTipsDialog {
 public:
  const char* TypeName() const override { return "UnitGemAltarDetialTips"; }
  std::string BindClassName() const override { return "UnitGemAltarDetialTips"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromXML() override;
  void Assign(const GemWrapInfo& gemWrapInfo, std::int32_t slotChooseIndex, bool withOutHeroDesc) override;
  // The put-on button goes to the hero page of the home tabs.
  void OnExchangeBtnClicked() override;
  // Keeps the owner and names it; an owner that is no owned hero leaves the name empty.
  void SetHeroInfo(const std::string& ownerUid);

  platform::GButton* _goBtn = nullptr;
  platform::GTextField* _owner = nullptr;
  std::string uId;
  bool hasHero = false;
};

class GemAltarDialog : public ui::UIDialog, public hero::IGemAltarDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GemAltarDialog"; }
  void InitComponent() override {}
  void OnClickMask() override { Close(); }
  // The gem shown for the hero of its wrap value (that hero becomes the gem screens' chosen one).
  void Assign(const GemWrapInfo& gemWrapInfo, std::int32_t slotChooseIndex, bool withOutHeroDesc);
  // hero::IGemAltarDialog: the owned gem of that uid, shown for its own owner; an unknown uid
  // is logged and shows nothing.
  void Assign(const std::string& stoneUid, std::int32_t slotChooseIndex, bool withOutHeroDesc) override;
  // hero::IGemAltarDialog: a gem record as given (kept as a copy by the panel), its owner's hero
  // chosen only when it is one of the player's own.
  void AssignRecord(const pbproto::GemstoneInfo& gem, std::int32_t slotChooseIndex, bool withOutHeroDesc) override;

  UnitGemAltarDetialTips* _widget = nullptr;
};

// The bag panel: no hero text; the put-on button goes to the hero page, the tips button to the
// preview for every kind of hero.
class UnitGemBagDetialTips : public GemBaseTipsDialog {
 public:
  const char* TypeName() const override { return "UnitGemBagDetialTips"; }
  std::string BindClassName() const override { return "UnitGemBagDetialTips"; }
  void ConstructFromXML() override;
  void Assign(const GemWrapInfo& gemWrapInfo, std::int32_t slotChooseIndex, bool withOutHeroDesc) override;
  void OnExchangeBtnClicked() override;
  void OnBtnTipsClicked() override;

  GemWrapInfo bagWrapInfo;
};

class GemBagDetailDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GemBagDetailDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override {}
  void OnClickMask() override { Close(); }
  void Assign(const GemWrapInfo& gemWrapInfo);

  UnitGemBagDetialTips* _widget = nullptr;
};

// One side of the exchange tip: page 0 and `_state3` 1 on the left (the worn gem), the other
// pages on the right (the candidate, with the exchange button).
class UnitGemChangeTips : public GemBaseTipsDialog {
 public:
  const char* TypeName() const override { return "UnitGemChangeTips"; }
  std::string BindClassName() const override { return "UnitGemChangeTips"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromXML() override;
  void SetInfo(const GemWrapInfo& gemWrapInfo, bool isLeft, std::int32_t slot);
  // Puts the candidate on and closes the exchange tip.
  void OnExchangeBtnClicked() override;

  platform::Controller* _state3 = nullptr;
  platform::Controller* _isAltar = nullptr;
  platform::GTextField* _owner = nullptr;
};

class GemChangeTipsDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GemChangeTipsDialog"; }
  void InitComponent() override {}
  void OnClickMask() override { Close(); }
  void Assign(const GemWrapInfo& leftGemwrapInfo, const GemWrapInfo& rightGemwrapInfo, std::int32_t slotIndex);

  platform::GComponent* _widget = nullptr;
  UnitGemChangeTips* _left = nullptr;
  UnitGemChangeTips* _right = nullptr;
  bool isAltar = false;
};

// A borrowed gem: its record names another wearer than the hero it is shown for.
bool IsBorrowedGem(const GemWrapInfo& gem);
// The owner's name line "GemAltarOwnerDesc" of a borrowed gem; empty for an unknown owner.
std::string GemOwnerText(const std::string& ownerUid);

void RegisterGemTipDialogWidgets();

}  // namespace gear
