// The tour's look at the base screen's research column once the war college stands: the column
// folds to the war college's bar; its more button unfolds the home research building's bar, which
// shows the login's running research and, tapped, brings that building into view.
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "camp/base/SLBDialog.h"
#include "camp/base/SLBDialogOpArea.h"
#include "core/Log.h"
#include "platform/uitk/GList.h"
#include "widget/MoreExtList.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptCampBars {

using detail_DemoScript::Click;
using detail_DemoScript::PageOf;
using detail_DemoScript::WaitUntil;

// The column's bar at `index` once the column lists it.
camp::UnitSlgBarTechItem* BarAt(const widget::MoreExtList* column, int index) {
  platform::GList* list = column ? column->list : nullptr;
  return list && list->NumChildren() > index ? dynamic_cast<camp::UnitSlgBarTechItem*>(list->GetChildAt(index)) : nullptr;
}

}  // namespace detail_DemoScriptCampBars

platform::Task<bool> DemoScript::UnfoldResearchBars(camp::SLBDialog& base) {
  using namespace detail_DemoScriptCampBars;
  widget::MoreExtList* column = base._opArea ? base._opArea->_opList2 : nullptr;
  if (!co_await WaitUntil([&] { return column && column->Folded() && BarAt(column, 0) && column->btnMore; },
                          "the base screen's folded research column"))
    co_return false;
  if (!Click(column->btnMore, "the research column's more button")) co_return false;
  // The second bar is the home research building's: its tab, and the research it runs.
  if (!co_await WaitUntil(
          [&] {
            camp::UnitSlgBarTechItem* bar = BarAt(column, 1);
            return !column->Folded() && bar && PageOf(bar->_tab) == 1 && PageOf(bar->_state) == 1;
          },
          "the home research building's running bar in the unfolded column"))
    co_return false;
  camp::UnitSlgBarTechItem* bar = BarAt(column, 1);
  if (!detail_DemoScript::TapControl(bar, "the home research building's bar")) co_return false;
  core::Log::Info("[Demo] reach: base research column unfolded from its more button: the war college's bar and the home "
                  "research building's running bar, tapped to bring its building into view");
  co_return true;
}

}  // namespace client
