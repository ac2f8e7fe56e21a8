// The read-only hero of another player, from the HeroDetailInfo record of that player's profile:
// look, name, power, stars and quality, and a panel with tabs for skills (PvE and PvP),
// equipment, the artifact, jewelry and gemstones. Nothing is sent and no node is watched.
// UnitSuperSkillIcon is the cell of one artifact skill.
//
//   auto info = co_await ui::UIHelper::OpenDialog<hero::HeroInfoDialog>();
//   if (info) info->Assign(detail);                 // pbproto::HeroDetailInfo of the profile
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "net/messages/artifact.pb.h"
#include "net/messages/equip.pb.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class CombatSkill;
class Skill;
}  // namespace config

namespace hero {

class HeroSkinLoader;
class UnitQualityLabel;
class UnitStarQuality;

enum class HeroInfoTab : std::int32_t { Skill = 0, Equip = 1, SuperEquip = 2, Jewel = 3, GemStone = 4 };

// One artifact skill cell, driven afresh at every render.
class UnitSuperSkillIcon {
 public:
  explicit UnitSuperSkillIcon(platform::GObject* item);
  // None: the empty state.
  void Assign(const pbproto::ArtifactSkill* skill);

 private:
  platform::GComponent* com_ = nullptr;
};

class HeroInfoPanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  enum class SkillTab : std::int32_t { Pve = 0, Pvp = 1 };
  static constexpr std::int32_t EquipTypes[4] = {1, 2, 3, 4};  // weapon, clothes, pants, shoe

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroInfoPanel"; }
  void InitComponent() override;
  void Assign(const HeroWrapInfo& heroInfo, const pbproto::HeroDetailInfo& record);
  void SetTab(HeroInfoTab tab);

  platform::Controller* _tab = nullptr;
  platform::GList* _skillTabList = nullptr;
  platform::Controller* _page = nullptr;
  platform::GButton* _exchangeBtn = nullptr;
  platform::GList* _listSkills = nullptr;
  platform::GList* _listSkills2 = nullptr;
  std::array<platform::GComponent*, 4> _attrs{};
  platform::GButton* _btnInfo = nullptr;
  platform::GList* _listEquips = nullptr;
  platform::Controller* _superEquip = nullptr;
  platform::Controller* _altar = nullptr;
  platform::GRichTextField* _txtSuperEquipName = nullptr;
  platform::GTextField* _txtSuperEquipStar = nullptr;
  platform::GList* _listSuperEquipSkills = nullptr;
  platform::GList* _listJewel = nullptr;
  platform::GList* _listGem = nullptr;

  HeroWrapInfo _heroInfo;
  pbproto::HeroDetailInfo _record;
  // The ids of the hero's shown skills and base combat skills, made on each assignment; the skill
  // lists look each row up when they draw it, so a reload of the skill tables is read afresh.
  std::vector<std::int32_t> _skillIds;
  std::vector<std::int32_t> _combatSkillIds;
  std::map<std::int32_t, pbproto::EquipInfo> _equips;
  std::vector<pbproto::ArtifactSkill> _superEquipSkills;
  std::vector<pbproto::JewelryInfo> _jewels;
  std::vector<pbproto::GemstoneInfo> gemStoneList;
  std::vector<pbproto::AttributeInfo> _shownAttrs;

 private:
  void RefreshArtifact();
  void RenderSkill(int index, platform::GObject* item, bool pvp);
};

class HeroInfoDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroInfoDialog"; }
  void InitComponent() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void Assign(const pbproto::HeroDetailInfo& heroDetailInfo);
  bool HasFullLook() const;

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _btnlist = nullptr;
  platform::GComponent* _heroSkin = nullptr;
  std::shared_ptr<HeroSkinLoader> _loader;
  platform::GLoader* _bg = nullptr;
  platform::GLoader* _qBg = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _skinName = nullptr;
  platform::GTextField* _txtForce = nullptr;
  platform::GLoader* _raceIcon = nullptr;
  platform::GButton* _globalView = nullptr;
  platform::GButton* _switch = nullptr;
  platform::Controller* _skinType = nullptr;
  UnitQualityLabel* _rank = nullptr;
  UnitQualityLabel* _skinRank = nullptr;
  UnitStarQuality* _stars = nullptr;
  std::shared_ptr<HeroInfoPanel> _infoPanel;

  HeroWrapInfo _heroInfo;
  std::vector<HeroInfoTab> unlockTabList{HeroInfoTab::Skill, HeroInfoTab::Equip, HeroInfoTab::SuperEquip};
  std::map<HeroInfoTab, std::string> _tabName;

 private:
  void RefreshLook();
};

}  // namespace hero
