/*
 * Ends a node's dirty period.
 */
#include "core/GameDataNode.h"

namespace core {

void GameDataNode::ClearDirty() {
  if (state != State::Dirty) return;
  // Runs before the reset, so marks set inside it are lost.
  OnClearDirty();
  state = State::Ready;
  _dirtyMask = 0;
}

}  // namespace core
