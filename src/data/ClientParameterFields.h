// The client's tuning sheet: about a thousand static parameters (frame budgets,
// intervals, resource names, text formats, identifier lists, per-feature
// constants), each with a built-in default, overwritten by name from the rows of
// the "ClientParameter" table when it loads. Code reads them directly, as plain
// variables of namespace data::ClientParameterFields (also spelled
// config::ClientParameterTable::GameLoginMaxDelay), declared by the headers of
// data/params/ by the part of the client that reads them; the full list with types
// and defaults is data/ClientParameterList.inc.
//
//   #include "data/params/Login.h"                        // declares GameLoginMaxDelay
//   data::ClientParameterFields::ApplyRows(rows);          // name/value rows, in file order
//   float wait = config::ClientParameterTable::GameLoginMaxDelay;
//
// A new parameter: its line, with its default, in ClientParameterList.inc, and its
// declaration in the data/params/ header of the code that reads it (a header read by
// few objects, so that adding or retyping it rebuilds only those).
//
// After the rows, a few values are pushed into the classes that keep copies of
// their own: those above this library fill ClientParameterPushTargets at start-up.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/params/ClientParameterTypes.h"

namespace data {

class ClassDesc;

// Where the loaded parameters are copied, in this order, by the libraries that
// own those copies (the dialog framework, the feature entries, the session, the
// battle graphs, the UI toolkit); an empty slot is skipped.
struct ClientParameterPushTargets {
  std::function<void(float)> InternalMaskDialog_MaskBGAlpha;                 // UIMaskBGAlpha
  std::function<void(std::int32_t)> BlurMaskDialog_DownSample;               // UIDownSample
  std::function<void(std::int32_t)> SystemPopupSysFunc_MaxOpenAdCount;       // SystemPopupMaxCount
  std::function<void(bool)> UIDialogManager_OptionSplitCreateAndVisable;     // OptionSplitCreateAndVisable
  std::function<void(bool)> UIToolkit_TextureInstantRelease;                 // NTextureInstanteRelease
  std::function<void(const std::string&)> LoginHelper_AgreeUserProtocolKey;  // AgreeUserProtocolKeyVersion
  std::function<void(bool)> RTGraphJsonSystem_FSMUseBson;                    // FSMUseBson
  // The battle core's own copy (battle::BattleClientParameters::Current()): called after the
  // rows and after the settings re-pick, it takes the parameters IsGiven names.
  std::function<void()> BattleClientParameters_Current;
};

namespace ClientParameterFields {

// The descriptor of every parameter as a static field, named "ClientParameterTable".
const ClassDesc& StaticClass();

// Each row whose name is a parameter's (exactly, or with "_" removed and case
// ignored) sets it from the value text; unknown names are ignored, a value that
// cannot be converted is logged ("[Tables] ClientParameterTable.<name> <why>")
// and leaves the parameter as it was. Then the pushes and the settings hook.
void ApplyRows(const std::vector<std::pair<std::string_view, std::string_view>>& rows);
// Re-picks the frame-rate and scene-quality dependent values from the saved settings.
void OnApplySetting();
ClientParameterPushTargets& PushTargets();
// True when the parameter has a built-in default in the list or a loaded row has set it; false
// for one that starts as zero, false or empty and that no row has named yet (and for a name that
// is no parameter). A copy with values of its own keeps them for the parameters this is false for.
bool IsGiven(std::string_view name);
// The parameters with neither a built-in default nor a row of the last ApplyRows (each reads as
// zero, false or empty), in list order.
std::vector<std::string_view> NotGiven();

}  // namespace ClientParameterFields

}  // namespace data
