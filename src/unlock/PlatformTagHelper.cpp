/*
 * Folds lists of platform flags into a bit mask and decides whether a mask covers the running
 * client. The check lets All through, applies the audit-server condition, then tests the one bit
 * PlatformBit gives for the client's variant. The shorter overloads read the variant and audit
 * state from LoginHelper and pass them to the four-argument overload, which depends on nothing but
 * its arguments.
 */
#include "unlock/PlatformTagHelper.h"

#include "config/SystemUnlock.h"
#include "net/LoginHelper.h"

namespace unlock {

std::int32_t PlatformTagHelper::Combine(const std::vector<config::PlatformFlag>& tags) {
  return static_cast<std::int32_t>(config::SystemUnlock::CombinePlatformTags(tags));
}

std::int32_t PlatformTagHelper::Combine(const std::vector<std::int32_t>& tags) {
  std::int32_t mask = 0;
  // All works as a complement marker only when it comes first and something follows it: [All, 4,
  // 8] gives ~12, while a lone [All] is ORed as it is and stays All.
  const bool allBut = tags.size() >= 2 && tags.front() == static_cast<std::int32_t>(config::PlatformFlag::All);
  for (std::size_t i = allBut ? 1 : 0; i < tags.size(); ++i) mask |= tags[i];
  return allBut ? ~mask : mask;
}

std::int32_t PlatformTagHelper::PlatformBit(SecondPlatform platform) {
  using F = config::PlatformFlag;
  F flag = F::None;
  switch (platform) {
    case SecondPlatform::None:
      // A client without a second platform still owns a real bit, so rows can include or exclude
      // it like the others.
      flag = F::NativeWebGL;
      break;
    case SecondPlatform::WebGL_Wechat:
      flag = F::Wechat;
      break;
    case SecondPlatform::WebGL_Douyin:
      flag = F::ByteDance;
      break;
    case SecondPlatform::Android_Wechat:
      flag = F::WechatAndroid;
      break;
    case SecondPlatform::Editor:
      flag = F::Editor;
      break;
    case SecondPlatform::WebGL_Alipay:
      flag = F::AliPay;
      break;
    case SecondPlatform::Android_App:
      flag = F::App;
      break;
    case SecondPlatform::IOS_App:
      flag = F::IOS;
      break;
  }
  return static_cast<std::int32_t>(flag);
}

bool PlatformTagHelper::CheckPlatformTag(std::int32_t tag, bool considerAudit, SecondPlatform platform, bool auditServer) {
  if (tag == static_cast<std::int32_t>(config::PlatformFlag::All)) return true;
  const std::int32_t audit = static_cast<std::int32_t>(config::PlatformFlag::Audit);
  if ((tag & audit) == 0 && considerAudit && auditServer) return false;
  return (tag & PlatformBit(platform)) != 0;
}

bool PlatformTagHelper::CheckPlatformTag(std::int32_t tag, bool considerAudit) {
  // The audit server is read only when it matters: the first read fixes it for the login.
  const bool audit = considerAudit && tag != static_cast<std::int32_t>(config::PlatformFlag::All) &&
                     (tag & static_cast<std::int32_t>(config::PlatformFlag::Audit)) == 0 && net::LoginHelper::IsAuditServer();
  return CheckPlatformTag(tag, considerAudit, static_cast<SecondPlatform>(net::LoginHelper::GetSecondPlatform()), audit);
}

bool PlatformTagHelper::CheckPlatformTag(const std::vector<std::int32_t>& cfgPlatformTags) {
  return CheckPlatformTag(Combine(cfgPlatformTags), true);
}

}  // namespace unlock
