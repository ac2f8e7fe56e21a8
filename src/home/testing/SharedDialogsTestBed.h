// A test bed for the shared dialogs, cells and small entries: the home test bed (login
// through the screens against the local game server, the main screen, the packed tables)
// with the shared dialog classes and their rows over the sample package
// testdata/ui/SharedDialogs.json, the component classes of its cells, the entry handlers
// of the system pop-ups, the hero altar and the artifact contract, and the fixture rows of
// testdata/shared-dialogs (SystemUnlock, SystemPopup, Quest, OnlineAward).
//
//   home::SharedDialogsTestBed bed;
//   ASSERT_NE(bed.Home().LogInToHome(), nullptr);
//   auto mask = bed.Open<widget::NetworkMaskDialog>("NetworkMaskDialog");
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/GameServer.h"
#include "home/testing/HomeTestBed.h"
#include "net/messages/Message.h"
#include "net/testing/SentRequests.h"
#include "ui/UIHelper.h"

namespace home {

class SharedDialogsTestBed {
 public:
  SharedDialogsTestBed();
  ~SharedDialogsTestBed();
  SharedDialogsTestBed(const SharedDialogsTestBed&) = delete;
  SharedDialogsTestBed& operator=(const SharedDialogsTestBed&) = delete;

  HomeTestBed& Home() { return home_; }
  core::GameAgent& Agent() { return home_.Agent(); }
  bool StepUntil(const std::function<bool()>& done) { return home_.StepUntil(done); }
  void StepFrames(int frames) { home_.StepFrames(frames); }

  // Opens a dialog by its row name and steps until it is open; null when it never is.
  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    return std::dynamic_pointer_cast<T>(home_.Login().Open(name));
  }
  template <class T>
  std::shared_ptr<T> Dialog(std::string_view name) const {
    return home_.Dialog<T>(name);
  }
  // The requests of a class the server received, decoded.
  template <class M>
  std::vector<M> Requests(std::string_view requestName) {
    return net::SentOf<M>(home_.Game(), requestName);
  }
  static std::string Fixture(const std::string& name);

 private:
  HomeTestBed home_;
};

}  // namespace home
