// League files and match-day files, and the icon file read at start-up.
#pragma once

// Reads the 17 icons from "icon1" into icon_ptr; 0 when the file cannot be
// opened or does not hold 17 images of 32 x 32 pixels.
int load_all_icons();
