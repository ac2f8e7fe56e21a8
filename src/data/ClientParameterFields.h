// The client's tuning sheet: about a thousand static parameters (frame budgets,
// intervals, resource names, text formats, identifier lists, per-feature
// constants), each with a built-in default, overwritten by name from the rows of
// the "ClientParameter" table when it loads. Code reads them directly through the
// table class, which derives from this: config::ClientParameterTable::GameLoginMaxDelay.
// The full list with types and defaults is ClientParameterList.inc.
//
//   data::ClientParameterFields::ApplyRows(rows);          // name/value rows, in file order
//   float wait = config::ClientParameterTable::GameLoginMaxDelay;
//
// After the rows, a few values are pushed into the classes that keep copies of
// their own: those above this library fill ClientParameterPushTargets at start-up.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Vector.h"

namespace pbproto {
enum class ClanTitleType : std::int32_t;
enum class UnionTitleType : std::int32_t;
enum class ClanPermissionType : std::int32_t;
enum class PlanDefine : std::int32_t;
enum class QuestSubType : std::int32_t;
enum class RankType : std::int32_t;
}  // namespace pbproto

namespace data {

class ClassDesc;

using CpIntArray = std::vector<std::int32_t>;
using CpFloatArray = std::vector<float>;
using CpStringArray = std::vector<std::string>;
using CpClanTitleTypeArray = std::vector<pbproto::ClanTitleType>;
using CpUnionTitleTypeArray = std::vector<pbproto::UnionTitleType>;
using CpClanPermissionTypeArray = std::vector<pbproto::ClanPermissionType>;
using CpPlanDefineArray = std::vector<pbproto::PlanDefine>;
using CpIntList = std::vector<std::int32_t>;
using CpStringList = std::vector<std::string>;
using CpQuestSubTypeList = std::vector<pbproto::QuestSubType>;
using CpPlanDefineList = std::vector<pbproto::PlanDefine>;
using CpStringBoolDict = std::unordered_map<std::string, bool>;
using CpIntIntDict = std::unordered_map<std::int32_t, std::int32_t>;
using CpRankTypeIntDict = std::unordered_map<pbproto::RankType, std::int32_t>;

// Where the loaded parameters are copied, in this order, by the libraries that
// own those copies (the dialog framework, the feature entries, the session, the
// battle graphs, the UI toolkit); an empty slot is skipped.
struct ClientParameterPushTargets {
  std::function<void(float)> InternalMaskDialog_MaskBGAlpha;       // UIMaskBGAlpha
  std::function<void(std::int32_t)> BlurMaskDialog_DownSample;     // UIDownSample
  std::function<void(std::int32_t)> SystemPopupSysFunc_MaxOpenAdCount;  // SystemPopupMaxCount
  std::function<void(bool)> UIDialogManager_OptionSplitCreateAndVisable;  // OptionSplitCreateAndVisable
  std::function<void(bool)> UIToolkit_TextureInstantRelease;       // NTextureInstanteRelease
  std::function<void(const std::string&)> LoginHelper_AgreeUserProtocolKey;  // AgreeUserProtocolKeyVersion
  std::function<void(bool)> RTGraphJsonSystem_FSMUseBson;          // FSMUseBson
};

struct ClientParameterFields {
#define CP_FIELD(T, Name, ...) static T Name;
#include "data/ClientParameterList.inc"
#undef CP_FIELD

  // The descriptor of every parameter as a static field, named "ClientParameterTable".
  static const ClassDesc& StaticClass();

  // Each row whose name is a parameter's (exactly, or with "_" removed and case
  // ignored) sets it from the value text; unknown names are ignored, a value that
  // cannot be converted is logged ("[Tables] ClientParameterTable.<name> <why>")
  // and leaves the parameter as it was. Then the pushes and the settings hook.
  static void ApplyRows(const std::vector<std::pair<std::string_view, std::string_view>>& rows);
  // Re-picks the frame-rate and scene-quality dependent values from the saved settings.
  static void OnApplySetting();
  static ClientParameterPushTargets& PushTargets();

 private:
  static void Push();
};

}  // namespace data
