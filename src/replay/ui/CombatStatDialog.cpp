/*
 * Fills the result tables of a replayed fight from its frame data. An Assign stores the rounds and
 * chooses one, then RefreshList gathers one side's fighters, works out maxima, totals and the most
 * valuable fighter, and sets the list's length; the item renderer fills the rows from those
 * members. The fighters are raw pointers into the round, which the dialogs keep as their own copy,
 * so replacing the rounds must end in a refresh. Row classes must be registered before a dialog's
 * objects are created, and widget must be bound before InitComponent looks up its children.
 */
#include "replay/ui/CombatStatDialog.h"

#include <array>
#include <memory>

#include "config/Hero.h"
#include "config/HeroTable.h"
#include "config/SystemTipTable.h"
#include "config/WallSkin.h"
#include "config/WallSkinTable.h"
#include "core/CompositeFormat.h"
#include "data/params/ReplayUi.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/UnitRole.h"
#include "item/UnitItem.h"
#include "net/messages/CombatFighterExt.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "replay/CombatData.h"

namespace replay {

namespace detail_CombatStatDialog {

namespace Params = config::ClientParameterTable;
constexpr std::int32_t kAttack = static_cast<std::int32_t>(pbproto::CombatCampType::CombatCampAttack);
constexpr std::int32_t kDefense = static_cast<std::int32_t>(pbproto::CombatCampType::CombatCampDefense);

// A missing controller, or one with too few pages, is left as it is, so a package without that
// page still shows the rest.
void Select(platform::Controller* c, int page) {
  if (c && page < c->PageCount()) c->SetSelectedIndex(page);
}

// A side that scored nothing in a statistic has a total of 0; the term is then 0 rather than the
// NaN of 0/0, which would spoil the whole score.
double Term(double value, double total, double rate) { return total != 0 ? value / total * rate : 0; }

}  // namespace detail_CombatStatDialog

// ---- CombatStatNumber ----

void CombatStatNumber::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void CombatStatNumber::DescribeFields(ui::BindFieldList& f) {
  f.Control("value", value);
  f.Control("progress", progress);
  f.Control("percent", percent);
}

// The share is measured against max, not against a sum: 5000 with a max of 10000 shows "50.00%",
// and a max of 0 gives "0.00%". Each control may be absent and is then skipped.
void CombatStatNumber::Assign(double v, double max) {
  if (value) value->SetText(player::UITextHelper::GetDamage(v));
  const double share = max != 0 ? v / max * 100 : 0;
  // The percentage is the bar's title text.
  if (auto* title = percent ? dynamic_cast<platform::GTextField*>(percent->GetChild("title")) : nullptr) {
    title->SetText(core::CompositeFormat::Format("{0:f2}%", share));
  }
  if (progress) {
    // When the best is 0 the bar runs to 1 instead, so it keeps a real range and a value of 0
    // stands at its empty end.
    progress->SetMax(max != 0 ? max : 1);
    progress->SetValue(v);
  }
}

// ---- PvpCombatStatItem ----

void PvpCombatStatItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void PvpCombatStatItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("head", head);
  f.Control("wall", wall);
  f.Control("name", name);
  f.Control("percent", percentText);
  f.Control("force", force);
  f.Control("damage", damage);
  f.Control("damageReceived", damageReceived);
  f.Control("healing", healing);
  f.Control("controlTime", controlTime);
  f.Controller("mvp", mvp);
  f.Controller("style", style);
}

// The fighter's concrete type decides the head, name or wall cell and the style page (0 hero, 1
// wall). The statistics come through the common interface, so both kinds share the code below the
// branches.
void PvpCombatStatItem::Assign(const pbproto::ICombatFighter& fighter, double maxDamage, double maxDamageReceived,
                               double maxHealing) {
  using namespace detail_CombatStatDialog;
  if (const auto* hero = dynamic_cast<const pbproto::CombatHero*>(&fighter)) {
    // The record outlives the row's rendering; the value only points at it.
    std::shared_ptr<const pbproto::IHeroInfo> view(std::shared_ptr<void>{}, hero);
    // The pointer shares ownership with an empty shared_ptr, so it deletes nothing; the hero still
    // belongs to the frame data.
    if (auto* role = dynamic_cast<hero::UnitRole*>(head)) role->SetInfo(hero::HeroWrapInfo(view));
    const config::HeroTable& heroes = config::HeroTable::Instance();
    // An unloaded hero table and an unknown id both end in an empty name, which also clears text
    // left by a fighter shown earlier in a reused row.
    const config::Hero* row = heroes.IsLoaded() ? heroes.GetRecord(hero->HeroID) : nullptr;
    if (name) name->SetText(row ? row->Name : std::string());
    Select(style, 0);
  } else if (const auto* w = dynamic_cast<const pbproto::CombatWall*>(&fighter)) {
    // Skin 0 means none chosen and takes the default wall. An id the table lacks does not: it
    // gives an empty icon and rank 0.
    const std::int32_t skin = w->SkinID != 0 ? w->SkinID : Params::CombatDefaultWallId;
    const config::WallSkinTable& skins = config::WallSkinTable::Instance();
    const config::WallSkin* row = skins.IsLoaded() ? skins.GetRecord(skin) : nullptr;
    wallIcon = row ? row->Icon : std::string();
    wallRank = row ? row->Quality : 0;
    if (auto* cell = dynamic_cast<item::UnitItem*>(wall)) {
      cell->SetIcon(wallIcon);
      cell->SetRank(wallRank);
    }
    Select(style, 1);
  }
  if (damage) damage->Assign(fighter.Damage(), maxDamage);
  if (damageReceived) damageReceived->Assign(fighter.DamageReceived(), maxDamageReceived);
  if (healing) healing->Assign(fighter.Healing(), maxHealing);
  if (controlTime) controlTime->SetText(std::to_string(fighter.ControlTimes()));
}

void PvpCombatStatItem::SetMvp(bool isMvp) { detail_CombatStatDialog::Select(mvp, isMvp ? 1 : 0); }

// ---- CombatStatDialog ----

void CombatStatDialog::DescribeFields(ui::BindFieldList& f) { f.Control("widget", widget); }

void CombatStatDialog::InitComponent() {
  list = WidgetChild<platform::GList>("list");
  if (list) {
    // The renderer runs whenever the list needs a cell and reads the members as they are then, so
    // RefreshList has to finish its sums first. A cell of another class or an index outside
    // _fighters is left untouched.
    list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<PvpCombatStatItem*>(cell);
      if (!item || index < 0 || index >= static_cast<int>(_fighters.size())) return;
      const pbproto::ICombatFighter* fighter = _fighters[static_cast<std::size_t>(index)];
      item->Assign(*fighter, _maxDamage, _maxDamageReceived, _maxHealing);
      // Compared by address, so only one row is marked even when two fighters have equal figures.
      item->SetMvp(fighter == _mvp);
    });
  }
}

// Maxima cover both sides of the round, totals only the chosen side: bars stay comparable when the
// page switches sides, while the score weighs a fighter within its own side. Heroes go in before
// walls, which fixes the row order. A null round is handed on to CombatHelper and skips the
// maxima.
void CombatStatDialog::RefreshList(const pbproto::CombatFrameInfo* currInfo, std::int32_t camp) {
  _fighters.clear();
  for (const pbproto::CombatHero* hero : CombatHelper::GetCombatHeroesByCamp(currInfo, camp)) _fighters.push_back(hero);
  for (const pbproto::CombatWall* wall : CombatHelper::GetCombatWall(currInfo, camp)) _fighters.push_back(wall);
  _totalDamage = _totalDamageReceived = _totalHealing = 0;
  _maxDamage = _maxDamageReceived = _maxHealing = 0;
  _mvp = nullptr;
  if (currInfo) {
    auto best = [this](const pbproto::ICombatFighter& f) {
      _maxDamage = std::max(_maxDamage, f.Damage());
      _maxDamageReceived = std::max(_maxDamageReceived, f.DamageReceived());
      _maxHealing = std::max(_maxHealing, f.Healing());
    };
    for (const pbproto::CombatHero& hero : currInfo->Heroes) best(hero);
    for (const pbproto::CombatWall& wall : currInfo->Walls) best(wall);
  }
  for (const pbproto::ICombatFighter* f : _fighters) {
    _totalDamage += f->Damage();
    _totalDamageReceived += f->DamageReceived();
    _totalHealing += f->Healing();
  }
  double bestScore = 0;
  for (const pbproto::ICombatFighter* f : _fighters) {
    const double score = GetScore(*f);
    // Fighters with a score of 0 cannot be chosen, so a side without any figures has no most
    // valuable fighter.
    if (score == 0) continue;
    // Only a strictly higher score replaces the current choice, so the earliest in row order wins
    // a tie.
    if (!_mvp || score > bestScore) {
      _mvp = f;
      bestScore = score;
    }
  }
  // Comes last because setting the count renders the rows, which read the maxima and _mvp set
  // above.
  if (list) list->SetNumItems(static_cast<int>(_fighters.size()));
}

// Valid only after RefreshList has set the totals for this fighter's side. Someone with 400 of the
// side's 800 damage earns half of the damage rate, and the other two terms add up the same way.
double CombatStatDialog::GetScore(const pbproto::ICombatFighter& f) const {
  namespace P = detail_CombatStatDialog::Params;
  using detail_CombatStatDialog::Term;
  return Term(f.Damage(), _totalDamage, P::CombatMvpDamageRate) +
         Term(f.DamageReceived(), _totalDamageReceived, P::CombatMvpDamageReceivedRate) +
         Term(f.Healing(), _totalHealing, P::CombatMvpHealingRate);
}

// ---- PvpCombatStatDialog ----

void PvpCombatStatDialog::InitComponent() {
  // The base part finds the list and sets its renderer before the page handler below can call
  // RefreshList.
  CombatStatDialog::InitComponent();
  page = widget ? widget->GetController("page") : nullptr;
  groupCtrl = widget ? widget->GetController("groupCtrl") : nullptr;
  groupList = WidgetChild<platform::GList>("groupList");
  if (groupList) {
    groupList->SetItemRenderer([this](int index, platform::GObject* tab) {
      if (!tab) return;
      // Tabs divide the list's width evenly, so three tabs in a list 600 wide get 200 each. The
      // floor of 1 keeps the division valid for an empty list.
      const int count = std::max(groupList->NumItems(), 1);
      tab->SetSize(groupList->Width() / static_cast<float>(count), tab->Height());
      // Rounds are numbered from 1 for the player; without the tip table the key itself becomes
      // the title.
      const std::array<std::int32_t, 1> round{index + 1};
      const std::string text = config::SystemTipTable::Instance().IsLoaded()
                                   ? config::SystemTipTable::Instance().Get(std::string_view("PvpCombatStatGroupTitle"), round)
                                   : std::string("PvpCombatStatGroupTitle");
      if (auto* button = dynamic_cast<platform::GButton*>(tab)) button->SetTitle(text);
    });
    groupList->OnClickItem().Add([this](platform::EventContext& e) {
      // The pointer form of any_cast gives null for other event data; the selection then stays and
      // the current round is merely shown again.
      if (const int* index = std::any_cast<int>(&e.data)) {
        _selectedGroup = *index;
        groupList->SetSelectedIndex(*index);
      }
      SwitchGroup();
    });
  }
  // Switching sides keeps the round and only rebuilds the rows for the other camp.
  if (page) page->OnChanged().Add([this](platform::EventContext&) { RefreshList(_currInfo, GetCampType()); });
}

void PvpCombatStatDialog::Assign(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) {
  detail_CombatStatDialog::Select(groupCtrl, 0);
  // Copied because _currInfo and _fighters go on pointing at the round after the caller's objects
  // may be gone.
  _single = info;
  _records = {record};
  Refresh(&_single, &_records.front());
}

// Rounds and records are matched by index. Moving in new vectors drops the old frames, so the
// closing SwitchGroup is what points _currInfo and _fighters at the new ones.
void PvpCombatStatDialog::Assign(std::vector<pbproto::CombatFrameInfo> infos, std::vector<pbproto::CombatRecordInfo> records) {
  _infos = std::move(infos);
  _records = std::move(records);
  // The tabs' page is chosen only for two or more rounds.
  detail_CombatStatDialog::Select(groupCtrl, _infos.size() > 1 ? 1 : 0);
  _selectedGroup = 0;
  if (groupList) {
    groupList->SetNumItems(static_cast<int>(_infos.size()));
    groupList->SetSelectedIndex(0);  // the first round's tab shows selected
  }
  SwitchGroup();
}

void PvpCombatStatDialog::Refresh(const pbproto::CombatFrameInfo* info, const pbproto::CombatRecordInfo* record) {
  _currInfo = info;
  // The camps must be set first, since GetCampType picks between them for the refresh.
  SetCamp(record);
  RefreshList(_currInfo, GetCampType());
}

// Without a record the viewer counts as the attacker. The opponent is whichever camp is left.
void PvpCombatStatDialog::SetCamp(const pbproto::CombatRecordInfo* record) {
  using namespace detail_CombatStatDialog;
  _selfCamp = record ? CombatHelper::GetCampFromRecord(record) : kAttack;
  _opponentCamp = _selfCamp == kAttack ? kDefense : kAttack;
}

// Page 0, or no page controller, means the own side; any other page means the opponent's.
std::int32_t PvpCombatStatDialog::GetCampType() const { return page && page->SelectedIndex() != 0 ? _opponentCamp : _selfCamp; }

// A group past the end of either vector passes null for that part: no frame gives an empty table,
// no record gives the attacking camp.
void PvpCombatStatDialog::SwitchGroup() {
  const auto i = static_cast<std::size_t>(_selectedGroup);
  const pbproto::CombatFrameInfo* info = i < _infos.size() ? &_infos[i] : nullptr;
  const pbproto::CombatRecordInfo* record = i < _records.size() ? &_records[i] : nullptr;
  Refresh(info, record);
}

// ---- BabelTowerCombatStatDialog ----

void BabelTowerCombatStatDialog::InitComponent() {
  CombatStatDialog::InitComponent();
  page = widget ? widget->GetController("page") : nullptr;
  if (page) {
    page->OnChanged().Add([this](platform::EventContext&) { RefreshList(GetCurrInfo(), detail_CombatStatDialog::kAttack); });
  }
}

void BabelTowerCombatStatDialog::Assign(std::vector<pbproto::CombatFrameInfo> infos) {
  _infos = std::move(infos);
  // The refresh below is called directly, so the rows are rebuilt even when page 0 was already
  // selected.
  if (page && page->PageCount() > 0) page->SetSelectedIndexSilently(0);
  RefreshList(GetCurrInfo(), detail_CombatStatDialog::kAttack);
}

// The page index is the round index. With one round, page 2 yields null and so an empty table.
const pbproto::CombatFrameInfo* BabelTowerCombatStatDialog::GetCurrInfo() const {
  const auto i = static_cast<std::size_t>(page ? page->SelectedIndex() : 0);
  return i < _infos.size() ? &_infos[i] : nullptr;
}

// Without this the package items are not made as these classes, the renderer's cast fails and rows
// stay unfilled.
void RegisterCombatStatItems() {
  platform::UIObjectFactory::SetPackageItemExtension(PvpCombatStatItem::Url,
                                                     [] { return std::make_shared<PvpCombatStatItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(CombatStatNumber::Url, [] { return std::make_shared<CombatStatNumber>(); });
}

}  // namespace replay
