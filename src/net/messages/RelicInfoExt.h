// The read-only relic view, so that relic screens show relics from different
// sources alike, and the hand-written half of the relic record that answers it
// from its fields.
//
//   const pbproto::IRelicInfo& relic = relicInfo;
//   ShowStars(relic.Star());
#pragma once

#include <cstdint>

namespace pbproto {

class RelicInfo;

class IRelicInfo {
 public:
  virtual std::int32_t RelicID() const = 0;
  virtual std::int32_t Star() const = 0;
  virtual std::int32_t Level() const = 0;
  virtual std::int32_t Piece() const = 0;
  virtual std::int32_t Mul() const = 0;

 protected:
  IRelicInfo() = default;
  IRelicInfo(const IRelicInfo&) = default;
  IRelicInfo& operator=(const IRelicInfo&) = default;
  ~IRelicInfo() = default;
};

// A base of RelicInfo only.
class RelicInfoExt : public IRelicInfo {
 public:
  std::int32_t RelicID() const override;
  std::int32_t Star() const override;
  std::int32_t Level() const override;
  std::int32_t Piece() const override;
  std::int32_t Mul() const override;

 private:
  friend class RelicInfo;
  RelicInfoExt() = default;
  RelicInfoExt(const RelicInfoExt&) = default;
  RelicInfoExt& operator=(const RelicInfoExt&) = default;
  ~RelicInfoExt() = default;

  const RelicInfo& Record() const;
};

}  // namespace pbproto
