// Plays the effect a 3D-content loader holds once, for a given time: the gem slot's put-in
// flash and the other short effects that screens fire on a loader filled by StartLoadVFX.
//
//   ui::UIHelper::StartLoadVFX(loader, "fx_gem_in");
//   ui::PlayVFXOneShot(loader, 1.0f);   // shown now, switched off one second later
#pragma once

namespace platform {
class GLoader3D;
}

namespace ui {

// Shows the loader, switches its effect object on and restarts the effect's particle systems
// from empty; after duraTime seconds of game time switches the effect off and hides the loader.
// Playing again before then restarts the time (the earlier end is dropped). duraTime 0 or less
// plays without an end. A null loader does nothing; one disposed meanwhile is not touched; one
// whose effect is still loading is shown and hidden on time.
void PlayVFXOneShot(platform::GLoader3D* loader, float duraTime);

}  // namespace ui
