// The travel board's event flow: what the board does when the hero arrives on a grid, the chats
// and dialogs it opens, the answers it sends, and how it presents the pushes that close an event.
#include <algorithm>

#include "activity/travel/BoardWidgets.h"
#include "activity/travel/TravelCompanionDialogs.h"
#include "activity/travel/TravelDialog.h"
#include "activity/travel/TravelEventDialogs.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/travel/TravelData.h"
#include "companion/travel/TravelHelper.h"
#include "config/Travel.h"
#include "config/TravelAdditionTable.h"
#include "config/TravelEventTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_TravelDialogEvents {

core::GameAgentBase* EventAgent() { return core::GameAgentBase::Default(); }

const config::TravelEvent* EventRow(std::int32_t eventID) { return config::TravelEventTable::Instance().Get(eventID); }

// Runs a step of the board while it exists.
std::function<void()> OnBoard(TravelDialog& dialog, std::function<void(TravelDialog&)> step) {
  // The closure holds the board weakly, so a chat that stays open does not keep a closed board
  // alive, and a step that comes too late does nothing.
  std::weak_ptr<ui::UIDialog> weak = dialog.weak_from_this();
  return [weak, step = std::move(step)] {
    // The locked pointer also keeps the board alive until the step returns, even if the step
    // closes it.
    if (auto self = std::dynamic_pointer_cast<TravelDialog>(weak.lock())) step(*self);
  };
}

// Answers the pending event: true goes out as parameter 1, false as 0. Without an agent nothing is
// sent.
void SendSelect(bool agree) {
  if (core::GameAgentBase* agent = EventAgent()) companion::TravelHelper::SendSelectReq(*agent, agree);
}

}  // namespace detail_TravelDialogEvents

using namespace detail_TravelDialogEvents;

// The event shown is the one in the travel data, not one looked up from the grid, so the travel
// state must be up to date before this is called. An unknown grid skips the placing, the score tip
// and the goal mark, but the event still runs.
void TravelDialog::OnArrive(std::int32_t gridID, bool final) {
  core::Log::Trace("move " + std::to_string(gridID) + " " + (final ? "True" : "False"));
  TravelGrid* grid = GetGrid(gridID);
  if (grid) PlaceHeroAbove(*grid);
  core::GameAgentBase* agent = EventAgent();
  if (agent == nullptr) return;
  companion::TravelData& travel = agent->Get<companion::TravelData>();
  const pbproto::TravelType type = companion::TravelHelper::GetCurEventType(*agent);
  const std::int32_t id = companion::TravelHelper::GetCurEventID(*agent);
  const bool done = travel.IsEventDone();
  switch (type) {
    case pbproto::TravelType::TravelScore:
      // The pending rewards are read here and not cleared, so after the tip they are still there
      // for a reward box. Of several rewards the first is shown.
      if (grid && travel.LastShowInfos && !travel.LastShowInfos->empty()) {
        const pbproto::ItemShowInfo& first = travel.LastShowInfos->front();
        platform::GComponent* root = Content ? Content.get() : nullptr;
        if (auto tip = MillionaireEventTip::Create(gridID, root, grid, 0, static_cast<float>(TipOffset))) {
          tip->PlayAward(first.ItemID, first.Num);
        }
      }
      break;
    case pbproto::TravelType::TravelItem:
      OpenRewardDialog({}).Forget();
      break;
    case pbproto::TravelType::TravelHouse:
      // A done event has been answered already; opening its dialogs again would lead to a second
      // answer.
      if (!done) {
        // The house step waits for the reward box to close, or runs at once when there are no
        // rewards. Event id and type are copied in, so a push that arrives in between does not
        // change which event is judged.
        OpenRewardDialog(OnBoard(*this, [id, type](TravelDialog& self) {
          core::GameAgentBase* owner = EventAgent();
          if (owner == nullptr) return;
          std::int32_t houseId = 0;
          // A house at its top level has nothing to offer, so the event is declined without
          // asking. Otherwise houseId, filled in by this call, names the house to show.
          if (companion::TravelHelper::IsEventHouseFullMaxLv(*owner, id, type, &houseId)) {
            SendSelect(false);
          } else {
            self.OpenHouseDialog(houseId, {}).Forget();
          }
        })).Forget();
      }
      break;
    case pbproto::TravelType::TravelBeauty:
    case pbproto::TravelType::TravelBeautyMust:
      // No done check here, unlike the cases around it: the companion chat is shown for a done
      // event too, because its confirm presents results that have already come in.
      HandleBeauty(id);
      break;
    case pbproto::TravelType::TravelMoonElder:
      if (!done) HandleMoonElder(id);
      break;
    case pbproto::TravelType::TravelKannon:
      HandleTravelKannon(id);
      break;
    case pbproto::TravelType::TravelWhorehouse:
      if (!done) HandleWhorehouse(id);
      break;
    case pbproto::TravelType::TravelChoice:
      if (!done) HandleChoice(id);
      break;
    default:
      break;
  }
  // A stop on the way, with final false, leaves the mark as it is.
  if (final && grid) grid->goalArrived = true;
}

// Opens the chat first and holds back the unlock, the tip and the intimacy gain until it is
// confirmed. HandleBeautyInfo has stored the gain in _addIntimacyData before that.
void TravelDialog::HandleBeauty(std::int32_t eventID) {
  const config::TravelEvent* row = EventRow(eventID);
  if (row == nullptr) return;
  auto confirm = OnBoard(*this, [](TravelDialog& self) {
    core::GameAgentBase* agent = EventAgent();
    if (agent == nullptr) return;
    companion::TravelData& travel = agent->Get<companion::TravelData>();
    // Zero stands for no unlock. Each of the three results is cleared once shown, so that the next
    // companion chat does not show it again.
    if (travel.unlockBeautyID != 0) {
      companion::BeautyHelper::OpenBeautyGetDialog(travel.unlockBeautyID);
      travel.unlockBeautyID = 0;
    }
    if (travel.lastTip && !travel.lastTip->empty()) {
      ui::UIHelper::ShowTip(*travel.lastTip).Forget();
      travel.lastTip.reset();
    }
    if (self._addIntimacyData.first != 0) {
      // Both numbers are passed by value, so the pair can be cleared on the next line although the
      // popup opens later.
      self.OpenTravelIntimacyDialog(self._addIntimacyData.first, self._addIntimacyData.second).Forget();
      self._addIntimacyData = {0, 0};
    }
  });
  OpenChatDialog(*row, TravelChatDialog::Param::Create(row->BtnStyle, std::move(confirm), {})).Forget();
}

void TravelDialog::HandleTravelKannon(std::int32_t eventID) {
  const config::TravelEvent* row = EventRow(eventID);
  core::GameAgentBase* agent = EventAgent();
  // OnArrive calls this without looking at the done flag, so the check is made here.
  if (row == nullptr || agent == nullptr || agent->Get<companion::TravelData>().IsEventDone()) return;
  // The answer needs nothing from the board, so it is not wrapped in OnBoard and is sent even if
  // the board has closed meanwhile.
  OpenChatDialog(*row, TravelChatDialog::Param::Create(row->BtnStyle, [] { SendSelect(true); }, {})).Forget();
}

void TravelDialog::HandleChoice(std::int32_t eventID) {
  const config::TravelEvent* row = EventRow(eventID);
  if (row == nullptr) return;
  const auto answer = [](bool yes) {
    // The answer is remembered before it is sent, because HandleEndChoice later picks the closing
    // text by it.
    if (core::GameAgentBase* agent = EventAgent()) agent->Get<companion::TravelData>().lastChoice = yes;
    SendSelect(yes);
  };
  auto param = TravelChatDialog::Param::Create(
      row->BtnStyle, [answer] { answer(true); }, [answer] { answer(false); });
  param.cost = row->ChoiceCost;
  OpenChatDialog(*row, std::move(param)).Forget();
}

// The chat sends no answer itself; confirming it leads on to the companion picker.
void TravelDialog::HandleMoonElder(std::int32_t eventID) {
  const config::TravelEvent* row = EventRow(eventID);
  if (row == nullptr) return;
  auto pick = OnBoard(*this, [](TravelDialog& self) { self.OpenSelectDialog().Forget(); });
  OpenChatDialog(*row, TravelChatDialog::Param::Create(row->BtnStyle, std::move(pick), {})).Forget();
}

void TravelDialog::HandleWhorehouse(std::int32_t eventID) {
  const config::TravelEvent* row = EventRow(eventID);
  if (row == nullptr || row->ParamList.empty()) return;
  std::vector<std::int32_t> ids;
  ids.reserve(row->ParamList.size());
  // Order, zeros and repeats are kept: 1,0,2,1 is handed on whole, while 1,4294967296.5,2,-3e40
  // becomes 1,2.
  for (double value : row->ParamList) {
    // A value that is no id (a fraction's whole part out of range, NaN) is left out.
    if (auto id = core::ServerNumber::To<std::int32_t>(value, "travel event companion id")) ids.push_back(*id);
  }
  auto list = OnBoard(*this, [ids](TravelDialog& self) { self.OpenTravelGrilsDialog(ids).Forget(); });
  OpenChatDialog(*row, TravelChatDialog::Param::Create(row->BtnStyle, std::move(list), {})).Forget();
}

// Starts the closing chat and the reward box without waiting for either, then adds the tip about
// the buff. The three can be on screen together.
void TravelDialog::OnChoiceResult() {
  HandleEndChoice();
  OpenRewardDialog({}).Forget();
  core::GameAgentBase* agent = EventAgent();
  if (agent == nullptr) return;
  const auto& result = agent->Get<companion::TravelData>().ChoiceResult();
  if (!result) return;
  // Id 0 is a valid result meaning that no buff was won, so it gets its own tip and not the error
  // below.
  if (result->Id == 0) {
    ui::UIHelper::ShowTipWithKey("TravelChoiceNoneEvent");
    return;
  }
  const config::TravelAddition* row = config::TravelAdditionTable::Instance().Get(result->Id);
  if (row == nullptr) {
    core::Log::Error("[TravelDialog] not found Config TravelAddition " + std::to_string(result->Id));
    return;
  }
  // The result's parameters fill the row's text: "Luck {0}" with [3] gives "Luck 3".
  const std::string text = companion::TravelHelper::GetAdditionDesc(*row, result->Param);
  if (!text.empty()) ui::UIHelper::ShowTip(text).Forget();
}

void TravelDialog::HandleEndChoice() {
  core::GameAgentBase* agent = EventAgent();
  if (agent == nullptr) return;
  const companion::TravelData& travel = agent->Get<companion::TravelData>();
  const config::TravelEvent* row = EventRow(companion::TravelHelper::GetCurEventID(*agent));
  if (row == nullptr) return;
  const std::string& closing = travel.lastChoice ? row->ChatYes : row->ChatNo;
  if (closing.empty()) return;
  const std::vector<std::string> texts = SplitAtBars(closing);
  const auto last = static_cast<std::int32_t>(texts.size()) - 1;
  // Points count from 1 and pieces from 0, and a point outside the list takes the nearest end. For
  // won1|won2|won3, point 2 gives index 1, point 5 is cut from 4 to 2, and point 0 is raised from
  // -1 to 0. The clamp needs at least one piece, or last would be below 0.
  const std::int32_t index = std::clamp(travel.ChoiceDicePoint() - 1, 0, last);
  const std::string& text = texts[static_cast<std::size_t>(index)];
  if (text.empty()) return;
  OpenChatDialog(row->Name, text, row->WholeIcon, TravelChatDialog::Param::Create("", {}, {})).Forget();
}

// Turns the intimacy gains of the current event into popups. A meeting stores its gain for the
// chat's confirm to show; the whorehouse opens its popups straight away.
void TravelDialog::HandleBeautyInfo() {
  core::GameAgentBase* agent = EventAgent();
  if (agent == nullptr) return;
  const config::TravelEvent* row = EventRow(companion::TravelHelper::GetCurEventID(*agent));
  if (row == nullptr) return;
  if (row->Type == pbproto::TravelType::TravelBeauty || row->Type == pbproto::TravelType::TravelBeautyMust) {
    if (row->ParamList.empty()) return;
    const auto id = core::ServerNumber::To<std::int32_t>(row->ParamList[0], "travel event companion id");
    if (!id) return;
    const pbproto::BeautyInfo* info = companion::BeautyHelper::GetBeautyInfo(*agent, *id);
    if (info == nullptr) return;  // the pair stays as it was
    // A gain counts when the companion is unlocked. Otherwise the pair is cleared, so that the
    // gain of an earlier meeting is not shown for this one.
    if (info->Unlock && info->IncreaseIntimacy() > 0) {
      _addIntimacyData = {info->ID, info->IncreaseIntimacy()};
    } else {
      _addIntimacyData = {0, 0};
    }
  } else if (row->Type == pbproto::TravelType::TravelWhorehouse) {
    // Ids stand at the even positions, so 1,0,2,1 names companions 1 and 2. The first bad id or
    // missing record ends the loop, and later ids are not looked at.
    for (std::size_t i = 0; i < row->ParamList.size(); i += 2) {
      const auto id = core::ServerNumber::To<std::int32_t>(row->ParamList[i], "travel event companion id");
      if (!id) break;
      const pbproto::BeautyInfo* info = companion::BeautyHelper::GetBeautyInfo(*agent, *id);
      if (info == nullptr) break;
      if (info->IncreaseIntimacy() > 0) OpenTravelIntimacyDialog(*id, info->IncreaseIntimacy()).Forget();
    }
  }
}

// ---- Dialog openers ----

platform::Task<> TravelDialog::OpenChatDialog(const config::TravelEvent& config, TravelChatDialog::Param param) {
  return OpenChatDialog(config.Name, config.Chat, config.WholeIcon, std::move(param));
}

// Title, content and icon are taken by value because they must live in the coroutine until the
// dialog has opened; the caller's strings may be gone by then.
platform::Task<> TravelDialog::OpenChatDialog(std::string title, std::string content, std::string icon,
                                              TravelChatDialog::Param param) {
  std::shared_ptr<TravelChatDialog> chat = co_await ui::UIHelper::OpenDialog<TravelChatDialog>("TravelChatDialog");
  if (chat) chat->Assign(title, content, icon, std::move(param));
}

platform::Task<> TravelDialog::OpenAniDialog(std::int32_t dice, std::int32_t num, std::function<void()> onClose) {
  std::shared_ptr<TravelDiceAniDialog> ani = co_await ui::UIHelper::OpenDialog<TravelDiceAniDialog>("TravelDiceAniDialog");
  if (!ani) co_return;
  // Hooked up before Assign, so that a close during Assign is reported too. If the dialog does not
  // open, onClose is not run.
  if (onClose) ani->OnDispose = [onClose](ui::UIDialog&) { onClose(); };
  ani->Assign(dice, num);
}

// Shows the pending rewards and passes onClose to the box. With none pending, onClose runs at
// once, so callers can chain their next step without checking first.
platform::Task<> TravelDialog::OpenRewardDialog(std::function<void()> onClose) {
  core::GameAgentBase* agent = EventAgent();
  companion::TravelData* travel = agent ? &agent->Get<companion::TravelData>() : nullptr;
  if (travel && travel->LastShowInfos && !travel->LastShowInfos->empty()) {
    // The box gets its own copy, as the pending list stays in the travel data until after the
    // await.
    std::vector<pbproto::ItemShowInfo> rewards = *travel->LastShowInfos;
    co_await ui::UIHelper::OpenGetRewardDialog(std::move(rewards), std::move(onClose));
    // The agent is looked up again because the one from before the await may no longer be there.
    if (core::GameAgentBase* owner = EventAgent()) owner->Get<companion::TravelData>().LastShowInfos.reset();
    co_return;
  }
  if (onClose) onClose();
}

platform::Task<> TravelDialog::OpenHouseDialog(std::int32_t houseID, std::function<void()> onClose) {
  core::GameAgentBase* agent = EventAgent();
  if (agent == nullptr) co_return;
  // When there is no upgrade to show, the event is declined here, so that it does not stay pending
  // without a dialog to answer it.
  if (!companion::TravelHelper::CanHouseUpgradeShow(*agent, houseID)) {
    SendSelect(false);
    co_return;
  }
  std::shared_ptr<TravelHouseDialog> house = co_await ui::UIHelper::OpenDialog<TravelHouseDialog>("TravelHouseDialog");
  if (!house) co_return;
  if (onClose) house->OnDispose = [onClose](ui::UIDialog&) { onClose(); };
  house->Assign(houseID);
}

platform::Task<> TravelDialog::OpenSelectDialog() {
  std::shared_ptr<TravelSelectDialog> picker = co_await ui::UIHelper::OpenDialog<TravelSelectDialog>("TravelSelectDialog");
  if (picker) picker->Assign();
}

platform::Task<> TravelDialog::OpenTravelGrilsDialog(std::vector<std::int32_t> beautyIDs) {
  std::shared_ptr<TravelGirlsDialog> girls = co_await ui::UIHelper::OpenDialog<TravelGirlsDialog>("TravelGirlsDialog");
  if (girls) girls->Assign(beautyIDs);
}

platform::Task<> TravelDialog::OpenGrilsGridInfoDialog(std::vector<std::int32_t> beautyIDs) {
  std::shared_ptr<TravelBeautyGridInfoDialog> info =
      co_await ui::UIHelper::OpenDialog<TravelBeautyGridInfoDialog>("TravelBeautyGridInfoDialog");
  if (info) info->Assign(beautyIDs);
}

platform::Task<> TravelDialog::OpenTravelIntimacyDialog(std::int32_t beautyID, std::int32_t num) {
  std::shared_ptr<TravelIntimacyDialog> popup = co_await ui::UIHelper::OpenDialog<TravelIntimacyDialog>("TravelIntimacyDialog");
  if (popup) popup->Assign(beautyID, num);
}

}  // namespace activity
