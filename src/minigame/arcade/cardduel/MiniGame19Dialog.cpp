/*
 * Runs a duel of cards in half-turns, counted by _opNum: Assign sets both sides and the hand, the
 * player's drags and taps lead to OnBtnPlay, and EnemyTurn strikes back in two delayed steps that
 * each raise the count. _inAI closes the input from the played card until the second step, and
 * _merged allows one merge a turn. The list's children and _cardDatas have to match index by
 * index, because cards are found in the data by their child index. Refresh brings the shown values
 * in line after each change.
 */
#include "minigame/arcade/cardduel/MiniGame19Dialog.h"

#include <any>
#include <limits>

#include "config/MiniGame19LevelTable.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace minigame::mg19 {

namespace detail_MiniGame19Dialog {
// A drag that the program starts, not a finger: never a move of the player.
constexpr int ScriptedTouchId = -100;

// Event data that holds no int gives 0, which differs from ScriptedTouchId, so such a drag counts
// as the player's.
int TouchId(const platform::EventContext& ctx) {
  const int* id = std::any_cast<int>(&ctx.data);
  return id ? *id : 0;
}
}  // namespace detail_MiniGame19Dialog

using Helper = MiniGame19Helper;

// ---- CardItem ----

void MiniGame19Dialog::CardItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("select", select);
  f.Control("_icon", _icon, "GLoader");
  f.Control("_title", _title, "GTextField");
  f.Control("_num", _num, "GTextField");
}

void MiniGame19Dialog::CardItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  SetDraggable(true);
}

// Also used on the target of a merge, where it clears the selection, so the caller selects the
// card again afterwards. OriginPos gets only a first value here; OnCardDragStart takes it anew.
void MiniGame19Dialog::CardItem::Assign(int index, const Helper::CardConfig& cfg) {
  Index = index;
  Config = cfg;
  OriginPos = platform::Vector2(X(), Y());
  if (_title) _title->SetText(cfg.Name);
  if (_num) _num->SetText(player::UITextHelper::GetStr("RankValueTitle_ClanBoss") + "+" + std::to_string(cfg.Damage));
  SetSelect(false);
}

void MiniGame19Dialog::CardItem::SetSelect(bool value) {
  IsSelected = value;
  if (select) select->SetSelectedIndex(value ? 1 : 0);
}

// ---- The duel ----

platform::Task<bool> MiniGame19Dialog::WaitReady() {
  // Assign looks its row up without waiting, so the table is loaded here, unless it already is.
  if (!config::MiniGame19LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame19LevelTable>();
  co_return true;
}

void MiniGame19Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_op", _op);
  f.Controller("_state", _state);
  f.Control("_widget", _widget, "GComponent");
  f.Control("_turn", _turn, "GTextField");
  f.Control("_hp1", _hp1, "GTextField");
  f.Control("_shield1", _shield1, "GTextField");
  f.Control("_hp2", _hp2, "GTextField");
  f.Control("_shield2", _shield2, "GTextField");
  f.Control("_btn", _btn, "GButton");
  f.Control("_hero", _hero, "GLoader3D");
  f.Control("level", level, "GTextField");
  f.Control("_cards", _cards, "GList");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame19Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  // The same field list is bound again with _widget as its root, before _cards and _btn are used
  // below.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_cards) {
    _cards->SetDefaultItem(CardItem::kUrl);
    _cards->SetItemRenderer([this](int index, platform::GObject* obj) { RenderCard(index, obj); });
  }
  if (_btn) _btn->OnClick().Add([this](platform::EventContext&) { OnBtnPlay(); });
}

void MiniGame19Dialog::Assign(std::int32_t gameId, std::int32_t lvl) {
  AssignLevel(gameId, lvl, level);
  // Levels come in counted from 0 and the table's rows from 1, so level 0 plays row 1.
  _curLevel = lvl + 1;
  _cardDatas.clear();
  _opNum = 0;
  _merged = false;
  _inAI = false;
  _levelCfg = config::MiniGame19LevelTable::Instance().Get(_curLevel);
  if (!_levelCfg) {
    _inAI = true;  // nothing to play: the hand stays closed
    return LevelRowMissing("MiniGame19Level");
  }
  _selfData = {_levelCfg->PlayerHp, _levelCfg->PlayerDefense};
  _enemyData = {_levelCfg->EnemyHp, _levelCfg->EnemyDefense};
  // Fills the hand to five cards. The Refresh below also asks for a card, but a full hand draws
  // none.
  Helper::FillCards(_cardDatas);
  if (_hero) ui::UIHelper::LoadSpineModel(_hero, Helper::Define::HeroSpine, 1.0f).Forget();
  Refresh(true);
}

// A disposed card is left out, so one just merged or played can be neither selected nor a drop
// target.
std::vector<MiniGame19Dialog::CardItem*> MiniGame19Dialog::Cards() const {
  std::vector<CardItem*> cards;
  if (!_cards) return cards;
  for (int i = 0; i < _cards->NumChildren(); ++i)
    if (auto* card = dynamic_cast<CardItem*>(_cards->GetChildAt(i)); card && !card->IsDisposed()) cards.push_back(card);
  return cards;
}

void MiniGame19Dialog::Refresh(bool withCards) {
  if (level) level->SetText(player::UITextHelper::GetStr("BagLevelText", _curLevel));
  // A card is drawn only when the count is even, at the start of a player's half. OnBtnPlay passes
  // false because the count is still even there and the draw would come too early.
  if (withCards && _opNum % 2 == 0) {
    Helper::FillCard(_cardDatas);
    if (_cards) {
      // Emptying the list first builds every cell anew, so that child i stands for entry i of
      // _cardDatas again.
      _cards->SetNumItems(0);
      _cards->SetNumItems(static_cast<int>(_cardDatas.size()));
    }
  }
  // Two half-turns make a turn: counts 0 and 1 show turn 1, counts 2 and 3 show turn 2.
  if (_turn) _turn->SetText(std::to_string(_opNum / 2 + 1));
  if (_state) _state->SetSelectedIndex(_opNum % 2);
  if (_op) _op->SetSelectedIndex(0);
  for (CardItem* card : Cards()) card->SetDraggable(!_merged && !_inAI);
  if (_hp1) _hp1->SetText(std::to_string(_selfData.HP));
  if (_shield1) _shield1->SetText(std::to_string(_selfData.Shiled));
  if (_hp2) _hp2->SetText(std::to_string(_enemyData.HP));
  if (_shield2) _shield2->SetText(std::to_string(_enemyData.Shiled));
}

void MiniGame19Dialog::RenderCard(int index, platform::GObject* obj) {
  auto* card = dynamic_cast<CardItem*>(obj);
  if (!card || index < 0 || index >= static_cast<int>(_cardDatas.size())) return;
  card->Assign(index, _cardDatas[static_cast<std::size_t>(index)]);
  // A rendered cell may be one made earlier: its handlers are set anew.
  card->OnClick().Clear();
  card->OnDragStart().Clear();
  card->OnDragEnd().Clear();
  // If this handler were added twice, one tap would select the card and at once clear it again.
  card->OnClick().Add([this, card](platform::EventContext&) { OnCardClick(card); });
  card->OnDragStart().Add(
      [this, card](platform::EventContext& ctx) { OnCardDragStart(card, detail_MiniGame19Dialog::TouchId(ctx)); });
  card->OnDragEnd().Add([this, card](platform::EventContext&) { OnCardDragEnd(card, card->DragTouchId()); });
}

// Does not look at _merged: after a merge the player may still choose another card to play.
void MiniGame19Dialog::OnCardClick(CardItem* card) {
  if (_inAI) return;
  SetSelect(card, !card->IsSelected);
}

// Leaves at most one card selected. It also renumbers Index, which goes stale when a merge or a
// played card shortens the hand.
void MiniGame19Dialog::SetSelect(CardItem* card, bool value) {
  const std::vector<CardItem*> cards = Cards();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i]->Index = static_cast<int>(i);
    cards[i]->SetSelect(value && cards[i] == card);
  }
  if (_op) _op->SetSelectedIndex(value ? 1 : 0);
}

MiniGame19Dialog::CardItem* MiniGame19Dialog::SelectedCard() const {
  for (CardItem* card : Cards())
    if (card->IsSelected) return card;
  return nullptr;
}

void MiniGame19Dialog::OnCardDragStart(CardItem* card, int touchId) {
  if (_inAI || touchId == detail_MiniGame19Dialog::ScriptedTouchId || _merged) return;
  // Kept before the card moves, as the place it returns to when the drop finds no merge.
  card->OriginPos = platform::Vector2(card->X(), card->Y());
  SetSelect(card, true);
}

void MiniGame19Dialog::OnCardDragEnd(CardItem* card, int touchId) {
  if (_inAI || touchId == detail_MiniGame19Dialog::ScriptedTouchId || _merged) return;
  // The drop is judged by the dragged card's centre, not by the finger. Among the cards that
  // contain this point the one with the nearest centre wins; squared distances are enough to
  // compare.
  const float cx = card->X() + card->Width() / 2;
  const float cy = card->Y() + card->Height() / 2;
  CardItem* target = nullptr;
  float best = std::numeric_limits<float>::max();
  for (CardItem* other : Cards()) {
    if (other->Index == card->Index) continue;
    if (cx < other->X() || cx > other->X() + other->Width() || cy < other->Y() || cy > other->Y() + other->Height()) continue;
    const float dx = other->X() + other->Width() / 2 - cx;
    const float dy = other->Y() + other->Height() / 2 - cy;
    const float d = dx * dx + dy * dy;
    if (d < best) {
      best = d;
      target = other;
    }
  }
  // Two cards 1 give card 11, while 1 and 11 have no upgrade. Without a target or an upgrade the
  // card goes back and the turn's merge stays unused.
  const auto upgrade = target ? Helper::GetUpgradeCard(card->Config.ID, target->Config.ID) : std::nullopt;
  if (!upgrade) {
    card->SetXY(card->OriginPos.x, card->OriginPos.y);
    return;
  }
  _merged = true;
  // Both indices are taken while the list and the data still match. The target's entry is written
  // before the erase, which shifts later entries: with card 0 dropped on card 1, entry 1 becomes
  // card 11 and then moves to index 0.
  const int targetIndex = _cards->GetChildIndex(target);
  const int draggedIndex = _cards->GetChildIndex(card);
  if (targetIndex >= 0 && targetIndex < static_cast<int>(_cardDatas.size()))
    _cardDatas[static_cast<std::size_t>(targetIndex)] = *upgrade;
  target->Assign(targetIndex, *upgrade);
  if (draggedIndex >= 0 && draggedIndex < static_cast<int>(_cardDatas.size()))
    _cardDatas.erase(_cardDatas.begin() + draggedIndex);
  card->Dispose();
  // Comes after Dispose, so that the renumbering skips the dragged card and the merged one gets
  // its new index.
  SetSelect(target, true);
  for (CardItem* c : Cards()) c->SetDraggable(false);
}

void MiniGame19Dialog::OnBtnPlay() {
  if (_inAI || IsFinished()) return;
  CardItem* card = SelectedCard();
  if (!card) return;
  // Set before anything changes, so a second tap cannot play another card. A win leaves it set,
  // which keeps the hand closed under the result.
  _inAI = true;
  const int index = _cards->GetChildIndex(card);
  if (index >= 0 && index < static_cast<int>(_cardDatas.size())) _cardDatas.erase(_cardDatas.begin() + index);
  _enemyData.AddDamage(card->Config.Damage);
  card->Dispose();
  Refresh(false);
  // Damage beyond the shield may take the hit points below zero, so the test is not for zero
  // alone.
  if (_enemyData.HP <= 0) {
    Finish(true, ResultDelay::None());
    return;
  }
  EnemyTurn();
}

// The strike comes after the first delay and the player's next turn after the second. AddOpNum has
// to run before each Refresh, which reads the count's parity for the shown side and the draw. A
// loss returns before the second delay is set, so _inAI stays on.
void MiniGame19Dialog::EnemyTurn() {
  if (_hero) ui::UIHelper::PlayAction(_hero, {"attack", "idle"});
  Later(Helper::Define::OnHitDura, [this] {
    AddOpNum();
    _selfData.AddDamage(Helper::Define::EnemeyDamage);
    Refresh(false);
    if (_selfData.HP <= 0) {
      Finish(false, ResultDelay::None());
      return;
    }
    Later(Helper::Define::OnAttackDura, [this] {
      AddOpNum();
      Refresh(true);
    });
  });
}

// From 0 to 1 the flags stay as they are, as the enemy's half is still running; from 1 to 2 the
// input and the merge open again.
void MiniGame19Dialog::AddOpNum() {
  const bool wasOdd = _opNum % 2 == 1;
  _opNum += 1;
  if (wasOdd) {
    _inAI = false;
    _merged = false;
  }
}

void MiniGame19Dialog::ShowResult(bool isWin) {
  if (IsClosed()) return;
  if (_resultPanel) _resultPanel->Show(isWin);
  // Only a win is sent, with the level counted from 1.
  if (isWin) MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, ReportId, _curLevel);
}

void MiniGame19Dialog::OnClose() {
  ArcadeGameDialog::OnClose();  // kills the duel's tweens; its delayed steps end with the dialog
}

// Has to run before the list makes its cells: a cell that is no CardItem is passed over by
// RenderCard and Cards.
void RegisterMiniGame19Items() {
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame19Dialog::CardItem::kUrl,
                                                     [] { return std::make_shared<MiniGame19Dialog::CardItem>(); });
}

}  // namespace minigame::mg19
