/*
 * Draws the engraving screen of one halidom and sends its engrave, save and give-up requests.
 * Assgin picks the halidom, binds its frames and redraws; after that OnUpdate redraws while the
 * halidom or item data is dirty, so the result of a request shows up through the data and not
 * through the tap handlers. The redraw first stores the star count, because costs, caps and the
 * needle are looked up by it. It also leaves behind the quality share and the verdict on the
 * pending values, which later decide whether a tap asks for confirmation. The smaller widget
 * classes hold the values they are given and paint them line by line.
 */
#include "gear/halidoms/ui/HalidomEngraveDialog.h"

#include <algorithm>

#include "config/AdditionAttrTypeTable.h"
#include "config/HalidomStar.h"
#include "config/HalidomUnlockTable.h"
#include "config/rules/Gear2.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/GearHalidoms.h"
#include "gear/GearUi.h"
#include "gear/halidoms/HalidomData.h"
#include "gear/halidoms/HalidomHelper.h"
#include "gear/halidoms/ui/HalidomDialog.h"
#include "gear/halidoms/ui/HalidomWidgets.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {

namespace detail_HalidomEngraveDialog {

// Renderers compare the present and the previous attributes by index, so both lists must be in the
// same order. The sort is stable, so entries of equal type keep their relative order.
void SortByType(std::vector<pbproto::AttributeInfo>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const pbproto::AttributeInfo& a, const pbproto::AttributeInfo& b) { return a.Type < b.Type; });
}
// The star row of the halidom's current stars; none without it.
const config::HalidomStar* StarRow(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? HalidomHelper::GetHalidomStarConfig(id, HalidomHelper::GetHalidomStars(*agent, id)) : nullptr;
}
// The (attribute id, cap) pairs of a star row.
std::vector<std::pair<std::int32_t, double>> Caps(const config::HalidomStar* row) {
  // AttrLimit is a flat list of id and cap in turn: {6, 0.2, 7, 0.4} gives (6, 0.2) and (7, 0.4).
  // A trailing id without a cap is dropped by the i + 1 test, and a null row gives no pairs.
  std::vector<std::pair<std::int32_t, double>> caps;
  if (!row) return caps;
  for (std::size_t i = 0; i + 1 < row->AttrLimit.size(); i += 2) {
    caps.emplace_back(static_cast<std::int32_t>(row->AttrLimit[i]), row->AttrLimit[i + 1]);
  }
  return caps;
}
// A value's share of its cap; a cap of 0 counts as reached.
double Fill(double value, double cap) { return cap > 0 ? value / cap : 1.0; }
std::string Text(const char* key) { return player::UITextHelper::GetStr(key); }
// The time an effect shows.
constexpr float kVfxSeconds = 1.0f;

// The line is held weakly across the delay, so a pending flash does not keep it alive. Afterwards
// it may be gone or disposed, and then nothing is played.
platform::Task<> FlashLater(std::weak_ptr<platform::GObject> line) {
  co_await platform::Delay(0.1);
  auto held = line.lock();
  auto* effect = dynamic_cast<UnitHalidomEffect*>(held.get());
  if (effect && !effect->IsDisposed()) ui::PlayVFXOneShot(effect->_vfx1, kVfxSeconds);
}

}  // namespace detail_HalidomEngraveDialog

// One instance is shared by the whole program and built on first use. Its campTotalScore callback
// may be empty, and RenderScore then counts the camp score as 0.
HalidomScreenServices& HalidomScreenServices::Get() {
  static HalidomScreenServices services;
  return services;
}

// ---- UnitHalidomFrame ----

void UnitHalidomFrame::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_state2", _state2);
  f.Control("_img", _img, "GLoader");
  f.Control("_barNormal", _barNormal, "GProgressBar");
  f.Control("_barUp", _barUp, "GProgressBar");
  f.Control("_barDown", _barDown, "GProgressBar");
  f.Control("_vfx", _vfx, "GLoader3D");
}

void UnitHalidomFrame::SetState(int n) { SelectGearPage(_state, n); }
void UnitHalidomFrame::SetState2(int n) { SelectGearPage(_state2, n); }

// Both bars take the same fill, so the caller passes one share for a rise and a fall alike. The
// maximum is 1 because fill is already a share of the cap.
void UnitHalidomFrame::SetDiffSlider(double fill) {
  for (platform::GProgressBar* bar : {_barUp, _barDown}) {
    if (!bar) continue;
    bar->SetMax(1);
    bar->SetValue(fill);
  }
}

void UnitHalidomFrame::SetNormalSlider(double fill) {
  if (!_barNormal) return;
  _barNormal->SetMax(1);
  _barNormal->SetValue(fill);
}

void UnitHalidomFrame::SetIcon(const std::string& icon) {
  if (_img) _img->SetUrl(icon);
}

void UnitHalidomFrame::PlayVfx() { ui::PlayVFXOneShot(_vfx, detail_HalidomEngraveDialog::kVfxSeconds); }

// ---- UnitHalidomEffect ----

void UnitHalidomEffect::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_stateStyle", _stateStyle);
  f.Control("_attrName", _attrName, "GTextField");
  f.Control("_attrValue", _attrValue, "GTextField");
  f.Control("_attrValue2", _attrValue2, "GTextField");
  f.Control("_vfx1", _vfx1, "GLoader3D");
}

// Mixed attributes have their own name and value texts, so their ids are passed on to
// SetMixedAttr. Callers may therefore hand over an id of either kind.
void UnitHalidomEffect::SetAttr(std::int32_t attrId, double value) {
  if (player::UITextHelper::IsMixedAttr(attrId)) {
    SetMixedAttr(attrId, value);
    return;
  }
  if (_attrName) _attrName->SetText(player::UITextHelper::GetAttrName(attrId, true));
  if (_attrValue) _attrValue->SetText(player::UITextHelper::GetAttrValue(attrId, value));
}

void UnitHalidomEffect::SetMixedAttr(std::int32_t attrId, double value) {
  if (_attrName) _attrName->SetText(player::UITextHelper::GetMixedAttrName(attrId, false));
  if (_attrValue) _attrValue->SetText(player::UITextHelper::GetMixedAttrValue(attrId, value));
}

void UnitHalidomEffect::SetState(int n) { SelectGearPage(_state, n); }
void UnitHalidomEffect::SetStateStyle(int n) { SelectGearPage(_stateStyle, n); }

void UnitHalidomEffect::SetScoreText(std::int64_t value) {
  if (_attrValue2) _attrValue2->SetText(player::UITextHelper::GetFight(value));
}

// The flash runs detached from the caller, which gets no result. With play false nothing starts,
// so renderers can call this for every line.
void UnitHalidomEffect::PlayVfx(bool play) {
  if (play) detail_HalidomEngraveDialog::FlashLater(weak_from_this()).Forget();
}

// ---- UnitHalidomResult ----

void UnitHalidomResult::ConstructFromResource() {
  // Binding comes first because it fills _list1 and _list2, which the next lines test and use.
  ui::UIControlBinding::BindFields(this, this);
  if (_list1) _list1->SetItemRenderer([this](int i, platform::GObject* obj) { RenderValue(i, obj); });
  if (_list2) _list2->SetItemRenderer([this](int i, platform::GObject* obj) { RenderScore(i, obj); });
}

void UnitHalidomResult::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_list1", _list1, "GList");
  f.Control("_list2", _list2, "GList");
}

void UnitHalidomResult::SetState(int n) { SelectGearPage(_state, n); }

// Shows one set of values without comparison. Clearing cmpInfos and compare matters when the same
// widget showed a comparison before; the renderers would otherwise still mark rises and falls.
void UnitHalidomResult::SetData(const std::vector<pbproto::AttributeInfo>& list) {
  infos = list;
  cmpInfos.clear();
  compare = false;
  if (_list1) _list1->SetNumItems(static_cast<int>(infos.size()));
  if (_list2) _list2->SetNumItems(addCount);
}

// Shows the pending values and marks each against the current ones. The vectors and the flag are
// stored before the item counts are set, because the renderers read them.
void UnitHalidomResult::SetData(const std::vector<pbproto::AttributeInfo>& current,
                                const std::vector<pbproto::AttributeInfo>& pending) {
  infos = pending;
  cmpInfos = current;
  compare = true;
  if (_list1) _list1->SetNumItems(static_cast<int>(infos.size()));
  if (_list2) _list2->SetNumItems(addCount);
}

void UnitHalidomResult::RenderValue(int i, platform::GObject* obj) {
  auto* line = dynamic_cast<UnitHalidomEffect*>(obj);
  if (!line || i < 0 || i >= static_cast<int>(infos.size())) return;
  const pbproto::AttributeInfo& v = infos[static_cast<std::size_t>(i)];
  if (player::UITextHelper::IsMixedAttr(v.Type)) {
    line->SetMixedAttr(v.Type, v.Value);
  } else {
    line->SetAttr(v.Type, v.Value);
  }
  if (!compare) {
    line->SetState(0);
    return;
  }
  // The partner is found by index and not by type, so the two lists must run in the same order. A
  // line beyond the end of cmpInfos is compared with 0 and so counts as a gain when its value is
  // positive.
  const double c = i < static_cast<int>(cmpInfos.size()) ? cmpInfos[static_cast<std::size_t>(i)].Value : 0;
  if (v.Value > c) {
    line->SetState(1);
  } else if (v.Value < c) {
    line->SetState(2);
  } else {
    // Equal values still get a comparison page: an unchanged 0.05 takes page 1 like a rise, an
    // unchanged 0 takes page 2 like a fall. Page 0 is kept for lists without comparison.
    line->SetState(v.Value != 0 ? 1 : 2);
  }
}

void UnitHalidomResult::RenderScore(int i, platform::GObject* obj) {
  auto* line = dynamic_cast<UnitHalidomEffect*>(obj);
  core::GameAgent* agent = core::GameAgent::Default();
  if (!line || !agent) return;
  // Style pages are counted from 1, list lines from 0.
  line->SetStateStyle(i + 1);
  const auto& score = HalidomScreenServices::Get().campTotalScore;
  const std::int64_t power = agent->Get<player::PlayerData>().info.force;
  const std::int64_t camp = score ? score() : 0;
  const HalidomData& data = agent->Get<HalidomData>();
  // Just the first two lines have a score behind them; further ones show 0 on the neutral page.
  if (i > 1) {
    line->SetScoreText(0);
    line->SetState(0);
    return;
  }
  const std::int64_t now = i == 0 ? power : camp;
  if (!compare) {
    line->SetScoreText(now);
    line->SetState(0);
    return;
  }
  // In a comparison the line shows the changed total, not the difference. With 1000 now and 1200
  // after the change it reads 1200 on page 1; 900 would give page 2 and 1000 page 0.
  const std::int64_t temp = i == 0 ? data.changeTotalForce : data.changeTotalCampScore;
  line->SetScoreText(temp);
  line->SetState(now < temp ? 1 : now == temp ? 0 : 2);
}

// ---- The popups ----

void UnitHalidomDetails::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (!_list) return;
  _list->SetItemRenderer([this](int i, platform::GObject* obj) {
    auto* line = dynamic_cast<UnitHalidomPropData*>(obj);
    if (!line || i < 0 || i >= static_cast<int>(infos.size())) return;
    const pbproto::AttributeInfo& attr = infos[static_cast<std::size_t>(i)];
    // The list is the saved entries followed by the cap: the cap's line is the last one.
    const bool cap = static_cast<std::size_t>(i) + 1 == infos.size();
    line->Assign(detail_HalidomEngraveDialog::Text(cap ? "HalidomLimitText" : "HalidomCurText"), attr.Type, attr.Value);
  });
}

// The caller must put the cap last, since the renderer labels the final entry as the limit and the
// ones before it as current values.
void UnitHalidomDetails::SetData(std::vector<pbproto::AttributeInfo> list) {
  infos = std::move(list);
  if (_list) _list->SetNumItems(static_cast<int>(infos.size()));
}

void UnitHalidomQualityDetails::SetState(int n) { SelectGearPage(_state, n); }

// ---- HalidomEngraveDialog ----

void HalidomEngraveDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Wrap("_money", _money);
  f.Controller("_state", _state);
  f.Controller("_tips", _tips);
  f.Controller("_tipsStar", _tipsStar);
  f.Controller("_tipsQuality", _tipsQuality);
  f.Controller("_stateLevelMax", _stateLevelMax);
  f.Control("_img", _img, "GLoader");
  f.Control("_title", _title, "GTextField");
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Control("_zhiZhen", _zhiZhen);
  f.Control("_attrList1", _attrList1, "GList");
  f.Control("_attrList2", _attrList2, "GList");
  f.Wrap("_starList", _starList);
  f.Control("_halidom", _halidom, "UnitHalidomButton");
  f.Control("_btnStarTips", _btnStarTips, "GButton");
  f.Control("_btnQualityTips", _btnQualityTips, "GButton");
  f.Control("_btnSave", _btnSave, "GButton");
  f.Control("_btnGiveup", _btnGiveup, "GButton");
  f.Control("_selectBtn", _selectBtn, "GButton");
  f.Wrap("_btnEngrave", _btnEngrave);
  f.Wrap("_btnHighEngrave", _btnHighEngrave);
  f.Control("_result1", _result1, "UnitHalidomResult");
  f.Control("_result2", _result2, "UnitHalidomResult");
  f.Control("_details", _details, "UnitHalidomDetails");
  f.Control("_starDetails", _starDetails, "UnitHalidomStarDetails");
  f.Control("_qualityDetails", _qualityDetails, "UnitHalidomQualityDetails");
  f.Wrap("_cost1", _cost1);
  f.Wrap("_cost2", _cost2);
  UIDialog::DescribeFields(f);
}

// Sets the renderers and tap handlers that do not depend on a halidom. The frames' handlers are
// set in InitHalidom instead, because which frames are in use follows from the star row.
void HalidomEngraveDialog::InitComponent() {
  const auto lines = [](const std::vector<pbproto::AttributeInfo>& now, const std::vector<pbproto::AttributeInfo>& before,
                        bool mixed, int i, platform::GObject* obj) {
    auto* line = dynamic_cast<UnitHalidomEffect*>(obj);
    if (!line || i < 0 || i >= static_cast<int>(now.size())) return;
    const pbproto::AttributeInfo& attr = now[static_cast<std::size_t>(i)];
    if (mixed) {
      line->SetMixedAttr(attr.Type, attr.Value);
    } else {
      line->SetAttr(attr.Type, attr.Value);
    }
    // A line flashes when its value differs from the one at the same index before the last
    // refresh. Without an earlier entry, as on first opening, it does not flash.
    const bool changed = i < static_cast<int>(before.size()) && before[static_cast<std::size_t>(i)].Value != attr.Value;
    line->PlayVfx(changed);
  };
  if (_attrList1) {
    // The lambda lines is copied into the renderer, since the local one ends with this method. The
    // two attribute vectors are read through this, so each render sees their present content.
    _attrList1->SetItemRenderer([this, lines](int i, platform::GObject* obj) { lines(baseAttr, lastBaseAttr, false, i, obj); });
  }
  if (_attrList2) {
    _attrList2->SetItemRenderer([this, lines](int i, platform::GObject* obj) { lines(slgAttr, lastSlgAttr, true, i, obj); });
  }
  OnGearTap(_selectBtn, [this] { OnSelectClicked(); });
  OnGearTap(_btnSave, [this] { OnSaveClicked(); });
  OnGearTap(_btnGiveup, [this] { OnGiveupClicked(); });
  if (_btnEngrave) OnGearTap(_btnEngrave->Content(), [this] { OnEngraveClicked(false); });
  if (_btnHighEngrave) OnGearTap(_btnHighEngrave->Content(), [this] { OnEngraveClicked(true); });
  OnGearTap(_btnStarTips, [this] {
    if (_starDetails) _starDetails->SetVisible(true);
    SelectGearPage(_tipsStar, 1);
  });
  OnGearTap(_btnQualityTips, [this] {
    if (_qualityDetails) {
      _qualityDetails->SetVisible(true);
      // The quality page is worked out at the tap, because curPercent changes with each refresh.
      _qualityDetails->SetState(GetQualityTipsState());
    }
    SelectGearPage(_tipsQuality, 1);
  });
}

platform::Task<bool> HalidomEngraveDialog::WaitReady() {
  co_await LoadHalidomScreenTables();
  co_return true;
}

// Switches the dialog to a halidom and may be called again on an open dialog, as WarnOtherHalidom
// does. InitHalidom must come before the refresh, which uses its frames and its ten-fold choice;
// the money list comes after it because it needs the new star count. The query goes out last, so
// the screen is first drawn from the data at hand.
void HalidomEngraveDialog::Assgin(std::int32_t id) {
  halidomId = id;
  InitHalidom();
  RefreshHalidomInfo();
  RefreshMoneyListShow();
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    HalidomHelper::RequestHalidomInfo(*agent, pbproto::HalidomRequestType::HalidomReqQueryTempForce, id, false, false, false);
  }
}

void HalidomEngraveDialog::InitHalidom() {
  const config::HalidomUnlock* row = config::HalidomUnlockTable::Instance().Get(halidomId);
  if (_img) _img->SetUrl(row ? row->ImgPath : std::string());
  if (_title) _title->SetText(row ? row->Name : std::string());
  if (_halidom) _halidom->Assgin(halidomId, true);
  // The ten-fold choice is kept in local storage and shared by all halidoms; with nothing stored
  // it is off.
  isTenFold = player::UserLocalStorageHelper::GetInt(config::ClientParameterTable::HalidomEngraveSelected, 0) == 1;
  if (_selectBtn) _selectBtn->SetSelected(isTenFold);
  // The frames follow this halidom's own star row.
  btnFrames.fill(nullptr);
  const auto caps = detail_HalidomEngraveDialog::Caps(detail_HalidomEngraveDialog::StarRow(halidomId));
  for (std::size_t i = 0; i < caps.size() && i < btnFrames.size(); ++i) {
    // Children are found by name: pair 0 belongs to btnEngrave1, pair 1 to btnEngrave2 and so on.
    // A missing child leaves a null entry, which the progress refresh skips while still counting
    // its pair.
    auto* frame = _widget ? dynamic_cast<UnitHalidomFrame*>(_widget->GetChild("btnEngrave" + std::to_string(i + 1))) : nullptr;
    btnFrames[i] = frame;
    if (!frame) continue;
    frame->SetCustomData(std::to_string(i + 1));
    // The same frames are set up again on each Assgin. Without the clear, handlers would pile up
    // and one tap would run OnFrameClicked several times.
    frame->OnClick().Clear();
    const int k = static_cast<int>(i) + 1;
    frame->OnClick().Add([this, k](auto&) { OnFrameClicked(k); });
    const config::AdditionAttrType* attr = config::AdditionAttrTypeTable::Instance().Get(caps[i].first);
    frame->SetIcon(attr ? attr->Icon : std::string());
  }
}

// Redraws everything that depends on the halidom's data. The star count is taken first because the
// costs and the progress look up their star row by it.
void HalidomEngraveDialog::RefreshHalidomInfo() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  stars = HalidomHelper::GetHalidomStars(*agent, halidomId);
  if (_starList) _starList->SetStars(stars);
  RefreshCosts();
  RefreshResultInfo();
  RefreshAttrInfo();
  SelectGearPage(_stateLevelMax, HalidomHelper::CheckHalidomEngraveMaxLevel(*agent, halidomId) ? 1 : 0);
  RefreshHalidomProgress();
  RefreshRedDots();
}

void HalidomEngraveDialog::RefreshCosts() {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::HalidomStar* row = HalidomHelper::GetHalidomStarConfig(halidomId, stars);
  // A cost is an (item id, count) pair. A cell whose row is missing or whose cost has fewer than
  // two numbers is left as it was.
  const auto show = [&](const std::shared_ptr<widget::UnitConsumeAsset>& cell, const std::vector<std::int32_t>* cost) {
    if (!cell || !cost || cost->size() < 2 || !agent) return;
    // The count is widened to 64 bits before the multiplication, so a large price times
    // TenFoldTimes does not overflow 32 bits.
    const std::int64_t count = static_cast<std::int64_t>((*cost)[1]) * (isTenFold ? TenFoldTimes : 1);
    cell->SetItemEnough(item::ItemHelper::GetIcon((*cost)[0]).value_or(""), count,
                        item::BuyHelper::GetMoneyNum(*agent, (*cost)[0]) >= count, false);
  };
  show(_cost1, row ? &row->NormalDrawCost : nullptr);
  show(_cost2, row ? &row->AdvanceDrawCost : nullptr);
}

// Chooses between the plain page and the page that sets saved against pending values, and records
// whether the pending ones lose nothing.
void HalidomEngraveDialog::RefreshResultInfo() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::HalidomInfo* info = agent ? HalidomHelper::GetHalidomInfo(*agent, halidomId) : nullptr;
  if (!info || info->UnSaveStamp.empty()) {
    SelectGearPage(_state, 0);
    // With nothing pending there is no loss to report, so the flag goes back to true and no
    // verdict remains from an earlier engraving.
    isAllGoodProp = true;
    return;
  }
  SelectGearPage(_state, 1);
  std::vector<pbproto::AttributeInfo> current;
  // Collects the saved values in the order of the pending ones, because RenderValue pairs the two
  // lists by index. A pending type without a saved value adds no entry.
  for (const pbproto::AttributeInfo& pending : info->UnSaveStamp) {
    for (const pbproto::AttributeInfo& saved : info->StampAttributes) {
      if (saved.Type == pending.Type) current.push_back(saved);
    }
  }
  if (_result1) {
    _result1->SetState(0);
    _result1->SetData(current);
  }
  if (_result2) {
    _result2->SetState(1);
    _result2->SetData(current, info->UnSaveStamp);
  }
  isAllGoodProp = CheckPropIsAllGood(current, info->UnSaveStamp);
}

// Rebuilds both attribute lists and keeps their former content for the flash test. The copy must
// be taken before the clear. A second refresh with unchanged data finds equal values and flashes
// nothing.
void HalidomEngraveDialog::RefreshAttrInfo() {
  using detail_HalidomEngraveDialog::SortByType;
  lastBaseAttr = baseAttr;
  lastSlgAttr = slgAttr;
  SortByType(lastBaseAttr);
  SortByType(lastSlgAttr);
  baseAttr.clear();
  slgAttr.clear();
  core::GameAgent* agent = core::GameAgent::Default();
  const std::vector<pbproto::AttributeInfo>* saved = agent ? HalidomHelper::GetEngraveAttrList(*agent, halidomId) : nullptr;
  for (const pbproto::AttributeInfo& attr : saved ? *saved : std::vector<pbproto::AttributeInfo>{}) {
    // Plain attributes and the base ones among the mixed go to the first list; the other mixed
    // ones go to the second. Every saved attribute thus lands in exactly one list.
    const bool base = player::UITextHelper::IsMixedBaseAttr(attr.Type) || !player::UITextHelper::IsMixedAttr(attr.Type);
    (base ? baseAttr : slgAttr).push_back(attr);
  }
  SortByType(baseAttr);
  SortByType(slgAttr);
  if (_attrList1) _attrList1->SetNumItems(static_cast<int>(baseAttr.size()));
  if (_attrList2) _attrList2->SetNumItems(static_cast<int>(slgAttr.size()));
}

// Sets each frame's bars and the needle. The overall quality is the average share of the caps:
// with 50 of 100 and 200 of 200 the sum is 0.5 + 1.0 and curPercent becomes 0.75.
void HalidomEngraveDialog::RefreshHalidomProgress() {
  using detail_HalidomEngraveDialog::Fill;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const auto caps = detail_HalidomEngraveDialog::Caps(HalidomHelper::GetHalidomStarConfig(halidomId, stars));
  float sum = 0;
  for (std::size_t i = 0; i < caps.size(); ++i) {
    const auto [attrId, cap] = caps[i];
    const double cur = HalidomHelper::GetCurStampValue(*agent, halidomId, attrId);
    const double next = HalidomHelper::GetUnSaveStampValue(*agent, halidomId, attrId);
    UnitHalidomFrame* frame = i < btnFrames.size() ? btnFrames[i] : nullptr;
    // The sum takes the saved value only, so pending values do not move the needle. It is added
    // before the frame test, so a pair without a frame still counts.
    sum += static_cast<float>(Fill(cur, cap));
    if (!frame) continue;
    // The difference is drawn just for a positive pending value that is not equal to the saved
    // one; otherwise the frame shows the saved value alone.
    if (next > 0 && next != cur) {
      const bool rise = next > cur;
      frame->SetState2(0);
      frame->SetState(rise ? 1 : 2);
      frame->PlayVfx();
      // The difference bar takes the larger value and the normal bar the smaller, so the gap
      // between them is the change. With a cap of 100, going from 40 to 60 or from 60 to 40 gives
      // 0.6 and 0.4 both times; just the page tells rise from fall.
      frame->SetDiffSlider(Fill(rise ? next : cur, cap));
      frame->SetNormalSlider(Fill(rise ? cur : next, cap));
    } else {
      frame->SetState(0);
      // Page 1 marks a value that has reached its cap, and a cap of 0 or less counts as reached,
      // in line with Fill.
      frame->SetState2(cap <= 0 || cur >= cap ? 1 : 0);
      frame->SetNormalSlider(Fill(cur, cap));
    }
  }
  // Without pairs the quality is 0 and the needle stays at its start.
  const float pairs = static_cast<float>(caps.size());
  curPercent = pairs > 0 ? sum / pairs : 0.0f;
  // Maps the share onto the needle's track: 0 is minProgressX, 0.75 is three quarters of the way
  // to maxProgressX. The height is left alone.
  if (_zhiZhen) _zhiZhen->SetXY(minProgressX + curPercent * (maxProgressX - minProgressX), _zhiZhen->Y());
}

// Must run again when the ten-fold choice changes, because the checks take it into account.
void HalidomEngraveDialog::RefreshRedDots() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (_btnEngrave) _btnEngrave->SetMode(HalidomHelper::CheckEngraveNormalRedDot(*agent, halidomId, isTenFold));
  if (_btnHighEngrave) _btnHighEngrave->SetMode(HalidomHelper::CheckEngraveAdvanceRedDot(*agent, halidomId, isTenFold));
}

void HalidomEngraveDialog::RefreshMoneyListShow() {
  if (!_money) return;
  const config::HalidomStar* row = HalidomHelper::GetHalidomStarConfig(halidomId, stars);
  std::vector<std::int32_t> shown;
  if (row && !row->NormalDrawCost.empty()) shown.push_back(row->NormalDrawCost[0]);
  if (row && !row->AdvanceDrawCost.empty()) shown.push_back(row->AdvanceDrawCost[0]);
  _money->SetShowList(std::move(shown));
  _money->Refresh(true);
}

// Turns curPercent into page 0, 1 or 2. The table holds whole percents, so an entry of 80 is
// reached at a share of 0.8. The higher threshold is tested first, as a share that reaches it
// would normally pass the lower one too. If the table is too short for a threshold, that page is
// never chosen.
int HalidomEngraveDialog::GetQualityTipsState() const {
  const std::vector<std::int32_t>& counts = config::ParameterTable::HalidomStampAttrChangeCount;
  const auto at = [&](std::size_t i) { return i < counts.size() ? counts[i] / 100.0 : 0.0; };
  if (counts.size() > 10 && curPercent >= at(10)) return 2;
  if (counts.size() > 5 && curPercent >= at(5)) return 1;
  return 0;
}

// True when each current value has a pending one of the same type that is at least as high. Saved
// 5 and 3 against pending 6 and 3 passes; against 9 and 2 it fails, since a gain does not make up
// for a loss.
bool HalidomEngraveDialog::CheckPropIsAllGood(const std::vector<pbproto::AttributeInfo>& current,
                                              const std::vector<pbproto::AttributeInfo>& pending) {
  if (current.size() != pending.size()) return false;
  for (const pbproto::AttributeInfo& now : current) {
    auto it = std::find_if(pending.begin(), pending.end(), [&](const pbproto::AttributeInfo& p) { return p.Type == now.Type; });
    if (it == pending.end() || it->Value < now.Value) return false;
  }
  return true;
}

void HalidomEngraveDialog::OnSelectClicked() {
  // The check box has flipped its own tick; the choice follows it.
  isTenFold = _selectBtn ? _selectBtn->Selected() : !isTenFold;
  // Stored at once, so that the next InitHalidom, for this halidom or another, reads the same
  // choice.
  player::UserLocalStorageHelper::SetInt(config::ClientParameterTable::HalidomEngraveSelected, isTenFold ? 1 : 0,
                                         core::DataValidityType::Permanent);
  RefreshCosts();
  RefreshRedDots();
}

// Nothing is redrawn here; the page changes when OnUpdate sees the data change.
void HalidomEngraveDialog::OnSaveClicked() {
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    HalidomHelper::RequestHalidomInfo(*agent, pbproto::HalidomRequestType::HalidomReqStampSave, halidomId, false, false, false);
  }
}

// Discards the pending values. When they are as good as the saved ones or better, the player is
// asked first, unless the reminder was switched off through SkipTip.
void HalidomEngraveDialog::OnGiveupClicked() {
  // The id is copied at the tap, so the request names this halidom even if the dialog shows
  // another by the time the notice is confirmed.
  const std::int32_t id = halidomId;
  const auto giveUp = [id, this] {
    if (core::GameAgent* agent = core::GameAgent::Default()) {
      // Giving up uses the same request type as saving; the second of the three flags is what
      // tells them apart.
      HalidomHelper::RequestHalidomInfo(*agent, pbproto::HalidomRequestType::HalidomReqStampSave, id, false, true, isTenFold);
    }
  };
  if (HalidomHelper::SkipTip || !isAllGoodProp) {
    giveUp();
    return;
  }
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  ui::UIHelper::ShowNoticeDialog(
      detail_HalidomEngraveDialog::Text("GlacierGroupConfirmTitle"),
      detail_HalidomEngraveDialog::Text("HalidomEngraveGoodPropTips"), false,
      [self, giveUp] {
        // The dialog may have been closed while the notice was open. The lock must come first,
        // because giveUp reads isTenFold through this.
        if (self.lock()) giveUp();
      },
      {}, [](bool ticked) { HalidomHelper::SetSelect(ticked); })
      .Forget();
}

// Checks come in a fixed order: first the price, then unsaved values, and only then is anything
// sent. A player who is short of the item is led to its sources and not asked about unsaved
// values.
void HalidomEngraveDialog::OnEngraveClicked(bool advance) {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::HalidomStar* row = HalidomHelper::GetHalidomStarConfig(halidomId, stars);
  if (!agent) return;
  const std::vector<std::int32_t>* cost = row ? (advance ? &row->AdvanceDrawCost : &row->NormalDrawCost) : nullptr;
  if (cost && cost->size() >= 2) {
    // The same product as in RefreshCosts, so the amount asked for here matches the one shown on
    // the button.
    const std::int64_t need = static_cast<std::int64_t>((*cost)[1]) * (isTenFold ? TenFoldTimes : 1);
    if (item::BuyHelper::GetMoneyNum(*agent, (*cost)[0]) < need) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, (*cost)[0], 0).Forget();
      return;
    }
  }
  // The action is wrapped so that it can run now or after the player's answer in WarnOtherHalidom.
  const auto next = [this, advance] { SendEngrave(advance); };
  if (HalidomHelper::CheckHaveUnSaveStamp(*agent, halidomId)) {
    WarnOtherHalidom(next);
    return;
  }
  next();
}

void HalidomEngraveDialog::SendEngrave(bool advance) {
  if (advance) {
    SendAdvance();
    return;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  ui::PlayVFXOneShot(_vfx, detail_HalidomEngraveDialog::kVfxSeconds);
  HalidomHelper::RequestHalidomInfo(*agent, pbproto::HalidomRequestType::HalidomReqStamp, halidomId, false, false, isTenFold);
}

// An advanced engraving below the first quality threshold needs a confirmation, unless
// SkipHighEngrave is set. From page 1 upwards it is sent directly. It differs from the normal
// request by the first flag.
void HalidomEngraveDialog::SendAdvance() {
  const auto send = [this] {
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) return;
    ui::PlayVFXOneShot(_vfx, detail_HalidomEngraveDialog::kVfxSeconds);
    HalidomHelper::RequestHalidomInfo(*agent, pbproto::HalidomRequestType::HalidomReqStamp, halidomId, true, false, isTenFold);
  };
  if (HalidomHelper::SkipHighEngrave || GetQualityTipsState() > 0) {
    send();
    return;
  }
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  ui::UIHelper::ShowNoticeDialog(
      detail_HalidomEngraveDialog::Text("HalidomHighQualitySureText"),
      detail_HalidomEngraveDialog::Text("HalidomHighQualitySureTips"), false,
      [self, send] {
        // send uses this, so it runs only while the dialog still exists.
        if (self.lock()) send();
      },
      {}, [](bool ticked) { HalidomHelper::SetHighEngraveSelect(ticked); })
      .Forget();
}

// Asks what to do with the halidom that holds unsaved values before next may run. Confirming
// discards them and goes on; the other button switches to that halidom, and next is dropped.
void HalidomEngraveDialog::WarnOtherHalidom(std::function<void()> next) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const std::int32_t other = HalidomHelper::GetUnSaveStampHalidomId(*agent);
  // An id of 0 means that no halidom holds unsaved values; there is nothing to ask, and next is
  // not run.
  if (other == 0) return;
  const config::HalidomUnlock* row = config::HalidomUnlockTable::Instance().Get(other);
  const std::string name = row ? row->Name : std::string();
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  ui::UIHelper::ShowMsgDialog(
      detail_HalidomEngraveDialog::Text("HalidomUnsaveStapTipsTitle"),
      player::UITextHelper::GetStr("HalidomUnsaveStapTipsContent", name, name),
      [self, other, next] {
        if (!self.lock()) return;
        if (core::GameAgent* a = core::GameAgent::Default()) {
          // The discard goes out before next, so the request for the new engraving follows it.
          HalidomHelper::RequestHalidomInfo(*a, pbproto::HalidomRequestType::HalidomReqStampSave, other, false, true, false);
        }
        next();
      },
      [self, this, other] {
        if (!self.lock()) return;
        // The shown attributes belong to the halidom being left. Once they are cleared, the
        // refresh inside Assgin has no earlier values to compare with, so the switch itself makes
        // no line flash.
        baseAttr.clear();
        slgAttr.clear();
        Assgin(other);
        auto host = std::dynamic_pointer_cast<IHalidomTabHost>(ui::UIDialogManager::Instance().GetDialog("HalidomTabDialog"));
        // The surrounding tab dialog keeps its own halidom id and must follow, or it would stay on
        // the one just left.
        if (host) host->SetHalidomId(other);
      })
      .Forget();
}

// Opens the popup of one frame. k counts from 1 and serves both as the page of _tips and, less
// one, as the index of the pair.
void HalidomEngraveDialog::OnFrameClicked(int k) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_details) return;
  _details->SetVisible(true);
  SelectGearPage(_tips, k);
  const auto caps = detail_HalidomEngraveDialog::Caps(HalidomHelper::GetHalidomStarConfig(halidomId, stars));
  if (k < 1 || k > static_cast<int>(caps.size())) return;
  const auto [attrId, cap] = caps[static_cast<std::size_t>(k - 1)];
  detailAttr.clear();
  const std::vector<pbproto::AttributeInfo>* saved = HalidomHelper::GetEngraveAttrList(*agent, halidomId);
  for (const pbproto::AttributeInfo& attr : saved ? *saved : std::vector<pbproto::AttributeInfo>{}) {
    if (attr.Type == attrId) detailAttr.push_back(attr);
  }
  pbproto::AttributeInfo limit;
  limit.Type = attrId;
  limit.Value = cap;
  // The cap goes in after the saved values, as UnitHalidomDetails expects. With 0.05 saved and a
  // cap of 0.2 the popup gets two lines; with nothing saved it gets the cap alone.
  detailAttr.push_back(limit);
  _details->SetData(detailAttr);
}

// Watches the item data as well as the halidom data, because owned amounts decide the cost colours
// and the dots. While the dialog is not visible nothing is redrawn.
void HalidomEngraveDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && (agent->Get<HalidomData>().IsDirty() || agent->Get<item::ItemData>().IsDirty())) RefreshHalidomInfo();
}

}  // namespace gear
