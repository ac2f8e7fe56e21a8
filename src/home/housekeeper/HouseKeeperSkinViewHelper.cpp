/*
 * Joins the player's housekeeper skin data with the skin, star and item tables to answer what a
 * skin looks like, costs, adds and whether it can be raised. Table lookups give null while a table
 * is not loaded, and the methods built on them turn that into an empty or false result. List
 * columns such as NeedItems and AdditionList are flat id, value pairs, read two at a time. After a
 * reward, CheckHasNewHouseKeeperSkin filters the items and starts a chain in which
 * ShowAllNewSkinDialog passes itself to the dialog as the callback for the remaining skins.
 */
#include "home/housekeeper/HouseKeeperSkinViewHelper.h"

#include <algorithm>
#include <memory>

#include "config/HousekeeperSkinStarTable.h"
#include "config/HousekeeperSkinTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/HeroUi.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/housekeeper/HouseKeeperSkinDialogs.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemWrapInfo.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/Message.h"
#include "platform/tasks/Delay.h"
#include "ui/UIHelper.h"

namespace home {

namespace detail_HouseKeeperSkinViewHelper {

void WrongSkin(std::int32_t skinId) { core::Log::Error(core::CompositeFormat::Format("wrong skinId {0}", skinId)); }

// Accepts the null of a failed item lookup. For an item that passes, callers read Value1 as the
// skin id.
bool IsSkinItem(const config::Item* row) {
  return row && row->Type == pbproto::ItemType::ItemBag && row->SubType == pbproto::ItemSubType::ItemSubHousekeeperSkin;
}

}  // namespace detail_HouseKeeperSkinViewHelper

using namespace detail_HouseKeeperSkinViewHelper;

// Keeps the order of GetHousekeeperSkinIds and leaves out ids without a row. SkinIdToListIndex
// returns positions in this same list, so a screen must index the list as returned here.
std::vector<const config::HousekeeperSkin*> HouseKeeperSkinViewHelper::GetSkinList() {
  std::vector<const config::HousekeeperSkin*> out;
  const auto& table = config::HousekeeperSkinTable::Instance();
  if (!table.IsLoaded()) return out;
  for (std::int32_t id : table.GetHousekeeperSkinIds()) {
    if (const config::HousekeeperSkin* row = table.Get(id)) out.push_back(row);
  }
  return out;
}

int HouseKeeperSkinViewHelper::SkinIdToListIndex(std::int32_t skinId) {
  const auto list = GetSkinList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]->ID == skinId) return static_cast<int>(i);
  }
  // An unknown skin gets 0, the same answer as the first skin in the list.
  return 0;
}

std::int32_t HouseKeeperSkinViewHelper::GetSkinWearIndex(core::GameAgentBase& agent) {
  return agent.Get<HouseKeeperSkinData>().GetSelectedSkinId();
}

int HouseKeeperSkinViewHelper::GetSkinWearListIndex(core::GameAgentBase& agent) {
  return SkinIdToListIndex(GetSkinWearIndex(agent));
}

// A worn id below 1 means no skin, and gives null without a table lookup.
const config::HousekeeperSkin* HouseKeeperSkinViewHelper::GetCurSkinCfg(core::GameAgentBase& agent) {
  const std::int32_t worn = GetSkinWearIndex(agent);
  return worn < 1 ? nullptr : GetSkinCfg(worn);
}

const config::HousekeeperSkin* HouseKeeperSkinViewHelper::GetSkinCfg(std::int32_t skinId) {
  const auto& table = config::HousekeeperSkinTable::Instance();
  return table.IsLoaded() ? table.Get(skinId) : nullptr;
}

const config::HousekeeperSkinStar* HouseKeeperSkinViewHelper::GetStarCfg(std::int32_t skinId, std::int32_t star) {
  const auto& table = config::HousekeeperSkinStarTable::Instance();
  return table.IsLoaded() ? table.Get(skinId, star) : nullptr;
}

bool HouseKeeperSkinViewHelper::GetSkinActive(core::GameAgentBase& agent, std::int32_t skinId) {
  return agent.Get<HouseKeeperSkinData>().IsSkinActive(skinId);
}

std::int32_t HouseKeeperSkinViewHelper::GetSkinStar(core::GameAgentBase& agent, std::int32_t skinId) {
  return agent.Get<HouseKeeperSkinData>().GetSkinStar(skinId);
}

const pbproto::HousekeeperSkinInfo* HouseKeeperSkinViewHelper::GetSkinInfo(core::GameAgentBase& agent, std::int32_t skinId) {
  return agent.Get<HouseKeeperSkinData>().GetSkinInfo(skinId);
}

// The id is ignored: one parameter sets the top star of every skin.
std::int32_t HouseKeeperSkinViewHelper::GetSkinMaxStar(std::int32_t) { return config::ClientParameterTable::SkinMaxStar; }

bool HouseKeeperSkinViewHelper::IsSkinDefault(std::int32_t skinId) {
  const config::HousekeeperSkin* row = GetSkinCfg(skinId);
  if (!row) {
    WrongSkin(skinId);
    return false;
  }
  return row->IsDefaut;
}

bool HouseKeeperSkinViewHelper::IsDataDirty(core::GameAgentBase& agent) { return agent.Get<HouseKeeperSkinData>().IsDirty(); }

// An empty AdultModel means the skin has no mature style; the loader's CanShowAdult relies on this
// answer.
bool HouseKeeperSkinViewHelper::SkinCanShowAdult(std::int32_t skinId) {
  if (skinId < 1) return false;
  const config::HousekeeperSkin* row = GetSkinCfg(skinId);
  return row && !row->AdultModel.empty();
}

// Ids below 1, unknown skins and skins without a prefab of their own share the default host
// component.
std::string HouseKeeperSkinViewHelper::GetSkinPrefabUrl(std::int32_t skinId) {
  const config::HousekeeperSkin* row = skinId > 0 ? GetSkinCfg(skinId) : nullptr;
  if (row && !row->SkinPrefab.empty()) return row->SkinPrefab;
  return config::ClientParameterTable::HeroDefaultSkinPrefab;
}

std::string HouseKeeperSkinViewHelper::GetShowModelBySkinType(std::int32_t skinId, hero::SkinStyle skinStyle) {
  const config::HousekeeperSkin* row = GetSkinCfg(skinId);
  if (!row) {
    WrongSkin(skinId);
    return "";
  }
  // Auto names no model and gives an empty string, so a caller settles the style first.
  return skinStyle == hero::SkinStyle::Mature || skinStyle == hero::SkinStyle::Cute ? row->QModel : std::string();
}

std::string HouseKeeperSkinViewHelper::GetShowAdultBgRes(std::int32_t skinId) {
  const config::HousekeeperSkin* row = GetSkinCfg(skinId);
  return row ? row->SkinBG : std::string();
}

std::string HouseKeeperSkinViewHelper::GetShowQBgRes(std::int32_t skinId) {
  const config::HousekeeperSkin* row = GetSkinCfg(skinId);
  return row ? row->QSkinBG : std::string();
}

std::vector<std::pair<std::int32_t, std::int32_t>> HouseKeeperSkinViewHelper::GetNeedItems(core::GameAgentBase& agent,
                                                                                           std::int32_t skinId,
                                                                                           std::int32_t add) {
  std::vector<std::pair<std::int32_t, std::int32_t>> out;
  // The row is relative to the current star: at star 2, add 1 reads row 3.
  const config::HousekeeperSkinStar* row = GetStarCfg(skinId, GetSkinStar(agent, skinId) + add);
  if (!row) {
    WrongSkin(skinId);
    return out;
  }
  // Merges repeated items: 10,2,11,5,10,3 gives (10, 5) and (11, 5). The i + 1 bound skips an id
  // left without a count at the end, and an empty list costs nothing.
  for (std::size_t i = 0; i + 1 < row->NeedItems.size(); i += 2) {
    const std::int32_t id = row->NeedItems[i];
    auto it = std::find_if(out.begin(), out.end(), [id](const auto& pair) { return pair.first == id; });
    if (it == out.end()) {
      out.emplace_back(id, row->NeedItems[i + 1]);
    } else {
      it->second += row->NeedItems[i + 1];
    }
  }
  return out;
}

// False for an unknown or default skin, at the top star, or when the next row is missing.
bool HouseKeeperSkinViewHelper::CanSkinUp(core::GameAgentBase& agent, std::int32_t skinId) {
  const config::HousekeeperSkin* skin = GetSkinCfg(skinId);
  if (!skin || skin->IsDefaut) return false;
  const std::int32_t star = GetSkinStar(agent, skinId);
  if (star >= GetSkinMaxStar(skinId)) return false;
  // A skin not yet owned is checked against row 0, its activation cost; an owned one at star 2
  // against row 3.
  const config::HousekeeperSkinStar* next = GetStarCfg(skinId, GetSkinActive(agent, skinId) ? star + 1 : 0);
  if (!next) return false;
  // Counts are summed per item before comparing. With 10,2,10,3 and four of item 10 in hand, each
  // entry alone would pass but the total of 5 does not. The sums are 64-bit, so adding 32-bit
  // counts does not overflow. A row without costs passes, since all_of is true on an empty map.
  std::map<std::int32_t, std::int64_t> need;
  for (std::size_t i = 0; i + 1 < next->NeedItems.size(); i += 2) need[next->NeedItems[i]] += next->NeedItems[i + 1];
  return std::all_of(need.begin(), need.end(),
                     [&](const auto& pair) { return item::BuyHelper::GetMoneyNum(agent, pair.first) >= pair.second; });
}

bool HouseKeeperSkinViewHelper::HaveSkinCanUp(core::GameAgentBase& agent) {
  const auto list = GetSkinList();
  return std::any_of(list.begin(), list.end(), [&](const config::HousekeeperSkin* row) { return CanSkinUp(agent, row->ID); });
}

std::vector<player::AttrCell> HouseKeeperSkinViewHelper::GetSkinAdditionText(core::GameAgentBase& agent, std::int32_t skinId) {
  std::vector<player::AttrCell> out;
  const config::HousekeeperSkinStar* row = GetStarCfg(skinId, GetSkinStar(agent, skinId));
  if (!row) return out;  // no row of its star: no lines
  // One line per pair, in row order and without merging; ids are stored as doubles in this column,
  // hence the cast.
  for (std::size_t i = 0; i + 1 < row->AdditionList.size(); i += 2) {
    const double value = row->AdditionList[i + 1];
    out.push_back(
        player::AttrCell::CreateNoAttr(player::AttrConfigHelper::AttrName(static_cast<std::int32_t>(row->AdditionList[i])),
                                       player::AttrValue::Double(value), player::AttrValue::Double(value)));
  }
  return out;
}

// Sums the current-star additions of the skins in the player's data, leaving out default skins.
// Owning one skin with 6,500,7,50 and another with 6,40 gives 540 for attribute 6 and 50 for
// attribute 7.
std::vector<player::AttrCell> HouseKeeperSkinViewHelper::CalculateTotalAddition(core::GameAgentBase& agent) {
  // A vector searched by id, not a map, so the lines come out in the order in which attributes
  // first appear.
  std::vector<std::pair<std::int32_t, double>> totals;
  for (const pbproto::HousekeeperSkinInfo& info : agent.Get<HouseKeeperSkinData>().HouseKeeperSkins) {
    const config::HousekeeperSkin* skin = GetSkinCfg(info.skinId);
    if (skin && skin->IsDefaut) continue;
    const config::HousekeeperSkinStar* row = GetStarCfg(info.skinId, GetSkinStar(agent, info.skinId));
    // One skin without a star row empties the whole result, so that no partial total is shown.
    if (!row) {
      core::Log::Error(core::CompositeFormat::Format("HouseKeeperSkinStarTable not found {0}", info.skinId));
      return {};
    }
    for (std::size_t i = 0; i + 1 < row->AdditionList.size(); i += 2) {
      const auto id = static_cast<std::int32_t>(row->AdditionList[i]);
      auto it = std::find_if(totals.begin(), totals.end(), [id](const auto& pair) { return pair.first == id; });
      if (it == totals.end()) {
        totals.emplace_back(id, row->AdditionList[i + 1]);
      } else {
        it->second += row->AdditionList[i + 1];
      }
    }
  }
  std::vector<player::AttrCell> out;
  for (const auto& [id, value] : totals) {
    player::AttrCell cell = player::AttrCell::CreateNoAttr(player::AttrConfigHelper::AttrName(id),
                                                           player::AttrValue::Double(value), player::AttrValue::Double(value));
    // CreateNoAttr receives just the name and values, so the attribute id is set here;
    // GetSkinAdditionText leaves it unset.
    cell.type = id;
    out.push_back(std::move(cell));
  }
  return out;
}

// Sends without checking ownership or cost and without waiting for a reply, so callers test
// CanSkinUp before asking for an upgrade.
void HouseKeeperSkinViewHelper::SkinSendReq(core::GameAgentBase& agent, std::int32_t skinID, std::int32_t type) {
  pbproto::HousekeeperSkinRequest req;
  req.reqType = static_cast<pbproto::HousekeeperSkinRequestType>(type);
  req.SetskinId(skinID);
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

namespace detail_HouseKeeperSkinViewHelper {

// The id is taken by value because the coroutine is suspended while the dialog opens, and Assign
// must wait until it exists.
platform::Task<> OpenDetail(std::int32_t skinId) {
  auto dialog = co_await ui::UIHelper::OpenDialog<HouseKeeperSkinDetailDialog>("HouseKeeperSkinDetailDialog");
  if (dialog) dialog->Assign(skinId);
}

}  // namespace detail_HouseKeeperSkinViewHelper

// Returns at once; the detail appears some frames later.
void HouseKeeperSkinViewHelper::OpenHouseKeeperSkinDetailDialog(std::int32_t skinId) { OpenDetail(skinId).Forget(); }

// Call this once the reward is in the bag: IsNewSkin looks for the new mark there, not in
// itemInfos.
void HouseKeeperSkinViewHelper::CheckHasNewHouseKeeperSkin(core::GameAgentBase& agent,
                                                           const std::vector<item::ItemWrapInfo>& itemInfos) {
  const auto& items = config::ItemTable::Instance();
  if (!items.IsLoaded()) return;
  std::vector<HouseKeeperNewSkin> ids;
  for (const item::ItemWrapInfo& info : itemInfos) {
    const config::Item* row = items.Get(info.ID());
    if (IsSkinItem(row) && IsNewSkin(agent, row->Value1)) ids.push_back(HouseKeeperNewSkin{row->Value1, info.ID()});
  }
  if (!ids.empty()) ShowAllNewSkinDialog(std::move(ids));
}

// An active skin is not new, even if another item of it has just arrived.
bool HouseKeeperSkinViewHelper::IsNewSkin(core::GameAgentBase& agent, std::int32_t skinID) {
  if (GetSkinActive(agent, skinID)) return false;
  return HasHouseKeeperNewSkinItem(agent, skinID);
}

bool HouseKeeperSkinViewHelper::HasHouseKeeperNewSkinItem(core::GameAgentBase& agent, std::int32_t skinID) {
  const auto& items = config::ItemTable::Instance();
  if (!items.IsLoaded()) return false;
  for (const pbproto::ItemInfo& info : agent.Get<item::ItemData>().itemInfos) {
    const config::Item* row = items.Get(info.ItemID);
    // The first matching bag entry decides, whether marked or not; later entries of the same skin
    // are not looked at.
    if (IsSkinItem(row) && row->Value1 == skinID) return info.IsNew;
  }
  return false;
}

// Takes one skin off the front per call. For a, b, c it shows a with b, c left, then b with c,
// then c with nothing; closing c calls it with an empty list, which ends the chain.
void HouseKeeperSkinViewHelper::ShowAllNewSkinDialog(std::vector<HouseKeeperNewSkin> ids) {
  if (ids.empty()) return;
  // Copied before the erase, which would otherwise shift the next entry into its place.
  HouseKeeperNewSkin first = ids.front();
  ids.erase(ids.begin());
  ShowHouseKeeperNewSkinDialog(first, &HouseKeeperSkinViewHelper::ShowAllNewSkinDialog, std::move(ids)).Forget();
}

// The arguments are taken by value because they must survive the delay and the opening, when the
// caller has long returned.
platform::Task<> HouseKeeperSkinViewHelper::ShowHouseKeeperNewSkinDialog(
    HouseKeeperNewSkin skinInfo, std::function<void(std::vector<HouseKeeperNewSkin>)> callback,
    std::vector<HouseKeeperNewSkin> ids) {
  // The pause comes before the first notice too, not just between two.
  co_await platform::Delay(0.2);
  auto dialog = co_await ui::UIHelper::OpenDialog<HouseKeeperNewSkinDialog>("HouseKeeperNewSkinDialog");
  // The callback travels with the dialog, so if none opens the remaining skins are not announced.
  if (dialog) dialog->Assign(skinInfo, std::move(callback), std::move(ids));
}

}  // namespace home
