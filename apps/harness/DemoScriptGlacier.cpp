// The tour's glacier board: the home tab bar's world tab and the world screen's glacier entry open
// the expedition's board, which shows the season's cells that the server pushes (glacier.json); the
// tour taps the frost shrine of the first row (cell 10002, a choice of three blessings), confirms
// it, picks the second blessing of the choice, and waits for the server's record of the cell done;
// then walks up the board's first column: the supply cache (cell 20001), the warm spring (30001)
// and the rune stone (40001), each confirmed, its award notice closed by a tap beside it and the
// cell recorded done; then takes the crossroads of the fifth row (cell 50001, a choice of two
// ways): its first way turns it into the ice guard's battle, whose fight button refuses the line-up
// with a seat empty; the tour fills the seats from the list (five heroes of five kinds), fights the
// battle to its result, and back on the board reads the info's skill panel of the line-up.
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
#include "contest/glacier/GlacierInfoScreens.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "home/HomeTabWidget.h"
#include "home/ui/WorldDialog.h"
#include "modes/lineup/GroupOperateData.h"
#include "modes/lineup/ModeGroupDialogs.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "quest/MsgDialog.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptGlacier {

// One cell of the walk up the board: the cell tapped, its confirmation confirmed, the award notice
// its event shows (the award's icon by the event's kind), closed by a tap beside it, and the
// server's record of the cell done. The notice's title and icon, or empty (with an Error line) when
// a step does not come.
platform::Task<std::string> TakeGlacierAwardCell(std::int32_t index, const char* what) {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  contest::GlacierCellItem* cell = nullptr;
  const auto drawn = [&] {
    cell = nullptr;
    auto board = DemoScript::Visible<contest::GlacierDialog>("GlacierDialog");
    if (!board || !board->_cellsPanel) return false;
    auto it = board->_cellsPanel->cellItems.find(index);
    if (it != board->_cellsPanel->cellItems.end()) cell = it->second;
    return cell && cell->_block && cell->Cell() && cell->Cell()->GetEventConfig();
  };
  const std::string name = std::string("the glacier board's ") + what;
  if (!co_await WaitUntil(drawn, (name + " cell with its event row").c_str())) co_return std::string();
  if (!TapControl(cell->_block, (name + " cell").c_str())) co_return std::string();
  cell = nullptr;
  std::shared_ptr<contest::GlacierConfirmDialog> confirm;
  const auto asked = [&] {
    confirm = DemoScript::Visible<contest::GlacierConfirmDialog>("GlacierConfirmDialog");
    return confirm && confirm->_btnConfirm;
  };
  if (!co_await WaitUntil(asked, (name + "'s confirmation").c_str())) co_return std::string();
  if (!Click(confirm->_btnConfirm, (name + "'s confirm button").c_str())) co_return std::string();
  confirm.reset();
  std::shared_ptr<contest::GlacierAwardDialog> award;
  const auto noticed = [&] {
    award = DemoScript::Visible<contest::GlacierAwardDialog>(contest::GlacierAwardDialog::DialogName);
    return award && award->_title && !award->_title->Text().empty() && detail_DemoScript::MaskUnder(*award);
  };
  if (!co_await WaitUntil(noticed, (name + "'s award notice").c_str())) co_return std::string();
  const std::string shown =
      "\"" + award->_title->Text() + "\" (icon \"" + (award->_icon ? award->_icon->Url() : std::string()) + "\")";
  if (!detail_DemoScript::TapMaskUnder(*award, name + "'s award notice")) co_return std::string();
  award.reset();
  const auto done = [index] {
    contest::GlacierData* data = contest::GlacierHelper::Data();
    return !ui::UIDialogManager::Instance().GetDialog(contest::GlacierAwardDialog::DialogName) && data &&
           data->StateInfo.IsFinished(index);
  };
  if (!co_await WaitUntil(done, (name + "'s notice closed and the server's record of the cell done").c_str()))
    co_return std::string();
  co_return shown;
}

// The board's first column above the shrine's row: the supply cache (event 103, an award), the warm
// spring (104, a heal) and the rune stone (106, a skill build), each cell beside the last one done.
platform::Task<bool> WalkGlacierColumn() {
  static constexpr struct {
    std::int32_t index;
    const char* what;
  } kCells[] = {{20001, "supply cache"}, {30001, "warm spring"}, {40001, "rune stone"}};
  std::string walked;
  for (const auto& c : kCells) {
    const std::string shown = co_await TakeGlacierAwardCell(c.index, c.what);
    if (shown.empty()) co_return false;
    walked += (walked.empty() ? "" : ", ") + std::to_string(c.index) + " " + shown;
  }
  core::Log::Info("[Demo] reach: glacier board's column walked: cells " + walked +
                  " taken, each notice closed and the cell done");
  co_return true;
}

// The crossroads on the board's fifth row (cell 50001, event 105): its confirmation, its two ways
// (GlacierEventRandom rows 901 and 902), the first way taken, which the server answers by turning
// the cell into the ice guard's battle (event 101), whose step opens the glacier's line-up (no
// glacier line-up is saved yet); the fight is refused with a seat empty, the list's heroes are
// tapped for the empty seats, and the fight is confirmed and played to its result; back on the
// board, the info's skill panel is read, then the board is closed and the tour goes home. False
// (with an Error line) when a step does not come.
platform::Task<bool> TakeGlacierCrossroads() {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  constexpr std::int32_t kCrossroads = 50001;
  std::shared_ptr<contest::GlacierDialog> board;
  contest::GlacierCellItem* cell = nullptr;
  const auto drawn = [&] {
    cell = nullptr;
    board = DemoScript::Visible<contest::GlacierDialog>("GlacierDialog");
    if (!board || !board->_cellsPanel) return false;
    auto it = board->_cellsPanel->cellItems.find(kCrossroads);
    if (it != board->_cellsPanel->cellItems.end()) cell = it->second;
    return cell && cell->_block && cell->Cell() && cell->Cell()->GetEventConfig();
  };
  if (!co_await WaitUntil(drawn, "the glacier board's crossroads cell with its event row")) co_return false;
  // The expedition's info first: its health and the blessings taken so far (the shrine's).
  if (!Click(board->_btnInfo, "the glacier board's info button")) co_return false;
  std::shared_ptr<contest::GlacierInfoDialog> info;
  const auto informed = [&] {
    info = DemoScript::Visible<contest::GlacierInfoDialog>(contest::GlacierInfoDialog::DialogName);
    return info && info->_buffPanel && info->_buffPanel->_list && !info->_buffPanel->buffIds.empty() &&
           info->_buffPanel->_list->NumChildren() == static_cast<int>(info->_buffPanel->buffIds.size());
  };
  if (!co_await WaitUntil(informed, "the glacier info's blessing rows")) co_return false;
  const std::size_t blessings = info->_buffPanel->buffIds.size();
  const std::string health = info->_txtHp ? info->_txtHp->Text() : std::string("(none)");
  if (!Click(info->_btnClose, "the glacier info's close button")) co_return false;
  info.reset();
  if (!co_await WaitUntil([] { return !ui::UIDialogManager::Instance().GetDialog(contest::GlacierInfoDialog::DialogName); },
                          "the glacier info closed"))
    co_return false;
  core::Log::Info("[Demo] the glacier info showed health \"" + health + "\" and " + std::to_string(blessings) + " blessing rows");
  board.reset();
  const std::string name = cell->_name ? cell->_name->Text() : std::string("(none)");
  if (!TapControl(cell->_block, "the glacier board's crossroads cell")) co_return false;
  cell = nullptr;
  std::shared_ptr<contest::GlacierConfirmDialog> confirm;
  const auto asked = [&] {
    confirm = DemoScript::Visible<contest::GlacierConfirmDialog>("GlacierConfirmDialog");
    return confirm && confirm->_btnConfirm;
  };
  if (!co_await WaitUntil(asked, "the crossroads' confirmation")) co_return false;
  if (!Click(confirm->_btnConfirm, "the crossroads' confirm button")) co_return false;
  confirm.reset();
  std::shared_ptr<contest::GlacierRandomDialog> ways;
  contest::GlacierRandomItem* first = nullptr;
  const auto offered = [&] {
    ways = DemoScript::Visible<contest::GlacierRandomDialog>(contest::GlacierRandomDialog::DialogName);
    first = ways && ways->_list && ways->_list->NumChildren() >= 2
                ? dynamic_cast<contest::GlacierRandomItem*>(ways->_list->GetChildAt(0))
                : nullptr;
    return first && first->_btnSelect && first->_desc && !first->_desc->Text().empty();
  };
  if (!co_await WaitUntil(offered, "the crossroads' two ways")) co_return false;
  const std::size_t count = ways->optionIds.size();
  const std::string way = first->_desc->Text();
  if (!Click(first->_btnSelect, "the crossroads' first way")) co_return false;
  first = nullptr;
  ways.reset();
  std::shared_ptr<modes::GlacierGroupDialog> lineUp;
  const auto battle = [&] {
    contest::GlacierData* data = contest::GlacierHelper::Data();
    const contest::GlacierCellRef turned = data ? data->SeasonInfo.GetCell(kCrossroads) : nullptr;
    lineUp = DemoScript::Visible<modes::GlacierGroupDialog>("GlacierGroupDialog");
    return lineUp && lineUp->_fightBtn && turned && turned->EventID == 101;
  };
  if (!co_await WaitUntil(battle, "the crossroads turned into the ice guard's battle and its line-up")) co_return false;
  core::Log::Info("[Demo] reach: glacier board's crossroads taken: cell " + std::to_string(kCrossroads) + " (\"" + name +
                  "\") confirmed, the first of " + std::to_string(count) + " ways (\"" + way +
                  "\") taken, the cell turned into the ice guard's battle and its line-up shown; before it the info showed " +
                  std::to_string(blessings) + " blessing rows");
  // The line-up starts from the main line-up's heroes, which leave seats empty (copies of one kind
  // seat once): the fight button first refuses the team with its "GroupLack" tip, and the line-up
  // stays open.
  const std::int32_t emptyFirst = lineUp->GetGroupOperateData() ? lineUp->GetGroupOperateData()->GetEmptySeatID() : 0;
  if (!Click(lineUp->_fightBtn, "the glacier line-up's fight button with a seat empty")) co_return false;
  for (int f = 0; f < 3; ++f) co_await platform::Yield();
  if (emptyFirst == 0 || DemoScript::Visible<quest::MsgDialog>("MsgDialog") ||
      !DemoScript::Visible<modes::GlacierGroupDialog>("GlacierGroupDialog")) {
    core::Log::Error("[Demo] the glacier line-up's fight button did not refuse the line-up with seat " +
                     std::to_string(emptyFirst) + " empty");
    co_return false;
  }
  // The list's heroes not seated yet are tapped: first the copies of a kind already seated, which
  // are refused ("CannotSeatSameHero"), an artifact contract's follower with a box; then the first
  // copy of each kind not seated yet, which takes an empty seat.
  std::string seatedNow;
  std::string contractBox;
  int refused = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; lineUp->_list && i < lineUp->WrapInfos().size(); ++i) {
      modes::IGroupOperateData* group = lineUp->GetGroupOperateData();
      if (!group || group->GetEmptySeatID() == 0 || static_cast<int>(i) >= lineUp->_list->NumChildren()) break;
      const hero::HeroWrapInfo& wrap = lineUp->WrapInfos()[i];
      if (!wrap.HasUID() || group->GetSeateID(wrap.UID()) != 0) continue;
      bool kindSeated = false;
      for (const auto& seated : group->GetSortedInfos())
        if (seated && seated->HeroID == wrap.ID()) kindSeated = true;
      if (kindSeated != (pass == 0)) continue;
      const std::string uid = wrap.UID();
      if (!TapControl(lineUp->_list->GetChildAt(static_cast<int>(i)), ("hero " + uid + " of the glacier line-up's list").c_str()))
        co_return false;
      for (int f = 0; f < 3; ++f) co_await platform::Yield();
      group = lineUp->GetGroupOperateData();
      if (group && group->GetSeateID(uid) != 0) {
        seatedNow += " " + uid;
      } else {
        ++refused;
      }
      // A follower of an artifact contract is asked about with a box whose OK goes to the contract's
      // screen: the player stays and taps its cancel button.
      if (auto box = DemoScript::Visible<quest::MsgDialog>("MsgDialog")) {
        contractBox = box->content();
        platform::GObject* cancel = box->Content ? box->Content->GetChild("cancelBtn") : nullptr;
        if (!cancel && box->Content) cancel = box->Content->GetChildByPath("widget.cancelBtn");
        if (!Click(cancel, ("the box's cancel button after hero " + uid).c_str())) co_return false;
        box.reset();
        if (!co_await WaitUntil([] { return !DemoScript::Visible<quest::MsgDialog>("MsgDialog"); }, "the box closed"))
          co_return false;
      }
    }
  }
  modes::IGroupOperateData* group = lineUp->GetGroupOperateData();
  const std::int32_t empty = group ? group->GetEmptySeatID() : -1;
  std::string team;
  if (group)
    for (const std::string& uid : group->GetSortedUIDs()) team += " " + uid;
  if (empty != 0) {
    core::Log::Error("[Demo] the glacier line-up keeps seat " + std::to_string(empty) + " empty after its list (seated" + team +
                     ")");
    co_return false;
  }
  core::Log::Info("[Demo] reach: glacier line-up edited from its list: the fight refused with seat " +
                  std::to_string(emptyFirst) + " empty, then seated" + (seatedNow.empty() ? std::string(" none") : seatedNow) +
                  ", " + std::to_string(refused) + " heroes refused (" +
                  (contractBox.empty() ? std::string("no contract box") : "the contract box \"" + contractBox + "\" cancelled") +
                  "), the team" + team);
  // Five heroes of five kinds: the fight button asks to confirm, and its OK saves the glacier
  // line-up, selects the cell and asks the server for the battle.
  if (!Click(lineUp->_fightBtn, "the glacier line-up's fight button")) co_return false;
  lineUp.reset();
  if (!co_await WaitUntil([] { return DemoScript::Visible<quest::MsgDialog>("MsgDialog") != nullptr; },
                          "the glacier fight's confirmation"))
    co_return false;
  const auto confirmFight = [] {
    std::shared_ptr<quest::MsgDialog> box = DemoScript::Visible<quest::MsgDialog>("MsgDialog");
    platform::GObject* ok = box && box->Content ? box->Content->GetChildByPath("widget.okBtn") : nullptr;
    return Click(ok, "the glacier fight's OK button");
  };
  if (!co_await detail_DemoScript::PlayBattle(101, 1, "the glacier battle", confirmFight)) co_return false;
  // The battle's exit goes home and back to the board, where the ice guard's cell is done.
  const auto back = [&] {
    board = DemoScript::Visible<contest::GlacierDialog>("GlacierDialog");
    contest::GlacierData* data = contest::GlacierHelper::Data();
    return board && board->_btnInfo && data && data->StateInfo.IsFinished(kCrossroads);
  };
  if (!co_await WaitUntil(back, "the glacier board after its battle, the ice guard's cell done")) co_return false;
  // The info again: the skill panel lists the glacier line-up's heroes, the skills of the first,
  // then those of the second once its icon is tapped.
  if (!Click(board->_btnInfo, "the glacier board's info button after the battle")) co_return false;
  std::size_t heroes = 0;
  std::size_t firstSkills = 0;
  const auto skilled = [&] {
    info = DemoScript::Visible<contest::GlacierInfoDialog>(contest::GlacierInfoDialog::DialogName);
    contest::GlacierInfoSkillPanel* panel = info ? info->_skillPanel : nullptr;
    if (!panel || !panel->_heroList || !panel->_skillList || panel->heroes.size() < 2) return false;
    heroes = panel->heroes.size();
    firstSkills = panel->skills.size();
    // The skill list is virtual: it holds the cells its height shows.
    return panel->_heroList->NumChildren() == static_cast<int>(heroes) && firstSkills > 0 && panel->_skillList->NumChildren() > 0;
  };
  const auto skillDetail = [&]() -> std::string {
    contest::GlacierInfoSkillPanel* panel = info ? info->_skillPanel : nullptr;
    if (!panel) return info ? "the info has no skill panel" : "the info is not shown";
    return std::to_string(panel->heroes.size()) + " heroes (" +
           std::to_string(panel->_heroList ? panel->_heroList->NumChildren() : -1) + " cells), " +
           std::to_string(panel->skills.size()) + " skills (" +
           std::to_string(panel->_skillList ? panel->_skillList->NumChildren() : -1) + " cells)";
  };
  if (!co_await detail_DemoScript::WaitFor(skilled, "the glacier info's skill panel with the line-up's heroes and skills",
                                           skillDetail))
    co_return false;
  if (!TapControl(info->_skillPanel->_heroList->GetChildAt(1), "the glacier info's second hero")) co_return false;
  for (int f = 0; f < 3; ++f) co_await platform::Yield();
  const std::int32_t picked = info->_skillPanel->selected;
  const std::size_t secondSkills = info->_skillPanel->skills.size();
  if (picked != 1) {
    core::Log::Error("[Demo] the glacier info's skill panel did not turn to its second hero");
    co_return false;
  }
  if (!Click(info->_btnClose, "the glacier info's close button")) co_return false;
  info.reset();
  if (!co_await WaitUntil([] { return !ui::UIDialogManager::Instance().GetDialog(contest::GlacierInfoDialog::DialogName); },
                          "the glacier info closed after the battle"))
    co_return false;
  core::Log::Info("[Demo] reach: glacier battle fought from the ice guard's line-up: map 101 won, back at the board with cell " +
                  std::to_string(kCrossroads) + " done; the info's skill panel listed " + std::to_string(heroes) + " heroes, " +
                  std::to_string(firstSkills) + " skills of the first and " + std::to_string(secondSkills) + " of the second");
  if (!Click(board->_btnBack, "the glacier board's back button")) co_return false;
  board.reset();
  // The world screen stays on its own stack under the main tab's: closed as the assist loops
  // close theirs.
  if (auto world = DemoScript::Visible<home::WorldDialog>("WorldDialog")) world->Close();
  auto bar = DemoScript::Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar && !Click(bar->mainBtn, "the main tab")) co_return false;
  std::vector<std::string> gone{"GlacierBuffDialog", "GlacierConfirmDialog", "GlacierRandomDialog", "GlacierGroupDialog",
                                "GlacierInfoDialog", "GlacierDialog",        "WorldDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the glacier board", {}, {});
}

}  // namespace detail_DemoScriptGlacier

platform::Task<bool> DemoScript::TakeGlacierShrine() {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  using detail_DemoScriptGlacier::TakeGlacierCrossroads;
  using detail_DemoScriptGlacier::WalkGlacierColumn;
  constexpr std::int32_t kShrine = 10002;  // row 1, column 2: event 102, the blessings 501 to 503
  // The home tab bar's world tab, then the world screen's glacier entry.
  std::shared_ptr<home::WorldDialog> world =
      co_await detail_DemoScript::TapWorldEntry(config::SystemUnlockID::Glacier, "glacier");
  if (!world) co_return false;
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
    return std::to_string(board->_cellsPanel->cellItems.size()) + " cells drawn, the shrine " + (shrine ? "drawn" : "not drawn") +
           ", held by the record: " + pushed;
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
  board.reset();
  world.reset();
  if (!co_await WalkGlacierColumn()) co_return false;
  co_return co_await TakeGlacierCrossroads();
}

}  // namespace client
