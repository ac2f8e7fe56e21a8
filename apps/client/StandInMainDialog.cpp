/*
 * Sets the static Opened flag and logs when the dialog opens.
 */
#include "StandInMainDialog.h"

#include "core/Log.h"

namespace client {

void StandInMainDialog::OnOpen() {
  Opened = true;
  core::Log::Info("[Client] MainDialog (stand-in) open: home reached");
}

}  // namespace client
