/*
 * Opens the visit to another player's base and feeds the base class from that player's profile.
 * Visit opens the screen and hands the profile to Assign, which stores it and runs Init and
 * Refresh; these call back into GetBuildingInfo, GetCampInfo and the row hooks while the world is
 * built. The like state and the popularity come from the message board data shared through the
 * game agent, not from the stored profile. Update polls that data so that a server push reaches
 * the head bar.
 */
#include "camp/base/SLBVisitorDialog.h"

#include <utility>

#include "camp/base/SLBBaseWorld.h"
#include "camp/base/SLBHUDItem.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBMsgBoardData.h"
#include "camp/buildings/SlgBMsgBoardDialog.h"
#include "camp/scene/SLBManager.h"
#include "config/Building.h"
#include "config/BuildingTable.h"
#include "config/Camp.h"
#include "config/CampTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgentBase.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "data/params/CampBase.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/RichText.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"
#include "view/scene/SceneHelper.h"

namespace camp {

namespace ClientParameterFields = data::ClientParameterFields;

namespace detail_SLBVisitorDialog {

// May be null, so the callers here test it before use.
core::GameAgentBase* VisitAgent() { return core::GameAgentBase::Default(); }

}  // namespace detail_SLBVisitorDialog

CampVisitServices& CampVisitServices::Get() {
  // Created on the first call and kept for the whole run; Reset assigns over this same object, so
  // references to it stay valid.
  static CampVisitServices services;
  return services;
}

SLBVisitorDialog::SLBVisitorDialog() = default;

SLBVisitorDialog::~SLBVisitorDialog() = default;

// The profile is taken by value because the coroutine suspends twice before Assign reads it; a
// reference could outlive the caller's object. The board request goes out before the battle check,
// so a refused visit sends it too.
platform::Task<> SLBVisitorDialog::Visit(pbproto::PlayerDetailInfo info) {
  if (core::GameAgentBase* agent = detail_SLBVisitorDialog::VisitAgent())
    SlgBMsgBoardHelper::RequestPlayerMsgBoardInfos(*agent, info.PlayerUid);
  if (view::SceneHelper::IsBattleScene(view::SceneHelper::GetCurSceneType())) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::RejectVisit);
    co_return;
  }
  auto dialog = co_await ui::UIHelper::OpenDialog<SLBVisitorDialog>("SLBVisitorDialog", {}, true);
  if (!dialog) co_return;
  co_await platform::Yield();
  // Closed in the frame waited (a tap on its close, a close of every screen): its controls are gone.
  if (dialog->state == ui::State::Close || !dialog->Content) co_return;
  dialog->Assign(info);
}

void SLBVisitorDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_head", _head);
  f.Control("_playerName", _playerName);
  f.Control("_force", _force);
  f.Control("_popularity", _popularity);
  f.Control("_btnLike", _btnLike);
  f.Controller("_liked", _liked);
  f.Control("_medal", _medal);
  f.Control("_widget", _widget);
  f.Control("_backBtn", _backBtn);
  SLBVisitorBaseDialog::DescribeFields(f);
}

platform::Task<bool> SLBVisitorDialog::WaitReady() {
  // Assign depends on all three waits: InitWorld walks the tables, Init looks for the manager in
  // the scene, and the grid bytes must be there for LoadGrid.
  co_await SLBBaseWorld::LoadTables();
  co_await view::SceneHelper::WaitScene(core::SceneType::Home);
  co_await WaitGrid();
  co_return true;
}

void SLBVisitorDialog::InitComponent() {
  SLBVisitorBaseDialog::InitComponent();
  // The head bar's controls sit in the overlay.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // The handlers are added after the overlay has been bound, since that step may be what fills the
  // two button fields.
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnLike) _btnLike->OnClick().Add([this](platform::EventContext&) { OnClickLike(); });
}

void SLBVisitorDialog::OnOpen() {
  SLBVisitorBaseDialog::OnOpen();
  // The head bar is not opaque: taps beside it reach the base scene (pan and zoom), while its
  // like and back buttons take theirs. The toolkit finds no object under a point, so there is
  // nothing to set; making it untouchable would refuse its buttons' taps.
}

void SLBVisitorDialog::Update() {
  SLBVisitorBaseDialog::Update();
  core::GameAgentBase* agent = detail_SLBVisitorDialog::VisitAgent();
  // Only the like mark and the count are redrawn here, which spares the head and medal services a
  // call on each dirty frame.
  if (HasInfo() && agent && agent->Get<SlgBMsgBoardData>().IsDirty()) RefreshLikeArea();
}

void SLBVisitorDialog::Assign(const pbproto::PlayerDetailInfo& detailInfo) {
  // The profile is stored before Init because building the world already asks for its records.
  // Clearing both maps keeps skins of an earlier profile from staying behind under ids the new one
  // lacks.
  _detailInfo = detailInfo;
  homeRecords_.clear();
  campRecords_.clear();
  Init();
  Refresh();
}

void SLBVisitorDialog::OnRefresh() {
  if (_panel) {
    // Refresh runs on assign, show and hide, so the earlier handler is taken off first; otherwise
    // the handlers would add up and one tap would open the board several times.
    _panel->RemoveOnClick(onClickHandler_);
    onClickHandler_ = _panel->AddOnClick([this](SLBHUDBaseItem* item) { ClickOnSlgBuild(item); });
  }
  RefreshHead();
  RefreshLikeArea();
}

void SLBVisitorDialog::RefreshHead() {
  if (!_detailInfo) return;
  const auto& assignHead = CampServices::Get().assignDecorationHead;
  if (_head && assignHead) assignHead(_head, _detailInfo->decoration);
  // The name is the player's own text: never markup.
  platform::SetPlainText(_playerName, _detailInfo->PlayerName);
  if (_force) _force->SetText(player::UITextHelper::GetFight(_detailInfo->Force));
  // The cached count: it holds this client's like until the board's push says otherwise.
  if (_popularity) _popularity->SetText(std::to_string(CachedPopularity()));
  // Page 1 is the liked look, page 0 the other.
  platform::uitk::SelectPage(_liked, Liked() ? 1 : 0);
  if (_medal) {
    const auto& iconOf = CampVisitServices::Get().seasonLivenessIcon;
    // An unset slot and an empty answer end the same way: the url is cleared and the loader
    // hidden.
    const std::string icon = iconOf ? iconOf(_detailInfo->SeasonLiveness) : std::string();
    _medal->SetUrl(icon);
    _medal->SetVisible(!icon.empty());
  }
}

void SLBVisitorDialog::RefreshLikeArea() {
  if (!_detailInfo) return;
  platform::uitk::SelectPage(_liked, Liked() ? 1 : 0);
  if (_popularity) _popularity->SetText(std::to_string(CachedPopularity()));
}

void SLBVisitorDialog::ClickOnSlgBuild(SLBHUDBaseItem* item) {
  // Taps on other buildings end here. Config is tested before its id is read.
  if (!item || !item->Config || item->Config->GetID() != ClientParameterFields::MsgBoardID) return;
  ClickOnMsgBoard().Forget();
}

platform::Task<> SLBVisitorDialog::ClickOnMsgBoard() {
  if (!_detailInfo) co_return;
  // Both ids are copied before the wait: while the board opens, another Assign may replace the
  // profile or this screen may go away, and after the wait only these locals are used.
  const std::string uid = _detailInfo->PlayerUid;
  const std::string clanUid = _detailInfo->ClanUid;
  auto board = co_await ui::UIHelper::OpenDialog<SlgBMsgBoardDialog>("SlgBMsgBoardDialog");
  if (board) board->Assign(uid, clanUid);
}

void SLBVisitorDialog::OnClickLike() {
  core::GameAgentBase* agent = detail_SLBVisitorDialog::VisitAgent();
  if (!_detailInfo || !agent) return;
  // Liked also counts a like still waiting for its push, so a quick second tap ends in the tip.
  // With a cached count of 5, the first tap sends the like and shows 6; the second sends nothing
  // and 6 stays.
  if (Liked()) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::MsgBoardLikeAlready);
    return;
  }
  const std::string& uid = _detailInfo->PlayerUid;
  SlgBMsgBoardHelper::LikeMsgBoardAnnouncement(*agent, uid);
  SlgBMsgBoardHelper::LocalAddPlayerLikeNumber(*agent, uid);
  // Counts as liked until the board's push: a second tap before it sends nothing more.
  agent->Get<SlgBMsgBoardData>().AddPendingLike(uid);
  RefreshLikeArea();
  RefreshHead();
}

bool SLBVisitorDialog::Liked() const {
  core::GameAgentBase* agent = detail_SLBVisitorDialog::VisitAgent();
  if (!_detailInfo || !agent) return false;
  const std::string& uid = _detailInfo->PlayerUid;
  return SlgBMsgBoardHelper::IsLiked(*agent, uid) || agent->Get<SlgBMsgBoardData>().HasPendingLike(uid);
}

std::uint64_t SLBVisitorDialog::CachedPopularity() const {
  core::GameAgentBase* agent = detail_SLBVisitorDialog::VisitAgent();
  if (!_detailInfo || !agent) return 0;
  // Read from the board's cache by player id rather than from _detailInfo, whose own popularity
  // does not move when a like is added locally.
  return SlgBMsgBoardHelper::GetPlayerLocalPopNumber(*agent, _detailInfo->PlayerUid);
}

const pbproto::CampInfo* SLBVisitorDialog::GetCampInfo(std::int32_t id) {
  if (!_detailInfo) return nullptr;
  for (const pbproto::CampSkinSimpleInfo& entry : _detailInfo->campSkins) {
    if (entry.CampId != id) continue;
    // The world keeps the returned pointer, which a std::map allows: adding other ids does not
    // move this record, and asking for the same id again rewrites it in place at the same address.
    pbproto::CampInfo& record = campRecords_[id];
    record = pbproto::CampInfo{};
    record.CampId = entry.CampId;
    record.Skin = entry.CampSkinId;
    return &record;
  }
  // No entry means no record. For the main city id this also makes IsSlgOpened answer false,
  // through the inherited HasCampInfo.
  return nullptr;
}

const pbproto::BuildingInfo* SLBVisitorDialog::GetBuildingInfo(std::int32_t id) {
  if (!_detailInfo) return nullptr;
  // Home buildings and camps share the one skin list and are told apart by id alone. An entry with
  // id 8 and skin 801 gives a record with ID 8 and skin 801, its level left at the default; the
  // first matching entry wins.
  for (const pbproto::CampSkinSimpleInfo& entry : _detailInfo->campSkins) {
    if (entry.CampId != id) continue;
    pbproto::BuildingInfo& record = homeRecords_[id];
    record = pbproto::BuildingInfo{};
    record.ID = entry.CampId;
    record.SetSkin(entry.CampSkinId);
    return &record;
  }
  return nullptr;
}

void SLBVisitorDialog::HandleConfigOnCreate_Building(config::Building& config) {
  // Changes the screen's own copy, so the table row keeps its option: a hall named in the table
  // shows no name here, while the message board gets one even if its row has none.
  config.NameOption = config.ID == ClientParameterFields::MsgBoardID ? config::SlbNameOption::Name : config::SlbNameOption::None;
}

void SLBVisitorDialog::HandleConfigOnCreate_Camp(config::Camp& config) { config.NameOption = config::SlbNameOption::None; }

}  // namespace camp
