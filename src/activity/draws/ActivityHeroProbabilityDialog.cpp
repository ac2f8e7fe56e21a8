/*
 * Shows a list of chances, one row per entry, from two parallel lists of texts. Assgin stores the
 * lists and sets the row count, and the list control fills each row through the renderer that
 * InitComponent installs. RenderRow reads the stored copies by index, so they have to match the
 * count that was last set.
 */
#include "activity/draws/ActivityHeroProbabilityDialog.h"

#include <charconv>

#include "core/Log.h"
#include "item/UnitItem.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"

namespace activity {

void ActivityHeroProbabilityDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_closeBtn", _closeBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void ActivityHeroProbabilityDialog::InitComponent() {
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* row) { RenderRow(i, row); });
  if (_closeBtn) _closeBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void ActivityHeroProbabilityDialog::Assgin(const std::vector<std::string>& desc, const std::vector<std::string>& desc2) {
  // Both copies are in place before the count changes, because rendering a row reads them.
  _desc = desc;
  _desc2 = desc2;
  if (_list) _list->SetNumItems(static_cast<int>(_desc.size()));
}

void ActivityHeroProbabilityDialog::RenderRow(int index, platform::GObject* row) {
  platform::GComponent* cell = row ? row->AsCom() : nullptr;
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _desc.size()) return;
  const auto i = static_cast<std::size_t>(index);
  // A row is filled only while both lists reach it.
  if (i >= _desc2.size()) return;
  if (auto* title = dynamic_cast<platform::GTextField*>(cell->GetChild(kTitleChild))) title->SetText(_desc2[i] + "%");
  auto* unit = dynamic_cast<item::UnitItem*>(cell->GetChild(kItemChild));
  if (!unit) return;
  const std::string& text = _desc[i];
  std::int32_t id = 0;
  // Parsing must use up the whole text: "12a" yields 12 but stops before the "a", so it is
  // rejected, as is an empty text.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (ec != std::errc() || end != text.data() + text.size()) {
    core::Log::Error("[" + BindClassName() + "] chance row " + std::to_string(i) + " names no item: \"" + text + "\"");
    unit->SetVisible(false);
    return;
  }
  // Undoes the hiding above when a cell that once had a bad id is filled again.
  unit->SetVisible(true);
  unit->SetInfo(id, 1);
  unit->SetClickDefault(true);
}

std::vector<ui::DialogType> ActivityHeroProbabilityDialogTypes() {
  return {ui::MakeDialogType<ActivityHeroProbabilityDialog>("ActivityHeroProbabilityDialog")};
}

std::vector<ui::DialogType> RelicProbabilityDialogTypes() {
  return {ui::MakeDialogType<RelicProbabilityDialog>("RelicProbabilityDialog")};
}

}  // namespace activity
