/*
 * Plays a dream-tree draw as shots at swimming fish. OnUpdate notices the GalaxyDraw flag and
 * starts Fight, which goes through PlayLock when no tier-1 slot was drawn and straight to OnFight
 * when one was; PlayFishHit then spaces out the hits, and CheckPlayEnd resets the board and opens
 * the reward. The steps are chained by tweens in _tweens whose callbacks hold raw fish and loader
 * pointers, so OnHide and OnClose kill them. ButterflyDreamHelper::isBig, set in Fight, is read
 * again by the later steps, and the effects still active in _effects decide when the draw is over.
 */
#include "activity/draws/ActivityFishDreamTreeDialog.h"

#include <algorithm>
#include <cmath>

#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/DreamTreeParts.h"
#include "activity/draws/DreamTreeReward.h"
#include "commerce/GachaScreens.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/activity_params/Draws.h"
#include "platform/engine/Time.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"

namespace activity {

void ActivityFishDreamTreeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_bg", _bg, "GLoader3D");
  f.Control("_fight", _fight, "GLoader3D");
  f.Control("_img_bg", _img_bg, "GObject");
  f.Control("_pao", _pao, "GObject");
  DreamTreeSkin::DescribeFields(f);
}

// Builds one FishUnit per card, grouped by tier. A new group starts whenever the quality differs
// from the last group's, so ForEachCard has to go through the cards tier by tier: Fish looks only
// in the first group of a quality.
void ActivityFishDreamTreeDialog::InitComponent() {
  DreamTreeSkin::InitComponent();
  _effects.SetParent(_widget);
  _fishs.clear();
  _shake.list.clear();
  ForEachCard([this](std::int32_t quality, std::int32_t, platform::GComponent* card) {
    if (_fishs.empty() || _fishs.back().first != quality) _fishs.emplace_back(quality, std::vector<std::unique_ptr<FishUnit>>{});
    // A missing card keeps its place (a fish without a card does nothing).
    _fishs.back().second.push_back(std::make_unique<FishUnit>(card, quality, _actParam));
    if (card) _shake.list.push_back(card);
  });
  _spawnPos = SpawnPoints(false);
  if (_pao) _shake.list.push_back(_pao);
  if (_get && _get->Content()) _shake.list.push_back(_get->Content());
  if (_fight && _pao) _fight->SetXY(_fight->X(), _pao->Y() - 50);
}

// Answers null for an unknown tier, a position out of range and a fish without a card. PlayLock
// and PlayHit use content() unchecked and rely on this.
FishUnit* ActivityFishDreamTreeDialog::Fish(std::int32_t quality, std::int32_t pos) {
  for (auto& [q, fishes] : _fishs) {
    if (q != quality) continue;
    if (pos < 0 || static_cast<std::size_t>(pos) >= fishes.size()) return nullptr;
    FishUnit* fish = fishes[static_cast<std::size_t>(pos)].get();
    return fish->content() ? fish : nullptr;
  }
  return nullptr;
}

void ActivityFishDreamTreeDialog::OnShow() {
  InitData();
  InitUI();
}

void ActivityFishDreamTreeDialog::InitData() {
  if (InitTimedData()) _shake.Stop();
}

// Also run by CheckPlayEnd after a draw, so it has to undo the draw's poses: a taken slot is
// hidden, even a tier-1 fish that PlayFishHit passed over, and the others are born again.
void ActivityFishDreamTreeDialog::InitUI() {
  for (auto& [quality, fishes] : _fishs) {
    for (std::size_t i = 0; i < fishes.size(); ++i) {
      FishUnit& fish = *fishes[i];
      if (Taken(quality, static_cast<std::int32_t>(i))) {
        fish.ChangeState(FishUnitState::Hide, true);
      } else {
        fish.Birth();
      }
    }
  }
  RefreshControls();
  if (_fight) _fight->SetVisible(false);
}

// While the dialog is not visible nothing here advances, neither the fish nor the click timer, and
// the draw flag is not looked at.
void ActivityFishDreamTreeDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  const float dt = platform::Time::DeltaTime();
  for (auto& [quality, fishes] : _fishs) {
    for (auto& fish : fishes) fish->Update(dt);
  }
  UpdateTime();
  _clickGetTimer += dt;
  ButterflyDreamData* data = ButterflyDreamHelper::Data();
  if (data && data->IsDirty(ButterflyDreamFlag::GalaxyDraw)) {
    ShowList();
    Fight();
  }
  _shake.Update(dt);
}

// Decides the course of the draw from its tiers: slots {3, 0} and {1, 1} make isBig true because
// of the second. A big draw skips the aiming and puts its drawn fish in the Died state at once;
// otherwise PlayLock does that when the aim ends.
void ActivityFishDreamTreeDialog::Fight() {
  _isPlaying = true;
  ButterflyDreamData* data = ButterflyDreamHelper::Data();
  const auto draws = data ? data->drawInfos : std::vector<pbproto::ActivityButterflyBallInfo>{};
  ButterflyDreamHelper::isBig = std::any_of(draws.begin(), draws.end(), [](const auto& b) { return b.QualityId == 1; });
  if (!ButterflyDreamHelper::isBig) {
    PlayLock();
    return;
  }
  OnFight();
  for (const auto& ball : draws) {
    if (FishUnit* fish = Fish(ball.QualityId, ball.Pos)) fish->ChangeState(FishUnitState::Died, true);
  }
}

void ActivityFishDreamTreeDialog::PlayLock() {
  ButterflyDreamData* data = ButterflyDreamHelper::Data();
  for (const auto& ball : data ? data->drawInfos : std::vector<pbproto::ActivityButterflyBallInfo>{}) {
    FishUnit* fish = Fish(ball.QualityId, ball.Pos);
    if (!fish) continue;
    const platform::Vector2 at = SpawnPosition(_spawnPos, RandomInt(0, static_cast<int>(_spawnPos.size())));
    platform::GLoader3D* marker = CreateGloader3D(at.x, at.y);
    if (!marker) continue;
    ui::UIHelper::LoadVFX(marker, _miaozhunEffect1Str);
    // The marker heads for the fish's current place each frame, at 1.5 times the speed a still
    // target would need. From 400 units away, with _lockTime 0.8, that is 750 units a second,
    // which reaches a still fish in about 0.53 s and leaves the rest for one that swims away.
    fish->lockSpeed = Distance(PositionOf(fish->content()), at) / _lockTime * 1.5f;
    auto tween = platform::GTween::To(0.0f, 1.0f, _lockTime);
    tween->OnUpdate([marker, fish](platform::Vector2) {
      MoveToward(marker, {fish->content()->X(), fish->content()->Y()}, fish->lockSpeed * platform::Time::DeltaTime());
    });
    tween->OnComplete([this, marker, fish] {
      fish->ChangeState(FishUnitState::Died, true);
      FreeGloader3D(marker);
    });
    _tweens.Add(marker, tween);
  }
  // The shot has its own timer instead of hanging on the markers, so a draw whose fish are missing
  // still reaches OnFight and, from there, its end.
  _tweens.Add(this, platform::GTween::DelayedCall(_lockTime, [this] { OnFight(); }));
}

// Waits 0.2 s after the shot in a plain draw, and 1 s in a big one, which then adds a second of
// blast. The first hit thus comes 0.8 + 0.2 = 1 s after a plain result and 1 + 1 = 2 s after a big
// one.
void ActivityFishDreamTreeDialog::OnFight() {
  const bool big = ButterflyDreamHelper::isBig;
  if (_fight) {
    ui::UIHelper::LoadVFX(_fight, big ? _fightEffRes2 : _fightEffRes);
    _fight->SetVisible(false);
    _fight->SetVisible(true);
  }
  if (const config::ActivityParameterTable* params = Params()) {
    const std::string& sound = big ? params->Draws().Butterfly_DrawFiveSound_Shpp : params->Draws().Butterfly_DrawOneSound_Shpp;
    if (!sound.empty()) view::AudioHelper::PlaySound(sound, view::AudioType::Sound, 0);
  }
  _tweens.Add(_fight, platform::GTween::DelayedCall(big ? 1.0 : 0.2, [this, big] {
                if (_fight) _fight->SetVisible(false);
                if (!big) {
                  PlayFishHit();
                  return;
                }
                const platform::Vector2 centre = WidgetCentre();
                platform::GLoader3D* blast = CreateGloader3D(centre.x, centre.y);
                if (blast) ui::UIHelper::LoadVFX(blast, _bossHitEffRes);
                PlayShake();
                _tweens.Add(this, platform::GTween::DelayedCall(1.0, [this, blast] {
                              // Freed before the hits are planned, because PlayFishHit may call
                              // CheckPlayEnd directly, and that returns while an effect is still
                              // active.
                              FreeGloader3D(blast);
                              PlayFishHit();
                            }));
              }));
}

void ActivityFishDreamTreeDialog::PlayFishHit() {
  ButterflyDreamData* data = ButterflyDreamHelper::Data();
  const auto draws = data ? data->drawInfos : std::vector<pbproto::ActivityButterflyBallInfo>{};
  const bool big = ButterflyDreamHelper::isBig;
  int k = 0;
  if (big) {
    // The tier's first fish takes the grand prize's hit; without one, the first drawn of tier 1.
    FishUnit* first = Fish(1, 0);
    for (auto it = draws.begin(); !first && it != draws.end(); ++it) {
      if (it->QualityId == 1) first = Fish(1, it->Pos);
    }
    if (first) {
      PlayHit(first, 0);
      ++k;
    }
  }
  // The hits share _totalhitDelay but are at most 0.1 s apart: 5 draws give 0.1, 10 draws give
  // 0.05. In a big draw of three slots the tier-1 hit comes at 0 and the next at 0.1 x 1 + 0.1 =
  // 0.2 s.
  _hitInterval = draws.empty() ? 0.1f : std::min(_totalhitDelay / static_cast<float>(draws.size()), 0.1f);
  const float extra = big ? 0.1f : 0.0f;
  for (const auto& ball : draws) {
    if (big && ball.QualityId == 1) continue;
    FishUnit* fish = Fish(ball.QualityId, ball.Pos);
    if (!fish) continue;
    PlayHit(fish, _hitInterval * static_cast<float>(k) + extra);
    ++k;
  }
  // A draw with no fish to hit ends here (no hit effect would end it).
  if (k == 0) CheckPlayEnd();
}

// Hides the fish after the delay and shows a hit effect for 0.8 s. The last hit starts less than
// 0.6 s after the first, so the effects all exist before the first one ends, and CheckPlayEnd
// cannot take a gap between two hits for the end.
void ActivityFishDreamTreeDialog::PlayHit(FishUnit* fish, float delay) {
  _tweens.Add(fish, platform::GTween::DelayedCall(delay, [this, fish] {
                platform::GComponent* card = fish->content();
                if (fish->State() != FishUnitState::Hide || card->Visible()) fish->ChangeState(FishUnitState::Hide, true);
                platform::GLoader3D* hit = CreateGloader3D(card->X(), card->Y());
                if (!hit) return;
                ui::UIHelper::LoadVFX(hit, _normalHitEffRes);
                _tweens.Add(hit, platform::GTween::DelayedCall(0.8, [this, hit] {
                              FreeGloader3D(hit);
                              CheckPlayEnd();
                            }));
              }));
}

// Runs after each hit effect, but only the call that finds no effect active ends the draw: with
// five hits the first four return here.
void ActivityFishDreamTreeDialog::CheckPlayEnd() {
  if (!_effects.Active().empty()) return;
  _isPlaying = false;
  InitUI();
  if (ButterflyDreamData* data = ButterflyDreamHelper::Data()) OpenDreamTreeReward(*data).Forget();
}

// Killing the tweens drops the chain that would have led to CheckPlayEnd, so the reward is opened
// from here instead.
void ActivityFishDreamTreeDialog::OnHide() {
  _tweens.Kill(_fight);
  _effects.Clear();
  for (auto& [quality, fishes] : _fishs) {
    for (auto& fish : fishes) _tweens.Kill(fish.get());
  }
  _tweens.KillAll();
  if (ButterflyDreamData* data = ButterflyDreamHelper::Data()) OpenDreamTreeReward(*data).Forget();
}

// The tweens go first, since their callbacks use the FishUnit objects that _fishs.clear()
// destroys.
void ActivityFishDreamTreeDialog::OnClose() {
  _tweens.KillAll();
  _effects.Release();
  for (auto& [quality, fishes] : _fishs) {
    for (auto& fish : fishes) fish->Clear();
  }
  _fishs.clear();
  if (ButterflyDreamData* data = ButterflyDreamHelper::Data()) OpenDreamTreeReward(*data).Forget();
}

}  // namespace activity
