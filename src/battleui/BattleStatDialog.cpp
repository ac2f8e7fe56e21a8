/*
 * Shows how much damage each hero and wall skill dealt in a battle, as a list sorted from highest
 * to lowest. The dialog picks the best hero and passes the entries to its panel; the panel sorts
 * them, adds up the total and lets the list ask for each row by index. A row draws its bar against
 * the best hero's damage and its percentage against the total of all entries. The registrations
 * must run before the panel is created, and WaitReady loads the tables the rows read.
 */
#include "battleui/BattleStatDialog.h"

#include <algorithm>
#include <memory>

#include "battleui/BattleScreenServices.h"
#include "config/SkillTable.h"
#include "config/WallSkinTable.h"
#include "core/CompositeFormat.h"
#include "data/TableHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/UnitItem.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace battle {

namespace detail_BattleStatDialog {

// Builds a hero record from the values stored with the damage entry, so the row shows the hero as
// recorded there, without a lookup in the player's own heroes.
hero::HeroWrapInfo WrapHero(const GameOverDamageData& entry) {
  auto info = std::make_shared<pbproto::HeroInfo>();
  info->HeroID = entry.heroId;
  info->Force = entry.force;
  info->Level = entry.level;
  info->Star = entry.star;
  info->Grade = entry.grade;
  info->SetSkin(entry.skin);
  info->SetSubStar(entry.subStar);
  info->SetAwake(entry.awake);
  return hero::HeroWrapInfo(std::shared_ptr<const pbproto::IHeroInfo>(std::move(info)));
}

}  // namespace detail_BattleStatDialog

namespace statdlg = detail_BattleStatDialog;

// ---- one row ------------------------------------------------------------------------------------

void RoleDamage::RegisterAll() {
  // Cells of this package item are created as RoleDamage. Without that, the cast in OnRenderItem
  // gives null and the rows stay unfilled.
  platform::UIObjectFactory::SetPackageItemExtension("ui://Battle/RoleDamage", [] { return std::make_shared<RoleDamage>(); });
}

void RoleDamage::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void RoleDamage::DescribeFields(ui::BindFieldList& f) {
  f.Control("role", role);
  f.Control("item", item);
  f.Control("heroname", heroname);
  f.Control("num", num);
  f.Control("exp", exp);
  f.Control("force", force);
  f.Controller("_state", _state);
  f.Controller("_style", _style);
}

// With damages of 600, 300 and 100, where 600 is the best hero's, the second row gets curValue
// 300, maxValue 600 and sumDamage 1000: a half-full bar and a share of 30 percent.
void RoleDamage::Assgin(const GameOverDamageData& hero, double curValue, double maxValue, double sumDamage) {
  if (hero.isHero) {
    const hero::HeroWrapInfo wrapped = statdlg::WrapHero(hero);
    if (auto* cell = dynamic_cast<hero::IUnitRole*>(role)) cell->SetInfo(wrapped);
    if (heroname) heroname->SetText(wrapped.Name());
    // Page 1 marks the best hero. Heroes tied at the top all get it, and nobody does when the best
    // damage is 0.
    platform::uitk::SelectPage(_state, curValue >= maxValue && curValue != 0 ? 1 : 0);
  } else {
    // A skill that no skin carries, or a missing skin row, leaves the name and icon as they were.
    const auto& lookUp = BattleScreenServices::Get().wallIdBySkill;
    const std::int32_t wallId = lookUp ? lookUp(hero.wallSkillId) : 0;
    const auto& skins = config::WallSkinTable::Instance();
    // Wall id 0 means no skin, and the table is read only once it is loaded; either way the damage
    // figures below are still filled in.
    if (const config::WallSkin* skin = wallId != 0 && skins.IsLoaded() ? skins.Get(wallId) : nullptr) {
      if (heroname) heroname->SetText(skin->Name);
      if (auto* cell = dynamic_cast<item::UnitItem*>(item)) {
        cell->SetIcon(skin->Icon);
        cell->SetRank(skin->Quality);
      }
    }
    // A wall skill never gets the best mark, even when it dealt more than every hero. Setting the
    // page also clears a mark left on a reused row.
    platform::uitk::SelectPage(_state, 0);
  }
  platform::uitk::SelectPage(_style, hero.isHero ? 0 : 1);
  if (force) force->SetText(player::UITextHelper::GetFight(curValue, "{0:f0}"));
  if (exp) {
    exp->SetMax(maxValue);
    exp->SetValue(curValue);
  }
  // The check for 0 also avoids dividing 0 by 0 when nobody dealt damage.
  if (num) num->SetText(curValue <= 0 ? std::string("0%") : core::CompositeFormat::Format("{0:P2}", curValue / sumDamage));
}

// ---- the panel ----------------------------------------------------------------------------------

void DamagePanel::RegisterAll() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Battle/DamagePanel", [] { return std::make_shared<DamagePanel>(); });
  RoleDamage::RegisterAll();
}

void DamagePanel::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The renderer has to be in place before Assgin sets the item count, because that is what makes
  // the list ask for rows.
  if (list) list->SetItemRenderer([this](int index, platform::GObject* cell) { OnRenderItem(index, cell); });
}

void DamagePanel::DescribeFields(ui::BindFieldList& f) { f.Control("list", list); }

void DamagePanel::Assgin(const std::vector<GameOverDamageEntry>& heroDamage, const GameOverDamageEntry& mvp) {
  _sortIndex = heroDamage;
  // The stable sort keeps entries with equal damage in the order they came in.
  std::stable_sort(_sortIndex.begin(), _sortIndex.end(),
                   [](const GameOverDamageEntry& a, const GameOverDamageEntry& b) { return a.damage > b.damage; });
  _mvpUid = mvp;
  _heroDamage = heroDamage;
  sumDamage = 0;
  for (const GameOverDamageEntry& e : heroDamage) sumDamage += e.damage;
  // Comes last: the list may render rows during this call, and they read the sorted entries, the
  // best entry and the total set above.
  if (list) list->SetNumItems(static_cast<int>(_sortIndex.size()));
}

void DamagePanel::OnRenderItem(int index, platform::GObject* cell) {
  auto* row = dynamic_cast<RoleDamage*>(cell);
  if (!row || index < 0 || index >= static_cast<int>(_sortIndex.size())) return;
  const GameOverDamageEntry& entry = _sortIndex[static_cast<std::size_t>(index)];
  row->Assgin(entry.key, entry.damage, _mvpUid.damage, sumDamage);
}

// ---- the dialog ---------------------------------------------------------------------------------

void BattleStatDialog::RegisterAll() { DamagePanel::RegisterAll(); }

void BattleStatDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> BattleStatDialog::WaitReady() {
  // Each table is loaded only if it is not there yet, and the dialog waits for it so that the rows
  // never draw from a half-ready table.
  if (!config::SkillTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::SkillTable>();
  // The wall-skill rows show their skin's name and icon: the battle itself never loads that table.
  if (!config::WallSkinTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::WallSkinTable>();
  co_return true;
}

// Only heroes compete: with heroes at 300 and 500 and a wall skill at 900, the hero with 500 is
// returned. The first of equals wins. Without any hero the first entry stands in, and an empty
// list gives a default entry.
GameOverDamageEntry BattleStatDialog::FindMvp(const std::vector<GameOverDamageEntry>& overDamage) {
  const GameOverDamageEntry* best = nullptr;
  for (const GameOverDamageEntry& e : overDamage) {
    if (e.key.isHero && (!best || e.damage > best->damage)) best = &e;
  }
  if (best) return *best;
  return overDamage.empty() ? GameOverDamageEntry{} : overDamage.front();
}

void BattleStatDialog::Assign(const std::vector<GameOverDamageEntry>& overDamage) {
  _overDamage = overDamage;
  if (_widget) _widget->Assgin(_overDamage, FindMvp(_overDamage));
}

}  // namespace battle
