// The cost and preview blocks the star pages share (the star-up page, the high-level step page
// and the awakening page): the material cards with their input lists and cells, the first cost
// item, the up button's grey state, the material choice, and the attribute preview list.
//
//   class MyPage : public hero::StarRisePage { ... };   // binds the fields, fills the cards
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "hero/data/StarRiseHelper.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GComponent;
class GList;
class GObject;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class UnitConsumeAsset;
}  // namespace widget
namespace item {
class UnitAttrUpLine;
}

namespace hero {

class StarRisePage : public ui::UIObjectWrap<platform::GComponent> {
 public:
  bool CheckCardFull() const;
  // The material cards with the inputs chosen so far.
  std::vector<StarRiseCard> Cards() const;
  // The first cost item on _asset1 as a cost cell (icon, needed count, owned or not); false without a cost.
  bool SetConsumeItems();
  void AutoFillHeroCards(StarRiseCard& card);
  void OpenHeroSelectDialog(std::size_t cardIndex);
  // After a material choice: the cells again and the button's grey state (not its red dot).
  void UpCards();
  // A card's cell, else the cell of a cost item beyond the first.
  std::string RoleItemProvider(int index) const;
  void OnRenderRoleItem(int index, platform::GObject* item);
  bool HoldsHero() const { return !_heroUID.empty(); }
  const std::string& HeroUID() const { return _heroUID; }
  // An attribute row's before/after fields, with its star rows.
  static item::UnitAttrUpLine UpLine(platform::GObject* row);

  platform::Controller* _isMax = nullptr;
  platform::Controller* _itemNum = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _upBtn;
  platform::GComponent* _asset1 = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _roleList = nullptr;

  std::vector<HeroWrapInfo> _heroInfos;
  std::vector<StarRiseCard> _cardList;
  // Each card's inputs, shared with the selection dialog that edits them in place.
  std::vector<std::shared_ptr<std::vector<std::string>>> _cardInputs;
  // The step's cost, in the order the step's row lists the items.
  std::vector<std::pair<std::int32_t, std::int64_t>> _needItems;
  bool _checkItemsOK = false;
  std::string _heroUID;
  HeroWrapInfo _heroWrapInfo;
  std::vector<player::AttrCell> _attrDatas;

 protected:
  // The hero shown, and the owned heroes its cards may take.
  void TakeHero(const HeroWrapInfo& wrapInfo);
  // The step's cards, the same-hero card pre-filled, each with an input list of its own.
  void SetCardList(std::vector<StarRiseCard> cards);
  // The role list anew: a cell per card, then one per cost item beyond the first.
  void ShowRoleCells();
  // The attribute list anew with `rows` rows.
  void ShowAttrRows(int rows);
  // Grey unless the cards are full and the cost covered; with `withRedDot` the red dot follows.
  virtual void SetUpButtonState(bool withRedDot);
  // Whether a tap on a material card opens its choice (a page may refuse it, with its own tip).
  virtual bool CardTapAllowed() { return true; }
  // Does a card still want inputs that the owned heroes could give (its cell's red dot)?
  bool CardWantsInput(const std::vector<StarRiseCard>& cards, std::size_t index) const;

  // An attribute row of the current values, _attrDatas[index]; `styled` selects its style page 1.
  void RenderAttrLine(int index, platform::GObject* row, bool styled) const;
  // The before/after row of _attrDatas[index - first] (false: no such attribute).
  bool RenderAttrChange(int index, int first, item::UnitAttrUpLine& line) const;
  // Expires with the page, so that a selection finishing later finds it gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  // The cost cell over _asset1, made when first shown.
  std::shared_ptr<widget::UnitConsumeAsset> asset1Cell_;
};

}  // namespace hero
