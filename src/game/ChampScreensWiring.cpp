#include "game/ChampScreensWiring.h"

#include "contest/champ/ChampBaseADDialog.h"
#include "contest/champ/ChampGuessScreens.h"
#include "contest/champ/ChampScheduleDialog.h"
#include "contest/champ/RankAwardItemTemplate.h"
#include "game/DialogRegistry.h"
#include "net/messages/champ.pb.h"
#include "social/chat/ChatData.h"
#include "ui/UIDialogManager.h"
#include "worldmap/screens/WorldScreenServices.h"

namespace game {

void ChampScreensWiring::Install() {
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampGuessDialog>("ChampGuessDialog"));
  DialogRegistry::Add(ui::MakeDialogType<contest::GuessDialog>("GuessDialog"));
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampGuessResultDialog>("ChampGuessResultDialog"));
  social::ChatViewHelper::guessDialog = [](const pbproto::ChampPlayerInfo& info, bool isRedTeam) {
    contest::GuessDialog::Open(info, isRedTeam).Forget();
  };
  // The reward rows, and the world-map season rewards' rows drawn as the same row.
  contest::RankAwardItemTemplate::Register(kRankAwardRowUrl);
  mapscreens::WorldScreenServices::Get().assignRankAward = &contest::RankAwardItemTemplate::AssignOn;
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampBaseADDialog>("ChampBaseADDialog"));
  // The knock-out schedule with its bracket cells, connectors and line-up rows.
  contest::RegisterChampScheduleComponents();
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampScheduleDialog>("ChampScheduleDialog"));
}

}  // namespace game
