/*
 * Turns skill, hero and star numbers into texts, icons and controller pages. DescribeFields names
 * the controls, ConstructFromResource binds them, and the Show, Assign and Set methods then write
 * to whatever was bound, so binding has to come first. Skill rows are looked up through SkillRow
 * and pages change through SelectIfPage, so an unloaded table or an absent page ends in an empty
 * value or no change. The slot cell also keeps seen marks in local storage under keys ending in
 * the hero uid; of the two it reads, it writes one.
 */
#include "gear/artifacts/ui/ArtifactSkillWidgets.h"

#include "config/Hero.h"
#include "config/HeroTable.h"
#include "config/Skill.h"
#include "config/SkillTable.h"
#include "core/GameAgent.h"
#include "data/params/GearArtifacts.h"
#include "gear/artifacts/ArtifactHelper.h"
#include "gear/artifacts/ui/AltarCellItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/VFXOneShot.h"

namespace gear {

namespace detail_ArtifactSkillWidgets {
// A missing controller or an index outside 0 to PageCount − 1 leaves the current page as it is, so
// callers pass computed indices unchecked. With 5 pages, 4 is selected while 5 and −1 are ignored.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// Null without the row or before the table is loaded.
const config::Skill* SkillRow(std::int32_t id) {
  const auto& table = config::SkillTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
template <class T>
void RegisterAt(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}
}  // namespace detail_ArtifactSkillWidgets

using detail_ArtifactSkillWidgets::SelectIfPage;
using detail_ArtifactSkillWidgets::SkillRow;

void ArtifactSkillIcon::Show(std::int32_t SkillId) {
  const config::Skill* row = SkillRow(SkillId);
  SetIcon(row ? row->Icon : std::string());
}

void ArtifactSkillIcon::SetIcon(const std::string& icon) {
  if (_icon) _icon->SetUrl(icon);
}

void ArtifactSkill::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_activeEffect", _activeEffect);
  f.Control("_skillName", _skillName, "GTextField");
  f.Control("_skillDesc", _skillDesc, "GTextField");
  f.Control("_skillIcon", _skillIcon, "ArtifactSkillIcon");
}

void ArtifactSkill::Show(std::int32_t SkillId, bool isChoose) {
  const config::Skill* row = SkillRow(SkillId);
  // Leaves before any control is touched, so a reused entry keeps its highlight too, whatever
  // isChoose says.
  if (!row) return;
  SelectIfPage(_activeEffect, isChoose ? 1 : 0);
  if (_skillName) _skillName->SetText(row->Name);
  if (_skillDesc) _skillDesc->SetText(row->Desc);
  if (_skillIcon) _skillIcon->Show(SkillId);
}

void ArtifactSkillSelet::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name1", _name1, "GTextField");
  f.Control("_name2", _name2, "GTextField");
  f.Control("_name3", _name3, "GTextField");
  f.Controller("_style", _style);
  f.Controller("_page", _page);
  f.Controller("_redDot", _redDot);
  f.Control("_icon", _icon, "ArtifactSkillIcon");
}

void ArtifactSkillSelet::Show(std::int32_t SkillId, std::int32_t curStar, std::int32_t needStar, const std::string& heroUId,
                              std::int32_t index) {
  using player::UserLocalStorageHelper;
  if (_name1) _name1->SetText(player::UITextHelper::GetStr("SkillUnlockTitle", needStar));
  if (_name2) _name2->SetText(player::UITextHelper::GetStr("Actived"));
  const config::Skill* row = SkillRow(SkillId);
  const bool reached = curStar >= needStar;
  // The threshold itself counts as reached. Star 25 of 30 gives 2 without a skill and 4 with one;
  // star 30 gives 1 and 3.
  SelectIfPage(_style, row ? (reached ? 3 : 4) : (reached ? 1 : 2));
  if (_icon) _icon->SetVisible(row != nullptr);
  core::GameAgent* agent = core::GameAgent::Default();
  // Asks about the star just below the threshold, so a slot opening at 40 is judged by star 39.
  // Without an agent the page stays as it was, and the dot below follows that page.
  if (agent) SelectIfPage(_page, ArtifactHelper::ArtifactPageStyle(*agent, needStar - 1));
  if (row) {
    if (_name3) _name3->SetText(row->Name);
    if (_icon) _icon->Show(SkillId);
    // Has to come before the dot is worked out: a skill in slot 2 stores 3, then 3 <= 2 fails
    // below and the dot clears in the same call.
    UserLocalStorageHelper::SetInt("HeroArtifactStarBase" + heroUId, index + 1, core::DataValidityType::Permanent);
  }
  if (heroUId.empty()) return;
  // Reads back the page really selected, so a page change that was refused cannot bring up the
  // advanced dot.
  if (_page && _page->SelectedIndex() == 1) {
    // With nothing stored, slot 3 compares 0 < 3 and shows dot 2; a stored 3 clears it.
    const std::int32_t seen = UserLocalStorageHelper::GetInt("HeroArtifactStar" + heroUId, 0);
    SelectIfPage(_redDot, seen < index ? 2 : 0);
  } else if (_style && _style->SelectedIndex() == 2) {
    SelectIfPage(_redDot, 0);
  } else {
    // The default −1 lies below slot 0, so even the first slot gets its dot while nothing is
    // stored.
    const std::int32_t seen = UserLocalStorageHelper::GetInt("HeroArtifactStarBase" + heroUId, -1);
    SelectIfPage(_redDot, seen <= index ? 1 : 0);
  }
}

void HeroArtifactSkillTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_skillIcon", _skillIcon, "ArtifactSkillIcon");
  f.Control("_skillName", _skillName, "GTextField");
  f.Control("_skillDesc", _skillDesc, "GTextField");
}

void HeroArtifactSkillTip::Assign(std::int32_t SkillId) {
  const config::Skill* row = SkillRow(SkillId);
  if (_skillName) _skillName->SetText(row ? row->Name : std::string());
  if (_skillDesc) _skillDesc->SetText(row ? row->Desc : std::string());
  if (_skillIcon) _skillIcon->Show(SkillId);
}

ArtifactStar::~ArtifactStar() = default;

void ArtifactStar::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_style", _style);
  f.Controller("_page", _page);
  f.Control("_statup", _statup, "GLoader3D");
}

void ArtifactStar::Show(std::int32_t style, bool showEffect) {
  if (showEffect && _statup) {
    // Plays once: a new light restarts the effect and its 2-second end.
    ui::PlayVFXOneShot(_statup, 2.0f);
  }
  SelectIfPage(_state, style);
}

void ArtifactStar::SetStar(std::int32_t star, std::int32_t Preline) {
  if (Preline == 0) Preline = config::ClientParameterTable::StarQualityPreLineCount;
  // The parameter can be 0 as well as the argument; leaving here keeps the division below from
  // dividing by zero.
  if (Preline == 0) return;
  // Integer division truncates toward zero: star 10 at 10 per tier gives 0, star 11 gives 1, and
  // star 0 gives −1 / 10 = 0, the first tier.
  SelectIfPage(_style, (star - 1) / Preline);
}

void ArtifactStar::SetPage(std::int32_t index) { SelectIfPage(_page, index); }

void ArtifactStar::Dispose() { GComponent::Dispose(); }

void ArtifactStarDesc::SetText(const std::string& text) {
  if (_name) _name->SetText(text);
}

void ArtifactRole::Show(std::int32_t heroId) {
  const auto& table = config::HeroTable::Instance();
  // An unloaded table and an unknown hero end the same way, with an empty URL that clears the
  // head.
  const config::Hero* row = table.IsLoaded() ? table.GetRecord(heroId) : nullptr;
  if (_head) _head->SetUrl(row ? row->Icon : std::string());
}

void RegisterArtifactSkillWidgets() {
  using detail_ArtifactSkillWidgets::RegisterAt;
  RegisterAt<ArtifactSkillIcon>("ui://Artifact/ArtifactSkillIcon");
  RegisterAt<ArtifactSkill>("ui://Artifact/ArtifactSkill");
  RegisterAt<ArtifactSkillSelet>("ui://Artifact/ArtifactSkillSelet");
  RegisterAt<HeroArtifactSkillTip>("ui://Artifact/HeroArtifactSkillTip");
  RegisterAt<ArtifactStar>("ui://Artifact/ArtifactStar");
  RegisterAt<ArtifactStarDesc>("ui://Artifact/ArtifactStarDesc");
  RegisterAt<ArtifactRole>("ui://Artifact/ArtifactRole");
  RegisterAt<AltarCellItem>("ui://Artifact/AltarCellItem");
}

}  // namespace gear
