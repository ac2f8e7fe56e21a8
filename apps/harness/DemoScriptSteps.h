// The tour's shared steps for the loops kept in files of their own (DemoScript<Area>.cpp): the
// waits, taps and ways home that DemoScriptKit.cpp and the loops' files define, declared once here.
//
//   if (!co_await detail_DemoScript::WaitUntil([] { return done(); }, "the thing")) co_return false;
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/SystemUnlockID.h"
#include "platform/tasks/Task.h"

namespace commerce {
class BagDialog;
}
namespace hero {
class HeroBagDialog1;
class HeroDetailTabWidget;
class HeroDialog;
}  // namespace hero
namespace home {
class WorldDialog;
}
namespace mapscreens {
class SlgWorldDialog;
}
namespace platform {
class Controller;
class GList;
class GObject;
class GTextField;
}  // namespace platform
namespace ui {
class UIDialog;
}
namespace widget {
class SysFuncButton;
}
namespace worldmap {
class ISlgWorld;
}

namespace client::detail_DemoScript {

// Waits until `done` holds, bounded on both clocks; false with an Error line naming `what` (and
// `detail`, when given) when it gives up.
platform::Task<bool> WaitFor(const std::function<bool()>& done, const char* what, std::function<std::string()> detail);
// The main screen's button of the feature, in whichever of its three columns holds it; null when
// none does (or the main screen is not showing).
widget::SysFuncButton* MainScreenButton(config::SystemUnlockID feature);
// The controller's selected page; -1 when the screen's package holds no such controller.
int PageOf(const platform::Controller* controller);
// The main screen's lobby ticker's tap target: its click area, else its first line; null when it
// has neither.
platform::GObject* TickerTarget(platform::GObject* host);
// Taps a button with its "[Demo] tap" line; false when it is no button or takes no tap.
bool Click(platform::GObject* control, const char* what);
// How many of the list's cells are the shared item cell (item::UnitItem) showing an item; 0 for
// no list.
int ItemCellsShowing(platform::GList* list);
// A tap on a control that is not a button (a component or a loader that takes taps), logged as
// "[Demo] tap <what>"; false when it takes none.
bool TapControl(platform::GObject* control, const char* what);
// The stack's shown mask right under `top` in its list, where a finger tapping beside `top` meets
// it; null when none lies there. The stack lays its mask under a dialog that has just opened at its
// next sort, which may come a frame after the dialog shows: until then the mask still lies under
// the page below, which passes a tap to no one.
std::shared_ptr<ui::UIDialog> MaskUnder(const ui::UIDialog& top);
// A tap on the stack's mask right under `top`, as a finger taps beside a pop-up; false when no mask
// lies there yet (MaskUnder) or it takes no tap.
bool TapMaskUnder(const ui::UIDialog& top, const std::string& what);
// Scrolls `list` until its item `index` is in view (`first`: as its first line), as the player's
// drag does, and waits a frame for the cells there to be drawn.
platform::Task<> ScrollIntoView(platform::GList& list, int index, bool first = false);
// Waits until the main screen is back with none of `gone` open (and `also` holds), and logs it.
platform::Task<bool> WaitHome(std::vector<std::string> gone, std::string from, std::function<bool()> also, std::string after);
// The main screen's season entry `id` once it shows unlocked with its row; null when it never does.
platform::Task<widget::SysFuncButton*> WaitSeasonEntry(config::SystemUnlockID id, std::string what);
// Opens the season of the main screen button `entryId` (`season` names it) and taps its tab bar's
// tab of the page `dialog` (`what` names the tab); false with the wait's line when either does not
// come.
platform::Task<bool> OpenSeasonTab(config::SystemUnlockID entryId, std::string season, std::string dialog, std::string what);
// The hero bag opened from home and the cell of `heroUid` tapped, which opens the hero's detail.
platform::Task<bool> TapHeroInBag(const char* heroUid);
// The hero's detail reached from the hero bag and its star-up tab tapped; the tab bar, or null.
platform::Task<std::shared_ptr<hero::HeroDetailTabWidget>> OpenStarUpTab(const char* heroUid);
// Closes the hero screens over the hero bag and the bag.
void CloseHeroBagScreens();
// At home: the assist tab tapped and, once its screen lists its entries, the entry of `id` (`what`
// names it in the log); false with an Error line when either is missing.
platform::Task<bool> TapAssistEntry(config::SystemUnlockID id, const std::string& what);
// The screens `opened` over the assist tab (or another tab of the home tab bar) closed, the main
// tab tapped, and the wait for home.
platform::Task<bool> LeaveAssist(std::vector<std::string> opened, std::string from);
// At home: the heroes tab of the home tab bar tapped and the hero list awaited; null (with its
// line) when either is missing.
platform::Task<std::shared_ptr<hero::HeroDialog>> OpenHeroList();
// The hero list opened from home and its bag button tapped; the hero bag, or null.
platform::Task<std::shared_ptr<hero::HeroBagDialog1>> OpenHeroBag();
// Taps the hero portrait of the hero list's row `index` as a finger does, which opens the hero's
// detail; false (logged) when the row or its portrait is missing.
bool TapHeroRow(hero::HeroDialog& list, int index);
// Opens a feature by a tap on its button in the main screen's columns, with its "[Demo] tap" line;
// false with an Error line when the main screen shows no such button or it takes no tap.
bool OpenByEntry(config::SystemUnlockID feature, const std::string& what);
// Taps the world-map tab and waits for the world screen over the entered world with at least
// `icons` team icons on its map; null (with its line) when it never comes.
platform::Task<std::shared_ptr<mapscreens::SlgWorldDialog>> OpenWorldWithTeams(int icons);
// Taps the world map over the tile as a finger does, dragging the map until the tile is in view.
platform::Task<bool> TapTile(worldmap::ISlgWorld& world, std::int32_t tileIndex);
// The world driver has left the world (after the world screen closed).
bool OutOfTheWorld();
// Taps the base screen's button of the feature, from home.
platform::Task<bool> TapBaseButton(config::SystemUnlockID id, const std::string& what);
// At home: taps the home tab bar's world tab and, once the world screen shows the entry of
// `feature`, that entry (`what` names it in the log); the world screen, or null (with an Error
// line) when a step does not come.
platform::Task<std::shared_ptr<home::WorldDialog>> TapWorldEntry(config::SystemUnlockID feature, std::string what);
// The world screen's entry of feature `id`; null when none of its entries is that feature's.
widget::SysFuncButton* WorldEntry(home::WorldDialog& world, config::SystemUnlockID id);
// Closes the world screen and taps the home tab bar's main tab; false when the tab takes no tap.
bool LeaveWorldScreen(home::WorldDialog& world);
// Taps the bag's cell of the item and the bag's use button.
platform::Task<bool> UseFromBag(commerce::BagDialog& bag, std::int32_t id);
// Waits for the message box or notice box `name` ("MsgDialog", "NoticeDialog"), taps its OK button
// (`what` names the box) and waits until it has closed; the box's text, or none with the wait's
// Error line (also when the box shows no text).
platform::Task<std::optional<std::string>> ConfirmBox(std::string name, std::string what);

// The client carries no art: a plain stand-in texture under `name`, an atlas of the given sprites
// when there are any; nothing for an empty or already registered name.
void RegisterStandInTexture(const std::string& name, int width, int height, std::vector<std::string> sprites = {});
// The stand-in art of the tour: the sprite configuration, models, skeletons, clips and backgrounds
// the data and the screens name, each registered where no package has it.
void RegisterStandInArt();
// The world map's two ground layers and its march-line strip as plain stand-in textures.
void RegisterWorldStandIns();
// A text field's text, or "(none)" when there is no field.
std::string Text(const platform::GTextField* field);
// A screen that shows nothing ends the tour with an Error line.
bool Shows(bool shows, const std::string& what);
// A tap on any control, as a finger gives it (its click listeners), logged as "[Demo] tap <what>".
void Tap(platform::GObject* control, const std::string& what);
// Starts the current section from the main screen, plays it at the fastest speed the battle screen
// offers until the battle's own result check ends it, checks the result is `expected` (1 won, -1
// lost) on map `mapId`, taps OK on the result screen and waits for home.
platform::Task<bool> PlayBattle(std::int32_t mapId, std::int32_t expected, const char* what, std::function<bool()> start = {});

// WaitFor with the condition and its name held by the coroutine, so that they live as long as the
// wait.
inline platform::Task<bool> WaitUntil(std::function<bool()> done, std::string what) {
  co_return co_await WaitFor(done, what.c_str(), {});
}

// Closes the screen `name` (when it is open) and waits until it is gone.
platform::Task<bool> CloseShown(const char* name);

}  // namespace client::detail_DemoScript
