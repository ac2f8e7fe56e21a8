/*
 * Shows the reinforcements of one map tile by polling the shared SlgAssitantData model instead of
 * waiting for a reply. Assign stores the world and the unit and sends the detail request; when
 * OnUpdate later finds the model dirty, it copies the model into the dialog's fields and redraws
 * the target, the count and the rows from those copies. The toggle only changes which of two
 * copied vectors is listed, so it needs no new request. The join button hands the stored world and
 * unit on to the coach operation screen.
 */
#include "mapscreens/SlgAssitantDialog.h"

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "config/SlgCastle.h"
#include "config/SlgCastleTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "mapscreens/ListRows.h"
#include "mapscreens/SlgAssembleCoachItem.h"
#include "net/messages/SlgUnitViews.h"
#include "platform/uitk/Controller.h"
#include "worldmap/model/SlgAssembleData.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

namespace detail_SlgAssitantDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

}  // namespace detail_SlgAssitantDialog

namespace assistscreen = detail_SlgAssitantDialog;

SlgAssitantDialog::SlgAssitantDialog() {
  if (core::GameAgentBase* agent = assistscreen::Agent()) _slgData = &agent->Get<worldmap::SlgData>();
}

void SlgAssitantDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_selectBtn", _selectBtn, "GButton");
  f.Control("_helpName", _helpName, "GTextField");
  f.Control("_count", _count, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_joinBtn", _joinBtn, "GButton");
  f.Control("_head", _head);
  f.Controller("_state", _state);
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  UIDialog::DescribeFields(f);
}

void SlgAssitantDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_selectBtn) _selectBtn->OnClick().Add([this](platform::EventContext&) { OnClickBlock(); });
  if (_joinBtn) _joinBtn->OnClick().Add([this](platform::EventContext&) { OnJoinClicked(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { OnSlgAssembleCoachItemRenderer(i, item); });
}

// The world is kept as a bare pointer, so it must outlive the dialog, while the unit info is
// shared. With a null info no request is sent, and OnJoinClicked does nothing as well.
void SlgAssitantDialog::Assign(worldmap::ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) {
  slgWorld = &world;
  slgUnitDetailInfo = info;
  if (!info) return;
  tileIndex = info->TileIndex();
  worldmap::SlgAssitantHelper::RequestSlgAssistanceDetail(tileIndex);
}

void SlgAssitantDialog::OnUpdate() {
  core::GameAgentBase* agent = assistscreen::Agent();
  if (agent && agent->Get<worldmap::SlgAssitantData>().IsDirty()) {
    // RefreshMembers must come first, because the other two calls read the fields it copies from
    // the model.
    RefreshMembers();
    RefreshTarget();
    ShowList();
  }
  // Runs on every update, dirty or not, so the row cells are also updated between two data
  // changes.
  ListRows::UpdateEach(cells_);
}

void SlgAssitantDialog::RefreshMembers() {
  core::GameAgentBase* agent = assistscreen::Agent();
  if (!agent) return;
  const auto& data = agent->Get<worldmap::SlgAssitantData>();
  assistanceLimit = data.assistanceLimit;
  currentTargetInfo = data.currentTargetInfo;
  assistanceMemberInfos = &data.assistanceMemberInfos;
  allMemberInfos = data.assistanceMemberInfos;
  onlyMyInfos = worldmap::SlgAssitantHelper::GetAssistantOnlyMyInfo();
  const bool camp = currentTargetInfo && currentTargetInfo->CampInfo.has_value();
  if (_state) _state->SetSelectedIndex(camp ? 0 : 1);
  // With the toggle on, this count can exceed the player's own teams. The renderer ignores indexes
  // past the shown vector, and ShowList, which OnUpdate calls afterwards, sets the count for the
  // chosen list.
  ListRows::SetNumItems(_list, cells_, static_cast<int>(allMemberInfos.size()));
}

void SlgAssitantDialog::RefreshTarget() {
  if (currentTargetInfo && currentTargetInfo->CampInfo.has_value()) {
    const pbproto::SlgAssistanceTargetCampInfo& camp = *currentTargetInfo->CampInfo;
    if (const auto& head = camp::CampServices::Get().assignDecorationHead) head(_head, camp.Decoration);
    if (_helpName) _helpName->SetText(camp.Name);
  } else if (currentTargetInfo && currentTargetInfo->CastleInfo.has_value()) {
    const std::int32_t castleId = currentTargetInfo->CastleInfo->CastleId;
    if (_slgData && _modelLoader) {
      // The model comes from the live castle store and the name from the config table, so either
      // can be drawn when the other has no entry.
      if (auto castle = _slgData->CastleStore.FindElement(castleId)) {
        _modelLoader->SetUrl(castle->GetModelRes().value_or(std::string()));
        _modelLoader->SetScale(0.6f);
      }
    }
    const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
    const config::SlgCastle* row = version && version->SlgCastleTable() ? version->SlgCastleTable()->Get(castleId) : nullptr;
    if (_helpName && row) _helpName->SetText(row->Name);
  }
  // Counts all teams whatever the toggle says: three teams under a limit of 5 read "3/5" even
  // while only two own teams are listed.
  if (_count) _count->SetText(std::to_string(allMemberInfos.size()) + "/" + std::to_string(assistanceLimit));
}

void SlgAssitantDialog::ShowList() {
  ListRows::SetNumItems(_list, cells_, static_cast<int>((onlyShowSelf ? onlyMyInfos : allMemberInfos).size()));
}

void SlgAssitantDialog::OnClickBlock() {
  onlyShowSelf = _selectBtn && _selectBtn->Selected();
  ShowList();
}

// Only a camp target carries an owner id; for a castle, or before a target is known, the cells
// receive an empty string.
std::string SlgAssitantDialog::CaptainId() const {
  if (currentTargetInfo && currentTargetInfo->CampInfo.has_value()) return currentTargetInfo->CampInfo->PlayerId;
  return {};
}

void SlgAssitantDialog::OnSlgAssembleCoachItemRenderer(int index, platform::GObject* item) {
  // Must pick the same vector as ShowList, otherwise the row count and the row contents would
  // disagree.
  const auto& shown = onlyShowSelf ? onlyMyInfos : allMemberInfos;
  if (!item || index < 0 || static_cast<std::size_t>(index) >= shown.size()) return;
  camp::CellWrapper(cells_, item).Assign(shown[static_cast<std::size_t>(index)], CaptainId(), tileIndex);
}

void SlgAssitantDialog::OnJoinClicked() {
  if (!slgWorld || !slgUnitDetailInfo) return;
  // Until a castle target has arrived, currentTargetInfo does not say castle and the cost type is
  // the plain assist one.
  const bool castle = currentTargetInfo && currentTargetInfo->CastleInfo.has_value();
  pbproto::CoachCostParam cost;
  cost.Type = castle ? pbproto::CoachBehaviorCostType::CoachBehaviorCostAssistCastle
                     : pbproto::CoachBehaviorCostType::CoachBehaviorCostAssist;
  cost.DestTileIndex = 0;
  worldmap::SlgViewHelper::OpenCoachOperation(*slgWorld, worldmap::SlgCoachOperationType::Assistant, slgUnitDetailInfo, cost);
}

}  // namespace mapscreens
