/*
 * Draws the pending events as a row of icons and turns a tap on one into a jump. The dialog checks
 * the unlock once at its show, then asks the component each frame to refresh; the component copies
 * the entry list from the feed node and has its list render one cell per entry. Each cell keeps a
 * shared pointer to its entry, so a tap reads the entry's current values and not those at the time
 * of drawing.
 */
#include "home/ui/InfoFlowDialog.h"

#include "config/InfoFlowTable.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableManager.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "social/chat/ChatHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace home {

// ---- InfoFlowItem ----

void InfoFlowItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<InfoFlowItem>(); });
}

void InfoFlowItem::ConstructFromResource() {
  GButton::ConstructFromResource();
  // Binding looks up children by name, so it has to follow the base call that builds them.
  ui::UIControlBinding::BindFields(this, this);
  OnClick().Add([this](platform::EventContext&) { OnButtonClick(); });
}

void InfoFlowItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_redNum", _redNum, "GTextField");
  f.Controller("_redDot", _redDot);
  f.Control("_ts", _ts);
  f.Transition("_attack", _attack);
}

// A cell may be given a different entry on a later redraw, so each mark is set both ways: a cell
// that showed an attack must lose its alarm when it next shows a hospital. A type without a table
// row gets an empty icon url.
void InfoFlowItem::Assign(social::InfoFlowInfoPtr info) {
  _info = std::move(info);
  if (!_info) return;
  using Type = social::InfoFlowType;
  const config::InfoFlow* row = config::InfoFlowTable::Instance().Get(static_cast<std::int32_t>(_info->Type));
  if (_icon) _icon->SetUrl(row ? row->Icon : std::string());
  if (_info->Type == Type::Chat) {
    // Page 1 exists only on a controller with at least two pages.
    if (_redDot && _redDot->PageCount() > 1) _redDot->SetSelectedIndex(1);
    if (_redNum) _redNum->SetText(std::to_string(_info->ParamValue()));
  } else {
    platform::uitk::SelectPage(_redDot, 0);
  }
  const bool alarm = _info->Type == Type::Scouted || _info->Type == Type::Attack;
  if (_ts) _ts->SetVisible(alarm);
  if (_attack) {
    if (alarm) {
      _attack->Play();
    } else {
      _attack->Stop();
    }
  }
}

void InfoFlowItem::OnButtonClick() {
  if (!_info) return;
  using Type = social::InfoFlowType;
  switch (_info->Type) {
    case Type::Chat:
      if (auto* agent = core::GameAgent::Default()) social::ChatHelper::OpenPrivateChat(*agent).Forget();
      break;
    case Type::Scouted:
    case Type::Attack:
      social::InfoFlowHelper::JumpToWarning();
      break;
    case Type::Building: {
      // An empty list leaves the tap without a target; a shortened one starts again at its head.
      const auto* list = _info->ParamList();
      if (!list || list->empty()) break;
      social::InfoFlowHelper::JumpToSlB(social::InfoFlowHelper::NextBuildingTarget(*_info));
      break;
    }
    case Type::hospital:
    case Type::Academy:
    case Type::Researsh:
    case Type::Training:
    case Type::MainCityFull:
    case Type::BuildingBubbleFull:
      // For these kinds the value is the building to jump to, whereas for a chat the same value is
      // the number drawn on the icon.
      social::InfoFlowHelper::JumpToSlB(_info->ParamValue());
      break;
  }
}

// ---- InfoFlowComponent ----

void InfoFlowComponent::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<InfoFlowComponent>(); });
}

void InfoFlowComponent::ConstructFromResource() {
  GComponent::ConstructFromResource();
  ui::UIControlBinding::BindFields(this, this);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { RendererItem(index, item); });
}

void InfoFlowComponent::DescribeFields(ui::BindFieldList& f) {
  f.Control("_mask", _mask);
  f.Control("_list", _list, "GList");
}

// Without force, a clean node ends the call before anything is copied or logged. The dirty flag is
// only read here, not cleared.
void InfoFlowComponent::Refresh(bool force) {
  auto* agent = core::GameAgent::Default();
  if (!agent) return;
  const auto& data = agent->Get<social::InfoFlowData>();
  if (!force && !data.IsDirty()) return;
  core::Log::Info("[InfoFlow] Refresh");
  // The copy must be replaced before the item count is set, because the renderer indexes into
  // _infos.
  _infos = data.GetInfosList();
  if (_list) _list->SetNumItems(static_cast<int>(_infos.size()));
  // The width follows the count: three entries give 3 * 102 = 306, and an empty feed gives 0.
  SetSize(kItemWidth * static_cast<float>(_infos.size()), Height());
}

// The chat entry is brought up to date first so that the forced redraw already includes it.
void InfoFlowComponent::OnShow() {
  if (auto* agent = core::GameAgent::Default()) {
    social::InfoFlowHelper::InitChatData(*agent);
    social::InfoFlowHelper::ChatOp(*agent);
  }
  Refresh(true);
}

void InfoFlowComponent::RendererItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<InfoFlowItem*>(item);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _infos.size()) return;
  cell->Assign(_infos[static_cast<std::size_t>(index)]);
}

// ---- InfoFlowDialog ----

void InfoFlowDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "InfoFlowComponent");
  UIDialog::DescribeFields(f);
}

// The icon table is loaded before the dialog counts as ready, so the first cells drawn in OnShow
// can find their icons. If the base is not ready, the load is skipped.
platform::Task<bool> InfoFlowDialog::WaitReady() {
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  if (!ready) co_return false;
  co_await data::TableManager::Instance().LoadTable<config::InfoFlowTable>();
  co_return true;
}

void InfoFlowDialog::OnShow() {
  UIDialog::OnShow();
  if (!unlock::SystemUnlockHelper::CheckUnlock(core::GameAgent::Default(), config::SystemUnlockID::InfoFlow, false)) {
    if (_list) _list->SetVisible(false);
    _isClose = true;
  }
  // This runs for a locked feed as well: the row is filled once but stays hidden, and _isClose
  // then holds back the later refreshes.
  if (_list) _list->OnShow();
}

void InfoFlowDialog::RefreshNow() {
  if (!_isClose && _list) _list->Refresh(true);
}

// The unforced call keeps an idle frame down to a check of the dirty flag.
void InfoFlowDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (!_isClose && _list) _list->Refresh(false);
}

}  // namespace home
