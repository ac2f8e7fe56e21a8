/*
 * Two static facades forward to implementations held in process-wide shared pointers that start
 * out empty. The pointer is checked before each forward, so with nothing installed the calls have
 * no effect beyond their log lines. ReportReqData is one shared record, cleared whenever it is
 * fetched and then filled by RefreshData.
 */
#include "sdk/SubMsgSDKHelper.h"

#include "core/Log.h"

namespace sdk {

namespace detail_SubMsgSDKHelper {
// Built on first use, so it exists whatever the order of static initialisation. The reference lets
// SetSDKIns and Reset change the pointer itself.
std::shared_ptr<ISubMsgSDK>& InstalledSubMsg() {
  static std::shared_ptr<ISubMsgSDK> sdk;
  return sdk;
}
std::shared_ptr<IReportSDK>& InstalledReport() {
  static std::shared_ptr<IReportSDK> sdk;
  return sdk;
}
}  // namespace detail_SubMsgSDKHelper

ISubMsgSDK* SubMsgSDKHelper::SDKIns() { return detail_SubMsgSDKHelper::InstalledSubMsg().get(); }

void SubMsgSDKHelper::SetSDKIns(std::shared_ptr<ISubMsgSDK> sdk) { detail_SubMsgSDKHelper::InstalledSubMsg() = std::move(sdk); }

void SubMsgSDKHelper::Reset() { detail_SubMsgSDKHelper::InstalledSubMsg().reset(); }

void SubMsgSDKHelper::Init() {
  if (ISubMsgSDK* sdk = SDKIns()) sdk->Init();
}

bool SubMsgSDKHelper::IsAlways(const std::vector<std::string>& tmplIds) {
  ISubMsgSDK* sdk = SDKIns();
  return sdk != nullptr && sdk->IsAlways(tmplIds);
}

bool SubMsgSDKHelper::RequestSubscribeMessage(const std::vector<std::string>& tmplIds, bool force) {
  // Asked even when forced, because the log line shows both values. With force and no
  // implementation it logs "True False" and returns true although no ids go anywhere: the result
  // tells the decision, not a delivery.
  const bool always = IsAlways(tmplIds);
  core::Log::Info(std::string("[SDK] RequestSubscribeMessage ") + (force ? "True" : "False") + " " + (always ? "True" : "False"));
  if (!force && !always) return false;
  if (ISubMsgSDK* sdk = SDKIns()) sdk->RequestSubscribeMessage(tmplIds);
  return true;
}

ReportReqData& ReportReqData::Instance() {
  static ReportReqData data;
  // A reference kept from an earlier call names this same object and sees its values vanish, so
  // fill the record after fetching it.
  data = ReportReqData();
  return data;
}

void ReportReqData::RefreshData(std::string server, std::string serverN, std::string role, std::string roleN, std::int32_t lv,
                                std::int32_t vip, std::int64_t power, std::uint32_t created) {
  serverId = std::move(server);
  serverName = std::move(serverN);
  roleId = std::move(role);
  roleName = std::move(roleN);
  level = lv;
  vipLevel = vip;
  force = power;
  createTime = created;
}

IReportSDK* ReportSDKHelper::SDKIns() { return detail_SubMsgSDKHelper::InstalledReport().get(); }

void ReportSDKHelper::SetSDKIns(std::shared_ptr<IReportSDK> sdk) { detail_SubMsgSDKHelper::InstalledReport() = std::move(sdk); }

void ReportSDKHelper::Reset() { detail_SubMsgSDKHelper::InstalledReport().reset(); }

void ReportSDKHelper::Init() {
  core::Log::Info("[SDK] ReportSDKHelper Init!!");
  if (IReportSDK* sdk = SDKIns()) sdk->Init();
}

void ReportSDKHelper::Report(std::int32_t actionCode, const ReportReqData& reqData) {
  if (IReportSDK* sdk = SDKIns()) sdk->Report(actionCode, reqData);
}

}  // namespace sdk
