/*
 * Shows the pits of one mine slot and, in a second dialog, the player's teams with the pits they
 * occupy. PitDialog copies its slot from LodeData and hands it to PitList, which spreads the pits
 * over fixed cells and a scrolling list of PitItem. LodeTeamDialog assigns a battle plan to each
 * LodeTeamItem, which finds its pit and feeds the LodeTeamInfoItem rows. Both dialogs poll dirty
 * flags in OnUpdate to redraw, and step the countdowns there. Rows render from stored members, so
 * those must be filled before an item count is set.
 */
#include "contest/mining/PitDialog.h"

#include <algorithm>
#include <utility>

#include "clan/ClanData.h"
#include "clan/ClanFlag.h"
#include "clan/ClanHelper.h"
#include "config/ClanPermissionTable.h"
#include "config/MiningTable.h"
#include "config/rules/Contest.h"
#include "contest/mining/LodeData.h"
#include "contest/mining/LodeHelper.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/ContestMining.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "item/ItemUseDialog.h"
#include "item/SystemJumpHelper.h"
#include "modes/lineup/LodeGroupDialog.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace contest {

namespace detail_PitDialog {

core::GameAgentBase* PitAgent() { return core::GameAgentBase::Default(); }
std::int64_t PitNow() { return net::ServerTimeHelper::unixTime(); }

// Ignores a null target, so optional controls need no check by the caller. It adds a handler
// without clearing earlier ones, which suits one-time set-up; a cell that is assigned repeatedly
// must clear first, as PitItem::Assgin does.
void OnPitClick(platform::GObject* target, std::function<void()> action) {
  if (target) target->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace detail_PitDialog

using detail_PitDialog::PitAgent;
using detail_PitDialog::PitNow;

// ---- PitItem ----

void PitItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<PitItem>(); });
}

void PitItem::ConstructFromResource() {
  // Binding has to come first: the fields tested and used below are filled by it from
  // DescribeFields.
  ui::UIControlBinding::BindFields(this, this);
  if (time) time->SetBaseFormat("");
}

void PitItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("title", title);
  f.Control("name", name);
  f.Control("num", num);
  f.Wrap("time", time);
  f.Control("role", role, "UnitHead");
  f.Control("icon", icon, "GLoader");
  f.Controller("me", me);
  f.Controller("tribe", tribe);
  f.Controller("state", state);
  f.Controller("protect", protect);
}

void PitItem::Assgin(const pbproto::MiningPlayerInfo& info, std::int32_t Id, std::int32_t SlotId) {
  core::GameAgentBase* agent = PitAgent();
  if (!agent || !config::MiningTable::Instance().GetIdBySeason(Id)) return;
  const player::PlayerData& player = agent->Get<player::PlayerData>();
  const bool mine = !info.playerID.empty() && player.IsMe(info.playerID);
  platform::uitk::SelectPage(me, mine ? 1 : 0);
  // The player's own pit is excluded here although he shares his own clan, so the me and tribe
  // pages are not both 1.
  platform::uitk::SelectPage(tribe, !mine && !info.clanUID.empty() && player.SameClan(info.clanUID) ? 1 : 0);
  platform::uitk::SelectPage(state, info.playerID.empty() ? 1 : 0);
  if (title) title->SetText(player::UITextHelper::GetStr("LodePitName", info.Index + 1));
  if (!info.playerID.empty()) {
    if (name) name->SetText(info.playerName);
    if (role) role->Assign(info.Decoration, true, false);
  }
  if (num) num->SetText(player::UITextHelper::GetStr("TextPerMinute", LodeHelper::BaseProduce(Id, info.Index)));
  if (icon) icon->SetUrl(item::ItemHelper::GetIcon(config::ClientParameterTable::LodeIcon).value_or(""));
  const std::int64_t protectEnd = info.ProtectTime();
  // The end itself no longer counts as protected: with an end of 1000, the page is 1 at 999 and 0
  // at 1000. The tap below uses the same comparison.
  platform::uitk::SelectPage(protect, PitNow() < protectEnd ? 1 : 0);
  platform::Controller* protectPage = protect;
  if (time) time->SetEndTime(protectEnd, [protectPage] { platform::uitk::SelectPage(protectPage, 0); });
  // Cells are assigned again on every refresh, so the old handler has to go or one tap would start
  // several actions, some for an earlier pit.
  OnClick().Clear();
  const std::int32_t index = info.Index;
  // Everything is captured by value, so the tap acts on the pit as last assigned, while the
  // protection is compared with the time of the tap. The player's own pit skips that test and goes
  // straight to GoFight.
  OnClick().Add([Id, SlotId, index, mine, protectEnd](platform::EventContext&) {
    if (!mine && PitNow() < protectEnd) {
      ui::UIHelper::ShowTipWithKey("LodeInProtect");
      return;
    }
    LodeHelper::GoFight(Id, SlotId, index);
  });
}

// ---- PitList ----

void PitList::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<PitList>(); });
}

void PitList::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Children are numbered from 1 and the array from 0: "pit1" goes to pits[0], the cell for pit
  // index 0. A missing child leaves a null entry, which the users of pits check for.
  for (std::size_t i = 0; i < pits.size(); ++i) pits[i] = dynamic_cast<PitItem*>(GetChild("pit" + std::to_string(i + 1)));
  if (list) {
    list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<PitItem*>(cell);
      // The list continues after the fixed cells. If TopCount were 3, row 0 would show pit 3 and
      // row 2 pit 5.
      const pbproto::MiningPlayerInfo* pit = Data.Pit(i + TopCount);
      if (item && pit) item->Assgin(*pit, Data.Id, Data.Slot);
    });
  }
}

void PitList::DescribeFields(ui::BindFieldList& f) { f.Control("list", list, "GList"); }

void PitList::Assign(const MiningSlot& data) {
  Id = data.Id;
  // The list renderer reads this copy, so it must be stored before SetNumItems below; otherwise
  // rows could be drawn from the previous slot.
  Data = data;
  if (!config::MiningTable::Instance().GetIdBySeason(Id)) return;
  const auto n = static_cast<std::int32_t>(data.infoList.size());
  for (std::int32_t i = 0; i < TopCount; ++i) {
    PitItem* cell = pits[static_cast<std::size_t>(i)];
    if (!cell) continue;
    const pbproto::MiningPlayerInfo* pit = data.Pit(i);
    cell->SetVisible(i < n && pit);
    if (i < n && pit) cell->Assgin(*pit, data.Id, data.Slot);
  }
  if (list) {
    // Clamped because a slot may have fewer pits than fixed cells. If TopCount were 3, pits 0 to 7
    // would give 5 rows, and a slot with 2 pits gives 0 instead of -1.
    list->SetNumItems(std::max(0, n - TopCount));
    list->ResizeToFit();
  }
  // Scrolling to the player's own pit happens on the first completed assignment only. Later
  // refreshes stop here, so new data does not pull the list away from where the player has
  // scrolled.
  if (isInit) return;
  core::GameAgentBase* agent = PitAgent();
  std::int32_t target = 0;
  if (agent) {
    const player::PlayerData& player = agent->Get<player::PlayerData>();
    for (const auto& [index, pit] : data.infoList) {
      if (!pit.playerID.empty() && player.IsMe(pit.playerID)) {
        target = index;
        break;
      }
    }
  }
  // A pit in the fixed cells needs no scrolling, and neither does the default target 0 used when
  // the player holds none. Otherwise the pit index is turned back into a row, the reverse of the
  // renderer's i + TopCount.
  if (target >= TopCount && list) list->ScrollToView(target - TopCount);
  scrolledTo = target;
  isInit = true;
}

// Called from PitDialog::OnUpdate. Fixed cells and list rows are stepped separately because the
// fixed ones are not items of the list.
void PitList::StepCountdowns() {
  for (PitItem* cell : pits) {
    if (cell && cell->time) cell->time->Update();
  }
  for (int i = 0; list && i < list->NumItems(); ++i) {
    auto* cell = dynamic_cast<PitItem*>(list->GetItemAt(i));
    if (cell && cell->time) cell->time->Update();
  }
}

// ---- PitDialog ----

void PitDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("markstate", markstate);
  f.Wrap("flag", flag);
  f.Control("name", name);
  f.Control("title", title);
  f.Control("list", list, "PitList");
  f.Control("backBtn", backBtn);
  f.Control("Mark", Mark);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> PitDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::MiningTable>();
  co_await data::TableHelper::LoadTable<config::ClanPermissionTable>();
  co_return true;
}

void PitDialog::InitComponent() {
  detail_PitDialog::OnPitClick(backBtn, [this] { Close(); });
  detail_PitDialog::OnPitClick(Mark, [this] { ClickMark(); });
}

// The second argument is the slot number within the mine, not a pit index. An unknown mine leaves
// cfg null, which also keeps OnUpdate from refreshing or stepping anything.
void PitDialog::Assgin(std::int32_t id, std::int32_t index) {
  Id = id;
  SlotId = index;
  cfg = config::MiningTable::Instance().GetIdBySeason(id);
  if (!cfg) return;
  if (title) title->SetText(cfg->Name);
  Refresh();
}

void PitDialog::OnUpdate() {
  core::GameAgentBase* agent = PitAgent();
  if (!agent || !cfg) return;
  // Clan marks live outside LodeData, so a changed mark needs its own flag to reach the button's
  // page.
  if (agent->Get<LodeData>().IsDirty() || agent->Get<clan::ClanData>().IsDirty(clan::ClanEnumFlag::MiningMark)) Refresh();
  if (list) list->StepCountdowns();
}

void PitDialog::Refresh() {
  core::GameAgentBase* agent = PitAgent();
  if (!agent) return;
  const LodeData& lode = agent->Get<LodeData>();
  const MiningSlot* slot = lode.FindSlot(Id, SlotId);
  // A slot that cannot be found leaves the dialog showing what it showed before.
  if (!slot) return;
  data = *slot;
  const pbproto::MiningPlayerInfo* clan = lode.SlotClanInfo(Id, SlotId);
  if (clan) {
    if (flag) flag->Assign(clan->ClanDecoration);
    if (name) name->SetText(clan->clanName);
  }
  platform::uitk::SelectPage(state, clan ? 1 : 0);
  if (list) list->Assign(*data);
  const bool may = clan::ClanHelper::MeHadPermission(*agent, pbproto::ClanPermissionType::ClanPermissionSetMiningMark);
  // Page 0 means no permission to mark, 1 an unmarked slot and 2 a marked one. Permission is
  // tested first, so a member without it gets page 0 even on a marked slot.
  platform::uitk::SelectPage(markstate, !may ? 0 : (clan::ClanHelper::MiningMark(*agent, MiningSlot::Key(Id, SlotId)) ? 2 : 1));
}

void PitDialog::ClickMark() {
  core::GameAgentBase* agent = PitAgent();
  if (!agent) return;
  // The permission is the server's to check: the button's page shows it, the click does not test it.
  const bool marked = clan::ClanHelper::MiningMark(*agent, MiningSlot::Key(Id, SlotId)) == 1;
  // Removing a mark skips the MiningCanMark test, so a clan that can place no more marks can still
  // take one back. The request carries the opposite of the current state.
  if (marked || clan::ClanHelper::MiningCanMark(*agent)) {
    clan::ClanHelper::CallSerMiningMark(*agent, Id, SlotId, !marked);
  } else {
    ui::UIHelper::ShowTipWithKey("MiningMarkFull");
  }
}

// ---- LodeTeamInfoItem ----

void LodeTeamInfoItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<LodeTeamInfoItem>(); });
}

void LodeTeamInfoItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void LodeTeamInfoItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Control("title", title);
  f.Wrap("desc", desc);
}

// Index is the row number, 0 to 3, and picks both the page and the content; info.Index is the pit,
// and miningIndex the slot. The pit record is copied because Step recomputes the output from it
// long after this call has returned.
void LodeTeamInfoItem::Assgin(const pbproto::MiningPlayerInfo& info, std::int32_t Id, std::int32_t miningIndex,
                              std::int32_t Index) {
  Info = info;
  id = Id;
  slot = miningIndex;
  index = Index;
  platform::uitk::SelectPage(state, Index);
  platform::GTextField* text = desc ? desc->Content() : nullptr;
  const config::Mining* row = config::MiningTable::Instance().GetIdBySeason(Id);
  switch (Index) {
    case 0:
      if (text) {
        text->SetText("[u]" + (row ? row->Name : std::string()) +
                      player::UITextHelper::GetStr("LodePitTeamInfo_0", info.Index + 1) + "[/u]");
      }
      break;
    case 1:
      if (text) text->SetText(LodeHelper::ShowProduceStr(info, Id, miningIndex));
      break;
    case 2:
      if (desc) {
        // Each unit gets its format before the end time is set. The countdown then advances
        // through Step, and its end needs no action, hence the empty callback.
        for (auto t : {widget::TimeType::Hour, widget::TimeType::Min, widget::TimeType::Sec}) {
          desc->SetFormat(t, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
        }
        desc->SetEndTime(info.EndTime(), {});
      }
      break;
    case 3:
      if (text) text->SetText(player::UITextHelper::GetMoney(LodeHelper::GetCount(info, Id, miningIndex)));
      break;
    default:
      break;
  }
  SetTimestamp();
}

void LodeTeamInfoItem::SetTimestamp() { nextMinute = PitNow() + 1; }

// Does work for two rows only: row 2 advances its countdown, row 3 recomputes the accrued amount.
// The latter stops once EndTime is reached.
void LodeTeamInfoItem::Step() {
  if (index == 2 && desc) desc->Update();
  if (index != 3 || !Info) return;
  const std::int64_t now = PitNow();
  if (now >= static_cast<std::int64_t>(Info->EndTime()) || now < nextMinute) return;
  if (desc && desc->Content()) desc->Content()->SetText(player::UITextHelper::GetMoney(LodeHelper::GetCount(*Info, id, slot)));
  // Moves the due time on by one second despite the field's name, and from the old due time rather
  // than from now. If 101 was due and it is already 105, five successive updates redraw until the
  // due time is 106.
  ++nextMinute;
}

// ---- LodeTeamItem ----

void LodeTeamItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<LodeTeamItem>(); });
}

void LodeTeamItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (time) time->SetBaseFormat("");
  // Handlers are attached once here, not in Assign, so reusing the cell for another team does not
  // stack them. They read the members at the time of the tap and so act on the team assigned last.
  for (platform::GButton* b : {callbackBtn, callbackBtn3}) detail_PitDialog::OnPitClick(b, [this] { Recall(); });
  for (platform::GObject* b :
       {static_cast<platform::GObject*>(groupbtn), static_cast<platform::GObject*>(groupbtn3), goformation}) {
    detail_PitDialog::OnPitClick(b, [this] { EditLineUp(); });
  }
  detail_PitDialog::OnPitClick(renewal, [this] { Renew(); });
  if (rolelist) {
    rolelist->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* role = dynamic_cast<hero::UnitRole*>(cell);
      // The list may ask for a row that heroList does not have, so the index is checked. The hero
      // is copied into its own shared object, independent of heroList, which the next Assign
      // clears.
      if (role && i >= 0 && i < static_cast<int>(heroList.size())) {
        role->SetInfo(hero::HeroWrapInfo(std::make_shared<pbproto::HeroInfo>(heroList[static_cast<std::size_t>(i)])));
      }
    });
  }
  if (infolist) {
    infolist->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* row = dynamic_cast<LodeTeamInfoItem*>(cell);
      if (row && miningPlayerInfo) row->Assgin(*miningPlayerInfo, MiningId, MiningIndex, i);
    });
  }
}

void LodeTeamItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("redDot", redDot);
  f.Controller("page", page);
  f.Controller("protect", protect);
  f.Control("bglist", bglist, "GList");
  f.Control("rolelist", rolelist, "GList");
  f.Control("infolist", infolist, "GList");
  f.Control("callbackBtn", callbackBtn);
  f.Control("callbackBtn3", callbackBtn3);
  f.Control("groupbtn", groupbtn);
  f.Control("groupbtn3", groupbtn3);
  f.Control("renewal", renewal);
  f.Control("goformation", goformation);
  f.Control("fight", fight);
  f.Control("desc1", desc1);
  f.Wrap("time", time);
}

void LodeTeamItem::Assign(std::int32_t index) {
  core::GameAgentBase* agent = PitAgent();
  if (!agent) return;
  const auto& group = LodeHelper::GetSeasonLodeGroup();
  // An index outside the season's groups leaves the cell as it was, since nothing has been reset
  // yet.
  if (index < 0 || index >= static_cast<std::int32_t>(group.size())) return;
  curTeam = index;
  type = group[static_cast<std::size_t>(index)];
  heroList.clear();
  Force = 0;
  if (const pbproto::PlanInfo* plan = hero::HeroPlanHelper::GetPlanInfo(*agent, type)) {
    for (const std::string& uid : plan->HeroUidList) {
      // Heroes that cannot be found by uid are skipped, so heroList may be shorter than the plan,
      // and Force sums just the heroes shown.
      if (const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(*agent, uid)) {
        heroList.push_back(*hero);
        Force = core::ServerNumber::HeldSum<std::int64_t>(Force, hero->Force);
      }
    }
  }
  // A team forgets a pit it no longer holds: only this assignment's find counts.
  miningPlayerInfo.reset();
  MiningId = MiningIndex = 0;
  if (!heroList.empty()) {
    const player::PlayerData& player = agent->Get<player::PlayerData>();
    for (const MiningSlot& slot : agent->Get<LodeData>().Infos) {
      for (const auto& [pitIndex, pit] : slot.infoList) {
        if (pit.playerID.empty() || !player.IsMe(pit.playerID) || !pit.battlePlan) continue;
        // A player can hold several pits with different teams; the plan ID tells which one belongs
        // to this team. The first match ends both loops, the outer one through the check after the
        // inner loop.
        if (pit.battlePlan->PlanID != static_cast<std::int32_t>(type)) continue;
        miningPlayerInfo = pit;
        MiningId = slot.Id;
        MiningIndex = slot.Slot;
        break;
      }
      if (miningPlayerInfo) break;
    }
  }
  const bool occupying = miningPlayerInfo.has_value();
  // Page 0 is a team in a pit, 1 a team with heroes but no pit, 2 a team without heroes.
  // EditLineUp relies on page 0 to refuse editing, so these numbers must stay in step with it.
  platform::uitk::SelectPage(state, occupying ? 0 : (heroList.empty() ? 2 : 1));
  if (bglist) bglist->SetNumItems(5);
  if (desc1) desc1->SetText(player::UITextHelper::GetStr("LodePitTeamTitle", curTeam + 1));
  if (fight) fight->SetText(player::UITextHelper::GetFight(Force));
  if (rolelist) rolelist->SetNumItems(static_cast<int>(heroList.size()));
  // The four rows match cases 0 to 3 in LodeTeamInfoItem::Assgin. The renderer reads
  // miningPlayerInfo, MiningId and MiningIndex, which are therefore settled before this point.
  if (infolist) infolist->SetNumItems(occupying ? 4 : 0);
  platform::uitk::SelectPage(redDot, LodeHelper::PlanGroupNotConfig(type) ? 1 : 0);
  const std::int64_t p = occupying ? static_cast<std::int64_t>(miningPlayerInfo->ProtectTime()) : 0;
  platform::uitk::SelectPage(protect, PitNow() < p ? 1 : 0);
  platform::Controller* protectPage = protect;
  if (time) time->SetEndTime(p, [protectPage] { platform::uitk::SelectPage(protectPage, 0); });
}

void LodeTeamItem::SetPage(std::int32_t index) { platform::uitk::SelectPage(page, index); }

void LodeTeamItem::Recall() {
  core::GameAgentBase* agent = PitAgent();
  if (agent && miningPlayerInfo) LodeHelper::CallDrawSer(*agent, MiningId, MiningIndex, miningPlayerInfo->Index);
}

void LodeTeamItem::EditLineUp() {
  if (state && state->SelectedIndex() == 0) return;  // a team in a pit cannot be edited
  // The team is passed as a parameter instead of captured: a coroutine keeps its parameters in its
  // own frame, but captures would die with this temporary lambda while the dialog is still
  // opening.
  [](std::int32_t team) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<modes::LodeGroupDialog>("LodeGroupDialog");
    if (dialog) dialog->Show(team, LodeHelper::GetSeasonLodeGroup());
  }(curTeam)
                               .Forget();
}

void LodeTeamItem::Renew() {
  if (!miningPlayerInfo) return;
  // The strict comparison leaves at least one renewal to offer, so the dialog opened by
  // RenewalItems gets a positive amount whenever the player holds the item.
  if (miningPlayerInfo->RenewTimes() < config::ParameterTable::MiningRenewMaxTimes) {
    RenewalItems().Forget();
  } else {
    ui::UIHelper::ShowTipWithKey("MiningRenewFull");
  }
}

platform::Task<> LodeTeamItem::RenewalItems() {
  core::GameAgentBase* agent = PitAgent();
  if (!agent || !miningPlayerInfo) co_return;
  const std::int32_t item = config::ParameterTable::MimingRenewItemId;
  const std::string uid = item::ItemHelper::GetItemUIdByID(*agent, item);
  const std::int64_t held = item::BuyHelper::GetMoneyNum(*agent, item);
  // The offer is capped by both the items held and the renewals left. With a limit of 3, 1 renewal
  // used and 5 items held, it is min(5, 2) = 2.
  const std::int64_t offer =
      std::min<std::int64_t>(held, std::int64_t{config::ParameterTable::MiningRenewMaxTimes} - miningPlayerInfo->RenewTimes());
  if (held < 1) {
    co_await item::SystemJumpHelper::OpenItemSourceDialog(*agent, item, 0);
    co_return;
  }
  // Copied before the dialog is awaited, because Assign may meanwhile give this cell another team
  // or reset miningPlayerInfo. The confirmation then still renews the pit the player tapped, and
  // it fetches the agent anew.
  const std::int32_t id = MiningId, slot = MiningIndex, index = miningPlayerInfo->Index;
  auto use = co_await ui::UIHelper::OpenDialog<item::ItemUseDialog>("ItemUseDialog");
  if (!use) co_return;
  use->Assign(uid, item, offer, false, [id, slot, index](const std::string&, std::int32_t, std::int32_t num, std::int32_t) {
    if (core::GameAgentBase* a = PitAgent()) LodeHelper::CallRenewSer(*a, id, slot, index, num);
  });
}

void LodeTeamItem::SendRenew(std::int32_t num) {
  core::GameAgentBase* agent = PitAgent();
  if (agent && miningPlayerInfo) LodeHelper::CallRenewSer(*agent, MiningId, MiningIndex, miningPlayerInfo->Index, num);
}

// ---- LodeTeamDialog ----

void LodeTeamDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("season", season);
  f.Control("backBtn", backBtn);
  f.Control("list", list, "GList");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> LodeTeamDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::MiningTable>();
  co_return true;
}

void LodeTeamDialog::InitComponent() {
  detail_PitDialog::OnPitClick(backBtn, [this] { Close(); });
  if (list) {
    list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<LodeTeamItem*>(cell);
      if (!item) return;
      item->Assign(i);
      // Set after Assign, from the same test that picks the season page in Show: more than two
      // teams gives page 1 in both places.
      item->SetPage(groupList.size() > 2 ? 1 : 0);
    });
  }
}

void LodeTeamDialog::OnOpen() { Show(); }

void LodeTeamDialog::Show() {
  // The renderer reads groupList, so it is replaced before the count is set.
  groupList = LodeHelper::GetSeasonLodeGroup();
  platform::uitk::SelectPage(season, groupList.size() > 2 ? 1 : 0);
  if (list) list->SetNumItems(static_cast<int>(groupList.size()));
  // The number of teams often stays the same between two calls while their heroes or pits have
  // changed, so the rows are refreshed as well as counted.
  if (list) list->RefreshVirtualList();
}

void LodeTeamDialog::OnUpdate() {
  core::GameAgentBase* agent = PitAgent();
  if (!agent) return;
  // Hero changes matter too, since a team's hero list and Force are copies made in Assign and go
  // stale until the rows are drawn again.
  if (agent->Get<LodeData>().IsDirty() || agent->Get<hero::HeroData>().IsDirty()) Show();
  // The occupying teams' accrued output counts up each second.
  for (int i = 0; list && i < list->NumItems(); ++i) {
    auto* team = dynamic_cast<LodeTeamItem*>(list->GetItemAt(i));
    if (team && team->time) team->time->Update();
    if (!team || !team->infolist) continue;
    // Teams without a pit have no info rows, so this loop does nothing for them.
    for (int r = 0; r < team->infolist->NumItems(); ++r) {
      if (auto* row = dynamic_cast<LodeTeamInfoItem*>(team->infolist->GetItemAt(r))) row->Step();
    }
  }
}

}  // namespace contest
