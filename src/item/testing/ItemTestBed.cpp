/*
 * Sets up what item tests run on: fixture tables, a UI package built in code, and dialogs that
 * record what they are given. The bed's constructor creates the data nodes, resets shared state,
 * loads the tables, then adds the package, the dialog rows and the dialog classes. Tests push
 * server messages, step the loop and read back the recorded texts or the requests received. The
 * tables and recordings are static, so they are shared by all beds in the process, and the
 * destructor unloads the tables again.
 */
#include "item/testing/ItemTestBed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "config/DropTable.h"
#include "config/ItemTable.h"
#include "config/ResourceItemTable.h"
#include "config/SystemJumpTable.h"
#include "config/TimeGiftTable.h"
#include "config/TotalPayTable.h"
#include "core/GameAgent.h"
#include "item/ItemCells.h"
#include "item/ItemData.h"
#include "item/ItemDetailTipDialog.h"
#include "item/ItemServices.h"
#include "item/ItemShowPresenter.h"
#include "item/ItemSourceDialog.h"
#include "item/ItemUseDialog.h"
#include "item/RedDotHelper.h"
#include "net/PacketHelper.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace item {

namespace detail_ItemTestBed {

// The path starts at CLIENT_SOURCE_DIR, or at the working directory when that is unset:
// "items/Item.csv" becomes ./testdata/items/Item.csv. A file that can't be opened marks the test
// as failed but doesn't stop it; the caller then gets an empty text.
std::string ReadFixture(std::string_view file) {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  const std::string root = src ? src : ".";
  std::ifstream in(root + "/testdata/" + std::string(file), std::ios::binary);
  EXPECT_TRUE(in) << file;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using platform::testkit::Node;

// Builds the package the dialog rows point to. Box, Use and Tip are picked by name in AddRow,
// while Cell and AttrLine are reached through the lists' urls, so renaming one means changing both
// places.
void AddPackage() {
  auto pkg = platform::UIPackage::AddPackage("ItemTest");
  pkg->AddComponentDesc("Box", platform::ObjectDesc{});

  // One cell serves the three lists of Use and the gift list of Tip, so it carries the children
  // for all of them.
  platform::ObjectDesc cell;
  cell.controllers.push_back({"state", {"0", "1", "2"}});
  cell.children = {Node("item", "loader"), Node("chance", "text"), Node("days", "text")};
  pkg->AddComponentDesc("Cell", cell);

  platform::ObjectDesc use;
  use.controllers.push_back({"state", {"0", "1"}});
  platform::ObjectDesc widget = Node("widget", "component");
  // Controller pages are chosen by index, so the number of names sets the range: rank runs from 0
  // to 7 here and state from 0 to 9.
  widget.controllers.push_back({"rank", {"0", "1", "2", "3", "4", "5", "6", "7"}});
  widget.controllers.push_back({"state", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}});
  widget.controllers.push_back({"style", {"0", "1", "2"}});
  platform::ObjectDesc slider = Node("slider", "component");
  slider.children = {Node("barText", "text"), Node("bar", "slider")};
  widget.children = {slider, Node("item", "component")};
  use.children = {widget};
  // These texts, and the buttons and lists below, sit beside the widget at the root of the
  // component, not inside it.
  for (const char* text : {"name", "num", "craftText", "contenttitle", "title"}) use.children.push_back(Node(text, "text"));
  for (const char* button : {"okBtn", "composeBtn", "addBtn", "minusBtn", "cancelBtn", "backBtn", "backBgBtn"}) {
    use.children.push_back(Node(button, "button"));
  }
  for (const char* list : {"list1", "list2", "list3"}) {
    platform::ObjectDesc l = Node(list, "list");
    l.url = "ui://ItemTest/Cell";
    use.children.push_back(l);
  }
  pkg->AddComponentDesc("Use", use);

  platform::ObjectDesc tip;
  platform::ObjectDesc tipWidget = Node("widget", "component");
  tipWidget.controllers.push_back({"activeEffect", {"0", "1", "2", "3", "4"}});
  tipWidget.controllers.push_back({"rank", {"0", "1", "2", "3", "4", "5", "6", "7"}});
  tipWidget.children = {Node("itemName", "text"), Node("numTotal", "text"), Node("desc", "text"), Node("item", "loader")};
  platform::ObjectDesc attrLine;
  attrLine.controllers.push_back({"state", {"0", "1", "2"}});
  attrLine.children = {Node("attr", "text"), Node("num", "text")};
  pkg->AddComponentDesc("AttrLine", attrLine);
  platform::ObjectDesc lines = Node("list", "list");
  lines.url = "ui://ItemTest/AttrLine";
  tipWidget.children.push_back(lines);
  platform::ObjectDesc gifts = Node("giftList", "list");
  gifts.url = "ui://ItemTest/Cell";
  tipWidget.children.push_back(gifts);
  tip.children = {tipWidget};
  pkg->AddComponentDesc("Tip", tip);
}

}  // namespace detail_ItemTestBed

std::string ReadFixture(std::string_view file) { return detail_ItemTestBed::ReadFixture(file); }

void LoadFixtureTables() {
  LoadFixtureTable(config::ItemTable::Instance(), "items/Item.csv");
  LoadFixtureTable(config::DropTable::Instance(), "tables/Drop.csv");
  LoadFixtureTable(config::TimeGiftTable::Instance(), "tables/TimeGift.csv");
  LoadFixtureTable(config::ResourceItemTable::Instance(), "tables/ResourceItem.csv");
  LoadFixtureTable(config::SystemJumpTable::Instance(), "tables/SystemJump.csv");
  LoadFixtureTable(config::TotalPayTable::Instance(), "tables/TotalPay.csv");
}

void UnloadFixtureTables() {
  config::ItemTable::Instance().Unload();
  config::DropTable::Instance().Unload();
  config::TimeGiftTable::Instance().Unload();
  config::ResourceItemTable::Instance().Unload();
  config::SystemJumpTable::Instance().Unload();
  config::TotalPayTable::Instance().Unload();
}

// Nothing is run here. The test reads the stored values and calls onOk itself with the number it
// wants to redeem.
void RecordingRedeemDialog::Assign(std::int32_t id_, std::int32_t num_, const std::string& title_,
                                   std::function<void(std::int32_t)> onOkAction, std::int32_t MaxTimes) {
  id = id_;
  num = num_;
  title = title_;
  onOk = std::move(onOkAction);
  maxTimes = MaxTimes;
}

// The list is static, so the texts can still be read after the dialog that showed them is gone.
void RecordingTipDialog::SetText(const std::string& text) { Texts().push_back(text); }
std::vector<std::string>& RecordingTipDialog::Texts() {
  static std::vector<std::string> texts;
  return texts;
}

// Contents grows with every box, but only the last box's actions are kept: after boxes A and B,
// Contents holds both texts while LastOk and LastCancel belong to B. The title is not recorded.
void RecordingMsgDialog::Setup(const std::string&, const std::string& content, std::function<void()> ok,
                               std::function<void()> cancel) {
  Contents().push_back(content);
  LastOk() = std::move(ok);
  LastCancel() = std::move(cancel);
}
// Recorded like a plain box; the extra text and the bool callback are dropped, so that callback
// never runs.
void RecordingMsgDialog::SetupWithHook(const std::string&, const std::string& content, const std::string&,
                                       std::function<void()> ok, std::function<void()> cancel, std::function<void(bool)>) {
  Setup("", content, std::move(ok), std::move(cancel));
}
// Returned by reference so that Setup can store the action and a test can call it. It is empty
// until a box has been set up, and calling an empty std::function throws.
std::function<void()>& RecordingMsgDialog::LastOk() {
  static std::function<void()> ok;
  return ok;
}
std::function<void()>& RecordingMsgDialog::LastCancel() {
  static std::function<void()> cancel;
  return cancel;
}
std::vector<std::string>& RecordingMsgDialog::Contents() {
  static std::vector<std::string> contents;
  return contents;
}

ItemTestBed::ItemTestBed() : bed_({"testdata/server/items.json"}) {
  bed_.Agent().Get<ItemData>();  // made before the login so that its handlers see the first push
  bed_.Agent().Get<ItemShowPresenter>();  // opens what the reward pushes ask to show
  // These are static, so what an earlier test installed or recorded would otherwise carry over
  // into this one.
  ItemServices::Reset();
  ItemCells::Reset();
  RedDotSources::Reset();
  RecordingTipDialog::Texts().clear();
  RecordingMsgDialog::Contents().clear();
  LoadFixtureTables();
  detail_ItemTestBed::AddPackage();
  // The first four dialogs use the default empty Box; the last two name a component with the
  // controls they bind.
  AddRow("SystemTipDialog");
  AddRow("MsgDialog");
  AddRow("ItemSourceDialog");
  AddRow("CommonRedeemDialog");
  AddRow("ItemUseDialog", "Use");
  AddRow("ItemDetailTipDialog", "Tip");
  // The recording classes are registered under the names SystemTipDialog, MsgDialog and
  // CommonRedeemDialog, so code that opens those gets a recorder. The source, use and detail tip
  // dialogs are the real classes.
  AddDialogTypes(
      {ui::MakeDialogType<RecordingTipDialog>("SystemTipDialog"), ui::MakeDialogType<RecordingMsgDialog>("MsgDialog"),
       ui::MakeDialogType<ItemSourceDialog>("ItemSourceDialog"), ui::MakeDialogType<RecordingRedeemDialog>("CommonRedeemDialog"),
       ui::MakeDialogType<ItemUseDialog>("ItemUseDialog"), ui::MakeDialogType<ItemDetailTipDialog>("ItemDetailTipDialog")});
}

// This body runs before the player bed member is destroyed, so the agent and loop still exist
// while the tables and shared state are dropped.
ItemTestBed::~ItemTestBed() {
  UnloadFixtureTables();
  ItemServices::Reset();
  ItemCells::Reset();
  RedDotSources::Reset();
}

// The row is looked up by name, so adding the same name again overwrites its package, component
// and layer.
void ItemTestBed::AddRow(const std::string& name, const std::string& component) {
  ui::UITemplateRow& row = bed_.Rows()[name];
  row.Name = name;
  row.Package = {"ItemTest"};
  row.Component = component;
  row.Layer = ui::DialogLayer::Popop;
}

void ItemTestBed::AddDialogTypes(const std::vector<ui::DialogType>& types) {
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
}

// Counts all requests of the class the server holds, not just new ones: after one has arrived,
// waiting for the next takes a count of 2. More than asked for also passes.
bool ItemTestBed::WaitSent(std::string_view requestName, std::size_t count) {
  return Loop().StepUntil([&] { return Game().ReceivedOf(requestName).size() >= count; });
}

}  // namespace item
