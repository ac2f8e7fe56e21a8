/*
 * Fills the companion screens' small cells and pop-ups from config rows, the player's records and
 * caller values. Start-up registration ties each package item to its class; when an item is built,
 * its named children are bound into the class's pointer fields, and the setters then write texts,
 * pictures and controller pages through them. Setters test a control before using it, and page
 * changes go through one bounds check. Cells that read player data fetch the default game agent
 * anew on each call. The pastime cell also acts: it stores price and affordability when assigned
 * and reads them again on a tap.
 */
#include "companion/beauty/BeautyWidgets.h"

#include <algorithm>

#include "companion/beauty/BeautyHelper.h"
#include "companion/student/StudentHelper.h"
#include "config/BeautyGoodLevelTable.h"
#include "config/BeautyTable.h"
#include "config/rules/Companion.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "item/BuyHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace companion {

namespace detail_BeautyWidgets {

// Can be null, so each caller checks the result before reading player data.
core::GameAgentBase* WidgetAgent() { return core::GameAgentBase::Default(); }

// Takes a null field because a layout may lack the control; setters can then write every text
// without a test of their own.
void SetFieldText(platform::GTextField* field, const std::string& text) {
  if (field) field->SetText(text);
}

template <class T>
void RegisterAt(const char* url) {
  // The factory runs once per built item and gives each its own widget. It captures nothing, so T
  // must be constructible without arguments.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

// A quality selects page quality - 2; qualities below 2 change nothing.
void SetQualityPage(platform::Controller* controller, std::int32_t quality) { SetBeautyPage(controller, quality - 2); }

}  // namespace detail_BeautyWidgets

using namespace detail_BeautyWidgets;

// List renderers reach their cells by dynamic_cast to these classes. A cell whose package item is
// not registered here fails that cast and stays unfilled, so a new widget class needs both a URL
// constant and a line in this list.
void RegisterBeautyWidgets() {
  RegisterAt<UnitBeautyShowItem>(BeautyWidgetUrls::ShowItem);
  RegisterAt<UnitBeautyUnlockComponent>(BeautyWidgetUrls::UnlockComponent);
  RegisterAt<UnitBeautySkillEffect>(BeautyWidgetUrls::SkillEffect);
  RegisterAt<UnitBeautyAllValueItem>(BeautyWidgetUrls::AllValueItem);
  RegisterAt<UnitBeautyTalkItem>(BeautyWidgetUrls::TalkItem);
  RegisterAt<UnitBeautyAllSkillTip>(BeautyWidgetUrls::AllSkillTip);
  RegisterAt<UnitBeautyTalkEffect>(BeautyWidgetUrls::TalkEffect);
  RegisterAt<UnitBeautyTalkEffectItem>(BeautyWidgetUrls::TalkEffectItem);
  RegisterAt<UnitBeautyTravelPlayItem>(BeautyWidgetUrls::TravelPlayItem);
  RegisterAt<UnitBeautyValueItem>(BeautyWidgetUrls::ValueItem);
  RegisterAt<UnitBeautyQualityNameItem>(BeautyWidgetUrls::QualityNameItem);
  RegisterAt<UnitBeautyQualityItem>(BeautyWidgetUrls::QualityItem);
  RegisterAt<UnitBeautySelectItem>(BeautyWidgetUrls::SelectItem);
  RegisterAt<UnitBeautyValueTips>(BeautyWidgetUrls::ValueTips);
  RegisterAt<UnitBeautyAptitudeTips>(BeautyWidgetUrls::AptitudeTips);
  RegisterAt<UnitGoodNameValueTips>(BeautyWidgetUrls::GoodNameValueTips);
  // The item cell's class belongs to the item module, which has its own Register.
  // UnitBeautySelectItem binds its `_item` child as this class.
  item::UnitItem::Register(BeautyWidgetUrls::ItemCell);
  RegisterAt<UnitBeautySkillItem>(BeautyWidgetUrls::SkillItem);
  RegisterAt<UnitBeautyNamePropItem>(BeautyWidgetUrls::NamePropItem);
  RegisterAt<UnitBeautyPropValueItem>(BeautyWidgetUrls::PropValueItem);
  RegisterAt<UnitBeautyShowWithQualityItem>(BeautyWidgetUrls::ShowWithQualityItem);
  RegisterAt<UnitBeautyTravelTips>(BeautyWidgetUrls::TravelTips);
  RegisterAt<UnitBeautyIconHeadItem>(BeautyWidgetUrls::IconHeadItem);
}

// Callers rely on the lower bound: they pass -1, or a quality less 2, to mean "leave the page
// alone". With 3 pages, 0 to 2 are selected, and -1 or 3 is ignored.
void SetBeautyPage(platform::Controller* controller, int page) {
  if (controller == nullptr || page < 0 || page >= controller->PageCount()) return;
  controller->SetSelectedIndex(page);
}

// ---- UnitBeautyUnlockComponent ----

void UnitBeautyUnlockComponent::DescribeFields(ui::BindFieldList& f) {
  // Each string must match the child's name in the package item, and the third argument names the
  // expected control class. Renaming a child in the package means changing it here too.
  f.Controller("_state", _state);
  f.Control("_getTimes", _getTimes, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_barNum", _barNum, "GTextField");
}

// The config row gives the unlock type and the target, and the player's record or value data gives
// the progress. A companion without a record counts as progress 0, so a target of 10 reads "0/10".
void UnitBeautyUnlockComponent::Assign(std::int32_t beautyId) {
  const config::Beauty* row = BeautyHelper::GetBeautyConfig(beautyId);
  if (row == nullptr) {
    core::Log::Warn("[Beauty] no Beauty row for the unlock progress of " + std::to_string(beautyId));
    return;
  }
  const auto type = row->UnlockType;
  const std::int32_t target = row->UnlockValue;
  // Unlock types count from 1 and pages from 0, so type 1 shows page 0. The page is set before the
  // switch so that types without a progress counter still get theirs.
  SetBeautyPage(_state, static_cast<int>(type) - 1);
  core::GameAgentBase* agent = WidgetAgent();
  const pbproto::BeautyInfo* info = agent ? BeautyHelper::GetBeautyInfo(*agent, beautyId) : nullptr;
  std::int64_t progress = 0;
  switch (type) {
    case pbproto::BeautyUnlockType::BeautyUnlockEncounter:
      progress = info ? info->EncounterValue : 0;
      break;
    case pbproto::BeautyUnlockType::BeautyUnlockIntimacy:
      progress = info ? info->Intimacy : 0;
      break;
    case pbproto::BeautyUnlockType::BeautyUnlockTravelDiceCount: {
      // Companions of every season (SeasonLimit 8) count the dice of sub-type 0.
      const std::int32_t subType = row->SeasonLimit == 8 ? 0 : row->SeasonLimit;
      progress = agent ? static_cast<std::int64_t>(agent->Get<player::PlayerValueData>().GetValue(
                             pbproto::PlayerValueType::PlayerValueTravelDiceCount, subType))
                       : 0;
      break;
    }
    // Other unlock types have no number to show. They leave here with just the page set, and the
    // bar and both texts stay untouched.
    default:
      return;
  }
  if (_bar) {
    _bar->SetMax(target);
    _bar->SetValue(static_cast<double>(progress));
  }
  SetFieldText(_getTimes, std::to_string(target));
  // Progress is not capped at the target: 12 of 10 reads "12/10".
  SetFieldText(_barNum, std::to_string(progress) + "/" + std::to_string(target));
}

// ---- UnitBeautyShowItem ----

void UnitBeautyShowItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_quality", _quality);
  f.Controller("_unlock", _unlock);
  f.Controller("_label", _label);
  f.Controller("_redDot", _redDot);
  f.Control("_beautyIcon", _beautyIcon, "GLoader");
  f.Control("_beautyName", _beautyName, "GTextField");
  f.Control("_loveCount", _loveCount, "GTextField");
  f.Control("_flowerCount", _flowerCount, "GTextField");
  f.Control("_seasonText", _seasonText, "GTextField");
  f.Control("_aptitude", _aptitude, "GTextField");
  // The nested component is bound by its widget class, so its own package item must be registered
  // as UnitBeautyUnlockComponent.
  f.Control("_unlockComponent", _unlockComponent, "UnitBeautyUnlockComponent");
}

// Sets the lock page and the red dot along with the rest, so a caller that wants another lock page
// or no dot must call SetBeautyUnlockState or SetShowRedDot afterwards. The unlock progress is not
// filled here; that takes SetUnlockInfo. Without an agent the cell stays as it was.
void UnitBeautyShowItem::SetBeautyInfo(std::int32_t beautyId) {
  core::GameAgentBase* agent = WidgetAgent();
  if (agent == nullptr) return;
  if (const pbproto::BeautyInfo* info = BeautyHelper::GetBeautyInfo(*agent, beautyId)) {
    SetFieldText(_loveCount, std::to_string(info->Intimacy));
    SetFieldText(_flowerCount, std::to_string(info->Knowledge));
    SetBeautyPage(_unlock, info->Unlock ? 1 : 0);
    SetBeautyPage(_redDot, BeautyHelper::CheckBeautyListItemRedDot(*agent, beautyId) ? 1 : 0);
  } else {
    SetBeautyPage(_unlock, 0);
    SetBeautyPage(_redDot, 0);
  }
  // Quality and aptitude come from the helper by id, so they are set whether or not the player has
  // a record.
  SetQuality(BeautyHelper::GetBeautyQualityByBeautyId(*agent, beautyId));
  SetAptitudeValue(BeautyHelper::GetBeautyAptitude(*agent, beautyId));
  const config::Beauty* row = BeautyHelper::GetBeautyConfig(beautyId);
  if (_beautyIcon) _beautyIcon->SetUrl(row ? row->Icon : std::string());
  SetFieldText(_beautyName, player::UITextHelper::GetStr("BeautyNameColor", row ? row->Name : std::string()));
  // A missing config row counts as season 0, which selects label page 0; any season above 0
  // selects page 1.
  const std::int32_t season = row ? row->Season : 0;
  SetBeautyPage(_label, season > 0 ? 1 : 0);
  SetFieldText(_seasonText, player::UITextHelper::GetStr("BeautySeasonLimitText", season));
}

void UnitBeautyShowItem::SetQuality(std::int32_t quality) { SetQualityPage(_quality, quality); }

// The enum values are the page numbers themselves, so reordering the enum would show the wrong
// page. SetBeautyInfo uses just pages 0 and 1 of this controller.
void UnitBeautyShowItem::SetBeautyUnlockState(BeautyShowLockState showState) {
  SetBeautyPage(_unlock, static_cast<int>(showState));
}

void UnitBeautyShowItem::SetShowRedDot(bool showRedDot) { SetBeautyPage(_redDot, showRedDot ? 1 : 0); }

// Writes the same text as the knowledge value in SetBeautyInfo, so whichever runs last is what
// shows.
void UnitBeautyShowItem::SetKnowlwdgeCount(std::int64_t count) { SetFieldText(_flowerCount, std::to_string(count)); }

void UnitBeautyShowItem::SetAptitudeValue(std::int32_t value) { SetFieldText(_aptitude, std::to_string(value)); }

void UnitBeautyShowItem::SetUnlockInfo(std::int32_t beautyId) {
  if (_unlockComponent) _unlockComponent->Assign(beautyId);
}

// ---- UnitBeautySkillEffect ----

void UnitBeautySkillEffect::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_attrName", _attrName, "GTextField");
  f.Control("_attrValue", _attrValue, "GTextField");
  f.Control("_beautyName", _beautyName, "GTextField");
  // Bound without a control class: the field is a plain GObject, and playing the effect needs
  // nothing but its visibility.
  f.Control("_attrUpVfx", _attrUpVfx);
}

void UnitBeautySkillEffect::PlayAttrUpVfx() {
  // Counts every request, also when the layout has no effect control to show.
  ++attrUpPlays;
  PlayBeautyEffectOnce(_attrUpVfx);
}

// Mixed attributes take their name and value from separate text helpers, so the id is tested first
// and handed on to SetMixedAttr.
void UnitBeautySkillEffect::SetAttr(std::int32_t attrId, double attrValue) {
  if (player::UITextHelper::IsMixedAttr(attrId)) {
    SetMixedAttr(attrId, attrValue);
    return;
  }
  SetFieldText(_attrName, player::UITextHelper::GetAttrName(attrId, true));
  SetFieldText(_attrValue, player::UITextHelper::GetAttrValue(attrId, attrValue));
}

// Does not test the id, so a direct caller must already know that the attribute is mixed.
void UnitBeautySkillEffect::SetMixedAttr(std::int32_t attrId, double attrValue) {
  SetFieldText(_attrName, player::UITextHelper::GetMixedAttrName(attrId, false));
  SetFieldText(_attrValue, player::UITextHelper::GetMixedAttrValue(attrId, attrValue));
}

void UnitBeautySkillEffect::SetBeautyName(const std::string& name) { SetFieldText(_beautyName, name); }

// ---- UnitBeautyAllValueItem ----

void UnitBeautyAllValueItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_showCount", _showCount, "GTextField");
}

// The index picks both the page and the total. Any index other than 0, 1 or 2 shows the count 0,
// as does a missing agent.
void UnitBeautyAllValueItem::SetBeautyValue(std::int32_t index) {
  SetBeautyPage(_state, index);
  core::GameAgentBase* agent = WidgetAgent();
  std::int64_t count = 0;
  if (agent) {
    if (index == 0) count = BeautyHelper::GetAllUnlockBeautyCount(*agent);
    if (index == 1) count = BeautyHelper::GetAllIntimacyCount(*agent);
    if (index == 2) count = BeautyHelper::GetAllKnowledgeCount(*agent);
  }
  SetFieldText(_showCount, std::to_string(count));
}

// ---- UnitBeautyAllSkillTip and UnitBeautyTalkEffectItem ----

void UnitBeautyAllSkillTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
  f.Control("_activeCount", _activeCount, "GTextField");
}

// A count of 0 gives page 0 with the text "0", and 3 gives page 1 with "3".
void UnitBeautyAllSkillTip::SetHaveCountShow(std::int32_t count) {
  SetBeautyPage(_state, count > 0 ? 1 : 0);
  SetFieldText(_activeCount, std::to_string(count));
}

void UnitBeautyTalkEffectItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_name", _name, "GTextField");
}

void UnitBeautyTalkEffectItem::SetName(const std::string& name) { SetFieldText(_name, name); }

// ---- UnitBeautyTravelPlayItem ----

void UnitBeautyTravelPlayItem::ConstructFromResource() {
  // Binding has to come first, because `_btnGo` is null until then and no click handler would be
  // attached. The handler holds a bare pointer to this cell, so it is valid only while the cell
  // lives.
  ui::UIControlBinding::BindFields(this, this);
  if (_btnGo) _btnGo->OnClick().Add([this](platform::EventContext&) { OnClickGo(); });
}

void UnitBeautyTravelPlayItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_btnGo", _btnGo, "GButton");
  f.Control("_btnTips", _btnTips, "GButton");
  // The cost display is held as a shared wrapper object rather than a control pointer, hence Wrap
  // instead of Control.
  f.Wrap("_cost", _cost);
}

// Works out the cost item, the price and whether the player can pay, and keeps them for OnClickGo.
// The result is a snapshot: after the player's money or the pastime count changes, Assign must run
// again, or the tap still acts on the old values.
void UnitBeautyTravelPlayItem::Assign(BeautyAmusementType type, std::int32_t beautyId_, std::int32_t count) {
  curType = type;
  beautyId = beautyId_;
  SetBeautyPage(_state, static_cast<int>(type));
  // Cleared first because cells are assigned again: a list without a price must not leave the
  // previous companion's price in force.
  price = -1;
  if (type != BeautyAmusementType::Travel) {
    const auto& cost = config::ParameterTable::BeautyHaveBigFunCost;
    // The fixed cost is a pair of item id and amount, so {5, 200} means 200 of item 5. With fewer
    // than two entries the price stays -1.
    itemId = cost.size() > 0 ? cost[0] : 0;
    if (cost.size() > 1) price = cost[1];
  } else {
    itemId = 1;  // gems
    const auto& prices = config::ParameterTable::BeautyHaveLittleFunCostSet;
    // The price steps up with the number of pastimes taken and stays at the last entry. With
    // prices {10, 20, 30}, count 1 costs 20 and count 5 uses index 2, so 30. The size is made
    // signed before the subtraction, so an empty list gives -1 instead of a huge index.
    const std::int64_t index = std::min<std::int64_t>(count, static_cast<std::int64_t>(prices.size()) - 1);
    if (index >= 0) price = prices[static_cast<std::size_t>(index)];
  }
  core::GameAgentBase* agent = WidgetAgent();
  const std::int64_t owned = agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
  if (price < 0) {
    // No price for this pastime: nothing is offered (an empty list would index -1).
    core::Log::Error("[Beauty] no pastime price for kind " + std::to_string(static_cast<int>(type)));
    isEnough = false;
    return;
  }
  // Exactly the price is enough, and a price of 0 is always affordable, since even 0 owned meets
  // it.
  isEnough = owned >= price;
  if (_cost) {
    _cost->SetBaseColor(2);
    _cost->SetItem(itemId, price, owned, false);
  }
}

// The checks run in a fixed order: price, money, then learning slots. A player who cannot pay is
// sent to the item's sources and never sees the question about full slots.
void UnitBeautyTravelPlayItem::OnClickGo() {
  core::GameAgentBase* agent = WidgetAgent();
  // The price test must come before the money test. Without a price `isEnough` is false as well,
  // and the tap would open the sources of an item that is not being offered.
  if (agent == nullptr || price < 0) return;
  if (!isEnough) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
    return;
  }
  // The id and the kind are copied because `send` may run much later, from the dialog. By then the
  // cell may show another companion or be gone, so the lambda does not touch `this` and fetches
  // the agent again.
  const std::int32_t id = beautyId;
  const bool building = curType != BeautyAmusementType::Travel;
  auto send = [id, building] {
    if (core::GameAgentBase* a = core::GameAgentBase::Default()) {
      BeautyHelper::DoBeautyRequest(*a, pbproto::BeautyRequestType::BeautyReqHaveFun, id, 0, 0, building);
    }
  };
  // With a free slot the request goes out at once. Otherwise the same lambda is handed to the
  // confirmation dialog, and this method sends nothing itself.
  if (!StudentHelper::CheckStudentSlotFull(*agent)) {
    send();
    return;
  }
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("GlacierGroupConfirmTitle"),
                              player::UITextHelper::GetStr("StudentHaveNoBodyToSitTips"), send, {})
      .Forget();
}

// ---- The cultivation screen's cells and pop-ups ----

void BindBeautyScreenWidget(ui::IBindable& screen, platform::GComponent* content) {
  if (content == nullptr) return;
  // The cast fails both when there is no such child and when it is not a component. The screen's
  // fields are then left unbound, so screens must test them before use.
  if (auto* widget = dynamic_cast<platform::GComponent*>(content->GetChild("widget"))) {
    ui::UIControlBinding::BindFields(&screen, widget);
  }
}

void ShowBeautyFigure(platform::Controller* wholeShow, platform::GLoader* picture, platform::GLoader3D* model,
                      const std::string& wholeIcon) {
  // The match is case-sensitive and looks at the whole string, folder names included: "Hero_SP_01"
  // loads as a model, "Hero_sp_01" as a picture. Just the chosen loader is filled; the other keeps
  // its content and relies on the `wholeShow` page to stay out of sight.
  if (wholeIcon.find("SP") != std::string::npos) {
    SetBeautyPage(wholeShow, 1);
    if (model) ui::UIHelper::LoadSpineModel(model, wholeIcon, 1.0f).Forget();
  } else {
    SetBeautyPage(wholeShow, 0);
    if (picture) picture->SetUrl(wholeIcon);
  }
}

// Both calls are needed, since showing an object that is already visible changes nothing and its
// animation would not restart.
void PlayBeautyEffectOnce(platform::GObject* effect) {
  if (effect == nullptr) return;
  effect->SetVisible(false);
  effect->SetVisible(true);
}

void UnitBeautyValueItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_showCount", _showCount, "GTextField");
  f.Control("_limitCount", _limitCount, "GTextField");
  f.Control("_loveVfx", _loveVfx);
  f.Control("_knowledgeVfx", _knowledgeVfx);
}

// The index selects just the page; the caller must pass the value that belongs to it. The limit is
// separate and needs SetLimitCount.
void UnitBeautyValueItem::Assign(std::int32_t index, std::int64_t value) {
  SetBeautyPage(_state, index);
  SetFieldText(_showCount, std::to_string(value));
}

void UnitBeautyValueItem::SetLimitCount(std::int64_t count) { SetFieldText(_limitCount, std::to_string(count)); }

void UnitBeautyValueItem::PlayLoveVfx() {
  ++lovePlays;
  PlayBeautyEffectOnce(_loveVfx);
}

void UnitBeautyValueItem::PlayKnowledgeVfx() {
  ++knowledgePlays;
  PlayBeautyEffectOnce(_knowledgeVfx);
}

void UnitBeautyQualityNameItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_fame", _fame);
  f.Control("_levelName", _levelName, "GTextField");
}

// Quality 2 gives page 0 and 4 gives page 2. Because a lower quality changes nothing, a reused
// cell keeps the page of its previous title.
void UnitBeautyQualityNameItem::SetQuality(std::int32_t quality) { SetQualityPage(_fame, quality); }

void UnitBeautyQualityNameItem::SetLevelName(const std::string& name) { SetFieldText(_levelName, name); }

void UnitBeautyQualityItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_quality", _quality);
  f.Control("_showName", _showName, "GTextField");
}

void UnitBeautyQualityItem::SetQuality(std::int32_t quality) { SetQualityPage(_quality, quality); }

void UnitBeautyQualityItem::SetName(const std::string& name) { SetFieldText(_showName, name); }

void UnitBeautySelectItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_item", _item, "UnitItem");
}

// Leaves the chosen mark alone, so a reused cell also needs SetChooseState.
void UnitBeautySelectItem::Assign(const item::ItemWrapInfo& info) {
  if (_item == nullptr) return;
  _item->SetInfo(info);
  _item->SetHasNum(true);
}

void UnitBeautyValueTips::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_limitCount", _limitCount, "GTextField");
}

void UnitBeautyValueTips::SetLimitCount(std::int64_t count) { SetFieldText(_limitCount, std::to_string(count)); }

void UnitBeautySkillItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_job", _job);
  f.Controller("_state", _state);
  f.Controller("_state2", _state2);
  f.Controller("_redDot", _redDot);
  f.Control("_level", _level, "GTextField");
  f.Control("_showImage", _showImage, "GLoader");
  f.Control("_levelUpVfx", _levelUpVfx);
}

void UnitBeautySkillItem::SetLevelTextShow(const std::string& value) { SetFieldText(_level, value); }

void UnitBeautySkillItem::SetImageShow(const std::string& url) {
  if (_showImage) _showImage->SetUrl(url);
}

// Two flags packed into one page number: locked adds 1 and the maximum level adds 2, so locked at
// the maximum is page 3. SetButtonIsUnlock writes the same controller with 0 or 1, so calling it
// afterwards drops the maximum mark.
void UnitBeautySkillItem::SetSkillState(bool isUnlock, bool isMaxLevel) {
  const int page = (isUnlock ? 0 : 1) + (isMaxLevel ? 2 : 0);
  SetBeautyPage(_state2, page);
}

void UnitBeautySkillItem::PlayLevelUpVfx() {
  ++levelUpPlays;
  PlayBeautyEffectOnce(_levelUpVfx);
}

// ---- The title screens' cells ----

void UnitBeautyNamePropItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_state2", _state2);
  f.Control("_cur", _cur, "UnitBeautyQualityNameItem");
  f.Control("_next", _next, "UnitBeautyQualityNameItem");
  f.Control("_attrCur", _attrCur, "GTextField");
  f.Control("_attrNext", _attrNext, "GTextField");
  f.Control("_btnTips", _btnTips, "GButton");
}

// Switches to the title page and fills both cells by the same steps. A level without a config row
// is skipped, so that cell keeps its earlier content while the other is still filled.
void UnitBeautyNamePropItem::SetFirstItemInfo(std::int32_t curLevel, std::int32_t nextLevel) {
  SetBeautyPage(_state, 0);
  const auto show = [](UnitBeautyQualityNameItem* cell, std::int32_t level) {
    const config::BeautyGoodLevel* row = BeautyHelper::GetBeautyGoodNameConfig(level);
    if (cell == nullptr || row == nullptr) return;
    cell->SetQuality(row->Quality);
    // This line uses the title's StudentName, while the handbook row shows the Name of the same
    // kind of config row.
    cell->SetLevelName(row->StudentName);
  };
  show(_cur, curLevel);
  show(_next, nextLevel);
}

// Both texts share one name prefix, so they differ in the value alone. The mixed-attribute texts
// are used without a test of the id, unlike in SetAttr, so the caller must pass a mixed attribute.
void UnitBeautyNamePropItem::SetSecondItemInfo(std::int32_t attrId, double attrValue, double nextAttrValue) {
  SetBeautyPage(_state, 1);
  const std::string prefix = player::UITextHelper::GetMixedAttrName(attrId, false) + "+";
  SetFieldText(_attrCur, prefix + player::UITextHelper::GetMixedAttrValue(attrId, attrValue));
  SetFieldText(_attrNext, prefix + player::UITextHelper::GetMixedAttrValue(attrId, nextAttrValue));
}

void UnitBeautyPropValueItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_text", _text);
  f.Controller("_state", _state);
  f.Control("_showText", _showText, "GTextField");
}

// Reaching the need exactly counts as met: 5 of 5 selects state page 0, and 3 of 5 selects page 1.
// The reached number is not capped, so 7 of 5 reads "7/5".
void UnitBeautyPropValueItem::SetGettedText(std::int64_t cur, std::int64_t need) {
  SetFieldText(_showText, std::to_string(cur) + "/" + std::to_string(need));
  SetIsEnough(cur >= need);
}

void UnitBeautyShowWithQualityItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_showBeautyList == nullptr) return;
  // Set once at construction. The renderer reads `beautyIds` at the time of drawing, so later
  // Assign calls need no new renderer.
  _showBeautyList->SetItemRenderer([this](int index, platform::GObject* item) {
    auto* cell = dynamic_cast<UnitBeautyShowItem*>(item);
    // The list can ask for an index that the current ids no longer cover, so the index is checked
    // before use.
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= beautyIds.size()) return;
    cell->SetBeautyInfo(beautyIds[static_cast<std::size_t>(index)]);
    // Must follow SetBeautyInfo, which sets the dot from the player's data; the handbook shows no
    // dots.
    cell->SetShowRedDot(false);
  });
}

void UnitBeautyShowWithQualityItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_showBeautyList", _showBeautyList, "GList");
  f.Control("_qualityShow", _qualityShow, "UnitBeautyQualityNameItem");
}

void UnitBeautyShowWithQualityItem::Assign(const config::BeautyGoodLevel& config,
                                           const std::vector<const pbproto::BeautyInfo*>& infos) {
  // The ids must be complete before SetNumItems, because drawing the cells reads them.
  beautyIds.clear();
  for (const pbproto::BeautyInfo* info : infos) {
    // Null records are dropped here, so the list gets one cell per kept id: {a, null, b} makes two
    // cells, with no gap between them.
    if (info != nullptr) beautyIds.push_back(info->ID);
  }
  if (_qualityShow) {
    _qualityShow->SetQuality(config.Quality);
    _qualityShow->SetLevelName(config.Name);
  }
  if (_showBeautyList) {
    _showBeautyList->SetNumItems(static_cast<int>(beautyIds.size()));
    // Comes after the item count, since the list is sized to the cells it holds.
    _showBeautyList->ResizeToFit();
  }
}

void UnitBeautyIconHeadItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Controller("_state", _state);
  f.Controller("_quality", _quality);
  f.Control("_getText", _getText, "GTextField");
}

// Fills a gift result from the config alone and does not read the player's record. A gain of 5
// reads "+5".
void UnitBeautyIconHeadItem::Assign(std::int32_t beautyId, std::int32_t getValue, std::int32_t state) {
  const config::Beauty* row = BeautyHelper::GetBeautyConfig(beautyId);
  if (_icon) _icon->SetUrl(row ? row->HeadIcon : std::string());
  // The server's state 1 is page 0; a state of 0 or less (down to the lowest int32) shows no page.
  SetBeautyPage(_state, state > 0 ? state - 1 : -1);
  SetFieldText(_getText, "+" + std::to_string(getValue));
  // Takes the quality from the config row, unlike the companion cell, which asks the helper by id.
  // Without a row the quality page stays as it was.
  if (row) SetQualityPage(_quality, row->Quality);
}

}  // namespace companion
