// What the screen sweep counts as content: a list filled beyond the package's own copy, a text,
// button title or image address set to something else than the package designed (a text neither
// a bare key without a row nor a figure of zeros alone), or a picture the code decoded.
#include "game/sweep/ScreenSweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipTable.h"
#include "config/testing/CsvPacked.h"
#include "core/ISceneHelper.h"
#include "core/testing/LogCapture.h"
#include "data/TableHelper.h"
#include "game/GameStartup.h"
#include "game/testing/BootedGameTest.h"
#include "hero/ui/UnitRole.h"
#include "item/UnitItem.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/FightTipDialog.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "view/scene/SceneHelper.h"

namespace game {
namespace {

platform::ObjectDesc SweepChild(std::string name, std::string type, std::string text = {}) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.text = std::move(text);
  return d;
}

// The per-screen lines the sweep's browsable report reads: one a screen, in the sweep's order,
// each outcome by its word, a screen left away from home and one that logged errors marked.
TEST(ScreenSweepTest, EveryScreenHasItsOutcomeLine) {
  using O = ScreenSweepEntry::Outcome;
  struct Case {
    O outcome;
    bool content, backHome;
    int errors;
    const char* line;
  };
  const std::vector<Case> cases = {
      {O::Shown, true, true, 0, "[Sweep] screen S0: shown with content"},
      {O::Shown, false, true, 0, "[Sweep] screen S1: shown with nothing"},
      {O::Refused, false, true, 2, "[Sweep] screen S2: refused, 2 error lines"},
      {O::NoRow, false, true, 0, "[Sweep] screen S3: no UITemplate row"},
      {O::StillOpening, false, false, 0, "[Sweep] screen S4: still opening, not back at home"},
      {O::Shown, true, false, 1, "[Sweep] screen S5: shown with content, not back at home, 1 error lines"},
  };
  ScreenSweepReport report;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ScreenSweepEntry e;
    e.name = "S" + std::to_string(i);
    e.outcome = cases[i].outcome;
    e.content = cases[i].content;
    e.backHome = cases[i].backHome;
    e.errors.assign(static_cast<std::size_t>(cases[i].errors), "an error");
    report.screens.push_back(e);
  }
  const std::vector<std::string> lines = report.ScreenLines();
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(lines[i], cases[i].line);
}

TEST(ScreenSweepTest, ContentIsAFilledListOrATextTheCodeSet) {
  platform::TestPlayer player;
  platform::UIPackage::RemoveAllPackages();
  auto pkg = platform::UIPackage::AddPackage("SweepPkg");
  platform::ObjectDesc panel;
  platform::ObjectDesc frame = SweepChild("frame", "component");
  frame.children = {SweepChild("title", "text", "Designed")};
  platform::ObjectDesc icon = SweepChild("icon", "loader");
  icon.url = "ui://SweepPkg/designed";
  panel.children = {SweepChild("label", "text", "Designed"),
                    SweepChild("empty", "text"),
                    SweepChild("list", "list"),
                    SweepChild("btn", "button", "OK"),
                    frame,
                    icon};
  pkg->AddComponentDesc("Panel", panel);

  using Change = std::function<void(platform::GComponent&)>;
  const auto text = [](platform::GComponent& c, const char* path) {
    return dynamic_cast<platform::GTextField*>(c.GetChildByPath(path));
  };
  struct Case {
    const char* what;
    Change change;
    bool content;
  };
  const Case cases[] = {
      {"as designed", [](platform::GComponent&) {}, false},
      {"a text set to its designed text", [&](platform::GComponent& c) { text(c, "label")->SetText("Designed"); }, false},
      {"a text emptied", [&](platform::GComponent& c) { text(c, "label")->SetText(""); }, false},
      {"a text set", [&](platform::GComponent& c) { text(c, "empty")->SetText("Ann"); }, true},
      {"a nested text set", [&](platform::GComponent& c) { text(c, "frame.title")->SetText("Lv 3"); }, true},
      {"a text key without a row, shown bare", [&](platform::GComponent& c) { text(c, "empty")->SetText("SweepKeyWithoutRow"); },
       false},
      {"the same key in colour",
       [&](platform::GComponent& c) { text(c, "empty")->SetText("[color=#f74646]SweepKeyWithoutRow[/color]"); }, false},
      {"a zero read from an absent row", [&](platform::GComponent& c) { text(c, "empty")->SetText("0/0"); }, false},
      {"a zero time", [&](platform::GComponent& c) { text(c, "empty")->SetText("00:00:00"); }, false},
      {"a figure", [&](platform::GComponent& c) { text(c, "empty")->SetText("12/30"); }, true},
      {"a zero with words of a row", [&](platform::GComponent& c) { text(c, "empty")->SetText("Lv. 0"); }, true},
      {"a list with items", [](platform::GComponent& c) { dynamic_cast<platform::GList*>(c.GetChild("list"))->SetNumItems(2); },
       true},
      {"a button titled", [](platform::GComponent& c) { dynamic_cast<platform::GButton*>(c.GetChild("btn"))->SetTitle("Go"); },
       true},
      {"an image set to its designed address",
       [](platform::GComponent& c) { dynamic_cast<platform::GLoader*>(c.GetChild("icon"))->SetUrl("ui://SweepPkg/designed"); },
       false},
      {"an image emptied", [](platform::GComponent& c) { dynamic_cast<platform::GLoader*>(c.GetChild("icon"))->SetUrl(""); },
       false},
      {"an image the code chose",
       [](platform::GComponent& c) { dynamic_cast<platform::GLoader*>(c.GetChild("icon"))->SetUrl("Icon/hero_7"); }, true},
      {"a picture the code decoded (a downloaded image)",
       [](platform::GComponent& c) {
         dynamic_cast<platform::GLoader*>(c.GetChild("icon"))->SetImage(std::make_shared<platform::Texture2D>(2, 2));
       },
       true},
      {"a render texture (a 3D show)",
       [](platform::GComponent& c) {
         dynamic_cast<platform::GLoader*>(c.GetChild("icon"))->SetTexture(std::make_shared<platform::StageTexture>());
       },
       false},
      {"a text added by code",
       [](platform::GComponent& c) {
         auto added = std::make_shared<platform::GTextField>("added");
         added->SetText("5");
         c.AddChild(added);
       },
       true},
  };
  // A key asked for a text while the tips are loaded, without a row.
  config::SystemTipTable::ForgetKeysNotFound();
  const auto tips =
      config::CsvPacked<config::SystemTipTable>("Name,@Content\nstring,string\nname,content\n,\nLevelText,Lv. {0}\n");
  ASSERT_EQ(tips->Lookup("SweepKeyWithoutRow"), nullptr);
  // A package the dialog loaded for itself ahead of its row's (an activity page's background
  // package) lacks the component: the copy to compare with comes from the row's first package.
  auto loaded = platform::UIPackage::AddPackage("SweepLoaded");
  loaded->AddComponent("Other");
  for (const Case& c : cases)
    for (const bool loadedFirst : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (loadedFirst ? ", another package held first" : ""));
      auto dialog = std::make_shared<ui::UIDialog>();
      dialog->Params.ComponentName = "Panel";
      dialog->Params.PackageName = {"SweepPkg"};
      if (loadedFirst) dialog->AddPackage(loaded);
      dialog->AddPackage(pkg);
      auto shown = std::dynamic_pointer_cast<platform::GComponent>(pkg->CreateObject("Panel"));
      ASSERT_NE(shown, nullptr);
      c.change(*shown);
      dialog->SetUIReady(shown);
      core::LogCapture log;
      EXPECT_EQ(ScreenSweep::ShowsContent(*dialog), c.content);
      EXPECT_EQ(log.Count(core::LogLevel::Error, ""), 0u);  // the look itself logs nothing
      dialog->ReleasePackages();
    }
  config::SystemTipTable::ForgetKeysNotFound();
  platform::UIPackage::RemoveAllPackages();
}

// Whether a dialog named `name`, showing `component` of `pkg` (after `adjust` has changed it),
// shows content by the sweep's measure.
bool ShowsContentOf(const std::string& name, const std::shared_ptr<platform::UIPackage>& pkg, const std::string& component,
                    const std::function<void(platform::GComponent&)>& adjust = {}) {
  auto dialog = std::make_shared<ui::UIDialog>();
  dialog->dialogName = name;
  dialog->Params.ComponentName = component;
  dialog->Params.PackageName = {pkg->Name()};
  dialog->AddPackage(pkg);
  auto shown = std::dynamic_pointer_cast<platform::GComponent>(pkg->CreateObject(component));
  EXPECT_NE(shown, nullptr);
  if (!shown) return false;
  if (adjust) adjust(*shown);
  dialog->SetUIReady(shown);
  const bool content = ScreenSweep::ShowsContent(*dialog);
  dialog->ReleasePackages();
  return content;
}

// A screen whose description leaves all it shows to its package (the report's thank-you page) shows
// content with its package's own text; another screen of the same component does not, and the
// thank-you page without a text shows nothing.
TEST(ScreenSweepTest, APackageAuthoredScreenShowsItsPackagesOwnText) {
  platform::TestPlayer player;
  platform::UIPackage::RemoveAllPackages();
  auto pkg = platform::UIPackage::AddPackage("SweepAuthored");
  platform::ObjectDesc page;
  page.children = {SweepChild("closeBtn", "button"), SweepChild("desc", "text", "Thank you")};
  pkg->AddComponentDesc("Page", page);
  platform::ObjectDesc bare;
  bare.children = {SweepChild("closeBtn", "button")};
  pkg->AddComponentDesc("Bare", bare);
  const struct {
    const char* name;
    const char* component;
    bool content;
  } cases[] = {{"FakeReportSucDialog", "Page", true}, {"SomeOtherDialog", "Page", false}, {"FakeReportSucDialog", "Bare", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " on " + c.component);
    EXPECT_EQ(ShowsContentOf(c.name, pkg, c.component), c.content);
  }
  platform::UIPackage::RemoveAllPackages();
}

// A writing screen (an empty box the player writes in, and its buttons) shows content while the
// box is shown and takes taps; the same screen with the box hidden or locked shows nothing.
TEST(ScreenSweepTest, AnEmptyBoxThePlayerWritesInIsContent) {
  platform::TestPlayer player;
  platform::UIPackage::RemoveAllPackages();
  auto pkg = platform::UIPackage::AddPackage("SweepWriting");
  platform::ObjectDesc page;
  page.children = {SweepChild("okBtn", "button"), SweepChild("input", "input")};
  pkg->AddComponentDesc("Write", page);
  enum class Box { Open, Hidden, Locked };
  const struct {
    Box box;
    bool content;
  } cases[] = {{Box::Open, true}, {Box::Hidden, false}, {Box::Locked, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.box));
    EXPECT_EQ(ShowsContentOf("WriteDialog", pkg, "Write",
                             [&](platform::GComponent& shown) {
                               platform::GObject* input = shown.GetChild("input");
                               ASSERT_NE(input, nullptr);
                               if (c.box == Box::Hidden) input->SetVisible(false);
                               if (c.box == Box::Locked) input->SetTouchable(false);
                             }),
              c.content);
  }
  platform::UIPackage::RemoveAllPackages();
}

// The look reads the package's descriptions: a typed part of the screen (a game board that fills
// static lists as it is made) is never made a second time by it.
TEST(ScreenSweepTest, TheLookMakesNoSecondCopyOfTheScreensTypedParts) {
  platform::TestPlayer player;
  platform::UIPackage::RemoveAllPackages();
  auto pkg = platform::UIPackage::AddPackage("SweepTyped");
  static int made = 0;
  made = 0;
  platform::UIObjectFactory::SetPackageItemExtension("ui://SweepTyped/Board", [] {
    ++made;
    return std::make_shared<platform::GComponent>();
  });
  pkg->AddComponentDesc("Board", SweepChild("Board", "component"));
  platform::ObjectDesc panel;
  platform::ObjectDesc board = SweepChild("board", "component");
  board.src = "ui://SweepTyped/Board";
  panel.children = {SweepChild("label", "text", "Designed"), board};
  pkg->AddComponentDesc("Panel", panel);
  auto dialog = std::make_shared<ui::UIDialog>();
  dialog->Params.ComponentName = "Panel";
  dialog->Params.PackageName = {"SweepTyped"};
  dialog->AddPackage(pkg);
  auto shown = std::dynamic_pointer_cast<platform::GComponent>(pkg->CreateObject("Panel"));
  ASSERT_NE(shown, nullptr);
  dialog->SetUIReady(shown);
  const int before = made;
  EXPECT_FALSE(ScreenSweep::ShowsContent(*dialog));
  EXPECT_EQ(made, before);
  dialog->ReleasePackages();
  platform::UIPackage::RemoveAllPackages();
}

class ScreenSweepHomeTest : public BootedGameTest {};

// A dialog open when the sweep starts (home's own) is looked at where it stands: reported with its
// content and left open, while a closed one is opened and closed again.
TEST_F(ScreenSweepHomeTest, AnOpenDialogIsLookedAtWhereItStandsAndLeftOpen) {
  auto opening = ui::UIHelper::OpenDialog<player::FightTipDialog>();
  ASSERT_TRUE(bed.StepUntil([&] { return opening.IsCompleted(); }));
  std::shared_ptr<player::FightTipDialog> tip = opening.Result();
  ASSERT_NE(tip, nullptr);
  tip->Assign(1000, 200);
  auto sweep = ScreenSweep::Run({"FightTipDialog", "PopulationGrowthTipDialog"}, 1);
  ASSERT_TRUE(bed.StepUntil([&] { return sweep.IsCompleted(); }, 600));
  const ScreenSweepReport report = sweep.Result();
  ASSERT_EQ(report.screens.size(), 2u);
  EXPECT_EQ(report.screens[0].outcome, ScreenSweepEntry::Outcome::Shown);
  EXPECT_TRUE(report.screens[0].content);
  EXPECT_TRUE(report.screens[0].backHome);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("FightTipDialog"), tip) << "left open";
  EXPECT_TRUE(report.screens[1].backHome);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("PopulationGrowthTipDialog"), nullptr) << "closed after its look";
}

// The scene switch as the sweep sees it while a tap has taken the game into the combat scene.
class InCombatScene final : public core::ISceneHelper {
 public:
  core::SceneType GetCurSceneType() override { return core::SceneType::Combat; }
};

// An overlay of home's that ends itself outside the home scene, as the tutorial's does.
class SweepOverlayFixture : public ui::UIDialog {
  void OnUpdate() override {
    if (core::ISceneHelper::Current().GetCurSceneType() == core::SceneType::Combat) Close();
  }
};

// A dialog of home's that ends while a screen is looked at is taken as gone for good only when it
// is an overlay above every screen and the look left the scene: home then stands without it. An
// overlay ended without a scene left, or a pop-up ended with one, leaves the stack not at home.
TEST_F(ScreenSweepHomeTest, AnOverlayEndedByALeftSceneLeavesHomeWithoutIt) {
  const ui::UITemplateRow* box = GameStartup::FindUITemplate("MsgDialog");
  ASSERT_NE(box, nullptr);
  std::map<std::string, ui::UITemplateRow> rows;
  const auto row = [&](const char* name, ui::DialogLayer layer) {
    ui::UITemplateRow& r = rows[name];
    r = *box;
    r.Name = r.CodeName = name;
    r.Layer = layer;
  };
  row("SweepOverlayFixture", ui::DialogLayer::TopMost);
  row("SweepPopupFixture", ui::DialogLayer::Popop);
  row("SweepLookedAtFixture", box->Layer);
  ui::UITemplateSource::SetLookup([&rows](std::string_view name) -> const ui::UITemplateRow* {
    if (auto it = rows.find(std::string(name)); it != rows.end()) return &it->second;
    if (name == BootTestBed::LoginRow().Name) return &BootTestBed::LoginRow();
    return GameStartup::FindUITemplate(name);
  });
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SweepOverlayFixture>("SweepOverlayFixture"),
                                                     ui::MakeDialogType<SweepOverlayFixture>("SweepPopupFixture"),
                                                     ui::MakeDialogType<ui::UIDialog>("SweepLookedAtFixture")});
  const struct {
    const char* ended;  // the dialog of home's that ends while the screen is looked at
    bool leavesScene;   // the look goes into the combat scene (and back), else it closes the dialog
    bool backHome;
  } cases[] = {
      {"SweepOverlayFixture", true, true},
      {"SweepOverlayFixture", false, false},
      {"SweepPopupFixture", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ended) + (c.leavesScene ? ", a scene left" : ", no scene left"));
    auto& manager = ui::UIDialogManager::Instance();
    auto opening = ui::UIHelper::OpenDialog<ui::UIDialog>(c.ended);
    ASSERT_TRUE(bed.StepUntil([&] { return opening.IsCompleted(); }));
    ASSERT_NE(opening.Result(), nullptr);
    ASSERT_TRUE(bed.StepUntil([&] { return ScreenSweep::StackNames().count(c.ended) > 0 && !manager.IsOpening(); }));
    log.Clear();
    const std::string ended = c.ended;
    const bool leaves = c.leavesScene;
    auto sweep =
        ScreenSweep::Run({"SweepLookedAtFixture"}, 1, [ended, leaves](std::shared_ptr<ui::UIDialog>) -> platform::Task<> {
          if (leaves) {
            core::ISceneHelper::Install(std::make_shared<InCombatScene>());
            for (int i = 0; i < 5; ++i) co_await platform::Yield();
            view::SceneHelper::Install();
          } else if (auto d = ui::UIDialogManager::Instance().GetDialog(ended)) {
            ui::UIDialogManager::Instance().Close(d);
          }
          for (int i = 0; i < 3; ++i) co_await platform::Yield();
        });
    ASSERT_TRUE(bed.StepUntil([&] { return sweep.IsCompleted(); }, 1200));
    const ScreenSweepReport report = sweep.Result();
    ASSERT_EQ(report.screens.size(), 1u);
    EXPECT_EQ(report.screens[0].outcome, ScreenSweepEntry::Outcome::Shown);
    EXPECT_EQ(report.screens[0].backHome, c.backHome);
    EXPECT_EQ(log.Count("[Sweep] leaving the scene of SweepLookedAtFixture ended home's " + ended) > 0, c.backHome);
    EXPECT_EQ(log.Count(core::LogLevel::Error, "[Sweep] the stack is not back at home after SweepLookedAtFixture") > 0,
              !c.backHome);
    EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("SweepLookedAtFixture"), nullptr) << "closed after its look";
    // The next case starts from home as the boot left it.
    if (auto d = manager.GetDialog(ended)) manager.Close(d);
    ASSERT_TRUE(bed.StepUntil([&] { return ScreenSweep::StackNames().count(ended) == 0 && !manager.IsOpening(); }));
  }
}

// The harvest season's day sign-in, link-gift and hunting pages, opened by the sweep as their
// season entry opens them: each shows the rows of its season table (days, gifts, prey).
TEST_F(ScreenSweepHomeTest, TheSeasonPagesShowTheRowsOfTheirSeasonTables) {
  // The item rows the home scene loads after the login (the awards' and prey's names and icons).
  auto items = data::TableHelper::LoadTable<config::ItemTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return items.IsCompleted(); }));
  const std::vector<std::string> pages = {"ActivitySignInDialog", "GiftChainTemplate", "HuntingTemplate"};
  std::map<std::string, int> rows;
  auto sweep = ScreenSweep::Run(pages, 10, [&](std::shared_ptr<ui::UIDialog> page) -> platform::Task<> {
    int most = 0;
    std::function<void(const platform::GObject&)> walk = [&](const platform::GObject& o) {
      if (const auto* list = dynamic_cast<const platform::GList*>(&o)) most = std::max(most, list->NumItems());
      if (const auto* com = dynamic_cast<const platform::GComponent*>(&o))
        for (int i = 0; i < com->NumChildren(); ++i) walk(*com->GetChildAt(i));
    };
    if (page->Content) walk(*page->Content);
    rows[page->dialogName] = most;
    co_return;
  });
  ASSERT_TRUE(bed.StepUntil([&] { return sweep.IsCompleted(); }, 1200));
  const ScreenSweepReport report = sweep.Result();
  ASSERT_EQ(report.screens.size(), pages.size());
  for (const ScreenSweepEntry& page : report.screens) {
    EXPECT_EQ(page.outcome, ScreenSweepEntry::Outcome::Shown) << page.name;
    EXPECT_TRUE(page.content) << page.name;
    EXPECT_GT(rows[page.name], 0) << page.name << ": no list of it has rows";
    EXPECT_TRUE(page.errors.empty()) << page.name << ": " << page.errors.front();
  }
}

// The relic gift page's rewards and the soldier list's heroes, opened by the sweep as their
// features open them: every cell of the screen's package item is the shared cell class and shows
// what its row gives it (an item, a hero's name).
TEST_F(ScreenSweepHomeTest, TheScreensCellsShowInTheirSharedClasses) {
  // The item and hero rows the home scene loads after the login (the cells' names and icons).
  auto items = data::TableHelper::LoadTable<config::ItemTable>();
  auto heroes = data::TableHelper::LoadTable<config::HeroTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return items.IsCompleted() && heroes.IsCompleted(); }));
  using Shows = std::function<bool(const platform::GObject&)>;
  const Shows anItem = [](const platform::GObject& o) {
    const auto* cell = dynamic_cast<const item::UnitItem*>(&o);
    return cell && cell->itemId != 0;
  };
  const Shows aHero = [](const platform::GObject& o) {
    const auto* cell = dynamic_cast<const hero::UnitRole*>(&o);
    return cell && cell->heroName && !cell->heroName->Text().empty();
  };
  struct Cells {
    std::string url;
    const Shows& shows;
    int cells = 0;
    int shown = 0;
  };
  std::map<std::string, Cells> screens;
  screens.emplace("RelicRankDialog", Cells{"ui://RelicRank/Unit_Item", anItem});
  screens.emplace("SlgSoldierListDialog", Cells{"ui://SlgSoldierList/Unit_Role", aHero});
  auto sweep = ScreenSweep::Run({"RelicRankDialog", "SlgSoldierListDialog"}, 10,
                                [&](std::shared_ptr<ui::UIDialog> page) -> platform::Task<> {
                                  Cells& c = screens.at(page->dialogName);
                                  std::function<void(const platform::GObject&)> walk = [&](const platform::GObject& o) {
                                    if (o.ResourceURL() == c.url) {
                                      ++c.cells;
                                      if (c.shows(o)) ++c.shown;
                                    }
                                    if (const auto* com = dynamic_cast<const platform::GComponent*>(&o))
                                      for (int i = 0; i < com->NumChildren(); ++i) walk(*com->GetChildAt(i));
                                  };
                                  if (page->Content) walk(*page->Content);
                                  co_return;
                                });
  ASSERT_TRUE(bed.StepUntil([&] { return sweep.IsCompleted(); }, 2400));
  const ScreenSweepReport report = sweep.Result();
  ASSERT_EQ(report.screens.size(), 2u);
  for (const ScreenSweepEntry& page : report.screens) {
    EXPECT_EQ(page.outcome, ScreenSweepEntry::Outcome::Shown) << page.name;
    const Cells& c = screens.at(page.name);
    EXPECT_GT(c.cells, 0) << page.name << " shows no cell of " << c.url;
    EXPECT_EQ(c.shown, c.cells) << page.name << ": cells of " << c.url << " not showing in their class";
  }
}

}  // namespace
}  // namespace game
