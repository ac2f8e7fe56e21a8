// The main screen's buttons of the sample data that lead to screens no other screen opens: through
// the real start-up, the sample tables and the demo login's pushes, each entry's button sits in the
// screen's second column and the player's tap on it opens the entry's screen, which shows the
// sample rows it reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/base/SLBDialogOpArea.h"
#include "config/SlgChapter.h"
#include "config/SlgChapterTable.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "config/SystemUnlockTable.h"
#include "config/WallSkin.h"
#include "config/WallSkinTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "game/testing/BootedGameTest.h"
#include "gear/artifacts/ui/AltarTabWidget.h"
#include "home/CommunityDialog.h"
#include "home/HomeServices.h"
#include "home/MainDialog.h"
#include "home/wall/WallHelper.h"
#include "home/wall/WallInfoDialogs.h"
#include "home/wall/WallStarDialogs.h"
#include "login/HomeEntry.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "social/redpacket/RedPacketScreens.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace game {
namespace {

using config::SystemUnlockID;

class MainScreenEntriesTest : public BootedGameTest {
 protected:
  void SetUp() override {
    BootedGameTest::SetUp();
    // The login state the entries read: the quests of the game club, the pay total of the VIP
    // service, the wall of the upgrade screen.
    PushLogin({"QuestNotify", "TotalPayNotify", "WallBaseNotify", "WallSkinNotify"});
    // The unlock rows, which the login has loaded by the time the main screen opens.
    auto rows = data::TableHelper::LoadTable<config::SystemUnlockTable>();
    ASSERT_TRUE(bed.StepUntil([&] { return rows.IsCompleted(); }));
    // The home node's start-up makes every entry handler and, once the home map is in (this bed
    // loads none), loads each one's configuration; the entries of these tests are loaded so.
    login::HomeEntry::StartHomeNode();
    for (SystemUnlockID id : {SystemUnlockID::GameClub, SystemUnlockID::VIPService, SystemUnlockID::TrainingQuick,
                              SystemUnlockID::HouseKeeperSkin, SystemUnlockID::WallLevelUp, SystemUnlockID::WallStarUp,
                              SystemUnlockID::WallSkin, SystemUnlockID::HeroAltar, SystemUnlockID::ArtifactContract})
      if (auto handler = unlock::SysFuncHelper::GetFuncImplt(id, 0)) handler->LoadConfig(true);
    main = OpenScreen<home::MainDialog>("MainDialog");
    ASSERT_TRUE(main && main->_list2);
  }

  // The unlocked button of the entry in the main screen's second column, once the column lists it;
  // null when it never does.
  widget::SysFuncButton* ColumnButton(SystemUnlockID id) {
    widget::SysFuncButton* button = nullptr;
    bed.StepUntil([&] {
      button = main->_list2->GetButton(id);
      return button && button->Impl() && button->Impl()->IsUnlock();
    });
    return button && button->Impl() && button->Impl()->IsUnlock() ? button : nullptr;
  }

  // Taps the entry's button and steps until the named screen is visible.
  bool TapOpens(SystemUnlockID id, const std::string& screen) {
    widget::SysFuncButton* button = ColumnButton(id);
    if (!button) {
      ADD_FAILURE() << screen << ": no unlocked button in the main screen's column";
      return false;
    }
    EXPECT_TRUE(button->FireClick()) << screen;
    return bed.StepUntil([&] { return ui::UIHelper::IsDialogVisible(screen); });
  }

  // A feature button bound to the entry's handler, as a screen that carries one binds it, once the
  // entry is open to the player; null when it stays locked.
  widget::SysFuncButton* BoundButton(SystemUnlockID id) {
    auto handler = unlock::SysFuncHelper::GetFuncImplt(id, 0);
    if (!handler) return nullptr;
    handler->LoadConfig(true);
    if (!bed.StepUntil([&] { return handler->IsUnlock(); })) return nullptr;
    bound = std::make_shared<widget::SysFuncButton>();
    bound->ConstructFromResource();
    bound->Bind(handler);
    return bound.get();
  }

  // The tab bar of class Bar among the open screen's widgets once it is shown with `count` tabs;
  // null when it never is.
  template <class Bar>
  std::shared_ptr<Bar> ShownTabBar(const std::string& screen, int count) {
    auto dialog = ui::UIDialogManager::Instance().GetDialog(screen);
    std::shared_ptr<Bar> bar;
    const auto shown = [&] {
      if (!dialog) return false;
      for (const auto& widget : dialog->widgets())
        if (auto found = std::dynamic_pointer_cast<Bar>(widget)) bar = found;
      return bar && bar->state == ui::State::Visible && bar->_tabList && bar->_tabList->Count() == count;
    };
    return bed.StepUntil(shown) ? bar : nullptr;
  }
  // Taps the bar's tab of the entry and steps until the named screen is visible.
  template <class Bar>
  bool TapTabOpens(Bar& bar, SystemUnlockID id, const std::string& screen) {
    widget::SysFuncButton* tab = bar._tabList->GetButton(id);
    if (!tab || !tab->FireClick()) return false;
    return bed.StepUntil([&] { return ui::UIHelper::IsDialogVisible(screen); });
  }

  struct EntryScreen {
    SystemUnlockID id;
    const char* screen;
  };
  // Each entry's button, found by `buttonOf`, tapped: its screen shows, and is closed again.
  template <class ButtonOf>
  void EachTapOpens(const std::vector<EntryScreen>& cases, ButtonOf buttonOf) {
    for (const EntryScreen& c : cases) {
      SCOPED_TRACE(c.screen);
      widget::SysFuncButton* button = buttonOf(c.id);
      if (!button) {
        ADD_FAILURE() << "no unlocked button";
        continue;
      }
      EXPECT_TRUE(button->FireClick());
      EXPECT_TRUE(bed.StepUntil([&] { return ui::UIHelper::IsDialogVisible(c.screen); }));
      ui::UIHelper::CloseALLPopop();
      bed.StepUntil([&] { return !ui::UIHelper::IsDialogVisible(c.screen); });
    }
  }

  std::shared_ptr<home::MainDialog> main;
  std::shared_ptr<widget::SysFuncButton> bound;
};

TEST_F(MainScreenEntriesTest, EachButtonOpensItsEntrysScreen) {
  EachTapOpens(
      {
          {SystemUnlockID::GameClub, "CommunityDialog"},
          {SystemUnlockID::VIPService, "VIPServiceDialog"},  // the login's pay total reaches its threshold
          {SystemUnlockID::TrainingQuick, "TrainingQuickDialog"},
          {SystemUnlockID::HouseKeeperSkin, "HouseKeeperSkinDialog"},
          {SystemUnlockID::WallLevelUp, "WallSkinUpgradeDialog"},
          {SystemUnlockID::HeroAltar, "HeroAltarDialog"},
      },
      [&](SystemUnlockID id) { return ColumnButton(id); });
}

// The main screen's world-map chapter panel and region red-packet entry are the sample package's
// widgets of those classes (plain stand-ins drew no chapter and showed no countdown): the start-up's
// chapter fill draws the sample's first chapter on the panel, and the entry binds its count and
// countdown.
TEST_F(MainScreenEntriesTest, TheChapterPanelAndTheRedPacketEntryAreTheirWidgets) {
  auto* chapter = dynamic_cast<camp::SlgChapterPanel*>(main->_slgChapter);
  ASSERT_NE(chapter, nullptr);
  ASSERT_TRUE(chapter->_text && chapter->_num && chapter->_bar && chapter->_icon && chapter->_redDot);
  auto chapters = data::TableHelper::LoadTable<config::SlgChapterTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return chapters.IsCompleted(); }));
  const config::SlgChapter* first = config::SlgChapterTable::Instance().Get(1);
  ASSERT_NE(first, nullptr);
  const auto& assign = home::HomeServices::Get().panels.assignSlgChapter;
  ASSERT_TRUE(assign);
  assign(*main->_slgChapter, 1);
  EXPECT_EQ(chapter->_text->Text(), first->Name);
  auto* packet = dynamic_cast<social::Unit_RegionRedPacketShow*>(main->_redPacketShow);
  ASSERT_NE(packet, nullptr);
  EXPECT_NE(packet->_count, nullptr);
  EXPECT_NE(packet->_time, nullptr);
}

// The game club's pages list the login's game-club quests: three on the club page, the
// subscription page's claimable quest, and the club tab's dot for the claimable main quest.
TEST_F(MainScreenEntriesTest, TheGameClubsPagesShowTheLoginsClubQuests) {
  ASSERT_TRUE(TapOpens(SystemUnlockID::GameClub, "CommunityDialog"));
  auto club = ui::UIHelper::GetDialog<home::CommunityDialog>();
  ASSERT_TRUE(club && club->_clublist && club->_page && club->_clubbtn && club->_subbtn);
  EXPECT_EQ(club->_page->SelectedIndex(), 0);
  EXPECT_EQ(club->_clublist->NumItems(), 3);  // 3001, 3002 and 3003
  ASSERT_TRUE(club->_clubbtn->redDot);
  EXPECT_EQ(club->_clubbtn->redDot->SelectedIndex(), 1);  // 3001 can be claimed

  ASSERT_TRUE(club->_subbtn->Content() && club->_quesbtn && club->_quesbtn->Content() && club->_get);
  EXPECT_TRUE(club->_subbtn->Content()->FireClick());
  EXPECT_EQ(club->_page->SelectedIndex(), 1);
  EXPECT_TRUE(club->_canGet);  // 3004 is complete

  EXPECT_TRUE(club->_quesbtn->Content()->FireClick());
  EXPECT_EQ(club->_page->SelectedIndex(), 2);
}

// The wall's level entry leads to the wall's tab strip, which lists the three wall entries; its
// star-up tab opens the star-up screen of the skin the wall wears (the screen draws only the skin
// it is assigned: opened bare, it stayed empty).
TEST_F(MainScreenEntriesTest, TheWallButtonLeadsToTheWallsTabStrip) {
  ASSERT_TRUE(TapOpens(SystemUnlockID::WallLevelUp, "WallSkinUpgradeDialog"));
  auto tabs = ShownTabBar<home::WallTabWidget>("WallSkinUpgradeDialog", 3);
  ASSERT_NE(tabs, nullptr);
  ASSERT_TRUE(TapTabOpens(*tabs, SystemUnlockID::WallStarUp, "WallStarUpDialog"));
  auto starUp = std::dynamic_pointer_cast<home::WallStarUpDialog>(ui::UIDialogManager::Instance().GetDialog("WallStarUpDialog"));
  ASSERT_TRUE(starUp && starUp->_name);
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const std::int32_t worn = home::WallHelper::CurWallId(*agent);
  const config::WallSkin* skin = config::WallSkinTable::Instance().Get(worn);
  ASSERT_NE(skin, nullptr) << worn;
  EXPECT_TRUE(bed.StepUntil([&] { return starUp->_wallId == worn; }));
  EXPECT_EQ(starUp->_name->Text(), skin->Name);
  EXPECT_FALSE(starUp->_attrDatas.empty());
}

// The altar's entry leads to the altar under its tab bar, which lists the altar and the artifact
// contracts (open from the login's season on); the contract tab opens the contracts, and the bar's
// back button closes both screens.
TEST_F(MainScreenEntriesTest, TheAltarButtonLeadsToTheAltarsTabBar) {
  PushLogin({"PlayerInfoNotify"});
  ASSERT_TRUE(TapOpens(SystemUnlockID::HeroAltar, "HeroAltarDialog"));
  auto tabs = ShownTabBar<gear::AltarTabWidget>("HeroAltarDialog", 2);
  ASSERT_NE(tabs, nullptr);
  EXPECT_TRUE(TapTabOpens(*tabs, SystemUnlockID::ArtifactContract, "ArtifactContractDialog"));
  ASSERT_NE(tabs->_backBtn, nullptr);
  EXPECT_TRUE(tabs->_backBtn->FireClick());
  EXPECT_TRUE(bed.StepUntil([] {
    return !ui::UIHelper::IsDialogVisible("HeroAltarDialog") && !ui::UIHelper::IsDialogVisible("ArtifactContractDialog");
  }));
}

// Entries whose tap opens their row's screen, with no main-screen column of their own in the
// sample: a feature button bound to each (as the screens that carry them bind it), tapped, opens
// the screen the row names; the chat, summoning, relic, second altar, camp-skin and hard-chapter
// preview entries are open to the demo account.
TEST_F(MainScreenEntriesTest, ABoundButtonOfAnEntryOpensTheScreenItsRowNames) {
  EachTapOpens(
      {
          {SystemUnlockID::Chat, "ChatDialog"},
          {SystemUnlockID::Draw, "GachaCombineDialog"},
          {SystemUnlockID::Relic, "RelicDialog"},
          {SystemUnlockID::HeroAltar2, "HeroAltarDialog"},
          {SystemUnlockID::CampSkin, "CampDecorateDialog"},
          {SystemUnlockID::HardChapterPreview, "HardChapterPreviewDialog"},  // hard chapters still locked
      },
      [&](SystemUnlockID id) { return BoundButton(id); });
}

}  // namespace
}  // namespace game
