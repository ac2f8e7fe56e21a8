// The tile detail dialog over the entered world and the local server's world-map login, opened by
// the world's own tile selection. Castle 12 (3 x 3 from (-2, -2)) owns district 2, (-8, -8) to
// (8, 8); the area feed's monster stands on (1, 2). The panels are recording panels registered for
// the package items of testdata/ui/SlgDetail.json (the resource panel's item makes a plain component).
#include "mapscreens/SlgTileDetailDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/SlgCastleTable.h"
#include "config/SlgCastlesMapTable.h"
#include "config/SlgDistrictsMapTable.h"
#include "config/SlgVersion.h"
#include "data/ReadStream.h"
#include "data/params/WorldmapScreens.h"
#include "mapscreens/UnitShareTip.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/messages/SlgUnitViews.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/Controller.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldHelper.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/TilePosHelper.h"

namespace mapscreens {
namespace tile_detail_test {

using worldmap::TilePosHelper;

// Lets the tests write tables as plain text: the characters go byte for byte into a stream of the
// kind LoadCsv reads.
data::ReadStream Csv(const std::string& s) { return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end())); }

// A panel that counts what it was given; every live one is listed.
class RecordingPanel : public TileDetailPanel {
 public:
  // Holds plain pointers and owns nothing. The constructor and destructor keep it in step, so its
  // size is the number of panels that exist right now, whether or not they were disposed.
  static inline std::vector<RecordingPanel*> live;
  // Static, so it would carry over from one test to the next; SetUp sets it back to 0.
  static inline int disposed = 0;
  static inline int made = 0;
  // Which panel this is, in the order they were made: a panel made where a freed one was has
  // another serial, where its address may be the same.
  const int serial = ++made;
  RecordingPanel() { live.push_back(this); }
  ~RecordingPanel() override { std::erase(live, this); }
  // Stands in for a real panel's fill: it counts the call and hands the title the panel's current
  // helpKey, so a test can change the key between two details.
  void Assign(worldmap::ISlgWorld&, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) override {
    ++assigned;
    if (UnitTitle) UnitTitle->Assign(info, helpKey);
  }
  void AssignGround(worldmap::ISlgWorld& world) override {
    // The ground form does not pass through Setup, so this base call is what gives the panel its
    // World.
    TileDetailPanel::AssignGround(world);
    ++grounds;
    if (UnitTitle) UnitTitle->AssignGround();
  }
  void Dispose() override {
    // Asked before the base call, so a second Dispose on the same panel is not counted again.
    if (!IsDisposed()) ++disposed;
    TileDetailPanel::Dispose();
  }
  int assigned = 0;
  int grounds = 0;
  std::string helpKey = "SlgCastleDetailPanelHelpKey";
};

class TileDetailTest : public MapScreenTest {
 protected:
  void SetUp() override {
    // The resource panel is left out on purpose: one test registers a component of the wrong type
    // for it.
    for (const char* name :
         {"TileDetailCastlePanel", "TileDetailCampUnitPanel", "TileDetailMonsterUnitPanel", "TileDetailEmptyPanel"}) {
      TileDetailPanel::Register<RecordingPanel>(name);
    }
    RecordingPanel::disposed = 0;
    camp::CampTestBed::AddPackageFile("SlgDetail.json");
    // The header line is followed by three empty lines before the first data row. Pairs such as
    // "-2,-2" are quoted so that their comma does not split the cell.
    view_.Version().SlgCastlesMapTable()->LoadCsv(
        Csv("Id,Res,Vfx,TilePos,Offset,Size,ExtendSize,ProtectSize,District\n\n\n\n"
            "12,m:castle12,,\"-2,-2\",\"0,0\",\"3,3\",\"0,0\",\"0,0\",2\n"));
    view_.Version().SlgCastleTable()->LoadCsv(Csv("ID,Name,Level,Icon\n\n\n\n12,South,4,ui://castle12\n"));
    // The corners go in as computed tile indexes, so the district follows TileToIndex instead of
    // repeating numbers worked out by hand.
    view_.Version().SlgDistrictsMapTable()->LoadCsv(Csv("Id,Cells\n\n\n\n2,\"" + T(-8, -8) + ",0," + T(8, 8) + ",0\"\n"));
    Install({{"SlgTileDetailDialog", "SlgDetail", "SlgTileDetailDialog"}},
            {ui::MakeDialogType<SlgTileDetailDialog>("SlgTileDetailDialog")});
    bed_.Push("SlgCastleTinyInfoNotify", R"({"TileIndex": )" + T(-2, -2) + R"(, "CastleId": 12, "OccupyClanUid": "",
                                            "OccupyClanName": "", "DefenseValue": 50})");
    view_.Rest(0.5f);
  }
  // The index as text, for splicing into JSON and CSV; I() gives the same index as a number for
  // calls and comparisons.
  static std::string T(int x, int y) { return std::to_string(TilePosHelper::TileToIndex(x, y)); }
  static std::int32_t I(int x, int y) { return TilePosHelper::TileToIndex(x, y); }
  // Only the tile varies. The centre stays (-1, -1): the castle covers -2 to 0 on both axes, so
  // its middle is -1. A tile other than the selected one makes a detail that the dialog should
  // ignore.
  void PushCastleDetail(std::int32_t tile) {
    bed_.Push("SlgCastleUnitDetailNotify", R"({"TileIndex": )" + std::to_string(tile) + R"(, "CastleId": 12,
              "OccupyClanUid": "", "OccupyClanName": "", "CenterTitleIndex": )" +
                                               T(-1, -1) + R"(, "OccupyClanDecoration": "", "FirstOccupyClanDecoration": ""})");
    view_.Step(0.05f);
    view_.Step(0.05f);
  }
  std::shared_ptr<SlgTileDetailDialog> Dialog() { return ui::UIHelper::GetDialog<SlgTileDetailDialog>(); }
  // Looks the panel up afresh on each call, because a change of kind replaces it. Null means no
  // dialog, no panel or a panel that is not a RecordingPanel, hence the ASSERT_NE before each
  // first use.
  RecordingPanel* Panel() {
    auto dialog = Dialog();
    return dialog ? dynamic_cast<RecordingPanel*>(dialog->Panel()) : nullptr;
  }
  // Gives -1 when the dialog or its widget is missing, so that a result of 0 can only mean an open
  // dialog with nothing on it.
  int PanelsOnWidget() {
    auto dialog = Dialog();
    return dialog && dialog->_widget ? dialog->_widget->NumChildren() : -1;
  }
};

// Takes one dialog through three changes: castle to castle keeps the panel, castle to monster
// swaps it, monster to ground swaps it for the empty one. After each change the widget must hold
// exactly one child, which catches an old panel left behind.
TEST_F(TileDetailTest, CastlesShareOnePanelAMonsterReplacesItAndGroundLeavesOneEmptyPanel) {
  Select(I(-2, -2));
  PushCastleDetail(I(-2, -2));
  ASSERT_NE(Panel(), nullptr);
  RecordingPanel* castle = Panel();
  // Copied out while the panel lives; after the monster detail the castle pointer dangles, and
  // only this number may still be compared.
  const int castleSerial = castle->serial;
  EXPECT_TRUE(Dialog()->IsFinish());
  EXPECT_EQ(castle->ResourceURL(), "ui://SlgDetail/TileDetailCastlePanel");
  EXPECT_EQ(castle->UnitTitle->_txtPos->Text(), "-1:-1") << "the centre tile";
  EXPECT_TRUE(castle->UnitTitle->_btnHelp->Visible());
  // Another castle's detail, as the selected-tile system assigns it.
  auto other = std::make_shared<pbproto::SlgCastleUnitDetailNotify>();
  // The tile stays the selected one while the castle and its centre change, so "10:20" in the
  // title shows that the new detail reached the old panel.
  other->TileIndex = I(-2, -2);
  other->CastleId = 11;
  other->CenterTitleIndex = I(10, 20);
  Dialog()->Assign(view_.World(), other);
  ASSERT_NE(Panel(), nullptr);
  ASSERT_EQ(Panel()->serial, castleSerial) << "the same kind reuses the panel";
  EXPECT_EQ(castle->UnitTitle->_txtPos->Text(), "10:20");
  EXPECT_EQ(PanelsOnWidget(), 1);

  const int disposed = RecordingPanel::disposed;
  // Uses the selected tile, not the monster's own (1, 2), since a detail for any other tile would
  // be dropped.
  bed_.Push("SlgMonsterDetailNotify", R"({"TileIndex": )" + T(-2, -2) + R"(, "UnitId": 3})");
  view_.Step(0.05f);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_NE(Panel()->serial, castleSerial);
  EXPECT_EQ(Panel()->ResourceURL(), "ui://SlgDetail/TileDetailMonsterUnitPanel");
  EXPECT_EQ(RecordingPanel::disposed, disposed + 1) << "the castle panel went";
  // Disposing alone would not shorten this list; a size of 1 shows that the castle panel was also
  // freed and that no one still holds it.
  EXPECT_EQ(RecordingPanel::live.size(), 1u);
  EXPECT_EQ(PanelsOnWidget(), 1);

  // No server message is pushed here: the empty panel has to appear from the selection alone.
  Select(I(40, 40));  // ground outside every district
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->ResourceURL(), "ui://SlgDetail/TileDetailEmptyPanel");
  EXPECT_EQ(Panel()->grounds, 1);
  EXPECT_EQ(Panel()->UnitTitle->_c1->SelectedIndex(), 1);
  EXPECT_EQ(PanelsOnWidget(), 1);
}

// The title's share button, tapped as a finger taps it, shows the share pop-up of the unit's centre.
TEST_F(TileDetailTest, TheTitlesShareButtonShowsThePopupOfTheCentreTile) {
  // The package and the pop-up's class are in place before the push below, which builds the panel
  // and with it the title that holds the pop-up.
  camp::CampTestBed::AddPackageFile("SlgAssemble.json");
  UnitShareTip::Register();
  Select(I(-2, -2));
  PushCastleDetail(I(-2, -2));
  ASSERT_NE(Panel(), nullptr);
  UnitTileDetailTitle& title = *Panel()->UnitTitle;
  ASSERT_NE(title._shareTip, nullptr);
  // Checked first, so that the visible pop-up further down can only come from the click.
  EXPECT_FALSE(title._shareTip->Visible());
  ASSERT_TRUE(title._btnShare->FireClick());
  EXPECT_TRUE(title._shareTip->Visible());
  // The selected tile is (-2, -2), yet the pop-up carries (-1, -1): it takes the detail's centre,
  // not the tapped tile.
  EXPECT_EQ(title._shareTip->_parameter.TileIndex, I(-1, -1));
}

TEST_F(TileDetailTest, DetailForAnotherTileIsIgnored) {
  Select(I(-2, -2));
  PushCastleDetail(I(-2, -2));
  ASSERT_NE(Panel(), nullptr);
  // The selection is still (-2, -2), so the count stays at the 1 left by the first detail.
  PushCastleDetail(I(3, 3));
  EXPECT_EQ(Panel()->assigned, 1);
}

TEST_F(TileDetailTest, MarchLeavingTheCastleFromAnotherTileRefreshesOnTheNextLoopTurn) {
  const int savedDelay = data::ClientParameterFields::SlgDetailRequestDelay;
  // Even 0 means a later loop turn, so the test can tell a deferred request from an immediate one
  // without waiting. The field is static and shared, so the old value is put back at the end.
  data::ClientParameterFields::SlgDetailRequestDelay = 0;
  Select(I(-2, -2));
  PushCastleDetail(I(-2, -2));
  ASSERT_NE(Panel(), nullptr);
  // Another tile the castle covers.
  worldmap::IOccupant* castle = worldmap::TileHelper::GetOccupant(view_.World(), I(-2, -2));
  ASSERT_NE(castle, nullptr);
  std::int32_t otherTile = I(-2, -2);
  // Ends with the last covered tile that is not the selected one. A castle of a single tile would
  // leave otherTile unchanged, which the assertion after the loop catches.
  for (const std::int32_t tile : castle->Occupant().Tiles) {
    if (tile != I(-2, -2)) otherTile = tile;
  }
  ASSERT_NE(otherTile, I(-2, -2));
  // Opening the detail may already have sent requests, so the checks compare against this count
  // and not against 0.
  const std::size_t before = Received("SlgUnitDetailRequest");
  auto march = std::make_shared<pbproto::SlgCoachInfoNotify>();
  march->Id = "m-9";
  march->StartTileIndex = otherTile;
  // The target lies far outside the castle, so only the start tile can set off the refresh.
  march->TargetTileIndex = I(30, 30);
  bed_.Slg().MovableUnitsStore.AddOrUpdate(march->Id, march);
  EXPECT_EQ(Received("SlgUnitDetailRequest"), before) << "not within the store event";
  view_.Step(0.02f);
  view_.Step(0.02f);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Received("SlgUnitDetailRequest"), before + 1);
  // A march from elsewhere asks nothing.
  auto other = std::make_shared<pbproto::SlgCoachInfoNotify>();
  other->Id = "m-10";
  other->StartTileIndex = I(50, 50);
  other->TargetTileIndex = I(60, 60);
  // Neither end touches the castle, and the new id makes this an added march, not an update of
  // "m-9".
  bed_.Slg().MovableUnitsStore.AddOrUpdate(other->Id, other);
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(Received("SlgUnitDetailRequest"), before + 1);
  data::ClientParameterFields::SlgDetailRequestDelay = savedDelay;
}

TEST_F(TileDetailTest, TitleHidesTheHelpButtonForAnEmptyHelpKey) {
  Select(I(-2, -2));
  PushCastleDetail(I(-2, -2));
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->UnitTitle->_btnHelp->Visible());
  // The panel is reused for the same kind, so the key cleared here is the one it passes on with
  // the next detail.
  Panel()->helpKey.clear();
  PushCastleDetail(I(-2, -2));
  EXPECT_FALSE(Panel()->UnitTitle->_btnHelp->Visible());
  EXPECT_EQ(Panel()->UnitTitle->_mark->SelectedIndex(), 0) << "no mark on the centre tile";
}

TEST_F(TileDetailTest, ClosingDropsTheSelection) {
  Select(I(-2, -2));
  PushCastleDetail(I(-2, -2));
  ASSERT_NE(Dialog(), nullptr);
  // The group belongs to the world's context, not to the dialog, so it can still be read once the
  // dialog has closed.
  auto& selection = view_.World().Context().GetGroup<worldmap::SelectedTileEntity>();
  ASSERT_NE(selection.GetSingleEntity(), nullptr);
  Tap(Dialog()->_btnBack);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(selection.GetSingleEntity(), nullptr);
}

TEST_F(TileDetailTest, WrongPanelComponentLeavesTheDialogEmpty) {
  // A plain GComponent is created without trouble but is no TileDetailPanel, which is the case the
  // dialog has to reject.
  platform::UIObjectFactory::SetPackageItemExtension("ui://SlgDetail/TileDetailResUnitPanel",
                                                     [] { return std::make_shared<platform::GComponent>(); });
  Select(I(-2, -2));
  PushCastleDetail(I(-2, -2));
  auto dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  auto resource = std::make_shared<pbproto::SlgResourceDetailNotify>();
  resource->TileIndex = I(-2, -2);
  dialog->Assign(view_.World(), resource);
  EXPECT_EQ(dialog->Panel(), nullptr);
  EXPECT_FALSE(dialog->IsFinish());
  // With 0 children, both the earlier castle panel and the rejected component are gone from the
  // widget.
  EXPECT_EQ(PanelsOnWidget(), 0);
}

// Runs without a world or a package: the bar is built by hand with the controller and text names
// used here, "defState" and "defValue".
TEST(TileDetailWidgets, DefenceBarRaisesAZeroMaximumAndShowsTheFullPage) {
  platform::GProgressBar bar;
  bar.AddController("defState", {"part", "full"});
  auto text = std::make_shared<platform::GTextField>("defValue");
  text->SetText("{value}");
  bar.AddChild(text);
  auto wrap = ui::UIObjectWrap<platform::GProgressBar>::Create<UnitDefenceBar>(&bar);
  // The stored numbers start at -1, so even 0 of 0 counts as a change and is written. The maximum
  // becomes 1, and 0 of 1 is not full, so the page stays at 0.
  wrap->Assign(0, 0);
  EXPECT_DOUBLE_EQ(bar.Max(), 1.0);
  EXPECT_EQ(bar.GetController("defState")->SelectedIndex(), 0);
  wrap->Assign(100, 100);
  EXPECT_EQ(bar.GetController("defState")->SelectedIndex(), 1);
  EXPECT_EQ(text->Text(), "100");
  // A marker put in by hand: had the repeated 100 of 100 been written again, the text would be
  // back to "100".
  text->SetText("kept");
  wrap->Assign(100, 100);
  EXPECT_EQ(text->Text(), "kept") << "unchanged numbers are not rewritten";
  wrap->Assign(100, 40);
  EXPECT_EQ(bar.GetController("defState")->SelectedIndex(), 0);
}

}  // namespace tile_detail_test
}  // namespace mapscreens
