/*
 * Common ground of the dream-tree screens: it binds their controls, reads the season's tables and
 * takes a draw from click to request. InitTimedData loads the cost and installs the reward
 * callbacks, RefreshControls shows the state, and ClickDrawTimed checks cost, wait and season
 * before it sends the request. Beside the screen stand its animation tools: a tween list keyed by
 * owner, a loader pool that uses this list to stop tweens on loaders it takes back, a shake, and
 * helpers for skeleton models. Config is looked up afresh from the season id in _actParam, which
 * OnCreate therefore has to set first.
 */
#include "activity/draws/DreamTreeSkin.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/DreamTreeParts.h"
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
#include "platform/skeleton/SkeletonData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "ui/LiveDialog.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace activity {

// ---- DreamTreeTweens ----

std::shared_ptr<platform::GTweener> DreamTreeTweens::Add(const void* owner, std::shared_ptr<platform::GTweener> tween) {
  // Finished tweens are swept out here, which keeps the list from growing over a long session.
  // Entries are weak, so being listed does not keep a tween alive.
  std::erase_if(tweens_, [](const auto& t) {
    auto live = t.second.lock();
    return !live || live->Completed() || live->Killed();
  });
  tweens_.emplace_back(owner, tween);
  return tween;
}

// The owner is compared as an address and not dereferenced. An owner can have several tweens, so
// the loop runs to the end of the list.
void DreamTreeTweens::Kill(const void* owner) {
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    if (it->first != owner) {
      ++it;
      continue;
    }
    auto live = it->second.lock();
    it = tweens_.erase(it);
    if (live) live->Kill();
  }
}

void DreamTreeTweens::KillAll() {
  // The list is moved out first, so a tween callback that adds to tweens_ during a kill cannot
  // disturb this loop. The clear() gives the moved-from vector a definite empty state.
  auto all = std::move(tweens_);
  tweens_.clear();
  for (auto& [owner, weak] : all) {
    if (auto live = weak.lock()) live->Kill();
  }
}

std::size_t DreamTreeTweens::Running() const {
  // The list size would be too high, because ended tweens stay in it until the next Add.
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
    auto live = t.second.lock();
    return live && !live->Completed() && !live->Killed();
  }));
}

// ---- DreamTreeLoaderPool ----

platform::GLoader3D* DreamTreeLoaderPool::Create(float x, float y) {
  if (!parent_) return nullptr;
  platform::GLoader3D* loader = nullptr;
  if (!pool_.empty()) {
    loader = pool_.back();
    pool_.pop_back();
    loader->SetVisible(true);
    // A reused loader goes to the top of the child order, where AddChild puts a new one.
    parent_->SetChildIndex(loader, parent_->NumChildren() - 1);
  } else {
    auto made = std::make_shared<platform::GLoader3D>();
    // With the pivot as anchor, x and y place the loader's centre and not its corner.
    if (pivotAnchor_) made->SetPivot(0.5f, 0.5f, true);
    loader = made.get();
    // The parent takes ownership; active_ and pool_ hold plain pointers that stay valid as long as
    // the loader is its child.
    parent_->AddChild(std::move(made));
  }
  loader->SetXY(x, y);
  active_.push_back(loader);
  return loader;
}

void DreamTreeLoaderPool::Free(platform::GLoader3D* loader) {
  auto it = std::find(active_.begin(), active_.end(), loader);
  // A loader that is already pooled is not in active_, so freeing it twice does nothing. Otherwise
  // it would be in the pool twice and be handed to two users.
  if (!loader || it == active_.end()) return;
  // A tween left running would go on moving the loader after its next user has placed it.
  tweens_.Kill(loader);
  loader->SetVisible(false);
  loader->SetRotation(0);
  active_.erase(it);
  pool_.push_back(loader);
}

// Loaders stay children of the parent, hidden and ready for reuse. The loop ends because each Free
// takes its loader out of active_.
void DreamTreeLoaderPool::Clear() {
  while (!active_.empty()) Free(active_.back());
}

void DreamTreeLoaderPool::Release() {
  // Unlike Clear, this disposes pooled and active loaders alike, so pointers from Create must not
  // be used afterwards.
  for (auto* list : {&active_, &pool_}) {
    for (platform::GLoader3D* loader : *list) {
      tweens_.Kill(loader);
      if (parent_) parent_->RemoveChild(loader, true);
    }
    list->clear();
  }
}

// ---- DreamTreeShake ----

void DreamTreeShake::Play() {
  // A second Play during a shake is ignored. It would otherwise store the displaced positions as
  // the resting ones, and the objects would end up out of place.
  if (running_) return;
  running_ = true;
  // With no wait left, the first Update already moves the objects.
  delta_ = 0;
  duration_ = 1;
  cache_.clear();
  for (platform::GObject* o : list) {
    // The resting positions are keyed by plain pointers, so the objects have to live until the
    // shake has stopped.
    if (o) cache_[o] = {o->X(), o->Y()};
  }
}

void DreamTreeShake::Stop() {
  if (!running_) return;
  running_ = false;
  for (auto& [o, p] : cache_) o->SetXY(p.x, p.y);
}

void DreamTreeShake::Update(float dt) {
  if (!running_) return;
  duration_ -= dt;
  delta_ -= dt;
  // The end is checked only when a jump is due, so the shake can last up to one wait longer than
  // its second. With a wait of 0.05 and frames of 0.02, the next jump comes on the third frame.
  if (delta_ > 0) return;
  if (duration_ <= 0) {
    Stop();
    return;
  }
  delta_ = DreamTreeSkin::RandomFloat(frequencyMin, frequencyMax);
  const float ox = DreamTreeSkin::RandomFloat(-amplitude, amplitude);
  const float oy = DreamTreeSkin::RandomFloat(-amplitude, amplitude);
  // The offset is added to the stored position, not the current one, so the jumps don't add up to
  // a drift. All objects share one offset and move as a block.
  for (auto& [o, p] : cache_) o->SetXY(p.x + ox, p.y + oy);
}

// ---- DreamTreeModel ----

void DreamTreeModel::Play(platform::GLoader3D* loader, const std::string& name, bool loop) {
  // Does nothing while the loader has no model yet, so a call made before loading has finished has
  // no effect and is not caught up later.
  if (loader && loader->Animation() && !name.empty()) loader->Animation()->state().SetAnimation(0, name, loop);
}

void DreamTreeModel::SetSpeed(platform::GLoader3D* loader, float speed) {
  if (loader && loader->Animation()) loader->Animation()->state().timeScale = speed;
}

float DreamTreeModel::Speed(const platform::GLoader3D* loader) {
  return loader && loader->Animation() ? loader->Animation()->state().timeScale : 0.0f;
}

float DreamTreeModel::Length(const platform::GLoader3D* loader, const std::string& name) {
  // The result is the clip's own duration and ignores timeScale: at speed 2, a clip of 3 s is over
  // after 1.5 s. An unknown clip gives 0.
  if (!loader || !loader->Animation() || !loader->Animation()->skeleton().Data()) return 0;
  const platform::SkeletonAnimationData* a = loader->Animation()->skeleton().Data()->FindAnimation(name);
  return a ? a->duration : 0.0f;
}

void DreamTreeModel::LoadTier(platform::GLoader3D* loader, const ActParam& actParam, std::int32_t qualityId) {
  const config::ActivityButterflyTable* tiers = DreamTreeParts::Tiers(DreamTreeParts::Season(actParam.seasonID));
  const config::ActivityButterfly* row = tiers ? tiers->Get(qualityId) : nullptr;
  // Loading is started and not waited for, so Animation() can still be null when this returns.
  if (loader && row) ui::UIHelper::LoadSpineModel(loader, row->Model, 1).Forget();
}

// Takes the pointer by reference to set it to null, so a second call is harmless. A loader with a
// parent is removed and disposed in one step; one without is disposed directly.
void DreamTreeModel::Dispose(platform::GLoader3D*& loader) {
  if (!loader) return;
  if (platform::GComponent* parent = loader->Parent()) {
    parent->RemoveChild(loader, true);
  } else {
    loader->Dispose();
  }
  loader = nullptr;
}

platform::GLoader3D* DreamTreeModel::FirstLoader(platform::GComponent* card) {
  return card && card->NumChildren() > 0 ? dynamic_cast<platform::GLoader3D*>(card->GetChildAt(0)) : nullptr;
}

// ---- DreamTreeSkin ----

int DreamTreeSkin::RandomInt(int from, int toExcluded) {
  // An empty or reversed range gives its start: (4, 4) and (4, 2) both return 4.
  if (toExcluded <= from) return from;
  return platform::Random::Range(from, toExcluded);
}

float DreamTreeSkin::RandomFloat(float from, float to) {
  if (to <= from) return from;
  return platform::Random::Range(from, to);
}

float DreamTreeSkin::Distance(platform::Vector2 a, platform::Vector2 b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

void DreamTreeSkin::MoveToward(platform::GObject* o, platform::Vector2 to, float step) {
  const float dist = Distance({o->X(), o->Y()}, to);
  // Landing exactly on the target avoids overshooting it, and the second test keeps a distance of
  // 0 out of the division below.
  if (dist <= step || dist <= 0) {
    o->SetXY(to.x, to.y);
  } else {
    // From (0, 0) towards (30, 40) the distance is 50, so a step of 10 leads to (6, 8).
    o->SetXY(o->X() + (to.x - o->X()) / dist * step, o->Y() + (to.y - o->Y()) / dist * step);
  }
}

void DreamTreeSkin::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_info", _info, "GButton");
  f.Control("_help", _help, "GButton");
  f.Wrap("_get", _get);
  f.Wrap("_time", _time);
  f.Control("_isfive", _isfive, "GButton");
  f.Control("_buttonClickEffect", _buttonClickEffect, "GLoader3D");
  f.Controller("_state", _state);
  f.Controller("_money", _money);
  // The base class adds its own fields, which would stay unbound without this call.
  UIDialog::DescribeFields(f);
}

void DreamTreeSkin::OnCreate(const Args& args) {
  _actParam = ActParam::Parse(args);
  core::Log::Info(" Create " + std::to_string(_actParam.seasonID));
}

void DreamTreeSkin::InitComponent() {
  UIDialog::InitComponent();
  if (_time) _time->SetBaseFormat("");
  // The renderer has to be in place before ShowList sets the item count, as that is what makes the
  // list fill its rows. Each control is tested because a layout may lack it.
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderListItem(i, item); });
  if (_info) _info->OnClick().Add([this](platform::EventContext&) { OnClickBtnInfo(); });
  if (_help) _help->OnClick().Add([this](platform::EventContext&) { OnClickBtnHelp(); });
  if (_get && _get->Content()) _get->Content()->OnClick().Add([this](platform::EventContext&) { OnClickBtnGet(); });
  if (_isfive) _isfive->OnClick().Add([this](platform::EventContext&) { OnClickBtnIsFive(); });
}

bool DreamTreeSkin::InitData() {
  const config::ActivitySeason* season = Season();
  // A season without tiers has nothing to draw from; _cost is left alone and the caller is told by
  // false.
  if (!DreamTreeParts::Tiers(season)) return false;
  _cost = DreamTreeParts::Cost(season);
  return true;
}

const config::ActivitySeason* DreamTreeSkin::Season() const { return DreamTreeParts::Season(_actParam.seasonID); }

const config::ActivityButterflyTable* DreamTreeSkin::Tiers() const { return DreamTreeParts::Tiers(Season()); }

const config::ActivityParameterTable* DreamTreeSkin::Params() const {
  const config::ActivitySeason* season = Season();
  return season ? season->ActivityParameterTable() : nullptr;
}

void DreamTreeSkin::ForEachCard(const std::function<void(std::int32_t, std::int32_t, platform::GComponent*)>& visit) const {
  const config::ActivityButterflyTable* tiers = Tiers();
  if (!tiers) return;
  for (const config::ActivityButterfly& row : tiers->RawData()) {
    for (std::int32_t i = 0; i < row.GridNum; ++i) {
      platform::GObject* child =
          _widget ? _widget->GetChild("Card_" + std::to_string(row.QualifyID) + "_" + std::to_string(i)) : nullptr;
      // The visit also happens for a card the layout lacks, with null, so visitors see each
      // configured position and must test the pointer. QualifyID 2 with GridNum 3 visits Card_2_0
      // to Card_2_2.
      visit(row.QualifyID, i, child ? child->AsCom() : nullptr);
    }
  }
}

std::vector<platform::GObject*> DreamTreeSkin::SpawnPoints(bool keepMissing) const {
  std::vector<platform::GObject*> out;
  for (int i = 1; i <= 10; ++i) {
    platform::GObject* child = _widget ? _widget->GetChild("spawn" + std::to_string(i)) : nullptr;
    // Names count from 1, so "spawn1" is at index 0. If "spawn3" is missing, keepMissing holds its
    // place with null and "spawn4" stays at index 3; without it, "spawn4" moves up to index 2.
    if (child || keepMissing) out.push_back(child);
  }
  return out;
}

platform::Vector2 DreamTreeSkin::WidgetCentre() const {
  return _widget ? platform::Vector2{_widget->Width() * 0.5f, _widget->Height() * 0.5f} : platform::Vector2{};
}

platform::Vector2 DreamTreeSkin::SpawnPosition(const std::vector<platform::GObject*>& spawns, int index) const {
  // A null entry kept by SpawnPoints falls back to the centre just like an index out of range.
  if (index >= 0 && static_cast<std::size_t>(index) < spawns.size() && spawns[static_cast<std::size_t>(index)]) {
    return PositionOf(spawns[static_cast<std::size_t>(index)]);
  }
  return WidgetCentre();
}

platform::Vector2 DreamTreeSkin::PositionOf(const platform::GObject* o) const {
  return o ? platform::Vector2{o->X(), o->Y()} : platform::Vector2{};
}

bool DreamTreeSkin::Taken(std::int32_t quality, std::int32_t pos) const {
  const config::ActivitySeason* season = Season();
  return season && ButterflyDreamHelper::HadItem(season->ActivityID, season->Turn, quality, pos);
}

std::int32_t DreamTreeSkin::DrawCount() const { return _isfive && _isfive->Selected() ? 5 : 1; }

void DreamTreeSkin::RefreshDrawBtn(commerce::DrawBtn* btn, std::int32_t count) {
  const config::ActivityParameterTable* params = Params();
  DreamTreeParts::ShowBtn(btn, _cost, count, params ? params->Draws().CollectionDrawTitle : std::string());
  // Affordable is asked again because ShowBtn also returns false when the cost item has no row,
  // which is not a lack of money. Page 1 means too little for this count.
  platform::uitk::SelectPage(_money, DreamTreeParts::Affordable(_cost) < count ? 1 : 0);
}

void DreamTreeSkin::ShowList() {
  const config::ActivityButterflyTable* tiers = Tiers();
  if (_list) _list->SetNumItems(tiers ? tiers->Count() : 0);
}

void DreamTreeSkin::RenderListItem(int index, platform::GObject* item) {
  if (const config::ActivityButterflyTable* tiers = Tiers()) DreamTreeParts::RenderTierRow(*tiers, index, item);
}

void DreamTreeSkin::UpdateTime() { DreamTreeParts::ShowTime(_time.get(), _actParam); }

float DreamTreeSkin::ClickTime() const {
  const config::ActivityParameterTable* params = Params();
  const std::string text = params ? params->Draws().DrawClickTime : std::string("1");
  int value = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "2" gives 2, while "1.5", "2s" and an empty text stop early
  // or fail and give 1.
  if (err != std::errc() || end != text.data() + text.size()) {
    core::Log::Warn("DrawClickTime is no whole number: \"" + text + "\"; 1 s is used");
    return 1;
  }
  return static_cast<float>(value);
}

void DreamTreeSkin::InstallRewardCallbacks(ShowGachaDrawBtn drawAgain) {
  ButterflyDreamData* data = ButterflyDreamHelper::Data();
  if (!data) return;
  // The callbacks are kept in the player data, so they replace those of the screen that installed
  // them before.
  data->_showLoader = &DreamTreeParts::ShowLoader;
  data->_showDesc = &DreamTreeParts::ShowDesc;
  data->_showDrawBtn = std::move(drawAgain);
}

ShowGachaDrawBtn DreamTreeSkin::DrawAgainSetter(bool bindClick, std::int32_t count) {
  // The reward dialog keeps the setter and its click past this screen's close: both reach the
  // screen only while its controls live.
  std::weak_ptr<UIDialog> weak = weak_from_this();
  return [weak, bindClick, count](commerce::DrawBtn& btn) {
    auto self = ui::LiveDialog<DreamTreeSkin>(weak);
    if (!self) return;
    // Without bindClick the count is read when the dialog asks, so it follows the five-draw
    // button; with it, the count fixed at installation is used.
    self->RefreshDrawBtn(&btn, bindClick ? count : self->DrawCount());
    if (!bindClick) return;
    if (platform::GButton* b = btn.Content()) {
      // The setter can run several times on one button. Without the clear, handlers would pile up
      // and a single click would start several draws.
      b->OnClick().Clear();
      b->OnClick().Add([weak](platform::EventContext&) {
        if (auto screen = ui::LiveDialog<DreamTreeSkin>(weak)) screen->OnClickBtnGet();
      });
    }
  };
}

void DreamTreeSkin::RestartButtonEffect() {
  if (!_buttonClickEffect) return;
  if (_get && _get->Content()) _buttonClickEffect->SetXY(_get->Content()->X(), _get->Content()->Y());
  // Switching off and on again restarts the effect; showing a loader that is already visible would
  // change nothing.
  _buttonClickEffect->SetVisible(false);
  _buttonClickEffect->SetVisible(true);
}

// Not a pure query: it shows the tip when the season is over, so it belongs in answers to a click
// and not in a per-frame check.
bool DreamTreeSkin::SeasonOver() const {
  if (!ActivityTemplateHelper::IsOutTime(_actParam.seasonID)) return false;
  ui::UIHelper::ShowTipWithKey(config::SystemTipID::ActivityFinish);
  return true;
}

bool DreamTreeSkin::InitTimedData() {
  if (!InitData()) return false;
  InstallRewardCallbacks(DrawAgainSetter(false));
  // The click check wants a timer strictly above ClickTime(). Starting at 1, a setting of 1 opens
  // it as soon as the timer advances, while a setting of 3 needs 2 more.
  _clickGetTimer = 1;
  _isPlaying = false;
  return true;
}

void DreamTreeSkin::ClickDrawTimed() {
  const std::int32_t count = DrawCount();
  // The cost is checked first, so a click the player can't pay for leaves the timer as it is.
  if (!ActivityTemplateHelper::IsEnoughBuy(_cost, count)) return;
  if (_clickGetTimer <= ClickTime() || _isPlaying) return;
  // The wait restarts before the season check, so quick clicks after the season's end don't repeat
  // the tip each time.
  _clickGetTimer = 0;
  const config::ActivitySeason* season = Season();
  if (SeasonOver() || !season) return;
  RestartButtonEffect();
  ButterflyDreamHelper::ActivityDrawReq(season->ActivityID, season->Turn, count);
}

void DreamTreeSkin::RefreshControls() {
  // IsFive lives in the shared helper, so a choice made earlier is shown again when the screen is
  // reopened.
  platform::uitk::SelectPage(_state, ButterflyDreamHelper::IsFive ? 1 : 0);
  RefreshDrawBtn(_get.get(), DrawCount());
  ShowList();
  // The effect stays hidden until a click passes the checks and RestartButtonEffect shows it.
  if (_buttonClickEffect) _buttonClickEffect->SetVisible(false);
}

void DreamTreeSkin::OnClickBtnIsFive() {
  ButterflyDreamHelper::IsFive = _isfive && _isfive->Selected();
  // The count has changed between 1 and 5, so the button's price state and the _money page have to
  // be worked out again.
  RefreshDrawBtn(_get.get(), DrawCount());
}

void DreamTreeSkin::OnClickBtnInfo() {
  // The dialog gets a copy of _actParam in the std::any, so it doesn't depend on this screen
  // staying open.
  ui::UIHelper::OpenDialog<TreeProbabilityDialog>("TreeProbabilityDialog", std::any(_actParam)).Forget();
}

void DreamTreeSkin::OnClickBtnHelp() {
  if (const config::ActivityParameterTable* params = Params())
    ui::UIHelper::ShowHelp(params->Draws().ActivityButterflyDreamTreeDialogRuler);
}

}  // namespace activity
