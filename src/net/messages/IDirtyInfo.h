// The change mark of the embedded records that data nodes keep and merge.
// When a node merges a received list, it calls OnUpdate(held record or null)
// on each received record and marks it dirty; at the end of the frame it calls
// ClearDirty() and clears the mark. The mark is no wire field and is never
// serialised. Most records inherit DirtyInfo, whose operations do nothing; the
// few that keep a change value of their own override them.
//
//   // pbproto: base=DirtyInfo include=net/messages/IDirtyInfo.h   (in the .proto)
//   record.OnUpdate(held); record.SetIsDirty(true);
#pragma once

namespace pbproto {

class IDirtyInfo {
 public:
  virtual bool IsDirty() const = 0;
  virtual void SetIsDirty(bool dirty) = 0;
  // Lets the record compare itself with the record it replaces (null when it is new).
  virtual void OnUpdate(const IDirtyInfo* oldInfo) = 0;
  // Forgets what OnUpdate worked out.
  virtual void ClearDirty() = 0;

 protected:
  ~IDirtyInfo() = default;
};

// The stored mark with operations that do nothing; false on construction.
class DirtyInfo : public IDirtyInfo {
 public:
  bool IsDirty() const override { return isDirty_; }
  void SetIsDirty(bool dirty) override { isDirty_ = dirty; }
  void OnUpdate(const IDirtyInfo*) override {}
  void ClearDirty() override {}

 protected:
  ~DirtyInfo() = default;

 private:
  bool isDirty_ = false;
};

}  // namespace pbproto
