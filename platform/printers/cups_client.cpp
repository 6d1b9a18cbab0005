#include "printers/cups_client.h"

#include "winprint.h"

#include <cups/cups.h>

#include <chrono>
#include <memory>
#include <string>

namespace orv::printers {

namespace {

constexpr int kConnectMilliseconds = 1000;
constexpr double kAnswerSeconds = 5.0;
// While a document is sent the program is asked this often whether to go on waiting.
constexpr double kAskSeconds = 0.2;
// A job is cancelled after a failed send or by the user: a server that stays silent this long is not
// waited for further.
constexpr double kCancelSeconds = 2.0;

struct CloseHttp {
    void operator()(http_t* http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, CloseHttp>;

struct FreeDest {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, FreeDest>;

Http Connect() {
    Http http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                           kConnectMilliseconds, nullptr));
    // Without a callback the wait simply fails when the server stays silent this long.
    if (http) httpSetTimeout(http.get(), kAnswerSeconds, nullptr, nullptr);
    return http;
}

// The waits of a send: short ones, between which the program is asked whether to go on, given up
// once the server has been silent for kAnswerSeconds in a row.
class Patience {
public:
    explicit Patience(const std::function<bool()>& go_on) : go_on_(go_on) {}

    void watch(http_t* http) { httpSetTimeout(http, kAskSeconds, &Patience::KeepWaiting, this); }
    bool abandoned() const { return abandoned_; }

private:
    using Clock = std::chrono::steady_clock;

    // Called by libcups after each short wait that brought nothing; 1 to wait again.
    static int KeepWaiting(http_t*, void* data) {
        auto& self = *static_cast<Patience*>(data);
        const Clock::time_point now = Clock::now();
        // Calls close together are one silence; a longer gap means the server moved in between.
        const bool same_silence =
            self.silent_ > 0 && now - self.last_ < std::chrono::duration<double>(2 * kAskSeconds);
        self.silent_ = (same_silence ? self.silent_ : 0) + kAskSeconds;
        self.last_ = now;
        if (!self.go_on_()) {
            self.abandoned_ = true;
            return 0;
        }
        return self.silent_ < kAnswerSeconds ? 1 : 0;
    }

    const std::function<bool()>& go_on_;
    double silent_ = 0; // seconds of the present silence
    Clock::time_point last_;
    bool abandoned_ = false;
};

class CupsOutput : public JobOutput {
public:
    explicit CupsOutput(std::string queue) : queue_(std::move(queue)) {}
    ~CupsOutput() override { discard(); }

    // The job is made at once, so a queue that refuses jobs says so before anything is drawn.
    int open(const std::string& title) override {
        discard();
        Http http = Connect();
        if (!http) return SP_ERROR;
        job_ = cupsCreateJob(http.get(), queue_.c_str(), title.c_str(), 0, nullptr);
        if (job_ <= 0) return SP_ERROR;
        title_ = title;
        pdf_.clear();
        return 1;
    }

    bool write(const unsigned char* data, std::size_t size) override {
        if (job_ <= 0) return false;
        pdf_.append(reinterpret_cast<const char*>(data), size);
        return true;
    }

    int close(const std::function<bool()>& go_on) override {
        if (job_ <= 0) return SP_ERROR;
        Http http = Connect();
        Patience patience(go_on);
        if (http) patience.watch(http.get());
        const bool sent =
            http &&
            cupsStartDocument(http.get(), queue_.c_str(), job_, title_.c_str(), CUPS_FORMAT_PDF, 1) ==
                HTTP_STATUS_CONTINUE &&
            cupsWriteRequestData(http.get(), pdf_.data(), pdf_.size()) == HTTP_STATUS_CONTINUE &&
            Accepted(http.get());
        if (!sent) {
            cancel();
            return patience.abandoned() ? SP_APPABORT : SP_ERROR;
        }
        job_ = 0;
        pdf_.clear();
        return 1;
    }

    void discard() override {
        if (job_ > 0) cancel();
        pdf_.clear();
    }

private:
    // The server's answer to the document, which must have come. (cupsFinishDocument answers with
    // the last status libcups knows, which is an earlier request's when no answer came at all.)
    bool Accepted(http_t* http) const {
        const std::string resource = "/printers/" + queue_;
        ipp_t* response = cupsGetResponse(http, resource.c_str());
        const bool accepted = response && ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING;
        ippDelete(response);
        return accepted;
    }

    void cancel() {
        if (Http http = Connect()) {
            httpSetTimeout(http.get(), kCancelSeconds, nullptr, nullptr);
            cupsCancelJob2(http.get(), queue_.c_str(), job_, 0);
        }
        job_ = 0;
    }

    std::string queue_;
    std::string title_;
    int job_ = 0;     // the job at the server while a document is open
    std::string pdf_; // the document so far
};

} // namespace

std::optional<std::vector<std::string>> ListCupsQueues() {
    Http http = Connect();
    if (!http) return std::nullopt;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    ipp_t* response = cupsDoRequest(http.get(), request, "/");
    if (!response) return std::nullopt;
    std::optional<std::vector<std::string>> names;
    // A server without queues answers "not found".
    if (ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING ||
        ippGetStatusCode(response) == IPP_STATUS_ERROR_NOT_FOUND) {
        names.emplace();
        for (ipp_attribute_t* a = ippFindAttribute(response, "printer-name", IPP_TAG_NAME); a;
             a = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
            if (const char* name = ippGetString(a, 0, nullptr)) names->emplace_back(name);
    }
    ippDelete(response);
    return names;
}

std::string CupsDefaultQueue() {
    Http http = Connect();
    if (!http) return {};
    Dest dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
    return dest && dest->name ? dest->name : std::string();
}

std::optional<PageGeometry> CupsQueuePage(const std::string& queue) {
    Http http = Connect();
    if (!http) return std::nullopt;
    Dest dest(cupsGetNamedDest(http.get(), queue.c_str(), nullptr));
    if (!dest) return std::nullopt;
    cups_dinfo_t* info = cupsCopyDestInfo(http.get(), dest.get());
    // The user's choice of paper for the queue (lpoptions), else the queue's own default. (libcups's
    // own default-media call answers Letter for a queue that says nothing, which is not what it has.)
    const char* media = cupsGetOption("media", dest->num_options, dest->options);
    if (ipp_attribute_t* queue_default =
            info && !media ? cupsFindDestDefault(http.get(), dest.get(), info, "media") : nullptr)
        media = ippGetString(queue_default, 0, nullptr);
    cups_size_t size{};
    const bool known =
        info && media &&
        cupsGetDestMediaByName(http.get(), dest.get(), info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size);
    if (info) cupsFreeDestInfo(info);
    // A queue that tells nothing of its paper gets the system's, with a margin any printer manages.
    if (!known || size.width <= 0 || size.length <= 0) return WithMargin(SystemPaperSize(), kDotsPerInch / 2);
    PageGeometry page;
    page.sheet =
        SIZE{DotsFromHundredthsOfMillimetre(size.width), DotsFromHundredthsOfMillimetre(size.length)};
    page.printable = RECT{DotsFromHundredthsOfMillimetre(size.left), DotsFromHundredthsOfMillimetre(size.top),
                          page.sheet.cx - DotsFromHundredthsOfMillimetre(size.right),
                          page.sheet.cy - DotsFromHundredthsOfMillimetre(size.bottom)};
    if (page.printable_width() <= 0 || page.printable_height() <= 0) return WithMargin(page.sheet, 0);
    return page;
}

std::unique_ptr<JobOutput> MakeCupsOutput(const std::string& queue) {
    return std::make_unique<CupsOutput>(queue);
}

} // namespace orv::printers
