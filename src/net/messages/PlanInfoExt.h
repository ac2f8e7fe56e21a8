// The hand-written half of the line-up plan record: the change mark that the
// plan node's merge sets, and the hero uids of the plan it replaced, which the
// hero system compares to update plan membership. Neither travels on the wire.
//
//   received.OnUpdate(held);       // keeps held's HeroUidList as oldHeroList
#pragma once

#include <string>
#include <vector>

#include "net/messages/IDirtyInfo.h"

namespace pbproto {

class PlanInfo;

// A base of PlanInfo only.
class PlanInfoExt : public IDirtyInfo {
 public:
  bool IsDirty() const override { return isDirty_; }
  void SetIsDirty(bool dirty) override { isDirty_ = dirty; }
  // When `oldInfo` is a plan, keeps its HeroUidList as oldHeroList.
  void OnUpdate(const IDirtyInfo* oldInfo) override;
  void ClearDirty() override {}

  // The HeroUidList of the record that this one replaced.
  std::vector<std::string> oldHeroList;

 private:
  friend class PlanInfo;
  PlanInfoExt() = default;
  PlanInfoExt(const PlanInfoExt&) = default;
  PlanInfoExt& operator=(const PlanInfoExt&) = default;
  ~PlanInfoExt() = default;

  bool isDirty_ = false;
};

}  // namespace pbproto
