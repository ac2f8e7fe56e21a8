/*
 * Gives the upgrade pages their cards, cost cells, up button and attribute rows. A page calls
 * TakeHero first, since the pre-fill in SetCardList reads the hero and the owned heroes it stores;
 * the cells and the button come after the cards and the cost are set. _cardList holds what each
 * card needs, and _cardInputs, under the same index, what is chosen for it. The selection dialog
 * writes into those lists, and UpCards then draws the cells again from them.
 */
#include "hero/ui/StarRisePage.h"

#include "config/Hero.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/StarRiseCards.h"
#include "hero/ui/UnitRole.h"
#include "item/AttrLines.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/UnitConsumeAsset.h"

namespace hero {

// The live choice is in _cardInputs; a card's own inputs hold just the pre-fill and are read where
// it has no list. No cards at all counts as full, so a step without hero materials passes.
bool StarRisePage::CheckCardFull() const {
  for (std::size_t i = 0; i < _cardList.size(); ++i) {
    const std::size_t have = i < _cardInputs.size() ? _cardInputs[i]->size() : _cardList[i].inputs.size();
    if (static_cast<std::int32_t>(have) < _cardList[i].num) return false;
  }
  return true;
}

std::vector<StarRiseCard> StarRisePage::Cards() const { return WithInputs(_cardList, _cardInputs); }

bool StarRisePage::SetConsumeItems() {
  if (_needItems.empty()) return false;
  const auto& [itemId, count] = _needItems.front();
  if (_asset1) {
    // The cost cell: icon, the needed count and whether it is owned (no owned/needed text).
    if (!asset1Cell_ || asset1Cell_->Content() != _asset1) {
      asset1Cell_ = ui::UIObjectWrap<platform::GComponent>::Create<widget::UnitConsumeAsset>(_asset1);
    }
    asset1Cell_->SetItem(item::ItemHelper::GetIcon(itemId).value_or(""), count, HeroServices::MoneyNum(itemId), false, false);
  }
  return true;
}

void StarRisePage::AutoFillHeroCards(StarRiseCard& card) {
  AutoFillSameHero(card, _heroWrapInfo, _heroInfos, FillFlagOf::Candidate);
}

void StarRisePage::OpenHeroSelectDialog(std::size_t cardIndex) {
  if (cardIndex >= _cardList.size()) return;
  // The exclusions are worked out at each tap, so heroes given to other cards in the meantime are
  // left out. The callback may hold a raw `this` because it is run only while alive_ exists.
  OpenMaterialSelection(alive_, ExcludedForCard(_heroUID, _cardInputs, cardIndex), _cardList[cardIndex], _cardInputs[cardIndex],
                        _heroWrapInfo.ID(), RaceOfHero(_heroWrapInfo), [this] { UpCards(); });
}

void StarRisePage::UpCards() {
  if (_roleList) _roleList->RefreshVirtualList();
  SetUpButtonState(false);
}

// Must split at _cardList.size() just as OnRenderRoleItem does, which casts the cell by the same
// rule. With 2 cards, indexes 0 and 1 are hero cells and 2 onward are item cells.
std::string StarRisePage::RoleItemProvider(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < _cardList.size() ? "ui://Common/Unit_RoleSelect"
                                                                          : "ui://Common/Unit_RoleSelect2";
}

// `cards` must carry the current inputs, as Cards() returns them. A full card wants nothing,
// whatever heroes are owned; the helper for its source is asked about the others.
bool StarRisePage::CardWantsInput(const std::vector<StarRiseCard>& cards, std::size_t index) const {
  if (index >= cards.size()) return false;
  const StarRiseCard& card = cards[index];
  if (static_cast<std::int32_t>(card.inputs.size()) >= card.num) return false;
  if (card.source == StarRiseSource::ALL) return HomeHeroHelper::CanStarUpOfALLRace(cards, card, _heroUID, _heroInfos);
  if (card.source == StarRiseSource::SameRare) {
    return HomeHeroHelper::CanStarUpOfSameRace(cards, card, _heroUID, RaceOfHero(_heroWrapInfo), _heroInfos);
  }
  return HomeHeroHelper::CanStarUpOfSelfCard(cards, card, _heroUID, _heroWrapInfo.ID(), _heroInfos);
}

void StarRisePage::OnRenderRoleItem(int index, platform::GObject* item) {
  if (index < 0) return;
  const std::size_t i = static_cast<std::size_t>(index);
  if (i < _cardList.size()) {
    auto* cell = dynamic_cast<UnitRoleSelect*>(item);
    if (!cell) return;
    const std::vector<StarRiseCard> cards = Cards();
    const StarRiseCard& card = cards[i];
    ShowMaterialCard(*cell, _heroWrapInfo, card);
    const config::Hero* row = _heroWrapInfo.Config();
    if (card.source == StarRiseSource::Role) cell->SetIslegend(row && row->IsRare == 1);
    if (card.source == StarRiseSource::ALL) cell->SetRaceIcon("");
    cell->SetRedPoint(CardWantsInput(cards, i));
    // A list cell can be rendered more than once, so the earlier handler has to go first;
    // otherwise one tap would open several dialogs, perhaps for another card. The new handler
    // keeps the index, since `cards` is local to this call.
    cell->OnClick().Clear();
    cell->OnClick().Add([this, i](platform::EventContext&) {
      if (CardTapAllowed()) OpenHeroSelectDialog(i);
    });
    return;
  }
  // The items beyond the first (which the cost cell shows).
  const std::size_t position = i - _cardList.size() + 1;
  if (position >= _needItems.size()) return;
  auto* cell = dynamic_cast<UnitItemSelect*>(item);
  if (!cell) return;
  const auto [itemId, need] = _needItems[position];
  ShowCostItemCell(*cell, itemId, need);
}

// Wraps the agent's hero list afresh and skips empty records. Without an agent the list stays
// empty, so the pre-fill finds nothing.
void StarRisePage::TakeHero(const HeroWrapInfo& wrapInfo) {
  _heroInfos.clear();
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    for (const auto& record : agent->Get<HeroData>().heroList) {
      if (record) _heroInfos.emplace_back(record);
    }
  }
  _heroWrapInfo = wrapInfo;
  _heroUID = wrapInfo.UID();
}

void StarRisePage::SetCardList(std::vector<StarRiseCard> cards) {
  _cardList = std::move(cards);
  _cardInputs.clear();
  // The pre-fill has to run before the lists are made, because each list starts as a copy of its
  // card's inputs.
  if (!_cardList.empty() && _cardList.front().source == StarRiseSource::Role) AutoFillHeroCards(_cardList.front());
  for (const StarRiseCard& card : _cardList) {
    // These are new list objects, so a dialog still open on an earlier card edits the old list and
    // not the new step's choice.
    _cardInputs.push_back(std::make_shared<std::vector<std::string>>(card.inputs));
  }
}

void StarRisePage::ShowRoleCells() {
  // 3 cards and 3 cost items give 3 + 2 = 5 cells; a single cost item adds none.
  int cells = static_cast<int>(_cardList.size());
  if (_needItems.size() >= 2) cells += static_cast<int>(_needItems.size()) - 1;
  if (!_roleList) return;
  _roleList->SetNumItems(0);
  _roleList->SetNumItems(cells);
}

void StarRisePage::ShowAttrRows(int rows) {
  if (!_list) return;
  _list->SetNumItems(0);
  _list->SetNumItems(rows);
}

void StarRisePage::SetUpButtonState(bool withRedDot) {
  // _checkItemsOK is the result of the page's last cost test; it is not worked out again here.
  const bool ready = CheckCardFull() && _checkItemsOK;
  if (!_upBtn) return;
  _upBtn->SetGrayed(!ready);
  if (withRedDot) _upBtn->SetMode(ready);
}

void StarRisePage::RenderAttrLine(int index, platform::GObject* row, bool styled) const {
  platform::GComponent* com = row ? row->AsCom() : nullptr;
  if (!com || index < 0 || static_cast<std::size_t>(index) >= _attrDatas.size()) return;
  item::UnitAttrLine line(com);
  if (styled && line.style && line.style->PageCount() > 1) line.style->SetSelectedIndex(1);
  const player::AttrCell& a = _attrDatas[static_cast<std::size_t>(index)];
  line.SetAttr(index, a.name, a.before);
}

// `first` is the number of rows above the attributes. With first 1, row 1 shows _attrDatas[0] and
// row 0 returns false for the page to fill itself.
bool StarRisePage::RenderAttrChange(int index, int first, item::UnitAttrUpLine& line) const {
  if (index < first || static_cast<std::size_t>(index - first) >= _attrDatas.size()) return false;
  const player::AttrCell& c = _attrDatas[static_cast<std::size_t>(index - first)];
  line.SetAttr(index - first, c.name, c.before, c.after, c.diffShow);
  return true;
}

item::UnitAttrUpLine StarRisePage::UpLine(platform::GObject* row) {
  platform::GComponent* com = row ? row->AsCom() : nullptr;
  item::UnitAttrUpLine line(com);
  // A null row still gives a line, just without its star parts, so callers need no test of their
  // own.
  if (com) {
    line.star1 = dynamic_cast<item::IStarQuality*>(com->GetChild("star1"));
    line.star2 = dynamic_cast<item::IStarQuality*>(com->GetChild("star2"));
  }
  return line;
}

}  // namespace hero
