// The bond screen of one hero: the hero, its partner slot, the attribute levels of the pair and
// the special and ordinary bond skill panels with PvE and PvP tabs. A tap on the partner slot
// opens the partner choice; the screen redraws whenever the bond node changes (the server's bond
// push), never from the request it sent. UnitBondsSlot is the partner slot, also used by the
// hero detail screen.
//
//   auto bonds = co_await ui::UIHelper::OpenDialog<hero::HeroBondsMainDialog>();
//   if (bonds) bonds->Assign(heroUid);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class HeroBondAttribute;
class HeroBondSkill;
}  // namespace config

namespace hero {

// The partner slot of a hero: empty, or the partner's cell with the special-bond mark.
class UnitBondsSlot : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBondsSlot"; }
  void InitComponent() override;
  // Shows the partner of `hero`; the empty look when it has none or the partner is not owned.
  void Assign(const HeroWrapInfo& hero);
  void SetHasBonds(int hasBonds);
  void SetSlotRedDot(bool hasRedDot);

  platform::GComponent* _role = nullptr;
  platform::Controller* _hasBonds = nullptr;
  platform::Controller* _slotRedDot = nullptr;
};

// One skill panel: header (name, description, icon) and the list of its skill levels.
class UnitBondSkillComponent : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBondSkillComponent"; }
  void SetSkillDesc(const std::string& text);
  void SetSkillIcon(const std::string& url);
  void SetSkillName(const std::string& name);
  void SetBondSpecial(bool special);

  platform::Controller* _bondSpecial = nullptr;
  platform::GTextField* _showName = nullptr;
  platform::GTextField* _showSkillDesc = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GList* _listSkill = nullptr;
};

// One row of the attribute or skill lists, driven afresh at every render.
class UnitBondPropText {
 public:
  explicit UnitBondPropText(platform::GObject* item);
  bool Valid() const { return com_ != nullptr; }
  void SetText(const std::string& text);
  void SetAdditionalText(const std::string& text);
  // 0 (reached) when isShow, else 1 (open).
  void SetState(bool isShow);
  void SetBgShow(int index);
  void SetIsBonds(bool isSpecial);

 private:
  void Select(const char* controller, int index);
  platform::GComponent* com_ = nullptr;
};

class HeroBondsMainDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroBondsMainDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& heroUId);
  void RefreshAll();
  void RefreshBondHero();
  void RefreshAttrList();
  void RefreshSkills();
  // Opens the partner choice (a tap on the partner slot).
  platform::Task<> OpenSelectBond();
  // What the partner choice's finish does with the chosen list.
  void OnSelectFinish();

  // ---- controls ----
  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _tabBtn1 = nullptr;
  platform::GButton* _tabBtn2 = nullptr;
  platform::GComponent* _bondRole1 = nullptr;
  std::shared_ptr<UnitBondsSlot> _bondRole2;
  platform::GList* _propList = nullptr;
  std::shared_ptr<UnitBondSkillComponent> _bond;
  std::shared_ptr<UnitBondSkillComponent> _notBond;

  // ---- state ----
  std::string curHeroUId;
  HeroWrapInfo curHeroWrapInfo;
  std::string curBondHeroUId;
  HeroWrapInfo curBondHeroWrapInfo;
  bool isHaveBondHero = false;
  bool isSpecial = false;
  bool isPvpSkill = false;
  std::int32_t propIndex = 0;
  std::int32_t activeSkillIndex = 0;
  std::int32_t activeSkillId = 0;
  std::shared_ptr<std::vector<std::string>> selectedUids = std::make_shared<std::vector<std::string>>();
  // The shown hero's bond attribute rows and its special and ordinary bond skill rows, kept as their
  // `Index` in display order; the lists look each row up (hero, index) when they draw it, so a
  // reload of the bond tables is read afresh.
  std::vector<std::int32_t> heroBondAttributes;
  std::vector<std::int32_t> bondSkills;
  std::vector<std::int32_t> notBondSkills;

 private:
  void RefreshSkillHeaders();
  void RenderAttr(int index, platform::GObject* item);
  void RenderSkill(bool specialPanel, int index, platform::GObject* item);
  platform::Controller* ActiveController() const;
};

}  // namespace hero
