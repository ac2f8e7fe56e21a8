// The main screen's left column past its first 13 buttons: the sample's layout group 1 holds more
// features than the column shows folded, so the column ends with its "more" button; the player
// taps it to fold the column to its first 13 buttons and taps it again to show them all.
#include <functional>
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "home/MainDialog.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace client {

namespace detail_DemoScriptMainColumn {
using detail_DemoScript::Click;
using detail_DemoScript::WaitFor;

widget::SysFuncList_MainLeft* LeftColumn() {
  auto main = DemoScript::Visible<home::MainDialog>("MainDialog");
  return main ? main->_list1.get() : nullptr;
}

// A tap on the column's "more" button, then a wait until the column shows `count` buttons with the
// more button after them.
platform::Task<bool> TapMore(int count, const char* what) {
  widget::SysFuncList_MainLeft* column = LeftColumn();
  if (!Click(column ? column->RenderedMoreBtn() : nullptr, "the left column's more button")) co_return false;
  const std::function<bool()> shown = [count] {
    widget::SysFuncList_MainLeft* list = LeftColumn();
    return list && list->Count() == count && list->RenderedMoreBtn() != nullptr;
  };
  const bool ok = co_await WaitFor(shown, what, {});
  co_return ok;
}
}  // namespace detail_DemoScriptMainColumn

platform::Task<bool> DemoScript::FoldMainColumn() {
  using namespace detail_DemoScriptMainColumn;
  widget::SysFuncList_MainLeft* column = LeftColumn();
  if (!column || !column->HasMoreButton() || column->MoreGoShowAll()) {
    core::Log::Error("[Demo] the main screen's left column shows no more button to fold it");
    co_return false;
  }
  const int all = column->Count();
  if (all <= widget::SysFuncList_MainLeft::ShowMiniBtnCount) {
    core::Log::Error("[Demo] the main screen's left column shows " + std::to_string(all) + " buttons, no more than it folds to");
    co_return false;
  }
  if (!co_await TapMore(widget::SysFuncList_MainLeft::ShowMiniBtnCount, "the left column folded")) co_return false;
  if (!co_await TapMore(all, "the left column shown whole again")) co_return false;
  core::Log::Info("[Demo] reach: the main screen's left column folded by its more button to its first " +
                  std::to_string(widget::SysFuncList_MainLeft::ShowMiniBtnCount) +
                  " buttons and shown whole again: " + std::to_string(all) + " buttons");
  co_return true;
}

}  // namespace client
