// The subscription facade (platform notifications) and the role-report facade. This
// build installs no implementation of either: a subscription request goes through only
// when forced, and reports do nothing.
//
//   if (sdk::SubMsgSDKHelper::RequestSubscribeMessage({"tmpl-1"}, force)) StoreTodayMark();
//   sdk::ReportSDKHelper::Report(1, sdk::ReportReqData::Instance());
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sdk {

enum class SubMsgStatus { accept = 0, filter = 1, reject = 2, ban = 3 };

struct SubMsgCell {
  std::string tmpID;
  bool always = false;
  SubMsgStatus status = SubMsgStatus::accept;
};

class ISubMsgSDK {
 public:
  virtual ~ISubMsgSDK() = default;
  virtual void Init() = 0;
  virtual bool IsAlways(const std::vector<std::string>& tmplIds) = 0;
  virtual void RequestSubscribeMessage(const std::vector<std::string>& tmplIds) = 0;
};

class SubMsgSDKHelper {
 public:
  static ISubMsgSDK* SDKIns();
  static void SetSDKIns(std::shared_ptr<ISubMsgSDK> sdk);
  // No implementation, as at process start.
  static void Reset();

  static void Init();
  // The implementation's answer, false without one.
  static bool IsAlways(const std::vector<std::string>& tmplIds);
  // True when `force` or IsAlways: the ids go to the implementation (when there is one).
  static bool RequestSubscribeMessage(const std::vector<std::string>& tmplIds, bool force);
};

struct ReportReqData {
  // The one shared instance; every read clears it first.
  static ReportReqData& Instance();
  void RefreshData(std::string serverId, std::string serverName, std::string roleId, std::string roleName, std::int32_t level,
                   std::int32_t vipLevel, std::int64_t force, std::uint32_t createTime);

  std::string serverId;
  std::string serverName;
  std::string roleId;
  std::string roleName;
  std::int32_t level = 0;
  std::int32_t vipLevel = 0;
  std::int64_t force = 0;
  std::uint32_t createTime = 0;
};

class IReportSDK {
 public:
  virtual ~IReportSDK() = default;
  virtual void Init() = 0;
  virtual void Report(std::int32_t actionCode, const ReportReqData& reqData) = 0;
};

class ReportSDKHelper {
 public:
  static IReportSDK* SDKIns();
  static void SetSDKIns(std::shared_ptr<IReportSDK> sdk);
  static void Reset();

  // Logs "[SDK] ReportSDKHelper Init!!".
  static void Init();
  static void Report(std::int32_t actionCode, const ReportReqData& reqData);
};

}  // namespace sdk
