/*
 * Supplies the rounds of several kinds of replay and shows their result dialogs. Frames come
 * either ready-made with the provider or, for rounds by uid, from a request that Preparing waits
 * for. GameOver either moves the round counter on and calls nextRound, or opens the result, whose
 * closing leaves the combat scene. Result dialogs are opened by coroutines that nobody awaits, so
 * each holds a shared pointer to its provider and passes it to the handler that runs on closing.
 */
#include "replay/CombatProviders.h"

#include <utility>

#include "config/BabelTower.h"
#include "config/BabelTowerTable.h"
#include "config/rules/Replay.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/Replay.h"
#include "hero/data/HeroServices.h"
#include "item/SystemJumpHelper.h"
#include "modes/babel/BabelTowerData.h"
#include "modes/babel/BabelTowerHelper.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/ChapterHelper.h"
#include "net/messages/enums.pb.h"
#include "platform/tasks/CompletionSource.h"
#include "replay/CombatData.h"
#include "replay/CombatViews.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"

namespace replay {

namespace detail_CombatProviders {

// Opens a result dialog as view V; null (logged) when it does not open as one.
template <class V>
platform::Task<std::pair<std::shared_ptr<ui::UIDialog>, V*>> OpenView(std::string name) {
  std::shared_ptr<ui::UIDialog> dialog = co_await OpenCombatView(name);
  auto* view = dynamic_cast<V*>(dialog.get());
  if (!view) core::Log::Warn("[Combat] " + name + " did not open");
  // Both halves of the pair are set or both are null, so callers need to test the view alone.
  co_return std::make_pair(view ? dialog : nullptr, view);
}

// Leaving the dialog leaves the replay.
void ExitOnDispose(ui::UIDialog& dialog, std::function<void()> exit) {
  // The earlier handler still runs, and runs before the exit. `exit` is called without a test, so
  // it must not be empty.
  auto previous = std::move(dialog.OnDispose);
  dialog.OnDispose = [previous, exit](ui::UIDialog& d) {
    if (previous) previous(d);
    exit();
  };
}

// Holding the provider by value keeps it alive while the dialog opens, and the dispose handler
// then keeps it until the dialog closes.
platform::Task<> ShowPvpResult(std::shared_ptr<PvpCombatProvider> provider, std::string name) {
  auto [dialog, view] = co_await OpenView<IPvpResultView>(name);
  if (!view) {
    // Without the dialog there would be nothing to close, so the replay is left at once.
    provider->Exit();
    co_return;
  }
  view->Assign(*provider->Info, *provider->Record);
  ExitOnDispose(*dialog, [provider] { provider->Exit(); });
}

platform::Task<> ShowChampResult(std::shared_ptr<ChampProvider> provider, std::int32_t type, bool isRecord) {
  auto [dialog, view] = co_await OpenView<IChampGameOverView>("ChampGameOverDialog");
  if (!view) {
    provider->Exit();
    co_return;
  }
  view->Assign(type, *provider->Info, *provider->Record, isRecord);
  // Closing the dialog leaves through BackToChampBattle, which asks for the player's rank after
  // the exit.
  ExitOnDispose(*dialog, [provider] { provider->BackToChampBattle(); });
}

}  // namespace detail_CombatProviders

using namespace detail_CombatProviders;

ReplayServices& ReplayServices::Get() {
  static ReplayServices services;
  return services;
}

// ---- single fights ----

PvpCombatProvider::PvpCombatProvider(pbproto::CombatFrameInfo info, pbproto::CombatRecordInfo record)
    : Info(std::make_shared<const pbproto::CombatFrameInfo>(std::move(info))),
      Record(std::make_shared<const pbproto::CombatRecordInfo>(std::move(record))) {}

platform::Task<std::shared_ptr<const pbproto::CombatFrameInfo>> PvpCombatProvider::Preparing() { co_return Info; }

// A single fight has no next round, so the callback is unused and the result follows directly.
void PvpCombatProvider::GameOver(NextRound /*nextRound*/) {
  ShowPvpResult(std::static_pointer_cast<PvpCombatProvider>(shared_from_this()), ResultDialog()).Forget();
}

ChampProvider::ChampProvider(pbproto::CombatFrameInfo info, pbproto::CombatRecordInfo record, bool isRecord)
    : PvpCombatProvider(std::move(info), std::move(record)), _isRecord(isRecord) {}

void ChampProvider::GameOver(NextRound /*nextRound*/) {
  const pbproto::CombatRecordPlayerInfo* self = CombatHelper::GetSelfInfoFromRecord(Record.get());
  // A record in which the player is not found counts as not won, so the dialog gets type 1; a win
  // gives 0.
  const bool won = self && Record->WinnerPlayerUid() == self->PlayerUid;
  ShowChampResult(std::static_pointer_cast<ChampProvider>(shared_from_this()), won ? 0 : 1, _isRecord).Forget();
}

// A recorded fight can be skipped from the start, any other only from the configured time.
float ChampProvider::GetSkipTime() { return _isRecord ? 0.0f : config::ClientParameterTable::ChampCombatSkipTime; }

void ChampProvider::BackToChampBattle() {
  Exit();
  // The request is a replaceable function; when none is set, only the exit happens.
  if (const auto& rank = ReplayServices::Get().reqSelfRank) rank(static_cast<std::int32_t>(pbproto::RankType::RankChampScore));
}

// ---- championship rounds ----

ChampRoundsProvider::ChampRoundsProvider(std::vector<pbproto::CombatFrameInfo> frameList,
                                         std::vector<pbproto::CombatRecordInfo> recordList)
    : _frameList(std::move(frameList)), _recordList(std::move(recordList)) {}

platform::Task<std::shared_ptr<const pbproto::CombatFrameInfo>> ChampRoundsProvider::Preparing() {
  // The negative test must come before the cast, which would turn -1 into a huge index. Past the
  // last frame the answer is null.
  if (_round < 0 || static_cast<std::size_t>(_round) >= _frameList.size()) co_return nullptr;
  co_return std::make_shared<const pbproto::CombatFrameInfo>(_frameList[static_cast<std::size_t>(_round)]);
}

void ChampRoundsProvider::Beginning(std::function<void()> callBack) { ShowRoundStart(std::move(callBack)).Forget(); }

platform::Task<> ChampRoundsProvider::ShowRoundStart(std::function<void()> callBack) {
  // Beginning does not await this task, so the local pointer keeps the provider alive until the
  // dialog has opened.
  std::shared_ptr<CombatProvider> keep = shared_from_this();
  auto [dialog, view] = co_await OpenView<ICombatRoundStartView>("CombatRoundStartDialog");
  // Read after the wait, so the dialog shows the round that is current once it is open.
  const auto i = static_cast<std::size_t>(_round);
  if (!view || i >= _frameList.size()) {
    if (callBack) callBack();  // the round plays on without its dialog
    co_return;
  }
  // The record list may be shorter than the frame list; a round without a record is shown with an
  // empty one.
  view->Assign(_round, _frameList[i], i < _recordList.size() ? _recordList[i] : pbproto::CombatRecordInfo{});
  auto previous = std::move(dialog->OnDispose);
  dialog->OnDispose = [previous, callBack](ui::UIDialog& d) {
    if (previous) previous(d);
    if (callBack) callBack();
  };
}

// The pointer leads into _recordList, so it is valid only while the provider lives and the list is
// unchanged.
const pbproto::CombatRecordInfo* ChampRoundsProvider::GetDisplayedPlayerInfo() {
  return _round >= 0 && static_cast<std::size_t>(_round) < _recordList.size() ? &_recordList[static_cast<std::size_t>(_round)]
                                                                              : nullptr;
}

void ChampRoundsProvider::GameOver(NextRound nextRound) {
  ui::UIHelper::CloseDialog("CombatRoundStartDialog");
  // Counted up before nextRound, because Preparing picks the frame by _round. With three frames,
  // the ends of rounds 0 and 1 give 1 and 2 and play on; the end of round 2 gives 3 and shows the
  // result.
  ++_round;
  if (static_cast<std::size_t>(_round) < _frameList.size()) {
    nextRound();
    return;
  }
  ShowResult().Forget();
}

platform::Task<> ChampRoundsProvider::ShowResult() {
  std::shared_ptr<CombatProvider> keep = shared_from_this();
  auto [dialog, view] = co_await OpenView<IChampRoundsGameOverView>("ChampRoundsGameOverDialog");
  if (!view) {
    Exit();
    co_return;
  }
  view->Assign(_frameList, _recordList, false);
  // The handler holds the provider, which must last until the player closes the result.
  ExitOnDispose(*dialog, [keep] { keep->Exit(); });
}

// ---- rounds by uid ----

LazyRoundsCombatProvider::LazyRoundsCombatProvider(pbproto::CombatType type, std::vector<std::string> uidList)
    : _type(type), _uidList(std::move(uidList)), _infoList(_uidList.size()), _recordList(_uidList.size()) {}

platform::Task<std::shared_ptr<const pbproto::CombatFrameInfo>> LazyRoundsCombatProvider::Preparing() {
  // No uid for this round (none at all, or all used): no frame.
  if (Round < 0 || static_cast<std::size_t>(Round) >= _uidList.size()) co_return nullptr;
  std::shared_ptr<CombatProvider> keep = shared_from_this();
  const auto slot = static_cast<std::size_t>(Round);
  using Source = platform::CompletionSource<std::shared_ptr<const pbproto::CombatFrameInfo>>;
  // The answer ends the round with its frame. A request dropped unanswered (the combat node keeps
  // one pending request, which the next one replaces; none without the node) ends it without one,
  // so that the world's waiting round, and this provider with it, is not left waiting for good.
  struct Pending {
    std::shared_ptr<Source> source = std::make_shared<Source>();
    // Also runs after an answer, so it relies on TrySetResult leaving an earlier result in place.
    ~Pending() { source->TrySetResult(nullptr); }
  };
  auto pending = std::make_shared<Pending>();
  // The wait below needs the source alone, so it is taken out before the hold on Pending is
  // dropped.
  std::shared_ptr<Source> source = pending->source;
  // The slot is fixed before the request, so a late answer is stored under its own round even if
  // Round has moved on. The callback also keeps the provider alive while the request is pending.
  CombatHelper::RequestReplay(_type, _uidList[slot],
                              [self = std::static_pointer_cast<LazyRoundsCombatProvider>(keep), slot, pending](
                                  const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) {
                                auto frame = std::make_shared<const pbproto::CombatFrameInfo>(info);
                                self->_infoList[slot] = frame;
                                self->_recordList[slot] = std::make_shared<const pbproto::CombatRecordInfo>(record);
                                pending->source->TrySetResult(frame);
                              });
  // Leaves the request's callback as the only holder of Pending. If that callback is destroyed
  // unanswered, the destructor ends the wait with null; a copy kept here would live as long as the
  // wait itself and block that.
  pending.reset();
  co_return co_await source->GetTask();
}

void LazyRoundsCombatProvider::GameOver(NextRound nextRound) {
  // With two uids, Round 0 goes on and Round 1 ends the replay. An empty list gives 0 >= -1 and
  // ends at once; the signed cast matters, as an unsigned 0 - 1 would wrap round.
  if (Round >= static_cast<std::int32_t>(_uidList.size()) - 1) {
    GameOver();
    return;
  }
  // Round changes only when OnRoundOver runs this step, and before nextRound asks for the new
  // frame. The lambda does not own the provider, which must live until then.
  OnRoundOver([this, nextRound] {
    ++Round;
    nextRound();
  });
}

// Null means either a round outside the list or one whose answer has not been stored.
std::shared_ptr<const pbproto::CombatFrameInfo> LazyRoundsCombatProvider::GetFrameInfo(std::int32_t round) const {
  return round >= 0 && static_cast<std::size_t>(round) < _infoList.size() ? _infoList[static_cast<std::size_t>(round)] : nullptr;
}

std::shared_ptr<const pbproto::CombatRecordInfo> LazyRoundsCombatProvider::GetRecordInfo(std::int32_t round) const {
  return round >= 0 && static_cast<std::size_t>(round) < _recordList.size() ? _recordList[static_cast<std::size_t>(round)]
                                                                            : nullptr;
}

// ---- the babel tower ----

BabelTowerCombatProvider::BabelTowerCombatProvider(std::vector<std::string> uidList)
    : LazyRoundsCombatProvider(pbproto::CombatType::BabelTower, std::move(uidList)) {}

void BabelTowerCombatProvider::Beginning(std::function<void()> callBack) {
  // Round 0 alone gets the first notice; any later round gets the second.
  ShowNotice(Round == 0 ? BattleNoticeType::Round1 : BattleNoticeType::Round2, std::move(callBack));
}

// Gives 1 when there is no data or no win, 2 when the fight was won but one of the checks below
// fails, and 0 when all of them pass. A row that cannot be found counts as a failed check.
std::int32_t BabelTowerCombatProvider::StateId() {
  const modes::BabelTowerData* data = modes::BabelTowerHelper::Data();
  if (!data || !data->isWin) return 1;
  const config::BabelTowerTable& table = config::BabelTowerTable::Instance();
  const config::BabelTower* row = table.IsLoaded() ? table.Get(modes::BabelTowerHelper::CurrentAwardId()) : nullptr;
  if (!row || row->Type == pbproto::BabelTowerType::BabelTowerAward) return 2;
  const modes::ChapterData* chapter = modes::ChapterHelper::Data();
  // Missing chapter data counts as section 0. With PreSectionID 5, a lastSectionId of 4 gives 2,
  // while 5 passes.
  if ((chapter ? chapter->lastSectionId : 0) < row->PreSectionID) return 2;
  const auto& cost = config::ParameterTable::BabelTowerCombatCost;
  // The cost list holds the id first and the amount second; a missing entry becomes 0 instead of
  // being read past the end.
  const std::int32_t ticketId = cost.size() > 0 ? cost[0] : 0;
  const std::int32_t ticketNum = cost.size() > 1 ? cost[1] : 0;
  // The money is looked at only when no free challenge is left. A cost of 3 with 2 in hand gives
  // 2.
  if (!modes::BabelTowerHelper::HasFreeChallengeTimes() && hero::HeroServices::MoneyNum(ticketId) < ticketNum) return 2;
  if (modes::BabelTowerHelper::GetIsMaxFloor()) return 2;
  return 0;
}

// The base class comes here once the last uid has been played.
void BabelTowerCombatProvider::GameOver() { ShowResult().Forget(); }

platform::Task<> BabelTowerCombatProvider::ShowResult() {
  auto self = std::static_pointer_cast<BabelTowerCombatProvider>(shared_from_this());
  auto [dialog, view] = co_await OpenView<IBabelTowerGameOverView>("BabelTowerGameOverDialog");
  if (!view) {
    Exit();
    co_return;
  }
  // StateId is worked out after the dialog has opened, so it reflects the tower data at that
  // moment.
  view->Assign(_infoList, _recordList, StateId());
  // The close callback is used instead of OnDispose because it brings the jump id the player
  // leaves with. It holds the provider until then.
  view->SetCloseCallback([self](std::int32_t jumpId) { self->BackToMainScene(jumpId); });
}

void BabelTowerCombatProvider::BackToMainScene(std::int32_t jumpId) {
  // The combat scene is left before the jump; without an agent the exit is all that happens.
  Exit();
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) item::SystemJumpHelper::Jump(*agent, jumpId).Forget();
}

}  // namespace replay
