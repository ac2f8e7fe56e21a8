#include "data/ClientParameterFields.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/SettingHelper.h"
#include "data/ClassDesc.h"
#include "data/TableFieldParse.h"
#include "data/TableHelper.h"
#include "data/params/All.h"
#include "platform/engine/Vector.h"

namespace data {

// The parameters with their built-in defaults, set once in list order when the program starts.
// Every header of data/params/ is read here, so a declaration whose type differs from its
// definition does not compile.
namespace ClientParameterFields {
#define CP_FIELD(T, Name, ...) T Name{__VA_ARGS__};
#include "data/ClientParameterList.inc"
#undef CP_FIELD
}  // namespace ClientParameterFields

namespace detail_ClientParameterFields {
// The subscription to the settings-applied event; made by the first load only.
int settingsSubscription = 0;
// The parameters some loaded row has set, by their own names (a reload keeps a value that its
// rows no longer name, so the names only grow).
std::set<std::string, std::less<>>& SetByRows() {
  static std::set<std::string, std::less<>> names;
  return names;
}
// The parameters the rows of the last ApplyRows set.
std::set<std::string, std::less<>>& SetByLastRows() {
  static std::set<std::string, std::less<>> names;
  return names;
}
// The parameters whose line in the list gives a built-in default.
struct Listed {
  const char* name;
  bool hasDefault;
};
constexpr Listed kListed[] = {
#define CP_FIELD(T, Name, ...) {#Name, sizeof(#__VA_ARGS__) > 1},
#include "data/ClientParameterList.inc"
#undef CP_FIELD
};
}  // namespace detail_ClientParameterFields

namespace detail_ClientParameterFields {
// One parameter of the descriptor: a constant table of these, turned into members by one loop,
// compiles in a fraction of the time of a member built in place per parameter.
struct Parameter {
  const char* name;
  MemberInfoEx::AddressFunc address;
  const TypeDesc& (*type)();
};
}  // namespace detail_ClientParameterFields

namespace detail_ClientParameterFields {
void Push();
}  // namespace detail_ClientParameterFields

const ClassDesc& ClientParameterFields::StaticClass() {
  using detail_ClientParameterFields::Parameter;
  static constexpr Parameter kParameters[] = {
#define CP_FIELD(T, Name, ...) {#Name, &detail_MemberInfoEx::StaticAddressOf<&ClientParameterFields::Name>, &TypeOf<T>},
#include "data/ClientParameterList.inc"
#undef CP_FIELD
  };
  static const ClassDesc desc = [] {
    std::vector<MemberInfoEx> members;
    members.reserve(std::size(kParameters));
    for (const Parameter& p : kParameters) {
      members.emplace_back(p.name, MemberKind::Field, true, p.type(), p.address, MemberOptions{});
    }
    return ClassDesc("ClientParameterTable", std::move(members), nullptr, nullptr, false);
  }();
  return desc;
}

ClientParameterPushTargets& ClientParameterFields::PushTargets() {
  static ClientParameterPushTargets targets;
  return targets;
}

void ClientParameterFields::ApplyRows(const std::vector<std::pair<std::string_view, std::string_view>>& rows) {
  auto& last = detail_ClientParameterFields::SetByLastRows();
  last.clear();
  for (const auto& [name, value] : rows) {
    if (const MemberInfoEx* set = TableFieldParse::ParseField(StaticClass(), nullptr, name, value, true, false)) {
      detail_ClientParameterFields::SetByRows().insert(set->Name());
      last.insert(set->Name());
    }
  }
  detail_ClientParameterFields::Push();
}

void detail_ClientParameterFields::Push() {
  using namespace ClientParameterFields;
  ClientParameterPushTargets& t = PushTargets();
  if (t.InternalMaskDialog_MaskBGAlpha) t.InternalMaskDialog_MaskBGAlpha(UIMaskBGAlpha);
  if (t.BlurMaskDialog_DownSample) t.BlurMaskDialog_DownSample(UIDownSample);
  if (t.SystemPopupSysFunc_MaxOpenAdCount) t.SystemPopupSysFunc_MaxOpenAdCount(SystemPopupMaxCount);
  if (detail_ClientParameterFields::settingsSubscription == 0) {
    detail_ClientParameterFields::settingsSubscription =
        core::SettingHelper::AddOnApplySetting(&ClientParameterFields::OnApplySetting);
  }
  core::DefaultPlatform::resolutionsCfg = ResolutionsCfg;
  if (t.UIDialogManager_OptionSplitCreateAndVisable) {
    t.UIDialogManager_OptionSplitCreateAndVisable(OptionSplitCreateAndVisable);
  }
  if (t.UIToolkit_TextureInstantRelease) t.UIToolkit_TextureInstantRelease(NTextureInstanteRelease);
  if (t.LoginHelper_AgreeUserProtocolKey) t.LoginHelper_AgreeUserProtocolKey(AgreeUserProtocolKeyVersion);
  if (t.RTGraphJsonSystem_FSMUseBson) t.RTGraphJsonSystem_FSMUseBson(FSMUseBson);
  if (t.BattleClientParameters_Current) t.BattleClientParameters_Current();
}

bool ClientParameterFields::IsGiven(std::string_view name) {
  if (detail_ClientParameterFields::SetByRows().count(name) != 0) return true;
  for (const detail_ClientParameterFields::Listed& p : detail_ClientParameterFields::kListed) {
    if (name == p.name) return p.hasDefault;
  }
  return false;
}

std::vector<std::string_view> ClientParameterFields::NotGiven() {
  std::vector<std::string_view> out;
  for (const detail_ClientParameterFields::Listed& p : detail_ClientParameterFields::kListed) {
    if (!p.hasDefault && detail_ClientParameterFields::SetByLastRows().count(std::string_view(p.name)) == 0) {
      out.push_back(p.name);
    }
  }
  return out;
}

void ClientParameterFields::OnApplySetting() {
  const core::SettingData saved = core::SettingHelper::GetSavedData();
  JankDeltaTime = saved.rate == core::FrameRate::High ? JankDeltaTimeHigh : JankDeltaTimeLow;
  // The battle keeps a copy of the frame-rate pick.
  if (const auto& battle = PushTargets().BattleClientParameters_Current) battle();
  const auto quality = static_cast<std::int32_t>(saved.sceneQuality);
  if (SampleRateArr.empty()) {
    core::Log::Error("[ClientParameterTable] SampleRateArr is empty; SampleRate stays " + std::to_string(SampleRate));
    return;
  }
  const auto last = static_cast<std::int32_t>(SampleRateArr.size()) - 1;
  const std::int32_t index = std::clamp(quality, 0, last);
  if (index != quality) {
    core::Log::Error("[ClientParameterTable] SampleRateArr has " + std::to_string(SampleRateArr.size()) +
                     " values, none for scene quality " + std::to_string(quality) + "; value " + std::to_string(index) +
                     " is used");
  }
  SampleRate = SampleRateArr[static_cast<std::size_t>(index)];
}

}  // namespace data
