// A frame animation of a package: the frame shown, whether it plays and its tint colour.
// Nothing is drawn; tests read the frame and the playing flag.
//
//   clip->SetFrame(0);   // restarts from the first frame
#pragma once

#include "platform/uitk/GObject.h"
#include "platform/uitk/UIColor.h"

namespace platform {

class GMovieClip : public GObject, public IColorGear {
 public:
  using GObject::GObject;
  // The tint colour of the frames; white shows them as designed.
  const UIColor& Color() const override { return color_; }
  void SetColor(const UIColor& color) override { color_ = color; }
  int Frame() const { return frame_; }
  // Shows that frame and plays on from it.
  void SetFrame(int frame) {
    frame_ = frame;
    playing_ = true;
    ++restarts_;
  }
  bool Playing() const { return playing_; }
  void SetPlaying(bool on) { playing_ = on; }
  // How many times SetFrame ran.
  int Restarts() const { return restarts_; }
  const char* TypeName() const override { return "GMovieClip"; }

 private:
  UIColor color_{1, 1, 1, 1};
  int frame_ = 0;
  int restarts_ = 0;
  bool playing_ = true;
};

}  // namespace platform
