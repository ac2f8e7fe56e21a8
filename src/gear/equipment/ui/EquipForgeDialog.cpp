/*
 * Runs the screen on which one piece is fed others or raised to its successor. Assign stores the
 * uid and calls Refresh, which copies the live record into _held and derives lists, cost, flags
 * and bar from it. Plus, minus and one-key fill change _selects and then call Refresh again, so
 * the display follows from _held, _wrapInfos and _selects together. Sending a request changes none
 * of these: when OnUpdate later finds dirty data it refreshes, and a difference between the new
 * record and _held is read as the answer. The click handlers rely on the flags left by the last
 * Refresh.
 */
#include "gear/equipment/ui/EquipForgeDialog.h"

#include <algorithm>

#include "config/EquipTable.h"
#include "config/rules/Gear.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/GearEquipment.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/AttrLines.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {

namespace detail_EquipForgeDialog {
// A missing controller or an index outside its pages leaves the current page as it is, so callers
// can pass computed indexes unchecked.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// Null while the table is not loaded as well as for an unknown id, so each caller has to handle a
// missing row.
const config::Equip* EquipRow(std::int32_t id) {
  const auto& table = config::EquipTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
// Without an agent the amount is 0, which makes any positive cost count as not covered.
std::int64_t Owned(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetMoneyNum(*agent, id) : 0;
}
// These ids are keys of _needItems. The map is ordered by key, so gold comes before iron and takes
// the first cost cell.
constexpr std::int32_t kGold = 2;
constexpr std::int32_t kIron = 23;
}  // namespace detail_EquipForgeDialog

void EquipForgeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_item1", _item1, "UnitEquip");
  f.Control("_item2", _item2, "UnitEquip");
  f.Control("_attrsList1", _attrsList1, "GList");
  f.Control("_attrsList2", _attrsList2, "GList");
  f.Control("_list", _list, "GList");
  f.Wrap("_asset1", _asset1);
  f.Wrap("_asset2", _asset2);
  f.Control("_upBtn", _upBtn, "GButton");
  f.Wrap("_forgeBtn", _forgeBtn);
  f.Wrap("_fastBtn", _fastBtn);
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_barNum", _barNum, "GTextField");
  f.Controller("_numItem", _numItem);
  f.Controller("_state", _state);
  f.Controller("_isMax", _isMax);
  f.Controller("_arrow", _arrow);
  UIDialog::DescribeFields(f);
}

// Controls that were not bound are skipped, so a layout may lack some of them. Both _upBtn and
// _forgeBtn lead to OnForgeClicked.
void EquipForgeDialog::InitComponent() {
  if (_money) _money->SetShowList(config::ClientParameterTable::EquipForgeMoneyList);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { DoClose(); });
  if (_upBtn) _upBtn->OnClick().Add([this](platform::EventContext&) { OnForgeClicked(); });
  if (_forgeBtn && _forgeBtn->onClick()) _forgeBtn->onClick()->Add([this](platform::EventContext&) { OnForgeClicked(); });
  if (_fastBtn && _fastBtn->onClick()) _fastBtn->onClick()->Add([this](platform::EventContext&) { OneKeyFillClick(); });
  if (_vfx) _vfx->SetVisible(false);
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* obj) { OnRenderItem(i, obj); });
  const auto attrs = [](platform::GList* list, std::vector<player::AttrCell>* cells) {
    if (!list) return;
    // The renderer keeps a pointer to the member vector, not a copy, so it reads whatever Refresh
    // last stored there. The index check covers a list that asks for a row the vector no longer
    // has.
    list->SetItemRenderer([cells](int i, platform::GObject* obj) {
      if (!obj || !obj->AsCom() || i < 0 || static_cast<std::size_t>(i) >= cells->size()) return;
      const player::AttrCell& cell = (*cells)[static_cast<std::size_t>(i)];
      item::UnitAttrLine(obj->AsCom()).SetAttr(i, cell.name, cell.before);
    });
  };
  attrs(_attrsList1, &_attrDatas1);
  attrs(_attrsList2, &_attrDatas2);
}

// Looks the record up afresh on each call. Null without an agent, before Assign has given a uid,
// or when no such record is held.
const pbproto::EquipInfo* EquipForgeDialog::Record() const {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && !_equipUID.empty() ? EquipHelper::GetInfo(*agent, _equipUID) : nullptr;
}

// The pointer refers into _wrapInfos and is valid until Refresh assigns that vector again. A
// chosen uid that has left the list yields null.
const pbproto::EquipInfo* EquipForgeDialog::Candidate(const std::string& uid) const {
  for (const pbproto::EquipInfo& info : _wrapInfos) {
    if (info.EquipUid == uid) return &info;
  }
  return nullptr;
}

// 0 has two sources: no held record or row, and a quality-up row, whose ForgeNeedExp is below 1.
std::int64_t EquipForgeDialog::NeedExp() const {
  const config::Equip* row = _held ? detail_EquipForgeDialog::EquipRow(_held->EquipID) : nullptr;
  return row ? row->ForgeNeedExp : 0;
}

void EquipForgeDialog::Assign(const std::string& uid) {
  _equipUID = uid;
  Refresh();
}

// Sums the experience of the chosen food, leaving out skipUID; an empty skipUID is passed to count
// the whole choice. EatExp counts per unit, while the record's own Exp is added once per entry:
// three units of EatExp 10 with Exp 0 give 30. Choices that are no longer candidates add nothing.
std::int64_t EquipForgeDialog::CalTotalConsumeExp(const std::string& skipUID) const {
  std::int64_t total = 0;
  for (const auto& [uid, count] : _selects.Entries()) {
    if (uid == skipUID) continue;
    const pbproto::EquipInfo* info = Candidate(uid);
    if (!info) continue;
    const config::Equip* row = detail_EquipForgeDialog::EquipRow(info->EquipID);
    total += info->Exp + static_cast<std::int64_t>(row ? row->EatExp : 0) * count;
  }
  return total;
}

// What is still missing once the held experience and the other choices are counted. With a need of
// 100, 30 held and 20 chosen elsewhere it is 50; overfeeding makes it negative, so callers test
// for less than 1.
std::int64_t EquipForgeDialog::RemainExp(const std::string& skipUID) const {
  return NeedExp() - (_held ? _held->Exp : 0) - CalTotalConsumeExp(skipUID);
}

// Units of one candidate needed to close the gap. Its own current choice is left out through
// skipUID, so the result is a ceiling for its total count and not an amount to add.
std::int32_t EquipForgeDialog::CalNeedItem(const std::string& skipUID, std::int32_t perExp) const {
  const std::int64_t remain = RemainExp(skipUID);
  return remain < 1 ? 0 : CeilFoodUnits(remain, perExp);
}

void EquipForgeDialog::SetProgress(double value, double max) {
  if (_bar) {
    _bar->SetMax(max);
    _bar->SetValue(value);
  }
  if (_barNum) {
    _barNum->SetText(core::CompositeFormat::Format("{0}/{1}", static_cast<std::int64_t>(value), static_cast<std::int64_t>(max)));
  }
}

// Rebuilds the whole screen from the live record. The order matters: the answer to a forge is
// detected first, while _held, _wrapInfos and _selects still describe the state before it, and the
// flags are set before the buttons that show them.
void EquipForgeDialog::Refresh() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::EquipInfo* now = Record();
  if (!agent || !now) return;
  // The answer to a forge: the held record keeps the old values.
  if (_held && _held->EquipID != 0) {
    // Same piece with different experience means it was fed. The tip has to be built before
    // _selects is cleared, because the amount is summed from the choice and the old candidates.
    if (now->EquipID == _held->EquipID && now->Exp != _held->Exp) {
      ui::UIHelper::ShowTip(player::UITextHelper::GetStr("EquipForgeSucess", CalTotalConsumeExp({}))).Forget();
      _selects.Clear();
    } else if (now->EquipID != _held->EquipID) {
      // The old row decides the wording: a ForgeNeedExp below 1 marks the step just taken as a
      // quality-up, otherwise it was a star-up.
      const config::Equip* old = detail_EquipForgeDialog::EquipRow(_held->EquipID);
      ui::UIHelper::ShowTipWithKey(old && old->ForgeNeedExp < 1 ? "EquipForgeUpQualitySucess" : "EquipForgeUpStarSucess");
      _selects.Clear();
    }
  }
  if (_money) _money->Refresh(true);
  // From here on the comparison base is the new record, so the same change is not announced again
  // by the next refresh.
  _held = std::make_shared<const pbproto::EquipInfo>(*now);
  _wrapInfo = EquipWrapInfo(_held.get(), std::nullopt);
  if (_item1) {
    _item1->SetInfo(_wrapInfo);
    _item1->SetHasNum(false);
  }
  const config::Equip* row = _wrapInfo.Config();
  if (!row) return;
  _attrDatas1 = EquipHelper::GetEquipAttrCell(_held->EquipID, true).value_or(std::vector<player::AttrCell>{});
  if (_attrsList1) _attrsList1->SetNumItems(static_cast<int>(_attrDatas1.size()));

  // A ForgeID below 1 means there is no successor. The right-hand piece and its attributes are
  // then left untouched and the _isMax page is switched instead.
  _isAtMax = row->ForgeID < 1;
  detail_EquipForgeDialog::SelectIfPage(_isMax, _isAtMax ? 1 : 0);
  if (!_isAtMax) {
    if (_item2) {
      const EquipWrapInfo next(row->ForgeID, 0, std::nullopt);
      _item2->SetInfo(next);
      _item2->SetStar(next.Star());
      _item2->SetHasNum(false);
      _item2->SetRace(_wrapInfo.WordRaces(), hero::HomeHeroHelper::GetHeroRace(*agent, _held->Owner));
    }
    _attrDatas2 = EquipHelper::GetEquipAttrCell(row->ForgeID, true).value_or(std::vector<player::AttrCell>{});
    if (_attrsList2) _attrsList2->SetNumItems(static_cast<int>(_attrDatas2.size()));
    // The page follows the number of attribute lines: up to two lines give page 0, three give page
    // 1.
    detail_EquipForgeDialog::SelectIfPage(_arrow, std::max(0, static_cast<int>(_attrDatas2.size()) - 2));
  }
  _isQualityUp = row->ForgeNeedExp < 1;

  const std::int32_t type = static_cast<std::int32_t>(row->Type);
  // Cell indexes refer to this vector, so the list is told its new size right after the
  // assignment. References into the old contents end here.
  _wrapInfos = EquipHelper::FoodOf(*agent, *_held, type, [](const pbproto::EquipInfo& e) -> std::int64_t { return e.Exp; });
  if (_list) {
    _list->SetNumItems(static_cast<int>(_wrapInfos.size()));
    _list->RefreshVirtualList();
  }
  detail_EquipForgeDialog::SelectIfPage(_state, _isQualityUp ? 1 : 0);
  SetProgress(static_cast<double>(_held->Exp), static_cast<double>(row->ForgeNeedExp));

  const std::int64_t fed = CalTotalConsumeExp({});
  if (_isQualityUp) {
    // CalCanQualityUpCount receives _needItems to fill with the row's cost, which the cost cells
    // and the confirmation read later.
    _itemFullCanUp = EquipHelper::CalCanQualityUpCount(*agent, *row, _needItems) != 0;
  } else {
    // The cost follows the progress after feeding, capped at what the row needs. With the
    // multipliers 2 and 1 used in the tests, 30 points cost 60 gold and 30 iron; a total of 120
    // against a need of 100 is charged as 100.
    const std::int64_t m = std::min<std::int64_t>(_held->Exp + fed, row->ForgeNeedExp);
    const std::int64_t gold =
        static_cast<std::int64_t>(EquipHelper::ExpCost(config::ParameterTable::EquipStarUpNeedGoldMul, m).value_or(0));
    const std::int64_t iron =
        static_cast<std::int64_t>(EquipHelper::ExpCost(config::ParameterTable::EquipStarUpNeedIronMul, m).value_or(0));
    // Clearing drops the items of an earlier calculation. Zero costs are not entered, so a piece
    // without experience or food has an empty map and no cost cells.
    _needItems.clear();
    if (gold > 0) _needItems[detail_EquipForgeDialog::kGold] = gold;
    if (iron > 0) _needItems[detail_EquipForgeDialog::kIron] = iron;
    // Both costs must be owned: a forge short of gold would be refused by the server anyway.
    _itemFullCanUp = detail_EquipForgeDialog::Owned(detail_EquipForgeDialog::kIron) >= iron &&
                     detail_EquipForgeDialog::Owned(detail_EquipForgeDialog::kGold) >= gold;
  }
  if (_upBtn) _upBtn->SetGrayed(!_itemFullCanUp);
  if (_forgeBtn) _forgeBtn->SetGrayed(!_itemFullCanUp);
  // False for a quality-up row, since its need is 0 and the experience held is not below that.
  const bool isShort = _held->Exp + fed < row->ForgeNeedExp;
  if (_fastBtn) {
    // Passes the gap left by the held experience alone, without the current choice, so picking
    // food does not lower the amount asked for. Once the choice closes the gap, isShort turns the
    // mode off.
    _fastBtn->SetMode(isShort && EquipHelper::CheckHasEnoughExp(*agent, row->ForgeNeedExp - _held->Exp, type, row->Quality,
                                                                row->Star, _equipUID));
  }
  // Also read by SendReq to decide whether the effect plays, so it describes the state at the last
  // refresh.
  _showEffect = _itemFullCanUp && (!isShort || _isQualityUp);
  if (_forgeBtn) _forgeBtn->SetMode(_showEffect);

  int shown = 0;
  for (const auto& [id, count] : _needItems) {
    if (count < 1) continue;
    // The first positive cost goes to _asset1 and a further one to _asset2.
    const auto& cell = shown == 0 ? _asset1 : _asset2;
    if (cell) cell->SetItem(item::ItemHelper::GetIcon(id).value_or(""), count, detail_EquipForgeDialog::Owned(id), false, false);
    ++shown;
  }
  // Page 2 shows no cost, page 0 one item and page 1 two.
  detail_EquipForgeDialog::SelectIfPage(_numItem, _needItems.empty() ? 2 : _needItems.size() > 1 ? 1 : 0);

  // This replaces the bar value set above. A star-up shows held plus chosen experience, such as
  // 30/100; a piece at its maximum or due for a quality-up has no such target and gets a full bar
  // of 1 out of 1 with a fixed text.
  if (!_isQualityUp && !_isAtMax) {
    SetProgress(static_cast<double>(_held->Exp + fed), static_cast<double>(row->ForgeNeedExp));
  } else {
    SetProgress(1, 1);
    if (_barNum) _barNum->SetText(player::UITextHelper::GetStr("EquipForgeMax"));
  }
}

// Fills one food cell. A chosen piece shows chosen against owned and a minus button; an unchosen
// one shows its stack as "x5" and its lock.
void EquipForgeDialog::OnRenderItem(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<UnitEquipSelect*>(obj);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size()) return;
  const pbproto::EquipInfo& info = _wrapInfos[static_cast<std::size_t>(index)];
  cell->SetInfo(EquipWrapInfo(&info, std::nullopt));
  cell->SetCustomData(info.EquipUid);
  cell->SetCallback([this, index](UnitEquipSelect&) { OnPlus(index); });
  cell->SetHasReduceBtnCallback([this, index](UnitEquipSelect&) { OnMinus(index); });
  if (cell->lockBtn) {
    // Cells are rendered again on each refresh, so the old handler must go first; otherwise one
    // tap would send several lock requests.
    cell->lockBtn->OnClick().Clear();
    // The uid and lock state are captured by value because _wrapInfos may be replaced before the
    // tap comes. The request asks for the opposite of the state shown.
    cell->lockBtn->OnClick().Add([uid = info.EquipUid, lock = info.Lock()](platform::EventContext&) {
      if (core::GameAgent* agent = core::GameAgent::Default()) EquipHelper::RequestEquipLock(*agent, {uid}, !lock);
    });
  }
  const std::int32_t c = _selects.Get(info.EquipUid);
  if (c >= 1) {
    cell->SetNum(c, info.Num);
  } else {
    cell->SetNum(core::CompositeFormat::Format("x{0}", info.Num));
  }
  cell->SetHasReduceBtn(c > 0);
  if (c < 1) {
    cell->SetLockState(1);
    cell->SetLockShow(info.Lock());
  } else {
    cell->SetLockState(0);
  }
}

// The refusals run in a fixed order and the first that applies gives the tip: locked, no
// successor, quality-up, then food of higher quality than the piece.
void EquipForgeDialog::OnPlus(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size() || !_held) return;
  const pbproto::EquipInfo& info = _wrapInfos[static_cast<std::size_t>(index)];
  const config::Equip* row = detail_EquipForgeDialog::EquipRow(info.EquipID);
  if (info.Lock()) return ui::UIHelper::ShowTipWithKey("EquipLock");
  if (_isAtMax) return ui::UIHelper::ShowTipWithKey("EquipForgeMaxTip");
  if (_isQualityUp) return ui::UIHelper::ShowTipWithKey("EquipUpQualityDontNeedItems");
  if (row && row->Quality > _wrapInfo.Quality()) return ui::UIHelper::ShowTipWithKey("EquipHighQualityAsItems");
  const std::int32_t n = CalNeedItem(info.EquipUid, row ? row->EatExp : 0);
  // The first tap picks one unit. Later taps add one but stay within the stack and the units still
  // needed: with 100 missing, EatExp 10 and a stack of 5, the count stops at 5.
  _selects.Set(info.EquipUid, _selects.Contains(info.EquipUid) ? std::min(_selects.Get(info.EquipUid) + 1, std::min(info.Num, n))
                                                               : std::min(info.Num, 1));
  // Must stay last, as Refresh replaces _wrapInfos and leaves info and index stale.
  Refresh();
}

// Takes one unit off, with no effect on food that is not chosen. The result is also cut to the
// stack and the current need, and is not allowed below 0.
void EquipForgeDialog::OnMinus(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size() || !_held) return;
  const pbproto::EquipInfo& info = _wrapInfos[static_cast<std::size_t>(index)];
  if (!_selects.Contains(info.EquipUid)) return;
  const config::Equip* row = detail_EquipForgeDialog::EquipRow(info.EquipID);
  const std::int32_t n = CalNeedItem(info.EquipUid, row ? row->EatExp : 0);
  _selects.Set(info.EquipUid, std::max(0, std::min(_selects.Get(info.EquipUid) - 1, std::min(info.Num, n))));
  Refresh();
}

// Walks the candidates in list order and gives each as many units as the remaining gap allows.
void EquipForgeDialog::OneKeyFillClick() {
  if (!_held) return;
  const std::int32_t quality = _wrapInfo.Quality(), star = _wrapInfo.Star();
  for (const pbproto::EquipInfo& info : _wrapInfos) {
    const config::Equip* row = detail_EquipForgeDialog::EquipRow(info.EquipID);
    // Skips locked food, food of higher quality, and food of equal quality with more stars than
    // the piece.
    if (!row || row->Quality > quality || (row->Quality == quality && row->Star > star) || info.Lock()) continue;
    // The candidate's own earlier choice is left out, so Set replaces it instead of adding to it.
    // With 100 missing and EatExp 10, a stack of 5 is taken whole and the next candidate sees 50.
    // On a quality-up row the need is 0, so the loop ends here without choosing.
    const std::int64_t r = RemainExp(info.EquipUid);
    if (r < 1) break;
    _selects.Set(info.EquipUid, std::min(info.Num, CalNeedItem(r, row->EatExp)));
  }
  Refresh();
}

// Checks cost first, then food, then asks for confirmation where needed. SendReq is reached
// directly just by a star-up that raises no question.
void EquipForgeDialog::OnForgeClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_held) return;
  if (!_itemFullCanUp) {
    // Opens the source dialog for the first missing item in id order, so gold is handled before
    // iron when both are short.
    for (const auto& [id, count] : _needItems) {
      if (detail_EquipForgeDialog::Owned(id) < count) {
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, 0).Forget();
        break;
      }
    }
    return;
  }
  // Needed because an unfed piece with no experience has an empty cost and therefore passes the
  // cost check above.
  if (!_isQualityUp && _held->Exp < NeedExp() && CalTotalConsumeExp({}) < 1) {
    ui::UIHelper::ShowTipWithKey("EquipForgeFillItemFirst");
    return;
  }
  std::vector<std::string> chosen;
  bool hasWords = false;
  for (const auto& [uid, count] : _selects.Entries()) {
    chosen.push_back(uid);
    if (!EquipHelper::GetWordIds(Candidate(uid)).value_or(std::vector<std::int32_t>{}).empty()) hasWords = true;
  }
  // The message box can outlive this dialog. With a weak pointer, a confirmation given after the
  // dialog is gone does nothing.
  std::weak_ptr<UIDialog> weak = weak_from_this();
  auto send = [weak] {
    if (auto self = std::dynamic_pointer_cast<EquipForgeDialog>(weak.lock())) self->SendReq();
  };
  const std::string title = player::UITextHelper::GetStr("GlacierGroupConfirmTitle");
  // One question at most is shown: food carrying words is asked about first, then food that
  // CheckHaveSeatHeroEquip reports, and the confirmation sends straight away.
  if (hasWords) {
    ui::UIHelper::ShowMsgDialog(title, player::UITextHelper::GetStr("EatRaceEquip"), send).Forget();
    return;
  }
  if (EquipHelper::CheckHaveSeatHeroEquip(*agent, chosen, _wrapInfo.EquipType())) {
    ui::UIHelper::ShowMsgDialog(title, player::UITextHelper::GetStr("EatEquipOtherNeed"), send).Forget();
    return;
  }
  if (!_isQualityUp) {
    SendReq();
    return;
  }
  std::vector<int> cost;
  if (!_needItems.empty()) {
    // The dialog takes a flat id and amount pair, for example {905, 2}, built from the first entry
    // of _needItems.
    cost = {_needItems.begin()->first, static_cast<int>(_needItems.begin()->second)};
  }
  ui::UIHelper::ShowCostItemsMsgDialog(player::UITextHelper::GetStr("EquipForgetTtile"), "EquipForgetDesc", cost, send);
}

// The choice is kept after sending, since Refresh needs it to state the experience fed when the
// new record arrives.
void EquipForgeDialog::SendReq() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::EquipForgeRequest req;
  req.EquipUid = _equipUID;
  for (const auto& [uid, count] : _selects.Entries()) {
    pbproto::ToEatEquipInfo e;
    e.EquipUid = uid;
    e.Num = count;
    req.ToEatEquipList.push_back(e);
  }
  req.IsQualityUp = _isQualityUp;
  agent->Get<EquipData>().SendReq(req);
  if (_showEffect) ui::PlayVFXOneShot(_vfx, 0);
}

void EquipForgeDialog::DoClose() { Close(); }

// Polls the dirty flags while visible. This is also how the result of a forge reaches Refresh.
void EquipForgeDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty() || agent->Get<EquipData>().IsDirty()) {
    Refresh();
  }
}

}  // namespace gear
