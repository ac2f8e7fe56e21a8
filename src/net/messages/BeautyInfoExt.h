// The hand-written half of BeautyInfo, the record of one companion: the change
// mark that data nodes merge with, and IncreaseIntimacy, the intimacy that the
// last update brought (the travel board shows it). It is worked out in OnUpdate
// against the record being replaced and forgotten in ClearDirty.
//
//   received.OnUpdate(&held);                   // held.Intimacy 10, received 15
//   received.IncreaseIntimacy();                // 5 until received.ClearDirty()
#pragma once

#include <cstdint>

#include "net/messages/IDirtyInfo.h"

namespace pbproto {

class BeautyInfo;

class BeautyInfoExt : public DirtyInfo {
 public:
  // Client only, never on the wire; 0 in every record received.
  std::int32_t IncreaseIntimacy() const { return increaseIntimacy_; }
  void SetIncreaseIntimacy(std::int32_t value) { increaseIntimacy_ = value; }

  // With the record of the same companion that this one replaces: sets
  // IncreaseIntimacy to the rise of Intimacy when it rose, else leaves it. Without
  // one (a new companion) nothing changes.
  void OnUpdate(const IDirtyInfo* oldInfo) override;
  // IncreaseIntimacy back to 0.
  void ClearDirty() override;

 protected:
  ~BeautyInfoExt() = default;

 private:
  const BeautyInfo& Self() const;

  std::int32_t increaseIntimacy_ = 0;
};

}  // namespace pbproto
