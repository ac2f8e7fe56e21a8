// Glacier expedition, halidom and help messages: the board geometry of a cell,
// its event row, the in-place update, and requests whose optional fields are
// always written.
#include <gtest/gtest.h>

#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/GlacierCellInfoExt.h"
#include "net/messages/glacier.pb.h"
#include "net/messages/halidom.pb.h"
#include "net/messages/help.pb.h"
#include "net/messages/testing/WireHex.h"

namespace {

using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

struct GlacierPosCase {
  std::int32_t index;
  float panelHeight;
  pbproto::GlacierCellPos cell;
  pbproto::GlacierViewPos view;
};

TEST(GlacierProtoTest, CellPositionsOnTheBoardAndThePanel) {
  // The last row traced: 120005 splits into column 5 and row 12. Horizontally 1120 − 224 + 219 =
  // 1115, plus 112 for the even row, is 1227; vertically 3140 − (2340 − 195) − 500 is 495. Row 0
  // counts as even, so index 0 is shifted too: −224 + 219 + 112 = 107.
  const GlacierPosCase cases[] = {
      {3 * 10000 + 2, 1000, {2, 3}, {443, 110}},  // odd row
      {4 * 10000 + 2, 1000, {2, 4}, {555, -85}},  // even rows shift right
      {1 * 10000 + 1, 1000, {1, 1}, {219, 500}}, {0, 800, {0, 0}, {107, 495}},
      {9999, 1000, {9999, 0}, {2239883, 695}},   {12 * 10000 + 5, 3140, {5, 12}, {1227, 495}},
  };
  for (const GlacierPosCase& c : cases) {
    pbproto::GlacierCellInfo cell;
    cell.index = c.index;
    EXPECT_EQ(cell.GetCellPos(), c.cell) << c.index;
    const pbproto::GlacierViewPos view = cell.GetViewPos(c.panelHeight);
    // The float comparison allows a few units of rounding, while the cell position above must
    // match exactly.
    EXPECT_FLOAT_EQ(view.x, c.view.x) << c.index;
    EXPECT_FLOAT_EQ(view.y, c.view.y) << c.index;
  }
}

// Rows of the stand-in table, compared by address only.
const char glacierRowFive = 0;
// The row type is only declared here, so the cast supplies a recognisable address that must never
// be dereferenced.
const config::GlacierEvent* GlacierTestLookup(std::int32_t eventId) {
  return eventId == 5 ? reinterpret_cast<const config::GlacierEvent*>(&glacierRowFive) : nullptr;
}

TEST(GlacierProtoTest, EventRowComesFromTheInstalledLookup) {
  pbproto::GlacierCellInfo cell;
  cell.EventID = 5;
  // Holds only while no lookup is installed, so a test that installs one has to take it out again.
  EXPECT_EQ(cell.GetEventConfig(), nullptr);  // no table yet
  pbproto::SetGlacierEventLookup(&GlacierTestLookup);
  EXPECT_EQ(cell.GetEventConfig(), reinterpret_cast<const config::GlacierEvent*>(&glacierRowFive));
  cell.EventID = 6;
  EXPECT_EQ(cell.GetEventConfig(), nullptr);
  pbproto::SetGlacierEventLookup(nullptr);
  cell.EventID = 5;
  EXPECT_EQ(cell.GetEventConfig(), nullptr);
}

TEST(GlacierProtoTest, StoredCellTakesOverEventAndParameters) {
  pbproto::GlacierCellInfo stored;
  stored.index = 30002;
  stored.EventID = 1;
  stored.paramList = {7, 8, 9};
  pbproto::GlacierCellInfo received;
  // A different index on purpose: the update must leave the stored 30002 alone. The list is
  // replaced as a whole, three values by one, not merged.
  received.index = 99;
  received.EventID = 4;
  received.paramList = {2};
  stored.Notify(received);
  EXPECT_EQ(stored.index, 30002);
  EXPECT_EQ(stored.EventID, 4);
  EXPECT_EQ(stored.paramList, (std::vector<std::int32_t>{2}));
  // Updating a cell from itself must leave its list intact.
  stored.Notify(stored);
  EXPECT_EQ(stored.paramList, (std::vector<std::int32_t>{2}));

  // An init push with no cells carries an empty board.
  pbproto::GlacierSeasonNotify season;
  // Every tag here is a varint field, so no cell record is present and the list reads as empty.
  ASSERT_TRUE(pbproto::Decode(FromHex("08 03 10 00 20 00 28 01"), season));
  EXPECT_TRUE(season.cells.empty());
  EXPECT_TRUE(season.isInit);
  EXPECT_FALSE(season.IsCanFarm());
}

TEST(GlacierProtoTest, AlwaysSetOptionalsAreWritten) {
  pbproto::SelectCellRequest select;
  select.reqType = pbproto::GlacierRequestType::GlacierRequestDone;
  select.index = 5;
  // Setting the optional to 0 still marks it as present, which puts 18 00 on the wire; left unset,
  // it would be missing.
  select.Setparam1(0);
  EXPECT_EQ(ToHex(pbproto::Encode(select)), "08 02 10 05 18 00");

  // A plain level-up still sends the three flags as false.
  pbproto::HalidomRequest levelUp;
  levelUp.halidomID = 5;
  levelUp.Setadvance(false);
  levelUp.SetgiveUp(false);
  levelUp.Settenfold(false);
  EXPECT_EQ(ToHex(pbproto::Encode(levelUp)), "08 01 10 05 18 00 20 00 28 00");

  // Asking for help sends an empty uid; helping everyone leaves it out.
  pbproto::HelpRequest ask;
  ask.ID = 7;
  ask.Type = pbproto::HelpType::HelpCampUpgrade;
  // The empty string is present and goes out as 22 00, tag and zero length. The second request
  // never calls the setter and ends after field 3.
  ask.SetplayerUid("");
  EXPECT_EQ(ToHex(pbproto::Encode(ask)), "08 01 10 07 18 03 22 00");
  pbproto::HelpRequest helpAll;
  helpAll.reqType = pbproto::HelpRequestType::HelpRequestHelp;
  EXPECT_EQ(ToHex(pbproto::Encode(helpAll)), "08 02 10 00 18 01");
}

TEST(GlacierProtoTest, HelpGroupsAndHalidomChanges) {
  pbproto::HelpNotify push;
  pbproto::Help& group = push.helpList.emplace_back();
  group.Type = pbproto::HelpType::HelpHospital;
  pbproto::HelpInfo& info = group.infoList.emplace_back();
  info.playerUId = "p";
  info.ID = 2;
  info.HelpTargetType = pbproto::HelpTargetType::HelpTargetClan;
  info.HelpList = {"me"};
  pbproto::HelpNotify read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(push), read));
  EXPECT_TRUE(pbproto::Equals(push, read));
  // The group's type is not handed down to its entries: HelpType was not set on the entry, so it
  // keeps its start value through the round trip.
  EXPECT_EQ(read.helpList.at(0).infoList.at(0).HelpType, pbproto::HelpType::HelpTrain);
  EXPECT_EQ(read.helpList.at(0).infoList.at(0).HelpTimesMax(), 0);

  pbproto::HalidomNotify halidoms;
  // The value behind tag 11 is an eight-byte little-endian double, and 40 24 followed by zeros is
  // 10.0. The lengths nest: 0B covers 2 + 9 bytes of the attribute, and 11 hex covers 4 + 2 + 11 =
  // 17 bytes of the record.
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 11 08 01 10 02 1A 0B 08 03 11 00 00 00 00 00 00 24 40 10 00"), halidoms));
  ASSERT_EQ(halidoms.infoList.size(), 1u);
  ASSERT_EQ(halidoms.infoList[0].StampAttributes.size(), 1u);
  EXPECT_EQ(halidoms.infoList[0].StampAttributes[0].Value, 10.0);
  EXPECT_TRUE(halidoms.infoList[0].UnSaveStamp.empty());
  // Neither optional was sent, so their getters fall back to 0.
  EXPECT_EQ(halidoms.TempForce(), 0);
  EXPECT_EQ(halidoms.TempCampScore(), 0);
}

}  // namespace
