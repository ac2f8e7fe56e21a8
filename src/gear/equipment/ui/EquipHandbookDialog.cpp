/*
 * Shows a catalogue of equipment by type, with the details of one selected entry, built from the
 * tables and not from owned records. Refresh works in two directions. Assign and a tap on an entry
 * set equipID, and the type, list and tab page follow from it; a tap on a tab sets the page, and
 * the type, list and a matching entry follow from that. The quality and star of the last selection
 * are remembered to carry the choice from one type to the next.
 */
#include "gear/equipment/ui/EquipHandbookDialog.h"

#include <algorithm>

#include "config/EquipTable.h"
#include "config/EquipWordTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "item/ItemData.h"
#include "platform/uitk/Controller.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"

namespace gear {

namespace detail_EquipHandbookDialog {
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
using ui::SetText;
}  // namespace detail_EquipHandbookDialog

// Loads both tables up front, since Refresh returns without drawing while the equipment table is
// missing and Entry would leave out the words.
platform::Task<bool> EquipHandbookDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::EquipTable, config::EquipWordTable>();
  co_return true;
}

void EquipHandbookDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("backBtn", backBtn, "GButton");
  f.Control("item", item, "UnitEquip");
  f.Control("list", list, "GList");
  f.Control("itemName", itemName, "GTextField");
  f.Control("itemScore", itemScore, "GTextField");
  f.Control("equipType", equipType, "GTextField");
  f.Control("bagList", bagList, "GList");
  f.Controller("page", page);
  UIDialog::DescribeFields(f);
}

void EquipHandbookDialog::InitComponent() {
  if (backBtn) backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (bagList) {
    bagList->SetItemRenderer([this](int index, platform::GObject* obj) {
      auto* cell = dynamic_cast<UnitEquip*>(obj);
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= wrapInfos.size()) return;
      const EquipWrapInfo& entry = wrapInfos[static_cast<std::size_t>(index)];
      cell->SetInfo(entry);
      cell->SetHasNum(false);
      // Reads select at render time, so Refresh has to set it before it renews the list.
      cell->SetSelected(index == select ? 1 : 0);
      // Rendering runs again on each refresh, so without the clear a reused cell would also keep
      // the handler of its former entry.
      cell->OnClick().Clear();
      // The id is captured by value because Refresh rebuilds wrapInfos, which would leave a
      // reference to the entry dangling.
      cell->OnClick().Add([this, id = entry.ID()](platform::EventContext&) {
        equipID = id;
        Refresh(false);
      });
    });
  }
  platform::GComponent* root = Content ? Content.get() : nullptr;
  // The tabs may sit in a nested "widget" component; when there is none, they are looked up
  // directly under the content.
  if (auto* widget = root ? dynamic_cast<platform::GComponent*>(root->GetChild("widget")) : nullptr) root = widget;
  for (int i = 0; i < 7 && root; ++i) {
    // Children are named from 1 while pages and tabReds count from 0, so "tab1" opens page 0. Tabs
    // absent from the layout are skipped.
    auto* tab = dynamic_cast<platform::GComponent*>(root->GetChild("tab" + std::to_string(i + 1)));
    if (!tab) continue;
    tabReds[static_cast<std::size_t>(i)] = tab->GetController("redDot");
    tab->SetCustomData(std::to_string(i));
    tab->OnClick().Add([this, i](platform::EventContext&) { OnTabClick(i); });
  }
  if (list) {
    list->SetItemRenderer([this](int index, platform::GObject* obj) {
      if (!obj || index < 0 || static_cast<std::size_t>(index) >= attrDatas.size()) return;
      const player::AttrCell& cell = attrDatas[static_cast<std::size_t>(index)];
      detail_EquipHandbookDialog::SetText(obj->AsCom(), "name", cell.name);
      detail_EquipHandbookDialog::SetText(obj->AsCom(), "value", core::CompositeFormat::Format("{0:0.##}", cell.before.value));
    });
  }
}

void EquipHandbookDialog::Assign(std::int32_t id) {
  equipID = id;
  Refresh(false);
}

// The page must be set first, because Refresh(true) reads the type from it.
void EquipHandbookDialog::OnTabClick(int index) {
  detail_EquipHandbookDialog::SelectIfPage(page, index);
  Refresh(true);
}

// Builds an entry for a table id without a player's record. A word is attached when the row names
// one and its table has it; an unknown id still gives an entry, just without words.
EquipWrapInfo EquipHandbookDialog::Entry(std::int32_t id) {
  const auto& equips = config::EquipTable::Instance();
  const config::Equip* row = equips.IsLoaded() ? equips.Get(id) : nullptr;
  EquipWordList words;
  if (row && row->Word != 0) {
    const auto& table = config::EquipWordTable::Instance();
    if (const config::EquipWord* word = table.IsLoaded() ? table.GetRecord(row->Word) : nullptr) words.push_back(word);
  }
  return EquipWrapInfo(id, 0, std::move(words));
}

// Collects the rows of one type, ordered by quality and then star. Pointers into the table are
// sorted, and the entries are made afterwards in that order.
void EquipHandbookDialog::BuildEntries(std::int32_t type) {
  wrapInfos.clear();
  const auto& equips = config::EquipTable::Instance();
  if (!equips.IsLoaded()) return;
  std::vector<const config::Equip*> rows;
  for (const config::Equip& row : equips.RawData()) {
    if (static_cast<std::int32_t>(row.Type) == type) rows.push_back(&row);
  }
  // The stable sort keeps rows with equal quality and star in table order, so their positions do
  // not shift between refreshes.
  std::stable_sort(rows.begin(), rows.end(), [](const config::Equip* a, const config::Equip* b) {
    if (a->Quality != b->Quality) return a->Quality < b->Quality;
    return a->Star < b->Star;
  });
  for (const config::Equip* row : rows) wrapInfos.push_back(Entry(row->ID));
}

// With changePage the tab decides the type and the entry is searched for; without it equipID
// decides both. Either way the selection is settled before the lists and texts are filled.
void EquipHandbookDialog::Refresh(bool changePage) {
  const auto& equips = config::EquipTable::Instance();
  if (!equips.IsLoaded()) return;
  std::int32_t type = 0;
  if (changePage) {
    // Types start at 1 and pages at 0: page 2 shows type 3. The other branch goes back with type -
    // 1.
    type = (page ? page->SelectedIndex() : 0) + 1;
    BuildEntries(type);
    // The same grade in the new type, or id 0 (the details keep what they showed).
    auto same = std::find_if(wrapInfos.begin(), wrapInfos.end(),
                             [&](const EquipWrapInfo& e) { return e.Star() == selectStar && e.Quality() == selectQuality; });
    equipID = same == wrapInfos.end() ? 0 : same->ID();
    if (!equips.Get(equipID)) return;
    wrapInfo = Entry(equipID);
  } else {
    const config::Equip* row = equips.Get(equipID);
    if (!row) return;
    wrapInfo = Entry(equipID);
    type = static_cast<std::int32_t>(row->Type);
    BuildEntries(type);
    detail_EquipHandbookDialog::SelectIfPage(page, type - 1);
  }
  if (item) {
    item->SetInfo(wrapInfo);
    item->SetHasNum(false);
  }
  // Searches the position again each time, since the list was just rebuilt. -1 means that no cell
  // is marked.
  select = -1;
  for (std::size_t i = 0; i < wrapInfos.size(); ++i) {
    if (wrapInfos[i].ID() == equipID) {
      select = static_cast<int>(i);
      break;
    }
  }
  // Remembers the grade for the next tab change. Without a match the former values stay in place.
  if (select >= 0) {
    selectQuality = wrapInfos[static_cast<std::size_t>(select)].Quality();
    selectStar = wrapInfos[static_cast<std::size_t>(select)].Star();
  }
  if (bagList) bagList->SetNumItems(static_cast<int>(wrapInfos.size()));
  // Attributes, name and score are all taken from equipID, so they belong to the entry that was
  // just selected.
  attrDatas = EquipHelper::GetEquipAttrCell(equipID, true).value_or(std::vector<player::AttrCell>{});
  if (list) list->SetNumItems(static_cast<int>(attrDatas.size()));
  const config::Equip* row = equips.Get(equipID);
  if (itemName) itemName->SetText(row ? row->Name : std::string());
  if (itemScore) itemScore->SetText(player::UITextHelper::GetFight(EquipHelper::GetForce(equipID)));
  if (equipType) equipType->SetText(player::UITextHelper::GetEquipTypeName(type));
}

// Dirty item, money or equipment data redraws the current entry. Passing false keeps equipID and
// does not search for another one.
void EquipHandbookDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty() || agent->Get<EquipData>().IsDirty()) {
    Refresh(false);
  }
}

}  // namespace gear
