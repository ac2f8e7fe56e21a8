#include "contest/champ/ChampViewHelper.h"

#include "home/DialogByName.h"

namespace contest {

void ChampViewHelper::OpenChampMatchDialog(const std::string& combatUid) {
  home::DialogByName::Open("ChampMatchDialog", ui::UIDialog::Args(combatUid)).Forget();
}

}  // namespace contest
