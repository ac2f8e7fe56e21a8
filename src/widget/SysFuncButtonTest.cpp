/*
 * Tests the feature buttons, the wrapper for existing buttons and the feature lists against real
 * handlers built from a small CSV table. The fixture replaces the clock and the last reached
 * section, so that unlocks and countdowns follow from values set in each test. Handlers, table,
 * services and stored choices are process-wide, hence the resets around each test. A typical test
 * loads rows, binds handlers, runs HomeFrame so that the handlers settle, and then reads
 * controller pages, titles and loader URLs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/SystemUnlockTable.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/UnlockServices.h"
#include "widget/GTweenerTool.h"
#include "widget/SysFuncActButton.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"
#include "widget/testing/WidgetTestPackages.h"

namespace widget {
namespace {

using config::SystemUnlockID;

// One SystemUnlock row in short form; the defaults give an open feature with a lock look in layout
// group 1.
struct FuncBtnRow {
  // Not explicit, so that a test can write {"Mail", 5} inside a row list.
  FuncBtnRow(std::string n, int sec = 0, std::string lock = "Lock", int grp = 1, int srt = 0, int hide = 0, std::string fx = "",
             std::string p1 = "")
      : name(std::move(n)),
        section(sec),
        lockWay(std::move(lock)),
        group(grp),
        sort(srt),
        hideWay(hide),
        effects(std::move(fx)),
        param1(std::move(p1)) {}
  std::string name;
  // The section that opens the feature, itself included: the fixture reports section 1, so 0 is
  // open and 5 is locked.
  int section = 0;
  std::string lockWay = "Lock";
  int group = 1;
  int sort = 0;
  // 1 makes the feature fold away while its list is collapsed; 0 keeps it shown.
  int hideWay = 0;
  // Entries are split by "|": "fx_back|fx_front" gives the back effect and then the front one.
  std::string effects;
  // Activity ids for the countdown, split in the same way: "7|8" is two activities.
  std::string param1;
};

// Base of both suites. It owns the test packages and the fake time, and offers short ways to make
// buttons, handlers and frames.
class SysFuncButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears handlers here as well as in TearDown, so each test starts with an empty registry.
    unlock::SysFuncHelper::ClearALL();
    unlock::UnlockServices::Reset();
    unlock::UnlockServices::Get().lastSection = [] { return 1; };
    // The clock reads now_ through this fixture, so TearDown has to remove it before the fixture
    // goes.
    TimeFieldClock::Set([this] { return now_; });
    player::UserLocalStorageHelper::Init("1001");
  }
  void TearDown() override {
    unlock::SysFuncHelper::ClearALL();
    unlock::UnlockServices::Reset();
    TimeFieldClock::Set({});
    // The tests store lambdas here that refer to their own local variables; they must not stay for
    // the next test.
    ActivityEndTimes::Get() = {};
    player::UserLocalStorageHelper::Clear();
    config::SystemUnlockTable::Instance().Unload();
  }
  void LoadRows(const std::vector<FuncBtnRow>& rows) {
    // The table text starts with the column names, their types and two further header lines; data
    // rows must keep the same column order.
    std::string csv =
        "Name,Section,LockWay,LayoutGroup,LayoutSort,HideWay,PlatformTags,BtnName,BtnEffect,Param1,@Desc\n"
        "string,int32,LockWay,List<int32>,int32,int32,List<PlatformFlag>,string,List<string>,List<int32>,string\n"
        "name,section,lockway,layoutgroup,layoutsort,hideway,platformtags,btnname,btneffect,param1,desc\n"
        ",,,,,,,,,,\n";
    for (const FuncBtnRow& r : rows) {
      // {"Mail", 5} becomes "Mail,5,Lock,1,0,0,All,Mail button,,,Mail locked". Nothing is quoted,
      // so a field must not contain a comma. The title "<name> button" lets a test tell from the
      // text which feature a button shows.
      csv += r.name + "," + std::to_string(r.section) + "," + r.lockWay + "," + std::to_string(r.group) + "," +
             std::to_string(r.sort) + "," + std::to_string(r.hideWay) + ",All," + r.name + " button," + r.effects + "," +
             r.param1 + "," + r.name + " locked\n";
    }
    player::LoadCsvText(config::SystemUnlockTable::Instance(), csv);
  }
  std::shared_ptr<SysFuncButton> MakeButton() {
    // Gives null if the package item is not built as a SysFuncButton, which is why tests check the
    // result before use.
    return std::dynamic_pointer_cast<SysFuncButton>(platform::UIPackage::CreateObject("Widgets", "FuncBtn"));
  }
  std::shared_ptr<unlock::DefaultSysFunc> Handler(SystemUnlockID id) { return unlock::SysFuncHelper::GetFuncImplt(id, 0); }
  // One home-node frame over every handler.
  void HomeFrame() {
    // Works on a copy of the list, and ends the frame only after every handler has been updated.
    const auto handlers = unlock::SysFuncHelper::List();
    for (const auto& h : handlers) {
      h->LoadConfig(true);
      h->Update();
    }
    for (const auto& h : handlers) h->EndOfFrame();
  }
  static int Page(platform::GComponent& c, const char* controller) {
    platform::Controller* ctl = c.GetController(controller);
    // -1 tells a missing controller from page 0.
    return ctl ? ctl->SelectedIndex() : -1;
  }

  // Declared first and so destroyed last, after the packages and the objects made from them.
  player::PlayerTestBed bed_;
  WidgetTestPackages packages_;
  // Keeps alive buttons that a test creates inline, since a SysFuncActButton holds its button only
  // weakly.
  std::vector<std::shared_ptr<platform::GObject>> holders_;
  // In seconds: adding 600 moves a countdown on by ten minutes.
  std::int64_t now_ = 1'000'000;
};

// Walks one button through two handlers, then one handler through two buttons, to show which side
// lets go in each case.
TEST_F(SysFuncButtonTest, ARecycledButtonServesOnlyItsLastFeature) {
  LoadRows({{"Mail"}, {"Quest"}, {"Shop"}});
  auto mail = Handler(SystemUnlockID::Mail);
  auto quest = Handler(SystemUnlockID::Quest);
  auto first = MakeButton();
  auto second = MakeButton();
  ASSERT_TRUE(first && second);

  first->Bind(mail);
  EXPECT_EQ(first->Title(), "Mail button");
  first->Bind(quest);
  EXPECT_EQ(first->Title(), "Quest button");
  EXPECT_EQ(mail->GetBtn(), nullptr);
  // The old handler's red dot and name no longer reach the recycled button.
  mail->SetRedDot(true, false);
  // Mail has no button any more, so neither this name nor the red dot set before it may show on
  // the first button.
  mail->SetName("stale");
  EXPECT_EQ(Page(*first, "redDot"), 0);
  EXPECT_EQ(first->Title(), "Quest button");
  quest->SetRedDot(true, false);
  EXPECT_EQ(Page(*first, "redDot"), 1);

  // A handler bound to a second button drives only that one; the first keeps the handler for its
  // own taps (a fixed button and a list button of one feature both open it).
  second->Bind(quest);
  EXPECT_EQ(first->Impl(), quest);
  EXPECT_EQ(second->Impl(), quest);
  quest->SetRedDot(false, false);
  EXPECT_EQ(Page(*first, "redDot"), 1);  // untouched: no longer quest's button
  EXPECT_EQ(Page(*second, "redDot"), 0);
  // Lets the handlers settle their unlock state first, because a locked handler refuses the tap
  // below.
  HomeFrame();
  int taps = 0;
  first->SetClickEnable(true, [&](SysFuncButton&) { ++taps; });
  first->FireAction();
  EXPECT_EQ(taps, 1);  // the handler accepted the first button's tap

  // Assign by id finds the registry's handler for the row.
  second->Assign(SystemUnlockID::Shop);
  EXPECT_EQ(second->Impl(), Handler(SystemUnlockID::Shop));
  // Quest was driving the second button, so binding Shop there releases it; the first button is
  // not involved.
  EXPECT_EQ(quest->GetBtn(), nullptr);
}

TEST_F(SysFuncButtonTest, LockLookTapAndEffectLoaders) {
  // With section 1 reached, Mail and Quest (5) are locked and Shop (0) is open. Only Mail names an
  // effect.
  LoadRows({{"Mail", 5, "Lock", 1, 0, 0, "fx_back"}, {"Quest", 5, "Hide"}, {"Shop", 0}});
  auto button = MakeButton();
  auto mail = Handler(SystemUnlockID::Mail);
  button->Bind(mail);
  HomeFrame();
  // Bind drew the button before the frame ran, so the look is drawn again from the settled state.
  button->Refresh();
  EXPECT_EQ(Page(*button, "unlock"), 0);
  EXPECT_EQ(Page(*button, "unopen"), mail->IsUnopen() ? 1 : 0);
  auto* fx = dynamic_cast<platform::GLoader3D*>(button->GetChild("iconEffectBack"));
  ASSERT_TRUE(fx);
  EXPECT_EQ(fx->Url(), "fx_back");
  EXPECT_TRUE(fx->Visible());

  int taps = 0;
  button->SetClickEnable(true, [&](SysFuncButton&) { ++taps; });
  button->FireAction();
  EXPECT_EQ(taps, 0);  // locked: the handler refused the tap

  // A Hide row never shows the lock look; the effect loader of the old row hides.
  button->Bind(Handler(SystemUnlockID::Quest));
  // Quest is locked as well, but only Lock and HideThenLock rows select page 0.
  EXPECT_EQ(Page(*button, "unlock"), 1);
  EXPECT_FALSE(fx->Visible());

  button->Bind(Handler(SystemUnlockID::Shop));
  HomeFrame();
  button->FireAction();
  // The callback was set while Mail was bound; it survives both rebinds and runs once an open
  // handler accepts the tap.
  EXPECT_EQ(taps, 1);
}

// Covers the wrapper from Init to the disposal of its button, including the ways in which it
// differs from SysFuncButton.
TEST_F(SysFuncButtonTest, WrappedButtonTakesTheTapsAndServesOneFeature) {
  LoadRows({{"Mail", 5, "Lock", 1, 0, 0, "fx_back|fx_front"}, {"Quest", 0}, {"Shop", 0}});
  auto button = std::dynamic_pointer_cast<platform::GButton>(platform::UIPackage::CreateObject("Widgets", "ActBtn"));
  ASSERT_TRUE(button);
  int oldTaps = 0;
  // Added before the wrapper exists, so that the test can see Init drop it.
  button->OnClick().Add([&](platform::EventContext&) { ++oldTaps; });
  auto act = SysFuncActButton::Create(button.get());
  ASSERT_TRUE(act && act->redDot && act->unlock && act->spcredDot);
  EXPECT_EQ(SysFuncActButton::Create(nullptr), nullptr);

  auto mail = Handler(SystemUnlockID::Mail);
  act->Bind(mail);
  HomeFrame();
  act->Refresh();
  EXPECT_EQ(button->Title(), "Mail button");
  EXPECT_EQ(Page(*button, "unlock"), 0);  // section 5 is not reached yet
  auto* back = dynamic_cast<platform::GLoader3D*>(button->GetChild("iconEffectBack"));
  auto* front = dynamic_cast<platform::GLoader3D*>(button->GetChild("iconEffectFront"));
  EXPECT_EQ(back->Url(), "fx_back");
  EXPECT_EQ(front->Url(), "fx_front");

  int taps = 0;
  // The callback receives the wrapper itself, not the button inside it.
  act->OnClick = [&](SysFuncActButton& a) {
    EXPECT_EQ(&a, act.get());
    ++taps;
  };
  // Fires the toolkit click instead of FireAction, so the listener added by Init is tested too.
  button->FireClick();
  EXPECT_EQ(taps, 0);     // locked: the handler refused
  EXPECT_EQ(oldTaps, 0);  // earlier listeners are gone

  // Rebinding drops the old handler, which then no longer reaches the button;
  // the effects of the old row stay on the wrapper.
  auto quest = Handler(SystemUnlockID::Quest);
  act->Bind(quest);
  EXPECT_EQ(mail->GetBtn(), nullptr);
  EXPECT_EQ(act->SysID, SystemUnlockID::Quest);
  EXPECT_EQ(button->Title(), "Quest button");
  // Quest names no effect and the wrapper skips empty names; a SysFuncButton would hide the loader
  // here.
  EXPECT_EQ(back->Url(), "fx_back");
  EXPECT_TRUE(back->Visible());
  mail->SetRedDot(true, false);
  EXPECT_EQ(Page(*button, "redDot"), 0);
  quest->SetRedDot(true, false);
  EXPECT_EQ(Page(*button, "redDot"), 1);
  act->SetSpcRedDot(true);
  EXPECT_EQ(Page(*button, "spcredDot"), 1);
  HomeFrame();
  button->FireClick();
  EXPECT_EQ(taps, 1);

  // The handler moved to another wrapper leaves this one without a handler.
  auto other = SysFuncActButton::Create(
      dynamic_cast<platform::GButton*>(holders_.emplace_back(platform::UIPackage::CreateObject("Widgets", "ActBtn")).get()));
  other->Bind(quest);
  // Both buttons are SysFuncActButtons, so Bind on the second clears the handler of the first. Its
  // OnClick callback is kept, as the next tap shows.
  EXPECT_EQ(act->Impl(), nullptr);
  act->FireAction();  // no handler: the tap goes straight to OnClick
  EXPECT_EQ(taps, 2);

  // A disposed button takes nothing.
  button->Dispose();
  // btn() answers null from here on, so both setters return before they touch the button or its
  // controllers.
  act->SetName("gone");
  act->SetRedDot(true);
  EXPECT_EQ(act->btn(), nullptr);
}

// Follows one countdown through two season ends and then through the fallback to record ends.
TEST_F(SysFuncButtonTest, CountdownMovesToTheNextActivityEnd) {
  LoadRows({{"Mail", 0, "Lock", 1, 0, 0, "", "7|8"}});
  // Activity 8 ends first, although its id comes second in the row: the nearest end wins, not the
  // row order.
  std::map<std::int32_t, std::int64_t> loops{{7, now_ + 3600}, {8, now_ + 600}};
  ActivityEndTimes::Get().seasonLoopEnd = [&](std::int32_t id) {
    auto it = loops.find(id);
    return it == loops.end() ? SysFuncButton::kNoEnd : it->second;
  };
  auto button = MakeButton();
  button->Bind(Handler(SystemUnlockID::Mail));
  auto* text = dynamic_cast<platform::GTextField*>(button->GetChild("time"));
  ASSERT_TRUE(text);
  EXPECT_EQ(Page(*button, "timeController"), 1);
  EXPECT_EQ(text->Text(), "[color=#ff272b]10分00秒[/color]");
  // Now equals the end of activity 8, so the step runs the end action and picks activity 7, with
  // 3600 - 600 = 3000 seconds left, which is 50 minutes.
  now_ += 600;
  button->UpdateFromHandler();
  EXPECT_EQ(Page(*button, "timeController"), 1);
  EXPECT_EQ(text->Text(), "[color=#ff272b]50分00秒[/color]");
  // Reaches the end of activity 7 as well. No season end is left and no record source is set yet,
  // so the countdown stops.
  now_ += 3000;
  button->UpdateFromHandler();
  EXPECT_EQ(Page(*button, "timeController"), 0);

  // No loop running but a record with a future end: the second pass counts down.
  loops.clear();
  // With the map empty both ids answer kNoEnd, so the season pass holds no finite end and the
  // record end at +90 is used.
  std::int64_t recordEnd = now_ + 90;
  ActivityEndTimes::Get().recordEnd = [&](std::int32_t) { return recordEnd; };
  button->SetActivityLastTime(button->Impl()->Config());
  EXPECT_EQ(Page(*button, "timeController"), 1);
  // Endless records give nothing to count down to, which puts the page back to 0.
  recordEnd = SysFuncButton::kNoEnd;
  button->SetActivityLastTime(button->Impl()->Config());
  EXPECT_EQ(Page(*button, "timeController"), 0);
}

// A screen that binds a feature button by name, as the hero and base screens bind theirs.
class FuncHostDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "FuncHostDialog"; }
  void DescribeFields(ui::BindFieldList& f) override {
    // The name must match a child of the dialog's component, here the one that the test adds
    // below.
    f.Control("funcBtn", funcBtn, "SysFuncButton");
    UIDialog::DescribeFields(f);
  }
  SysFuncButton* funcBtn = nullptr;
};

TEST_F(SysFuncButtonTest, AButtonBoundByNameRedrawsOnItsScreensFrameWhenItsFeatureLocksAgain) {
  LoadRows({{"Mail", 5}});
  std::int32_t section = 5;
  unlock::UnlockServices::Get().lastSection = [&] { return section; };
  // A component with one child, the feature button, under the name that the dialog binds.
  platform::ObjectDesc host;
  platform::ObjectDesc child;
  child.name = "funcBtn";
  child.src = "ui://Widgets/FuncBtn";
  host.children = {child};
  platform::UIPackage::GetByName("Widgets")->AddComponentDesc("FuncHost", host);
  // Links the dialog name to the package and component to build; this and the registration come
  // before the dialog is opened.
  ui::UITemplateRow& row = bed_.Rows()["FuncHostDialog"];
  row.Name = "FuncHostDialog";
  row.Package = {"Widgets"};
  row.Component = "FuncHost";
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<FuncHostDialog>("FuncHostDialog")});
  auto task = ui::UIHelper::OpenDialog<FuncHostDialog>();
  // Opening is asynchronous, so the loop is stepped until the task has its result.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto dialog = task.Result();
  ASSERT_TRUE(dialog && dialog->funcBtn);
  auto mail = Handler(SystemUnlockID::Mail);
  dialog->funcBtn->Bind(mail);
  HomeFrame();
  dialog->funcBtn->Refresh();
  ASSERT_TRUE(mail->IsUnlock());
  EXPECT_EQ(Page(*dialog->funcBtn, "unlock"), 1);

  // The feature closes again: the handler marks itself dirty for this frame, and the screen's own
  // per-frame pass over its children redraws the button with the lock look.
  section = 1;
  // HomeFrame would also end the handler's frame; calling RefreshState alone leaves the dirty mark
  // for the dialog's pass to find.
  mail->RefreshState();
  ASSERT_FALSE(mail->IsUnlock());
  ASSERT_TRUE(mail->IsDirty);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Page(*dialog->funcBtn, "unlock"), 0);
  dialog->Close();
  bed_.Loop().StepFrames(2);
}

// Adds feature rows and list objects to the fixture; the inherited clean-up applies unchanged.
class SysFuncListTest : public SysFuncButtonTest {
 protected:
  // n must be from 0 to 16, the number of names. LayoutSort follows the index, so Camp comes first
  // and the 14th feature is Shop.
  std::vector<FuncBtnRow> Rows(int n) {
    static const char* names[] = {"Camp",
                                  "TimeAward",
                                  "Quest",
                                  "ShopFirstBonus198",
                                  "ShopFirstBonus68",
                                  "ShopFirstBonus30",
                                  "ShopFirstBonus",
                                  "FirstBonus",
                                  "FirstBonus198",
                                  "FirstBonus68",
                                  "FirstBonus30",
                                  "SevenSignIn",
                                  "MoneyShop",
                                  "Shop",
                                  "Rank",
                                  "Mail"};
    std::vector<FuncBtnRow> rows;
    for (int i = 0; i < n; ++i) rows.push_back({names[i], 0, "Lock", 1, i});
    return rows;
  }
  std::shared_ptr<SysFuncList_MainLeft> MakeLeft() {
    holder_ = packages_.Create("FuncList");
    // The list belongs to holder_, which has to stay alive while the wrapper is in use.
    auto* glist = dynamic_cast<platform::GList*>(holder_->GetChild("list"));
    auto list = ui::UIObjectWrap<platform::GList>::Create<SysFuncList_MainLeft>(glist);
    list->Setup(1, nullptr);
    return list;
  }
  int Items() const { return static_cast<int>(dynamic_cast<platform::GList*>(holder_->GetChild("list"))->NumChildren()); }
  std::shared_ptr<platform::GComponent> holder_;
};

TEST_F(SysFuncListTest, LeftColumnButtonCounts) {
  struct Case {
    int features;
    // 1 stands for a collapsed column, 0 for an expanded one.
    int storedCollapsed;
    // False stores 0 for each feature of the case, which marks them as newly arrived.
    bool seen;
    int items;  // rendered cells, the "more" button included
    bool moreButton;
  } cases[] = {
      {13, 1, true, 13, false},  // exactly 13: no "more" button
      {14, 1, true, 14, true},   // collapsed: 13 buttons and the "more" button
      {14, 0, true, 15, true},   // stored expanded: all 14 and the "more" button
      {14, 1, false, 15, true},  // a newly arrived 14th button opens the column
  };
  for (const Case& c : cases) {
    // Names the failing case by one number: 14 features, collapsed and seen give 1411.
    SCOPED_TRACE(c.features * 100 + c.storedCollapsed * 10 + c.seen);
    LoadRows(Rows(c.features));
    // Stored before the list is made, so that the list starts from this choice.
    player::UserLocalStorageHelper::SetInt(SysFuncList_MainLeft::Key, c.storedCollapsed, core::DataValidityType::Permanent);
    for (const auto& r : Rows(c.features))
      player::UserLocalStorageHelper::SetInt(std::string(SysFuncList_MainLeft::Key) + "_" + r.name, c.seen ? 1 : 0,
                                             core::DataValidityType::Permanent);
    HomeFrame();
    auto list = MakeLeft();
    list->Refresh(false);
    EXPECT_EQ(Items(), c.items);
    EXPECT_EQ(list->HasMoreButton(), c.moreButton);
    EXPECT_EQ(list->RenderedMoreBtn() != nullptr, c.moreButton);
    // Handlers give out pointers to table rows, so they are cleared before the table is unloaded
    // for the next case.
    unlock::SysFuncHelper::ClearALL();
    config::SystemUnlockTable::Instance().Unload();
  }
}

TEST_F(SysFuncListTest, LeftColumnMoreButtonRedPointAndStoredChoice) {
  LoadRows(Rows(14));
  player::UserLocalStorageHelper::SetInt(SysFuncList_MainLeft::Key, 1, core::DataValidityType::Permanent);
  for (const auto& r : Rows(14))
    player::UserLocalStorageHelper::SetInt(std::string(SysFuncList_MainLeft::Key) + "_" + r.name, 1,
                                           core::DataValidityType::Permanent);
  HomeFrame();
  auto list = MakeLeft();
  list->Refresh(false);
  // Count leaves out the "more" button: 13 features here, though 14 cells are rendered.
  ASSERT_EQ(list->Count(), 13);
  MoreBtn* more = list->RenderedMoreBtn();
  ASSERT_TRUE(more);
  // While the column is collapsed, the button offers to show all.
  EXPECT_TRUE(more->GoShowAll());
  EXPECT_FALSE(more->RedPoint());

  // The 14th (hidden while collapsed) gets a red value; a lock change in the group shows it.
  auto fourteenth = list->ShowFunc[13];
  fourteenth->SetRedDot(true, false);
  list->Update();
  EXPECT_FALSE(list->RenderedMoreBtn()->RedPoint());  // a red value alone changes nothing
  // The mark is set by hand on a visible feature: a change to any one of them makes the list work
  // out the "more" button again.
  list->ShowFunc[0]->IsDirty = true;
  list->Update();
  list->ShowFunc[0]->IsDirty = false;
  EXPECT_TRUE(list->RenderedMoreBtn()->RedPoint());

  // A tap expands and stores the choice; every cell shows its own feature.
  list->RenderedMoreBtn()->FireClick();
  EXPECT_EQ(list->Count(), 14);
  // The default of -1 tells a missing entry from a stored 0, so this proves that the tap wrote the
  // choice.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(SysFuncList_MainLeft::Key, -1), 0);
  // Nothing is folded any more, so the red value now belongs to a visible cell and not to this
  // button.
  EXPECT_FALSE(list->RenderedMoreBtn()->RedPoint());
  auto* glist = dynamic_cast<platform::GList*>(holder_->GetChild("list"));
  for (int i = 0; i < 14; ++i) {
    auto* cell = dynamic_cast<SysFuncButton*>(glist->GetItemAt(i));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Impl(), list->FinaList()[static_cast<std::size_t>(i)]);
    // The cast moves to the ISystemFuncBtn base, the address that the handler holds; each handler
    // must drive the very cell that shows it.
    EXPECT_EQ(cell->Impl()->GetBtn().get(), static_cast<unlock::ISystemFuncBtn*>(cell));
  }
  EXPECT_EQ(list->GetButton(SystemUnlockID::Camp), glist->GetItemAt(0));
}

TEST_F(SysFuncListTest, CollapsedGeneralListFoldsHideWayRows) {
  // Three reasons to show or hide: Mail stays, Quest has HideWay 1, and Shop needs section 9 and
  // hides while locked.
  LoadRows({{"Mail", 0, "Lock", 2, 0, 0}, {"Quest", 0, "Lock", 2, 1, 1}, {"Shop", 9, "Hide", 2, 2, 0}});
  HomeFrame();
  holder_ = packages_.Create("FuncList");
  auto* glist = dynamic_cast<platform::GList*>(holder_->GetChild("list"));
  auto list = ui::UIObjectWrap<platform::GList>::Create<SystemFuncList>(glist);
  list->Setup(2, nullptr);
  list->SetMoreBtn(true, "ui://Common/Btn_More");
  list->Refresh(false);
  // Shop is locked and hidden; Quest folds away while collapsed.
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(list->FinaList()[0]->Config()->Name, "Mail");
  // Mail and the "more" button.
  EXPECT_EQ(glist->NumChildren(), 2);
  ASSERT_NE(list->RenderedMoreBtn(), nullptr);
  EXPECT_TRUE(list->RenderedMoreBtn()->FireClick());
  // Expanding brings Quest back; Shop stays out because it is still locked.
  EXPECT_EQ(list->Count(), 2);
}

// Currency copies fly to the centre of the list's button of a feature; a list without that
// button flies nothing and ends at once.
TEST_F(SysFuncListTest, MoneyCopiesFlyToTheCentreOfAFeaturesButtonOrNowhere) {
  LoadRows({{"Mail", 0, "Lock", 2, 0, 0}});
  HomeFrame();
  holder_ = packages_.Create("FuncList");
  auto* glist = dynamic_cast<platform::GList*>(holder_->GetChild("list"));
  auto list = ui::UIObjectWrap<platform::GList>::Create<SystemFuncList>(glist);
  list->Setup(2, nullptr);
  list->Refresh(false);
  SysFuncButton* mail = list->GetButton(SystemUnlockID::Mail);
  ASSERT_NE(mail, nullptr);
  // Puts the button at a known place, so that the landing point can be worked out below.
  mail->SetXY(20, 40);
  auto root = packages_.Create("FlyRoot");
  ASSERT_TRUE(root);
  auto content = std::dynamic_pointer_cast<platform::GComponent>(root->GetChild("content")->shared_from_this());
  // Taken before any flight, as the base for counting the copies that were added.
  const int children = content->NumChildren();
  struct Case {
    SystemUnlockID id;
    // Bag has no row in this table, so the list has no button to fly to.
    bool flies;
  } cases[] = {{SystemUnlockID::Mail, true}, {SystemUnlockID::Bag, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    std::vector<platform::Vector2> landed;
    bool done = false;
    const bool started = GTweenerTool::FlyMoneys(
        content, 2, list.get(), c.id, 2, {10, 20}, 0.05f, 0.2f, 50,
        [&](platform::GObject* cell) {
          // Notes where each copy stands as it lands, in the content's own coordinates.
          landed.push_back({cell->X(), cell->Y()});
        },
        [&] { done = true; });
    EXPECT_EQ(started, c.flies);
    // For Mail the end callback must still be waiting here; it comes only once the frames below
    // have run.
    EXPECT_EQ(done, !c.flies);  // without a button the run ends at once
    bed_.Loop().StepFrames(40);
    EXPECT_TRUE(done);
    ASSERT_EQ(landed.size(), c.flies ? 2u : 0u);
    for (const platform::Vector2& at : landed) {
      // The button's centre (20 + 50, 40 + 50) on screen, less the content's (100, 50).
      EXPECT_NEAR(at.x, 70 - 100, 1e-3);
      EXPECT_NEAR(at.y, 90 - 50, 1e-3);
    }
    if (!c.flies) {
      // Relies on the order of the cases: Mail ran first and left its two copies, and the Bag run
      // must add none.
      EXPECT_EQ(content->NumChildren(), children + 2);  // the Mail run's copies alone
    }
  }
  // Tweens are shared by the whole process, so none may run on into the next test.
  platform::GTween::KillAll();
}

}  // namespace
}  // namespace widget
