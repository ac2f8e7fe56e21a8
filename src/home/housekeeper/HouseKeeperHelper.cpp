/*
 * Turns mission outputs into result texts and sends the housekeeper's requests to the server. A
 * config row names a mission data class; GetIHousekeeperData finds it in a registry and builds it,
 * and the object's GeResultDesc later words an output as success or failure. The classes differ
 * mainly in which output fields they feed into the row's format string. The helper functions at
 * the end keep settings and planned coach costs in HouseKeeperData and pack runs, stops and
 * settings into one request type.
 */
#include "home/housekeeper/HouseKeeperHelper.h"

#include <algorithm>
#include <map>

#include "clan/ClanHelper.h"
#include "clan/UnionData.h"
#include "config/MonthCardTable.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "item/ItemHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/Message.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgSeasonStageHelper.h"

namespace home {

namespace detail_HouseKeeperHelper {

using player::UITextHelper;

// Can be null when there is no current agent. The helpers below then answer with an empty text or
// false.
core::GameAgentBase* KeeperAgent() { return core::GameAgentBase::Default(); }

// The highest argument index a composite format asks for; -1 when it asks for none.
int KeeperHighestArgument(std::string_view format) {
  int highest = -1;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '{') continue;
    // A doubled brace is a literal brace and no argument, so both characters are skipped: "{{0}}
    // {1}" gives 1.
    if (i + 1 < format.size() && format[i + 1] == '{') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < format.size() && format[j] == ' ') ++j;
    // Stays -1 if no digit follows the brace, so such a brace doesn't raise the result.
    int index = -1;
    // The bound ends the loop before index can overflow an int, however many digits follow.
    while (j < format.size() && format[j] >= '0' && format[j] <= '9' && index < 1000000) {
      index = (index < 0 ? 0 : index * 10) + (format[j] - '0');
      ++j;
    }
    highest = std::max(highest, index);
  }
  return highest;
}

std::string KeeperItemsText(const pbproto::HousekeeperOutput& output) {
  core::GameAgentBase* agent = KeeperAgent();
  return agent ? item::ItemHelper::HouseKeeperCalCostItemRictText(*agent, output.itemShowList) : std::string();
}

// Each segment followed by the separator, the last character removed.
std::string KeeperJoined(const std::vector<std::string>& segments, std::string_view separator) {
  std::string out;
  for (const std::string& segment : segments) {
    out += segment;
    out += separator;
  }
  // Cuts by the separator's byte length, because "、" takes several bytes in UTF-8 and removing one
  // byte would leave a broken character. The guard keeps an empty list from shrinking below zero.
  if (!segments.empty()) out.resize(out.size() - separator.size());
  return out;
}

// Card ids without a config row are left out, and an unloaded table gives an empty text.
std::string KeeperCardNames(const pbproto::HousekeeperOutput& output) {
  std::vector<std::string> names;
  auto& table = config::MonthCardTable::Instance();
  for (std::int32_t id : output.intParams) {
    if (const config::MonthCard* row = table.IsLoaded() ? table.Get(id) : nullptr) names.push_back(row->Name);
  }
  return KeeperJoined(names, "、");
}

bool KeeperInClan() {
  core::GameAgentBase* agent = KeeperAgent();
  return agent && clan::ClanHelper::HadClan(*agent);
}

bool KeeperHasUnion() {
  core::GameAgentBase* agent = KeeperAgent();
  return agent && agent->Get<clan::UnionData>().HaveUnion();
}

// Having no clan takes precedence over the given failure text, whatever reason the server sent.
std::string KeeperClanFailure(const std::string& baseFailure) {
  return KeeperInClan() ? baseFailure : UITextHelper::GetStr(config::SystemTipID::NoClan);
}

// The registry is built once, on first use. std::less<> lets FindClass look up a string_view
// without making a string.
std::map<std::string, HouseKeeperHelper::Factory, std::less<>>& KeeperClasses() {
  static std::map<std::string, HouseKeeperHelper::Factory, std::less<>> classes = [] {
    std::map<std::string, HouseKeeperHelper::Factory, std::less<>> m;
    // The null pointer argument only carries the type T into the lambda and is never dereferenced.
    // The key is ClassPrefix plus the name, the same form GetIHousekeeperData builds from a row's
    // ClassName, so a class not added here can't be reached from config.
    auto add = [&m]<class T>(const char* name, T*) {
      m.emplace(std::string(HouseKeeperHelper::ClassPrefix) + name,
                [](const config::Housekeeper& row) -> std::shared_ptr<IHousekeeperData> { return std::make_shared<T>(row); });
    };
    add("baseHKData", static_cast<baseHKData*>(nullptr));
    add("ClanParamsHKData", static_cast<ClanParamsHKData*>(nullptr));
    add("intParamsHKData", static_cast<intParamsHKData*>(nullptr));
    add("ClanBargainingHKData", static_cast<ClanBargainingHKData*>(nullptr));
    add("intParamsAndItemsHKData", static_cast<intParamsAndItemsHKData*>(nullptr));
    add("itemsShowHKData", static_cast<itemsShowHKData*>(nullptr));
    add("ClanItemsShowHKData", static_cast<ClanItemsShowHKData*>(nullptr));
    add("MonthCardHKData", static_cast<MonthCardHKData*>(nullptr));
    add("SeasonMonthCardHKData", static_cast<SeasonMonthCardHKData*>(nullptr));
    add("SlgHKData", static_cast<SlgHKData*>(nullptr));
    add("ShopHKData", static_cast<ShopHKData*>(nullptr));
    add("CampHospitalHKData", static_cast<CampHospitalHKData*>(nullptr));
    add("MonthSignInHKData", static_cast<MonthSignInHKData*>(nullptr));
    return m;
  }();
  return classes;
}

void KeeperSend(core::GameAgentBase& agent, const pbproto::HousekeeperRequest& req) {
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

}  // namespace detail_HouseKeeperHelper

using namespace detail_HouseKeeperHelper;

// ---- mission data objects ----

std::string baseHKData::BaseFailure(const pbproto::HousekeeperOutput& output) const {
  // Without a reason from the server the row's own failure text is used; otherwise the reason is
  // looked up as a server text.
  if (output.FailReason().empty()) return _config.ResultFault;
  return UITextHelper::GetServerStr(output.FailReason());
}

std::string baseHKData::AllParamsFormat(const pbproto::HousekeeperOutput& output) const {
  const int sent = static_cast<int>(output.intParams.size());
  // Formatting needs the highest index to be below the number of values. With two values "{0} {1}"
  // gives 1 and is formatted, while "{2}" is logged and returned raw. A text without arguments
  // gives -1 and passes even when no values came.
  if (KeeperHighestArgument(_config.ResultSuccess) >= sent) {
    core::Log::Error(core::CompositeFormat::Format("Config.ResultSuccess配置不足服务端下发长度{0}", sent));
    return _config.ResultSuccess;
  }
  std::vector<core::FormatArg> args(output.intParams.begin(), output.intParams.end());
  return core::CompositeFormat::Format(_config.ResultSuccess, std::span<const core::FormatArg>(args));
}

std::string baseHKData::GeResultDesc(const pbproto::HousekeeperOutput& output) {
  return output.isSuccess() ? _config.ResultSuccess : BaseFailure(output);
}

std::string intParamsHKData::GeResultDesc(const pbproto::HousekeeperOutput& output) {
  return output.isSuccess() ? AllParamsFormat(output) : BaseFailure(output);
}

// Same success text as intParamsHKData, but a failure first checks for a missing clan.
std::string ClanParamsHKData::GeResultDesc(const pbproto::HousekeeperOutput& output) {
  return output.isSuccess() ? AllParamsFormat(output) : KeeperClanFailure(BaseFailure(output));
}

std::string intParamsAndItemsHKData::GeResultDesc(const pbproto::HousekeeperOutput& output) {
  if (!output.isSuccess()) return BaseFailure(output);
  // The text takes the first value as {0} and the items as {1}. Further values are ignored, and a
  // missing first one becomes a default argument instead of an out-of-range read.
  const core::FormatArg first = output.intParams.empty() ? core::FormatArg() : core::FormatArg(output.intParams[0]);
  return core::CompositeFormat::Format(_config.ResultSuccess, first, KeeperItemsText(output));
}

// Formats like intParamsAndItemsHKData; the difference is the clan check on failure.
std::string ClanBargainingHKData::GeResultDesc(const pbproto::HousekeeperOutput& output) {
  if (!output.isSuccess()) return KeeperClanFailure(BaseFailure(output));
  const core::FormatArg first = output.intParams.empty() ? core::FormatArg() : core::FormatArg(output.intParams[0]);
  return core::CompositeFormat::Format(_config.ResultSuccess, first, KeeperItemsText(output));
}

std::string itemsShowHKData::GeResultDesc(const pbproto::HousekeeperOutput& output) {
  if (!output.isSuccess()) return BaseFailure(output);
  return core::CompositeFormat::Format(_config.ResultSuccess, KeeperItemsText(output));
}

std::string ClanItemsShowHKData::GeResultDesc(const pbproto::HousekeeperOutput& output) {
  if (output.isSuccess()) return core::CompositeFormat::Format(_config.ResultSuccess, KeeperItemsText(output));
  // The season stage decides which membership matters. When unions are in use a player without one
  // gets "NoUnion" and the clan is not looked at; otherwise a missing clan is reported. Members
  // fall through to the usual failure text.
  if (worldmap::SlgSeasonStageHelper::UseUnion()) {
    if (!KeeperHasUnion()) return UITextHelper::GetStr("NoUnion");
  } else if (!KeeperInClan()) {
    return UITextHelper::GetStr(config::SystemTipID::NoClan);
  }
  return BaseFailure(output);
}

std::string MonthCardHKData::GeResultDesc(const pbproto::HousekeeperOutput& output) {
  if (!output.isSuccess()) return BaseFailure(output);
  return core::CompositeFormat::Format(_config.ResultSuccess, KeeperCardNames(output));
}

// Card names go in as {0} and items as {1}, so the config text can place them in any order.
std::string SeasonMonthCardHKData::GeResultDesc(const pbproto::HousekeeperOutput& output) {
  if (!output.isSuccess()) return BaseFailure(output);
  return core::CompositeFormat::Format(_config.ResultSuccess, KeeperCardNames(output), KeeperItemsText(output));
}

std::string MonthSignInHKData::GeResultDesc(const pbproto::HousekeeperOutput& output) {
  if (!output.isSuccess()) return BaseFailure(output);
  std::vector<std::string> segments;
  for (std::int32_t value : output.intParams) {
    // The enum name doubles as the text key. A value unknown to this enum has no name, and its
    // number is used as the key instead.
    const auto name = pbproto::EnumName(static_cast<pbproto::SignInAwardType>(value));
    segments.push_back(UITextHelper::GetStr(name.empty() ? std::to_string(value) : std::string(name)));
  }
  return core::CompositeFormat::Format(_config.ResultSuccess, KeeperJoined(segments, "、"));
}

std::string CampHospitalHKData::GeResultDesc(const pbproto::HousekeeperOutput& output) {
  if (!output.isSuccess()) return BaseFailure(output);
  std::vector<std::string> segments;
  for (const pbproto::CampSoldier& soldier : output.soldierList) {
    // One segment per soldier entry, with level and count as arguments; the joined segments become
    // {0} and the items {1}.
    segments.push_back(UITextHelper::GetStr("HouseKeeperCampHospital", soldier.Lv, soldier.Count));
  }
  return core::CompositeFormat::Format(_config.ResultSuccess, KeeperJoined(segments, "，"), KeeperItemsText(output));
}

std::string SlgHKData::GeResultDesc(const pbproto::HousekeeperOutput& output) {
  // The snake attack has a second pair of texts for seasons that use unions. Other mission types
  // keep the first pair.
  const bool allianceVariant = _config.Type == pbproto::HousekeeperMissionType::HousekeeperMissionAttackSnake &&
                               worldmap::SlgSeasonStageHelper::UseUnion();
  if (output.isSuccess()) {
    // Fewer than two values make no pair, so there is nothing to describe.
    if (output.intParams.size() < 2) return {};
    const std::string& format = allianceVariant ? _config.ResultSuccess2 : _config.ResultSuccess;
    std::vector<std::string> segments;
    // Values come in pairs, each formatted separately. Five values 1, 10, 2, 20, 3 give the
    // segments (1, 10) and (2, 20); the bound 2k + 1 < 5 leaves the unpaired 3 out.
    for (std::size_t k = 0; 2 * k + 1 < output.intParams.size(); ++k) {
      segments.push_back(core::CompositeFormat::Format(format, output.intParams[2 * k], output.intParams[2 * k + 1]));
    }
    return KeeperJoined(segments, ",");
  }
  // The row's own fault text and the "SlgCoachNotIdle2" text go on to be formatted with the first
  // value. Other server reasons are returned as they are.
  std::string format;
  if (output.FailReason().empty()) {
    format = allianceVariant ? _config.ResultFault2 : _config.ResultFault;
  } else if (output.FailReason() == "SlgCoachNotIdle2") {
    format = UITextHelper::GetServerStr(output.FailReason());
  } else {
    return UITextHelper::GetServerStr(output.FailReason());
  }
  // A missing first value is formatted as 0.
  return core::CompositeFormat::Format(format, output.intParams.empty() ? 0 : output.intParams[0]);
}

// Does nothing when the mission has no request input, and creates the shop part on first use so
// the flag has somewhere to go.
void ShopHKData::SetNeedRefresh(bool flag) {
  if (!_input) return;
  if (!_input->shopInput) _input->shopInput.emplace();
  _input->shopInput->needRefresh = flag;
}

std::string ShopHKData::GeResultDesc(const pbproto::HousekeeperOutput& output) {
  if (!output.isSuccess()) return BaseFailure(output);
  // This check comes before the output is looked at, so a shop with nothing to buy gets its own
  // text even on a successful run.
  if (!_canBuy) return UITextHelper::GetStr("MissionShopNoPickItem");
  // The first round is no refresh: _curTimes 3 means 2 refreshes, and 0 is held at 0 rather than
  // -1.
  const std::int32_t refreshes = std::max(_curTimes - 1, 0);
  if (!output.itemShowList.empty()) {
    // Summed in 64 bits so that several large int32 amounts can't overflow.
    std::int64_t sum = 0;
    for (std::int32_t value : output.intParams) sum += value;
    const std::string spent = UITextHelper::GetItemNum(1, sum);
    // With a single round there was no refresh to mention, so a shorter text without the refresh
    // count is used.
    if (_curTimes == 1) return UITextHelper::GetStr("MissionShopBuy", KeeperItemsText(output), spent);
    return core::CompositeFormat::Format(_config.ResultSuccess, refreshes, KeeperItemsText(output), spent);
  }
  // From here on nothing was bought. The order picks the most specific reason: no refreshes to
  // use, then a single round without a find, then several rounds without one.
  if (_maxRefreshTimes < 1 && _refreshTimes < 2) return UITextHelper::GetStr("MissionShopNoRefreshTimes");
  if (_curTimes == 1) return UITextHelper::GetStr("MissionShopNoItem");
  return UITextHelper::GetStr("HouseKeeperShopFailReason", refreshes, UITextHelper::GetServerStr("MissionShopFindNothing"));
}

// ---- HouseKeeperHelper ----

std::string HouseKeeperHelper::KeyOf(pbproto::HousekeeperMissionType type) {
  // A type without an enum name falls back to its number, so the key is never empty.
  const auto name = pbproto::EnumName(type);
  return name.empty() ? std::to_string(static_cast<std::int32_t>(type)) : std::string(name);
}

// Stores the setting locally first, then sends the complete settings rather than the one that
// changed, so the request already contains the new value.
void HouseKeeperHelper::Setting(core::GameAgentBase& agent, const pbproto::HousekeeperSetting& setting) {
  auto& keeper = agent.Get<HouseKeeperData>();
  keeper.Setting(setting);
  pbproto::HousekeeperRequest req;
  req.reqType = pbproto::HousekeeperRequestType::HousekeeperReqSaveSetting;
  req.settings = keeper.GetSettings();
  KeeperSend(agent, req);
}

void HouseKeeperHelper::Setting(core::GameAgentBase& agent, const std::string& key, const std::string& value) {
  pbproto::HousekeeperSetting setting;
  setting.key = key;
  setting.value = value;
  Setting(agent, setting);
}

// Distinguishes a key that was never saved, which gives nullopt, from one saved with an empty
// value. The value is copied, so it stays valid after a push replaces the settings.
std::optional<std::string> HouseKeeperHelper::GetSetting(core::GameAgentBase& agent, const std::string& key) {
  const pbproto::HousekeeperSetting* setting = agent.Get<HouseKeeperData>().GetSetting(key);
  if (!setting) return std::nullopt;
  return setting->value;
}

// Null entries and missions without request data are skipped. The request is sent even if no
// mission is left in it.
void HouseKeeperHelper::HousekeeperReqDo(core::GameAgentBase& agent, std::span<const std::shared_ptr<IHousekeeperData>> datas,
                                         bool filterShop) {
  pbproto::HousekeeperRequest req;
  req.reqType = pbproto::HousekeeperRequestType::HousekeeperReqDo;
  for (const auto& data : datas) {
    if (!data) continue;
    // With filterShop set, shop missions are dropped even if they have input.
    if (filterShop && data->missionType() == pbproto::HousekeeperMissionType::HousekeeperMissionShop) continue;
    if (const auto& input = data->GetSendReqData()) req.missionInput.push_back(*input);
  }
  KeeperSend(agent, req);
}

void HouseKeeperHelper::RequestStopTask(core::GameAgentBase& agent) {
  pbproto::HousekeeperRequest req;
  req.reqType = pbproto::HousekeeperRequestType::HousekeeperReqStop;
  KeeperSend(agent, req);
}

// Expects the full name including ClassPrefix. The returned pointer stays valid, since the
// registry is static and not changed after it is built.
const HouseKeeperHelper::Factory* HouseKeeperHelper::FindClass(std::string_view fullName) {
  auto& classes = KeeperClasses();
  auto it = classes.find(fullName);
  return it == classes.end() ? nullptr : &it->second;
}

// Replaces whatever data held before. An empty or unregistered class name falls back to
// baseHKData, so the caller gets an object in either case.
void HouseKeeperHelper::GetIHousekeeperData(std::shared_ptr<IHousekeeperData>& data, const config::Housekeeper& config) {
  if (!config.ClassName.empty()) {
    if (const Factory* make = FindClass(std::string(ClassPrefix) + config.ClassName)) {
      data = (*make)(config);
      return;
    }
  }
  data = std::make_shared<baseHKData>(config);
}

// Stamina left for further planning: the coach's stamina less the costs planned for it over its
// tasks. Planned costs of 5 and 30 count as 35.
std::int64_t HouseKeeperHelper::GetCoachPrecostValue(core::GameAgentBase& agent, const worldmap::SlgCoachModel& coach) {
  return core::ServerNumber::HeldDifference(coach.Stamina(), agent.Get<HouseKeeperData>().CoachPrecost.GetValue(coach.Index));
}

void HouseKeeperHelper::SetCoachPrecostValue(core::GameAgentBase& agent, const worldmap::SlgCoachModel& coach,
                                             std::int32_t taskIndex, std::int64_t cost) {
  // Costs are kept per coach and task index, so tasks on one coach add up in GetCoachPrecostValue.
  agent.Get<HouseKeeperData>().CoachPrecost.SetValue(coach.Index, taskIndex, cost);
  core::Log::Info(core::CompositeFormat::Format("SetCoachPrecostValue {0} {1}", taskIndex, cost));
}

void HouseKeeperHelper::CloseAllDialog() { ui::UIHelper::CloseDialog("HouseKeeperDialog"); }

}  // namespace home
