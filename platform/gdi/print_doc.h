// What a printer driver asks of GDI while it works on a document.
#pragma once

#include "gdi/dc.h"

namespace orv::gdi {

// Calls the DC's abort procedure, if it has one, with 0 or the SP_ error the driver met: true to go
// on with the job, false when the procedure answered FALSE and the job is to be abandoned.
bool QueryAbort(DeviceContext& dc, int error = 0);

} // namespace orv::gdi
