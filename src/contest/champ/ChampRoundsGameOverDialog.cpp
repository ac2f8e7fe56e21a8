/*
 * Shows the two stages of a knock-out match: a card before a round, and the result with both
 * players, their round counts and line-ups. Data enters through the two dialogs' Assign methods,
 * which pass it with a camp number to the left and right side components; the result screen also
 * keeps its own copies of the frames and records. Its lists are drawn by index from such copies,
 * so the vectors are stored before an item count is set. Components find their child controls when
 * they are constructed from the package, and that depends on their classes having been registered
 * for the package URLs first.
 */
#include "contest/champ/ChampRoundsGameOverDialog.h"

#include <utility>

#include "contest/champ/ChampGameOverDialog.h"
#include "data/params/ContestChamp.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/enums.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "replay/CombatData.h"
#include "replay/CombatViews.h"
#include "replay/ui/CombatStatDialog.h"
#include "social/profile/UnitHead.h"
#include "widget/TextVar.h"

namespace contest {

namespace detail_ChampRoundsGameOverDialog {

// Camp numbers are passed around as plain integers, so the enum values are converted once here.
constexpr std::int32_t kAttack = static_cast<std::int32_t>(pbproto::CombatCampType::CombatCampAttack);
constexpr std::int32_t kDefense = static_cast<std::int32_t>(pbproto::CombatCampType::CombatCampDefense);

// A null record gives a null player, so callers can pass on a missing round and need only test the
// result.
const pbproto::CombatRecordPlayerInfo* PlayerOf(const pbproto::CombatRecordInfo* record, std::int32_t camp) {
  return record ? replay::CombatHelper::GetPlayerInfoByCamp(record, camp) : nullptr;
}

// A missing player is formatted as power 0, which keeps the field from holding the text of an
// earlier fill.
std::string Force(const pbproto::CombatRecordPlayerInfo* player) {
  return player::UITextHelper::GetFight(player ? player->Force : std::int64_t{0});
}

// A text with its "{name}" variable set to the 1-based number.
void SetNumber(platform::GTextField* text, const std::string& name, std::int32_t zeroBased) {
  // Round indexes count from 0 in the code and from 1 on screen: index 0 sets the variable to "1".
  widget::SetTextVar(text, name, std::to_string(zeroBased + 1));
}

// The factory makes a new T for the package item at url. The dynamic_casts to these classes in the
// renderers depend on it, because a cell of another class is skipped.
template <class T>
void Extend(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

}  // namespace detail_ChampRoundsGameOverDialog

using namespace detail_ChampRoundsGameOverDialog;

// Call this before the screens are built: a component that already exists does not change its
// class. The award, transition and degree classes come from the other game-over dialog and are
// registered here as well.
void RegisterChampGameOverComponents() {
  Extend<UnitChampGameOverAward>(UnitChampGameOverAward::Url);
  Extend<UnitChampGameOverTransition>(UnitChampGameOverTransition::Url);
  Extend<UnitDegreeItem>(UnitDegreeItem::Url);
  Extend<UnitRoundItem>(UnitRoundItem::Url);
  Extend<UnitChampRoundsGameOver>(UnitChampRoundsGameOver::Url);
  Extend<UnitCombatRoundStart>(UnitCombatRoundStart::Url);
}

// ---- ChampCampHeroes ----

void ChampCampHeroes::Fill(platform::GList* heroList, const pbproto::CombatFrameInfo* frame, std::int32_t camp) {
  // The heroes are copied out of the frame, so it need not outlive this call. Clearing first keeps
  // a refill from adding to the previous line-up, and a null frame leaves the list empty.
  heroes.clear();
  if (frame) {
    for (const pbproto::CombatHero* hero : replay::CombatHelper::GetCombatHeroesByCamp(frame, camp)) heroes.push_back(*hero);
  }
  if (!heroList) return;
  // The renderer captures this object and reads heroes by index, so the object must live as long
  // as the list can draw. It is set before the item count, which asks for the cells.
  heroList->SetItemRenderer([this](int index, platform::GObject* cell) {
    auto* role = dynamic_cast<hero::UnitRole*>(cell);
    if (!role || index < 0 || static_cast<std::size_t>(index) >= heroes.size()) return;
    // Each cell gets its own shared copy, so a later refill of the vector cannot change or free
    // what the cell holds.
    role->SetInfo(hero::HeroWrapInfo(std::make_shared<const pbproto::CombatHero>(heroes[static_cast<std::size_t>(index)])));
  });
  heroList->SetNumItems(static_cast<int>(heroes.size()));
}

// ---- UnitRoundItem ----

void UnitRoundItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitRoundItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("team", team);
  f.Control("number", number);
  f.Control("force", force);
  f.Control("heroList", heroList);
}

// Either pointer may be null, when one of the side's two lists is shorter than the row index:
// without a record the power is 0, without a frame there are no heroes.
void UnitRoundItem::Assign(std::int32_t index, std::int32_t camp, const pbproto::CombatFrameInfo* info,
                           const pbproto::CombatRecordInfo* record) {
  platform::uitk::SelectPage(team, camp == kAttack ? 0 : 1);
  SetNumber(number, "num", index);
  if (force) force->SetText(Force(PlayerOf(record, camp)));
  heroes.Fill(heroList, info, camp);
}

// ---- UnitChampRoundsGameOver ----

void UnitChampRoundsGameOver::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // This controller belongs to the nested flag component, so it can be fetched only after
  // BindFields has found the flag.
  if (flag) flagState = flag->GetController("state");
  if (list) list->SetItemRenderer([this](int index, platform::GObject* item) { OnItemRender(index, item); });
}

void UnitChampRoundsGameOver::DescribeFields(ui::BindFieldList& f) {
  f.Control("flag", flag);
  f.Control("playerHead", playerHead);
  f.Control("playerName", playerName);
  f.Control("serverName", serverName);
  f.Control("score", score);
  f.Control("list", list);
}

// The camp's player is looked up again in each record, and a record without one counts as not won.
// With winners A, B, A, the camp holding A in all three rounds gets 2.
std::int32_t UnitChampRoundsGameOver::GetWinCount(std::int32_t side, const std::vector<pbproto::CombatRecordInfo>& records) {
  std::int32_t won = 0;
  for (const pbproto::CombatRecordInfo& r : records) {
    const pbproto::CombatRecordPlayerInfo* p = PlayerOf(&r, side);
    if (p && r.WinnerPlayerUid() == p->PlayerUid) ++won;
  }
  return won;
}

// The vectors are copied because OnItemRender reads them by index after the caller's lists may be
// gone. The head and names come from the first record alone; with no records they are filled with
// empty text.
void UnitChampRoundsGameOver::Assign(std::int32_t side, const std::vector<pbproto::CombatFrameInfo>& frames,
                                     const std::vector<pbproto::CombatRecordInfo>& records) {
  camp = side;
  infos = frames;
  recordInfos = records;
  const pbproto::CombatRecordPlayerInfo* p = records.empty() ? nullptr : PlayerOf(&records.front(), side);
  const std::int32_t won = GetWinCount(side, records);
  if (score) score->SetText(std::to_string(won));
  // Page 0 needs more than half of the rounds. With 3 records the half is 1, so 2 wins are enough;
  // with 2 records and one win each, neither side gets page 0.
  platform::uitk::SelectPage(flagState, won > static_cast<std::int32_t>(records.size()) / 2 ? 0 : 1);
  if (playerHead) playerHead->Assign(p ? p->Decoration : std::string(), true);
  // Names are the players' own text: shown as typed, never as mark-up.
  platform::SetPlainText(serverName, p ? p->RegionName : std::string());
  platform::SetPlainText(playerName, p ? p->PlayerName : std::string());
  if (list) list->SetNumItems(static_cast<int>(records.size()));
}

// Frames and records are checked separately because their lengths may differ. The pointers into
// the vectors are used only during the call, as the row copies the heroes it shows.
void UnitChampRoundsGameOver::OnItemRender(int index, platform::GObject* item) {
  auto* row = dynamic_cast<UnitRoundItem*>(item);
  if (!row || index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  row->Assign(index, camp, i < infos.size() ? &infos[i] : nullptr, i < recordInfos.size() ? &recordInfos[i] : nullptr);
}

// ---- ChampRoundsGameOverDialog ----

void ChampRoundsGameOverDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("btnStat", btnStat);
  f.Control("btnPlayback", btnPlayback);
  f.Control("left", left);
  f.Control("right", right);
  f.Control("list", list);
  f.Controller("ctrlPreview", ctrlPreview);
}

void ChampRoundsGameOverDialog::InitComponent() {
  if (btnStat) btnStat->OnClick().Add([this](platform::EventContext&) { OnClickStat(); });
  if (list) list->SetItemRenderer([this](int index, platform::GObject* view) { OnTagItemRenderer(index, view); });
  if (btnPlayback) btnPlayback->OnClick().Add([this](platform::EventContext&) { OnClickPlayback(); });
}

// The copies are made first: the sides are filled from them, and the tags and both buttons read
// them later.
void ChampRoundsGameOverDialog::Assign(const std::vector<pbproto::CombatFrameInfo>& frames,
                                       const std::vector<pbproto::CombatRecordInfo>& records, bool preview) {
  platform::uitk::SelectPage(ctrlPreview, preview ? 1 : 0);
  infos = frames;
  recordInfos = records;
  if (left) left->Assign(kAttack, infos, recordInfos);
  if (right) right->Assign(kDefense, infos, recordInfos);
  if (list) list->SetNumItems(static_cast<int>(recordInfos.size()));
}

void ChampRoundsGameOverDialog::OnTagItemRenderer(int index, platform::GObject* view) {
  auto* tag = view ? view->AsCom() : nullptr;
  if (!tag || index < 0 || static_cast<std::size_t>(index) >= recordInfos.size()) return;
  const pbproto::CombatRecordInfo& r = recordInfos[static_cast<std::size_t>(index)];
  // A record without an attacker, or one whose winner is somebody else, falls to page 1.
  const bool attackerWon = r.AttackPlayerInfo && r.AttackPlayerInfo->PlayerUid == r.WinnerPlayerUid();
  platform::uitk::SelectPage(tag->GetController("state"), attackerWon ? 0 : 1);
}

void ChampRoundsGameOverDialog::OnClickStat() {
  // The weak pointer is a parameter, not a capture: parameters are copied into the coroutine,
  // while the temporary lambda and its captures are gone after the first suspension.
  [](std::weak_ptr<ui::UIDialog> weak) -> platform::Task<> {
    std::shared_ptr<ui::UIDialog> dialog = co_await replay::OpenCombatView("PvpCombatStatDialog");
    // This screen may have been closed and freed while the other one opened, so it is locked again
    // before its lists are read.
    auto self = std::dynamic_pointer_cast<ChampRoundsGameOverDialog>(weak.lock());
    auto* stat = dynamic_cast<replay::PvpCombatStatDialog*>(dialog.get());
    if (self && stat) stat->Assign(self->infos, self->recordInfos);
  }(weak_from_this())
                                              .Forget();
}

void ChampRoundsGameOverDialog::OnClickPlayback() {
  std::make_shared<replay::ChampRoundsProvider>(infos, recordInfos)->Enter().Forget();
}

// ---- UnitCombatRoundStart ----

void UnitCombatRoundStart::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitCombatRoundStart::DescribeFields(ui::BindFieldList& f) {
  f.Control("force", force);
  f.Control("number", number);
  f.Control("heroList", heroList);
}

// Unlike a result row, a card side needs both a frame and a record; only the player inside the
// record may be missing, which shows power 0.
void UnitCombatRoundStart::Assign(std::int32_t roundIndex, std::int32_t camp, const pbproto::CombatFrameInfo& info,
                                  const pbproto::CombatRecordInfo& record) {
  if (force) force->SetText(Force(PlayerOf(&record, camp)));
  SetNumber(number, "num", roundIndex);
  heroes.Fill(heroList, &info, camp);
}

// ---- CombatRoundStartDialog ----

void CombatRoundStartDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("round", round);
  f.Control("left", left);
  f.Control("right", right);
}

// The same 0-based index goes to the title and to both sides, and each adds the 1 itself.
void CombatRoundStartDialog::Assign(std::int32_t roundIndex, const pbproto::CombatFrameInfo& info,
                                    const pbproto::CombatRecordInfo& record) {
  SetNumber(round, "round", roundIndex);
  if (left) left->Assign(roundIndex, kAttack, info, record);
  if (right) right->Assign(roundIndex, kDefense, info, record);
}

platform::Task<> CombatRoundStartDialog::DelayClose() {
  // The flag is set before the wait, so a second call made during it returns at once and no second
  // timer runs.
  if (delayClose) co_return;
  delayClose = true;
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // The setting is in milliseconds and the delay in seconds; dividing by 1000.0 keeps the
  // fraction, so 1500 waits 1.5. The weak pointer lets the card be freed meanwhile.
  co_await platform::DelayUnscaled(config::ClientParameterTable::ChampRoundStartDelayClose / 1000.0);
  auto self = weak.lock();
  // If the card was closed by other means during the wait, it must not be closed again.
  if (self && self->state != ui::State::Close && self->state != ui::State::None) self->Close();
}

}  // namespace contest
