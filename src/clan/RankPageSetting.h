// One page of a ranking screen with tabs (the championship's rankings, the clan boss rankings):
// the tab's text (none keeps the package's), the style index of its rows and crowns, the title of
// the value column and the ranking shown. A ranking screen that takes pages implements
// IRankPagesDialog.
//
//   std::vector<clan::RankPageSetting> pages{{std::nullopt, 0, "Score", pbproto::RankType::RankChampScore}};
//   if (auto* dialog = dynamic_cast<clan::IRankPagesDialog*>(opened.get())) dialog->Assign(pages, 0);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/enums.pb.h"

namespace clan {

struct RankPageSetting {
  std::optional<std::string> BtnTitle;
  std::int32_t Style = 0;
  std::string ValueTitle;
  pbproto::RankType RankType = pbproto::RankType::RankNone;
};

class IRankPagesDialog {
 public:
  // Keeps the pages and shows page `index`.
  virtual void Assign(const std::vector<RankPageSetting>& pages, int index) = 0;

 protected:
  ~IRankPagesDialog() = default;
};

}  // namespace clan
