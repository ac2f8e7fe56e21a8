#include "commerce/SeasonRewardCamp.h"

#include <algorithm>
#include <utility>

#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"

namespace commerce {

namespace detail_SeasonRewardCamp {

// A reward box's own controls: the threshold text, the state and unfolded pages, the rewards.
void DrawBox(platform::GComponent& box, const config::IRewardCampData& data, int state, bool showAward) {
  if (auto* num = dynamic_cast<platform::GTextField*>(box.GetChild("num"))) num->SetText(std::to_string(data.RewardCampValue()));
  platform::uitk::SelectPage(box.GetController("state"), state);
  platform::uitk::SelectPage(box.GetController("showAward"), showAward ? 1 : 0);
  auto* rewards = dynamic_cast<platform::GList*>(box.GetChild("list"));
  if (!rewards) return;
  std::vector<config::ItemEntity> items = data.RewardItems();
  rewards->SetItemRenderer([items](int i, platform::GObject* cell) {
    if (i < 0 || static_cast<std::size_t>(i) >= items.size()) return;
    if (auto* itemCell = dynamic_cast<item::IItemCell*>(cell)) itemCell->SetInfo(item::ItemWrapInfo(items[i].id, items[i].count));
  });
  rewards->SetNumItems(static_cast<int>(items.size()));
}

}  // namespace detail_SeasonRewardCamp

namespace srcamp = detail_SeasonRewardCamp;

void SeasonCommonRewardCamp::Assign(std::vector<const config::IRewardCampData*> list, std::int32_t value,
                                    IsSeasonReceived isReceived, OnSeasonReceive onReceive, std::int32_t changeValue) {
  AssignTrack(list, true, value, std::move(isReceived), std::move(onReceive), changeValue);
}

void SeasonCommonRewardCamp::DrawBox(platform::GObject& box, const config::IRewardCampData& data,
                                     widget::RewardBoxState state, bool showAward, int) {
  if (auto* component = dynamic_cast<platform::GComponent*>(&box)) {
    srcamp::DrawBox(*component, data, static_cast<int>(state), showAward);
  }
}

}  // namespace commerce
