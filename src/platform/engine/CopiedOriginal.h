// While GameObject::Instantiate copies an object and its subtree, the original it copies, so that a
// component's Clone can tell the objects of the copied subtree from those outside it (a reference to
// an object of the subtree is then found again in the copy); null when no copy is being made.
//
//   const platform::GameObject* asset = platform::CopiedOriginal();   // inside Component::Clone
#pragma once

namespace platform {

class GameObject;

const GameObject* CopiedOriginal();

}  // namespace platform
