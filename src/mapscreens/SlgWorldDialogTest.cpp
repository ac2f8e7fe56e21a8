// The world screen over the entered world and the local server's world-map login (Ann, 1001; the
// map fixture's bounds are -100 to 100 each way, the camera starts at size 10). Castle 12 owns
// district 2 (two rectangles: (-8, -8) to (8, 8) and (20, 20) to (30, 30)); everything else is
// ground. The screen's package is testdata/ui/Slg.json.
#include "mapscreens/SlgWorldDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/SlgPlayerWidget.h"
#include "config/SlgCastleTable.h"
#include "config/SlgCastlesMapTable.h"
#include "config/SlgDistrictsMapTable.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgVersion.h"
#include "config/SlgVersionTable.h"
#include "core/GameAgent.h"
#include "data/ReadStream.h"
#include "data/params/WorldmapScreens.h"
#include "mapscreens/SlgMarkListDialog.h"
#include "mapscreens/SlgWorldPresenter.h"
#include "mapscreens/WorldScreenServices.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgmark.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Transition.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIServiceDialogs.h"
#include "view/scene/CameraManager.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgMarkData.h"
#include "worldmap/model/SlgWarningData.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {
namespace world_dialog_test {

using worldmap::SlgTilePos;
using worldmap::TilePosHelper;

// Copies the text's bytes into a stream, so a table's LoadCsv can read rows written inline in a
// test.
data::ReadStream Csv(const std::string& s) { return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end())); }

// The position input box: keeps what it was given.
class InputBox : public ui::UIDialog, public ui::IMsgWithInputDialog {
 public:
  // Static, because the dialog manager creates the box and a test has no instance at hand. The
  // values outlive a test, so SetUp clears them.
  static inline std::string defaultText;
  static inline std::function<void(const std::string&)> confirm;
  // Keeps the starting text and the last callback, and drops the titles and the other callback. A
  // test calls `confirm` with a string in place of typing it and pressing the button.
  void Assign(const std::string&, const std::string&, const std::string& text, std::function<void(const std::string&)>,
              std::function<void(const std::string&)> right) override {
    defaultText = text;
    confirm = std::move(right);
  }
};

// A dialog of the march orders, tagged as they are.
class OperationStub : public ui::UIDialog {};

// Each test body starts with the world screen open and visible over a fixed map. Tests then move
// the camera or push server messages, step frames and read the screen's controls, since most of
// the screen's state follows its sources frame by frame.
class WorldDialogTest : public MapScreenTest {
 protected:
  // The order matters: packages and map tables are filled first, then the dialog rows and types
  // are installed, and the screen opens last, so that its first frames already find the castle,
  // the district and the login's version row.
  void SetUp() override {
    camp::CampTestBed::AddPackageFile("Slg.json");
    // The heading is followed by three lines that hold no data, left blank here; rows start on the
    // fifth line. The last column ties castle 12 to district 2, which is how a camera tile leads
    // to this castle.
    view_.Version().SlgCastlesMapTable()->LoadCsv(
        Csv("Id,Res,Vfx,TilePos,Offset,Size,ExtendSize,ProtectSize,District\n\n\n\n"
            "12,m:castle12,,\"-2,-2\",\"0,0\",\"3,3\",\"0,0\",\"0,0\",2\n"));
    view_.Version().SlgCastleTable()->LoadCsv(Csv("ID,Name,Level,Icon\n\n\n\n12,South,4,ui://castle12\n"));
    // District cells are written as tile indexes, so the corners go through the same helper the
    // world uses and no index is worked out by hand.
    const auto t = [](int x, int y) { return std::to_string(TilePosHelper::TileToIndex(x, y)); };
    // Each corner index is followed by a 0, and two corners make one rectangle. The two rectangles
    // lie apart, with ground between (8, 8) and (20, 20), so a test can jump from one to the other
    // without leaving the castle's district.
    view_.Version().SlgDistrictsMapTable()->LoadCsv(
        Csv("Id,Cells\n\n\n\n2,\"" + t(-8, -8) + ",0," + t(8, 8) + ",0," + t(20, 20) + ",0," + t(30, 30) + ",0\"\n"));
    // A callback left from an earlier test would end the wait for the input box at once and call
    // into a screen that is gone.
    InputBox::defaultText.clear();
    InputBox::confirm = nullptr;
    AddRow("MsgWithInputDialog", "MapScreenTest", "Box");
    camp::CampTestBed::AddPackageFile("SlgMark.json");
    // Each row gives a dialog's name, package and component; each type below says which class to
    // make for that name. The two lists must agree on the names. The input box and the operation
    // stub share the plain "Box" component.
    Install({{"SlgWorldDialog", "Slg", "SlgWorldDialog"},
             {"SlgCoachOperationDialog", "MapScreenTest", "Box", true},
             {"SlgMarkListDialog", "SlgMark", "SlgMarkListDialog"}},
            {ui::MakeDialogType<SlgWorldDialog>("SlgWorldDialog"), ui::MakeDialogType<InputBox>("MsgWithInputDialog"),
             ui::MakeDialogType<OperationStub>("SlgCoachOperationDialog"),
             ui::MakeDialogType<SlgMarkListDialog>("SlgMarkListDialog")});
    shown_.push_back("MsgWithInputDialog");
    bed_.Push("SlgCastleTinyInfoNotify", R"({"TileIndex": -65538, "CastleId": 12, "OccupyClanUid": "", "OccupyClanName": "",
                                            "DefenseValue": 50})");
    // The login's world-map version (3) has its row; its nested tables come from the bundle's "S1".
    player::LoadCsvText(config::SlgVersionTable::Instance(), "Version,Path,Season\nint32,string,int32\na,b,c\n,,\n3,S1,3\n");
    // Opening runs over several frames and its task is not awaited, so the loop is stepped until
    // the screen reports itself visible.
    ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("SlgWorldDialog"), {}).Forget();
    bed_.Loop().StepUntil([&] {
      dialog_ = ui::UIHelper::GetDialog<SlgWorldDialog>();
      return dialog_ && dialog_->state == ui::State::Visible;
    });
    // The screen loads the login's version row; the tests keep the bed's version with its bounds.
    worldmap::SlgTableHelper::SetVersion(&view_.Version());
    // A fatal failure in SetUp keeps the test body from running, so the tests use `dialog_`
    // without checking it again.
    ASSERT_TRUE(dialog_);
  }
  // Undoes what outlives the fixture: the service callbacks, which may hold references to a test's
  // locals, and the version table, which is a singleton. The screen is released before the base
  // class takes down the bed it was opened on.
  void TearDown() override {
    WorldScreenServices::Reset();
    config::SlgVersionTable::Instance().Unload();
    dialog_.reset();
    MapScreenTest::TearDown();
  }
  // Steps frames until the player's own camp push has reached the world-map node.
  bool SelfCampArrived(std::int64_t tileIndex) {
    // The camp is null until a first push has arrived, so it is tested before its tile is read.
    // The result is false when the loop gives up, and callers assert on it.
    return bed_.Loop().StepUntil([&] {
      const auto& camp = bed_.Slg().SelfCampInfo.Value();
      return camp && static_cast<std::int64_t>(camp->TileIndex()) == tileIndex;
    });
  }
  // Sets the position directly, without an animated move, then runs one frame of 0.05 seconds so
  // that the screen has taken the new position when this returns.
  void MoveCamera(int x, int y) {
    worldmap::CameraHelper::SetPosition(view_.Camera(), TilePosHelper::TileToWorld(SlgTilePos{x, y}));
    view_.Step(0.05f);
  }
  // A missing controller gives -1, which matches no page, so the expectation fails with a value
  // instead of the test crashing.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

  std::shared_ptr<SlgWorldDialog> dialog_;
};

// The bounds count as inside: 100:-100 is accepted, while 101:0 and 0:-101 are one tile too far.
// Blanks may stand around a number but not within it, so "1 2:3" fails. The last case has a number
// too large for 32 bits, which must be refused and not wrapped into range.
TEST_F(WorldDialogTest, TypedPositionsAreTwoNumbersInsideTheMapBounds) {
  struct Case {
    const char* text;
    bool accepted;
    int x = 0, y = 0;
  };
  for (const Case& c :
       {Case{"12:34", true, 12, 34}, Case{"12 : -3", true, 12, -3}, Case{"+7:8", true, 7, 8}, Case{"100:-100", true, 100, -100},
        Case{"12:34:5", false}, Case{"12", false}, Case{":34", false}, Case{"12:", false}, Case{"a:b", false},
        Case{"1 2:3", false}, Case{"101:0", false}, Case{"0:-101", false}, Case{"99999999999:1", false}}) {
    const auto pos = SlgWorldDialog::ParsePos(c.text);
    EXPECT_EQ(pos.has_value(), c.accepted) << c.text;
    // Checks both flags, so a wrongly refused text is reported above without reading an empty
    // optional here.
    if (pos && c.accepted) {
      EXPECT_EQ(*pos, (SlgTilePos{c.x, c.y})) << c.text;
    }
  }
}

TEST_F(WorldDialogTest, PositionInputStartsAtTheCameraAndMovesOrShowsTheTip) {
  MoveCamera(5, -4);
  EXPECT_EQ(dialog_->_currentPos->Text(), "5:-4");
  Tap(dialog_->_posJumpBtn);
  // The tap opens the box over later frames; the callback is set when the opener assigns the box,
  // so a non-null one means it is ready.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return InputBox::confirm != nullptr; }));
  EXPECT_EQ(InputBox::defaultText, "5:-4");
  // The two refusals differ: three numbers is a wrong form, while 12:101 has the right form but
  // lies one tile outside the map. Both end in the same tip.
  EXPECT_EQ(NextTip([] { InputBox::confirm("12:34:5"); }), "SlgWrongPosInput");
  EXPECT_EQ(NextTip([] { InputBox::confirm("12:101"); }), "SlgWrongPosInput");
  InputBox::confirm("12 : 34");
  // Lets two seconds pass so that a camera move spread over frames has ended before the position
  // is read.
  view_.Rest(2.0f);
  EXPECT_EQ(view_.Camera().Transform().TilePos(), (SlgTilePos{12, 34}));
  EXPECT_EQ(dialog_->_currentPos->Text(), "12:34");
}

TEST_F(WorldDialogTest, LocationBannerPlaysOnlyWhenTheOwningCastleChanges) {
  MoveCamera(1, 1);
  platform::Transition* in = dialog_->_transitionIn;
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(dialog_->_location->_name->Text(), "South");
  EXPECT_EQ(dialog_->_location->_level->Text(), "4");
  EXPECT_EQ(Page(dialog_->_location->_c1), 0);
  // Counts are compared with this baseline, as opening the screen and the first move may have
  // played the transition already.
  const int plays = in->PlayCount();
  MoveCamera(25, 25);  // the castle's other rectangle
  // (25, 25) lies in the second rectangle of district 2. The owner is still castle 12, so the
  // banner must not play again.
  EXPECT_EQ(in->PlayCount(), plays);
  MoveCamera(50, 50);  // ground
  // Ground has no castle, which counts as a change of owner: exactly one more play, and the other
  // page with its own name field.
  EXPECT_EQ(in->PlayCount(), plays + 1);
  EXPECT_EQ(Page(dialog_->_location->_c1), 1);
  EXPECT_EQ(dialog_->_location->_name2->Text(), "SlgLocationGround");
  EXPECT_EQ(Page(dialog_->_c2), 1);
  view_.Rest(1.0f);
  EXPECT_EQ(Page(dialog_->_c2), 0) << "in, then out, then back";
  // Zoomed out to the overview levels the banner stays as it is.
  for (const float size : {30.5f, 40.5f}) {
    worldmap::CameraHelper::SetSize(view_.Camera(), size);
    view_.Step(0.05f);
    // Taken after the zoom has had its frame, so the comparison below covers the move alone. (0,
    // 0) belongs to castle 12, so a refreshed banner would go back to page 0; staying on page 1
    // shows that nothing was updated.
    const int before = in->PlayCount();
    MoveCamera(0, 0);
    EXPECT_EQ(in->PlayCount(), before) << size;
    EXPECT_EQ(Page(dialog_->_location->_c1), 1) << size;
  }
}

TEST_F(WorldDialogTest, RankingIsAskedAtTheThresholdSizeAndAgainAfterZoomingBack) {
  std::vector<std::int32_t> asked;
  bool changed = false;
  // These callbacks hold references to the test's locals, so they must not be called after the
  // test body ends; TearDown resets the services.
  WorldScreenServices::Get().requestRank = [&](std::int32_t type) { asked.push_back(type); };
  WorldScreenServices::Get().rankChanged = [&] { return changed; };
  WorldScreenServices::Get().rankList = [](std::int32_t) {
    pbproto::RankInfo a;
    a.Rank = 1;
    a.PlayerName = "North";
    a.Value = 900;
    // The same entry twice: rows are not merged, so the list must show two.
    return std::vector<pbproto::RankInfo>{a, a};
  };
  const float threshold = data::ClientParameterFields::SlgCameraZoomRangeRank;
  worldmap::CameraHelper::SetSize(view_.Camera(), threshold - 0.5f);
  view_.Step(0.05f);
  // Half a unit below the threshold nothing is asked. The threshold itself counts as zoomed out,
  // as the next step shows.
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(Page(dialog_->_showRank), 0);
  worldmap::CameraHelper::SetSize(view_.Camera(), threshold);
  view_.Step(0.05f);
  view_.Step(0.05f);
  EXPECT_EQ(asked, std::vector<std::int32_t>{46}) << "once while shown";
  EXPECT_EQ(Page(dialog_->_showRank), 1);
  // Stands for the answer's arrival: the ranking is copied into the list in a frame where this
  // reads true.
  changed = true;
  view_.Step(0.05f);
  EXPECT_EQ(dialog_->_rankComp->RankList().size(), 2u);
  EXPECT_EQ(dialog_->_rankComp->_clanRankList->NumItems(), 2);
  // Must be false before zooming in again; otherwise the list could be filled in the same frame
  // and the check that it was emptied would fail.
  changed = false;
  worldmap::CameraHelper::SetSize(view_.Camera(), threshold - 1);
  view_.Step(0.05f);
  EXPECT_EQ(Page(dialog_->_showRank), 0);
  worldmap::CameraHelper::SetSize(view_.Camera(), threshold);
  view_.Step(0.05f);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(dialog_->_rankComp->_clanRankList->NumItems(), 0) << "emptied until the answer";
}

// Covers an arrow's whole life: shown at the edge for a camp off screen, moved by the camera,
// hidden when the camp is in view, and cut off from the camp's data once the screen has closed.
TEST_F(WorldDialogTest, OffScreenCampHasAnArrowWithItsDistanceRoundedUp) {
  // The resolution is global and decides what counts as off screen, so it is fixed for this test
  // and put back at the end.
  const int savedW = platform::Screen::Width(), savedH = platform::Screen::Height();
  platform::Screen::SetResolution(1080, 1920, false);
  auto* stage = platform::GameObject::Create("Stage");
  // Kept inactive until the marker has its name, so that the camera does not become active while
  // still unnamed.
  stage->SetActive(false);
  stage->AddComponent<platform::Camera>();
  stage->AddComponent<view::CameraMarker>()->cameraName = "Stage";
  stage->SetActive(true);
  bed_.Agent().Get<SlgWorldPresenter>();  // the arrows follow the view's marks
  MoveCamera(0, 0);
  bed_.Push("SlgSelfCampInfoNotify", R"({"TileIndex": )" + std::to_string(TilePosHelper::TileToIndex(40, 3)) + "}");
  ASSERT_TRUE(SelfCampArrived(TilePosHelper::TileToIndex(40, 3)));
  MoveCamera(0, 1);
  auto& arrow = *dialog_->_btnCamp;
  ASSERT_TRUE(arrow.visible());
  // Reads the tile back instead of assuming it. With the camera at (0, 1) the camp is 40 and 2
  // tiles away: the root of 1604 is about 40.05, so the arrow shows 41, where plain rounding would
  // give 40.
  const SlgTilePos cam = view_.Camera().Transform().TilePos();
  const double dx = 40 - cam.x, dy = 3 - cam.y;
  EXPECT_EQ(arrow.LastDistance(), static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy))));
  EXPECT_EQ(arrow._txtDistance->Text(), std::to_string(arrow.LastDistance()));
  const platform::GObject* box = arrow.Content()->Parent();
  // The arrow's position is relative to its parent box; being within half a unit of one of the
  // four sides is enough.
  EXPECT_TRUE(arrow.Content()->X() <= 0.5f || arrow.Content()->X() >= box->Width() - 0.5f || arrow.Content()->Y() <= 0.5f ||
              arrow.Content()->Y() >= box->Height() - 0.5f)
      << "on the edge: " << arrow.Content()->X() << ", " << arrow.Content()->Y();
  // The icon turns toward the camp: the arrow stands where the way from the box's centre to the
  // camp leaves the box, so the way from the camp to the arrow is the way from the arrow to the
  // centre; its angle from the up axis, positive when it points left.
  ASSERT_NE(arrow._unitIcon, nullptr);
  // Screen y grows downward. For an arrow halfway down the right side of a box 1000 wide, wx is
  // -500 and wy is 0, so the expected rotation is 90; on the left side it is -90, and at the
  // middle of the top it is 0.
  const double wx = box->Width() / 2 - arrow.Content()->X(), wy = box->Height() / 2 - arrow.Content()->Y();
  const double up = std::acos(wy / std::sqrt(wx * wx + wy * wy)) * 180 / 3.14159265358979323846;
  EXPECT_NEAR(arrow._unitIcon->Rotation(), wx <= 0 ? up : -up, 0.5);
  // Without this, an icon that is never turned could pass the check above if the expected angle
  // happened to be near 0.
  EXPECT_GT(std::abs(arrow._unitIcon->Rotation()), 1.0f) << "the camp lies to the side";
  // The same distance is not written again.
  arrow._txtDistance->SetText("kept");
  arrow.Refresh();
  EXPECT_EQ(arrow._txtDistance->Text(), "kept");
  // A camera step alone moves the arrow: the world marks the view, the presenter refreshes it in
  // that frame's late step.
  MoveCamera(0, 30);
  // From (0, 30) the camp is 40 and 27 tiles away: the root of 2329 is about 48.3, shown as 49.
  // The camp has not moved, so the new number comes from the camera alone.
  const SlgTilePos far = view_.Camera().Transform().TilePos();
  const double fx = 40 - far.x, fy = 3 - far.y;
  EXPECT_EQ(arrow.LastDistance(), static_cast<int>(std::ceil(std::sqrt(fx * fx + fy * fy))));
  // On screen: no arrow.
  bed_.Push("SlgSelfCampInfoNotify", R"({"TileIndex": )" + std::to_string(TilePosHelper::TileToIndex(far.x, far.y)) + "}");
  ASSERT_TRUE(SelfCampArrived(TilePosHelper::TileToIndex(far.x, far.y)));
  // The camera has not moved since the last check; the camp's own change is what refreshes the
  // arrow and hides it.
  EXPECT_FALSE(arrow.visible());
  EXPECT_FALSE(dialog_->_btnTempCamp->visible()) << "no temporary camp";
  // The screen closed: a camp push no longer reaches its arrows.
  const std::int32_t distance = arrow.LastDistance();
  ui::UIHelper::CloseDialog("SlgWorldDialog", true);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog_->state == ui::State::Close; }));
  bed_.Loop().StepFrames(2);
  bed_.Push("SlgSelfCampInfoNotify", R"({"TileIndex": )" + std::to_string(TilePosHelper::TileToIndex(40, 3)) + "}");
  // Waits until the node holds the new tile, so an unchanged distance means the arrow was not
  // reached, not that the push was still on its way.
  ASSERT_TRUE(SelfCampArrived(TilePosHelper::TileToIndex(40, 3)));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(arrow.LastDistance(), distance);
  // Destroyed at once and not at a frame's end, so the extra camera does not reach the next test.
  platform::Object::DestroyImmediate(stage);
  platform::Screen::SetResolution(savedW, savedH, false);
}

TEST_F(WorldDialogTest, CombatBannerNamesTheMonsterOrThePlayer) {
  view_.Version().SlgUnitMonsterTable()->LoadCsv(Csv("ID,Name\n\n\n\n7001,Snow wolf\n"));
  auto monster = std::make_shared<pbproto::SlgCombatResultNotify>();
  monster->CombatType = pbproto::CombatType::SLGMonster;
  monster->IsWin = true;
  // For a monster fight the name is looked up by this id in the table loaded above. The player
  // name is set as well, to show that it is not used.
  monster->SetMonsterUnitId(7001);
  monster->SetPlayerName("ignored");
  dialog_->OnCombatResult(monster);
  auto* banner = dialog_->CombatBanner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->_content->Text(), "Snow wolf");
  EXPECT_EQ(Page(banner->_state), 0);
  EXPECT_TRUE(banner->_victory->Playing());
  EXPECT_TRUE(banner->visible());
  auto player = std::make_shared<pbproto::SlgCombatResultNotify>();
  player->CombatType = static_cast<pbproto::CombatType>(8);
  player->IsWin = false;
  player->SetPlayerName("Bob");
  dialog_->OnCombatResult(player);
  // `banner` still points to the object from the first result: the second result reuses it and
  // replaces its text, page and running transition.
  EXPECT_EQ(banner->_content->Text(), "Bob");
  EXPECT_EQ(Page(banner->_state), 1);
  EXPECT_TRUE(banner->_defeat->Playing());
  EXPECT_FALSE(banner->_victory->Playing());
  view_.Rest(2.0f);
  EXPECT_FALSE(banner->visible()) << "hidden once played";
}

TEST_F(WorldDialogTest, WidgetHidesUnderAnOperationDialog) {
  EXPECT_TRUE(dialog_->_widget->Visible());
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("SlgCoachOperationDialog"), {}).Forget();
  ASSERT_TRUE(bed_.Loop().StepUntil([] {
    auto d = ui::UIDialogManager::Instance().GetDialog("SlgCoachOperationDialog");
    return d && d->state == ui::State::Visible;
  }));
  // The tag is checked as the screen runs its frame, so the widget changes one step after the
  // dialog has become visible.
  view_.Step(0.05f);
  EXPECT_FALSE(dialog_->_widget->Visible());
  ui::UIHelper::CloseDialog("SlgCoachOperationDialog", true);
  bed_.Loop().StepFrames(3);
  view_.Step(0.05f);
  EXPECT_TRUE(dialog_->_widget->Visible());
  // The movable tag hides it too.
  rows_["SlgCoachOperationDialog"].Tag = {"SlgMovableOperation"};
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("SlgCoachOperationDialog"), {}).Forget();
  ASSERT_TRUE(bed_.Loop().StepUntil([] {
    auto d = ui::UIDialogManager::Instance().GetDialog("SlgCoachOperationDialog");
    return d && d->state == ui::State::Visible;
  }));
  view_.Step(0.05f);
  EXPECT_FALSE(dialog_->_widget->Visible());
}

TEST_F(WorldDialogTest, WarningsStayHiddenBelowTheUnlockLevel) {
  bed_.Push("SlgWarningNotify", R"({"IsInit": true, "List": ["w1"]})");
  view_.Step(0.05f);
  // Makes sure a warning is really held, so that page 0 below is due to the building's level and
  // not to an empty list.
  ASSERT_TRUE(bed_.Agent().Get<worldmap::SlgWarningData>().HasAnyWarning());
  EXPECT_EQ(Page(dialog_->_warningState), 0) << "the camp building is below its level";
  const auto camp = [](int level) {
    return R"({"isInit": false, "infos": [{"CampId": )" + std::to_string(data::ClientParameterFields::SlgWarningUnlockCampId) +
           R"(, "Level": )" + std::to_string(level) + R"(, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})";
  };
  const int unlock = data::ClientParameterFields::SlgWarningUnlockLevel;
  // Tries both sides of the limit: one level short stays hidden, the exact level shows. No new
  // warning is pushed in between, so the one already held must appear.
  bed_.Push("CampNotify", camp(unlock - 1));
  view_.Step(0.05f);
  EXPECT_EQ(Page(dialog_->_warningState), 0) << "one level below";
  bed_.Push("CampNotify", camp(unlock));
  view_.Step(0.05f);
  EXPECT_EQ(Page(dialog_->_warningState), 1) << "at the level";
}

}  // namespace world_dialog_test
}  // namespace mapscreens

namespace mapscreens {
namespace world_dialog_test {

TEST_F(WorldDialogTest, BuffDetailTogglesWithTheCampWidgetsBuffs) {
  ASSERT_NE(dialog_->_c3, nullptr);
  EXPECT_EQ(Page(dialog_->_c3), 0);
  Tap(dialog_->_clickClose);
  EXPECT_EQ(Page(dialog_->_c3), 1);
  ASSERT_NE(dialog_->_buffDetail, nullptr);
  // Compared with the camp widget's own list, since the screen hands those buffs on; the number
  // itself depends on the login's data.
  EXPECT_EQ(dialog_->_buffDetail->_list->NumItems(), static_cast<int>(dialog_->_player->BuffList().size()));
  Tap(dialog_->_clickClose);
  EXPECT_EQ(Page(dialog_->_c3), 0);
}

}  // namespace world_dialog_test
}  // namespace mapscreens

namespace mapscreens {
namespace world_dialog_test {

TEST_F(WorldDialogTest, PeaceModeAndTheMarkRedDotFollowTheirNodes) {
  EXPECT_EQ(Page(dialog_->_c1), 0);
  // Sets the mode on the node directly, without a server message; the next frame must pick it up.
  bed_.Slg().ModData.SetModeType(pbproto::SlgGameModeType::SlgGameModePeace);
  view_.Step(0.05f);
  EXPECT_EQ(Page(dialog_->_c1), 1);
  auto& marks = bed_.Agent().Get<worldmap::SlgMarkData>();
  platform::Controller* redDot = dialog_->_btnPos->GetController("redDot");
  EXPECT_EQ(Page(redDot), 0);
  // The value and its flag belong together: the screen reads the value when the flag is raised, so
  // setting one without the other leaves the dot as it was.
  marks.HaveRedDot = true;
  marks.SetDirty(worldmap::SlgMarkData::SlgMarkDataDirty::RedDot);
  view_.Step(0.05f);
  EXPECT_EQ(Page(redDot), 1);
  marks.HaveRedDot = false;
  view_.Step(0.05f);
  EXPECT_EQ(Page(redDot), 1) << "read only when its flag is raised";
}

// The position button's mark list is assigned by its opener: it opens with the marks as rows.
TEST_F(WorldDialogTest, ThePositionButtonOpensTheMarkListWithItsRows) {
  bed_.Push("SlgMarkNotify", R"({"isInit": true, "infoList": [{"TileIndex": 1, "IsTop": false, "Tag": 0, "Desc": "Home",
                                  "MarkTime": 0, "UpdateTime": 1}]})");
  // Gives the pushed mark a frame to reach its node before the tap, as the opener takes the rows
  // from there.
  bed_.Loop().StepFrames(1);
  Tap(dialog_->_btnPos);
  bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("SlgMarkListDialog"); });
  auto list = ui::UIHelper::GetDialog<SlgMarkListDialog>();
  ASSERT_NE(list, nullptr);
  bed_.Loop().StepFrames(1);
  // Asserts the size first, because the next line reads the first row.
  ASSERT_EQ(list->showInfo.size(), 1u);
  EXPECT_EQ(list->showInfo[0].info->Desc, "Home");
  ui::UIHelper::CloseDialog("SlgMarkListDialog", true);
}

}  // namespace world_dialog_test
}  // namespace mapscreens
