// Device drivers for CreateDC: the display, and whatever drivers register themselves (printers),
// each making the Device of a new DC from CreateDC's device and output names. The DC itself — its
// state, drawing and text — is the same for all of them.
#pragma once

#include "gdi/device.h"

#include <functional>
#include <memory>
#include <string>

namespace orv::gdi {

using DriverFactory =
    std::function<std::unique_ptr<Device>(const std::string& device, const std::string& output)>;

// Makes CreateDC(name, ...) use factory (names match without regard to letter case). A factory
// that returns null makes CreateDC fail.
void RegisterDriver(const std::string& name, DriverFactory factory);

// The bitmap that CreateDC("DISPLAY", ...) draws on: the screen, set by the window manager.
void SetDisplayBitmap(HBITMAP screen);
HBITMAP DisplayBitmap();

} // namespace orv::gdi
