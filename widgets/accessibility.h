#pragma once

// Lets the program's own accessible interfaces stand for Qt's where Qt's read wrongly: entries,
// combo boxes, the screens' tabs and panels, and the announcer. Call it once.
void install_accessibility();
