// The retain counter of one entity: every holder of an entity (its context,
// each group, collector and index that keeps it) retains it once and releases
// it when it lets go; the entity goes back to its pool when the count reaches 0.
//
//   std::unique_ptr<replay::IAERC> aerc = std::make_unique<replay::UnsafeAERC>();
//   aerc->Retain(&group);
//   aerc->Release(&group);   // RetainCount() is 0 again
#pragma once

namespace replay {

class IAERC {
 public:
  virtual ~IAERC() = default;
  virtual int RetainCount() const = 0;
  virtual void Retain(const void* owner) = 0;
  virtual void Release(const void* owner) = 0;
};

// A bare count: the owner is not checked and the count has no lower bound.
class UnsafeAERC final : public IAERC {
 public:
  int RetainCount() const override { return _retainCount; }
  void Retain(const void*) override { ++_retainCount; }
  void Release(const void*) override { --_retainCount; }

 private:
  int _retainCount = 0;
};

}  // namespace replay
