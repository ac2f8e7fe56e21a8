/*
 * Runs the two dialogs that trade summoning points for a single draw. Both follow one pattern: a
 * change of money or bag seen in OnUpdate repaints through Show, and ClickDraw tests the points
 * again before it sends anything. On success ClickDraw writes the pool and the count 1 to
 * DrawCardHelper's shared state, deals with the input lock, sends the draw and closes. PointDialog
 * takes its need ready-made from Assign, while PointStoreDialog works it out from the chosen pool
 * and the race reduction. A pool's Cost holds the currency id first and the amount second, so its
 * size is tested before it is read.
 */
#include "commerce/PointDialogs.h"

#include <algorithm>
#include <cmath>

#include "commerce/DrawCardHelper.h"
#include "commerce/GachaScreens.h"
#include "config/DrawPoolTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/LocalStorage.h"
#include "core/ServerNumber.h"
#include "data/params/Commerce.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemShowData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"

namespace commerce {

namespace detail_PointDialogs {

core::GameAgent* Agent() { return core::GameAgent::Default(); }

// Without an agent the player counts as owning 0 points, so a positive need is then not met.
std::int64_t Points(std::int32_t id) {
  core::GameAgent* agent = Agent();
  return agent ? agent->Get<player::MoneyData>().Get(id) : 0;
}

// The bag is watched as well as the money; CloseStore marks the bag changed even though no item
// moved.
bool Changed() {
  core::GameAgent* agent = Agent();
  return agent && (agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty());
}

// A race point pool's need: its cost less the race reduction.
double RaceNeed(const config::DrawPool& pool) {
  core::GameAgent* agent = Agent();
  const double reduce =
      agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionReduceDrawRaceAccumulateTimes, 0)
            : 0;
  // The caller must have checked that Cost has two entries. A cost of 100 with a reduction of 10
  // gives 90. The result stays a double and is not clamped, so a large reduction gives a need
  // below 0, which any balance of 0 or more meets.
  return pool.Cost[1] - reduce;
}

void Tip(std::string_view key) { ui::UIHelper::ShowTip(player::UITextHelper::GetStr(key)).Forget(); }

}  // namespace detail_PointDialogs

// ---- PointDialog ----

void PointDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_heroName", _heroName, "GTextField");
  f.Control("_content", _content, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void PointDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_cancelBtn) _cancelBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickDraw(); });
}

void PointDialog::OnUpdate() {
  // Points can arrive while the dialog is open, so the button is judged again. The need itself
  // stays as Assign stored it.
  if (detail_PointDialogs::Changed()) Show();
}

// Show reads the stored members, so it comes last. The pointer vfx is kept for ClickDraw and stays
// the caller's; it has to live until the draw is tapped.
void PointDialog::Assign(std::int32_t poolId, platform::GLoader3D* vfx, float DisableInputTime, double MaxNum, bool showStar) {
  _drawPoolId = poolId;
  _vfx = vfx;
  _DisableInputTime = DisableInputTime;
  _MaxNum = MaxNum;
  if (_list) _list->SetVisible(showStar);
  Show();
}

void PointDialog::Show() {
  const config::DrawPool* row = config::DrawPoolTable::Instance().Get(_drawPoolId);
  // An unknown pool leaves the texts and the button as they were.
  if (!row) return;
  if (_title) _title->SetText(row->Name);
  if (_heroName) _heroName->SetText(row->Desc.empty() ? std::string() : row->Desc[0]);
  // The need fills the pool's text template: with 90, "Need {0} points" reads "Need 90 points". A
  // pool with no such text shows a blank line.
  if (_content) _content->SetText(row->Desc2.empty() ? std::string() : core::CompositeFormat::Format(row->Desc2[0], _MaxNum));
  if (row->Cost.size() >= 2 && _okBtn) {
    // Owning exactly the need is enough: 90 of 90 leaves the button lit, 89 greys it. Greying is a
    // look here; the refusal and its tip come from ClickDraw.
    _okBtn->SetGrayed(_MaxNum > static_cast<double>(detail_PointDialogs::Points(row->Cost[0])));
  }
}

void PointDialog::ClickDraw() {
  core::GameAgent* agent = detail_PointDialogs::Agent();
  const config::DrawPool* row = config::DrawPoolTable::Instance().Get(_drawPoolId);
  if (!agent || !row || row->Cost.size() < 2) return;
  if (_MaxNum > static_cast<double>(detail_PointDialogs::Points(row->Cost[0]))) {
    detail_PointDialogs::Tip("DrawNotEnough");
    return;
  }
  // For a DrawDefine pool the hero limit is tested for one more hero. On refusal the dialog stays
  // open, with nothing sent and the shared draw state untouched.
  if (row->Type == pbproto::DrawType::DrawDefine && !item::ItemHelper::CheckItemBoxHeroMax(1)) return;
  // The shared pool and count are set before the request, so code that handles the draw's result
  // finds this draw's values there.
  DrawCardHelper::CurrentPool = _drawPoolId;
  DrawCardHelper::PoolCount = 1;
  // A lock time of 0 means a draw without effect or input lock, and then isWaitDrawAni below
  // becomes false as well.
  if (_DisableInputTime > 0) {
    // The caller's effect plays once, for the input lock.
    ui::PlayVFXOneShot(_vfx, _DisableInputTime);
    ui::UIHelper::SetDisableInput(true, _DisableInputTime);
  }
  agent->Get<item::ItemShowData>().isWaitDrawAni = _DisableInputTime != 0;
  DrawCardHelper::DrawCard(*agent, _drawPoolId, 1, pbproto::DrawUseType::DrawUseNormal);
  Close();
}

// ---- PointStoreDialog ----

void PointStoreDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_num", _num, "GTextField");
  f.Control("_drawBtn", _drawBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_chooseBtn", _chooseBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void PointStoreDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { CloseStore(); });
  if (_drawBtn) _drawBtn->OnClick().Add([this](platform::EventContext&) { ClickDraw(); });
  const auto& pools = config::ClientParameterTable::RaceDrawPointPool;
  // The list gets one slot per pool, null at first, so that slot i still belongs to pool i when a
  // button is absent from the layout.
  _raceBtnList.assign(pools.size(), nullptr);
  for (std::size_t i = 0; i < pools.size(); ++i) {
    // The layout counts from 1: pool index 0 looks for "widget.race1".
    platform::GObject* child =
        Content ? Content->GetChildByPath(core::CompositeFormat::Format("widget.race{0}", i + 1)) : nullptr;
    auto* button = dynamic_cast<platform::GButton*>(child);
    _raceBtnList[i] = button;
    const config::DrawPool* row = config::DrawPoolTable::Instance().Get(pools[i]);
    if (!button || !row) continue;
    if (auto* raceIcon = dynamic_cast<platform::GLoader*>(button->GetChild("raceIcon"))) raceIcon->SetUrl(row->Icon);
    // The id is copied for the handler, so a tap does not depend on the loop or on the pool list
    // still being the same.
    const std::int32_t id = pools[i];
    // Earlier handlers are dropped, which leaves the button with just the one added next. That one
    // selects a race and repaints; it does not draw.
    button->OnClick().Clear();
    button->OnClick().Add([this, id](platform::EventContext&) {
      _drawPoolId = id;
      Show();
    });
    if (row->Cost.size() >= 2) {
      if (auto* icon = dynamic_cast<platform::GLoader*>(button->GetChild("icon"))) {
        if (auto url = item::ItemHelper::GetIcon(row->Cost[0])) icon->SetUrl(*url);
      }
      if (auto* num = dynamic_cast<platform::GTextField*>(button->GetChild("num2"))) {
        // The need less the server's reduction is a shown figure: held at the int64's ends, NaN as 0.
        num->SetText(std::to_string(core::ServerNumber::HeldForDisplay<std::int64_t>(detail_PointDialogs::RaceNeed(*row))));
      }
    }
  }
}

void PointStoreDialog::OnUpdate() {
  if (detail_PointDialogs::Changed()) Show();
}

void PointStoreDialog::Show() {
  using detail_PointDialogs::Points;
  const auto& pools = config::ClientParameterTable::RaceDrawPointPool;
  auto it = std::find(pools.begin(), pools.end(), _drawPoolId);
  // With no race chosen this is -1, which equals no index, so the loop turns every button it
  // reaches to the unselected page.
  const int chosen = it == pools.end() ? -1 : static_cast<int>(it - pools.begin());
  for (std::size_t i = 0; i < _raceBtnList.size() && i < pools.size(); ++i) {
    platform::GButton* button = _raceBtnList[i];
    const config::DrawPool* row = config::DrawPoolTable::Instance().Get(pools[i]);
    if (!button || !row) continue;
    platform::uitk::SelectPage(button->GetController("select"), static_cast<int>(i) == chosen ? 1 : 0);
    if (row->Cost.size() >= 2) {
      // The same boundary as the greyed button and ClickDraw, written the other way round: need 90
      // with 90 points is payable.
      const bool payable = detail_PointDialogs::RaceNeed(*row) <= static_cast<double>(Points(row->Cost[0]));
      platform::uitk::SelectPage(button->GetController("state"), payable ? 1 : 0);
    }
  }
  const config::DrawPool* pool = config::DrawPoolTable::Instance().Get(_drawPoolId);
  std::int64_t amount = 0;
  if (pool && pool->Cost.size() >= 2 && config::ItemTable::Instance().Get(pool->Cost[0])) {
    if (_icon) _icon->SetUrl(item::ItemHelper::GetIcon(pool->Cost[0]).value_or(""));
    amount = Points(pool->Cost[0]);
  } else {
    if (_icon) _icon->SetUrl("");
    // Until a race with a usable cost is chosen, the balance shown is that of the currency
    // defaultCost, with no icon.
    amount = Points(defaultCost);
  }
  if (_num) _num->SetText(std::to_string(amount));
  // With no race chosen the button's greying is left alone; a tap then leads to the "ChooseRace"
  // tip.
  if (_drawPoolId >= 1 && pool && pool->Cost.size() >= 2 && _drawBtn) {
    _drawBtn->SetGrayed(detail_PointDialogs::RaceNeed(*pool) > static_cast<double>(Points(pool->Cost[0])));
  }
  if (_chooseBtn) {
    // A key that was never stored reads as 0, so the box starts unticked.
    _chooseBtn->SetSelected(player::UserLocalStorageHelper::GetInt(DrawCardHelper::RacePointEnoughKey, 0) > 0);
  }
}

void PointStoreDialog::ClickDraw() {
  if (_drawPoolId < 1) {
    detail_PointDialogs::Tip("ChooseRace");
    return;
  }
  core::GameAgent* agent = detail_PointDialogs::Agent();
  const config::DrawPool* pool = config::DrawPoolTable::Instance().Get(_drawPoolId);
  if (!agent || !pool || pool->Cost.size() < 2) return;
  // The need is worked out anew at the tap, so a balance or reduction that changed since the last
  // repaint counts.
  if (detail_PointDialogs::RaceNeed(*pool) > static_cast<double>(detail_PointDialogs::Points(pool->Cost[0]))) {
    detail_PointDialogs::Tip("DrawNotEnough");
    return;
  }
  if (pool->Type == pbproto::DrawType::DrawDefine && !item::ItemHelper::CheckItemBoxHeroMax(1)) return;
  DrawCardHelper::CurrentPool = _drawPoolId;
  DrawCardHelper::PoolCount = 1;
  // The effect belongs to another screen and plays if that screen is open; the lock and the draw
  // below do not depend on it.
  if (auto screen = ui::UIHelper::GetDialog<GachaCombineDialog>()) {
    // The race side's wish effect starts over and plays for the input lock.
    if (screen->_gachaRace && screen->_gachaRace->_vfxwish) {
      ui::PlayVFXOneShot(screen->_gachaRace->_vfxwish, config::ClientParameterTable::GacheDisableInputTime);
    }
  }
  ui::UIHelper::SetDisableInput(true, config::ClientParameterTable::GacheDisableInputTime);
  DrawCardHelper::DrawCard(*agent, _drawPoolId, 1, pbproto::DrawUseType::DrawUseNormal);
  // Leaving through CloseStore, as the back button and the mask do, also saves the check box after
  // a draw.
  CloseStore();
}

void PointStoreDialog::CloseStore() {
  if (_chooseBtn) {
    player::UserLocalStorageHelper::SetInt(DrawCardHelper::RacePointEnoughKey, _chooseBtn->Selected() ? 1 : 0,
                                           core::DataValidityType::Permanent);
    // Marking the bag changed lets code that watches ItemData, as Changed does here, take up the
    // new setting without an item having moved.
    if (core::GameAgent* agent = detail_PointDialogs::Agent()) agent->Get<item::ItemData>().SetDirty();
  }
  Close();
}

}  // namespace commerce
