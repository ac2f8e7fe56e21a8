/*
 * Shows the end of a championship fight: the score change, the degree reached, the progress to the
 * next degree and the reward. Assign keeps copies of the fight, takes the kept reward out of
 * ChampData and then either sets the final state at once or, for a gain in a live fight, starts an
 * animated run. That run fills the bar and, when a new degree was reached, plays the transition
 * widget before the final state. It continues over several frames, so it checks after each wait
 * that the dialog still exists. The degree table must be loaded first, which WaitReady does.
 */
#include "contest/champ/ChampGameOverDialog.h"

#include <functional>
#include <optional>
#include <utility>

#include "config/ChampDegreeReward.h"
#include "config/ChampDegreeRewardTable.h"
#include "contest/champ/ChampData.h"
#include "contest/champ/ChampHelper.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/ContestChamp.h"
#include "item/ItemHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "player/UITextHelper.h"
#include "replay/CombatData.h"
#include "replay/CombatViews.h"
#include "replay/ui/CombatStatDialog.h"
#include "widget/IdNumItemLists.h"

namespace contest {

namespace detail_ChampGameOverDialog {

// With a next degree at 200 and a value of 120 the title reads 120/200; without one it is just
// 120. A bar that has no text child named title is left alone.
void ShowTitle(platform::GProgressBar& bar, std::int64_t value, const config::ChampDegreeReward* next) {
  if (auto* title = dynamic_cast<platform::GTextField*>(bar.GetChild("title"))) {
    title->SetText(next ? std::to_string(value) + "/" + std::to_string(next->Score) : std::to_string(value));
  }
}

}  // namespace detail_ChampGameOverDialog

// ---- UnitChampGameOverAward ----

void UnitChampGameOverAward::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitChampGameOverAward::DescribeFields(ui::BindFieldList& f) {
  f.Control("icon", icon);
  f.Control("num", num);
}

void UnitChampGameOverAward::Assign(std::int32_t itemId, std::int64_t count) {
  if (icon) icon->SetUrl(item::ItemHelper::GetIcon(itemId).value_or(""));
  if (num) num->SetText(player::UITextHelper::GetMoney(count));
}

// ---- UnitChampGameOverTransition ----

void UnitChampGameOverTransition::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  SetVisible(false);
}

void UnitChampGameOverTransition::DescribeFields(ui::BindFieldList& f) {
  f.Transition("anim", anim);
  f.Control("rankIcon", rankIcon);
  f.Control("vfx", vfx);
}

// Null stands for a player below the first degree and clears the icon.
void UnitChampGameOverTransition::SetInfo(const config::ChampDegreeReward* rank) {
  if (rankIcon) rankIcon->SetUrl(rank ? rank->Icon : std::string());
}

// Shows the old degree, swaps to the new one partway through the animation, and finishes when the
// animation has hidden the widget. Null is allowed for either degree.
platform::Task<> UnitChampGameOverTransition::Play(const config::ChampDegreeReward* beforeRank,
                                                   const config::ChampDegreeReward* rank) {
  // The widget can be destroyed while the coroutine or the animation callback waits. The expired
  // test has to come before any use of this, also within one condition.
  std::weak_ptr<int> alive = life;
  if (vfx) vfx->SetVisible(false);
  SetVisible(true);
  SetInfo(beforeRank);
  if (anim) {
    anim->Play([alive, this] {
      if (!alive.expired()) SetVisible(false);
    });
  }
  // The parameter is in milliseconds, the delay in seconds. It is the moment at which the effect
  // appears and the icon changes.
  co_await platform::DelayUnscaled(config::ClientParameterTable::ChampGameOverTransitionDuration / 1000.0);
  if (alive.expired() || IsDisposed()) co_return;
  if (vfx) vfx->SetVisible(true);
  SetInfo(rank);
  // Until the animation has hidden the widget, or the widget is gone.
  std::function<bool()> ended = [alive, this] { return alive.expired() || IsDisposed() || !Visible(); };
  platform::Task<> wait = platform::WaitUntil(std::move(ended));
  co_await std::move(wait);
}

// ---- ChampGameOverDialog ----

void ChampGameOverDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", stateCtrl);
  f.Control("rank", rank);
  f.Control("score", score);
  f.Control("rankIcon", rankIcon);
  f.Control("btnStat", btnStat);
  f.Control("levelBar", levelBar);
  f.Control("awards", awards);
  f.Control("transition", transition);
}

platform::Task<bool> ChampGameOverDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ChampDegreeRewardTable>();
  co_return true;
}

void ChampGameOverDialog::InitComponent() {
  if (btnStat) btnStat->OnClick().Add([this](platform::EventContext&) { OnClickStat(); });
  if (transition) transition->SetVisible(false);
}

// Degree ids are taken as consecutive: after degree 3 comes id 4, and with no degree reached the
// first one, id 1, is next. SetProgress accepts a null result as no further degree.
const config::ChampDegreeReward* ChampGameOverDialog::NextRank(const config::ChampDegreeReward* reached) {
  return config::ChampDegreeRewardTable::Instance().GetBySeason(reached ? core::ServerNumber::HeldSum(reached->ID, 1) : 1,
                                                                ChampHelper::SeasonId());
}

// Both messages are copied, as the statistics view may ask for them long after the caller's
// objects are gone. The player's entry is then looked up in the kept copy, not in the argument.
void ChampGameOverDialog::Assign(std::int32_t type, const pbproto::CombatFrameInfo& frame, const pbproto::CombatRecordInfo& fight,
                                 bool isRecord) {
  info = frame;
  record = fight;
  SetAwards();
  const pbproto::CombatRecordPlayerInfo* self = replay::CombatHelper::GetSelfInfoFromRecord(&record);
  platform::uitk::SelectPage(stateCtrl, type);
  // The value is the score after the fight. If the player is not in the record, both numbers are 0
  // and the static branch runs.
  const std::int64_t value = self ? self->Value : 0;
  const std::int64_t delta = self ? self->ValueDelta : 0;
  if (delta > 0 && !isRecord) {
    if (score) score->SetText("+" + player::UITextHelper::GetFight(delta));
    // Runs on by itself after Assign has returned, so nothing here waits for it and the coroutine
    // guards its own lifetime.
    RefreshWithAnim(value, delta).Forget();
    return;
  }
  if (score) {
    // A gain gets here only from a record and is shown without a plus. A zero change is written
    // with a minus in front.
    score->SetText(delta != 0 ? player::UITextHelper::GetFight(delta) : "-" + player::UITextHelper::GetFight(std::int64_t{0}));
  }
  Refresh(value, delta);
}

void ChampGameOverDialog::SetAwards() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  std::optional<std::vector<pbproto::ItemShowInfo>> rewards;
  // Taken before the control is tested, so the reward leaves ChampData even when this layout
  // cannot show it and does not turn up after a later fight.
  if (agent) rewards = agent->Get<ChampData>().TakeRewards();
  if (!awards) return;
  if (!rewards || rewards->empty()) {
    awards->SetVisible(false);
    return;
  }
  awards->SetVisible(true);
  awards->Assign(rewards->front().ItemID, rewards->front().Num);
}

void ChampGameOverDialog::Refresh(std::int64_t value, std::int64_t /*valueDelta*/) {
  const config::ChampDegreeReward* reached = ChampHelper::GetRankByScore(value);
  SetRank(reached);
  SetProgress(value, NextRank(reached), false);
}

// With degrees at 100, 200 and 300, a value of 210 and a delta of 30 start at 180. The bar first
// shows 180/200, fills to 200/200, the transition plays, and then 210/300 is set. Without a change
// of degree the bar simply runs from the old value to the new one.
platform::Task<> ChampGameOverDialog::RefreshWithAnim(std::int64_t value, std::int64_t valueDelta) {
  std::weak_ptr<int> alive = _life;
  const std::int64_t before = core::ServerNumber::HeldDifference(value, valueDelta);
  const config::ChampDegreeReward* b = ChampHelper::GetRankByScore(before);
  SetRank(b);
  SetProgress(before, NextRank(b), false);
  const config::ChampDegreeReward* r = ChampHelper::GetRankByScore(value);
  const config::ChampDegreeReward* n = NextRank(r);
  // Comparing the row pointers is enough to tell whether the degree changed; two nulls mean that
  // none was reached before or after.
  if (b == r) {
    SetProgress(value, n, true);
    co_return;
  }
  // The bar fills up to the new degree's threshold first.
  const std::int32_t t = SetProgress(r ? r->Score : 0, r, true);
  // Waits as long as the bar takes to fill, so the transition starts on a full bar.
  co_await platform::DelayUnscaled(t / 1000.0);
  if (alive.expired() || Gone() || !transition) co_return;
  {
    platform::Task<> play = transition->Play(b, r);
    co_await std::move(play);
  }
  // The transition was a second wait, so the dialog has to be checked again before its controls
  // are touched.
  if (alive.expired() || Gone()) co_return;
  SetRank(r);
  transition->SetVisible(false);
  // Set without animation, because the maximum now jumps from the reached threshold to that of the
  // next degree.
  SetProgress(value, n, false);
}

void ChampGameOverDialog::SetRank(const config::ChampDegreeReward* row) {
  if (rank) rank->SetText(row ? row->Title : std::string());
  if (rankIcon) rankIcon->SetUrl(row ? row->Icon : std::string());
}

// Returns the animation time in milliseconds, 0 when not animated. A missing bar gives the same
// time, so the caller's wait does not depend on the layout.
std::int32_t ChampGameOverDialog::SetProgress(std::int64_t value, const config::ChampDegreeReward* next, bool anim) {
  const std::int32_t t = anim ? config::ClientParameterTable::ChampGameOverProgressDuration : 0;
  if (!levelBar) return t;
  // A tween still running would go on writing its old values over the new ones.
  if (_tween) _tween->Kill();
  _tween.reset();
  // At the last degree the value is its own maximum, which shows a full bar.
  levelBar->SetMax(static_cast<double>(next ? next->Score : value));
  detail_ChampGameOverDialog::ShowTitle(*levelBar, value, next);
  if (t / 1000.0 <= 0) {
    levelBar->SetValue(static_cast<double>(value));
    return t;
  }
  // The bar goes with the dialog's content: the tween then does nothing.
  std::weak_ptr<platform::GObject> bar = levelBar->weak_from_this();
  _tween = platform::GTween::To(static_cast<float>(levelBar->Value()), static_cast<float>(value), t / 1000.0);
  // Keeps the bar in step with the unscaled delay that RefreshWithAnim waits for.
  _tween->SetIgnoreEngineTimeScale(true);
  _tween->OnUpdate([bar](platform::GTweener& tw) {
    auto held = std::static_pointer_cast<platform::GProgressBar>(bar.lock());
    if (held && !held->IsDisposed()) held->SetValue(tw.Value().x);
  });
  // The tween works in float, which cannot hold every whole number above 16777216, so the end
  // value is set once more from the exact integer.
  _tween->OnComplete([bar, value] {
    auto held = std::static_pointer_cast<platform::GProgressBar>(bar.lock());
    if (held && !held->IsDisposed()) held->SetValue(static_cast<double>(value));
  });
  return t;
}

// The lambda captures nothing and takes the weak pointer as a parameter: a parameter is kept in
// the coroutine's frame, while captures would be gone with the temporary lambda at the first wait.
// If this dialog closes while the view opens, the view is left unfilled.
void ChampGameOverDialog::OnClickStat() {
  [](std::weak_ptr<ui::UIDialog> weak) -> platform::Task<> {
    std::shared_ptr<ui::UIDialog> dialog = co_await replay::OpenCombatView("PvpCombatStatDialog");
    auto self = std::dynamic_pointer_cast<ChampGameOverDialog>(weak.lock());
    auto* stat = dynamic_cast<replay::PvpCombatStatDialog*>(dialog.get());
    if (self && stat) stat->Assign(self->info, self->record);
  }(weak_from_this())
                                              .Forget();
}

// ---- UnitDegreeItem ----

void UnitDegreeItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitDegreeItem::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("list1", list1);
  f.Controller("state", state);
  f.Control("levelIcon", levelIcon);
  f.Control("num", num);
}

// The ids are copied into a 64-bit vector because that is the element type the list takes.
void UnitDegreeItem::Assign(std::int32_t value, const std::string& iconUrl, const std::vector<std::int32_t>& awardList) {
  if (levelIcon) levelIcon->SetUrl(iconUrl);
  if (list1) list1->Update(std::vector<std::int64_t>(awardList.begin(), awardList.end()), true);
  if (num) num->SetText(std::to_string(value));
}

}  // namespace contest
