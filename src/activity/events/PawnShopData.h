// The pawn shop: a season activity in which the player spends stamina to call merchants to the
// counter and haggles with them, buys blind boxes and sells the goods kept on the shelf. The
// server decides every outcome; PawnShopData keeps what it pushes (the merchant, the goods on the
// counter, the trade options, the shelf and funds, the last closed deal, stamina and newspaper),
// and PawnShopHelper sends the player's choices and reads the season's pawn-shop tables.
//
//   activity::PawnShopHelper::ActSeasonId = seasonId;   // the open screen's season
//   activity::PawnShopHelper::RequestStart();           // the next merchant
//   if (data.IsDirty(activity::PawnShopDirtyFlag::Sell)) activity::PawnShopHelper::OpenSettlement();
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/pawnshop.pb.h"
#include "net/messages/player.pb.h"

namespace config {
class ActivityPawnShopMerchant;
class ActivityPawnShopMerchantType;
class ActivityPawnShopTabloidItem;
}  // namespace config

namespace activity {

enum class PawnShopDirtyFlag : std::int32_t { Normal = 1, Sell = 2, Stamina = 4, TabloidInfo = 8 };

class PawnShopData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnPawnShopMainNotify(const pbproto::PawnShopMainNotify& notify);
  void OnPawnShopTradeOptionNotify(const pbproto::PawnShopTradeOptionNotify& notify);
  void OnPawnShopItemNotify(const pbproto::PawnShopItemNotify& notify);
  void OnPawnShopStaminaNotify(const pbproto::PawnShopStaminaNotify& notify);
  void OnPawnShopTabloidNotify(const pbproto::PawnShopTabloidNotify& notify);
  // The server refuses a request with a hint tip: an automatic item use waiting for its stamina
  // push is then over, so that a later recovery push starts no visit.
  void OnSystemTipNotify(const pbproto::SystemTipNotify& notify);
  // Before a game login: everything of the last account goes (its shelf, funds and merchant would
  // show to the next one), and the automatic item use no longer waits.
  void OnReset() override;

  // The shelf: CurState's inventory, oldest first; empty without a state.
  const std::vector<pbproto::PawnShopInventoryItem>& Items() const;

  pbproto::Ref<pbproto::PawnShopMerchant> CurMerchant;
  std::int32_t BidCount = 0;
  std::vector<pbproto::PawnShopItem> CurGoods;
  pbproto::Ref<pbproto::PawnShopGameState> CurState;
  std::vector<pbproto::PawnShopTradeOption> Options;
  pbproto::Ref<pbproto::PawnShopItemNotify> SellInfo;
  std::int64_t Stamina = 0;
  std::int64_t StaminaRecovertime = 0;
  pbproto::Ref<pbproto::PawnShopTabloidNotify> TabloidInfo;
  bool RecordOpenNewsDialog = false;
  bool IsOpenningSell = false;
  bool IsEnd = false;
};

// One goods item as the screens show it.
struct PawnShopGoodsInfo {
  std::string IconRes;
  std::string BigIconRes;
  std::string Name;
  std::int32_t Quality = 0;
  std::string QualityName;
  std::int32_t Price = 0;
  std::string State;
  std::int32_t Weight = 0;
  std::string Desc;
};

class PawnShopHelper {
 public:
  // The season of the open pawn-shop screen (0 before the first one).
  static inline std::int32_t ActSeasonId = 0;
  // An automatic use of the stamina item waits for its stamina push.
  static inline bool UseItemAuto = false;
  // Per-user device key of the automatic stamina switch.
  static constexpr const char* StorageKey = "PawnShop";

  static void RequestStart();
  // The trade option for the first goods item on the counter (an empty uid without one).
  static void RequestDiscount(std::int32_t optionID);
  // ReqID 0 with the chosen box's uid; the box id is not sent.
  static void RequestOpenBlindBox(std::int32_t id, const std::string& uid);
  static void RequestEnd();
  static void RequstRecord();

  static PawnShopGoodsInfo GetGoodsInfo(const pbproto::PawnShopItem& item);
  // Price and uid are not carried: the record's Price is 0.
  static PawnShopGoodsInfo GetGoodsInfo(const pbproto::PawnShopInventoryItem* item);
  static const config::ActivityPawnShopMerchant* GetMerchantConfig(std::int32_t merchantID);
  static const config::ActivityPawnShopMerchantType* GetMerchantType(std::int32_t id);
  static const config::ActivityPawnShopTabloidItem* GetActivityPawnShopTabloidItem(std::int32_t id);
  static bool IsOwn(const std::string& uid);
  static const pbproto::PawnShopInventoryItem* GetStoreItem(const std::string& uid);

  // Stamina parameters of ActSeasonId's "ActivityPawnShopParameter" rows; a missing row is a data
  // error (logged, 0), a season without the table gives the built-in value.
  static std::int32_t StaminaCost();
  // The third field of "StaminaRecover"; seasonID 0 is ActSeasonId.
  static std::int32_t StaminaMax(std::int32_t seasonID);
  static std::int32_t StaminaItemID();
  static std::int32_t StaminaItemUseNum();

  // Uses StaminaItemUseNum of the stamina item, or tips "LackItemTip" without one.
  static void AutoUseStaminaItem();
  // "9999g" up to 9999 grams, then kilograms with three decimals ("12.345kg").
  static std::string FormatWeight(std::int32_t weightInGrams);
  // The season's end (or, past it, its close) less "CloseAheadTime"; s 0 is ActSeasonId.
  static std::int64_t GetPawnShopEndTime(std::int32_t actSeasonID);
  // The dialog of the last closed deal: the settlement of a blind box bought from a seller, the
  // deal dialog otherwise.
  static void OpenSettlement();
  // A waiting newspaper opens unless a deal dialog is up.
  static void CheckNews();

  static PawnShopData* Data();
};

}  // namespace activity
