// The touch-through layer under the battle screen that draws the widgets
// following the battle's units: a bar over each hero (ultimate casting, energy,
// skill level-ups), an HP bar over each living elite enemy, damage and heal
// numbers and memes. Pops come from fixed-size rings, so a long battle makes no
// widget once its rings are full. Also the wall's HP panel of the battle screen.
//
//   auto hud = co_await ui::UIHelper::OpenDialog<battle::BattleHudDialog>();
//   hud->SetWorld(&world);                 // the battle manager, before the battle screen
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/WorldRef.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GLoader;
class GProgressBar;
class GTextField;
class Transition;
}  // namespace platform

namespace battle {

class BattleWorld;
struct BattleCamera;
struct HeroEntity;
struct ShowDamageInfo;
struct ShowMemeInfo;

// A widget at a world position; it owns its component until a parent takes it.
// A battle point as a screen point of the battle camera, in the coordinates of `parent`'s children.
platform::Vector2 BattlePointToLocal(const BattleCamera& camera, platform::Vector2 point, const platform::GComponent* parent);

class HudItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void InitComponent() override;
  virtual void Dispose() override;
  virtual void SetScale(float scale);
  // Moves the item to the screen point of `worldPos` (nothing without a camera or content).
  void SyncPos(const BattleCamera* camera);
  void BringToTop();
  // The component as made; null once it was disposed.
  const std::shared_ptr<platform::GObject>& Object() const { return object_; }

  platform::Vector3 worldPos;

 protected:
  // Builds the component of package `pkg`, component `name` and binds `item` to it;
  // false when it cannot be built or is no UI component.
  static bool Build(HudItem& item, const std::string& pkg, const std::string& name);

 private:
  std::shared_ptr<platform::GObject> object_;
};

class HeroHudItem : public HudItem {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroHudItem"; }
  void InitComponent() override;
  static std::shared_ptr<HeroHudItem> Create();
  void Update(const HeroEntity& hero);

  platform::GProgressBar* bar = nullptr;
  platform::GTextField* num = nullptr;
  platform::Controller* level = nullptr;
  platform::GProgressBar* energy = nullptr;
  std::int32_t _level = 0;
};

class EnemyHudItem : public HudItem {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EnemyHudItem"; }
  void InitComponent() override;
  static std::shared_ptr<EnemyHudItem> Create(std::int32_t hpStyle);
  void RefreshStyle(std::int32_t hpStyle);

  platform::GProgressBar* bar = nullptr;
  platform::Controller* style = nullptr;
  std::int64_t uid = 0;
  float percent = 0;
};

class HudPopItem : public HudItem {
 public:
  void Dispose() override;
  virtual void Play(float time);
  virtual void Stop();
  // Lowers the display time; true while time is left (the item stops when it runs out).
  bool Update(float dt);

  platform::Transition* show = nullptr;
  float time = 0;
};

class DamageItem : public HudPopItem {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DamageItem"; }
  static std::shared_ptr<DamageItem> Create();

  platform::Controller* state = nullptr;
  platform::GTextField* num = nullptr;
};

class MemeItem : public HudPopItem {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MemeItem"; }
  static std::shared_ptr<MemeItem> Create();
  void Stop() override;

  platform::GLoader* icon = nullptr;
  platform::GTextField* text = nullptr;
  platform::Controller* color = nullptr;
  platform::Controller* bg = nullptr;
};

// A fixed ring of pops under one parent.
template <class T>
class HudPopItemCircularList {
 public:
  HudPopItemCircularList(platform::GComponent* parent, int size)
      : _items(static_cast<std::size_t>(size < 0 ? 0 : size)), _parent(parent) {}

  // The item at the cursor (see the .cpp notes of BattleHudDialog): an empty slot takes the first
  // hidden item or a new one; a displaying one is taken only with `overwrite`.
  std::shared_ptr<T> GetOrAdd(const std::function<std::shared_ptr<T>()>& createFunc, bool overwrite) {
    if (_items.empty()) return nullptr;
    std::shared_ptr<T> taken;
    if (!_items[_nextIndex]) {
      for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i] && _items[i]->Content() && !_items[i]->Content()->Visible()) {
          _nextIndex = static_cast<int>(i);
          taken = _items[i];
          break;
        }
      }
      if (!taken) {
        if (!createFunc) return nullptr;
        std::shared_ptr<T> made = createFunc();
        if (!made || !made->Content()) return nullptr;
        if (_parent) _parent->AddChild(made->Object());
        _items[_nextIndex] = made;
        taken = made;
      }
    } else {
      if (!overwrite && _items[_nextIndex]->time > 0) return nullptr;
      taken = _items[_nextIndex];
    }
    _nextIndex = (_nextIndex + 1) % static_cast<int>(_items.size());
    return taken;
  }
  void Update(float dt, const BattleCamera* camera) {
    _showCount = 0;
    for (auto& item : _items) {
      if (!item || item->time <= 0) continue;
      ++_showCount;
      item->time -= dt;
      if (item->time <= 0) {
        item->Stop();
      } else if (camera) {
        item->SyncPos(camera);
      }
    }
  }
  int GetShowCount() const { return _showCount; }
  void Dispose() {
    for (auto& item : _items) {
      if (item) item->Dispose();
      item.reset();
    }
  }
  int Capacity() const { return static_cast<int>(_items.size()); }
  const std::vector<std::shared_ptr<T>>& Items() const { return _items; }

 private:
  std::vector<std::shared_ptr<T>> _items;
  int _nextIndex = 0;
  platform::GComponent* _parent;
  int _showCount = 0;
};

class BattleHudDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BattleHudDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;

  // The world whose units the HUD follows; it reads as none once that world has gone.
  void SetWorld(BattleWorld* world);
  BattleWorld* World() const { return _world.Get(); }
  void DoAddDamage(const ShowDamageInfo& info);
  void DoAddMeme(const ShowMemeInfo& info);
  void UpdatePlayerItem(MemeItem* item, float dt, bool cameraChange, float headOffset);
  void UpdateHeroList(bool cameraChange);
  void UpdateEnemyList(bool cameraChange);
  EnemyHudItem* GetOrAddEnemyHud(std::int64_t uid, std::int32_t initHpStyle);
  // Restyles every enemy bar of unit `uid`.
  void SetEnemyHpStyle(std::int64_t uid, std::int32_t hpStyle);
  // The developer buff inspection dialog of unit `index` (logged while it is absent).
  static void OpenDebugBuffDetailDialog(BattleWorld& world, std::int32_t index);

  platform::GComponent* _damage = nullptr;
  platform::GComponent* _meme = nullptr;
  platform::GComponent* _hero = nullptr;
  platform::GComponent* _enemy = nullptr;
  std::unique_ptr<HudPopItemCircularList<DamageItem>> _damageList;
  std::unique_ptr<HudPopItemCircularList<DamageItem>> _damageOnPlayerList;
  std::unique_ptr<HudPopItemCircularList<MemeItem>> _memeList;
  std::shared_ptr<MemeItem> _memeOnPlayer;
  std::vector<std::shared_ptr<HeroHudItem>> _heroHudList;
  std::vector<std::shared_ptr<EnemyHudItem>> _enemyHudList;

 private:
  // The world this frame, or none; once the world has gone, forgets its camera too.
  BattleWorld* LiveWorld();
  // The camera taken from the world, while the world and the camera last.
  const BattleCamera* MainCamera() const;

  WorldRef _world;
  std::weak_ptr<const BattleCamera> _mainCamera;
  platform::Vector3 _cacheCameraPos;
  float _cacheCameraDist = 0;
};

// The wall's HP and shield on the battle screen.
class PlayerHudPanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PlayerHudPanel"; }
  void InitComponent() override;
  void Update(BattleWorld& world);

  platform::Controller* state = nullptr;
  platform::GProgressBar* hpBar = nullptr;
  platform::GTextField* num = nullptr;
  platform::GTextField* dmgNum = nullptr;
  platform::Transition* change = nullptr;
  std::int64_t _lastHP = 0;
  double _lastShield = 0;
};

}  // namespace battle
