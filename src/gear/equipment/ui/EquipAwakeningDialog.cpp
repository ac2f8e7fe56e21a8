/*
 * Runs the awakening screen: food is chosen to fill the piece's experience, and at a break point
 * items are paid to pass it. The screen works on held, its own copy of the piece's record, which
 * OnUpdate replaces when the player's data changes. The chosen counts live in selectEquipItems and
 * selectItemItems, keyed by uid; a tap changes a count and then RefreshEquipSelectItemList
 * rebuilds the lists, the cost and the progress. Requests go out from the buttons, and their
 * outcome comes back as changed data, not as a return value.
 */
#include "gear/equipment/ui/EquipAwakeningDialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/AttributeType.h"
#include "config/EquipAwakeTable.h"
#include "config/EquipTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear2.h"
#include "core/CompositeFormat.h"
#include "core/EnumTraits.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/params/GearEquipment.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/EquipAwakenWidgets.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {

namespace detail_EquipAwakeningDialog {
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
const config::Equip* EquipRow(std::int32_t id) {
  const auto& table = config::EquipTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
const config::Item* ItemRow(std::int32_t id) {
  const auto& table = config::ItemTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
const config::EquipAwake* AwakeRow(std::int32_t step, std::int32_t level, std::int32_t type) {
  const auto& table = config::EquipAwakeTable::Instance();
  return table.IsLoaded() ? table.Get(step, level, static_cast<pbproto::EquipType>(type)) : nullptr;
}
// Without an agent the player is treated as owning nothing.
std::int64_t Owned(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetMoneyNum(*agent, id) : 0;
}
// A type without an enum name gives an empty string.
std::string TypeName(std::int32_t attrType) {
  const auto name = core::EnumName(static_cast<config::AttributeType>(attrType));
  return name ? std::string(*name) : std::string();
}
// The ID under which the feeding cost is kept in needItems and looked up among the player's
// holdings.
constexpr std::int32_t kGold = 2;
}  // namespace detail_EquipAwakeningDialog

// ---- ChoiceMap ----

std::vector<std::pair<std::string, std::int32_t>>::const_iterator ChoiceMap::Find(const std::string& uid) const {
  // A linear search over a vector, which keeps the choices in the order they were first made.
  return std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == uid; });
}

std::int32_t ChoiceMap::Get(const std::string& uid) const {
  auto it = Find(uid);
  return it == entries_.end() ? 0 : it->second;
}

// A count below 1 removes the entry, so what remains in the list is a choice of at least one.
// Changing an existing count keeps its place in the order.
void ChoiceMap::Set(const std::string& uid, std::int32_t count) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == uid; });
  if (count < 1) {
    if (it != entries_.end()) entries_.erase(it);
    return;
  }
  if (it != entries_.end()) {
    it->second = count;
  } else {
    entries_.emplace_back(uid, count);
  }
}

std::int32_t CeilFoodUnits(std::int64_t exp, std::int32_t perExp) {
  // Food worth nothing fills nothing: it is never needed.
  if (perExp <= 0) return 0;
  // Rounds up, so that the units cover the whole amount: 101 at 50 each is 2.02 and gives 3.
  const float units = std::ceil(static_cast<float>(exp) / static_cast<float>(perExp));
  // Written as a negation so that a NaN would also end here, along with zero and negative amounts.
  if (!(units > 0)) return 0;
  // Converting a float that does not fit an int32 is undefined, so large results stop at the
  // maximum. That maximum becomes 2147483648 as a float, which is why the test uses >= and not >.
  if (units >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(units);
}

// ---- EquipAwakeningDialog ----

EquipAwakeningDialog::EquipAwakeningDialog() = default;

void EquipAwakeningDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_level", _level, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_barNum", _barNum, "GTextField");
  f.Control("_boomVfx", _boomVfx, "GLoader3D");
  f.Wrap("_asset1", _asset1);
  f.Wrap("_asset2", _asset2);
  f.Wrap("_asset3", _asset3);
  f.Control("_itemList", _itemList, "GList");
  f.Control("_starList", _starList, "GList");
  f.Control("_attrList", _attrList, "GList");
  f.Wrap("_fastBtn", _fastBtn);
  f.Wrap("_forgeBtn", _forgeBtn);
  f.Wrap("_awakeBtn", _awakeBtn);
  f.Wrap("_btnAwakening", _btnAwakening);
  f.Control("_btnSmelting", _btnSmelting, "GButton");
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Controller("_state", _state);
  f.Controller("_isMax", _isMax);
  f.Controller("_weapon", _weapon);
  UIDialog::DescribeFields(f);
}

void EquipAwakeningDialog::InitComponent() {
  // A button that was not bound, or that has no click event, is skipped.
  const auto tap = [](const std::shared_ptr<widget::ButtonWithRedDot>& b, std::function<void()> f) {
    if (b && b->onClick()) b->onClick()->Add([f = std::move(f)](platform::EventContext&) { f(); });
  };
  tap(_fastBtn, [this] { OnFastClicked(); });
  tap(_forgeBtn, [this] { OnForgeClicked(); });
  tap(_awakeBtn, [this] { OnAwakeClicked(); });
  tap(_btnAwakening, [this] { OnAwakeningClicked(); });
  if (_btnSmelting) _btnSmelting->OnClick().Add([this](platform::EventContext&) { OnSmeltingClicked(); });
  if (_btnHelp) _btnHelp->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_itemList) _itemList->SetItemRenderer([this](int i, platform::GObject* obj) { OnRenderFood(i, obj); });
  if (_starList) {
    _starList->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* star = dynamic_cast<UnitEquipAwakenStar*>(obj);
      if (!star) return;
      const std::int32_t level = held ? held->Level() : 0;
      // The index counts from 0, so at level 2 stars 0 and 1 are lit, star 2 is current and the
      // rest are unlit. At the last step all of them are lit, whatever the level.
      star->SetState(isMaxStage ? 2 : i == level ? 1 : i < level ? 2 : 0);
    });
  }
  if (_attrList) {
    _attrList->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* row = dynamic_cast<UnitEquipAwakenAttr*>(obj);
      if (!row || i < 0) return;
      const auto index = static_cast<std::size_t>(i);
      std::int32_t type = 0;
      // The same joined order that RefreshEquipAttrList counts: base types first, then the "all"
      // types.
      if (index < curBaseAttrNamesList.size()) {
        type = curBaseAttrNamesList[index];
      } else if (index - curBaseAttrNamesList.size() < curAllAttrNamesList.size()) {
        type = curAllAttrNamesList[index - curBaseAttrNamesList.size()];
      } else {
        return;
      }
      const std::string name = detail_EquipAwakeningDialog::TypeName(type);
      auto cell =
          std::find_if(curAttrCells.begin(), curAttrCells.end(), [&](const player::AttrCell& c) { return c.name == name; });
      if (cell != curAttrCells.end()) row->SetAttr(type, cell->before.value, cell->after.value, "");
      // Plays only while showLightVfx is up, which OnForgeClicked raises when a feeding fills the
      // level.
      if (showLightVfx && row->_lightVfx) ui::PlayVFXOneShot(row->_lightVfx, 1.0f);
    });
  }
}

// The agent's live record, as opposed to held, which is the state last drawn. Null without an
// agent, without a uid, or when the lookup finds no piece.
const pbproto::EquipInfo* EquipAwakeningDialog::Record() const {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && !equipUID.empty() ? EquipHelper::GetInfo(*agent, equipUID) : nullptr;
}

// Uses the position stored at the last refresh, so it agrees with held even if the live record has
// moved on.
const config::EquipAwake* EquipAwakeningDialog::CurEquipAwakeInfo() const {
  return detail_EquipAwakeningDialog::AwakeRow(curStep, curLevel, curType);
}

// 0 when the position has no row.
std::int64_t EquipAwakeningDialog::NeedExp() const {
  const config::EquipAwake* row = CurEquipAwakeInfo();
  return row ? row->NeedExp : 0;
}

// The uid has to be set first because Record looks the piece up by it, and the refresh has to come
// before the money bar because it sets curType. A type outside 1 to 4 gets an empty money list.
void EquipAwakeningDialog::Assign(const std::string& uid) {
  equipUID = uid;
  RefreshEquipInfo();
  if (_money) {
    static const std::vector<std::int32_t> none;
    const std::vector<std::int32_t>* list = curType == 1   ? &config::ClientParameterTable::EquipAwakingMoneyList1
                                            : curType == 2 ? &config::ClientParameterTable::EquipAwakingMoneyList2
                                            : curType == 3 ? &config::ClientParameterTable::EquipAwakingMoneyList3
                                            : curType == 4 ? &config::ClientParameterTable::EquipAwakingMoneyList4
                                                           : &none;
    _money->SetShowList(*list);
    _money->Refresh(true);
  }
}

// The order counts: the wrap info sets the step, level and type that the others read, and the
// break info sets isInBreak before the food list ends in RefreshProgress. When no record has ever
// been found, held is null and nothing is drawn.
void EquipAwakeningDialog::RefreshEquipInfo() {
  RefreshCurrentEquipWrapInfo();
  if (!held) return;
  RefreshEquipStarList();
  RefreshEquipAttrList();
  RefreshEquipBreakThroughInfo();
  RefreshEquipSelectItemList();
  RefreshWeaponShow();
  RefreshSpecialRedDotShow();
}

// Drops the choices once the piece has moved on, as after a feeding that raised its experience
// from 200 to 700. A change that leaves its ID, experience and level alone, such as a lock, keeps
// them.
void EquipAwakeningDialog::TryToClearselectEquipItems() {
  const pbproto::EquipInfo* now = Record();
  if (!held || held->EquipID == 0 || !now) return;
  if (now->EquipID != held->EquipID || now->AwakeExp() != held->AwakeExp() || now->Level() != held->Level()) {
    selectEquipItems.Clear();
    selectItemItems.Clear();
  }
}

void EquipAwakeningDialog::RefreshCurrentEquipWrapInfo() {
  // Has to run before held is replaced; afterwards the two records would be equal and old choices
  // would stay.
  TryToClearselectEquipItems();
  const pbproto::EquipInfo* now = Record();
  if (!now) return;
  // A copy, so that the earlier state can still be handed to the success screen after the agent's
  // record has changed. When the record is gone, the previous copy stays in place.
  held = std::make_shared<const pbproto::EquipInfo>(*now);
  wrapInfo = EquipWrapInfo(held.get(), std::nullopt);
  curStep = held->Step();
  curLevel = held->Level();
  curType = wrapInfo.EquipType();
  rememberStep = held->ViewStep();
  curAttrCells = EquipHelper::GetEquipCurAttrCell(wrapInfo);
  if (_level) _level->SetText(player::UITextHelper::GetStr("EquipAwakenStep", curStep));
  isMaxStage = curStep >= config::ClientParameterTable::EquipAwakenMaxStep;
  detail_EquipAwakeningDialog::SelectIfPage(_isMax, isMaxStage ? 1 : 0);
}

void EquipAwakeningDialog::RefreshEquipStarList() {
  if (!_starList) return;
  // One star per level; a negative setting is taken as none.
  _starList->SetNumItems(std::max(0, config::ClientParameterTable::EquipAwakeMaxLevel));
  _starList->RefreshVirtualList();
}

void EquipAwakeningDialog::RefreshWeaponShow() {
  // Pages count from 0 and types from 1. A type of 0 gives -1, which SelectIfPage ignores.
  detail_EquipAwakeningDialog::SelectIfPage(_weapon, curType - 1);
  if (!Content) return;
  // The picture is found by name, so type 2 uses the child "weapon2"; a type without such a child
  // draws no stars.
  if (auto* weapon = dynamic_cast<UnitEquipAwakenWeapon*>(Content->GetChild("weapon" + std::to_string(curType)))) {
    weapon->Assign(isMaxStage ? config::ClientParameterTable::EquipAwakenMaxStep : curLevel);
  }
}

void EquipAwakeningDialog::RefreshEquipAttrList() {
  const std::int32_t maxLevel = config::ClientParameterTable::EquipAwakeMaxLevel;
  // Picks the position whose attributes are listed. With a maximum level of 5, level 2 leads to
  // level 3, and level 5 to level 0 of the next step. At the last step level 0 is used.
  const std::int32_t l = curLevel + 1;
  const std::int32_t nextStep = l > maxLevel ? curStep + 1 : curStep;
  const std::int32_t nextLevel = (l > maxLevel || isMaxStage) ? 0 : l;
  curBaseAttrNamesList.clear();
  curAllAttrNamesList.clear();
  if (const config::EquipAwake* next = detail_EquipAwakeningDialog::AwakeRow(nextStep, nextLevel, curType)) {
    // Types stand at the even places, so every second entry is skipped. A list of one entry adds
    // nothing.
    if (next->InitAttr.size() > 1) {
      for (std::size_t i = 0; i < next->InitAttr.size(); i += 2) {
        curBaseAttrNamesList.push_back(static_cast<std::int32_t>(next->InitAttr[i]));
      }
    }
    // A nonzero flag stands for AllHp, zero for AllAttack.
    if (next->AllAttr.size() > 1) {
      for (std::size_t i = 0; i < next->AllAttr.size(); i += 2) {
        curAllAttrNamesList.push_back(next->AllAttr[i] != 0 ? static_cast<std::int32_t>(config::AttributeType::AllHp)
                                                            : static_cast<std::int32_t>(config::AttributeType::AllAttack));
      }
    }
  }
  if (_attrList) {
    _attrList->SetNumItems(static_cast<int>(curBaseAttrNamesList.size() + curAllAttrNamesList.size()));
    _attrList->RefreshVirtualList();
  }
  // The rows' light plays in this render only.
  [](std::weak_ptr<UIDialog> weak) -> platform::Task<> {
    // The weak pointer is passed as a parameter so that it lives in the coroutine's frame. If the
    // screen is gone after the 0.1 seconds, lock gives null and nothing is touched.
    co_await platform::Delay(0.1);
    if (auto self = std::dynamic_pointer_cast<EquipAwakeningDialog>(weak.lock())) self->showLightVfx = false;
  }(weak_from_this())
                                          .Forget();
}

void EquipAwakeningDialog::RefreshEquipBreakThroughInfo() {
  const config::EquipAwake* row = CurEquipAwakeInfo();
  // A key point is a position that is passed by paying items instead of by feeding.
  isInBreak = row && row->IsKeyPoint > 0;
  detail_EquipAwakeningDialog::SelectIfPage(_state, isInBreak ? 1 : 0);
  if (!isInBreak) return;
  const std::vector<std::int32_t>& need = row->BreakNeedItems;
  // The list reads ID, count, ID, count: {31, 5, 32, 2} puts 5 of item 31 in _asset1 and 2 of item
  // 32 in _asset3. With fewer than four entries both cells keep what they showed.
  if (need.size() < 4) return;
  const auto show = [](const std::shared_ptr<widget::UnitConsumeAsset>& cell, std::int32_t id, std::int32_t count) {
    if (cell)
      cell->SetItem(item::ItemHelper::GetIcon(id).value_or(""), count, detail_EquipAwakeningDialog::Owned(id), false, false);
  };
  show(_asset1, need[0], need[1]);
  show(_asset3, need[2], need[3]);
}

void EquipAwakeningDialog::RefreshEquipSelectItemList() {
  // OnPlus and OnMinus come here without going through RefreshEquipInfo, so the check for a
  // changed piece is made here as well.
  TryToClearselectEquipItems();
  RefreshNeedItems();
  SetProgress(static_cast<double>(held->AwakeExp()), static_cast<double>(NeedExp()));
  core::GameAgent* agent = core::GameAgent::Default();
  equipWrapItems.clear();
  itemWrapItems.clear();
  if (agent) {
    equipWrapItems =
        EquipHelper::FoodOf(*agent, *held, curType, [](const pbproto::EquipInfo& e) -> std::int64_t { return e.AwakeExp(); });
    // The matching items are copied, so later taps and lookups work on the list as drawn until the
    // next refresh.
    for (const pbproto::ItemInfo& info : agent->Get<item::ItemData>().itemInfos) {
      const config::Item* row = detail_EquipAwakeningDialog::ItemRow(info.ItemID);
      if (row && row->SubType == pbproto::ItemSubType::ItemSubEquipAwakeExp) itemWrapItems.push_back(info);
    }
    // Lower item IDs come first, which is also the order in which OnFastClicked uses them up.
    // Stacks with the same ID keep their order in the bag.
    std::stable_sort(itemWrapItems.begin(), itemWrapItems.end(),
                     [](const pbproto::ItemInfo& a, const pbproto::ItemInfo& b) { return a.ItemID < b.ItemID; });
  }
  if (_itemList) {
    // Pieces come first and items after them; rendering, OnPlus and OnMinus split the index the
    // same way. With 3 pieces and 2 items, index 4 is the second item.
    _itemList->SetNumItems(static_cast<int>(equipWrapItems.size() + itemWrapItems.size()));
    _itemList->RefreshVirtualList();
  }
  if (_asset2) {
    // RefreshNeedItems leaves a single entry here, so the cell is set once.
    for (const auto& [id, count] : needItems) {
      _asset2->SetItem(item::ItemHelper::GetIcon(id).value_or(""), count, detail_EquipAwakeningDialog::Owned(id), false, false);
    }
  }
  // Comes last because its total looks the choices up in the lists rebuilt above.
  RefreshProgress();
}

// The pointer leads into equipWrapItems and is good only until the next refresh rebuilds that
// list. Null means the piece is no longer among the food.
const pbproto::EquipInfo* EquipAwakeningDialog::Candidate(const std::string& uid) const {
  for (const pbproto::EquipInfo& info : equipWrapItems) {
    if (info.EquipUid == uid) return &info;
  }
  return nullptr;
}

const pbproto::ItemInfo* EquipAwakeningDialog::ItemCandidate(const std::string& uid) const {
  for (const pbproto::ItemInfo& info : itemWrapItems) {
    if (info.ItemUid == uid) return &info;
  }
  return nullptr;
}

// Adds up what the chosen food is worth. Choices that have left the lists add nothing. skipUID
// leaves one food out, which lets CalNeedItem ask how much of that food is wanted beside the
// others. A piece with 30 gathered, a row worth of 100 and a count of 2 adds 230.
std::int64_t EquipAwakeningDialog::CalTotalConsumeExp(const std::string& skipUID) const {
  std::int64_t total = 0;
  for (const auto& [uid, count] : selectEquipItems.Entries()) {
    if (uid == skipUID) continue;
    const pbproto::EquipInfo* info = Candidate(uid);
    if (!info) continue;
    const config::Equip* row = detail_EquipAwakeningDialog::EquipRow(info->EquipID);
    // The gathered experience counts once, the row's worth once per copy (64-bit).
    total += info->AwakeExp() + static_cast<std::int64_t>(row ? row->AwakeExp : 0) * count;
  }
  // Items have no gathered experience, so each is worth Value1 times its count.
  for (const auto& [uid, count] : selectItemItems.Entries()) {
    if (uid == skipUID) continue;
    const pbproto::ItemInfo* info = ItemCandidate(uid);
    if (!info || info->ItemID < 1) continue;
    const config::Item* row = detail_EquipAwakeningDialog::ItemRow(info->ItemID);
    total += static_cast<std::int64_t>(row ? row->Value1 : 0) * count;
  }
  return total;
}

// What is still open after the held experience and the other choices: 1000 needed, 200 held and
// 300 chosen leave 500. The result is negative when the choices overshoot.
std::int64_t EquipAwakeningDialog::RemainExp(const std::string& skipUID) const {
  return NeedExp() - (held ? held->AwakeExp() : 0) - CalTotalConsumeExp(skipUID);
}

// The number of copies that would close the gap alone: 500 open at 120 each gives 5. When the gap
// is already closed the answer is 0.
std::int32_t EquipAwakeningDialog::CalNeedItem(const std::string& skipUID, std::int32_t perExp) const {
  const std::int64_t remain = RemainExp(skipUID);
  return remain < 1 ? 0 : CeilFoodUnits(remain, perExp);
}

void EquipAwakeningDialog::RefreshNeedItems() {
  // The cost is reckoned on at most the level's need: food worth 1200 for a need of 1000 is priced
  // as 1000.
  const std::int64_t fed = std::min(CalTotalConsumeExp({}), NeedExp());
  const std::optional<double> gold = EquipHelper::ExpCost(config::ParameterTable::EquipAwakeUpNeedGoldMul, fed);
  needItems.clear();
  // A cost that cannot be worked out is shown as 0; otherwise a fraction is cut off.
  needItems[detail_EquipAwakeningDialog::kGold] = gold ? static_cast<std::int64_t>(*gold) : 0;
}

void EquipAwakeningDialog::SetProgress(double value, double max) {
  if (_bar) {
    _bar->SetMax(max);
    _bar->SetValue(value);
  }
  if (_barNum)
    _barNum->SetText(core::CompositeFormat::Format("{0}/{1}", static_cast<std::int64_t>(value), static_cast<std::int64_t>(max)));
}

// Needs held to be set, which both ways into the food refresh make sure of.
void EquipAwakeningDialog::RefreshProgress() {
  core::GameAgent* agent = core::GameAgent::Default();
  const bool mode = agent && EquipHelper::CheckCurEquipCanAwakeUpgrade(*agent, Record());
  if (!isInBreak && !isMaxStage) {
    // Counts the choices as if already eaten, so the bar shows where a feeding would lead. At a
    // need of 1000, a total of 700 lights only the fast button, if mode allows it, and 1000 lights
    // only the forge button.
    const std::int64_t total = held->AwakeExp() + CalTotalConsumeExp({});
    if (_fastBtn) _fastBtn->SetMode(mode && total < NeedExp());
    if (_forgeBtn) _forgeBtn->SetMode(total >= NeedExp());
    SetProgress(static_cast<double>(total), static_cast<double>(NeedExp()));
    return;
  }
  if (_awakeBtn) _awakeBtn->SetMode(mode);
  // Break points and the last step have nothing to feed, so the bar is drawn full. The text must
  // be set afterwards, because SetProgress has just written "1/1" over it.
  SetProgress(1, 1);
  if (_barNum) _barNum->SetText(player::UITextHelper::GetStr("EquipForgeMax"));
}

void EquipAwakeningDialog::RefreshSpecialRedDotShow() {
  // The dot shows while the viewed step lags behind the current one and the step grants an awaken
  // attribute to this type.
  if (_btnAwakening) _btnAwakening->SetMode(rememberStep < curStep && EquipHelper::CheckEquipCanGetSkill(curStep, curType));
}

// Cells take their whole look from the entry at index, so each branch sets the count, the reduce
// button and the lock again. The tap callbacks keep the index and not a reference, because the
// lists are rebuilt after each change.
void EquipAwakeningDialog::OnRenderFood(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<UnitEquipSelect*>(obj);
  if (!cell || index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  cell->SetCallback([this, index](UnitEquipSelect&) { OnPlus(index); });
  cell->SetHasReduceBtnCallback([this, index](UnitEquipSelect&) { OnMinus(index); });
  if (i < equipWrapItems.size()) {
    const pbproto::EquipInfo& info = equipWrapItems[i];
    cell->SetInfo(EquipWrapInfo(&info, std::nullopt));
    cell->SetCustomData(info.EquipUid);
    if (cell->lockBtn) {
      // Cleared first, since a cell is rendered many times and each render would add another
      // handler, sending several requests for one tap. The uid and lock state are captured by
      // value for the same reason as the index.
      cell->lockBtn->OnClick().Clear();
      cell->lockBtn->OnClick().Add([uid = info.EquipUid, lock = info.Lock()](platform::EventContext&) {
        if (core::GameAgent* agent = core::GameAgent::Default()) EquipHelper::RequestEquipLock(*agent, {uid}, !lock);
      });
    }
    const std::int32_t c = selectEquipItems.Get(info.EquipUid);
    // A chosen piece shows its chosen count against the owned one and can be reduced; an unchosen
    // one shows just "x3" and its lock.
    if (c > 0) {
      cell->SetNum(c, info.Num);
      cell->SetHasReduceBtn(true);
      cell->SetLockState(0);
    } else {
      cell->SetNum(core::CompositeFormat::Format("x{0}", info.Num));
      cell->SetHasReduceBtn(false);
      cell->SetLockState(1);
      cell->SetLockShow(info.Lock());
    }
    return;
  }
  if (i - equipWrapItems.size() >= itemWrapItems.size()) return;
  const pbproto::ItemInfo& info = itemWrapItems[i - equipWrapItems.size()];
  // The cast reaches the item base's SetInfo instead of the one used for pieces above.
  static_cast<::item::UnitItem&>(*cell).SetInfo(::item::ItemWrapInfo(info.ItemID, info.Num));
  cell->SetCustomData(info.ItemUid);
  const std::int32_t c = selectItemItems.Get(info.ItemUid);
  if (c > 0) {
    // Item counts are narrowed to 32 bits here, with 0 as the fallback for a negative count and
    // the int32 maximum otherwise.
    cell->SetNum(c, core::ServerNumber::Or<std::int32_t>(info.Num, info.Num < 0 ? 0 : std::numeric_limits<std::int32_t>::max(),
                                                         "awakening item count", 0));
    cell->SetHasReduceBtn(true);
  } else {
    cell->SetNum(core::CompositeFormat::Format("x{0}", info.Num));
    cell->SetHasReduceBtn(false);
  }
  // Items show no lock, so the marks a piece may have left on this cell are put out.
  cell->SetLockState(0);
  cell->SetLockShow(false);
}

void EquipAwakeningDialog::OnPlus(int index) {
  if (index < 0 || !held) return;
  const auto i = static_cast<std::size_t>(index);
  if (i < equipWrapItems.size()) {
    const pbproto::EquipInfo& info = equipWrapItems[i];
    const config::Equip* row = detail_EquipAwakeningDialog::EquipRow(info.EquipID);
    // A locked piece, or one of higher quality than the piece being fed, is refused with a tip and
    // the choices stay as they were.
    if (info.Lock()) {
      ui::UIHelper::ShowTipWithKey("EquipLock");
      return;
    }
    if (row && row->Quality > wrapInfo.Quality()) {
      ui::UIHelper::ShowTipWithKey("EquipHighQualityAsItems");
      return;
    }
    // n leaves this piece's own choice out, so it is the total wanted and not the number still to
    // add. The first tap takes one copy; later taps add one up to the smaller of the owned count
    // and n. With 5 owned, n = 3 and 3 chosen, the count stays at 3.
    const std::int32_t n = CalNeedItem(info.EquipUid, row ? row->AwakeExp : 0);
    const std::int32_t old = selectEquipItems.Get(info.EquipUid);
    selectEquipItems.Set(info.EquipUid, selectEquipItems.Contains(info.EquipUid) ? std::min(old + 1, std::min(info.Num, n))
                                                                                 : std::min(info.Num, 1));
  } else if (i - equipWrapItems.size() < itemWrapItems.size()) {
    const pbproto::ItemInfo& info = itemWrapItems[i - equipWrapItems.size()];
    const config::Item* row = detail_EquipAwakeningDialog::ItemRow(info.ItemID);
    const std::int32_t n = CalNeedItem(info.ItemUid, row ? row->Value1 : 0);
    // Item counts are 64-bit, so the count is capped before it is compared with the 32-bit choice.
    const std::int32_t count =
        static_cast<std::int32_t>(std::min<std::int64_t>(info.Num, std::numeric_limits<std::int32_t>::max()));
    const std::int32_t old = selectItemItems.Get(info.ItemUid);
    selectItemItems.Set(info.ItemUid,
                        selectItemItems.Contains(info.ItemUid) ? std::min(old + 1, std::min(count, n)) : std::min(count, 1));
  } else {
    return;
  }
  RefreshEquipSelectItemList();
}

// Takes one copy off. Going from 1 to 0 removes the entry, because Set erases counts below 1.
void EquipAwakeningDialog::OnMinus(int index) {
  if (index < 0 || !held) return;
  const auto i = static_cast<std::size_t>(index);
  if (i < equipWrapItems.size()) {
    const pbproto::EquipInfo& info = equipWrapItems[i];
    if (!selectEquipItems.Contains(info.EquipUid)) return;
    const config::Equip* row = detail_EquipAwakeningDialog::EquipRow(info.EquipID);
    const std::int32_t n = CalNeedItem(info.EquipUid, row ? row->AwakeExp : 0);
    // The result is also held to n, so one tap can drop more than one copy: with 5 chosen and n =
    // 2 the count becomes 2.
    selectEquipItems.Set(info.EquipUid, std::max(0, std::min(selectEquipItems.Get(info.EquipUid) - 1, std::min(info.Num, n))));
  } else if (i - equipWrapItems.size() < itemWrapItems.size()) {
    const pbproto::ItemInfo& info = itemWrapItems[i - equipWrapItems.size()];
    if (!selectItemItems.Contains(info.ItemUid)) return;
    const config::Item* row = detail_EquipAwakeningDialog::ItemRow(info.ItemID);
    const std::int32_t n = CalNeedItem(info.ItemUid, row ? row->Value1 : 0);
    const std::int32_t count =
        static_cast<std::int32_t>(std::min<std::int64_t>(info.Num, std::numeric_limits<std::int32_t>::max()));
    selectItemItems.Set(info.ItemUid, std::max(0, std::min(selectItemItems.Get(info.ItemUid) - 1, std::min(count, n))));
  } else {
    return;
  }
  RefreshEquipSelectItemList();
}

// Fills the level with the plainest food, pieces first and items after. Choices already made are
// not cleared: they count toward the total, and the foods visited here have theirs set anew.
void EquipAwakeningDialog::OnFastClicked() {
  if (!held) return;
  const config::Equip* own = wrapInfo.Config();
  const std::int32_t quality = own ? own->Quality : 0;
  const std::int32_t star = own ? own->Star : 0;
  for (const pbproto::EquipInfo& info : equipWrapItems) {
    const config::Equip* row = detail_EquipAwakeningDialog::EquipRow(info.EquipID);
    // Skips pieces of higher quality, and those of equal quality with more stars. A piece of lower
    // quality passes whatever its stars.
    if (!row || row->Quality > quality || (row->Quality == quality && row->Star > star)) continue;
    // Pieces with awakening progress and locked ones are left for the player to decide on.
    if (info.Step() >= 1 || info.Level() >= 1 || info.Lock()) continue;
    const std::int64_t r = RemainExp(info.EquipUid);
    // The level is already covered by the other choices, so the later pieces are not looked at.
    if (r < 1) break;
    selectEquipItems.Set(info.EquipUid, std::min(info.Num, CalNeedItem(r, row->AwakeExp)));
  }
  for (const pbproto::ItemInfo& info : itemWrapItems) {
    if (RemainExp(info.ItemUid) < 1) break;
    const config::Item* row = detail_EquipAwakeningDialog::ItemRow(info.ItemID);
    const std::int32_t count =
        static_cast<std::int32_t>(std::min<std::int64_t>(info.Num, std::numeric_limits<std::int32_t>::max()));
    // Each stack is measured against what the foods before it left open: 100 open at 30 each takes
    // 4, or all of a smaller stack.
    selectItemItems.Set(info.ItemUid, std::min(count, CalNeedItem(info.ItemUid, row ? row->Value1 : 0)));
  }
  RefreshEquipSelectItemList();
}

void EquipAwakeningDialog::OnForgeClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !held) return;
  // Stops at the first currency that falls short and opens the place to get it, before any
  // question about the food is asked.
  for (const auto& [id, count] : needItems) {
    if (item::ItemHelper::GetMoneyNum(*agent, id) < count) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, 0).Forget();
      return;
    }
  }
  const std::int64_t fed = CalTotalConsumeExp({});
  // With nothing chosen the request goes ahead only if the piece already holds enough experience
  // for the level.
  if (held->AwakeExp() < NeedExp() && fed < 1) {
    ui::UIHelper::ShowTipWithKey("EquipForgeFillItemFirst");
    return;
  }
  // Eating a piece that has words or awakening progress needs a confirmation. If both occur among
  // the food, the message about words is the one shown.
  bool hasWords = false, hasAwakening = false;
  for (const auto& [uid, count] : selectEquipItems.Entries()) {
    const pbproto::EquipInfo* info = Candidate(uid);
    if (!info) continue;
    if (!EquipHelper::GetWordIds(info).value_or(std::vector<std::int32_t>{}).empty()) hasWords = true;
    if (info->AwakeExp() > 0 || info->Step() > 0) hasAwakening = true;
  }
  // The answer to the confirmation can come after this screen has closed, so feed holds a weak
  // pointer and does nothing once the screen is gone.
  std::weak_ptr<UIDialog> weak = weak_from_this();
  auto feed = [weak] {
    auto self = std::dynamic_pointer_cast<EquipAwakeningDialog>(weak.lock());
    if (!self || !self->held) return;
    // Raised only when this feeding completes the level; the redraw that follows the changed
    // record then lights the rows.
    if (self->held->AwakeExp() + self->CalTotalConsumeExp({}) >= self->NeedExp()) self->showLightVfx = true;
    self->SendEatRequest();
  };
  if (hasWords || hasAwakening) {
    ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("GlacierGroupConfirmTitle"),
                                player::UITextHelper::GetStr(hasWords ? "EatRaceEquipAwaking" : "EatRaceEquipAwakingStep"), feed,
                                {})
        .Forget();
    return;
  }
  feed();
}

// Pieces are named by uid, items by their item ID, so an item's uid is first looked up in the list
// and skipped when it is no longer there. The choices are not cleared here; that happens when the
// changed record arrives.
void EquipAwakeningDialog::SendEatRequest() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  std::vector<pbproto::ToEatEquipInfo> equips;
  for (const auto& [uid, count] : selectEquipItems.Entries()) {
    pbproto::ToEatEquipInfo e;
    e.EquipUid = uid;
    e.Num = count;
    equips.push_back(e);
  }
  std::vector<pbproto::ToEatItemInfo> items;
  for (const auto& [uid, count] : selectItemItems.Entries()) {
    const pbproto::ItemInfo* info = ItemCandidate(uid);
    if (!info) continue;
    pbproto::ToEatItemInfo e;
    e.ItemId = info->ItemID;
    e.Num = count;
    items.push_back(e);
  }
  EquipHelper::RequestEquipAwakeEat(*agent, equipUID, equips, items);
}

void EquipAwakeningDialog::OnAwakeClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::EquipAwake* row = CurEquipAwakeInfo();
  if (!agent || !row) return;
  const std::vector<std::int32_t>& need = row->BreakNeedItems;
  // Checks every ID and count pair of the row, and the i + 1 test keeps a lone last entry from
  // being read as a pair. The first shortage opens its source and nothing is sent.
  for (std::size_t i = 0; i + 1 < need.size(); i += 2) {
    if (item::ItemHelper::GetMoneyNum(*agent, need[i]) < need[i + 1]) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, need[i], 0).Forget();
      return;
    }
  }
  EquipHelper::RequestEquipAwakening(*agent, equipUID, curStep, pbproto::EquipAwakeType::EquipAwakeBreak);
}

// Tells the server that the step has been viewed, then opens the attributes screen. The uid is
// copied into the callback, which therefore does not depend on this dialog.
void EquipAwakeningDialog::OnAwakeningClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  EquipHelper::RequestEquipAwakening(*agent, equipUID, curStep, pbproto::EquipAwakeType::EquipAwakeView);
  hero::OpenDialogAs<hero::IUidAssignDialog>("EquipAwakenAttributesDialog",
                                             [uid = equipUID](hero::IUidAssignDialog& d) { d.Assign(uid); });
}

void EquipAwakeningDialog::OnSmeltingClicked() { hero::OpenDialogByName("EquipSmeltingDialog", {}).Forget(); }

// Called by the success screen as it closes.
void EquipAwakeningDialog::PlayBoomVfx() {
  if (_boomVfx) ui::PlayVFXOneShot(_boomVfx, 1.0f);
}

// Reacts to changed data only while the screen is visible and holds a piece.
void EquipAwakeningDialog::OnUpdate() {
  if (state != ui::State::Visible || !held) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const bool equipChanged = agent->Get<EquipData>().IsDirty();
  if (equipChanged) {
    const pbproto::EquipInfo* now = Record();
    // Has to be compared before RefreshEquipInfo below, which overwrites both curStep and held. A
    // change of level alone opens no success screen.
    if (now && now->Step() != curStep) {
      // The success screen shows the piece as it was before this push.
      auto before = held;
      hero::OpenDialogByName("EquipAwakenSuccessDialog", [before](ui::UIDialog& d) {
        if (auto* view = dynamic_cast<IEquipAwakenSuccessView*>(&d)) view->Assign(before);
      }).Forget();
    }
  }
  // Items and money count as well, since they alter the food list and the owned amounts even when
  // the piece is unchanged.
  if (equipChanged || agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty()) {
    // The state drawn so far is set aside before the refresh replaces it; lastHeld also keeps
    // alive the record that lastWrapInfo was built from.
    lastHeld = held;
    lastWrapInfo = wrapInfo;
    RefreshEquipInfo();
  }
}

}  // namespace gear
