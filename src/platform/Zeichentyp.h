// The C library's character type in UTF-8, also where the user's locale is not set or not
// installed on the machine. Qt 6.4 takes the locale from the environment as it is; with an ASCII
// character type, X11 gets every window title with an umlaut garbled in its WM_NAME.
#pragma once

// Call once, after the QApplication is made (it sets the locale from the environment).
void ZeichentypUtf8();
