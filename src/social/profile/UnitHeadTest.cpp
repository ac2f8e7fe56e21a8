/*
 * Checks a UnitHead built from a small in-memory package: a packed value goes in, the decoration
 * table turns its ids into icons, and the loader URLs are read back. SetUp fills the table,
 * describes the component, registers the class and only then creates the object, and the tests
 * rely on that order. Taps are observed through the static openPlayerInfo hook, which notes each
 * opened profile in opened_.
 */
#include <gtest/gtest.h>

#include "config/DecorationTable.h"
#include "data/params/Widget.h"
#include "platform/uitk/UIEvent.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/UnitHead.h"

namespace social {
namespace {

// The head component of an "IconHead" package: three loaders and the "title" controller;
// heads 11 and 41, frame 12, title 30, monster head 60.
class UnitHeadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Four lead rows (names, types, notes, a blank one) come before the data. Type ties a row to
    // its layer: 1 for a head, 2 for the frame, 4 for the title. Row 60 has type 1 like row 11, so
    // the monster head is an ordinary head icon.
    player::LoadCsvText(config::DecorationTable::Instance(),
                        "ID,Type,Desc,SeasonId,Icon,IconSelected,Icon2,IconSelf,CardFrame,ChatTiny,Attack,HPMax,ExpireType,"
                        "ExpireValue,AdditionTypeDes\n"
                        "int32,DecorationType,string,int32,string,string,string,string,string,string,double,double,"
                        "DecorationExpireType,string,string\n"
                        "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n,,,,,,,,,,,,,,\n"
                        "11,1,Head,1,ui://Head/h11,,,,,,0,0,0,,\n"
                        "12,2,Box,1,ui://Head/b12,,,,,,0,0,0,,\n"
                        "30,4,Title,1,ui://T/t30,,,,,,0,0,0,,\n"
                        "60,1,Wolf,1,ui://Head/m60,,,,,,0,0,0,,\n");
    platform::UIPackage::RemovePackage("IconHead");
    auto pkg = platform::UIPackage::AddPackage("IconHead");
    platform::ObjectDesc head;
    head.name = "UnitHead";
    for (const char* name : {"icon", "titleIcon", "headBoxIcon"}) {
      head.children.push_back(platform::ObjectDesc{.name = name, .type = "loader"});
    }
    head.controllers.push_back({"title", {"0", "1"}});
    pkg->AddComponentDesc("UnitHead", head);
    // Must come before CreateObject: the cast below succeeds only if the object is built as a
    // UnitHead.
    UnitHead::Register();
    // One string per opened profile, as uid@region/plane/module. The hook is static and captures
    // this fixture, so TearDown has to clear it.
    UnitHead::openPlayerInfo = [this](const std::string& uid, std::int32_t region, std::int32_t plane, std::int32_t module) {
      opened_.push_back(uid + "@" + std::to_string(region) + "/" + std::to_string(plane) + "/" + std::to_string(module));
    };
    object_ = platform::UIPackage::CreateObject("IconHead", "UnitHead");
    // Borrowed pointer; object_ keeps the head alive.
    head_ = dynamic_cast<UnitHead*>(object_.get());
    // A fatal failure in SetUp skips the test body, so the tests use these pointers unchecked.
    ASSERT_NE(head_, nullptr);
    ASSERT_NE(head_->_icon, nullptr);
    ASSERT_NE(head_->_titleIcon, nullptr);
    ASSERT_NE(head_->_headBoxIcon, nullptr);
    ASSERT_NE(head_->_title, nullptr);
  }
  void TearDown() override {
    UnitHead::openPlayerInfo = nullptr;
    platform::UIPackage::RemovePackage("IconHead");
    config::DecorationTable::Instance().Unload();
  }

  std::string Title() const { return head_->_titleIcon->Content()->Url(); }
  std::string Box() const { return head_->_headBoxIcon->Content()->Url(); }
  // The click is expected to be accepted even for a uid that opens nothing; only opened_ tells the
  // two cases apart.
  void Tap() { EXPECT_TRUE(head_->FireClick()); }

  std::shared_ptr<platform::GObject> object_;
  UnitHead* head_ = nullptr;
  std::vector<std::string> opened_;
};

TEST_F(UnitHeadTest, AValueDrawsHeadFrameAndTitle) {
  // Items are counted from 0: head 11, frame 12, item 2 unused here, title 30.
  head_->Assign("11;12;0;30", true, false);
  EXPECT_EQ(head_->_icon->Url(), "ui://Head/h11");
  EXPECT_EQ(Box(), "ui://Head/b12");
  EXPECT_EQ(Title(), "ui://T/t30");
  EXPECT_EQ(head_->_title->SelectedIndex(), 1);

  // Item 3 of 0: no title image, whatever hasTitle says.
  head_->Assign("11;12;0;0", true, true);
  EXPECT_NE(Title(), "ui://T/t30");
  EXPECT_EQ(head_->_title->SelectedIndex(), 1);

  // An empty value clears the head; the two icon loaders fall back to their empty preset.
  head_->AssignSkeletal("", false);
  EXPECT_EQ(head_->_icon->Url(), "");
  EXPECT_EQ(Box(), config::ClientParameterTable::UIPreset3D);
  EXPECT_EQ(Title(), config::ClientParameterTable::UIPreset3D);
  EXPECT_EQ(head_->_title->SelectedIndex(), 0);
}

TEST_F(UnitHeadTest, AMonsterHeadShowsWhereThePlayerHeadIsMissing) {
  // Item 12, the last one, is 60. It is used here because item 0 is 0; in the second value item 0
  // is 11 and wins over it.
  head_->AssignMonsterOrPlayer("0;12;0;0;0;0;0;0;0;0;0;0;60", true);
  EXPECT_EQ(head_->_icon->Url(), "ui://Head/m60");
  head_->AssignMonsterOrPlayer("11;12;0;0;0;0;0;0;0;0;0;0;60", true);
  EXPECT_EQ(head_->_icon->Url(), "ui://Head/h11");
}

TEST_F(UnitHeadTest, SingleLayersByDecorationType) {
  head_->SetUrl("ui://Head/x", pbproto::DecorationType::DecorationHeadIcon);
  head_->SetUrl("ui://Head/y", pbproto::DecorationType::DecorationHeadBox);
  head_->SetUrl("ui://T/z", pbproto::DecorationType::DecorationWarfareTitle);
  EXPECT_EQ(head_->_icon->Url(), "ui://Head/x");
  EXPECT_EQ(Box(), "ui://Head/y");
  EXPECT_EQ(Title(), "ui://T/z");
  // These two types have no layer on the head, so the three URLs set above must survive both
  // calls.
  head_->SetUrl("ui://Chat/b", pbproto::DecorationType::DecorationChatBox);
  head_->SetUrl("ui://Card/c", pbproto::DecorationType::DecorationPresentationCard);
  EXPECT_EQ(head_->_icon->Url(), "ui://Head/x");
  EXPECT_EQ(Box(), "ui://Head/y");
  EXPECT_EQ(Title(), "ui://T/z");
}

TEST_F(UnitHeadTest, ATapOpensTheProfileOfAPlayerUidOnly) {
  struct Case {
    const char* uid;
    // 2147483647 is the largest 32-bit value and still counts as a number; one more no longer
    // fits, so that uid opens a profile.
    bool opens;
  } cases[] = {{"12345", false},     {" -42 ", false}, {"2147483647", false},
               {"2147483648", true}, {"p-1001", true}, {"99999999999", true}};
  for (const auto& c : cases) {
    opened_.clear();
    // The same head serves all the cases, so a handler left over from an earlier case would show
    // up as a wrong count.
    head_->SetDefaultClick(c.uid, 3);
    Tap();
    EXPECT_EQ(opened_.size(), c.opens ? 1u : 0u) << c.uid;
  }
  // A second handler replaces the first: one tap opens one profile.
  opened_.clear();
  head_->SetDefaultClick("p-1", 1);
  head_->SetDefaultClick("p-2", 2);
  Tap();
  EXPECT_EQ(opened_, (std::vector<std::string>{"p-2@2/6/1"}));
}

}  // namespace
}  // namespace social
