// The mini-game list screen as the settings page opens it by its row name "MiniGameEntrance":
// every game listed, under a title.
//
//   if (auto* v = dynamic_cast<social::IMiniGameEntrance*>(dialog.get())) v->ShowAllGames();
#pragma once

#include <string>

namespace social {

class IMiniGameEntrance {
 public:
  virtual ~IMiniGameEntrance() = default;
  virtual void ShowAllGames() = 0;
  virtual void SetTitle(const std::string& title) = 0;
};

}  // namespace social
