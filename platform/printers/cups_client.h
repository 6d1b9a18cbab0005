// What the printers ask of CUPS, through libcups: the queues there are, the user's default queue,
// a queue's paper, and jobs. The server is the one libcups is set to use (CUPS_SERVER, client.conf,
// the local socket); every call gives up within seconds when it does not answer, so a printer list
// is never waited for long.
#pragma once

#include "printers/job_output.h"
#include "printers/paper.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::printers {

// The names of the server's queues (UTF-8), or none when the server cannot be reached.
std::optional<std::vector<std::string>> ListCupsQueues();

// The user's default queue (lpoptions, LPDEST and PRINTER, the server's default); empty when none.
std::string CupsDefaultQueue();

// The queue's default paper and its printable area on it; none when there is no such queue.
std::optional<PageGeometry> CupsQueuePage(const std::string& queue);

// Each document a job of the queue, titled as the document, sent as PDF.
std::unique_ptr<JobOutput> MakeCupsOutput(const std::string& queue);

} // namespace orv::printers
