/*
 * Paints one elite monster's page and the dialog for switching monsters, both reading the shared
 * SaveAQiuData node and never writing to it. User actions leave as requests through
 * SaveAQiuHelper, and the screen changes only when an answer has updated the node. The page's
 * per-frame check then sees a dirty flag and runs a full redraw. Rows hold positions, either in
 * the page's sorted ranking copy or in the node's monster list, so handlers look entries up again
 * and check the range when tapped.
 */
#include "activity/adventure/nodepath/SaveAQiuMonsterScreens.h"

#include <algorithm>
#include <any>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "config/ActivityAQiuMonsterRankAwardTable.h"
#include "config/ActivityAQiuMonsterTable.h"
#include "config/ActivitySeason.h"
#include "core/GameAgent.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "net/LoginHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "widget/IdNumItemLists.h"
#include "widget/TextVar.h"

namespace activity {

namespace detail_SaveAQiuMonsterScreens {

// Null when there is no default agent, so callers test the result before reading. The pointer
// refers to the agent's own node and must not be deleted.
SaveAQiuData* EliteNode() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<SaveAQiuData>() : nullptr;
}

// Walks season, table and row, giving null as soon as one of them is absent. Callers therefore
// need a single check.
const config::ActivityAQiuMonster* EliteRow(std::int32_t seasonId, std::int32_t monsterId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityAQiuMonsterTable* monsters = season ? season->ActivityAQiuMonsterTable() : nullptr;
  return monsters ? monsters->Get(monsterId) : nullptr;
}

// A season of 0 means none was given and falls back to the template's season.
std::int32_t EliteSeason(const ActParam& p) { return p.seasonID != 0 ? p.seasonID : ActivityTemplateData::ActivitySeasonId; }

// The cast yields null for a null object or one that is not a text field, so a layout lacking the
// child is simply skipped. Used for config texts and numbers; player names go through EliteName.
void EliteText(platform::GObject* o, const std::string& text) {
  if (auto* t = dynamic_cast<platform::GTextField*>(o)) t->SetText(text);
}

// A player's name: escaped where the field reads markup.
void EliteName(platform::GObject* o, const std::string& name) {
  auto* t = dynamic_cast<platform::GTextField*>(o);
  if (!t) return;
  platform::SetPlainText(t, name);
}

// Adds a handler without removing earlier ones. Code that runs on each redraw must clear the click
// event first, or one tap would fire several times.
void EliteTap(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

// The region travels with the uid because the killer and the ranked players each carry a region of
// their own.
void EliteProfile(const std::string& uid, std::int32_t region) {
  social::PlayerInfoDialog::Open(uid, region, pbproto::PlanDefine::PlaneDefineBattle,
                                 pbproto::SystemModuleType::SystemModuleSeason);
}

}  // namespace detail_SaveAQiuMonsterScreens

namespace saqelite = detail_SaveAQiuMonsterScreens;

// ---- SaveAQiuHarvestAtStrongholdMonsterPage ----

void SaveAQiuHarvestAtStrongholdMonsterPage::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(kUrl,
                                                     [] { return std::make_shared<SaveAQiuHarvestAtStrongholdMonsterPage>(); });
}

void SaveAQiuHarvestAtStrongholdMonsterPage::DescribeFields(ui::BindFieldList& f) {
  f.Control("loaderIcon", loaderIcon, "GLoader");
  f.Control("txtName", txtName, "GTextField");
  f.Control("txtPos", txtPos, "GTextField");
  f.Control("changeBtn", changeBtn, "GButton");
  f.Control("getBtn", getBtn, "GButton");
  f.Control("list", list, "GList");
  f.Controller("state", state);
  f.Controller("hasPlayer", hasPlayer);
  f.Control("player", player, "UnitHead");
  f.Control("playerName", playerName, "GTextField");
  f.Control("serviceName", serviceName, "GTextField");
  f.Wrap("list1", list1);
  f.Wrap("list2", list2);
  f.Control("self", self, "GComponent");
}

void SaveAQiuHarvestAtStrongholdMonsterPage::ConstructFromResource() {
  // Binding comes first: until it has run the controls are null, and EliteTap would skip the
  // buttons without a sign.
  ui::UIControlBinding::BindFields(this, this);
  if (list) {
    list->SetItemRenderer([this](int i, platform::GObject* cell) { DrawRankRow(i, cell ? cell->AsCom() : nullptr); });
  }
  saqelite::EliteTap(changeBtn, [this] {
    // The parameter is read at the tap, not here, so the dialog receives what the latest Assign
    // stored.
    ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("SavaAQiuSwitchViewDialog"), std::any(_actPararm)).Forget();
  });
  // Only sends the claim. The button stays visible until a push leads to a Refresh that checks the
  // red dot again.
  saqelite::EliteTap(getBtn, [this] { SaveAQiuHelper::SendGetMonsterStepReward(SeasonId()); });
}

std::int32_t SaveAQiuHarvestAtStrongholdMonsterPage::SeasonId() const { return saqelite::EliteSeason(_actPararm); }

void SaveAQiuHarvestAtStrongholdMonsterPage::Assign(std::int32_t seasonId, std::int32_t extraId) {
  // Stored before anything else because Refresh and the row drawing take their season from it.
  _actPararm = ActParam(seasonId, 0, extraId);
  // The flag limits the automatic request to one per page object. Without it, each later Assign
  // would ask for the farthest monster again and override a choice made in the switch view.
  if (!_isRequseted) {
    const SaveAQiuData* d = saqelite::EliteNode();
    const pbproto::EliteMonsterBriefInfo* farthest = nullptr;
    if (d) {
      for (const pbproto::EliteMonsterBriefInfo& m : d->MonsterStepList) {
        // The strict comparison keeps the first entry among equal steps: for steps 3, 7, 7 the
        // second entry is chosen, not the third.
        if (!farthest || m.Step > farthest->Step) farthest = &m;
      }
    }
    if (farthest) SaveAQiuHelper::SendMonsterStepInfo(seasonId, farthest->Step, farthest->Col);
    _isRequseted = true;
  }
  Refresh();
}

void SaveAQiuHarvestAtStrongholdMonsterPage::CheckUpdate() {
  const SaveAQiuData* d = saqelite::EliteNode();
  // Both flags matter: a detail push changes the monster shown, while a list push can change which
  // rewards wait, and so the claim button and the own row's state.
  if (d && (d->IsDirty(SaveAQiuDataFlag::MonsterStepList) || d->IsDirty(SaveAQiuDataFlag::MonsterStepInfo))) Refresh();
}

void SaveAQiuHarvestAtStrongholdMonsterPage::Refresh() {
  const SaveAQiuData* d = saqelite::EliteNode();
  // With no monster detail yet, or no config row for it below, the page keeps what it already
  // shows.
  if (!d || d->MonsterId == 0) return;
  const config::ActivityAQiuMonster* row = saqelite::EliteRow(SeasonId(), d->MonsterId);
  if (!row) return;

  platform::uitk::SelectPage(hasPlayer, d->DefeatPlayerInfo ? 1 : 0);
  if (d->DefeatPlayerInfo) {
    // Copied because the tap handler below outlives this call, and a later push may replace the
    // killer held by the node.
    const pbproto::MonsterNodeAttackInfo killer = *d->DefeatPlayerInfo;
    if (player) {
      player->Assign(killer.Decoration, false);
      // Refresh runs many times on the same head, so the previous killer's handler has to go
      // before the new one is added.
      player->OnClick().Clear();
      saqelite::EliteTap(player, [killer] { saqelite::EliteProfile(killer.Pid, killer.RegionID); });
    }
    saqelite::EliteName(playerName, killer.Name);
    widget::SetTextVar(dynamic_cast<platform::GTextField*>(serviceName), "server", std::to_string(killer.RegionID));
  }

  std::vector<item::ItemWrapInfo> must;
  std::vector<item::ItemWrapInfo> probability;
  // Splits the monster's drop into sure and possible items. With the test data, drop 900 has one
  // item in group 1 and two in group 2, giving one sure and two possible. Both lists are updated
  // even when empty, which removes the previous monster's items.
  SaveAQiuHelper::GetMonsterReward(row, must, probability);
  if (list1) list1->Update(must, true);
  if (list2) list2->Update(probability, true);

  if (loaderIcon) loaderIcon->SetUrl(row->Head);
  saqelite::EliteText(txtName, row->Name);
  widget::SetTextVar(dynamic_cast<platform::GTextField*>(txtPos), "distance", std::to_string(d->MonsterDistance()));

  // A sorted copy: the pushed ranking stays as the server sent it.
  _rankData = d->MonsterRankList;
  // Must happen before any row is drawn, since row numbers index this sorted copy. Equal ranks
  // keep the server's order because the sort is stable.
  std::stable_sort(_rankData.begin(), _rankData.end(), [](const auto& a, const auto& b) { return a.Rank < b.Rank; });
  if (list) list->SetNumItems(static_cast<int>(_rankData.size()));
  platform::uitk::SelectPage(state, _rankData.empty() ? 1 : 0);
  if (list) {
    // Draws the rows directly, so fresh data shows even if setting an unchanged item count does
    // not run the renderer.
    for (int i = 0; i < list->NumItems(); ++i) {
      if (platform::GObject* cell = list->GetItemAt(i)) DrawRankRow(i, cell->AsCom());
    }
  }

  if (self) {
    core::GameAgent* agent = core::GameAgent::Default();
    const player::PlayerData* me = agent ? &agent->Get<player::PlayerData>() : nullptr;
    int own = -1;
    // Without player data the loop does not run, and own stays -1, which leads to the unranked
    // row.
    for (std::size_t i = 0; me && i < _rankData.size(); ++i) {
      if (me->IsMe(_rankData[i].PlayerUid)) {
        own = static_cast<int>(i);
        break;
      }
    }
    if (own < 0) {
      DrawOwnRowUnranked();
    } else {
      if (platform::GObject* head = self->GetChild("player")) head->OnClick().Clear();
      // The own row reuses the ranking row's drawing, so its index must be the position in
      // _rankData, not the rank.
      DrawRankRow(own, self);
    }
  }
  if (getBtn) getBtn->SetVisible(SaveAQiuHelper::CheckMonsterAwardRedDot());
}

// Fills the own row from login and player data, as no ranking entry exists for it. The caller has
// already checked that self is not null.
void SaveAQiuHarvestAtStrongholdMonsterPage::DrawOwnRowUnranked() {
  core::GameAgent* agent = core::GameAgent::Default();
  const player::PlayerData* me = agent ? &agent->Get<player::PlayerData>() : nullptr;
  platform::Controller* rank = self->GetController("rank");
  // Index 4 is the fifth page, kept for unranked players, while ranked rows use 0 to 3. The count
  // check avoids selecting a page the layout does not have.
  if (rank && rank->PageCount() > 4) rank->SetSelectedIndex(4);
  const std::int32_t region = net::LoginHelper::GetRegionID();
  if (auto* head = dynamic_cast<social::UnitHead*>(self->GetChild("player"))) {
    head->Assign(me ? me->info.decoration : std::string(), false);
    head->OnClick().Clear();
    const std::string uid = me ? me->info.playerUid : std::string();
    saqelite::EliteTap(head, [uid, region] { saqelite::EliteProfile(uid, region); });
  }
  saqelite::EliteName(self->GetChild("tribeName"), me ? me->info.playerName : std::string());
  widget::SetTextVar(dynamic_cast<platform::GTextField*>(self->GetChild("serviceName")), "server", std::to_string(region));
}

void SaveAQiuHarvestAtStrongholdMonsterPage::DrawRankRow(int index, platform::GComponent* row) {
  if (!row || index < 0 || static_cast<std::size_t>(index) >= _rankData.size()) return;
  const pbproto::MonsterNodeAttackRankInfo& entry = _rankData[static_cast<std::size_t>(index)];
  const SaveAQiuData* d = saqelite::EliteNode();
  // Ranks 1 to 3 have pages of their own and higher ranks share page 0: rank 2 selects page 2,
  // rank 4 page 0.
  if (entry.Rank >= 0) platform::uitk::SelectPage(row->GetController("rank"), entry.Rank <= 3 ? entry.Rank : 0);
  if (auto* head = dynamic_cast<social::UnitHead*>(row->GetChild("player"))) {
    head->Assign(entry.Decoration, false);
    head->SetCustomData(std::to_string(index));
    head->OnClick().Clear();
    saqelite::EliteTap(head, [this, index] { OnClickHead(index); });
  }
  saqelite::EliteText(row->GetChild("rankNum"), std::to_string(entry.Rank));
  saqelite::EliteName(row->GetChild("tribeName"), entry.PlayerName);
  widget::SetTextVar(dynamic_cast<platform::GTextField*>(row->GetChild("serviceName")), "server", std::to_string(entry.RegionID));

  core::GameAgent* agent = core::GameAgent::Default();
  const bool mine = agent && agent->Get<player::PlayerData>().IsMe(entry.PlayerUid);
  // The shown monster's step stays in AwardStepList while its reward is unclaimed.
  const bool waiting = d && std::find(d->AwardStepList.begin(), d->AwardStepList.end(), d->MonsterStep) != d->AwardStepList.end();
  // Page 1 marks the player's own row once nothing waits for this step; other players' rows are
  // always on page 0.
  platform::uitk::SelectPage(row->GetController("state"), mine && !waiting ? 1 : 0);

  // The rank's reward: the first row of this monster whose range holds the rank.
  const config::ActivityAQiuMonsterRankAward* award = nullptr;
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(SeasonId());
  if (const config::ActivityAQiuMonsterRankAwardTable* awards = season ? season->ActivityAQiuMonsterRankAwardTable() : nullptr) {
    for (const config::ActivityAQiuMonsterRankAward& r : awards->RawData()) {
      // Both bounds are inclusive, and the size test must precede the indexing. Table order
      // decides overlaps: with ranges 1-1, 2-3 and 1-9 in that order, rank 1 takes the first and
      // rank 4 falls through to 1-9. A wide range placed first would hide the narrower ones.
      if (d && r.ID == d->MonsterId && r.Rank.size() == 2 && r.Rank[0] <= entry.Rank && entry.Rank <= r.Rank[1]) {
        award = &r;
        break;
      }
    }
  }
  for (std::size_t g = 0; g < 2; ++g) {
    auto* cell = dynamic_cast<item::UnitItem*>(row->GetChild("grid" + std::to_string(g)));
    if (!cell) continue;
    // Award is a flat run of item and count pairs, so grid g needs 2g + 2 numbers. The list
    // 601,5,2519,3 fills both grids; 2519,2 fills grid 0 and hides grid 1, which needs four.
    const bool has = award && award->Award.size() >= 2 * g + 2;
    cell->SetVisible(has);
    if (!has) continue;
    cell->SetInfo(item::ItemWrapInfo(award->Award[2 * g], award->Award[2 * g + 1]));
    cell->SetClickDefault(true);
  }
}

void SaveAQiuHarvestAtStrongholdMonsterPage::OnClickHead(int index) {
  // The tap handler holds only an index, and the ranking may have become shorter since the row was
  // drawn.
  if (index < 0 || static_cast<std::size_t>(index) >= _rankData.size()) return;
  const pbproto::MonsterNodeAttackRankInfo& entry = _rankData[static_cast<std::size_t>(index)];
  saqelite::EliteProfile(entry.PlayerUid, entry.RegionID);
}

// ---- SavaAQiuSwitchViewItem ----

void SavaAQiuSwitchViewItem::Register() {
  // The dialog casts its cells to this class and passes over others, so rows are filled only if
  // cells of this URL are created as this type.
  platform::UIObjectFactory::SetPackageItemExtension(kUrl, [] { return std::make_shared<SavaAQiuSwitchViewItem>(); });
}

void SavaAQiuSwitchViewItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("loaderIcon", loaderIcon, "GLoader");
  f.Control("txtName", txtName, "GTextField");
  f.Control("txtPos", txtPos, "GTextField");
  f.Control("seekBtn", seekBtn, "GButton");
}

void SavaAQiuSwitchViewItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Added once at construction, so Assign can run repeatedly without clearing it; the handler
  // reads the index current at the tap.
  saqelite::EliteTap(seekBtn, [this] { OnClickSeek(); });
}

// The first argument is a position in the node's MonsterStepList, not the row's place in the
// dialog, which differs once the shown monster is left out.
void SavaAQiuSwitchViewItem::Assign(std::int32_t at, const ActParam& actParam) {
  index = at;
  _actParam = actParam;
  const SaveAQiuData* d = saqelite::EliteNode();
  if (!d || at < 0 || static_cast<std::size_t>(at) >= d->MonsterStepList.size()) return;
  const pbproto::EliteMonsterBriefInfo& entry = d->MonsterStepList[static_cast<std::size_t>(at)];
  if (const config::ActivityAQiuMonster* row = saqelite::EliteRow(saqelite::EliteSeason(actParam), entry.MonsterID)) {
    if (loaderIcon) loaderIcon->SetUrl(row->Head);
    saqelite::EliteText(txtName, row->Name);
  }
  // Widened before subtracting, as 2147483647 minus -2147483648 is 4294967295, too large for 32
  // bits. A monster past the boss shows 0: 100 - 120 gives -20, raised to 0.
  widget::SetTextVar(dynamic_cast<platform::GTextField*>(txtPos), "distance",
                     std::to_string(std::max<std::int64_t>(std::int64_t{d->BossTotalDistance} - entry.Distance, 0)));
}

void SavaAQiuSwitchViewItem::OnClickSeek() {
  const SaveAQiuData* d = saqelite::EliteNode();
  if (!d || index < 0 || static_cast<std::size_t>(index) >= d->MonsterStepList.size()) return;
  const pbproto::EliteMonsterBriefInfo& entry = d->MonsterStepList[static_cast<std::size_t>(index)];
  // Sends step and column together, because several monsters can share a step.
  SaveAQiuHelper::SendMonsterStepInfo(saqelite::EliteSeason(_actParam), entry.Step, entry.Col);
  ui::UIHelper::CloseDialog("SavaAQiuSwitchViewDialog");
}

// ---- SavaAQiuSwitchViewDialog ----

void SavaAQiuSwitchViewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_loaderIcon", _loaderIcon, "GLoader");
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_txtPos", _txtPos, "GTextField");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void SavaAQiuSwitchViewDialog::OnCreate(const Args& args) {
  // Takes the parameter the page passed when opening, so both screens resolve the same season.
  if (args.has_value()) _actParam = ActParam::Parse(args);
}

void SavaAQiuSwitchViewDialog::InitComponent() {
  saqelite::EliteTap(_backBtn, [this] { Close(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* row = dynamic_cast<SavaAQiuSwitchViewItem*>(cell);
      // Translates the row number through _showlist, and the bounds check covers a renderer call
      // for a row the list does not hold.
      if (row && i >= 0 && static_cast<std::size_t>(i) < _showlist.size())
        row->Assign(_showlist[static_cast<std::size_t>(i)], _actParam);
    });
  }
}

void SavaAQiuSwitchViewDialog::OnOpen() {
  const SaveAQiuData* d = saqelite::EliteNode();
  if (!d) return;
  // A missing config row leaves only the heading undrawn; the list of other monsters is still
  // built.
  if (const config::ActivityAQiuMonster* row = saqelite::EliteRow(saqelite::EliteSeason(_actParam), d->MonsterId)) {
    if (_loaderIcon) _loaderIcon->SetUrl(row->Head);
    saqelite::EliteText(_txtName, row->Name);
    widget::SetTextVar(dynamic_cast<platform::GTextField*>(_txtPos), "distance", std::to_string(d->MonsterDistance()));
  }
  // Filled before the item count is set, because the renderer reads it. It holds positions rather
  // than copies, so each row reads the node's current entry.
  _showlist.clear();
  for (std::size_t i = 0; i < d->MonsterStepList.size(); ++i) {
    const pbproto::EliteMonsterBriefInfo& m = d->MonsterStepList[i];
    // An entry is left out only when step and column both match the shown monster. For steps 3, 7,
    // 7 with the second entry shown, the result is 0 and 2; comparing steps alone would lose the
    // third.
    if (m.Step != d->MonsterStep || m.Col != d->MonsterCol) _showlist.push_back(static_cast<std::int32_t>(i));
  }
  if (_list) {
    _list->SetNumItems(static_cast<int>(_showlist.size()));
    for (int i = 0; i < _list->NumItems(); ++i) {
      auto* row = dynamic_cast<SavaAQiuSwitchViewItem*>(_list->GetItemAt(i));
      // The index needs no check here, as the item count was just set from the size of _showlist.
      if (row) row->Assign(_showlist[static_cast<std::size_t>(i)], _actParam);
    }
  }
}

}  // namespace activity
