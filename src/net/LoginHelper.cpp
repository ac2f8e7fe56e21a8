/*
 * Gives static access to login facts that live elsewhere: account identity and server in the
 * LoginNode, the player record behind SessionHooks, and device-local choices in PlayerPrefs.
 * Getters look their source up on each call and fall back to a neutral value when it is absent, so
 * they can be called before login. GameLoginReq uses the same getters to connect, fill in the
 * login request and send it. It does not wait for the server's answer, which LoginGameNode
 * handles.
 */
#include "net/LoginHelper.h"

#include <cctype>

#include "core/BootConfigHelper.h"
#include "core/GameAgentBase.h"
#include "core/GameConfig.h"
#include "core/Log.h"
#include "core/NodeIns.h"
#include "net/LoginNode.h"
#include "net/NetClientNode.h"
#include "net/NetNode.h"
#include "net/NetProtoBridge.h"
#include "net/SessionHooks.h"
#include "net/SessionSettings.h"
#include "net/messages/player.pb.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/WhenAll.h"

namespace net {

LoginNode* LoginHelper::Node() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<LoginNode>() : nullptr;
}

// Switches this run to the saved account instead of the platform SDK. It needs all three: the code
// name "Dev", a saved account name and the local-simulate flag.
void LoginHelper::InitLocalAccount() {
  if (SessionSettings::Current().codeName != "Dev") return;
  const std::string name = GetLastAccountName();
  if (name.empty() || !IsLocalSimulate()) return;
  USE_SDK = false;
  // The flag works once: it is cleared as soon as it is used, so the next start keeps the SDK
  // login unless SetLocalSimulate(true) is called again.
  platform::PlayerPrefs::SetInt(LocalSimulate, 0);
  core::Log::Info("[LoginHelper] 设置账号名称:" + name + " use_sdk:" + (USE_SDK ? "True" : "False"));
}

std::string LoginHelper::GetLastAccountName() { return platform::PlayerPrefs::GetString(LastAccountName, ""); }
void LoginHelper::SetLastAccountName(const std::string& name) { platform::PlayerPrefs::SetString(LastAccountName, name); }

// The name is saved even without a login node; LoginNode::GetLastOrDefaultAccount reads it back
// later.
void LoginHelper::SetAccountName(const std::string& name) {
  if (LoginNode* node = Node()) node->account = name;
  SetLastAccountName(name);
}

bool LoginHelper::IsLocalSimulate() { return platform::PlayerPrefs::GetInt(LocalSimulate, 0) == 1; }

// Enabling takes effect at once and is also saved. Disabling clears only the saved flag: USE_SDK
// and USE_LOCALTEST keep their values for the rest of the process.
void LoginHelper::SetLocalSimulate(bool enable) {
  platform::PlayerPrefs::SetInt(LocalSimulate, enable ? 1 : 0);
  if (enable) {
    USE_SDK = false;
    USE_LOCALTEST = true;
  }
}

// Changes the saved name, not the account of a live node. The node picks it up in its next Begin,
// which without the SDK falls back to the last saved account.
void LoginHelper::SetSimulateAccount(const std::string& name) {
  SetLastAccountName(name);
  SetLocalSimulate(true);
  core::Log::Info("[LoginHelper] SetSimulateAccount:" + name);
}

// Fills the code name into the configured address. With "{codename}front", the code name "Dev"
// gives "dev-front", while "Release" gives plain "front" because its domain part stays empty.
std::string LoginHelper::GetFrontUrl() {
  const SessionSettings& settings = SessionSettings::Current();
  std::string domain;
  if (settings.codeName != "Release") {
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char c : settings.codeName) domain.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    domain.push_back('-');
  }
  std::string url = settings.frontUrl;
  static constexpr std::string_view placeholder = "{codename}";
  // The search goes on behind the inserted text, so a replacement is not scanned again and every
  // placeholder is handled once.
  for (std::size_t pos = url.find(placeholder); pos != std::string::npos; pos = url.find(placeholder, pos + domain.size())) {
    url.replace(pos, placeholder.size(), domain);
  }
  return url;
}

// The saved key starts with the data path, so installations with different paths keep separate
// addresses. LoginNode passes the resolved address after a successful server query; when
// addressTypeFront is set, that replaces the configured one, and later GetFrontUrl calls find no
// placeholder in it.
void LoginHelper::SetFrontUrl(const std::string& url) {
  SessionSettings& settings = SessionSettings::Current();
  platform::PlayerPrefs::SetString(settings.dataPath + LastFrontUrl, url);
  if (settings.addressTypeFront) settings.frontUrl = url;
}

std::int32_t LoginHelper::GetServerID() {
  LoginNode* node = Node();
  return node ? node->ServerID() : 0;
}

bool LoginHelper::IsAuditServer() {
  LoginNode* node = Node();
  return node && node->AuditServer();
}

// Without the SDK the device counts as a PC, whatever it really runs on. The wechatAndroid setting
// matters only with the SDK.
pbproto::DevicePlatformType LoginHelper::GetDevicePlatform() {
  if (!USE_SDK) return pbproto::DevicePlatformType::DevicePlatformPC;
  return SessionSettings::Current().wechatAndroid ? pbproto::DevicePlatformType::DevicePlatformWechat
                                                  : pbproto::DevicePlatformType::DevicePlatformAndroid;
}

std::string LoginHelper::GetChannelId() {
  if (USE_SDK) return SessionHooks::Platform().ChannelId();
  return std::string(core::GamePlatformName(core::BootConfigHelper::GetPlatform()));
}

std::string LoginHelper::GetCodeID() { return USE_SDK ? SessionHooks::Platform().CodeId() : std::string(); }

// True once an identity is known, which can be just a saved account name. It does not tell whether
// the game server has accepted the login.
bool LoginHelper::IsLogined() { return !GetSDKOpenIDOrAccount().empty(); }

bool LoginHelper::IsFirstLogin() {
  LoginNode* node = Node();
  return node && node->isFirstLogin;
}

std::string LoginHelper::GetSDKOpenIDOrAccount() {
  LoginNode* node = Node();
  return node ? node->GetSDKOpenIDOrAccount() : std::string();
}

// Takes the first non-empty one of the native open id, the SDK open id and the account.
std::string LoginHelper::GetWechatOpenIdOrAccount() {
  LoginNode* node = Node();
  return node ? node->GetWechatOpenIdOrAccount() : std::string();
}

std::string LoginHelper::GetPlayerUID() {
  const pbproto::PlayerInfo* info = SessionHooks::Player().Info();
  return info ? info->playerUid : std::string();
}

std::string LoginHelper::GetClanUID() {
  const pbproto::PlayerInfo* info = SessionHooks::Player().Info();
  return info ? info->ClanUid : std::string();
}

std::int32_t LoginHelper::GetSeasonID() {
  const pbproto::PlayerInfo* info = SessionHooks::Player().Info();
  return info ? info->seasonID : 1;
}

std::int64_t LoginHelper::GetSeasonStarTime() {
  ISessionPlayer& player = SessionHooks::Player();
  // The start time comes from the player hook, not from the record, but it is asked for only once
  // the record exists.
  return player.Info() ? player.SeasonStartTime() : 0;
}

std::uint32_t LoginHelper::GetPlayerCreateTime() {
  const pbproto::PlayerInfo* info = SessionHooks::Player().Info();
  return info ? info->createTime : 0;
}

const pbproto::RegionInfo* LoginHelper::GetRegionInfo() { return SessionHooks::Player().RegionInfo(); }

void LoginHelper::SetAUPValue(std::int32_t value) { platform::PlayerPrefs::SetInt(AgreeUserProtocolKey, value); }
std::int32_t LoginHelper::GetAUPValue() { return platform::PlayerPrefs::GetInt(AgreeUserProtocolKey, 0); }

std::string LoginHelper::ShortVersion() {
  if (const core::GameVersion* version = core::GameConfig::AppVersion()) return version->ToShortString();
  // A build without a readable build version: the engine's application version stands in
  // ("major.minor.revision", missing parts read as 0), so that the login still names one.
  core::Log::Warn("[Login] the boot configuration has no readable build version; sending the application version");
  const std::string& version = platform::Application::Version();
  int parts[3] = {0, 0, 0};
  std::size_t i = 0;
  // Reads at most three dot-separated parts: "2.5" gives "2.5.0", "1.4b.7.9" gives "1.4.7" and an
  // empty version gives "0.0.0". After the last part i is size + 1, which ends the loop and leaves
  // the remaining parts at 0.
  for (int p = 0; p < 3 && i <= version.size(); ++p) {
    std::size_t end = version.find('.', i);
    if (end == std::string::npos) end = version.size();
    int value = 0;
    // Stops at the first character that is not a digit, so "4b" reads as 4 and "b4" as 0.
    for (std::size_t k = i; k < end && std::isdigit(static_cast<unsigned char>(version[k])); ++k) {
      value = value * 10 + (version[k] - '0');
    }
    parts[p] = value;
    i = end + 1;
  }
  return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]);
}

namespace detail_LoginHelper {
// An address for a log line: without its query, which carries the session token.
std::string LoggableAddress(const std::string& address) { return address.substr(0, address.find('?')); }
}  // namespace detail_LoginHelper

platform::Task<std::string> LoginHelper::GameLoginReq(bool isRelogin) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) co_return std::string();
  // main is a reference into one of the agent's nodes. After each wait this handle must be checked
  // before main is touched, since the agent may have gone meanwhile.
  platform::Ref<core::GameAgentBase> agentRef(agent);
  NetConnection& main = agent->Get<NetClientNode>().mainConn;
  const std::string address = agent->Get<LoginNode>().gameAddress;
  if (address.empty()) co_return std::string();
  core::Log::Info("Begin GameLoginReq - isRelogin: " + std::string(isRelogin ? "True" : "False") +
                  " addr:" + detail_LoginHelper::LoggableAddress(address));
  SessionHooks::Platform().TrackNetLog("GameLoginReq", {});
  if (SessionSettings::Current().socketTimeOut) {
    // WhenAny gives the index of the task that finished first: 0 is the connect, 1 the six-second
    // delay. If the delay wins but the connection is open by then, it is kept and the login goes
    // on.
    const std::size_t first =
        co_await platform::WhenAny(NetProtoBridge::ConnectAsync(main, address), platform::DelayUnscaled(6.0));
    if (!agentRef) co_return std::string("[Login] Connect Main(Game) failed");
    // A connect that lost the race is given up, so that it cannot open later unasked.
    if (first != 0 && !main.IsConnected()) main.Close();
  } else {
    co_await NetProtoBridge::ConnectAsync(main, address);
    if (!agentRef) co_return std::string("[Login] Connect Main(Game) failed");
  }
  // Decides for both branches by the state of the connection, so a failed connect and one that ran
  // out of time give the same error.
  if (!main.IsConnected()) co_return std::string("[Login] Connect Main(Game) failed");
  pbproto::GameLoginRequest request;
  // The request is filled only after connecting, so it carries the identity and token the node
  // holds at the moment of sending.
  AssignGameLogin(request, isRelogin, GetWechatOpenIdOrAccount());
  NetProtoBridge::Send(main, request);
  co_return std::string();
}

// Without a login node the uid, account name and token are sent empty and the region as 0. The
// native open id is passed in by the caller; GameLoginReq gives the fallback value of
// GetWechatOpenIdOrAccount, so it may hold the SDK id or the account.
void LoginHelper::AssignGameLogin(pbproto::GameLoginRequest& req, bool isRelogin, const std::string& wechatOpenId) {
  LoginNode* node = Node();
  req.playerUid = node ? node->playerUid : std::string();
  req.regionID = node ? node->ServerID() : 0;
  req.accountName = GetSDKOpenIDOrAccount();
  req.Setos(SessionHooks::Platform().FindDevice());
  req.devicePlatform = GetDevicePlatform();
  req.SetplatformToken(node ? node->token : std::string());
  req.SetdeviceId(SessionHooks::Platform().DistinctId());
  req.Setchannel(GetChannelId());
  req.version = ShortVersion();
  req.SetnativeOpenID(wechatOpenId);
  req.isReLogin = isRelogin;
  // Only channel, version, device platform and region are logged; the token and the account
  // identity stay out of the line.
  platform::Debug::Log("[SDK] ChannelId " + req.channel() + " " + req.version + " " +
                       std::to_string(static_cast<int>(req.devicePlatform)) + " " + std::to_string(req.regionID));
}

void LoginHelper::DisconnectNet() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // The client node itself stays and only its connection is closed, so a later GameLoginReq can
  // connect it again. Either node may be absent, in which case its step is skipped.
  if (NetClientNode* client = core::NodeIns<NetClientNode>::node.Get()) client->mainConn.Close();
  if (NetNode* keeper = core::NodeIns<NetNode>::node.Get()) platform::Object::Destroy(keeper);
}

}  // namespace net
