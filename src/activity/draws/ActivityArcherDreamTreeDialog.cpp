/*
 * Runs the archer board as a chain of delayed tweens and timers, with no central state machine.
 * OnUpdate polls the shared draw data and, when it is marked dirty, DrawBow schedules the whole
 * volley at once: lock-on, bow turn, hit, death and bow reset each get their own delay. The effect
 * loaders on screen serve as the end signal, because the callbacks that free a hit, death or boss
 * loader then call CheckPlayEnd, which goes on only once none is active. _archerTargets owns the
 * targets by quality and position, while _targets holds raw pointers to the same units in drawing
 * order, so both must be rebuilt and cleared together.
 */
#include "activity/draws/ActivityArcherDreamTreeDialog.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/DreamTreeParts.h"
#include "activity/draws/DreamTreeReward.h"
#include "commerce/GachaScreens.h"
#include "config/ActivityButterflyTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"

namespace activity {

namespace detail_ActivityArcherDreamTreeDialog {

// Takes the handle by reference and empties it, so cancelling twice or before any timer was set
// does nothing.
void Cancel(std::shared_ptr<platform::TimerHandle>& timer) {
  if (timer) timer->Cancel();
  timer.reset();
}

// A missing parameter table or an empty row value means silence, not an error.
void PlaySetting(const config::ActivityParameterTable* params, const char* row, view::AudioType type) {
  const std::string sound = params ? params->GetValue(row) : std::string();
  if (!sound.empty()) view::AudioHelper::PlaySound(sound, type, 0);
}

}  // namespace detail_ActivityArcherDreamTreeDialog

namespace d_archer = detail_ActivityArcherDreamTreeDialog;

void ActivityArcherDreamTreeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_bow", _bow, "GLoader3D");
  f.Control("_graphRect", _graphRect, "GGraph");
  DreamTreeSkin::DescribeFields(f);
}

void ActivityArcherDreamTreeDialog::InitComponent() {
  DreamTreeSkin::InitComponent();
  _effects.SetParent(_widget);
  // Must come before the shake entries below: BuildTargets empties the shake list and refills it
  // with the cards, so a bow or button added earlier would be lost.
  BuildTargets();
  _spawnPos = SpawnPoints(false);
  if (_bow) _shake.list.push_back(_bow);
  if (_get && _get->Content()) _shake.list.push_back(_get->Content());
}

void ActivityArcherDreamTreeDialog::BuildTargets() {
  _area = _graphRect ? DreamTreeRect{_graphRect->X(), _graphRect->Y(), _graphRect->Width(), _graphRect->Height()} : kDefaultArea;
  _shake.list.clear();
  _archerTargets.clear();
  _targets.clear();
  // Grouping compares only with the last group, so it relies on ForEachCard visiting all cards of
  // one quality in a row. A quality that came back later would open a second group, which Target
  // would never reach.
  ForEachCard([this](std::int32_t quality, std::int32_t i, platform::GComponent* card) {
    if (_archerTargets.empty() || _archerTargets.back().first != quality) {
      _archerTargets.emplace_back(quality, std::vector<std::unique_ptr<ArcherTargetUnit>>{});
    }
    // A missing card keeps its place (null), so the later targets keep their positions.
    auto& list = _archerTargets.back().second;
    if (!card) {
      list.push_back(nullptr);
      return;
    }
    list.push_back(std::make_unique<ArcherTargetUnit>(card, quality, i, _actParam, _area));
    _targets.push_back(list.back().get());
    _shake.list.push_back(card);
  });
}

// Returns null for an unknown quality, a position out of range or a card the package lacks, so
// callers must check. With quality 2 holding a card, a gap and a card, position 1 gives null and
// position 2 still gives the last card. It searches _archerTargets because _targets is re-sorted
// on each tick.
ArcherTargetUnit* ActivityArcherDreamTreeDialog::Target(std::int32_t quality, std::int32_t pos) const {
  for (const auto& [q, list] : _archerTargets) {
    if (q == quality)
      return pos >= 0 && static_cast<std::size_t>(pos) < list.size() ? list[static_cast<std::size_t>(pos)].get() : nullptr;
  }
  return nullptr;
}

void ActivityArcherDreamTreeDialog::OnShow() {
  InitData();
  InitUI();
}

void ActivityArcherDreamTreeDialog::InitData() {
  if (!InitTimedData()) return;
  _shake.Stop();
  if (_isfive) _isfive->SetTouchable(true);
}

// Runs when the screen is shown and again after each finished draw, so it must bring every target
// back from whatever state the animation left it in: taken slots are hidden, the others are born
// anew.
void ActivityArcherDreamTreeDialog::InitUI() {
  for (auto& [quality, list] : _archerTargets) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      if (Taken(quality, static_cast<std::int32_t>(i))) {
        list[i]->ChangeState(ArcherTargetUnitState::Hide, true);
      } else {
        list[i]->Birth();
      }
    }
  }
  RefreshControls();
  InitBow();
}

void ActivityArcherDreamTreeDialog::InitBow() {
  if (!_bow || !_bow->Animation()) return;
  _bow->SetRotation(0);
  platform::SkeletonAnimation* anim = _bow->Animation();
  // The track is emptied and the skeleton updated before idle is played, so that a shot or skill
  // cut short does not carry over into the idle loop.
  anim->state().ClearTrack(0);
  anim->Update(platform::Time::DeltaTime());
  DreamTreeModel::Play(_bow, "idle", true);
  DreamTreeModel::SetSpeed(_bow, 1);
}

void ActivityArcherDreamTreeDialog::OnClickBtnGet() {
  // Drawing during the relax animation ends it early. The timer is cancelled first, otherwise it
  // would fire later and put the bow back to idle in the middle of the shot.
  if (_isPlayRelaxing) {
    d_archer::Cancel(_relaxTimer);
    OnPlayRelaxComplete();
  }
  ClickDrawTimed();
}

void ActivityArcherDreamTreeDialog::OnClickBtnIsFive() {
  // While a draw plays the bow belongs to the volley, so the toggle must not start the relax
  // animation over it.
  if (_isPlaying) return;
  if (_bow && _bow->Animation()) {
    _isPlayRelaxing = true;
    DreamTreeModel::SetSpeed(_bow, 2);
    DreamTreeModel::Play(_bow, "relax", false);
    // The end of relax is a fixed 2 s wait, not an animation event. Another tap within that time
    // restarts the wait, so only the last tap's timer returns the bow to idle.
    d_archer::Cancel(_relaxTimer);
    _relaxTimer = platform::Timers::CallLater(2.0, [this] { OnPlayRelaxComplete(); });
  }
  // The choice is kept in the helper's static, outside this screen. A package without the toggle
  // counts as not selected.
  ButterflyDreamHelper::IsFive = _isfive && _isfive->Selected();
  RefreshDrawBtn(_get.get(), DrawCount());
}

void ActivityArcherDreamTreeDialog::OnPlayRelaxComplete() {
  _isPlayRelaxing = false;
  if (_bow && _bow->Animation()) {
    DreamTreeModel::SetSpeed(_bow, 1);
    DreamTreeModel::Play(_bow, "idle", true);
  }
  ButterflyDreamHelper::IsFive = _isfive && _isfive->Selected();
  RefreshDrawBtn(_get.get(), DrawCount());
}

void ActivityArcherDreamTreeDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  const float dt = platform::Time::DeltaTime();
  UpdateArcherTargets(dt);
  UpdateTime();
  _clickGetTimer += dt;
  ButterflyDreamData* data = ButterflyDreamHelper::Data();
  if (data && data->IsDirty(ButterflyDreamFlag::GalaxyDraw)) {
    ShowList();
    DrawBow();
  }
  _shake.Update(dt);
}

void ActivityArcherDreamTreeDialog::UpdateArcherTargets(float dt) {
  // Sorts by vertical centre: a card at Y 300 with height 100 has the key 350 and is drawn over
  // one with key 340, so targets lower on the screen appear nearer. The stable sort keeps equal
  // keys in their previous order, which stops overlapping cards from swapping places between
  // frames.
  std::stable_sort(_targets.begin(), _targets.end(), [](const ArcherTargetUnit* a, const ArcherTargetUnit* b) {
    return a->content()->Y() + a->content()->Height() * 0.5f < b->content()->Y() + b->content()->Height() * 0.5f;
  });
  const ButterflyDreamData* data = _isPlaying ? ButterflyDreamHelper::Data() : nullptr;
  for (std::size_t i = 0; i < _targets.size(); ++i) {
    ArcherTargetUnit* unit = _targets[i];
    platform::GComponent* parent = unit->content()->Parent();
    if (!parent) continue;
    const bool drawn = data && std::any_of(data->drawInfos.begin(), data->drawInfos.end(), [unit](const auto& b) {
                         return b.QualityId == unit->QualityId() && b.Pos == unit->Pos();
                       });
    // Undrawn targets start at child index 2, leaving the first two children behind them. With up
    // to 35 targets their indexes end at 36 at the highest, so 37 keeps the drawn ones in front;
    // more cards would need a larger number.
    parent->SetChildIndex(unit->content(), drawn ? 37 : static_cast<int>(i) + 2);
  }
  for (auto& [quality, list] : _archerTargets) {
    for (auto& unit : list) {
      if (unit) unit->Update(dt);
    }
  }
}

platform::Vector2 ActivityArcherDreamTreeDialog::GetRandomSpawnPos() const {
  return SpawnPosition(_spawnPos, RandomInt(0, static_cast<int>(_spawnPos.size())));
}

void ActivityArcherDreamTreeDialog::DrawBow() {
  _isPlaying = true;
  if (_isfive) _isfive->SetTouchable(false);
  ButterflyDreamData* data = ButterflyDreamHelper::Data();
  // A copy, so the volley is laid out from one fixed list of draws.
  const auto draws = data ? data->drawInfos : std::vector<pbproto::ActivityButterflyBallInfo>{};
  ButterflyDreamHelper::isBig = std::any_of(draws.begin(), draws.end(), [](const auto& b) { return b.QualityId == 1; });
  // Ends any turn still running on the bow, such as the reset of the previous volley, before new
  // turns are queued.
  _tweens.Kill(_bow);
  if (ButterflyDreamHelper::isBig) {
    PlaySkill();
    return;
  }
  // One draw keeps speed 1 and a 0.5 s shot; any other count triples the speed, giving about 0.167
  // s per shot. For five draws the turns start at 0.3 s, 0.467 s and so on to 0.967 s, and the
  // last ends at 1.133 s, which is exactly when the bow reset below is due.
  const float s = draws.size() == 1 ? 1.0f : 3.0f;
  DreamTreeModel::SetSpeed(_bow, s);
  const float t = _attackTime / s;
  bool any = false;
  for (std::size_t i = 0; i < draws.size(); ++i) {
    ArcherTargetUnit* unit = Target(draws[i].QualityId, draws[i].Pos);
    if (!unit) continue;
    any = true;
    PlayLock(unit, t * static_cast<float>(i));
    PlayAttack(unit, t * static_cast<float>(i) + _lockTime, t);
  }
  d_archer::Cancel(_resetBowTimer);
  _resetBowTimer = platform::Timers::CallLater(_lockTime + t * static_cast<float>(draws.size()), [this] { ResetBow(); });
  // A draw with no target to shoot ends at once (no effect would end it).
  if (!any) CheckPlayEnd().Forget();
}

// All markers fly at once; the delay does not postpone the lock, it only lengthens the life of the
// ring that follows, so that later targets stay marked until their turn.
void ActivityArcherDreamTreeDialog::PlayLock(ArcherTargetUnit* unit, float delay) {
  const platform::Vector2 at = GetRandomSpawnPos();
  platform::GLoader3D* marker = CreateGloader3D(at.x, at.y);
  if (!marker) return;
  ui::UIHelper::LoadVFX(marker, _lockEffect1Str);
  // At one and a half times the needed speed the marker has time to spare for catching a moving
  // target: 300 units away gives 1500 per second, which covers the distance in 0.2 s of the 0.3 s
  // lock. The target's position is read again on each update.
  unit->lockSpeed = Distance(PositionOf(unit->content()), at) / _lockTime * 1.5f;
  auto tween = platform::GTween::To(0.0f, 1.0f, _lockTime);
  tween->OnUpdate([marker, unit](platform::Vector2) {
    MoveToward(marker, {unit->content()->X(), unit->content()->Y()}, unit->lockSpeed * platform::Time::DeltaTime());
  });
  tween->OnComplete([this, marker, unit] {
    unit->ChangeState(ArcherTargetUnitState::Standby, true);
    FreeGloader3D(marker);
  });
  _tweens.Add(marker, tween);
  _tweens.Add(unit, platform::GTween::DelayedCall(_lockTime, [this, unit, delay] {
                platform::GLoader3D* ring = CreateGloader3D(unit->content()->X(), unit->content()->Y());
                if (!ring) return;
                ui::UIHelper::LoadVFX(ring, _lockEffect2Str);
                // The ring lasts 1 s beyond the shot's own delay. For the fifth of five that is
                // about 1.667 s after the lock, still shorter than that target's death effect, so
                // freeing it needs no end check.
                _tweens.Add(ring, platform::GTween::DelayedCall(delay + 1.0, [this, ring] { FreeGloader3D(ring); }));
              }));
}

void ActivityArcherDreamTreeDialog::PlayAttack(ArcherTargetUnit* unit, float delay, float time) {
  // The hit comes half a shot after the turn ends, 0.25 s for a single draw. The wait is
  // registered under the bow, so killing the bow's tweens also drops hits that are still pending.
  auto landed = [this, unit, time] {
    d_archer::PlaySetting(Params(), "ButterflyDrawSoundArrow1", view::AudioType::UI);
    _tweens.Add(_bow, platform::GTween::DelayedCall(time * 0.5, [this, unit] { OnPlayAttackComplete(unit); }));
  };
  if (!_bow) {
    // A package without the bow still lands the shot when the turn would have ended.
    _tweens.Add(unit, platform::GTween::DelayedCall(delay + time, landed));
    return;
  }
  const platform::Vector2 bow = PositionOf(_bow);
  const float dx = unit->content()->X() - bow.x, dy = unit->content()->Y() - bow.y;
  // The added 90 degrees makes straight up the rest angle, since Y grows downwards: a target
  // directly above gives -90 + 90 = 0, one directly to the right gives 0 + 90 = 90. Both positions
  // are read when the shot is scheduled.
  const float angle = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float> + 90.0f;
  auto turn = _bow->TweenRotate(angle, time);
  turn->SetEase(platform::EaseType::CircOut).SetDelay(delay);
  // The attack animation starts with the turn, after the delay; played right away, all shots of a
  // volley would animate together at the beginning.
  turn->OnStart([this] { DreamTreeModel::Play(_bow, "attack", false); });
  turn->OnComplete(landed);
  _tweens.Add(_bow, turn);
}

void ActivityArcherDreamTreeDialog::OnPlayAttackComplete(ArcherTargetUnit* unit) {
  platform::GLoader3D* hit = CreateGloader3D(unit->content()->X(), unit->content()->Y());
  if (hit) {
    ui::UIHelper::LoadVFX(hit, _normalHitEffRes);
    _tweens.Add(hit, platform::GTween::DelayedCall(1.0, [this, hit] {
                  // The loader is freed before the check, because it would otherwise count as
                  // active itself and the draw would not end here.
                  FreeGloader3D(hit);
                  CheckPlayEnd().Forget();
                }));
  }
  unit->ChangeState(ArcherTargetUnitState::Died, true);
  // The 0.5 s must stay below the hit effect's 1 s. The death effect then appears while the hit is
  // still active, so the hit's end check finds the pool in use; the death effect, ending 1.2 s
  // after the hit, closes the draw.
  PlayHide(unit, 0.5f);
}

void ActivityArcherDreamTreeDialog::PlayHide(ArcherTargetUnit* unit, float delay) {
  _tweens.Add(unit, platform::GTween::DelayedCall(delay, [this, unit] {
                unit->ChangeState(ArcherTargetUnitState::Hide, true);
                platform::GLoader3D* die = CreateGloader3D(unit->content()->X(), unit->content()->Y());
                if (!die) return;
                const config::ActivityButterflyTable* tiers = Tiers();
                const config::ActivityButterfly* row = tiers ? tiers->Get(unit->QualityId()) : nullptr;
                // Each tier names its own death effect in the table; without a row the name passed
                // on is empty.
                ui::UIHelper::LoadVFX(die, row ? row->DieEffect : std::string());
                _tweens.Add(die, platform::GTween::DelayedCall(0.7, [this, unit, die] {
                              if (unit->State() != ArcherTargetUnitState::Hide)
                                unit->ChangeState(ArcherTargetUnitState::Hide, true);
                              FreeGloader3D(die);
                              CheckPlayEnd().Forget();
                            }));
              }));
}

void ActivityArcherDreamTreeDialog::PlaySkill() {
  DreamTreeModel::SetSpeed(_bow, 1);
  DreamTreeModel::Play(_bow, "skill", false);
  d_archer::PlaySetting(Params(), "ButterflyDrawSoundArrow2", view::AudioType::Sound);
  d_archer::Cancel(_skillTimer);
  // The impact follows a fixed time after the skill starts, not an animation event, so this value
  // and the playback speed of 1 set above belong together.
  _skillTimer = platform::Timers::CallLater(1.2536, [this] { OnPlaySkillComplete(); });
}

void ActivityArcherDreamTreeDialog::OnPlaySkillComplete() {
  const platform::Vector2 centre = WidgetCentre();
  if (platform::GLoader3D* boss = CreateGloader3D(centre.x, centre.y)) {
    ui::UIHelper::LoadVFX(boss, _bossHitEffRes);
    _tweens.Add(boss, platform::GTween::DelayedCall(1.0, [this, boss] {
                  FreeGloader3D(boss);
                  CheckPlayEnd().Forget();
                }));
  }
  d_archer::PlaySetting(Params(), "ButterflyDrawSoundArrowPower", view::AudioType::Sound);
  _shake.Play();
  ResetBow();
  for (auto& [quality, list] : _archerTargets) {
    for (auto& unit : list) {
      // Skips cards that are not visible, so slots already hidden do not die a second time.
      if (!unit || !unit->content()->Visible()) continue;
      unit->ChangeState(ArcherTargetUnitState::Died, true);
      PlayHide(unit.get(), 0.5f);
    }
  }
}

void ActivityArcherDreamTreeDialog::ResetBow() {
  DreamTreeModel::Play(_bow, "idle", true);
  if (!_bow) return;
  auto turn = _bow->TweenRotate(0, 0.5);
  turn->SetEase(platform::EaseType::SineOut);
  _tweens.Add(_bow, turn);
}

platform::Task<> ActivityArcherDreamTreeDialog::CheckPlayEnd() {
  // Called after each hit, death or boss effect, but only the call that finds no active loader
  // continues. Earlier calls in a volley return here.
  if (!_effects.Active().empty()) co_return;
  std::weak_ptr<UIDialog> weak = weak_from_this();
  if (ButterflyDreamData* data = ButterflyDreamHelper::Data()) {
    platform::Task<> open = OpenDreamTreeReward(*data);
    co_await std::move(open);
  }
  // The screen may be closed or destroyed while the reward is awaited, so from here on members are
  // reached only through the re-locked pointer, not through this.
  auto self = std::dynamic_pointer_cast<ActivityArcherDreamTreeDialog>(weak.lock());
  if (!self || self->state == ui::State::Close) co_return;
  // Replaces a rebuild that is already waiting, so two checks that both get this far still rebuild
  // the board once.
  d_archer::Cancel(self->_resetPlayTimer);
  self->_resetPlayTimer = platform::Timers::CallLater(0.2, [weak] {
    auto screen = std::dynamic_pointer_cast<ActivityArcherDreamTreeDialog>(weak.lock());
    if (!screen) return;
    screen->_isPlaying = false;
    if (screen->_isfive) screen->_isfive->SetTouchable(true);
    screen->InitUI();
  });
}

void ActivityArcherDreamTreeDialog::OnHide() {
  _tweens.Kill(_bow);
  // Pending timers would otherwise fire on a hidden screen, resetting the bow or starting the
  // power shot's impact.
  for (auto* timer : {&_resetPlayTimer, &_resetBowTimer, &_skillTimer, &_relaxTimer}) d_archer::Cancel(*timer);
  _isPlayRelaxing = false;
  _effects.Clear();
  for (ArcherTargetUnit* unit : _targets) _tweens.Kill(unit);
  _tweens.KillAll();
  // Killing the tweens also removes the callbacks that would have reached CheckPlayEnd, so the
  // reward step is started here for a draw cut short by hiding.
  if (ButterflyDreamData* data = ButterflyDreamHelper::Data()) OpenDreamTreeReward(*data).Forget();
}

void ActivityArcherDreamTreeDialog::OnClose() {
  // Tweens go first because their callbacks hold raw pointers to the targets and loaders that are
  // released below.
  _tweens.KillAll();
  _effects.Release();
  for (auto& [quality, list] : _archerTargets) {
    for (auto& unit : list) {
      if (unit) unit->Clear();
    }
  }
  _shake.list.clear();
  _archerTargets.clear();
  _targets.clear();
}

}  // namespace activity
