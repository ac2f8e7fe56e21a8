// The player's gems as the server keeps them: one record per gem uid in push
// order (the stage-up lookups re-sort it in place). A push merges by uid (an
// initial push replaces the list), removes the uids of delList and marks the
// node changed; a material-return show marks it with the Return flag; a grade-up
// outcome is handed to the result hook.
//
//   auto& gems = agent.Get<gear::GemData>();
//   if (gems.IsDirty(gear::GemData::DirFlag::Return)) openReturnDialog();
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/gemstone.pb.h"

namespace pbproto {
class ItemShowNotify;
}

namespace gear {

class GemData : public core::GameDataNode, public core::IPreloadNode {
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
  // The (item id, count) entries of the last gem-return reward push (show type 16), which the
  // material return dialog lists; emptied with the node at login.
  std::vector<std::pair<std::int32_t, std::int64_t>> lastReturnItems;

  // What the red dots read of the list, worked out once per push (again when the list was
  // resized or moved): whether the list already stands in the stage-up order, the unworn
  // gems whose row allows a stage-up as (GemstoneID, LuckyPer) in list order, and the bag's
  // highest GemstoneID. As with the other gear caches, a table reload keeps the old rows'
  // figures until the next push.
  struct Facts {
    bool sortedDown = false;
    bool stageableKnown = false;
    std::vector<std::pair<std::int32_t, std::int32_t>> stageable;
    bool bagKnown = false;
    bool anyBag = false;
    std::int32_t bagMaxId = 0;
  };
  // The facts of the list as it stands now; stale ones are dropped first.
  Facts& CurrentFacts();

 private:
  void Forget() { factsValid_ = false; }
  Facts facts_;
  bool factsValid_ = false;
  const pbproto::GemstoneInfo* factsData_ = nullptr;
  std::size_t factsSize_ = 0;
};

}  // namespace gear
