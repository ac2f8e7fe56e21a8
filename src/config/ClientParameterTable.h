// The plain table of ClientParameter rows, registered as Tables::ClientParameter.
// Loading it sets the client parameters, read as its static fields
// (data/ClientParameterFields.h); the loaded table keeps no rows.
//
//   const config::ClientParameterTable& t = config::ClientParameterTable::Instance();
//   int n = config::ClientParameterTable::HandlePacketCountPerFrame;
#pragma once

#include "config/gen/ClientParameterTableGen.h"
#include "data/ClientParameterTableBase.h"

namespace config {

class ClientParameterTable final : public data::ClientParameterTableBase<ClientParameterTableGen> {};

}  // namespace config
