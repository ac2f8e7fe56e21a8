// A test bed for the glacier expedition: the home test bed (local front and game servers, the
// real dialog framework and the main screen) with the glacier script (testdata/server/glacier.json:
// a season of seven cells on three rows, the open and finish of a buff cell with its refresh, a
// random cell that turns into a battle, a sweep), the glacier node made before the login, the
// event rows of a small CSV text and the cell record's row look-up installed as start-up does.
//
//   contest::GlacierTestBed bed;
//   bed.LogIn();
//   contest::GlacierHelper::RequestGlacierData();
//   bed.StepUntil([&] { return bed.Glacier().SeasonInfo.Season == 3; });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contest/glacier/GlacierData.h"
#include "home/testing/HomeTestBed.h"
#include "net/messages/glacier.pb.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"

namespace contest {

class GlacierTestBed {
 public:
  GlacierTestBed();
  ~GlacierTestBed();

  home::HomeTestBed& Home() { return home_; }
  core::GameAgent& Agent() { return home_.Agent(); }
  GlacierData& Glacier();
  // Logs in and steps until the main screen shows; false when it never does.
  bool LogIn();
  bool StepUntil(const std::function<bool()>& done) { return home_.StepUntil(done); }
  void StepFrames(int frames) { home_.StepFrames(frames); }
  void Push(std::string_view message, std::string_view fieldsJson) { home_.Push(message, fieldsJson); }
  // Asks for the expedition and steps until the script's season has arrived.
  bool LoadSeason();
  // A GlacierStateNotify of the index, state (0, 1 Selected, 2 Done) and finished cells.
  void PushState(std::int32_t index, std::int32_t state, const std::vector<std::int32_t>& finished);
  // The cell requests the server received, in order.
  std::vector<pbproto::SelectCellRequest> SentCells() const;
  // Steps until the count of received cell requests reaches n.
  bool WaitCells(std::size_t n);
  // The server's and the client's clock, Unix seconds.
  void SetNow(std::int64_t seconds);
  // The tips shown so far.
  static std::vector<std::string>& Tips() { return home::HomeTestBed::Tips(); }

  // The open dialog of a row, once it is visible; null when it never shows.
  template <class T>
  std::shared_ptr<T> Visible(std::string_view name) {
    std::shared_ptr<T> dialog;
    home_.StepUntil([&] {
      dialog = home_.Dialog<T>(name);
      return dialog && dialog->state == ui::State::Visible;
    });
    return dialog && dialog->state == ui::State::Visible ? dialog : nullptr;
  }
  template <class T>
  std::shared_ptr<T> Open(std::string_view name) {
    ui::UIHelper::OpenDialog<T>(std::string(name)).Forget();
    return Visible<T>(name);
  }
  // The row is not open (closed or never opened) after a few frames.
  bool Closed(std::string_view name);

  // GlacierEvent rows "ID,Type,Param1,\"award
  // pairs\",\"params\",Icon,Name,ConfirmTitle,ConfirmDesc,Title,Desc,ShowAward,btnTitle".
  static void LoadEvents(std::string_view rows);
  // The events the script's board uses: 101 battle (map 7), 102 and 103 buffs, 104 recover, 105
  // random, 106 gift.
  static void LoadDefaultEvents();

 private:
  home::HomeTestBed home_;
  std::int64_t now_ = 0;
};

}  // namespace contest
