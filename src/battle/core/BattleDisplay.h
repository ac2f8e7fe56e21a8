// What the battle asks of the view layer: display objects made from model
// resource strings by one factory, which the battle scene installs, and the
// sounds and music it plays. The rules never draw; they hand the factory
// resources and read nothing back but the objects. Tests install recording
// fakes (battle/testing/RecordingDisplay.h).
//
//   std::shared_ptr<battle::IModelObject> obj = factory.Create("npc_slime", 0);
//   factory.SetTimeScale(0.0f);            // models freeze under a pause
//   audio.SwitchBGM("bgm_battle", "");
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace battle {

class IModelObjectFactory;

// One display object; it remembers the factory that made it, so that a unit's
// record can give it back when it is reset.
class IModelObject {
 public:
  virtual ~IModelObject() = default;
  // The resource string it was made from.
  virtual const std::string& Res() const = 0;
  virtual std::int32_t ID() const = 0;
  virtual std::int32_t Tag() const = 0;
  virtual void SetTag(std::int32_t tag) = 0;
  // Null once the factory is gone.
  virtual IModelObjectFactory* Factory() const = 0;
};

// Offered by display objects that play named animations (frame sequences,
// skeletons, models): the speed of one animation, kept and applied at once
// when it is playing. Found on an object by dynamic_cast.
class ISpriteBody {
 public:
  virtual ~ISpriteBody() = default;
  virtual void SetTimeScale(const std::string& animName, float speed) = 0;
};

class IModelObjectFactory {
 public:
  virtual ~IModelObjectFactory() = default;
  // None for an empty resource.
  virtual std::shared_ptr<IModelObject> Create(std::string_view res, std::int32_t flag) = 0;
  // As Create, with the resource first rewritten by a skin channel (0: none).
  // Default: the resource as written.
  virtual std::shared_ptr<IModelObject> CreateInChannel(std::string_view res, std::int32_t flag, std::uint32_t /*skinChannel*/) {
    return Create(res, flag);
  }
  // Back to the factory's pools; nothing for none.
  virtual void Destroy(const std::shared_ptr<IModelObject>& obj, bool tryClear) = 0;
  // The live one-shot effect with that id, or none.
  virtual std::shared_ptr<IModelObject> GetOneShotObject(std::int32_t id) = 0;
  // Makes an object of this factory a one-shot effect that goes `seconds` from now. Default: nothing.
  virtual void SetAsOneShot(const std::shared_ptr<IModelObject>& obj, float seconds) {}
  // Animation time scale of every object (0 freezes them).
  virtual void SetTimeScale(float timeScale) = 0;
  virtual void SetPoolCapacity(std::string_view rawRes, std::int32_t capacity) = 0;
};

// Sound types of the audio settings.
enum class AudioType : std::int32_t { BGM = 0, Ambient = 1, Sound = 2, Voice = 3 };

class IBattleAudio {
 public:
  virtual ~IBattleAudio() = default;
  // Plays `res` unless it is empty (or its type's volume is 0, for Sound and above).
  virtual void PlaySound(std::string_view res, AudioType type, float delay) = 0;
  // Switches the background music (and ambient sound, empty for none).
  virtual void SwitchBGM(std::string_view bgmRes, std::string_view ambientRes) = 0;
};

}  // namespace battle
