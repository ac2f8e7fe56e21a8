/*
 * Holds the tower's rules: which floor is current, what state a floor and the main button have,
 * which floors to list, and how challenges and tickets are paid for. The player's progress is read
 * afresh from BabelTowerData on the default agent at each call and combined with the static
 * configuration tables; nothing is cached here. Without an agent the reads fall back to neutral
 * values and requests are dropped. ClickFight is the path to a battle: it checks the tickets, then
 * the team, and only then sends through CallSer. Dialogs from other modules are reached through
 * the hooks in BabelTowerServices.
 */
#include "modes/babel/BabelTowerHelper.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "config/BabelTower.h"
#include "config/BabelTowerRobotHero.h"
#include "config/BabelTowerTable.h"
#include "config/ConsumeTable.h"
#include "config/rules/Home.h"
#include "config/rules/Modes.h"
#include "config/rules/Replay.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HeroServices.h"
#include "item/ItemHelper.h"
#include "item/TicketPurchase.h"
#include "modes/ModeServices.h"
#include "modes/babel/BabelTowerData.h"
#include "modes/babel/BabelTowerServices.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/ChapterHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/babeltower.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "player/AdditionData.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace modes {

namespace detail_BabelTower {

constexpr const char* kConfirmKey = "BaelTowerTksShowBuyComfirm";
constexpr const char* kRedPointKey = "BabelTowerRedPoint";
constexpr const char* kPassedRedPointKey = "BabelTowerPassedRedPoint";

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// An index past the end gives 0, so a short cost list means item 0 or a price of 0 rather than a
// read out of bounds.
std::int32_t At(const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

std::int32_t Addition(pbproto::AdditionType type) {
  core::GameAgentBase* agent = Agent();
  return agent ? player::AdditionHelper::GetAdditionCount(*agent, type, 0) : 0;
}

std::int32_t Counter(pbproto::PlayerValueType type) {
  core::GameAgentBase* agent = Agent();
  return agent ? agent->Get<player::PlayerValueData>().GetIntValue(type, 0) : 0;
}

std::int32_t UserInt(const char* key, std::int32_t defaultValue) {
  // Local storage may not be set up for a user yet; the default is returned then instead of asking
  // it.
  return player::UserLocalStorageHelper::Current() ? player::UserLocalStorageHelper::GetInt(key, defaultValue) : defaultValue;
}

std::int32_t Season() {
  core::GameAgentBase* agent = Agent();
  return agent ? agent->Get<player::PlayerData>().GetSeasonID() : 1;
}

const config::BabelTower* Floor(std::int32_t id) {
  const config::BabelTowerTable& t = config::BabelTowerTable::Instance();
  return t.IsLoaded() ? t.Get(id) : nullptr;
}

// The floor to be fought next, not the last one passed. It is 0 without an agent.
std::int32_t Current() { return BabelTowerHelper::Data() ? BabelTowerHelper::Data()->BabelTowerID : 0; }

// Both unlock tests read the cleared section: a floor the list shows locked is never offered.
std::int32_t LastSection() {
  const ChapterData* chapter = ChapterHelper::Data();
  return chapter ? chapter->lastSectionId : 0;
}

std::int32_t TicketId() { return At(config::ParameterTable::BabelTowerCombatCost, 0); }

std::int32_t PurchaseMax() {
  return core::ServerNumber::HeldSum(config::ParameterTable::BabelTowerConsumeMaxDaily,
                                     Addition(pbproto::AdditionType::AdditionBabelTowerTickMax));
}

platform::Task<std::shared_ptr<ui::UIDialog>> OpenPurchase(const item::TicketOffer& ticket, std::function<void()> onClick) {
  // The hook is optional. Without it a warning is logged and the caller gets a null dialog.
  const auto& open = BabelTowerServices::Get().openBuyDialog;
  if (!open) {
    core::Log::Warn("[BabelTower] no purchase dialog to buy tickets");
    co_return nullptr;
  }
  co_return co_await open(ticket, std::move(onClick));
}

// Has no parameters so it can serve as the confirm handler of the message dialog. The floor is
// read when the player confirms, not when the question is shown.
void SendChallenge() {
  BabelTowerHelper::CallSer(pbproto::BabelTowerRequestType::BabelTowerRequestBattle, BabelTowerHelper::CurrentAwardId());
}

}  // namespace detail_BabelTower

using namespace detail_BabelTower;

// ---- the rules ----

BabelTowerServices& BabelTowerServices::Get() {
  static BabelTowerServices services;
  return services;
}

BabelTowerData* BabelTowerHelper::Data() {
  core::GameAgentBase* agent = Agent();
  return agent ? &agent->Get<BabelTowerData>() : nullptr;
}

std::int32_t BabelTowerHelper::CurrentAwardId() { return Current(); }
std::int32_t BabelTowerHelper::PreAwardId() { return Current() - 1; }
// Strictly below the current floor: with floor 5 current, 4 is passed and 5 is not.
bool BabelTowerHelper::IsSuccess(std::int32_t id) { return id < Current(); }

std::int32_t BabelTowerHelper::GetMaxBabel() {
  const config::BabelTowerTable& t = config::BabelTowerTable::Instance();
  if (!t.IsLoaded()) return 0;
  // The table's latest season up to the player's: a walk over the table's few seasons, not a
  // count down from the server's season number (which may be as large as an int holds).
  const std::int32_t season = Season();
  // The map is scanned in full, keeping the highest season that is not above the player's. With
  // seasons 1 and 3 in the table, a player in season 2 gets the floor count of season 1. If none
  // fits, the result is 0.
  std::int32_t found = 0;
  std::int32_t max = 0;
  for (const auto& [s, floors] : t._seasonMaxDict) {
    if (s >= 1 && s <= season && s > found) {
      found = s;
      max = floors;
    }
  }
  return max;
}

// After the last floor is passed the current one stands beyond the top: in a tower of 20 this
// becomes true at 21, while at 20 there is still a floor to do.
bool BabelTowerHelper::GetIsMaxFloor() { return Current() > GetMaxBabel(); }
std::int32_t BabelTowerHelper::GetEntryBtnState() { return GetIsMaxFloor() ? 6 : 5; }

bool BabelTowerHelper::HasFreeChallengeTimes() {
  // Missing data counts as no challenge made. With 10 free per day, the tenth challenge is still
  // free and the eleventh is not.
  const std::int32_t made = Data() ? Data()->TodayChallengeNum : 0;
  return made < config::ParameterTable::BabelTowerFreeNumPerDay;
}

// Returns 3 for a floor that has no row or whose section is not cleared, 1 for the current floor,
// 2 for one above and 0 for one passed. With floor 5 current, 4 gives 0 and 6 gives 2. preState
// answers as if the current floor were one lower, so 4 would give 1.
std::int32_t BabelTowerHelper::GetState(std::int32_t id, bool preState) {
  const config::BabelTower* row = Floor(id);
  // Tested first, so a missing section outweighs the floor's position.
  if (!row || LastSection() < row->PreSectionID) return 3;
  const std::int32_t c = preState ? Current() - 1 : Current();
  if (id == c) return 1;
  return id > c ? 2 : 0;
}

// Returns 1 for a chest to open, 4 for a free battle, 0 for one paid with tickets and 3 when
// nothing can be done. ClickStart and ClickFight branch on these numbers, so they must change
// together.
std::int32_t BabelTowerHelper::GetBtnState() {
  const std::int32_t c = Current();
  if (c > GetMaxBabel()) return 3;
  const config::BabelTower* row = Floor(c);
  if (!row) return 3;
  // Comes before the section test, so a chest floor can be opened whatever section has been
  // cleared.
  if (row->Type == pbproto::BabelTowerType::BabelTowerAward) return 1;
  if (LastSection() < row->PreSectionID) return 3;
  return HasFreeChallengeTimes() ? 4 : 0;
}

// Lists floors from highest to lowest, five at a time or four when the start is 0 or less. In a
// tower of 20, start 0 gives 4 to 1 and start 6 gives 10 to 6; starts from 16 up all give 20 to
// 16. A tower with no floors gives an empty list.
std::vector<std::int32_t> BabelTowerHelper::GetShowList(std::int32_t startId) {
  const std::int32_t m = GetMaxBabel();
  std::int32_t from = 0;
  std::int32_t to = 0;
  if (std::int64_t{startId} + 3 < m) {  // in 64 bits: the start comes from the server's floor
    from = std::max(startId, 1);
    // The test above ensures startId + 4 is at most m, so the slice cannot run past the top.
    to = from + (startId > 0 ? 4 : 3);
  } else {
    // Floor ids start at 1: a tower of fewer than five floors shows all of them.
    from = std::max(m - 4, 1);
    to = m;
  }
  std::vector<std::int32_t> out;
  for (std::int32_t f = to; f >= from; --f) out.push_back(f);
  return out;
}

// The order decides: a waiting chest wins, then the stored red point flag; after that, standing on
// or past the top floor or having the passed flag set turns the point off. In the remaining cases
// it is on.
bool BabelTowerHelper::GetRedPoint() {
  const config::BabelTower* row = Floor(Current());
  if (row && row->Type == pbproto::BabelTowerType::BabelTowerAward) return true;
  if (UserInt(kRedPointKey, 0) == 1) return true;
  if (Current() >= GetMaxBabel() || UserInt(kPassedRedPointKey, 0) == 1) return false;
  return true;
}

pbproto::HeroInfo BabelTowerHelper::GetRobotHeroInfo(const config::BabelTowerRobotHero& data, const config::BabelTower* cfg) {
  pbproto::HeroInfo hero;
  // The id doubles as the uid, so two robot heroes with the same HeroId also share their uid.
  hero.HeroUid = std::to_string(data.HeroId);
  hero.HeroID = data.HeroId;
  hero.Force = data.HeroForce;
  hero.Level = cfg ? cfg->HeroLevel : config::ParameterTable::DefaultRotbotLevel;
  hero.Star = data.HeroStar;
  hero.SetSubStar(data.HeroSubStar);
  hero.SetSkin(data.HeroSkin);
  // Attributes are a flat list of type and value. {1, 100, 2} gives one attribute, type 1 with
  // 100; the unpaired last entry is dropped.
  for (std::size_t i = 0; i + 1 < data.Attributes.size(); i += 2) {
    pbproto::AttributeInfo attr;
    attr.Type = data.Attributes[i];
    attr.Value = data.Attributes[i + 1];
    hero.Attributes.push_back(attr);
  }
  return hero;
}

void BabelTowerHelper::SetMoney(widget::MoneyResItem& moneyRes) {
  moneyRes.SetPercentData(
      TicketId(), config::ParameterTable::BabelTowerCombatTksMaxNum + Addition(pbproto::AdditionType::AdditionBabelTowerTickMax));
}

void BabelTowerHelper::OnClickMoneyAdd() {
  item::TicketPurchase p;
  p.consumeId = config::ParameterTable::BabelTowerConsumeId;
  p.ticketId = TicketId();
  p.purchaseMax = PurchaseMax();
  p.bought = Counter(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeCount);
  // The counter is read when the purchase asks, so it reflects purchases made in the meantime. The
  // maximum is captured by value because p itself is moved away below.
  p.remain = [purchaseMax = p.purchaseMax] {
    return core::ServerNumber::HeldDifference(purchaseMax, Counter(pbproto::PlayerValueType::PlayerValueBabelTowerExchangeTimes));
  };
  p.rebate = Addition(pbproto::AdditionType::AdditionBabelTowerTickRate);
  p.confirmKey = kConfirmKey;
  p.moneyNum = [](std::int32_t id) { return hero::HeroServices::MoneyNum(id); };
  p.refused = [ticketId = p.ticketId](item::TicketRefusal refusal) {
    if (refusal == item::TicketRefusal::NoPurchaseLeft) {
      ModeServices::ShowTip("ArenaRefreshNoMorePurchases");
    } else {
      ModeServices::ShowTip("TktLimit", {item::ItemHelper::GetItemName(ticketId).value_or("")});
    }
  };
  p.openDialog = &OpenPurchase;
  item::BuyTickets(std::move(p)).Forget();
}

void BabelTowerHelper::OnClickSelectBtn(const platform::GButton& btn) { item::StoreAskAgain(kConfirmKey, btn); }

void BabelTowerHelper::ClickFight(bool checkEmpty) {
  const auto& cost = config::ParameterTable::BabelTowerCombatCost;
  // Only the paid state checks tickets; a free challenge needs none. With a cost of {9, 2}, fewer
  // than 2 of item 9 leads to the purchase, and the fight is not sent afterwards by itself.
  if (GetBtnState() == 0 && hero::HeroServices::MoneyNum(At(cost, 0)) < At(cost, 1)) {
    OnClickMoneyAdd();
    return;
  }
  if (checkEmpty && CheckGroupHaveEmpty()) {
    // Returns without sending: the challenge goes out only if the player confirms, and the other
    // button does nothing.
    ui::UIHelper::ShowMsgDialog("", player::UITextHelper::GetStr("BabelTowerGroupEmptyDesc"), &SendChallenge, [] {}).Forget();
    return;
  }
  CallSer(pbproto::BabelTowerRequestType::BabelTowerRequestBattle, CurrentAwardId());
}

bool BabelTowerHelper::CheckGroupHaveEmpty() {
  core::GameAgentBase* agent = Agent();
  // Both babel teams are checked together. Without an agent the answer is false, so no question is
  // asked.
  return agent && hero::HeroPlanHelper::CheckGroupNum(
                      *agent, {pbproto::PlanDefine::PlanDefineBabelTower1, pbproto::PlanDefine::PlanDefineBabelTower2});
}

// Sends the request and does not wait for an answer. Without an agent it is dropped silently.
void BabelTowerHelper::CallSer(pbproto::BabelTowerRequestType type, std::int32_t id) {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  pbproto::BabelTowerRequest req;
  req.reqType = type;
  req.Id = id;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

void BabelTowerHelper::OpenCombat(const std::vector<std::string>& uidList) {
  // Without a replay hook the fights are only counted in a warning.
  if (const auto& open = BabelTowerServices::Get().openCombat) {
    open(uidList);
    return;
  }
  core::Log::Warn("[BabelTower] no replay to show " + std::to_string(uidList.size()) + " fights");
}

}  // namespace modes
