// The document calls of a printer's DC: StartDoc, EndDoc, AbortDoc, the page calls, SetAbortProc and
// the printer escapes. GDI checks the handle and hands each call to the device's driver; the driver
// keeps the document and calls the abort procedure as it works.
#include "gdi/print_doc.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace orv::gdi {

bool QueryAbort(DeviceContext& dc, int error) {
    if (!dc.abort_proc) return true;
    return dc.abort_proc(dc.handle, error) != FALSE;
}

} // namespace orv::gdi

using namespace orv::gdi;

namespace {

// Runs one document call of the driver. The abort procedure that the driver calls may dispatch
// anything, so a second document call on the same DC from inside it is refused, and a DeleteDC from
// inside it is carried out only once the driver has returned.
template <typename Call> int DocumentCall(HDC hdc, Call call) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || dc->in_document_call) return SP_ERROR;
    dc->in_document_call = true;
    const int result = call(*dc);
    dc->in_document_call = false;
    if (dc->delete_pending) DeleteDC(hdc);
    return result;
}

int StartNamed(HDC hdc, const std::string& name, LPCSTR output) {
    return DocumentCall(hdc, [&](DeviceContext& dc) {
        return dc.device->start_doc(dc, name.empty() ? "Document" : name, output ? output : "");
    });
}

} // namespace

int StartDoc(HDC hdc, const DOCINFO* info) {
    if (!info) return SP_ERROR;
    return StartNamed(hdc, info->lpszDocName ? info->lpszDocName : "", info->lpszOutput);
}

int EndDoc(HDC hdc) {
    return DocumentCall(hdc, [](DeviceContext& dc) { return dc.device->end_doc(dc); });
}

int AbortDoc(HDC hdc) {
    return DocumentCall(hdc, [](DeviceContext& dc) { return dc.device->abort_doc(dc); });
}

int StartPage(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    return dc ? 1 : SP_ERROR;
}

int EndPage(HDC hdc) {
    return DocumentCall(hdc, [](DeviceContext& dc) { return dc.device->end_page(dc); });
}

int SetAbortProc(HDC hdc, ABORTPROC proc) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return SP_ERROR;
    dc->abort_proc = proc;
    return 1;
}

int Escape(HDC hdc, int escape, int input_size, LPCSTR input, void*) {
    switch (escape) {
    case NEWFRAME: return EndPage(hdc);
    case ABORTDOC: return AbortDoc(hdc);
    case ENDDOC: return EndDoc(hdc);
    case SETABORTPROC: return SetAbortProc(hdc, reinterpret_cast<ABORTPROC>(const_cast<char*>(input)));
    case STARTDOC: {
        std::string name;
        if (input) name.assign(input, static_cast<std::size_t>(std::max(input_size, 0)));
        // The count may include the terminating zero, as callers of the escape often pass it.
        if (const auto zero = name.find('\0'); zero != std::string::npos) name.resize(zero);
        return StartNamed(hdc, name, nullptr);
    }
    case QUERYESCSUPPORT: {
        if (!input || input_size < static_cast<int>(sizeof(int))) return 0;
        int asked = 0;
        std::memcpy(&asked, input, sizeof asked);
        for (int known : {NEWFRAME, ABORTDOC, QUERYESCSUPPORT, SETABORTPROC, STARTDOC, ENDDOC})
            if (asked == known) return 1;
        return 0;
    }
    default: return 0; // an escape the driver does not know
    }
}
