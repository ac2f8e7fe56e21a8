// Stands in for the main screen until the main-screen library brings it: the home
// entry opens "MainDialog" through the main tab's entry handler, and this records
// that home was reached.
//
//   game::DialogRegistry::Add(ui::MakeDialogType<client::StandInMainDialog>("MainDialog"));
#pragma once

#include <string>

#include "ui/UIDialog.h"

namespace client {

class StandInMainDialog : public ui::UIDialog {
 public:
  // Home was reached in this run.
  static inline bool Opened = false;

  std::string BindClassName() const override { return "MainDialog"; }
  void OnOpen() override;
};

}  // namespace client
