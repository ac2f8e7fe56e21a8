// The tap sweep through the real start-up: a screen's controls tapped through the toolkit's tap, a
// screen that a tap closed opened again for the controls after it, home back after each screen;
// the drags and holds of two small screens made for it, performed through the finger's path and
// judged as taps are.
#include "game/sweep/TapSweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/ItemTable.h"
#include "config/SlgMailTable.h"
#include "data/TableHelper.h"
#include "game/GameStartup.h"
#include "game/testing/BootedGameTest.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/DragDropManager.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/LongPressGesture.h"
#include "platform/uitk/SwipeGesture.h"
#include "platform/uitk/UIPackage.h"
#include "replay/CombatProviders.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "unlock/SysFuncHelper.h"
#include "widget/IdNumItemLists.h"
#include "widget/SysFuncActButton.h"
#include "widget/SysFuncButton.h"

namespace game {
namespace {

class TapSweepTest : public BootedGameTest {
 protected:
  TapSweepReport Sweep(std::vector<std::string> names, int frames = 3000) {
    auto sweep = TapSweep::Run(std::move(names));
    EXPECT_TRUE(bed.StepUntil([&] { return sweep.IsCompleted(); }, frames));
    return sweep.IsCompleted() ? sweep.Result() : TapSweepReport{};
  }
};

const TapSweepTap* Find(const TapSweepScreen& screen, const std::string& control) {
  auto it = std::find_if(screen.taps.begin(), screen.taps.end(), [&](const TapSweepTap& t) { return t.control == control; });
  return it == screen.taps.end() ? nullptr : &*it;
}

// Two screens on the message box's component, with controls their code adds. The drag screen: a
// card whose drag ends in a drop where the finger lifts, on the seat beside it ("seated"); a
// draggable object that nothing listens to; a swipe area ("swiped"); a slider ("bar"); a list
// ("lines"); a drop-down ("sort") and one with a single entry ("only"). The hold
// screen: a button repeating its action while held ("held"), a press that shows a tip only while
// it lasts, and a press that nothing answers.
class GestureFixture : public ui::UIDialog {
 protected:
  template <class T>
  T* Add(const char* name, float x) {
    auto o = std::make_shared<T>(name);
    o->SetXY(x, 400);
    o->SetSize(60, 60);
    T* raw = o.get();
    Content->AddChild(std::move(o));
    return raw;
  }
  platform::GTextField* shown = nullptr;
  void InitComponent() override { shown = Add<platform::GTextField>("shown", 0); }
};

class DragFixture : public GestureFixture {
  void InitComponent() override {
    GestureFixture::InitComponent();
    auto* board = Add<platform::GComponent>("board", 100);
    auto card = std::make_shared<platform::GComponent>("card");
    card->SetSize(60, 60);
    card->SetDraggable(true);
    card->OnDragEnd().Add([c = card.get()](platform::EventContext&) { platform::DropOnTouchTarget(c, std::any(1)); });
    auto seat = std::make_shared<platform::GObject>("seat");
    seat->SetXY(200, 0);
    seat->SetSize(60, 60);
    seat->OnDrop().Add([this](platform::EventContext&) { shown->SetText("seated"); });
    board->AddChild(card);
    board->AddChild(seat);
    Add<platform::GComponent>("still", 500)->SetDraggable(true);
    swipe = std::make_unique<platform::SwipeGesture>(Add<platform::GComponent>("ring", 600));
    swipe->OnEnd().Add(
        [this](platform::EventContext&) { shown->SetText("swiped " + std::to_string(static_cast<int>(swipe->Delta().x))); });
    auto* bar = Add<platform::GSlider>("bar", 700);
    bar->OnChanged().Add(
        [this, bar](platform::EventContext&) { shown->SetText("bar " + std::to_string(static_cast<int>(bar->Value()))); });
    // A list that opens at its last lines, as a chat does: a flick forward cannot move it.
    auto* lines = Add<platform::GList>("lines", 800);
    lines->SetDefaultItem("ui://TapSweepFixture/Line");
    lines->SetVirtual(20);
    lines->SetNumItems(10);
    lines->SetFirstIndex(lines->NumItems());
    lines->OnScroll().Add(
        [this, lines](platform::EventContext&) { shown->SetText("from " + std::to_string(lines->FirstIndex())); });
    // A drop-down at its last entry, whose choice the screen shows; one of a single entry offers
    // no other.
    auto* sort = Add<platform::GComboBox>("sort", 900);
    sort->SetItems({"All", "Rare", "Epic"});
    sort->SetSelectedIndex(2);
    sort->OnChanged().Add([this, sort](platform::EventContext&) { shown->SetText("sort " + sort->Text()); });
    auto* only = Add<platform::GComboBox>("only", 1000);
    only->SetItems({"All"});
    only->OnChanged().Add([this](platform::EventContext&) { shown->SetText("only"); });
  }
  std::unique_ptr<platform::SwipeGesture> swipe;
};

class HoldFixture : public GestureFixture {
  void InitComponent() override {
    GestureFixture::InitComponent();
    press = std::make_unique<platform::LongPressGesture>(Add<platform::GButton>("star", 100));
    press->interval = 0.5f;
    press->OnAction().Add([this](platform::EventContext&) { shown->SetText("held " + std::to_string(++held)); });
    auto* info = Add<platform::GObject>("info", 200);
    auto* tip = Add<platform::GTextField>("tip", 300);
    tip->SetVisible(false);
    info->OnTouchBegin().Add([tip](platform::EventContext&) { tip->SetVisible(true); });
    info->OnTouchEnd().Add([tip](platform::EventContext&) { tip->SetVisible(false); });
    Add<platform::GObject>("dead", 400)->OnTouchBegin().Add([](platform::EventContext&) {});
  }
  std::unique_ptr<platform::LongPressGesture> press;
  int held = 0;
};

// Taps whose only effect is where things stand or how they are drawn: a piece moved, a tile grown,
// the focus put into an input; a tap that changes a text beside a countdown that ticks by itself,
// one that turns a panel's page while its other controller blinks by itself; taps that do nothing
// while a wheel turns, the countdown ticks, the controller blinks and a slow clock ticks beside them.
class LayoutFixture : public GestureFixture {
 public:
  ~LayoutFixture() override {
    if (spin) spin->Kill();
  }

 private:
  void Button(const char* name, float x, std::function<void()> does) {
    Add<platform::GButton>(name, x)->OnClick().Add([does = std::move(does)](platform::EventContext&) { does(); });
  }
  void InitComponent() override {
    GestureFixture::InitComponent();
    auto* piece = Add<platform::GObject>("piece", 100);
    auto* tile = Add<platform::GObject>("tile", 200);
    auto* input = Add<platform::GTextInput>("input", 300);
    std::weak_ptr<platform::GObject> wheel = Add<platform::GObject>("wheel", 400)->weak_from_this();
    std::weak_ptr<platform::GObject> clock = Add<platform::GTextField>("clock", 900)->weak_from_this();
    std::weak_ptr<platform::GObject> seconds = Add<platform::GTextField>("seconds", 1200)->weak_from_this();
    Button("hop", 500, [piece] { piece->SetXY(piece->X() + 40, piece->Y()); });
    Button("grow", 600, [tile] { tile->SetScale(1.1f, 1.1f); });
    Button("type", 700, [input] { input->FocusIn(); });
    Button("tell", 1000, [this] { shown->SetText("told"); });
    for (const char* idle : {"idle", "idle2", "idle3", "idle4", "idle5", "idle6"}) Button(idle, 800, [] {});
    // A panel of its package with two controllers: one blinking by itself, the other its page.
    std::shared_ptr<platform::GObject> made = platform::UIPackage::CreateObject("TapSweepFixture", "Panel");
    platform::GComponent* panel = made ? made->AsCom() : nullptr;
    if (panel) Content->AddChild(made);
    std::weak_ptr<platform::GObject> blinking = panel ? panel->weak_from_this() : std::weak_ptr<platform::GObject>();
    Button("turn", 1100, [panel] {
      if (platform::Controller* page = panel ? panel->GetController("page") : nullptr) page->SetSelectedIndex(1);
    });
    spin = platform::GTween::To(0, 100000, 1000);
    spin->OnUpdate([wheel, clock, seconds, blinking](platform::Vector2 v) {
      if (auto o = wheel.lock()) o->SetXY(400 + v.x, 400);
      if (auto o = blinking.lock())
        if (platform::Controller* blink = o->AsCom()->GetController("blink")) blink->SetSelectedIndex(1 - blink->SelectedIndex());
      // A countdown: its text changes every frame, whatever is tapped.
      if (auto o = clock.lock())
        static_cast<platform::GTextField&>(*o).SetText(std::to_string(100000 - static_cast<int>(v.x * 10)));
      // A clock that ticks once in 1.1 s (the tween runs 100 a second): slower than the frames
      // around a tap, and out of step with them, so that its ticks fall before some taps and
      // within others.
      if (auto o = seconds.lock()) static_cast<platform::GTextField&>(*o).SetText(std::to_string(static_cast<int>(v.x / 110)));
    });
  }
  std::shared_ptr<platform::GTweener> spin;
};

// A control its screen binds once its entrance has played (half a second of game time), as a
// line-up binds its seats once its camera has moved in.
class LateFixture : public GestureFixture {
 public:
  ~LateFixture() override {
    if (entrance) entrance->Kill();
  }

 private:
  void InitComponent() override {
    GestureFixture::InitComponent();
    platform::GObject* late = Add<platform::GObject>("late", 100);
    entrance = platform::GTween::DelayedCall(
        0.5, [this, late] { late->OnClick().Add([this](platform::EventContext&) { shown->SetText("late"); }); });
  }
  std::shared_ptr<platform::GTweener> entrance;
};

// Screens a tap opens: a frame that shows nothing of its own (a tab bar) and a page that shows a
// text its code set. "pair" opens both, as a tab bar opens with its page; "frame" opens the frame
// alone.
class FrameFixture : public GestureFixture {};
class PageFixture : public GestureFixture {
  void InitComponent() override {
    GestureFixture::InitComponent();
    shown->SetText("page 1");
  }
};
class OpenerFixture : public GestureFixture {
  void InitComponent() override {
    GestureFixture::InitComponent();
    Add<platform::GButton>("pair", 100)->OnClick().Add([](platform::EventContext&) {
      ui::UIHelper::OpenDialog<ui::UIDialog>("TapFrameFixture").Forget();
      ui::UIHelper::OpenDialog<ui::UIDialog>("TapPageFixture").Forget();
    });
    Add<platform::GButton>("frame", 200)->OnClick().Add([](platform::EventContext&) {
      ui::UIHelper::OpenDialog<ui::UIDialog>("TapFrameFixture").Forget();
    });
  }
};

// Item cells that no code listens to besides their own default click: one given the default
// click (its tap shows the item's tip), one given none, and a list of item cells drawn by the
// shared item list, which does not listen to its items.
class ItemFixture : public GestureFixture {
  void InitComponent() override {
    GestureFixture::InitComponent();
    const std::string url = item::ItemCells::Get().Url(item::ItemCellKind::Item);
    float x = 100;
    for (const char* name : {"tipped", "bare"}) {
      std::shared_ptr<platform::GObject> cell = platform::UIPackage::CreateObjectFromURL(url);
      if (!cell) continue;
      cell->SetName(name);
      cell->SetXY(x, 400);
      x += 100;
      Content->AddChild(cell);
      if (item::IItemCell* shows = item::ItemCells::Get().CellOf(cell->AsCom())) {
        shows->SetInfo(item::ItemWrapInfo(2001, 3));
        if (std::string(name) == "tipped") shows->SetClickDefault(true);
      }
    }
    auto* rewards = Add<platform::GList>("rewards", 400);
    rewards->SetDefaultItem(url);
    widget::IdNumItemList::Show(*rewards, std::vector<std::int32_t>{2001, 2, 1001, 50}, true);
  }
};

// A page with two tab buttons of its controller that no code listens to: the tab of the page
// shown and the tab of the other page.
class TabFixture : public GestureFixture {
  void InitComponent() override {
    GestureFixture::InitComponent();
    std::shared_ptr<platform::GObject> made = platform::UIPackage::CreateObject("TapSweepFixture", "Panel");
    platform::GComponent* panel = made ? made->AsCom() : nullptr;
    if (!panel) return;
    made->SetName("tabs");
    for (int page : {0, 1}) {
      auto tab = std::make_shared<platform::GButton>("tab" + std::to_string(page));
      tab->SetXY(100 + 100 * page, 400);
      tab->SetSize(60, 60);
      tab->SetRelatedController("page", page);
      panel->AddChild(std::move(tab));
    }
    Content->AddChild(made);
  }
};

// Lists that listen to their items: one of feature entries (`widget::SysFuncButton` cells, each a
// feature of its own, as the main screen's activity buttons), one of plain cells, one of feature
// entries that marks one as selected, as a tab bar among a feature's screens marks the screen
// shown, and one whose provider puts a title row above two rows of another kind (a relic list's
// quality title above its cells). Beside them a list whose cells' renderer replaces their report
// to the list with a tap of their own, and a column of buttons laid down one by one, each named by
// the number of its kind and with a tap of its own (the profile's settings column). Each tap of an
// item adds a mark to the text shown.
class EntryFixture : public GestureFixture {
  void InitComponent() override {
    GestureFixture::InitComponent();
    float x = 100;
    for (const std::string name : {"entries", "plain", "tabs", "mixed"}) {
      auto* list = Add<platform::GList>(name.c_str(), x);
      x += 200;
      list->SetDefaultItem(name == "plain" || name == "mixed" ? "ui://TapSweepFixture/Line" : "ui://TapSweepFixture/Entry");
      if (name == "mixed")
        list->SetItemProvider([](int i) { return i == 0 ? "ui://TapSweepFixture/Title" : "ui://TapSweepFixture/Line"; });
      list->SetNumItems(3);
      if (name == "tabs") list->SetSelectedIndex(1);
      list->OnClickItem().Add([this](platform::EventContext&) { shown->SetText(shown->Text() + "+"); });
    }
    // Cells whose renderer sets their tap anew, as the relic cells are set: the list listens to
    // nothing and each cell's own tap replaces its report to the list.
    auto* replaced = Add<platform::GList>("replaced", x);
    x += 200;
    replaced->SetDefaultItem("ui://TapSweepFixture/Line");
    replaced->SetItemRenderer([this](int, platform::GObject* cell) {
      cell->OnClick().Clear();
      cell->OnClick().Add([this](platform::EventContext&) { shown->SetText(shown->Text() + "#"); });
    });
    replaced->SetNumItems(3);
    auto* column = Add<platform::GList>("column", x);
    for (const char* name : {"0", "1", "11"}) {
      auto button = std::make_shared<platform::GButton>(name);
      button->SetSize(60, 20);
      button->OnClick().Add([this](platform::EventContext&) { shown->SetText(shown->Text() + "*"); });
      column->AddChild(std::move(button));
    }
  }
};

// A season's tab bar among its pages: plain buttons, each taken over by a season entry's handler
// through `widget::SysFuncActButton`, which drops the list's own item listener with the others.
class SeasonTabsFixture : public GestureFixture {
  void InitComponent() override {
    GestureFixture::InitComponent();
    auto* list = Add<platform::GList>("season", 100);
    for (int i = 0; i < 3; ++i) {
      auto button = std::make_shared<platform::GButton>("tab" + std::to_string(i));
      button->SetSize(60, 20);
      platform::GButton* raw = button.get();
      list->AddChild(std::move(button));
      std::shared_ptr<unlock::DefaultSysFunc> handler =
          unlock::SysFuncHelper::GetFuncImplt("TapSweepSeasonTab" + std::to_string(i), nullptr);
      std::shared_ptr<widget::SysFuncActButton> adapter = widget::SysFuncActButton::Create(raw);
      adapter->Bind(handler);
      adapters.push_back(std::move(adapter));
    }
  }
  std::vector<std::shared_ptr<widget::SysFuncActButton>> adapters;
};

// The welfare screen's tab list, each tab opening a page of its own, beside a list of plain rows:
// both lists of items that share their renderer.
class PageTabsFixture : public GestureFixture {
 public:
  std::string BindClassName() const override { return "BonusTabWidget"; }

 private:
  void InitComponent() override {
    GestureFixture::InitComponent();
    float x = 100;
    for (const char* name : {"tabList", "rows"}) {
      auto* list = Add<platform::GList>(name, x);
      x += 200;
      list->SetDefaultItem("ui://TapSweepFixture/Line");
      list->SetNumItems(3);
      list->OnClickItem().Add([this](platform::EventContext&) { shown->SetText(shown->Text() + "+"); });
    }
  }
};

// A screen that turns the stage's input off for two seconds of game time while an effect of its
// own plays (a draw's reveal), then a button after it.
class InputLockFixture : public GestureFixture {
  void InitComponent() override {
    GestureFixture::InitComponent();
    auto* reveal = Add<platform::GButton>("reveal", 100);
    reveal->OnClick().Add([](platform::EventContext&) { ui::UIHelper::SetDisableInput(true, 2.0f); });
    auto* after = Add<platform::GButton>("after", 200);
    after->OnClick().Add([this](platform::EventContext&) { shown->SetText(shown->Text() + "+"); });
  }
};

// The fixtures under their names, on the message box's row; the game's rows stay as they were.
class TapGestureTest : public TapSweepTest {
 protected:
  void SetUp() override {
    TapSweepTest::SetUp();
    const ui::UITemplateRow* box = GameStartup::FindUITemplate("MsgDialog");
    ASSERT_NE(box, nullptr);
    for (const char* name : {"TapDragFixture", "TapHoldFixture", "TapLayoutFixture", "TapOpenerFixture", "TapFrameFixture",
                             "TapPageFixture", "TapLateFixture", "TapItemFixture", "TapTabFixture", "TapEntryFixture",
                             "TapSeasonTabsFixture", "TapInputLockFixture", "TapPageTabsFixture"}) {
      ui::UITemplateRow& row = rows[name];
      row = *box;
      row.Name = row.CodeName = name;
    }
    rows["TapItemFixture"].Package.push_back("Common");
    ui::UITemplateSource::SetLookup([this](std::string_view name) -> const ui::UITemplateRow* {
      if (auto it = rows.find(std::string(name)); it != rows.end()) return &it->second;
      if (name == BootTestBed::LoginRow().Name) return &BootTestBed::LoginRow();
      return GameStartup::FindUITemplate(name);
    });
    platform::ObjectDesc panel;
    panel.controllers = {{"blink", {"on", "off"}}, {"page", {"first", "second"}}};
    std::shared_ptr<platform::UIPackage> fixtures = platform::UIPackage::AddPackage("TapSweepFixture");
    fixtures->AddComponentDesc("Panel", panel);
    platform::ObjectDesc line;
    line.width = 60;
    line.height = 20;
    fixtures->AddComponentDesc("Line", line);
    fixtures->AddComponentDesc("Entry", line);
    fixtures->AddComponentDesc("Title", line);
    widget::SysFuncButton::Register("ui://TapSweepFixture/Entry");
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<DragFixture>("TapDragFixture"), ui::MakeDialogType<HoldFixture>("TapHoldFixture"),
         ui::MakeDialogType<LayoutFixture>("TapLayoutFixture"), ui::MakeDialogType<OpenerFixture>("TapOpenerFixture"),
         ui::MakeDialogType<FrameFixture>("TapFrameFixture"), ui::MakeDialogType<PageFixture>("TapPageFixture"),
         ui::MakeDialogType<LateFixture>("TapLateFixture"), ui::MakeDialogType<ItemFixture>("TapItemFixture"),
         ui::MakeDialogType<TabFixture>("TapTabFixture"), ui::MakeDialogType<EntryFixture>("TapEntryFixture"),
         ui::MakeDialogType<SeasonTabsFixture>("TapSeasonTabsFixture"),
         ui::MakeDialogType<InputLockFixture>("TapInputLockFixture"), ui::MakeDialogType<PageTabsFixture>("TapPageTabsFixture")});
  }
  void TearDown() override {
    platform::UIPackage::RemovePackage("TapSweepFixture");
    TapSweepTest::TearDown();
  }
  std::map<std::string, ui::UITemplateRow> rows;
};

// Both buttons of the message box close it: the second is tapped on a second opening, and each is
// tapped once.
TEST_F(TapSweepTest, AScreenATapClosedIsOpenedAgainForTheControlsAfterIt) {
  const TapSweepReport report = Sweep({"MsgDialog"});
  ASSERT_EQ(report.screens.size(), 1u);
  const TapSweepScreen& box = report.screens[0];
  EXPECT_TRUE(box.shown);
  EXPECT_TRUE(box.backHome);
  for (const char* button : {"widget.okBtn", "widget.cancelBtn"}) {
    SCOPED_TRACE(button);
    const TapSweepTap* tap = Find(box, button);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->did, TapSweepTap::Did::Closed);
    EXPECT_FALSE(tap->threw);
    EXPECT_EQ(std::count_if(box.taps.begin(), box.taps.end(), [&](const TapSweepTap& t) { return t.control == button; }), 1);
  }
  EXPECT_TRUE(report.Threw().empty());
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("MsgDialog"), nullptr) << "closed after its taps";
}

// The mini-game entrance, opened as the settings page's mini-game row opens it, lists every game:
// each game's button is tapped (not only the list's first), the block hop's opening its game by
// itself, judged shown though it shows nothing the data fills before its first hop. The level
// choice is tapped again for each game the entrance opens it for, its first level opening that
// game.
TEST_F(TapSweepTest, EveryGameOfTheEntranceIsTappedAndEachGamesLevelChoiceOpensItsGame) {
  const TapSweepReport report = Sweep({"MiniGameChooseTemplateDialog", "MiniGameEntrance"}, 60000);
  ASSERT_EQ(report.screens.size(), 2u);
  const TapSweepScreen& choice = report.screens[0];
  const TapSweepScreen& entrance = report.screens[1];
  std::set<std::string> buttons, games;
  for (const TapSweepTap& t : entrance.taps)
    if (t.control.rfind("list.", 0) == 0) buttons.insert(t.control);
  for (const TapSweepTap& t : choice.taps)
    if (t.control.ends_with(".btnEntry") && t.did == TapSweepTap::Did::Opened) games.insert(t.detail);
  EXPECT_GT(buttons.size(), 2u);
  EXPECT_GT(games.size(), 2u) << "the first level of more than the sample's game";
  EXPECT_TRUE(games.count("MiniGame13Dialog"));
  const auto hop = std::find_if(entrance.taps.begin(), entrance.taps.end(), [](const TapSweepTap& t) {
    return t.did == TapSweepTap::Did::Opened && t.detail == "MiniGame2Dialog";
  });
  ASSERT_NE(hop, entrance.taps.end());
  EXPECT_TRUE(hop->openedShown);
}

// The mail list opens on the player's own mail; the world map's mail is the second channel, whose
// tab shares the first's resource. It is tapped too, and there the first mail of each kind, each
// kind opening its own report: the battle report, the scout, collection, first-occupation and
// castle-combat reports, each once.
TEST_F(TapSweepTest, TheMailListsOtherChannelIsTappedAndThereTheFirstMailOfEachKind) {
  // The mail rows the login's reports are made from, as the start-up loads them.
  auto kinds = data::TableHelper::LoadTable<config::SlgMailTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return kinds.IsCompleted(); }));
  PushLogin({"MailNotify", "SlgMailNotify"});
  const TapSweepReport report = Sweep({"MailListDialog"}, 20000);
  ASSERT_EQ(report.screens.size(), 1u);
  const TapSweepScreen& mail = report.screens[0];
  const TapSweepTap* tab = Find(mail, "widget.tabList.tabSlg");
  ASSERT_NE(tab, nullptr);
  EXPECT_NE(tab->did, TapSweepTap::Did::Nothing);
  for (const std::string screen : {"SlgMailBattleReportDialog", "SlgMailScoutDialog", "SlgMailCollectListDialog",
                                   "SlgMailFirstOccupyDialog", "SlgMailAttackListDialog"}) {
    SCOPED_TRACE(screen);
    EXPECT_EQ(std::count_if(mail.taps.begin(), mail.taps.end(),
                            [&](const TapSweepTap& t) {
                              return t.control.rfind("widget.list.", 0) == 0 && t.did == TapSweepTap::Did::Opened &&
                                     t.detail.find(screen) != std::string::npos;
                            }),
              1);
  }
  EXPECT_TRUE(report.Threw().empty());
}

// The client with the UI memory option on: hidden and closed screens let go of their packages'
// assets. The fight replay's chat button, set up by the start-up's wiring, opens the chat, which
// waits for its packages' assets; closed, the chat let go of them, and the next tap opens it
// again. The tapped screens then come back home with nothing left opening.
TEST_F(TapSweepTest, WithTheMemoryOptionTheChatButtonOpensTheChatAgainAndTheTappedScreensComeHome) {
  struct MemoryOption {
    MemoryOption() { ui::UIDialogManager::Setting.UseUIMemoryOpt = true; }
    ~MemoryOption() { ui::UIDialogManager::Setting.UseUIMemoryOpt = false; }
  } option;
  auto& manager = ui::UIDialogManager::Instance();
  const auto& initChatBtn = replay::ReplayServices::Get().initChatBtn;
  ASSERT_TRUE(initChatBtn);
  auto button = std::make_shared<platform::GButton>();
  initChatBtn(button.get(), true);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first tap" : "tap after the chat closed");
    ASSERT_TRUE(button->FireClick());
    ASSERT_TRUE(bed.StepUntil([&] {
      auto chat = manager.GetDialog("ChatDialog");
      return chat && chat->state == ui::State::Visible && !manager.IsOpening();
    })) << "the chat did not open";
    EXPECT_TRUE(manager.GetDialog("ChatDialog")->IsAllAssetsLoaded());
    CloseScreen("ChatDialog");
    ASSERT_EQ(manager.GetDialog("ChatDialog"), nullptr);
  }

  const TapSweepReport report = Sweep({"ChatDialog", "MsgDialog"});
  ASSERT_EQ(report.screens.size(), 2u);
  for (const TapSweepScreen& screen : report.screens) {
    SCOPED_TRACE(screen.name);
    EXPECT_TRUE(screen.shown);
    EXPECT_TRUE(screen.backHome);
  }
  EXPECT_FALSE(manager.IsOpening());
  EXPECT_EQ(log.Count(core::LogLevel::Error, "not back at home"), 0u);
}

TEST_F(TapGestureTest, DragsAndHoldsGoThroughTheFingerAndAreJudgedAsTaps) {
  const TapSweepReport report = Sweep({"TapDragFixture", "TapHoldFixture"});
  ASSERT_EQ(report.screens.size(), 2u);
  struct Case {
    std::size_t screen;
    const char* control;
    TapSweepTap::Gesture gesture;
    TapSweepTap::Did did;
  };
  using G = TapSweepTap::Gesture;
  using D = TapSweepTap::Did;
  const Case cases[] = {
      {0, "board.card#drag", G::Drag, D::Changed},  // dropped on the seat where the finger lifted
      {0, "still#drag", G::Drag, D::Nothing},      {0, "ring#drag", G::Drag, D::Changed},
      {0, "bar#drag", G::Drag, D::Changed},        {0, "lines#drag", G::Drag, D::Changed},  // flicked back from its end
      {0, "sort#drag", G::Drag, D::Changed},  // moved on from its last entry to its first
      {1, "star#hold", G::Hold, D::Changed},  // held past the long press's time
      {1, "info#hold", G::Hold, D::Changed},  // its tip showed while the press lasted
      {1, "dead#hold", G::Hold, D::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const TapSweepScreen& screen = report.screens[c.screen];
    EXPECT_TRUE(screen.shown);
    EXPECT_TRUE(screen.backHome);
    const TapSweepTap* tap = Find(screen, c.control);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->gesture, c.gesture);
    EXPECT_EQ(tap->did, c.did);
    EXPECT_FALSE(tap->threw);
  }
  EXPECT_EQ(Find(report.screens[0], "only#drag"), nullptr);
  EXPECT_EQ(report.Gestured(G::Drag), 6);
  EXPECT_EQ(report.Gestured(G::Hold), 3);
  const std::vector<std::string> idle = report.Idle();
  EXPECT_NE(std::find(idle.begin(), idle.end(), "TapDragFixture/still#drag"), idle.end());
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Taps] dragged TapDragFixture/board.card: changed the screen"));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Taps] held TapHoldFixture/star: changed the screen"));
}

// A move, a scale, the focus or a text is a change the tap made; what moves or changes by itself
// is not.
TEST_F(TapGestureTest, TapsThatOnlyMoveScaleOrFocusAreChangesAndSelfMovingObjectsAreNot) {
  const TapSweepReport report = Sweep({"TapLayoutFixture"});
  ASSERT_EQ(report.screens.size(), 1u);
  const TapSweepScreen& screen = report.screens[0];
  EXPECT_TRUE(screen.shown);
  const std::pair<const char*, TapSweepTap::Did> cases[] = {
      {"hop", TapSweepTap::Did::Changed},
      {"grow", TapSweepTap::Did::Changed},
      {"type", TapSweepTap::Did::Changed},
      {"tell", TapSweepTap::Did::Changed},
      {"turn", TapSweepTap::Did::Changed},  // the page, beside a controller that blinks by
                                            // itself
      {"idle", TapSweepTap::Did::Nothing},
      {"idle2", TapSweepTap::Did::Nothing},
      {"idle3", TapSweepTap::Did::Nothing},
      {"idle4", TapSweepTap::Did::Nothing},
      {"idle5", TapSweepTap::Did::Nothing},
      {"idle6", TapSweepTap::Did::Nothing},
  };
  for (const auto& [control, did] : cases) {
    SCOPED_TRACE(control);
    const TapSweepTap* tap = Find(screen, control);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->did, did);
  }
}

// A tab button is tapped though no code listens to it: the tab of the other page turns the page;
// the tab of the page shown, whose tap would select nothing, is left out.
TEST_F(TapGestureTest, TheTabOfAnotherPageIsTappedAndTurnsItsPage) {
  const TapSweepReport report = Sweep({"TapTabFixture"});
  ASSERT_EQ(report.screens.size(), 1u);
  const TapSweepScreen& screen = report.screens[0];
  EXPECT_TRUE(screen.shown);
  auto tapped = [&](const std::string& tab) {
    return std::find_if(screen.taps.begin(), screen.taps.end(), [&](const TapSweepTap& t) {
      return t.control.size() >= tab.size() && t.control.compare(t.control.size() - tab.size(), tab.size(), tab) == 0;
    });
  };
  const auto other = tapped("tabs.tab1");
  ASSERT_NE(other, screen.taps.end());
  EXPECT_EQ(other->did, TapSweepTap::Did::Changed);
  EXPECT_EQ(tapped("tabs.tab0"), screen.taps.end());
}

// Of a list of feature entries every item is tapped, each opening a feature of its own, also of a
// tab bar marking the screen shown (each tab opens a screen of its own: the wall's star-up tab),
// and of a column of buttons laid down under the numbers of their kinds; of a list of plain cells
// (also of cells whose renderer replaced their report to the list with a tap of their own), which
// share their renderer, the first, and of a list of two kinds of rows the first of each kind.
TEST_F(TapGestureTest, EveryEntryOfAFeatureListOrTabBarIsTappedAndTheFirstCellOfAnyOtherList) {
  const TapSweepReport report = Sweep({"TapEntryFixture"});
  ASSERT_EQ(report.screens.size(), 1u);
  const TapSweepScreen& screen = report.screens[0];
  EXPECT_TRUE(screen.shown);
  auto taps = [&](const std::string& list) {
    std::vector<std::string> out;
    for (const TapSweepTap& t : screen.taps)
      if (t.control.rfind(list + ".", 0) == 0 && t.gesture == TapSweepTap::Gesture::Tap) {
        out.push_back(t.control);
        EXPECT_EQ(t.did, TapSweepTap::Did::Changed) << t.control;
      }
    return out;
  };
  EXPECT_EQ(taps("entries").size(), 3u);
  EXPECT_EQ(taps("plain").size(), 1u);
  EXPECT_EQ(taps("tabs").size(), 3u);
  EXPECT_EQ(taps("mixed"), (std::vector<std::string>{"mixed.Title", "mixed.Line[1]"}));
  EXPECT_EQ(taps("column"), (std::vector<std::string>{"column.0", "column.1", "column.11"}));
  EXPECT_EQ(taps("replaced"), (std::vector<std::string>{"replaced.Line[0]"}));
}

// Every tab of a season's tab bar is tapped, though the entry handler's wrapper took the list's
// item listener away with the button's others: each tab opens a page of its own.
TEST_F(TapGestureTest, EveryTabOfASeasonsTabBarIsTapped) {
  const TapSweepReport report = Sweep({"TapSeasonTabsFixture"});
  ASSERT_EQ(report.screens.size(), 1u);
  std::vector<std::string> tapped;
  for (const TapSweepTap& t : report.screens[0].taps)
    if (t.control.rfind("season.", 0) == 0) tapped.push_back(t.control);
  EXPECT_EQ(tapped, (std::vector<std::string>{"season.tab0", "season.tab1", "season.tab2"}));
}

// Every tab of the welfare screen's tab list is tapped, each opening its page; of a list of rows
// on the same screen, the first only.
TEST_F(TapGestureTest, EveryTabOfAListWhoseTabsEachOpenAPageIsTapped) {
  const TapSweepReport report = Sweep({"TapPageTabsFixture"});
  ASSERT_EQ(report.screens.size(), 1u);
  auto taps = [&](const std::string& list) {
    std::vector<std::string> out;
    for (const TapSweepTap& t : report.screens[0].taps)
      if (t.control.rfind(list + ".", 0) == 0 && t.gesture == TapSweepTap::Gesture::Tap) out.push_back(t.control);
    return out;
  };
  EXPECT_EQ(taps("tabList").size(), 3u);
  EXPECT_EQ(taps("rows").size(), 1u);
}

// A control whose turn comes while the screen has the stage's input off waits for it to come back,
// as the player waits, rather than being taken for hidden.
TEST_F(TapGestureTest, AControlWaitsForTheInputAnEffectOfTheScreenTurnedOff) {
  const TapSweepReport report = Sweep({"TapInputLockFixture"});
  ASSERT_EQ(report.screens.size(), 1u);
  const TapSweepScreen& screen = report.screens[0];
  EXPECT_TRUE(screen.unreached.empty());
  bool after = false;
  for (const TapSweepTap& t : screen.taps)
    if (t.control == "after") {
      after = true;
      EXPECT_EQ(t.did, TapSweepTap::Did::Changed);
    }
  EXPECT_TRUE(after);
}

// The controls are gathered after the screen's first look: one bound half a second after the
// open is tapped, whatever game time the open's first frames took.
TEST_F(TapGestureTest, AControlTheScreenBindsOnceItsEntranceHasPlayedIsTapped) {
  const TapSweepReport report = Sweep({"TapLateFixture"});
  ASSERT_EQ(report.screens.size(), 1u);
  const TapSweepTap* tap = Find(report.screens[0], "late");
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->did, TapSweepTap::Did::Changed);
}

// A frame opened with its page is judged with it; a frame opened alone shows nothing.
TEST_F(TapGestureTest, ScreensOpenedTogetherAreJudgedByWhatTheyShowTogether) {
  const TapSweepReport report = Sweep({"TapOpenerFixture"});
  ASSERT_EQ(report.screens.size(), 1u);
  const TapSweepScreen& screen = report.screens[0];
  const TapSweepTap* pair = Find(screen, "pair");
  const TapSweepTap* frame = Find(screen, "frame");
  ASSERT_NE(pair, nullptr);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(pair->did, TapSweepTap::Did::Opened);
  EXPECT_TRUE(pair->openedShown) << pair->detail;
  EXPECT_EQ(frame->did, TapSweepTap::Did::Opened);
  EXPECT_FALSE(frame->openedShown);
  const std::vector<std::string> faults = report.Faults();
  EXPECT_EQ(std::count_if(faults.begin(), faults.end(),
                          [](const std::string& f) { return f.rfind("TapOpenerFixture/frame:", 0) == 0; }),
            1);
  EXPECT_EQ(
      std::count_if(faults.begin(), faults.end(), [](const std::string& f) { return f.rfind("TapOpenerFixture/pair:", 0) == 0; }),
      0);
}

// Every item cell is tapped, listening or not: a cell with the default click and the first
// cell of the shared item list show the item's tip, a cell given no click does nothing.
TEST_F(TapGestureTest, EveryItemCellIsTappedAndOnlyThoseWithTheDefaultClickShowATip) {
  // The item rows the tips read, as the screens that show items load them.
  auto items = data::TableHelper::LoadTable<config::ItemTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return items.IsCompleted(); }));
  const TapSweepReport report = Sweep({"TapItemFixture"});
  ASSERT_EQ(report.screens.size(), 1u);
  const TapSweepScreen& screen = report.screens[0];
  EXPECT_TRUE(screen.shown);
  const struct {
    const char* control;
    TapSweepTap::Did did;
  } cases[] = {{"tipped", TapSweepTap::Did::Tip}, {"bare", TapSweepTap::Did::Nothing}, {"rewards.", TapSweepTap::Did::Tip}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    auto it = std::find_if(screen.taps.begin(), screen.taps.end(),
                           [&](const TapSweepTap& t) { return t.control.rfind(c.control, 0) == 0; });
    ASSERT_NE(it, screen.taps.end());
    EXPECT_EQ(it->did, c.did) << it->control << " " << it->detail;
  }
  const auto inList = std::count_if(screen.taps.begin(), screen.taps.end(),
                                    [](const TapSweepTap& t) { return t.control.rfind("rewards.", 0) == 0; });
  EXPECT_EQ(inList, 1) << "of a list, its first cell only";
}

// A report's figures: every tap that did nothing is either listed display-only or named.
TEST(TapSweepReportTest, TheReachNamesEveryIdleTapThatIsNotListed) {
  TapSweepReport report;
  TapSweepScreen screen;
  screen.name = "S";
  TapSweepTap idle;
  idle.control = "frame";
  TapSweepTap listed;
  listed.control = "icon";
  TapSweepTap opened;
  opened.control = "btnGo";
  opened.did = TapSweepTap::Did::Opened;
  opened.detail = "T";
  TapSweepTap empty = opened;
  empty.control = "btnEmpty";
  empty.openedShown = false;
  screen.taps = {idle, listed, opened, empty};
  report.screens.push_back(screen);
  const std::vector<std::string> lines = report.Summary({"S/icon"});
  EXPECT_EQ(report.Tapped(), 4);
  EXPECT_EQ(report.Worked(), 1) << "an opened screen that shows nothing did not do what it is for";
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "[Taps] reach: 4 controls tapped on 1 screens, 1 did what they are for, 1 listed display-only, 1 did "
                      "nothing unlisted, 0 hidden when their turn came; 0 of the controls dragged, 0 held"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Taps] did nothing, not listed display-only: S/frame"), lines.end());
  // A listed line is stale when its screen was swept and its control never met there, tapped or
  // found hidden; a line of a screen this run did not sweep is not judged.
  report.screens[0].unreached = {"tab2"};
  EXPECT_EQ(report.Stale({"S/icon", "S/tab2", "S/renamed", "T/other"}), std::vector<std::string>{"S/renamed"});
}

}  // namespace
}  // namespace game
