/*
 * Builds and tears down the purchase test environment: a scripted game server, fixture tables,
 * recording dialogs and a native module that logs its calls. The constructor first adds the script
 * and creates the data nodes, then loads tables and dialog types, and starts the pay facade last.
 * The recording dialogs write into static lists shared by their instances, which tests read
 * through Boxes and Shown. The destructor undoes the process-wide parts, so that beds built one
 * after another start alike.
 */
#include "commerce/testing/CommerceTestBed.h"

#include <gtest/gtest.h>

#include "commerce/PayInfoData.h"
#include "commerce/PayNode.h"
#include "commerce/TotalPayData.h"
#include "commerce/TotalPaySeasonData.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "core/GameAgent.h"
#include "devserver/GameScript.h"
#include "item/ItemShowData.h"
#include "platform/native/testing/NativeTestBed.h"
#include "sdk/PaySDKHelper.h"

namespace commerce {

platform::ObjectDesc UiChild(std::string name, std::string type, std::string url) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.url = std::move(url);
  return d;
}

void RecordingPayMsgDialog::Setup(const std::string& title, const std::string& content, std::function<void()> ok,
                                  std::function<void()> cancel) {
  Boxes().push_back({title, content, std::move(ok), std::move(cancel)});
}
// The unnamed string and the bool hook are dropped: a box set up this way is recorded just like
// one from Setup.
void RecordingPayMsgDialog::SetupWithHook(const std::string& title, const std::string& content, const std::string&,
                                          std::function<void()> ok, std::function<void()> cancel, std::function<void(bool)>) {
  Boxes().push_back({title, content, std::move(ok), std::move(cancel)});
}
// The list is created on first use and outlives any dialog. A reference to one entry may dangle
// once another box is recorded, since the vector can reallocate.
std::vector<RecordingPayMsgDialog::Shown>& RecordingPayMsgDialog::Boxes() {
  static std::vector<Shown> boxes;
  return boxes;
}

// The close callback is not kept, so a test cannot run it from here.
void RecordingRewardDialog::Assign(const std::vector<pbproto::ItemShowInfo>& rewards, std::function<void()>) {
  Shown().push_back(rewards);
}
std::vector<std::vector<pbproto::ItemShowInfo>>& RecordingRewardDialog::Shown() {
  static std::vector<std::vector<pbproto::ItemShowInfo>> shown;
  return shown;
}

CommerceTestBed::CommerceTestBed() : desktop_(std::make_shared<platform::DesktopNativeSdk>()) {
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/pay.json", &error);
  // A failed expectation is reported but does not stop the constructor, hence the check before the
  // script is dereferenced.
  EXPECT_TRUE(script.has_value()) << error;
  if (script) Game().AddScript(*script);
  // Made before the login so that their handlers see its pushes.
  Agent().Get<PayInfoData>();
  Agent().Get<TotalPayData>();
  Agent().Get<TotalPaySeasonData>();
  Agent().Get<PayNode>();
  Agent().Get<item::ItemShowData>();
  // items_ is already built when this body runs, so rows it may have loaded are dropped before the
  // commerce items go in.
  config::ItemTable::Instance().Unload();
  item::LoadFixtureTable(config::ItemTable::Instance(), "commerce/Item.csv");
  item::LoadFixtureTable(config::PayStoreTable::Instance(), "commerce/PayStore.csv");
  player::PlayerTestBed::LoadTexts("BuyCommonTitle,Buy\nBuyCommonTip,Pay {0} for {1}?\n");
  // The lists are static: entries of an earlier bed would otherwise count in this test.
  RecordingPayMsgDialog::Boxes().clear();
  RecordingRewardDialog::Shown().clear();
  items_.AddRow("GetRewardDialog");
  items_.AddDialogTypes(
      {ui::MakeDialogType<RecordingPayMsgDialog>("MsgDialog"), ui::MakeDialogType<RecordingRewardDialog>("GetRewardDialog")});
  platform::NativeTestBed::ResetModules();
  platform::QZSDKBridge::Install(desktop_);
  sdk::PaySDKHelper::Reset();
  // Init comes last, when desktop_ already stands behind the bridge and the facade's earlier state
  // is gone.
  sdk::PaySDKHelper::Init();
}

CommerceTestBed::~CommerceTestBed() {
  config::PayStoreTable::Instance().Unload();
  sdk::PaySDKHelper::Reset();
  platform::NativeTestBed::ResetModules();
  // The bridge is process-wide, so it is detached from this bed's module before the members are
  // destroyed.
  platform::QZSDKBridge::Install(nullptr);
  RecordingPayMsgDialog::Boxes().clear();
  RecordingRewardDialog::Shown().clear();
}

std::vector<std::string> CommerceTestBed::JsonOf(const char* sdkName, const char* funcName) const {
  std::vector<std::string> out;
  for (const auto& call : desktop_->CallsTo(sdkName, funcName)) out.push_back(call.json);
  return out;
}

}  // namespace commerce
