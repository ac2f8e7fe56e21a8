/*
 * Registers the halidom component classes with the UI factory and fills them from the default
 * agent's halidom data and the unlock table. Fields are bound when a component is constructed; an
 * id is assigned later, and the statue and the card keep it with an unlocked flag that taps and
 * refreshes reuse. That flag is a snapshot, so a halidom unlocked meanwhile shows as such only
 * after the next assignment. The attribute lists draw from vectors held by the widget, which have
 * to be filled before the item count is set.
 */
#include "gear/halidoms/ui/HalidomWidgets.h"

#include <algorithm>
#include <any>

#include "config/HalidomUnlockTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "gear/GearUi.h"
#include "gear/halidoms/HalidomHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {

namespace detail_HalidomWidgets {

// The factory gets a creator rather than an object, so a new T is made on each call.
template <class T>
void RegisterAt(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}
// The first (item id, count) pair of the unlock row; none without it.
bool UnlockCost(std::int32_t id, std::int32_t& itemId, std::int32_t& need) {
  const config::HalidomUnlock* row = config::HalidomUnlockTable::Instance().Get(id);
  // On false the outputs are left untouched, so callers set them to 0 beforehand. Pairs after the
  // first are ignored.
  if (!row || row->NeedItems.size() < 2) return false;
  itemId = row->NeedItems[0];
  need = row->NeedItems[1];
  return true;
}
constexpr std::int32_t kAttackPct = 6;
constexpr std::int32_t kHPMaxPct = 7;
// The unlock effect's time on screen.
constexpr float kJihuoSeconds = 1.0f;

}  // namespace detail_HalidomWidgets

// The urls decide which class a package item becomes, and the list renderers below depend on it:
// an item of another class fails their dynamic_cast and stays unfilled. Two layouts share
// UnitHalidomPropData. UnitHalidomStars has no entry because it wraps a GList instead of being a
// component itself.
void RegisterHalidomWidgets() {
  using detail_HalidomWidgets::RegisterAt;
  RegisterAt<UnitHalidomItem>("ui://Halidom/Unit_totem");
  RegisterAt<UnitHalidomButton>("ui://Halidom/Unit_statue");
  RegisterAt<UnitHalidomAllDetails>("ui://Halidom/Unit_details_2");
  RegisterAt<UnitHalidomAllAddition>("ui://Halidom/Unit_addition");
  RegisterAt<UnitHalidomPropData>("ui://Halidom/Unit_data");
  RegisterAt<UnitHalidomPropData>("ui://Halidom/Unit_attack");
}

// ---- UnitHalidomStars ----

void UnitHalidomStars::SetStars(std::int32_t n) {
  int shown = 1;
  if (n > 0) {
    curStars = n;
    // Subtracting one first keeps the fifth star in its own group: 5 gives look 0 with 5 icons, 6
    // gives look 1 with 1 icon, and 10 gives look 1 with 5.
    starsStyle = (n - 1) / 5;
    shown = (n - 1) % 5 + 1;
  } else {
    // Zero and negative counts land here, and shown keeps its starting value of 1.
    starsStyle = 8;
  }
  platform::GList* list = Content();
  if (!list) return;
  // The count comes first so that the loop finds an item at each index.
  list->SetNumItems(shown);
  for (int i = 0; i < shown; ++i) {
    platform::GObject* icon = list->GetItemAt(i);
    platform::GComponent* com = icon ? icon->AsCom() : nullptr;
    SelectGearPage(com ? com->GetController("state") : nullptr, starsStyle);
  }
}

// ---- UnitHalidomButton ----

void UnitHalidomButton::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The handler belongs to this button's own click event, so capturing this does not tie it to
  // another object's lifetime.
  OnClick().Add([this](auto&) { OnClicked(); });
}

void UnitHalidomButton::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_totem", _totem);
  f.Controller("_measure", _measure);
  f.Control("_jihuo", _jihuo, "GLoader3D");
}

// Without an agent the statue counts as locked. The id serves directly as the page index of
// _totem, so the pages must follow the halidom ids. The large form also turns touch off, which
// keeps a tap on it from running OnClicked and opening the tab host.
void UnitHalidomButton::Assgin(std::int32_t id, bool isChangeSize) {
  halidomId = id;
  core::GameAgent* agent = core::GameAgent::Default();
  isUnlocked = agent && HalidomHelper::IsHalidomUnlock(*agent, id);
  SelectGearPage(_state, isUnlocked ? 0 : 1);
  SelectGearPage(_totem, id);
  SelectGearPage(_measure, isChangeSize ? 1 : 0);
  SetHalidomClickEnable(!isChangeSize);
}

void UnitHalidomButton::PlayJihuoVFX() { ui::PlayVFXOneShot(_jihuo, detail_HalidomWidgets::kJihuoSeconds); }

// Relies on the id and flag stored by the last Assgin. A locked halidom whose unlock item is
// sufficiently owned gets no reaction here, since unlocking belongs to the card's own button.
void UnitHalidomButton::OnClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (isUnlocked) {
    // Copied so that the callback does not depend on this button, which may have been given
    // another halidom or be gone if the dialog opens later.
    const std::int32_t id = halidomId;
    hero::OpenDialogAs<IHalidomTabHost>("HalidomTabDialog", [id](IHalidomTabHost& host) {
      // The halidom is set first so that the totem page opens on it.
      host.SetHalidomId(id);
      host.OpenTotemDialog();
    });
    return;
  }
  std::int32_t itemId = 0;
  std::int32_t need = 0;
  if (!detail_HalidomWidgets::UnlockCost(halidomId, itemId, need)) return;
  if (item::ItemHelper::GetItemNumByID(*agent, itemId) < need) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
  }
}

// ---- UnitHalidomPropData ----

void UnitHalidomPropData::DescribeFields(ui::BindFieldList& f) {
  f.Control("_desc", _desc, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_value", _value, "GTextField");
}

// Picks one of three formats by attribute id. The two percentage ids are tested first, so they
// never reach the mixed or plain branch.
void UnitHalidomPropData::Assign(std::int32_t attrId, double value) {
  using player::UITextHelper;
  std::string name;
  std::string shown;
  if (attrId == detail_HalidomWidgets::kAttackPct || attrId == detail_HalidomWidgets::kHPMaxPct) {
    name = UITextHelper::GetAttrName(attrId, true);
    // The value is a fraction that the format multiplies by 100: 0.05 shows as 5 percent with two
    // decimals.
    shown = core::CompositeFormat::Format("{0:p2}", value);
  } else if (UITextHelper::IsMixedAttr(attrId)) {
    name = UITextHelper::GetMixedAttrName(attrId, false);
    shown = UITextHelper::GetMixedAttrValue(attrId, value);
  } else {
    name = UITextHelper::GetAttrName(attrId, true);
    shown = UITextHelper::GetAttrValue(attrId, value);
  }
  if (_name) _name->SetText(name);
  if (_value) _value->SetText("+" + shown);
}

// Only this overload writes _desc; the shorter one leaves whatever text it had.
void UnitHalidomPropData::Assign(const std::string& desc, std::int32_t attrId, double value) {
  if (_desc) _desc->SetText(desc);
  Assign(attrId, value);
}

// ---- UnitHalidomItem ----

void UnitHalidomItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Has to follow the binding, which is what fills _btnLock.
  OnGearTap(_btnLock, [this] { OnUnLockClicked(); });
}

void UnitHalidomItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_redDot", _redDot);
  // The type name given here is the one UnitHalidomButton returns from TypeName, so the two must
  // change together.
  f.Control("_halidom", _halidom, "UnitHalidomButton");
  f.Control("_title", _title, "GTextField");
  f.Control("_grade", _grade, "GTextField");
  f.Control("_moneyImg", _moneyImg, "GLoader");
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_barNum", _barNum, "GTextField");
  f.Wrap("_btnLock", _btnLock);
  f.Wrap("_curStarList", _curStarList);
}

// The id and the flag are stored before RefreshUnlockInfo, which reads both and does not ask again
// whether the halidom is unlocked. Call this, not the refresh alone, after an unlock.
void UnitHalidomItem::Assign(std::int32_t id) {
  halidomId = id;
  if (_halidom) _halidom->Assgin(id, false);
  core::GameAgent* agent = core::GameAgent::Default();
  isUnlocked = agent && HalidomHelper::IsHalidomUnlock(*agent, id);
  if (_curStarList && agent) _curStarList->SetStars(HalidomHelper::GetHalidomStars(*agent, id));
  RefreshUnlockInfo();
}

void UnitHalidomItem::RefreshUnlockInfo() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const config::HalidomUnlock* row = config::HalidomUnlockTable::Instance().Get(halidomId);
  // A halidom without an unlock row gets an empty name instead of a null access.
  const std::string name = row ? row->Name : std::string();
  if (isUnlocked) {
    if (_title) {
      _title->SetText(name + " " +
                      player::UITextHelper::GetStr("LevelText", HalidomHelper::GetHalidomTrueLevel(*agent, halidomId)));
    }
    SelectGearPage(_state, 0);
    SelectGearPage(_redDot, HalidomHelper::CheckHalidomFunctionRedDot(*agent, halidomId) ? 1 : 0);
    // An unlocked card stops here, so the bar, the price icon and the lock button keep their
    // earlier content.
    return;
  }
  std::int32_t itemId = 0;
  std::int32_t need = 0;
  detail_HalidomWidgets::UnlockCost(halidomId, itemId, need);
  // Item id 0 means no cost was found, and the bag is not asked about it.
  const std::int64_t owned = itemId ? item::ItemHelper::GetItemNumByID(*agent, itemId) : 0;
  // Page 1 is locked and short, page 2 locked with enough: with 10 needed, 9 owned gives page 1
  // and 10 gives page 2.
  SelectGearPage(_state, owned < need ? 1 : 2);
  if (_title) _title->SetText(name);
  if (_bar) {
    _bar->SetMax(need);
    _bar->SetValue(static_cast<double>(owned));
  }
  // The owned count is not capped at the need, so 12 owned of 10 reads "12/10".
  if (_barNum) _barNum->SetText(std::to_string(owned) + "/" + std::to_string(need));
  if (_moneyImg) _moneyImg->SetUrl(item::ItemHelper::GetIcon(itemId).value_or(""));
  if (_btnLock) _btnLock->SetMode(HalidomHelper::CheckHalidomIdUnlockRedDot(*agent, halidomId));
}

// The effect starts at once, without waiting for a reply. Unlocking uses the same request type as
// a single level-up, told apart only by the halidom's state. Nothing on the card changes here;
// that takes a new Assign.
void UnitHalidomItem::OnUnLockClicked() {
  if (_halidom) _halidom->PlayJihuoVFX();
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    HalidomHelper::RequestHalidomInfo(*agent, pbproto::HalidomRequestType::HalidomReqLevelUp, halidomId, false, false, false);
  }
}

// ---- UnitHalidomAllAddition ----

void UnitHalidomAllAddition::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_list1) {
    // The renderers are installed once and read the vectors at the time of drawing, so SetData
    // only has to replace the data and set the counts.
    _list1->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* line = dynamic_cast<UnitHalidomPropData*>(obj);
      const std::size_t at = static_cast<std::size_t>(i) * 2;
      if (line && i >= 0 && at + 1 < totemAttrList.size()) {
        // The id is stored as a double beside its value, so it is cast back.
        line->Assign(static_cast<std::int32_t>(totemAttrList[at]), totemAttrList[at + 1]);
      }
    });
  }
  if (_list2) {
    _list2->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* line = dynamic_cast<UnitHalidomPropData*>(obj);
      if (line && i >= 0 && i < static_cast<int>(engraveAttrList.size())) {
        const pbproto::AttributeInfo& attr = engraveAttrList[static_cast<std::size_t>(i)];
        line->Assign(attr.Type, attr.Value);
      }
    });
  }
}

void UnitHalidomAllAddition::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list1", _list1, "GList");
  f.Control("_list2", _list2, "GList");
  f.Control("_totemName", _totemName, "GTextField");
}

// An id of 0 or less leaves the name as it was, yet the two lists are still looked up and redrawn.
void UnitHalidomAllAddition::SetData(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (id > 0 && _totemName) {
    const config::HalidomUnlock* row = config::HalidomUnlockTable::Instance().Get(id);
    _totemName->SetText(row ? row->Name : std::string());
  }
  const std::vector<double>* totem = agent ? HalidomHelper::GetTotemAttrList(*agent, id) : nullptr;
  // A missing list becomes an empty one, so a reused entry does not keep the lines of its previous
  // halidom. The copy lets later draws work without the helper's own list.
  totemAttrList = totem ? *totem : std::vector<double>{};
  const std::vector<pbproto::AttributeInfo>* engrave = agent ? HalidomHelper::GetEngraveAttrList(*agent, id) : nullptr;
  engraveAttrList = engrave ? *engrave : std::vector<pbproto::AttributeInfo>{};
  // Two elements make one line, and a leftover odd element is dropped: 5 elements give 2 lines.
  // The counts are set after both vectors because the renderers read from them.
  if (_list1) _list1->SetNumItems(static_cast<int>(totemAttrList.size() / 2));
  if (_list2) _list2->SetNumItems(static_cast<int>(engraveAttrList.size()));
}

// ---- UnitHalidomAllDetails ----

void UnitHalidomAllDetails::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_listAttr) {
    _listAttr->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* entry = dynamic_cast<UnitHalidomAllAddition*>(obj);
      // The bounds test covers a draw that comes with an index beyond the current id list.
      if (entry && i >= 0 && i < static_cast<int>(unLockList.size())) entry->SetData(unLockList[static_cast<std::size_t>(i)]);
    });
  }
}

void UnitHalidomAllDetails::DescribeFields(ui::BindFieldList& f) { f.Control("_listAttr", _listAttr, "GList"); }

void UnitHalidomAllDetails::SetData() {
  core::GameAgent* agent = core::GameAgent::Default();
  unLockList = agent ? HalidomHelper::GetUnlockHalidomIds(*agent) : std::vector<std::int32_t>{};
  // Sorted here so that the order on screen does not depend on the order the helper returns.
  std::sort(unLockList.begin(), unLockList.end());
  // Without an agent the id list is empty, and the popup shows no entries.
  if (_listAttr) _listAttr->SetNumItems(static_cast<int>(unLockList.size()));
}

}  // namespace gear
