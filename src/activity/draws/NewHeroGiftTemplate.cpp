#include "activity/draws/NewHeroGiftTemplate.h"

#include <algorithm>

#include "activity/pages/TemplateHeroGiftItem.h"
#include "config/ActivityHeroGiftTable.h"
#include "config/ActivitySeasonTable.h"
#include "platform/uitk/GList.h"

namespace activity {

void NewHeroGiftTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  TemplateDialog::DescribeFields(f);
}

void NewHeroGiftTemplate::InitComponent() {
  TemplateDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderGroup(index, cell); });
}

void NewHeroGiftTemplate::OnOpen() {
  TemplateDialog::OnOpen();
  Assign();
}

void NewHeroGiftTemplate::ReOpen(const Args& args) {
  TemplateDialog::ReOpen(args);
  Assign();
}

void NewHeroGiftTemplate::OnUpdate() {
  TemplateDialog::OnUpdate();
  // Each cell shows again in a frame in which the pay counts changed.
  for (auto& [object, cell] : _cells) cell->Update();
}

void NewHeroGiftTemplate::Assign() {
  _groups.clear();
  const config::ActivitySeason* season =
      config::ActivitySeasonTable::Instance().IsLoaded() ? config::ActivitySeasonTable::Instance().Get(SeasonID()) : nullptr;
  if (season && season->ActivityHeroGiftTable()) {
    std::vector<std::int32_t> order;
    for (const config::ActivityHeroGift& row : season->ActivityHeroGiftTable()->RawData()) {
      auto at = std::ranges::find(order, row.Group);
      if (at == order.end()) {
        order.push_back(row.Group);
        _groups.emplace_back();
        at = order.end() - 1;
      }
      _groups[static_cast<std::size_t>(at - order.begin())].push_back(&row);
    }
  }
  if (_list) _list->SetNumItems(static_cast<int>(_groups.size()));
}

void NewHeroGiftTemplate::RenderGroup(int index, platform::GObject* cell) {
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _groups.size()) return;
  std::shared_ptr<TemplateHeroGiftItem>& wrap = _cells[cell];
  if (!wrap) wrap = ui::UIObjectWrap<platform::GComponent>::Create<TemplateHeroGiftItem>(cell);
  if (wrap) wrap->Assign(_groups[static_cast<std::size_t>(index)]);
}

}  // namespace activity
