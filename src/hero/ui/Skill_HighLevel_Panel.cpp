/*
 * Shows which variant of a star skill a hero has reached and opens the matching detail dialog on a
 * tap. SetSkill and SetSkillPvp run the same steps on different tables: ShowStep settles whether
 * there is a skill and stores the hero's uid, the helper's step count picks the variant row for
 * the texts, and the icon gets its level and a fresh click handler. The handler starts a coroutine
 * that reads the stored uid, so ShowStep has to succeed before the icon is wired.
 */
#include "hero/ui/Skill_HighLevel_Panel.h"

#include "config/CombatSkillTable.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/HeroUi2.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/SkillDetailDialog.h"
#include "hero/ui/UnitSkill.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace hero {

// A type outside the list, negative values included, gives an empty text instead of reading past
// the end.
std::string SkillTypeWord(std::int32_t type) {
  const auto& list = config::ClientParameterTable::SkillTypes;
  return type >= 0 && static_cast<std::size_t>(type) < list.size() ? list[static_cast<std::size_t>(type)] : std::string();
}

// This has to run before the package item is first created, since the factory picks the class at
// creation.
void Skill_HighLevel_Panel::Register() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Role/Unit_StarUpSkill",
                                                     [] { return std::make_shared<Skill_HighLevel_Panel>(); });
}

void Skill_HighLevel_Panel::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_style", _style);
  f.Control("_skill1", _skill1, "UnitSkill");
  f.Control("_name", _name, "GTextField");
  f.Control("_type", _type, "GTextField");
  f.Control("_desc", _desc, "GTextField");
}

// A baseID of 0 stands for no skill: the icon is hidden, the panel goes to page 1 and the false
// result makes the caller stop before it touches the texts or the icon.
bool Skill_HighLevel_Panel::ShowStep(std::int32_t baseID, const std::string& heroUId) {
  if (_skill1) _skill1->SetVisible(baseID != 0);
  if (baseID == 0) {
    if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
    return false;
  }
  platform::uitk::SelectPage(_state, 0);
  // Kept in a member because the tap handlers need the uid long after this call has returned.
  heroUid = heroUId;
  return true;
}

// Two ids are in play: baseID finds the icon and the SkillShow row, while the variant id picked by
// count finds the name and description.
void Skill_HighLevel_Panel::SetSkill(std::int32_t heroID, std::int32_t baseID, std::int32_t star, std::int32_t subStar,
                                     const std::string& heroUId) {
  if (!ShowStep(baseID, heroUId)) return;
  const std::int32_t count = HomeHeroHelper::GetStarSkillUpCount(heroID, baseID, star, subStar);
  const auto& skills = config::SkillTable::Instance();
  const std::vector<std::int32_t> starSkills = skills.IsLoaded() ? skills.GetStarSkill(baseID) : std::vector<std::int32_t>{};
  // count is one-based, so it is checked against 1 and the list size before it becomes an index:
  // with three variants, count 2 reads starSkills[1], and count 0 or 4 picks no row.
  if (count >= 1 && static_cast<std::size_t>(count) <= starSkills.size()) {
    const config::Skill* row = skills.Get(starSkills[static_cast<std::size_t>(count - 1)]);
    const auto& shows = config::SkillShowTable::Instance();
    const config::SkillShow* show = shows.IsLoaded() ? shows.Get(baseID) : nullptr;
    if (!show) {
      core::Log::Error("[SkillShowTable] not found config : " + std::to_string(baseID));
    } else {
      platform::uitk::SelectPage(_style, show->Tag);
      if (_type) _type->SetText(SkillTypeWord(show->SkillType));
    }
    if (row) {
      if (_name) _name->SetText(row->Name);
      if (_desc) _desc->SetText(row->LongDesc);
    }
  }
  if (!_skill1) return;
  _skill1->Assign(baseID, 1, heroUid);
  // Set after Assign, which was given level 1. The base skill counts as level 1 and each star step
  // adds one, so count 0 shows 1 and count 2 shows 3.
  _skill1->SetLevel(count + 1);
  // The panel can be filled repeatedly; without the clear, one tap would open a dialog for each
  // earlier skill as well.
  _skill1->OnClick().Clear();
  _skill1->OnClick().Add([this, baseID](platform::EventContext&) { OpenSkillDetailDialog(baseID, 1).Forget(); });
  _skill1->ShowAsUnlock();
}

// One CombatSkill row supplies name, tag, type and description together, so there is no separate
// show row to look up as in SetSkill.
void Skill_HighLevel_Panel::SetSkillPvp(std::int32_t heroID, std::int32_t baseID, std::int32_t star, std::int32_t subStar,
                                        const std::string& heroUId) {
  if (!ShowStep(baseID, heroUId)) return;
  const std::int32_t count = HomeHeroHelper::GetStarSkillUpCountByPvp(heroID, baseID, star, subStar);
  const auto& skills = config::CombatSkillTable::Instance();
  const std::vector<std::int32_t> starSkills = skills.IsLoaded() ? skills.GetStarSkill(baseID) : std::vector<std::int32_t>{};
  if (count >= 1 && static_cast<std::size_t>(count) <= starSkills.size()) {
    if (const config::CombatSkill* row = skills.Get(starSkills[static_cast<std::size_t>(count - 1)])) {
      if (_name) _name->SetText(row->Name);
      platform::uitk::SelectPage(_style, row->ShowTag);
      if (_type) _type->SetText(SkillTypeWord(row->SkillType));
      if (_desc) _desc->SetText(row->LongDesc);
    }
  }
  if (!_skill1) return;
  _skill1->AssignPvp(skills.IsLoaded() ? skills.Get(baseID) : nullptr, 1, heroUid);
  _skill1->SetLevelPvp(count + 1);
  _skill1->OnClick().Clear();
  _skill1->OnClick().Add([this, baseID](platform::EventContext&) { OpenPvpSkillDetailDialog(baseID, 1).Forget(); });
  _skill1->ShowAsUnlock();
}

platform::Task<> Skill_HighLevel_Panel::OpenSkillDetailDialog(std::int32_t skill, std::int32_t skillLevel) {
  // The uid is copied before the wait because the panel may be given another hero while the dialog
  // opens. After the wait no member of the panel is read.
  const std::string uid = heroUid;
  auto dialog = co_await ui::UIHelper::OpenDialog<SkillDetailDialog>();
  core::GameAgent* agent = core::GameAgent::Default();
  // The hero is looked up after the wait so that the dialog gets its present star, sub-star and
  // grade. The check also comes before the heroDict lookup, which needs the uid to be there.
  pbproto::HeroInfo* record = agent ? HomeHeroHelper::GetHeroInfo(*agent, uid) : nullptr;
  if (!dialog || !record) co_return;  // a hero gone since leaves the dialog unfilled
  const HeroWrapInfo hero(agent->Get<HeroData>().heroDict.at(uid));
  dialog->Assign(skill, skillLevel, false, hero.Star(), hero.SubStar(), hero.Grade());
}

// Passes the uid on instead of star values, because the PvP dialog looks the hero up itself in its
// unlock check.
platform::Task<> Skill_HighLevel_Panel::OpenPvpSkillDetailDialog(std::int32_t skill, std::int32_t skillLevel) {
  const std::string uid = heroUid;
  auto dialog = co_await ui::UIHelper::OpenDialog<PvpSkillDetailDialog>();
  if (dialog) dialog->Assign(skill, skillLevel, uid, false);
}

}  // namespace hero
