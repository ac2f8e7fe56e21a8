// The hero summary panels and the attribute sheet: HeroStats (star-up page and hero preview: race
// and class marks, level, four attribute lines, PvE and PvP skill icons), HeroStats2 (level-up
// page: class mark, attribute list, the two skill lists behind two tabs, a bond mark on the icons
// of a bonded hero), StatsDialog (the full sheet in base, advanced and PvP lists; a tapped line
// opens RoleStatsDialog, which explains the attribute). In preview a hero shows as at its
// maximum star with every skill unlocked.
//
//   if (auto* stats = hero::CellOf<hero::IHeroStats2>(_stats)) stats->Assign(hero, false);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class CombatSkill;
class Skill;
}  // namespace config

namespace hero {

// What both panels share: the hero, the preview flag and the two skill lists.
class HeroStatsBase : public platform::GComponent, public ui::IBindable {
 public:
  // The PvE rows of the hero (one per skill group) and its PvP base rows, in table order.
  static std::vector<const config::Skill*> GetSills(std::int32_t heroID);
  static std::vector<const config::CombatSkill*> GetCombatSkills(std::int32_t heroID);
  void OnRenderSkill(int index, platform::GObject* cell);
  void OnRenderPvpSkill(int index, platform::GObject* cell);
  void OpenSkillDetailDialog(std::int32_t skill, std::int32_t skillLevel, bool showUnlock);
  void OpenPvpSkillDetailDialog(std::int32_t skill, std::int32_t skillLevel, bool showUnlock);
  void OpenStatsDialog();

  // The ids of the two lists' rows; each cell looks its row up when it draws, so a list drawn
  // after a reload shows the new load's rows, and a cell whose row the reload took away stays.
  std::vector<std::int32_t> _skillIds;
  std::vector<std::int32_t> _combatSkillIds;
  bool _previewMode = false;
  HeroWrapInfo _wrapInfo;
  bool isBond = false;
  bool showBonds_ = false;

 protected:
  void ShowCareer(platform::GLoader* careerIcon, platform::GTextField* career);
  void FillSkills(platform::GList* pve, platform::GList* pvp);
};

class HeroStats : public HeroStatsBase {
 public:
  static void Register();
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HeroStats"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroStats"; }

  void SetInfo(const HeroWrapInfo& wrapInfo, bool preview);
  void SetState(int index);

  platform::GLoader* raceIcon = nullptr;
  platform::GLoader* careerIcon = nullptr;
  platform::GTextField* level = nullptr;
  platform::GTextField* career = nullptr;
  platform::GButton* infoBtn = nullptr;
  platform::GButton* exchangeBtn = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* page = nullptr;
  platform::GComponent* attr1 = nullptr;
  platform::GComponent* attr2 = nullptr;
  platform::GComponent* attr3 = nullptr;
  platform::GComponent* attr4 = nullptr;
  platform::GList* list = nullptr;
  platform::GList* list2 = nullptr;
};

class HeroStats2 : public HeroStatsBase, public IHeroStats2 {
 public:
  enum class SkillTab { Pve = 0, Pvp = 1 };
  static void Register();
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HeroStats2"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroStats2"; }

  void Assign(const HeroWrapInfo& wrapInfo, bool preview) override;
  void SelectTab(int index);

  platform::GLoader* careerIcon = nullptr;
  platform::GTextField* career = nullptr;
  platform::GButton* infoBtn = nullptr;
  platform::GList* pveList = nullptr;
  platform::GList* pvpLlist = nullptr;
  platform::GList* attribList = nullptr;
  platform::GList* skillTabList = nullptr;
  platform::Controller* page = nullptr;
  std::vector<pbproto::AttributeInfo> _infoAttrs;
  std::vector<std::string> _tabName;
  std::vector<SkillTab> _skillTabInfo{SkillTab::Pve, SkillTab::Pvp};
};

class StatsDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StatsDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& heroUID, std::int32_t heroId, bool preview);
  void Assign(std::vector<pbproto::AttributeInfo> attrs);
  void Show();
  // Opens the explanation of the tapped attribute; false when it has no AttributeText row.
  platform::Task<bool> OpenRoleStats();

  platform::GList* list1 = nullptr;
  platform::GList* list2 = nullptr;
  platform::GList* list3 = nullptr;
  platform::GButton* backBtn = nullptr;
  std::vector<pbproto::AttributeInfo> _attrs;
  std::vector<std::string> _baseAttr, _advAttr, _pvpAttr;
  std::string _currentAttrShow;

 private:
  void RenderRow(const std::vector<std::string>& keys, int index, platform::GObject* row);
};

class RoleStatsDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RoleStatsDialog"; }
  void OnClickMask() override { Close(); }
  void Assign(const std::string& name, const std::string& desc);

  platform::GTextField* name = nullptr;
  platform::GTextField* desc = nullptr;
};

}  // namespace hero
