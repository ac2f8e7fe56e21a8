/*
 * Runs transition loops and fills item lists without keeping state of its own: whether a loop runs
 * is read from the transition itself, and drawing the cells is left to the shared item list.
 */
#include "modes/ModeScreenTools.h"

#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "player/UITextHelper.h"
#include "widget/IdNumItemLists.h"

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
    // A transition already playing is left alone, so repeated calls neither restart it midway nor
    // start a second loop.
    if (!transition->Playing()) detail_ModeScreenTools::PlayAgain(transition);
    return;
  }
  // Running the end callback here would start the next round.
  if (transition->Playing()) transition->Stop(false);
}

void ShowItemPairs(platform::GList& list, const std::vector<std::int64_t>& pairs, bool showNum) {
  widget::IdNumItemList::Show(list, pairs, showNum);
}

void ShowItemPairs(platform::GList& list, const std::vector<std::int32_t>& pairs, bool showNum) {
  widget::IdNumItemList::Show(list, pairs, showNum);
}

void ClearItemPairs(platform::GList& list) {
  list.SetItemRenderer({});
  list.SetNumItems(0);
}

std::string TipText(const std::string& key) { return player::UITextHelper::GetStr(key); }

}  // namespace modes
