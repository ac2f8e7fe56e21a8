/*
 * Runs the relic summoning screen for one draw pool. Assign picks the pool and Show fills the
 * buttons, the counter, the points button and the advert from the pool row and the player's data;
 * OnUpdate repeats this in frames where that data is dirty. Free, paid and advert draws all leave
 * through SendDraw, which sets the shared draw state before the request. The rewards come back
 * through ItemShowData, whose dirty flag starts the box effect unless the skip box is ticked. Show
 * also stores isMax and _MaxNum, which the click handlers read later, so a click relies on the
 * latest Show.
 */
#include "commerce/RelicDrawDialog.h"

#include <algorithm>
#include <charconv>

#include "commerce/DrawCardData.h"
#include "commerce/DrawCardHelper.h"
#include "commerce/GachaScreens.h"
#include "commerce/PointDialogs.h"
#include "commerce/SummonPreviews.h"
#include "config/ConsumeTable.h"
#include "config/DrawPoolTable.h"
#include "config/DrawProduceTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/ActivityDraws.h"
#include "data/params/Commerce.h"
#include "gear/GearUi.h"
#include "gear/relics/RelicHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemShowData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Timers.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace commerce {

namespace detail_RelicDrawDialog {
// Null while the table is not loaded, so callers test the row instead of the table.
const config::DrawPool* Pool(std::int32_t id) {
  const auto& table = config::DrawPoolTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
// The item table is not among those WaitReady loads, so the loaded check matters even once the
// dialog is open.
const config::Item* ItemRow(std::int32_t id) {
  const auto& table = config::ItemTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
void Tip(std::string_view key) { ui::UIHelper::ShowTip(player::UITextHelper::GetStr(key)).Forget(); }
double Addition(core::GameAgentBase& agent, pbproto::AdditionType type) {
  return player::AdditionHelper::GetAdditionValue(agent, type, 0);
}
platform::Task<> OpenPoints(std::int32_t pool, float inputTime, double maxNum) {
  auto dialog = co_await ui::UIHelper::OpenDialog<PointDialog>();
  if (dialog) dialog->Assign(pool, nullptr, inputTime, maxNum, false);
}
// The list is taken by value: the coroutine resumes after the dialog has opened, when the caller's
// list may be gone.
platform::Task<> OpenRules(std::vector<std::int32_t> pools) {
  auto dialog = co_await ui::UIHelper::OpenDialog<ChanceDialog>();
  if (dialog) {
    dialog->Assign(config::ClientParameterTable::RelicRuleTitle, std::move(pools),
                   config::ClientParameterTable::RelicRuleLastContent);
  }
}
}  // namespace detail_RelicDrawDialog

using namespace detail_RelicDrawDialog;

void RelicDrawDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_chooseBtn", _chooseBtn, "GButton");
  f.Control("_box", _box);
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Wrap("_money", _money);
  f.Wrap("_oneBtn", _oneBtn);
  f.Wrap("_tenBtn", _tenBtn);
  f.Wrap("_store", _store);
  f.Control("_num", _num, "GTextField");
  f.Controller("_limit", _limit);
  f.Control("_adComp", _adComp);
  f.Control("_infoBtn", _infoBtn, "GButton");
  f.Control("_btnInfo", _btnInfo, "GButton");
  f.Controller("_season", _season);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> RelicDrawDialog::WaitReady() {
  // Without the pool table Pool gives null and Show would stop right after the money bar, so the
  // tables are awaited before the dialog counts as ready.
  co_await data::TableHelper::LoadTable<config::DrawPoolTable, config::DrawProduceTable, config::ConsumeTable>();
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void RelicDrawDialog::InitComponent() {
  gear::OnGearTap(_btnInfo, [this] { ClickChances(); });
  // The wrapped buttons are tested first because Content() is called on them; the plain controls
  // are passed on as they are.
  if (_oneBtn) gear::OnGearTap(_oneBtn->Content(), [this] { ClickOne(); });
  if (_tenBtn) gear::OnGearTap(_tenBtn->Content(), [this] { ClickTen(); });
  if (_store) gear::OnGearTap(_store->Content(), [this] { ClickStore(); });
  gear::OnGearTap(_infoBtn, [this] { ClickRules(); });
  if (_money) {
    const auto& list = config::ClientParameterTable::RelicDrawMoneyList;
    _money->SetShowList(std::vector<std::int32_t>(list.begin(), list.end()));
  }
}

void RelicDrawDialog::OnOpen() {
  UIDialog::OnOpen();
  // Only the season marker is set here. The pool's content waits for Assign, as _drawPoolId still
  // holds its default at a first opening.
  ShowSeason();
}

void RelicDrawDialog::OnClose() {
  // Stops a box change that is still pending. The later timer that hides the effect is not held
  // here; it keeps a weak reference and may fire harmlessly after the close.
  if (_boxTimer) _boxTimer->Cancel();
  UIDialog::OnClose();
}

void RelicDrawDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Money and items decide whether a draw is affordable and the draw data holds the counts, so a
  // change in one of them redraws the whole screen.
  if (agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty() ||
      agent->Get<DrawCardData>().IsDirty()) {
    Show();
  }
  if (agent->Get<player::PlayerData>().IsDirty()) ShowSeason();
  // The skip box is read when the rewards arrive, not when the draw was sent, so ticking it in
  // between still suppresses the effect.
  if (agent->Get<item::ItemShowData>().IsDirty() && !SkipEffect()) PlayBox();
}

void RelicDrawDialog::Assign(std::int32_t poolId) {
  _drawPoolId = poolId;
  ShowSeason();
  Show();
}

void RelicDrawDialog::ShowSeason() {
  core::GameAgent* agent = core::GameAgent::Default();
  // Seasons 0 and 1 select page 0, season 2 and later page 1.
  if (agent) gear::SelectGearPage(_season, agent->Get<player::PlayerData>().GetSeasonID() > 1 ? 1 : 0);
}

// With no agent or an unknown pool only the money bar is refreshed; the other controls and isMax
// keep their previous values.
void RelicDrawDialog::Show() {
  if (_money) _money->Refresh(true);
  core::GameAgent* agent = core::GameAgent::Default();
  const config::DrawPool* row = Pool(_drawPoolId);
  if (!agent || !row) return;
  // Draw buttons.
  const config::Item* costItem = row->Cost.size() >= 2 ? ItemRow(row->Cost[0]) : nullptr;
  // Cost is a pair of item id and amount for one draw. With a shorter list or an unknown item the
  // draw buttons keep what they showed.
  if (costItem) {
    const std::int64_t single = row->Cost[1];
    // Widened before the multiplication, so the comparison with the owned amount cannot wrap. With
    // UpTimes 10 and a cost of 1 the price is 10.
    const std::int64_t ten = static_cast<std::int64_t>(row->UpTimes) * row->Cost[1];
    const auto& titles = config::ClientParameterTable::DrawTitle;
    const std::string title = titles.size() > 1 ? titles[1] : std::string();
    if (_oneBtn) _oneBtn->Assign(static_cast<std::int32_t>(single), costItem->Icon, title);
    if (_tenBtn) _tenBtn->Assign(static_cast<std::int32_t>(ten), costItem->Icon, title);
    const std::int64_t owned = item::BuyHelper::GetMoneyNum(*agent, row->Cost[0]);
    // Only the single draw can be free, so the button for several draws passes false below.
    if (_oneBtn) _oneBtn->NotEnough(owned < single, DrawCardHelper::HadFreeNum(*agent, _drawPoolId));
    if (_tenBtn) {
      _tenBtn->NotEnough(owned < ten, false);
      _tenBtn->RedDotShow(owned >= ten);
    }
  }
  // Draw count.
  isMax = false;
  const std::int32_t had = DrawCardHelper::GetHadDrawNum(*agent, _drawPoolId);
  // With a limit of 100, 99 draws show "99/100", while the 100th brings the limit text and sets
  // isMax, which blocks paid draws in ClickOne and ClickTen.
  if (had < row->MaxNum) {
    if (_num) _num->SetText(core::CompositeFormat::Format("{0}/{1}", had, row->MaxNum));
  } else {
    if (_num) _num->SetText(player::UITextHelper::GetStr("DrawDailyMax"));
    isMax = true;
  }
  // Point button.
  if (_store && _store->Content()) {
    // A positive DefineId names a second pool whose Cost gives the points item and the points
    // needed for one reward.
    if (row->DefineId > 0) {
      _store->Content()->SetVisible(true);
      const config::DrawPool* point = Pool(row->DefineId);
      if (point && point->Cost.size() >= 2) {
        const std::int64_t points = agent->Get<player::MoneyData>().Get(point->Cost[0]);
        // The player's bonus lowers the price: 100 points less a bonus of 10 makes 90, and 45
        // owned points then fill half the bar. A price of 0 shows an empty bar instead of dividing
        // by zero. The value is kept for ClickStore.
        _MaxNum = point->Cost[1] - Addition(*agent, pbproto::AdditionType::AdditionReduceRelicAccumulateTimes);
        _store->Assign(core::CompositeFormat::Format("{0}/{1}", points, _MaxNum), false,
                       _MaxNum != 0 ? static_cast<float>(points / _MaxNum) : 0.0f);
      }
    } else {
      _store->Content()->SetVisible(false);
    }
  }
  gear::SelectGearPage(_limit, had >= row->MaxNum ? 1 : 0);
  // Advert.
  const std::int32_t adCount = DrawCardHelper::GetAdNum(*agent, _drawPoolId);
  GachaServices& services = GachaServices::Get();
  // The advert parts are hooks that may be unset, in which case the component is left alone.
  if (_adComp && services.assignAd) {
    services.assignAd(_adComp, adCount, row->AdTimes, config::ClientParameterTable::DrawAdUid, [this] { AdAward(); });
  }
  if (_adComp && services.setAdTitle) {
    // The tip shows the adverts left and their total, extras included: 3 from the row and 1 extra
    // with 2 watched reads as 2 of 4.
    const std::int64_t total = core::ServerNumber::HeldSum<std::int64_t>(
        row->AdTimes,
        core::ServerNumber::Or<std::int64_t>(Addition(*agent, pbproto::AdditionType::AdditionADExtra), 0, "extra draw ads"));
    services.setAdTitle(_adComp, player::UITextHelper::GetStr(
                                     "RelicDrawAdTip", core::ServerNumber::HeldDifference<std::int64_t>(total, adCount), total));
  }
}

// Everything that is read while the draw runs is set before DrawCard is called: the pool and count
// in DrawCardHelper's statics, and the wait flag, which is the opposite of the skip box. Moving
// the request up would let it start with the values of an earlier draw.
void RelicDrawDialog::SendDraw(std::int32_t count, pbproto::DrawUseType useType) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  DrawCardHelper::CurrentPool = _drawPoolId;
  DrawCardHelper::PoolCount = count;
  agent->Get<item::ItemShowData>().isWaitDrawAni = !SkipEffect();
  gear::RelicHelper::SetRelicPiece(*agent);
  DrawCardHelper::DrawCard(*agent, _drawPoolId, count, useType);
}

void RelicDrawDialog::ClickOne() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // A free draw skips the price and limit tests here. At the limit it still reaches
  // DrawCardHelper, which refuses it with its own tip.
  if (DrawCardHelper::HadFreeNum(*agent, _drawPoolId)) {
    SendDraw(1, pbproto::DrawUseType::DrawUseFree);
    return;
  }
  // The price is tested before the limit, so the limit tip appears only to a player who could pay.
  if (!DrawCardHelper::IsEnoughBuy(*agent, _drawPoolId, 1, true)) return;
  if (isMax) {
    Tip("DrawDailyMax");
    return;
  }
  SendDraw(1, pbproto::DrawUseType::DrawUseNormal);
}

void RelicDrawDialog::ClickTen() {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::DrawPool* row = Pool(_drawPoolId);
  if (!agent || !row) return;
  // Both the price test and the request use the pool's UpTimes, so the size of the large draw
  // follows the table and not the method's name.
  if (!DrawCardHelper::IsEnoughBuy(*agent, _drawPoolId, row->UpTimes, true)) return;
  if (isMax) {
    Tip("DrawDailyMax");
    return;
  }
  SendDraw(row->UpTimes, pbproto::DrawUseType::DrawUseNormal);
}

// Called back by the advert component that Show sets up; it makes no price or limit test of its
// own.
void RelicDrawDialog::AdAward() { SendDraw(1, pbproto::DrawUseType::DrawUseAd); }

void RelicDrawDialog::ClickStore() {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::DrawPool* row = Pool(_drawPoolId);
  if (!agent || !row || row->DefineId <= 0) return;
  // The points dialog gets the same input lock time as the box effect, or none when the effect is
  // skipped.
  const float time = SkipEffect() ? 0.0f : config::ClientParameterTable::RelicDisableInputTime;
  gear::RelicHelper::SetRelicPiece(*agent);
  OpenPoints(row->DefineId, time, _MaxNum).Forget();
}

void RelicDrawDialog::ClickRules() {
  const auto& pools = config::ClientParameterTable::RelicDrawId;
  // front() on an empty list is undefined, so this returns first. The rules use the first pool of
  // the list, whatever pool is on show.
  if (pools.empty()) {
    core::Log::Error("[RelicDrawDialog] RelicDrawId names no draw pool for the rules");
    return;
  }
  OpenRules({pools.front()}).Forget();
}

void RelicDrawDialog::ClickChances() {
  const config::DrawPool* row = Pool(_drawPoolId);
  if (!row) return;
  // The description lists are copied into the callback, which runs once the dialog exists and so
  // does not depend on the table row.
  hero::OpenDialogAs<IDrawChanceView>(kChanceDialog,
                                      [desc = row->Desc, desc2 = row->Desc2](IDrawChanceView& d) { d.Assgin(desc, desc2); });
}

std::int32_t RelicDrawDialog::BestRelicQuality(core::GameAgentBase& agent) {
  // Starting at 1 makes the result a valid quality even for an empty push or one without relics.
  std::int32_t q = 1;
  for (const pbproto::ItemShowInfo& info : agent.Get<item::ItemShowData>().LastShowInfos) {
    const config::Item* row = ItemRow(info.ItemID);
    // Other rewards do not count however good they are: an ordinary item of quality 6 beside a
    // relic of quality 4 gives 4.
    if (row && (row->Type == pbproto::ItemType::ItemRelic || row->Type == pbproto::ItemType::ItemRelicPiece)) {
      q = std::max(q, row->Quality);
    }
  }
  return q;
}

// Plays in steps: load the effect and lock input, after 0.1 seconds show the effect and hide the
// box, and hide the effect again once the lock time has passed from there. The callback given to
// the input lock brings the box back.
void RelicDrawDialog::PlayBox() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const std::int32_t q = BestRelicQuality(*agent);
  const auto& effects = config::ClientParameterTable::RelicDrawVfx;
  // A quality outside the effect list loads nothing.
  _vfxRes = q >= 1 && static_cast<std::size_t>(q) <= effects.size() ? effects[static_cast<std::size_t>(q - 1)] : "";
  // Qualities count from 1 and the list from 0, so quality 4 uses effects[3]. A missing effect is
  // logged, but the lock and the timers still run.
  if (_vfxRes.empty()) {
    core::Log::Error("[RelicDrawDialog] RelicDrawVfx has no effect for quality " + std::to_string(q));
  } else if (_vfx) {
    ui::UIHelper::LoadVFX(_vfx, _vfxRes);
  }
  const float time = config::ClientParameterTable::RelicDisableInputTime;
  // The callbacks may outlive the dialog, so they hold weak references and also test for disposal
  // before touching a control.
  std::weak_ptr<platform::GObject> box = _box ? _box->shared_from_this() : nullptr;
  ui::UIHelper::SetDisableInput(true, time, [box] {
    if (auto b = box.lock(); b && !b->IsDisposed()) b->SetVisible(true);
  });
  std::weak_ptr<platform::GObject> vfx = _vfx ? _vfx->shared_from_this() : nullptr;
  // A second push within the delay replaces the pending change, so the two do not both run.
  if (_boxTimer) _boxTimer->Cancel();
  _boxTimer = platform::Timers::CallLater(0.1, [box, vfx, time] {
    if (auto v = vfx.lock(); v && !v->IsDisposed()) {
      v->SetVisible(true);
      platform::Timers::CallLater(time, [vfx] {
        if (auto shown = vfx.lock(); shown && !shown->IsDisposed()) shown->SetVisible(false);
      });
    }
    if (auto b = box.lock(); b && !b->IsDisposed()) b->SetVisible(false);
  });
}

std::vector<ui::DialogType> RelicDrawDialogTypes() { return {ui::MakeDialogType<RelicDrawDialog>("RelicDrawDialog")}; }

}  // namespace commerce
