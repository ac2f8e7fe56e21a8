// What the galaxy, fish, archer and space-travel skins of the dream-tree screen share: the
// controls bound from the child component "widget" (prize list, draw button, toggle, countdown,
// help, odds, the draw button's click effect and the "state" / "money" controllers), the season
// row and cost, the slot cards "Card_{tier}_{index}", the spawn points, the click gate of
// DrawClickTime, and the effect loaders, tweens and screen shake of their draw animations.
//
//   class ActivityFishDreamTreeDialog : public DreamTreeSkin { ... };
//   auto* fx = _effects.Create(x, y);  ui::UIHelper::LoadVFX(fx, _normalHitEffRes);
//   _tweens.Add(fx, platform::GTween::DelayedCall(0.8, [this, fx] { _effects.Free(fx); }));
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "activity/draws/GachaAwardDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "ui/UIDialog.h"

namespace commerce {
class DrawBtn;
}
namespace config {
class ActivityButterflyTable;
class ActivityParameterTable;
class ActivitySeason;
}  // namespace config
namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}

namespace activity {

// Tweens and delayed calls kept by the object they move, so that one object's or all of them
// can be stopped without completing.
class DreamTreeTweens {
 public:
  std::shared_ptr<platform::GTweener> Add(const void* owner, std::shared_ptr<platform::GTweener> tween);
  void Kill(const void* owner);
  void KillAll();
  std::size_t Running() const;

 private:
  std::vector<std::pair<const void*, std::weak_ptr<platform::GTweener>>> tweens_;
};

// A pool of 3D loaders under one parent: Create takes an idle one (or makes one), Free stops its
// tweens, hides it and returns it; the pool keeps its loaders until Release.
class DreamTreeLoaderPool {
 public:
  DreamTreeLoaderPool(DreamTreeTweens& tweens, bool pivotAnchor) : tweens_(tweens), pivotAnchor_(pivotAnchor) {}
  void SetParent(platform::GComponent* parent) { parent_ = parent; }
  // A shown loader at (x, y), counted as in use; null without a parent.
  platform::GLoader3D* Create(float x, float y);
  void Free(platform::GLoader3D* loader);
  // Every loader in use goes back to the pool.
  void Clear();
  // Every loader, in use or idle, leaves its parent and is disposed.
  void Release();
  const std::vector<platform::GLoader3D*>& Active() const { return active_; }
  std::size_t Idle() const { return pool_.size(); }

 private:
  DreamTreeTweens& tweens_;
  bool pivotAnchor_ = false;
  platform::GComponent* parent_ = nullptr;
  std::vector<platform::GLoader3D*> active_;
  std::vector<platform::GLoader3D*> pool_;
};

// Shakes a set of controls around their positions for a second: a new offset of up to
// `amplitude` per axis every 0.01 to 0.05 s, then every control goes back.
class DreamTreeShake {
 public:
  std::vector<platform::GObject*> list;
  float amplitude = 10;
  float frequencyMin = 0.01f, frequencyMax = 0.05f;
  // Nothing while a shake runs.
  void Play();
  void Update(float dt);
  // Ends a running shake with every control back in place.
  void Stop();
  bool Running() const { return running_; }

 private:
  bool running_ = false;
  float delta_ = 0, duration_ = 0;
  std::map<platform::GObject*, platform::Vector2> cache_;
};

// The skeletal model of a slot: animations on its first track, its speed, an animation's length,
// and loading the tier's model into it.
class DreamTreeModel {
 public:
  static void Play(platform::GLoader3D* loader, const std::string& name, bool loop);
  // Sets the skeleton's time scale; nothing without a loaded skeleton.
  static void SetSpeed(platform::GLoader3D* loader, float speed);
  static float Speed(const platform::GLoader3D* loader);
  // The length in seconds of that animation; 0 when the model has none.
  static float Length(const platform::GLoader3D* loader, const std::string& name);
  // Starts loading the `Model` of the tier's row of the season into the loader (scale 1).
  static void LoadTier(platform::GLoader3D* loader, const ActParam& actParam, std::int32_t qualityId);
  // Child 0 of the card when it is a 3D loader.
  static platform::GLoader3D* FirstLoader(platform::GComponent* card);
  // Removes the loader from its parent and disposes it; the pointer becomes null.
  static void Dispose(platform::GLoader3D*& loader);
  // The first state whose weight is above a random draw below `total` (less the weights walked
  // past); `fallback` when none is.
  template <class S>
  static S PickWeighted(const std::vector<std::pair<S, int>>& weights, int total, S fallback);
};

class DreamTreeSkin : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;

  // Every skin's animations draw from the engine's generator (platform::Random; tests seed it).
  static int RandomInt(int from, int toExcluded);
  static float RandomFloat(float from, float to);
  static float Distance(platform::Vector2 a, platform::Vector2 b);
  // Moves `o` toward `to` by at most `step`, stopping on it.
  static void MoveToward(platform::GObject* o, platform::Vector2 to, float step);

  // The season row and its cost; false without a row or without tier rows.
  bool InitData();
  const config::ActivityButterflyTable* Tiers() const;
  const config::ActivityParameterTable* Params() const;
  // Every card "Card_{tier}_{index}" of the widget, tiers in table order; a missing card is null
  // (it keeps its place).
  void ForEachCard(const std::function<void(std::int32_t, std::int32_t, platform::GComponent*)>& visit) const;
  // The children "spawn1" to "spawn10" of the widget; a missing one is null when `keepMissing`,
  // else skipped.
  std::vector<platform::GObject*> SpawnPoints(bool keepMissing) const;
  // A spawn point's position: entry `index`, or the widget's centre when there is none.
  platform::Vector2 SpawnPosition(const std::vector<platform::GObject*>& spawns, int index) const;
  platform::Vector2 WidgetCentre() const;
  bool Taken(std::int32_t quality, std::int32_t pos) const;
  // 5 when the toggle is selected, else 1.
  virtual std::int32_t DrawCount() const;
  // The draw button for `count`, with "money" page 1 when it is not affordable.
  void RefreshDrawBtn(commerce::DrawBtn* btn, std::int32_t count);
  void ShowList();
  void RenderListItem(int index, platform::GObject* item);
  void UpdateTime();
  // DrawClickTime in whole seconds; 1 when it is no whole number.
  float ClickTime() const;
  // The reward dialog's cell filler and summary, and `drawAgain` as its draw button's setter.
  void InstallRewardCallbacks(ShowGachaDrawBtn drawAgain);
  // The draw-again setter that shows the button for the current count and, with `bindClick`,
  // makes it draw again through this screen's click.
  ShowGachaDrawBtn DrawAgainSetter(bool bindClick, std::int32_t count = 0);
  // Moves the click effect onto the draw button and restarts it.
  void RestartButtonEffect();
  // The season is over: the tip, and true.
  bool SeasonOver() const;
  bool Showing() const { return state == ui::State::UIReady || state == ui::State::Visible; }
  platform::Vector2 PositionOf(const platform::GObject* o) const;

  // The season row, its cost and the reward callbacks (the draw-again setter shows the button for
  // the toggle's count); the click timer at 1 and no draw playing. False without tier rows.
  bool InitTimedData();
  // A draw click of the fish, archer and space-travel skins: the cost, then the click timer
  // above DrawClickTime with no draw playing, the season's end, the click effect and the request.
  void ClickDrawTimed();

  // The board refresh's common part: "state" from IsFive, the draw button, the prize list, the
  // click effect hidden.
  void RefreshControls();

  // ClickDrawTimed unless the skin has its own.
  virtual void OnClickBtnGet() { ClickDrawTimed(); }
  // Remembers the toggle in ButterflyDreamHelper::IsFive and shows the button for it.
  virtual void OnClickBtnIsFive();
  void OnClickBtnInfo();
  void OnClickBtnHelp();

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _info = nullptr;
  platform::GButton* _help = nullptr;
  std::shared_ptr<commerce::DrawBtn> _get;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GButton* _isfive = nullptr;
  platform::GLoader3D* _buttonClickEffect = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _money = nullptr;
  // The season's row as the season table holds it now (null when gone): looked up on each use, so
  // a draw, the help and the prize list after a reload of the tables read the new load.
  const config::ActivitySeason* Season() const;
  std::vector<std::int32_t> _cost;
  float _clickGetTimer = 0;
  bool _isPlaying = false;
  ActParam _actParam;
};

template <class S>
S DreamTreeModel::PickWeighted(const std::vector<std::pair<S, int>>& weights, int total, S fallback) {
  int r = DreamTreeSkin::RandomInt(0, total);
  for (const auto& [state, weight] : weights) {
    if (weight > r) return state;
    r -= weight;
  }
  return fallback;
}

}  // namespace activity
