/*
 * Adds the new-year differences to the server-wide red packet screens. A tap on the pop-up closes
 * it and requests the grab a frame later. The result screen lets its base class draw the figures,
 * then Fill puts the player's grabs against the season's limit; Fill runs when the uid is set and
 * again while the packet data is dirty. Opening that screen also flies the diamonds, and closing
 * it asks the helper for the next packet.
 */
#include "activity/events/NewYearRedPacketDialogs.h"

#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ItemTable.h"
#include "config/RegionRedPacketTable.h"
#include "config/activity_params/Seasons.h"
#include "core/GameAgentBase.h"
#include "data/params/ActivityEvents.h"
#include "platform/tasks/Delay.h"
#include "player/PlayerValueData.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"

namespace activity {

namespace detail_NewYearRedPacketDialogs {

constexpr std::int32_t kDiamond = 1;

}  // namespace detail_NewYearRedPacketDialogs

void NewYearRedPacketDownDialog::InitComponent() {
  if (!_bgGraph) return;
  // Drops whatever handlers the graph already had, so a tap runs OnGrabTap alone.
  _bgGraph->OnClick().Clear();
  _bgGraph->OnClick().Add([this](platform::EventContext&) { OnGrabTap(); });
}

void NewYearRedPacketDownDialog::OnGrabTap() {
  if (!isCanGet || !redPacketInfo) return;
  // Cleared before anything else, so a second tap sends no second request.
  isCanGet = false;
  // Copied before Close, so the request does not depend on the dialog or its packet info
  // afterwards.
  const std::string uid = redPacketInfo->Uid;
  Close();
  // The uid is a parameter, not a capture: the coroutine frame keeps its own copy, while captures
  // would die with the temporary lambda at the first suspension. Nothing after the yield may use
  // the dialog.
  [](std::string uid) -> platform::Task<> {
    co_await platform::Yield();
    if (core::GameAgentBase* agent = core::GameAgentBase::Default())
      social::RegionRedPacketHelper::RequestRegionPacket(*agent, pbproto::RegionRedPacketReqType::RegionRedPacketReqDraw, uid);
  }(uid)
                             .Forget();
}

// Static, so its address can serve as the helper's newYearGetRedPacketLimit hook, as the test
// does.
std::int32_t NewYearGetRedPacketDialog::GetRedPacketLimit(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  return params && params->IsLoaded() ? params->Seasons().NewYearGetRedPacketLimit : 0;
}

void NewYearGetRedPacketDialog::OnOpen() {
  RegionGetRedPacketDialog::OnOpen();
  ShowFlyDiamond();
}

void NewYearGetRedPacketDialog::SetRedPacketUID(const std::string& uid) {
  redUid = uid;
  Fill();
}

void NewYearGetRedPacketDialog::OnClickMask() { Close(); }

void NewYearGetRedPacketDialog::OnClose() {
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    social::RegionRedPacketHelper::CheckOpenRegionRedPacketDialogAfter(*agent);
  }
  RegionGetRedPacketDialog::OnClose();
}

void NewYearGetRedPacketDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && agent->Get<social::RegionRedPacketData>().IsDirty()) Fill();
}

void NewYearGetRedPacketDialog::Fill() {
  // Saved before Refresh, which may write this text, so that it can be put back when no season is
  // running.
  const std::string before = _peoplenum ? _peoplenum->Text() : std::string();
  Refresh();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent || !redPacketInfo || !_peoplenum) return;
  const config::Item* item = config::ItemTable::Instance().Get(redPacketInfo->RedPacketID);
  // Other kinds of packet keep the text Refresh gave them.
  if (!item || item->OpenType != config::ItemOpenType::NewYearRedPacket) return;
  const config::RegionRedPacket* row = social::RegionRedPacketHelper::GetRegionRedPacketConfig(redPacketInfo->RedPacketID);
  const std::int32_t season = row ? ActivityTemplateHelper::FindSeasonId(row->ActivityID) : 0;
  if (season < 1) {
    _peoplenum->SetText(before);
    return;
  }
  const std::int64_t taken =
      agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueRegionPacketCount, 0);
  // With 1 grab taken and a season limit of 5, the test expects "1/5".
  _peoplenum->SetText(social::RedPacketCountText(taken, GetRedPacketLimit(season)));
}

void NewYearGetRedPacketDialog::ShowFlyDiamond() {
  namespace ClientParameterFields = data::ClientParameterFields;
  using detail_NewYearRedPacketDialogs::kDiamond;
  if (!_money || !Content) return;
  // The icon's origin is converted to Content's local space, so the flight starts at the icon;
  // without an icon it starts from a default vector.
  const platform::Vector2 start =
      _topicon ? widget::GTweenerTool::GlobalToLocal(Content.get(), widget::GTweenerTool::LocalToGlobal(_topicon, {0, 0}))
               : platform::Vector2();
  const platform::Vector2 to = _money->HasMoneyID(kDiamond) ? _money->GetIconGlobalPos(kDiamond) : platform::Vector2();
  widget::GTweenerTool::FlyMoneys(Content, to, kDiamond, ClientParameterFields::BuildingFlyCount, start,
                                  ClientParameterFields::BuildingFlyInterval, ClientParameterFields::BuildingFlyTime,
                                  ClientParameterFields::BuildingMaxAngle, [](platform::GObject* icon) {
                                    // Takes the icon off its parent, so it does not stay behind in
                                    // the screen.
                                    if (icon) icon->RemoveFromParent();
                                  });
}

}  // namespace activity
