// The entrance of a team screen's area, the same for the line-up screens: the camera's position
// kept (the screen puts it back when it closes), the enemies and the collector hidden, the group
// game shown, the tip shown after GroupTipDelay, the screen's "up" transition played, and the
// camera raised to Dialog::CameraY in Dialog::kCameraMoveSeconds of unscaled time; `done` runs
// when it is there. Included by the screens' sources only (it reads their members).
//
//   EnterGroupArea(*this, [weak] { ... });
#pragma once

#include <functional>
#include <memory>

#include "data/params/ModesLineup.h"
#include "modes/lineup/GroupWidgets.h"
#include "modes/lineup/IdleScene.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"

namespace modes {

template <class Dialog>
void EnterGroupArea(Dialog& dialog, std::function<void()> done) {
  IdleScene& idle = IdleScene::Current();
  const auto camera = idle.CameraPosition();
  dialog._hasCamera = camera.has_value();
  dialog.bakCameraPos = camera.value_or(platform::Vector3{});
  idle.ClearEnemies();
  idle.SetCollectorVisible(false);
  idle.SetGameVisible(IdleScene::kGroupDialogTag, true);
  std::weak_ptr<ui::UIDialog> weak = dialog.weak_from_this();
  if (dialog._tipDelay) dialog._tipDelay->Kill();
  dialog._tipDelay = platform::GTween::DelayedCall(config::ClientParameterTable::GroupTipDelay, [weak] {
    auto self = std::dynamic_pointer_cast<Dialog>(weak.lock());
    if (!self) return;
    SetPage(self->_showTip, 1);
    if (self->_tipFlash) self->_tipFlash->Play();
  });
  if (dialog._up) dialog._up->Play();
  if (dialog._cameraTween) dialog._cameraTween->Kill();
  const platform::Vector3 from = dialog.bakCameraPos;
  dialog._cameraTween = platform::GTween::To(from.y, Dialog::CameraY, Dialog::kCameraMoveSeconds);
  dialog._cameraTween->SetIgnoreEngineTimeScale(true)
      .OnUpdate([weak, from](platform::Vector2 v) {
        auto self = std::dynamic_pointer_cast<Dialog>(weak.lock());
        if (self && self->_hasCamera) IdleScene::Current().SetCameraPosition({from.x, v.x, from.z});
      })
      .OnComplete([done = std::move(done)] {
        if (done) done();
      });
}

}  // namespace modes
