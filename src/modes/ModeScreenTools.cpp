#include "modes/ModeScreenTools.h"

#include <memory>

#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "player/UITextHelper.h"

namespace modes {

namespace detail_ModeScreenTools {

// A transition without duration ends at once: it plays once instead of looping in place.
void PlayAgain(platform::Transition* t) {
  if (t->Duration() <= 0) {
    t->Play();
    return;
  }
  t->Play([t] { PlayAgain(t); });
}

}  // namespace detail_ModeScreenTools

void SetLooping(platform::Transition* transition, bool on) {
  if (!transition) return;
  if (on) {
    if (!transition->Playing()) detail_ModeScreenTools::PlayAgain(transition);
    return;
  }
  if (transition->Playing()) transition->Stop(false);
}

void ShowItemPairs(platform::GList& list, const std::vector<std::int64_t>& pairs, bool showNum) {
  auto shown = std::make_shared<const std::vector<std::int64_t>>(pairs);
  list.SetItemProvider([](int) { return item::ItemCells::Get().Url(item::ItemCellKind::Item); });
  list.SetItemRenderer([shown, showNum](int index, platform::GObject* cell) {
    const std::size_t i = static_cast<std::size_t>(index) * 2;
    if (index < 0 || i + 1 >= shown->size()) return;
    item::IItemCell* unit = item::ItemCells::Get().CellOf(cell ? cell->AsCom() : nullptr);
    if (!unit) return;
    unit->SetInfo(item::ItemWrapInfo(static_cast<std::int32_t>((*shown)[i]), (*shown)[i + 1]));
    unit->SetHasNum(showNum);
  });
  list.SetNumItems(static_cast<int>(pairs.size() / 2));
}

void ShowItemPairs(platform::GList& list, const std::vector<std::int32_t>& pairs, bool showNum) {
  ShowItemPairs(list, std::vector<std::int64_t>(pairs.begin(), pairs.end()), showNum);
}

void ClearItemPairs(platform::GList& list) {
  list.SetItemRenderer({});
  list.SetNumItems(0);
}

std::string TipText(const std::string& key) { return player::UITextHelper::GetStr(key); }

}  // namespace modes
