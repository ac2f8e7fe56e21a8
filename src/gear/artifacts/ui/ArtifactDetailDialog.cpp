/*
 * Fills the read-only artifact view from a copy of one record. Both Assign overloads set the hero
 * and _equipInfo and end in Refresh, which writes the texts, rebuilds the two attribute vectors
 * and then sets the list counts. The item renderers installed by InitComponent read those members
 * by row index, so the vectors must be filled before the counts are set.
 */
#include "gear/artifacts/ui/ArtifactDetailDialog.h"

#include <algorithm>

#include "config/ArtifactLevelTable.h"
#include "config/ArtifactStarTable.h"
#include "config/ArtifactTable.h"
#include "config/SkillTable.h"
#include "config/SystemUnlockTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ArtifactHelper.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/AttrLines.h"
#include "net/messages/IHeroInfo.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace gear {

platform::Task<bool> ArtifactDetailDialog::WaitReady() {
  // The slot lines name their chosen skills (SkillTable).
  co_await data::TableHelper::LoadTable<config::ArtifactTable, config::ArtifactLevelTable, config::ArtifactStarTable,
                                        config::SkillTable>();
  co_return true;
}

void ArtifactDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  f.Control("item", item, "UnitEquip");
  f.Control("lvlist", lvlist, "GList");
  f.Control("starlist", starlist, "GList");
  f.Control("skilllist", skilllist, "GList");
  f.Controller("activeEffect", activeEffect);
  f.Control("itemName", itemName, "GTextField");
  f.Control("level", level, "GTextField");
  UIDialog::DescribeFields(f);
}

void ArtifactDetailDialog::InitComponent() {
  // The page's controller belongs to its content panel.
  if (!activeEffect && widget) activeEffect = widget->GetController("activeEffect");
  // The renderer keeps a reference to the vector, so it must be given a member that lives as long
  // as the list, never a temporary. Refresh assigns new contents to the same vectors, and the
  // renderers see them without being set again.
  const auto attrLine = [](const std::vector<player::AttrCell>& cells) {
    return [&cells](int i, platform::GObject* obj) {
      if (!obj || !obj->AsCom() || i < 0 || static_cast<std::size_t>(i) >= cells.size()) return;
      const player::AttrCell& cell = cells[static_cast<std::size_t>(i)];
      item::UnitAttrLine(obj->AsCom()).SetAttr(i, cell.name, cell.before);
    };
  };
  if (lvlist) lvlist->SetItemRenderer(attrLine(_attrDataslv));
  if (starlist) starlist->SetItemRenderer(attrLine(_attrDatasStar));
  if (skilllist) {
    skilllist->SetItemRenderer([this](int i, platform::GObject* obj) {
      if (!obj || !obj->AsCom() || !_equipInfo) return;
      std::int32_t skill = 0;
      // Skills are matched by their Index and not by position, as slots may be unfilled. Without a
      // match skill stays 0, meaning none is chosen.
      for (const auto& s : _equipInfo->Skills) {
        if (s.Index == i) skill = s.SkillID;
      }
      // Row 0 stands for 10 stars, row 1 for 20, row 2 for 30.
      item::UnitAttrUpStar2(obj->AsCom()).SetAttr(i * 10 + 10, skill);
    });
  }
}

// The ids come from the hero passed in, with no lookup among the player's own heroes.
void ArtifactDetailDialog::Assign(const pbproto::ArtifactInfo& info, const pbproto::IHeroInfo& hero) {
  _equipInfo = info;
  _heroId = hero.HeroID();
  _heroUid = hero.HeroUid();
  Refresh();
}

void ArtifactDetailDialog::Assign(const std::string& HeroUId) {
  core::GameAgent* agent = core::GameAgent::Default();
  _heroUid = HeroUId;
  _heroId = 0;
  // Cleared first, so that a hero without a record doesn't show the artifact of the previous
  // Assign.
  _equipInfo.reset();
  if (agent) {
    if (const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(*agent, HeroUId)) _heroId = hero->HeroID;
    if (const pbproto::ArtifactInfo* info = agent->Get<ArtifactData>().Get(HeroUId)) _equipInfo = *info;
  }
  if (!_equipInfo) {
    // The level-0 artifact a hero has before its first level-up: nothing chosen, no stars.
    _equipInfo.emplace();
    _equipInfo->HeroUid = HeroUId;
    _equipInfo->Level = 0;
    _equipInfo->Star = -1;
  }
  Refresh();
}

void ArtifactDetailDialog::Refresh() {
  if (!_equipInfo) return;
  pbproto::ArtifactInfo& info = *_equipInfo;
  if (item) item->SetArtifactInfo(&info, _heroId);
  // Sorts the dialog's own copy. Entries with an equal Index keep their order, and the skill line
  // renderer takes the last of them.
  std::stable_sort(info.Skills.begin(), info.Skills.end(), [](const auto& a, const auto& b) { return a.Index < b.Index; });
  if (itemName) {
    const auto& table = config::ArtifactTable::Instance();
    // A null row, from an unloaded table or an unknown hero ID, leaves the name empty and still
    // shows the star text.
    const config::Artifact* row = table.IsLoaded() ? table.Get(_heroId) : nullptr;
    const bool awake =
        unlock::SystemUnlockHelper::CheckUnlock(core::GameAgent::Default(), config::SystemUnlockID::HeroArtifactAwake, false) &&
        info.Star >= config::ParameterTable::ArtifactAwakeStarNeed;
    const std::string star = awake ? player::UITextHelper::GetStr("HeroInfoArtifactStarAndStep", info.Star, info.AwakeStep())
                                   : player::UITextHelper::GetStr("HeroInfoArtifactStar", info.Star);
    itemName->SetText((row ? row->Name : std::string()) + star);
  }
  if (level) level->SetText(player::UITextHelper::GetStr("LevelText", info.Level));
  _attrDataslv = ArtifactHelper::GetArtifactLevelAttrCell(info.Level);
  _attrDatasStar = ArtifactHelper::GetArtifactStarAttrCell(info.Star);
  if (activeEffect) {
    // Page 1 is for a star that gives attributes, page 0 for none. The page count is checked
    // because the bound controller may have fewer pages.
    const int page = _attrDatasStar.empty() ? 0 : 1;
    if (page < activeEffect->PageCount()) activeEffect->SetSelectedIndex(page);
  }
  if (skilllist) {
    const auto& stars = config::ArtifactStarTable::Instance();
    // One line per full ten star rows: 30 rows give 3 lines, and 35 also give 3. This has to agree
    // with the ten-star step in the skill line renderer.
    skilllist->SetNumItems(stars.IsLoaded() ? stars.Count() / 10 : 0);
  }
  if (lvlist) lvlist->SetNumItems(static_cast<int>(_attrDataslv.size()));
  if (starlist) starlist->SetNumItems(static_cast<int>(_attrDatasStar.size()));
}

}  // namespace gear
