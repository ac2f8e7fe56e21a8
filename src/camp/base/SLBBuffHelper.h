// Whether a camp buff is in effect and how long it still lasts, from the camp buff node and the
// SlgBuff table (a buff's item sub-type). A buff that is not active has expiry 0, whose text is
// "00:00:00".
//
//   if (camp::SLBBuffHelper::IsEffect(7)) label->SetText(camp::SLBBuffHelper::GetExpireTimeWithFormat(7));
#pragma once

#include <cstdint>
#include <string>

namespace pbproto {
enum class ItemSubType : std::int32_t;
}

namespace camp {

class SLBBuffHelper {
 public:
  static bool IsEffect(std::int32_t buffId);
  static bool IsEffect(pbproto::ItemSubType targetType);
  static std::int64_t GetExpireTime(std::int32_t buffId);
  static std::string GetExpireTimeWithFormat(std::int32_t buffId);
  static std::string GetExpireTimeWithFormat(pbproto::ItemSubType targetType);
};

}  // namespace camp
