// The plain table of ClientParameter rows, registered as Tables::ClientParameter (its
// descriptor and log lines name it "ClientParameterTable"). Loading it sets the client
// parameters (data/ClientParameterFields.h, declared by the headers of data/params/);
// the loaded table keeps no rows.
//
//   const config::ClientParameterRows& t = config::ClientParameterRows::Instance();
#pragma once

#include "config/ClientParameterRows.h"
#include "config/gen/ClientParameterTableGen.h"
#include "data/ClientParameterTableBase.h"

namespace config {

class ClientParameterRows final : public data::ClientParameterTableBase<ClientParameterTableGen> {
 public:
  // No members of its own; named "ClientParameterTable" as the schema's class, so that the table
  // manager, the catalogue and the log lines know it by that name.
  const data::ClassDesc& GetTableClass() const override;
};

}  // namespace config
