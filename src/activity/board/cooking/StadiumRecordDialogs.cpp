/*
 * Shows a cooking contest's past matches and the bouts of one of them. The records dialog sorts
 * the shared data node's list, and a tap stores the match uid before sending the request; OnUpdate
 * opens the popup once bouts for that uid are flagged. The popup copies the bouts from the same
 * node once, and page and tab changes go through Refresh, which fills either the ranking or one
 * round's bouts. The ranking's row renderer adds the player's points and title to the popup's
 * members, so the header texts are written after the list is filled.
 */
#include "activity/board/cooking/StadiumRecordDialogs.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <functional>

#include "activity/ActivityTemplateHelper.h"
#include "activity/EntryRuleParts.h"
#include "activity/board/cooking/CuisineMatchData.h"
#include "activity/board/cooking/CuisineResultDialogs.h"
#include "config/ActivityDishTable.h"
#include "config/ActivitySeason.h"
#include "config/rules/Activity.h"
#include "core/GameAgent.h"
#include "data/params/ActivityBoard.h"
#include "home/DialogByName.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerDetailData.h"
#include "player/UITextHelper.h"
#include "social/profile/UnitHead.h"
#include "widget/TextVar.h"

namespace activity {

namespace detail_StadiumRecordDialogs {

// False without a game agent or with an empty pid, so a player entry that carries no pid is not
// marked as the user's own.
bool OwnPid(const std::string& pid) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && !pid.empty() && player::PlayerDetailHelper::IsMe(*agent, pid);
}

// Another player's name is plain text: escaped wherever a rich-text field would read mark-up.
void PutName(platform::GTextField* field, const std::string& name) {
  if (!field) return;
  platform::SetPlainText(field, name);
}

void PutText(platform::GTextField* field, const std::string& text) {
  if (field) field->SetText(text);
}

// Null when the season row, its dish table or the id is missing; callers pass the null on or test
// it before reading the icon.
const config::ActivityDish* DishRow(const config::ActivitySeason* table, std::int32_t id) {
  const config::ActivityDishTable* dishes = table ? table->ActivityDishTable() : nullptr;
  return dishes ? dishes->Get(id) : nullptr;
}

// The bout's winner and loser: the second player wins when the first is not the named winner.
std::pair<const pbproto::CookPlayerInfo*, const pbproto::CookPlayerInfo*> WinnerLoser(
    const pbproto::CookingBattleRoundInfo& info) {
  // Needs at least two players, which both callers check first. The returned pointers point into
  // info and are valid only as long as it is.
  const pbproto::CookPlayerInfo& first = info.playerList[0];
  const pbproto::CookPlayerInfo& second = info.playerList[1];
  if (first.Uid == info.winnerUid) return {&first, &second};
  return {&second, &first};
}

// Adds a handler and replaces none, so a caller that binds the same object again has to clear its
// clicks first. A null object is skipped.
void OnTapOf(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

}  // namespace detail_StadiumRecordDialogs

namespace srd = detail_StadiumRecordDialogs;

std::map<std::int32_t, std::int32_t> StadiumMatchScores() {
  const std::vector<std::int32_t>& scores = config::ParameterTable::CookingMatchScore;
  std::map<std::int32_t, std::int32_t> out;
  // The list is flat: {1, 100, 2, 60} gives 1 → 100 and 2 → 60. With five entries the step at 4
  // finds no partner at 5, logs and stops, keeping the pairs read so far.
  for (std::size_t i = 0; i < scores.size(); i += 2) {
    if (i + 1 >= scores.size()) {
      platform::Debug::LogError("[Cuisine] CookingMatchScore has a rank without points at " + std::to_string(i));
      break;
    }
    // A rank listed twice keeps its last value.
    out[scores[i]] = scores[i + 1];
  }
  return out;
}

// pairsOver counts list entries, not pairs: 6 covers the pairs at 0, 2 and 4. It may exceed the
// title list, since the ranking rows pass the length of the points list.
std::map<std::int32_t, std::string> StadiumMatchTitles(std::size_t pairsOver) {
  const std::vector<std::string>& titles = config::ClientParameterTable::MatchTitle;
  std::map<std::int32_t, std::string> out;
  for (std::size_t i = 0; i < pairsOver; i += 2) {
    if (i + 1 >= titles.size()) {
      platform::Debug::LogError("[Cuisine] MatchTitle has no title for the pair at " + std::to_string(i));
      break;
    }
    const std::string& key = titles[i];
    std::int32_t rank = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), rank);
    // The whole key has to be a number that fits: "4" passes, while "4a", " 4" and an empty key
    // are logged and skipped. Only this pair is lost, unlike the missing title above, which ends
    // the loop.
    if (ec != std::errc() || end != key.data() + key.size()) {
      platform::Debug::LogError("[Cuisine] MatchTitle rank is no number: " + key);
      continue;
    }
    out[rank] = titles[i + 1];
  }
  return out;
}

// ---- StadiumPlayerItem ----

void StadiumPlayerItem::Register(const std::string& url) {
  // Has to run before a list creates rows from this url; otherwise the renderer's cast to
  // StadiumPlayerItem fails and the row is left unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<StadiumPlayerItem>(); });
}

// Both maps are read once per row object, so a later change of the parameters does not reach rows
// that already exist.
void StadiumPlayerItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  matchScore = StadiumMatchScores();
  matchTitle = StadiumMatchTitles(config::ParameterTable::CookingMatchScore.size());
}

void StadiumPlayerItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_player", _player, "UnitHead");
  f.Control("_item", _item, "CuisineResultItem");
  f.Control("_Name", _Name, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_serviceName", _serviceName, "GTextField");
  f.Control("_tribeName", _tribeName, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_rank", _rank);
}

void StadiumPlayerItem::Assign(const pbproto::CookingBattleRoundInfo& info, const config::ActivitySeason* table, bool isNo1,
                               std::int32_t& meScore, std::string& meTitle) {
  // Cleared before the early return, because the popup adds these outputs to its totals whatever
  // the bout held.
  meTitle.clear();
  meScore = 0;
  if (info.playerList.size() < 2) return;
  const auto [winner, loser] = srd::WinnerLoser(info);
  const pbproto::CookPlayerInfo& shown = isNo1 ? *winner : *loser;
  srd::PutText(_serviceName, player::UITextHelper::GetStr("ServerName", shown.RegionID()));
  srd::PutName(_tribeName, shown.Name);
  // The decoration is read only as decoration ids whose table rows name the assets; a value that
  // names none leaves the head's default.
  if (_player) _player->Assign(shown.Decoration, true, false);
  if (_item) {
    _item->Assign(srd::DishRow(table, shown.ID), -1);
    _item->SetIsMe(srd::OwnPid(shown.Pid));
  }
  // The final is drawn twice, for its winner and its loser. With rank 2, the winner's row looks up
  // key 1 and the loser's row key 2; a rank without a pair shows 0 points and an empty title.
  const std::int32_t key = isNo1 ? 1 : info.rank;
  const auto score = matchScore.find(key);
  const std::int32_t points = score == matchScore.end() ? 0 : score->second;
  const auto named = matchTitle.find(key);
  const std::string title = named == matchTitle.end() ? std::string() : named->second;
  // Page 0 is the champion, page 1 the final's loser, and every other rank shares page 2.
  platform::uitk::SelectPage(_rank, isNo1 ? 0 : info.rank == 2 ? 1 : 2);
  srd::PutText(_num, std::to_string(points));
  srd::PutText(_Name, title);
  // The outputs are filled only when the shown side is the user's own; the other player of the
  // bout does not count here.
  if (srd::OwnPid(shown.Pid)) {
    meTitle = title;
    meScore = points;
  }
}

// ---- RecordItem ----

void RecordItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<RecordItem>(); });
}

void RecordItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("item1", item1, "CuisineResultItem");
  f.Control("item2", item2, "CuisineResultItem");
  f.Control("_playername1", _playername1, "GTextField");
  f.Control("_playername2", _playername2, "GTextField");
  f.Control("_score1", _score1, "GTextField");
  f.Control("_score2", _score2, "GTextField");
  f.Control("_left", _left, "GProgressBar");
  f.Control("_right", _right, "GProgressBar");
  f.Controller("_state", _state);
}

void RecordItem::Assign(const pbproto::CookingBattleRoundInfo& info, const config::ActivitySeason* table) {
  if (info.playerList.size() < 2) return;
  // A row can be given another bout while its counts still run; the old tweens would keep writing
  // their numbers over the new ones.
  for (const auto& tween : _tweens) tween->Kill();
  _tweens.clear();
  const pbproto::CookPlayerInfo& first = info.playerList[0];
  const pbproto::CookPlayerInfo& second = info.playerList[1];
  srd::PutName(_playername1, first.Name);
  srd::PutName(_playername2, second.Name);
  Run(_score1, _left, first);
  Run(_score2, _right, second);
  for (auto [cell, p] : {std::pair{item1, &first}, std::pair{item2, &second}}) {
    if (!cell) continue;
    cell->Assign(srd::DishRow(table, p->ID), -1);
    cell->SetIsMe(srd::OwnPid(p->Pid));
  }
  // Page 1 means the first player won. A winnerUid that names neither player gives page 0,
  // matching WinnerLoser's choice of the second.
  platform::uitk::SelectPage(_state, first.Uid == info.winnerUid ? 1 : 0);
}

// Score and bar start at CurHp, and one linear tween drives both, so they stay in step. Going from
// 100 to 37 the midpoint is 68.5: the bar takes 68.5 and the text shows 68.
void RecordItem::Run(platform::GTextField* score, platform::GProgressBar* bar, const pbproto::CookPlayerInfo& player) {
  const auto from = static_cast<float>(player.CurHp());
  const auto to = static_cast<float>(player.LeftHp);
  // Shown to the nearest whole number, halves to the even neighbour.
  auto show = [](float v) { return std::to_string(static_cast<long long>(std::nearbyint(v))); };
  widget::SetTextVar(score, "value", show(from));
  if (bar) {
    bar->SetMax(player.InitHp());
    bar->SetValue(from);
  }
  // The callback holds weak references because the tween can outlast the row's controls; a control
  // that is gone or disposed is skipped on that step.
  std::weak_ptr<platform::GObject> scoreRef = score ? score->weak_from_this() : std::weak_ptr<platform::GObject>();
  std::weak_ptr<platform::GObject> barRef = bar ? bar->weak_from_this() : std::weak_ptr<platform::GObject>();
  auto tween = platform::GTween::To(from, to, kRunSeconds);
  tween->SetEase(platform::EaseType::Linear).OnUpdate([scoreRef, barRef, show](platform::Vector2 v) {
    if (auto s = scoreRef.lock(); s && !s->IsDisposed())
      widget::SetTextVar(static_cast<platform::GTextField*>(s.get()), "value", show(v.x));
    if (auto b = barRef.lock(); b && !b->IsDisposed()) static_cast<platform::GProgressBar*>(b.get())->SetValue(v.x);
  });
  // Kept so that the next Assign can kill it.
  _tweens.push_back(std::move(tween));
}

// ---- StadiumPopupsDialog ----

void StadiumPopupsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_close", _close, "GButton");
  f.Controller("_state", _state);
  f.Control("_list", _list, "GList");
  f.Control("_recordList", _recordList, "GList");
  f.Control("_tabList2", _tabList2, "GList");
  f.Control("_myrank", _myrank, "GTextField");
  f.Control("_myscore", _myscore, "GTextField");
  f.Control("_winicon", _winicon, "GLoader");
  UIDialog::DescribeFields(f);
}

void StadiumPopupsDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  if (args.has_value()) _actParam = ActParam::Parse(args);
}

// Depends on OnCreate having parsed the season id; without arguments _actParam keeps its default.
platform::Task<bool> StadiumPopupsDialog::WaitReady() { return detail_entries::LoadSeasonNests(_actParam.seasonID); }

void StadiumPopupsDialog::InitComponent() {
  UIDialog::InitComponent();
  // Comes before the handlers below, which attach to the controls this binding finds.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  srd::OnTapOf(_close, [this] { Close(); });
  if (_recordList) _recordList->SetItemRenderer([this](int index, platform::GObject* item) { RenderList(index, item); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { RenderPlayerList(index, item); });
  if (_tabList2) {
    // The tabs are the package's own items: each selects its position and refreshes.
    _tabList2->SetNumItems(_tabList2->NumChildren());
    // A tab's position is its meaning: SelectedRound turns the selected index into a round. The
    // index is therefore set before Refresh reads it.
    for (int i = 0; i < _tabList2->NumChildren(); ++i) {
      srd::OnTapOf(_tabList2->GetChildAt(i), [this, i] {
        _tabList2->SetSelectedIndex(i);
        Refresh();
      });
    }
  }
  if (_state) _state->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
}

const config::ActivitySeason* StadiumPopupsDialog::Table() const {
  return ActivityTemplateHelper::GetSeasonConfig(_actParam.seasonID);
}

void StadiumPopupsDialog::OnShow() {
  UIDialog::OnShow();
  // The data node and the first tab are set before Refresh, which copies the bouts from the one
  // and may pick the round by the other.
  _data = CuisineMatchHelper::Data();
  if (_tabList2) _tabList2->SetSelectedIndex(0);
  Refresh();
}

void StadiumPopupsDialog::Refresh() {
  // The ranking rows add to this sum as they render, so each refresh starts from zero; otherwise
  // rows drawn again would add their points a second time.
  _myAllScore = 0;
  // Stays open until a data node is there, so a refresh without one does not use up the single
  // copy.
  if (!_hasRecord && _data) {
    record = _data->GetRecord();
    _hasRecord = true;
  }
  keyList.clear();
  for (const auto& [rank, bouts] : record) keyList.push_back(rank);
  if (!_state || _state->SelectedIndex() == 0) {
    ShowRank();
  } else {
    ShowRecord();
  }
  // The champion's dish comes from the first bout stored under rank 2. The icon is left as it was
  // when there is no such bout, when winnerUid matches no player or when the dish has no table
  // row.
  const auto final = record.find(2);
  if (final == record.end() || final->second.empty()) return;
  const pbproto::CookingBattleRoundInfo& bout = final->second.front();
  for (const pbproto::CookPlayerInfo& p : bout.playerList) {
    if (p.Uid != bout.winnerUid) continue;
    if (const config::ActivityDish* dish = srd::DishRow(Table(), p.ID); dish && _winicon) _winicon->SetUrl(dish->Icon);
    break;
  }
}

void StadiumPopupsDialog::ShowRank() {
  // Ascending ranks put the final first, which rows 0 and 1 rely on, and let the player's best
  // title be met before the lesser ones.
  std::ranges::sort(keyList);
  rankData.clear();
  for (std::int32_t rank : keyList) {
    const auto& bouts = record.at(rank);
    rankData.insert(rankData.end(), bouts.begin(), bouts.end());
  }
  // Row 0 shows the final's winner beside one row per bout; without a bout there is no row.
  if (_list) _list->SetNumItems(rankData.empty() ? 0 : static_cast<int>(rankData.size()) + 1);
  // Read after SetNumItems, whose row rendering fills both the sum and the title.
  widget::SetTextVar(_myscore, "value", std::to_string(_myAllScore));
  widget::SetTextVar(_myrank, "value", myTopTitle);
}

void StadiumPopupsDialog::RenderPlayerList(int index, platform::GObject* item) {
  auto* row = dynamic_cast<StadiumPlayerItem*>(item);
  if (!row || index < 0 || rankData.empty()) return;
  // Rows 0 and 1 both read the first bout, and row n above that reads bout n - 1. Three bouts make
  // four rows, with row 3 on bout 2.
  const std::size_t at = index <= 1 ? 0 : static_cast<std::size_t>(index - 1);
  if (at >= rankData.size()) return;
  const pbproto::CookingBattleRoundInfo& bout = rankData[at];
  std::int32_t meScore = 0;
  std::string meTitle;
  row->Assign(bout, Table(), index == 0, meScore, meTitle);
  // For bouts of ranks 2, 4, 4 starting from showrank -1, rows 1 and 2 open a new round and take
  // page 0, while row 3 repeats rank 4 and takes page 1. Row 0 leaves showrank alone, so row 1
  // still counts as the final's first row.
  if (index == 0) {
    platform::uitk::SelectPage(row->_state, 0);
  } else if (bout.rank == showrank) {
    platform::uitk::SelectPage(row->_state, 1);
  } else {
    platform::uitk::SelectPage(row->_state, 0);
    showrank = bout.rank;
  }
  _myAllScore += meScore;
  // The first title found is kept, so a lower placing in a later row does not replace it.
  if (myTopTitle.empty() && !meTitle.empty()) myTopTitle = meTitle;
}

// Sorts its own ranks instead of using keyList, whose order depends on the page shown last. Ranks
// {2, 4} put tab 0 on 4 and tab 1 on 2; tab 2 gives null. The pointer refers to the dialog's own
// copy of the bouts.
const std::vector<pbproto::CookingBattleRoundInfo>* StadiumPopupsDialog::SelectedRound() const {
  std::vector<std::int32_t> ranks;
  for (const auto& [rank, bouts] : record) ranks.push_back(rank);
  std::ranges::sort(ranks, std::greater<>());
  const int tab = _tabList2 ? _tabList2->SelectedIndex() : -1;
  if (tab < 0 || tab >= static_cast<int>(ranks.size())) return nullptr;
  return &record.at(ranks[static_cast<std::size_t>(tab)]);
}

void StadiumPopupsDialog::ShowRecord() {
  std::ranges::sort(keyList, std::greater<>());
  const auto* round = SelectedRound();
  // A tab without a round empties the list, so the bouts of the tab before it do not stay on
  // screen.
  if (_recordList) _recordList->SetNumItems(round ? static_cast<int>(round->size()) : 0);
}

void StadiumPopupsDialog::RenderList(int index, platform::GObject* item) {
  auto* row = dynamic_cast<RecordItem*>(item);
  // Looked up at each render, so the row follows the tab selected at that moment.
  const auto* round = SelectedRound();
  if (!row || !round || index < 0 || index >= static_cast<int>(round->size())) return;
  row->Assign((*round)[static_cast<std::size_t>(index)], Table());
}

// ---- StadiumRecordsDialog ----

void StadiumRecordsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_close", _close, "GButton");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void StadiumRecordsDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  if (args.has_value()) _actParam = ActParam::Parse(args);
}

platform::Task<bool> StadiumRecordsDialog::WaitReady() { return detail_entries::LoadSeasonNests(_actParam.seasonID); }

void StadiumRecordsDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  srd::OnTapOf(_close, [this] { Close(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { RenderList(index, item); });
  // Covers the whole title list, since this dialog shows titles without points and is not bound to
  // the length of the score list.
  matchTitle = StadiumMatchTitles(config::ClientParameterTable::MatchTitle.size());
}

const config::ActivitySeason* StadiumRecordsDialog::Table() const {
  return ActivityTemplateHelper::GetSeasonConfig(_actParam.seasonID);
}

void StadiumRecordsDialog::OnShow() {
  UIDialog::OnShow();
  _data = CuisineMatchHelper::Data();
  data = _data ? &_data->BattleRecord : nullptr;
  if (data) {
    // The highest Index comes first and, within one Index, the lowest Rank: 3/4, 3/2, 8/2 becomes
    // 8/2, 3/2, 3/4. Full ties keep their order. The rows read the list by position, so it is
    // sorted before they are drawn.
    std::ranges::stable_sort(*data, [](const pbproto::CookingBattleBriefInfo& a, const pbproto::CookingBattleBriefInfo& b) {
      return a.Index != b.Index ? a.Index > b.Index : a.Rank < b.Rank;
    });
  }
  if (_list) _list->SetNumItems(data ? static_cast<int>(data->size()) : 0);
}

// The test for an empty showUID matters because ShowBattleUID can be empty too, and two empty
// values would match. showUID is kept after opening, so the same match flagged again opens the
// popup again.
void StadiumRecordsDialog::OnUpdate() {
  UIDialog::OnUpdate();
  // Only the bouts of the match last tapped here open the popup.
  if (_data && _data->IsDirty(CuisineMatchFlag::ShowRecord) && !showUID.empty() && showUID == CuisineMatchHelper::ShowBattleUID) {
    ShowRecord();
  }
}

void StadiumRecordsDialog::RenderList(int index, platform::GObject* item) {
  auto* row = item ? item->AsCom() : nullptr;
  if (!row || !data || index < 0 || index >= static_cast<int>(data->size())) return;
  // A copy, so the calls below do not depend on the shared list staying unchanged.
  const pbproto::CookingBattleBriefInfo record = (*data)[static_cast<std::size_t>(index)];
  widget::SetTextVar(dynamic_cast<platform::GTextField*>(row->GetChild("tribeName")), "value", std::to_string(record.Index));
  const auto title = matchTitle.find(record.Rank);
  widget::SetTextVar(dynamic_cast<platform::GTextField*>(row->GetChild("rank")), "value",
                     title == matchTitle.end() ? std::string() : title->second);
  if (auto* icon = dynamic_cast<platform::GLoader*>(row->GetChild("icon"))) {
    const config::ActivityDish* dish = srd::DishRow(Table(), record.CookeID);
    // An unknown dish clears the icon, so a reused row does not keep the one drawn before.
    icon->SetUrl(dish ? dish->Icon : std::string());
  }
  // Ranks 1, 2 and 4 give pages 0, 1 and 2. A rank below 1 would give a negative page, so the
  // controller is left alone.
  if (record.Rank >= 1) platform::uitk::SelectPage(row->GetController("rank"), std::min(record.Rank, 3) - 1);
  // Drawing the row is what records the match as seen. The call passes only season and Index, so
  // records with the same Index are not told apart.
  CuisineMatchHelper::SetRecord(_actParam.seasonID, record.Index);
  // Rows are rendered again, and without this a tap would also run the handlers of earlier renders
  // and request their matches.
  row->OnClick().Clear();
  srd::OnTapOf(row, [this, uid = record.Uid] {
    // Set before the request goes out, so that OnUpdate can recognise the answer.
    showUID = uid;
    if (const config::ActivitySeason* table = Table())
      CuisineMatchHelper::SendShowRecordRequest(table->ActivityID, table->Turn, uid);
  });
}

void StadiumRecordsDialog::ShowRecord() {
  ++_popups;
  // Only the season parameter is handed over; the popup takes the bouts from the data node itself.
  // The opening is not waited for.
  home::DialogByName::Open("StadiumPopupsDialog", std::any(_actParam)).Forget();
}

}  // namespace activity
