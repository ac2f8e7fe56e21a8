/*
 * Opens the server list through UIHelper, reads the row labels and taps the detail buttons,
 * checking the order of the rows and that each button follows the number its row shows.
 */
#include "home/ui/XFSDialog.h"

#include <gtest/gtest.h>

#include "config/SystemTipTable.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/ui/HomeUiScreens.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/PlayerServerDetailDialog.h"
#include "ui/UIHelper.h"

namespace home {
namespace xfs_dialog_test {

// Builds a region info with a single range. The tests make its start equal to the merge id, so the
// opened detail can be traced back to its server.
pbproto::RegionInfo Region(int mergeId, int from, int to) {
  pbproto::RegionInfo info;
  info.mergeID = mergeId;
  pbproto::RegionIdRange range;
  range.startRegionId = from;
  range.endRegionId = to;
  info.range.push_back(range);
  return info;
}

class XFSDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The template turns server 3 into S3, the label the tests compare.
    player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nServerName,S{0}\n");
    std::vector<ui::DialogType> types = RegisterHomeUiScreens();
    types.push_back(ui::MakeDialogType<social::PlayerServerDetailDialog>("PlayerServerDetailDialog"));
    bed_.UseDialogs(types);
    ui::UITemplateRow& row = bed_.Row("XFSDialog");
    row.Package = {"World"};
    row.Component = "XFSDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/World.json"));
    ASSERT_TRUE(bed_.LogIn("t-ann"));
  }
  void TearDown() override { config::SystemTipTable::Instance().Unload(); }
  // Takes a pointer because a null list is a case of its own: the result is then null.
  std::shared_ptr<XFSDialog> Open(const std::vector<int>* servers, std::vector<pbproto::RegionInfo> infos) {
    auto task = ui::UIHelper::ShowServerDialog(servers, std::move(infos));
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return std::dynamic_pointer_cast<XFSDialog>(task.Result());
  }
  platform::GComponent* Row(XFSDialog& d, int i) {
    platform::GObject* row = d._list->GetItemAt(i);
    return row ? row->AsCom() : nullptr;
  }
  // A missing row or label gives "?", which fails the comparison instead of crashing.
  std::string Name(XFSDialog& d, int i) {
    platform::GComponent* row = Row(d, i);
    auto* name = row ? dynamic_cast<platform::GTextField*>(row->GetChild("name")) : nullptr;
    return name ? name->Text() : "?";
  }
  // Taps a row's detail button; the merged server whose detail opened, or 0.
  int TapDetail(XFSDialog& d, int i) {
    // A detail left open by an earlier tap would be read as this tap's result; closing it first is
    // what lets a button without region info give 0.
    ui::UIHelper::CloseDialog("PlayerServerDetailDialog", true);
    bed_.Loop().StepFrames(2);
    auto* tips = dynamic_cast<platform::GButton*>(Row(d, i)->GetChild("btnTips"));
    if (tips) tips->FireClick();
    bed_.Loop().StepFrames(3);
    auto detail = ui::UIHelper::GetDialog<social::PlayerServerDetailDialog>();
    if (!detail || detail->containServerList.empty()) return 0;
    return detail->containServerList.front().startRegionId;  // the fixtures start each range at the server number
  }

  HomeStateTestBed bed_{{"testdata/server/home.json"}};
};

TEST_F(XFSDialogTest, TheServersAreListedAscendingAndTheCallersArrayIsSortedToo) {
  // Without a list nothing opens.
  EXPECT_EQ(Open(nullptr, {}), nullptr);
  EXPECT_EQ(ui::UIHelper::GetDialog<XFSDialog>(), nullptr);

  // Numeric order is 3, 7, 12; sorting as text would put 12 first.
  const std::vector<int> shown = {12, 3, 7};
  auto dialog = Open(&shown, {Region(7, 7, 9)});
  ASSERT_TRUE(dialog && dialog->_list);
  EXPECT_EQ(dialog->_list->NumItems(), 3);
  EXPECT_EQ(Name(*dialog, 0), "S3");
  EXPECT_EQ(Name(*dialog, 1), "S7");
  EXPECT_EQ(Name(*dialog, 2), "S12");
  // Server 7 has its region info; server 3 has none and its button does nothing.
  EXPECT_EQ(TapDetail(*dialog, 1), 7);
  EXPECT_EQ(TapDetail(*dialog, 0), 0);

  // Assigned directly, the caller's own array is reordered.
  std::vector<int> servers = {12, 3, 7};
  // A non-const vector selects the overload that sorts in place, which the const list above cannot
  // reach.
  dialog->Assgin(servers, {});
  EXPECT_EQ(servers, (std::vector<int>{3, 7, 12}));
}

// Twelve servers, each with its own info, so a handler left from an earlier use of a row would
// open a visibly different server.
TEST_F(XFSDialogTest, AReusedRowOpensTheServerItShowsNow) {
  std::vector<int> servers;
  std::vector<pbproto::RegionInfo> infos;
  for (int s = 1; s <= 12; ++s) {
    servers.push_back(s);
    infos.push_back(Region(s, s, s + 100));
  }
  auto dialog = Open(&servers, infos);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(TapDetail(*dialog, 0), 1);
  // Scrolling makes the list render later rows. Index 9 holds server 10, so both label and detail
  // must give 10.
  dialog->_list->SetFirstIndex(8);
  bed_.Loop().StepFrames(1);
  ASSERT_NE(Row(*dialog, 9), nullptr);
  EXPECT_EQ(Name(*dialog, 9), "S10");
  EXPECT_EQ(TapDetail(*dialog, 9), 10);
}

}  // namespace xfs_dialog_test
}  // namespace home
