// The tour's travel board: walked square by square with its chats confirmed, its intimacy and
// reward pop-ups closed, to its end.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "activity/travel/BoardWidgets.h"
#include "activity/travel/TravelCompanionDialogs.h"
#include "activity/travel/TravelDialog.h"
#include "activity/travel/TravelEventDialogs.h"
#include "companion/beauty/BeautyEncounterDialogs.h"
#include "companion/travel/TravelData.h"
#include "config/SystemUnlockID.h"
#include "config/TravelEvent.h"
#include "config/TravelEventTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "home/GetRewardDialog.h"
#include "item/ItemSourceDialog.h"
#include "login/SelectServerDialog.h"
#include "net/messages/enums.pb.h"
#include "platform/tasks/Delay.h"
#include "ui/UIDialogManager.h"

namespace client {

namespace detail_DemoScript {

// The travel chat showing, once its text is `text` (any chat when empty).
platform::Task<std::shared_ptr<activity::TravelChatDialog>> WaitChat(const std::string& text, const char* what) {
  // The text is captured by value, because this plain function returns its task before the
  // predicate runs and the caller's string may be gone by then. The null test covers a chat whose
  // text field does not exist yet.
  return WaitVisible<activity::TravelChatDialog>("TravelChatDialog", what, [text](const activity::TravelChatDialog& chat) {
    return chat._text && (text.empty() || chat._text->Text() == text);
  });
}

// Waits for the travel chat, logs it and taps its confirm button; false when it never shows.
platform::Task<bool> ConfirmChat(const std::string& text, const char* what) {
  // An empty `text` accepts whatever chat shows, so callers with a particular line in mind must
  // pass it.
  auto chat = co_await WaitChat(text, what);
  if (!chat) co_return false;
  core::Log::Info(std::string("[Demo] ") + what + ": \"" + Text(chat->_title) + "\" says \"" + Text(chat->_text) + "\"");
  if (!Click(chat->_okBtn, (std::string("the confirm button of ") + what).c_str())) co_return false;
  // The tap alone does not end the step: the dialog has to leave the manager, or a later wait for
  // a travel chat could match the one just confirmed.
  co_return co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("TravelChatDialog"); }, what);
}

// Waits for the intimacy popup of companion `beauty`, logs its gain and taps its close button.
platform::Task<bool> CloseIntimacy(std::int32_t beauty, std::string& shown) {
  // The popup counts as shown once its number has text, so the gain logged below is never blank.
  // `beauty` is not compared with the popup; it just labels the line written to `shown`.
  auto popup = co_await WaitVisible<activity::TravelIntimacyDialog>(
      "TravelIntimacyDialog", "the intimacy popup",
      [](const activity::TravelIntimacyDialog& d) { return d.num && !d.num->Text().empty(); });
  if (!popup) co_return false;
  // Assigned, not appended as in CloseRewards, and set before the close: a false return further
  // down can still leave `shown` filled.
  shown = "companion " + std::to_string(beauty) + " " + Text(popup->num);
  if (!Click(popup->_btnClose, "the intimacy popup's close button")) co_return false;
  co_return co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("TravelIntimacyDialog"); },
                             "the intimacy popup to close");
}

// Waits for the shared reward dialog with `count` rewards, names them and closes it by its mask.
platform::Task<bool> CloseRewards(std::size_t count, std::string& shown) {
  // The count must match exactly. A dialog with more or fewer rewards keeps this wait going until
  // it gives up, and the step then fails.
  auto rewards = co_await WaitVisible<home::GetRewardDialog>(
      "GetRewardDialog", "the travel rewards", [count](const home::GetRewardDialog& d) { return d.ItemInfos().size() == count; });
  if (!rewards) co_return false;
  for (const item::ItemWrapInfo& info : rewards->ItemInfos()) {
    // Entries are appended with a comma between them, so two rewards read like "item 5 x10, item 7
    // x1". The std::string around "item " gives the first + a string operand; two character
    // pointers could not be added.
    shown += (shown.empty() ? "" : ", ") + std::string("item ") + std::to_string(info.ID()) + " x" + std::to_string(info.Num());
  }
  if (!TapMaskUnder(*rewards, "the travel rewards")) co_return false;
  rewards.reset();
  co_return co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("GetRewardDialog"); },
                             "the travel rewards to close");
}

}  // namespace detail_DemoScript

// Opens the board, then repeats one round per throw: tap the die, wait for the hero to arrive,
// play the grid's event through its own dialogs, note a result line and wait for the chat to be
// gone. A step that does not come ends the walk with false. The waits' lambdas capture locals by
// reference, which works because those locals live in this coroutine's frame across each
// suspension.
platform::Task<bool> DemoScript::WalkTravelBoard() {
  using namespace detail_DemoScript;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  companion::TravelData& travel = agent->Get<companion::TravelData>();
  auto board =
      co_await OpenFromFeature<activity::TravelDialog>(config::SystemUnlockID::Travel, "TravelDialog", "the travel board");
  if (!board) co_return false;
  // The board is ready once the hero stands on the step that the travel data holds and the grids
  // exist. Throwing earlier would record a wrong `from` for the first walk.
  if (!co_await WaitFor([&] { return board->_hero && board->_hero->GridID == travel.StepID && !board->_grids.empty(); },
                        "the hero on the travel board"))
    co_return false;
  // `start` goes into the log lines alone; the end of the walk is not measured against it. `ring`
  // also bounds the number of throws.
  const std::int32_t start = board->_hero->GridID;
  const std::int32_t ring = activity::TravelDialog::MaxGridID;
  core::Log::Info("[Demo] the travel board shows a ring of " + std::to_string(ring) + " grids, the hero on grid " +
                  std::to_string(start) + ", the die count \"" + Text(board->_num) + "\"; dialog stack:" + DialogStack());
  std::vector<std::string> results;
  int throws = 0;
  // Set when the grid numbers wrap, not when the hero is back at `start`. From a start on grid 30,
  // the first landing on a lower number ends the walk, even if that is grid 2.
  bool passedEnd = false;
  do {
    // Taken before the tap, because both the arrival test and the wrap test compare with the grid
    // that the hero leaves.
    const std::int32_t from = board->_hero->GridID;
    auto* dice = board->_btnDice ? board->_btnDice->Content() : nullptr;
    if (!Click(dice, "the travel board's dice button")) co_return false;
    ++throws;
    // The server's throw, the die's animation, then the hero's walk to the grid it names.
    auto arrived = [&] {
      // All three tests are needed. Before the throw is answered the hero already stands on
      // StepID, so without the first test the wait would end at once. With a walk from 5 to 8, a
      // GridID of 5 fails the first test, other grids short of 8 fail the second, and TargetID
      // must return to 0 before the walk counts as over.
      return board->_hero->GridID != from && board->_hero->GridID == travel.StepID && board->_hero->TargetID == 0;
    };
    if (!co_await WaitFor(arrived, "the hero's walk to the thrown grid")) co_return false;
    const std::int32_t grid = board->_hero->GridID;
    // Grid numbers rise along the walk, so a lower number means that the ring's end was passed:
    // from 38 to 3 sets the flag, from 3 to 8 does not. The event on this grid is still played,
    // since the flag is tested at the bottom of the loop.
    if (grid < from) passedEnd = true;
    // Kind and ID are copied on arrival, so the case chosen and the later table lookups stay with
    // this event whatever its answer changes in the travel data.
    const pbproto::TravelType type = travel.CurEventType();
    const std::int32_t eventId = travel.CurEventID();
    core::Log::Info("[Demo] the die showed " + std::to_string(travel.LastDicePoint()) + ", the hero walked from grid " +
                    std::to_string(from) + " to grid " + std::to_string(grid) + ", event " + std::to_string(eventId) +
                    " of kind " + std::to_string(static_cast<int>(type)));
    std::string result;
    switch (type) {
      case pbproto::TravelType::TravelScore: {
        // The score has no dialog to wait for: its tip is a child of the board's content, so the
        // children are searched at each poll. The search stops at the first tip with this grid's
        // ID and a text, which passes over tips of other grids and tips not filled yet.
        activity::MillionaireEventTip* tip = nullptr;
        auto tipShown = [&] {
          for (int i = 0; board->Content && i < board->Content->NumChildren() && !tip; ++i) {
            auto* t = dynamic_cast<activity::MillionaireEventTip*>(board->Content->GetChildAt(i));
            if (t && t->id == grid && t->num && !t->num->Text().empty()) tip = t;
          }
          return tip != nullptr;
        };
        if (!co_await WaitFor(tipShown, "the reward tip over the grid")) co_return false;
        result = "score: the reward tip \"" + Text(tip->num) + "\" over grid " + std::to_string(grid);
        break;
      }
      case pbproto::TravelType::TravelItem: {
        std::string shown;
        // Two rewards are expected here, against one for the crossroad below.
        if (!co_await CloseRewards(2, shown)) co_return false;
        result = "item: the reward dialog showed " + shown;
        break;
      }
      case pbproto::TravelType::TravelHouse: {
        // The house over this grid, at the level its grid shows.
        std::int32_t houseId = 0;
        // The level has to be read before the upgrade tap, as the wait below looks for exactly one
        // more. Both values stay 0 when no house has this grid's ID.
        std::int32_t before = 0;
        for (activity::TravelGridHouse* h : board->_housees) {
          if (h && h->ID() == grid) {
            houseId = h->_houseID;
            before = h->_info.Lv;
          }
        }
        auto house = co_await WaitVisible<activity::TravelHouseDialog>("TravelHouseDialog", "the house upgrade offer");
        if (!house) co_return false;
        core::Log::Info("[Demo] the house upgrade offer shows \"" + Text(house->_name) + "\" " + Text(house->_level));
        if (!Click(house->_btnUpgrade, "the house offer's upgrade button")) co_return false;
        house.reset();
        activity::TravelGridHouse* shownHouse = nullptr;
        // The houses are scanned again by house ID at each poll. A house at level 2 satisfies this
        // once its grid data says 3 and the event is done, so neither the server's answer nor the
        // redrawn grid is enough by itself.
        auto upgraded = [&] {
          for (activity::TravelGridHouse* h : board->_housees) {
            if (h && h->_houseID == houseId && h->_info.Lv == before + 1 && travel.IsEventDone()) shownHouse = h;
          }
          return shownHouse != nullptr;
        };
        if (!co_await WaitFor(upgraded, "the house's next level on its grid")) co_return false;
        result = "house: house " + std::to_string(houseId) + " upgraded from level " + std::to_string(before) +
                 ", its grid shows \"" + Text(shownHouse->_level) + "\"";
        break;
      }
      case pbproto::TravelType::TravelBeauty:
      case pbproto::TravelType::TravelBeautyMust: {
        // The unlocked companion and the intimacy gain are both copied before the chat is
        // confirmed, so that they describe this event even if confirming it changes the board or
        // the travel data. An ID of 0 means that there is nothing to show, and the matching screen
        // is skipped.
        const std::int32_t unlocked = travel.unlockBeautyID;
        const std::pair<std::int32_t, std::int32_t> gain = board->_addIntimacyData;
        if (!co_await ConfirmChat("", "the companion's chat")) co_return false;
        // The two companion kinds share all steps and differ in this label.
        result = type == pbproto::TravelType::TravelBeauty ? "companion met: " : "companion destined: ";
        if (unlocked != 0) {
          // The obtained screen comes between the chat and the intimacy popup, and must be tapped
          // away before the popup is waited for. Matching the ID ties it to this event's
          // companion.
          auto got = co_await WaitVisible<companion::BeautyGetDialog>(
              "BeautyGetDialog", "the companion obtained",
              [unlocked](const companion::BeautyGetDialog& d) { return d.beautyId == unlocked; });
          // The screen's tap area is a plain object with a tap listener, tapped as the finger taps it.
          const bool taken = got && got->_click && got->_click->FireClick();
          core::Log::Info(std::string("[Demo] tap the companion obtained screen") + (taken ? "" : " (not taken)"));
          if (!taken) co_return false;
          got.reset();
          result += "companion " + std::to_string(unlocked) + " obtained, ";
        }
        std::string shown;
        // With no gain, the && stops before CloseIntimacy is started, so the step does not wait
        // for a popup that has no reason to come; `shown` then stays empty.
        if (gain.first != 0 && !co_await CloseIntimacy(gain.first, shown)) co_return false;
        result += "the intimacy popup showed " + shown;
        break;
      }
      case pbproto::TravelType::TravelMoonElder: {
        if (!co_await ConfirmChat("", "the moon elder's chat")) co_return false;
        auto picker = co_await WaitVisible<activity::TravelSelectDialog>(
            "TravelSelectDialog", "the companion picker",
            [](const activity::TravelSelectDialog& d) { return d._list && d._list->NumChildren() > 0; });
        if (!picker) co_return false;
        auto* first = dynamic_cast<activity::TravelSelectDialog::Item*>(picker->_list->GetChildAt(0));
        // The name is copied before the tap, because the picker is let go right after it and the
        // result line needs the name later.
        const std::string name = first ? Text(first->_unitName) : std::string();
        if (!Click(first ? first->_btnSelect : nullptr, "the picker's first companion")) co_return false;
        picker.reset();
        const config::TravelEvent* row = config::TravelEventTable::Instance().Get(eventId);
        // The closing chat uses the same dialog as the opening one, so it is recognised by its
        // text: the first piece of the row's ChatYes. Without a row the text is empty, and
        // whichever chat shows is accepted.
        const std::string closing = row ? activity::SplitAtBars(row->ChatYes).front() : std::string();
        auto done = co_await WaitChat(closing, "the moon elder's closing text");
        // The event's state is tested once, not waited for: the closing text has to find the event
        // already done, or the step fails.
        if (!done || !travel.IsEventDone()) co_return false;
        result = "moon elder: " + name + " picked, the closing text \"" + Text(done->_text) + "\"";
        // The wait at the bottom of the loop sees this chat off before the next throw.
        if (!Click(done->_okBtn, "the closing text's button")) co_return false;
        break;
      }
      case pbproto::TravelType::TravelKannon: {
        // Read before the chat is confirmed, so that the result can show the count on both sides
        // of the prayer.
        const std::int32_t before = travel.Kannon();
        if (!co_await ConfirmChat("", "the shrine's chat")) co_return false;
        if (!co_await WaitFor([&] { return travel.IsEventDone(); }, "the prayer's answer")) co_return false;
        result = "Kannon: prayed, the count from " + std::to_string(before) + " to " + std::to_string(travel.Kannon());
        break;
      }
      case pbproto::TravelType::TravelWhorehouse: {
        if (!co_await ConfirmChat("", "the night market's chat")) co_return false;
        auto girls = co_await WaitVisible<activity::TravelGirlsDialog>(
            "TravelGirlsDialog", "the night market's companions",
            [](const activity::TravelGirlsDialog& d) { return !d.items.empty(); });
        if (!girls) co_return false;
        activity::TravelGirlsDialog::Item* slot = girls->items.front();
        // ID and name are taken before the tap and before the dialog is released; the ID then
        // labels the intimacy popup's line.
        const std::int32_t beauty = slot ? slot->ID : 0;
        const std::string name = slot ? Text(slot->name) : std::string();
        if (!Click(slot, "the night market's first companion")) co_return false;
        girls.reset();
        // More than one child is required because the option at index 1 is the one read below.
        auto options = co_await WaitVisible<activity::TravelGirlsSelectDialog>(
            "TravelGirlsSelectDialog", "the stay's options",
            [](const activity::TravelGirlsSelectDialog& d) { return d._list && d._list->NumChildren() > 1; });
        if (!options) co_return false;
        // The second option is the free one: its button sends at once.
        auto* free = dynamic_cast<activity::TravelGirlsSelectDialog::Item*>(options->_list->GetChildAt(1));
        if (!Click(free ? free->btn : nullptr, "the stay's free option")) co_return false;
        options.reset();
        std::string shown;
        // The popup is closed first and the event's end awaited after it, so the round does not go
        // on with the popup still over the board.
        if (!co_await CloseIntimacy(beauty, shown)) co_return false;
        if (!co_await WaitFor([&] { return travel.IsEventDone(); }, "the stay's answer")) co_return false;
        result = "night market: " + name + " chosen, the intimacy popup showed " + shown;
        break;
      }
      case pbproto::TravelType::TravelChoice: {
        auto chat = co_await WaitChat("", "the crossroad's chat");
        if (!chat) co_return false;
        // ConfirmChat is not used here, since the button's title must be kept for the result
        // before the tap.
        const std::string way = chat->_okBtn ? chat->_okBtn->Title() : std::string();
        if (!Click(chat->_okBtn, "the crossroad's confirm button")) co_return false;
        chat.reset();
        // The choice's own die, then its closing text, its rewards and its buff's tip.
        if (!co_await WaitFor([&] { return travel.IsEventDone() && travel.ChoiceDicePoint() > 0; }, "the choice's answer"))
          co_return false;
        const config::TravelEvent* row = config::TravelEventTable::Instance().Get(eventId);
        const std::vector<std::string> texts = row ? activity::SplitAtBars(row->ChatYes) : std::vector<std::string>{};
        // The die counts from 1 and the texts from 0, and a die beyond the last text takes the
        // last one. With three texts, a die of 2 gives index 1 and a die of 6 gives min(5, 2) = 2.
        // The wait above ensures a die of at least 1; a 0 would become a huge unsigned index.
        const std::size_t index =
            texts.empty() ? 0 : std::min<std::size_t>(static_cast<std::size_t>(travel.ChoiceDicePoint() - 1), texts.size() - 1);
        // A named text: GCC 12 destroys a conditional's temporary twice inside an await.
        std::string closingText;
        if (!texts.empty()) closingText = texts[index];
        auto closing = co_await WaitChat(closingText, "the crossroad's closing text");
        if (!closing) co_return false;
        result = "choice: \"" + way + "\" taken, its die showed " + std::to_string(travel.ChoiceDicePoint()) +
                 ", the closing text \"" + Text(closing->_text) + "\"";
        if (!Click(closing->_okBtn, "the closing text's button")) co_return false;
        closing.reset();
        std::string shown;
        if (!co_await CloseRewards(1, shown)) co_return false;
        result += ", the reward dialog showed " + shown;
        break;
      }
      // Kinds without a case of their own open nothing that is waited for here; the round is still
      // noted and the walk goes on.
      default:
        result = "nothing on grid " + std::to_string(grid);
        break;
    }
    core::Log::Info("[Demo] travel event taken to its result: " + result);
    results.push_back(result);
    // The moon elder's and the crossroad's closing chats were tapped without a wait of their own
    // in the first case, so the board must be free of chats before the die is tapped again.
    if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("TravelChatDialog"); }, "the board at rest"))
      co_return false;
  } while (!passedEnd && throws < 2 * ring);
  // The loop also stops after twice as many throws as the ring has grids, 80 for a ring of 40, so
  // a hero that never wraps cannot keep it running. A wrap on the last permitted throw still
  // succeeds.
  if (!passedEnd) {
    core::Log::Error("[Demo] the travel board was not walked round its ring in " + std::to_string(throws) + " throws");
    co_return false;
  }
  std::string kinds;
  for (const std::string& r : results) kinds += (kinds.empty() ? "" : "; ") + r;
  // The final grid named is where the hero landed after the wrap, which need not be the start
  // grid.
  core::Log::Info("[Demo] reach: travel board walked to its end: " + std::to_string(throws) + " throws from grid " +
                  std::to_string(start) + " round the ring of " + std::to_string(ring) + " grids back to grid " +
                  std::to_string(board->_hero->GridID) + ", each event taken to its result: " + kinds);
  board->Close();
  // The reference is dropped before the wait for the home screen, so that this coroutine does not
  // keep the closed board alive.
  board.reset();
  auto home = WaitHome({"TravelDialog"}, "the travel board");
  co_return co_await std::move(home);
}
}  // namespace client
