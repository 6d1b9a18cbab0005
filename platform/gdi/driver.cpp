/*
 * Turns a driver name into a new device context. The display name is tested first and draws on the
 * shared screen bitmap; other names are looked up, lowercased, among the factories registered
 * beforehand.
 */
#include "gdi/driver.h"

#include "gdi/dc.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace orv::gdi {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A local static is built on first use, so static initializers elsewhere can register drivers in
// any order.
std::map<std::string, DriverFactory>& Drivers() {
    static std::map<std::string, DriverFactory> drivers;
    return drivers;
}

HBITMAP& DisplayTarget() {
    static HBITMAP screen = 0;
    return screen;
}

} // namespace

void RegisterDriver(const std::string& name, DriverFactory factory) {
    // A repeated name replaces the earlier factory: "PRN" and "prn" share one key.
    Drivers()[Lower(name)] = std::move(factory);
}

void SetDisplayBitmap(HBITMAP screen) {
    DisplayTarget() = screen;
}
HBITMAP DisplayBitmap() {
    return DisplayTarget();
}

} // namespace orv::gdi

using namespace orv::gdi;

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void*) {
    if (!driver) return 0;
    const std::string name = Lower(driver);
    if (name == "display") {
        if (!FindAs<Bitmap>(DisplayBitmap())) return 0;
        return AddDC(std::make_unique<DeviceContext>(std::make_unique<BitmapDevice>(DisplayBitmap())));
    }
    auto it = Drivers().find(name);
    if (it == Drivers().end()) return 0;
    // Null names become empty strings, because a std::string cannot be built from null.
    std::unique_ptr<Device> made = it->second(device ? device : "", output ? output : "");
    if (!made) return 0;
    return AddDC(std::make_unique<DeviceContext>(std::move(made)));
}

HDC CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* init_data) {
    return CreateDC(driver, device, output, init_data);
}
