// Masks the secrets of the addresses in a text before it is logged: the value of every query
// parameter named "sign" or whose name holds "key", "token" or "secret" (any case), after "?" or
// "&" and up to the next "&", "#", quote, angle bracket or white space, becomes "***". The engine's
// log masks every line so before the console and its subscribers (the file log, the remote error
// log) see it, so a signed query or an address with a key never leaves the process in clear.
//
//   platform::MaskSecrets("GET http://f/svrlist?ts=1&sign=9e10");  // "GET http://f/svrlist?ts=1&sign=***"
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string MaskSecrets(std::string_view text);

}  // namespace platform
