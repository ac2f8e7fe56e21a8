#include "contest/mining/LodeScreens.h"

#include "contest/mining/LodeDialog.h"

namespace contest {

void RegisterLodeScreens() {
  LodeList::Register();
  LodeItem::Register();
}

}  // namespace contest
