/*
 * Builds a login client around a scripted session for tests and takes it down again. The
 * constructor resets shared static state, loads the boot scene, connects the packed tables to the
 * UI lookups and starts the dialog framework; the destructor removes the lookups before the tables
 * they read. In between, helpers such as OpenLogin start asynchronous work and step the loop until
 * it completes. Because so much of the state is static, two beds must not live at the same time.
 */
#include "login/testing/LoginTestBed.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "config/SystemTipTable.h"
#include "config/SystemUnlockTable.h"
#include "config/UITemplateTable.h"
#include "core/GameAgent.h"
#include "core/ISceneHelper.h"
#include "core/WebLoaderHelper.h"
#include "login/HomeEntry.h"
#include "login/LoginAlertDialog.h"
#include "login/LoginServices.h"
#include "login/SelectServerDialog.h"
#include "login/SessionScreens.h"
#include "net/LoginHelper.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "sdk/HealthSDKHelper.h"
#include "ui/BlackMaskDialog.h"
#include "ui/TextDialog.h"
#include "ui/TextDialogHelper.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "unlock/SysFuncHelper.h"

namespace login {

namespace detail_LoginTestBed {
// A map keeps its elements in place, so pointers handed out by FindRow stay valid while rows are
// added, until the map is cleared. std::less<> allows a find by string_view without building a
// string.
std::map<std::string, ui::UITemplateRow, std::less<>>& Rows() {
  static std::map<std::string, ui::UITemplateRow, std::less<>> rows;
  return rows;
}

// Rows already in the map win, which lets AddRow override a packed one; otherwise the packed row
// is copied in once and served from there. A missing name is not remembered, so it can still be
// added later.
const ui::UITemplateRow* FindRow(std::string_view name) {
  auto& rows = Rows();
  if (auto it = rows.find(name); it != rows.end()) return &it->second;
  const config::UITemplate* r = config::UITemplateTable::Instance().Get(std::string(name));
  if (!r) return nullptr;
  ui::UITemplateRow row;
  row.Name = r->Name;
  row.CodeName = r->CodeName;
  row.Tag = r->Tag;
  row.Package = r->Package;
  row.Component = r->Component;
  // The number is carried over unchanged, so the table's layer values must match those of
  // DialogLayer.
  row.Layer = static_cast<ui::DialogLayer>(static_cast<int>(r->Layer));
  row.LayerOffset = r->LayerOffset;
  row.MaskType = r->MaskType;
  row.Widgets = r->Widgets;
  row.UpdateWhenHide = r->UpdateWhenHide;
  row.HelpKey = r->HelpKey;
  return &rows.emplace(std::string(name), std::move(row)).first->second;
}
}  // namespace detail_LoginTestBed

void LoginTestMsgBox::Setup(const std::string& t, const std::string& c, std::function<void()> ok, std::function<void()> cancel) {
  title = t;
  content = c;
  onOk = std::move(ok);
  onCancel = std::move(cancel);
}

void LoginTestMsgBox::DescribeFields(ui::BindFieldList& f) {
  f.Control("_okBtn", _okBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void LoginTestMsgBox::InitComponent() {
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickOk(); });
}

// keep holds the box alive to the end: onOk may release the last other reference, and Close still
// needs the object.
void LoginTestMsgBox::ClickOk() {
  auto keep = shared_from_this();
  if (onOk) onOk();
  Close();
}

// Leftovers of an earlier bed are reset first, the hooks are installed before the scene loads, and
// the lookups and packages are in place before UIHelper::Init. Either wait throws if it fails.
LoginTestBed::LoginTestBed(std::string frontFixture, std::vector<std::string> scripts, std::string account,
                           std::vector<ui::DialogType> dialogs)
    : session_(std::make_unique<net::SessionTestBed>(std::move(scripts), std::move(frontFixture))) {
  LoginTestTipList::texts.clear();
  LoginTestMainDialog::opened = 0;
  LoginDialog::AutoLogin = false;
  HomeEntry::IsFirst = true;
  net::LoginNode::SelectedServerID = 0;
  core::WebLoaderHelper::TryCount = 1;  // one try of each front query
  LoginServices::Reset();
  unlock::SysFuncHelper::ClearALL();
  ui::TextDialogHelper::openPrivacyPages = nullptr;
  platform::PlayerPrefs::SetString("LastAccountName", account);

  // What the client installs: the session's screens and scenes, the two scenes.
  SessionScreens::Install();
  core::ISceneHelper::Install(nullptr);
  platform::AssetManager::Current().RegisterScene("Boot", {});
  HomeEntry::RegisterHomeScene();
  platform::SceneManager::LoadScene("Boot");
  if (!Loop().StepUntil([] { return platform::SceneManager::GetActiveScene().Name() == "Boot"; }))
    throw std::runtime_error("the boot scene did not load");

  // The sample rows as the build packed them.
  tables_ = std::make_unique<config::PackedTables>();
  tables_->Load(typeid(config::SystemUnlockTable));
  tables_->Load(typeid(config::SystemTipTable));
  tables_->Load(typeid(config::UITemplateTable));
  // Drops rows cached or added under an earlier bed, so that lookups start from the tables just
  // loaded.
  detail_LoginTestBed::Rows().clear();
  ui::UITemplateSource::SetLookup(&detail_LoginTestBed::FindRow);
  // Hands out a pointer into the loaded table, so tables_ must outlive this lookup.
  ui::UITextSource::SetLookup([](std::string_view key) -> const std::string* {
    const config::SystemTip* row = config::SystemTipTable::Instance().GetRecord(std::string(key));
    return row ? &row->Content : nullptr;
  });

  // The dialog framework over the sample packages.
  platform::UIPackage::RemoveAllPackages();
  platform::UIPackageManager::Inst().Reset();
  ui::UIHelper::Reset();
  platform::Stage::Inst().SetTouchable(true);
  ui::UIStartupParams params;
  params.packageIndex = "testdata/ui/client_fui.json";
  std::vector<ui::DialogType> types{ui::MakeDialogType<LoginDialog>("LoginDialog"),
                                    ui::MakeDialogType<LoginAlertDialog>("LoginAlertDialog"),
                                    ui::MakeDialogType<SelectServerDialog>("SelectServerDialog"),
                                    ui::MakeDialogType<ui::BlackMaskDialog>("BlackMaskDialog"),
                                    ui::MakeDialogType<ui::TextDialog>("TextDialog"),
                                    ui::MakeDialogType<LoginTestMsgBox>("MsgDialog"),
                                    ui::MakeDialogType<LoginTestTipList>("SystemTipDialog"),
                                    ui::MakeDialogType<LoginTestMainDialog>("MainDialog"),
                                    ui::MakeDialogType<LoginTestTabDialog>("HeroDialog"),
                                    ui::MakeDialogType<LoginTestTabDialog>("WorldDialog"),
                                    ui::MakeDialogType<LoginTestTabDialog>("ClanMainV2Dialog")};
  // A given type replaces the default of the same name, so a test passing its own MainDialog gets
  // that in place of LoginTestMainDialog; a name not in the list is appended.
  for (ui::DialogType& given : dialogs) {
    auto same = std::find_if(types.begin(), types.end(), [&](const ui::DialogType& t) { return t.name == given.name; });
    if (same != types.end())
      *same = std::move(given);
    else
      types.push_back(std::move(given));
  }
  auto init = ui::UIHelper::Init(params, std::move(types));
  if (!Loop().StepUntil([&] { return init.IsCompleted(); })) throw std::runtime_error("the dialog framework did not start");

  // The play-time check answers through the desktop module.
  sdk::HealthSDKHelper::Reset();
  sdk::HealthSDKHelper::Init();
}

// Dialogs are closed first and given two frames while the session and tables still exist. The
// lookups go before tables_, whose rows they point into, and TryCount goes back from 1 to 5 for
// code that runs after the bed.
LoginTestBed::~LoginTestBed() {
  ui::UIDialogManager::Instance().CloseAllPop();
  Loop().StepFrames(2);
  unlock::SysFuncHelper::ClearALL();
  LoginServices::Reset();
  LoginDialog::AutoLogin = false;
  net::LoginNode::SelectedServerID = 0;
  core::WebLoaderHelper::TryCount = 5;
  sdk::HealthSDKHelper::Reset();
  ui::UITemplateSource::SetLookup(nullptr);
  ui::UITextSource::SetLookup(nullptr);
  ui::UIHelper::Reset();
  net::SessionHooks::Reset();
  session_.reset();
  platform::UIPackage::RemoveAllPackages();
  platform::UIPackageManager::Inst().Reset();
  tables_.reset();
  detail_LoginTestBed::Rows().clear();
}

net::LoginNode& LoginTestBed::Node() { return Agent().Get<net::LoginNode>(); }

// Null means the opening did not complete before StepUntil gave up. The node's Begin runs
// alongside and may still be unfinished on return; WaitForAnswer covers that.
std::shared_ptr<LoginDialog> LoginTestBed::OpenLogin() {
  Node().Begin().Forget();
  auto open = ui::UIHelper::OpenDialog<LoginDialog>("LoginDialog");
  if (!StepUntil([&] { return open.IsCompleted(); })) return nullptr;
  return open.Result();
}

// The conditions must hold together in one step: the node has finished, the screen has player data
// and the button is visible. A null screen gives false without stepping.
bool LoginTestBed::WaitForAnswer(const std::shared_ptr<LoginDialog>& screen) {
  return screen &&
         StepUntil([&] { return Node().Completed && screen->ShownPlayerData() && screen->_okBtn && screen->_okBtn->Visible(); });
}

// The cast turns null and any control that is not a button into null, so both give false.
bool LoginTestBed::Tap(platform::GObject* control) {
  auto* button = dynamic_cast<platform::GButton*>(control);
  return button && button->FireClick();
}

// Replaces a row of the same name. The constructor clears the map, so rows must go in after the
// bed is built.
void LoginTestBed::AddRow(ui::UITemplateRow row) {
  std::string name = row.Name;
  detail_LoginTestBed::Rows()[name] = std::move(row);
}

std::shared_ptr<ui::UIDialog> LoginTestBed::Open(const std::string& name) {
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  auto open = ui::UIDialogManager::Instance().Open(std::move(config), ui::UIDialog::Args{});
  if (!StepUntil([&] { return open.IsCompleted(); })) return nullptr;
  return open.Result();
}

int LoginTestBed::FrontQueries(std::string_view path) const {
  int n = 0;
  for (const auto& r : session_->Front().Received()) n += r.path == path ? 1 : 0;
  return n;
}

int LoginTestBed::GameLogins() const { return static_cast<int>(session_->Game().ReceivedOf("GameLoginRequest").size()); }

}  // namespace login
