// Fuzzes the resource compiler's input: the lexer with its preprocessing, the parser and the emitter
// on arbitrary .rc text, and the XPM reader on arbitrary pictures (an input that begins with the XPM
// comment). The compiler takes the text as a file in resources/, so that the pictures and headers the
// seeds name are found. A bad input may only end in a CompileError: any other exception, a crash or
// a sanitizer report is a finding.
#include "model.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        if (text.starts_with("/* XPM */")) {
            orv::rctool::ReadXpm(text, "fuzz.xpm");
        } else {
            const auto resources = orv::rctool::CompileText(text, ORV_FUZZ_SOURCE_DIR "/resources/fuzz.rc",
                                                            {ORV_FUZZ_SOURCE_DIR "/platform/include"});
            orv::rctool::EmitModule(resources, "FUZZ", orv::rctool::ModuleKind::Program, "fuzz.rc");
        }
    } catch (const orv::rctool::CompileError&) {
        // The compiler's own answer to bad input: it names the place and stops.
    }
    return 0;
}
