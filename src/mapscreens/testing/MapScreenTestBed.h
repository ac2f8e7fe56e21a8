// The world-map screens' test fixture: the entered world over the local server's world-map login
// (the player is Ann, 1001), the screens' packages of testdata/ui, their UITemplate rows, the
// message box that the tests press (camp::CampTestMsgBox) and the tip box that records
// (item::RecordingTipDialog). Only the screens' tests include it.
//
//   class RallyTest : public mapscreens::MapScreenTest {
//     void SetUp() override { Install({ui::MakeDialogType<SlgAssembleDialog>("SlgAssembleDialog")}); }
//   };
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camp/testing/CampTestBed.h"
#include "item/testing/ItemTestBed.h"
#include "mapscreens/SlgTileDetailDialog.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "ui/testing/TapListItem.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/hud/SlgDialogViews.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

// The order sheet, the rally set-up, the reinforcement and the line-up screen in one dialog that
// records what each was given: "order <type> cost <cost type>/<tile>", "rally", "reinforce",
// "line-up <current> showing <shown>".
class RecordingScreens : public ui::UIDialog,
                         public worldmap::ISlgCoachOperationView,
                         public worldmap::ISlgAssembleTimeView,
                         public worldmap::ISlgAssitantView,
                         public worldmap::ISlgGroupDialogView {
 public:
  static constexpr const char* Rows[] = {"SlgCoachOperationDialog", "SlgAssembleTimeDialog", "SlgAssitantDialog",
                                         "SlgGroupDialog"};
  void Assign(worldmap::ISlgWorld&, worldmap::SlgCoachOperationType type,
              const std::shared_ptr<const pbproto::ISlgCoachOperationInfo>&, const pbproto::CoachCostParam& cost) override {
    Calls().push_back("order " + std::to_string(static_cast<int>(type)) + " cost " + std::to_string(static_cast<int>(cost.Type)) +
                      "/" + std::to_string(cost.DestTileIndex));
  }
  void Assign(const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>&, worldmap::ISlgWorld&) override {
    Calls().push_back("rally");
  }
  void Assign(worldmap::ISlgWorld&, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>&) override {
    Calls().push_back("reinforce");
  }
  void Show(int curTeam, const std::optional<std::vector<pbproto::PlanDefine>>& showTeam) override {
    Calls().push_back("line-up " + std::to_string(curTeam) + " of " +
                      std::to_string(showTeam ? static_cast<int>(showTeam->size()) : -1));
  }
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
};

class MapScreenTest : public ::testing::Test {
 protected:
  // Rows for the given screens (name, package, component; tagged "SlgOperation" when asked), the
  // tip and message boxes, then the dialog types; the world settles.
  struct Screen {
    std::string name, package, component;
    bool operation = false;
  };
  void Install(const std::vector<Screen>& screens, std::vector<ui::DialogType> types) {
    item::RecordingTipDialog::Texts().clear();
    camp::CampTestMsgBox::contents.clear();
    camp::CampTestMsgBox::onOk = nullptr;
    for (const char* file : {"SlgAssemble.json", "SlgCoachOperation.json"}) camp::CampTestBed::AddPackageFile(file);
    platform::UIPackage::AddPackage("MapScreenTest")->AddComponentDesc("Box", platform::ObjectDesc{});
    for (const Screen& s : screens) {
      AddRow(s.name, s.package, s.component).Tag =
          s.operation ? std::vector<std::string>{"SlgOperation"} : std::vector<std::string>{};
      shown_.push_back(s.name);
    }
    for (const char* name : {"SystemTipDialog", "MsgDialog"}) AddRow(name, "MapScreenTest", "Box");
    ui::UITemplateSource::SetLookup([this](std::string_view n) -> const ui::UITemplateRow* {
      auto it = rows_.find(n);
      return it == rows_.end() ? nullptr : &it->second;
    });
    ui::UIHelper::InstallHooks();
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    types.push_back(ui::MakeDialogType<camp::CampTestMsgBox>("MsgDialog"));
    ui::UIDialogManager::Instance().Init(types, {});
    ui::UIDialogManager::Instance().RegisterAllDialog(types);
    view_.Rest(0.5f);
  }
  void TearDown() override {
    for (const std::string& name : shown_) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    ui::UITemplateSource::SetLookup(nullptr);
  }
  ui::UITemplateRow& AddRow(const std::string& name, const std::string& package, const std::string& component) {
    ui::UITemplateRow& row = rows_[name];
    row.Name = name;
    row.Package = {package};
    row.Component = component;
    row.Layer = ui::DialogLayer::Popop;
    return row;
  }
  // The next tip shown after the action (the recorded tips are cleared first); empty without one.
  std::string NextTip(const std::function<void()>& action) {
    item::RecordingTipDialog::Texts().clear();
    action();
    bed_.Loop().StepUntil([] { return !item::RecordingTipDialog::Texts().empty(); }, std::chrono::milliseconds(500));
    return item::RecordingTipDialog::Texts().empty() ? std::string() : item::RecordingTipDialog::Texts().back();
  }
  // The question the action asks in the message box (the recorded ones are cleared first).
  std::string NextQuestion(const std::function<void()>& action) {
    camp::CampTestMsgBox::contents.clear();
    action();
    bed_.Loop().StepUntil([] { return !camp::CampTestMsgBox::contents.empty(); }, std::chrono::milliseconds(500));
    return camp::CampTestMsgBox::contents.empty() ? std::string() : camp::CampTestMsgBox::contents.back();
  }
  // Opens the screen of class T and lets it settle; null when it did not open.
  template <class T>
  std::shared_ptr<T> Open() {
    auto task = ui::UIHelper::OpenDialog<T>();
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    view_.Rest(0.1f);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // A tap through the toolkit's click path; fails the test when the control takes no tap.
  static void Tap(platform::GObject* b) {
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->FireClick()) << b->Name() << " took no tap";
  }
  // A tap on item `index` of a list through the toolkit's click path, as a finger's tap reaches it.
  static void TapItem(platform::GList* list, int index) {
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetItemAt(index), nullptr);
    EXPECT_TRUE(ui::testkit::TapListItem(list, index));
  }
  // A child of a list row, by name.
  template <class T = platform::GObject>
  static T* Child(platform::GList* list, int row, const char* name) {
    auto* com = list ? dynamic_cast<platform::GComponent*>(list->GetChildAt(row)) : nullptr;
    return com ? dynamic_cast<T*>(com->GetChild(name)) : nullptr;
  }
  static int Page(platform::GList* list, int row, const char* controller) {
    auto* com = list ? dynamic_cast<platform::GComponent*>(list->GetChildAt(row)) : nullptr;
    return com && com->GetController(controller) ? com->GetController(controller)->SelectedIndex() : -1;
  }
  // A tap's selection of the tile in the world (the local server answers with the tile's detail).
  void Select(std::int32_t tile) {
    auto& group = view_.World().Context().GetGroup<worldmap::SelectedTileEntity>();
    if (auto* old = group.GetSingleEntity()) old->Destroy();
    auto* selected = view_.World().Context().CreateEntity<worldmap::SelectedTileEntity>();
    selected->TileIndex = tile;
    selected->SetDirty();
    view_.Rest(0.5f);
  }
  // The tile detail dialog's row and type, and the recording screens for their rows.
  void InstallTileDetail() {
    RecordingScreens::Calls().clear();
    std::vector<Screen> screens{{"SlgTileDetailDialog", "SlgDetail", "SlgTileDetailDialog"}};
    std::vector<ui::DialogType> types{ui::MakeDialogType<SlgTileDetailDialog>("SlgTileDetailDialog")};
    for (const char* name : RecordingScreens::Rows) {
      screens.push_back({name, "MapScreenTest", "Box"});
      types.push_back(ui::MakeDialogType<RecordingScreens>(name));
    }
    Install(screens, types);
  }
  std::size_t Received(std::string_view name) { return bed_.Loop().Server().ReceivedOf(name).size(); }

  std::map<std::string, ui::UITemplateRow, std::less<>> rows_;
  std::vector<std::string> shown_;
  worldmap::WorldViewTestBed view_;
  worldmap::WorldMapTestBed& bed_ = view_.Bed();
};

}  // namespace mapscreens
