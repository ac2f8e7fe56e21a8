/*
 * Runs a draw from the click to the reward dialog and keeps the board, prize list and price in
 * step with the season. A click passes the cost check and the end-time check, leaves callbacks in
 * the shared ButterflyDreamData and sends the request; OnUpdate polls that data's draw flag and
 * starts ShowDreamTreeEffect. That coroutine sets the pace: it starts a ShowDropItem for each slot
 * still showing, the slots the draw took go on into DieItem, and it waits out the longest of them
 * before Refresh runs and the reward opens. These coroutines run unawaited and can outlast the
 * screen, so they check its state again after each delay.
 */
#include "activity/draws/ActivityButterflyDreamTreeDialog.h"

#include <algorithm>

#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/DreamTreeParts.h"
#include "activity/draws/DreamTreeReward.h"
#include "activity/draws/GachaAwardDialog.h"
#include "activity/draws/TreeProbabilityDialog.h"
#include "commerce/GachaScreens.h"
#include "config/ActivityButterflyTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/SystemTipID.h"
#include "config/activity_params/Draws.h"
#include "core/Log.h"
#include "platform/engine/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "ui/LiveDialog.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_ActivityButterflyDreamTreeDialog {

// Replaces what runs on track 0. An empty name leaves the current animation running.
void Play(platform::GLoader3D* loader, const std::string& name, bool loop) {
  if (loader && loader->Animation() && !name.empty()) loader->Animation()->state().SetAnimation(0, name, loop);
}

// `name` once, then "idle" looping behind it.
void PlayThenIdle(platform::GLoader3D* loader, const std::string& name) {
  // With an empty name "idle" is still queued, behind whatever track 0 is playing.
  if (!loader || !loader->Animation()) return;
  if (!name.empty()) loader->Animation()->state().SetAnimation(0, name, false);
  loader->Animation()->state().AddAnimation(0, "idle", true, 0);
}

void SetVisible(platform::GObject* o, bool on) {
  if (o) o->SetVisible(on);
}

// Null unless the registered screen is Visible, so a draw that ends behind a hidden screen skips
// the animation.
std::shared_ptr<ActivityButterflyDreamTreeDialog> OpenScreen() {
  auto dialog = ui::UIHelper::GetDialog<ActivityButterflyDreamTreeDialog>();
  return dialog && dialog->state == ui::State::Visible ? dialog : nullptr;
}

// Puts a burst slot back to its resting state: effects off, idle running, start position, content
// hidden. The model loader is switched on again because DieItem turned it off; otherwise the slot
// would come back empty once ShowTree shows its content again.
void Dispose(Star& item, float startX, float startY) {
  SetVisible(item.vfx, false);
  SetVisible(item.baovfx, false);
  Play(item.loader, "idle", true);
  if (platform::GComponent* c = item.Content()) {
    c->SetXY(startX, startY);
    c->SetVisible(false);
  }
  SetVisible(item.loader, true);
}

// The screen whose slot `owner` names while it still shows. A slot's controls go with its own
// screen: another screen opened since (the same page again, say) is not the slot's, and a slot of a
// closed screen is left alone.
std::shared_ptr<ActivityButterflyDreamTreeDialog> Owner(const std::weak_ptr<ActivityButterflyDreamTreeDialog>& owner) {
  auto dialog = owner.lock();
  return dialog && dialog->state == ui::State::Visible ? dialog : nullptr;
}

// Bursts one drawn slot: waits waitTime milliseconds, shows the burst for 0.8 s, then resets the
// slot through Dispose. The parameters are taken by value because the coroutine outlives its
// caller. The shared pointer keeps the Star alive but not the controls it points to, hence the
// Owner check after each delay.
platform::Task<> DieItem(std::weak_ptr<ActivityButterflyDreamTreeDialog> owner, std::shared_ptr<Star> item, float startX,
                         float startY, std::string bursteffect, int waitTime) {
  if (!Owner(owner)) co_return;
  Play(item->loader, "idle", true);
  co_await platform::Delay(waitTime / 1000.0);
  if (!Owner(owner)) co_return;
  SetVisible(item->vfx, false);
  SetVisible(item->baovfx, false);
  // The model is hidden only when there is a burst loader to take its place; without one it stays
  // until Dispose hides the whole slot.
  if (item->baovfx) {
    item->baovfx->SetVisible(true);
    ui::UIHelper::LoadVFX(item->baovfx, bursteffect);
    SetVisible(item->loader, false);
  }
  co_await platform::Delay(0.8);
  if (Owner(owner)) Dispose(*item, startX, startY);
}

// Plays the reveal on one slot for `time` seconds, then hands a drawn slot to DieItem. A slot that
// was not drawn ends here and keeps looping its animation until ShowTree sets it back to idle.
platform::Task<> ShowDropItem(std::weak_ptr<ActivityButterflyDreamTreeDialog> owner, std::shared_ptr<Star> item, std::int32_t Qua,
                              bool needDie, std::string spineAni, float time, int waitTime) {
  if (!Owner(owner)) co_return;
  // The name is empty when the tier has no row or names no animation; without this branch a drawn
  // slot would ask for an animation called "_vfx".
  if (spineAni.empty()) {
    Play(item->loader, "idle", true);
  } else {
    Play(item->loader, needDie ? spineAni + "_vfx" : spineAni, true);
  }
  co_await platform::Delay(time);
  if (!needDie || !Owner(owner)) co_return;
  std::string burst;
  auto screen = Owner(owner);
  const config::ActivitySeason* season = screen ? screen->Season() : nullptr;
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  // A quality past the list bursts without an effect.
  if (params && Qua >= 1 && static_cast<std::size_t>(Qua - 1) < params->Draws().ButterflyBurstEffect.size()) {
    // Qualities count from 1 and the list from 0: quality 3 reads entry 2.
    burst = params->Draws().ButterflyBurstEffect[static_cast<std::size_t>(Qua - 1)];
  }
  // The position is read before the burst starts, so that Dispose can put the slot back there.
  platform::GComponent* c = item->Content();
  DieItem(std::move(owner), item, c ? c->X() : 0, c ? c->Y() : 0, burst, waitTime).Forget();
}

}  // namespace detail_ActivityButterflyDreamTreeDialog

// ---- Star ----

void Star::DescribeFields(ui::BindFieldList& f) {
  f.Control("loader", loader, "GLoader3D");
  f.Control("vfx", vfx, "GLoader3D");
  f.Control("baovfx", baovfx, "GLoader3D");
}

// ---- ActivityButterflyDreamTreeDialog ----

void ActivityButterflyDreamTreeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_get", _get);
  f.Control("_list", _list, "GList");
  f.Control("_help", _help, "GButton");
  f.Control("_isfive", _isfive, "GButton");
  f.Control("_info", _info, "GButton");
  f.Control("_floor", _floor, "GLoader3D");
  f.Controller("_drain", _drain);
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Control("_drainvfx", _drainvfx, "GLoader3D");
  f.Control("_tree", _tree, "GLoader3D");
  f.Control("_treeclick", _treeclick, "GLoader");
  f.Wrap("_time", _time);
  UIDialog::DescribeFields(f);
}

// The season id parsed here is the key of every later Season() lookup, InitComponent's included.
void ActivityButterflyDreamTreeDialog::OnCreate(const Args& args) {
  _actParam = ActParam::Parse(args);
  core::Log::Info(" Create " + std::to_string(_actParam.seasonID));
}

// Builds Post in the order of the tier table. The children are found by name: a tier of quality 3
// with GridNum 3 takes p3_0, p3_1 and p3_2, and the index in the vector is the position the server
// uses. Without a tier table Post stays empty and the board has no slots.
void ActivityButterflyDreamTreeDialog::InitComponent() {
  UIDialog::InitComponent();
  Post.clear();
  if (const config::ActivityButterflyTable* tiers = DreamTreeParts::Tiers(Season()); tiers && Content) {
    for (const config::ActivityButterfly& row : tiers->RawData()) {
      // This reference points into Post and holds only until the next emplace_back, so it must not
      // be kept beyond this pass.
      auto& slots = Post.emplace_back(row.QualifyID, std::vector<std::shared_ptr<Star>>{}).second;
      for (std::int32_t i = 0; i < row.GridNum; ++i) {
        platform::GObject* child = Content->GetChild("p" + std::to_string(row.QualifyID) + "_" + std::to_string(i));
        // A missing child keeps its place, so the later slots keep their positions.
        slots.push_back(child ? ui::UIObjectWrap<platform::GComponent>::Create<Star>(child) : nullptr);
      }
    }
  }
  if (_time) _time->SetBaseFormat("");
  // These handlers may hold a plain `this` because they sit on the screen's own controls. A
  // handler placed elsewhere needs a weak pointer, as in DrawCallSer.
  if (_get && _get->Content()) _get->Content()->OnClick().Add([this](platform::EventContext&) { ClickDraw(); });
  if (_help) _help->OnClick().Add([this](platform::EventContext&) { OnClickHelp(); });
  if (_isfive) _isfive->OnClick().Add([this](platform::EventContext&) { ShowDraw(); });
  if (_info) _info->OnClick().Add([this](platform::EventContext&) { ClickInfo(); });
  if (_treeclick) _treeclick->OnClick().Add([this](platform::EventContext&) { OnClickModel(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { OnRender(i, item); });
}

// SetData must come before Refresh, which prices the draw button from `cost`.
void ActivityButterflyDreamTreeDialog::OnShow() {
  Init();
  SetData();
  Refresh();
}

// Page 1 is selected while a draw plays; starting from page 0 clears what a draw cut short by
// closing may have left.
void ActivityButterflyDreamTreeDialog::Init() { platform::uitk::SelectPage(_drain, 0); }

// Without a tier table the cost of the previous show is kept.
void ActivityButterflyDreamTreeDialog::SetData() {
  const config::ActivitySeason* season = Season();
  if (DreamTreeParts::Tiers(season)) cost = DreamTreeParts::Cost(season);
}

const config::ActivitySeason* ActivityButterflyDreamTreeDialog::Season() const {
  return DreamTreeParts::Season(_actParam.seasonID);
}

void ActivityButterflyDreamTreeDialog::Refresh() {
  ShowTree();
  ShowDraw();
  ShowList();
  ShowTime();
}

// The pointer leads into Post and is void once InitComponent rebuilds it. Entries may be null
// where the layout lacks a child.
const std::vector<std::shared_ptr<Star>>* ActivityButterflyDreamTreeDialog::TierSlots(std::int32_t quality) const {
  for (const auto& [q, slots] : Post) {
    if (q == quality) return &slots;
  }
  return nullptr;
}

// Without a season nothing counts as taken, so the slots show as free.
bool ActivityButterflyDreamTreeDialog::Taken(std::int32_t quality, std::int32_t pos) const {
  const config::ActivitySeason* season = Season();
  return season && ButterflyDreamHelper::HadItem(season->ActivityID, season->Turn, quality, pos);
}

// The visibility set here is also what ShowDreamTreeEffect goes by when it picks the slots to
// animate.
void ActivityButterflyDreamTreeDialog::ShowTree() {
  const config::ActivityButterflyTable* tiers = DreamTreeParts::Tiers(Season());
  for (const auto& [quality, slots] : Post) {
    const config::ActivityButterfly* row = tiers ? tiers->Get(quality) : nullptr;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const std::shared_ptr<Star>& star = slots[i];
      if (!star) continue;
      // isInit limits the model load to the first pass; later refreshes reset only the animation
      // and the visibility.
      if (!isInit && row && star->loader) ui::UIHelper::LoadSpineModel(star->loader, row->Model, 1).Forget();
      detail_ActivityButterflyDreamTreeDialog::Play(star->loader, "idle", true);
      if (platform::GComponent* c = star->Content()) c->SetVisible(!Taken(quality, static_cast<std::int32_t>(i)));
    }
  }
  isInit = true;
}

std::int32_t ActivityButterflyDreamTreeDialog::DrawCount() const { return _isfive && _isfive->Selected() ? 5 : 1; }

void ActivityButterflyDreamTreeDialog::ShowDraw() { ShowBtn(_get.get(), DrawCount()); }

// Serves both this screen's button and the one in the reward dialog, which is why the button and
// the count are passed in.
void ActivityButterflyDreamTreeDialog::ShowBtn(commerce::DrawBtn* btn, std::int32_t Num) {
  const config::ActivitySeason* season = Season();
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  DreamTreeParts::ShowBtn(btn, cost, Num, params ? params->Draws().CollectionDrawTitle : std::string());
}

// Setting the count also renders the rows again, so this runs after a draw even though the number
// of tiers is unchanged.
void ActivityButterflyDreamTreeDialog::ShowList() {
  const config::ActivityButterflyTable* tiers = DreamTreeParts::Tiers(Season());
  if (_list) _list->SetNumItems(tiers ? tiers->Count() : 0);
}

void ActivityButterflyDreamTreeDialog::OnRender(int index, platform::GObject* item) {
  if (const config::ActivityButterflyTable* tiers = DreamTreeParts::Tiers(Season())) {
    DreamTreeParts::RenderTierRow(*tiers, index, item);
  }
}

void ActivityButterflyDreamTreeDialog::ShowTime() { DreamTreeParts::ShowTime(_time.get(), _actParam); }

// Also the click of the reward dialog's draw button. The cost is checked before the end time, so a
// player who cannot pay after the season's end does not get the end tip.
void ActivityButterflyDreamTreeDialog::ClickDraw() {
  const std::int32_t count = DrawCount();
  if (!ActivityTemplateHelper::IsEnoughBuy(cost, count)) return;
  DrawCallSer(count);
}

void ActivityButterflyDreamTreeDialog::DrawCallSer(std::int32_t times) {
  if (ActivityTemplateHelper::IsOutTime(_actParam.seasonID)) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::ActivityFinish);
    return;
  }
  const config::ActivitySeason* season = Season();
  if (!season) return;
  if (ButterflyDreamData* data = ButterflyDreamHelper::Data()) {
    // The callbacks are installed before the request goes out, so they are in place when the
    // answer arrives.
    data->_showLoader = &DreamTreeParts::ShowLoader;
    data->_showDesc = &DreamTreeParts::ShowDesc;
    // The reward dialog keeps the setter and its click past this screen's close: both reach the
    // screen only while its controls live.
    std::weak_ptr<UIDialog> weak = weak_from_this();
    data->_showDrawBtn = [weak, times](commerce::DrawBtn& btn) {
      auto self = ui::LiveDialog<ActivityButterflyDreamTreeDialog>(weak);
      if (!self) return;
      self->ShowBtn(&btn, times);
      if (platform::GButton* b = btn.Content()) {
        // Clearing first keeps one handler on the button; if the setter ran twice on it, a click
        // would otherwise draw twice.
        b->OnClick().Clear();
        b->OnClick().Add([weak](platform::EventContext&) {
          if (auto screen = ui::LiveDialog<ActivityButterflyDreamTreeDialog>(weak)) screen->ClickDraw();
        });
      }
    };
  }
  const config::ActivityParameterTable* params = season->ActivityParameterTable();
  // Missing parameters only silence the sound; the request below is still sent.
  if (params) view::AudioHelper::PlaySound(params->Draws().Butterfly_DrawSound, view::AudioType::Sound, 0);
  ButterflyDreamHelper::ActivityDrawReq(season->ActivityID, season->Turn, times);
}

void ActivityButterflyDreamTreeDialog::OnUpdate() {
  ButterflyDreamData* data = ButterflyDreamHelper::Data();
  // The flag is asked last, so a screen that is not Visible leaves it untouched.
  if (state != ui::State::Visible || !data || !data->IsDirty(ButterflyDreamFlag::DreamTreeDraw)) return;
  std::weak_ptr<UIDialog> weak = weak_from_this();
  ButterflyDreamHelper::ShowDreamTreeEffect([weak] {
    if (auto self = std::dynamic_pointer_cast<ActivityButterflyDreamTreeDialog>(weak.lock())) self->Refresh();
  }).Forget();
}

// For show only, with no request: the tree and the free slots play "attack" once and fall back to
// idle.
void ActivityButterflyDreamTreeDialog::OnClickModel() {
  detail_ActivityButterflyDreamTreeDialog::PlayThenIdle(_tree, "attack");
  for (const auto& [quality, slots] : Post) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i] && !Taken(quality, static_cast<std::int32_t>(i))) {
        detail_ActivityButterflyDreamTreeDialog::PlayThenIdle(slots[i]->loader, "attack");
      }
    }
  }
}

void ActivityButterflyDreamTreeDialog::ClickInfo() {
  ui::UIHelper::OpenDialog<TreeProbabilityDialog>("TreeProbabilityDialog", std::any(_actParam)).Forget();
}

void ActivityButterflyDreamTreeDialog::OnClickHelp() {
  const config::ActivitySeason* season = Season();
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  if (params) ui::UIHelper::ShowHelp(params->Draws().ActivityButterflyDreamTreeDialogRuler);
}

// ---- The draw animation ----

platform::Task<> ButterflyDreamHelper::ShowDreamTreeEffect(std::function<void()> callback) {
  namespace d = detail_ActivityButterflyDreamTreeDialog;
  ButterflyDreamData* data = Data();
  // With nothing drawn neither the callback nor the reward dialog runs.
  if (!data || data->drawInfos.empty()) co_return;
  // A copy, because the shared data may change during the delays below.
  const std::vector<pbproto::ActivityButterflyBallInfo> draws = data->drawInfos;
  std::int32_t shown = draws.front().QualityId;
  bool big = false;
  for (const auto& ball : draws) {
    // The lowest number is the best quality and sets the animation and pace for the whole draw: 3,
    // 4, 4, 5, 3 gives 3.
    shown = std::min(shown, ball.QualityId);
    big = big || (ball.QualityId == 1 && ball.Pos == 0);
  }
  isBig = big;
  std::shared_ptr<ActivityButterflyDreamTreeDialog> dialog = d::OpenScreen();
  // With the reward dialog already up or no visible screen there is nothing to animate: the
  // callback runs at once and the reward opens below.
  if (ui::UIHelper::IsDialogVisible<AliceGetRewardDialog>() || !dialog) {
    if (callback) callback();
  } else {
    // The lock is lifted by the last line of this method. An early co_return added in between
    // would have to lift it too.
    ui::UIHelper::SetDisableInput(true, 10);
    const config::ActivityButterflyTable* tiers = DreamTreeParts::Tiers(dialog->Season());
    const config::ActivityButterfly* row = tiers ? tiers->Get(shown) : nullptr;
    const std::string spineAni = row ? row->SpineAni : std::string();
    platform::uitk::SelectPage(dialog->_drain, 1);
    co_await platform::Delay(0.85);
    // The screen's controls go with it: once it has closed only the timing runs on.
    const auto alive = [&dialog] { return dialog->Content && dialog->state != ui::State::Close; };
    if (alive() && dialog->_vfx) {
      const std::string effect = row ? row->DrawEffect : std::string();
      dialog->_vfx->SetVisible(!effect.empty());
      ui::UIHelper::LoadVFX(dialog->_vfx, effect);
    }
    if (alive()) d::PlayThenIdle(dialog->_tree, spineAni);
    // Qualities 1 and 2 reveal for 1.6 s, the others for 0.8 s. ShowDropItem gets the same value,
    // so its bursts begin when this method's own reveal delay ends.
    const float reveal = shown < 3 ? 1.6f : 0.8f;
    int longest = 0;
    dialog->animated.clear();
    dialog->burst.clear();
    for (const auto& [quality, slots] : dialog->Post) {
      for (std::size_t i = 0; i < slots.size() && alive(); ++i) {
        const std::shared_ptr<Star>& star = slots[i];
        // Visibility dates from the last Refresh: slots taken in earlier draws are skipped, while
        // those of this draw still show and can burst. A Refresh between the server's new board
        // and this loop would hide them before their burst.
        if (!star || !star->Content() || !star->Content()->Visible()) continue;
        const auto pos = static_cast<std::int32_t>(i);
        const bool drawn =
            std::any_of(draws.begin(), draws.end(), [&](const auto& b) { return b.QualityId == quality && b.Pos == pos; });
        // With the grand prize, tier 1 bursts at once and the others follow 400 to 799 ms later.
        // Slots that were not drawn get a wait too, and it counts towards `longest`.
        const int wait = isBig && quality != 1 ? platform::Random::Range(400, 800) : 0;
        longest = std::max(longest, wait);
        dialog->animated.emplace_back(quality, pos);
        if (drawn) dialog->burst.emplace_back(quality, pos);
        d::ShowDropItem(dialog, star, quality, drawn, spineAni, reveal, wait).Forget();
      }
    }
    if (alive()) {
      platform::uitk::SelectPage(dialog->_drain, 0);
      d::SetVisible(dialog->_vfx, true);
    }
    co_await platform::Delay(reveal);
    if (alive()) d::SetVisible(dialog->_vfx, false);
    // Covers the longest wait plus the 0.8 s burst in DieItem, so Refresh does not cut a burst
    // short. A draw whose best quality is 3 takes 0.85 + 0.8 + 0.8 = 2.45 s in all; with the grand
    // prize and a longest wait of 700 ms it is 0.85 + 1.6 + 1.5 = 3.95 s.
    co_await platform::Delay((longest + 800) / 1000.0);
    if (callback && alive()) callback();
  }
  // Outside the branch, so the reward opens even if the screen closed during the draw. The data is
  // fetched anew because the pointer from the start is older than the delays.
  if (ButterflyDreamData* now = Data()) OpenDreamTreeReward(*now).Forget();
  ui::UIHelper::SetDisableInput(false, 10);
}

}  // namespace activity
