/*
 * Builds a tutorial test world from fixture files and hand-made UI descriptions, then drives it by
 * stepping frames. The constructor starts the home bed, adds the server script, fills the guide
 * table and UI package, and registers the dialogs before any test opens one. Login, opening and
 * waiting go through StepUntil, while the reading methods rebuild their lists on each call from
 * the frames the server received or the events the recorder kept.
 */
#include "quest/testing/GuideTestBed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "config/GuideTable.h"
#include "core/GameAgent.h"
#include "devserver/GameScript.h"
#include "login/LoginDialog.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "platform/analytics/EventTrackingService.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/guide/GuideStrong.h"
#include "quest/guide/GuideUIData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace quest {

namespace detail_GuideTestBed {

// The path is relative to the working directory. A file that cannot be opened throws, so a test
// stops here rather than running on an empty table.
std::string ReadFixture(const std::string& file) {
  std::ifstream in("testdata/" + file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read testdata/" + file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

platform::ObjectDesc Child(std::string name, std::string type, float x = 0, float y = 0, float w = 0, float h = 0) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.x = x, d.y = y, d.width = w, d.height = h;
  return d;
}

ui::UITemplateRow Row(const std::string& name, const std::string& component, ui::DialogLayer layer) {
  ui::UITemplateRow row;
  row.Name = name;
  row.Package = {"GuideTest"};
  row.Component = component;
  row.Layer = layer;
  return row;
}

}  // namespace detail_GuideTestBed

using namespace detail_GuideTestBed;

// The pointer form of any_cast gives null for another type or no value, so arg then stays empty
// and nothing is thrown.
void GuideTestDialog::OnCreate(const Args& args) {
  if (const auto* text = std::any_cast<std::string>(&args)) arg = *text;
}

void GuideTestDialog::InitComponent() {
  if (_btn) _btn->OnClick().Add([this](platform::EventContext&) { ++taps; });
}

void GuideTestDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btn", _btn);
  f.Control("_list", _list);
  UIDialog::DescribeFields(f);
}

void LoadGuideTable() { player::LoadCsvText(config::GuideTable::Instance(), ReadFixture("guide/Guide.csv")); }

// The target and the overlay are both 1334 x 750, so a position in one can be compared directly
// with the other.
void AddGuidePackage() {
  auto pkg = platform::UIPackage::AddPackage("GuideTest");
  pkg->AddComponentDesc("Box", platform::ObjectDesc{});

  platform::ObjectDesc cell;
  cell.children = {Child("roleItem", "button", 0, 0, 100, 100)};
  pkg->AddComponentDesc("RoleCell", cell);
  platform::ObjectDesc target;
  target.width = 1334, target.height = 750;
  platform::ObjectDesc list = Child("list", "component", 100, 400, 400, 100);
  // Cells are 100 wide at a step of 120, so they start at x 0, 120 and 240 in the list. The list
  // itself sits at x 100, which puts them at 100, 220 and 340 in the target.
  for (int i = 0; i < 3; ++i) {
    platform::ObjectDesc c = Child("cell" + std::to_string(i), "component", 120.0f * i, 0, 100, 100);
    c.src = "ui://GuideTest/RoleCell";
    list.children.push_back(c);
  }
  target.children = {Child("btn", "button", 300, 200, 200, 80), list};
  pkg->AddComponentDesc("Target", target);

  platform::ObjectDesc text;
  text.children = {Child("desc", "text")};
  pkg->AddComponentDesc("GuideText", text);
  platform::ObjectDesc overlay;
  overlay.width = 1334, overlay.height = 750;
  overlay.controllers = {{"state", {"show", "hide"}}, {"strong", {"weak", "strong", "nohand", "full"}}};
  platform::ObjectDesc content = Child("guideContent", "component", 400, 600, 500, 100);
  content.src = "ui://GuideTest/GuideText";
  platform::ObjectDesc tip = Child("guideTip1", "component", 0, 0, 300, 60);
  tip.src = "ui://GuideTest/GuideText";
  overlay.children = {Child("background", "graph", 0, 0, 1334, 750),
                      Child("background3", "graph", 0, 0, 1334, 750),
                      Child("back2Mask", "graph", 0, 0, 1334, 750),
                      Child("windows", "component"),
                      Child("windows2", "component"),
                      Child("hand", "loader3d"),
                      content,
                      tip};
  pkg->AddComponentDesc("GuideStrong", overlay);
}

// The recorder is installed before the home bed exists, so events sent while the bed starts up are
// caught too.
GuideTestBed::GuideTestBed(bool realOverlay) {
  platform::EventTrackingService::Install(tracking);
  home_ = std::make_unique<home::HomeTestBed>();
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/guide.json", &error);
  if (!script) throw std::runtime_error("testdata/server/guide.json: " + error);
  home_->Game().AddScript(*script);
  LoadGuideTable();
  AddGuidePackage();
  // Each row's name must equal the name its dialog type is registered under below, since that name
  // links layout to class.
  login::LoginTestBed::AddRow(Row("GuideTestDialog", "Target", ui::DialogLayer::Popop));
  login::LoginTestBed::AddRow(Row(std::string(GuideUIHelper::OverlayDialog), "GuideStrong", ui::DialogLayer::TopMost));
  std::vector<ui::DialogType> types = {ui::MakeDialogType<GuideTestDialog>("GuideTestDialog")};
  // Both choices register under the same overlay name, so the code that opens the overlay needs no
  // knowledge of which class it gets.
  if (realOverlay) {
    types.push_back(ui::MakeDialogType<GuideStrong>(std::string(GuideUIHelper::OverlayDialog)));
  } else {
    types.push_back(ui::MakeDialogType<GuideTestOverlay>(std::string(GuideUIHelper::OverlayDialog)));
  }
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
  Agent().Get<GuideUIData>();
  GuideUIHelper::ResetGuide();
}

GuideTestBed::~GuideTestBed() {
  GuideUIHelper::ResetGuide();
  // The home bed goes while the guide table and the recorder are still in place, so its teardown
  // can still use them.
  home_.reset();
  config::GuideTable::Instance().Unload();
  platform::EventTrackingService::Install(nullptr);
}

bool GuideTestBed::LogIn() {
  auto screen = home_->Login().OpenLogin();
  if (!home_->Login().WaitForAnswer(screen)) return false;
  // Tapped only when present and unselected, so a box that is already ticked keeps its state.
  if (screen->_saveBtn && !screen->_saveBtn->Selected()) login::LoginTestBed::Tap(screen->_saveBtn);
  if (!login::LoginTestBed::Tap(screen->_okBtn)) return false;
  // A non-empty playerUid is the sign that the player's record has arrived.
  return StepUntil([&] { return !Agent().Get<player::PlayerData>().info.playerUid.empty(); });
}

std::shared_ptr<GuideTestDialog> GuideTestBed::OpenTarget(std::string arg) {
  ui::UIHelper::OpenDialog<GuideTestDialog>("GuideTestDialog", ui::UIDialog::Args(std::move(arg))).Forget();
  std::shared_ptr<GuideTestDialog> dialog;
  // The dialog is looked up again on each step because opening takes time. If the wait fails, the
  // caller gets the last lookup, which may be null.
  StepUntil([&] {
    dialog = home_->Dialog<GuideTestDialog>("GuideTestDialog");
    return dialog && dialog->state == ui::State::Visible;
  });
  return dialog;
}

std::shared_ptr<GuideTestOverlay> GuideTestBed::Overlay() const {
  return home_->Dialog<GuideTestOverlay>(GuideUIHelper::OverlayDialog);
}

std::vector<pbproto::PlayerValueSetRequest> GuideTestBed::GuideSets() const {
  std::vector<pbproto::PlayerValueSetRequest> out;
  for (const devserver::ReceivedFrame* frame : home_->Game().ReceivedOf("PlayerValueSetRequest")) {
    pbproto::PlayerValueSetRequest msg;
    const net::Packet packet =
        net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(frame->bytes.begin(), frame->bytes.end()));
    // Frames that cannot be decoded are skipped, as are values of other types, so the result can
    // be shorter than the list of received frames.
    if (!packet.IsValid() || !pbproto::Decode(packet.Body(), msg)) continue;
    if (msg.type == pbproto::PlayerValueType::PlayerValueGuide) out.push_back(msg);
  }
  return out;
}

std::vector<int> GuideTestBed::GuideLogs() const {
  std::vector<int> out;
  for (const auto& e : tracking->EventsNamed("guide_log")) {
    // An event without node_value counts as -1, which keeps one entry per event: values 3, none, 5
    // give {3, -1, 5}.
    out.push_back(e.properties.contains("node_value") ? e.properties["node_value"].get<int>() : -1);
  }
  return out;
}

// The count is a total, not an increment: with one value already held, waiting for 2 needs one
// more.
bool GuideTestBed::WaitGuideSets(std::size_t count) {
  return StepUntil([&] { return GuideSets().size() >= count; });
}

}  // namespace quest
