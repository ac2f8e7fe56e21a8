// The tour's player survey: the main screen's game-club entry opens the community screen on its
// club page; the survey tab turns it to the survey page, whose button, with the survey quest not
// yet done, tells the server the survey was opened and opens the survey's address (the sample's
// client parameter `SurveyURL`) in the system browser. The close button takes the player home.
#include <memory>
#include <string>
#include <utility>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "config/SystemUnlockID.h"
#include "core/Log.h"
#include "home/CommunityDialog.h"
#include "platform/engine/Application.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "widget/ButtonWithRedDot.h"

namespace client {

platform::Task<bool> DemoScript::OpenPlayerSurvey() {
  using detail_DemoScript::WaitUntil;
  auto club = co_await detail_DemoScript::OpenFromFeature<home::CommunityDialog>(config::SystemUnlockID::GameClub,
                                                                                 "CommunityDialog", "the game club");
  if (!club) co_return false;
  if (!club->_quesbtn || !TapButton(club->_quesbtn->Content(), "the community screen's survey tab")) co_return false;
  if (!co_await WaitUntil([&] { return club->_page && club->_page->SelectedIndex() == 2; }, "the survey page")) co_return false;
  const std::size_t opened = platform::Application::OpenedURLs().size();
  if (!TapButton(club->_get, "the survey page's button")) co_return false;
  if (!co_await WaitUntil([&] { return platform::Application::OpenedURLs().size() > opened; }, "the survey's address opened"))
    co_return false;
  const std::string url = platform::Application::OpenedURLs().back();
  if (!TapButton(club->_close, "the community screen's close button")) co_return false;
  club.reset();
  auto home = detail_DemoScript::WaitHome({"CommunityDialog"}, "the community screen", {}, {});
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: player survey: the community screen's survey page opened " + url + " in the browser");
  co_return true;
}

}  // namespace client
