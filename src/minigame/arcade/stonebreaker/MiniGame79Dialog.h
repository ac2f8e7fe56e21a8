// The layered stone breaker: five stones stacked one per layer, broken from the top down with
// the hammer button. Each layer needs its number of hits within its own time; a broken stone
// plays its break, the stack moves up and the next layer's clock starts. All five broken wins;
// a layer's clock running out loses. The layers are the same for every level.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame::mg79 {

// A stone of the stack ("ui://MiniGame79/Unit_Stone"): its look per layer ("state"), whole or
// cracked ("state2"), the hit effect and the two halves of its break ("t0", "t1").
class MiniGame79Stone : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://MiniGame79/Unit_Stone";
  static constexpr double HitFxDuration = 0.2;

  ~MiniGame79Stone() override;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MiniGame79Stone"; }
  const char* TypeName() const override { return "MiniGame79Stone"; }
  void Dispose() override;

  void SetBroken(bool broken);
  void SetLayerState(int layerIndex);
  void BindProgress(int totalHits);
  void SetRemainingHits(int remainingHits);
  void PlayHitFx();
  // "t0", then "t1", then onComplete; a missing transition ends the chain there.
  void PlayBreakAnimation(std::function<void()> onComplete);
  bool HitFxRunning() const { return _hitFxTweener != nullptr; }

  platform::GLoader* _stone = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
  int TotalRequiredHits = 0;
  int RemainingHits = 0;

 private:
  void StopHitFx();
  std::shared_ptr<platform::GTweener> _hitFxTweener;
};

class MiniGame79Dialog : public ArcadeGameDialog {
 public:
  static constexpr float HitCooldownSeconds = 0.05f;
  static constexpr double ResultDelaySeconds = 0.6;

  struct MiniGame79LayerConfig {
    int RequiredHits = 0;
    float TimeLimit = 0;
  };
  struct MiniGame79LayerState {
    MiniGame79LayerConfig Config;
    int RemainingHits = 0;
    float RemainingTime = 0;
  };

  MiniGame79Dialog();
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame79Dialog"; }

  const std::vector<MiniGame79LayerState>& Layers() const { return _layers; }
  const std::vector<MiniGame79LayerConfig>& LayerConfigs() const { return _layerConfigs; }
  bool IsGameOver() const { return _isGameOver; }
  bool IsLayerBreaking() const { return _isLayerBreaking; }
  MiniGame79Stone* StoneAt(int index) const;

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GButton* _btnHit = nullptr;

 private:
  void StartLevel();
  void SetCurrentLayer();
  void UpdateText(float time, int count);
  void OnRenderStone(int index, platform::GObject* obj);
  void CheckGameResult(float dt);
  void OnStoneClicked();
  void HandleHit();
  void BreakLayer();
  void RemoveLayer();
  void ShowResultPanel(bool isWin);
  void RedrawList();

  std::vector<MiniGame79LayerConfig> _layerConfigs;
  std::vector<MiniGame79LayerState> _layers;
  std::int32_t _curLevel = 1;
  bool _isGameOver = false;
  bool _isLayerBreaking = false;
  float _hitCooldownTimer = 0;
  int hitClickId_ = 0;
};

void RegisterMiniGame79Items();

}  // namespace minigame::mg79
