// Fuzzes the help file parser with arbitrary files, as a damaged or hostile .hlp may be. Any input
// gives a help file or an error naming a line of it, never both and never a crash; a file's every
// jump and pop-up leads to a topic of it, and each topic gives its plain text.
#include "help/format/help_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "parse_help: %s\n", what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const orv::help::ParseResult result = orv::help::ParseHelpFile(bytes);
    if (!result.file) {
        const long lines = static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        if (result.error.message.empty()) Fail("refused without a reason");
        if (result.error.line < 0 || result.error.line > lines)
            Fail("an error at line " + std::to_string(result.error.line) + " of " + std::to_string(lines));
        return 0;
    }
    const orv::help::HelpFile& file = *result.file;
    for (const orv::help::Topic& topic : file.topics) {
        for (const orv::help::Block& block : topic.blocks)
            for (const auto* spans : {&block.term, &block.spans})
                for (const orv::help::Span& span : *spans)
                    if (span.kind == orv::help::SpanKind::Jump || span.kind == orv::help::SpanKind::Popup)
                        if (file.Find(span.target) < 0) Fail("a link to \"" + span.target + "\", no topic");
        orv::help::PlainText(topic);
    }
    return 0;
}
