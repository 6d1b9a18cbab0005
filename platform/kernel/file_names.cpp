// The program's file names meeting the file system: the public face of the conversion in code_page.
#include "kernel/code_page.h"
#include "winkernel.h"

std::string orv::HostFileName(std::string_view name) {
    return text::FileNameToUtf8(name);
}

std::string orv::ProgramFileName(std::string_view host_name) {
    return text::Utf8ToFileName(host_name);
}

std::FILE* orv::OpenFileForReading(const char* name) {
    if (!name) return nullptr;
    return std::fopen(HostFileName(name).c_str(), "rb");
}
