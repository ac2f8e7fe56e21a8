/*
 * Shows the two players of a qualifier fight for a short time, then plays the replay or, after a
 * one-sided win, goes straight to the result screen. OnCreate takes the fight's uid, WaitReady
 * asks for the replay, OnOpen fills both sides, and DelayClose picks what follows. They share info
 * and record, which stay empty until the replay has arrived, so each reader has to cope with that.
 */
#include "contest/champ/ChampMatchDialog.h"

#include <functional>
#include <utility>

#include "config/ChampDegreeReward.h"
#include "contest/champ/ChampGameOverDialog.h"
#include "contest/champ/ChampHelper.h"
#include "core/GameAgentBase.h"
#include "data/params/ContestChamp.h"
#include "net/messages/enums.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "replay/CombatData.h"
#include "replay/CombatProviders.h"
#include "replay/CombatViews.h"
#include "social/profile/UnitHead.h"
#include "social/rank/RankData.h"

namespace contest {

// ---- ChampMatchPlayerInfo ----

void ChampMatchPlayerInfo::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void ChampMatchPlayerInfo::DescribeFields(ui::BindFieldList& f) {
  f.Control("head", head);
  f.Control("name", name);
  f.Control("rank", rank);
  f.Control("force", force);
}

// A null p gives a blank side: no name, power 0 and the degree for score 0.
void ChampMatchPlayerInfo::Assign(const pbproto::CombatRecordPlayerInfo* p) {
  if (head) head->Assign(p ? p->Decoration : std::string(), true);
  // The player's own text: shown as typed, never as mark-up.
  platform::SetPlainText(name, p ? p->PlayerName : std::string());
  if (force) force->SetText(player::UITextHelper::GetFight(p ? p->Force : std::int64_t{0}));
  const config::ChampDegreeReward* degree = ChampHelper::GetRankByScore(p ? p->Value : 0);
  if (rank) rank->SetText(degree ? degree->Title : std::string());
}

// ---- ChampMatchDialog ----

void ChampMatchDialog::RegisterComponents() {
  // Must be done before the dialog is built, or its two player parts would not be made as this
  // class.
  platform::UIObjectFactory::SetPackageItemExtension(ChampMatchPlayerInfo::Url,
                                                     [] { return std::make_shared<ChampMatchPlayerInfo>(); });
}

void ChampMatchDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("leftPlayer", leftPlayer);
  f.Control("rightPlayer", rightPlayer);
}

void ChampMatchDialog::OnCreate(const Args& args) {
  // The pointer form of any_cast gives null on a mismatch and does not throw. Only a std::string
  // matches; other arguments leave combatUid as it was.
  if (const auto* uid = std::any_cast<std::string>(&args)) combatUid = *uid;
}

platform::Task<bool> ChampMatchDialog::WaitReady() {
  // Shared with the callback, which may run after this coroutine has ended; a reference to a local
  // would dangle then. The weak pointer below keeps a pending answer from holding a closed dialog
  // alive.
  auto arrived = std::make_shared<bool>(false);
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  replay::CombatHelper::RequestReplay(
      pbproto::CombatType::ChampQualify, combatUid,
      [weak, arrived](const pbproto::CombatFrameInfo& frame, const pbproto::CombatRecordInfo& fight) {
        // An answer later than the one-second limit still fills both fields, and DelayClose reads
        // them only after its own delay.
        if (auto self = std::static_pointer_cast<ChampMatchDialog>(weak.lock())) {
          self->info = frame;
          self->record = fight;
        }
        *arrived = true;
      });
  // At most one second, with or without the replay.
  const float end = platform::Time::UnscaledTime() + 1.0f;
  std::function<bool()> done = [arrived, end] { return *arrived || platform::Time::UnscaledTime() >= end; };
  platform::Task<> wait = platform::WaitUntil(std::move(done));
  co_await std::move(wait);
  co_return true;
}

void ChampMatchDialog::OnOpen() {
  const pbproto::CombatRecordInfo* r = record ? &*record : nullptr;
  if (leftPlayer) leftPlayer->Assign(r && r->AttackPlayerInfo ? &*r->AttackPlayerInfo : nullptr);
  if (rightPlayer) rightPlayer->Assign(r && r->DefensePlayerInfo ? &*r->DefensePlayerInfo : nullptr);
  DelayClose().Forget();
}

// True only for a fight the player won with a large enough lead in power: 300 against 100 gives 3,
// which must be above the configured rate. A missing opponent counts as power 0.
bool ChampMatchDialog::IsCrush(const pbproto::CombatRecordInfo& fight) {
  const pbproto::CombatRecordPlayerInfo* self = replay::CombatHelper::GetSelfInfoFromRecord(&fight);
  const pbproto::CombatRecordPlayerInfo* other = replay::CombatHelper::GetOpponentInfoFromRecord(&fight);
  if (!self || fight.WinnerPlayerUid() != self->PlayerUid) return false;
  const float own = static_cast<float>(self->Force);
  const float their = other ? static_cast<float>(other->Force) : 0.0f;
  // Power 0 against more: infinite, a crush; 0 against 0: not a number, never greater.
  return own / their > config::ClientParameterTable::ChampCombatCrushRate;
}

platform::Task<> ChampMatchDialog::DelayClose() {
  // Lets the closing sequence run once, however often OnOpen is called.
  if (delayClose) co_return;
  delayClose = true;
  // The coroutine uses members after each wait, so it holds the dialog itself. That keeps the
  // object alive but not open, hence the Gone() checks.
  std::shared_ptr<ui::UIDialog> keep = shared_from_this();
  // The setting is in milliseconds: 1500 becomes 1.5 seconds.
  co_await platform::DelayUnscaled(config::ClientParameterTable::ChampMatchDelayClose / 1000.0);
  if (Gone()) co_return;
  // Without a replay there is nothing to play or judge, so the dialog just closes.
  if (!info || !record) {
    Close();
    co_return;
  }
  if (IsCrush(*record)) {
    OpenGameOver();
    Close();
    co_return;
  }
  {
    // The dialog stays open while the replay is being entered and closes only afterwards.
    platform::Task<> enter = std::make_shared<replay::ChampProvider>(*info, *record, false)->Enter();
    co_await std::move(enter);
  }
  if (!Gone()) Close();
}

void ChampMatchDialog::OpenGameOver() {
  // Both records are passed by value, so they live in the coroutine and outlast the dialog, which
  // closes right after this call. Captures would not do: they belong to the lambda object, which
  // is gone at the end of this statement.
  [](pbproto::CombatFrameInfo frame, pbproto::CombatRecordInfo fight) -> platform::Task<> {
    std::shared_ptr<ui::UIDialog> dialog = co_await replay::OpenCombatView("ChampGameOverDialog");
    if (auto* view = dynamic_cast<replay::IChampGameOverView*>(dialog.get())) {
      view->Assign(static_cast<std::int32_t>(ChampGameOverType::Crush), frame, fight, false);
    }
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      // No receiver is passed; the answer is read later from the rank data, as
      // ChampHelper::GetRank does.
      social::RankHelper::ReqSelfRank(*agent, pbproto::RankType::RankChampScore, nullptr);
    }
  }(*info, *record)
                                                                             .Forget();
}

}  // namespace contest
