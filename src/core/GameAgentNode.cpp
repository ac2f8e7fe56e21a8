/*
 * Hands a dying node to its agent, if that still lives.
 */
#include "core/GameAgentNode.h"

#include "core/GameAgentBase.h"

namespace core {

void GameAgentNode::OnDestroy() {
  if (GameAgentBase* owner = agent.Get()) owner->OnDestroyNode(*this);
}

}  // namespace core
