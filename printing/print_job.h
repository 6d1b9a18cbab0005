// Printing one card, or every line of the card list in its order, on the default printer.
#pragma once

#include <windows.h>

// A card index of 0 or more prints that card, a negative one the whole book. Answers 1 when the job
// failed or was cancelled, else 0.
int PrintCards(HWND owner, int card_index);
