// Old module: TAB_BDOS (buttons and icons), and the icon file of TAB_DISK.
// Buttons and icons.
#pragma once

constexpr int anz_icons = 17;       // images in the icon file
extern unsigned char* icon_ptr;     // anz_icons images of icon_bytes each
extern unsigned icon_bytes;         // image size of 32 x 32 pixels

// Large button with a caption in the stroked font (the J/N of the quit question).
void write_button(int left, int bottom, const char* str, int size);
// Small key button with a caption in the 8 x 8 font ("F1", "Esc" ...).
void write_button8(int left, int bottom, const char* str, int size);
// Draws icon icon_nr with its bottom row at bs_pxln and its left column at bs_pxsp; returns 1.
int write_icon(int bs_pxln, int bs_pxsp, int icon_nr);

// Reads the 17 icons from "icon1" into icon_ptr; 0 when the file cannot be
// opened or does not hold 17 images of 32 x 32 pixels.
int load_all_icons();
