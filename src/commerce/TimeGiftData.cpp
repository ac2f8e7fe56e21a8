#include "commerce/TimeGiftData.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "commerce/DrawCardHelper.h"
#include "config/DrawPoolTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/PopGiftTable.h"
#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "data/params/IOSCloseFuncEnable.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "modes/chapter/ChapterHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/battle.pb.h"
#include "net/messages/playervalue.pb.h"
#include "player/PlayerValueData.h"
#include "sdk/DeviceSDKHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"
#include "view/scene/SceneHelper.h"

namespace commerce {

namespace detail_TimeGiftData {

constexpr std::int32_t kHeroItemType = 101;
constexpr const char* kDialog = "PopGiftDialog";

const config::PopGift* GiftRow(std::int32_t popId) { return config::PopGiftTable::Instance().Get(popId); }

bool IsOfType(const pbproto::PopPayInfo& info, pbproto::PopGiftType type) {
  const config::PopGift* row = GiftRow(info.popID);
  return row && row->Type == type;
}

// Pop-up gifts never interrupt a fight, nor show on iOS where they are switched off.
bool GateOpen() {
  if (config::ClientParameterTable::IOSCloseFuncEnable) {
    std::string platform = sdk::DeviceSDKHelper::Platform();
    std::transform(platform.begin(), platform.end(), platform.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (platform == "ios") return false;
  }
  const core::SceneType scene = view::SceneHelper::GetCurSceneType();
  return scene != core::SceneType::Battle && scene != core::SceneType::Fake && scene != core::SceneType::Combat;
}

void OpenDialog() { hero::OpenDialogByName(kDialog).Forget(); }

// The live gift with purchases left, of the type when given, that closes first (the later
// record on equal times).
const pbproto::PopPayInfo* Soonest(core::GameAgentBase& agent, std::optional<pbproto::PopGiftType> type) {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  const pbproto::PopPayInfo* best = nullptr;
  for (const pbproto::PopPayInfo& info : agent.Get<TimeGiftData>().Infos) {
    if (info.Count < 1 || static_cast<std::int64_t>(info.DurationTime) <= now) continue;
    if (type && !IsOfType(info, *type)) continue;
    if (!best || info.DurationTime <= best->DurationTime) best = &info;
  }
  return best;
}

}  // namespace detail_TimeGiftData

void TimeGiftData::OnPopUpPayNotify(const pbproto::PopUpPayNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(
      Infos, notify.infoList, notify.isInit,
      [](const pbproto::PopPayInfo& held, const pbproto::PopPayInfo& in) { return held.ID == in.ID; });
  for (const pbproto::PopPayInfo& info : Infos) {
    if (!showIds.contains(info.ID)) {
      showIds[info.ID] = false;
      ShowNewId = info.ID;
    }
    if (notify.isInit) showIds[info.ID] = true;
  }
  SetDirty();
}

void TimeGiftData::ItemShowNotifyEvent(const pbproto::ItemShowNotify& notify) {
  if (notify.showType != pbproto::ItemShowType::ItemShowDraw) return;
  if (!config::DrawPoolTable::Instance().Get(DrawCardHelper::CurrentPool)) return;
  core::GameAgentBase* owner = agent.Get();
  if (!owner) return;
  for (const pbproto::ItemShowInfo& shown : notify.infoList) {
    const config::Item* item = config::ItemTable::Instance().Get(shown.ItemID);
    if (!item || static_cast<std::int32_t>(item->Type) != detail_TimeGiftData::kHeroItemType) continue;
    const config::Hero* hero = config::HeroTable::Instance().Get(item->Value1);
    if (!hero) continue;
    const bool seated = hero::HomeHeroHelper::GetSeatedHero(
                            *owner, item->Value1, static_cast<std::int32_t>(pbproto::BattleType::BattleSection)) != nullptr;
    if (seated && hero->IsRare != 0) TimeGiftHelper::TriggerPop(*owner, pbproto::PopGiftType::PopGiftHeroRare, hero->PriceId);
  }
}

void TimeGiftData::ReadIds(const std::string& key) {
  auto it = showIds.find(key);
  if (it != showIds.end()) it->second = true;
}

void TimeGiftData::OnReset() {
  Infos.clear();
  showIds.clear();
  GameDataNode::OnReset();
}

void TimeGiftData::OnClearDirty() { ShowNewId.clear(); }

void TimeGiftHelper::TriggerPop(core::GameAgentBase& agent, pbproto::PopGiftType popType, std::int64_t param) {
  const std::uint64_t coolDown = agent.Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValuePopGiftCD,
                                                                               static_cast<std::int32_t>(popType));
  // Compared unsigned: a cool-down past the signed range lies ahead, it does not wrap into the past.
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  if (now < 0 || static_cast<std::uint64_t>(now) < coolDown) return;
  const config::PopGiftTable& table = config::PopGiftTable::Instance();
  const config::PopGift* first = nullptr;
  for (std::int32_t i = 0; i < table.Count() && !first; ++i) {
    const auto* row = dynamic_cast<const config::PopGift*>(&table.GetRecordAt(i));
    if (row && row->Type == popType) first = row;
  }
  if (!first) return;
  if (modes::ChapterHelper::TotalSection() >= first->SectionCount) SendPopGiftOpenRequest(agent, popType, param);
}

void TimeGiftHelper::CheckPopGift(core::GameAgentBase& agent) {
  if (!detail_TimeGiftData::GateOpen()) return;
  for (const auto& [id, shown] : agent.Get<TimeGiftData>().showIds) {
    if (!shown) {
      detail_TimeGiftData::OpenDialog();
      return;
    }
  }
}

void TimeGiftHelper::CheckPopGift(core::GameAgentBase& agent, pbproto::PopGiftType giftType) {
  if (!detail_TimeGiftData::GateOpen()) return;
  const TimeGiftData& data = agent.Get<TimeGiftData>();
  for (const auto& [id, shown] : data.showIds) {
    if (shown) continue;
    auto it =
        std::find_if(data.Infos.begin(), data.Infos.end(), [&id = id](const pbproto::PopPayInfo& info) { return info.ID == id; });
    if (it != data.Infos.end() && detail_TimeGiftData::IsOfType(*it, giftType)) {
      detail_TimeGiftData::OpenDialog();
      return;
    }
  }
}

platform::Task<> TimeGiftHelper::ShowPopGift(core::GameAgentBase& agent, pbproto::PopGiftType giftType) {
  const TimeGiftData& data = agent.Get<TimeGiftData>();
  const std::string id = data.ShowNewId;
  auto it = std::find_if(data.Infos.begin(), data.Infos.end(), [&](const pbproto::PopPayInfo& info) { return info.ID == id; });
  if (id.empty() || it == data.Infos.end() || !detail_TimeGiftData::IsOfType(*it, giftType)) co_return;
  auto dialog = co_await hero::OpenDialogByName(detail_TimeGiftData::kDialog);
  if (auto* gift = dynamic_cast<IPopGiftDialog*>(dialog.get())) gift->Assgin(id);
}

platform::Task<std::shared_ptr<ui::UIDialog>> TimeGiftHelper::OpenPopGiftDialog(pbproto::PopGiftType type) {
  auto dialog = co_await hero::OpenDialogByName(detail_TimeGiftData::kDialog);
  if (auto* gift = dynamic_cast<IPopGiftDialog*>(dialog.get())) gift->Assgin2(type);
  co_return dialog;
}

std::int64_t TimeGiftHelper::GetGiftMinTime(core::GameAgentBase& agent) {
  const pbproto::PopPayInfo* info = detail_TimeGiftData::Soonest(agent, std::nullopt);
  return info ? info->DurationTime : 0;
}

std::int64_t TimeGiftHelper::GetGiftMinTime(core::GameAgentBase& agent, pbproto::PopGiftType giftType) {
  const pbproto::PopPayInfo* info = detail_TimeGiftData::Soonest(agent, giftType);
  return info ? info->DurationTime : 0;
}

std::string TimeGiftHelper::GetGiftMinId(core::GameAgentBase& agent, pbproto::PopGiftType giftType) {
  const pbproto::PopPayInfo* info = detail_TimeGiftData::Soonest(agent, giftType);
  return info ? info->ID : std::string();
}

void TimeGiftHelper::SendPopGiftOpenRequest(core::GameAgentBase& agent, pbproto::PopGiftType gifttype, std::int64_t param) {
  pbproto::PopGiftOpenRequest req;
  req.giftType = gifttype;
  req.param1 = param;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

}  // namespace commerce

NET_PROTO_EVENTS(commerce::TimeGiftData, &commerce::TimeGiftData::OnPopUpPayNotify, &commerce::TimeGiftData::ItemShowNotifyEvent)
