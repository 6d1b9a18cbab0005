// JobOutput: where a printer's documents go, one at a time: a new file in a folder, a named file,
// or a CUPS queue. The printer device renders each document to PDF and hands the bytes over as they
// come; only a document that was closed successfully is kept anywhere.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace orv::printers {

class JobOutput {
public:
    virtual ~JobOutput() = default;

    // Begins a document with the given title (UTF-8): > 0, or the SP_ error that prevents it.
    virtual int open(const std::string& title) = 0;
    // Takes the next bytes of the open document; false when they could not be kept.
    virtual bool write(const unsigned char* data, std::size_t size) = 0;
    // Every byte is written: hands the document on. An output that may wait on its receiver asks
    // `go_on` between short waits whether to keep waiting: the printing program's abort procedure,
    // which lets the program answer its user meanwhile, and may cancel. > 0, SP_APPABORT when `go_on`
    // said no, or another SP_ error (nothing is then kept).
    virtual int close(const std::function<bool()>& go_on) = 0;
    // Drops the open document, leaving nothing of it behind.
    virtual void discard() = 0;
};

} // namespace orv::printers
