// Every cash-store purchase starts here: MakePay runs the checks (empty id, pending priced
// order, PayStore row, voucher offer, pay channel, repeat tap, in this order), marks a priced
// goods pending and sends PayStartRequest; PayNode hands the answering order to the platform.
// The recharge-total claims go out here too.
//
//   if (commerce::PayHelper::MakePay(agent, "gift_1", pbproto::PayType::PayDefault, "")) Wait();
//   commerce::PayHelper::ReqTotalPay(agent, pbproto::PayTotalType::PayTotalDay, 3);
//   bool claimed = commerce::PayHelper::SeasonTotalAwardGet(agent, 7);
#pragma once

#include <cstdint>
#include <string>

namespace core {
class GameAgentBase;
}
namespace pbproto {
enum class PayType : std::int32_t;
enum class PayTotalType : std::int32_t;
}  // namespace pbproto

namespace commerce {

class PayHelper {
 public:
  // The voucher currency's money id.
  static constexpr std::int32_t kVoucherMoneyId = 35;

  // True when a start request was sent; false when refused (silently, except the pay
  // channel's tip) or handed to the voucher offer.
  static bool MakePay(core::GameAgentBase& agent, const std::string& goodsId, pbproto::PayType type, const std::string& noifyext);
  // The same without the voucher offer.
  static bool MakeDirectPay(core::GameAgentBase& agent, const std::string& goodsId, pbproto::PayType type,
                            const std::string& noifyext);
  // Offers to pay the price (hundredths of the money unit) with vouchers when the player
  // holds enough; true when the offer box was shown. Its OK pays with vouchers; its cancel
  // goes on with the platform payment (MakeDirectPay).
  static bool EnoughMoneyReplaceItem(core::GameAgentBase& agent, const std::string& payGoodId, std::int32_t num,
                                     const std::string& payName, const std::string& noifyext);
  // The pay-channel refusal of priced goods, then the repeat-tap check.
  static bool IsCanPay(const std::string& goodId);
  // A start request with no check at all.
  static void ReqPay(core::GameAgentBase& agent, pbproto::PayType type, const std::string& goodsId, const std::string& noifyext);
  // Claims a recharge-total reward: the season track by ReceiveSeasonTotalPayRequest, the
  // others by TotalPayAwardRequest.
  static void ReqTotalPay(core::GameAgentBase& agent, pbproto::PayTotalType type, std::int32_t payId);
  // The season recharge reward was claimed (false before any season push).
  static bool SeasonTotalAwardGet(core::GameAgentBase& agent, std::int32_t id);
};

}  // namespace commerce
