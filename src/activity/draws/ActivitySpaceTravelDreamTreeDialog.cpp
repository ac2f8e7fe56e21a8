/*
 * Runs a draw page whose cards are planets, each wrapped in a unit that is updated every frame
 * while no draw effect plays. When the shared draw data reports a new galaxy draw, the update
 * refreshes the list and starts the capture effects, one group of timed loaders per drawn ball.
 * Each timer frees its own loader and then checks whether the pools are empty; the last one resets
 * the planets and opens the reward. The planets must be built in InitComponent before the page is
 * shown, since showing it sets their states.
 */
#include "activity/draws/ActivitySpaceTravelDreamTreeDialog.h"

#include <algorithm>
#include <cmath>

#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/DreamTreeParts.h"
#include "activity/draws/DreamTreeReward.h"
#include "commerce/GachaScreens.h"
#include "config/ActivitySeason.h"
#include "platform/engine/Time.h"
#include "ui/UIHelper.h"

namespace activity {

void ActivitySpaceTravelDreamTreeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_fight", _fight, "GLoader3D");
  f.Control("_pao", _pao, "GObject");
  DreamTreeSkin::DescribeFields(f);
}

void ActivitySpaceTravelDreamTreeDialog::InitComponent() {
  DreamTreeSkin::InitComponent();
  _vfxs.SetParent(_widget);
  _spines.SetParent(_widget);
  if (_fight && _pao) _fight->SetXY(_fight->X(), _pao->Y() - 50);
  _planets.clear();
  platform::GObject* middle = _widget ? _widget->GetChild("Card_1_0") : nullptr;
  const platform::Vector2 centre = PositionOf(middle);
  // Cards are grouped by comparing with the last group only, so this relies on ForEachCard giving
  // all cards of one quality in a row; a quality that came back later would start a second group
  // that Planet never reaches.
  ForEachCard([this, centre](std::int32_t quality, std::int32_t, platform::GComponent* card) {
    if (_planets.empty() || _planets.back().first != quality) {
      _planets.emplace_back(quality, std::vector<std::unique_ptr<PlanetUnit>>{});
    }
    // A missing card keeps its place (null), so the later planets keep their positions.
    _planets.back().second.push_back(
        card ? std::make_unique<PlanetUnit>(card, quality, Distance(PositionOf(card), centre), centre, _actParam) : nullptr);
  });
  _spawnPos = SpawnPoints(false);
}

// Null means an unknown quality, a position out of range or a card missing from the layout, so
// callers must test the result.
PlanetUnit* ActivitySpaceTravelDreamTreeDialog::Planet(std::int32_t quality, std::int32_t pos) const {
  for (const auto& [q, list] : _planets) {
    if (q == quality)
      return pos >= 0 && static_cast<std::size_t>(pos) < list.size() ? list[static_cast<std::size_t>(pos)].get() : nullptr;
  }
  return nullptr;
}

// Tiers count from 1: tier 1 reads entry 0, while tier 0 or one past the list gives an empty
// string.
std::string ActivitySpaceTravelDreamTreeDialog::RingEffect(std::int32_t tier) const {
  return tier >= 1 && static_cast<std::size_t>(tier) <= _selectEffectStr.size()
             ? _selectEffectStr[static_cast<std::size_t>(tier - 1)]
             : std::string();
}

void ActivitySpaceTravelDreamTreeDialog::OnShow() {
  InitData();
  InitUI();
}

void ActivitySpaceTravelDreamTreeDialog::InitData() { InitTimedData(); }

// Runs on show and again after the effects end, so planets left in Stop by a capture get a fresh
// state from what is taken by then.
void ActivitySpaceTravelDreamTreeDialog::InitUI() {
  for (auto& [quality, list] : _planets) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      list[i]->ChangeState(Taken(quality, static_cast<std::int32_t>(i)) ? PlanetUnitState::Hide : PlanetUnitState::Birth);
    }
  }
  RefreshControls();
  if (_fight) _fight->SetVisible(false);
}

void ActivitySpaceTravelDreamTreeDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  const float dt = platform::Time::DeltaTime();
  // Planets stand still during the effects, while the countdown and the click timer below keep
  // running.
  if (!_isPlaying) {
    for (auto& [quality, list] : _planets) {
      for (auto& planet : list) {
        if (planet) planet->Update(dt);
      }
    }
  }
  UpdateTime();
  _clickGetTimer += dt;
  ButterflyDreamData* data = ButterflyDreamHelper::Data();
  if (data && data->IsDirty(ButterflyDreamFlag::GalaxyDraw)) {
    ShowList();
    Fight();
  }
}

platform::Vector2 ActivitySpaceTravelDreamTreeDialog::GetRandomSpawnPos() const {
  return SpawnPosition(_spawnPos, RandomInt(0, static_cast<int>(_spawnPos.size())));
}

void ActivitySpaceTravelDreamTreeDialog::Fight() {
  _isPlaying = true;
  ButterflyDreamData* data = ButterflyDreamHelper::Data();
  const auto draws = data ? data->drawInfos : std::vector<pbproto::ActivityButterflyBallInfo>{};
  ButterflyDreamHelper::isBig = std::any_of(draws.begin(), draws.end(), [](const auto& b) { return b.QualityId == 1; });
  bool any = false;
  for (const auto& ball : draws) {
    PlanetUnit* planet = Planet(ball.QualityId, ball.Pos);
    if (!planet) continue;
    any = true;
    PlayLock(planet, ball.QualityId);
  }
  // A draw with no planet to capture ends at once (no loader would end it).
  if (!any) CheckPlayEnd();
}

void ActivitySpaceTravelDreamTreeDialog::PlayLock(PlanetUnit* planet, std::int32_t tier) {
  const platform::Vector2 at = GetRandomSpawnPos();
  platform::GLoader3D* saucer = _spines.Create(at.x, at.y);
  if (!saucer) return;
  const bool top = tier == 1;
  const float scale = top ? 1.0f : 0.7f;
  saucer->SetScale(scale);
  ui::UIHelper::LoadSpineModel(saucer, top ? _miaozhunEffect2Str : _miaozhunEffect1Str, scale, {}, {"move"}).Forget();
  platform::GComponent* card = planet->content();
  // The factor 1.5 brings the saucer in before the tween ends: 600 units with a _lockTime of 2
  // give a speed of 450, so about 1.3 seconds of flight.
  planet->lockSpeed = Distance(PositionOf(card), at) / _lockTime * 1.5f;
  const float above = top ? 170.0f : 110.0f;
  auto fly = platform::GTween::To(0.0f, 1.0f, _lockTime);
  fly->SetDelay(0.5);
  // The tween serves only as a clock and its value is ignored; each frame steps the saucer towards
  // a point above the card.
  fly->OnUpdate([saucer, planet, card, above](platform::Vector2) {
    MoveToward(saucer, {card->X(), card->Y() - above}, planet->lockSpeed * platform::Time::DeltaTime());
  });
  fly->OnComplete([this, saucer, planet, top] {
    DreamTreeModel::Play(saucer, "idle", true);
    // Two balls may name the same planet, so the state is set only once.
    if (planet->State() != PlanetUnitState::Stop) planet->ChangeState(PlanetUnitState::Stop);
    _tweens.Add(saucer, platform::GTween::DelayedCall(_captureTime, [this, saucer] {
                  _spines.Free(saucer);
                  CheckPlayEnd();
                }));
    // With the card at y 600, a top saucer hovers at 430 and this effect sits at 485, between the
    // two.
    platform::GLoader3D* capture = _vfxs.Create(saucer->X(), saucer->Y() + 55);
    if (!capture) return;
    ui::UIHelper::LoadVFX(capture, top ? _hitEffect2Str : _hitEffect1Str);
    _tweens.Add(capture, platform::GTween::DelayedCall(_captureTime, [this, capture] {
                  _vfxs.Free(capture);
                  CheckPlayEnd();
                }));
  });
  _tweens.Add(saucer, fly);
  platform::GLoader3D* ring = _vfxs.Create(card->X(), card->Y());
  if (!ring) return;
  // A tier without a ring clears the loader.
  ui::UIHelper::LoadVFX(ring, RingEffect(tier));
  // The 0.5 matches the delay of the flight, so the ring ends with the saucer: for a lock of 2 and
  // a capture of 1, both go at 3.5 seconds.
  _tweens.Add(ring, platform::GTween::DelayedCall(_lockTime + _captureTime + 0.5, [this, ring] {
                _vfxs.Free(ring);
                CheckPlayEnd();
              }));
}

// Each call but the last returns here because other loaders are still active, so several captured
// planets lead to one reset and one reward.
void ActivitySpaceTravelDreamTreeDialog::CheckPlayEnd() {
  if (!_vfxs.Active().empty() || !_spines.Active().empty()) return;
  _isPlaying = false;
  InitUI();
  if (ButterflyDreamData* data = ButterflyDreamHelper::Data()) OpenDreamTreeReward(*data).Forget();
}

void ActivitySpaceTravelDreamTreeDialog::OnHide() {
  _tweens.Kill(_fight);
  _vfxs.Clear();
  _spines.Clear();
  if (ButterflyDreamData* data = ButterflyDreamHelper::Data()) OpenDreamTreeReward(*data).Forget();
}

void ActivitySpaceTravelDreamTreeDialog::OnClose() {
  // The callbacks hold this page, its loaders and raw planet pointers, so they must be stopped
  // before any of these are released. That also drops the calls to CheckPlayEnd, which is why the
  // reward is opened below.
  _tweens.KillAll();
  _vfxs.Release();
  _spines.Release();
  for (auto& [quality, list] : _planets) {
    for (auto& planet : list) {
      if (planet) planet->Clear();
    }
  }
  _planets.clear();
  if (ButterflyDreamData* data = ButterflyDreamHelper::Data()) OpenDreamTreeReward(*data).Forget();
}

}  // namespace activity
