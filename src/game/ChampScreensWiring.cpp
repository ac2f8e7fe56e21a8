#include "game/ChampScreensWiring.h"

#include "contest/champ/ChampGuessScreens.h"
#include "game/DialogRegistry.h"
#include "net/messages/champ.pb.h"
#include "social/chat/ChatData.h"
#include "ui/UIDialogManager.h"

namespace game {

void ChampScreensWiring::Install() {
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampGuessDialog>("ChampGuessDialog"));
  DialogRegistry::Add(ui::MakeDialogType<contest::GuessDialog>("GuessDialog"));
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampGuessResultDialog>("ChampGuessResultDialog"));
  social::ChatViewHelper::guessDialog = [](const pbproto::ChampPlayerInfo& info, bool isRedTeam) {
    contest::GuessDialog::Open(info, isRedTeam).Forget();
  };
}

}  // namespace game
