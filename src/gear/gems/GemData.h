// The player's gems as the server keeps them: one record per gem uid in push
// order (the stage-up lookups re-sort it in place). A push merges by uid (an
// initial push replaces the list), removes the uids of delList and marks the
// node changed; a material-return show marks it with the Return flag; a grade-up
// outcome is handed to the result hook.
//
//   auto& gems = agent.Get<gear::GemData>();
//   if (gems.IsDirty(gear::GemData::DirFlag::Return)) openReturnDialog();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/gemstone.pb.h"

namespace pbproto {
class ItemShowNotify;
}

namespace gear {

class GemData : public core::GameDataNode {
 public:
  enum class DirFlag : std::int32_t { None = 0, Return = 1 };
  using GameDataNode::SetDirty;

  void OnGemstoneNotify(const pbproto::GemstoneNotify& msg);
  void OnGradeUpNotify(const pbproto::GemstoneGradeUpNotify& msg);
  void OnItemShowNotify(const pbproto::ItemShowNotify& msg);
  void OnReset() override;

  // The grade-up outcome (uid, success): the result dialogs' opener. Empty: nothing shows.
  static inline std::function<void(const std::string& uid, bool success)> onGradeUp;

  std::vector<pbproto::GemstoneInfo> infolist;
};

}  // namespace gear
