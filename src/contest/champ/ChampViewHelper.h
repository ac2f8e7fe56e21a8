// The championship's screens as other code opens them.
//
//   contest::ChampViewHelper::OpenChampMatchDialog(combatUid);   // not awaited
#pragma once

#include <string>

namespace contest {

class ChampViewHelper {
 public:
  // Opens the match screen of one championship fight ("ChampMatchDialog", the fight's id as its
  // argument); not awaited.
  static void OpenChampMatchDialog(const std::string& combatUid);
};

}  // namespace contest
