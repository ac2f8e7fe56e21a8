/*
 * Shows the choices of a selection box in one of a panel's three lists. AssignPanel finds or makes
 * the panel's wrapper in a registry shared by the whole process and hands it the choices; AssignUI
 * stores them, picks the panel page and runs the Show method of the box kind. A Show method first
 * fills the row vectors and then sets the list's item count, because the renderers and click
 * handlers read those vectors back by row index. Taps on relics and hero fragments open dialogs,
 * and Update redraws relic boxes when the relic data changes.
 */
#include "commerce/TreasureSelectTopList.h"

#include <algorithm>
#include <any>

#include "clan/ClanBattleHelper.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "gear/GearUi.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/ui/RelicDetailDialog.h"
#include "gear/relics/ui/RelicItem.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/StarRiseHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/UnitRole.h"
#include "item/BuyHelper.h"
#include "item/FragmentCells.h"
#include "item/ItemHelper.h"
#include "item/ItemUseDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace commerce {

namespace detail_TreasureSelectTopList {
// The weak pointer lets the panel die on its own, while the strong one keeps the wrapper alive
// until Prune drops the entry.
struct PanelEntry {
  std::weak_ptr<platform::GObject> panel;
  std::shared_ptr<TreasureSelectTopList> wrapper;
};
std::vector<PanelEntry>& Panels() {
  static std::vector<PanelEntry> panels;
  return panels;
}
// A disposed panel counts as gone even while someone still holds a pointer to it. Of runs this on
// each lookup, so the registry's hold on a dead panel's wrapper ends at the next lookup.
void Prune() {
  auto& panels = Panels();
  panels.erase(std::remove_if(panels.begin(), panels.end(),
                              [](const PanelEntry& e) {
                                auto p = e.panel.lock();
                                return !p || p->IsDisposed();
                              }),
               panels.end());
}
// Climbs the parent chain starting at the child itself, so an object holds itself; a null child is
// held by nothing.
bool Holds(const platform::GObject* ancestor, const platform::GObject* child) {
  for (const platform::GObject* o = child; o; o = o->Parent()) {
    if (o == ancestor) return true;
  }
  return false;
}
// Gives null while the item table is not loaded, so callers test the row before reading it.
const config::Item* ItemRow(std::int32_t id) {
  const auto& table = config::ItemTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
std::int64_t Owned(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, id) : 0;
}
}  // namespace detail_TreasureSelectTopList

using namespace detail_TreasureSelectTopList;

// Pruning comes first, so the loop compares live panels and a null argument matches no entry.
std::shared_ptr<TreasureSelectTopList> TreasureSelectTopList::Of(platform::GComponent* panel) {
  Prune();
  for (const PanelEntry& e : Panels()) {
    if (e.panel.lock().get() == panel) return e.wrapper;
  }
  return nullptr;
}

void TreasureSelectTopList::AssignPanel(platform::GComponent* panel, const std::vector<item::ItemWrapInfo>& items,
                                        std::int32_t boxType) {
  if (!panel) return;
  std::shared_ptr<TreasureSelectTopList> wrapper = Of(panel);
  // The dialog search below runs just once, when the wrapper is made. The panel must by then sit
  // inside the content of a listed dialog, or no dialog steps the wrapper and Update is not driven
  // from there.
  if (!wrapper) {
    wrapper = ui::UIObjectWrap<platform::GComponent>::Create<TreasureSelectTopList>(panel);
    Panels().push_back({panel->shared_from_this(), wrapper});
    // The dialog whose content holds the panel steps the wrapper.
    for (const auto& dialog : ui::UIDialogManager::Instance().GetUIStack().GetDialogList()) {
      if (dialog && dialog->Content && Holds(dialog->Content.get(), panel)) {
        dialog->AddChild(wrapper);
        // One owner is enough; going on could add the wrapper to a second dialog and step it
        // twice.
        break;
      }
    }
  }
  wrapper->AssignUI(items, boxType);
}

void TreasureSelectTopList::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_list2", _list2, "GList");
  f.Control("_list3", _list3, "GList");
  f.Controller("_state", _state);
}

// The callbacks keep a bare this, so the wrapper has to outlive their use by the lists. The hero
// list gets no click handler: a tap on a hero opens nothing from here.
void TreasureSelectTopList::InitComponent() {
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) { RenderRelic(i, cell); });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null when the event carries something other than an
      // int, so such a click is ignored instead of throwing.
      const int* i = std::any_cast<int>(&ctx.data);
      if (i && *i >= 0 && static_cast<std::size_t>(*i) < _relicWrapList.size())
        ClickItem(_relicWrapList[static_cast<std::size_t>(*i)]);
    });
  }
  if (_list2) _list2->SetItemRenderer([this](int i, platform::GObject* cell) { RenderHero(i, cell); });
  if (_list3) {
    _list3->SetItemRenderer([this](int i, platform::GObject* cell) { RenderChip(i, cell); });
    _list3->OnClickItem().Add([this](platform::EventContext& ctx) {
      const int* i = std::any_cast<int>(&ctx.data);
      if (i && *i >= 0 && static_cast<std::size_t>(*i) < _items.size()) ClickItem(_items[static_cast<std::size_t>(*i)]);
    });
  }
}

// Relic rows hold wrap infos built at the last ShowRelics, so dirty relic data calls for building
// them again from _items. Hero and fragment boxes are not redrawn here and keep what the last
// AssignUI showed.
void TreasureSelectTopList::Update() {
  UIObjectWrap::Update();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || _items.empty() || !agent->Get<gear::RelicData>().IsDirty()) return;
  if (selectBoxType == static_cast<std::int32_t>(TreasureBoxKind::Relic) ||
      selectBoxType == static_cast<std::int32_t>(TreasureBoxKind::RelicDebris)) {
    ShowRelics();
  }
}

// Does nothing when _list is not bound, whatever the kind. The argument must not be this wrapper's
// own _items, which are cleared before it is read.
void TreasureSelectTopList::AssignUI(const std::vector<item::ItemWrapInfo>& items, std::int32_t boxType) {
  if (!_list) return;
  _items.clear();
  if (boxType == static_cast<std::int32_t>(TreasureBoxKind::RelicDebris)) {
    for (const item::ItemWrapInfo& choice : items) {
      // Value1 of a fragment's row is the relic id, so from here on both relic kinds hold relic
      // ids in _items: fragment 6001 with Value1 1 becomes relic 1. A choice without a row is left
      // out.
      if (const config::Item* row = ItemRow(choice.ID())) _items.emplace_back(row->Value1, 0);
    }
  } else {
    _items = items;
  }
  selectBoxType = boxType;
  if (boxType >= 1) {
    // Relic fragments share page 0 with relics; the other kinds use their number less one, so
    // heroes (2) take page 1 and hero fragments (3) page 2.
    gear::SelectGearPage(_state, boxType == static_cast<std::int32_t>(TreasureBoxKind::RelicDebris) ? 0 : boxType - 1);
  }
  switch (static_cast<TreasureBoxKind>(boxType)) {
    case TreasureBoxKind::Relic:
    case TreasureBoxKind::RelicDebris:
      ShowRelics();
      break;
    case TreasureBoxKind::Hero:
      ShowHeroes();
      break;
    case TreasureBoxKind::HeroDebris:
      ShowChips();
      break;
    default:
      break;
  }
}

void TreasureSelectTopList::ShowRelics() {
  core::GameAgent* agent = core::GameAgent::Default();
  _relicWrapList.clear();
  for (const item::ItemWrapInfo& choice : _items) {
    // Without an agent an empty wrap info is still added, which keeps one row for each choice.
    _relicWrapList.push_back(agent ? gear::RelicWrapInfo(*agent, choice.ID()) : gear::RelicWrapInfo());
  }
  if (_list) _list->SetNumItems(static_cast<int>(_relicWrapList.size()));
}

void TreasureSelectTopList::RenderRelic(int index, platform::GObject* cell) {
  auto* relic = dynamic_cast<gear::RelicItem*>(cell);
  if (!relic || index < 0 || static_cast<std::size_t>(index) >= _relicWrapList.size()) return;
  relic->AssignAsTreasureSelectItem(_relicWrapList[static_cast<std::size_t>(index)]);
}

// Builds two vectors in step, one entry in each per choice, as RenderHero reads both with the same
// index.
void TreasureSelectTopList::ShowHeroes() {
  core::GameAgent* agent = core::GameAgent::Default();
  _heroInfos.clear();
  _heroOwned.clear();
  for (const item::ItemWrapInfo& choice : _items) {
    const config::Item* row = ItemRow(choice.ID());
    const std::int32_t heroId = row ? row->Value1 : 0;
    const pbproto::HeroInfo* best = agent ? hero::HomeHeroHelper::GetBestStarHeroInfo(*agent, heroId) : nullptr;
    std::shared_ptr<pbproto::HeroInfo> record;
    // The helper gives a plain pointer, so the record is looked up again by its HeroUid to get the
    // shared pointer from heroDict. A hero not found there is shown as not owned, from its id
    // alone.
    if (best && agent) {
      const auto& dict = agent->Get<hero::HeroData>().heroDict;
      auto it = dict.find(best->HeroUid);
      if (it != dict.end()) record = it->second;
    }
    _heroOwned.push_back(record != nullptr);
    _heroInfos.push_back(record ? hero::HeroWrapInfo(std::shared_ptr<const pbproto::IHeroInfo>(record))
                                : hero::HeroWrapInfo(heroId));
  }
  if (_list2) _list2->SetNumItems(static_cast<int>(_heroInfos.size()));
}

void TreasureSelectTopList::RenderHero(int index, platform::GObject* cell) {
  auto* role = dynamic_cast<hero::UnitRoleSelect*>(cell);
  core::GameAgent* agent = core::GameAgent::Default();
  if (!role || !agent || index < 0 || static_cast<std::size_t>(index) >= _heroInfos.size()) return;
  const hero::HeroWrapInfo& h = _heroInfos[static_cast<std::size_t>(index)];
  role->SetInfo(h);
  role->SetHasName(false);
  role->ShowLevel(false);
  role->SetCustomName(h.Name());
  // A hero not owned shows no copy count, so the star cost is worked out for held heroes only.
  if (!_heroOwned[static_cast<std::size_t>(index)]) {
    role->SetDonotHaveState();
    return;
  }
  const std::int32_t need = hero::StarRiseHelper::GetUpgradeCostSameHeroCount(h);
  const auto copies = hero::StarRiseHelper::GetResourceHeroInfo(*agent, h.ID(), h.UID(), 5).size();
  role->SetNum(static_cast<std::int32_t>(copies), need);
}

void TreasureSelectTopList::ShowChips() {
  // Sorting _items itself keeps drawing and tapping on the same index. The stable sort leaves
  // fragments with equal counts in the box's order: 7001, 7002 and 7003 with 2, 12 and 0 held
  // become 7002, 7001, 7003.
  std::stable_sort(_items.begin(), _items.end(),
                   [](const item::ItemWrapInfo& a, const item::ItemWrapInfo& b) { return Owned(a.ID()) > Owned(b.ID()); });
  if (_list3) _list3->SetNumItems(static_cast<int>(_items.size()));
}

void TreasureSelectTopList::RenderChip(int index, platform::GObject* cell) {
  auto* cellChip = dynamic_cast<item::UnitRoleChip*>(cell);
  if (!cellChip || index < 0 || static_cast<std::size_t>(index) >= _items.size()) return;
  const item::ItemWrapInfo& chip = _items[static_cast<std::size_t>(index)];
  const config::Item* row = chip.ItemConfig();
  const std::int64_t owned = Owned(chip.ID());
  cellChip->SetInfo(chip);
  cellChip->SetCustomName(row ? row->Name : "");
  cellChip->SetProgress(static_cast<std::int32_t>(owned), row ? row->Compose : 0);
  // This is a yes or no flag and not the amount, which SetProgress has already received.
  cellChip->SetHaveCount(owned > 0 ? 1 : 0);
}

// The callback takes copies of the id and the list, so it still works if ShowRelics refills
// _relicWrapList before the dialog is assigned.
void TreasureSelectTopList::ClickItem(const gear::RelicWrapInfo& relic) {
  const std::int32_t id = relic.ID();
  hero::OpenDialogAs<gear::IRelicDetailView>(
      kDetailDialog, [id, list = _relicWrapList](gear::IRelicDetailView& d) { d.Assgin(id, list, false); });
}

void TreasureSelectTopList::ClickItem(const item::ItemWrapInfo& chip) {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::Item* row = chip.ItemConfig();
  if (!agent || !row) return;
  const std::int64_t owned = Owned(chip.ID());
  // With Compose 10, holding 2 opens the tip, while 10 or 12 opens the use dialog.
  if (owned < row->Compose) {
    item::ItemHelper::ShowItemTipAndUse(*agent, chip.ID(), owned).Forget();
  } else {
    OpenUseItemDialog(chip).Forget();
  }
}

// The fragment is taken by value because the coroutine goes on after ClickItem has returned, when
// a reference into _items could be stale.
platform::Task<> TreasureSelectTopList::OpenUseItemDialog(item::ItemWrapInfo chip) {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::Item* row = chip.ItemConfig();
  if (!agent || !row) co_return;
  // Count and uid are read before the wait, so the dialog gets the values of the moment of the
  // tap.
  const std::int64_t owned = Owned(chip.ID());
  const std::string uid = item::ItemHelper::GetItemUIdByID(*agent, chip.ID());
  // This subtype gets the clan contribution handler as its use action; other items pass an empty
  // action.
  const bool contribution = static_cast<std::int32_t>(row->SubType) == 7052;
  auto dialog = co_await ui::UIHelper::OpenDialog<item::ItemUseDialog>();
  if (!dialog) co_return;
  dialog->Assign(
      uid, chip.ID(), owned, false,
      contribution ? item::ItemUseDialog::GetAction(clan::ClanBattleHelper::OnUseContriBook) : item::ItemUseDialog::GetAction());
}

}  // namespace commerce
