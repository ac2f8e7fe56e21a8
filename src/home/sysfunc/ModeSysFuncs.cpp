/*
 * Runs the entries of the contests reached from home. A glacier tap branches on the season state
 * and may send a request, after which Update watches for the change and opens the screen later.
 * The mining entry sends its own request from inside CheckUnlock, so asking whether it is unlocked
 * can cause network traffic, once per handler. The red dots are recomputed on force or when one of
 * the change callbacks they depend on reports true. Times, states and counts come from optional
 * callbacks in HomeServices, with zero or the none state standing in when one is not set.
 */
#include "home/sysfunc/ModeSysFuncs.h"

#include <string>

#include "config/SystemTipTable.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "data/params/ContestGlacier.h"
#include "home/HomeServices.h"
#include "home/sysfunc/EntryCommon.h"
#include "net/messages/enums.pb.h"
#include "net/messages/glacier.pb.h"
#include "net/messages/mining.pb.h"
#include "platform/tasks/Delay.h"
#include "player/PlayerData.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SystemUnlockHelper.h"

namespace home {

using entry::Slot;

namespace detail_ModeSysFuncs {

// An unset callback counts as StateNone, so a tap then asks the server instead of opening a screen
// without data.
std::int32_t GlacierState() {
  const auto& state = HomeServices::Get().glacier.state;
  return state ? state() : GlacierSysFunc::StateNone;
}

// A key absent from the tip table is returned as the text itself, so the player sees the key and
// not an empty message.
std::string Tip(const char* key) {
  const auto& tips = config::SystemTipTable::Instance();
  return tips.Has(key) ? tips.Get(std::string_view(key)) : std::string(key);
}

}  // namespace detail_ModeSysFuncs

// ---- Glacier expedition ----

platform::Task<bool> GlacierSysFunc::WaitReady() { return entry::LoadReady({"PayStore"}); }

void GlacierSysFunc::RequestData() {
  // Marks that a later change is the awaited answer. Without it Update would ignore the answer,
  // and the tap would end with no screen.
  _waitingData = true;
  pbproto::SelectCellRequest req;
  req.reqType = pbproto::GlacierRequestType::GlacierRequestRest;
  entry::Send(req);
}

void GlacierSysFunc::OnOpenDialog(ui::UIDialog::Args args) {
  switch (detail_ModeSysFuncs::GlacierState()) {
    case StateNone:
      RequestData();
      return;
    case StateEnd: {
      // The message box can stay open longer than the handler lives, so its callback holds a weak
      // pointer and does nothing once the handler is gone.
      std::weak_ptr<DefaultSysFunc> weak = weak_from_this();
      ui::UIHelper::ShowMsgDialog(detail_ModeSysFuncs::Tip("GlacierSeasonEndTitle"),
                                  detail_ModeSysFuncs::Tip("GlacierSeasonEndContent"),
                                  [weak] {
                                    if (auto self = std::dynamic_pointer_cast<GlacierSysFunc>(weak.lock())) self->RequestData();
                                  })
          .Forget();
      return;
    }
    default:  // Running or Clear
      DefaultSysFunc::OnOpenDialog(std::move(args));
  }
}

// Static with a shared pointer taken by value: the coroutine's copy keeps the handler alive
// through the delay.
platform::Task<> GlacierSysFunc::OpenLater(std::shared_ptr<DefaultSysFunc> self) {
  co_await platform::Delay(OpenDelaySeconds);
  // The qualified call goes straight to the base version. A virtual call would land in
  // GlacierSysFunc::OnOpenDialog and look at the state again, and could send another request
  // instead of opening.
  self->DefaultSysFunc::OnOpenDialog({});
}

void GlacierSysFunc::Update() {
  DefaultSysFunc::Update();
  // Changes that no tap is waiting for are ignored. The flag is a single bool, so two taps before
  // the answer lead to one opening.
  if (!_waitingData || !Slot(HomeServices::Get().glacier.changed)) return;
  // Cleared before the state is tested: an answer with any state ends the wait, and only a running
  // season goes on to open the screen.
  _waitingData = false;
  if (detail_ModeSysFuncs::GlacierState() != StateRunning) return;
  if (auto self = weak_from_this().lock()) OpenLater(std::move(self)).Forget();
}

void GlacierSysFunc::UpdateRedPoint(bool force) {
  const HomeServices& services = HomeServices::Get();
  if (!force && !Slot(services.glacier.changed) && !Slot(services.glacier.isCheckedChanged) &&
      !Slot(services.welfare.monthCardChanged))
    return;
  // An expedition neither checked nor finished lights the dot at once; otherwise the month card
  // alone decides.
  if (!Slot(services.glacier.isChecked) && !Slot(services.glacier.isFinishAllCells)) {
    SetRedDot(true, false);
    return;
  }
  // GlacierHelper.CheckGlacierCardRedDot: the glacier month card's reward of today waits.
  const auto& card = services.welfare.hadRewardMonthCard;
  SetRedDot(card && card(config::ClientParameterTable::MonthGlacierCardGoodId), false);
}

// ---- Mining contest ----

platform::Task<bool> LodeSysFunc::WaitReady() { return entry::LoadReady({"Mining", "SystemGift", "PayStore"}); }

// Answers the unlock question and, as a side effect, asks for the contest's state. The request
// needs an open season, no known slots and no earlier request from this handler.
bool LodeSysFunc::CheckUnlock() {
  if (!DefaultSysFunc::CheckUnlock()) return false;
  const HomeServices::Lode& lode = HomeServices::Get().lode;
  const std::int64_t now = entry::Now();
  const std::int64_t start = lode.startTime ? lode.startTime() : 0;
  // Before the start the entry is already unlocked, but there is no state worth asking for yet.
  if (now < start) return true;
  const std::int64_t end = lode.endTime ? lode.endTime() : 0;
  const std::int32_t slots = lode.slotCount ? lode.slotCount() : 0;
  if (now < end && slots == 0 && !_callSerInit) {
    // LodeHelper.CallMiningInfoSer: the contest's state, once per handler.
    pbproto::MiningRequest req;
    req.reqType = pbproto::MiningReqType::MininReqRequest;
    entry::Send(req);
    // CheckUnlock can run many times before the answer fills the slot count, so this flag is what
    // keeps the request from being repeated.
    _callSerInit = true;
  }
  return true;
}

bool LodeSysFunc::OnClicked(ui::UIDialog::Args arg) {
  const auto& startOf = HomeServices::Get().lode.startTime;
  const std::int64_t start = startOf ? startOf() : 0;
  // A locked entry goes to the default handler, as does one with a known season start. What
  // remains is an unlocked entry without a start time, which gets the tip and returns false.
  if (!CheckUnlock() || start > 0) return DefaultSysFunc::OnClicked(std::move(arg));
  ui::UIHelper::ShowTipWithKey("LodeNoOpen");
  return false;
}

void LodeSysFunc::UpdateRedPoint(bool force) {
  const HomeServices& services = HomeServices::Get();
  if (!force && !Slot(services.lode.changed) && !entry::BagOrMoneyChanged() && !Slot(services.welfare.payInfoChanged) &&
      !Slot(services.heroes.changed))
    return;
  const bool red = Slot(services.lode.wanted) || Slot(services.lode.recordRedDot) || Slot(services.lode.giftRedDot);
  SetRedDot(red, false);
}

// ---- Arena ----

platform::Task<bool> ArenaSysFunc::WaitReady() { return entry::LoadReady({"ArenaDailyChallenge", "BattlePass"}); }

void ArenaSysFunc::OnOpenDialog(ui::UIDialog::Args args) {
  const auto& start = HomeServices::Get().arena.startTime;
  // A start time of 0 counts as not started, the same as having no callback; any other value opens
  // the screen, even one still in the future.
  if (start && start() != 0) {
    DefaultSysFunc::OnOpenDialog(std::move(args));
    return;
  }
  ui::UIHelper::ShowTip(detail_ModeSysFuncs::Tip("ArenaNotStart")).Forget();
}

// Tests the sources in turn and stops at the first that lights the dot: a free battle pass item, a
// daily award, then, only in the challenge state, free challenge times or a plan that fails its
// check.
bool ArenaSysFunc::HasRedDot() {
  const HomeServices& services = HomeServices::Get();
  core::GameAgent* agent = entry::Agent();
  const std::int32_t turn = services.arena.turn ? services.arena.turn() : 0;
  const std::int32_t season = agent ? agent->Get<player::PlayerData>().info.seasonID : 0;
  const pbproto::BattlePassType pass =
      turn < 2 && season < 2 ? pbproto::BattlePassType::BattlePassArenaTurnOne : pbproto::BattlePassType::BattlePassArena;
  if (services.passes.hadFreeItem && services.passes.hadFreeItem(static_cast<std::int32_t>(pass))) return true;
  if (Slot(services.arena.hasDailyAwardToReceive)) return true;
  constexpr std::int32_t kChallenge = 1;
  const bool challenge = services.arena.state && services.arena.state() == kChallenge;
  return challenge && (Slot(services.arena.hasFreeChallengeTimes) || !Slot(services.arena.checkPlan));
}

void ArenaSysFunc::UpdateRedPoint(bool force) {
  const HomeServices& services = HomeServices::Get();
  if (!force && !Slot(services.arena.changed) && !Slot(services.passes.changed)) return;
  SetRedDot(HasRedDot(), false);
}

// ---- Hard-chapter preview ----

bool HardChapterPreviewSysFunc::CheckUnlockBase() {
  // The preview and the real entry exclude each other: as soon as HardChapter passes its unlock
  // check, this one turns false.
  return DefaultSysFunc::CheckUnlockBase() &&
         !unlock::SystemUnlockHelper::CheckUnlock(entry::Agent(), config::SystemUnlockID::HardChapter, false);
}

}  // namespace home
