#include "game/ChampScreensWiring.h"

#include "activity/ActivityTemplateHelper.h"

#include "contest/champ/ChampBaseADDialog.h"
#include "contest/champ/ChampGuessRecordDialog.h"
#include "contest/champ/ChampGuessScreens.h"
#include "contest/champ/ChampPreviewScreens.h"
#include "contest/champ/ChampRankDialog.h"
#include "contest/champ/ChampScheduleDialog.h"
#include "contest/champ/ChampWorshipDialog.h"
#include "contest/champ/ChatList.h"
#include "contest/champ/RankAwardItemTemplate.h"
#include "game/DialogRegistry.h"
#include "mapscreens/WorldScreenServices.h"
#include "net/messages/champ.pb.h"
#include "social/chat/ChatData.h"
#include "ui/UIDialogManager.h"

namespace game {

void ChampScreensWiring::Install() {
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampGuessDialog>("ChampGuessDialog"));
  DialogRegistry::Add(ui::MakeDialogType<contest::GuessDialog>("GuessDialog"));
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampGuessResultDialog>("ChampGuessResultDialog"));
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampGuessADDialog>("ChampGuessADDialog"));
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampGuessRecordDialog>("ChampGuessRecordDialog"));
  contest::RegisterChampGuessRecordComponents();
  social::ChatViewHelper::guessDialog = [](const pbproto::ChampPlayerInfo& info, bool isRedTeam) {
    contest::GuessDialog::Open(info, isRedTeam).Forget();
  };
  // The chat panel's liveness medals are those of the running main season.
  contest::ChatList::seasonActivityId = [] { return activity::ActivityTemplateHelper::GetSeasonActivityId(); };
  // The reward rows, and the world-map season rewards' rows drawn as the same row.
  contest::RankAwardItemTemplate::Register(kRankAwardRowUrl);
  mapscreens::WorldScreenServices::Get().assignRankAward = &contest::RankAwardItemTemplate::AssignOn;
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampBaseADDialog>("ChampBaseADDialog"));
  // The season's reward and degree previews and the invitation before the knock-out.
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampAwardPreviewDialog>("ChampAwardPreviewDialog"));
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampDegreePreviewDialog>("ChampDegreePreviewDialog"));
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampInviteDialog>("ChampInviteDialog"));
  // The rankings (on the clan-style rows and crowns) and the podium of the best eight.
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampRankDialog>("ChampRankDialog"));
  // The knock-out schedule with its bracket cells, connectors and line-up rows.
  contest::RegisterChampScheduleComponents();
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampScheduleDialog>("ChampScheduleDialog"));
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampWorshipDialog>("ChampWorshipDialog"));
  contest::WorshipItem::Register("ui://ChampRank/Unit_WorshipItem");
}

}  // namespace game
