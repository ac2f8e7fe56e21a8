// The pop-up gift dialog's openings, beside the screens rather than in the gifts' data node.
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "commerce/TimeGiftData.h"
#include "core/GameAgentBase.h"
#include "data/params/IOSCloseFuncEnable.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "sdk/DeviceSDKHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"
#include "view/scene/SceneHelper.h"

namespace commerce {

namespace detail_TimeGiftDialogs {

constexpr const char* kDialog = "PopGiftDialog";

// Pop-up gifts never interrupt a fight, nor show on iOS where they are switched off.
bool GateOpen() {
  if (config::ClientParameterTable::IOSCloseFuncEnable) {
    // Lowercased in a copy, so the comparison below holds however the platform name is
    // capitalised.
    std::string platform = sdk::DeviceSDKHelper::Platform();
    std::transform(platform.begin(), platform.end(), platform.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Cast to unsigned char first, above, because std::tolower is undefined for negative char
    // values.
    if (platform == "ios") return false;
  }
  const core::SceneType scene = view::SceneHelper::GetCurSceneType();
  return scene != core::SceneType::Battle && scene != core::SceneType::Fake && scene != core::SceneType::Combat;
}

// Starts the opening and returns without waiting, so the per-frame checks can call it from
// ordinary code.
void OpenDialog() { hero::OpenDialogByName(kDialog).Forget(); }

}  // namespace detail_TimeGiftDialogs

void TimeGiftHelper::CheckPopGift(core::GameAgentBase& agent) {
  if (!detail_TimeGiftDialogs::GateOpen()) return;
  for (const auto& [id, shown] : agent.Get<TimeGiftData>().showIds) {
    if (!shown) {
      // One opening serves all unseen gifts, so the loop ends here. The flag is not changed: until
      // ReadIds marks the id, a later check asks for the dialog again.
      detail_TimeGiftDialogs::OpenDialog();
      return;
    }
  }
}

void TimeGiftHelper::CheckPopGift(core::GameAgentBase& agent, pbproto::PopGiftType giftType) {
  if (!detail_TimeGiftDialogs::GateOpen()) return;
  const TimeGiftData& data = agent.Get<TimeGiftData>();
  for (const auto& [id, shown] : data.showIds) {
    if (shown) continue;
    // showIds can hold an id that Infos lacks, so the record is searched for, and an id without
    // one is passed over.
    auto it =
        std::find_if(data.Infos.begin(), data.Infos.end(), [&id = id](const pbproto::PopPayInfo& info) { return info.ID == id; });
    if (it != data.Infos.end() && IsGiftOfType(*it, giftType)) {
      detail_TimeGiftDialogs::OpenDialog();
      return;
    }
  }
}

platform::Task<> TimeGiftHelper::ShowPopGift(core::GameAgentBase& agent, pbproto::PopGiftType giftType) {
  const TimeGiftData& data = agent.Get<TimeGiftData>();
  // Copied before the co_await below: ShowNewId is emptied at the end of the frame, and the dialog
  // may be ready only after that.
  const std::string id = data.ShowNewId;
  auto it = std::find_if(data.Infos.begin(), data.Infos.end(), [&](const pbproto::PopPayInfo& info) { return info.ID == id; });
  // The end test has to come before IsGiftOfType, which dereferences the iterator.
  if (id.empty() || it == data.Infos.end() || !IsGiftOfType(*it, giftType)) co_return;
  auto dialog = co_await hero::OpenDialogByName(detail_TimeGiftDialogs::kDialog);
  // The cast gives null for a missing dialog as well as for one without this interface, and the id
  // is then not handed over.
  if (auto* gift = dynamic_cast<IPopGiftDialog*>(dialog.get())) gift->Assgin(id);
}

platform::Task<std::shared_ptr<ui::UIDialog>> TimeGiftHelper::OpenPopGiftDialog(pbproto::PopGiftType type) {
  auto dialog = co_await hero::OpenDialogByName(detail_TimeGiftDialogs::kDialog);
  if (auto* gift = dynamic_cast<IPopGiftDialog*>(dialog.get())) gift->Assgin2(type);
  // Returned even when the cast failed, so a caller can get a dialog that was given no type
  // filter, or null if none opened.
  co_return dialog;
}

}  // namespace commerce
