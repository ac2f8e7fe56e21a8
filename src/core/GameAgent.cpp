/*
 * Keeps a second, typed record of the default agent and its blackboard beside the base's own.
 */
#include "core/GameAgent.h"

#include "core/TypeName.h"

namespace core {

void GameAgent::Awake() {
  GameAgentBase::Awake();
  s_typedDefault = this;
}

void GameAgent::SetBlackboard(std::shared_ptr<IBlackboard> board) {
  // Given a copy, because the checks below still need board.
  GameAgentBase::SetBlackboard(board);
  if (!board) {
    // Otherwise GetBlackboard would keep returning the old context.
    _context.reset();
    return;
  }
  auto context = std::dynamic_pointer_cast<Game::Home::Context>(board);
  if (!context) {
    throw InvalidCastException("Unable to cast object of type '" + TypeFullName(typeid(*board)) +
                               "' to type 'Game.Home.Context'.");
  }
  _context = std::move(context);
}

}  // namespace core
