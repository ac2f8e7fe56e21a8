/*
 * Holds the one shared slot table; resetting overwrites it with empty slots.
 */
#include "login/LoginServices.h"

namespace login {

LoginServices& LoginServices::Get() {
  static LoginServices services;
  return services;
}

void LoginServices::Reset() { Get() = LoginServices{}; }

}  // namespace login
