// Platform masks of unlock rows: a list of PlatformFlag values combined into one mask, and a
// mask tested against the platform variant the client runs as (and the audit server).
//
//   std::int32_t mask = unlock::PlatformTagHelper::Combine(row.PlatformTags);   // [All, Wechat]: all but Wechat
//   bool here = unlock::PlatformTagHelper::CheckPlatformTag(mask, true);
#pragma once

#include <cstdint>
#include <vector>

#include "config/PlatformFlag.h"

namespace unlock {

// The platform variant the client runs as (LoginHelper.GetSecondPlatform).
enum class SecondPlatform : std::int32_t {
  None = 0,
  WebGL_Wechat = 1,
  WebGL_Douyin = 2,
  Android_Wechat = 3,
  Editor = 4,
  WebGL_Alipay = 5,
  Android_App = 6,
  IOS_App = 7,
};

class PlatformTagHelper {
 public:
  // The OR of the flags; [All, a, b, ...] is the complement of a | b | ...; an empty list 0.
  static std::int32_t Combine(const std::vector<config::PlatformFlag>& tags);
  static std::int32_t Combine(const std::vector<std::int32_t>& tags);
  // The mask against the running platform and the audit server of the login.
  static bool CheckPlatformTag(std::int32_t tag, bool considerAudit);
  // The list's mask, with the audit server considered.
  static bool CheckPlatformTag(const std::vector<std::int32_t>& cfgPlatformTags);
  // The decision itself: All passes; a mask without Audit fails on an audit server when
  // considerAudit; otherwise the platform's own bit decides (an unknown platform fails).
  static bool CheckPlatformTag(std::int32_t tag, bool considerAudit, SecondPlatform platform, bool auditServer);
  // The flag bit of a platform variant; 0 for a value outside the list.
  static std::int32_t PlatformBit(SecondPlatform platform);
};

}  // namespace unlock
