/*
 * Shows the player's own championship panel: rank, countdown, last match and the line-ups, which
 * are swapped by dragging one card onto another. MyRoundComp fills everything in Assign and then
 * redraws parts when the rank or hero data turns dirty. GroupList gives each card a line-up and
 * wires the cards once to a ChampGroupOpeArea, which turns a drop into a swap of two plans. The
 * cards themselves keep their places: a dropped card returns to its rest position, and changed
 * heroes are drawn when the hero data is next dirty.
 */
#include "contest/champ/MyRoundComp.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>

#include "config/SystemTipID.h"
#include "contest/champ/ChampHelper.h"
#include "contest/champ/ChampScheduleDialog.h"
#include "contest/champ/ChampScreenHelpers.h"
#include "contest/champ/ChampViewHelper.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/ContestChamp.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/hero.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "social/rank/RankData.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"

namespace contest {

namespace detail_MyRoundComp {

using RoleType = ChampScheduleRoleType;

using detail_ChampScreens::Agent;
using detail_ChampScreens::Click;
using detail_ChampScreens::Dirty;

}  // namespace detail_MyRoundComp

// ---- MyGroupItem ----

void MyGroupItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("roleList", roleList);
  f.Control("fight", fight);
  f.Control("title", title);
  f.Controller("state", state);
  f.Control("switchbtn", switchbtn);
}

void MyGroupItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (roleList) {
    // Cells read heroList when they are drawn, so Assign fills it before it sets the number of
    // items. An index beyond the list leaves its cell untouched.
    roleList->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* role = dynamic_cast<hero::UnitRole*>(cell);
      if (!role || index < 0 || static_cast<std::size_t>(index) >= heroList.size()) return;
      role->SetInfo(hero::HeroWrapInfo(heroList[static_cast<std::size_t>(index)]));
    });
  }
}

void MyGroupItem::Assign(pbproto::PlanDefine planDefine) {
  type = planDefine;
  heroList.clear();
  core::GameAgentBase* agent = detail_MyRoundComp::Agent();
  // No result is kept apart from an empty line-up: the first selects page 1, the second page 0.
  // Both show a power of 0 and no heroes.
  const auto seated =
      agent ? hero::HeroPlanHelper::GetSeatedHeroes(*agent, static_cast<std::int32_t>(planDefine), false) : std::nullopt;
  std::int64_t power = 0;
  if (seated) {
    for (const auto& hero : *seated) {
      // Null entries are dropped, so the cells fill without gaps and a cell's index is not a seat
      // number.
      if (!hero) continue;
      heroList.push_back(hero);
      power = core::ServerNumber::HeldSum<std::int64_t>(power, hero->Force);
    }
  }
  platform::uitk::SelectPage(state, seated ? 0 : 1);
  if (roleList) roleList->SetNumItems(static_cast<int>(heroList.size()));
  if (fight) fight->SetText(player::UITextHelper::GetFight(power));
}

void MyGroupItem::SetTitle(int index) {
  // The index counts from 0 and the title from 1: the first card is team 1.
  if (title) title->SetText(player::UITextHelper::GetStr("LodePitTeamTitle", index + 1));
}

// ---- ChampGroupOpeArea ----

MyGroupItem* ChampGroupOpeArea::Item(int index) const {
  // Null for an index outside pages. The drag handlers rely on this check before they index
  // _dragging, which has the same length.
  return index >= 0 && static_cast<std::size_t>(index) < pages.size() ? pages[static_cast<std::size_t>(index)] : nullptr;
}

// Entry i of the items belongs to entry i of the menu. Call it once for a set of cards, since each
// call adds another three listeners to every handle.
void ChampGroupOpeArea::BindComponent(std::vector<MyGroupItem*> items, std::vector<pbproto::PlanDefine> menu) {
  pages = std::move(items);
  pageMenu = std::move(menu);
  _dragging.assign(pages.size(), false);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    MyGroupItem* item = pages[i];
    if (!item || !item->switchbtn) continue;
    const int index = static_cast<int>(i);
    item->switchbtn->SetDraggable(true);
    item->switchbtn->OnDragStart().Add([this, index](platform::EventContext&) { OnDragStart(index); });
    item->switchbtn->OnDragMove().Add([this, index](platform::EventContext&) { OnDragMove(index); });
    item->switchbtn->OnDragEnd().Add([this, index](platform::EventContext&) { OnDragEnd(index); });
  }
}

// Runs after BindComponent, which sets pages, and while the cards are at rest: the positions
// stored here are those each drop goes back to.
void ChampGroupOpeArea::Init() {
  for (std::size_t i = 0; i < pages.size(); ++i) {
    MyGroupItem* item = pages[i];
    if (!item) continue;
    item->Index = static_cast<int>(i);
    item->uiInitPos = {item->X(), item->Y()};
    if (item->switchbtn) item->btnPos = {item->switchbtn->X(), item->switchbtn->Y()};
  }
}

void ChampGroupOpeArea::OnDragStart(int index) {
  MyGroupItem* item = Item(index);
  if (!item) return;
  _dragging[static_cast<std::size_t>(index)] = true;
  // Drawn above its siblings and slightly enlarged while held; OnDragEnd undoes both.
  item->SetSortingOrder(1);
  item->SetScale(1.1f, 1.1f);
}

void ChampGroupOpeArea::OnDragMove(int index) {
  MyGroupItem* item = Item(index);
  if (!item || !item->switchbtn) return;
  // A move that comes without its start still gets the raised look and the flag.
  if (!_dragging[static_cast<std::size_t>(index)]) OnDragStart(index);
  platform::GButton& handle = *item->switchbtn;
  // The pointer, in the item's parent; the handle goes back to its place in the item, and the
  // item moves along y only so that the handle stays under the pointer.
  const float pointerY = item->Y() + handle.Y();
  // Take a card at 200 whose handle rests at 30 and was dragged to 50: pointerY is 250, the handle
  // returns to 30 and the card goes to 250 - 30 = 220. pointerY must be read before the handle is
  // put back.
  handle.SetXY(item->btnPos.x, item->btnPos.y);
  item->SetXY(item->uiInitPos.x, pointerY - item->btnPos.y);
}

void ChampGroupOpeArea::OnDragEnd(int index) {
  MyGroupItem* item = Item(index);
  if (!item) return;
  _dragging[static_cast<std::size_t>(index)] = false;
  item->SetScale(1, 1);
  item->SetSortingOrder(0);
  // The drop point is the card's centre where it was let go, so it is taken after the scale is
  // undone and before the card returns to its place.
  const platform::Vector2 center = ui::UIHelper::GetLocalCenter(*item);
  hitIndex = TestCollide(item->Index, {item->X() + center.x, item->Y() + center.y});
  // With -1 no card was hit and the dragged one merely returns. After a hit it returns as well,
  // since the plans are swapped and not the cards.
  if (hitIndex >= 0) SwitchGroup(item->Index, pages[static_cast<std::size_t>(hitIndex)]->Index);
  item->SetXY(item->uiInitPos.x, item->uiInitPos.y);
  if (item->switchbtn) item->switchbtn->SetXY(item->btnPos.x, item->btnPos.y);
}

int ChampGroupOpeArea::TestCollide(int butIndex, platform::Vector2 pos) const {
  int best = -1;
  float bestDist = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const MyGroupItem* item = pages[i];
    if (static_cast<int>(i) == butIndex || !item) continue;
    const float half = item->Height() / 2;
    // A card counts only if its Y is within half its own height of the drop point: for one at 300
    // and 120 high that is 240 to 360, both ends included. Distance along x rules no card out but
    // does weigh in the choice below.
    if (pos.y < item->Y() - half || pos.y > item->Y() + half) continue;
    const platform::Vector2 c = ui::UIHelper::GetLocalCenter(*item);
    const float dx = item->X() + c.x - pos.x;
    const float dy = item->Y() + c.y - pos.y;
    const float d = dx * dx + dy * dy;
    // Squared distances sort like real ones, so no root is needed. The strict comparison keeps the
    // lower index on a tie.
    if (d < bestDist) {
      best = static_cast<int>(i);
      bestDist = d;
    }
  }
  return best;
}

void ChampGroupOpeArea::SwitchGroup(int oneIndex, int twoIndex) {
  // The indexes are card places, checked against pageMenu because that is the list read below.
  if (oneIndex < 0 || twoIndex < 0 || static_cast<std::size_t>(oneIndex) >= pageMenu.size() ||
      static_cast<std::size_t>(twoIndex) >= pageMenu.size()) {
    return;
  }
  hero::HeroPlanHelper::SwitchGroup(pageMenu[static_cast<std::size_t>(oneIndex)], pageMenu[static_cast<std::size_t>(twoIndex)]);
}

// ---- GroupList ----

void GroupList::InitComponent() {
  myGroupItems.clear();
  if (platform::GComponent* root = Content()) {
    // Child order decides which card shows which plan: the first card found takes the first one.
    for (int i = 0; i < root->NumChildren(); ++i) {
      if (auto* item = dynamic_cast<MyGroupItem*>(root->GetChildAt(i))) myGroupItems.push_back(item);
    }
  }
  area = std::make_unique<ChampGroupOpeArea>();
}

void GroupList::Assign(const std::vector<pbproto::PlanDefine>* plans) {
  if (!plans) return;
  planDefines = *plans;
  if (planDefines.size() > myGroupItems.size()) {
    core::Log::Warn("[GroupList] " + std::to_string(planDefines.size()) + " line-ups for " + std::to_string(myGroupItems.size()) +
                    " items: the rest are not shown");
  }
  const std::size_t shown = std::min(planDefines.size(), myGroupItems.size());
  for (std::size_t i = 0; i < shown; ++i) {
    myGroupItems[i]->Assign(planDefines[i]);
    myGroupItems[i]->SetTitle(static_cast<int>(i));
  }
  // Wiring happens on the first call only, as binding again would double the listeners. Later
  // calls redraw the cards but leave the area's plans alone, so they have to bring the same plans
  // in the same order.
  if (isInit || !area) return;
  // Both lists are cut to the same length, so each draggable card has a plan: 5 plans for 3 cards
  // give 3 of each.
  area->BindComponent(
      std::vector<MyGroupItem*>(myGroupItems.begin(), myGroupItems.begin() + static_cast<std::ptrdiff_t>(shown)),
      std::vector<pbproto::PlanDefine>(planDefines.begin(), planDefines.begin() + static_cast<std::ptrdiff_t>(shown)));
  area->Init();
  isInit = true;
}

void GroupList::Update() {
  UIObjectWrap::Update();
  if (detail_MyRoundComp::Dirty<hero::HeroData>()) {
    // Assign overwrites planDefines from its argument, so it is given a copy. This redraw is also
    // how swapped heroes get onto the cards.
    const std::vector<pbproto::PlanDefine> plans = planDefines;
    Assign(&plans);
  }
}

// ---- MyRoundComp ----

void MyRoundComp::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Control("rankTex", rankTex);
  f.Control("fightBtn", fightBtn);
  f.Wrap("setBtn", setBtn);
  f.Wrap("groupBtn", groupBtn);
  f.Wrap("group", group);
  f.Wrap("time", time);
  f.Control("champMe", champMe);
  f.Control("champOther", champOther);
  f.Control("champWin", champWin);
  f.Control("lineMe", lineMe);
  f.Control("lineOther", lineOther);
}

void MyRoundComp::InitComponent() {
  detail_MyRoundComp::Click(fightBtn, [] { ChampViewHelper::JumpToBattleDialog(); });
  if (setBtn) detail_MyRoundComp::Click(setBtn->Content(), [this] { OnSet(); });
  if (groupBtn) detail_MyRoundComp::Click(groupBtn->Content(), [this] { OnSet(); });
  if (time) time->SetBaseFormat("");
}

void MyRoundComp::Assign() {
  core::GameAgentBase* agent = detail_MyRoundComp::Agent();
  // The rank list is requested first, while the steps below draw what is known now; Update draws
  // again once RankData is dirty.
  if (agent) social::RankHelper::ReqList(*agent, pbproto::RankType::RankChampScore);
  // Set before RefreshBattle, which finds the player's match and side by this uid.
  myUid = agent ? agent->Get<player::PlayerData>().GetPlayerUID() : std::string();
  const std::vector<pbproto::PlanDefine> plans = ChampViewHelper::ChampPlanDefine();
  if (group) group->Assign(&plans);
  RefreshRank(ChampHelper::GetRank());
  // During the battle stage this selects page 4. The choice between pages 1 and 2 is left to
  // RefreshState, which runs when Update sees RankData dirty.
  RefreshStateEmpty();
  RefreshBattle();
  RefreshRedDot();
  // The countdown ends when the round starts.
  if (time) time->SetEndTime(ChampHelper::RoundStartTime(), nullptr);
}

void MyRoundComp::Update() {
  UIObjectWrap::Update();
  if (detail_MyRoundComp::Dirty<social::RankData>()) {
    RefreshRank(ChampHelper::GetRank());
    RefreshState();
    RefreshBattle();
  }
  // Only the red dot depends on heroes here; GroupList watches the same data for its cards in its
  // own Update.
  if (detail_MyRoundComp::Dirty<hero::HeroData>()) RefreshRedDot();
}

void MyRoundComp::RefreshRank(std::int32_t rank) {
  if (!rankTex) return;
  // Ranks count from 1, so 0 and negative values give the text for no rank.
  rankTex->SetText(rank < 1
                       ? player::UITextHelper::GetStr(config::SystemTipID::ChampNoRank)
                       : player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::GameOverRank), rank));
}

void MyRoundComp::RefreshStateEmpty() {
  platform::uitk::SelectPage(state, ChampViewHelper::GetBattleState() == EScheduleState::Battle ? 4 : 0);
}

void MyRoundComp::RefreshState() {
  if (ChampViewHelper::GetBattleState() != EScheduleState::Battle) {
    platform::uitk::SelectPage(state, 0);
    return;
  }
  // Reached only in the battle stage: page 1 while InBattle holds, page 2 otherwise.
  platform::uitk::SelectPage(state, ChampViewHelper::InBattle() ? 1 : 2);
}

void MyRoundComp::RefreshBattle() {
  // Every player's last match is redrawn while the rounds run, those in the bracket included.
  if (ChampViewHelper::GetBattleState() != EScheduleState::Battle) return;
  const pbproto::ChampRoundInfo* record = ChampHelper::GetMyLastRoundInfo(myUid);
  // Without a record the match drawn before stays as it is.
  if (!record) return;
  info = *record;
  // The player is on the Up side only if PlayerInfo1 exists and carries this uid. In any other
  // case, a missing PlayerInfo1 included, the player is drawn as Bottom and the opponent as Up.
  const bool first = record->PlayerInfo1 && record->PlayerInfo1->Pid() == myUid;
  const detail_MyRoundComp::RoleType mine = first ? detail_MyRoundComp::RoleType::Up : detail_MyRoundComp::RoleType::Bottom;
  const detail_MyRoundComp::RoleType other = first ? detail_MyRoundComp::RoleType::Bottom : detail_MyRoundComp::RoleType::Up;
  if (champMe) champMe->Assign(record, mine);
  if (champOther) champOther->Assign(record, other);
  if (champWin) {
    champWin->Assign(record, detail_MyRoundComp::RoleType::Win);
    // The number is derived from the round of this match, so it changes with the record shown.
    champWin->SetNumber(ChampPlayersAfter(record->RoundType()));
  }
  if (lineMe) lineMe->Assign(record, mine);
  if (lineOther) lineOther->Assign(record, other);
}

void MyRoundComp::RefreshRedDot() {
  if (setBtn) setBtn->SetMode(ChampViewHelper::CheckQualityGroupRedDot());
}

void MyRoundComp::OnSet() { ChampViewHelper::OpenChampGroupDialog(0, {}); }

}  // namespace contest
