// The building board: a 4 × 4 board on which the player buys buildings from a small shop, moves,
// merges and sells them; rounds settle at fixed hours of the server zone and at the day's last
// round a wealth god walks a route of cells chosen by the server. ChoiSanDauData keeps what the
// server pushes; ChoiSanDauHelper sends the one request and holds the rules the client computes
// itself (board coordinates, drop targets, income, route shapes, the entry's red dot).
//
//   activity::ChoiSanDauHelper::ChoiSanDauReq(pbproto::WealthReqType::WealthReqBuy, act, turn, offer.Index, toPos, 0);
//   if (data.IsDirty(activity::ChoiSanDauFlag::Come)) PlayWalk();   // also raised by the announced route
//   std::int64_t income = activity::ChoiSanDauHelper::CountPriceNum(row, pos, info.Round, false, nullptr, false);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "core/GameDataNode.h"
#include "net/messages/wealth.pb.h"

namespace config {
class ActivityWealthBuilding;
class ActivityWealthRound;
}  // namespace config

namespace activity {

// Dirty flags of ChoiSanDauData. Come and ComeStart share a bit: a screen polling Come also sees
// the route announced before the visit.
enum class ChoiSanDauFlag : std::int32_t { None = 0, Shop = 1, Build = 2, Round = 4, Info = 8, Come = 16, ComeStart = 16 };

class ChoiSanDauData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void ShopEvent(const pbproto::WealthBuildBuyNotify& notify);
  void BuildEvent(const pbproto::WealthBuildingNotify& notify);
  void RoundEvent(const pbproto::WealthRoundNotify& notify);
  void RoundEvent(const pbproto::WealthComeStartNotify& notify);
  void ComeEvent(const pbproto::WealthComeNotify& notify);
  void WealthEvent(const pbproto::WealthNotify& notify);
  // Before every game login: the board, shop, rounds, base state and the god's visits of the last
  // account all go.
  void OnReset() override;

  const pbproto::WealthBuildingInfo* GetBuildInfo(std::int32_t posId) const;
  const std::vector<pbproto::WealthBuildingBuyInfo>& GetShopInfo() const { return ShopInfo; }
  const std::vector<pbproto::WealthRoundInfo>& GetRoundInfos() const { return WealthRound; }
  const pbproto::WealthNotify* GetBaseInfo() const { return Info ? &*Info : nullptr; }
  const pbproto::WealthComeInfo* GetComeInfo(std::int32_t day) const;
  const pbproto::WealthComeInfo* GetComeStartInfo(std::int32_t day) const;

  std::vector<pbproto::WealthBuildingBuyInfo> ShopInfo;
  std::map<std::int32_t, pbproto::WealthBuildingInfo> BuildingInfo;  // by Pos
  std::vector<pbproto::WealthRoundInfo> WealthRound;
  std::map<std::int32_t, pbproto::WealthComeInfo> WealthCome;       // by Day
  std::map<std::int32_t, pbproto::WealthComeInfo> WealthStartCome;  // by Day
  std::optional<pbproto::WealthNotify> Info;
};

// A board cell as a vector: x = column, y = row.
struct ChoiSanDauVec {
  std::int32_t x = 0;
  std::int32_t y = 0;
  constexpr ChoiSanDauVec() = default;
  constexpr ChoiSanDauVec(std::int32_t column, std::int32_t row) : x(column), y(row) {}
  friend constexpr bool operator==(const ChoiSanDauVec&, const ChoiSanDauVec&) = default;
  friend constexpr ChoiSanDauVec operator+(ChoiSanDauVec a, ChoiSanDauVec b) { return {a.x + b.x, a.y + b.y}; }
};

// Where a dragged item may land: a cell's position id and the diamond of its floor image (its
// reference point and size, in the board's coordinates).
struct ChoiSanDauDropArea {
  std::int32_t posId = 0;
  float cx = 0;
  float cy = 0;
  float width = 0;
  float height = 0;
};

class ChoiSanDauHelper {
 public:
  static constexpr std::int32_t TileXNum = 4;
  static constexpr std::int32_t TileYNum = 4;
  static constexpr const char* RunKey = "_ChoiSanDau_";
  static constexpr const char* SettlementKey = "_ChoiSanSettlement_";
  // Whether cells show their income badges; the main screen's toggle flips it for the process.
  static inline bool ShowScore = true;

  // The finished building standing on a position of the open main screen (or, for the route
  // variant, of the open replay screen): its level row, or null for an empty cell or one under
  // construction. Set by those screens while open; empty: no neighbour counts.
  using CellLookup = std::function<const config::ActivityWealthBuilding*(std::int32_t posId)>;
  static inline CellLookup MainCells;
  static inline CellLookup RouteCells;

  static void ChoiSanDauReq(pbproto::WealthReqType type, std::int32_t activityID, std::int32_t turn, std::int32_t parma1,
                            std::int32_t toPos, std::int32_t costPos);
  // The same with ActivityID and Turn from the season's ActivitySeason row (none: nothing sent).
  static void SendReq(const ActParam& actParam, pbproto::WealthReqType type, std::int32_t parma1 = 0, std::int32_t toPos = 0,
                      std::int32_t costPos = 0);

  static std::int32_t IndexToPosId(std::int32_t index);
  static std::int32_t PosIdToIndex(std::int32_t posId);
  static std::int32_t Vector2ToPosId(ChoiSanDauVec v);
  static ChoiSanDauVec PosIdToVector2(std::int32_t posId);
  static bool inGrids(ChoiSanDauVec v);

  // The nearest area (of those whose diamond holds pos) other than butIndex's; -1 for none.
  static std::int32_t TestCollide(std::int32_t butIndex, float x, float y, const std::vector<ChoiSanDauDropArea>& grids);
  static bool Contains(float centerX, float centerY, float width, float height, float x, float y);

  // The level row of a building kind; MaxLevel = its number of levels (0 for an unknown kind).
  static const config::ActivityWealthBuilding* GetBuildTable(const ActParam& actParam, std::int32_t buildId, std::int32_t Level,
                                                             std::int32_t& MaxLevel);
  static std::int32_t GetCurrentDay(const ActParam& actParam);
  // Today's round that the current server-zone hour is in (the first before every round), and the
  // next one still to come (null after the last).
  static const config::ActivityWealthRound* GetCurrentRounTable(const ActParam& actParam,
                                                                const config::ActivityWealthRound*& nextRoundTable);
  // Today's round rows in order (empty without the season or rows).
  static std::vector<const config::ActivityWealthRound*> GetDayRounds(std::int32_t seasonId, std::int32_t day);

  static std::int64_t CountPriceNum(const config::ActivityWealthBuilding* table, std::int32_t posId, std::int32_t Round,
                                    bool isGod, const config::ActivityWealthRound* roundTable, bool isRoute);

  static const std::vector<ChoiSanDauVec>& GetNeighBors();
  // The route controller page of cell b between a and c, and the side of b towards c.
  static std::int32_t DetectShape(ChoiSanDauVec a, ChoiSanDauVec b, ChoiSanDauVec c, std::int32_t& EntranceIndex);
  static std::int32_t GetLeastCommonValue(const std::vector<std::int32_t>& values);

  static bool ShowRed(std::int32_t seasonID);

  // The season of a page argument: its own, or the current one for 0.
  static std::int32_t SeasonOf(const ActParam& actParam);
  // Per-user keys: "{season}_ChoiSanDau_", "{season}_ChoiSanDau_{day}",
  // "{season}_ChoiSanSettlement_{day}_{round}".
  static std::string RulesKey(std::int32_t seasonId);
  static std::string WalkKey(std::int32_t seasonId, std::int32_t day);
  static std::string SettlementShownKey(std::int32_t seasonId, std::int32_t day, std::int32_t round);

  static ChoiSanDauData* Data();
};

}  // namespace activity
