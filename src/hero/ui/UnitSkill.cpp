/*
 * Fills the skill icon and its tip panel from configuration rows and the unlock state of a hero.
 * Assign takes a PvE skill id and looks its rows up, while AssignPvp is handed a CombatSkill row;
 * both store skill, level and hero uid first, because the unlock checks read these fields. The
 * results end up as controller pages, an icon URL and a level text. The tip panel holds a
 * UnitSkill of its own and drives it through Assign.
 */
#include "hero/ui/UnitSkill.h"

#include "config/CombatSkillTable.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "hero/data/HomeHeroHelper.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace hero {

const config::Skill* SkillRowOf(std::int32_t id) {
  const auto& table = config::SkillTable::Instance();
  // The loaded check comes first, so callers have a single null case to handle, whether the table
  // or the row is absent.
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
const config::SkillShow* SkillShowRowOf(std::int32_t id) {
  const auto& table = config::SkillShowTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
const config::CombatSkill* CombatSkillRowOf(std::int32_t id) {
  const auto& table = config::CombatSkillTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

void UnitSkill::RegisterAll() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Common/Unit_Skill", [] { return std::make_shared<UnitSkill>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Role/Unit_SkillUnlock",
                                                     [] { return std::make_shared<UnitSkillHoverComponent>(); });
}

void UnitSkill::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitSkill>(); });
}

void UnitSkill::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("level", level);
  f.Controller("type", type);
  f.Controller("ultimate", ultimate);
  f.Controller("bonds", bonds);
  f.Control("icon", icon, "GLoader");
  f.Control("skillLevel", skillLevel, "GTextField");
}

bool UnitSkill::IsUnlocked() const {
  // No uid means that no particular hero is meant, so the skill counts as unlocked even without an
  // agent. With a uid, a missing agent means locked.
  if (_heroUid.empty()) return true;
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && HomeHeroHelper::IsUnlockSkill(*agent, _skillId, _heroUid);
}

bool UnitSkill::IsUnlockedPvp() const {
  core::GameAgent* agent = core::GameAgent::Default();
  // Unlike the PvE check, an empty uid is no automatic unlock here: it is passed on as nullopt and
  // the helper decides. The level used is the stored one.
  return agent && HomeHeroHelper::IsUnlockSkillPvp(*agent, _skillId, _skillLevel,
                                                   _heroUid.empty() ? std::nullopt : std::optional(_heroUid));
}

void UnitSkill::ShowState() { platform::uitk::SelectPage(state, IsUnlocked() ? 1 : 0); }

void UnitSkill::Assign(std::int32_t skillId, std::int32_t lv, const std::string& uid) {
  _skillId = skillId;
  _skillLevel = lv;
  _heroUid = uid;
  // Clearing the PvP row turns ShowIconPvp, ShowTypePvp and ShowUltimatePvp into no-ops, so they
  // cannot draw an earlier PvP skill over this one.
  _skill = nullptr;
  const config::Skill* row = SkillRowOf(skillId);
  if (row) {
    if (icon) icon->SetUrl(row->Icon);
    ShowState();
    SetLevel(_skillLevel);
  }
  // This lookup does not depend on the Skill row, so a skill without a SkillShow row still gets
  // its icon, state and level.
  if (const config::SkillShow* show = SkillShowRowOf(skillId)) {
    platform::uitk::SelectPage(type, show->SkillType);
    platform::uitk::SelectPage(ultimate, show->Tag);
  }
}

void UnitSkill::AssignPvp(const config::CombatSkill* skill, std::int32_t lv, const std::string& uid) {
  // Only the pointer is kept. The row has to outlive its use here, since the public Show...Pvp
  // methods read it again later.
  _skill = skill;
  _skillId = skill ? skill->ID : 0;
  _skillLevel = lv;
  _heroUid = uid;
  ShowIconPvp();
  platform::uitk::SelectPage(state, IsUnlockedPvp() ? 1 : 0);
  SetLevel(_skillLevel);
  ShowTypePvp();
  ShowUltimatePvp();
}

void UnitSkill::SetLevel(std::int32_t lv) {
  // The badge needs a level above 0 and an unlocked skill, but the text is written regardless:
  // level 3 on a locked skill leaves page 0 with "Lv.3" underneath. The argument is not stored in
  // _skillLevel.
  platform::uitk::SelectPage(level, lv > 0 && IsUnlocked() ? 1 : 0);
  if (skillLevel) skillLevel->SetText(core::CompositeFormat::Format("Lv.{0}", lv));
}

void UnitSkill::SetLevelPvp(std::int32_t lv) {
  platform::uitk::SelectPage(level, lv > 0 && IsUnlockedPvp() ? 1 : 0);
  if (skillLevel) skillLevel->SetText(core::CompositeFormat::Format("Lv.{0}", lv));
}

void UnitSkill::ShowAsUnlock() { platform::uitk::SelectPage(state, 1); }

void UnitSkill::ShowNotTag(bool notTag) {
  // False leaves the state page alone rather than restoring one; Assign picks the locked or
  // unlocked page again.
  if (notTag) platform::uitk::SelectPage(state, 2);
}

void UnitSkill::ShowStateHover(bool isHover) {
  if (isHover) {
    platform::uitk::SelectPage(state, 1);
  } else if (SkillRowOf(_skillId)) {
    // The page is worked out again from the unlock check, not remembered from before the hover.
    ShowState();
  }
}

void UnitSkill::SetShowBonds(bool isShow) { platform::uitk::SelectPage(bonds, isShow ? 1 : 0); }

void UnitSkill::ShowIconPvp() {
  if (_skill && icon) icon->SetUrl(_skill->Icon);
}
void UnitSkill::ShowTypePvp() {
  if (_skill) platform::uitk::SelectPage(type, _skill->SkillType);
}
void UnitSkill::ShowUltimatePvp() {
  if (_skill) platform::uitk::SelectPage(ultimate, _skill->ShowTag);
}

// ---- UnitSkillHoverComponent ----

void UnitSkillHoverComponent::DescribeFields(ui::BindFieldList& f) {
  f.Control("name", name, "GTextField");
  f.Control("desc", desc, "GTextField");
  f.Control("tip", tip, "GTextField");
  // The type given here is the string UnitSkill::TypeName returns.
  f.Control("skill", skill, "UnitSkill");
}

void UnitSkillHoverComponent::Show(float x, float y, std::int32_t skillId, std::int32_t lv) {
  SetXY(x, y);
  _skillId = skillId;
  _skillLevel = lv;
  // Position, id and level are stored before this call, because the version without arguments
  // reads them; it can also be called alone to show the last skill again.
  Show();
}

void UnitSkillHoverComponent::Show() {
  SetVisible(true);
  // The empty uid makes the icon appear unlocked, as the tip describes the skill and not a hero's
  // progress.
  if (skill) skill->Assign(_skillId, _skillLevel, "");
  const config::Skill* row = SkillRowOf(_skillId);
  if (!row) return;
  if (name) name->SetText(row->Name);
  if (desc) desc->SetText(row->Desc);
  if (tip) tip->SetText(player::UITextHelper::GetStr("PvpSkillDetailGradeTip", row->UnlockGrade));
}

}  // namespace hero
