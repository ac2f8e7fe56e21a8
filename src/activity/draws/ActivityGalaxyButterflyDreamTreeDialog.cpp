/*
 * Plays a dream-tree draw as aiming effects that fly to cards and flip them. A click passes the
 * checks in OnClickBtnGet and DrawCallSer sends the request; OnUpdate later notices the GalaxyDraw
 * flag and starts DrawOne or DrawFive, whose tweens end in Flip, either directly or through the
 * sweep in fightBoss. OnUpdate also watches drawTargetLst, the cards of the running draw, and
 * opens the reward once they are all flipped. While that list is not empty new clicks are refused,
 * so a card that goes into it must be flipped in the end, or the list cleared as OnHide does.
 */
#include "activity/draws/ActivityGalaxyButterflyDreamTreeDialog.h"

#include <algorithm>

#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/DreamTreeParts.h"
#include "activity/draws/DreamTreeReward.h"
#include "config/ActivityButterflyTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/activity_params/Draws.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"
#include "view/scene/AssetHelper.h"

namespace activity {

void ActivityGalaxyButterflyDreamTreeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_treeclick", _treeclick, "GLoader");
  DreamTreeSkin::DescribeFields(f);
}

// Groups the cards by tier in Post and keeps the way back from card to tier in PostToQual. A group
// starts when the quality changes, so the cards have to come tier by tier. Both hold plain
// pointers to cards they do not own.
void ActivityGalaxyButterflyDreamTreeDialog::InitComponent() {
  DreamTreeSkin::InitComponent();
  Post.clear();
  PostToQual.clear();
  ForEachCard([this](std::int32_t quality, std::int32_t, platform::GComponent* card) {
    if (Post.empty() || Post.back().first != quality) Post.emplace_back(quality, std::vector<platform::GComponent*>{});
    // A missing card keeps its place, so the later cards keep their positions.
    Post.back().second.push_back(card);
    if (card) PostToQual[card] = quality;
  });
  _spawnPos = SpawnPoints(true);
  // A tap on the board does nothing in this skin.
  if (_treeclick) _treeclick->OnClick().Add([](platform::EventContext&) {});
}

// Null for an unknown tier, a position out of range or a slot whose card is missing; the draw
// methods leave such a result out of their targets.
platform::GComponent* ActivityGalaxyButterflyDreamTreeDialog::Card(std::int32_t quality, std::int32_t pos) const {
  for (const auto& [q, cards] : Post) {
    if (q == quality)
      return pos >= 0 && static_cast<std::size_t>(pos) < cards.size() ? cards[static_cast<std::size_t>(pos)] : nullptr;
  }
  return nullptr;
}

// Page 1 of the card's state controller is the flipped side. No other record says that a drawn
// card is done. A null card, or one without the controller, counts as not flipped.
bool ActivityGalaxyButterflyDreamTreeDialog::Flipped(const platform::GComponent* card) {
  const platform::Controller* c = card ? card->GetController("state") : nullptr;
  return c && c->SelectedIndex() == 1;
}

// Changes the card's page and nothing else; the end of the draw is noticed by OnUpdate, which
// polls the pages.
void ActivityGalaxyButterflyDreamTreeDialog::Flip(platform::GComponent* card) {
  if (card) platform::uitk::SelectPage(card->GetController("state"), 1);
}

void ActivityGalaxyButterflyDreamTreeDialog::OnShow() {
  InitData();
  RefreshNoFightLst();
  Refresh();
  // OnClickBtnGet wants the timer above ClickTime(). Starting from 1 instead of 0 means that with
  // a click time of 1 the next frame's step is already enough.
  _drawTimer = 1;
  platform::uitk::SelectPage(_state, _drawOne ? 0 : 1);
  if (_isfive) _isfive->SetSelected(!_drawOne);
}

void ActivityGalaxyButterflyDreamTreeDialog::Refresh() {
  ShowList();
  UpdateTime();
  RefreshDrawBtn(_get.get(), DrawCount());
}

// Sets the pages in both directions, so a card that fightBoss flipped without its slot being taken
// turns back here.
void ActivityGalaxyButterflyDreamTreeDialog::ShowTree() {
  for (const auto& [quality, cards] : Post) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (cards[i])
        platform::uitk::SelectPage(cards[i]->GetController("state"), Taken(quality, static_cast<std::int32_t>(i)) ? 1 : 0);
    }
  }
}

// Rebuilds the cards still to be won, on show and after a finished draw but not when a result
// arrives. During an animation the list therefore still holds the drawn cards, and fightBoss needs
// them there, because in a big draw it is the sweep that flips them.
void ActivityGalaxyButterflyDreamTreeDialog::RefreshNoFightLst() {
  _hasNoFight.clear();
  for (const auto& [quality, cards] : Post) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (cards[i] && !Taken(quality, static_cast<std::int32_t>(i))) _hasNoFight.push_back(cards[i]);
    }
  }
  ShowTree();
}

// Switches between page 0 for a single draw and page 1 for several. A draw that is already playing
// is not affected, since its animation follows the size of the result.
void ActivityGalaxyButterflyDreamTreeDialog::OnClickBtnIsFive() {
  _drawOne = !_drawOne;
  platform::uitk::SelectPage(_state, _drawOne ? 0 : 1);
  RefreshDrawBtn(_get.get(), DrawCount());
}

// Affordability is tested first. After that a click is refused while a draw still has targets, or
// until the timer exceeds ClickTime(): with a click time of 1, a timer of exactly 1 is refused and
// 1.02 passes.
void ActivityGalaxyButterflyDreamTreeDialog::OnClickBtnGet() {
  const std::int32_t count = DrawCount();
  if (!ActivityTemplateHelper::IsEnoughBuy(_cost, count)) return;
  if (!drawTargetLst.empty() || _drawTimer <= ClickTime()) return;
  drawTargetLst.clear();
  // Between the request and its answer drawTargetLst is still empty, so this reset is what holds
  // back a second click.
  _drawTimer = 0;
  DrawCallSer(count);
}

// Sends nothing once the season is over or when there is none. The reward callbacks are installed
// before the request goes out, and the sound and button effect start with the request instead of
// waiting for its answer.
void ActivityGalaxyButterflyDreamTreeDialog::DrawCallSer(std::int32_t times) {
  const config::ActivitySeason* season = Season();
  if (SeasonOver() || !season) return;
  InstallRewardCallbacks(DrawAgainSetter(true, times));
  if (const config::ActivityParameterTable* params = Params()) {
    const std::string& sound =
        times == 1 ? params->Draws().Butterfly_DrawOneSound_Galaxy : params->Draws().Butterfly_DrawFiveSound_Galaxy;
    if (!sound.empty()) view::AudioHelper::PlaySound(sound, view::AudioType::Sound, 0);
  }
  RestartButtonEffect();
  ButterflyDreamHelper::ActivityDrawReq(season->ActivityID, season->Turn, times);
}

void ActivityGalaxyButterflyDreamTreeDialog::OnUpdate() {
  // Counted before the visibility test, so the wait between clicks does not depend on the dialog's
  // state.
  _drawTimer += platform::Time::DeltaTime();
  if (state != ui::State::Visible) return;
  ButterflyDreamData* data = ButterflyDreamHelper::Data();
  if (data && data->IsDirty(ButterflyDreamFlag::GalaxyDraw)) {
    // The reward summary follows this draw's grand prize (a tier-1 slot).
    ButterflyDreamHelper::isBig =
        std::any_of(data->drawInfos.begin(), data->drawInfos.end(), [](const auto& b) { return b.QualityId == 1; });
    // The result's own count picks the animation: a result of several slots animated as a single
    // draw would flip only its first card and leave the screen waiting.
    if (data->drawInfos.size() == 1) {
      DrawOne();
    } else if (!data->drawInfos.empty()) {
      // Takes any result of two or more slots, not just five. An empty result starts no animation
      // and only refreshes the screen.
      DrawFive();
    }
    Refresh();
  }
  // The test for an empty list is needed because all_of is true for one, which would open the
  // reward on every idle frame. Clearing the list below makes the reward open once per draw, and
  // the timer reset makes the next click wait again.
  if (!drawTargetLst.empty() && std::all_of(drawTargetLst.begin(), drawTargetLst.end(), &Flipped)) {
    _drawTimer = 0;
    if (data) OpenDreamTreeReward(*data).Forget();
    drawTargetLst.clear();
    RefreshNoFightLst();
    Refresh();
  }
}

// Drops a running draw: without targets OnUpdate has nothing to wait for, and killing the tweens
// stops callbacks that hold pointers to the loaders removed next.
void ActivityGalaxyButterflyDreamTreeDialog::OnHide() {
  drawTargetLst.clear();
  _tweeners.KillAll();
  if (_buttonClickEffect) _buttonClickEffect->SetVisible(false);
  // Walks over a copy, because DisPoseLoader erases each loader from hasUseGLoader3d.
  for (platform::GLoader3D* loader : std::vector<platform::GLoader3D*>(hasUseGLoader3d)) DisPoseLoader(loader);
  hasUseGLoader3d.clear();
  _fightOneTarget = nullptr;
  view::AssetHelper::TryUnload(false);
}

// The widget owns the new loader; hasUseGLoader3d keeps a plain pointer so that it can be found
// and removed later. Without a widget the result is null, which DisPoseLoader and
// SetLoaderScaleByQuality accept.
platform::GLoader3D* ActivityGalaxyButterflyDreamTreeDialog::CreateGloader3DSetPosEffect(float x, float y,
                                                                                         const std::string& effect) {
  if (!_widget) return nullptr;
  auto made = std::make_shared<platform::GLoader3D>();
  platform::GLoader3D* loader = made.get();
  hasUseGLoader3d.push_back(loader);
  _widget->AddChild(std::move(made));
  loader->GObject::SetScale(1, 1);
  loader->SetXY(x, y);
  ui::UIHelper::LoadVFX(loader, effect);
  return loader;
}

// Acts only on loaders listed in hasUseGLoader3d. Null or an already removed loader is merely
// compared, so disposing twice does nothing.
void ActivityGalaxyButterflyDreamTreeDialog::DisPoseLoader(platform::GLoader3D* loader) {
  auto it = std::find(hasUseGLoader3d.begin(), hasUseGLoader3d.end(), loader);
  if (!loader || it == hasUseGLoader3d.end()) return;
  hasUseGLoader3d.erase(it);
  // The tweens under this loader's key write to it through a plain pointer, so they have to end
  // before it is removed.
  _tweeners.Kill(loader);
  if (loader == _fightOneTarget) _fightOneTarget = nullptr;
  if (_widget) _widget->RemoveChild(loader, true);
}

void ActivityGalaxyButterflyDreamTreeDialog::SetLoaderScaleByQuality(platform::GLoader3D* loader, std::int32_t quality,
                                                                     bool tween) {
  if (!loader) return;
  // Tier 1 keeps full size and each later tier is smaller by smallFactor: with a factor of 0.1,
  // tier 3 would get 1 - 0.1 x 2 = 0.8.
  const float to = 1 - smallFactor * static_cast<float>(quality - 1);
  if (!tween) {
    loader->GObject::SetScale(to, to);
    return;
  }
  // Lasts as long as one leg of FightOne, so the aim reaches the card's size as it reaches the
  // card.
  _tweeners.Add(loader, platform::GTween::To(loader->ScaleX(), to, _oneFightMoveTime)
                            ->OnUpdate([loader](platform::Vector2 v) { loader->GObject::SetScale(v.x, v.x); })
                            .shared_from_this());
}

// Starts the single draw: one aim appears at a random spawn point and FightOne leads it to the
// card. If the result's slot has no card, the target list stays empty and the screen is free for
// the next click.
void ActivityGalaxyButterflyDreamTreeDialog::DrawOne() {
  ButterflyDreamData* data = ButterflyDreamHelper::Data();
  drawTargetLst.clear();
  if (!data) return;
  for (const auto& ball : data->drawInfos) {
    if (platform::GComponent* card = Card(ball.QualityId, ball.Pos)) drawTargetLst.push_back(card);
  }
  if (drawTargetLst.empty()) return;
  _drawOneTarget = drawTargetLst.front();
  // The card is now listed twice, which does not change the wait, as both entries turn flipped
  // together.
  drawTargetLst.push_back(_drawOneTarget);
  _drawOnePlayTime = 0;
  const int spawn = RandomInt(0, static_cast<int>(_spawnPos.size()) - 1);
  const platform::Vector2 at = SpawnPosition(_spawnPos, spawn);
  _fightOneTarget = CreateGloader3DSetPosEffect(at.x, at.y, _miaozhunEffect1Str);
  FightOne();
}

// Plays one leg of the aim's way and calls itself when a hop ends. The last leg goes to the drawn
// card and leads on to the hit.
void ActivityGalaxyButterflyDreamTreeDialog::FightOne() {
  platform::GLoader3D* aim = _fightOneTarget;
  if (!aim || !_drawOneTarget) return;
  // At most four legs, the last one to the drawn card. With 10 cards left n is 4, so calls 1 to 3
  // hop to random cards and call 4 goes to the target; with one card left the first call already
  // does.
  const int n = std::min(static_cast<int>(_hasNoFight.size()), 4);
  ++_drawOnePlayTime;
  const bool hop = _drawOnePlayTime < n;
  platform::GComponent* to =
      hop ? _hasNoFight[static_cast<std::size_t>(RandomInt(0, static_cast<int>(_hasNoFight.size()) - 1))] : _drawOneTarget;
  const std::int32_t quality = PostToQual.count(to) ? PostToQual.at(to) : 1;
  SetLoaderScaleByQuality(aim, quality, true);
  auto move = platform::GTween::To(platform::Vector2{aim->X(), aim->Y()}, PositionOf(to), _oneFightMoveTime);
  move->OnUpdate([aim](platform::Vector2 p) { aim->SetXY(p.x, p.y); });
  move->OnComplete([this, hop, aim, quality, to] {
    if (hop) {
      FightOne();
      return;
    }
    ui::UIHelper::LoadVFX(aim, _miaozhunEffect2Str);
    _tweeners.Add(aim, platform::GTween::DelayedCall(0.6, [this, aim, quality, to] {
                    // A tier-1 card is not flipped from here: it is still in _hasNoFight, so the
                    // sweep reaches it.
                    if (quality == 1) {
                      ui::UIHelper::LoadVFX(aim, _bossFightEffectStr);
                      fightBoss();
                      return;
                    }
                    ui::UIHelper::LoadVFX(aim, _normalFightEffectStr);
                    platform::GLoader3D* second = CreateGloader3DSetPosEffect(to->X(), to->Y(), _normalFightEffectStr1);
                    SetLoaderScaleByQuality(second, quality, false);
                    // Kept under this instead of the aim, because DisPoseLoader(aim) kills the
                    // tweens under the aim's key and this timer is the one calling it.
                    _tweeners.Add(this, platform::GTween::DelayedCall(_stateDelayTime, [this, aim, second, to] {
                                    if (!Showing()) return;
                                    DisPoseLoader(aim);
                                    DisPoseLoader(second);
                                    Flip(to);
                                  }));
                  }));
  });
  _tweeners.Add(aim, move);
}

// Gives each result its own aim, and all fly at once, straight to their cards and without hops.
// With {1, 0} and {3, 2} the draw is big: the tier-1 aim starts fightBoss on landing, and that
// sweep flips both cards.
void ActivityGalaxyButterflyDreamTreeDialog::DrawFive() {
  ButterflyDreamData* data = ButterflyDreamHelper::Data();
  drawTargetLst.clear();
  if (!data) return;
  const bool big = std::any_of(data->drawInfos.begin(), data->drawInfos.end(), [](const auto& b) { return b.QualityId == 1; });
  for (const auto& ball : data->drawInfos) {
    platform::GComponent* card = Card(ball.QualityId, ball.Pos);
    if (!card) continue;
    const std::int32_t quality = ball.QualityId;
    const platform::Vector2 at = SpawnPosition(_spawnPos, RandomInt(0, static_cast<int>(_spawnPos.size()) - 1));
    platform::GLoader3D* aim = CreateGloader3DSetPosEffect(at.x, at.y, _miaozhunEffect1Str);
    if (!aim) continue;
    // Listed only once the card and its aim both exist. A target that nothing flies to might never
    // flip, and OnUpdate would go on waiting for it.
    drawTargetLst.push_back(card);
    SetLoaderScaleByQuality(aim, quality, false);
    auto move = platform::GTween::To(at, PositionOf(card), _fiveFightMoveTime);
    move->OnUpdate([aim](platform::Vector2 p) { aim->SetXY(p.x, p.y); });
    move->OnComplete([this, aim, quality, card, big] {
      ui::UIHelper::LoadVFX(aim, _miaozhunEffect2Str);
      _tweeners.Add(aim, platform::GTween::DelayedCall(0.6, [this, aim, quality, card, big] {
                      if (quality == 1) {
                        ui::UIHelper::LoadVFX(aim, _bossFightEffectStr);
                        fightBoss();
                        return;
                      }
                      ui::UIHelper::LoadVFX(aim, _normalFightEffectStr);
                      // The sweep flips this card.
                      if (big) return;
                      platform::GLoader3D* second = CreateGloader3DSetPosEffect(aim->X(), aim->Y(), _normalFightEffectStr1);
                      SetLoaderScaleByQuality(second, quality, false);
                      _tweeners.Add(this, platform::GTween::DelayedCall(_stateDelayTime, [this, aim, second, card] {
                                      if (!Showing()) return;
                                      DisPoseLoader(aim);
                                      DisPoseLoader(second);
                                      Flip(card);
                                    }));
                    }));
    });
    _tweeners.Add(aim, move);
  }
}

// Sweeps over the cards that were still to be won when the draw began, drawn or not, and flips
// each in turn. Card i starts at i times _allRewardDelayTime, so the first starts without delay;
// at 0.1 s the fifth would start at 0.4 s and flip _stateDelayTime later.
void ActivityGalaxyButterflyDreamTreeDialog::fightBoss() {
  const std::vector<platform::GComponent*> cards = _hasNoFight;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    platform::GComponent* card = cards[i];
    // Each timer carries its own card pointer, so rebuilding _hasNoFight when the draw ends does
    // not disturb the cards still to come.
    _tweeners.Add(this, platform::GTween::DelayedCall(_allRewardDelayTime * static_cast<double>(i), [this, card] {
                    if (!Showing()) return;
                    const std::int32_t quality = PostToQual.count(card) ? PostToQual.at(card) : 1;
                    platform::GLoader3D* a = CreateGloader3DSetPosEffect(card->X(), card->Y(), _normalFightEffectStr);
                    platform::GLoader3D* b = CreateGloader3DSetPosEffect(card->X(), card->Y(), _normalFightEffectStr1);
                    SetLoaderScaleByQuality(a, quality, false);
                    SetLoaderScaleByQuality(b, quality, false);
                    _tweeners.Add(this, platform::GTween::DelayedCall(_stateDelayTime, [this, a, b, card] {
                                    if (!Showing()) return;
                                    DisPoseLoader(a);
                                    DisPoseLoader(b);
                                    Flip(card);
                                  }));
                  }));
  }
}

}  // namespace activity
