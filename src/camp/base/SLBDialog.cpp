/*
 * Builds the base world from the building and camp tables and keeps it, its HUD and the buttons
 * around it in step with the player's data. WaitReady loads the tables and the grid bytes, OnOpen
 * makes the world from them and OnShow attaches it to the scene manager. From then on Update polls
 * change flags and calls Refresh, which compares live records with the copies given to the world
 * before. Taps on HUD items end in JumpToDialog, which picks the dialog to open. Tweens and dialog
 * callbacks may fire after the screen is gone, so they test the shared alive_ flag first.
 */
#include "camp/base/SLBDialog.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "camp/base/SLBBaseWorld.h"
#include "camp/base/SLBDialogOpArea.h"
#include "camp/base/SLBHUDItem.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBSumData.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgPlayerWidget.h"
#include "camp/scene/SLBHelper.h"
#include "camp/scene/SLBInputSystem.h"
#include "camp/scene/SLBManager.h"
#include "camp/skins/CampSkinHelper.h"
#include "camp/skins/CampSkinServices.h"
#include "config/AccessoryTable.h"
#include "config/Building.h"
#include "config/BuildingLevelTable.h"
#include "config/BuildingTable.h"
#include "config/Camp.h"
#include "config/CampAcademySkillTable.h"
#include "config/CampCityHouseLevelTable.h"
#include "config/CampCityLevelTable.h"
#include "config/CampCoachLevelTable.h"
#include "config/CampFactoryChildLevelTable.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampFactoryLevelTable.h"
#include "config/CampFlagSlotTable.h"
#include "config/CampFlagStarTable.h"
#include "config/CampLevelTable.h"
#include "config/CampSkinTable.h"
#include "config/CampTable.h"
#include "config/CampWorkerTable.h"
#include "config/SlgChapterTable.h"
#include "config/SlgDefaultSkinTable.h"
#include "config/SlgSkinStarTable.h"
#include "config/TalentTable.h"
#include "core/GameAgentBase.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/ActivityEvents.h"
#include "data/params/CampBase.h"
#include "gridlib/Grid.h"
#include "modes/chapter/ChapterHelper.h"
#include "net/messages/building.pb.h"
#include "net/messages/camp.pb.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerValueData.h"
#include "player/PopulationPopups.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "view/model/ModelObject.h"
#include "view/scene/SceneHelper.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace camp {

namespace ClientParameterFields = data::ClientParameterFields;
using platform::Vector2;
using platform::Vector3;

namespace {

core::GameAgentBase* DefaultAgent() { return core::GameAgentBase::Default(); }

// Without an agent a camp counts as locked, and in InLevelUp as not being upgraded, so callers
// need no check of their own.
bool IsUnlocked(std::int32_t campId) {
  core::GameAgentBase* agent = DefaultAgent();
  return agent && SlgBuildingHelper::IsUnlock(*agent, campId);
}

bool InLevelUp(std::int32_t campId) {
  core::GameAgentBase* agent = DefaultAgent();
  return agent && SlgBuildingHelper::InLevelUpState(*agent, campId);
}

// A controller takes a page only when it has that page.
std::string FloatText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// A dialog by its row name as the class registered for it, without an argument.
platform::Task<std::shared_ptr<ui::UIDialog>> OpenByName(std::string name) {
  // A name without a dialog row gives an empty config and a null result. The callers cast that
  // result with dynamic_cast, which turns null into null, so they simply do nothing.
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  if (config.DialogName.empty()) co_return nullptr;
  co_return co_await ui::UIDialogManager::Instance().Open(std::move(config), {});
}

std::vector<std::int32_t> MoneyList(bool slg) {
  return slg ? ClientParameterFields::SlgWorldMoneyList : ClientParameterFields::BuildingMoneyList;
}

}  // namespace

// ---- SLBBaseWorld: shared with the visit screens ----

platform::Task<> SLBBaseWorld::LoadTables() {
  // The batches are awaited one after another, and the player widget's configuration comes last.
  // CampFactoryLevelTable and CampWorkerTable are not among them; WaitReady loads those for the
  // base screen itself.
  co_await data::TableHelper::LoadTable<config::BuildingTable, config::BuildingLevelTable, config::SlgSkinStarTable,
                                        config::SlgDefaultSkinTable, config::CampSkinTable>();
  co_await data::TableHelper::LoadTable<config::CampTable, config::CampCityHouseLevelTable, config::CampCoachLevelTable,
                                        config::CampCityLevelTable>();
  co_await data::TableHelper::LoadTable<config::CampAcademySkillTable, config::TalentTable, config::CampFlagStarTable,
                                        config::CampFlagSlotTable>();
  co_await data::TableHelper::LoadTable<config::SlgChapterTable, config::CampLevelTable, config::CampFactoryChildTable,
                                        config::CampFactoryChildLevelTable, config::AccessoryTable>();
  co_await SlgPlayerWidget::LoadConfig();
}

void SLBBaseWorld::SetBounds(SLBWorld& world, bool slg) {
  // Both corners have to be set before the sync. The sync does not clamp, so a camera outside the
  // new bounds is not pulled in here.
  CameraEntity& camera = world.cameraEntity;
  camera.boundMin = slg ? SLBHelper::Param2(ClientParameterFields::SlBMapBoundSlgMin, {-2.5f, -10.0f})
                        : SLBHelper::Param2(ClientParameterFields::SlBMapBoundMin, {-2.5f, -10.0f});
  camera.boundMax = slg ? SLBHelper::Param2(ClientParameterFields::SLBMapBoundSlgMax, {5.0f, 1.2f})
                        : SLBHelper::Param2(ClientParameterFields::SLBMapBoundMax, {5.0f, 1.2f});
  camera.SyncPosition(false);
}

std::shared_ptr<SLBHudPanel> SLBBaseWorld::CreateHudPanel(SLBManager& mgr, const std::shared_ptr<SLBWorld>& world,
                                                          const std::string& who) {
  const auto& names = ClientParameterFields::SLBHud;
  // The parameter holds the package and then the component. A missing entry falls back on its own,
  // so a list with one name keeps that package and uses "SLBHudPanel".
  const std::string pkg = names.size() > 0 ? names[0] : std::string("Slb_Entrance");
  const std::string res = names.size() > 1 ? names[1] : std::string("SLBHudPanel");
  auto panel = std::dynamic_pointer_cast<SLBHudPanel>(platform::UIPackage::CreateObject(pkg, res));
  // The cast also fails when the component exists but was created as another class, so the error
  // covers both a missing and a wrongly registered panel.
  if (!panel) {
    core::Log::Error(who + " ui://" + pkg + "/" + res + " is no SLBHudPanel");
    return nullptr;
  }
  // The product is 0.015625, so 64 panel units span one world unit. The same value goes to the UI
  // panel and to the HUD panel's own scale, and the two must agree for items to sit on their
  // buildings.
  constexpr float kScale = 10.0f / 1920.0f * 2.0f * 1.5f;
  if (mgr.panel) {
    mgr.panel->SetScale(kScale, kScale);
    mgr.panel->AddChild(panel);
  }
  panel->scale = kScale;
  // The origin is read once from the manager's transform, so the manager must already stand at its
  // final position when this runs.
  panel->origin = mgr.GetGameObject().GetTransform().Position();
  panel->SetWorld(world);
  return panel;
}

// ---- SLBDialog ----

SLBDialog::SLBDialog() = default;

// Clearing the flag stops callbacks that hold it weakly, including those of flights and dialogs
// that are not tracked here. The three tweens kept as members are killed as well.
SLBDialog::~SLBDialog() {
  *alive_ = false;
  if (vfxFollow_) vfxFollow_->Kill();
  if (guideMove_) guideMove_->Kill();
  if (guideEnd_) guideEnd_->Kill();
}

void SLBDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Wrap("_money", _money);
  f.Wrap("_player", _player);
  f.Wrap("_btnListTop", _btnListTop);
  f.Wrap("_btnList1", _btnList1);
  f.Wrap("_btnList2", _btnList2);
  f.Control("_fixBtn1", _fixBtn1, "SysFuncButton");
  f.Control("_fixBtn2", _fixBtn2, "SysFuncButton");
  f.Control("_btnListBg1", _btnListBg1);
  f.Control("_btnListBg2", _btnListBg2);
  f.Control("_chatItem", _chatItem);
  f.Control("_vfxUnlock", _vfxUnlock);
  f.Control("_slgChapter", _slgChapter, "SlgChapterPanel");
  f.Controller("showBag", showBag);
  f.Controller("_disableSlg", _disableSlg);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SLBDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampFactoryLevelTable, config::CampWorkerTable>();
  // Nothing later can build the world without these tables, so they come before the grid. When the
  // grid fails, the result is false and the Home scene is not waited for.
  co_await SLBBaseWorld::LoadTables();
  const bool gridLoaded = co_await WaitGrid();
  if (!gridLoaded) co_return false;
  co_await view::SceneHelper::WaitScene(core::SceneType::Home);
  co_return true;
}

platform::Task<bool> SLBDialog::WaitGrid() {
  // A missing or broken map is asked for a few times, then the screen gives up with a logged
  // error instead of waiting for ever or opening on a map it cannot build.
  for (int attempt = 1; attempt <= std::max(1, GridLoadAttempts); ++attempt) {
    auto package = platform::AssetPackageSystem::Current().GetDefaultPackage();
    auto load = package ? package->LoadRawFileAsync("data_SlbMap") : nullptr;
    if (load) co_await platform::WaitFor(load);
    // Success needs a handle as well as the status, since the bytes are read through it.
    if (load && load->Status() == platform::EOperationStatus::Succeed && load->Handle()) {
      const auto bytes = load->Handle()->Bytes();
      // The bytes are copied before the handle is released, because the view into them may not
      // outlive it.
      std::vector<std::uint8_t> grid(bytes.begin(), bytes.end());
      load->Handle()->Release();
      try {
        // A throwaway world parses the grid first, so a broken map is found here and not in
        // InitWorld while the screen is opening. A map that loads but does not parse is not tried
        // again: the same bytes would fail the same way.
        SLBWorld probe(0);
        probe.LoadGrid(grid);
        _gridBytes = std::move(grid);
        co_return true;
      } catch (const std::exception& e) {
        core::Log::Error(std::string("[SLBDialog] data_SlbMap is no grid: ") + e.what());
        co_return false;
      }
    }
    if (load && load->Handle()) load->Handle()->Release();
    core::Log::Warn("[SLBDialog] data_SlbMap load failed, attempt " + std::to_string(attempt));
    // There is no wait after the last attempt. With GridLoadAttempts at 3 the delay runs twice;
    // with 0 the loop still tries once and does not wait.
    if (attempt < GridLoadAttempts) co_await platform::Delay(GridRetryDelay);
  }
  core::Log::Error("[SLBDialog] data_SlbMap could not be loaded after " + std::to_string(GridLoadAttempts) + " attempts");
  co_return false;
}

void SLBDialog::InitComponent() {
  UIDialog::InitComponent();
  // A second binding pass looks inside _widget for the fields. It needs _widget to be set, so it
  // follows the base class's InitComponent.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  _opArea = std::make_unique<SLBDialogOpArea>();
  _opArea->InitComponent(Content.get());
}

void SLBDialog::OnOpen() {
  UIDialog::OnOpen();
  // The world must exist before anything below can lead to a refresh. It is built from the grid
  // bytes that WaitReady stored.
  Init();
  // The overlay and the top list are not opaque: taps beside their controls reach the base
  // scene, while the controls take theirs. The toolkit finds no object under a point, so there
  // is nothing to set; making them untouchable would refuse every control's tap.
  if (_btnListTop) {
    _btnListTop->SetMoreBtn(false, std::string());
    _btnListTop->Setup(1, nullptr);
  }
  // Both lists report through OnRefreshBtn, which tells them apart by address.
  if (_btnList1) _btnList1->Setup(11, [this](widget::SystemFuncList& list) { OnRefreshBtn(list); });
  if (_btnList2) _btnList2->Setup(12, [this](widget::SystemFuncList& list) { OnRefreshBtn(list); });
  if (_fixBtn1) _fixBtn1->Assign(config::SystemUnlockID::Bag);
  if (_fixBtn2) _fixBtn2->Assign(config::SystemUnlockID::Hero);
  CheckPopulationGrowth();
  SlgBuildingHelper::CheckWait(false);
}

void SLBDialog::OnRefreshBtn(widget::SystemFuncList& list) {
  platform::GObject* background = &list == _btnList1.get() ? _btnListBg1 : _btnListBg2;
  // A list without buttons hides its background, so no empty frame is left on the screen. Any list
  // other than _btnList1 is matched with the second background.
  if (background) background->SetVisible(list.Count() > 0);
  if (list.Content()) list.Content()->ResizeToFit();
}

void SLBDialog::Init() {
  _mgr = SLBManager::Find();
  // Without a manager _world stays null, and the other methods take that as the sign to do
  // nothing.
  if (!_mgr) {
    core::Log::Error("[SLBDialog] no SLBManager in the scene");
    return;
  }
  _world = std::make_shared<SLBWorld>(0);
  // The manager is moved before InitHudPanel runs, because CreateHudPanel copies its position as
  // the panel's origin. Swapping the two would place the HUD relative to the old position.
  _mgr->GetGameObject().GetTransform().SetPosition(SLBHelper::GetViewPos({}));
  _mgr->SetWorld(_world);
  InitWorld();
  InitHudPanel();
}

// Uses _mgr unchecked, so it may be called only after Init has found the manager.
void SLBDialog::InitHudPanel() { _panel = SLBBaseWorld::CreateHudPanel(*_mgr, _world, "[SLBDialog]"); }

// Gives the world a copy of the home record, not the live one. Refresh relies on this: it compares
// the level held by the entity with the live level, and a shared record would show no difference.
// homeCopies_ owns the copy, and the next clone of the same id destroys it, so the returned
// pointer must not be kept beyond that.
const pbproto::BuildingInfo* SLBDialog::CloneHome(std::int32_t id) {
  const pbproto::BuildingInfo* live = CampSkinServices::HomeRecord(id);
  if (!live) return nullptr;
  auto& slot = homeCopies_[id];
  slot = std::make_unique<pbproto::BuildingInfo>(*live);
  return slot.get();
}

// The camp counterpart of CloneHome, with the same ownership: campCopies_ holds one copy per id,
// replaced at the next clone. It returns null for a camp without a record and leaves an older copy
// in place.
const pbproto::CampInfo* SLBDialog::CloneCamp(std::int32_t id) {
  const pbproto::CampInfo* live = GetCampInfo(id);
  if (!live) return nullptr;
  auto& slot = campCopies_[id];
  slot = std::make_unique<pbproto::CampInfo>(*live);
  return slot.get();
}

void SLBDialog::InitWorld() {
  const bool open = SlgBuildingHelper::IsSlgOpend();
  const Vector2 pos = SLBHelper::Param2(ClientParameterFields::SLBDefaultPos, {0, 0});
  // The camera is attached before SetSLGBound, which writes the bounds into it and synchronises
  // it.
  _world->SetCamera(_mgr->cam, ClientParameterFields::SLBCameraSize, pos, true);
  _world->LoadGrid(_gridBytes);
  _world->InitSceneObjs();
  // The cloud covers the strategy area while that is still closed; an empty name stands for no
  // cloud.
  _world->SetCloudActor(open ? std::string() : ClientParameterFields::SLBCloudRes);
  SetSLGBound(open);
  for (const config::Building& row : config::BuildingTable::Instance().RawData()) {
    _world->AddBuilding(row);
    // The building is placed first and then given its record. The record is null for a building
    // the player does not own yet.
    _world->UptBuildingInfo(CloneHome(row.ID));
  }
  for (const config::Camp& row : config::CampTable::Instance().RawData()) {
    BuildingEntity entity = _world->AddBuilding(row);
    // The main city's entity is kept aside because its level-up effect takes the position from
    // this copy.
    if (row.ID == ClientParameterFields::SlgMainCityId) _mainCity = entity;
    _world->UptCampInfo(CloneCamp(row.ID));
    _world->SetCloseLoad(row.ID, !open);
    // Locked camps get no upgrade state here. Refresh or Update sets it once they are unlocked.
    if (IsUnlocked(row.ID)) _world->UptUpGradeState(row.ID, InLevelUp(row.ID));
  }
  core::Log::Info("[SLBDialog] placed " + std::to_string(_world->buildings.Count()) + " buildings and " +
                  std::to_string(_world->sceneObjs.Count()) + " scene objects");
}

void SLBDialog::SetSLGBound(bool slg) {
  if (_world) SLBBaseWorld::SetBounds(*_world, slg);
}

void SLBDialog::ReOpen(const Args& args) {
  UIDialog::ReOpen(args);
  // The world and HUD built by OnOpen are kept; only the camera goes back to its default position.
  if (_world && _mgr) {
    _world->SetCamera(_mgr->cam, ClientParameterFields::SLBCameraSize,
                      SLBHelper::Param2(ClientParameterFields::SLBDefaultPos, {0, 0}), true);
  }
  CheckPopulationGrowth();
  SlgBuildingHelper::CheckWait(false);
}

void SLBDialog::ShowMoneyList(bool slg) {
  if (!_money) return;
  _money->SetShowList(MoneyList(slg));
  _money->Refresh(true);
}

void SLBDialog::OnShow() {
  UIDialog::OnShow();
  if (_opArea) _opArea->OnShow();
  if (!_mgr || !_world) return;
  // The world is handed over again at each show, since OnHide resets the panel and disables the
  // manager, and another screen may have put its own world there meanwhile.
  _mgr->SetWorld(_world);
  if (_panel) _panel->SetWorld(_world);
  _mgr->SetEnable(true);
  if (_chatItem && CampServices::Get().showLobbyChat) CampServices::Get().showLobbyChat(*_chatItem);
  _world->SetCamera(_mgr->cam, ClientParameterFields::SLBCameraSize,
                    SLBHelper::Param2(ClientParameterFields::SLBDefaultPos, {0, 0}), false);
  if (_panel) {
    _panel->IsVisitor = false;
    // The handler ids are kept because OnClose needs them to take the handlers off again.
    onClickHandler_ = _panel->AddOnClick([this](SLBHUDBaseItem* item) { OnClicked(item); });
    onAwardHandler_ = _panel->AddOnGetAward([this](SLBHUDBaseItem* item) { OnGetProducts(item); });
  }
  const bool open = SlgBuildingHelper::IsSlgOpend();
  SetSLGBound(open);
  // The guide has to start before the next check: it raises _inGuideToSlg, and while that is set
  // the page and the cloud belong to the guide and must not be reset here.
  if (open && ClientParameterFields::EnbaleSlgGuide) ToSlgGuideStart();
  if (!_inGuideToSlg) {
    platform::uitk::SelectPage(_disableSlg, open ? 0 : 1);
    if (open) _world->SetCloudActor(std::string());
  }
  ShowMoneyList(open);
  for (const auto& list : {_btnListTop, _btnList1, _btnList2}) {
    if (list) list->Refresh(false);
  }
  if (_player) _player->Refresh();
  RefreshSlgChapter();
  Refresh();
  RefreshBuildingUpGrade();
  // A jump requested while the screen was hidden is carried out now. It comes after SetCamera,
  // which is given the default position and would otherwise override the jump. Setting -1
  // afterwards makes the request count once.
  if (_pointToCampID >= 0) {
    PointToID(_pointToCampID);
    _pointToCampID = -1;
  }
  SlgBuildingHelper::CheckGateBoiling();
}

void SLBDialog::OnHide() {
  UIDialog::OnHide();
  // The world and its records stay alive while the screen is hidden, so the next OnShow can go on
  // with them.
  if (_panel) _panel->Reset();
  if (_mgr) _mgr->SetEnable(false);
}

void SLBDialog::OnClose() {
  UIDialog::OnClose();
  if (!_panel) return;
  _panel->RemoveOnClick(onClickHandler_);
  _panel->RemoveOnGetAward(onAwardHandler_);
}

SLBHUDItem* SLBDialog::GetOrCreateHudItem(std::int32_t buildID, bool create) {
  return _panel ? _panel->GetOrCreate(buildID, create) : nullptr;
}

void SLBDialog::OnClicked(SLBHUDBaseItem* item) {
  // Other kinds of HUD item fail the cast and a tap on them is ignored here.
  auto* hud = dynamic_cast<SLBHUDItem*>(item);
  if (hud) JumpToDialog(hud->ID(), hud->IsBuilding());
}

// Collected products fly to the currency bar or the bag once the producing buildings' items
// exist; until then nothing flies.
void SLBDialog::OnGetProducts(SLBHUDBaseItem* item) {
  if (!item || !item->Config || !_world) return;
  const BuildingEntity* entity = nullptr;
  for (int i = 0; i < _world->buildings.Count() && !entity; ++i) {
    // The item knows its building only by configuration id, so the entity is searched for to learn
    // where it stands. The search stops at the first match.
    if (_world->buildings.Ref(i).BuildID() == item->Config->GetID()) entity = &_world->buildings.Ref(i);
  }
  if (!entity) return;
  FlyProducts(item->ProduceItemID(), SLBHelper::GetUIGlobal(*_world, entity->actor.position));
}

void SLBDialog::FlyProducts(std::int32_t itemID, Vector2 globalPos) {
  if (!_widget) return;
  auto content = std::static_pointer_cast<platform::GComponent>(_widget->shared_from_this());
  // The start point arrives in global UI coordinates, but the icons are added under _widget and
  // need its local ones.
  const Vector2 start = widget::GTweenerTool::GlobalToLocal(_widget, globalPos);
  const std::int32_t count = ClientParameterFields::BuildingFlyCount;
  const float interval = ClientParameterFields::BuildingFlyInterval;
  const float time = ClientParameterFields::BuildingFlyTime;
  const float angle = ClientParameterFields::BuildingMaxAngle;
  // This callback touches nothing of the screen, so unlike the bag's callback below it needs no
  // alive_ check.
  auto dispose = [](platform::GObject* icon) {
    if (icon) icon->RemoveFromParent();
  };
  // An item that the currency bar currently shows flies there. What the bar shows depends on
  // ShowMoneyList, so the same item may go to the bag at another time.
  if (_money && _money->HasMoneyID(itemID)) {
    widget::GTweenerTool::FlyMoneys(content, *_money, itemID, count, start, interval, time, angle, dispose);
    return;
  }
  // Without a bag button nothing flies and the page stays.
  if (!_btnList1 || !_btnList1->GetButton(config::SystemUnlockID::Bag)) return;
  platform::uitk::SelectPage(showBag, 1);
  // The counters span overlapping flights. If one flight of 5 is followed by another of 5 before
  // it lands, the total is 10 and the page turns back at the tenth arrival, not at the fifth. Both
  // counters then return to 0 for the next round.
  AllFlyCount += count;
  // Each copy that arrives plays the bag's bounce; the last of every flight started turns the
  // bag page back. The screen may close while copies are in the air.
  std::weak_ptr<bool> alive = alive_;
  widget::GTweenerTool::FlyMoneys(content, itemID, _btnList1.get(), config::SystemUnlockID::Bag, count, start, interval, time,
                                  angle, [this, alive](platform::GObject* icon) {
                                    if (icon) icon->RemoveFromParent();
                                    auto a = alive.lock();
                                    if (!a || !*a) return;
                                    if (_widget) {
                                      if (auto* bounce = _widget->GetTransition("bag")) bounce->Play();
                                    }
                                    if (++FlyEndCount >= AllFlyCount) {
                                      platform::uitk::SelectPage(showBag, 0);
                                      AllFlyCount = 0;
                                      FlyEndCount = 0;
                                    }
                                  });
}

void SLBDialog::Update() {
  UIDialog::Update();
  if (state != ui::State::Visible || !_world) return;
  // The HUD and the operation area keep running during the guide; the data checks further down do
  // not.
  if (_panel) _panel->Update();
  if (_opArea) _opArea->Update();
  const auto top = ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
  // Offered only while this screen is on top, so a gift does not pop up over another dialog.
  if (top.get() == this && CampServices::Get().checkPopGift) CampServices::Get().checkPopGift();
  // Only while the screen is really on display.
  if (!Content || !Content->IsOnStageVisible() || _inGuideToSlg) return;
  core::GameAgentBase* agent = DefaultAgent();
  if (!agent) return;
  const auto& homeChanged = CampSkinServices::Get().homeBuildingsChanged;
  // Three sources can make the world outdated: the home buildings, the camp levels and the opening
  // information of the summary node. The service slots may be unset, so each is tested before it
  // is called.
  const bool changed = (homeChanged && homeChanged()) || agent->Get<SlgBLevelData>().IsDirty() ||
                       agent->Get<SlgBSumData>().IsDirty(SlgBSumData::DirFlag::OpenInfo);
  // No refresh takes place in the skin editor, so the buildings are left as the editor shows them.
  if (changed && !CampSkinHelper::InSkinEditor()) Refresh();
  const auto& questsChanged = CampServices::Get().questsChanged;
  if (agent->Get<player::PlayerValueData>().IsDirty() || (questsChanged && questsChanged())) RefreshSlgChapter();
  for (int i = 0; i < _world->buildings.Count(); ++i) {
    const BuildingEntity& entity = _world->buildings.Ref(i);
    if (entity.IsBuilding()) continue;
    const std::int32_t id = entity.BuildID();
    // Upgrade states are also followed camp by camp, because one can change when its time runs out
    // and not only with the changes that lead to Refresh.
    if (IsUnlocked(id) && SlgBuildingHelper::IsCampDirtyAndTimeOut(*agent, id)) {
      _world->UptUpGradeState(id, InLevelUp(id));
    }
  }
  if (agent->Get<SlgBTownGateData>().IsDirty(SlgBTownGateDataFlag::Status)) SlgBuildingHelper::CheckGateBoiling();
}

const pbproto::CampInfo* SLBDialog::GetCampInfo(std::int32_t id) {
  core::GameAgentBase* agent = DefaultAgent();
  return agent ? SlgBuildingHelper::GetCampInfo(*agent, id) : nullptr;
}

void SLBDialog::Refresh() {
  if (!_world) return;
  const bool open = SlgBuildingHelper::IsSlgOpend();
  for (int i = 0; i < _world->buildings.Count(); ++i) {
    BuildingEntity& entity = _world->buildings.Ref(i);
    const std::int32_t id = entity.BuildID();
    if (entity.IsBuilding()) {
      const pbproto::BuildingInfo* info = CampSkinServices::HomeRecord(id);
      // No record counts as level 0, so a building that has just been built goes from 0 to 1 and
      // plays the effect. A step from 1 to 2 plays none. The old level must be read before the
      // clone below, which destroys the copy it comes from.
      const std::int32_t now = info ? info->Level : 0;
      const std::int32_t before = entity.BuildingInfo() ? entity.BuildingInfo()->Level : 0;
      if (now != before && before == 0) PlayElseLevelUpVFX(entity.actor.position, 1.0f);
      if (info) _world->UptBuildingInfo(CloneHome(id));
    } else {
      // Repeated at each refresh, because the strategy layer may have opened since the world was
      // built.
      _world->SetCloseLoad(id, !open);
      const pbproto::CampInfo* info = GetCampInfo(id);
      const std::int32_t now = info ? info->Level : 0;
      const std::int32_t before = entity.CampInfo() ? entity.CampInfo()->Level : 0;
      if (now != before && before == 0) {
        if (id == ClientParameterFields::SlgMainCityId) {
          PlayMainCityLevelUpVFX();
        } else {
          // A camp's effect grows with its footprint, while home buildings use a fixed 1.
          PlayElseLevelUpVFX(entity.actor.position, entity.Config->GetIBoundSize());
        }
      }
      if (info) _world->UptCampInfo(CloneCamp(id));
      if (IsUnlocked(id)) _world->UptUpGradeState(id, InLevelUp(id));
    }
  }
}

void SLBDialog::RefreshSlgChapter() {
  if (!_slgChapter) return;
  // The chapter panel disappears for good reasons at both ends: before its system is unlocked, and
  // after the last chapter is passed, when there is nothing left to show.
  const bool shown = unlock::SystemUnlockHelper::CheckUnlock(DefaultAgent(), config::SystemUnlockID::SlgChapter, false) &&
                     !modes::ChapterHelper::CheckIsPassAllChapter();
  _slgChapter->SetVisible(shown);
  if (shown) _slgChapter->Assign(modes::ChapterHelper::GetSlgChapterId());
}

void SLBDialog::RefreshBuildingUpGrade() {
  if (!_world) return;
  for (int i = 0; i < _world->buildings.Count(); ++i) {
    const BuildingEntity& entity = _world->buildings.Ref(i);
    if (entity.IsBuilding()) continue;
    const std::int32_t id = entity.BuildID();
    // Home buildings have no upgrade state in this world, so only unlocked camps are updated.
    if (IsUnlocked(id)) _world->UptUpGradeState(id, InLevelUp(id));
  }
}

void SLBDialog::PointToID(std::int32_t buildID) {
  if (!_world) return;
  const BuildingEntity& entity = _world->GetBuildingEntityByBuildID(buildID);
  // An entity without a positive id sends the camera to the origin. The sync that follows clamps,
  // so a building near the edge may not end up in the centre.
  _world->cameraEntity.position =
      entity.BuildID() > 0 ? Vector2(entity.actor.position.x, entity.actor.position.y) : Vector2(0, 0);
  _world->cameraEntity.SyncPosition(true);
  if (_panel) _panel->PointBuildID(buildID);
}

void SLBDialog::JumpIndex(const std::string& campId) {
  std::int32_t id = 0;
  const char* end = campId.data() + campId.size();
  const auto [ptr, ec] = std::from_chars(campId.data(), end, id);
  // The whole text must be a number that fits: "12" is taken, while "12a", " 12", an empty text
  // and a value beyond 32 bits are refused with an error.
  if (ec != std::errc() || ptr != end || campId.empty()) {
    core::Log::Error("[SLBDialog] JumpIndex takes a building id, not \"" + campId + "\"");
    return;
  }
  if (state == ui::State::Visible) {
    PointToID(id);
  } else {
    // Until the screen is visible the id only waits for OnShow. A second request before then
    // replaces the first.
    _pointToCampID = id;
  }
}

void SLBDialog::JumpToDialog(std::int32_t ID, bool isBuilding) {
  if (isBuilding) {
    const config::Building* row = config::BuildingTable::Instance().Get(ID);
    if (!row) return;
    // The order of these checks matters. A building the player does not own has nothing to dress
    // or inspect, so it goes to the build confirmation even in the skin editor.
    if (!CampSkinServices::HomeRecord(ID)) {
      OpenBuildDialog(ID, true).Forget();
    } else if (CampSkinHelper::InSkinEditor()) {
      CampSkinHelper::OpenCampSkinSelectDialog({row->ID, 0}).Forget();
    } else if (row->Type == pbproto::BuildingType::BuildingShow && row->SystemID != config::SystemUnlockID{}) {
      item::SystemJumpHelper::OpenDialog(row->SystemID, {});
    } else {
      OpenDetailDialog(ID).Forget();
    }
    return;
  }
  const config::Camp* row = config::CampTable::Instance().Get(ID);
  if (!row) {
    // The home building detail screen names the building it browsed to as a camp id: the base
    // scene brings that building into view and opens nothing (the detail screen is already open).
    if (config::BuildingTable::Instance().Get(ID)) PointToID(ID);
    return;
  }
  const pbproto::CampInfo* info = GetCampInfo(ID);
  // A camp record at level 0 counts as not built, the same as no record.
  if (!info || info->Level < 1) {
    OpenBuildDialog(ID, false).Forget();
    return;
  }
  // The lock is checked before the skin editor and the house rules, so a camp whose system is
  // locked opens nothing at all.
  if (row->SystemID != config::SystemUnlockID{} &&
      !unlock::SystemUnlockHelper::CheckUnlock(DefaultAgent(), row->SystemID, true)) {
    return;
  }
  if (CampSkinHelper::InSkinEditor()) {
    CampSkinHelper::OpenCampSkinSelectDialog({row->ID, 0}).Forget();
    return;
  }
  const std::int32_t campId = row->ID;
  if (row->Type == pbproto::CampType::CampHouse) {
    const auto& houses = config::CampCityHouseLevelTable::Instance();
    // Null when the table has no row for the next level; the people check is then skipped.
    const config::CampCityHouseLevel* next = houses.Get(campId, core::ServerNumber::HeldSum(info->Level, 1));
    // If the next level needs 50 people, 40 lead to the tips dialog and 50 to the upgrade dialog.
    // A level equal to the table's row count also leads to the tips.
    const bool tips = info->Level == houses.Count() || (next && SlgBuildingHelper::GetAllHousePeople() < next->UpgradeNeedPeople);
    CampDialogs::Open(tips ? "SlgBuildingCivilianResidenceTipsDialog" : "SlgUpgradeDialog", campId).Forget();
    return;
  }
  if (row->SystemID != config::SystemUnlockID{}) {
    // The id is wrapped as a std::int32_t, and std::any gives it back only when asked for exactly
    // that type.
    item::SystemJumpHelper::OpenDialog(row->SystemID, std::any(campId));
    return;
  }
  CampDialogs::Open(row->Dialog, campId).Forget();
}

platform::Task<> SLBDialog::OpenBuildDialog(std::int32_t id, bool isBuilding) {
  auto dialog = co_await OpenByName("BuildConfirmDialog");
  // The opened dialog is reached through an interface, so this screen does not depend on its
  // concrete class. A dialog of another kind stays open without an id.
  if (auto* confirm = dynamic_cast<IBuildConfirmDialog*>(dialog.get())) confirm->Assign(id, isBuilding);
}

platform::Task<> SLBDialog::OpenDetailDialog(std::int32_t buildID) {
  auto dialog = co_await OpenByName("BuildingDetailDialog");
  auto* detail = dynamic_cast<IBuildingDetailDialog*>(dialog.get());
  if (!detail || !_world) co_return;
  // The active ids give the detail screen the buildings it can browse through.
  detail->Assign(buildID, _world->GetActiveIDs());
  std::weak_ptr<bool> alive = alive_;
  // What was changed in the detail screen shows in the world as soon as it closes. The dialog can
  // outlive this screen, hence the weak flag.
  dialog->OnDispose = [this, alive](ui::UIDialog&) {
    if (auto a = alive.lock(); a && *a) Refresh();
  };
}

Vector2 SLBDialog::WidgetLocal(Vector3 worldPos) const {
  Vector2 global = _world ? SLBHelper::GetUIGlobal(*_world, worldPos) : Vector2();
  // Takes off the offset of _widget and of each parent above it. With the widget at (20, 10) in a
  // parent at (100, 0), the global point (500, 300) becomes (380, 290). Only offsets are undone; a
  // scaled parent is not accounted for.
  for (const platform::GObject* o = _widget; o; o = o->Parent()) global = {global.x - o->X(), global.y - o->Y()};
  return global;
}

void SLBDialog::PlayLevelUpVFX(Vector3 pos, float scale) {
  if (!_vfxUnlock) return;
  // One loader serves all these effects. Without the kill, the previous follower would keep
  // pulling it back to the old building.
  if (vfxFollow_) vfxFollow_->Kill();
  const Vector2 at = WidgetLocal(pos);
  _vfxUnlock->SetXY(at.x, at.y);
  static_cast<platform::GObject*>(_vfxUnlock)->SetScale(scale, scale);
  // The effect follows the building while the map is dragged; it ends quietly when the screen
  // or its loader is gone.
  std::weak_ptr<bool> alive = alive_;
  vfxFollow_ = platform::GTween::To(0.0f, 1.0f, 2.0);
  vfxFollow_->OnUpdate([this, alive, pos](platform::GTweener&) {
    auto a = alive.lock();
    // A closed screen may still be held while its view (and the loader in it) has gone.
    if (!a || !*a || !Content || Content->IsDisposed() || !_vfxUnlock) return;
    // The position is projected anew at each step, because the building's place on the screen
    // changes with the camera.
    const Vector2 now = WidgetLocal(pos);
    _vfxUnlock->SetXY(now.x, now.y);
  });
}

void SLBDialog::PlayElseLevelUpVFX(Vector3 pos, float scale) {
  PlayLevelUpVFX(pos, 1.0f);
  // The size travels in the effect's name while the loader itself stays at 1. FloatText drops
  // trailing zeros, so 1.0 gives "M:vfx_ui_camp_construction*1" and 1.5 ends in "*1.5".
  const std::string res = "M:vfx_ui_camp_construction*" + FloatText(scale);
  playedEffects_.push_back(res);
  ui::UIHelper::StartLoadVFX(_vfxUnlock, res);
}

void SLBDialog::PlayMainCityLevelUpVFX() {
  PlayLevelUpVFX(_mainCity.actor.position, 1.0f);
  const std::string res = "M:vfx_ui_camp_main_city_upgrade";
  playedEffects_.push_back(res);
  ui::UIHelper::StartLoadVFX(_vfxUnlock, res);
}

void SLBDialog::CheckPopulationGrowth() { CheckPopulationGrowthImpl().Forget(); }

platform::Task<> SLBDialog::CheckPopulationGrowthImpl() {
  core::GameAgentBase* agent = DefaultAgent();
  if (!agent) co_return;
  const std::int32_t value =
      agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueTorchPeopleClientPlay, 0);
  // While TownRatingTipDialog is open or opening, the value is left as it is, so a later OnOpen or
  // ReOpen can still show the growth.
  if (value < 1 || ui::UIHelper::IsOpeningOrOpend<player::TownRatingTipDialog>()) co_return;
  auto tip = co_await ui::UIHelper::OpenDialog<player::PopulationGrowthTipDialog>();
  if (tip) tip->Assign(value);
  // The agent is fetched again because it may have changed or gone during the wait. The value is
  // set back even when no tip could be opened, which keeps the same growth from being announced
  // again.
  if (core::GameAgentBase* now = DefaultAgent()) {
    player::PlayerValueDataHelper::SendPlayerValueSetRequest(*now, pbproto::PlayerValueType::PlayerValueTorchPeopleClientPlay, 0,
                                                             0);
  }
}

// Starts the guided move to the strategy area. It switches off shared input state that outlives
// this method, which ToSlgGuideEnd switches on again, and it holds back the data refreshes in
// Update until then.
void SLBDialog::ToSlgGuideStart() {
  if (!_world) return;
  ShowMoneyList(false);
  if (_disableSlg && _disableSlg->PageCount() > 1) _disableSlg->SetSelectedIndex(1);
  _inGuideToSlg = true;
  SLBInputSystem::Enable = false;
  ui::UIHelper::SetDisableInput(true, 10.0f);
  _world->SetCloudActor(ClientParameterFields::SLBCloudGuideRes);
  const Vector2 from = _world->cameraEntity.position;
  const Vector2 to{ClientParameterFields::SLBGuideCameraPosX, ClientParameterFields::SLBGuideCameraPosY};
  std::weak_ptr<bool> alive = alive_;
  if (guideMove_) guideMove_->Kill();
  guideMove_ = platform::GTween::To(0.0f, 1.0f, ClientParameterFields::SLBGuideCameraMoveDura);
  guideMove_
      ->OnUpdate([this, alive, from, to](platform::GTweener& t) {
        auto a = alive.lock();
        if (!a || !*a || !_world) return;
        const float k = std::clamp(t.Value().x, 0.0f, 1.0f);
        // A straight line from the current position to the target: from (0, 0) to (4, -2), a
        // quarter of the way gives (1, -0.5). The factor is clamped so that the camera cannot
        // overshoot.
        _world->cameraEntity.position = {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
        _world->cameraEntity.SyncPosition(false);
      })
      .OnComplete([alive] {
        // The end of the move gives general input back, but SLBInputSystem stays disabled until
        // the cloud has opened and ToSlgGuideEnd runs.
        if (auto a = alive.lock(); a && *a) ui::UIHelper::SetDisableInput(false);
      });
}

void SLBDialog::GuideCloudOpen() {
  std::weak_ptr<bool> alive = alive_;
  if (guideEnd_) guideEnd_->Kill();
  // The end is scheduled before the cloud is looked at, so the guide finishes even when there is
  // no cloud or its body cannot play an animation. Killing an earlier timer keeps a repeated call
  // from ending the guide twice.
  guideEnd_ = platform::GTween::DelayedCall(ClientParameterFields::SLBCloudOpenTime, [this, alive] {
    if (auto a = alive.lock(); a && *a) ToSlgGuideEnd();
  });
  if (!_world || !_world->cloudActor.obj) return;
  if (auto* body = dynamic_cast<view::ISpriteBody*>(_world->cloudActor.obj->Body())) {
    body->Play(ClientParameterFields::SLBCloudOpenAni, view::AniMode::Force, false);
  }
}

void SLBDialog::ToSlgGuideEnd() {
  // Lowering the flag lets Update follow the data again. Everything the guide start changed is
  // undone here: input, cloud, page and the currency list.
  _inGuideToSlg = false;
  SLBInputSystem::Enable = true;
  ui::UIHelper::SetDisableInput(false);
  if (_world) _world->SetCloudActor(std::string());
  platform::uitk::SelectPage(_disableSlg, 0);
  ShowMoneyList(SlgBuildingHelper::IsSlgOpend());
}

// Runs the whole show sequence again, which starts the guide when the strategy layer is open and
// the guide is enabled.
void SLBDialog::ShowGuide() { OnShow(); }

}  // namespace camp
