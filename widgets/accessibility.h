#pragma once

// Lets the program's own accessible interfaces stand for Qt's where Qt's read wrongly: entries
// and combo boxes, and the announcer. Once is enough; later calls do nothing.
void install_accessibility();
