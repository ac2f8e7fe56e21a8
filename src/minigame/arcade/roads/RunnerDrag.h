// The drag of a runner game's figure: sideways only, at its fixed height, the touch taken in
// the playfield and kept within half the figure's width beyond the range markers.
//
//   _player->OnDragMove().Add([this](platform::EventContext&) { roads::DragAcross(_player, _widget, _left, _right, _initY); });
#pragma once

#include <algorithm>

#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"

namespace minigame::roads {

// A missing marker leaves that side open; nothing without the figure or the playfield.
inline void DragAcross(platform::GObject* figure, const platform::GObject* field, const platform::GObject* left,
                       const platform::GObject* right, float y) {
  if (!figure || !field) return;
  const float x = platform::Stage::Inst().TouchPosition(figure->DragTouchId()).first - field->X();
  const float half = figure->Width() / 2;
  const float minX = left ? left->X() - half : x;
  const float maxX = right ? right->X() + half : x;
  figure->SetXY(std::clamp(x, minX, std::max(minX, maxX)), y);
}

}  // namespace minigame::roads
