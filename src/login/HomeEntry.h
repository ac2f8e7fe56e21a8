// The entry component of the home scene: on start it opens the current home tab's
// screen, reports entering home, starts the home data node, switches the music and,
// the first time in the process, loads the tables that wait for home; when the
// scene goes it destroys the home data node.
//
//   platform::GameObject::Create("HomeEntry")->AddComponent<login::HomeEntry>();   // the home scene's setup
#pragma once

#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace login {

class HomeEntry : public platform::Component {
 public:
  // The home scene has not been entered yet in this process.
  static inline bool IsFirst = true;

  static void StartHomeNode();
  static void DestroyHomeNode();
  static platform::Task<> LoadEnteredHomeTables();
  // Registers the scene "Home" with the current asset manager: its setup makes the
  // object "HomeEntry" with this component.
  static void RegisterHomeScene();

  void Start() override;
  void OnDestroy() override;
};

}  // namespace login
