// The click sound's asset name as the boot tables give it (the client parameter SoundClick). The
// dialog framework starts (UIHelper::Init) before the boot tables are loaded, with the built-in
// defaults in its start-up parameters; the start-up hands the loaded name here once the tables are
// in, and UIHelper::RegisterUISound, which runs after them, reads it.
//
//   ui::UIClickSound::SetName(config::ClientParameterTable::SoundClick);  // after the boot tables
#pragma once

#include <string>

namespace ui {

class UIClickSound {
 public:
  // The name given once the boot tables are loaded; empty before (RegisterUISound then takes the
  // start-up parameters' SoundClick). UIHelper::Reset empties it.
  static const std::string& Name();
  static void SetName(std::string name);
};

}  // namespace ui
