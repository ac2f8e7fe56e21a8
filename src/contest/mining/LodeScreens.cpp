#include "contest/mining/LodeScreens.h"

#include "contest/mining/LodeDialog.h"
#include "contest/mining/LodeFightDialog.h"

namespace contest {

void RegisterLodeScreens() {
  LodeList::Register();
  LodeItem::Register();
  EnemyInfo::Register();
  MeInfo::Register();
}

}  // namespace contest
