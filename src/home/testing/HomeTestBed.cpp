#include "home/testing/HomeTestBed.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "commerce/MonthCardData.h"
#include "config/ItemTable.h"
#include "config/SystemUnlockTable.h"
#include "config/Tables.h"
#include "config/testing/PackedTables.h"
#include "core/GameAgent.h"
#include "data/BinaryBundle.h"
#include "data/BundleFilesManager.h"
#include "data/TableManager.h"
#include "home/HomeModule.h"
#include "home/HomeServices.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "item/ItemCells.h"
#include "item/ItemData.h"
#include "item/ItemShowData.h"
#include "item/ItemShowPresenter.h"
#include "login/HomeTabHelper.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/UnlockServices.h"
#include "widget/MoneyResWidget.h"
#include "widget/SysFuncButton.h"
#include "widget/testing/TapFuncButton.h"

namespace home {

namespace detail_HomeTestBed {

// Throws on a file that cannot be opened, so a wrong working directory shows up at once and not as
// a table without rows.
std::string ReadHomeFixture(const std::string& name) {
  std::ifstream in("testdata/home/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read testdata/home/" + name);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

ui::UITemplateRow TabRow(const std::string& name, ui::DialogLayer layer) {
  ui::UITemplateRow row;
  row.Name = name;
  row.Package = {"Common"};
  row.Component = "Cell";
  row.Layer = layer;
  return row;
}

}  // namespace detail_HomeTestBed

HomeTestBed::HomeTestBed() {
  // These statics outlive a bed. They are reset before the login bed exists, so that nothing
  // recorded or installed by an earlier test is seen by this one.
  HomeTestTabScreen::opened.clear();
  HomeTestVipDialog::shown.clear();
  HomeServices::Reset();
  unlock::UnlockServices::Reset();
  unlock::SysFuncImplAttribute::Clear();
  MainDialog::PostedSysMessages().clear();
  GetRewardDialog::RewardChecks() = {};
  item::ItemShowData::treasureAutoDig = nullptr;
  lastSection = 0;
  login_ = std::make_unique<login::LoginTestBed>("testdata/server/front.json",
                                                 std::vector<std::string>{"testdata/server/home.json"}, "ann");

  // The process's table manager reads the packed bundle, as the boot leaves it.
  data::BinaryBundle::Default().LoadBin("data_data", config::PackedBundleBytes(), true);
  data::BundleFilesManager::Instance().Init("unused", true);
  data::TableManager::Instance().Init(config::Tables::Get().AllTables);
  // Loaded after the packed tables are set up, so that the fixture's rows are the last to go in.
  player::LoadCsvText(config::SystemUnlockTable::Instance(), detail_HomeTestBed::ReadHomeFixture("SystemUnlock.csv"));
  player::LoadCsvText(config::ItemTable::Instance(), detail_HomeTestBed::ReadHomeFixture("Item.csv"));
  // The lambda reads the static on each call, so a test can change lastSection at any time and the
  // next unlock check sees the new value.
  unlock::UnlockServices::Get().lastSection = [] { return lastSection; };

  // What the start-up installs for the home screens.
  RegisterHomeModule();
  // Ties a widget class to a component address, which has to happen before an object is created
  // from it. TapFeature relies on this first line: without it, its cast to SysFuncButton would
  // fail.
  widget::SysFuncButton::Register("ui://Common/Btn_Main_1");
  widget::SysFuncButton::Register("ui://Main/TabBtn");
  widget::MoreBtn::Register("ui://Common/Btn_More");
  widget::MoneyResItem::Register("ui://Common/MoneyItem");
  player::SystemTipHelper::ShowTip = [](const std::string& text) { ui::UIHelper::ShowTip(text).Forget(); };
  std::vector<ui::DialogType> types = HomeDialogTypes();
  for (const char* name : {"HeroDialog", "AssistNavDialog", "SLBDialog", "WorldDialog", "SlgWorldDialog", "ClanMainV2Dialog",
                           "ClanListDialog", "RegionRedPacketListDialog"}) {
    // Type and row go in pairs under one name: the type gives the class to build, the row its
    // component and layer.
    types.push_back(ui::MakeDialogType<HomeTestTabScreen>(name));
    login::LoginTestBed::AddRow(detail_HomeTestBed::TabRow(name, ui::DialogLayer::Root));
  }
  types.push_back(ui::MakeDialogType<HomeTestVipDialog>("VIPLevelUpDialog"));
  login::LoginTestBed::AddRow(detail_HomeTestBed::TabRow("VIPLevelUpDialog", ui::DialogLayer::Popop));
  ui::UIDialogManager::Instance().RegisterAllDialog(types);

  // The reward cells record what they are given.
  item::ItemCells::Reset();
  // CellOf compares against these same addresses to choose a cell's kind, so change both places
  // together.
  item::ItemCells::Get().urls[item::ItemCellKind::Role] = "ui://Main/Unit_Role";
  item::ItemCells::Get().urls[item::ItemCellKind::Piece] = "ui://Main/Unit_Piece";
  // Captures this bed, which is why the destructor sets the hook to null before it takes the login
  // bed down.
  item::ItemCells::Get().cellOf = [this](platform::GComponent* c) -> item::IItemCell* { return CellOf(c); };

  // The nodes the screens read exist before the login, so that they see its pushes.
  Agent().Get<player::PlayerData>();
  Agent().Get<player::PlayerValueData>();
  Agent().Get<player::MoneyData>();
  Agent().Get<item::ItemData>();
  Agent().Get<item::ItemShowData>();
  Agent().Get<item::ItemShowPresenter>();  // opens what the reward pushes ask to show
  // The session's agent was made before the home's nodes were listed, so it preloaded none of
  // them: a push that comes before anything asked for its node would find no node to reach.
  Agent().Get<HouseKeeperData>();
  Agent().Get<HouseKeeperReportData>();
  Agent().Get<HouseKeeperSkinData>();
  Agent().Get<commerce::MonthCardData>();
}

HomeTestBed::~HomeTestBed() {
  // The tests' slots read their own locals, which are gone before the frames stepped below.
  HomeServices::Reset();
  unlock::UnlockServices::Reset();
  // The reset above also dropped the section source. It is put back for the frames stepped while
  // login_ goes, in which an unlock condition can still ask for the chapter progress; the second
  // reset below removes it for good.
  unlock::UnlockServices::Get().lastSection = [] { return lastSection; };
  item::ItemCells::Get().cellOf = nullptr;
  // The screens go here, with the tables still loaded. The table and bundle managers are cleared
  // at the very end, when no screen is left to read them.
  login_.reset();
  item::ItemCells::Reset();
  player::SystemTipHelper::ShowTip = nullptr;
  login::HomeTabHelper::refreshTab = nullptr;
  unlock::UnlockServices::Reset();
  unlock::SysFuncImplAttribute::Clear();
  GetRewardDialog::RewardChecks() = {};
  data::TableManager::Instance().Clear();
  data::BundleFilesManager::Instance().Clear();
}

// Null comes back when the login screen gets no answer, when the start button cannot be tapped, or
// when the main screen does not become visible in time.
std::shared_ptr<MainDialog> HomeTestBed::LogInToHome() {
  auto screen = login_->OpenLogin();
  if (!login_->WaitForAnswer(screen)) return nullptr;
  // Tapped only while unselected, as a tap on a ticked box would take the agreement back.
  if (screen->_saveBtn && !screen->_saveBtn->Selected()) login::LoginTestBed::Tap(screen->_saveBtn);
  if (!login::LoginTestBed::Tap(screen->_okBtn)) return nullptr;
  std::shared_ptr<MainDialog> main;
  const bool shown = StepUntil([&] {
    main = Dialog<MainDialog>("MainDialog");
    // The tab bar is a dialog of its own and may appear later than the main screen, so both must
    // be visible before a test goes on.
    return main && main->state == ui::State::Visible && TabBar() && TabBar()->state == ui::State::Visible;
  });
  // After a wait that ran out, main may hold a dialog that is open but not yet visible, so shown
  // decides and not the pointer.
  return shown ? main : nullptr;
}

// Goes to the newest session and throws when there is none or the server does not send it, so a
// test cannot run on without its data. HomeStateTestBed::Push reports the same case by returning
// false.
void HomeTestBed::Push(std::string_view message, std::string_view fieldsJson) {
  const auto sessions = Game().Sessions();
  if (sessions.empty() || !Game().PushJson(sessions.back(), message, fieldsJson)) {
    throw std::runtime_error("the push " + std::string(message) + " could not be sent");
  }
  login_->Loop().Settle();
}

// The login's own requests count too. To test a single action, compare the number before and after
// it.
int HomeTestBed::Received(std::string_view requestName) const {
  return static_cast<int>(login_->Game().ReceivedOf(requestName).size());
}

// The recording cell is made when a component is first asked for and kept until the bed goes. A
// component that a list uses again therefore keeps its cell, which then holds the latest item.
HomeTestCell* HomeTestBed::CellOf(platform::GObject* cell) {
  auto* component = cell ? cell->AsCom() : nullptr;
  if (!component) return nullptr;
  auto it = cells_.find(component);
  if (it == cells_.end()) {
    const std::string url = component->ResourceURL();
    const item::ItemCellKind kind = url == "ui://Main/Unit_Role"             ? item::ItemCellKind::Role
                                    : url == "ui://Main/Unit_Piece"          ? item::ItemCellKind::Piece
                                    : url == "ui://Common/Unit_TreasureItem" ? item::ItemCellKind::TreasureItem
                                                                             : item::ItemCellKind::Item;
    it = cells_.emplace(component, std::make_unique<HomeTestCell>(kind)).first;
  }
  return it->second.get();
}

// Makes a new button for each tap and does not look for one on the main screen. Although static,
// it needs a living bed, whose constructor registers the button class; if the created object is
// not a SysFuncButton, the answer is false.
bool HomeTestBed::TapFeature(const std::shared_ptr<unlock::DefaultSysFunc>& handler) {
  auto button =
      std::dynamic_pointer_cast<widget::SysFuncButton>(platform::UIPackage::CreateObjectFromURL("ui://Common/Btn_Main_1"));
  if (!button) return false;
  return widget::testkit::TapFuncButton(handler, std::move(button));
}

}  // namespace home
