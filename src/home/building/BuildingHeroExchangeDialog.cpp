#include "home/building/BuildingHeroExchangeDialog.h"

#include "camp/base/HomeBuildingWidgets.h"
#include "config/BuildingTable.h"
#include "config/HeroTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace home {

namespace detail_BuildingHeroExchangeDialog {
}  // namespace detail_BuildingHeroExchangeDialog

using namespace detail_BuildingHeroExchangeDialog;

// ---- BuildingExchangeRole ----

void BuildingExchangeRole::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BuildingExchangeRole>(); });
}

void BuildingExchangeRole::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void BuildingExchangeRole::DescribeFields(ui::BindFieldList& f) {
  f.Control("_role", _role, "UnitRole");
  f.Control("_exchangeBtn", _exchangeBtn, "GButton");
  f.Control("_upBtn", _upBtn, "GButton");
  f.Control("_offBtn", _offBtn, "GButton");
  f.Controller("_state", _state);
  f.Control("_buildingName", _buildingName, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
}

void BuildingExchangeRole::Assign(std::int32_t selectIndex, std::int32_t buildingId, const std::string& heroUid) {
  _selectIndex = selectIndex;
  _buildingId = buildingId;
  _heroUid = heroUid;
  // A reused row keeps one handler per button: the handlers read the row's current binding.
  if (!clickHooked_) {
    clickHooked_ = true;
    auto put = [this](platform::EventContext&) {
      if (auto* agent = core::GameAgentBase::Default()) BuildingHelper::ReqChangeHero(*agent, _buildingId, _selectIndex, _heroUid);
    };
    if (_exchangeBtn) _exchangeBtn->OnClick().Add(put);
    if (_upBtn) _upBtn->OnClick().Add(put);
    if (_offBtn) {
      _offBtn->OnClick().Add([this](platform::EventContext&) {
        if (auto* agent = core::GameAgentBase::Default()) BuildingHelper::ReqChangeHero(*agent, _buildingId, _selectIndex, "");
      });
    }
  }
  Show();
}

void BuildingExchangeRole::Show() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const pbproto::HeroInfo* hero = _heroUid.empty() ? nullptr : hero::HomeHeroHelper::GetHeroInfo(*agent, _heroUid);
  if (hero) {
    if (_role) _role->SetInfo(hero::HeroWrapInfo(std::make_shared<pbproto::HeroInfo>(*hero)));
    const config::Hero* row = config::HeroTable::Instance().Get(hero->HeroID);
    if (_name) _name->SetText(row ? row->Name : std::string());
    if (_num) _num->SetText(core::CompositeFormat::Format("{0:0.00}%", BuildingHelper::CalcHeroAddRate(*agent, _heroUid) * 100));
  }
  const std::int32_t working = BuildingHelper::GetBuildIdByHeroUid(*agent, _heroUid);
  const config::Building* building = working >= 1 ? config::BuildingTable::Instance().Get(working) : nullptr;
  if (_buildingName) _buildingName->SetText(building ? building->Name : std::string());
  int page = 1;
  if (working < 1) {
    page = 0;
  } else if (working == _buildingId && BuildingHelper::GetIndexByHeroUid(*agent, _heroUid) == _selectIndex) {
    page = 2;
  }
  platform::uitk::SelectPage(_state, page);
}

// ---- BuildingHeroExchangeDialog ----

void BuildingHeroExchangeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_workerList", _workerList, "GList");
  f.Control("_tab1", _tab1, "GButton");
  f.Control("_tab2", _tab2, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void BuildingHeroExchangeDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_workerList) {
    _workerList->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<BuildingExchangeRole*>(cell);
      if (!row || index < 0 || static_cast<std::size_t>(index) >= _allHeroUidList.size()) return;
      row->Assign(_selectIndex, _buildingId, _allHeroUidList[static_cast<std::size_t>(index)]);
    });
  }
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* slot = dynamic_cast<camp::UnitBuildingRole*>(cell);
      if (!slot || index < 0 || static_cast<std::size_t>(index) >= _heroUidList.size()) return;
      slot->Assign(index, _buildingId, _heroUidList[static_cast<std::size_t>(index)]);
      slot->IsSelect(index == _selectIndex);
      slot->OnClick().Clear();
      slot->OnClick().Add([this, index](platform::EventContext&) {
        core::GameAgentBase* agent = core::GameAgentBase::Default();
        if (agent && BuildingHelper::UnlockBySlot(*agent, _buildingId, index)) {
          _selectIndex = index;
          Show();
        } else {
          ui::UIHelper::ShowTipWithKey("BuildingUnlockTip");
        }
      });
    });
  }
  if (_tab1) {
    _tab1->OnClick().Add([this](platform::EventContext&) {
      _isAll = true;
      Show();
    });
  }
  if (_tab2) {
    _tab2->OnClick().Add([this](platform::EventContext&) {
      _isAll = false;
      Show();
    });
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void BuildingHeroExchangeDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && agent->Get<BuildingData>().IsDirty()) Show();
}

void BuildingHeroExchangeDialog::Assign(std::int32_t index, std::int32_t buildingId) {
  _selectIndex = index;
  _buildingId = buildingId;
  _isAll = true;
  Show();
}

void BuildingHeroExchangeDialog::Show() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  auto slots = BuildingHelper::GetHeroUidListById(*agent, _buildingId);
  _heroUidList = slots ? *slots : std::vector<std::string>{};
  const std::string current = BuildingHelper::GetHeroUidByIdIndex(*agent, _buildingId, _selectIndex);
  _allHeroUidList = BuildingHelper::GetAllHeroUid(*agent, _isAll, current);
  if (_list) {
    _list->SetNumItems(static_cast<int>(_heroUidList.size()));
    _list->RefreshVirtualList();
  }
  if (_workerList) {
    _workerList->SetNumItems(static_cast<int>(_allHeroUidList.size()));
    _workerList->RefreshVirtualList();
  }
}

}  // namespace home
