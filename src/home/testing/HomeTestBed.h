// A test bed for the home screens: the login test bed (local front and game servers, the
// real dialog framework over testdata/ui/client_fui.json, the scenes "Boot" and "Home")
// on the home script (testdata/server/home.json), the home tab rows of
// testdata/home/SystemUnlock.csv, the packed tables behind the process's table manager,
// the home screens' classes and handlers, stand-ins for the tab screens, and item cells
// that record what they show. LogInToHome plays the login screens as a player would.
//
//   home::HomeTestBed bed;
//   auto main = bed.LogInToHome();                  // the main tab's handler opened it
//   bed.Push("ItemShowNotify", R"({"showType": 1, "infoList": [{"ItemID": 1001, "Num": 5}]})");
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameAgent.h"
#include "devserver/GameServer.h"
#include "home/GetRewardDialog.h"
#include "home/HomeTabWidget.h"
#include "home/MainDialog.h"
#include "item/ItemCells.h"
#include "login/testing/LoginTestBed.h"

namespace unlock {
class DefaultSysFunc;
}

namespace home {

// A home tab's screen (heroes, buildings, world, ...) reduced to a dialog that counts its openings.
class HomeTestTabScreen : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "HomeTestTabScreen"; }
  void OnOpen() override { opened[dialogName]++; }
  static inline std::map<std::string, int> opened;
};

// The VIP level-up dialog as its feature will build it, recording what it is told.
class HomeTestVipDialog : public ui::UIDialog, public IVIPLevelUpDialog {
 public:
  std::string BindClassName() const override { return "VIPLevelUpDialog"; }
  void Assgin(std::int32_t oldLevel, std::int32_t newLevel) override { shown.push_back({oldLevel, newLevel}); }
  static inline std::vector<std::pair<std::int32_t, std::int32_t>> shown;
};

// An item cell that writes down what it is told.
class HomeTestCell : public item::IItemCell {
 public:
  explicit HomeTestCell(item::ItemCellKind kind) : kind_(kind) {}
  item::ItemCellKind Kind() const override { return kind_; }
  void SetInfo(const item::ItemWrapInfo& info) override { shownId = info.ID(), shownNum = info.Num(); }
  void SetHasNum(bool) override {}
  void SetClickDefault(bool enabled) override { clickDefault = enabled; }
  std::int32_t shownId = 0;
  std::int64_t shownNum = 0;
  bool clickDefault = false;

 private:
  item::ItemCellKind kind_;
};

class HomeTestBed {
 public:
  HomeTestBed();
  ~HomeTestBed();
  HomeTestBed(const HomeTestBed&) = delete;
  HomeTestBed& operator=(const HomeTestBed&) = delete;

  login::LoginTestBed& Login() { return *login_; }
  devserver::GameServer& Game() { return login_->Game(); }
  core::GameAgent& Agent() { return login_->Agent(); }
  bool StepUntil(const std::function<bool()>& done) { return login_->StepUntil(done); }
  void StepFrames(int frames) { login_->StepFrames(frames); }

  // Agrees, starts and steps until the main screen is visible; null when it never is.
  std::shared_ptr<MainDialog> LogInToHome();
  // The open dialog of a row, as its class; null when not open.
  template <class T>
  std::shared_ptr<T> Dialog(std::string_view name) const {
    return login_->Dialog<T>(name);
  }
  std::shared_ptr<HomeTabWidget> TabBar() const { return Dialog<HomeTabWidget>("HomeTabWidget"); }
  // A push from the server to the player's session; steps until it has been handled.
  void Push(std::string_view message, std::string_view fieldsJson);
  // How many requests of the class the server received.
  int Received(std::string_view requestName) const;
  // The recording cell behind a rendered reward cell; null for none.
  HomeTestCell* CellOf(platform::GObject* cell);
  // Taps the feature button that shows `handler` (a main-screen feature button bound to it), as the
  // player's finger reaches it: true when the handler took the tap, so that the button's own action
  // followed; false when it refused it or the button was not there to tap.
  static bool TapFeature(const std::shared_ptr<unlock::DefaultSysFunc>& handler);
  // The tips shown so far.
  static std::vector<std::string>& Tips() { return login::LoginTestTipList::texts; }
  // The chapter progress the unlock rows are tested against.
  static inline int lastSection = 0;

 private:
  std::unique_ptr<login::LoginTestBed> login_;
  std::map<platform::GComponent*, std::unique_ptr<HomeTestCell>> cells_;
};

}  // namespace home
