// The demo picture, drawn on any DC of at least 640 x 640.
#pragma once

#include "windows.h"

void DrawDemoScene(HDC dc, int width, int height);
