/*
 * Checks the mail models on their own, without store, channels or server. Cases build a wire
 * record, and for world-map kinds a config row, hand the record to SetData and compare what the
 * getters answer. The world-map lookups are static slots shared by the whole process, so the
 * fixture sets them before each case and clears them afterwards; a case that needs a castle or
 * monster name installs its own function.
 */
#include <gtest/gtest.h>

#include "config/SlgMailTable.h"
#include "config/SystemTipTable.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "social/mail/MailModel.h"

namespace social {
namespace {

using MS = pbproto::MailStateType;

pbproto::MailAttachmentInfo MailItem(std::int32_t id, std::int64_t num) {
  pbproto::MailAttachmentInfo a;
  a.ItemID = id;
  a.Num = num;
  return a;
}

pbproto::MailInfo NormalRecord(MS state, std::vector<pbproto::MailAttachmentInfo> items) {
  pbproto::MailInfo m;
  m.MailUid = "m1";
  m.Title = "Title";
  m.SubTitle = "Sub";
  m.Content = "Body";
  m.MailState = state;
  m.AttachmentList = std::move(items);
  return m;
}

// The default id 7 agrees with MailRow and with the table row loaded by the title case; another id
// makes the title lookup miss.
pbproto::SlgMailInfo WorldRecord(std::vector<std::string> params, std::int32_t mailId = 7) {
  pbproto::SlgMailInfo m;
  m.MailUid = "s1";
  m.MailID = mailId;
  m.ParamList = std::move(params);
  return m;
}

// Leaves Title unset, so a title seen in a test cannot have come from this row.
config::SlgMail MailRow(std::string subTitle, std::string content = "") {
  config::SlgMail row;
  row.ID = 7;
  row.SubTitle = std::move(subTitle);
  row.Content = std::move(content);
  return row;
}

// Builds a model of kind M with its first record in place. It uses EXPECT_TRUE because the fatal
// ASSERT macros only work in functions that return void.
template <class M>
std::shared_ptr<M> MakeMail(config::SlgMail row, const pbproto::SlgMailInfo& info) {
  auto model = std::make_shared<M>(std::move(row));
  EXPECT_TRUE(model->SetData(info));
  return model;
}

class MailModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts();
    MailWorldFacts::castleFullName = nullptr;
    MailWorldFacts::monsterName = nullptr;
    // x is the upper half of the tile and y the lower half read as a signed 16-bit number. 65537
    // gives "1:1"; without the cast a lower half of 0xFFFE would show as 65534 instead of -2.
    MailWorldFacts::formatPos = [](std::int32_t tile) {
      return std::to_string(tile >> 16) + ":" + std::to_string(static_cast<std::int16_t>(tile & 0xFFFF));
    };
  }
  // Slots and tables outlive the fixture object, so whatever a case installed has to be removed
  // here.
  void TearDown() override {
    MailWorldFacts::castleFullName = nullptr;
    MailWorldFacts::monsterName = nullptr;
    MailWorldFacts::formatPos = nullptr;
    config::SystemTipTable::Instance().Unload();
    config::SlgMailTable::Instance().Unload();
  }
};

// The second row is the decisive one: an opened mail whose items are not taken stays unread, while
// the same state without items counts as read.
TEST_F(MailModelTest, AMailWithAttachmentsIsReadOnlyOnceTaken) {
  struct Case {
    MS state;
    std::vector<pbproto::MailAttachmentInfo> items;
    bool read;
    MailStyle style;
  } cases[] = {
      {MS::MailStateUnread, {MailItem(1, 5)}, false, MailStyle::Reward},
      {MS::MailStateRead, {MailItem(1, 5)}, false, MailStyle::Reward},
      {MS::MailStateTaken, {MailItem(1, 5)}, true, MailStyle::Reward},
      {MS::MailStateUnread, {}, false, MailStyle::Text},
      {MS::MailStateRead, {}, true, MailStyle::Text},
  };
  for (const auto& c : cases) {
    // A fresh model for each row, so that no record carries over from the row before.
    NormalMailModel mail;
    ASSERT_TRUE(mail.SetData(NormalRecord(c.state, c.items)));
    EXPECT_EQ(mail.IsRead(), c.read) << static_cast<int>(c.state) << " items " << c.items.size();
    EXPECT_EQ(mail.HasAttachments(), !c.items.empty());
    EXPECT_EQ(mail.GetStyle(), c.style);
    EXPECT_EQ(mail.GetOrder(), c.read ? 100 : 0);
  }
}

TEST_F(MailModelTest, ANormalMailShowsItsRecordAndRefusesAWorldMapRecord) {
  NormalMailModel mail;
  // Before the first record the getters must answer with empty values rather than read a record
  // that is not there.
  EXPECT_EQ(mail.MailUid(), "");
  EXPECT_EQ(mail.CreateTime(), 0u);
  EXPECT_TRUE(mail.GetAttachments().empty());
  auto info = NormalRecord(MS::MailStateUnread, {});
  // Three whole days after the epoch, which makes the date below 4 January 1970.
  info.CreateTime = 86400 * 3;
  ASSERT_TRUE(mail.SetData(info));
  EXPECT_EQ(mail.MailUid(), "m1");
  EXPECT_EQ(mail.GetTitle(), "Title");
  EXPECT_EQ(mail.GetContentTitle(), "Sub");
  EXPECT_EQ(mail.GetContent(), "Body");
  EXPECT_EQ(mail.GetChannelKey(), MailChannelKey::Normal);
  EXPECT_EQ(mail.GetDate(), "1970-01-04");
  // A record of the other kind changes nothing.
  const auto version = mail.DataVersion();
  EXPECT_FALSE(mail.SetData(WorldRecord({})));
  // An unchanged version shows that the refused record was not announced as an update.
  EXPECT_EQ(mail.DataVersion(), version);
  EXPECT_EQ(mail.MailUid(), "m1");
}

TEST_F(MailModelTest, CastleCombatReadsFiveParametersAndMissingOnesAsEmpty) {
  const std::int32_t tile = (12 << 16) | 0xFFFE;  // x 12, y -2
  auto full = MakeMail<SlgMailCastleCombatModel>(MailRow("{0} hit {1} for {2}"),
                                                 WorldRecord({"Coach", "900", "Camp", std::to_string(tile), "1700000000"}));
  EXPECT_EQ(full->GetSubTitle(), "Coach hit Camp for 900");
  // This kind keeps its tile in item 3. The base class would read item 2, here "Camp", and give 0.
  EXPECT_EQ(full->GetTileIndex(), tile);
  EXPECT_EQ(full->GetPos(), "12:-2");
  EXPECT_EQ(full->GetTime(), 1700000000);
  EXPECT_EQ(full->GetStyle(), MailStyle::Battle);
  EXPECT_EQ(full->GetChannelKey(), MailChannelKey::Slg);

  auto shortList = MakeMail<SlgMailCastleCombatModel>(MailRow("{0} hit {1} for {2}"), WorldRecord({"Coach", "900"}));
  // The camp, item 2, is missing, so {1} prints nothing and both spaces around it remain.
  EXPECT_EQ(shortList->GetSubTitle(), "Coach hit  for 900");
  EXPECT_EQ(shortList->GetTime(), 0);
  EXPECT_EQ(shortList->GetCampName(), "");
  EXPECT_EQ(shortList->GetPos(), "");

  auto badTile = MakeMail<SlgMailCastleCombatModel>(MailRow("x"), WorldRecord({"a", "b", "c", "north", "5"}));
  // The same bad item gives tile 0 but no position text, since the two getters treat a failed
  // parse differently.
  EXPECT_EQ(badTile->GetTileIndex(), 0);
  EXPECT_EQ(badTile->GetPos(), "");
  // Without the world map's position text the position is empty.
  MailWorldFacts::formatPos = nullptr;
  // The model had a position a moment ago; the slot is read at each call and nothing is cached.
  EXPECT_EQ(full->GetPos(), "");
}

TEST_F(MailModelTest, CollectionShowsTheMoneyTextOfItsAmount) {
  auto mail = MakeMail<SlgMailCollectModel>(MailRow("{0} x{1}"), WorldRecord({"Wood", "lots", "65537", "4"}));
  // The expected text comes from GetMoney itself, so the case checks the fallback to 0 and not how
  // money is written.
  EXPECT_EQ(mail->GetResNum(), player::UITextHelper::GetMoney(0.0, false));
  EXPECT_EQ(mail->GetSubTitle(), "Wood x" + player::UITextHelper::GetMoney(0.0, false));
  EXPECT_EQ(mail->GetPos(), "1:1");
  // Item 2 serves both the position and the tile index, which this kind takes from the base class.
  EXPECT_EQ(mail->GetTileIndex(), 65537);
  EXPECT_EQ(mail->GetItemId(), 4);
  // Two items are enough here, because the sub title reads only items 0 and 1.
  auto counted = MakeMail<SlgMailCollectModel>(MailRow("{1}"), WorldRecord({"Wood", "120"}));
  EXPECT_EQ(counted->GetSubTitle(), player::UITextHelper::GetMoney(120.0, false));
}

TEST_F(MailModelTest, TextMailsFillOnlyThePlaceholdersTheirListHas) {
  auto two = MakeMail<SlgMailTextModel>(MailRow("{0} and {1} and {2}", "C{0}"), WorldRecord({"a", "b"}));
  // The list has no item 2, so its placeholder stays visible instead of turning blank as in the
  // combat sub title.
  EXPECT_EQ(two->GetSubTitle(), "a and b and {2}");
  EXPECT_EQ(two->GetContentTitle(), "a and b and {2}");
  EXPECT_EQ(two->GetContent(), "C{0}");  // no ContentParamList
  auto none = MakeMail<SlgMailTextModel>(MailRow("{0} stays"), WorldRecord({}));
  // An empty list skips the formatter altogether.
  EXPECT_EQ(none->GetSubTitle(), "{0} stays");
  auto info = WorldRecord({});
  info.ContentParamList = {"X"};
  auto content = MakeMail<SlgMailTextModel>(MailRow("t", "C{0}"), info);
  // Only ContentParamList is filled here, which shows that the body does not depend on ParamList.
  EXPECT_EQ(content->GetContent(), "CX");
}

TEST_F(MailModelTest, WorldMapNamesComeFromTheWorldMapAndAreEmptyWithoutIt) {
  auto occupy = MakeMail<SlgMailFirstOccupyModel>(MailRow("Took {0}"), WorldRecord({"31"}));
  // The castle slot is still unset at this point, so the name is blank but the row's wording
  // stays.
  EXPECT_EQ(occupy->GetSubTitle(), "Took ");
  MailWorldFacts::castleFullName = [](std::int32_t id) -> std::optional<std::string> {
    if (id == 31) return std::string("Lv.3 Keep");
    return std::nullopt;
  };
  // The same mail now shows the name without a new record, since the lookup runs at each call.
  EXPECT_EQ(occupy->GetSubTitle(), "Took Lv.3 Keep");
  auto other = MakeMail<SlgMailFirstOccupyModel>(MailRow("Took {0}"), WorldRecord({"32"}));
  // Id 32 is unknown to the lookup, and the result is the same as with no lookup at all.
  EXPECT_EQ(other->GetSubTitle(), "Took ");

  auto sweep = MakeMail<SlgMailSweepEndModel>(MailRow("{0} beat {1}"), WorldRecord({"3", "501"}));
  EXPECT_EQ(sweep->GetSubTitle(), "3 beat ");
  MailWorldFacts::monsterName = [](std::int32_t id) { return id == 501 ? std::string("Wolf") : std::string(); };
  // For this kind the content is the sub title, so one check covers both the looked-up name and
  // the body.
  EXPECT_EQ(sweep->GetContent(), "3 beat Wolf");
  EXPECT_EQ(sweep->GetContentTitle(), "");
}

TEST_F(MailModelTest, AWorldMapTitleComesFromTheRowOfItsMailId) {
  player::LoadCsvText(config::SlgMailTable::Instance(),
                      "ID,MailType,Icon,Title,SubTitle,Content,ExpireTime\n"
                      "int32,SlgMailType,string,string,string,string,int32\n"
                      "id,type,icon,title,sub,content,expire\n,,,,,,\n"
                      "7,4,i,Scouted,sub,c,0\n");
  auto scout = MakeMail<SlgMailScoutModel>(MailRow("{0} as written"), WorldRecord({"x"}));
  // The text can only come from table row 7, because the model's own row has no title.
  EXPECT_EQ(scout->GetTitle(), "Scouted");
  // A scout report returns its sub title unformatted, so {0} stays although the record has a
  // parameter.
  EXPECT_EQ(scout->GetSubTitle(), "{0} as written");
  auto unknown = MakeMail<SlgMailScoutModel>(MailRow("s"), WorldRecord({}, 99));
  // No row has id 99, and the title falls back to empty text.
  EXPECT_EQ(unknown->GetTitle(), "");
  auto battle = MakeMail<SlgMailBattleModel>(MailRow("vs {0}"), WorldRecord({"Bob", "1", "70000"}));
  EXPECT_EQ(battle->GetSubTitle(), "vs Bob");
  // Battle reports keep the base class's position for the tile, item 2 of the list.
  EXPECT_EQ(battle->GetTileIndex(), 70000);
}

}  // namespace
}  // namespace social
