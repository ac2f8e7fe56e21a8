/*
 * Fills a small component with one clan boss award: its damage value as text and its items as list
 * cells. Assign copies the items and sets the list's count, and the list then calls back into
 * OnRenderItem, which reads the copy by index.
 */
#include "battleui/ClanBossAwardPreview.h"

#include <memory>

#include "config/ClanBossAward.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace battle {

void UnitClanBossAwardPreview::RegisterAll() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Battle/UnitClanBossAwardPreview",
                                                     [] { return std::make_shared<UnitClanBossAwardPreview>(); });
}

void UnitClanBossAwardPreview::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_list) {
    // The callback holds a bare this, so the list must not outlive this component.
    _list->SetItemRenderer([this](int index, platform::GObject* cell) { OnRenderItem(index, cell); });
    _list->SetItemProvider([](int) { return item::ItemCells::Get().Url(item::ItemCellKind::Item); });
  }
}

void UnitClanBossAwardPreview::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list);
  f.Control("_value", _value);
}

void UnitClanBossAwardPreview::Assign(const config::ClanBossAward* award) {
  // The items are replaced before the count is set, because rendering looks them up in _items. The
  // award pointer itself is not kept.
  _items = award ? award->GetAwards() : std::vector<config::ItemEntity>{};
  if (_value) _value->SetText(award ? player::UITextHelper::GetDamage(award->Value) : std::string());
  if (_list) _list->SetNumItems(static_cast<int>(_items.size()));
}

void UnitClanBossAwardPreview::OnRenderItem(int index, platform::GObject* cell) {
  // An index outside the current items leaves the cell as it is.
  if (index < 0 || index >= static_cast<int>(_items.size())) return;
  item::IItemCell* unit = item::ItemCells::Get().CellOf(cell ? cell->AsCom() : nullptr);
  if (!unit) return;
  const config::ItemEntity& entry = _items[static_cast<std::size_t>(index)];
  unit->SetInfo(item::ItemWrapInfo(entry.id, entry.count));
  unit->SetClickDefault(true);
}

}  // namespace battle
