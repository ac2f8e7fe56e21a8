// The read-only rank row view, so that rank screens show rows of different
// messages alike, and the hand-written halves of the records that answer it:
// a ranking row (RankInfo, absent optional values read 0) and a row of a
// node-path adventure monster's damage ranking (MonsterNodeAttackRankInfo:
// its power as the second parameter, no first or third, no extra bytes).
//
//   const pbproto::IRankInfo& row = rankInfo;
//   if (row.HasExtraData()) ShowTag(row.ExtraData());
#pragma once

#include <cstdint>
#include <string>

namespace pbproto {

class RankInfo;
class MonsterNodeAttackRankInfo;

class IRankInfo {
 public:
  virtual std::int32_t Rank() const = 0;
  virtual const std::string& PlayerUid() const = 0;
  virtual const std::string& PlayerName() const = 0;
  virtual const std::string& Decoration() const = 0;
  virtual std::int64_t Value() const = 0;
  virtual std::int32_t Param1() const = 0;
  virtual std::int64_t Param2() const = 0;
  virtual std::int32_t Param3() const = 0;
  virtual std::int32_t RegionID() const = 0;
  // The extra bytes; empty when absent, which HasExtraData tells apart.
  virtual const std::string& ExtraData() const = 0;
  virtual bool HasExtraData() const = 0;

 protected:
  IRankInfo() = default;
  IRankInfo(const IRankInfo&) = default;
  IRankInfo& operator=(const IRankInfo&) = default;
  ~IRankInfo() = default;
};

// A base of RankInfo only.
class RankInfoExt : public IRankInfo {
 public:
  // The view members of the record's optional fields (Param1, Param2, Param3, RegionID) are the record's own accessors.
  std::int32_t Rank() const override;
  const std::string& PlayerUid() const override;
  const std::string& PlayerName() const override;
  const std::string& Decoration() const override;
  std::int64_t Value() const override;
  const std::string& ExtraData() const override;
  bool HasExtraData() const override;

 private:
  friend class RankInfo;
  RankInfoExt() = default;
  RankInfoExt(const RankInfoExt&) = default;
  RankInfoExt& operator=(const RankInfoExt&) = default;
  ~RankInfoExt() = default;

  const RankInfo& Record() const;
};

// A base of MonsterNodeAttackRankInfo only.
class MonsterNodeAttackRankInfoExt : public IRankInfo {
 public:
  std::int32_t Rank() const override;
  const std::string& PlayerUid() const override;
  const std::string& PlayerName() const override;
  const std::string& Decoration() const override;
  std::int64_t Value() const override;
  std::int32_t Param1() const override { return 0; }
  std::int64_t Param2() const override;  // the player's power
  std::int32_t Param3() const override { return 0; }
  std::int32_t RegionID() const override;
  const std::string& ExtraData() const override;
  bool HasExtraData() const override { return false; }

 private:
  friend class MonsterNodeAttackRankInfo;
  MonsterNodeAttackRankInfoExt() = default;
  MonsterNodeAttackRankInfoExt(const MonsterNodeAttackRankInfoExt&) = default;
  MonsterNodeAttackRankInfoExt& operator=(const MonsterNodeAttackRankInfoExt&) = default;
  ~MonsterNodeAttackRankInfoExt() = default;

  const MonsterNodeAttackRankInfo& Record() const;
};

}  // namespace pbproto
