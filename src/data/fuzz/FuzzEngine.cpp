// The fuzzers read files with no frame loop and link none of the engine: no engine is running, so
// the rows a reload retires stay until the fuzzer frees them (RetiredRows::FreeAll) after each input.
#include "platform/engine/Engine.h"

namespace platform {

Engine* Engine::CurrentOrNull() { return nullptr; }

}  // namespace platform
