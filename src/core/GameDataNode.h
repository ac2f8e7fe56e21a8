// The base of player-state nodes: agent nodes that hold what the server pushes.
// A message handler merges the push into the node and marks it dirty; readers
// poll IsDirty in their per-frame step; at the end of the frame a dirty node
// turns Ready and forgets its flags.
//
//   enum class SignInFlag : int { List = 1, Reward = 2 };
//   void SignInData::OnSignInNotify(const pbproto::SignInNotify& push) {
//     core::GameDataNodeHelper::AddOrUpdate(infos_, push.infoList, push.isInit, SameSignId);
//     SetDirty(SignInFlag::List);
//   }
//   if (signIn.IsDirty(SignInFlag::List)) Refresh();   // a screen, in its Update
//
// A node that overrides SetDirty() adds `using GameDataNode::SetDirty;` so that
// the flag form stays visible.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/GameAgentNode.h"
#include "core/OpState.h"

namespace core {

class GameDataNode : public GameAgentNode {
 public:
  enum class State : std::int32_t {
    None = 0,   // never filled, or reset
    Dirty = 1,  // changed in this frame
    Ready = 2,  // filled and unchanged since the last frame end
  };

  State state = State::None;
  // Kept for the node's own use; set only through SetOpState.
  OpState opState = OpState::None;

  virtual void SetOpState(OpState value) { opState = value; }
  virtual void SetDirty() { state = State::Dirty; }
  // ORs the flag's value into the mask, then marks the node dirty.
  template <class E>
  requires std::is_enum_v<E>
  void SetDirty(E flagEnum) {
    _dirtyMask |= FlagValue(flagEnum);
    state = State::Dirty;
  }

  bool IsDirty() const { return state == State::Dirty; }
  // Dirty, and the mask shares a bit with the flag; false in any other state.
  template <class E>
  requires std::is_enum_v<E>
  bool IsDirty(E flagEnum) const { return state == State::Dirty && (_dirtyMask & FlagValue(flagEnum)) != 0; }
  // Has received something since it was made or reset (Dirty or Ready).
  bool IsInited() const { return state > State::None; }

  // The end-of-frame step, callable at any time: a dirty node runs
  // OnClearDirty, turns Ready and clears its mask; otherwise nothing.
  void ClearDirty();

  // The state goes back to None; opState and the mask keep their values.
  void OnReset() override { state = State::None; }

 protected:
  // Clears per-record marks and other per-frame facts of a dirty node.
  virtual void OnClearDirty() {}
  void OnEndOfFrame() override { ClearDirty(); }

 private:
  template <class E>
  static std::int32_t FlagValue(E flagEnum) {
    return static_cast<std::int32_t>(static_cast<std::underlying_type_t<E>>(flagEnum));
  }

  std::int32_t _dirtyMask = 0;
};

}  // namespace core
