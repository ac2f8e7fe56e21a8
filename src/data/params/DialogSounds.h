// The client parameters read in src/battleui, src/home, src/view/audio, src/widget: the sounds of a
// dialog's opening and closing.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::string SoundOpenDialog;
extern std::string SoundCloseDialog;

}  // namespace data::ClientParameterFields
