// The window sees the store only through a screen's header, which reaches SQLite two headers on.
#include "billing/screen.h"
