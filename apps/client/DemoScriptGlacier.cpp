// The tour's glacier board: the home tab bar's world tab and the world screen's glacier entry open
// the expedition's board, which shows the season's cells that the server pushes (glacier.json); the
// tour taps the frost shrine of the first row (cell 10002, a choice of three blessings), confirms
// it, picks the second blessing of the choice, and waits for the server's record of the cell done.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "config/SystemUnlockID.h"
#include "contest/glacier/GlacierData.h"
#include "contest/glacier/GlacierDialog.h"
#include "contest/glacier/GlacierEventDialogs.h"
#include "contest/glacier/GlacierHelper.h"
#include "core/Log.h"
#include "home/HomeTabWidget.h"
#include "home/ui/WorldDialog.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "widget/SysFuncButton.h"

namespace client {

platform::Task<bool> DemoScript::TakeGlacierShrine() {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  constexpr std::int32_t kShrine = 10002;  // row 1, column 2: event 102, the blessings 501 to 503
  // The home tab bar's world tab, then the world screen's glacier entry.
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  widget::SysFuncButton* worldTab = nullptr;
  for (widget::SysFuncButton* tab : bar ? bar->tabBtns : decltype(bar->tabBtns){}) {
    if (tab && tab->SysID == config::SystemUnlockID::World) worldTab = tab;
  }
  if (!Click(worldTab, "the home tab bar's world tab")) co_return false;
  std::shared_ptr<home::WorldDialog> world;
  const auto worldShown = [&] {
    world = Visible<home::WorldDialog>("WorldDialog");
    return world && world->_funcBtn4 && world->_funcBtn4->SysID == config::SystemUnlockID::Glacier;
  };
  if (!co_await WaitUntil(worldShown, "the world screen's glacier entry")) co_return false;
  if (!Click(world->_funcBtn4, "the world screen's glacier entry")) co_return false;
  std::shared_ptr<contest::GlacierDialog> board;
  contest::GlacierCellItem* shrine = nullptr;
  const auto drawn = [&] {
    board = Visible<contest::GlacierDialog>("GlacierDialog");
    shrine = nullptr;
    if (!board || !board->_cellsPanel) return false;
    auto it = board->_cellsPanel->cellItems.find(kShrine);
    if (it != board->_cellsPanel->cellItems.end()) shrine = it->second;
    return shrine && shrine->_block && shrine->Cell() && shrine->Cell()->GetEventConfig();
  };
  const auto drawnDetail = [&]() -> std::string {
    if (!board) return "the board is not shown";
    if (!board->_cellsPanel) return "the board has no cell panel";
    contest::GlacierData* data = contest::GlacierHelper::Data();
    const std::string pushed = data ? std::to_string(data->SeasonInfo.GetCell(kShrine) ? 1 : 0) : std::string("no data");
    return std::to_string(board->_cellsPanel->cellItems.size()) + " cells drawn, the shrine " +
           (shrine ? "drawn" : "not drawn") + ", held by the record: " + pushed;
  };
  if (!co_await detail_DemoScript::WaitFor(drawn, "the glacier board's frost shrine cell with its event row", drawnDetail))
    co_return false;
  const std::string name = shrine->_name ? shrine->_name->Text() : std::string("(none)");
  if (!TapControl(shrine->_block, "the glacier board's frost shrine cell")) co_return false;
  std::shared_ptr<contest::GlacierConfirmDialog> confirm;
  const auto asked = [&] {
    confirm = Visible<contest::GlacierConfirmDialog>("GlacierConfirmDialog");
    return confirm && confirm->_btnConfirm;
  };
  if (!co_await WaitUntil(asked, "the frost shrine's confirmation")) co_return false;
  if (!TapControl(confirm->_btnConfirm, "the frost shrine's confirm button")) co_return false;
  confirm.reset();
  std::shared_ptr<contest::GlacierBuffDialog> choice;
  const auto offered = [&] {
    choice = Visible<contest::GlacierBuffDialog>("GlacierBuffDialog");
    return choice && choice->_list && choice->buffIds.size() >= 2 && choice->_list->NumChildren() >= 2;
  };
  if (!co_await WaitUntil(offered, "the frost shrine's blessings")) co_return false;
  const std::size_t offers = choice->buffIds.size();
  const std::int32_t picked = choice->buffIds[1];
  if (!TapControl(choice->_list->GetChildAt(1), "the frost shrine's second blessing")) co_return false;
  choice.reset();
  const auto done = [] {
    contest::GlacierData* data = contest::GlacierHelper::Data();
    return data && data->StateInfo.IsFinished(kShrine);
  };
  if (!co_await WaitUntil(done, "the server's record of the frost shrine done")) co_return false;
  core::Log::Info("[Demo] reach: glacier board's frost shrine taken: cell " + std::to_string(kShrine) + " (\"" + name +
                  "\") confirmed, blessing " + std::to_string(picked) + " of " + std::to_string(offers) +
                  " picked, the cell done");
  if (!Click(board->_btnBack, "the glacier board's back button")) co_return false;
  board.reset();
  // The world screen stays on its own stack under the main tab's: closed as the assist loops
  // close theirs.
  world->Close();
  world.reset();
  if (!Click(bar->mainBtn, "the main tab")) co_return false;
  std::vector<std::string> gone{"GlacierBuffDialog", "GlacierConfirmDialog", "GlacierDialog", "WorldDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the glacier board", {}, {});
}

}  // namespace client
